// The settings store under what a user's machine can do to a write: a kill at any moment, a
// second copy of the program writing at the same time, a limit on the size of files, a home
// folder without its settings folder yet.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <poll.h>
#include <sys/inotify.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/file_access.h"
#include "platform/settings_store.h"
#include "run_in_child.h"

namespace {
const std::string kKey = "Software\\Orvandel\\tobrenvix";

// A value that tells which write made it and whether it came through whole: the number of
// the write, a body whose length follows the number, and an end mark.
std::string ValueOfWrite(long n) {
    return std::to_string(n) + "|" + std::string(static_cast<size_t>(200 + n % 37), static_cast<char>('a' + n % 26)) +
           "电源|end";
}
// The number of the write that made a value, or -1 when it is not whole.
long WriteOfValue(const std::string& value) {
    const size_t bar = value.find('|');
    if (bar == std::string::npos || bar == 0) return -1;
    long n = 0;
    for (size_t i = 0; i < bar; ++i) {
        if (value[i] < '0' || value[i] > '9') return -1;
        n = n * 10 + (value[i] - '0');
    }
    return ValueOfWrite(n) == value ? n : -1;
}

// The names beside the settings file but its own: a write leaves nothing there, no lock file
// either.
QStringList LeftBeside(const QString& settingsFile) {
    QStringList left;
    const QFileInfo file(settingsFile);
    for (const QString& name :
         QDir(file.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (name != file.fileName()) left << name;
    return left;
}

// A child that writes settings in a loop and says after each write that it is done: the
// number of the write as one byte on the pipe.
struct Writer {
    pid_t pid = -1;
    int done = -1;
};

Writer StartWriter(const std::function<void(long)>& write, long from) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        for (long n = from;; ++n) {
            write(n);
            const char b = 1;
            if (::write(fds[1], &b, 1) != 1) _exit(1);
        }
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Reads what the writer reported, until the pipe is closed; the count of finished writes.
long Finished(int fd) {
    long count = 0;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) count += n;
    return count;
}

// Waits for one report of a finished write, or for the writer to end; false when it ended.
bool WaitForOne(int fd) {
    char b;
    return read(fd, &b, 1) == 1;
}

std::string Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

// The value under a name as the file holds it now, read through a copy of its own so that
// nothing this process remembers of the file answers.
std::string ReadAfresh(const QString& path, const std::string& name, const std::string& keyPath = kKey) {
    static int copies = 0;
    const QString copy = path + ".fresh" + QString::number(getpid()) + "-" + QString::number(++copies);
    QFile::remove(copy);
    if (!QFile::copy(path, copy)) return "<no file>";
    const QString before = path;
    SetSettingsFile(copy);
    const std::string value = ReadSettingText(keyPath, name, "<none>");
    SetSettingsFile(before);
    QFile::remove(copy);
    return value;
}

// What lies under a folder, each entry with what it is: a folder, where a link leads, or a
// file's bytes. Links are not followed.
std::map<std::string, std::string> Tree(const QString& folder) {
    std::map<std::string, std::string> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        tree[QDir(folder).relativeFilePath(info.filePath()).toStdString()] =
            info.isSymLink() ? "link to " + info.symLinkTarget().toStdString()
            : info.isDir()   ? std::string("folder")
                             : "file " + Bytes(info.filePath());
    }
    return tree;
}

// Makes entries under a folder: "name/" a folder, "name>target" a link, any other name a file
// that holds its own name.
bool Plant(const QString& folder, const std::vector<std::string>& entries) {
    if (!QDir().mkpath(folder)) return false;
    for (const std::string& entry : entries) {
        const QString name = QString::fromStdString(entry), at = folder + '/' + name.section('>', 0, 0);
        if (name.endsWith('/')) {
            if (!QDir().mkpath(at)) return false;
        } else if (name.contains('>')) {
            if (!QFile::link(name.section('>', 1), at)) return false;
        } else {
            QFile file(at);
            if (!file.open(QIODevice::WriteOnly) || file.write(name.toUtf8()) != name.toUtf8().size()) return false;
        }
    }
    return true;
}

// The files and folders under `folder` (removed ones too) that this process has open, by where
// each descriptor leads. Descriptors that other threads open elsewhere meanwhile do not count.
QStringList OpenUnder(const QString& folder) {
    const QString under = QFileInfo(folder).canonicalFilePath() + '/';
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.startsWith(under) || target + '/' == under) open << target;
    }
    return open;
}

// Another copy of the program in the middle of a write: a child that takes the writers' turn on
// the folder of the settings file and says so. A slow one (a home on a network or a USB stick)
// changes the settings and lets go after `holdMs`; one stopped in a debugger or by Ctrl+Z never
// lets go.
constexpr int kStopped = -1;
// One at work on a file of its own beside the settings (another settings file, a whole run of
// writes) changes the folder every `workMs` while it holds the turn.
pid_t HoldTheWritersTurn(const QString& settingsFile, int holdMs, const std::string& addedText = "", int workMs = 0) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        const int lock = open(QFile::encodeName(QFileInfo(settingsFile).path()).constData(), O_RDONLY | O_DIRECTORY);
        if (lock < 0 || flock(lock, LOCK_EX) != 0) _exit(1);
        const char b = 1;
        if (write(ready[1], &b, 1) != 1) _exit(1);
        if (holdMs == kStopped) {
            raise(SIGSTOP);
            _exit(0);
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMs);
        for (int n = 0; std::chrono::steady_clock::now() < end; ++n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(workMs > 0 ? std::min(workMs, holdMs) : holdMs));
            if (workMs <= 0) continue;
            const QString other = QFileInfo(settingsFile).dir().filePath("other.ini");
            QFile work(other + ".new");
            if (!work.open(QIODevice::WriteOnly) || work.write(QByteArray::number(n)) <= 0) _exit(1);
            work.close();
            if (::rename(QFile::encodeName(other + ".new").constData(), QFile::encodeName(other).constData()) != 0) _exit(1);
        }
        // Its own write, at the end of its turn.
        QFile file(settingsFile);
        if (!file.open(QIODevice::Append) || file.write(addedText.data(), static_cast<qint64>(addedText.size())) !=
                                                 static_cast<qint64>(addedText.size()))
            _exit(1);
        file.close();
        _exit(0);
    }
    close(ready[1]);
    char b = 0;
    const bool held = pid > 0 && read(ready[0], &b, 1) == 1;
    close(ready[0]);
    return held ? pid : -1;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void TearDown() override { SetSettingsFile(QString()); }

    // Runs checks in a child process, as a process of the program starts (the file-size
    // limit's signal at its default, then the program's own handling of it), under a limit on
    // the size of files; whatever the checks name as wrong comes back as the failure.
    static void UnderFileSizeLimit(rlim_t limit, const std::function<std::string()>& checks) {
        RunInChild([&](const ChildFail& fail) {
            signal(SIGXFSZ, SIG_DFL);
            LetWritesFailAtTheFileSizeLimit();
            const rlimit lower{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &lower) != 0) return kNoChildSetUp;
            if (const std::string wrong = checks(); !wrong.empty()) fail(wrong);
            return 0;
        });
    }

    QTemporaryDir dir;
};
}  // namespace

