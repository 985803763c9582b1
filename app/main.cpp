#include <QApplication>
#include <QDir>
#include <QFont>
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
    window->showMaximized();
    int result = app.exec();
    window.reset();
    return result;
}
