/*
 * Runs the resistance box window: a canvas with a face picture and five knob pictures, one for
 * each decimal digit of the resistance from thousands down to tenths. Creation loads the ten digit
 * pictures and draws every knob. Later draws repaint only the knobs whose digit differs from the
 * one last drawn, kept in the gResBox digit globals. A press and a release on the same knob in
 * different sectors turn that digit. The new resistance then goes to the panel box, to the record
 * named by gResistanceBoxComponent, and into a new solve.
 */
#include <QPointer>
#include <QWidget>

#include "app/model.h"
#include "app/model_queries.h"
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
#include "ui_resistance_box_window.h"

namespace {

constexpr const char* kResBoxCanvas = "电阻箱画板";
constexpr const char* kResBoxStatus = "电阻箱状态条";
constexpr const char* kFacePath = ":/pictures/panels/resbox_face.jpg";

QPointer<QWidget> gResBoxWindow;

// Picture rectangles of the knobs (top-left, 100 x 100).
struct KnobSlot {
    // Member pointer that picks this knob's digit out of a BoxDigits.
    int BoxDigits::*digit;
    // The global holding the digit this knob last showed, read by LastDrawnDigits and updated
    // after every draw.
    int* lastDrawn;
    int left, top;
};
// Drawing order for the first drawing: thousands, hundreds, tens, units, tenths.
KnobSlot Slots(int i) {
    switch (i) {
        case 0: return {&BoxDigits::thousands, &gResBoxThousands, 367, 23};
        case 1: return {&BoxDigits::hundreds, &gResBoxHundreds, 199, 23};
        case 2: return {&BoxDigits::tens, &gResBoxTens, 33, 23};
        case 3: return {&BoxDigits::units, &gResBoxUnits, 282, 186};
        default: return {&BoxDigits::tenths, &gResBoxTenths, 116, 186};
    }
}

// Knob turns start from the digits last drawn, not from the record's resistance.
BoxDigits LastDrawnDigits() {
    BoxDigits d;
    d.thousands = gResBoxThousands;
    d.hundreds = gResBoxHundreds;
    d.tens = gResBoxTens;
    d.units = gResBoxUnits;
    d.tenths = gResBoxTenths;
    return d;
}

// Maps a knob name from the hit test to its digit field, or to nullptr for any other name.
int* DigitOfKnob(BoxDigits& d, const std::string& knob) {
    if (knob == "千位钮") return &d.thousands;
    if (knob == "百位钮") return &d.hundreds;
    if (knob == "十位钮") return &d.tens;
    if (knob == "个位钮") return &d.units;
    if (knob == "小数钮") return &d.tenths;
    return nullptr;
}

void DrawKnob(Canvas& c, const KnobSlot& s, int digit) {
    // Picture slots 1..10 hold digits 0..9, so digit 7 is drawn from slot 8, which was loaded from
    // resbox_digit_7.
    CanvasDrawPicture(c, gResBoxDigitPictures[digit + 1], s.left, s.top, kCopyOr);
}

}  // namespace

QWidget* ResistanceBoxWindow() { return gResBoxWindow; }

void LoadResistanceBoxWindow() {
    QWidget* w = NewInstrumentWindow();
    Ui::ResistanceBoxWindow ui;
    ui.setupUi(w);
    gResBoxWindow = w;
    RegisterControlRoot(w);
    ui.电阻箱画板->followSize = false;
    ui.电阻箱画板->onLeftDown = OnResBoxCanvasPressed;
    ui.电阻箱画板->onLeftUp = OnResBoxCanvasReleased;
    WatchWindowClose(w, [] { OnResistanceBoxWindowDestroyed(); });
    OnResistanceBoxWindowCreated();
}

void OnResistanceBoxWindowCreated() {
    gResistanceBoxWindowOpen = 1;
    // Cleared so the next DrawResistanceBoxPanel paints all five knobs rather than comparing with
    // stale digits.
    gResBoxKnobsDrawn = 0;
    // The client area fits the box and its status bar; the frame comes on top.
    if (gResBoxWindow) FixWindowSize(gResBoxWindow, kResBoxClientWidth, kResBoxClientHeight);
    // The starting value is read from the panel's resistance box text, not from a record.
    const double value = TextToNumber(GetControlText(kResistanceBox));
    for (int i = 1; i <= 10; ++i) {
        QByteArray bytes = ReadResourceBytes(QString(":/pictures/panels/resbox_digit_%1.png").arg(i - 1));
        gResBoxDigitPictureData[i] = bytes.toStdString();
        const std::string& data = gResBoxDigitPictureData[i];
        gResBoxDigitPictures[i] = LoadPictureFromBytes(QByteArray(data.data(), static_cast<qsizetype>(data.size())));
    }
    Canvas& c = NamedCanvas(kResBoxCanvas);
    int face = LoadPictureFromBytes(ReadResourceBytes(kFacePath));
    // The face is copied into the canvas background as a QImage, which lets its picture handle be
    // freed straight after.
    if (const QImage* img = PictureImage(face)) c.background = *img;
    FreePicture(face);
    CanvasCreate(c, 500, 330);
    CanvasClear(c);
    DrawResistanceBoxPanel(value);
}