// A settings folder that does not exist yet, as on a first start in a new home, is made; the
// values come back, and a second copy of the store (another start) reads them.
TEST_F(SettingsStoreTest, ValuesAreWrittenWhereTheFolderDoesNotExistYet) {
    for (const QString& path : {dir.filePath("settings.ini"), dir.filePath("新家/.config/circuitlab/settings.ini")}) {
        SetSettingsFile(path);
        EXPECT_FALSE(HasSetting(kKey, "V3.77XSYJBQ"));
        WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
        WriteSettingText(kKey, "名称", "电源");
        WriteSettingText(kKey, "V3.77XSYJBQ", "");
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        EXPECT_EQ(ReadSettingText(kKey, "V3.77XSYJBQ", "默认"), "") << path.toStdString();
        EXPECT_EQ(ReadSettingText(kKey, "名称"), "电源") << path.toStdString();
        EXPECT_EQ(LeftBeside(path).join(' ').toStdString(), "") << path.toStdString();
    }
}

// A write replaces the settings file whole, yet keeps what the user made of it: a settings
// file that is a link to one kept elsewhere, directly or through further links, stays a link
// (each link of the chain), the file at its end takes the settings, and a file readable by
// its owner alone stays so (it holds the experiment files' key). What killed writes left is
// cleared beside the settings file and beside the file written.
TEST_F(SettingsStoreTest, AWriteKeepsTheFilesLinksAndPermissions) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links;  // each link and where it leads
    };
    const Case cases[] = {
        {"a link", {{"config/settings.ini", "../dotfiles/settings.ini"}}},
        {"a link to a link", {{"config/settings.ini", "../links/settings.ini"}, {"links/settings.ini", "../dotfiles/settings.ini"}}},
        {"links led to by a whole path", {{"config/settings.ini", "@links/one.ini"}, {"links/one.ini", "two.ini"}, {"links/two.ini", "@dotfiles/settings.ini"}}},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        const QString kept = root.filePath("dotfiles/settings.ini"), path = root.filePath("config/settings.ini");
        SetSettingsFile(kept);
        WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
        ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
        for (const auto& [link, target] : c.links) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(root.filePath(link)).path()));
            const QString to = target[0] == '@' ? root.filePath(target + 1) : QString::fromUtf8(target);
            ASSERT_TRUE(QFile::link(to, root.filePath(link))) << c.what << ": " << link;
        }
        // A scratch folder a killed write of an earlier build left beside the link, and one of
        // this build beside the file written.
        ASSERT_TRUE(QDir().mkpath(root.filePath("config/.settings-e4rLy1")));
        ASSERT_TRUE(QFile::copy(kept, root.filePath("config/.settings-e4rLy1/written")));
        ASSERT_TRUE(QDir().mkpath(root.filePath("dotfiles/.settings-k1lLed")));
        SetSettingsFile(path);
        WriteSettingText(kKey, "名称", "电源");
        for (const auto& [link, target] : c.links)
            EXPECT_TRUE(QFileInfo(root.filePath(link)).isSymLink()) << c.what << ": " << link << " is a link no more";
        EXPECT_EQ(ReadAfresh(kept, "名称"), "电源") << c.what;
        EXPECT_EQ(ReadAfresh(kept, "V3.77XSYJBQ"), "Z") << c.what;
        EXPECT_EQ(QFile::permissions(kept), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
            << c.what;
        EXPECT_EQ(LeftBeside(path).join(' ').toStdString(), "") << c.what;
        EXPECT_EQ(LeftBeside(kept).join(' ').toStdString(), "") << c.what;
    }
}

namespace {
using Links = std::vector<std::pair<std::string, std::string>>;  // each link under a folder, and its text

// Makes the links under a folder in their order, each in a folder made for it on the way.
bool MakeLinks(const QString& folder, const Links& links) {
    for (const auto& [link, text] : links) {
        const QString at = folder + '/' + QString::fromStdString(link);
        if (!QDir().mkpath(QFileInfo(at).path()) || !QFile::link(QString::fromStdString(text), at)) return false;
    }
    return true;
}

// A chain of `count` links from `first` through the folder "chain" to `end`, each link's text
// relative to the folder it lies in.
Links Chain(const std::string& first, const std::string& toChain, int count, const std::string& end) {
    Links links = {{first, toChain + "1"}};
    for (int i = 1; i < count; ++i)
        links.push_back({"chain/" + std::to_string(i), i + 1 < count ? std::to_string(i + 1) : end});
    return links;
}

Links Joined(Links links, const Links& more) {
    links.insert(links.end(), more.begin(), more.end());
    return links;
}

// Folders nested deep under Chinese names: 322 bytes.
const std::string kDeep = [] {
    std::string deep = "dotfiles";
    for (int i = 0; i < 12; ++i) deep += "/物理实验室的设置" + std::to_string(i);
    return deep;
}();

// Everything under a folder but the files named: links with their text, folders, files' bytes.
std::map<std::string, std::string> TreeBut(const QString& folder, const QStringList& skipped) {
    std::map<std::string, std::string> tree = Tree(folder);
    std::erase_if(tree, [&](const auto& entry) { return skipped.contains(QString::fromStdString(entry.first)); });
    return tree;
}

// Every setting a file holds now, by name, read through a copy of its own.
std::map<std::string, std::string> AllAfresh(const QString& path) {
    const QString copy = path + ".all" + QString::number(getpid());
    QFile::remove(copy);
    std::map<std::string, std::string> all;
    if (!QFile::copy(path, copy)) return all;
    {
        const QSettings settings(copy, QSettings::IniFormat);
        for (const QString& key : settings.allKeys()) all[key.toStdString()] = settings.value(key).toString().toStdString();
    }
    QFile::remove(copy);
    return all;
}

// Gives everything under a folder, and the folder, to another user (links themselves too).
bool GiveTo(const QString& folder, uid_t user) {
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList all{folder};
    while (it.hasNext()) all << it.next();
    for (const QString& path : all)
        if (lchown(QFile::encodeName(path).constData(), user, user) != 0) return false;
    return true;
}

// Drops a test child to an ordinary user where it runs as root, to whom every file is writable,
// giving that user the folder first. False where that cannot be done.
bool AsAnOrdinaryUser(const QString& folder) {
    if (geteuid() != 0) return true;
    const uid_t nobody = 65534;
    return GiveTo(folder, nobody) && setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0;
}
}  // namespace

