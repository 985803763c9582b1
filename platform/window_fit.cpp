/*
 * Fits a window's frame inside a screen's available area. FitFrameInArea shrinks the client so
 * that client plus frame margins fits, then passes the grown frame size to FrameTopLeftInArea,
 * which clamps each axis on its own with Clamp. The other functions read a shown window's frame,
 * find a screen's available area, or lock a window's size.
 */
#include "platform/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
// The start that keeps a run of `length` inside [low, low + room), the run's start first.
int Clamp(int start, int length, int low, int room) {
    // For example, start 900 and length 300 in room 1000 from 0 give min(900, 700) = 700; with
    // length 1200 the inner value is -200, so max returns low, 0.
    return std::max(low, std::min(start, low + room - length));
}
}  // namespace

QPoint FrameTopLeftInArea(const QPoint& frameTopLeft, const QSize& frameSize, const QRect& area) {
    return QPoint(Clamp(frameTopLeft.x(), frameSize.width(), area.left(), area.width()),
                  Clamp(frameTopLeft.y(), frameSize.height(), area.top(), area.height()));
}

FittedFrame FitFrameInArea(const QSize& client, const QMargins& frame, const QPoint& frameTopLeft,
                           const QRect& area) {
    const int frameWidth = frame.left() + frame.right(), frameHeight = frame.top() + frame.bottom();
    FittedFrame f;
    // Each side stays at least 1: an area 1000 wide, a frame 16 wide and a client of 1200 give
    // 984.
    f.client = QSize(std::max(1, std::min(client.width(), area.width() - frameWidth)),
                     std::max(1, std::min(client.height(), area.height() - frameHeight)));
    f.frameTopLeft = FrameTopLeftInArea(frameTopLeft, f.client.grownBy(frame), area);
    return f;
}

void FixWindowSize(QWidget* window, int width, int height) {
    window->setFixedSize(width, height);
    window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

QMargins WindowFrameMargins(const QWidget* window) {
    // Asked of the window itself: the widget's copy lags behind a change of the frame.
    const QWindow* handle = window->windowHandle();
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

QRect WindowFrameRect(const QWidget* window) { return window->geometry().marginsAdded(WindowFrameMargins(window)); }

QRect AvailableScreenArea(const QPoint& point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
