#include <QApplication>
#include <QDir>
#include <QFont>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "app/main_window.h"
#include "app/model.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
    InitGlobals();
    std::unique_ptr<QWidget> window(CreateMainWindow());
    // Where no window manager maximises windows, the window still fills the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    int result = app.exec();
    window.reset();
    return result;
}
