#include "app/app_settings.h"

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
