// The help document travels in the resources and is written once into the user's data
// folder (the program folder is not writable once installed).
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/menus.h"
#include "platform/file_access.h"
#include "platform/gbk.h"
#include "platform/pictures.h"
#include "platform/shell.h"

QString EnsureHelpDocument() {
    QString folder = UserDataFolder();
    QString path = QDir(folder).filePath(ToQString(kHelpFileName));
    // An existing document is never replaced, whatever it holds.
    if (QFileInfo::exists(path)) return path;
    QDir().mkpath(folder);
    // Written through a temporary file and a rename, so that a failed write (a full disk)
    // never leaves a broken document behind that would then never be replaced.
    const QByteArray document = ReadResourceBytes(QStringLiteral(":/main/help/help.html"));
    WriteWholeFile(path, std::string(document.constData(), static_cast<size_t>(document.size())));
    return path;
}