// Settings kept with the user's other configuration as dotfiles are kept: the configuration
// folder linked whole, relative links made with "ln -sr", a chain as long as the system follows.
// A write changes the very file the system opens through the settings path (made there where it
// does not exist yet), and nothing else: every link stays a link, and a file of the user's where
// a relative link's ".." taken by name would lead is untouched.
TEST_F(SettingsStoreTest, ASettingsPathThroughLinksIsWrittenWhereTheSystemReadsIt) {
    struct Case {
        const char* what;
        Links links;
        std::string end;  // the file the system reads, under the home
        bool exists;      // holding settings before the write, or not there yet
    };
    const Links linkedConfig = {{".config", "dotfiles/config"}, {"dotfiles/config/circuitlab/circuitlab.conf", "../../circuitlab.conf"}};
    const Links linkedFolder = {{".config/circuitlab", "../dotfiles/circuitlab"},
                                {"dotfiles/circuitlab/circuitlab.conf", "../store/circuitlab.conf"}};
    const Case cases[] = {
        {"the configuration folder linked, the file linked relatively", linkedConfig, "dotfiles/circuitlab.conf", true},
        {"the same, the file not there yet", linkedConfig, "dotfiles/circuitlab.conf", false},
        {"the settings folder linked, the file in it linked", linkedFolder, "dotfiles/store/circuitlab.conf", true},
        {"the same, the file not there yet", linkedFolder, "dotfiles/store/circuitlab.conf", false},
        {"as many links as the system follows", Chain(".config/circuitlab/circuitlab.conf", "../../chain/", 40, "../dotfiles/circuitlab.conf"),
         "dotfiles/circuitlab.conf", true},
        {"a link to the configuration folder by its whole path", {{".config", "@dotfiles/config"}, {"dotfiles/config/circuitlab/circuitlab.conf", "../../circuitlab.conf"}},
         "dotfiles/circuitlab.conf", true},
        {"the configuration folder linked and 39 links at the file, as many in all as the system follows",
         Joined({{".config", "dotfiles/config"}},
                Chain("dotfiles/config/circuitlab/circuitlab.conf", "../../../chain/", 39, "../dotfiles/circuitlab.conf")),
         "dotfiles/circuitlab.conf", true},
        // Deep folders with Chinese names (three bytes a character) make a link's text longer
        // than a name can be.
        {"a link's text longer than 255 bytes, by its whole path", {{".config/circuitlab/circuitlab.conf", "@" + kDeep + "/circuitlab.conf"}},
         kDeep + "/circuitlab.conf", true},
        {"a relative link's text longer than 255 bytes", {{".config/circuitlab/circuitlab.conf", "../../" + kDeep + "/circuitlab.conf"}},
         kDeep + "/circuitlab.conf", false},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        const QString home = root.filePath("home"), path = home + "/.config/circuitlab/circuitlab.conf",
                      end = home + '/' + QString::fromStdString(c.end);
        Links links = c.links;
        for (auto& [link, text] : links)
            if (text[0] == '@') text = home.toStdString() + '/' + text.substr(1);
        ASSERT_TRUE(MakeLinks(home, links)) << c.what;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(end).path())) << c.what;
        if (c.exists) {
            QFile file(end);
            const QByteArray text = "[Software]\nOrvandel\\tobrenvix\\V3.77XSYJBQ=Z\n";
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size()) << c.what;
        }
        // The user's own files, where the links' texts taken by name would lead.
        ASSERT_TRUE(Plant(home, {"circuitlab.conf", ".config/store/", ".config/store/circuitlab.conf"})) << c.what;
        const QString endName = QDir(root.path()).relativeFilePath(end);
        const auto before = TreeBut(root.path(), {endName});

        SetSettingsFile(path);
        WriteSettingText(kKey, "V3.77BMNHH", "Z");
        struct stat read {}, written {};
        EXPECT_EQ(stat(QFile::encodeName(path).constData(), &read), 0) << c.what;
        EXPECT_EQ(lstat(QFile::encodeName(end).constData(), &written), 0) << c.what;
        EXPECT_TRUE(read.st_ino == written.st_ino && read.st_dev == written.st_dev && S_ISREG(written.st_mode))
            << c.what << ": the system reads another file than the one written";
        EXPECT_EQ(ReadAfresh(end, "V3.77BMNHH"), "Z") << c.what;
        EXPECT_EQ(ReadAfresh(end, "V3.77XSYJBQ"), c.exists ? "Z" : "<none>") << c.what;
        EXPECT_EQ(TreeBut(root.path(), {endName}), before) << c.what;
    }
}

// A settings path that the system follows to no file: a link to itself, a loop of two, a chain of
// more links than it follows, a link into a folder that is not there. The write comes back at
// once, and everything stays as it is: the links links, nothing made.
TEST_F(SettingsStoreTest, ASettingsPathTheSystemFollowsToNoFileStaysAsItIs) {
    struct Case {
        const char* what;
        Links links;
    };
    const Case cases[] = {
        {"a link to itself", {{"config/settings.ini", "settings.ini"}}},
        {"a loop of two", {{"config/settings.ini", "../other/settings.ini"}, {"other/settings.ini", "../config/settings.ini"}}},
        {"more links than the system follows", Chain("config/settings.ini", "../chain/", 41, "../dotfiles/settings.ini")},
        {"the settings folder linked and 40 links at the file, one more in all than the system follows",
         Joined({{"config", "real/config"}}, Chain("real/config/settings.ini", "../../chain/", 40, "../dotfiles/settings.ini"))},
        {"a link into a missing folder", {{"config/settings.ini", "../missing/settings.ini"}}},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(MakeLinks(root.path(), c.links)) << c.what;
        ASSERT_TRUE(Plant(root.filePath("dotfiles"), {"settings.ini"})) << c.what;
        const auto before = Tree(root.path());
        SetSettingsFile(root.filePath("config/settings.ini"));
        RunInChild([&](const ChildFail& fail) {
            alarm(20);  // a write that follows links without end ends here
            WriteSettingText(kKey, "V3.77BMNHH", "Z");
            if (Tree(root.path()) != before) fail(std::string(c.what) + ": changed");
            return 0;
        });
    }
}

