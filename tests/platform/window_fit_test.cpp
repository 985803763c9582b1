// Windows against the screen: the frame kept inside the available area, and modal windows
// that a window manager minimises coming back.
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/window_fit.h"

namespace {
const QMargins kFrame(1, 20, 1, 5);  // openbox's frame of a resizable window
}  // namespace

TEST(WindowFit, FrameStaysInTheAreaAndTheClientShrinksOnlyWhereItMust) {
    struct Case {
        const char* what;
        QSize client;
        QPoint at;
        QRect area;
        QSize fittedClient;
        QPoint fittedAt;
    };
    const QRect screen(0, 0, 1024, 768);
    const QRect panels(48, 30, 1232, 770);  // 1280 x 800 less a panel on the left and one on top
    const Case cases[] = {
        {"fits where it is", {755, 552}, {133, 88}, screen, {755, 552}, {133, 88}},
        {"fits exactly at the corner", {1022, 743}, {0, 0}, screen, {1022, 743}, {0, 0}},
        {"past the right and bottom edges", {1000, 700}, {50, 50}, screen, {1000, 700}, {22, 43}},
        {"above and left of the screen", {755, 552}, {-1, -20}, screen, {755, 552}, {0, 0}},
        {"wider than the screen", {1892, 247}, {50, 50}, screen, {1022, 247}, {0, 50}},
        {"wider and taller", {3848, 2207}, {50, 50}, screen, {1022, 743}, {0, 0}},
        {"an area that does not start at the origin", {1892, 247}, {50, 20}, panels, {1230, 247}, {48, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FittedFrame f = FitFrameInArea(c.client, kFrame, c.at, c.area);
        EXPECT_EQ(f.client, c.fittedClient);
        EXPECT_EQ(f.frameTopLeft, c.fittedAt);
        EXPECT_TRUE(c.area.contains(QRect(f.frameTopLeft, f.client.grownBy(kFrame))));
    }
}

// A frame larger than the area keeps its top-left corner in the area: its title bar and
// close box stay reachable, whatever lies beyond the far edges.
TEST(WindowFit, FrameLargerThanTheAreaStartsAtTheAreasCorner) {
    struct Case {
        QPoint at;
        QSize frame;
        QRect area;
        QPoint placed;
    };
    const QRect screen(0, 0, 1024, 768), panels(48, 30, 1232, 770);
    const Case cases[] = {
        {{50, 50}, {1124, 868}, screen, {0, 0}},
        {{-30, -30}, {1124, 868}, screen, {0, 0}},
        {{50, 50}, {1124, 500}, screen, {0, 50}},   // only wider: the height moves as it must
        {{50, 500}, {900, 868}, screen, {50, 0}},  // only taller
        {{0, 0}, {1300, 900}, panels, {48, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(FrameTopLeftInArea(c.at, c.frame, c.area), c.placed) << c.frame.width();
}

// What the window manager is asked for a window given a fixed size, on a plain window that
// would ask for a maximise button and any size: fixed size limits (WM_NORMAL_HINTS) and no
// maximise button (the Motif hints are written from the flags).
TEST(WindowFit, FixedWindowAsksForNeitherMaximiseNorResize) {
    QWidget window(nullptr, Qt::Window);
    window.show();
    ASSERT_TRUE(window.windowHandle()->flags() & Qt::WindowMaximizeButtonHint) << "a window that asks for it";
    window.hide();
    FixWindowSize(&window, 300, 200);
    window.show();
    EXPECT_EQ(window.windowHandle()->minimumSize(), QSize(300, 200));
    EXPECT_EQ(window.windowHandle()->maximumSize(), QSize(300, 200));
    EXPECT_FALSE(window.windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowHandle()->flags() & Qt::WindowCloseButtonHint);
}

TEST(WindowFit, ModalWindowComesBackWhenMinimised) {
    QDialog dialog;
    dialog.setModal(true);
    KeepModalWindowShown(&dialog);
    dialog.show();
    dialog.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(dialog.isMinimized());
    for (int i = 0; i < 100 && dialog.isMinimized(); ++i) QTest::qWait(10);
    EXPECT_FALSE(dialog.isMinimized());
    EXPECT_TRUE(dialog.isVisible());
    // Closed while minimised: it stays closed.
    dialog.setWindowState(Qt::WindowMinimized);
    dialog.hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
}
