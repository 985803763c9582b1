// The schematic window and the generation entry that the main window's menu and toolbar
// call. The window is closed with deleteLater, so that a refusal inside one of its own
// handlers never deletes the object that is running it.
#include "schematic/builder/schematic_window.h"

#include "ui_schematic_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

#include "app/app_settings.h"
#include "app/model.h"
#include "app/services.h"
#include "files/file_access.h"
#include "files/file_commands.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"

namespace {

QPointer<SchematicWindow> gWindow;
// The last drawn diagram, for the restore after a minimise: the canvas's own pixels,
// shared with it until either changes (BMP bytes are made only when the diagram is saved).
QImage gDrawnDiagram;

Canvas& SchematicCanvas() { return NamedCanvas("电路图画板"); }

// 0 normal, 2 minimised, 3 maximised.
int WindowState(const QWidget* w) {
    if (w->isMinimized()) return 2;
    if (w->isMaximized()) return 3;
    return 0;
}

// The wait cursor while a request reduces and draws the circuit (a large experiment takes
// longer than a frame), given back before any message.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { Release(); }
    void Release() {
        if (held_) QApplication::restoreOverrideCursor();
        held_ = false;
    }

private:
    bool held_ = true;
};

void DestroySchematicWindow() {
    SchematicWindow* w = gWindow;
    gWindow = nullptr;
    OnSchematicWindowDestroyed();
    if (!w) return;
    UnregisterControlRoot(w);
    w->hide();
    w->deleteLater();
}

}  // namespace

SchematicWindow::SchematicWindow() : QWidget(nullptr), ui(new Ui::SchematicWindow) {
    ui->setupUi(this);
    ui->电路图画板->followSize = true;
    connect(ui->刷新按钮, &QPushButton::clicked, this, [] { OnSchematicRefreshButton(); });
    connect(ui->保存按钮, &QPushButton::clicked, this, [] { OnSchematicSaveButton(); });
    connect(ui->退出按钮, &QPushButton::clicked, this, [] { OnSchematicExitButton(); });
}

SchematicWindow::~SchematicWindow() {
    UnregisterControlRoot(this);
    // Deleted from outside (program end) while still the open window.
    if (gWindow == this) {
        gWindow = nullptr;
        OnSchematicWindowDestroyed();
    }
}

void SchematicWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (gWindow == this) OnSchematicWindowSized();
}

void SchematicWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (gWindow == this) OnSchematicWindowMoved();
}

void SchematicWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && gWindow == this) OnSchematicWindowMoved();
}

void SchematicWindow::closeEvent(QCloseEvent* e) {
    // The close box ends like the exit button; the deletion comes later.
    e->ignore();
    if (gWindow == this) OnSchematicExitButton();
}

SchematicWindow* CurrentSchematicWindow() { return gWindow; }

const QImage& LastSchematicPicture() { return gDrawnDiagram; }

int GenerateSchematic() {
    WaitCursor wait;
    SchematicResult r;
    BuildSchematic(r);
    if (r.status != kSchematicDrawn) wait.Release();
    if (r.status == kSchematicNoSource) {
        gDrawnDiagram = QImage();
        if (gWindow) gWindow->hide();
        ShowMessageBox(kNoSourceMessage, "提示：", kStyleInformation);
        DestroySchematicWindow();
        return 1;
    }
    if (r.status != kSchematicDrawn) {
        gDrawnDiagram = QImage();
        ShowMessageBox(kBeyondDrawingMessage, "提示", kStyleInformation);
        DestroySchematicWindow();
        return 1;
    }

    Canvas& canvas = SchematicCanvas();
    // Released before drawing, so that the canvas does not copy itself away from it.
    gDrawnDiagram = QImage();
    if (gWindow) {
        gWindow->resize(r.windowWidth, r.windowHeight);
        // A hidden window gets its resize event only when shown: lay out now.
        OnSchematicWindowSized();
        CanvasResize(canvas, gWindow->ui->电路图画板->width(), gWindow->ui->电路图画板->height());
    } else {
        CanvasResize(canvas, r.canvasWidth, r.canvasHeight);
    }
    DrawSchematicPicture(r);
    gDrawnDiagram = canvas.image;
    if (gWindow) {
        gWindow->show();
        gWindow->ui->电路图画板->update();
    }
    return 0;
}