// Copies of the program writing at once through settings paths that lead to one file: another
// XDG_CONFIG_HOME whose file is a relative link to it, two accounts' settings linked to one
// shared file, a settings folder linked into a store the user may not write with the file in it
// linked out to a writable one. They take turns on that file, by whatever path. Copies writing
// two files in one folder, or one beside the other's link, never disturb each other's write.
// Every value of each copy and every other setting is kept, the links stay links, and nothing
// is left anywhere, beside a file or beside a link. Run as an ordinary user (to whom the store
// is read-only).
TEST_F(SettingsStoreTest, CopiesWritingThroughOtherPathsKeepEveryValue) {
    struct Case {
        const char* what;
        Links links;
        std::string a, b;              // each copy's settings path, under the home
        std::string endA, endB;        // the file each writes
        std::vector<std::string> readOnly;  // folders the user may not write
    };
    const std::string config = ".config/circuitlab/circuitlab.conf";
    const Case cases[] = {
        {"another XDG_CONFIG_HOME, the file in it linked", {{"xdg-b/circuitlab/circuitlab.conf", "../../" + config}},
         config, "xdg-b/circuitlab/circuitlab.conf", config, config, {}},
        {"two accounts linked to one shared file",
         {{"one/" + config, "../../../shared/circuitlab.conf"}, {"two/" + config, "@shared/circuitlab.conf"}},
         "one/" + config, "two/" + config, "shared/circuitlab.conf", "shared/circuitlab.conf", {}},
        {"the settings folder linked into a read-only store, the file in it linked out",
         {{".config/circuitlab", "../store/circuitlab"}, {"store/circuitlab/circuitlab.conf", "../../dotfiles/circuitlab.conf"}},
         config, config, "dotfiles/circuitlab.conf", "dotfiles/circuitlab.conf", {"store/circuitlab", "store"}},
        {"two files in one folder", {}, "config/a.conf", "config/b.conf", "config/a.conf", "config/b.conf", {}},
        {"a file beside the other's link", {{"config/b.conf", "../elsewhere/b.conf"}},
         "config/a.conf", "config/b.conf", "config/a.conf", "elsewhere/b.conf", {}},
    };
    constexpr int kWrites = 100;
    const QByteArray others = "[Software]\nOrvandel\\tobrenvix\\V3.77XSYJBQ=Z\n[Other]\nB=2\n";
    for (const Case& c : cases) {
        QTemporaryDir root;
        const QString home = root.filePath("home");
        Links links = c.links;
        for (auto& [link, text] : links)
            if (text[0] == '@') text = home.toStdString() + '/' + text.substr(1);
        ASSERT_TRUE(MakeLinks(home, links)) << c.what;
        const QString endA = QString::fromStdString(c.endA), endB = QString::fromStdString(c.endB);
        for (const QString& end : {endA, endB}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(home + '/' + end).path())) << c.what;
            QFile file(home + '/' + end);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(others) == others.size()) << c.what;
        }
        const auto before = TreeBut(home, {endA, endB});
        RunInChild([&](const ChildFail& fail) {
            if (!AsAnOrdinaryUser(root.path())) return kNoChildSetUp;
            for (const std::string& folder : c.readOnly)
                if (chmod(QFile::encodeName(home + '/' + QString::fromStdString(folder)).constData(), 0555) != 0)
                    return kNoChildSetUp;
            std::vector<pid_t> copies;
            for (const auto& [copy, path] : {std::pair{"A", c.a}, std::pair{"B", c.b}}) {
                const pid_t pid = fork();
                if (pid == 0) {
                    SetSettingsFile(home + '/' + QString::fromStdString(path));
                    for (int i = 0; i < kWrites; ++i) WriteSettingText(kKey, copy + std::to_string(i), std::to_string(i));
                    _exit(0);
                }
                copies.push_back(pid);
            }
            for (const pid_t pid : copies) waitpid(pid, nullptr, 0);
            for (const std::string& folder : c.readOnly)
                chmod(QFile::encodeName(home + '/' + QString::fromStdString(folder)).constData(), 0755);
            const auto a = AllAfresh(home + '/' + endA), b = AllAfresh(home + '/' + endB);
            for (const auto* all : {&a, &b}) {
                if (all->count("Software/Orvandel/tobrenvix/V3.77XSYJBQ") == 0 || all->count("Other/B") == 0)
                    fail(std::string(c.what) + ": other settings lost");
            }
            for (const auto& [copy, all] : {std::pair{"A", &a}, std::pair{"B", &b}}) {
                int kept = 0;
                for (int i = 0; i < kWrites; ++i) {
                    const auto it = all->find("Software/Orvandel/tobrenvix/" + std::string(copy) + std::to_string(i));
                    kept += it != all->end() && it->second == std::to_string(i);
                }
                if (kept != kWrites)
                    fail(std::string(c.what) + ": copy " + copy + " kept " + std::to_string(kept) + " of its " +
                         std::to_string(kWrites) + " values");
            }
            if (TreeBut(home, {endA, endB}) != before) fail(std::string(c.what) + ": something besides the settings changed");
            return 0;
        });
    }
}

// A home on a file system without locks of the system's (a network home whose lock service does
// not answer): a write goes through at once, as the toolkit's own would, and takes the lock call
// once.
TEST_F(SettingsStoreTest, AHomeWithoutLocksIsWrittenAtOnce) {
    static int calls;
    calls = 0;
    SetSettingsLockCall([](int, int) {
        ++calls;
        errno = ENOLCK;
        return -1;
    });
    const QString path = dir.filePath("settings.ini");
    SetSettingsFile(path);
    WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
    WriteSettingText(kKey, "名称", "电源");
    SetSettingsLockCall(nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ReadAfresh(path, "V3.77XSYJBQ"), "Z");
    EXPECT_EQ(ReadAfresh(path, "名称"), "电源");
}

// Each value reads back at once after its write, here and in another copy of the program
// that has read the file before, also when writes follow one another faster than the
// system's clock moves on (a coarse clock gives files written within one tick the same time)
// and leave the file at the same size: the toolkit takes a file it has read as unchanged while
// its size and time are. So every write leaves the file a later time than the one it replaces,
// even where that one lies ahead of the clock (the clock set back since).
TEST_F(SettingsStoreTest, EachWriteReadsBackAtOnce) {
    const QString path = dir.filePath("settings.ini");
    SetSettingsFile(path);
    WriteSettingText(kKey, "V3.77BMNHH", "999");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(3600), QFileDevice::FileModificationTime));
    }
    for (int i = 0; i < 200; ++i) {
        const QDateTime before = QFileInfo(path).lastModified();
        const std::string value = std::to_string(1000 + i);
        WriteSettingText(kKey, "V3.77BMNHH", value);
        ASSERT_EQ(ReadSettingText(kKey, "V3.77BMNHH"), value) << "write " << i;
        ASSERT_GT(QFileInfo(path).lastModified(), before) << "write " << i;
    }
}

// Writes killed at random moments: after the next write nothing they left lies beside the
// file, that write waits on nothing they left, and no setting written before is lost or cut.
TEST_F(SettingsStoreTest, AWriteKilledAtAnyMomentLeavesNothingAndHoldsUpNothing) {
    const QString path = dir.filePath("config/settings.ini");
    SetSettingsFile(path);
    const std::map<std::string, std::string> kept = {
        {"V3.77XSYJBQ", "Z"}, {"V3.77BMNHH", ""}, {"口令", std::string(300, 'k') + "○○○"}};
    for (const auto& [name, value] : kept) WriteSettingText(kKey, name, value);

    // What a write killed at its worst moment leaves, planted: a scratch folder with a whole
    // copy of the settings in it, and, from an earlier build, a lock file made and not yet
    // written into (the toolkit takes such a file as another's lock for 30 seconds), which is
    // neither waited on nor touched.
    {
        QFile lock(path + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("config/.settings-k1lLed")));
        ASSERT_TRUE(QFile::copy(path, dir.filePath("config/.settings-k1lLed/written")));
        QElapsedTimer planted;
        planted.start();
        WriteSettingText(kKey, "Planted", "value");
        ASSERT_LT(planted.elapsed(), 10000) << "the write waited on a lock file left empty";
        ASSERT_EQ(LeftBeside(path).join(' ').toStdString(), "settings.ini.lock");
        ASSERT_TRUE(QFile::remove(path + ".lock"));
    }

    // How long a write takes here, so that the kills fall at every point of one.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i) WriteSettingText(kKey, "Measure", ValueOfWrite(i));
    const qint64 writeMicroseconds = std::max<qint64>(clock.nsecsElapsed() / 5000, 50);

    std::mt19937 random(51);
    long next = 0, lastFinished = -1;
    for (int round = 0; round < 40; ++round) {
        const Writer writer = StartWriter([](long n) { WriteSettingText(kKey, "Churn", ValueOfWrite(n)); }, next);
        ASSERT_GT(writer.pid, 0);
        // A few whole writes first, then a kill somewhere inside one of the next.
        const int whole = std::uniform_int_distribution<int>(0, 2)(random);
        for (int i = 0; i < whole; ++i) ASSERT_TRUE(WaitForOne(writer.done));
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<qint64>(0, 2 * writeMicroseconds)(random)));
        ::kill(writer.pid, SIGKILL);
        // The write after the kill, at once, as a program started again right after would:
        // the killed one may not even have ended yet, and is not waited for until after.
        clock.restart();
        WriteSettingText(kKey, "After" + std::to_string(round), "value " + std::to_string(round));
        const qint64 ms = clock.elapsed();
        int status = 0;
        ASSERT_EQ(waitpid(writer.pid, &status, 0), writer.pid);
        ASSERT_LT(ms, 10000) << "the write after kill " << round << " waited " << ms << " ms";
        const long finished = whole + Finished(writer.done);
        close(writer.done);
        if (finished > 0) lastFinished = next + finished - 1;
        next += finished + 1;  // the write in flight may or may not have come through

        // Nothing left beside the file after that write.
        ASSERT_EQ(LeftBeside(path).join(' ').toStdString(), "") << "after kill " << round;

        for (const auto& [name, value] : kept) ASSERT_EQ(ReadSettingText(kKey, name), value) << "after kill " << round;
        for (int k = 0; k <= round; ++k)
            ASSERT_EQ(ReadSettingText(kKey, "After" + std::to_string(k)), "value " + std::to_string(k));
        // The churned value is whole and no older than the last write that finished.
        if (lastFinished >= 0) {
            const long n = WriteOfValue(ReadSettingText(kKey, "Churn"));
            ASSERT_GE(n, lastFinished) << "after kill " << round;
        }
    }
}

