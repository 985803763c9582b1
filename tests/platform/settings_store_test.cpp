// The settings store under what a user's machine can do to a write: a kill at any moment, a
// second copy of the program writing at the same time, a limit on the size of files, a home
// folder without its settings folder yet.
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <fcntl.h>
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

// The names beside the settings file that are neither the file nor a lock file (a lock file
// holds no setting).
QStringList LeftBeside(const QString& settingsFile) {
    QStringList left;
    const QFileInfo file(settingsFile);
    for (const QString& name :
         QDir(file.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (name != file.fileName() && !name.endsWith(QLatin1String(".lock"))) left << name;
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
std::string ReadAfresh(const QString& path, const std::string& name) {
    static int copies = 0;
    const QString copy = path + ".fresh" + QString::number(getpid()) + "-" + QString::number(++copies);
    QFile::remove(copy);
    if (!QFile::copy(path, copy)) return "<no file>";
    const QString before = path;
    SetSettingsFile(copy);
    const std::string value = ReadSettingText(kKey, name, "<none>");
    SetSettingsFile(before);
    QFile::remove(copy);
    return value;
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
// file that is a link to one kept elsewhere stays a link and its target takes the settings,
// and a file readable by its owner alone stays so (it holds the experiment files' key).
// What killed writes left is cleared on both sides of the link.
TEST_F(SettingsStoreTest, AWriteKeepsTheFilesLinkAndPermissions) {
    const QString kept = dir.filePath("dotfiles/settings.ini"), path = dir.filePath("config/settings.ini");
    SetSettingsFile(kept);
    WriteSettingText(kKey, "V3.77XSYJBQ", "Z");
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    ASSERT_TRUE(QFile::link("../dotfiles/settings.ini", path));
    // A scratch folder a killed write of an earlier build left beside the link, and one of
    // this build beside the file written.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config/.settings-e4rLy1")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("dotfiles/.settings-k1lLed")));
    SetSettingsFile(path);
    WriteSettingText(kKey, "名称", "电源");
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadSettingText(kKey, "名称"), "电源");
    EXPECT_EQ(ReadSettingText(kKey, "V3.77XSYJBQ"), "Z");
    EXPECT_EQ(QFile::permissions(kept), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(LeftBeside(path).join(' ').toStdString(), "");
    EXPECT_EQ(LeftBeside(kept).join(' ').toStdString(), "");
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

    // What a write killed at its worst moment leaves, planted: a lock file made and not yet
    // written into (the toolkit takes such a file as another's lock for 30 seconds), and a
    // scratch folder with a whole copy of the settings in it.
    {
        QFile lock(path + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("config/.settings-k1lLed")));
        ASSERT_TRUE(QFile::copy(path, dir.filePath("config/.settings-k1lLed/written")));
        QElapsedTimer planted;
        planted.start();
        WriteSettingText(kKey, "Planted", "value");
        ASSERT_LT(planted.elapsed(), 10000) << "the write waited on a lock file left empty";
        ASSERT_EQ(LeftBeside(path).join(' ').toStdString(), "");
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
