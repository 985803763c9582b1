// The main window as assistive software sees it: the experiment canvas and its components
// with their readings, kept current; tools chosen by any activation, the tool buttons'
// whole extents, the widgets of the program's own workings out of the tree, the named
// colour bar and its colours, the named hidden-value switch and parameter edit box, and the
// secondary windows as windows with their captions. And as the keyboard reaches it: Tab
// through the controls in sight only, Space and Enter on the value boxes.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include "app/accessibility.h"
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "app/tools.h"
#include "main_window_fixture.h"
#include "panels/instrument_windows.h"
#include "panels/param_dialog.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/gbk.h"
#include "schematic/builder/schematic_window.h"
#include "tests/schematic/builder/circuit_fixture.h"

// Failures show the texts, not their code units.
static void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace {

using namespace Qt::StringLiterals;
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
    // The schematic window's buttons say their words, not the spacing of their captions.
    std::vector<QString> buttons;
    for (const char* b : {"刷新按钮", "保存按钮", "退出按钮"})
        buttons.push_back(Accessible(FindControl(b))->text(QAccessible::Name));
    EXPECT_EQ(buttons, (std::vector<QString>{u"刷新"_s, u"保存"_s, u"退出"_s}));
    OnSchematicExitButton();
    CloseResistanceBoxWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// The events readers are sent, while the test listens in their place.
std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>> gSent;
void RecordEvent(QAccessibleEvent* e) { gSent.emplace_back(e->type(), e->accessibleInterface()); }

struct ReaderListening {
    ReaderListening() {
        gSent.clear();
        SetAccessibleEventRecorder(RecordEvent);
    }
    ~ReaderListening() { SetAccessibleEventRecorder(nullptr); }
};

// How many events of one kind `a` was sent since gSent was last emptied, once the pending
// refreshes have run.
int Sent(QAccessible::Event type, QAccessibleInterface* a) {
    QCoreApplication::processEvents();
    return static_cast<int>(std::count(gSent.begin(), gSent.end(), std::make_pair(type, a)));
}

}  // namespace

