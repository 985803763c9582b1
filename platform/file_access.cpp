#include "platform/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void OnFileSizeLimit(int) {}
}  // namespace

FileReadResult ReadWholeFile(const QString& path, qint64 maxSize, std::string* bytes) {
    bytes->clear();
    QFileInfo info(path);
    if (!info.exists()) return FileReadResult::Unreadable;
    // A device, pipe or folder could block or never end.
    if (!info.isFile()) return FileReadResult::NotRegularFile;
    if (info.size() > maxSize) return FileReadResult::TooLarge;
    // Without blocking: a file of the system's (a kernel log) can look like an empty regular
    // file and wait for ever on its first read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FileReadResult::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileReadResult::NotRegularFile;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileReadResult::Unreadable;
    }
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
    // Unbuffered, so that every write reaches the system at once and reports its own
    // error: a short file must never be committed over the earlier one (commit() renames
    // the temporary file into place even when its final flush fails).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    qint64 size = static_cast<qint64>(bytes.size());
    bool written = size == 0 || file.write(bytes.data(), size) == size;
    // A file system may take the bytes and find no room for them only when they go to the
    // disk (delayed allocation, a network or removable disk): sync before the rename.
    written = written && file.flush() && file.error() == QFileDevice::NoError && ::fsync(file.handle()) == 0;
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void LetWritesFailAtTheFileSizeLimit() {
    // Handled rather than ignored: a program started from here (a picture viewer) gets the
    // default back when it is executed, as an ignored signal would stay ignored there.
    struct sigaction action {};
    action.sa_handler = OnFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}
