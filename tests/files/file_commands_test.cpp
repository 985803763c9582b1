// New, Open, Save and the experiment picture, with scripted dialogs and real files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/menus.h"
#include "app/model.h"
#include "app/services.h"
#include "files/experiment_text.h"
#include "files/experiment_wrapper.h"
#include "files/file_commands.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_access.h"
#include "platform/gbk.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "run_in_child.h"

namespace {

class FilesCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetSettingsFile(dir.filePath("settings.ini"));
        InstallDialogScript(&script);
        SetShellOpenRecorder(&opened);
    }
    void TearDown() override {
        InstallDialogScript(nullptr);
        SetShellOpenRecorder(nullptr);
        SetSettingsFile(QString());
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    static void WriteBytes(const QString& path, const std::string& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static std::string ReadBytes(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        QByteArray b = f.readAll();
        return std::string(b.constData(), static_cast<size_t>(b.size()));
    }

    // A small experiment: source, lamp, two wires, modified.
    static void BuildExperiment() {
        ComponentRecord source;
        source.name = "电源1", source.kind = "电源", source.voltage = 6, source.left = 10;
        ComponentRecord lamp;
        lamp.name = "电灯1", lamp.kind = "电灯", lamp.resistance = 10, lamp.ratedVoltage = 6;
        lamp.state = 3;  // bright, as the solve after opening leaves a 6 V lamp on 6 V
        lamp.left = 200, lamp.top = 50;
        gComponents.Append(source);
        gComponents.Append(lamp);
        gWires.Append({"电源1∧", "电灯1∨", "1|2┇3|4┇", 255});
        gWires.Append({"电灯1∧", "电源1∨", "5|6┇7|8┇", 0});
        gKindSerials[1] = 1, gKindSerials[3] = 1;
        gSourceEmf = 6;
        gModified = 1;
    }

    // The text of n components, resistors but for a last multimeter where there are probe
    // contacts, and of w wires (half of them loose) on the first one, with the probe contacts
    // on its terminals by turns.
    static std::string Experiment(int n, int w, int contacts = 0) {
        std::string text;
        for (int k = 1; k <= n; ++k)
            text += contacts > 0 && k == n ? "多用表1■多用表■1■1■0■0■225■90■0■0■0■假■0■0■0■0‖"
                                           : "电阻" + std::to_string(k) + "■电阻■0■0■0■0■0■10■0■0■0■假■0■0■0■0‖";
        for (int k = 1; k <= w / 2; ++k) text += "电阻1∧⊙电阻1∨⊙1|2┇3|4┇⊙0‖";
        for (int k = 1; k <= contacts; ++k) text += k % 2 ? "多用表1∧⊙电阻1∧⊙⊙0‖" : "多用表1∨⊙电阻1∨⊙⊙0‖";
        for (int k = w / 2 + 1; k <= w; ++k) text += "电阻1∧◎◎1|2┇3|4┇◎0‖";
        return text;
    }

    // A text of exactly `size` bytes: a resistor and wires on it whose paths of short
    // vertices ("1|2", some "10|2" to make up the odd bytes) fill the rest.
    static std::string ExperimentOfSize(size_t size) {
        std::string text = Experiment(1, 0);
        const std::string head = "电阻1∧⊙电阻1∨⊙", tail = "⊙0‖", vertex = "1|2┇", longer = "10|2┇";
        constexpr size_t kVertices = 4000;
        auto path = [&](size_t vertices, size_t longerOnes) {
            std::string p;
            for (size_t k = 0; k < vertices; ++k) p += k < longerOnes ? longer : vertex;
            return p;
        };
        for (;;) {
            const size_t room = size - text.size() - head.size() - tail.size();
            if (room < 2 * kVertices * vertex.size()) {
                text += head + path(room / vertex.size(), room % vertex.size()) + tail;
                return text;
            }
            text += head + path(kVertices, 0) + tail;
        }
    }

    using Fail = ChildFail;

    // The names in a folder, hidden ones too (a temporary file left behind).
    static QStringList Listing(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // Saves of each size over a file that holds goodBytes: each fails and leaves the file
    // so, and its folder as it was.
    static void ExpectSavesFail(const QString& path, const std::string& goodBytes,
                                std::initializer_list<size_t> sizes, const Fail& fail) {
        const QStringList before = Listing(QFileInfo(path).path());
        for (size_t size : sizes) {
            const std::string save = "a save of " + std::to_string(size) + " bytes ";
            if (WriteWholeFile(path, std::string(size, 'n'))) fail(save + "succeeded");
            if (ReadBytes(path) != goodBytes) fail(save + "changed the file");
            if (Listing(QFileInfo(path).path()) != before) fail(save + "left its folder changed");
        }
    }
    // The present experiment saved over that file through the program.
    void ExpectProgramSaveFails(const QString& path, const std::string& goodBytes, const Fail& fail) {
        script.calls.clear();
        script.fileAnswers = {path};
        if (SaveExperimentAs() != 0) fail("the save was reported as done");
        if (gModified != 1) fail("the experiment no longer counts as modified");
        if (Kinds() != std::vector<std::string>{"save", kSaveFailedText}) fail("the failure was not shown");
        if (ReadBytes(path) != goodBytes) fail("the save through the program changed the file");
    }

    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const DialogCall& c : script.calls) kinds.push_back(c.kind == "message" ? c.text : c.kind);
        return kinds;
    }

    QTemporaryDir dir;
    DialogScript script;
    std::vector<QString> opened;
};

}  // namespace

