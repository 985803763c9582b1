/*
 * Shows the multimeter's enlarged front panel in its own window and lets clicks on the range
 * selector, the ohm knob and the zero knob step the multimeter's record. Creation loads the face
 * and knob pictures, copies the record's state, option, voltage and resistance into the gPanel
 * globals and creates two canvases of the client size. Each redraw composes face, knob pictures
 * and needle on the back canvas, then copies the finished image onto the face canvas. Presses and
 * mouse moves hit-test the controls, keep the hover flags in step and paint highlight arrows on
 * the face canvas after that copy. Closing frees the pictures, and redraws are refused while the
 * open flag is off.
 */
#include <QPointer>
#include <QWidget>

#include "app/model.h"
#include "app/services.h"
#include "panels/instrument_geometry.h"
#include "panels/instrument_windows.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/window_fit.h"
#include "ui_multimeter_window.h"

namespace {

constexpr const char* kFaceCanvas = "多用表面画板";
constexpr const char* kBackCanvas = "多用表底画板";

QPointer<QWidget> gMeterWindow;

// The record is indexed from 1, so any index outside 1..Size(), including 0, means no multimeter
// and gives nullptr.
ComponentRecord* Meter() {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return nullptr;
    return &gComponents[gMultimeterIndex];
}

// The size is passed explicitly, so bytes after an embedded zero are kept.
QByteArray Bytes(const std::string& data) { return QByteArray(data.data(), static_cast<qsizetype>(data.size())); }

// The arrows along the two halves of each control. Lit: 1 only when lit, 2 only when not
// lit, 0 either way.
struct ArrowRow {
    MeterControl control;
    bool upper;
    int lit;
    int box[4];
    int start[2], end[2];
    int head1[4], head2[4];
};
// Each control has two halves. For the ohm and zero knobs, a half has one row drawn when lit and
// another when dim, differing only by a pixel in the head lines.
constexpr ArrowRow kArrows[] = {
    {MeterControl::Selector, true, 0, {142, 409, 278, 544}, {271, 446}, {150, 446}, {271, 446, 271, 430}, {271, 447, 255, 440}},
    {MeterControl::Selector, false, 0, {142, 409, 278, 544}, {150, 507}, {271, 507}, {271, 507, 271, 523}, {271, 506, 255, 513}},
    {MeterControl::OhmKnob, true, 1, {310, 346, 360, 396}, {358, 361}, {312, 361}, {358, 361, 358, 351}, {358, 361, 348, 358}},
    {MeterControl::OhmKnob, true, 2, {310, 346, 360, 396}, {358, 361}, {312, 361}, {357, 361, 357, 351}, {358, 361, 348, 358}},
    {MeterControl::OhmKnob, false, 1, {310, 346, 360, 396}, {312, 381}, {358, 381}, {357, 381, 357, 391}, {357, 381, 348, 384}},
    {MeterControl::OhmKnob, false, 2, {310, 346, 358, 396}, {312, 381}, {358, 381}, {357, 380, 357, 390}, {357, 380, 348, 383}},
    {MeterControl::ZeroKnob, true, 1, {189, 270, 224, 304}, {221, 277}, {193, 277}, {220, 278, 220, 272}, {220, 277, 215, 277}},
    {MeterControl::ZeroKnob, true, 2, {189, 270, 224, 304}, {221, 277}, {193, 277}, {220, 278, 220, 272}, {221, 277, 215, 277}},
    {MeterControl::ZeroKnob, false, 0, {189, 270, 224, 304}, {193, 297}, {221, 297}, {220, 297, 220, 302}, {221, 296, 214, 296}},
};

// Both halves of the control are drawn: the one matching upperLit is 3 wide in the brighter blue,
// the other 1 wide in the darker blue. The pen is left solid and 1 wide afterwards, but its colour
// stays as last set.
void PaintArrows(MeterControl control, bool upperLit) {
    Canvas& c = NamedCanvas(kFaceCanvas);
    c.penStyle = kPenDashDotDot;
    for (bool upper : {true, false}) {
        const bool lit = upper == upperLit;
        for (const ArrowRow& a : kArrows) {
            if (a.control != control || a.upper != upper) continue;
            // Rows marked 1 are skipped for the dim half and rows marked 2 for the lit half; rows
            // marked 0 serve both.
            if ((a.lit == 1 && !lit) || (a.lit == 2 && lit)) continue;
            c.penWidth = lit ? 3 : 1;
            c.penColour = lit ? RgbToWinColour(0, 136, 255) : RgbToWinColour(0, 96, 192);
            CanvasDrawArc(c, a.box[0], a.box[1], a.box[2], a.box[3], a.start[0], a.start[1], a.end[0], a.end[1]);
            CanvasDrawLine(c, a.head1[0], a.head1[1], a.head1[2], a.head1[3]);
            CanvasDrawLine(c, a.head2[0], a.head2[1], a.head2[2], a.head2[3]);
        }
    }
    c.penStyle = kPenSolid;
    c.penWidth = 1;
}

// None falls through to the zero-knob flags, so callers pass only a control that was hit.
int* HoverFlag(MeterControl c) {
    return c == MeterControl::Selector ? &gHoverSelector : c == MeterControl::OhmKnob ? &gHoverOhmKnob : &gHoverZeroKnob;
}
int* HoverUpperFlag(MeterControl c) {
    return c == MeterControl::Selector  ? &gHoverSelectorUpper
           : c == MeterControl::OhmKnob ? &gHoverOhmKnobUpper
                                        : &gHoverZeroKnobUpper;
}

// Sets the flags of control c (and clears the other two).
void SetHover(MeterControl c, bool upper) {
    for (MeterControl other : {MeterControl::Selector, MeterControl::OhmKnob, MeterControl::ZeroKnob}) {
        if (other == c) continue;
        *HoverFlag(other) = 0;
        *HoverUpperFlag(other) = 0;
    }
    *HoverFlag(c) = 1;
    *HoverUpperFlag(c) = upper ? 1 : 0;
}

// The redraw copies the clean back canvas over the face, which erases the arrows. It runs only
// when a control was hovered, so moves that stay off the controls cost no redraw.
void LeaveControls() {
    if (gHoverSelector == 1 || gHoverOhmKnob == 1 || gHoverZeroKnob == 1) RedrawMultimeterWindow();
    gHoverSelector = gHoverSelectorUpper = 0;
    gHoverOhmKnob = gHoverOhmKnobUpper = 0;
    gHoverZeroKnob = gHoverZeroKnobUpper = 0;
}

}  // namespace

