#include <QApplication>
#include <QDir>
#include <QWidget>
#include <memory>

#include "app/main_window.h"
#include "platform/chinese_locale.h"
#include "platform/file_access.h"
#include "platform/shell.h"

int main(int argc, char** argv) {
    // Before the toolkit works out where settings and data lie: a relative XDG folder is ignored.
    IgnoreRelativeBaseFolders();
    // Before anything writes a file: the desktop launcher, settings, the toolkit's caches.
    LetWritesFailAtTheFileSizeLimit();
    // Chinese whatever the system's language: the dialogs' texts, dates, sizes and types.
    PrepareChineseSystemLocale();
    QApplication app(argc, argv);
    UseChineseLocale();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    std::unique_ptr<QWidget> window(StartMainWindow());
    int result = app.exec();
    window.reset();
    return result;
}
