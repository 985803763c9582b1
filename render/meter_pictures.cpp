#include "render/meter_pictures.h"

#include <QPoint>
#include <vector>

#include "app/model.h"
#include "platform/canvas.h"
#include "render/meter_geometry.h"

namespace {

void SetPen(Canvas& c, int width, int r, int g, int b) {
    c.penStyle = kPenSolid;
    c.penWidth = width;
    c.penColour = RgbToWinColour(r, g, b);
}

void DrawLead(Canvas& c, const std::vector<PixelPoint>& lead) {
    // Reused between calls: the multimeter is repainted on every redraw and motor tick.
    static std::vector<QPoint> points;
    points.clear();
    for (const PixelPoint& p : lead) points.emplace_back(p.x, p.y);
    CanvasDrawPolyline(c, points.data(), static_cast<int>(points.size()));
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
    if (slot > 0) CanvasDrawPicture(c, gComponentPictures[slot], x, y, kCopy, 177, 165);
    SetPen(c, 2, 255, 0, 0);
    NeedleLine n = MeterNeedleLine(gMeterNeedleTable, kind, step, x, y);
    if (n.drawn) CanvasDrawLine(c, n.x1, n.y1, n.x2, n.y2);
}

void DrawRheostatSlider(int x, int y, int position) {
    Canvas& c = NamedCanvas("元件画板");
    CanvasDrawPicture(c, gComponentPictures[11], x, y, kCopy, 208, 74);
    CanvasDrawPicture(c, gComponentPictures[12], x + position + 36, y, kCopy, 33, 32,
                      RgbToWinColour(255, 255, 255));
}

void DrawMultimeter() {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return;
    const ComponentRecord& m = gComponents[gMultimeterIndex];
    Canvas& c = NamedCanvas("元件画板");
    const int L = m.left, T = m.top;

    CanvasDrawPicture(c, gComponentPictures[31], L, T, kCopy, 140, 251);
    CanvasDrawPicture(c, gMultimeterSelectorPictures[MultimeterSelectorItem(m.state)], L + 37,
                      T + 126);
    CanvasDrawPicture(c, gMultimeterZeroKnobPictures[MultimeterZeroKnobItem(m.option)], L + 61,
                      T + 88);

    NeedleLine n = MultimeterNeedleLine(L, T, MultimeterNeedleAngle(m));
    SetPen(c, 1, 255, 0, 0);
    if (n.drawn) CanvasDrawLine(c, n.x1, n.y1, n.x2, n.y2);

    SetPen(c, 3, 0, 0, 0);
    DrawLead(c, LeadPoints(gBlackLeadCurve, gBlackLeadPointCount, L, T, false, m.minusProbeX,
                           m.minusProbeY));
    DrawProbe(c, false, m.minusProbeX, m.minusProbeY);
    SetPen(c, 3, 255, 0, 0);
    DrawLead(c, LeadPoints(gRedLeadCurve, gRedLeadPointCount, L, T, true, m.plusProbeX,
                           m.plusProbeY));
    DrawProbe(c, true, m.plusProbeX, m.plusProbeY);
}
