#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <QTemporaryDir>
#include <QTest>

#include "app/services.h"
#include "bench/limit_circuits.h"
#include "files/file_commands.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/shell.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/schematic_window.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

template <class T = QWidget>
T* Control(const char* name) {
    return qobject_cast<T*>(FindControl(name));
}

// A control's place in its window's client area.
QRect InWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

QScrollArea* Scroller() { return CurrentSchematicWindow()->scroller; }

// The source and `count` resistors in series: a diagram `count` grid units wide.
void SeriesChain(int count) {
    Place("电源1");
    std::string last = "电源1∧";
    for (int i = 1; i <= count; ++i) {
        const std::string name = "电阻" + std::to_string(i);
        Place(name);
        Wire(last, name + "∧");
        last = name + "∨";
    }
    Wire(last, "电源1∨");
}

constexpr int kBlack = 0;
constexpr int kWhite = 0xFFFFFF;

class SchematicWindowTest : public ::testing::Test {
protected:
    DialogScript script;
    std::vector<QString> opened;

    void SetUp() override {
        InstallDialogScript(&script);
        SetShellOpenRecorder(&opened);
    }
    void TearDown() override {
        if (CurrentSchematicWindow()) OnSchematicExitButton();
        Flush();
        SetShellOpenRecorder(nullptr);
        InstallDialogScript(nullptr);
    }
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static Canvas& SchematicCanvas() { return NamedCanvas("电路图画板"); }

    static void LampCircuit() {
        Place("电源1");
        Place("电灯1");
        Wires({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
    }
    static void RemoveSource() {
        gComponents.Remove(FindSource());
        gSourceEmf = 0.0;
    }
    static int FindSource() {
        for (int i = 1; i <= gComponents.Size(); ++i)
            if (gComponents[i].name == "电源1") return i;
        return 0;
    }
    // The request was refused with this message: no window, no picture.
    void ExpectRefused(const char* message, const char* title) const {
        ASSERT_EQ(script.calls.size(), 1u);
        EXPECT_EQ(script.calls[0].text, message);
        EXPECT_EQ(script.calls[0].title, title);
        EXPECT_EQ(script.calls[0].style, kStyleInformation);
        EXPECT_EQ(gSchematicWindowOpen, 0);
        EXPECT_EQ(CurrentSchematicWindow(), nullptr);
        EXPECT_TRUE(LastSchematicPicture().isNull());
    }
    int Messages(const std::string& text) const {
        int n = 0;
        for (const DialogCall& c : script.calls) n += c.kind == "message" && c.text == text;
        return n;
    }
};

}  // namespace

TEST_F(SchematicWindowTest, NoSourceLeavesNoWindow) {
    LoadSchematicWindow();
    ExpectRefused(kNoSourceMessage, "提示：");
    Flush();
    EXPECT_EQ(FindControl("刷新按钮"), nullptr);
}

TEST_F(SchematicWindowTest, LampCircuitIsDrawnAndSized) {
    LampCircuit();
    LoadSchematicWindow();
    EXPECT_TRUE(script.calls.empty());
    EXPECT_EQ(gSchematicWindowOpen, 1);
    SchematicWindow* w = CurrentSchematicWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The client area: even 4 px margins beside the canvas, 8 px below the buttons.
    EXPECT_EQ(w->size(), QSize(356, 247));
    EXPECT_EQ(InWindow(Control("电路图画板")), QRect(4, 4, 348, 200));
    EXPECT_FALSE(Scroller()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Scroller()->verticalScrollBar()->isVisible());
    const QRect drawn = InWindow(Control("电路图画板")), button = Control("刷新按钮")->geometry();
    EXPECT_EQ(w->width() - drawn.right() - 1, drawn.left());
    EXPECT_EQ(w->height() - button.bottom() - 1, button.top() - drawn.bottom() - 1);
    Canvas& canvas = SchematicCanvas();
    EXPECT_EQ(CanvasWidth(canvas), 348);
    EXPECT_EQ(CanvasHeight(canvas), 200);
    // Leads from the block's ends (y 54) down to the source row (y 122).
    for (int x : {30, 318}) {
        EXPECT_EQ(CanvasGetPixel(canvas, x, 54), kBlack);
        EXPECT_EQ(CanvasGetPixel(canvas, x, 100), kBlack);
        EXPECT_EQ(CanvasGetPixel(canvas, x, 122), kBlack);
        EXPECT_EQ(CanvasGetPixel(canvas, x, 140), kWhite);
    }
    QByteArray bmp = CanvasGetPicture(canvas);
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(LastSchematicPicture(), canvas.image);
    EXPECT_NE(FindControl("保存按钮"), nullptr);
}

TEST_F(SchematicWindowTest, RefusedRefreshClosesTheWindowForGood) {
    LampCircuit();
    LoadSchematicWindow();
    ASSERT_EQ(gSchematicWindowOpen, 1);
    RemoveSource();
    Control<QPushButton>("刷新按钮")->click();
    EXPECT_EQ(Messages(kNoSourceMessage), 1);
    EXPECT_EQ(gSchematicWindowOpen, 0);
    EXPECT_TRUE(LastSchematicPicture().isNull());
    EXPECT_EQ(CurrentSchematicWindow(), nullptr);
    // The menu's bring-forward after a refused generation finds nothing to raise.
    RestoreSchematicWindow();
    Flush();

    Place("电源1");
    LoadSchematicWindow();
    EXPECT_EQ(gSchematicWindowOpen, 1);
    ASSERT_NE(CurrentSchematicWindow(), nullptr);
    EXPECT_TRUE(CurrentSchematicWindow()->isVisible());
}

TEST_F(SchematicWindowTest, MenuRegenerationBeyondTheDrawing) {
    LampCircuit();
    LoadSchematicWindow();
    // Add an irreducible network: four nodes all joined, with the lamp beside the source.
    for (const char* p : {"电阻1", "电阻2", "电阻3", "电阻4", "电阻5"}) Place(p);
    Wires({{"电源1∧", "电阻1∧"}, {"电源1∧", "电阻2∧"}, {"电阻1∨", "电阻3∧"}, {"电阻1∨", "电阻5∧"},
           {"电阻2∨", "电阻4∧"}, {"电阻2∨", "电阻5∨"}, {"电阻3∨", "电源1∨"}, {"电阻4∨", "电源1∨"}});
    EXPECT_EQ(GenerateSchematic(), 1);
    RestoreSchematicWindow();
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].text, kBeyondDrawingMessage);
    EXPECT_EQ(script.calls[0].title, "提示");
    EXPECT_EQ(gSchematicWindowOpen, 0);
    EXPECT_EQ(CurrentSchematicWindow(), nullptr);
}