QWidget* MultimeterWindow() { return gMeterWindow; }

// The created handler is called directly after setup, so the open flag, pictures and canvases
// exist before the window is placed or focused.
void LoadMultimeterWindow() {
    if (!Meter()) return;  // no multimeter to show
    QWidget* w = NewInstrumentWindow();
    Ui::MultimeterWindow ui;
    ui.setupUi(w);
    gMeterWindow = w;
    RegisterControlRoot(w);
    ui.多用表面画板->followSize = false;
    ui.多用表底画板->followSize = false;
    ui.多用表面画板->onLeftDown = OnMultimeterPanelPressed;
    ui.多用表面画板->onMouseMove = OnMeterFaceCanvasMouseMove;
    // The destroyed handler is attached before anything is loaded, so the pictures are freed
    // however the window closes.
    WatchWindowClose(w, [] { OnMultimeterWindowDestroyed(); });
    OnMultimeterWindowCreated();
}

void OnMultimeterWindowCreated() {
    gMultimeterWindowOpen = 1;
    // The client area fits the meter and its status bar; the frame comes on top.
    if (gMeterWindow) FixWindowSize(gMeterWindow, kMultimeterClientWidth, kMultimeterClientHeight);
    // Resource names are zero-padded: i = 7 reads meter_selector_07.png. Indices 1..20 and 1..10
    // match the selector positions and zero-knob indices that the redraw accepts.
    for (int i = 1; i <= 20; ++i)
        gPanelSelectorPictureData[i] =
            ReadResourceBytes(QString(":/pictures/panels/meter_selector_%1.png").arg(i, 2, 10, QChar('0'))).toStdString();
    for (int i = 1; i <= 10; ++i)
        gPanelZeroKnobPictureData[i] =
            ReadResourceBytes(QString(":/pictures/panels/meter_zero_%1.png").arg(i, 2, 10, QChar('0'))).toStdString();
    gPanelFacePicture = LoadPictureFromBytes(ReadResourceBytes(":/pictures/panels/meter_face.jpg"));
    for (int i = 1; i <= 20; ++i) {
        gPanelSelectorPictures[i] = LoadPictureFromBytes(Bytes(gPanelSelectorPictureData[i]));
        if (i <= 10) gPanelZeroKnobPictures[i] = LoadPictureFromBytes(Bytes(gPanelZeroKnobPictureData[i]));
    }
    // Requires a multimeter: the record is dereferenced without a check, which
    // LoadMultimeterWindow makes before calling this.
    const ComponentRecord& m = *Meter();
    gPanelSelectorPosition = m.state;
    gPanelZeroKnobIndex = m.option;
    gPanelZeroAngle = m.voltage;
    gPanelOhmFullScale = m.resistance;
    // The needle geometry is fixed for this face picture.
    gPanelNeedlePivotX = 209;
    gPanelNeedlePivotY = 256;
    gPanelNeedleLength = 200;
    CanvasCreate(NamedCanvas(kBackCanvas), 420, 612);
    CanvasCreate(NamedCanvas(kFaceCanvas), 420, 612);
    RedrawMultimeterWindow();
}

