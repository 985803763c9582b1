// The main window with its real widgets: start-up, tools, colour bar, menus, settings,
// exit question, help, launcher and about box.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "app/app_settings.h"
#include "app/main_pictures.h"
#include "app/menus.h"
#include "app/model.h"
#include "app/model_queries.h"
#include "app/tools.h"
#include "main_window_fixture.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/pictures.h"

namespace {

using MainWindowTest = MainWindowFixture;

// Returns an empty QRect when no control has that name or it is not a widget, so a missing control
// fails the comparison with a visible mismatch instead of dereferencing null.
QRect Geometry(const char* name) {
    auto* w = qobject_cast<QWidget*>(FindControl(name));
    return w ? w->geometry() : QRect();
}

// Checks the state straight after OpenWindow, before any show or click: exactly one tool button is
// checked, every global mode starts at zero, and the menus tick the items that match those zeros.
TEST_F(MainWindowTest, StartsWithThePowerSourceToolAndThePlacementHint) {
    OpenWindow();
    EXPECT_EQ(gCurrentTool, "电源");
    EXPECT_TRUE(IsControlChecked("单选框_电源"));
    // kToolButtons lists every tool button by object name; all but the power source button must be
    // unchecked.
    for (const char* b : kToolButtons)
        if (std::string(b) != "单选框_电源") {
            EXPECT_FALSE(IsControlChecked(b)) << b;
        }
    EXPECT_EQ(FromQString(window->windowTitle()), "翠岭格物坊 V3.7");
    EXPECT_EQ(GetControlText("提示编辑框"), kPlacementHint);
    EXPECT_EQ(gWireColour, 0);
    EXPECT_EQ(gLayoutOffset, 0);
    EXPECT_EQ(gShowLabels, 0);
    EXPECT_EQ(gLampDamageMode, 0);
    EXPECT_TRUE(IsMenuTicked("菜单_隐藏元件标签"));
    EXPECT_FALSE(IsMenuTicked("菜单_显示元件标签"));
    EXPECT_TRUE(IsMenuTicked("菜单_损坏后真实状况"));
    EXPECT_FALSE(IsMenuTicked("菜单_损坏前瞬间状况"));
    // The drawing canvas starts with the cross pointer for placing, while the colour bar shows the
    // brush.
    EXPECT_EQ(GetControlPointer("显示画板"), kPointerCross);
    EXPECT_EQ(GetControlPointer("彩条框"), kPointerBrush);
    EXPECT_NE(FindControl("电机时钟"), nullptr);
}

// Positions are compared without showing the window, so they are the ones set when the window is
// built.
TEST_F(MainWindowTest, ControlsStandAtTheirDesignedPlaces) {
    OpenWindow();
    struct Case {
        const char* name;
        QRect rect;
    };
    // The canvases, the group box and the hint box follow the window; the rest stays put.
    const Case cases[] = {
        {"工具条1", {0, 0, 679, 28}},        {"工具箱底标签", {0, 49, 85, 109}},
        {"工具箱顶标签", {8, 50, 72, 24}},   {"单选框_选择", {5, 78, 77, 24}},
        {"单选框_删除", {5, 102, 77, 24}},   {"单选框_导线", {5, 126, 77, 24}},
        {"导线色标签", {14, 136, 30, 2}},    {"元件箱底标签", {0, 172, 85, 300}},
        {"标签_元件箱", {4, 173, 75, 24}},   {"单选框_电源", {5, 200, 77, 24}},
        {"单选框_多用表", {5, 440, 77, 24}}, {"焦点编辑框", {600, 8, 12, 16}},
        {"名称编辑框", {40, 32, 88, 20}},    {"问对框", {113, 36, 12, 12}},
        {"电压编辑框", {60, 72, 68, 20}},    {"触点位编辑框", {81, 112, 47, 20}},
        {"额流编辑框", {80, 152, 48, 20}},   {"元件说明标签", {6, 208, 120, 200}},
    };
    // The control's name is streamed into the failure message so one bad rectangle does not hide
    // which control it was.
    for (const auto& c : cases) EXPECT_EQ(Geometry(c.name), c.rect) << c.name;
    // At the designed client size the layout rule gives the designed places give or take
    // the rule's own rounding.
    EXPECT_EQ(Geometry("显示画板").topLeft(), QPoint(84, 48));
    // The three stacked canvases must share one rectangle so drawing on each lines up with the
    // others.
    EXPECT_EQ(Geometry("显示画板"), Geometry("元件画板"));
    EXPECT_EQ(Geometry("显示画板"), Geometry("导线画板"));
    // These figures agree with the layout rule at the designed size: 763 - 140 = 623 and 763 - 15
    // = 748, where 763 is the client width 755 plus 8.
    EXPECT_EQ(Geometry("分组框1").x(), 623);
    EXPECT_EQ(Geometry("提示编辑框").width(), 748);
}

TEST_F(MainWindowTest, LayoutFollowsTheWindowAndKeepsTheMinimumSize) {
    OpenWindow();
    Show();
    auto* main = static_cast<QMainWindow*>(window.get());
    main->showNormal();
    main->resize(1200, 800);
    QCoreApplication::processEvents();
    QSize client = main->centralWidget()->size();
    // W and H are the client size plus 8 and 54, the figures every expected place below is written
    // in. At the designed 755 x 529 they are 763 and 583, giving a 537 x 435 canvas.
    int W = client.width() + 8, H = client.height() + 54;
    EXPECT_EQ(Geometry("显示画板").size(), QSize(W - 226, H - 148));
    // Besides the widget, the canvas's own drawing surface must grow with it, both for the display
    // canvas and the component canvas.
    EXPECT_EQ(CanvasWidth(NamedCanvas("显示画板")), W - 226);
    EXPECT_EQ(CanvasHeight(NamedCanvas("元件画板")), H - 148);
    EXPECT_EQ(Geometry("分组框1").x(), W - 140);
    EXPECT_EQ(Geometry("分组框1").height(), H - 144);
    EXPECT_EQ(Geometry("彩条框").y(), H - 144 - 24);
    EXPECT_EQ(Geometry("提示编辑框").y(), H - 97);
    EXPECT_EQ(Geometry("提示编辑框").width(), W - 15);

    // Asking for a size far below the minimum must leave the client area at least the designed 755
    // x 529.
    main->resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_GE(main->centralWidget()->width(), 755);
    EXPECT_GE(main->centralWidget()->height(), 529);
}

// The expected frame position follows from centring the framed window in the area, halves dropped.
// For 1280 x 800 with a 1+1 by 20+5 frame the outer size is 757 x 577, so x = (1280 - 757) / 2 =
// 261 and y = (800 - 577) / 2 = 111.
TEST(MainWindowFrame, NormalGeometryIsTheDesignedSizeWhereTheScreenHoldsIt) {
    struct Case {
        QRect area;
        QMargins frame;
        QSize client;
        QPoint frameTopLeft;
    };
    // The frame margins used by most cases: one pixel at each side, 20 above and 5 below.
    const QMargins openbox(1, 20, 1, 5);
    constexpr int kMenu = 23;
    // The client height includes the menu bar, so 529 + 23 = 552 in the normal cases.
    const Case cases[] = {
        // The designed client area below the menu bar, the frame centred.
        {{0, 0, 1280, 800}, openbox, {755, 529 + kMenu}, {261, 111}},
        {{0, 0, 1024, 768}, openbox, {755, 529 + kMenu}, {133, 95}},
        // Before the window manager framed the window its frame is not known.
        {{0, 0, 1024, 768}, {}, {755, 529 + kMenu}, {134, 108}},
        // A panel at the top: the frame stays below it.
        {{0, 40, 1024, 728}, openbox, {755, 529 + kMenu}, {133, 115}},
        // A screen smaller than the designed window: the screen less the frame.
        {{0, 0, 760, 560}, openbox, {755, 535}, {1, 0}},
    };
    // Without a frame the window is centred on its client alone: (1024 - 755) / 2 = 134 and (768 -
    // 552) / 2 = 108. With the area starting at y = 40 the offset is added: 40 + (728 - 577) / 2 =
    // 115. On 760 x 560 the width stays at 755 but the height becomes 560 - 25 = 535, and the
    // frame lands at (1, 0).
    for (const Case& c : cases) {
        const FittedFrame f = NormalMainWindowFrame(c.area, c.frame, kMenu);
        EXPECT_EQ(f.client, c.client) << c.area.width() << "x" << c.area.height();
        EXPECT_EQ(f.frameTopLeft, c.frameTopLeft) << c.area.width() << "x" << c.area.height();
    }
}

// The program's own start: maximised, and restored to the designed size on the screen.
TEST_F(MainWindowTest, StartsMaximisedAndRestoresToTheDesignedSize) {
    // The application font is saved and put back after the start, so later tests run with the font
    // they began with.
    const QFont font = QApplication::font();
    window.reset(StartMainWindow());
    QApplication::setFont(font);
    QCoreApplication::processEvents();
    auto* main = static_cast<QMainWindow*>(window.get());
    EXPECT_TRUE(main->isMaximized());
    EXPECT_EQ(gLayoutOffset, 0);
    const QRect screen = main->screen()->availableGeometry();
    // Maximised, the frame covers exactly the screen's available area, not the whole screen.
    EXPECT_EQ(main->frameGeometry(), screen);
    main->showNormal();
    QCoreApplication::processEvents();
    // Restoring gives the designed client size, and the canvas takes its size from the layout rule
    // at W = 763 and H = 583.
    EXPECT_EQ(main->centralWidget()->size(), QSize(755, 529));
    EXPECT_TRUE(screen.contains(main->frameGeometry())) << main->frameGeometry().x() << "," << main->frameGeometry().y();
    EXPECT_EQ(Geometry("显示画板").size(), QSize(763 - 226, 583 - 148));
}

// One row per tool button: the tool name it sets, the hint it shows, the pointers for canvas and
// colour bar, and whether a held probe survives the change.
struct ToolCase {
    const char* button;
    const char* tool;
    const char* hint;
    int canvasPointer;
    int barPointer;
    bool keepsProbe;
};

TEST_F(MainWindowTest, ToolButtonsSetToolHintAndPointers) {
    OpenWindow();
    const ToolCase cases[] = {
        {"单选框_选择", "", kSelectToolHint, kPointerDefault, kPointerBrush, true},
        {"单选框_删除", "删除元件及导线", kDeleteToolHint, kPointerEraser, kPointerBrush, false},
        {"单选框_导线", "导线", kWireToolHint, kPointerCross, kPointerCross, false},
        {"单选框_电源", "电源", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_开关", "开关", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_电灯", "电灯", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_电阻", "电阻", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_电阻箱", "电阻箱", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_变阻器", "变阻器", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_电动机", "电动机", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_电流计", "单流计", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_电流表", "双流表", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_电压表", "双压表", kPlacementToolHint, kPointerCross, kPointerBrush, false},
        {"单选框_多用表", "多用表", kPlacementToolHint, kPointerCross, kPointerBrush, false},
    };
    for (const auto& c : cases) {
        // The probe is set to a nonzero value before every click, so each row shows on its own
        // whether the button clears it; only the select tool keeps it.
        gHeldProbe = 2;
        auto* button = Control<QAbstractButton>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(gCurrentTool, c.tool) << c.button;
        EXPECT_EQ(GetControlText("提示编辑框"), c.hint) << c.button;
        EXPECT_EQ(GetControlPointer("显示画板"), c.canvasPointer) << c.button;
        EXPECT_EQ(GetControlPointer("彩条框"), c.barPointer) << c.button;
        EXPECT_EQ(gHeldProbe, c.keepsProbe ? 2 : 0) << c.button;
        // After each click exactly one tool button is checked, the one just clicked.
        for (const char* other : kToolButtons)
            EXPECT_EQ(IsControlChecked(other), std::string(other) == c.button) << c.button << " " << other;
    }
}

TEST_F(MainWindowTest, SwitchToSelectToolShowsTheLastStatus) {
    OpenWindow();
    // The select tool shows the last status text instead of a fixed hint, so a known text is put
    // there first.
    gLastStatus = " 提示：电路畅通。";
    SwitchToSelectTool();
    EXPECT_EQ(gCurrentTool, "");
    EXPECT_TRUE(IsControlChecked("单选框_选择"));
    EXPECT_FALSE(IsControlChecked("单选框_电源"));
    EXPECT_EQ(GetControlText("提示编辑框"), gLastStatus);
    EXPECT_EQ(GetControlPointer("显示画板"), kPointerDefault);
}

TEST_F(MainWindowTest, ColourBarPicksTheColourUnderThePointer) {
    OpenWindow();
    // The expected colour is read from the same picture the bar shows, at the point the click will
    // hit.
    QImage bar = ColourBarPicture();
    ASSERT_FALSE(bar.isNull());
    auto* barLabel = Control<QLabel>("彩条框");
    QPoint at(60, 17);
    QColor expected = bar.pixelColor(at);

    // No wires: only the colour changes, the tool stays.
    QTest::mouseClick(Control<QAbstractButton>("单选框_多用表"), Qt::LeftButton);
    // With no wires the click only takes the colour: the wire colour becomes the pixel's RGB
    // packed by RgbToWinColour, the wire-colour line repaints in it, and the multimeter tool stays
    // chosen.
    QTest::mouseClick(barLabel, Qt::LeftButton, {}, at);
    EXPECT_EQ(gWireColour, RgbToWinColour(expected.red(), expected.green(), expected.blue()));
    EXPECT_EQ(Control<QLabel>("导线色标签")->palette().color(QPalette::Window), expected);
    EXPECT_EQ(gCurrentTool, "多用表");
    EXPECT_TRUE(IsControlChecked("单选框_多用表"));

    // With a wire the bar makes the brush the tool and no button stays down.
    gWires.Append(WireRecord{"电源1∧", "电灯1∧", "10|10┇20|20┇", 0});
    // Once a wire exists, a click anywhere on the bar switches to the brush tool, the canvas
    // pointer becomes the brush and every tool button is released.
    QTest::mouseClick(barLabel, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(gCurrentTool, kBrushTool);
    EXPECT_EQ(GetControlPointer("显示画板"), kPointerBrush);
    for (const char* b : kToolButtons) EXPECT_FALSE(IsControlChecked(b)) << b;

    // With the wire tool the press only changes the colour of later wires.
    QTest::mouseClick(Control<QAbstractButton>("单选框_导线"), Qt::LeftButton);
    // With the wire tool chosen, even with a wire present, the click keeps the wire tool and its
    // button.
    QTest::mouseClick(barLabel, Qt::LeftButton, {}, at);
    EXPECT_EQ(gCurrentTool, "导线");
    EXPECT_TRUE(IsControlChecked("单选框_导线"));
}

TEST_F(MainWindowTest, ColourBarHintDependsOnTheWireTool) {
    OpenWindow();
    auto* bar = Control<QLabel>("彩条框");
    QTest::mouseMove(bar, QPoint(10, 10));
    // A plain move event is sent straight to the bar, and the same event is resent after choosing
    // the wire tool; the hint depends on the tool current at the time of the move.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), bar->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    EXPECT_EQ(GetControlText("提示编辑框"), kColourBarBrushHint);
    QTest::mouseClick(Control<QAbstractButton>("单选框_导线"), Qt::LeftButton);
    QCoreApplication::sendEvent(bar, &move);
    EXPECT_EQ(GetControlText("提示编辑框"), kColourBarWireHint);
}

TEST_F(MainWindowTest, WireColourLineChoosesTheWireTool) {
    OpenWindow();
    // A held probe is dropped when the wire-colour line picks the wire tool, the same as a click
    // on the wire button.
    gHeldProbe = 1;
    QTest::mouseClick(Control<QLabel>("导线色标签"), Qt::LeftButton);
    EXPECT_EQ(gCurrentTool, "导线");
    EXPECT_TRUE(IsControlChecked("单选框_导线"));
    EXPECT_FALSE(IsControlChecked("单选框_电源"));
    EXPECT_EQ(gHeldProbe, 0);
    EXPECT_EQ(GetControlText("提示编辑框"), kWireToolHint);
    EXPECT_EQ(GetControlPointer("彩条框"), kPointerCross);
}

TEST_F(MainWindowTest, SettingsSurviveARestart) {
    OpenWindow();
    Control<QAction>("菜单_显示元件标签")->trigger();
    Control<QAction>("菜单_损坏前瞬间状况")->trigger();
    EXPECT_EQ(gShowLabels, 1);
    EXPECT_EQ(gLampDamageMode, 1);
    // An on flag is stored as the text "Z" at once, before any restart.
    EXPECT_EQ(ReadSettingText(kSettingsKeyPath, kShowLabelsValue), "Z");
    EXPECT_EQ(ReadSettingText(kSettingsKeyPath, kLampModeValue), "Z");

    // Globals and the control table are reset, so after reopening the flags can only come from the
    // settings store.
    CloseWindow();
    InitGlobals();
    ResetControlTable();
    OpenWindow();
    EXPECT_EQ(gShowLabels, 1);
    EXPECT_EQ(gLampDamageMode, 1);
    EXPECT_TRUE(IsMenuTicked("菜单_显示元件标签"));
    EXPECT_FALSE(IsMenuTicked("菜单_隐藏元件标签"));
    EXPECT_TRUE(IsMenuTicked("菜单_损坏前瞬间状况"));
    EXPECT_FALSE(IsMenuTicked("菜单_损坏后真实状况"));
    // The toolbox's colour follows the lamp damage mode restored from the settings.
    EXPECT_EQ(Control<QLabel>("工具箱顶标签")->palette().color(QPalette::Window),
              WinColourToQColor(kToolboxColourInstantMode));

    // Choosing the ticked item again keeps it ticked; hiding writes the empty text.
    Control<QAction>("菜单_显示元件标签")->trigger();
    // Triggering the ticked item again leaves it ticked and does not toggle it off.
    EXPECT_TRUE(IsMenuTicked("菜单_显示元件标签"));
    Control<QAction>("菜单_隐藏元件标签")->trigger();
    Control<QAction>("菜单_损坏后真实状况")->trigger();
    // The "missing" default separates a stored empty text, which reads as empty, from a key that
    // was never written.
    EXPECT_EQ(ReadSettingText(kSettingsKeyPath, kShowLabelsValue, "missing"), "");
    EXPECT_EQ(Control<QLabel>("工具箱底标签")->palette().color(QPalette::Window),
              WinColourToQColor(kToolboxColourRealMode));
}

// Any text other than empty reads as on, not just the "Z" the program writes.
TEST_F(MainWindowTest, AnyNonEmptySettingCountsAsOn) {
    WriteSettingText(kSettingsKeyPath, kShowLabelsValue, "yes");
    WriteSettingText(kSettingsKeyPath, kLampModeValue, "");
    OpenWindow();
    EXPECT_EQ(gShowLabels, 1);
    EXPECT_EQ(gLampDamageMode, 0);
}

// Values written by hand into the settings file: a text with a comma, which the toolkit reads as
// a list of texts, is a non-empty text, on; so is one that lists only empty items. An empty one
// is off. A text with a comma that the program writes itself reads back whole.
TEST_F(MainWindowTest, AFlagWrittenByHandWithACommaCountsAsOn) {
    // Each row gives the value written into the file by hand, the expected on or off, and the text
    // ReadSettingText returns for it.
    struct Case {
        const char* line;
        int on;
        const char* reads;
    };
    // A value the toolkit parses as a list comes back joined with ", ": "@String(on), off" reads
    // "on, off", and "," reads ", ".
    const Case cases[] = {
        {"yes, please", 1, "yes, please"},
        {"@String(on), off", 1, "on, off"},
        {",", 1, ", "},
        {"Z", 1, "Z"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        // A file of each case's own: the toolkit takes a file it has read as unchanged while its
        // size and time are.
        const QString path = Path(QStringLiteral("settings-%1.ini").arg(&c - cases));
        SetSettingsFile(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Both lines give the same value to the keys for the two flags, so each case expects both
        // flags on or both off.
        const QByteArray text = QByteArray("[Software]\nOrvandel\\tobrenvix\\V3.77BMNHH=") + c.line +
                                "\nOrvandel\\tobrenvix\\V3.77XSYJBQ=" + c.line + "\n";
        ASSERT_EQ(file.write(text), text.size());
        file.close();
        EXPECT_EQ(ReadSettingText(kSettingsKeyPath, kLampModeValue), c.reads) << c.line;
        // The reset before reopening keeps the previous case's flags from leaking into this one.
        InitGlobals();
        ResetControlTable();
        OpenWindow();
        EXPECT_EQ(gLampDamageMode, c.on) << c.line;
        EXPECT_EQ(gShowLabels, c.on) << c.line;
        EXPECT_EQ(IsMenuTicked("菜单_损坏前瞬间状况"), c.on == 1) << c.line;
        CloseWindow();
    }
    // Text the program writes itself with a comma comes back as one text, unlike the hand-written
    // list forms above.
    WriteSettingText(kSettingsKeyPath, "名称", "a, b");
    EXPECT_EQ(ReadSettingText(kSettingsKeyPath, "名称"), "a, b");
}

// Lamp mode changes the description only while the selected component is a lamp.
TEST_F(MainWindowTest, LampModeReplacesTheDescriptionOfASelectedLamp) {
    OpenWindow();
    ComponentRecord lamp;
    lamp.name = "电灯1";
    lamp.kind = "电灯";
    gComponents.Append(lamp);
    gSelectedComponent = 1;
    Control<QAction>("菜单_损坏前瞬间状况")->trigger();
    std::string instant = GetControlText("元件说明标签");
    // In the instant mode the repair advice is gone and the 1.2-times rated voltage note is shown.
    EXPECT_EQ(instant.find("用选择工具双击"), std::string::npos);
    EXPECT_NE(instant.find("1.2额定电压损坏"), std::string::npos);
    Control<QAction>("菜单_损坏后真实状况")->trigger();
    EXPECT_NE(GetControlText("元件说明标签").find("用选择工具双击可修复已损坏的电灯。"), std::string::npos);

    ComponentRecord resistor;
    resistor.name = "电阻1";
    resistor.kind = "电阻";
    gComponents.Append(resistor);
    gSelectedComponent = 2;
    // With a resistor selected a known text is put into the description first, so the test can see
    // that switching the mode leaves it untouched.
    SetControlText("元件说明标签", "说明");
    Control<QAction>("菜单_损坏前瞬间状况")->trigger();
    EXPECT_EQ(GetControlText("元件说明标签"), "说明");
}

TEST_F(MainWindowTest, ExitWithoutChangesAsksNothing) {
    OpenWindow();
    Show();
    // An unmodified experiment closes without any message, so the script records no calls.
    gModified = 0;
    Control<QAction>("菜单_退出")->trigger();
    EXPECT_TRUE(script.calls.empty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, ExitAnsweredNoEndsWithoutSaving) {
    OpenWindow();
    Show();
    gModified = 1;
    script.messageAnswers.push_back(kResultNo);
    // Toolbar index 10 is the exit button, as the toolbar test confirms, so this goes the same way
    // as the menu item.
    OnToolbarButton(10);
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].text, "当前实验已经被修改，请问是否保存？");
    EXPECT_EQ(script.calls[0].title, "询问：");
    EXPECT_EQ(script.calls[0].style, kStyleQuestion);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, ExitAnsweredYesWithACancelledSaveKeepsRunning) {
    OpenWindow();
    Show();
    gModified = 1;
    // The scripted Yes leads to a save dialog the script answers with no path, so nothing is
    // saved, the window stays and the experiment stays modified.
    script.messageAnswers.push_back(kResultYes);  // the save dialog is cancelled (no path)
    Control<QAction>("菜单_退出")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(gModified, 1);

    // The close box asks the same question.
    script.messageAnswers.push_back(kResultYes);
    // The close box asks the same question; Yes with a cancelled save keeps the window, No closes
    // it.
    window->close();
    EXPECT_TRUE(window->isVisible());
    script.messageAnswers.push_back(kResultNo);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

// Escape or the close box on the save question withdraw it: the program keeps running with
// the experiment, still modified, whether the question came from 退出 or the close box.
TEST_F(MainWindowTest, ExitQuestionWithdrawnKeepsRunning) {
    OpenWindow();
    Show();
    ComponentRecord lamp;
    lamp.name = "电灯1";
    lamp.kind = "电灯";
    gComponents.Append(lamp);
    gModified = 1;
    // Cancel is scripted for both the menu exit and the close box, and each must withdraw without
    // a save dialog.
    script.messageAnswers.push_back(kResultCancel);
    Control<QAction>("菜单_退出")->trigger();
    script.messageAnswers.push_back(kResultCancel);
    window->close();
    EXPECT_EQ(script.calls.size(), 2u) << "asked each time, and no save dialog";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(gComponents.Size(), 1);
    EXPECT_EQ(gModified, 1);
}

TEST_F(MainWindowTest, StartButtonEmptiesTheExperimentWithoutAsking) {
    OpenWindow();
    ComponentRecord lamp;
    lamp.name = "电灯1";
    lamp.kind = "电灯";
    gComponents.Append(lamp);
    gModified = 1;
    // The start action empties the components and clears the modified flag without asking, even
    // when the experiment was modified.
    Control<QAction>("按钮_开始")->trigger();
    EXPECT_EQ(gComponents.Size(), 0);
    EXPECT_EQ(gModified, 0);
    EXPECT_TRUE(script.calls.empty());
}

TEST_F(MainWindowTest, ToolbarCarriesItsButtonsInOrder) {
    OpenWindow();
    auto* bar = Control<QToolBar>("工具条1");
    ASSERT_NE(bar, nullptr);
    QList<QAction*> actions = bar->actions();
    // 11 actions: eight buttons and three separators, at indexes 0, 4 and 7.
    ASSERT_EQ(actions.size(), 11);
    struct Case {
        int index;
        const char* caption;
        const char* tip;
    };
    const Case cases[] = {{1, "新建", "新建一个试验"},    {2, "打开", "打开试验文件"},
                          {3, "保存", "保存当前试验"},    {5, "模拟图", "保存模拟图"},
                          {6, "电路图", "画出电路图"},    {8, "开始", "直接开始一个项目设计"},
                          {9, "帮助", "详细使用帮助"},    {10, "退出", "退出实验室"}};
    // Separators sit at fixed indexes, so every row's index also fixes the button's place in the
    // order.
    for (int sep : {0, 4, 7}) EXPECT_TRUE(actions[sep]->isSeparator()) << sep;
    for (const auto& c : cases) {
        EXPECT_EQ(FromQString(actions[c.index]->text()), c.caption);
        EXPECT_EQ(FromQString(actions[c.index]->toolTip()), c.tip);
        EXPECT_FALSE(actions[c.index]->icon().isNull()) << c.index;
    }
}

// Tool buttons, toolbar buttons and value boxes carry their caption or label as the
// accessible name.
TEST_F(MainWindowTest, ControlsHaveAccessibleNames) {
    OpenWindow();
    for (const char* name : kToolButtons) {
        auto* b = Control<QWidget>(name);
        ASSERT_NE(b, nullptr) << name;
        // Each tool button's accessible name is its object name with the "单选框_" prefix removed.
        EXPECT_EQ(FromQString(b->accessibleName()), std::string(name).substr(std::string("单选框_").size()));
    }
    // Only actions that have a widget and are not separators count, and all eight buttons must
    // carry a name.
    auto* toolbar = MainWindowWidget()->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    int buttons = 0;
    for (QAction* a : toolbar->actions()) {
        QWidget* b = toolbar->widgetForAction(a);
        if (!b || a->isSeparator()) continue;
        ++buttons;
        EXPECT_FALSE(b->accessibleName().isEmpty()) << FromQString(a->objectName());
    }
    EXPECT_EQ(buttons, 8);
    // These boxes have their exact label as their name; the others below need only some non-empty
    // name.
    const std::pair<const char*, const char*> boxes[] = {
        {"名称编辑框", "名称"}, {"类别编辑框", "类别"}, {"额流编辑框", "额定电流(A)"}};
    for (const auto& [box, label] : boxes) {
        EXPECT_EQ(FromQString(Control<QWidget>(box)->accessibleName()), label) << box;
    }
    for (const char* box : {"电压编辑框", "电阻值编辑框", "触点位编辑框", "额压编辑框", "提示编辑框"})
        EXPECT_FALSE(Control<QWidget>(box)->accessibleName().isEmpty()) << box;
}

TEST_F(MainWindowTest, HelpIsWrittenOnceAndOpened) {
    OpenWindow();
    Control<QAction>("菜单_使用帮助")->trigger();
    // The help document is written into the user data folder under the fixture's temporary
    // directory, and that path is what the shell is asked to open.
    QString path = Path("data/") + ToQString(kHelpFileName);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(text.contains(QStringLiteral("连接导线")));
    EXPECT_TRUE(text.contains(QStringLiteral("画出电路图")));

    // An existing document is left as it is, whatever it holds.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("mine");
    file.close();
    OnToolbarButton(9);
    ASSERT_EQ(opened.size(), 2u);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("mine"));
    EXPECT_TRUE(script.calls.empty());

    // No program to open it: a message that names the file.
    SetShellOpenRecorder(&opened, false);
    OnToolbarButton(9);
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].text, kHelpNotOpenedText + FromQString(QDir::toNativeSeparators(path)));
    EXPECT_EQ(script.calls[0].title, "提示");
}

TEST_F(MainWindowTest, LauncherIsCreatedOnlyWhenTheProgramMoved) {
    // The desktop folder points into the temporary directory, so the launcher file can be checked
    // and removed.
    QString launcher = Path("desktop/") + ToQString(kShortcutFileName);
    OpenWindow();
    ASSERT_TRUE(QFile::exists(launcher));
    // The first opening also records the current program path, which later openings compare
    // against.
    EXPECT_EQ(ReadRecordedProgramPath(), QCoreApplication::applicationFilePath());
    QFile::remove(launcher);
    CloseWindow();
    // With the recorded path still matching, reopening does not recreate the removed launcher.
    OpenWindow();  // same place: no new launcher
    EXPECT_FALSE(QFile::exists(launcher));
    CloseWindow();
    // A different recorded path counts as the program having moved, so the launcher is written
    // again.
    WriteRecordedProgramPath(QStringLiteral("/elsewhere/circuitlab"));
    OpenWindow();
    EXPECT_TRUE(QFile::exists(launcher));
}

TEST(DesktopEntry, ExecLineIsQuoted) {
    struct Case {
        QString path;
        QString exec;
    };
    const Case cases[] = {
        {"/opt/lab/circuitlab", "Exec=\"/opt/lab/circuitlab\""},
        {"/home/a b/lab", "Exec=\"/home/a b/lab\""},
        {"/x/$HOME`id`/p", "Exec=\"/x/\\\\$HOME\\\\`id\\\\`/p\""},
        {"/x/\"q\"", "Exec=\"/x/\\\\\"q\\\\\"\""},
        {"/x/back\\slash", "Exec=\"/x/back\\\\\\\\slash\""},
        {"/x/100%/p", "Exec=\"/x/100%%/p\""},
    };
    for (const auto& c : cases) {
        // Splitting on newlines and using contains requires an exact whole Exec line, not just a
        // substring.
        QStringList lines = DesktopEntryText(c.path).split('\n');
        EXPECT_TRUE(lines.contains(c.exec)) << qPrintable(c.path) << " -> " << qPrintable(DesktopEntryText(c.path));
    }
}

TEST_F(MainWindowTest, AboutBoxShowsNameAndVersion) {
    OpenWindow();
    // A nonzero layout offset is set so the fixed size below is shown not to depend on it.
    gLayoutOffset = 7;
    std::unique_ptr<QDialog> about(CreateAboutWindow(window.get()));
    EXPECT_EQ(FromQString(about->windowTitle()), "关于");
    EXPECT_EQ(GetControlText("软件标题标签"), "翠岭格物坊 ");
    EXPECT_EQ(GetControlText("标签1"), "当前版本：V3.77");
    // Fixed at a client area that centres the button and leaves under it what is above the
    // title, whatever the layout offset.
    EXPECT_EQ(about->size(), QSize(242, 140));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    const QRect button = about->findChild<QPushButton*>(ToQString("按钮1"))->geometry();
    // The button is centred when its left margin doubled plus its width equals the box width.
    EXPECT_EQ(button.x() * 2 + button.width(), about->width());
    // The space under the button equals the title label's distance from the top.
    EXPECT_EQ(about->height() - button.bottom() - 1, about->findChild<QWidget*>(ToQString("软件标题标签"))->y());
    QTest::mouseClick(about->findChild<QPushButton*>(ToQString("按钮1")), Qt::LeftButton);
    EXPECT_EQ(about->result(), QDialog::Accepted);
}

TEST(MainPictures, EverySlotLoadsAtItsSize) {
    LoadComponentPictures();
    struct Size {
        int first, last, width, height;
    };
    // Each row gives an inclusive range of slots sharing one size; {5, 9, 153, 113} checks the
    // five slots 5 to 9.
    const Size sizes[] = {{1, 2, 75, 110},  {3, 4, 153, 80},   {5, 9, 153, 113}, {10, 10, 119, 24},
                          {11, 11, 208, 74}, {12, 12, 33, 32}, {13, 16, 165, 118}, {17, 21, 177, 165},
                          {22, 22, 72, 34}, {23, 23, 144, 34}, {24, 24, 216, 34}, {25, 25, 288, 34},
                          {26, 26, 72, 34}, {29, 29, 288, 34}, {30, 30, 175, 112}, {31, 31, 140, 251}};
    for (const auto& s : sizes)
        for (int slot = s.first; slot <= s.last; slot++) {
            ASSERT_NE(gComponentPictures[slot], 0) << slot;
            EXPECT_EQ(PictureWidth(gComponentPictures[slot]), s.width) << slot;
            EXPECT_EQ(PictureHeight(gComponentPictures[slot]), s.height) << slot;
        }
    // The selector and zero-knob pictures start at index 1 and run to 20 and 10.
    for (int i = 1; i <= 20; i++) {
        ASSERT_NE(gMultimeterSelectorPictures[i], 0) << i;
        EXPECT_EQ(PictureWidth(gMultimeterSelectorPictures[i]), 65);
        EXPECT_EQ(PictureHeight(gMultimeterSelectorPictures[i]), 64);
    }
    for (int i = 1; i <= 10; i++) {
        ASSERT_NE(gMultimeterZeroKnobPictures[i], 0) << i;
        EXPECT_EQ(PictureWidth(gMultimeterZeroKnobPictures[i]), 17);
        EXPECT_EQ(PictureHeight(gMultimeterZeroKnobPictures[i]), 16);
    }
    // Each state looks different: the lamp's five, the switch's two, the motor's four frames.
    for (auto [a, b] : {std::pair{5, 6}, {6, 7}, {7, 8}, {8, 9}, {5, 9}, {3, 4}, {13, 14}, {14, 15}, {15, 16},
                        {22, 26}, {1, 2}})
        EXPECT_NE(*PictureImage(gComponentPictures[a]), *PictureImage(gComponentPictures[b])) << a << " " << b;
}

// The needle of a canvas meter at step s ends on the face's mark for s: the face is dark
// just inside the needle's tip (within a pixel) at the marked steps.
TEST(MainPictures, MeterFacesHaveTheirMarksUnderTheNeedleTips) {
    LoadComponentPictures();
    struct Row {
        int step, x1, x2, y2;
    };
    // Each row holds a step, the needle's base x1 and its tip (x2, y2).
    const Row rows[] = {{0, 71, 62, 27}, {10, 79, 76, 21}, {20, 86, 90, 17}, {30, 93, 103, 18},
                        {40, 99, 117, 17}, {50, 105, 127, 22}, {60, 112, 138, 27}};
    for (int slot = 17; slot <= 21; slot++) {
        const QImage* face = PictureImage(gComponentPictures[slot]);
        ASSERT_NE(face, nullptr);
        for (const auto& r : rows) {
            // The needle runs from the tip (x2, y2) toward (x1, 54); the checked point lies 3
            // pixels along that line from the tip. At step 0: dx = 9, dy = 27, length about 28.46,
            // so the point is (63, 30).
            double dx = r.x1 - r.x2, dy = 54 - r.y2, len = std::hypot(dx, dy);
            QPoint inside(qRound(r.x2 + dx / len * 3), qRound(r.y2 + dy / len * 3));
            int darkest = 255;
            // The darkest gray in the 3 x 3 block around the point is taken, allowing a pixel
            // either way.
            for (int dy2 = -1; dy2 <= 1; dy2++)
                for (int dx2 = -1; dx2 <= 1; dx2++)
                    darkest = std::min(darkest, qGray(face->pixel(inside + QPoint(dx2, dy2))));
            EXPECT_LT(darkest, 110) << "slot " << slot << " step " << r.step;
        }
    }
}

}  // namespace

namespace {

// Sends a move event straight to the widget with the given buttons held, so no real pointer or
// mouse tracking is needed.
void MoveOver(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, held,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// Moving over the controls around the canvas ends a drag; the wire button, the multimeter
// button and the settings edits do not.
TEST_F(MainWindowTest, HoveringAroundTheCanvasEndsDrags) {
    OpenWindow();
    Show();
    struct Case {
        const char* control;
        bool ends;
    };
    const Case cases[] = {{"单选框_电源", true},  {"单选框_选择", true},  {"工具箱顶标签", true},
                          {"元件说明标签", true}, {"标签_设置", true},    {"单选框_导线", false},
                          {"单选框_多用表", false}, {"名称编辑框", false}, {"问对框", false}};
    // Each case starts from an active drag, so every control is tested on its own.
    for (const auto& c : cases) {
        gDraggingComponent = 1;
        auto* w = qobject_cast<QWidget*>(FindControl(c.control));
        ASSERT_NE(w, nullptr) << c.control;
        MoveOver(w, QPoint(3, 3));
        EXPECT_EQ(gDraggingComponent, c.ends ? 0 : 1) << c.control;
    }
    // The hint box takes its moves on its viewport.
    gDraggingComponent = 1;
    // Moves over the hint box reach its viewport, not the text box itself, so the event is sent
    // there.
    MoveOver(Control<QTextEdit>("提示编辑框")->viewport(), QPoint(5, 5));
    EXPECT_EQ(gDraggingComponent, 0);
    // The window's own surface.
    gDraggingComponent = 1;
    // The point is on the central widget's own surface, near its left edge, not on any child
    // control.
    MoveOver(static_cast<QMainWindow*>(window.get())->centralWidget(), QPoint(2, 484 - 2));
    EXPECT_EQ(gDraggingComponent, 0);
}

// While a button is held the canvas keeps the mouse; leaving it over one of those controls
// ends the drag all the same.
TEST_F(MainWindowTest, LeavingTheCanvasWithAButtonHeldEndsDrags) {
    OpenWindow();
    Show();
    auto* canvas = Control<QWidget>("显示画板");
    auto* power = Control<QWidget>("单选框_电源");
    gDraggingComponent = 1;
    // A point inside the power button is mapped into canvas coordinates and sent to the canvas
    // with the left button held, as a held button keeps the mouse on the canvas; the drag still
    // ends.
    MoveOver(canvas, canvas->mapFrom(window.get(), power->mapTo(window.get(), QPoint(30, 10))), Qt::LeftButton);
    EXPECT_EQ(gDraggingComponent, 0);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, FirstShowLoadsPicturesAndTables) {
    OpenWindow();
    // Pictures are not loaded when the window is built, only when it is first shown.
    EXPECT_EQ(gComponentPictures[1], 0);
    Show();
    QCoreApplication::processEvents();
    for (int slot = 1; slot <= 31; slot++) EXPECT_NE(gComponentPictures[slot], 0) << slot;
    EXPECT_NE(gMultimeterSelectorPictures[20], 0);
    EXPECT_NE(gMultimeterZeroKnobPictures[10], 0);
    // The needle table and the two lead point counts are loaded with the pictures on the first
    // show.
    EXPECT_EQ(gMeterNeedleTable.Size(), 252);
    EXPECT_EQ(gRedLeadPointCount, 285);
    EXPECT_EQ(gBlackLeadPointCount, 295);
    int first = gComponentPictures[1];
    window->hide();
    Show();
    QCoreApplication::processEvents();
    // Hiding and showing again keeps the same picture handle, so loading happens only on the first
    // show.
    EXPECT_EQ(gComponentPictures[1], first);  // loaded once
}

}  // namespace
