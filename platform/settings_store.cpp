#include "platform/settings_store.h"

#include <QSettings>
#include <memory>

#include "platform/gbk.h"

namespace {
QString gSettingsFile;

std::unique_ptr<QSettings> Open() {
    if (!gSettingsFile.isEmpty())
        return std::make_unique<QSettings>(gSettingsFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("circuitlab"), QStringLiteral("circuitlab"));
}

QString Key(const std::string& keyPath, const std::string& valueName) {
    QString path = ToQString(keyPath);
    path.replace('\\', '/');
    return path + "/" + ToQString(valueName);
}
}  // namespace

void SetSettingsFile(const QString& iniPath) { gSettingsFile = iniPath; }

std::string ReadSettingText(const std::string& keyPath, const std::string& valueName,
                            const std::string& defaultValue) {
    auto s = Open();
    QString k = Key(keyPath, valueName);
    if (!s->contains(k)) return defaultValue;
    return FromQString(s->value(k).toString());
}

void WriteSettingText(const std::string& keyPath, const std::string& valueName,
                      const std::string& value) {
    auto s = Open();
    s->setValue(Key(keyPath, valueName), ToQString(value));
    s->sync();
}

bool HasSetting(const std::string& keyPath, const std::string& valueName) {
    return Open()->contains(Key(keyPath, valueName));
}