void LoadSchematicWindow() {
    if (gWindow) DestroySchematicWindow();
    gWindow = new SchematicWindow();
    gWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    RegisterControlRoot(gWindow);
    // Placed before it is shown: the window manager puts the frame, title bar included,
    // at (50, 50), so the title bar is on the screen however large the diagram grows.
    gWindow->move(50, 50);
    gWindow->resize(432 + kSchematicMarginWidth, 304 + kSchematicMarginHeight + gLayoutOffset);
    OnSchematicWindowCreated();
}

void RestoreSchematicWindow() {
    // After a refused regeneration the window is already on its way out.
    if (!gWindow || !gSchematicWindowOpen) return;
    if (gWindow->isMinimized()) gWindow->showNormal();
    BringWindowToFront(gWindow);
}

void OnSchematicWindowCreated() { gSchematicWindowOpen = GenerateSchematic() == 0 ? 1 : 0; }

void OnSchematicRefreshButton() { gSchematicWindowOpen = GenerateSchematic() == 0 ? 1 : 0; }

void OnSchematicSaveButton() {
    FileDialogRequest request;
    request.title = "保存电路图：";
    request.filter =
        "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*";
    request.defaultExtension = "BMP";
    request.folder = ReadDialogFolder(kPictureFolderValue);
    QString path = ShowSaveFileDialog(request);
    RememberDialogFolder(kPictureFolderValue, path);
    if (path.isEmpty()) return;
    // BMP bytes whatever extension was chosen; success is told only once they are on disk.
    QByteArray bytes = CanvasGetPicture(SchematicCanvas());
    // Never onto a device, pipe or folder: WriteWholeFile refuses those.
    if (!WriteWholeFile(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())))) {
        ShowMessageBox(kSchematicSaveFailedMessage, "提示", kStyleInformation);
        return;
    }
    if (ShowMessageBox("成功保存电路图片，是否查看？", "", kStyleQuestion) == kResultYes)
        ViewSavedPicture(path);
}

void OnSchematicExitButton() {
    gSchematicWindowOpen = 0;
    DestroySchematicWindow();
}

void OnSchematicWindowDestroyed() { gSchematicWindowOpen = 0; }

void OnSchematicWindowMoved() {
    if (!gWindow) return;
    const int state = WindowState(gWindow);
    if (gSchematicMinimised == 1 && state == 0) {
        Canvas& canvas = SchematicCanvas();
        canvas.background = gDrawnDiagram.convertToFormat(QImage::Format_RGB32);
        CanvasClear(canvas);
        gWindow->ui->电路图画板->update();
        gSchematicMinimised = 0;
    } else if (state == 2) {
        gSchematicMinimised = 1;
    }
}

void OnSchematicWindowSized() {
    if (!gWindow || gWindow->isMinimized()) return;
    // Client sizes: the window manager's frame is not part of them.
    const int w = gWindow->width(), h = gWindow->height();
    const int canvasHeight = h - kSchematicMarginHeight - gLayoutOffset;
    // A window dragged very small never gives the canvas a negative size.
    gWindow->ui->电路图画板->setGeometry(4, 4, std::max(1, w - kSchematicMarginWidth), std::max(1, canvasHeight));
    const int top = canvasHeight + kSchematicButtonGap;
    gWindow->ui->刷新按钮->move(TruncateToInt(w / 2.0 - 116), top);
    gWindow->ui->保存按钮->move(TruncateToInt(w / 2.0 - 32), top);
    gWindow->ui->退出按钮->move(TruncateToInt(w / 2.0 - 32 + 84), top);
}
