/*
 * Shows a canvas bitmap in a widget and passes its mouse and key events to the program's handler
 * functions, with the modifiers as a small bit mask. The constructor installs ScheduleRefresh as
 * the canvas-changed hook, so any number of drawing calls lead to one zero-delay timer that runs
 * RefreshCanvasWidgets. That pass compares each visible widget's canvas version with the version
 * its last paintEvent stored in the "paintedVersion" property, repaints the ones behind, and runs
 * onPictureChanged once for each new version.
 */
#include "platform/canvas_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace {
// Bits combine: Ctrl with Alt gives 1 | 4 = 5.
int Mask(Qt::KeyboardModifiers m) {
    return (m & Qt::ControlModifier ? 1 : 0) | (m & Qt::ShiftModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
// Shared by every canvas widget; true from scheduling until the timer runs.
bool gRefreshPending = false;

// Many drawing calls make one repaint, on the next turn of the event loop.
void ScheduleRefresh() {
    // Later calls before the timer fires add nothing, so a burst of drawing gives one pass.
    if (gRefreshPending) return;
    gRefreshPending = true;
    QTimer::singleShot(0, [] {
        // Cleared before the pass, so drawing done inside onPictureChanged schedules a further
        // pass instead of being dropped.
        gRefreshPending = false;
        RefreshCanvasWidgets();
    });
}
}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    SetCanvasChangedHook(ScheduleRefresh);
    // paintEvent fills the whole exposed rectangle itself, so the toolkit need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // press-to-press wire drawing must see every move
    setFocusPolicy(Qt::ClickFocus);
}

void CanvasWidget::SetCanvas(Canvas* canvas) {
    canvas_ = canvas;
    update();
}

Canvas* CanvasWidget::ShownCanvas() {
    if (canvas_) return canvas_;
    // Without SetCanvas the lookup by object name runs on each call, so renaming the widget
    // changes the canvas shown.
    return &NamedCanvas(FromQString(objectName()).c_str());
}

void CanvasWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    Canvas* c = ShownCanvas();
    if (c->image.isNull()) {
        p.fillRect(e->rect(), Qt::white);
        return;
    }
    // The back colour covers any part of the exposed rectangle that lies beyond the bitmap.
    p.fillRect(e->rect(), WinColourToQColor(c->backColour));
    p.drawImage(e->rect().topLeft(), c->image, e->rect());
    // RefreshCanvasWidgets compares this with the canvas version to skip widgets already up to
    // date.
    setProperty("paintedVersion", static_cast<qlonglong>(c->version));
    // A canvas that Tab reaches shows the focus once the keyboard has moved it, framed in the
    // colour the edit boxes show it in; the canvas bitmap itself is not touched.
    if (hasFocus() && (focusPolicy() & Qt::TabFocus) && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
    if (followSize) CanvasResize(*ShownCanvas(), width(), height());
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
    // Fractional positions are truncated toward zero to whole pixels.
    int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
    if (e->button() == Qt::LeftButton && onLeftDown) onLeftDown(x, y, Mask(e->modifiers()));
    if (e->button() == Qt::RightButton && onRightDown) onRightDown(x, y, Mask(e->modifiers()));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* e) {
    int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
    if (e->button() == Qt::LeftButton && onLeftUp) onLeftUp(x, y, Mask(e->modifiers()));
    if (e->button() == Qt::RightButton && onRightUp) onRightUp(x, y, Mask(e->modifiers()));
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double-click is not also a second press.
    int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
    if (e->button() == Qt::LeftButton && onDoubleClick) onDoubleClick(x, y, Mask(e->modifiers()));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* e) {
    int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
    if (onMouseMove) onMouseMove(x, y, Mask(e->modifiers()));
}

void CanvasWidget::leaveEvent(QEvent*) {
    if (onLeave) onLeave();
}

void CanvasWidget::keyPressEvent(QKeyEvent* e) {
    if (onKeyDown) onKeyDown(e->key());
}

void RefreshCanvasWidgets() {
    for (QWidget* w : QApplication::allWidgets()) {
        auto* cw = qobject_cast<CanvasWidget*>(w);
        if (!cw || !cw->isVisible()) continue;
        Canvas* c = cw->ShownCanvas();
        // Repaints only if the canvas changed since the last paint; the handler check below is
        // kept separately in announcedVersion_.
        if (cw->property("paintedVersion").toLongLong() != c->version) cw->update();
        if (cw->onPictureChanged && cw->announcedVersion_ != c->version) {
            cw->announcedVersion_ = c->version;
            cw->onPictureChanged();
        }
    }
}