TEST_F(Accessibility, CanvasShowsEachComponentWithItsKindReadingAndPlace) {
    OpenWindow();
    Show();
    ReaderListening reader;
    auto* canvas = Control<CanvasWidget>("显示画板");
    QAccessibleInterface* a = Accessible(canvas);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("实验区"));
    EXPECT_EQ(a->role(), QAccessible::Canvas);
    EXPECT_EQ(a->childCount(), 0);

    // Placed with the tools, as a user does.
    struct Placement {
        const char* button;
        QPoint press;
    };
    for (const Placement& p : {Placement{"单选框_电源", {80, 90}}, Placement{"单选框_电灯", {300, 90}},
                               Placement{"单选框_电流表", {150, 300}}, Placement{"单选框_电压表", {400, 300}}}) {
        QTest::mouseClick(Control<QAbstractButton>(p.button), Qt::LeftButton);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, p.press);
    }
    ASSERT_EQ(gComponents.Size(), 4);
    ASSERT_EQ(a->childCount(), 4);
    struct Expected {
        const char16_t* name;
        const char16_t* kind;
        QRect box;
    };
    const Expected expected[] = {
        {u"电源1", u"通用直流电源", {45, 35, 75, 110}},
        {u"电灯1", u"电灯", {223, 33, 153, 113}},
        {u"电流表1", u"双量程电流表", {61, 217, 177, 165}},
        {u"电压表1", u"双量程电压表", {311, 217, 177, 165}},
    };
    const QPoint origin = canvas->mapToGlobal(QPoint(0, 0));
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* c = a->child(i);
        EXPECT_EQ(c->text(QAccessible::Name), QString::fromUtf16(expected[i].name)) << i;
        EXPECT_EQ(c->text(QAccessible::Description), QString::fromUtf16(expected[i].kind)) << i;
        EXPECT_EQ(c->text(QAccessible::Value), QString()) << i;  // nothing solved yet
        EXPECT_EQ(c->rect(), expected[i].box.translated(origin)) << i;
        EXPECT_EQ(a->childAt(c->rect().center().x(), c->rect().center().y()), c) << i;
    }

    // Wired into one loop with the voltmeter across the lamp: the readings are the hint
    // box's words for each meter.
    gWires.Append(WireRecord{"电源1∧", "理想电流表1∧", "0|0┇", 0});
    gWires.Append(WireRecord{"理想电流表1∨", "电灯1∧", "0|0┇", 0});
    gWires.Append(WireRecord{"电灯1∨", "电源1∨", "0|0┇", 0});
    gWires.Append(WireRecord{"理想电压表1∧", "电灯1∧", "0|0┇", 0});
    gWires.Append(WireRecord{"理想电压表1∨", "电灯1∨", "0|0┇", 0});
    SolveCircuit();
    QAccessibleInterface* ammeter = a->child(2);
    QAccessibleInterface* voltmeter = a->child(3);
    EXPECT_EQ(ammeter->text(QAccessible::Value), QStringLiteral("电流表1实际电流为0.6安培"));
    EXPECT_EQ(voltmeter->text(QAccessible::Value), QStringLiteral("电压表1两端实际电压为6伏特"));
    EXPECT_EQ(a->child(1)->text(QAccessible::Value), QString());
    // The description carries the reading after the kind as well.
    EXPECT_EQ(ammeter->text(QAccessible::Description), QStringLiteral("双量程电流表，电流表1实际电流为0.6安培"));
    EXPECT_EQ(a->child(1)->text(QAccessible::Description), QStringLiteral("电灯"));
    const QString hint = ToQString(GetControlText("提示编辑框"));
    EXPECT_TRUE(hint.contains(QStringLiteral("   ") + ammeter->text(QAccessible::Value))) << qPrintable(hint);
    EXPECT_TRUE(hint.contains(QStringLiteral("   ") + voltmeter->text(QAccessible::Value))) << qPrintable(hint);
    EXPECT_EQ(Sent(QAccessible::DescriptionChanged, ammeter), 1);
    EXPECT_EQ(Sent(QAccessible::DescriptionChanged, voltmeter), 1);
    EXPECT_EQ(Sent(QAccessible::DescriptionChanged, a->child(1)), 0);

    // A solve that changes one reading tells of that one only.
    gSent.clear();
    gComponents[2].resistance = 20.0;
    SolveCircuit();
    EXPECT_EQ(ammeter->text(QAccessible::Value), QStringLiteral("电流表1实际电流为0.3安培"));
    EXPECT_EQ(Sent(QAccessible::DescriptionChanged, ammeter), 1);
    EXPECT_EQ(Sent(QAccessible::DescriptionChanged, voltmeter), 0);
    EXPECT_EQ(Sent(QAccessible::NameChanged, ammeter), 0);

    // A moved component moves its rectangle.
    gSent.clear();
    gComponents[2].left += 40;
    RedrawCanvas(0, 0);
    EXPECT_EQ(a->child(1)->rect(), QRect(263, 33, 153, 113).translated(origin));
    EXPECT_EQ(Sent(QAccessible::LocationChanged, a->child(1)), 1);
    EXPECT_EQ(Sent(QAccessible::LocationChanged, ammeter), 0);

    // A meter made real changes its name in the model, not the name readers know.
    gSent.clear();
    RenameComponentInWires(gComponents[3].name, "电流表1");
    gComponents[3].name = "电流表1";
    gComponents[3].resistance = 0.5;
    SolveCircuit();
    EXPECT_EQ(ammeter->text(QAccessible::Name), QStringLiteral("电流表1"));
    EXPECT_EQ(Sent(QAccessible::NameChanged, ammeter), 0);

    // A new meter has no reading until a solve gives it one.
    gSent.clear();
    QTest::mouseClick(Control<QAbstractButton>("单选框_电流计"), Qt::LeftButton);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(200, 500));
    QCoreApplication::processEvents();  // readers are told before they ask
    ASSERT_EQ(a->childCount(), 5);
    QAccessibleInterface* last = a->child(4);
    EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("电流计1"));
    EXPECT_EQ(last->text(QAccessible::Description), QStringLiteral("灵敏电流计"));
    EXPECT_EQ(last->text(QAccessible::Value), QString());
    EXPECT_EQ(Sent(QAccessible::ObjectCreated, last), 1);
    // A deleted component shortens the list; the place it leaves tells of the next one.
    gSent.clear();
    QTest::mouseClick(Control<QAbstractButton>("单选框_删除"), Qt::LeftButton);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(400, 300));  // the voltmeter
    ASSERT_EQ(a->childCount(), 4);
    EXPECT_EQ(Sent(QAccessible::ObjectDestroyed, last), 1);
    EXPECT_EQ(a->child(3)->text(QAccessible::Name), QStringLiteral("电流计1"));
    EXPECT_EQ(Sent(QAccessible::NameChanged, a->child(3)), 1);
    EXPECT_EQ(a->child(2)->text(QAccessible::Value), QStringLiteral("电流表1实际电流为0.2926829268293安培"));
}

