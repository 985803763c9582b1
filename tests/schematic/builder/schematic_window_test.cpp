#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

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
    EXPECT_EQ(Control("电路图画板")->geometry(), QRect(4, 4, 348, 200));
    const QRect drawn = Control("电路图画板")->geometry(), button = Control("刷新按钮")->geometry();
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

TEST_F(SchematicWindowTest, LayoutFollowsTheWindowSize) {
    LampCircuit();
    LoadSchematicWindow();
    SchematicWindow* w = CurrentSchematicWindow();
    ASSERT_NE(w, nullptr);
    // The designed window's client area: the designed canvas, buttons centred under it.
    w->resize(440, 351);
    OnSchematicWindowSized();
    EXPECT_EQ(Control("电路图画板")->geometry(), QRect(4, 4, 432, 304));
    EXPECT_EQ(Control("刷新按钮")->pos(), QPoint(104, 316));
    EXPECT_EQ(Control("保存按钮")->pos(), QPoint(188, 316));
    EXPECT_EQ(Control("退出按钮")->pos(), QPoint(272, 316));

    gLayoutOffset = 20;
    w->resize(10, 10);
    OnSchematicWindowSized();
    EXPECT_GE(Control("电路图画板")->width(), 1);
    EXPECT_GE(Control("电路图画板")->height(), 1);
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