// A request at the limits of an experiment stops as soon as the diagram cannot fit, with
// the refusal's message and state; the wait cursor of the request is gone by then.
TEST_F(SchematicWindowTest, RequestThatCannotFitIsRefusedAsBefore) {
    LampCircuit();
    LoadSchematicWindow();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(limit_circuits::Build(limit_circuits::kChainLamps, 300));
    SchematicResult r;
    BuildSchematic(r);
    EXPECT_EQ(r.status, kSchematicTooLarge);
    EXPECT_EQ(GenerateSchematic(), 1);
    ExpectRefused(kBeyondDrawingMessage, "提示");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SchematicWindowTest, SaveWritesBmpBytesAndReportsOnlyWhatWasWritten) {
    LampCircuit();
    LoadSchematicWindow();
    QTemporaryDir dir;
    const QByteArray expected = CanvasGetPicture(SchematicCanvas());

    // Any extension gets BMP data; Yes opens the file.
    const QString jpg = dir.filePath(QStringLiteral("图.jpg"));
    script.fileAnswers.push_back(jpg);
    script.messageAnswers.push_back(kResultYes);
    OnSchematicSaveButton();
    ASSERT_EQ(script.calls.size(), 2u);
    EXPECT_EQ(script.calls[0].kind, "save");
    EXPECT_EQ(script.calls[0].title, "保存电路图：");
    EXPECT_EQ(script.calls[1].text, "成功保存电路图片，是否查看？");
    EXPECT_EQ(script.calls[1].title, "信息：");
    EXPECT_EQ(script.calls[1].style, kStyleQuestion);
    QFile file(jpg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], jpg);

    // Cancel: nothing written, nothing asked.
    script.calls.clear();
    OnSchematicSaveButton();
    EXPECT_EQ(script.calls.size(), 1u);

    // A file that cannot be written is reported, never called a success.
    script.calls.clear();
    script.fileAnswers.push_back(dir.filePath(QStringLiteral("no/such/folder/图.bmp")));
    OnSchematicSaveButton();
    ASSERT_EQ(script.calls.size(), 2u);
    EXPECT_EQ(script.calls[1].text, kSchematicSaveFailedMessage);
    EXPECT_EQ(Messages("成功保存电路图片，是否查看？"), 0);
    EXPECT_EQ(opened.size(), 1u);

    // Yes, but no program can open it: a message names the file, which stays saved.
    script.calls.clear();
    SetShellOpenRecorder(&opened, false);
    const QString bmp = dir.filePath(QStringLiteral("图.bmp"));
    script.fileAnswers.push_back(bmp);
    script.messageAnswers.push_back(kResultYes);
    OnSchematicSaveButton();
    ASSERT_EQ(script.calls.size(), 3u);
    EXPECT_EQ(script.calls[2].text, kPictureNotOpenedText + FromQString(QDir::toNativeSeparators(bmp)));
    EXPECT_EQ(script.calls[2].title, "提示");
    EXPECT_TRUE(QFileInfo::exists(bmp));
}