TEST_F(FilesCommands, SaveThenOpenGivesTheExperimentBack) {
    BuildExperiment();
    const std::string text = SerializeExperimentText();
    script.fileAnswers = {Path("实验.aie")};
    EXPECT_EQ(SaveExperimentAs(), 1);
    EXPECT_EQ(gModified, 0);
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].kind, "save");
    EXPECT_EQ(script.calls[0].title, "保存实验文件：");
    EXPECT_EQ(script.calls[0].text, "电路实验文件(*.aie)|*.aie");
    EXPECT_EQ(ReadBytes(Path("实验.aie")), EncryptBytes(text, kDefaultExperimentPassword));

    InitGlobals();
    gCurrentTool = "电阻";
    script.calls.clear();
    script.fileAnswers = {Path("实验.aie")};
    OpenExperimentFile();
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].kind, "open");
    EXPECT_EQ(script.calls[0].title, "打开实验文件：");
    EXPECT_EQ(script.calls[0].text, "电路实验文件(*.aie)|*.aie");
    EXPECT_EQ(SerializeExperimentText(), text);
    EXPECT_EQ(gSourceEmf, 6.0);
    EXPECT_EQ(gKindSerials[3], 1);
    EXPECT_EQ(gCurrentTool, "");
    EXPECT_TRUE(IsControlChecked("单选框_选择"));
    EXPECT_FALSE(IsControlChecked("单选框_电源"));
    EXPECT_EQ(GetControlPointer("显示画板"), kPointerDefault);
    EXPECT_EQ(gModified, 0);

    // Save after Open asks for a name again.
    script.calls.clear();
    EXPECT_EQ(SaveExperimentAs(), 0);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"save"});
}

