/*
 * Paints meters, the rheostat and the multimeter onto one named canvas with geometry from
 * meter_geometry. SetPen sets the pen fields that later line draws use. DrawLead hands its
 * polyline to DrawPolylineCached under a key built from the lead's inputs. DrawMultimeter paints
 * the body, selector, knob and needle, then the black lead and probe, then the red ones.
 */
#include "render/meter_pictures.h"

#include <QPoint>
#include <vector>

#include "app/model.h"
#include "platform/canvas.h"
#include "render/meter_geometry.h"
#include "render/stroke_cache.h"

namespace {

void SetPen(Canvas& c, int width, int r, int g, int b) {
    c.penStyle = kPenSolid;
    c.penWidth = width;
    c.penColour = RgbToWinColour(r, g, b);
}

// The lead's shape depends only on the multimeter's place and the probe tip.
void DrawLead(Canvas& c, const ComponentRecord& m, bool red) {
    const int px = red ? m.plusProbeX : m.minusProbeX, py = red ? m.plusProbeY : m.minusProbeY;
    const List<int16_t>& curve = red ? gRedLeadCurve : gBlackLeadCurve;
    const int count = red ? gRedLeadPointCount : gBlackLeadPointCount;
    // The key holds the colour, point count, multimeter corner and probe tip, the arguments
    // LeadPoints takes besides the curve, so a repeat draw with them unchanged uses the same key.
    std::string key = std::string(red ? "red" : "black") + " lead " + std::to_string(count) +
                      " " + std::to_string(m.left) + " " + std::to_string(m.top) + " " +
                      std::to_string(px) + " " + std::to_string(py);
    DrawPolylineCached(c, key, [&](std::vector<QPoint>& points) {
        for (const PixelPoint& p : LeadPoints(curve, count, m.left, m.top, red, px, py))
            points.emplace_back(p.x, p.y);
    });
}

void DrawProbe(Canvas& c, bool red, int px, int py) {
    for (const ProbeLine& l : ProbeLines(red, px, py)) {
        SetPen(c, l.width, l.r, l.g, l.b);
        CanvasDrawLine(c, l.x1, l.y1, l.x2, l.y2);
    }
}

}  // namespace

void DrawMeter(const std::string& kind, int step, int x, int y) {
    Canvas& c = NamedCanvas("元件画板");
    int slot = MeterFaceSlot(kind);
    // A kind without a face slot skips the picture but still tries the needle lookup.
    if (slot > 0) CanvasDrawPicture(c, gComponentPictures[slot], x, y, kCopy, 177, 165);
    // The pen is set before the needle, so it stays at width 2 in red after the call.
    SetPen(c, 2, 255, 0, 0);
    NeedleSegment n = MeterNeedleSegment(gMeterNeedleTable, kind, step, x, y);
    if (n.drawn) CanvasDrawLine(c, n.x1, n.y1, n.x2, n.y2);
}

void DrawRheostatSlider(int x, int y, int position) {
    Canvas& c = NamedCanvas("元件画板");
    CanvasDrawPicture(c, gComponentPictures[11], x, y, kCopy, 208, 74);
    // The slider sits at position + 36 from the body's left. The colour passed last, white, is the
    // one the picture call is given to leave out.
    CanvasDrawPicture(c, gComponentPictures[12], x + position + 36, y, kCopy, 33, 32,
                      RgbToWinColour(255, 255, 255));
}

void DrawMultimeter() {
    // The index is 1-based; one outside the list draws nothing.
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return;
    const ComponentRecord& m = gComponents[gMultimeterIndex];
    Canvas& c = NamedCanvas("元件画板");
    const int L = m.left, T = m.top;

    CanvasDrawPicture(c, gComponentPictures[31], L, T, kCopy, 140, 251);
    CanvasDrawPicture(c, gMultimeterSelectorPictures[MultimeterSelectorItem(m.state)], L + 37,
                      T + 126);
    CanvasDrawPicture(c, gMultimeterZeroKnobPictures[MultimeterZeroKnobItem(m.option)], L + 61,
                      T + 88);

    NeedleSegment n = MultimeterNeedleSegment(L, T, MultimeterAngle(m));
    SetPen(c, 1, 255, 0, 0);
    if (n.drawn) CanvasDrawLine(c, n.x1, n.y1, n.x2, n.y2);

    // DrawProbe sets its own pen for each line, so the red lead's pen must be set again after the
    // black probe.
    SetPen(c, 3, 0, 0, 0);
    DrawLead(c, m, false);
    DrawProbe(c, false, m.minusProbeX, m.minusProbeY);
    SetPen(c, 3, 255, 0, 0);
    DrawLead(c, m, true);
    DrawProbe(c, true, m.plusProbeX, m.plusProbeY);
}
