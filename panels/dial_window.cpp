/*
 * Shows an enlarged dial for a galvanometer, dual ammeter or dual voltmeter in a window of its
 * own, and opens the settings windows from a right-click on the main canvas. OnCanvasRightUp finds
 * the component under the pointer and loads or focuses the right window. LoadDialWindow builds the
 * dial window and calls OnMeterDialWindowCreated. DrawEnlargedDial paints the face and needle on
 * the back canvas and copies its top part to the middle and front canvases. The open flag, the
 * meter name and the face picture are shared globals, reset when the window closes.
 */
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <map>

#include "app/model.h"
#include "app/services.h"
#include "panels/instrument_geometry.h"
#include "panels/instrument_windows.h"
#include "panels/settings_panel.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/gbk.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "platform/window_fit.h"
#include "ui_dial_window.h"

namespace {

constexpr const char* kBackCanvas = "后面画板";
constexpr const char* kMiddleCanvas = "中间画板";
constexpr const char* kFrontCanvas = "前面画板";

// QPointer becomes null by itself when the widget is deleted, so the null checks below also cover
// a window that is already gone.
QPointer<QWidget> gDialWindow;

// Null for any other kind; DrawEnlargedDial then draws the needle without a face.
const char* FaceOfKind(const std::string& kind) {
    if (kind == kKindGalvanometer) return ":/pictures/panels/dial_galvanometer.png";
    if (kind == kKindDualAmmeter) return ":/pictures/panels/dial_ammeter.png";
    if (kind == kKindDualVoltmeter) return ":/pictures/panels/dial_voltmeter.png";
    return nullptr;
}

// Creates the canvas only once, so later calls keep what it already shows.
void EnsureCanvas(const char* name, int width, int height) {
    Canvas& c = NamedCanvas(name);
    if (c.image.isNull()) CanvasCreate(c, width, height);
}

// Right-click boxes of the components that have a window.
struct RightClickBox {
    const char* kind;
    int width, height;
};
// Width and height of the area, measured from the component's left and top, that takes the
// right-click.
constexpr RightClickBox kRightClickBoxes[] = {
    {"电阻箱", 175, 112}, {"单流计", 177, 165}, {"双流表", 177, 165}, {"双压表", 177, 165}, {"多用表", 140, 251},
};

const RightClickBox* BoxOfKind(const std::string& kind) {
    for (const RightClickBox& b : kRightClickBoxes)
        if (kind == b.kind) return &b;
    return nullptr;
}

}  // namespace

QWidget* DialWindow() { return gDialWindow; }

void LoadDialWindow() {
    QWidget* w = NewInstrumentWindow();
    Ui::DialWindow ui;
    ui.setupUi(w);
    gDialWindow = w;
    RegisterControlRoot(w);
    // The canvases keep the size they were created with, not the size of their widgets.
    for (CanvasWidget* cw : {ui.后面画板, ui.中间画板, ui.前面画板}) cw->followSize = false;
    WatchWindowClose(w, [] { OnMeterDialWindowDestroyed(); });
    OnMeterDialWindowCreated();
}

void OnMeterDialWindowCreated() {
    gDialWindowOpen = 1;
    // The canvases are created before the window check, so drawing still has a target when the
    // window is missing.
    EnsureCanvas(kBackCanvas, 451, 451);
    EnsureCanvas(kMiddleCanvas, 451, 232);
    EnsureCanvas(kFrontCanvas, 451, 232);
    if (!gDialWindow) return;
    // The client area fits the face with an even margin; the frame comes on top.
    FixWindowSize(gDialWindow, kDialClientWidth, kDialClientHeight);
    gDialWindow->setWindowTitle(ToQString(gDialMeterName));
    // Centred by the designed width, at the top of the screen.
    PlaceWindowFrame(gDialWindow, [](const QSize& frame) {
        int screenWidth = 0;
        if (QScreen* s = QGuiApplication::primaryScreen()) screenWidth = s->geometry().width();
        // For a screen 1920 wide the frame's left edge starts at 960 - 233 = 727, before clamping
        // to the screen.
        int left = screenWidth / 2 - 233, top = 0;
        ClampFrameToScreen(frame, &left, &top);
        return QPoint(left, top);
    });
}

void OnMeterDialWindowDestroyed() {
    FreePicture(gDialFacePicture);
    gDialFacePicture = 0;
    gDialWindowOpen = 0;
    gDialMeterName.clear();
    gDialWindow = nullptr;
}

