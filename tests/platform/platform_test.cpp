#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include "platform/accessible_name.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace {
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;    // Windows colour values: red in the low byte
constexpr int kBlue = 0xFF0000;

// The working folder for a test's span.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : before_(QDir::currentPath()) {
        EXPECT_TRUE(QDir::setCurrent(folder));
    }
    ~WorkingFolder() { QDir::setCurrent(before_); }

private:
    QString before_;
};
}  // namespace

// A relative XDG_CONFIG_HOME or XDG_DATA_HOME ("~/.config" quoted so that the tilde stayed,
// "cfg") names no folder, as the desktop's base-folder rules have it: it is ignored, and the
// folder under the home serves, not one under the program's working folder. An absolute one
// is honoured; an unset or empty one stays so.
TEST(BaseFolders, ARelativeXdgFolderIsIgnoredAndAnAbsoluteOneHonoured) {
    struct Case {
        const char* variable;
        QStandardPaths::StandardLocation location;
        const char* fallback;  // under the home folder
    };
    const Case cases[] = {{"XDG_CONFIG_HOME", QStandardPaths::GenericConfigLocation, "/.config"},
                          {"XDG_DATA_HOME", QStandardPaths::GenericDataLocation, "/.local/share"}};
    for (const Case& c : cases) {
        const QByteArray before = qgetenv(c.variable);
        const bool wasSet = qEnvironmentVariableIsSet(c.variable);
        const QString home = QDir::homePath() + QLatin1String(c.fallback);
        for (const auto& [value, kept] : std::vector<std::pair<QByteArray, bool>>{
                 {"~/.config", false}, {"cfg", false}, {"./cfg", false}, {"../data", false}, {" /x", false},
                 {"/srv/用户/xdg", true}, {"/", true}, {"", true}}) {
            qputenv(c.variable, value);
            IgnoreRelativeBaseFolders();
            EXPECT_EQ(qEnvironmentVariableIsSet(c.variable) ? qgetenv(c.variable) : QByteArray("<unset>"),
                      kept ? value : QByteArray("<unset>"))
                << c.variable << "=" << value.toStdString();
            const QString expected = kept && !value.isEmpty() ? QFile::decodeName(value) : home;
            EXPECT_EQ(QStandardPaths::writableLocation(c.location), expected) << c.variable << "=" << value.toStdString();
        }
        qunsetenv(c.variable);
        IgnoreRelativeBaseFolders();
        EXPECT_FALSE(qEnvironmentVariableIsSet(c.variable)) << c.variable;
        if (wasSet) qputenv(c.variable, before);
    }
}

TEST(Gbk, RoundTripsThroughQString) {
    const std::string text = "翠岭格物坊 V3.7 ∧∨○◎●┇";
    QString q = ToQString(text);
    EXPECT_EQ(q, QStringLiteral("翠岭格物坊 V3.7 ∧∨○◎●┇"));
    EXPECT_EQ(FromQString(q), text);
    EXPECT_EQ(std::string("电源").size(), 4u) << "narrow literals are GBK bytes";
}

TEST(AccessibleName, ACaptionReadsWithoutWhatOnlyLaysItOut) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"电压(Ⅴ)：", u"电压(Ⅴ)"},        {u" 额定功率(W)： ", u"额定功率(W)"}, {u"刷 新", u"刷新"},
        {u"退　 出", u"退出"},              {u"请输入参数值：", u"请输入参数值"}, {u"&Open", u"Open"},
        {u"R && D:", u"R & D"},             {u"Save as", u"Save as"},            {u"电压 6 V", u"电压 6 V"},
        {u"", u""},
    };
    for (const auto& [caption, name] : cases)
        EXPECT_EQ(AccessibleNameOfCaption(QString::fromUtf16(caption)), QString::fromUtf16(name))
            << QString::fromUtf16(caption).toStdString();
}

TEST(Colour, WindowsValuesHaveRedInTheLowByte) {
    EXPECT_EQ(WinColourToQColor(kRed), QColor(255, 0, 0));
    EXPECT_EQ(QColorToWinColour(QColor(0, 0, 255)), kBlue);
    EXPECT_EQ(RgbToWinColour(0x12, 0x34, 0x56), 0x563412);
}