TEST_F(FilesCommands, FailedSaveIsReportedAndKeepsTheExperimentModified) {
    BuildExperiment();
    WriteBytes(Path("old.aie"), "old contents");
    QDir(dir.path()).mkdir("folder");
    // A pipe stands for any target that is not a regular file (a device chosen in the
    // dialog): it must not be replaced by a regular file.
    ASSERT_EQ(mkfifo(Path("pipe").toLocal8Bit().constData(), 0600), 0);
    for (const char* target : {"missing/实验.aie", "folder", "pipe"}) {
        script.calls.clear();
        script.fileAnswers = {Path(target)};
        EXPECT_EQ(SaveExperimentAs(), 0) << target;
        EXPECT_EQ(gModified, 1) << target;
        EXPECT_EQ(Kinds(), (std::vector<std::string>{"save", kSaveFailedText})) << target;
        EXPECT_EQ(script.calls[1].title, "提示");
    }
    EXPECT_EQ(ReadBytes(Path("old.aie")), "old contents");
    EXPECT_EQ(ReadBytes(Path("missing/实验.aie")), "<missing>");
    EXPECT_TRUE(QFileInfo(Path("pipe")).isSymLink() == false && !QFileInfo(Path("pipe")).isFile());
    struct stat st{};
    ASSERT_EQ(stat(Path("pipe").toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A full disk: a small file system filled to the last byte, in a mount namespace of a child
// process's own. Whatever its size, a save that cannot put every byte on the disk fails, says
// so, and leaves the earlier file byte for byte and the remembered folder as they were; so
// does a save on a disk that fills during the write.
TEST_F(FilesCommands, SaveOnAFullDiskKeepsTheEarlierFile) {
    const QString disk = Path("disk");
    ASSERT_TRUE(QDir(dir.path()).mkdir("disk"));
    RunInChild([&](const Fail& fail) {
        if (!MountTmpfsInChild(disk.toLocal8Bit().toStdString(), "64k")) return kNoChildSetUp;
        const QString good = disk + "/实验.aie";
        const std::string goodBytes(1128, 'g');
        WriteBytes(good, goodBytes);
        const QByteArray filler = (disk + "/filler").toLocal8Bit();
        {
            // Filled to the last byte: chunks down to one byte until none is taken.
            int fd = open(filler.constData(), O_WRONLY | O_CREAT, 0600);
            const std::string chunk(4096, 'f');
            for (size_t n = chunk.size(); n > 0; n /= 2)
                while (write(fd, chunk.data(), n) == static_cast<ssize_t>(n)) {}
            close(fd);
        }
        ExpectSavesFail(good, goodBytes, {1, 64, 4096, 16384, 16385, 100000}, fail);
        // Through the program: a one-component experiment over the good file.
        BuildExperiment();
        gComponents.Remove(2);
        gWires.Remove(2), gWires.Remove(1);
        ExpectProgramSaveFails(good, goodBytes, fail);
        script.calls.clear();
        SaveExperimentAs();
        if (script.calls.empty() || script.calls[0].folder == disk) fail("the full disk's folder was remembered");
        // The help document is written once and never replaced: never an empty one.
        SetUserDataFolder(disk + "/data");
        if (QFileInfo::exists(EnsureHelpDocument())) fail("a help document was left on the full disk");

        // A disk that fills during the write: a few pages free, fewer than the save needs, so
        // that the system takes the first bytes and then no more.
        struct stat st {};
        if (stat(filler.constData(), &st) != 0 || truncate(filler.constData(), st.st_size - 8192) != 0)
            fail("no room was made");
        struct statvfs room {};
        statvfs(disk.toLocal8Bit().constData(), &room);
        const size_t freeBytes = room.f_bavail * room.f_frsize;
        if (freeBytes == 0 || freeBytes >= 16385) fail("the disk has " + std::to_string(freeBytes) + " bytes free");
        ExpectSavesFail(good, goodBytes, {16385, 100000}, fail);
        return 0;
    });
}

// A save that the system takes only in part (here a limit on the size of a file, ulimit -f;
// a disk that fills during the write does the same): the first bytes are taken and then no
// more. With the program's own start-up handling of the limit, and nothing of the test's, a
// write past it fails instead of ending the process: every file the program writes keeps
// the earlier one, leaves no temporary behind and says so where the user asked for it; a
// save that fits is written.
TEST_F(FilesCommands, SaveTakenOnlyInPartKeepsTheEarlierFile) {
    constexpr size_t kLimit = 100;
    const QString good = Path("实验.aie");
    const std::string goodBytes(1128, 'g');
    WriteBytes(good, goodBytes);
    // Settings already beyond the limit: any change of them is refused.
    WriteSettingText(kExperimentSettingsPath, "Earlier", std::string(kLimit, 'e'));
    const std::string settingsBytes = ReadBytes(Path("settings.ini"));
    BuildExperiment();
    CanvasCreate(NamedCanvas("元件画板"), 40, 30);
    ASSERT_GT(EncryptBytes(SerializeExperimentText(), ExperimentPassword()).size(), kLimit);
    RunInChild([&](const Fail& fail) {
        // As a process starts: the limit's signal would end it.
        signal(SIGXFSZ, SIG_DFL);
        LetWritesFailAtTheFileSizeLimit();
        const rlimit limit{kLimit, kLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return kNoChildSetUp;
        const QStringList before = Listing(dir.path());
        ExpectSavesFail(good, goodBytes, {kLimit + 1, 4096, 100000}, fail);
        ExpectProgramSaveFails(good, goodBytes, fail);
        script.calls.clear();
        script.fileAnswers = {Path("图.bmp")};
        SaveSimulationPicture();
        if (Kinds() != std::vector<std::string>{"save", kPictureFailedText}) fail("the picture's failure was not shown");
        SetUserDataFolder(Path("data"));
        if (QFileInfo::exists(EnsureHelpDocument())) fail("a help document was left");
        SetDesktopFolder(Path("desktop"));
        CreateDesktopShortcutIfMoved(QStringLiteral("/opt/lab/circuitlab"));
        if (!Listing(Path("desktop")).isEmpty()) fail("a desktop launcher was left");
        WriteSettingText(kExperimentSettingsPath, "Later", "value");
        if (ReadBytes(Path("settings.ini")) != settingsBytes) fail("the settings were changed");
        QDir(dir.path()).rmdir("data"), QDir(dir.path()).rmdir("desktop");
        if (Listing(dir.path()) != before) fail("the folder was left changed");
        const std::string fits(kLimit, 'n');
        if (!WriteWholeFile(good, fits) || ReadBytes(good) != fits) fail("a save that fits was not written");
        return 0;
    });
}

// The program never writes a file that its own open refuses: the largest file that opens is
// saved and opens again; one more byte of text (a vertex moved from 1 to 10 by a drag) would
// make a larger file, and the save is refused before anything is written, saying why, with
// the earlier file kept and the experiment still modified.
TEST_F(FilesCommands, SaveBeyondWhatTheOpenTakesIsRefused) {
    const size_t largest = static_cast<size_t>(kMaxExperimentFileSize) - 4;  // the wrapper's length field
    const std::string text = ExperimentOfSize(largest);
    ASSERT_EQ(text.size(), largest);
    ASSERT_EQ(EncryptBytes(text, kDefaultExperimentPassword).size(), static_cast<size_t>(kMaxExperimentFileSize));
    WriteBytes(Path("largest.aie"), EncryptBytes(text, kDefaultExperimentPassword));
    script.fileAnswers = {Path("largest.aie"), Path("saved.aie"), Path("saved.aie")};
    OpenExperimentFile();
    ASSERT_TRUE(SerializeExperimentText() == text);
    gModified = 1;
    EXPECT_EQ(SaveExperimentAs(), 1);
    const std::string saved = ReadBytes(Path("saved.aie"));
    EXPECT_EQ(saved.size(), static_cast<size_t>(kMaxExperimentFileSize));
    InitGlobals();
    OpenExperimentFile();
    EXPECT_TRUE(SerializeExperimentText() == text) << "the saved file did not open whole";
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"open", "save", "open"}));

    WireRecord& wire = gWires[1];
    wire.path.insert(wire.path.find('|'), "0");
    ASSERT_EQ(SerializeExperimentText().size(), largest + 1);
    gModified = 1;
    const QStringList before = Listing(dir.path());
    for (const char* target : {"saved.aie", "new.aie"}) {
        script.calls.clear();
        script.fileAnswers = {Path(target)};
        EXPECT_EQ(SaveExperimentAs(), 0) << target;
        EXPECT_EQ(Kinds(), (std::vector<std::string>{"save", kSaveTooLargeText})) << target;
        EXPECT_EQ(script.calls.back().title, "提示");
        EXPECT_EQ(gModified, 1) << target;
    }
    EXPECT_TRUE(ReadBytes(Path("saved.aie")) == saved) << "the earlier file was changed";
    EXPECT_EQ(Listing(dir.path()).join(' ').toStdString(), before.join(' ').toStdString()) << "nothing was written";
}

TEST_F(FilesCommands, NewAndOpenStopWhenTheOfferedSaveFails) {
    BuildExperiment();
    script.messageAnswers = {kResultYes, kResultOk};
    script.fileAnswers = {Path("missing/a.aie")};
    OnNewExperimentMenu();
    EXPECT_EQ(gComponents.Size(), 2);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{kSaveQuestionText, "save", kSaveFailedText}));
    EXPECT_EQ(script.calls[0].title, "询问：");
    EXPECT_EQ(script.calls[0].style, kStyleQuestion);

    script.calls.clear();
    script.messageAnswers = {kResultYes, kResultOk};
    script.fileAnswers = {Path("missing/a.aie"), Path("never.aie")};
    OnOpenExperimentMenu();
    EXPECT_EQ(gComponents.Size(), 2);
    EXPECT_EQ(gModified, 1);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{kSaveQuestionText, "save", kSaveFailedText}));
}

