// The instrument windows opened headless: pictures composed, knobs turned, needles where
// the formulas put them, right release on the canvas, and closing from outside.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/model.h"
#include "app/services.h"
#include "panels/instrument_geometry.h"
#include "panels/instrument_windows.h"
#include "panels/settings_panel.h"
#include "panels/value_boxes.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/gbk.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/text.h"

namespace {

constexpr int kRed = 255;  // Windows colour value of RGB(255, 0, 0)

class InstrumentWindows : public ::testing::Test {
protected:
    void SetUp() override { SetControlChecked("单选框_选择", true); }
    void TearDown() override {
        CloseDialWindow();
        CloseResistanceBoxWindow();
        CloseMultimeterWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

int Add(const char* name, const char* kind, int left, int top) {
    ComponentRecord r;
    r.name = name;
    r.kind = kind;
    r.left = left;
    r.top = top;
    gComponents.Append(r);
    return gComponents.Size();
}

// White digit pixels in a knob's picture rectangle.
int WhitePixels(int left, int top) {
    const Canvas& c = NamedCanvas("电阻箱画板");
    int n = 0;
    for (int y = top; y < top + 100; ++y)
        for (int x = left; x < left + 100; ++x) n += CanvasGetPixel(c, x, y) == 0xFFFFFF;
    return n;
}

std::string Caption(QWidget* w) { return w ? FromQString(w->windowTitle()) : std::string(); }

}  // namespace

TEST_F(InstrumentWindows, ResistanceBoxOpensFromThePanelAndTurnsItsKnobs) {
    const int box = Add("电阻箱1", "电阻箱", 0, 0);
    gComponents[box].resistance = 10;
    ShowComponentSettings(box);
    OnResistanceEditBoxPressed();
    ASSERT_EQ(gResistanceBoxWindowOpen, 1);
    EXPECT_EQ(gResistanceBoxComponent, "电阻箱1");
    EXPECT_EQ(Caption(ResistanceBoxWindow()), "电阻箱1设置面板");
    EXPECT_EQ(gResBoxThousands, 0);
    EXPECT_EQ(gResBoxHundreds, 0);
    EXPECT_EQ(gResBoxTens, 1);
    EXPECT_EQ(gResBoxUnits, 0);
    EXPECT_EQ(gResBoxTenths, 0);
    EXPECT_EQ(GetControlText("电阻箱状态条"), "当前阻值为：10Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
    EXPECT_GT(WhitePixels(33, 23), 50);  // the tens ring is drawn with OR over the face
    EXPECT_EQ(gResBoxDigitPictureData[1].empty(), false);

    // Units knob: drag the 1 at the lower right (sector 1) to the pointer (sector 0).
    OnResBoxCanvasPressed(331 + 26, 238 + 36, 0);
    OnResBoxCanvasReleased(331, 280, 0);
    EXPECT_DOUBLE_EQ(gComponents[box].resistance, 11);
    EXPECT_EQ(GetControlText("电阻值编辑框"), "11");
    // From the pointer to sector 1 turns back: 1 -> 0, then 0 -> 9 without a borrow.
    for (double expected : {10.0, 19.0}) {
        OnResBoxCanvasPressed(331, 280, 0);
        OnResBoxCanvasReleased(331 + 26, 238 + 36, 0);
        EXPECT_DOUBLE_EQ(gComponents[box].resistance, expected);
    }
    // Released over another knob, or in the pressed sector: nothing.
    OnResBoxCanvasPressed(82, 120, 0);
    OnResBoxCanvasReleased(248, 120, 0);
    OnResBoxCanvasPressed(82, 120, 0);
    OnResBoxCanvasReleased(82, 118, 0);
    EXPECT_DOUBLE_EQ(gComponents[box].resistance, 19);

    // Another component selected: the panel box stays, the record still changes.
    const int other = Add("电阻1", "电阻", 300, 300);
    gComponents[other].resistance = 5;
    ShowComponentSettings(other);
    OnResBoxCanvasPressed(82, 120, 0);
    OnResBoxCanvasReleased(82 + 26, 74 + 36, 0);  // tens 1 -> 0
    EXPECT_DOUBLE_EQ(gComponents[box].resistance, 9);
    EXPECT_EQ(GetControlText("电阻值编辑框"), "5");

    CloseResistanceBoxWindow();
    EXPECT_EQ(gResistanceBoxWindowOpen, 0);
    EXPECT_TRUE(gResistanceBoxComponent.empty());
    EXPECT_EQ(gResBoxDigitPictures[1], 0);
}

TEST_F(InstrumentWindows, ResistanceBoxRetargetsAndRedrawsOnlyChangedKnobs) {
    const int a = Add("电阻箱1", "电阻箱", 0, 0);
    const int b = Add("电阻箱2", "电阻箱", 400, 0);
    gComponents[a].resistance = 12.34;
    gComponents[b].resistance = 12345;
    OnCanvasRightUp(10, 10, 0);
    ASSERT_EQ(gResistanceBoxWindowOpen, 1);
    EXPECT_EQ(GetControlText("电阻箱状态条"), "当前阻值为：12.34Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
    EXPECT_EQ(gResBoxUnits, 2);
    EXPECT_EQ(gResBoxTenths, 3);
    QWidget* first = ResistanceBoxWindow();
    OnCanvasRightUp(410, 10, 0);
    EXPECT_EQ(ResistanceBoxWindow(), first);  // updated, not opened twice
    EXPECT_EQ(gResistanceBoxComponent, "电阻箱2");
    EXPECT_EQ(Caption(first), "电阻箱2设置面板");
    EXPECT_EQ(gResBoxThousands, 2);
    EXPECT_EQ(gResBoxUnits, 5);
    EXPECT_EQ(gResBoxTenths, 0);
    EXPECT_GT(WhitePixels(367, 23), 50);  // the thousands ring, cleared and drawn again
    OnResBoxCanvasPressed(331 + 26, 238 + 36, 0);
    OnResBoxCanvasReleased(331, 280, 0);
    EXPECT_DOUBLE_EQ(gComponents[b].resistance, 2346);
    EXPECT_DOUBLE_EQ(gComponents[a].resistance, 12.34);
}

TEST_F(InstrumentWindows, ResistanceBoxFromThePanelStaysOnTheScreen) {
    // A main window pushed past the screen's top-left corner, then past its bottom-right:
    // the box fits its face and lies on the screen with its frame (this platform draws a
    // frame of its own around windows).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint at : {QPoint(-400, -300), QPoint(area.right() - 100, area.bottom() - 100)}) {
        QWidget main;
        main.resize(700, 500);
        auto* canvas = new QWidget(&main);
        canvas->setObjectName(ToQString("显示画板"));
        canvas->setGeometry(0, 0, 300, 200);
        main.move(at);
        main.show();
        RegisterControlRoot(&main);
        gComponents.Clear();
        const int box = Add("电阻箱1", "电阻箱", 0, 0);
        ShowComponentSettings(box);
        OnResistanceEditBoxPressed();
        QWidget* w = ResistanceBoxWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), QSize(kResBoxClientWidth, kResBoxClientHeight));
        // Placed again with its real frame once the window is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_TRUE(area.contains(w->frameGeometry())) << at.x() << " " << w->frameGeometry().x();
        // Moved away, then placed again while open: by its frame again, and against the
        // bottom-right edges exactly when the main window lies beyond them.
        w->move(area.left() + 10, area.top() + 10);
        OnResistanceEditBoxPressed();
        EXPECT_TRUE(area.contains(w->frameGeometry())) << at.x() << " " << w->frameGeometry().y();
        if (at.x() > 0) {
            EXPECT_EQ(w->frameGeometry().right(), area.right());
            EXPECT_EQ(w->frameGeometry().bottom(), area.bottom());
        } else {
            EXPECT_EQ(w->frameGeometry().topLeft(), area.topLeft());
        }
        CloseResistanceBoxWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnregisterControlRoot(&main);
    }
}

TEST_F(InstrumentWindows, MultimeterWindowStepsAndNeedle) {
    const int m = Add("多用表1", "多用表", 100, 100);
    gMultimeterIndex = m;
    ComponentRecord& r = gComponents[m];
    r.state = 15;  // DC 10 V
    r.option = 1;
    r.voltage = 225;
    r.resistance = 90;
    r.voltageReading = 5;  // half the scale: straight up
    OnCanvasRightUp(150, 200, 0);
    ASSERT_EQ(gMultimeterWindowOpen, 1);
    EXPECT_EQ(Caption(MultimeterWindow()), "多用表1设置面板");
    EXPECT_EQ(MultimeterWindow()->size(), QSize(420, 612)) << "the face, no empty band under it";
    for (const QWidget* child : MultimeterWindow()->findChildren<QWidget*>()) {
        if (!child->isVisible()) continue;
        EXPECT_EQ(child->geometry(), QRect(0, 0, 420, 612)) << child->objectName().toStdString();
    }
    EXPECT_EQ(gPanelSelectorPosition, 15);
    EXPECT_NE(gPanelFacePicture, 0);
    // The needle: red on the face canvas along the vertical through the pivot.
    const Canvas& face = NamedCanvas("多用表面画板");
    const NeedleLine n = MultimeterNeedleLine(270, 209, 256, 200);
    EXPECT_EQ(CanvasGetPixel(face, n.x1, n.y1 + 40), kRed);
    EXPECT_NE(CanvasGetPixel(face, n.x1 + 30, n.y1 + 40), kRed);

    // Selector upper half onto 16, lower half back; onto the ohm positions a new full scale.
    OnMultimeterPanelPressed(210, 450, 0);
    EXPECT_EQ(r.state, 16);
    EXPECT_EQ(gHoverSelector, 1);
    EXPECT_EQ(gHoverSelectorUpper, 1);
    r.state = 7;
    gPanelSelectorPosition = 7;
    SeedRandom(7);
    OnMultimeterPanelPressed(210, 500, 0);
    EXPECT_EQ(r.state, 6);
    bool fromTable = false;
    for (int k = 1; k <= 8; ++k) fromTable |= NearlyEqual(r.resistance, 90 + OhmFullScaleOffset(k));
    EXPECT_TRUE(fromTable) << r.resistance;
    EXPECT_DOUBLE_EQ(gPanelOhmFullScale, r.resistance);

    // Knobs: record and copy stay equal; the zero knob's picture and angle wrap apart.
    gPanelOhmFullScale = r.resistance = 96;
    OnMultimeterPanelPressed(335, 360, 0);
    EXPECT_DOUBLE_EQ(r.resistance, 84);
    EXPECT_EQ(gHoverOhmKnob, 1);
    EXPECT_EQ(gHoverSelector, 0);
    r.option = gPanelZeroKnobIndex = 10;
    OnMultimeterPanelPressed(207, 280, 0);
    EXPECT_EQ(r.option, 1);
    EXPECT_NEAR(r.voltage, 225.6, 1e-9);
    OnMultimeterPanelPressed(207, 295, 0);
    EXPECT_EQ(r.option, 10);
    EXPECT_NEAR(r.voltage, 225, 1e-9);
    // A press off every control clears the hover flags.
    OnMultimeterPanelPressed(20, 20, 0);
    EXPECT_EQ(gHoverZeroKnob, 0);
    EXPECT_EQ(gHoverZeroKnobUpper, 0);

    // Hover arrows: the lit upper arrow of the selector, then wiped on leaving.
    OnMeterFaceCanvasMouseMove(210, 450, 0);
    EXPECT_EQ(CanvasGetPixel(face, 271, 438), RgbToWinColour(0, 136, 255));
    OnMeterFaceCanvasMouseMove(20, 20, 0);
    EXPECT_NE(CanvasGetPixel(face, 271, 438), RgbToWinColour(0, 136, 255));

    // A second right click keeps the window and its state.
    QWidget* w = MultimeterWindow();
    OnCanvasRightUp(150, 200, 0);
    EXPECT_EQ(MultimeterWindow(), w);
    CloseMultimeterWindow();
    EXPECT_EQ(gMultimeterWindowOpen, 0);
    EXPECT_EQ(gPanelFacePicture, 0);
    EXPECT_EQ(gPanelSelectorPictures[20], 0);
}

TEST_F(InstrumentWindows, DialFollowsTheMeterAndItsName) {
    const int g = Add("理想电流计1", "单流计", 0, 0);
    gComponents[g].ratedCurrent = 0.001;
    gComponents[g].currentReading = 0;
    OnCanvasRightUp(50, 50, 0);
    ASSERT_EQ(gDialWindowOpen, 1);
    EXPECT_EQ(gDialMeterName, "电流计1");
    EXPECT_EQ(Caption(DialWindow()), "电流计1");
    EXPECT_EQ(DialWindow()->size(), QSize(kDialClientWidth, kDialClientHeight)) << "no margin beyond the face";
    EXPECT_EQ(gSelectedComponent, g);
    // Reading 0: the needle points straight up from (227, 273) to (227, 53).
    const Canvas& front = NamedCanvas("前面画板");
    EXPECT_EQ(CanvasGetPixel(front, 227, 120), kRed);
    EXPECT_EQ(CanvasGetPixel(front, 227, 60), kRed);
    // Full deflection: the tip at (394, 130).
    DrawEnlargedDial("单流计", 0.001, 0.001);
    EXPECT_EQ(CanvasGetPixel(front, 394, 130), kRed);
    EXPECT_NE(CanvasGetPixel(front, 227, 120), kRed);
    // A range of 0 keeps the needle at rest.
    DrawEnlargedDial("双流表", 0, 0);
    EXPECT_EQ(CanvasGetPixel(front, 59, 129), kRed);

    // Retarget to a dual voltmeter: same window, new caption and face.
    const int v = Add("电压表1", "双压表", 300, 0);
    gComponents[v].ratedVoltage = 15;
    gComponents[v].voltageReading = 15;
    QWidget* w = DialWindow();
    OnCanvasRightUp(310, 10, 0);
    EXPECT_EQ(DialWindow(), w);
    EXPECT_EQ(gDialMeterName, "电压表1");
    EXPECT_EQ(Caption(w), "电压表1");
    EXPECT_EQ(CanvasGetPixel(front, 394, 130), kRed);

    CloseDialWindow();
    EXPECT_EQ(gDialWindowOpen, 0);
    EXPECT_TRUE(gDialMeterName.empty());
    EXPECT_EQ(gDialFacePicture, 0);
}

TEST_F(InstrumentWindows, RightReleaseHitTestAndToolState) {
    // A single-range ammeter over a resistance box: passed over, the box opens.
    const int box = Add("电阻箱1", "电阻箱", 0, 0);
    Add("电流表1", "单流表", 0, 0);
    OnCanvasRightUp(175, 112, 0);  // the far corner of the box is inside
    EXPECT_EQ(gSelectedComponent, box);
    EXPECT_EQ(gResistanceBoxWindowOpen, 1);
    CloseResistanceBoxWindow();

    // Two candidates: the earlier one wins although the later is drawn on top.
    const int g1 = Add("电流计1", "单流计", 500, 0);
    Add("电流计2", "单流计", 520, 20);
    gComponents[g1].ratedCurrent = 0.001;
    OnCanvasRightUp(530, 30, 0);
    EXPECT_EQ(gDialMeterName, "电流计1");
    CloseDialWindow();

    // Outside every box, or with another tool, or while drawing a wire: nothing.
    gSelectedComponent = 0;
    OnCanvasRightUp(900, 900, 0);
    EXPECT_EQ(gSelectedComponent, 0);
    gCurrentTool = "导线";
    OnCanvasRightUp(10, 10, 0);
    EXPECT_EQ(gResistanceBoxWindowOpen, 0);
    gCurrentTool = "";
    gDrawingWire = 1;
    OnCanvasRightUp(10, 10, 0);
    EXPECT_EQ(gResistanceBoxWindowOpen, 0);
    gDrawingWire = 0;
    SetControlChecked("单选框_选择", false);
    OnCanvasRightUp(10, 10, 0);
    EXPECT_EQ(gResistanceBoxWindowOpen, 0);
}

TEST_F(InstrumentWindows, ClosingByTheUserClearsTheFlag) {
    Add("电阻箱1", "电阻箱", 0, 0);
    OnCanvasRightUp(10, 10, 0);
    ASSERT_NE(ResistanceBoxWindow(), nullptr);
    ResistanceBoxWindow()->close();  // the window's own close box
    EXPECT_EQ(gResistanceBoxWindowOpen, 0);
    EXPECT_EQ(gResistanceBoxComponent, "电阻箱1");  // the destroyed handler leaves the name
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ResistanceBoxWindow(), nullptr);
    OnCanvasRightUp(10, 10, 0);  // opens anew, all knobs drawn
    EXPECT_EQ(gResistanceBoxWindowOpen, 1);
    EXPECT_EQ(gResBoxKnobsDrawn, 1);
}

