// The schematic window and the generation entry that the main window's menu and toolbar
// call. The window is closed with deleteLater, so that a refusal inside one of its own
// handlers never deletes the object that is running it.
#include "schematic/builder/schematic_window.h"

#include "ui_schematic_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QWindow>

#include "app/app_settings.h"
#include "app/model.h"
#include "app/services.h"
#include "files/file_commands.h"
#include "platform/accessible_name.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_access.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_fit.h"
#include "schematic/builder/schematic_builder.h"

namespace {

QPointer<SchematicWindow> gWindow;
// The last drawn diagram, for the restore after a minimise: the canvas's own pixels,
// shared with it until either changes (BMP bytes are made only when the diagram is saved).
QImage gDrawnDiagram;

// The diagram of the last generation and the client size it asked the window for (the
// window is smaller where the screen is).
QSize gDiagramSize;
QSize gWantedClient;

Canvas& SchematicCanvas() { return NamedCanvas("电路图画板"); }

int ScrollBarExtent(const QWidget* w) { return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w); }

// Gives the window the size its diagram asks for, cut to the screen around its frame, and
// moves the frame onto the screen where it reaches past it.
void FitWindowToScreen(SchematicWindow* w) {
    const QRect frame = WindowFrameRect(w);
    const FittedFrame placed = FitSchematicWindow(gWantedClient, WindowFrameMargins(w), frame.topLeft(),
                                                  AvailableScreenArea(frame.topLeft()), ScrollBarExtent(w));
    if (placed.client != w->size()) w->resize(placed.client);
    if (placed.frameTopLeft != frame.topLeft()) w->move(placed.frameTopLeft);
}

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
    // The canvas holds the whole diagram; where the window is smaller than the diagram, the
    // diagram scrolls in the canvas's place.
    scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("电路图滚动框"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setGeometry(ui->电路图画板->geometry());
    scroller->setWidget(ui->电路图画板);
    scroller->lower();
    // The buttons' captions are spread over the button ("刷 新"); readers say the word.
    for (QPushButton* b : {ui->刷新按钮, ui->保存按钮, ui->退出按钮})
        b->setAccessibleName(AccessibleNameOfCaption(b->text()));
    connect(ui->刷新按钮, &QPushButton::clicked, this, [] { OnSchematicRefreshButton(); });
    connect(ui->保存按钮, &QPushButton::clicked, this, [] { OnSchematicSaveButton(); });
    connect(ui->退出按钮, &QPushButton::clicked, this, [] { OnSchematicExitButton(); });
    // Escape leaves the window as its exit button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (gWindow == this) OnSchematicExitButton();
    });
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

void SchematicWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
}

bool SchematicWindow::eventFilter(QObject* watched, QEvent* e) {
    // Sized and placed before the window manager framed it: once the frame is known, the
    // window is fitted to the screen again with it.
    if (e->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        if (gWindow == this && !isMinimized() && !isMaximized()) FitWindowToScreen(this);
    }
    return QWidget::eventFilter(watched, e);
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
    gDiagramSize = QSize(r.canvasWidth, r.canvasHeight);
    gWantedClient = QSize(r.windowWidth, r.windowHeight);
    if (gWindow) {
        FitWindowToScreen(gWindow);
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
    // at (50, 50), unless the diagram's size moves it further onto the screen.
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
    if (path.isEmpty()) return;
    // BMP bytes whatever extension was chosen; success is told only once they are on disk.
    QByteArray bytes = CanvasGetPicture(SchematicCanvas());
    // Never onto a device, pipe or folder: WriteWholeFile refuses those.
    if (!WriteWholeFile(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())))) {
        ShowMessageBox(kSchematicSaveFailedMessage, "提示", kStyleInformation);
        return;
    }
    // Remembered only once written, so that a folder that refused the picture is not offered again.
    RememberDialogFolder(kPictureFolderValue, path);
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
    const QSize space(std::max(1, w - kSchematicMarginWidth), std::max(1, canvasHeight));
    gWindow->scroller->setGeometry(QRect(QPoint(4, 4), space));
    // The canvas fills the space, and is never smaller than the diagram: what the space
    // cannot show scrolls.
    gWindow->ui->电路图画板->resize(SchematicCanvasSize(gDiagramSize, space, ScrollBarExtent(gWindow)));
    const int top = canvasHeight + kSchematicButtonGap;
    gWindow->ui->刷新按钮->move(TruncateToInt(w / 2.0 - 116), top);
    gWindow->ui->保存按钮->move(TruncateToInt(w / 2.0 - 32), top);
    gWindow->ui->退出按钮->move(TruncateToInt(w / 2.0 - 32 + 84), top);
}

FittedFrame FitSchematicWindow(const QSize& wanted, const QMargins& frame, const QPoint& frameTopLeft,
                               const QRect& area, int scrollBarExtent) {
    // A cut width leaves the canvas's space a horizontal scroll bar, which the window grows
    // by where the screen has room (and likewise a cut height); each may cut the other.
    QSize asked = wanted;
    FittedFrame placed = FitFrameInArea(asked, frame, frameTopLeft, area);
    for (int round = 0; round < 2; ++round) {
        const bool cutWidth = placed.client.width() < wanted.width();
        const bool cutHeight = placed.client.height() < wanted.height();
        asked = wanted + QSize(cutHeight ? scrollBarExtent : 0, cutWidth ? scrollBarExtent : 0);
        placed = FitFrameInArea(asked, frame, frameTopLeft, area);
    }
    return placed;
}

QSize SchematicCanvasSize(const QSize& diagram, const QSize& space, int scrollBarExtent) {
    bool across = diagram.width() > space.width(), down = diagram.height() > space.height();
    // One scroll bar takes room that the other dimension may then lack.
    down = down || (across && diagram.height() > space.height() - scrollBarExtent);
    across = across || (down && diagram.width() > space.width() - scrollBarExtent);
    const QSize view(space.width() - (down ? scrollBarExtent : 0), space.height() - (across ? scrollBarExtent : 0));
    return diagram.expandedTo(view);
}