TEST_F(FilesCommands, CancelledSaveDialogStopsNewAndOpen) {
    BuildExperiment();
    const std::string before = SerializeExperimentText();
    script.messageAnswers = {kResultYes};
    OnNewExperimentMenu();  // Yes, then the save dialog is cancelled: the experiment stays
    EXPECT_EQ(SerializeExperimentText(), before);
    EXPECT_EQ(gModified, 1);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{kSaveQuestionText, "save"}));

    script.calls.clear();
    script.messageAnswers = {kResultYes};
    script.fileAnswers = {QString(), Path("other.aie")};
    OnOpenExperimentMenu();  // save cancelled: no open dialog follows
    EXPECT_EQ(Kinds(), (std::vector<std::string>{kSaveQuestionText, "save"}));
    script.fileAnswers.clear();
    EXPECT_EQ(SerializeExperimentText(), before);
    EXPECT_EQ(gModified, 1);

    // Yes and a file chosen: saved, then the command goes on.
    script.calls.clear();
    script.messageAnswers = {kResultYes};
    script.fileAnswers = {Path("kept.aie")};
    OnNewExperimentMenu();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{kSaveQuestionText, "save"}));
    EXPECT_EQ(gComponents.Size(), 0);
    EXPECT_EQ(gModified, 0);
    EXPECT_NE(ReadBytes(Path("kept.aie")), "<missing>");

    BuildExperiment();
    // Answered No: nothing is saved and the new experiment is begun.
    script.calls.clear();
    script.messageAnswers = {kResultNo};
    OnNewExperimentMenu();
    EXPECT_EQ(Kinds(), std::vector<std::string>{kSaveQuestionText});
    EXPECT_EQ(gComponents.Size(), 0);

    // Withdrawn with Escape or the close box: neither saved nor discarded, nothing opened.
    BuildExperiment();
    const std::string modified = SerializeExperimentText();
    for (void (*command)() : {OnNewExperimentMenu, OnOpenExperimentMenu}) {
        script.calls.clear();
        script.messageAnswers = {kResultCancel};
        script.fileAnswers = {Path("kept.aie")};
        command();
        EXPECT_EQ(Kinds(), std::vector<std::string>{kSaveQuestionText});
        EXPECT_EQ(SerializeExperimentText(), modified);
        EXPECT_EQ(gModified, 1);
    }
    script.fileAnswers.clear();
    gModified = 0;

    // Unmodified: nothing is asked.
    script.calls.clear();
    OnOpenExperimentMenu();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"open"});
}

