#include "files/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FileReadResult ReadWholeFile(const QString& path, qint64 maxSize, std::string* bytes) {
    bytes->clear();
    QFileInfo info(path);
    if (!info.exists()) return FileReadResult::Unreadable;
    // A device, pipe or folder could block or never end.
    if (!info.isFile()) return FileReadResult::NotRegularFile;
    if (info.size() > maxSize) return FileReadResult::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileReadResult::Unreadable;
    // The file may have grown since it was looked at: read one byte past the limit.
    QByteArray data = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError) return FileReadResult::Unreadable;
    if (data.size() > maxSize) return FileReadResult::TooLarge;
    bytes->assign(data.constData(), static_cast<size_t>(data.size()));
    return FileReadResult::Ok;
}

bool WriteWholeFile(const QString& path, const std::string& bytes) {
    // The replacement would put a regular file where a device, pipe or folder stood.
    QFileInfo target(path);
    if (target.exists() && !target.isFile()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    qint64 size = static_cast<qint64>(bytes.size());
    if (size > 0 && file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