TEST(Canvas, AndCopyDropsWhiteAndOrCopyKeepsItTheOtherWay) {
    Canvas wires, parts;
    CanvasCreate(wires, 20, 20);
    CanvasCreate(parts, 20, 20);
    wires.penColour = kRed;
    CanvasDrawLine(wires, 0, 5, 19, 5);           // a red wire on white
    parts.penColour = kBlue;
    CanvasDrawLine(parts, 10, 0, 10, 19);         // a blue component stroke on white
    CanvasCopy(parts, 0, 0, 20, 20, wires, 0, 0, kCopyAnd);
    EXPECT_EQ(CanvasGetPixel(parts, 3, 5), kRed) << "white of the wire canvas drops out";
    EXPECT_EQ(CanvasGetPixel(parts, 10, 12), kBlue);
    EXPECT_EQ(CanvasGetPixel(parts, 10, 5), 0) << "red AND blue is black";
    EXPECT_EQ(CanvasGetPixel(parts, 3, 3), kWhite);

    Canvas dark;
    CanvasCreate(dark, 4, 4);
    dark.backColour = 0;
    CanvasClear(dark);
    CanvasSetPixel(dark, 1, 1, kRed);
    Canvas target;
    CanvasCreate(target, 4, 4);
    target.backColour = 0;
    CanvasClear(target);
    CanvasSetPixel(target, 1, 1, kBlue);
    CanvasCopy(target, 0, 0, 4, 4, dark, 0, 0, kCopyOr);
    EXPECT_EQ(CanvasGetPixel(target, 1, 1), kRed | kBlue);
    EXPECT_EQ(CanvasGetPixel(target, 2, 2), 0) << "black leaves OR alone";
}

TEST(Canvas, LinesCoverBothEndsAndBoxesStopBeforeTheirFarCorner) {
    Canvas c;
    CanvasCreate(c, 20, 20);
    CanvasDrawLine(c, 2, 2, 8, 2);
    EXPECT_EQ(CanvasGetPixel(c, 2, 2), 0);
    EXPECT_EQ(CanvasGetPixel(c, 8, 2), 0);
    EXPECT_EQ(CanvasGetPixel(c, 9, 2), kWhite);
    CanvasDrawRectangle(c, 5, 5, 10, 10);
    EXPECT_EQ(CanvasGetPixel(c, 5, 5), 0);
    EXPECT_EQ(CanvasGetPixel(c, 9, 9), 0);
    EXPECT_EQ(CanvasGetPixel(c, 10, 10), kWhite);
}

TEST(Canvas, PictureWithTransparentColourAndCopyModes) {
    QImage img(3, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 255, 255));  // the transparent colour
    img.setPixel(1, 0, qRgb(255, 0, 0));
    img.setPixel(2, 0, qRgb(0, 0, 0));
    int pic = AddPicture(img);
    ASSERT_NE(pic, 0);

    Canvas c;
    CanvasCreate(c, 5, 5);
    CanvasSetPixel(c, 1, 1, kBlue);
    CanvasDrawPicture(c, pic, 1, 1, kCopy, -1, -1, kWhite);
    EXPECT_EQ(CanvasGetPixel(c, 1, 1), kBlue) << "transparent pixel leaves the canvas";
    EXPECT_EQ(CanvasGetPixel(c, 2, 1), kRed);
    EXPECT_EQ(CanvasGetPixel(c, 3, 1), 0);

    CanvasClear(c);
    CanvasSetPixel(c, 2, 1, kBlue);
    CanvasDrawPicture(c, pic, 1, 1, kCopyOr);
    EXPECT_EQ(CanvasGetPixel(c, 2, 1), kRed | kBlue);
    EXPECT_EQ(CanvasGetPixel(c, 1, 1), kWhite);

    FreePicture(pic);
    EXPECT_EQ(PictureImage(pic), nullptr);
    CanvasDrawPicture(c, pic, 0, 0);  // a freed picture draws nothing
}

TEST(Canvas, PictureBytesAreABitmapFile) {
    Canvas c;
    CanvasCreate(c, 7, 3);
    CanvasSetPixel(c, 6, 2, kRed);
    QByteArray bmp = CanvasGetPicture(c);
    ASSERT_GT(bmp.size(), 54);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(bmp, "BMP"));
    EXPECT_EQ(back.size(), QSize(7, 3));
    EXPECT_EQ(QColor(back.pixel(6, 2)), QColor(255, 0, 0));
}