// Another copy of the program changed the file since this one read it, within the same tick
// of a coarse clock and at the same size, so that to the toolkit the file looks as this copy
// read it: a write here starts from the file as it stands and keeps the other's value.
TEST_F(SettingsStoreTest, AWriteKeepsWhatAnotherCopyChangedUnseen) {
    const QString path = dir.filePath("settings.ini"), other = dir.filePath("other/settings.ini");
    for (const QString& p : {path, other}) {
        SetSettingsFile(p);
        WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
        WriteSettingText(kKey, "V3.77BMNHH", p == path ? "1000" : "2000");
    }
    SetSettingsFile(path);
    ASSERT_EQ(ReadSettingText(kKey, "V3.77BMNHH"), "1000");
    struct stat read {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &read), 0);
    const std::string changed = Bytes(other);
    ASSERT_EQ(changed.size(), static_cast<size_t>(read.st_size));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(changed.data(), static_cast<qint64>(changed.size())), static_cast<qint64>(changed.size()));
    }
    const timespec times[2] = {read.st_atim, read.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

    WriteSettingText(kKey, "名称", "电源");
    EXPECT_EQ(ReadAfresh(path, "V3.77BMNHH"), "2000");
    EXPECT_EQ(ReadAfresh(path, "名称"), "电源");
    EXPECT_EQ(ReadSettingText(kKey, "V3.77BMNHH"), "2000");
}

// Two copies of the program writing at the same time, each its own settings and one value
// again and again at the same length: neither loses a setting to the other, and each finds
// its value in the file after each of its writes.
TEST_F(SettingsStoreTest, TwoCopiesWritingAtOnceLoseNoSetting) {
    const QString path = dir.filePath("settings.ini");
    SetSettingsFile(path);
    constexpr int kWrites = 100;
    std::vector<pid_t> copies;
    for (const char* copy : {"A", "B"}) {
        const pid_t pid = fork();
        if (pid == 0) {
            int lost = 0;
            for (int i = 0; i < kWrites; ++i) {
                // Equal lengths: a copy that judged the file by its size and time would miss
                // the other's.
                const std::string value = std::string(copy) + std::to_string(1000 + i);
                WriteSettingText(kKey, copy, value);
                if (ReadAfresh(path, copy) != value) ++lost;
                if (i % 5 == 0) WriteSettingText(kKey, std::string(copy) + std::to_string(i), "set");
            }
            _exit(lost == 0 ? 0 : 1);
        }
        ASSERT_GT(pid, 0);
        copies.push_back(pid);
    }
    for (pid_t pid : copies) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy's value was overwritten by the other";
    }
    for (const std::string copy : {"A", "B"}) {
        for (int i = 0; i < kWrites; i += 5) EXPECT_EQ(ReadSettingText(kKey, copy + std::to_string(i)), "set") << copy << i;
        EXPECT_EQ(ReadSettingText(kKey, copy), copy + std::to_string(1000 + kWrites - 1));
    }
    EXPECT_EQ(LeftBeside(path).join(' ').toStdString(), "");
}

// The system takes a settings file only up to a limit that falls inside its last value: every
// name is there, only that value is cut. The cut file never replaces the settings, and no
// part of the write is left beside them; without the limit the same write goes through.
TEST_F(SettingsStoreTest, SettingsCutInsideTheirLastValueAreNeverPutInPlace) {
    const std::string last(120, 'z');
    for (const char* where : {"free", "limited"}) {
        const QString path = dir.filePath(QString::fromLatin1(where) + "/settings.ini");
        SetSettingsFile(path);
        WriteSettingText(kKey, "V3.77BMNHH", "Z");
        WriteSettingText(kKey, "ZZZ", "short");
    }
    const QString free = dir.filePath("free/settings.ini"), limited = dir.filePath("limited/settings.ini");
    SetSettingsFile(free);
    WriteSettingText(kKey, "ZZZ", last);
    const std::string whole = Bytes(free);
    ASSERT_EQ(ReadSettingText(kKey, "ZZZ"), last);
    // The last value ends the file: a few bytes short of it cut that value, and nothing else.
    ASSERT_EQ(whole.substr(whole.size() - last.size() - 1), last + "\n");
    const std::string before = Bytes(limited);
    SetSettingsFile(limited);
    UnderFileSizeLimit(whole.size() - 10, [&]() -> std::string {
        WriteSettingText(kKey, "ZZZ", last);
        if (Bytes(limited) != before) return "the cut settings were put in place";
        if (!LeftBeside(limited).isEmpty()) return "left beside the settings: " + LeftBeside(limited).join(' ').toStdString();
        return "";
    });
    EXPECT_EQ(ReadSettingText(kKey, "ZZZ"), "short");
    UnderFileSizeLimit(whole.size(), [&]() -> std::string {
        WriteSettingText(kKey, "ZZZ", last);
        return Bytes(limited) == whole ? "" : "a write that fits was not made";
    });
}