TEST_F(FilesCommands, FailedOpenKeepsThePresentExperiment) {
    const std::string password = kDefaultExperimentPassword;
    std::vector<std::string> old(15, "0");
    old[0] = "电灯3", old[1] = "电灯";
    std::string legacy;
    for (const std::string& f : old) legacy += f + "■";
    legacy += "‖";
    WriteBytes(Path("short.aie"), std::string(15, 'x'));
    WriteBytes(Path("other-key.aie"), EncryptBytes("电灯1■电灯■0■0■0■0■0■10■0■6■0■假■0■0■0■0‖", "☆☆☆☆☆☆☆"));
    WriteBytes(Path("no-records.aie"), EncryptBytes("hello, world", password));
    WriteBytes(Path("legacy.aie"), EncryptBytes(legacy, password));
    WriteBytes(Path("nothing-usable.aie"),
               EncryptBytes("电炉1■电炉■0■0■0■0■0■10■0■6■0■假■0■0■0■0‖电炉1∧⊙电炉1∨⊙1|2┇⊙0‖", password));
    QDir(dir.path()).mkdir("folder.aie");
    WriteBytes(Path("many-components.aie"), EncryptBytes(Experiment(kMaxComponents + 1, 0), password));
    // Probe contacts come on top of the wires, never in their place.
    WriteBytes(Path("many-wires.aie"), EncryptBytes(Experiment(1, kMaxWires + 1), password));
    WriteBytes(Path("many-contacts.aie"),
               EncryptBytes(Experiment(2, kMaxWires, kMaxProbeContacts + 1), password));
    {
        QFile big(Path("big.aie"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kMaxExperimentFileSize + 1));
    }
    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        {"missing.aie", kOpenUnreadableText},   {"folder.aie", kOpenNotRegularText},
        {"big.aie", kOpenFileTooLargeText},     {"short.aie", kOpenMalformedText},
        {"other-key.aie", kOpenMalformedText},  {"no-records.aie", kOpenMalformedText},
        {"legacy.aie", kLegacyFileText},        {"nothing-usable.aie", kOpenMalformedText},
        {"many-components.aie", kOpenTooLargeText}, {"many-wires.aie", kOpenTooLargeText},
        {"many-contacts.aie", kOpenTooLargeText},
    };
    for (const Case& c : cases) {
        InitGlobals();
        BuildExperiment();
        const std::string before = SerializeExperimentText();
        script.calls.clear();
        script.fileAnswers = {Path(c.file)};
        OpenExperimentFile();
        EXPECT_EQ(SerializeExperimentText(), before) << c.file;
        EXPECT_EQ(gModified, 1) << c.file;
        EXPECT_EQ(Kinds(), (std::vector<std::string>{"open", c.message})) << c.file;
    }
}

