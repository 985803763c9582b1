#include "platform/settings_store.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_access.h"
#include "platform/gbk.h"

namespace {
QString gSettingsFile;
SettingsLockCall gLockCall = nullptr;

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

// The scratch folder of a write is named as QTemporaryDir names it: this and six random letters
// or digits.
constexpr std::string_view kScratchHead = ".settings-";

// Writers of a settings file take turns on a lock of the system's own (flock) on the folder
// that holds it, as that folder really lies at the end of the settings path's links: copies of
// the program that reach the file by other paths (another XDG_CONFIG_HOME whose settings file
// is a link to it, another account's link, a settings folder linked into a store where nothing
// can be made) take turns on it too. The folder is there already and stays the same folder
// however often the file in it is replaced (a lock on the file itself would be left behind on
// the file replaced, where a writer waiting for it would find it free but stale, again and
// again), so nothing is made for the purpose, beside the file or beside a link to it. The
// system lets the lock go when its holder ends, however it ends, so a killed writer never holds
// up the next one. A live writer holds it for a few milliseconds; one that does not let go
// (stopped in a debugger) is waited for until ten seconds by the clock (a count of pauses
// stretches with the load of the machine) have passed with no write done, or not at all where
// asked. On a network file system such a lock on a folder holds among the copies on one
// machine.
class WriterTurn {
public:
    enum Wait { kWaitForIt, kOnlyIfFree };
    WriterTurn(const QString& folder, Wait wait) {
        fd_ = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder that cannot be opened: the write goes on, as the toolkit alone would, and
        // fails there if it must.
        if (fd_ < 0) return;
        constexpr std::chrono::seconds kStill(10);
        auto giveUp = std::chrono::steady_clock::now() + kStill;
        struct stat seen {};
        ::fstat(fd_, &seen);
        for (;;) {
            if ((gLockCall ? gLockCall : ::flock)(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno == EINTR) continue;
            // A file system without such locks (a network home whose lock service does not
            // answer: ENOLCK): write at once, as the toolkit alone would.
            if (errno != EWOULDBLOCK) return;
            if (wait == kOnlyIfFree) break;
            const auto now = std::chrono::steady_clock::now();
            if (now >= giveUp) {
                // Writers at work change the folder with each write (a file put in place, a
                // scratch folder made): while they do, the wait goes on, however many take their
                // turns before this one on a busy machine. One that holds its turn ten seconds
                // without a change is stuck.
                struct stat standing {};
                if (::fstat(fd_, &standing) != 0 || (standing.st_mtim.tv_sec == seen.st_mtim.tv_sec &&
                                                     standing.st_mtim.tv_nsec == seen.st_mtim.tv_nsec))
                    break;
                seen = standing;
                giveUp = now + kStill;
            }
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
    // Every other writer of a file in the folder waits: whatever a write left there is a killed
    // one's.
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false, refused_ = false;
};

// Whether a name is `head` and six letters or digits, as the toolkit fills in its temporary
// names ("XXXXXX"), whatever the locale.
bool IsTemporaryName(std::string_view name, std::string_view head) {
    if (name.size() != head.size() + 6 || name.substr(0, head.size()) != head) return false;
    for (const char c : name.substr(head.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Whether a name is one a write gives what it makes in its scratch folder: the copy the
// toolkit writes, that copy renamed to be read back, and the toolkit's lock file and temporary
// file beside it ("written.lock", "written.AbCdEf").
bool NamedByAWrite(std::string_view name) {
    return name == "written" || name == "read" || name == "written.lock" || IsTemporaryName(name, "written.");
}

// The names in a folder opened as `folder`, but "." and "..". False where it cannot be read.
bool NamesIn(int folder, std::vector<std::string>* names) {
    const int listed = ::dup(folder);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0) ::close(listed);
        return false;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names->emplace_back(name);
    }
    ::closedir(entries);
    return true;
}

// Removes the folder `name` in `parent` if a killed write left it (this build's or an earlier
// one's): a folder of this user's on the same file system, holding nothing but plain files
// with the names a write gives them. A user's own folder of such a name (".settings-backup")
// holds something else and is left whole; so is whatever a link leads to. The folder is
// looked at and emptied through what was opened, so that nothing put in its place meanwhile
// is touched; what appears in it meanwhile keeps it. Called only while the writers' turn on
// the folder is held: no live write works there.
void RemoveIfLeftByAWrite(int parent, const struct stat& parentInfo, const std::string& name) {
    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    struct stat info {};
    std::vector<std::string> files;
    bool left = ::fstat(folder, &info) == 0 && info.st_uid == ::geteuid() && info.st_dev == parentInfo.st_dev &&
                NamesIn(folder, &files);
    for (const std::string& file : files) {
        struct stat what {};
        if (!left) break;
        left = NamedByAWrite(file) && ::fstatat(folder, file.c_str(), &what, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISREG(what.st_mode);
    }
    if (left) {
        for (const std::string& file : files) ::unlinkat(folder, file.c_str(), 0);
        ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
    }
    ::close(folder);
}

// What killed writes left beside the settings: their scratch folders.
void RemoveLeftScratch(const QString& folder) {
    const int parent = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) return;
    struct stat parentInfo {};
    std::vector<std::string> names;
    if (::fstat(parent, &parentInfo) == 0 && NamesIn(parent, &names))
        for (const std::string& name : names)
            if (IsTemporaryName(name, kScratchHead)) RemoveIfLeftByAWrite(parent, parentInfo, name);
    ::close(parent);
}

// How many links the system follows in one path before it gives up (ELOOP).
constexpr int kMostLinks = 40;

// The file the settings are written to: the very file the system opens through the settings
// path, or makes there when it does not exist yet. Where that path is a link (settings kept
// with the user's other configuration, the whole configuration folder linked too), the file at
// its end, each link read from the folder where it really lies, as the system reads it: a
// relative link's ".." leads out of that folder, not out of the one named on the way. False
// where the system follows no path there: a loop, a chain of more links than it follows, a
// missing folder on the way.
bool WrittenFile(const QString& settingsFile, QString* written) {
    QByteArray path = Native(settingsFile);
    // The system's own word on the whole path: found, or missing only at an end it would make.
    const int found = ::open(path.constData(), O_PATH | O_CLOEXEC);
    if (found >= 0) ::close(found);
    else if (errno != ENOENT) return false;
    for (int links = 0; links <= kMostLinks; ++links) {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray name = path.mid(slash + 1);
        if (slash < 0 || name.isEmpty() || name == "." || name == "..") return false;
        // The folder as it really lies, its links and ".." taken as the system takes them.
        char* real = ::realpath(slash == 0 ? "/" : path.left(slash).constData(), nullptr);
        if (!real) return false;
        QByteArray folder(real);
        ::free(real);
        if (folder.endsWith('/')) folder.chop(1);
        const QByteArray at = folder + '/' + name;
        struct stat info {};
        const bool missing = ::lstat(at.constData(), &info) != 0;
        if (missing && errno != ENOENT) return false;
        // The file itself, or where the system makes it.
        if (missing || !S_ISLNK(info.st_mode)) {
            *written = QFile::decodeName(at);
            return true;
        }
        // A link's text can be longer than a name (deep folders with Chinese names), up to a
        // whole path; where the system tells no length (or the link changed meanwhile) the room
        // grows until it is read whole.
        std::vector<char> text(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        ssize_t length = 0;
        while ((length = ::readlink(at.constData(), text.data(), text.size())) >= static_cast<ssize_t>(text.size()) &&
               text.size() <= PATH_MAX)
            text.resize(text.size() * 2);
        if (length <= 0 || static_cast<size_t>(length) >= text.size()) return false;
        // A relative link leads on from the folder it lies in.
        path = text[0] == '/' ? QByteArray(text.data(), length) : folder + '/' + QByteArray(text.data(), length);
    }
    return false;
}

// A value in the toolkit's stream form: two values of one type are the same where these are.
QByteArray StreamForm(const QVariant& value) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

// Whether a setting read back is the one written. Beside equal values:
// - a value holding a number that is not a number, written by hand in the toolkit's form of a
//   double ("@Variant(\0\0\0\x6\x7f\xf8...)"), equals nothing, itself included: the same
//   value by its stream form (also inside a map or a list), and where it stood alone, the text
//   the toolkit writes a number as ("nan");
// - the toolkit reads a list of texts as a list of texts or of variants, by the form it wrote it
//   in, which is not always the form it read it in ("@String(a, b)" written by hand).
bool SameSetting(const QVariant& back, const QVariant& written) {
    if (back == written) return true;
    if (back.metaType() == written.metaType()) return StreamForm(back) == StreamForm(written);
    const int number = written.metaType().id();
    if ((number == QMetaType::Double || number == QMetaType::Float) && back.metaType().id() == QMetaType::QString)
        return back.toString() == written.toString();
    const auto texts = [](const QVariant& v, QStringList* out) {
        if (v.metaType().id() == QMetaType::QStringList) {
            *out = v.toStringList();
            return true;
        }
        if (v.metaType().id() != QMetaType::QVariantList) return false;
        for (const QVariant& item : v.toList()) {
            if (item.metaType().id() != QMetaType::QString) return false;
            out->append(item.toString());
        }
        return true;
    };
    QStringList a, b;
    return texts(back, &a) && texts(written, &b) && a == b;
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
    QTemporaryDir scratch(folder + '/' + QLatin1String(kScratchHead.data(), kScratchHead.size()) + "XXXXXX");
    if (!scratch.isValid()) return false;
    const QString written = scratch.filePath(QStringLiteral("written")), read = scratch.filePath(QStringLiteral("read"));
    // The copy stays open until the toolkit has read it, to tell that it read this very copy.
    QFile copy(written);
    struct stat copied {};
    const bool existed = QFileInfo::exists(target);
    if (existed) {
        // Read as the file stands, not as this process's toolkit remembers it.
        constexpr qint64 kLargest = 64 << 20;
        std::string bytes;
        if (ReadWholeFile(target, kLargest, &bytes) != FileReadResult::Ok) return false;
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                                                     static_cast<qint64>(bytes.size()) ||
            !copy.flush() || ::fstat(copy.handle(), &copied) != 0)
            return false;
    }
    // Every setting the toolkit reads from the file, and can find again by its name: a name
    // with a slash at an end or a doubled one, which only hand-written lines give ("/name"
    // under a stray "[", "=value"), it cannot, and it writes such settings back as it can or
    // drops them; no setting of the program's has such a name.
    QMap<QString, QVariant> wanted;
    {
        QSettings trial(written, format);
        const QStringList keys = trial.allKeys();
        // Something else took the copy away before the toolkit read it (a copy of an earlier
        // build clearing what it took for a killed write's, another machine's on a shared network
        // home): what it read is not the settings, and the write is not made on it.
        struct stat standing {};
        if (existed && (::stat(Native(written).constData(), &standing) != 0 || standing.st_dev != copied.st_dev ||
                        standing.st_ino != copied.st_ino))
            return false;
        copy.close();
        for (const QString& k : keys)
            if (k.count(QLatin1Char('/')) != k.size() && trial.contains(k)) wanted.insert(k, trial.value(k));
        wanted.insert(key, value);
        trial.setValue(key, value);
        trial.sync();
        // A format error is the toolkit's word on lines of the file as it stood that it could
        // not read (a comment, a line without "=", a stray "[", written by hand or by another
        // editor): it kept every setting it could read and writes them in its own form, without
        // those lines. Whether what it wrote came through whole it never says; the read-back
        // tells.
        if (trial.status() == QSettings::AccessError) return false;
    }
    // Read back under another name: under its own name the toolkit answers from what it meant
    // to write. A rename moves no data, so nothing more can be cut off on the way.
    if (!QFile::rename(written, read)) return false;
    {
        const QSettings back(read, format);
        if (back.status() != QSettings::NoError) return false;
        // Every setting read comes back: its value, or where the toolkit makes no value of it
        // ("@Invalid()", a type it does not know), its name.
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            if (it.value().isValid() ? !SameSetting(back.value(it.key()), it.value()) : !back.contains(it.key()))
                return false;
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
void SetSettingsLockCall(SettingsLockCall call) { gLockCall = call; }

std::string ReadSettingText(const std::string& keyPath, const std::string& valueName,
                            const std::string& defaultValue) {
    auto s = Open();
    QString k = Key(keyPath, valueName);
    if (!s->contains(k)) return defaultValue;
    const QVariant value = s->value(k);
    // A line written by hand with a comma ("yes, please") the toolkit reads as a list of texts:
    // the text is its items joined by ", ". A text with a comma that the program wrote the
    // toolkit wrote quoted, and reads back whole.
    if (value.metaType().id() == QMetaType::QStringList || value.metaType().id() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant& item : value.toList()) items << item.toString();
        return FromQString(items.join(QStringLiteral(", ")));
    }
    return FromQString(value.toString());
}

void WriteSettingText(const std::string& keyPath, const std::string& valueName,
                      const std::string& value) {
    const Location at = SettingsLocation();
    const QString folder = QFileInfo(at.file).absolutePath();
    // A settings folder that does not exist yet (a first start in a new home) is made.
    if (!QDir().mkpath(folder)) return;
    QString target;
    // A settings path the system follows to no file (a loop of links, too many of them) stays as
    // it is, links and all.
    if (!WrittenFile(at.file, &target)) return;
    // A settings file the user may not write (made read-only, another user's) stays as it is, as
    // the toolkit's own write leaves it, though its folder would let a new file take its place.
    if (::faccessat(AT_FDCWD, Native(target).constData(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) return;
    const QString targetFolder = QFileInfo(target).absolutePath();
    const WriterTurn turn(targetFolder, WriterTurn::kWaitForIt);
    if (turn.refused()) return;
    if (turn.held()) {
        // Scratch folders lie beside the file written; an earlier build made them beside a
        // link to it. The folder written in is named as it really lies: the settings folder is
        // looked into again only where it is another one, not where links merely name it so,
        // and only while no write of a file there is at work (another settings file may lie
        // there, that the link does not lead to).
        RemoveLeftScratch(targetFolder);
        if (targetFolder != QFileInfo(folder).canonicalFilePath()) {
            const WriterTurn there(folder, WriterTurn::kOnlyIfFree);
            if (there.held()) RemoveLeftScratch(folder);
        }
    }
    // A failed write leaves the settings as they were.
    WriteWhole(target, at.format, Key(keyPath, valueName), ToQString(value));
}

bool HasSetting(const std::string& keyPath, const std::string& valueName) {
    return Open()->contains(Key(keyPath, valueName));
}