TEST_F(Accessibility, PointOverOverlappingComponentsNamesTheOneDrawnOnTop) {
    OpenWindow();
    Show();
    ComponentRecord lamp;
    lamp.name = "电灯1";
    lamp.kind = "电灯";
    lamp.left = 100;
    lamp.top = 100;  // 153 x 113
    ComponentRecord resistor;
    resistor.name = "电阻1";
    resistor.kind = "电阻";
    resistor.left = 150;
    resistor.top = 150;  // 119 x 24, over the lamp's lower middle
    gComponents.Append(lamp);
    gComponents.Append(resistor);
    RedrawCanvas(0, 0);
    auto* canvas = Control<CanvasWidget>("显示画板");
    QAccessibleInterface* a = Accessible(canvas);
    ASSERT_EQ(a->childCount(), 2);
    const QPoint origin = canvas->mapToGlobal(QPoint(0, 0));
    auto nameAt = [&](int x, int y) {
        QAccessibleInterface* c = a->childAt(origin.x() + x, origin.y() + y);
        return c ? c->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(nameAt(160, 160), QStringLiteral("电阻1"));  // inside both: the later one
    EXPECT_EQ(nameAt(110, 110), QStringLiteral("电灯1"));  // the lamp alone
    EXPECT_EQ(nameAt(20, 400), QString());                 // neither
}

// An experiment made in a larger window than this one's: the canvas does not scroll, so a
// component wholly beyond it is drawn nowhere, and readers are told so (no place on screen,
// not visible; the desktop bridge shows neither); its place stays where it would be drawn.
TEST_F(Accessibility, ComponentBeyondTheCanvasIsToldAsNotOnScreen) {
    OpenWindow();
    Show();
    auto* main = static_cast<QMainWindow*>(window.get());
    main->showNormal();
    // Restored from maximised, the window is fitted to the screen once the restore has
    // settled, and this screen is narrower than both windows below: the test waits for that
    // fitting (of a window too wide for the screen) before it sizes the window itself.
    main->resize(1272, 746);
    const QRect screen = main->screen()->availableGeometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.contains(main->frameGeometry()); }, 60000));
    main->resize(1272, 746);  // a 1280x800 screen's window
    QCoreApplication::processEvents();
    ReaderListening reader;
    auto* canvas = Control<CanvasWidget>("显示画板");
    const QSize large = canvas->size();
    auto lampAt = [](const char* name, int left, int top) {
        ComponentRecord lamp;  // 153 x 113
        lamp.name = name;
        lamp.kind = "电灯";
        lamp.left = left;
        lamp.top = top;
        gComponents.Append(lamp);
    };
    // The smaller window's canvas is 256 pixels narrower and 32 lower.
    const int partly = large.width() - 256 - 30;
    lampAt("电灯1", 40, 40);
    lampAt("电灯2", large.width() - 200, 40);  // on the large canvas only
    lampAt("电灯3", 40, large.height() - 20);  // likewise, below
    lampAt("电灯4", partly, 200);              // partly on the small canvas
    RedrawCanvas(0, 0);
    QAccessibleInterface* a = Accessible(canvas);
    ASSERT_EQ(a->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(a->child(i)->state().offscreen) << i;
        EXPECT_FALSE(a->child(i)->state().invisible) << i;
    }

    gSent.clear();
    main->resize(1016, 714);  // opened on a 1024x768 screen
    QCoreApplication::processEvents();
    ASSERT_EQ(canvas->size(), large - QSize(256, 32));
    const QPoint origin = canvas->mapToGlobal(QPoint(0, 0));
    struct Expected {
        bool seen;
        QRect box;
    };
    const Expected expected[] = {
        {true, {40, 40, 153, 113}},
        {false, {large.width() - 200, 40, 153, 113}},
        {false, {40, large.height() - 20, 153, 113}},
        {true, {partly, 200, 153, 113}},
    };
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* c = a->child(i);
        EXPECT_EQ(bool(c->state().offscreen), !expected[i].seen) << i;
        EXPECT_EQ(bool(c->state().invisible), !expected[i].seen) << i;
        EXPECT_EQ(c->rect(), expected[i].box.translated(origin)) << i;
        // Readers that knew it on screen are told of the change.
        EXPECT_EQ(Sent(QAccessible::StateChanged, c), expected[i].seen ? 0 : 1) << i;
        EXPECT_EQ(Sent(QAccessible::LocationChanged, c), 0) << i;
    }
    // A point beyond the canvas names none of its components, one on it the one drawn there.
    const QRect beyond = a->child(1)->rect();
    EXPECT_EQ(a->childAt(beyond.center().x(), beyond.center().y()), nullptr);
    EXPECT_EQ(a->childAt(origin.x() + canvas->width() - 5, origin.y() + 250), a->child(3));
    EXPECT_EQ(a->childAt(origin.x() + canvas->width() + 5, origin.y() + 250), nullptr);

    // The window made large again shows them again.
    gSent.clear();
    main->resize(1272, 746);
    QCoreApplication::processEvents();
    EXPECT_FALSE(a->child(1)->state().offscreen);
    EXPECT_FALSE(a->child(1)->state().invisible);
    EXPECT_EQ(Sent(QAccessible::StateChanged, a->child(1)), 1);
    EXPECT_EQ(Sent(QAccessible::StateChanged, a->child(0)), 0);
}

