/*
 * Thin desktop layer in which each call first checks a test override held in file-scope state. A
 * non-null recorder captures paths instead of launching them, and non-empty folder strings replace
 * the toolkit's standard locations.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace {
// Non-null while a test records openings; ShellOpen then stores the path and returns
// gRecordedOpens without starting anything.
std::vector<QString>* gRecorder = nullptr;
bool gRecordedOpens = true;
QString gDesktop;
QString gUserData;
}  // namespace

bool ShellOpen(const QString& path) {
    if (gRecorder) {
        gRecorder->push_back(path);
        return gRecordedOpens;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SetShellOpenRecorder(std::vector<QString>* recorder, bool opens) {
    gRecorder = recorder;
    gRecordedOpens = opens;
}

QString DesktopFolder() {
    // An empty override means none was set, so the toolkit location serves.
    if (!gDesktop.isEmpty()) return gDesktop;
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void SetDesktopFolder(const QString& folder) { gDesktop = folder; }

QString UserDataFolder() {
    if (!gUserData.isEmpty()) return gUserData;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void SetUserDataFolder(const QString& folder) { gUserData = folder; }

void IgnoreRelativeBaseFolders() {
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty() && !value.startsWith('/')) qunsetenv(variable);
    }
}

void BringWindowToFront(QWidget* window) {
    if (!window) return;
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}
