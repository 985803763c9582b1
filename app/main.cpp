#include <QApplication>
#include <QDir>

#include "app/model.h"
#include "platform/random.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    InitGlobals();
    return 0;
}