namespace {

// The control that has the keyboard focus, by its layout name (a toolbar button by its caption).
QString FocusName() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("(none)");
    return f->objectName().isEmpty() ? f->accessibleName() : f->objectName();
}

void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

ComponentRecord Record(const char* name, const char* kind, int state = 0) {
    ComponentRecord r;
    r.name = name;
    r.kind = kind;
    r.state = state;
    r.voltage = 6;
    r.resistance = 10;
    r.ratedVoltage = 6;
    r.ratedCurrent = 1;
    r.ratedPower = 3;
    return r;
}

}  // namespace

TEST_F(Accessibility, TabWalksTheControlsInSightInReadingOrder) {
    OpenWindow();
    Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A source in the panel: its rated boxes are disabled.
    gComponents.Append(Record("电源1", "电源"));
    ShowComponentSettings(1);

    // From the canvas behind the experiment canvas, where a reset leaves the focus, round
    // to the experiment canvas again.
    SetControlFocus("元件画板");
    std::vector<QString> walk;
    do {
        PressKey(Qt::Key_Tab);
        walk.push_back(FocusName());
        // Each stop is a control in sight: shown, and on top at its middle.
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible()) << qPrintable(walk.back());
        QWidget* top = window->childAt(window->mapFromGlobal(f->mapToGlobal(f->rect().center())));
        EXPECT_TRUE(top == f || f->isAncestorOf(top)) << qPrintable(walk.back());
    } while (walk.size() < 30 && walk.back() != QStringLiteral("元件画板") &&
             (walk.size() == 1 || walk.back() != walk.front()));
    const std::vector<QString> expected = {
        u"显示画板"_s, u"问对框"_s, u"电压编辑框"_s, u"电阻值编辑框"_s, u"触点位编辑框"_s,
        u"新建"_s, u"打开"_s, u"保存"_s, u"模拟图"_s, u"电路图"_s, u"开始"_s, u"帮助"_s, u"退出"_s,
        u"单选框_电源"_s,  // the tool box is one stop, at the chosen tool
        u"显示画板"_s,
    };
    EXPECT_EQ(walk, expected);
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), u"单选框_电源"_s);

    // The stop follows the chosen tool; the arrow keys choose among the tools.
    QTest::mouseClick(Control<QAbstractButton>("单选框_导线"), Qt::LeftButton);
    SetControlFocus("显示画板");
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), u"单选框_导线"_s);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(FocusName(), u"单选框_电源"_s);
    EXPECT_EQ(gCurrentTool, "电源");
    EXPECT_TRUE(IsControlChecked("单选框_电源"));

    // A click into the name box hands the focus to the canvas behind; Tab goes on from there.
    QTest::mouseClick(Control<QWidget>("名称编辑框"), Qt::LeftButton);
    EXPECT_EQ(FocusName(), u"元件画板"_s);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), u"显示画板"_s);

    // A polarity flipped from the keyboard or by a click leaves the focus, seen, on the
    // polarity box; Tab goes on from there.
    SetControlFocus("触点位编辑框");
    PressKey(Qt::Key_Space);
    EXPECT_EQ(gComponents[1].option, 1);
    EXPECT_EQ(FocusName(), u"触点位编辑框"_s);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), u"新建"_s);
    QTest::mouseClick(Control<QWidget>("触点位编辑框"), Qt::LeftButton);
    EXPECT_EQ(gComponents[1].option, 0);
    EXPECT_EQ(FocusName(), u"触点位编辑框"_s);
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), u"电阻值编辑框"_s);

    // The hidden-value switch, reached by Tab, is pressed by Space and Enter and shows the
    // focus framed; with nothing selected it shows nothing and Tab passes it.
    SetControlFocus("显示画板");
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), u"问对框"_s);
    auto* indicator = Control<QLabel>("问对框");
    const QImage framed = indicator->grab().toImage();
    const QColor highlight = indicator->palette().color(QPalette::Highlight);
    EXPECT_EQ(framed.pixelColor(0, 0), highlight);
    EXPECT_EQ(framed.pixelColor(framed.width() - 1, framed.height() - 1), highlight);
    PressKey(Qt::Key_Space);
    EXPECT_EQ(gComponents[1].valueHidden, 1);
    EXPECT_EQ(GetControlText("电压编辑框"), "未知");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(gComponents[1].valueHidden, 0);
    EXPECT_EQ(FocusName(), u"问对框"_s);
    PressKey(Qt::Key_Tab);
    EXPECT_NE(indicator->grab().toImage().pixelColor(0, 0), highlight);
    ResetExperiment();
    SetControlFocus("显示画板");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), u"电压编辑框"_s);
}

