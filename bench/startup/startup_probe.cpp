// Start-up to the first painted main window: "lab" starts the laboratory as the program
// does, "bare" starts an empty main window of the same size the same way. Each prints the
// milliseconds from the start of main to the end of the window's first paint and ends;
// scripts/startup_time.sh runs both and times the whole processes as well.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/main_window.h"

namespace {
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The children paint in the same pass; the zero timer runs once it is over.
            QTimer::singleShot(0, [this] {
                std::printf("first paint %.2f ms\n", static_cast<double>(clock_.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    const QElapsedTimer& clock_;
    bool seen_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    std::unique_ptr<QWidget> window;
    if (bare) {
        QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
        window = std::make_unique<QMainWindow>();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
    } else {
        window.reset(StartMainWindow());
    }
    FirstPaint probe(clock);
    window->installEventFilter(&probe);
    const int result = app.exec();
    window.reset();
    return result;
}