void DrawEnlargedDial(const std::string& kind, double range, double reading) {
    EnsureCanvas(kBackCanvas, 451, 451);
    EnsureCanvas(kMiddleCanvas, 451, 232);
    EnsureCanvas(kFrontCanvas, 451, 232);
    Canvas& back = NamedCanvas(kBackCanvas);
    CanvasClear(back);
    // The handle from the last draw is freed before a new one is added, so each redraw holds only
    // one face picture.
    FreePicture(gDialFacePicture);
    gDialFacePicture = 0;
    if (const char* face = FaceOfKind(kind)) {
        // Decoded once per kind: this runs after every solve while the window is open.
        static std::map<std::string, QImage> decoded;
        auto it = decoded.find(kind);
        if (it == decoded.end()) {
            const int loaded = LoadPicture(face);
            // A face that fails to load is cached as an empty image and is not loaded again.
            it = decoded.emplace(kind, PictureImage(loaded) ? *PictureImage(loaded) : QImage()).first;
            FreePicture(loaded);
        }
        gDialFacePicture = AddPicture(it->second);
    }
    CanvasDrawPicture(back, gDialFacePicture, 0, 0);
    int x = 0, y = 0;
    DialNeedleTip(DialNeedleAngle(kind, range, reading), &x, &y);
    back.penWidth = 2;
    back.penColour = RgbToWinColour(255, 0, 0);
    // The needle runs from its pivot at (227, 273) to the tip worked out from the reading as a
    // share of the range.
    CanvasDrawLine(back, 227, 273, x, y);
    // Only the top 451 by 232 of the 451-square back canvas is copied, which matches the size of
    // the middle and front canvases.
    CanvasCopy(NamedCanvas(kMiddleCanvas), 0, 0, 451, 232, back, 0, 0);
    Canvas& middle = NamedCanvas(kMiddleCanvas);
    CanvasCopy(NamedCanvas(kFrontCanvas), 0, 0, CanvasWidth(middle), CanvasHeight(middle), middle, 0, 0);
}

void CloseDialWindow() {
    gDialWindowOpen = 0;
    gDialMeterName.clear();
    if (gDialWindow) gDialWindow->close();
}

void OnCanvasRightUp(int x, int y, int) {
    // Works only in select mode, with no tool chosen and no wire being drawn.
    if (!gCurrentTool.empty() || gDrawingWire != 0 || !IsControlChecked("单选框_选择")) return;
    int index = 0;
    for (int i = 1; i <= gComponents.Size() && index == 0; ++i) {
        const ComponentRecord& c = gComponents[i];
        const RightClickBox* box = BoxOfKind(c.kind);
        if (!box) continue;
        // The box reaches kTolerance past its right and bottom edges but not past its left and
        // top. A resistance box at left 100 takes x from 100 to 275 + kTolerance. The lowest index
        // that matches wins, because the loop stops once index is set.
        if (c.left <= x && x - (c.left + box->width) <= kTolerance && c.top <= y &&
            y - (c.top + box->height) <= kTolerance)
            index = i;
    }
    if (index == 0) return;
    ShowComponentSettings(index);
    const ComponentRecord& c = gComponents[index];
    if (c.kind == kKindResistanceBox) {
        gResistanceBoxComponent = c.name;
        if (gResistanceBoxWindowOpen == 1) {
            DrawResistanceBoxPanel(c.resistance);
            FocusResistanceBoxWindow();
        } else {
            LoadResistanceBoxWindow();
        }
        SetResistanceBoxCaption(c.name + "设置面板");
        PlaceResistanceBoxWindow();
    } else if (c.kind == kKindMultimeter) {
        if (gMultimeterWindowOpen == 1) FocusMultimeterWindow();
        else LoadMultimeterWindow();
        if (QWidget* w = MultimeterWindow()) w->setWindowTitle(ToQString("多用表1设置面板"));
        PlaceMultimeterWindow();
    } else {
        gDialMeterName = WithoutIdealPrefix(c.name);
        if (gDialWindowOpen == 1) {
            if (gDialWindow) gDialWindow->setWindowTitle(ToQString(gDialMeterName));
        } else {
            LoadDialWindow();
        }
        // A voltmeter's needle uses its rated voltage and voltage reading; every other dial kind
        // uses rated current and current reading.
        if (c.kind == kKindDualVoltmeter) DrawEnlargedDial(c.kind, c.ratedVoltage, c.voltageReading);
        else DrawEnlargedDial(c.kind, c.ratedCurrent, c.currentReading);
    }
}
