#include <QApplication>
#include <QDir>
#include <QWidget>
#include <memory>

#include "app/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    std::unique_ptr<QWidget> window(StartMainWindow());
    int result = app.exec();
    window.reset();
    return result;
}
