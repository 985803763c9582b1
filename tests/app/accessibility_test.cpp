// The main window as assistive software sees it: tools chosen by any activation, the tool
// buttons' whole extents, the widgets of the program's own workings out of the tree, the
// named colour bar and its colours, and the secondary windows as windows with their captions.
#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include "app/accessibility.h"
#include "app/model.h"
#include "app/services.h"
#include "app/tools.h"
#include "main_window_fixture.h"
#include "panels/instrument_windows.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "schematic/builder/schematic_window.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

using Accessibility = MainWindowFixture;

QAccessibleInterface* Accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// Every way but the mouse (its clicks are tested with the tool box itself).
enum class Activation { SpaceKey, AccessibleAction, Toggle };

void Activate(QAbstractButton* b, Activation how) {
    switch (how) {
        case Activation::SpaceKey: QTest::keyClick(b, Qt::Key_Space); break;
        case Activation::AccessibleAction:
            Accessible(b)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            break;
        case Activation::Toggle: b->toggle(); break;
    }
}

}  // namespace

TEST_F(Accessibility, EveryActivationChoosesTheToolAsAClickDoes) {
    OpenWindow();
    struct Case {
        const char* button;
        const char* tool;
        const char* hint;
    };
    const Case cases[] = {
        {"单选框_选择", "", kSelectToolHint},       {"单选框_删除", "删除元件及导线", kDeleteToolHint},
        {"单选框_导线", "导线", kWireToolHint},     {"单选框_开关", "开关", kPlacementToolHint},
        {"单选框_多用表", "多用表", kPlacementToolHint}, {"单选框_电源", "电源", kPlacementToolHint},
    };
    for (Activation how : {Activation::SpaceKey, Activation::AccessibleAction, Activation::Toggle}) {
        for (const Case& c : cases) {
            SetControlText("提示编辑框", "");
            gHeldProbe = 2;
            Activate(Control<QAbstractButton>(c.button), how);
            QCoreApplication::processEvents();
            EXPECT_EQ(gCurrentTool, c.tool) << c.button << " " << static_cast<int>(how);
            EXPECT_EQ(GetControlText("提示编辑框"), c.hint) << c.button << " " << static_cast<int>(how);
            EXPECT_EQ(gHeldProbe, std::string(c.button) == "单选框_选择" ? 2 : 0) << c.button;
            for (const char* other : kToolButtons)
                EXPECT_EQ(IsControlChecked(other), std::string(other) == c.button) << c.button << " " << other;
        }
    }

    // The program's own checks choose nothing by themselves: the last status stays shown.
    gLastStatus = " 提示：电路畅通。";
    SwitchToSelectTool();
    EXPECT_EQ(GetControlText("提示编辑框"), gLastStatus);
    // A click on the checked select button shows its own hint, as before.
    QTest::mouseClick(Control<QAbstractButton>("单选框_选择"), Qt::LeftButton);
    EXPECT_EQ(GetControlText("提示编辑框"), kSelectToolHint);
}

TEST_F(Accessibility, ToolButtonsAreWholeRadioButtons) {
    OpenWindow();
    Show();
    for (const char* name : kToolButtons) {
        auto* b = Control<QAbstractButton>(name);
        QAccessibleInterface* a = Accessible(b);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->role(), QAccessible::RadioButton) << name;
        EXPECT_EQ(a->rect(), QRect(b->mapToGlobal(QPoint(0, 0)), b->size())) << name;
        EXPECT_EQ(a->text(QAccessible::Name), b->accessibleName()) << name;
        EXPECT_TRUE(a->state().checkable) << name;
        EXPECT_EQ(bool(a->state().checked), b->isChecked()) << name;
    }
}

// Every interface of the tree below `a`, each checked against its parent's view of it.
void CollectTree(QAccessibleInterface* a, std::vector<QAccessibleInterface*>& all) {
    all.push_back(a);
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* c = a->child(i);
        ASSERT_NE(c, nullptr) << qPrintable(a->text(QAccessible::Name)) << " " << i;
        EXPECT_EQ(a->indexOfChild(c), i) << qPrintable(c->text(QAccessible::Name));
        EXPECT_EQ(c->parent(), a) << qPrintable(c->text(QAccessible::Name));
        CollectTree(c, all);
    }
}