void OnMultimeterWindowDestroyed() {
    gMultimeterWindowOpen = 0;
    FreePicture(gPanelFacePicture);
    gPanelFacePicture = 0;
    for (int i = 1; i <= 20; ++i) {
        FreePicture(gPanelSelectorPictures[i]);
        gPanelSelectorPictures[i] = 0;
        if (i <= 10) {
            FreePicture(gPanelZeroKnobPictures[i]);
            gPanelZeroKnobPictures[i] = 0;
        }
    }
    gMeterWindow = nullptr;
}

// Drawing order matters: the face, then the zero knob at (182, 262), then the selector scaled into
// 186 by 186 at (117, 384), then the needle on top. A position or index out of range skips its
// picture.
void RedrawMultimeterWindow() {
    // Only while the window and the multimeter exist: its pictures live only then.
    if (gMultimeterWindowOpen != 1 || !Meter()) return;
    Canvas& back = NamedCanvas(kBackCanvas);
    // The canvas is recreated if its image is missing, so a redraw never draws onto an empty
    // canvas.
    if (back.image.isNull()) CanvasCreate(back, 420, 612);
    CanvasDrawPicture(back, gPanelFacePicture, 0, 0);
    if (gPanelZeroKnobIndex >= 1 && gPanelZeroKnobIndex <= 10)
        CanvasDrawPicture(back, gPanelZeroKnobPictures[gPanelZeroKnobIndex], 182, 262);
    if (gPanelSelectorPosition >= 1 && gPanelSelectorPosition <= 20)
        CanvasDrawPicture(back, gPanelSelectorPictures[gPanelSelectorPosition], 117, 384, kCopy, 186, 186);
    DrawMultimeterWindowNeedle();
    Canvas& face = NamedCanvas(kFaceCanvas);
    if (face.image.isNull()) CanvasCreate(face, 420, 612);
    CanvasCopy(face, 0, 0, CanvasWidth(back), CanvasHeight(back), back, 0, 0, kCopy);
}

// The needle is drawn on the back canvas only; it becomes visible when RedrawMultimeterWindow
// copies that canvas onto the face.
void DrawMultimeterWindowNeedle() {
    const ComponentRecord* m = Meter();
    if (!m) return;
    const NeedleLine n = MultimeterNeedleLine(MultimeterNeedleAngle(*m), gPanelNeedlePivotX, gPanelNeedlePivotY,
                                              gPanelNeedleLength);
    Canvas& back = NamedCanvas(kBackCanvas);
    back.penStyle = kPenSolid;
    back.penWidth = 1;
    back.penColour = RgbToWinColour(255, 0, 0);
    CanvasDrawLine(back, n.x0, n.y0, n.x1, n.y1);
}