TEST_F(InstrumentWindows, WindowsOfTheMainWindowPlacedByTheirFrames) {
    // This platform draws a frame of its own around windows, known once a window is exposed.
    QWidget main;
    main.resize(760, 560);
    auto* canvas = new QWidget(&main);
    canvas->setObjectName(ToQString("显示画板"));
    canvas->setGeometry(84, 48, 534, 432);
    main.move(30, 20);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    RegisterControlRoot(&main);
    Add("电阻箱1", "电阻箱", 0, 0);
    const int meter = Add("电流表1", "双流表", 200, 0);
    gComponents[meter].ratedCurrent = 3;
    gMultimeterIndex = Add("多用表1", "多用表", 400, 0);
    gComponents[gMultimeterIndex].state = 1;
    gComponents[gMultimeterIndex].option = 1;
    const QRect mainFrame = main.frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    struct Case {
        int x, y;  // the right click on the canvas
        QWidget* (*window)();
        QSize client;
        QPoint frameAt;  // where the frame's top-left belongs
    };
    const Case cases[] = {
        {10, 10, ResistanceBoxWindow, {kResBoxClientWidth, kResBoxClientHeight},
         {mainFrame.left() + 84 + 534 - 502, mainFrame.top() + 48 + 432 - 330}},
        {210, 10, DialWindow, {kDialClientWidth, kDialClientHeight}, {screen.width() / 2 - 233, 0}},
        {410, 10, MultimeterWindow, {kMultimeterClientWidth, kMultimeterClientHeight}, {}},
    };
    for (const Case& c : cases) {
        OnCanvasRightUp(c.x, c.y, 0);
        QWidget* w = c.window();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // A window of the main window, which keeps it above itself. Fixed: the size limits
        // of its native window are what the window manager reads (WM_NORMAL_HINTS), and
        // they alone keep it from offering maximise or resize; what it then allows is the
        // window test's to see.
        EXPECT_EQ(w->windowType(), Qt::Dialog);
        EXPECT_EQ(w->parentWidget(), &main);
        EXPECT_EQ(w->windowHandle()->transientParent(), main.windowHandle());
        EXPECT_EQ(w->windowHandle()->minimumSize(), c.client);
        EXPECT_EQ(w->windowHandle()->maximumSize(), c.client);
        EXPECT_NE(w->frameGeometry(), w->geometry()) << "framed";
        // The multimeter: its frame's right edge 3 px beyond the canvas, its top the main
        // window's top.
        const QPoint at = c.window == MultimeterWindow
                              ? QPoint(mainFrame.left() + 84 + 534 + 3 - w->frameGeometry().width(), mainFrame.top())
                              : c.frameAt;
        EXPECT_EQ(w->frameGeometry().topLeft(), at);
    }

    // Moved away by the user, a second right click places the resistance box's frame again.
    ResistanceBoxWindow()->move(0, 300);
    OnCanvasRightUp(10, 10, 0);
    EXPECT_EQ(ResistanceBoxWindow()->frameGeometry().topLeft(), cases[0].frameAt);
    gComponents.Clear();
    gMultimeterIndex = 0;
    UnregisterControlRoot(&main);
}