TEST(Canvas, ClearRestoresTheBackgroundPicture) {
    Canvas c;
    CanvasCreate(c, 4, 4);
    c.background = QImage(4, 4, QImage::Format_RGB32);
    c.background.fill(QColor(0, 255, 0));
    CanvasClearRect(c, 0, 0, 2, 2);
    EXPECT_EQ(CanvasGetPixel(c, 1, 1), RgbToWinColour(0, 255, 0));
    EXPECT_EQ(CanvasGetPixel(c, 3, 3), kWhite);
}

TEST(Pictures, JpegDecodesThroughLibjpegAndBrokenDataIsRefused) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 30));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buffer, "JPG", 95));
    QImage decoded = DecodeJpeg(jpeg);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(8, 8));
    EXPECT_NEAR(QColor(decoded.pixel(4, 4)).red(), 200, 6);
    EXPECT_TRUE(DecodeJpeg(jpeg.left(40)).isNull() || DecodeJpeg(jpeg.left(40)).width() == 8);
    EXPECT_EQ(LoadPictureFromBytes(QByteArray("\xFF\xD8garbage", 9)), 0);
    EXPECT_EQ(LoadPictureFromBytes(QByteArray()), 0);
}

TEST(Dialogs, ScriptRecordsCallsAndAnswersInTurn) {
    DialogScript script;
    script.messageAnswers = {kResultNo};
    script.fileAnswers = {QStringLiteral("/tmp/a.aie")};
    InstallDialogScript(&script);
    EXPECT_EQ(ShowMessageBox("当前实验已经被修改，请问是否保存？", "询问：", kStyleQuestion), kResultNo);
    EXPECT_EQ(ShowMessageBox("完成"), kResultOk);
    EXPECT_EQ(ShowMessageBox("继续？", "", kStyleQuestion), kResultYes) << "default answer";
    EXPECT_EQ(ShowSaveFileDialog({"保存实验文件：", "电路实验文件(*.aie)|*.aie", "aie", {}, {}}),
              QStringLiteral("/tmp/a.aie"));
    EXPECT_TRUE(ShowOpenFileDialog({"打开实验文件：", "电路实验文件(*.aie)|*.aie", "aie", {}, {}}).isEmpty())
        << "no prepared path means the dialog was cancelled";
    ASSERT_EQ(script.calls.size(), 5u);
    EXPECT_EQ(script.calls[0].title, "询问：");
    EXPECT_EQ(script.calls[0].style, kStyleQuestion);
    EXPECT_EQ(script.calls[1].title, "信息：") << "the default title";
    EXPECT_EQ(script.calls[3].kind, "save");
    InstallDialogScript(nullptr);
}

// Escape and the close box give neither Yes nor No to a question: No can throw work away.
TEST(Dialogs, EscapeAndTheCloseBoxWithdrawAQuestion) {
    auto button = [](QWidget* box, QMessageBox::StandardButton which) {
        auto* b = qobject_cast<QMessageBox*>(box)->button(which);
        EXPECT_EQ(b->text(), ToQString(which == QMessageBox::Yes ? "是(&Y)" : "否(&N)"));
        return b;
    };
    struct Case {
        const char* how;
        int style;
        std::function<void(QWidget*)> act;
        int answer;
    };
    const Case cases[] = {
        {"Escape", kStyleQuestion, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, kResultCancel},
        {"close box", kStyleQuestion, [](QWidget* w) { w->close(); }, kResultCancel},
        {"是", kStyleQuestion, [&](QWidget* w) { button(w, QMessageBox::Yes)->click(); }, kResultYes},
        {"否", kStyleQuestion, [&](QWidget* w) { button(w, QMessageBox::No)->click(); }, kResultNo},
        {"Escape on a notice", kStyleInformation, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, kResultOk},
    };
    for (const Case& c : cases) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                poll.stop();
                EXPECT_EQ(box->findChildren<QPushButton*>().size(), c.style == kStyleQuestion ? 2 : 1) << c.how;
                c.act(box);
            }
        });
        poll.start(10);
        EXPECT_EQ(ShowMessageBox("当前实验已经被修改，请问是否保存？", "询问：", c.style), c.answer) << c.how;
    }
}