// A program the laboratory starts (the picture viewer, through the desktop's opener) meets
// the limit on the size of files as it would alone: the limit's signal ends a write past it,
// as the signal's default does, where an ignored signal would be ignored there too and the
// write would merely fail.
TEST_F(SettingsStoreTest, AProgramStartedFromTheLaboratoryMeetsTheFileSizeLimitAsAlone) {
    const QString result = dir.filePath("result");
    const QByteArray script = QFile::encodeName(
        QStringLiteral("head -c 4096 /dev/zero > '%1/big'; echo $? > '%2'").arg(dir.path(), result));
    UnderFileSizeLimit(1024, [&]() -> std::string {
        // Started as any program is: a new process that executes it.
        const pid_t started = fork();
        if (started == 0) {
            // The shell tells of the signal on its error output: were that a file already
            // past the limit (the test's output sent to a log), the telling would end it too.
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, STDOUT_FILENO), dup2(nothing, STDERR_FILENO);
            execl("/bin/sh", "sh", "-c", script.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (started < 0 || waitpid(started, &status, 0) != started) return "nothing was started";
        const std::string said = Bytes(result);
        // 128 + the signal's number: the shell's way of saying a command was ended by it.
        return said == std::to_string(128 + SIGXFSZ) + "\n" ? "" : "the started program's write ended with " + said;
    });
}

// Folders named like a write's scratch folder, beside the settings file and beside the file
// its link leads to. Those killed writes left, of this build or an earlier one (a copy of the
// settings, the toolkit's lock and temporary files, or nothing yet), are removed by the next
// write. A folder of the user's that holds anything a write never makes (another file, a
// folder, a link) is left whole, as is a link named like one and the folder it leads to.
TEST_F(SettingsStoreTest, TheNextWriteRemovesOnlyWhatKilledWritesLeft) {
    const QString kept = dir.filePath("dotfiles/settings.ini"), path = dir.filePath("config/settings.ini");
    SetSettingsFile(kept);
    WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    ASSERT_TRUE(QFile::link("../dotfiles/settings.ini", path));
    // A folder of the user's that holds what a write would leave, led to by links.
    ASSERT_TRUE(Plant(dir.filePath("mine"), {"written", "read"}));
    struct Folder {
        const char* name;
        std::vector<std::string> entries;
        bool leftByAWrite;
    };
    const Folder folders[] = {
        {".settings-k1lLed", {"written"}, true},
        {".settings-Rksnle", {"written", "written.lock", "written.ixYlqn"}, true},
        {".settings-UlHoYw", {"read", "written.lock"}, true},
        {".settings-E3mpty", {}, true},
        {".settings-backup", {"notes.txt"}, false},
        {".settings-vscode", {"sub/", "sub/settings.json"}, false},
        {".settings-v1.2.3", {"keybindings.json"}, false},
        {".settings-before", {"written", "read", "notes.txt"}, false},
        {".settings-nested", {"written", "read/"}, false},
        {".settings-linked", {"written>../../mine/written"}, false},
        {".settings-lockup", {"written.lock>../../mine"}, false},
        // Named otherwise than a write names its folder, though holding what one leaves.
        {".settings-old", {"written"}, false},
        {".settings-k1lLed2", {"written"}, false},
        {".settings-k1.Led", {"written"}, false},
        {"settings-k1lLed", {"written"}, false},
        {"Xsettings-k1lLed", {"written"}, false},
        // A file named like the toolkit's temporary one only in part.
        {".settings-n0tes1", {"written", "written.notes"}, false},
        // The first and last letters and digits that the toolkit's names are drawn from.
        {".settings-azAZ09", {"written", "written.9Z0zAa"}, true},
    };
    for (const char* side : {"config", "dotfiles"}) {
        for (const Folder& f : folders) ASSERT_TRUE(Plant(dir.filePath(side) + '/' + f.name, f.entries)) << f.name;
        ASSERT_TRUE(QFile::link("../mine", dir.filePath(side) + "/.settings-Ab12Cd"));
    }
    // Everything but the settings, their lock file and what the write is to remove.
    const auto usersOwn = [&] {
        std::map<std::string, std::string> tree = Tree(dir.path());
        std::erase_if(tree, [&](const auto& entry) {
            const QString name = QString::fromStdString(entry.first);
            if (name.startsWith("config/settings.ini") || name.startsWith("dotfiles/settings.ini")) return true;
            for (const Folder& f : folders)
                if (f.leftByAWrite && (name.contains(QStringLiteral("/%1/").arg(f.name)) || name.endsWith(f.name)))
                    return true;
            return false;
        });
        return tree;
    };
    const std::map<std::string, std::string> before = usersOwn();
    SetSettingsFile(path);
    WriteSettingText(kKey, "名称", "电源");
    EXPECT_EQ(ReadAfresh(kept, "名称"), "电源");
    for (const char* side : {"config", "dotfiles"}) {
        for (const Folder& f : folders) {
            if (f.leftByAWrite) {
                EXPECT_FALSE(QFileInfo::exists(dir.filePath(side) + '/' + f.name)) << side << '/' << f.name;
            }
        }
    }
    EXPECT_EQ(usersOwn(), before);
}

// A settings file with lines the toolkit cannot read (written by hand or by another editor),
// names it reads but cannot find again, or a value that equals nothing (a number that is not a
// number) takes a write: every setting the toolkit read from it and can find is kept, the lines
// it cannot read may go, as its own write drops them. A write that the system cuts short (a file-size limit) still
// never replaces such a file, and one that fits goes through.
TEST_F(SettingsStoreTest, LinesWrittenByHandStopNoWrite) {
    struct Case {
        const char* what;
        QByteArray head, line;
    };
    const Case cases[] = {
        {"a comment", "", QStringLiteral("# 上课用的设置").toUtf8()},
        {"a line without =", "", "notes"},
        {"a stray [", "", "["},
        {"a stray [ over a setting", "", "[\nloose=4"},
        {"a byte-order mark", "\xEF\xBB\xBF", ""},
        {"a list in a form of the toolkit's", "", "forms=@String(a, b)"},
        // Names the toolkit reads but cannot find again, nor always write back.
        {"a line with no name", "", "=value"},
        {"a name ending in a slash", "", "a/=2"},
        {"a name with a doubled slash", "", "a//b=1"},
        {"a name of a slash alone", "", "/=x"},
        // A double that is not a number, in the toolkit's own form, which equals nothing, itself
        // included; alone, and inside a map.
        {"a number that is not a number", "", "nan=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)"},
        // A float that is not a number, in the toolkit's form, which it reads as a float and
        // writes back as "nan".
        {"a float that is not a number", "", "fnan=@Variant(\\0\\0\\0&\\x7f\\xc0\\0\\0)"},
        {"a map holding one", "",
         "map=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2\\0x\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)"},
    };
    const std::string last(120, 'z');
    for (const Case& c : cases) {
        const QByteArray text = c.head + "[Software]\nOrvandel\\tobrenvix\\V3.77XSYJBQ=Z\n" + c.line +
                                "\n[Other]\nB=2\n";
        const QString free = dir.filePath(QStringLiteral("%1/free/settings.ini").arg(&c - cases)),
                      limited = dir.filePath(QStringLiteral("%1/limited/settings.ini").arg(&c - cases));
        for (const QString& p : {free, limited}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(p).path()));
            QFile file(p);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        }
        SetSettingsFile(free);
        WriteSettingText(kKey, "ZZZ", last);
        EXPECT_EQ(ReadAfresh(free, "ZZZ"), last) << c.what;
        EXPECT_EQ(ReadAfresh(free, "V3.77XSYJBQ"), "Z") << c.what;
        EXPECT_EQ(ReadAfresh(free, "B", "Other"), "2") << c.what;
        // The toolkit cannot read a setting by the name it gave it under a stray "[" ("/loose");
        // written in its own form, the setting reads by that name.
        if (c.line.contains("loose")) {
            EXPECT_EQ(ReadAfresh(free, "loose", ""), "4") << c.what;
        }
        // A value that is not a number stays one as the toolkit reads it: alone, by the text it
        // writes it as; in a map, as a number.
        if (c.line.startsWith("nan=") || c.line.startsWith("fnan=")) {
            EXPECT_EQ(ReadAfresh(free, c.line.left(c.line.indexOf('=')).toStdString(), "Software"), "nan") << c.what;
        }
        if (c.line.startsWith("map=")) {
            const QString copy = free + ".map";
            ASSERT_TRUE(QFile::copy(free, copy));
            const QVariant map = QSettings(copy, QSettings::IniFormat).value("Software/map");
            EXPECT_EQ(map.metaType().id(), QMetaType::QVariantMap) << c.what;
            EXPECT_TRUE(std::isnan(map.toMap().value("x", 0.0).toDouble())) << c.what;
            QFile::remove(copy);
        }
        EXPECT_EQ(LeftBeside(free).join(' ').toStdString(), "") << c.what;

        // The same write in the other copy, under a limit that cuts inside the value written,
        // then under one it fits.
        SetSettingsFile(limited);
        const std::string whole = Bytes(free), before = Bytes(limited);
        const size_t value = whole.find(last);
        ASSERT_NE(value, std::string::npos) << c.what;
        UnderFileSizeLimit(value + last.size() / 2, [&]() -> std::string {
            WriteSettingText(kKey, "ZZZ", last);
            return Bytes(limited) == before ? "" : std::string(c.what) + ": the cut settings were put in place";
        });
        UnderFileSizeLimit(whole.size(), [&]() -> std::string {
            WriteSettingText(kKey, "ZZZ", last);
            return Bytes(limited) == whole ? "" : std::string(c.what) + ": a write that fits was not made";
        });
    }
}

