// Windows against the screen: a client size and a frame position that keep the whole frame,
// title bar and borders included, inside the screen's available area.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

struct FittedFrame {
    QSize client;         // the client size, cut to what the area holds around the frame
    QPoint frameTopLeft;  // where the frame's top-left corner goes
};

// The client size cut to what `area` holds less the frame, and the frame moved from
// `frameTopLeft` only as far as it must to lie wholly inside `area` (its top-left first
// where the area is smaller than the frame alone).
FittedFrame FitFrameInArea(const QSize& client, const QMargins& frame, const QPoint& frameTopLeft,
                           const QRect& area);

// Where a frame of `frameSize` whose top-left corner is asked at `frameTopLeft` goes so
// that it lies inside `area`, moved only as far as it must (its top-left first where the
// area is smaller than the frame).
QPoint FrameTopLeftInArea(const QPoint& frameTopLeft, const QSize& frameSize, const QRect& area);

// Gives a secondary window the fixed client size of what it shows, the window manager's
// frame coming on top of it (the designed sizes of these windows were outer sizes, frame
// included): it can be neither resized nor maximised.
void FixWindowSize(QWidget* window, int width, int height);

// The frame the window manager gave a shown window (left, top, right, bottom); empty while
// the window has none (not shown yet, or no window manager).
QMargins WindowFrameMargins(const QWidget* window);
// The window's frame on the screen: its client area with those margins.
QRect WindowFrameRect(const QWidget* window);

// The available area (the screen less panels and docks) of the screen that holds `point`,
// else of the primary screen; empty when there is no screen.
QRect AvailableScreenArea(const QPoint& point);