TEST(Dialogs, FilesOfTheProgramsOwnTypesShowTheFiltersName) {
    QTemporaryDir dir;
    for (const char* name : {"实验.aie", "图.BMP", "说明.txt"}) {
        QFile f(dir.filePath(ToQString(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::string experiments = "电路实验文件(*.aie)|*.aie";
    const std::string pictures =
        "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*";
    struct Case {
        const std::string& filter;
        const char* file;
        const char* shown;  // nullptr: the system's type
    };
    const Case cases[] = {
        {experiments, "实验.aie", "电路实验文件"},
        {pictures, "图.BMP", "图片文件"},
        {pictures, "说明.txt", nullptr},   // only "*.*" and a list name it
        {experiments, "图.BMP", nullptr},  // not this filter's type
        {experiments, ".", nullptr},       // a folder
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(ToQString(c.file));
        const QString expected = c.shown ? ToQString(c.shown) : QFileIconProvider().type(QFileInfo(path));
        EXPECT_EQ(FileDialogTypeOf(c.filter, path), expected) << c.file;
    }
}

// A listed file is never read: some files of the system wait for ever on a read (a kernel
// log), which would freeze the dialog. The type comes from the name alone, whatever the
// contents say.
TEST(Dialogs, FileTypesComeFromTheNameAlone) {
    QTemporaryDir dir;
    // Run in the files' own folder, so that a look at their contents finds them even when it
    // is given a name without its folder.
    const WorkingFolder here(dir.path());
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const char* name : {"说明.txt", "无扩展名", "图.bmp"}) {
        QFile f(dir.filePath(ToQString(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    const QString pngType = QMimeDatabase().mimeTypeForName("image/png").comment();
    struct Case {
        const char* file;
        const char* mime;  // what the name alone says
    };
    for (const Case& c : {Case{"说明.txt", "text/plain"}, Case{"无扩展名", "application/octet-stream"},
                          Case{"图.bmp", "image/bmp"}}) {
        const QString type = FileDialogTypeOf("电路实验文件(*.aie)|*.aie", dir.filePath(ToQString(c.file)));
        EXPECT_EQ(type, QMimeDatabase().mimeTypeForName(c.mime).comment()) << c.file;
        EXPECT_NE(type, pngType) << c.file;
    }
}

// Beside each entry of an open or save dialog: a folder the toolkit's folder icon, a drive its
// drive icon, a file the icon of the type its name gives (the type's own, else its family's),
// never one its contents would give. An icon theme of the test's own gives each type a colour;
// the dialog shown is asked for each icon.
TEST(Dialogs, FoldersShowTheFolderIconAndFilesTheIconOfTheirType) {
    QTemporaryDir dir;
    const WorkingFolder here(dir.path());
    const QString theme = dir.filePath("icons/lab/16x16/mimetypes");
    ASSERT_TRUE(QDir().mkpath(theme));
    {
        QFile index(dir.filePath("icons/lab/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=lab\nDirectories=16x16/mimetypes\n\n"
                    "[16x16/mimetypes]\nSize=16\nType=Fixed\n");
    }
    auto swatch = [&](const char* name, QRgb colour) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = theme + '/' + name + ".png";
        EXPECT_TRUE(image.save(file));
        return QIcon(file);
    };
    const QIcon bmp = swatch("image-bmp", qRgb(255, 0, 0));
    const QIcon anyImage = swatch("image-x-generic", qRgb(0, 0, 255));
    const QIcon text = swatch("text-plain", qRgb(0, 160, 0));
    swatch("image-png", qRgb(255, 200, 0));
    struct Theme {
        QStringList paths = QIcon::themeSearchPaths();
        QString name = QIcon::themeName();
        ~Theme() {
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName(name);
        }
    } restore;
    QIcon::setThemeSearchPaths({dir.filePath("icons")});
    QIcon::setThemeName("lab");

    ASSERT_TRUE(QDir(dir.path()).mkdir("lessons"));
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const char* name : {"图.bmp", "图.gif", "说明.txt", "无扩展名"}) {
        QFile f(dir.filePath(ToQString(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    auto picture = [](const QIcon& icon) {
        return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QFileIconProvider toolkit;
    const QIcon folder = toolkit.icon(QFileIconProvider::Folder), file = toolkit.icon(QFileIconProvider::File);
    ASSERT_FALSE(picture(folder) == picture(file)) << "the toolkit gives folders and files one icon: the cases cannot tell them apart";
    struct Case {
        QString path;
        QIcon icon;
    };
    const Case cases[] = {
        {dir.filePath("lessons"), folder},
        {QDir::rootPath(), toolkit.icon(QFileIconProvider::Drive)},
        {dir.filePath(ToQString("图.bmp")), bmp},
        {dir.filePath(ToQString("图.gif")), anyImage},  // no icon of its own in the theme
        {dir.filePath(ToQString("说明.txt")), text},
        {dir.filePath(ToQString("无扩展名")), file},    // a PNG picture by its contents
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        for (const Case& c : cases)
            EXPECT_TRUE(picture(dialog->iconProvider()->icon(QFileInfo(c.path))) == picture(c.icon))
                << c.path.toStdString();
        dialog->reject();
    });
    poll.start(10);
    EXPECT_TRUE(ShowOpenFileDialog({"打开实验文件：", "电路实验文件(*.aie)|*.aie", "aie", {}, dir.path()}).isEmpty());
}

namespace {
using ShowFileDialog = QString (*)(const FileDialogRequest&);

// The program's three file dialogs, starting in a folder.
FileDialogRequest OpenExperiment(const QString& folder) {
    return {"打开实验文件：", "电路实验文件(*.aie)|*.aie", "aie", {}, folder};
}
FileDialogRequest SaveExperiment(const QString& folder) {
    return {"保存实验文件：", "电路实验文件(*.aie)|*.aie", "aie", {}, folder};
}
FileDialogRequest SavePicture(const QString& folder) {
    return {"保存模拟图片：", "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*", "BMP", {},
            folder};
}

// Shows a real file dialog and, once it is up, hands it and its name box to `drive`; a dialog
// still shown afterwards is cancelled. A message of the dialog's ("file not found", "replace
// it?") is closed at once: a failure, or where `messages` is given, kept there. Returns what the
// dialog returned.
QString DriveFileDialog(ShowFileDialog show, const FileDialogRequest& request, const char* what,
                        const std::function<void(QFileDialog&, QLineEdit&)>& drive, QStringList* messages = nullptr) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        // Typed as a user types: into the name box of the active dialog. A name box without the
        // focus has its text replaced by the name of each file the text matches on the way.
        dialog->activateWindow();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!QTest::qWaitForWindowActive(dialog)) ADD_FAILURE() << what << ": the dialog never became active";
        else if (!edit) ADD_FAILURE() << what << ": no name box";
        else if (!edit->hasFocus()) ADD_FAILURE() << what << ": the name box has no focus";
        else drive(*dialog, *edit);
        if (dialog->isVisible()) dialog->reject();
    });
    poll.start(10);
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (messages) *messages << box->text();
            else ADD_FAILURE() << what << ": " << box->text().toStdString();
            box->reject();
        }
    });
    boxes.start(10);
    return show(request);
}

// A name typed into the name box and confirmed with Enter.
void TypeAndConfirm(QLineEdit& edit, const QString& name) {
    QTest::keyClicks(&edit, name);
    QTest::keyClick(&edit, Qt::Key_Return);
}

// A home folder of the test's own, which "~" names while it lasts, and a folder for a dialog to
// show first, both in a temporary folder.
struct HomeOfItsOwn {
    QTemporaryDir dir;
    const QString home = dir.filePath("home"), shown = dir.filePath("shown");
    const QByteArray before = qgetenv("HOME");
    HomeOfItsOwn() {
        EXPECT_TRUE(QDir().mkpath(home) && QDir().mkpath(shown));
        qputenv("HOME", home.toLocal8Bit());
    }
    ~HomeOfItsOwn() { qputenv("HOME", before); }
};

// A folder entered by what was typed: the dialog shows it, still open, with the name box
// empty and no completion list left over it.
void ExpectEntered(const QFileDialog& dialog, const QLineEdit& edit, const QString& folder, const char* what) {
    EXPECT_TRUE(dialog.isVisible()) << what;
    EXPECT_EQ(dialog.directory().absolutePath(), folder) << what;
    EXPECT_EQ(edit.text(), QString()) << what;
    const QCompleter* completer = edit.completer();
    EXPECT_FALSE(completer && completer->popup()->isVisible()) << what << ": the completion list is open";
}
}  // namespace

// A name typed into a file dialog is looked up in the folder shown, not in the program's
// working folder. The name of a folder there, confirmed with Enter, opens that folder, in the
// open dialog and in the save dialogs of experiments and pictures; a file's name gets the
// default suffix, even where the working folder holds a folder of that name.
TEST(Dialogs, ATypedNameIsLookedUpInTheFolderShown) {
    QTemporaryDir dir;
    const QString shown = dir.filePath("shown"), sub = dir.filePath("shown/sub");
    ASSERT_TRUE(QDir().mkpath(sub));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("working/plain")));
    const WorkingFolder here(dir.filePath("working"));
    struct Case {
        const char* what;
        ShowFileDialog show;
        FileDialogRequest request;
        const char* chosen;
    };
    const Case cases[] = {
        {"open", ShowOpenFileDialog, OpenExperiment(shown), "plain.aie"},
        {"save", ShowSaveFileDialog, SaveExperiment(shown), "plain.aie"},
        {"picture", ShowSaveFileDialog, SavePicture(shown), "plain.BMP"},
    };
    for (const Case& c : cases) {
        // The file is there to be opened; a save is given a new name (no question to replace).
        // The open dialog has an experiment named like the folder beside it, which the
        // toolkit, given the name with the default suffix, would open.
        QFile chosen(sub + '/' + c.chosen), beside(sub + ".aie");
        if (c.show == ShowOpenFileDialog) {
            ASSERT_TRUE(chosen.open(QIODevice::WriteOnly)) << c.what;
            ASSERT_TRUE(beside.open(QIODevice::WriteOnly)) << c.what;
        } else {
            ASSERT_FALSE(chosen.exists()) << c.what;
        }
        chosen.close();
        beside.close();
        const QString answer = DriveFileDialog(c.show, c.request, c.what, [&](QFileDialog& dialog, QLineEdit& edit) {
            TypeAndConfirm(edit, QStringLiteral("sub"));
            ExpectEntered(dialog, edit, sub, c.what);
            TypeAndConfirm(edit, QStringLiteral("plain"));
        });
        EXPECT_EQ(answer, sub + '/' + c.chosen) << c.what;
        chosen.remove();
        beside.remove();
    }
}

// A typed path names a file from the folder shown, or from the root when it is whole: the
// default suffix goes to a last part without one, whatever dots the folders on the way hold
// (with the working folder holding a folder of that path, which the toolkit alone would take
// for a folder and leave without a suffix); an existing file's full name opens that file.
TEST(Dialogs, ATypedPathChoosesTheFileItNames) {
    QTemporaryDir dir;
    const QString shown = dir.filePath("shown"), lessons = dir.filePath("lessons");
    ASSERT_TRUE(QDir().mkpath(shown + "/v1.2"));
    ASSERT_TRUE(QDir().mkpath(lessons));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("working/v1.2/lab")));
    const WorkingFolder here(dir.filePath("working"));
    const QString experiment = lessons + "/series.aie";
    struct Case {
        const char* what;
        ShowFileDialog show;
        FileDialogRequest request;
        QString typed;
        QString chosen;
    };
    const Case cases[] = {
        {"open, dotted folder", ShowOpenFileDialog, OpenExperiment(shown), "v1.2/lab", shown + "/v1.2/lab.aie"},
        {"save, dotted folder", ShowSaveFileDialog, SaveExperiment(shown), "v1.2/lab", shown + "/v1.2/lab.aie"},
        {"picture, dotted folder", ShowSaveFileDialog, SavePicture(shown), "v1.2/lab", shown + "/v1.2/lab.BMP"},
        {"open, whole path", ShowOpenFileDialog, OpenExperiment(shown), experiment, experiment},
        {"open, full name", ShowOpenFileDialog, OpenExperiment(lessons), "series.aie", experiment},
        {"save, whole path", ShowSaveFileDialog, SaveExperiment(shown), lessons + "/parallel", lessons + "/parallel.aie"},
    };
    for (const Case& c : cases) {
        // The file is there to be opened; a save is given a new name (no question to replace).
        QFile chosen(c.chosen);
        if (c.show == ShowOpenFileDialog) ASSERT_TRUE(chosen.open(QIODevice::WriteOnly)) << c.what;
        else ASSERT_FALSE(chosen.exists()) << c.what;
        chosen.close();
        const QString answer = DriveFileDialog(c.show, c.request, c.what, [&](QFileDialog&, QLineEdit& edit) {
            TypeAndConfirm(edit, c.typed);
        });
        EXPECT_EQ(answer, c.chosen) << c.what;
        chosen.remove();
    }
}