TEST_F(Accessibility, SpaceOrEnterOnAValueBoxDoesWhatAPressDoes) {
    OpenWindow();
    Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    std::vector<std::string> opened;
    SetParamDialogRunner([&](QDialog* d) {
        opened.push_back(gParamOperation);
        d->reject();
    });
    struct Case {
        ComponentRecord record;
        const char* box;
        int key;
        const char* operation;
    };
    const Case cases[] = {
        {Record("电源1", "电源"), "电压编辑框", Qt::Key_Space, "修改电源电压"},
        {Record("电源1", "电源"), "电阻值编辑框", Qt::Key_Return, "修改电源内阻"},
        {Record("电源1", "电源", 2), "电压编辑框", Qt::Key_Enter, "修改干电池数"},
        {Record("电灯1", "电灯"), "电阻值编辑框", Qt::Key_Space, "修改电阻值"},
        {Record("电灯1", "电灯"), "额压编辑框", Qt::Key_Return, "修改额定电压"},
        {Record("电动机1", "电动机"), "额流编辑框", Qt::Key_Space, "修改额定功率"},
        {Record("电流计1", "单流计"), "额流编辑框", Qt::Key_Enter, "修改额定电流"},
        {Record("理想电压表1", "单压表"), "电阻值编辑框", Qt::Key_Space, "修改电压表内阻"},
    };
    for (const Case& c : cases) {
        gComponents = List<ComponentRecord>();
        gComponents.Append(c.record);
        ShowComponentSettings(1);
        auto* box = Control<QWidget>(c.box);
        box->setFocus();
        ASSERT_TRUE(box->hasFocus()) << c.box;
        opened.clear();
        QTest::keyClick(box, static_cast<Qt::Key>(c.key));
        EXPECT_EQ(opened, std::vector<std::string>{c.operation}) << c.record.kind << " " << c.box;
        // Other keys, and the press keys with Ctrl, Alt (Alt+Return opens the parameter
        // dialog of a component on the canvas) or Meta, press nothing; the text stays.
        const std::string text = GetControlText(c.box);
        opened.clear();
        QTest::keyClick(box, Qt::Key_A);
        for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
            QTest::keyClick(box, static_cast<Qt::Key>(c.key), held);
        EXPECT_TRUE(opened.empty()) << c.box;
        EXPECT_EQ(GetControlText(c.box), text);
    }
    SetParamDialogRunner(nullptr);

    // The resistance box's value opens its window, not the dialog.
    gComponents = List<ComponentRecord>();
    gComponents.Append(Record("电阻箱1", "电阻箱"));
    ShowComponentSettings(1);
    Control<QWidget>("电阻值编辑框")->setFocus();
    PressKey(Qt::Key_Return);
    ASSERT_NE(ResistanceBoxWindow(), nullptr);
    EXPECT_EQ(ResistanceBoxWindow()->windowTitle(), QStringLiteral("电阻箱1设置面板"));
    CloseResistanceBoxWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The polarity box flips on each press, not on the repeats of a key held down.
    gComponents = List<ComponentRecord>();
    gComponents.Append(Record("电源1", "电源"));
    ShowComponentSettings(1);
    auto* contact = Control<QWidget>("触点位编辑框");
    contact->setFocus();
    PressKey(Qt::Key_Return);
    EXPECT_EQ(gComponents[1].option, 1);
    EXPECT_EQ(GetControlText("触点位编辑框"), "─");
    contact->setFocus();
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(contact, &held);
    EXPECT_EQ(gComponents[1].option, 1);
    PressKey(Qt::Key_Space);
    EXPECT_EQ(gComponents[1].option, 0);
    EXPECT_EQ(GetControlText("触点位编辑框"), "┼");
}

