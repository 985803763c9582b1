#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_access.h"
#include "platform/gbk.h"

namespace {
QString gSettingsFile;

std::unique_ptr<QSettings> Open() {
    if (!gSettingsFile.isEmpty())
        return std::make_unique<QSettings>(gSettingsFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("circuitlab"), QStringLiteral("circuitlab"));
}

// Where the settings live and in what format, without reading them. The native per-user
// file's path is asked of the toolkit once (it works its paths out once per process too).
struct Location {
    QString file;
    QSettings::Format format;
};
Location SettingsLocation() {
    if (!gSettingsFile.isEmpty()) return {QFileInfo(gSettingsFile).absoluteFilePath(), QSettings::IniFormat};
    static const Location native = [] {
        const auto s = Open();
        return Location{QFileInfo(s->fileName()).absoluteFilePath(), s->format()};
    }();
    return native;
}

QString Key(const std::string& keyPath, const std::string& valueName) {
    QString path = ToQString(keyPath);
    path.replace('\\', '/');
    return path + "/" + ToQString(valueName);
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The scratch folder of a write, named as QTemporaryDir names it from this.
constexpr const char* kScratchTemplate = "/.settings-XXXXXX";

// Writers of the settings file take turns on a lock of the system's own (flock) on a lock
// file that stays beside the settings: the system lets it go when its holder ends, however it
// ends, so a killed writer never holds up the next one (the toolkit's own lock files go stale
// only after 30 seconds when a kill leaves them empty). A live writer holds it for a few
// milliseconds; one that does not let go (stopped in a debugger) is waited for only so long.
class WriterTurn {
public:
    explicit WriterTurn(const QString& settingsFile) {
        fd_ = ::open(Native(settingsFile + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY,
                     0666);
        if (fd_ < 0) return;
        constexpr int kWaitMilliseconds = 10000;
        for (int waited = 0;; ++waited) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno == EINTR) continue;
            // A file system without such locks: write as the toolkit alone would.
            if (errno != EWOULDBLOCK) return;
            if (waited >= kWaitMilliseconds) break;
            const timespec pause{0, 1000000};
            ::nanosleep(&pause, nullptr);
        }
        ::close(fd_);
        fd_ = -1;
        refused_ = true;
    }
    ~WriterTurn() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriterTurn(const WriterTurn&) = delete;
    WriterTurn& operator=(const WriterTurn&) = delete;
    // Another writer kept the lock past the wait.
    bool refused() const { return refused_; }
    // Every other writer waits: whatever a write leaves beside the file is a killed one's.
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false, refused_ = false;
};

// What killed writes left: their scratch folders, each with a whole copy of the settings.
void RemoveLeftScratch(const QString& folder) {
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral(".settings-??????")}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks))
        QDir(dir.filePath(name)).removeRecursively();
}

// The file the settings are written to: where the settings file is a link (settings kept with
// the user's other configuration), the file it leads to, as the toolkit's own writes do.
QString WrittenFile(const QString& settingsFile) {
    QFileInfo file(settingsFile);
    for (int depth = 0; depth < 32 && file.isSymLink(); ++depth) file.setFile(file.symLinkTarget());
    return file.isSymLink() ? settingsFile : file.absoluteFilePath();
}

// Gives the new file the permissions of the one it replaces (a new one keeps those it was
// made with), a modification time later than the earlier file's by at least a millisecond,
// and puts its bytes on the disk. The toolkit, in this process and in any other copy of the
// program, takes a settings file it has read as unchanged while its size and time (to the
// millisecond) are: two writes within one tick of the system's clock at the same size (a
// flag turned on in one copy, another in the other) would otherwise go unseen.
bool PrepareToReplace(const QString& fresh, const QString& target) {
    const int fd = ::open(Native(fresh).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    bool ok = true;
    struct stat earlier {};
    if (::stat(Native(target).constData(), &earlier) == 0) {
        ok = ::fchmod(fd, earlier.st_mode & 07777) == 0;
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const long long earlierMs = earlier.st_mtim.tv_sec * 1000LL + earlier.st_mtim.tv_nsec / 1000000;
        const long long nowMs = now.tv_sec * 1000LL + now.tv_nsec / 1000000;
        const long long ms = nowMs > earlierMs ? nowMs : earlierMs + 1;
        const timespec times[2] = {{0, UTIME_NOW}, {static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000}};
        ok = ok && ::futimens(fd, times) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Writes the settings with one value set, all or nothing. The file as it stands is copied into
// a scratch folder beside it and the value set there; the toolkit puts its file in place even
// when the system took only part of it (a full disk, a limit on the size of files), so the
// copy is read back under another name and only when every setting comes back whole does it
// replace the file, by a rename, which a kill cannot leave half done.
bool WriteWhole(const QString& target, QSettings::Format format, const QString& key, const QString& value) {
    const QString folder = QFileInfo(target).absolutePath();
    QTemporaryDir scratch(folder + QLatin1String(kScratchTemplate));
    if (!scratch.isValid()) return false;
    const QString written = scratch.filePath(QStringLiteral("written")), read = scratch.filePath(QStringLiteral("read"));
    if (QFileInfo::exists(target)) {
        // Read as the file stands, not as this process's toolkit remembers it.
        constexpr qint64 kLargest = 64 << 20;
        std::string bytes;
        if (ReadWholeFile(target, kLargest, &bytes) != FileReadResult::Ok) return false;
        QFile copy(written);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                                                     static_cast<qint64>(bytes.size()) ||
            !copy.flush())
            return false;
    }
    QMap<QString, QVariant> wanted;
    {
        QSettings trial(written, format);
        for (const QString& k : trial.allKeys()) wanted.insert(k, trial.value(k));
        wanted.insert(key, value);
        trial.setValue(key, value);
        trial.sync();
        if (trial.status() != QSettings::NoError) return false;
    }
    // Read back under another name: under its own name the toolkit answers from what it meant
    // to write. A rename moves no data, so nothing more can be cut off on the way.
    if (!QFile::rename(written, read)) return false;
    {
        const QSettings back(read, format);
        if (back.status() != QSettings::NoError || back.allKeys().size() != wanted.size()) return false;
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            if (back.value(it.key()) != it.value()) return false;
    }
    if (!PrepareToReplace(read, target) || ::rename(Native(read).constData(), Native(target).constData()) != 0)
        return false;
    // The rename itself on the disk, so that a power cut keeps the new settings.
    const int dir = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) ::fsync(dir), ::close(dir);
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
    const Location at = SettingsLocation();
    const QString folder = QFileInfo(at.file).absolutePath();
    // A settings folder that does not exist yet (a first start in a new home) is made.
    if (!QDir().mkpath(folder)) return;
    const WriterTurn turn(at.file);
    if (turn.refused()) return;
    const QString target = WrittenFile(at.file);
    if (turn.held()) {
        // Scratch folders lie beside the file written; an earlier build made them beside a
        // link to it.
        const QString targetFolder = QFileInfo(target).absolutePath();
        RemoveLeftScratch(targetFolder);
        if (targetFolder != folder) RemoveLeftScratch(folder);
    }
    // A failed write leaves the settings as they were.
    WriteWhole(target, at.format, Key(keyPath, valueName), ToQString(value));
}

bool HasSetting(const std::string& keyPath, const std::string& valueName) {
    return Open()->contains(Key(keyPath, valueName));
}