// The save dialog starts where the last written picture went: the folder is remembered once
// the picture is written, and only then, so that a folder that refused it is not offered again.
TEST_F(SchematicWindowTest, SaveRemembersTheFolderOnceThePictureIsWritten) {
    LampCircuit();
    LoadSchematicWindow();
    QTemporaryDir dir;
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    const QString refusing = dir.filePath(QStringLiteral("refusing"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(QDir().mkpath(refusing + QStringLiteral("/图.bmp")));  // a folder where the file would go
    script.fileAnswers = {pictures + QStringLiteral("/图.bmp"), refusing + QStringLiteral("/图.bmp")};
    script.messageAnswers = {kResultNo, kResultOk};
    for (int save = 1; save <= 3; ++save) OnSchematicSaveButton();  // written, refused, cancelled
    std::vector<QString> folders;
    for (const DialogCall& c : script.calls)
        if (c.kind == "save") folders.push_back(c.folder);
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_NE(folders[0], pictures);
    EXPECT_EQ(folders[1], pictures);
    EXPECT_EQ(folders[2], pictures);
    EXPECT_EQ(Messages(kSchematicSaveFailedMessage), 1);
}

TEST_F(SchematicWindowTest, LayoutFollowsTheWindowSize) {
    LampCircuit();
    LoadSchematicWindow();
    SchematicWindow* w = CurrentSchematicWindow();
    ASSERT_NE(w, nullptr);
    // The designed window's client area: the designed canvas, buttons centred under it.
    w->resize(440, 351);
    OnSchematicWindowSized();
    EXPECT_EQ(InWindow(Control("电路图画板")), QRect(4, 4, 432, 304));
    EXPECT_EQ(Control("刷新按钮")->pos(), QPoint(104, 316));
    EXPECT_EQ(Control("保存按钮")->pos(), QPoint(188, 316));
    EXPECT_EQ(Control("退出按钮")->pos(), QPoint(272, 316));

    // Smaller than the diagram: the canvas keeps the whole diagram and scrolls.
    gLayoutOffset = 20;
    w->resize(10, 10);
    OnSchematicWindowSized();
    EXPECT_EQ(Control("电路图画板")->size(), QSize(348, 200));
    EXPECT_GE(Scroller()->width(), 1);
    EXPECT_GE(Scroller()->height(), 1);
}

// A diagram wider than the screen: the window is cut to the screen (the offscreen screen,
// 800 px wide), the diagram scrolls in the canvas's place, and the buttons stand under it.
TEST_F(SchematicWindowTest, WideDiagramScrollsInAWindowThatFitsTheScreen) {
    SeriesChain(19);
    LoadSchematicWindow();
    SchematicWindow* w = CurrentSchematicWindow();
    ASSERT_NE(w, nullptr);
    // Fitted again with its frame once shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    const QRect screen = w->screen()->availableGeometry();
    ASSERT_LT(screen.width(), 1892);
    EXPECT_TRUE(screen.contains(w->frameGeometry()));
    const QMargins frame = w->windowHandle()->frameMargins();
    const int width = screen.width() - frame.left() - frame.right();
    // The height as asked, plus the horizontal scroll bar, so that only the width scrolls.
    QScrollBar* across = Scroller()->horizontalScrollBar();
    const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
    EXPECT_EQ(w->size(), QSize(width, 247 + bar));
    EXPECT_EQ(Scroller()->geometry(), QRect(4, 4, width - 8, 200 + bar));
    EXPECT_TRUE(across->isVisible());
    EXPECT_FALSE(Scroller()->verticalScrollBar()->isVisible());
    // The canvas holds the whole diagram, and the saved picture is the whole diagram.
    Canvas& canvas = SchematicCanvas();
    EXPECT_EQ(Control("电路图画板")->size(), QSize(1884, 200));
    EXPECT_EQ(QImage::fromData(CanvasGetPicture(canvas)).size(), QSize(1884, 200));
    // The buttons 12 px below the visible canvas, centred in the window.
    for (const char* b : {"刷新按钮", "保存按钮", "退出按钮"}) {
        EXPECT_EQ(Control(b)->y(), 200 + bar + 12) << b;
        EXPECT_TRUE(w->rect().contains(Control(b)->geometry())) << b;
    }
    // Scrolled to its end, the canvas shows the diagram's right edge with its lead.
    across->setValue(across->maximum());
    const QPoint right = Control("电路图画板")->mapTo(w, QPoint(1884 - 30, 90));
    EXPECT_EQ(right.x(), Scroller()->x() + Scroller()->viewport()->width() - 30);
    EXPECT_EQ(CanvasGetPixel(canvas, 1884 - 30, 90), kBlack);

    // Made larger by hand it shows more, up to the whole diagram and beyond it as before.
    w->resize(1892, 247);
    QCoreApplication::processEvents();
    EXPECT_EQ(InWindow(Control("电路图画板")), QRect(4, 4, 1884, 200));
    EXPECT_FALSE(across->isVisible());
    w->resize(1992, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(Control("电路图画板")->size(), QSize(1984, 253));

    // A refresh sizes it to the screen again; Escape leaves it as the exit button does.
    OnSchematicRefreshButton();
    EXPECT_EQ(w->size(), QSize(width, 247 + bar));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(gSchematicWindowOpen, 0);
    EXPECT_EQ(CurrentSchematicWindow(), nullptr);
}

TEST(SchematicWindowFit, CutToTheScreenWithRoomForTheScrollBar) {
    struct Case {
        const char* what;
        QSize wanted;
        QRect area;
        QSize client;
        QPoint frameTopLeft;
    };
    const QMargins frame(1, 20, 1, 5);
    constexpr int kBar = 14;
    const QRect small(0, 0, 1024, 768), large(0, 0, 1280, 800);
    const Case cases[] = {
        {"fits: as asked, where it was put", {356, 247}, small, {356, 247}, {50, 50}},
        {"fits, but not where it was put", {1000, 247}, small, {1000, 247}, {22, 50}},
        {"19 resistors in series at 1024 x 768", {1892, 247}, small, {1022, 247 + kBar}, {0, 50}},
        {"19 resistors in series at 1280 x 800", {1892, 247}, large, {1278, 247 + kBar}, {0, 50}},
        {"taller than the screen", {500, 1000}, small, {500 + kBar, 743}, {50, 0}},
        {"the largest diagram", {3848, 2207}, small, {1022, 743}, {0, 0}},
        {"the bar's room cuts the height too", {1892, 740}, small, {1022, 743}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FittedFrame f = FitSchematicWindow(c.wanted, frame, QPoint(50, 50), c.area, kBar);
        EXPECT_EQ(f.client, c.client);
        EXPECT_EQ(f.frameTopLeft, c.frameTopLeft);
    }
}

TEST(SchematicWindowFit, CanvasIsTheWholeDiagramOrFillsTheSpace) {
    constexpr int kBar = 14;
    struct Case {
        QSize diagram, space, canvas;
    };
    const Case cases[] = {
        {{348, 200}, {348, 200}, {348, 200}},     // as generated: exactly the diagram
        {{348, 200}, {432, 304}, {432, 304}},     // larger: the canvas follows the space
        {{1884, 200}, {1014, 214}, {1884, 200}},  // wide: one bar, the height still shown whole
        {{1884, 200}, {1014, 205}, {1884, 200}},  // the bar leaves too little height: both bars
        {{1884, 200}, {2000, 150}, {1986, 200}},  // tall only: the width less the vertical bar
        {{0, 0}, {432, 304}, {432, 304}},         // before a diagram: the space
        {{400, 295}, {500, 300}, {500, 300}},     // within a bar's height of the space, no bar:
        {{495, 250}, {500, 300}, {500, 300}},     // the room of a bar counts only beside another
    };
    for (const Case& c : cases) EXPECT_EQ(SchematicCanvasSize(c.diagram, c.space, kBar), c.canvas);
}

TEST_F(SchematicWindowTest, RestoreAfterMinimisePutsTheDiagramBack) {
    LampCircuit();
    LoadSchematicWindow();
    SchematicWindow* w = CurrentSchematicWindow();
    ASSERT_NE(w, nullptr);
    w->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(gSchematicMinimised, 1);
    Canvas& canvas = SchematicCanvas();
    canvas.image.fill(Qt::white);
    w->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(gSchematicMinimised, 0);
    EXPECT_EQ(CanvasGetPixel(canvas, 30, 100), kBlack);

    // A later diagram is not drawn over the restored one.
    gWires.Clear();
    OnSchematicRefreshButton();
    EXPECT_EQ(gSchematicWindowOpen, 1);
    EXPECT_EQ(CanvasGetPixel(canvas, 30, 100), kWhite);
}

TEST_F(SchematicWindowTest, ExitAndCloseBoxEndTheWindow) {
    LampCircuit();
    LoadSchematicWindow();
    Control<QPushButton>("退出按钮")->click();
    EXPECT_EQ(gSchematicWindowOpen, 0);
    EXPECT_EQ(CurrentSchematicWindow(), nullptr);
    Flush();

    LoadSchematicWindow();
    ASSERT_NE(CurrentSchematicWindow(), nullptr);
    CurrentSchematicWindow()->close();
    EXPECT_EQ(gSchematicWindowOpen, 0);
    EXPECT_EQ(CurrentSchematicWindow(), nullptr);
}