// Each value box is read by the caption beside it as the selected component sets it, and
// by the first captions again once the panel is emptied.
TEST_F(Accessibility, ValueBoxesAreReadByTheCaptionsShown) {
    OpenWindow();
    Show();
    auto names = [] {
        std::vector<QString> read;
        for (const char* box : {"电压编辑框", "触点位编辑框", "额流编辑框"})
            read.push_back(Accessible(FindControl(box))->text(QAccessible::Name));
        return read;
    };
    const std::vector<QString> first = {u"电压(Ⅴ)"_s, u"触点位置(%)"_s, u"额定电流(A)"_s};
    EXPECT_EQ(names(), first);
    struct Case {
        ComponentRecord record;
        std::vector<QString> read;
    };
    const Case cases[] = {
        {Record("电动机1", "电动机"), {u"电压(Ⅴ)"_s, u"触点位置(%)"_s, u"额定功率(W)"_s}},
        {Record("电源1", "电源"), {u"电压(Ⅴ)"_s, u"左侧极性(L)"_s, u"额定电流(A)"_s}},
        {Record("电源1", "电源", 2), {u"节数(Ν)"_s, u"左侧极性(L)"_s, u"额定电流(A)"_s}},
        {Record("电灯1", "电灯"), first},
    };
    for (const Case& c : cases) {
        gComponents = List<ComponentRecord>();
        gComponents.Append(c.record);
        ShowComponentSettings(1);
        EXPECT_EQ(names(), c.read) << c.record.kind << " " << c.record.state;
    }
    gComponents = List<ComponentRecord>();
    gComponents.Append(Record("电动机1", "电动机"));
    ShowComponentSettings(1);
    ResetExperiment();
    EXPECT_EQ(names(), first);
}

