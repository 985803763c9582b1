#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QWidget>

#include "panels/instrument_windows.h"
#include "platform/controls.h"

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

}  // namespace

QWidget* MainWindow() {
    if (auto* canvas = qobject_cast<QWidget*>(FindControl("显示画板"))) return canvas->window();
    return nullptr;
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

void ClampFrameToScreen(const QWidget* window, int* left, int* top) {
    QScreen* screen = QGuiApplication::screenAt(QPoint(*left, *top));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen && window) {
        const QRect area = screen->availableGeometry();
        // Before the first show the frame is not known yet: the client size stands for it.
        const QSize frame = window->frameGeometry().size().expandedTo(window->size());
        *left = std::min(*left, area.right() + 1 - frame.width());
        *top = std::min(*top, area.bottom() + 1 - frame.height());
        *left = std::max(*left, area.left());
        *top = std::max(*top, area.top());
    }
    ClampToScreenOrigin(left, top);
}

void ClampToScreenOrigin(int* left, int* top) {
    if (*left < 0) *left = 0;
    if (*top < 0) *top = 0;
}
