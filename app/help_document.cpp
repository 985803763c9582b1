// The help document travels in the resources and is written once into the user's data
// folder (the program folder is not writable once installed).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/menus.h"
#include "platform/gbk.h"
#include "platform/pictures.h"
#include "platform/shell.h"

QString EnsureHelpDocument() {
    QString folder = UserDataFolder();
    QString path = QDir(folder).filePath(ToQString(kHelpFileName));
    // An existing document is never replaced, whatever it holds.
    if (QFileInfo::exists(path)) return path;
    QDir().mkpath(folder);
    // Written through a temporary file and a rename, so that a failed write never leaves a
    // broken document behind that would then never be replaced.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(ReadResourceBytes(QStringLiteral(":/main/help/help.html")));
        file.commit();
    }
    return path;
}