TEST_F(Accessibility, ParameterEditAndValueSwitchAreNamed) {
    OpenWindow();
    Show();
    // The dialog's edit box is named by its prompt, whichever the layout.
    std::vector<QString> names;
    SetParamDialogRunner([&](QDialog* d) {
        names.push_back(Accessible(d->findChild<QLineEdit*>(QStringLiteral("参数编辑框")))->text(QAccessible::Name));
        d->reject();
    });
    for (const char* operation : {"修改电阻值", "修改干电池数", "修改电流表内阻"}) {
        gParamOperation = operation;
        OpenParamDialog();
    }
    EXPECT_EQ(names, (std::vector<QString>{u"请输入参数值"_s, u"请输入干电池数"_s, u"请选择或输入参数值"_s}));
    // The meter layout's two choices: the ideal value by its caption, and the typed value.
    names.clear();
    SetParamDialogRunner([&](QDialog* d) {
        for (const char* radio : {"默认参数单选框", "输入参数单选框"}) {
            QAccessibleInterface* a = Accessible(d->findChild<QWidget*>(ToQString(radio)));
            EXPECT_EQ(a->role(), QAccessible::RadioButton) << radio;
            names.push_back(a->text(QAccessible::Name));
        }
        d->reject();
    });
    for (const char* operation : {"修改电压表内阻", "修改电流计内阻"}) {
        gParamOperation = operation;
        OpenParamDialog();
    }
    SetParamDialogRunner(nullptr);
    EXPECT_EQ(names, (std::vector<QString>{u"无穷大"_s, u"输入参数值"_s, u"约等于零"_s, u"输入参数值"_s}));

    // The hidden-value switch: named, and its press does what its double click does.
    gComponents.Append(Record("电灯1", "电灯"));
    ShowComponentSettings(1);
    QAccessibleInterface* indicator = Accessible(FindControl("问对框"));
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->text(QAccessible::Name), QStringLiteral("数值显隐"));
    EXPECT_EQ(indicator->role(), QAccessible::Button);
    ASSERT_NE(indicator->actionInterface(), nullptr);
    ASSERT_TRUE(indicator->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    indicator->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(gComponents[1].valueHidden, 1);
    EXPECT_EQ(GetControlText("电阻值编辑框"), "未知");
    EXPECT_FALSE(Control<QWidget>("额压编辑框")->isEnabled());
    indicator->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(gComponents[1].valueHidden, 0);
    EXPECT_EQ(GetControlText("电阻值编辑框"), "10");
}