TEST_F(Accessibility, WidgetsOfTheProgramsWorkingsAreNotInTheTree) {
    OpenWindow();
    Show();
    std::vector<QAccessibleInterface*> all;
    CollectTree(Accessible(window.get()), all);
    for (QAccessibleInterface* a : all) {
        QObject* o = a->object();
        if (!o) continue;
        EXPECT_NE(o, FindControl("焦点编辑框"));
        EXPECT_NE(o, FindControl("元件画板"));
        EXPECT_NE(o, FindControl("导线画板"));
        EXPECT_FALSE(o->inherits("QToolBarSeparator"));
    }
    // Every part of the toolbar a reader meets is a named button.
    QAccessibleInterface* toolbar = Accessible(FindControl("工具条1"));
    ASSERT_EQ(toolbar->childCount(), 8);
    for (int i = 0; i < toolbar->childCount(); ++i) {
        EXPECT_EQ(toolbar->child(i)->role(), QAccessible::PushButton) << i;
        EXPECT_FALSE(toolbar->child(i)->text(QAccessible::Name).isEmpty()) << i;
    }
    EXPECT_EQ(toolbar->child(0)->text(QAccessible::Name), QStringLiteral("新建"));
    EXPECT_EQ(toolbar->child(7)->text(QAccessible::Name), QStringLiteral("退出"));

    // Focus put there by the program still finds a named box, out of view.
    QAccessibleInterface* focus = Accessible(FindControl("焦点编辑框"));
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->state().invisible);
    EXPECT_FALSE(focus->state().focusable);
    EXPECT_FALSE(focus->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(focus->parent()->indexOfChild(focus), -1);
}

TEST_F(Accessibility, ColourBarNamesAndPicksEachColour) {
    OpenWindow();
    Show();
    auto* bar = Control<QLabel>("彩条框");
    QAccessibleInterface* a = Accessible(bar);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("导线颜色条"));
    const std::vector<ColourSwatch> swatches = ColourBarSwatches();
    ASSERT_EQ(a->childCount(), 16);
    ASSERT_EQ(swatches.size(), 16u);
    const QImage picture = ColourBarPicture();
    const QPoint origin = bar->mapToGlobal(QPoint(0, 0));
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* colour = a->child(i);
        const ColourSwatch& s = swatches[static_cast<size_t>(i)];
        EXPECT_EQ(colour->text(QAccessible::Name), s.name);
        EXPECT_EQ(colour->rect(), s.rect.translated(origin));
        EXPECT_EQ(a->indexOfChild(colour), i);
        EXPECT_EQ(a->childAt(colour->rect().center().x(), colour->rect().center().y()), colour);
        // The swatch is all of one colour on the picture, the colour its name stands for.
        EXPECT_EQ(picture.pixel(s.rect.topLeft()) & 0xFFFFFF, s.colour & 0xFFFFFF);
        EXPECT_EQ(picture.pixel(s.rect.bottomRight()) & 0xFFFFFF, s.colour & 0xFFFFFF);
        // Pressing it picks that colour for the wires.
        ASSERT_NE(colour->actionInterface(), nullptr);
        colour->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(gWireColour, RgbToWinColour(qRed(s.colour), qGreen(s.colour), qBlue(s.colour))) << i;
    }
    EXPECT_EQ(a->child(0)->text(QAccessible::Name), QStringLiteral("黑色"));
    EXPECT_EQ(a->child(3)->text(QAccessible::Name), QStringLiteral("红色"));
}

TEST_F(Accessibility, SecondaryWindowsAreWindowsWithTheirCaptions) {
    OpenWindow();
    Show();
    SetControlChecked("单选框_选择", true);
    gCurrentTool = "";
    Place("电源1");
    ComponentRecord box;
    box.name = "电阻箱1";
    box.kind = "电阻箱";
    box.left = 300;
    gComponents.Append(box);
    OnCanvasRightUp(310, 10, 0);
    LoadSchematicWindow();
    ASSERT_NE(ResistanceBoxWindow(), nullptr);
    ASSERT_NE(CurrentSchematicWindow(), nullptr);
    for (QWidget* w : {ResistanceBoxWindow(), static_cast<QWidget*>(CurrentSchematicWindow())}) {
        QAccessibleInterface* a = Accessible(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Window);
        EXPECT_EQ(a->text(QAccessible::Name), w->windowTitle());
        EXPECT_FALSE(w->windowTitle().isEmpty());
    }
    OnSchematicExitButton();
    CloseResistanceBoxWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