TEST_F(FilesCommands, LargestExperimentOpens) {
    const std::string text = Experiment(kMaxComponents, kMaxWires, kMaxProbeContacts);
    WriteBytes(Path("largest.aie"), EncryptBytes(text, kDefaultExperimentPassword));
    script.fileAnswers = {Path("largest.aie")};
    OpenExperimentFile();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"open"});
    EXPECT_EQ(gComponents.Size(), kMaxComponents);
    EXPECT_EQ(gWires.Size() + gLooseWires.Size(), kMaxWires + kMaxProbeContacts);
    EXPECT_EQ(SerializeExperimentText(), text);
}

// The experiment dialogs and the picture dialog each start where their kind last ended,
// the first time (or when that folder is gone) in the documents folder, or in the home
// folder where there is none; never in the program's working folder.
TEST_F(FilesCommands, DialogsStartInTheFolderLastUsedForThem) {
    // A home of the test's own, without a list of the user's folders, so that the documents
    // folder is home/Documents.
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    QDir(dir.path()).mkpath("home/Documents");
    qputenv("HOME", Path("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Path("home/.config").toLocal8Bit());
    struct Restore {
        QByteArray home, config;
        ~Restore() {
            qputenv("HOME", home);
            if (config.isNull()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", config);
        }
    } restore{home, config};
    const QString documents = Path("home/Documents");
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
    QDir(dir.path()).mkdir("lessons");
    QDir(dir.path()).mkdir("pictures");
    BuildExperiment();
    CanvasCreate(NamedCanvas("元件画板"), 40, 30);
    auto folderOfLastCall = [&] { return script.calls.back().folder; };

    script.fileAnswers = {Path("lessons/实验.aie")};
    SaveExperimentAs();
    EXPECT_EQ(script.calls[0].folder, documents);
    OpenExperimentFile();  // cancelled: the folder stays
    EXPECT_EQ(folderOfLastCall(), Path("lessons"));
    script.fileAnswers = {Path("pictures/图.bmp")};
    script.messageAnswers = {kResultNo};
    SaveSimulationPicture();
    EXPECT_EQ(script.calls[2].kind, "save");
    EXPECT_EQ(script.calls[2].folder, documents) << "pictures remember their own folder";
    SaveSimulationPicture();
    EXPECT_EQ(folderOfLastCall(), Path("pictures"));
    SaveExperimentAs();
    EXPECT_EQ(folderOfLastCall(), Path("lessons"));

    // A save that failed (here: a folder that is not there) leaves the folder as it was.
    script.fileAnswers = {Path("gone/实验.aie")};
    EXPECT_EQ(SaveExperimentAs(), 0);
    script.fileAnswers = {Path("gone/图.bmp")};
    SaveSimulationPicture();
    SaveExperimentAs();
    EXPECT_EQ(folderOfLastCall(), Path("lessons"));
    SaveSimulationPicture();
    EXPECT_EQ(folderOfLastCall(), Path("pictures"));

    QDir(Path("lessons")).removeRecursively();
    OpenExperimentFile();
    EXPECT_EQ(folderOfLastCall(), documents) << "a folder that is gone";

    // No documents folder: the home folder, for a remembered folder that is gone as well.
    QDir(documents).removeRecursively();
    OpenExperimentFile();
    EXPECT_EQ(folderOfLastCall(), Path("home"));
    QDir(Path("pictures")).removeRecursively();
    SaveSimulationPicture();
    EXPECT_EQ(folderOfLastCall(), Path("home"));
    EXPECT_NE(folderOfLastCall(), QDir::currentPath());
}

TEST_F(FilesCommands, EmptyFileIsTheEmptyExperiment) {
    BuildExperiment();
    gModified = 0;
    InitGlobals();
    EXPECT_EQ(SaveExperimentAs(), 0);  // cancelled: nothing written
    script.fileAnswers = {Path("empty.aie")};
    EXPECT_EQ(SaveExperimentAs(), 1);
    EXPECT_EQ(ReadBytes(Path("empty.aie")), "");

    BuildExperiment();
    script.calls.clear();
    script.fileAnswers = {Path("empty.aie")};
    OpenExperimentFile();
    EXPECT_EQ(gComponents.Size(), 0);
    EXPECT_EQ(gWires.Size(), 0);
    EXPECT_EQ(gSourceEmf, 0.0);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"open"});
}

TEST_F(FilesCommands, OpenTellsWhatWasLeftOut) {
    const std::string text = "电灯1■电灯■9■0■0■0■0■10■0■6■0■假■0■0■0■0‖电炉1■电炉■0■0■0■0■0■10■0■6■0■假■0■0■0■0‖";
    WriteBytes(Path("damaged.aie"), EncryptBytes(text, kDefaultExperimentPassword));
    script.fileAnswers = {Path("damaged.aie")};
    OpenExperimentFile();
    ASSERT_EQ(gComponents.Size(), 1);
    EXPECT_EQ(gComponents[1].state, 4);
    ASSERT_EQ(script.calls.size(), 2u);
    EXPECT_NE(script.calls[1].text.find("1条记录无效"), std::string::npos);
    EXPECT_NE(script.calls[1].text.find("1个数值超出允许范围"), std::string::npos);
}

TEST_F(FilesCommands, PasswordComesFromTheSetting) {
    EXPECT_EQ(ExperimentPassword(), kDefaultExperimentPassword);
    WriteSettingText(kExperimentSettingsPath, kExperimentPasswordSetting, "");
    EXPECT_EQ(ExperimentPassword(), kDefaultExperimentPassword);

    BuildExperiment();
    script.fileAnswers = {Path("default.aie")};
    ASSERT_EQ(SaveExperimentAs(), 1);
    WriteSettingText(kExperimentSettingsPath, kExperimentPasswordSetting, "○○○○○○○");
    EXPECT_EQ(ExperimentPassword(), "○○○○○○○");
    script.fileAnswers = {Path("other.aie")};
    ASSERT_EQ(SaveExperimentAs(), 1);
    EXPECT_EQ(DecryptBytes(ReadBytes(Path("other.aie")), "○○○○○○○"), SerializeExperimentText());

    // A file of the default key is not one of this deployment's.
    script.calls.clear();
    script.fileAnswers = {Path("default.aie")};
    OpenExperimentFile();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"open", kOpenMalformedText}));
}

