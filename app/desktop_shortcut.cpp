// The desktop launcher that a start from a new place creates.
#include <QDir>
#include <QFile>

#include "app/app_settings.h"
#include "app/menus.h"
#include "platform/file_access.h"
#include "platform/gbk.h"
#include "platform/shell.h"

namespace {
// One argument of an Exec line: double-quoted, with the characters that stay special
// inside quotes escaped by a backslash, and "%" doubled (field codes).
QString QuoteExecArgument(const QString& arg) {
    QString quoted;
    for (QChar c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted = '"' + quoted + '"';
    // The value itself is a desktop-entry string, in which a backslash is written twice.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    // A line break would end the entry's line.
    quoted.replace('\n', QStringLiteral("\\n"));
    quoted.replace('\r', QStringLiteral("\\r"));
    return quoted;
}
}  // namespace

QString DesktopEntryText(const QString& programPath) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=翠岭格物坊\n"
                          "Comment=直流电路虚拟实验室\n"
                          "Exec=%1\n"
                          "Icon=circuitlab\n"
                          "Terminal=false\n"
                          "Categories=Education;Science;Physics;\n")
        .arg(QuoteExecArgument(programPath));
}

void CreateDesktopShortcutIfMoved(const QString& programPath) {
    if (ReadRecordedProgramPath() == programPath) return;
    QString folder = DesktopFolder();
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        // A failed write (a full disk) keeps the launcher that was there.
        const QString path = QDir(folder).filePath(ToQString(kShortcutFileName));
        if (WriteWholeFile(path, DesktopEntryText(programPath).toUtf8().toStdString()))
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    }
    // Recorded whatever became of the launcher: a failure leaves the program running as usual.
    WriteRecordedProgramPath(programPath);
}