// A settings file that the user may not write (made read-only, say by a school that wants its
// settings to stay, or another user's) stays as it is, though its folder is the user's: the
// write is not made. So does a read-only one reached through a link, which stays a link. A file
// the user may write beside it takes its write. Checked as an ordinary user: every file is
// writable to root, so a test run as root drops to one.
TEST_F(SettingsStoreTest, ASettingsFileTheUserMayNotWriteStaysAsItIs) {
    const QString readOnly = dir.filePath("home/read-only/settings.ini"), theirs = dir.filePath("home/theirs/settings.ini"),
                  writable = dir.filePath("home/writable/settings.ini"), linked = dir.filePath("home/linked/settings.ini");
    RunInChild([&](const ChildFail& fail) {
        const bool root = geteuid() == 0;
        if (root) {
            // Another user's file in a folder of the user's.
            SetSettingsFile(theirs);
            WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
            const uid_t nobody = 65534;
            for (const QString& folder : {dir.path(), dir.filePath("home"), dir.filePath("home/theirs")})
                if (chown(QFile::encodeName(folder).constData(), nobody, nobody) != 0) return kNoChildSetUp;
            if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) return kNoChildSetUp;
        }
        for (const QString& p : {readOnly, writable}) {
            SetSettingsFile(p);
            WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
        }
        if (!QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther) ||
            !QDir().mkpath(QFileInfo(linked).path()) || !QFile::link("../read-only/settings.ini", linked))
            return kNoChildSetUp;
        struct stat writableBefore {};
        stat(QFile::encodeName(writable).constData(), &writableBefore);
        for (const QString& p : root ? QStringList{readOnly, linked, theirs, writable} : QStringList{readOnly, linked, writable}) {
            struct stat before {}, after {};
            const std::string bytes = Bytes(p);
            stat(QFile::encodeName(p).constData(), &before);
            SetSettingsFile(p);
            WriteSettingText(kKey, "名称", "电源");
            stat(QFile::encodeName(p).constData(), &after);
            const std::string what = QDir(dir.path()).relativeFilePath(p).toStdString();
            if (p == writable) {
                if (ReadAfresh(p, "名称") != "电源") fail(what + ": a file the user may write did not take the write");
                continue;
            }
            if (Bytes(p) != bytes) fail(what + ": its settings changed");
            if (after.st_ino != before.st_ino || after.st_uid != before.st_uid || after.st_mode != before.st_mode)
                fail(what + ": replaced by another file");
            if (!LeftBeside(p).isEmpty()) fail(what + ": left beside it: " + LeftBeside(p).join(' ').toStdString());
            if (p == linked && !QFileInfo(p).isSymLink()) fail(what + ": a link no more");
        }
        return 0;
    });
}

// Another copy of the program that holds the writers' turn: one only slow (its home on a
// network or a USB stick), and one that holds it longer than ten seconds but writes all along
// (a run of writes of its own on a machine so busy that they take that long), are waited for,
// and neither their settings nor this write's are lost.
TEST_F(SettingsStoreTest, ASlowOrBusyCopysWriteIsWaitedFor) {
    struct Case {
        const char* what;
        int holdMs, workMs;
    };
    for (const Case& c : {Case{"slow", 4000, 0}, Case{"busy", 13000, 400}}) {
        const QString path = dir.filePath(QStringLiteral("%1/settings.ini").arg(c.what));
        SetSettingsFile(path);
        WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
        const pid_t other = HoldTheWritersTurn(path, c.holdMs, std::string("\n[Other]\nB=") + c.what + "\n", c.workMs);
        ASSERT_GT(other, 0) << c.what;
        WriteSettingText(kKey, "名称", "电源");
        int status = 0;
        ASSERT_EQ(waitpid(other, &status, 0), other) << c.what;
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what;
        EXPECT_EQ(ReadAfresh(path, "名称"), "电源") << "the write gave up on a " << c.what << " copy";
        EXPECT_EQ(ReadAfresh(path, "B", "Other"), c.what) << "the " << c.what << " copy's settings were lost";
        EXPECT_EQ(ReadAfresh(path, "V3.77XSYJBQ"), "Z") << c.what;
    }
}

// One stopped in the middle of its write (in a debugger, by Ctrl+Z) holds a write up ten
// seconds by the clock, then the write gives up and leaves the settings as they are.
TEST_F(SettingsStoreTest, AStoppedCopyHoldsAWriteUpTenSecondsAtMost) {
    const QString path = dir.filePath("settings.ini");
    SetSettingsFile(path);
    WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
    const std::string before = Bytes(path);
    const pid_t other = HoldTheWritersTurn(path, kStopped);
    ASSERT_GT(other, 0);
    RunInChild([&](const ChildFail& fail) {
        alarm(60);  // a write that never gives up ends here
        QElapsedTimer clock;
        clock.start();
        WriteSettingText(kKey, "名称", "电源");
        const qint64 waited = clock.elapsed();
        if (waited < 10000 || waited > 15000) fail("the write gave up after " + std::to_string(waited) + " ms");
        if (Bytes(path) != before) fail("the settings changed");
        return 0;
    });
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
}