void OnMultimeterPanelPressed(int x, int y, int) {
    ComponentRecord* m = Meter();
    if (!m) return;
    const MeterControlHit hit = HitTestMultimeterControl(x, y);
    switch (hit.control) {
        case MeterControl::Selector:
            SetHover(hit.control, hit.upper);
            // The position wraps 20 to 1 and is written straight back to the record. Every step
            // that lands on positions 2..6 draws a new full scale, for example k = 2 gives 90 -
            // 3.0 = 87.0, even when stepping between two ohm positions.
            gPanelSelectorPosition = StepSelector(gPanelSelectorPosition, hit.upper);
            m->state = gPanelSelectorPosition;
            if (IsOhmPosition(gPanelSelectorPosition)) {
                gPanelOhmFullScale = 90 + OhmFullScaleOffset(RandomInteger(1, 8));
                m->resistance = gPanelOhmFullScale;
            }
            SolveCircuit();
            // A solve that ends beyond the solver's method does not repaint this window;
            // repaint it here so that the selector picture always follows the step.
            RedrawMultimeterWindow();
            // The arrows come after the redraw, because the redraw's copy would cover them.
            PaintArrows(hit.control, hit.upper);
            break;
        case MeterControl::OhmKnob:
            SetHover(hit.control, hit.upper);
            // For example, 90 up gives 90.6, and 96 up wraps to 84.
            gPanelOhmFullScale = StepOhmFullScale(gPanelOhmFullScale, hit.upper);
            Meter()->resistance = gPanelOhmFullScale;
            RedrawCanvas(0, 0);
            RedrawMultimeterWindow();
            PaintArrows(hit.control, hit.upper);
            break;
        case MeterControl::ZeroKnob:
            SetHover(hit.control, hit.upper);
            // Index and angle wrap separately: the picture cycles through 10 steps, while the
            // angle crosses 219..231 in 20 steps of 0.6, so the two do not stay paired across a
            // wrap.
            gPanelZeroKnobIndex = StepZeroKnobIndex(gPanelZeroKnobIndex, hit.upper);
            gPanelZeroAngle = StepZeroAngle(gPanelZeroAngle, hit.upper);
            Meter()->voltage = gPanelZeroAngle;
            Meter()->option = gPanelZeroKnobIndex;
            RedrawCanvas(0, 0);
            RedrawMultimeterWindow();
            PaintArrows(hit.control, hit.upper);
            break;
        case MeterControl::None:
            // A press away from every control counts as leaving them.
            LeaveControls();
            break;
    }
}

void OnMeterFaceCanvasMouseMove(int x, int y, int) {
    const MeterControlHit hit = HitTestMultimeterControl(x, y);
    if (hit.control == MeterControl::None) {
        LeaveControls();
        return;
    }
    const bool wasHere = *HoverFlag(hit.control) == 1;
    const bool sameHalf = wasHere && (*HoverUpperFlag(hit.control) == 1) == hit.upper;
    // The other controls' flags are cleared first, so a move from one control to another
    // always counts as entering.
    SetHover(hit.control, hit.upper);
    // Only entering a control or changing half repaints, so moving within one half does not
    // repaint.
    if (!sameHalf) {
        RedrawMultimeterWindow();
        PaintArrows(hit.control, hit.upper);
    }
}

void PlaceMultimeterWindow() {
    if (!gMeterWindow) return;
    // The frame's right edge is placed 3 pixels past the canvas's right edge, and its top at the
    // main frame's top. For example, main left 100, canvas left 10, canvas width 800 and frame
    // width 430 give 100 + 10 + 800 - 430 + 3 = 483. Without a main window the position is (0, 0).
    PlaceWindowFrame(gMeterWindow, [](const QSize& frame) {
        QRect main, canvas;
        if (!MainWindowPlaces(&main, &canvas)) return QPoint();
        int left = main.left() + canvas.left() + canvas.width() - frame.width() + 3;
        int top = main.top();
        ClampFrameToScreen(frame, &left, &top);
        return QPoint(left, top);
    });
}

void FocusMultimeterWindow() {
    if (!gMeterWindow) return;
    gMeterWindow->show();
    gMeterWindow->raise();
    gMeterWindow->activateWindow();
}

// The flag is cleared before the close, so redraws triggered while closing are refused; the
// destroyed handler then frees the pictures.
void CloseMultimeterWindow() {
    gMultimeterWindowOpen = 0;
    if (gMeterWindow) gMeterWindow->close();
}