// "~" stands for the home folder (a home of the test's own here) and "~user" for that user's
// (the one running the test, whose home is elsewhere, and another user), alone or at the head of
// a path: the folder it names is entered as any other, in each dialog, and a name after it is
// saved there.
TEST(Dialogs, TheHomeFoldersTildeLeadsThere) {
    const HomeOfItsOwn folders;
    const QString &home = folders.home, &shown = folders.shown;
    ASSERT_TRUE(QDir().mkpath(home + "/lab"));
    ASSERT_EQ(QDir::homePath(), home);
    // A user whose home is a folder here: the one running the test, or else another.
    QString user, usersHome;
    for (const passwd* p : {getpwuid(geteuid())}) {
        if (p && QFileInfo(QFile::decodeName(p->pw_dir)).isDir())
            user = QFile::decodeName(p->pw_name), usersHome = QFile::decodeName(p->pw_dir);
    }
    setpwent();
    for (const passwd* p; user.isEmpty() && (p = getpwent());) {
        if (*p->pw_dir && QFileInfo(QFile::decodeName(p->pw_dir)).isDir())
            user = QFile::decodeName(p->pw_name), usersHome = QFile::decodeName(p->pw_dir);
    }
    endpwent();
    ASSERT_FALSE(user.isEmpty()) << "no user with a home folder here";
    usersHome = QFileInfo(usersHome).absoluteFilePath();
    // Another user with a home folder of another place here, where there is one.
    QString other, othersHome;
    setpwent();
    for (const passwd* p; other.isEmpty() && (p = getpwent());) {
        const QString at = QFileInfo(QFile::decodeName(p->pw_dir)).absoluteFilePath();
        if (p->pw_uid != geteuid() && *p->pw_dir && QFileInfo(at).isDir() && at != usersHome && at != home &&
            at != QDir::rootPath())
            other = QFile::decodeName(p->pw_name), othersHome = at;
    }
    endpwent();
    // A name of a file that is not there, so that the save asks nothing.
    const QString fresh = QStringLiteral("lab-%1").arg(getpid());
    struct Case {
        const char* what;
        ShowFileDialog show;
        FileDialogRequest request;
        QString typed;
        QString entered;  // the folder entered, or none where the dialog returns
        QString chosen;
    };
    const Case cases[] = {
        {"open ~", ShowOpenFileDialog, OpenExperiment(shown), "~", home, {}},
        {"save ~", ShowSaveFileDialog, SaveExperiment(shown), "~", home, {}},
        {"picture ~", ShowSaveFileDialog, SavePicture(shown), "~", home, {}},
        {"open ~/lab", ShowOpenFileDialog, OpenExperiment(shown), "~/lab", home + "/lab", {}},
        {"save ~/lab", ShowSaveFileDialog, SaveExperiment(shown), "~/lab", home + "/lab", {}},
        {"open ~user", ShowOpenFileDialog, OpenExperiment(shown), '~' + user, usersHome, {}},
        {"save ~user", ShowSaveFileDialog, SaveExperiment(shown), '~' + user, usersHome, {}},
        {"save ~user/name", ShowSaveFileDialog, SaveExperiment(shown), '~' + user + '/' + fresh, {}, usersHome + '/' + fresh + ".aie"},
        {"picture ~user/name", ShowSaveFileDialog, SavePicture(shown), '~' + user + '/' + fresh, {}, usersHome + '/' + fresh + ".BMP"},
        {"open ~other", ShowOpenFileDialog, OpenExperiment(shown), '~' + other, othersHome, {}},
        {"save ~other", ShowSaveFileDialog, SaveExperiment(shown), '~' + other, othersHome, {}},
    };
    if (other.isEmpty()) std::cout << "no other user with a home folder here: only the running user's \"~user\" is tried\n";
    for (const Case& c : cases) {
        if (other.isEmpty() && QByteArray(c.what).endsWith("~other")) continue;
        ASSERT_FALSE(QFileInfo::exists(c.chosen)) << c.what;
        const QString answer = DriveFileDialog(c.show, c.request, c.what, [&](QFileDialog& dialog, QLineEdit& edit) {
            TypeAndConfirm(edit, c.typed);
            if (!c.entered.isEmpty()) ExpectEntered(dialog, edit, c.entered, c.what);
        });
        EXPECT_EQ(answer, c.chosen) << c.what;
    }
}

