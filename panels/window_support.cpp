#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "panels/instrument_windows.h"
#include "platform/controls.h"
#include "platform/window_fit.h"

#include <algorithm>
#include <memory>

namespace {

// A window's destroyed handler, run once: on its close, or (failing that) its deletion.
struct WindowEnd {
    QWidget* window = nullptr;
    std::function<void()> destroyed;
    bool fired = false;
    void Fire() {
        if (fired) return;
        fired = true;
        UnregisterControlRoot(window);
        if (destroyed) destroyed();
    }
};

class CloseWatch : public QObject {
public:
    CloseWatch(QWidget* window, std::shared_ptr<WindowEnd> end) : QObject(window), end_(std::move(end)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == end_->window && e->type() == QEvent::Close && e->isAccepted()) end_->Fire();
        return false;
    }

private:
    std::shared_ptr<WindowEnd> end_;
};

const QString kPlacerName = QStringLiteral("frame placer");

// Keeps a window's latest placement until the window manager has framed the window, then
// applies it once more with the real frame. Later placements apply at once.
class FramePlacer : public QObject {
public:
    explicit FramePlacer(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kPlacerName);
        window->installEventFilter(this);
    }

    void Place(FramePlacement placement) {
        placement_ = std::move(placement);
        if (framed_) {
            // Once framed, a move places the frame.
            window_->move(placement_(window_->frameGeometry().size()));
            return;
        }
        // Not shown yet: the toolkit asks the window manager to put the frame there.
        // Shown but not yet framed: the first exposure places it.
        if (!window_->testAttribute(Qt::WA_WState_Created)) window_->move(placement_(window_->size()));
        if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::Show) {
            if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
        } else if (e->type() == QEvent::Expose && !framed_ && o == window_->windowHandle() &&
                   window_->windowHandle()->isExposed()) {
            framed_ = true;
            o->removeEventFilter(this);
            if (placement_) window_->move(placement_(window_->frameGeometry().size()));
        }
        return false;
    }

private:
    QWidget* window_;
    FramePlacement placement_;
    bool framed_ = false;
};

}  // namespace

QWidget* MainWindow() {
    if (auto* canvas = qobject_cast<QWidget*>(FindControl("显示画板"))) return canvas->window();
    return nullptr;
}

bool MainWindowPlaces(QRect* mainFrame, QRect* canvas) {
    auto* display = qobject_cast<QWidget*>(FindControl("显示画板"));
    if (!display) return false;
    QWidget* main = display->window();
    *mainFrame = main->frameGeometry();
    *canvas = QRect(display->mapTo(main, QPoint(0, 0)), display->size());
    return true;
}

QWidget* NewInstrumentWindow() {
    // The toolkit marks a dialog-type window as belonging to its parent (a plain window it
    // does not), and asks for a close button only in a dialog's title bar.
    return new QWidget(MainWindow(), Qt::Dialog);
}

void WatchWindowClose(QWidget* window, std::function<void()> destroyed) {
    auto end = std::make_shared<WindowEnd>();
    end->window = window;
    end->destroyed = std::move(destroyed);
    window->installEventFilter(new CloseWatch(window, end));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Deleted without a close (its owner went first): the handler still runs, once.
    QObject::connect(window, &QObject::destroyed, [end] { end->Fire(); });
}

void PlaceWindowFrame(QWidget* window, FramePlacement placement) {
    if (!window) return;
    QObject* found = window->findChild<QObject*>(kPlacerName, Qt::FindDirectChildrenOnly);
    auto* placer = found ? static_cast<FramePlacer*>(found) : new FramePlacer(window);
    placer->Place(std::move(placement));
    if (!window->isVisible()) window->show();
}

void ClampFrameToScreen(const QSize& frame, int* left, int* top) {
    const QRect area = AvailableScreenArea(QPoint(*left, *top));
    if (area.isValid()) {
        const QPoint placed = FrameTopLeftInArea(QPoint(*left, *top), frame, area);
        *left = placed.x(), *top = placed.y();
    }
    ClampToScreenOrigin(left, top);
}

void ClampToScreenOrigin(int* left, int* top) {
    if (*left < 0) *left = 0;
    if (*top < 0) *top = 0;
}
