#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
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

// QSettings puts its file in place even when the system took only part of it (a full disk,
// a limit on the size of files), and every setting beyond is lost, a deployment's password
// among them. So the settings as they are about to be written are first written into a
// scratch folder beside the file and read back; only when they come back whole is the file
// itself written.
bool SettingsWouldBeWrittenWhole(const QSettings& settings, const QString& key, const QString& value) {
    const QString folder = QFileInfo(settings.fileName()).absolutePath();
    if (!QDir().mkpath(folder)) return false;
    QTemporaryDir scratch(folder + QStringLiteral("/.settings-XXXXXX"));
    if (!scratch.isValid()) return false;
    QMap<QString, QVariant> wanted;
    for (const QString& k : settings.allKeys()) wanted.insert(k, settings.value(k));
    wanted.insert(key, value);
    {
        QSettings trial(scratch.filePath(QStringLiteral("written")), settings.format());
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) trial.setValue(it.key(), it.value());
        trial.sync();
        if (trial.status() != QSettings::NoError) return false;
    }
    // Read back under another name: under its own name QSettings answers from what it meant
    // to write. A rename moves no data, so nothing more can be cut off on the way.
    if (!QFile::rename(scratch.filePath(QStringLiteral("written")), scratch.filePath(QStringLiteral("read"))))
        return false;
    const QSettings back(scratch.filePath(QStringLiteral("read")), settings.format());
    if (back.status() != QSettings::NoError || back.allKeys().size() != wanted.size()) return false;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        if (back.value(it.key()) != it.value()) return false;
    return true;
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
    const QString key = Key(keyPath, valueName), text = ToQString(value);
    // A failed write leaves the settings as they were.
    if (!SettingsWouldBeWrittenWhole(*s, key, text)) return;
    s->setValue(key, text);
    s->sync();
}

bool HasSetting(const std::string& keyPath, const std::string& valueName) {
    return Open()->contains(Key(keyPath, valueName));
}