// "~name" of a user the system does not know (a typo) leads to no home: the dialog goes on as the
// toolkit's own (the open dialog finds no such file and stays; a save takes the name as typed, in
// the folder shown), and a name after it is never saved in the running user's home.
TEST(Dialogs, AnUnknownUsersTildeLeadsToNoHome) {
    const HomeOfItsOwn folders;
    const QString& shown = folders.shown;
    ASSERT_EQ(QDir::homePath(), folders.home);
    const QString typo = QStringLiteral("~no-such-user-%1").arg(getpid()), fresh = QStringLiteral("lab-%1").arg(getpid());
    ASSERT_EQ(getpwnam(QFile::encodeName(typo.mid(1)).constData()), nullptr);
    struct Case {
        const char* what;
        ShowFileDialog show;
        FileDialogRequest request;
        QString typed;
        QString chosen;  // none where the dialog stays, saying it found no such file
    };
    const Case cases[] = {
        {"open ~typo", ShowOpenFileDialog, OpenExperiment(shown), typo, {}},
        {"open ~typo/name", ShowOpenFileDialog, OpenExperiment(shown), typo + '/' + fresh, {}},
        {"save ~typo", ShowSaveFileDialog, SaveExperiment(shown), typo, shown + '/' + typo + ".aie"},
        {"save ~typo/name", ShowSaveFileDialog, SaveExperiment(shown), typo + '/' + fresh, shown + '/' + typo + '/' + fresh + ".aie"},
        {"picture ~typo/name", ShowSaveFileDialog, SavePicture(shown), typo + '/' + fresh, shown + '/' + typo + '/' + fresh + ".BMP"},
    };
    for (const Case& c : cases) {
        QStringList messages;
        const QString answer = DriveFileDialog(
            c.show, c.request, c.what,
            [&](QFileDialog& dialog, QLineEdit& edit) {
                TypeAndConfirm(edit, c.typed);
                if (c.chosen.isEmpty()) {
                    EXPECT_TRUE(dialog.isVisible()) << c.what;
                    EXPECT_EQ(dialog.directory().absolutePath(), shown) << c.what;
                }
            },
            &messages);
        EXPECT_EQ(answer, c.chosen) << c.what;
        EXPECT_EQ(messages.size(), c.chosen.isEmpty() ? 1 : 0) << c.what << ": " << messages.join('|').toStdString();
    }
}

TEST(SettingsStore, ValuesSurviveInTheirFile) {
    QTemporaryDir dir;
    SetSettingsFile(dir.filePath("settings.ini"));
    const std::string key = "Software\\Orvandel\\tobrenvix";
    EXPECT_FALSE(HasSetting(key, "V3.77XSYJBQ"));
    EXPECT_EQ(ReadSettingText(key, "V3.77XSYJBQ", "默认"), "默认");
    WriteSettingText(key, "V3.77XSYJBQ", "Z");
    WriteSettingText(key, "名称", "电源");
    EXPECT_EQ(ReadSettingText(key, "V3.77XSYJBQ"), "Z");
    EXPECT_EQ(ReadSettingText(key, "名称"), "电源");
    SetSettingsFile(QString());
}

TEST(Random, SeededSourceRepeatsAndStaysInRange) {
    SeedRandom(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(RandomInteger(219, 231));
    SeedRandom(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomInteger(219, 231), first[static_cast<size_t>(i)]);
    for (int v : first) {
        EXPECT_GE(v, 219);
        EXPECT_LE(v, 231);
    }
    EXPECT_EQ(RandomInteger(5, 5), 5);
}