void OnResistanceBoxWindowDestroyed() {
    gResistanceBoxWindowOpen = 0;
    // The same ten slots loaded at creation are freed and zeroed when the window goes.
    for (int i = 1; i <= 10; ++i) {
        FreePicture(gResBoxDigitPictures[i]);
        gResBoxDigitPictures[i] = 0;
    }
    gResBoxWindow = nullptr;
}

void DrawResistanceBoxPanel(double resistance) {
    const BoxDigits now = SplitResistanceDigits(resistance);
    Canvas& c = NamedCanvas(kResBoxCanvas);
    if (gResBoxKnobsDrawn == 0) {
        for (int i = 0; i < 5; ++i) DrawKnob(c, Slots(i), now.*Slots(i).digit);
        gResBoxKnobsDrawn = 1;
    } else {
        // Only knobs whose digit changed are drawn again, tenths first.
        for (int i = 4; i >= 0; --i) {
            const KnobSlot s = Slots(i);
            if (now.*s.digit == *s.lastDrawn) continue;
            // The knob's 100 x 100 area is cleared before the new digit is drawn, so the new
            // picture does not land on the old one.
            CanvasClearRect(c, s.left, s.top, 100, 100);
            DrawKnob(c, s, now.*s.digit);
        }
    }
    // Both branches end by storing all five digits as last drawn; the next call compares against
    // these, and LastDrawnDigits reads them.
    for (int i = 0; i < 5; ++i) *Slots(i).lastDrawn = now.*Slots(i).digit;
    SetControlText(kResBoxStatus, "当前阻值为：" + ValueToText(resistance) +
                                      "Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
}

void OnResBoxCanvasPressed(int x, int y, int) {
    const KnobHit hit = HitTestResistanceKnob(x, y);
    // Stored even when the press hits no knob, because the release checks for an empty name or
    // sector -1.
    gPressedResBoxKnob = hit.knob;
    gPressedKnobSector = hit.sector;
}

void OnResBoxCanvasReleased(int x, int y, int) {
    if (gPressedResBoxKnob.empty() || gPressedKnobSector == -1) return;
    const KnobHit hit = HitTestResistanceKnob(x, y);
    // Releasing in the same sector as the press, or on another knob, changes nothing.
    if (hit.knob.empty() || hit.sector == -1 || hit.sector == gPressedKnobSector) return;
    if (hit.knob != gPressedResBoxKnob) return;
    BoxDigits d = LastDrawnDigits();
    int* digit = DigitOfKnob(d, hit.knob);
    *digit = TurnKnobDigit(*digit, gPressedKnobSector, hit.sector);
    const double r = DigitsToResistance(d);
    DrawResistanceBoxPanel(r);
    // The panel box is rewritten only while the selected component is this box.
    if (gSelectedComponent >= 1 && gSelectedComponent <= gComponents.Size() &&
        gComponents[gSelectedComponent].name == gResistanceBoxComponent) {
        SetControlTextColour(kResistanceBox, kColourBlack);
        SetControlText(kResistanceBox, ValueToText(r));
    }
    // FindComponentByName gives 0 when no record has the name; otherwise the record's resistance
    // is set whichever component is selected.
    const int index = FindComponentByName(gResistanceBoxComponent);
    if (index == 0) return;
    gComponents[index].resistance = r;
    SolveCircuit();
}

void PlaceResistanceBoxWindow() {
    if (!gResBoxWindow) return;
    PlaceWindowFrame(gResBoxWindow, [](const QSize& frame) {
        QRect main, canvas;
        if (!MainWindowPlaces(&main, &canvas)) return QPoint();
        // The window is placed against the bottom right of the main window's canvas.
        int left = main.left() + canvas.left() + canvas.width() - 502;
        int top = main.top() + canvas.top() + canvas.height() - 330;
        // Kept on the screen with its frame whichever opener placed it, whatever the screen size.
        ClampFrameToScreen(frame, &left, &top);
        return QPoint(left, top);
    });
}

void SetResistanceBoxCaption(const std::string& caption) {
    if (gResBoxWindow) gResBoxWindow->setWindowTitle(ToQString(caption));
}

void FocusResistanceBoxWindow() {
    if (!gResBoxWindow) return;
    gResBoxWindow->show();
    gResBoxWindow->raise();
    gResBoxWindow->activateWindow();
}

void CloseResistanceBoxWindow() {
    // The flag and the component name are cleared before the window is asked to close.
    gResistanceBoxWindowOpen = 0;
    gResistanceBoxComponent.clear();
    if (gResBoxWindow) gResBoxWindow->close();
}