// Something else takes a write's copy of the settings away under it (a copy of an earlier build
// clearing what it takes for leftovers, another machine's copy on a shared network home): the
// write may fail, but never puts in place settings that lack what the file held.
TEST_F(SettingsStoreTest, AWriteWhoseCopyIsTakenAwayLosesNoSetting) {
    const QString path = dir.filePath("settings.ini");
    SetSettingsFile(path);
    const std::map<std::string, std::string> kept = {{"V3.77XSYJBQ", "Z"}, {"V3.77BMNHH", ""}, {"名称", "电源"}};
    for (const auto& [name, value] : kept) WriteSettingText(kKey, name, value);
    // Each copy is taken away as soon as it is written: the system tells of each scratch folder
    // made beside the settings, and of each file written whole in one.
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_CREATE | IN_ONLYDIR), 0);
    std::atomic<bool> done{false};
    std::atomic<int> taken{0};
    std::thread remover([&] {
        std::map<int, std::string> folders;  // each watched scratch folder by its watch
        const std::string top = QFile::encodeName(dir.path()).toStdString();
        alignas(inotify_event) char buffer[16384];
        while (!done) {
            pollfd ready{watch, POLLIN, 0};
            if (poll(&ready, 1, 20) <= 0) continue;
            const ssize_t n = read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const std::string name = event->len ? event->name : "";
                if ((event->mask & IN_CREATE) && name.starts_with(".settings-")) {
                    const int w = inotify_add_watch(watch, (top + '/' + name).c_str(), IN_MODIFY);
                    if (w >= 0) folders[w] = top + '/' + name;
                } else if ((event->mask & IN_MODIFY) && name == "written" && folders.count(event->wd)) {
                    taken += unlink((folders[event->wd] + "/written").c_str()) == 0;
                }
            }
        }
    });
    std::string lost;
    for (int i = 0; i < 600 && lost.empty(); ++i) {
        WriteSettingText(kKey, "Churn", std::to_string(i));
        for (const auto& [name, value] : kept)
            if (ReadAfresh(path, name) != value) lost = name + " lost at write " + std::to_string(i);
    }
    done = true;
    remover.join();
    close(watch);
    EXPECT_EQ(lost, "") << taken << " copies taken away";
    EXPECT_GT(taken, 0) << "nothing was taken away: the check checked nothing";
}

// Writes leave no file open: a desktop allows a program about a thousand, and with them gone
// settings would be lost and experiments would no longer open or save.
TEST_F(SettingsStoreTest, WritesLeaveNoFileOpen) {
    const QString path = dir.filePath("settings.ini");
    SetSettingsFile(path);
    WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
    // A folder of the user's named like a write's scratch folder, looked into by every write.
    ASSERT_TRUE(Plant(dir.filePath(".settings-backup"), {"notes.txt"}));
    ASSERT_EQ(OpenUnder(dir.path()).join(' ').toStdString(), "");
    for (int i = 0; i < 50; ++i) WriteSettingText(kKey, "V3.77BMNHH", std::to_string(i));
    EXPECT_EQ(ReadSettingText(kKey, "V3.77BMNHH"), "49");
    EXPECT_EQ(OpenUnder(dir.path()).join(' ').toStdString(), "");
    EXPECT_EQ(Bytes(dir.filePath(".settings-backup/notes.txt")), "notes.txt");
}

// Settings in a home on another file system than the temporary folder (a home partition of its
// own, a network home) are written: nothing of a write goes through the temporary folder.
TEST_F(SettingsStoreTest, SettingsOnAnotherFileSystemThanTheTemporaryFolderAreWritten) {
    struct stat temporary {};
    ASSERT_EQ(stat(QFile::encodeName(QDir::tempPath()).constData(), &temporary), 0);
    QString elsewhere;
    for (const QString& candidate : {QStringLiteral("/dev/shm"), QStringLiteral("/run/user/%1").arg(getuid()),
                                     QStringLiteral("/var/tmp"), QDir::homePath(), QDir::currentPath()}) {
        struct stat at {};
        if (stat(QFile::encodeName(candidate).constData(), &at) == 0 && at.st_dev != temporary.st_dev &&
            access(QFile::encodeName(candidate).constData(), W_OK) == 0) {
            elsewhere = candidate;
            break;
        }
    }
    if (elsewhere.isEmpty()) GTEST_SKIP() << "no writable folder on another file system than " << QDir::tempPath().toStdString();
    QTemporaryDir home(elsewhere + "/lab-home-XXXXXX");
    ASSERT_TRUE(home.isValid());
    const QString path = home.filePath(".config/circuitlab/settings.ini");
    SetSettingsFile(path);
    WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
    WriteSettingText(kKey, "名称", "电源");
    EXPECT_EQ(ReadAfresh(path, "V3.77XSYJBQ"), "Z") << elsewhere.toStdString();
    EXPECT_EQ(ReadAfresh(path, "名称"), "电源") << elsewhere.toStdString();
    EXPECT_EQ(LeftBeside(path).join(' ').toStdString(), "");
}

// Under a limit on the size of files below the settings' own size, a write keeps them whole,
// even one that makes them shorter: the copy of the settings it starts from is cut too.
TEST_F(SettingsStoreTest, AWriteUnderALimitBelowTheSettingsSizeKeepsThemWhole) {
    const QString path = dir.filePath("settings.ini");
    SetSettingsFile(path);
    const std::map<std::string, std::string> others = {{"V3.77BMNHH", "999"}, {"V3.77XSYJBQ", "Z"}, {"名称", "电源"}};
    WriteSettingText(kKey, "A", std::string(300, 'a'));
    for (const auto& [name, value] : others) WriteSettingText(kKey, name, value);
    const std::string before = Bytes(path);
    UnderFileSizeLimit(before.size() - 20, [&]() -> std::string {
        WriteSettingText(kKey, "A", "short");
        const std::string now = Bytes(path);
        if (now == before) return "";
        std::string wrong;
        for (const auto& [name, value] : others)
            if (ReadAfresh(path, name) != value) wrong += name + " lost; ";
        if (ReadAfresh(path, "A") != "short") wrong += "the value written not whole";
        return wrong;
    });
    EXPECT_EQ(LeftBeside(path).join(' ').toStdString(), "");
}

// A folder named like a write's scratch folder and holding what a write leaves, yet not left
// by one of this user's writes: another user's, or another file system's mounted there. Its
// files stay.
TEST_F(SettingsStoreTest, AFolderOfAnotherUserOrFileSystemIsNoLeftover) {
    const QString path = dir.filePath("settings.ini");
    SetSettingsFile(path);
    WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
    const QString mounted = dir.filePath(".settings-Mountd"), others = dir.filePath(".settings-Others");
    ASSERT_TRUE(QDir().mkpath(mounted));
    RunInChild([&](const ChildFail& fail) {
        const bool root = geteuid() == 0;
        if (!MountTmpfsInChild(QFile::encodeName(mounted).toStdString(), "64k")) return kNoChildSetUp;
        QStringList planted = {mounted + "/written"};
        if (root) {
            if (!Plant(others, {"written"}) || chown(QFile::encodeName(others).constData(), 65534, 65534) != 0)
                return kNoChildSetUp;
            planted << others + "/written";
        }
        if (!Plant(mounted, {"written"})) return kNoChildSetUp;
        WriteSettingText(kKey, "名称", "电源");
        if (ReadAfresh(path, "名称") != "电源") fail("the write was not made");
        for (const QString& file : planted)
            if (Bytes(file) != "written") fail(QDir(dir.path()).relativeFilePath(file).toStdString() + " was removed");
        return 0;
    });
}
