#include "app/app_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "platform/settings_store.h"

namespace {
constexpr const char* kOn = "Z";

int ReadFlag(const char* value) { return ReadSettingText(kSettingsKeyPath, value, "").empty() ? 0 : 1; }
void WriteFlag(const char* value, int on) { WriteSettingText(kSettingsKeyPath, value, on ? kOn : ""); }
}  // namespace

int ReadShowLabelsSetting() { return ReadFlag(kShowLabelsValue); }
void WriteShowLabelsSetting(int showLabels) { WriteFlag(kShowLabelsValue, showLabels); }
int ReadLampDamageModeSetting() { return ReadFlag(kLampModeValue); }
void WriteLampDamageModeSetting(int mode) { WriteFlag(kLampModeValue, mode); }

// The path is kept percent-encoded: the store holds GBK texts, and a path may contain
// characters that GBK lacks.
QString ReadRecordedProgramPath() {
    std::string text = ReadSettingText(kSettingsKeyPath, kProgramPathValue, "");
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(text));
}

void WriteRecordedProgramPath(const QString& path) {
    WriteSettingText(kSettingsKeyPath, kProgramPathValue, QUrl::toPercentEncoding(path).toStdString());
}

QString ReadDialogFolder(const char* value) {
    std::string text = ReadSettingText(kSettingsKeyPath, value, "");
    QString folder = QUrl::fromPercentEncoding(QByteArray::fromStdString(text));
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    // Never the working directory, which is the program's own folder (read-only once
    // installed); a dialog given a folder that does not exist would start there.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void RememberDialogFolder(const char* value, const QString& chosenPath) {
    if (chosenPath.isEmpty()) return;
    const QString folder = QFileInfo(chosenPath).absolutePath();
    WriteSettingText(kSettingsKeyPath, value, QUrl::toPercentEncoding(folder).toStdString());
}