TEST_F(FilesCommands, PictureIsBmpDataAndOfferedForViewing) {
    Canvas& canvas = NamedCanvas("元件画板");
    CanvasCreate(canvas, 40, 30);
    script.fileAnswers = {Path("图.jpg")};
    script.messageAnswers = {kResultYes};
    SaveSimulationPicture();
    ASSERT_EQ(script.calls.size(), 2u);
    EXPECT_EQ(script.calls[0].kind, "save");
    EXPECT_EQ(script.calls[0].title, "保存模拟图片：");
    EXPECT_EQ(script.calls[0].text,
              "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*");
    EXPECT_EQ(script.calls[1].text, kPictureSavedQuestion);
    EXPECT_EQ(script.calls[1].title, "信息：");
    EXPECT_EQ(script.calls[1].style, kStyleQuestion);
    std::string bytes = ReadBytes(Path("图.jpg"));
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes, std::string(CanvasGetPicture(canvas).constData(), bytes.size()));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Path("图.jpg"));

    // No: nothing opened. A failed write: no success question at all.
    script.calls.clear();
    script.fileAnswers = {Path("b.bmp"), Path("missing/c.bmp")};
    script.messageAnswers = {kResultNo};
    SaveSimulationPicture();
    SaveSimulationPicture();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"save", kPictureSavedQuestion, "save", kPictureFailedText}));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(ReadBytes(Path("missing/c.bmp")), "<missing>");

    // Yes, but no program can open it: a message names the file, which stays saved.
    script.calls.clear();
    SetShellOpenRecorder(&opened, false);
    script.fileAnswers = {Path("d.bmp")};
    script.messageAnswers = {kResultYes};
    SaveSimulationPicture();
    ASSERT_EQ(script.calls.size(), 3u);
    EXPECT_EQ(script.calls[2].text, kPictureNotOpenedText + FromQString(QDir::toNativeSeparators(Path("d.bmp"))));
    EXPECT_EQ(script.calls[2].title, "提示");
    EXPECT_EQ(ReadBytes(Path("d.bmp")).substr(0, 2), "BM");
}
