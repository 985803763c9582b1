#include <QApplication>
#include <QDir>
#include <QWidget>
#include <memory>

#include "app/main_window.h"
#include "platform/dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The file dialogs and standard buttons speak Chinese like the rest of the program.
    LoadToolkitTranslation();
    std::unique_ptr<QWidget> window(StartMainWindow());
    int result = app.exec();
    window.reset();
    return result;
}
