// The repaint of the experiment area: wires on "导线画板", pictures and labels on
// "元件画板", the wires laid over them by AND, the multimeter above the wires, and the
// result copied onto the visible "显示画板". When only a few things changed since the
// previous repaint (a slider, a needle, a moved component), only the cells they reach are
// repainted and copied, with the same pixels a full repaint gives.
#include "render/redraw.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/model_queries.h"
#include "app/services.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "render/meter_pictures.h"
#include "render/redraw_region.h"
#include "render/status_text.h"
#include "render/stroke_cache.h"

namespace {

constexpr const char* kVertexEnd = "┇";

// One coordinate text of a vertex, read as the design reads numbers.
int ReadCoordinate(const std::string& path, size_t from, size_t to) {
    return TruncateToInt(TextToNumber(path.substr(from, to - from)));
}

// Boxes are kept within a range where adding margins cannot overflow; a canvas is far smaller.
QRect Box(long long x1, long long y1, long long x2, long long y2, int margin) {
    auto clamp = [](long long v) { return static_cast<int>(std::clamp(v, -1000000LL, 1000000LL)); };
    const int l = clamp(std::min(x1, x2)) - margin, r = clamp(std::max(x1, x2)) + margin;
    const int t = clamp(std::min(y1, y2)) - margin, b = clamp(std::max(y1, y2)) + margin;
    return QRect(QPoint(l, t), QPoint(r, b));
}

// Boxes around a polyline drawn with a pen of `penWidth`: every pixel of a stroke lies
// near its ideal line, so boxes around short pieces of the line, grown by the pen, hold
// them all. Neighbouring pieces share a box while it stays small, so that a long or
// slanting wire marks only the cells it runs through.
void PolylineBoxes(const std::vector<PixelPoint>& points, int penWidth, std::vector<QRect>* out) {
    constexpr double kPiece = 24.0;
    constexpr int kMaxBox = 48;
    const int margin = penWidth + 2;
    bool open = false;
    long long bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    auto flush = [&] {
        if (open) out->push_back(Box(bx1, by1, bx2, by2, margin));
        open = false;
    };
    auto piece = [&](long long x1, long long y1, long long x2, long long y2) {
        const long long l = std::min(x1, x2), r = std::max(x1, x2);
        const long long t = std::min(y1, y2), b = std::max(y1, y2);
        if (open && std::max(bx2, r) - std::min(bx1, l) <= kMaxBox &&
            std::max(by2, b) - std::min(by1, t) <= kMaxBox) {
            bx1 = std::min(bx1, l);
            bx2 = std::max(bx2, r);
            by1 = std::min(by1, t);
            by2 = std::max(by2, b);
            return;
        }
        flush();
        open = true;
        bx1 = l, bx2 = r, by1 = t, by2 = b;
    };
    if (points.size() == 1) piece(points[0].x, points[0].y, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) {
        const double ax = points[i - 1].x, ay = points[i - 1].y;
        const double dx = points[i].x - ax, dy = points[i].y - ay;
        const double length = std::max(std::fabs(dx), std::fabs(dy));
        // A segment far longer than any canvas is one box; the canvas clips it.
        const int n = length > 100000.0 ? 1 : std::max(1, static_cast<int>(std::ceil(length / kPiece)));
        for (int k = 0; k < n; ++k) {
            const double x1 = ax + dx * k / n, y1 = ay + dy * k / n;
            const double x2 = ax + dx * (k + 1) / n, y2 = ay + dy * (k + 1) / n;
            piece(static_cast<long long>(std::floor(std::min(x1, x2))),
                  static_cast<long long>(std::floor(std::min(y1, y2))),
                  static_cast<long long>(std::ceil(std::max(x1, x2))),
                  static_cast<long long>(std::ceil(std::max(y1, y2))));
        }
    }
    flush();
}

// One thing the redraw paints, as the previous frame painted it: what determines its
// pixels, and boxes that hold all of them.
struct DrawnItem {
    std::string key;
    std::vector<QRect> boxes;
};

// What the previous redraw painted, so that the next one repaints only the cells where
// something changed. The canvas versions tell whether anything else drew on them since.
struct PreviousFrame {
    bool valid = false;
    int width = 0, height = 0;
    long long partsVersion = -1, wiresVersion = -1, displayVersion = -1;
    std::string style;
    std::vector<std::string> wires;  // colour "#" path of each
    PolylineOwners wireOwners;       // of the wire canvas
    std::vector<DrawnItem> components;
    DrawnItem multimeter;
    int partialSinceFull = 0;
    bool lastPartial = false;
    bool forceFull = false;  // the next redraw repaints all
};

PreviousFrame& Previous() {
    static PreviousFrame frame;
    return frame;
}

// A full redraw comes at least this often, so that the stroke cache forgets the strokes
// a long drag left behind.
constexpr int kMaxPartialRedraws = 64;
// Past this share of the canvas a partial redraw saves little; the full one runs instead.
constexpr double kMaxPartialCoverage = 0.45;
// Where the changed wires' paths, before and now, hold more text than this and more than
// one in kMaxChangedWireShare of all the paths' text, drawing all wires costs less than
// drawing the changed ones whole (some 7 000 vertices: each stroke costs some 10 us).
constexpr size_t kMaxChangedWireText = size_t{1} << 16;
constexpr size_t kMaxChangedWireShare = 8;

// The wires in drawing order (a probe contact has no path) as the stroke cache draws them;
// drawn = false: they only count as drawn.
std::vector<PolylineInOrder> WireLines(const std::vector<const WireRecord*>& list, bool drawn) {
    std::vector<PolylineInOrder> lines;
    lines.reserve(list.size());
    for (const WireRecord* w : list)
        lines.push_back({&w->path, w->colour,
                         [w](std::vector<QPoint>& points) {
                             std::vector<PixelPoint> vertices;
                             ParseWirePath(w->path, &vertices);
                             for (const PixelPoint& p : vertices) points.emplace_back(p.x, p.y);
                         },
                         drawn});
    return lines;
}

// The wires that are drawn (a probe contact has no path), in drawing order.
std::vector<const WireRecord*> DrawnWires() {
    std::vector<const WireRecord*> out;
    out.reserve(static_cast<size_t>(gWires.Size() + gLooseWires.Size()));
    for (const List<WireRecord>* list : {&gWires, &gLooseWires})
        for (const WireRecord& w : *list)
            if (!w.path.empty()) out.push_back(&w);
    return out;
}

std::string WireKey(const WireRecord& w) { return std::to_string(w.colour) + "#" + w.path; }

// How a component is painted, decided before painting.
struct ComponentPlan {
    int step = 0;          // meters
    PictureChoice picture; // kinds drawn by slot alone
};

// The changes the redraw makes to a record whatever is repainted: a lamp outside every
// solved circuit goes dark, a meter outside one reads nothing.
ComponentPlan PrepareComponent(ComponentRecord& c) {
    ComponentPlan plan;
    if (c.kind == kKindLamp && c.inSolvedCircuit != 1) RestLampOutsideCircuit(c, gLampDamageMode);
    if (c.kind == kKindRheostat) return plan;
    if (IsMeterKind(c.kind)) {
        if (c.inSolvedCircuit == 1) {
            plan.step = NeedleStepOf(c);
        } else if (c.kind == kKindVoltmeter || c.kind == kKindDualVoltmeter) {
            c.voltageReading = 0.0;
        } else {
            c.currentReading = 0.0;
        }
        return plan;
    }
    plan.picture = ComponentPictureChoice(c);
    return plan;
}

DrawnItem ComponentItem(const Canvas& parts, const ComponentRecord& c, const ComponentPlan& plan,
                        DrawnItem* before) {
    DrawnItem item;
    int handleA = 0, handleB = 0;
    if (c.kind == kKindRheostat) {
        handleA = gComponentPictures[11];
        handleB = gComponentPictures[12];
    } else if (IsMeterKind(c.kind)) {
        const int slot = MeterFaceSlot(c.kind);
        handleA = slot > 0 ? gComponentPictures[slot] : 0;
    } else if (plan.picture.slot > 0) {
        handleA = gComponentPictures[plan.picture.slot];
    }
    item.key = c.kind + "|" + c.name + "|" + std::to_string(c.left) + "|" +
               std::to_string(c.top) + "|" + std::to_string(c.state) + "|" +
               std::to_string(plan.step) + "|" + std::to_string(plan.picture.slot) + "|" +
               std::to_string(handleA) + "|" + std::to_string(handleB) + "|" +
               std::to_string(gShowLabels);
    if (before && before->key == item.key) {
        item.boxes = std::move(before->boxes);
        return item;
    }
    if (c.kind == kKindRheostat) {
        item.boxes.push_back(QRect(c.left, c.top, 208, 74));
        item.boxes.push_back(QRect(c.left + c.state + 36, c.top, 33, 32));
    } else if (IsMeterKind(c.kind)) {
        item.boxes.push_back(QRect(c.left, c.top, 177, 165));
        NeedleSegment n = MeterNeedleSegment(gMeterNeedleTable, c.kind, plan.step, c.left, c.top);
        if (n.drawn) item.boxes.push_back(Box(n.x1, n.y1, n.x2, n.y2, 4));
    } else if (plan.picture.slot > 0) {
        item.boxes.push_back(QRect(c.left, c.top, plan.picture.width, plan.picture.height));
    }
    if (gShowLabels == 1) {
        PixelPoint at = LabelPosition(c);
        int w = 0, h = 0;
        CanvasTextSize(parts, c.name, &w, &h);
        item.boxes.push_back(QRect(at.x - 8, at.y - 8, w + 16, h + 16));
    }
    return item;
}

void DrawMeterComponent(const ComponentRecord& c, const ComponentPlan& plan, bool afterSolve) {
    DrawMeter(c.kind, plan.step, c.left, c.top);
    if (afterSolve && ShowsInDialWindow(c)) {
        double reading = 0, range = 0;
        MeterReadingAndRange(c, &reading, &range);
        if (c.inSolvedCircuit != 1) reading = 0.0;
        DrawEnlargedDial(c.kind, range, reading);
    }
}

void DrawComponent(Canvas& parts, const ComponentRecord& c, const ComponentPlan& plan,
                   bool afterSolve) {
    if (c.kind == kKindRheostat) {
        DrawRheostatSlider(c.left, c.top, c.state);
    } else if (IsMeterKind(c.kind)) {
        DrawMeterComponent(c, plan, afterSolve);
    } else if (plan.picture.slot > 0) {
        CanvasDrawPicture(parts, gComponentPictures[plan.picture.slot], c.left, c.top, kCopy,
                          plan.picture.width, plan.picture.height);
    }
    if (gShowLabels == 1) {
        PixelPoint at = LabelPosition(c);
        CanvasWriteText(parts, at.x, at.y, c.name);
    }
}

DrawnItem MultimeterItem(DrawnItem* before) {
    DrawnItem item;
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return item;
    const ComponentRecord& m = gComponents[gMultimeterIndex];
    const int L = m.left, T = m.top;
    const double angle = MultimeterAngle(m);
    const int selector = gMultimeterSelectorPictures[MultimeterSelectorItem(m.state)];
    const int knob = gMultimeterZeroKnobPictures[MultimeterZeroKnobItem(m.option)];
    char text[256];
    std::snprintf(text, sizeof text, "%d|%d|%a|%d|%d|%d|%d|%d|%d|%d|%d|%d", L, T, angle,
                  gComponentPictures[31], selector, knob, m.plusProbeX, m.plusProbeY,
                  m.minusProbeX, m.minusProbeY, gRedLeadPointCount, gBlackLeadPointCount);
    item.key = text;
    if (before && before->key == item.key) {
        item.boxes = std::move(before->boxes);
        return item;
    }
    item.boxes.push_back(QRect(L, T, 140, 251));
    item.boxes.push_back(QRect(L + 37, T + 126, PictureWidth(selector), PictureHeight(selector)));
    item.boxes.push_back(QRect(L + 61, T + 88, PictureWidth(knob), PictureHeight(knob)));
    NeedleSegment n = MultimeterNeedleSegment(L, T, angle);
    if (n.drawn) item.boxes.push_back(Box(n.x1, n.y1, n.x2, n.y2, 3));
    PolylineBoxes(LeadPoints(gBlackLeadCurve, gBlackLeadPointCount, L, T, false, m.minusProbeX,
                             m.minusProbeY),
                  3, &item.boxes);
    PolylineBoxes(LeadPoints(gRedLeadCurve, gRedLeadPointCount, L, T, true, m.plusProbeX,
                             m.plusProbeY),
                  3, &item.boxes);
    for (bool red : {false, true})
        for (const ProbeLine& l :
             ProbeLines(red, red ? m.plusProbeX : m.minusProbeX, red ? m.plusProbeY : m.minusProbeY))
            item.boxes.push_back(Box(l.x1, l.y1, l.x2, l.y2, l.width + 2));
    return item;
}

// The settings of the canvases that shape every label and stroke: a change repaints all.
std::string CanvasStyle(const Canvas& parts) {
    return parts.fontName + "|" + std::to_string(parts.fontSize) + "|" +
           std::to_string(parts.fontBold) + "|" + std::to_string(parts.antialias);
}

}  // namespace

namespace {

// A path as the program writes it: each vertex two plain integers of up to 9 digits and
// its end mark. Such a path is read at once (every drawing reads each long wire's); false,
// with nothing added, for any other.
bool ParsePlainWirePath(const std::string& path, std::vector<PixelPoint>* points) {
    const std::string end = kVertexEnd;
    const size_t before = points->size();
    const char* p = path.data();
    const char* const last = p + path.size();
    auto number = [&](int* value) {
        const bool negative = p < last && *p == '-';
        if (negative) ++p;
        const char* const first = p;
        int v = 0;
        while (p < last && *p >= '0' && *p <= '9' && p - first < 9) v = v * 10 + (*p++ - '0');
        if (p == first || (p < last && *p >= '0' && *p <= '9')) return false;
        *value = negative ? -v : v;
        return true;
    };
    while (p < last) {
        int x = 0, y = 0;
        if (!number(&x) || p == last || *p++ != '|' || !number(&y) ||
            static_cast<size_t>(last - p) < end.size() || end.compare(0, end.size(), p, end.size()) != 0) {
            points->resize(before);
            return false;
        }
        p += end.size();
        points->push_back({x, y});
    }
    return true;
}

}  // namespace

void ParseWirePath(const std::string& path, std::vector<PixelPoint>* points) {
    if (ParsePlainWirePath(path, points)) return;
    const std::string end = kVertexEnd;
    size_t start = 0, bar = std::string::npos, i = 0;
    while (i <= path.size()) {
        bool atEnd = i == path.size();
        if (atEnd || path.compare(i, end.size(), end) == 0) {
            // One vertex: start..i. A piece without "|" is no vertex.
            if (bar != std::string::npos)
                points->push_back({ReadCoordinate(path, start, bar),
                                   ReadCoordinate(path, bar + 1, i)});
            if (atEnd) break;
            i += end.size();
            start = i;
            bar = std::string::npos;
            continue;
        }
        if (path[i] == '|' && bar == std::string::npos) bar = i;
        i += CharLength(path, i);
    }
}

PictureChoice ComponentPictureChoice(const ComponentRecord& c) {
    const int s = c.state;
    if (c.kind == kKindSource) {
        if (s == 0) return {c.option == 0 ? 1 : 2, 75, 110};
        if (s >= 1 && s <= 4) return {(c.option == 0 ? 21 : 25) + s, 72 * s, 34};
        return {};
    }
    if (c.kind == kKindSwitch) {
        if (s == 0 || s == 1) return {3 + s, 153, 80};
        return {};
    }
    if (c.kind == kKindLamp) {
        if (s >= 0 && s <= 4) return {5 + s, 153, 113};
        return {};
    }
    if (c.kind == kKindResistor) return {10, 119, 24};
    if (c.kind == kKindResistanceBox) return {30, 175, 112};
    if (c.kind == kKindMotor) {
        for (const MotorRecord& m : gMotors) {
            if (m.name != c.name) continue;
            if (m.frame >= 1 && m.frame <= 4) return {12 + m.frame, 165, 118};
            return {};
        }
    }
    return {};
}

void RestLampOutsideCircuit(ComponentRecord& lamp, int lampDamageMode) {
    if (lampDamageMode == 0 && lamp.state == 4) return;
    lamp.state = 0;
}

bool ShowsInDialWindow(const ComponentRecord& c) {
    // Dial windows show galvanometers and dual-range meters only.
    if (c.kind != kKindGalvanometer && c.kind != kKindDualAmmeter && c.kind != kKindDualVoltmeter)
        return false;
    return gDialWindowOpen == 1 && gDialMeterName == ReplaceText(c.name, kIdealPrefix, "");
}

PixelPoint LabelPosition(const ComponentRecord& c) {
    if (c.kind == kKindSource) return {c.left + 22, c.top - 35};
    if (c.kind == kKindSwitch) return {c.left + 7, c.top - 12};
    if (c.kind == kKindResistor) return {c.left + 30, c.top - 20};
    return {c.left, c.top - 12};
}

bool LastRedrawWasPartial() { return Previous().lastPartial; }

void ForgetPreviousRedraw() { Previous().forceFull = true; }

void RedrawCanvas(int afterSolve, int) {
    const bool solved = afterSolve == 1;
    Canvas& parts = NamedCanvas("元件画板");
    Canvas& wires = NamedCanvas("导线画板");
    Canvas& display = NamedCanvas("显示画板");
    PreviousFrame& previous = Previous();
    previous.lastPartial = false;

    if (gComponents.Size() == 0) {
        previous.valid = false;
        CanvasClear(parts);
        CanvasClear(wires);
        wires.penStyle = kPenSolid;
        wires.penWidth = 2;
        ResetExperiment();
        return;
    }

    // What this frame paints, with the boxes of the previous frame reused for all that
    // stayed the same.
    const int width = CanvasWidth(parts), height = CanvasHeight(parts);
    const bool comparable = previous.valid && previous.width == width && previous.height == height;
    const std::vector<const WireRecord*> wireList = DrawnWires();
    std::vector<std::string> wireKeys;
    wireKeys.reserve(wireList.size());
    for (const WireRecord* w : wireList) wireKeys.push_back(WireKey(*w));
    std::vector<ComponentPlan> plans;
    std::vector<DrawnItem> componentItems;
    plans.reserve(static_cast<size_t>(gComponents.Size()));
    componentItems.reserve(static_cast<size_t>(gComponents.Size()));
    for (int i = 1; i <= gComponents.Size(); ++i) {
        plans.push_back(PrepareComponent(gComponents[i]));
        const size_t k = static_cast<size_t>(i - 1);
        componentItems.push_back(ComponentItem(
            parts, gComponents[i], plans.back(),
            comparable && k < previous.components.size() ? &previous.components[k] : nullptr));
    }
    DrawnItem multimeterItem = MultimeterItem(comparable ? &previous.multimeter : nullptr);
    const std::string style = CanvasStyle(parts);

    // The wire canvas still holds the previous frame's wires unless something else drew on
    // it: then only the pixels that the changed wires change are repainted on it, whatever
    // the rest of the redraw repaints (a solve changes no wire); wireRegion: their cells.
    const bool wiresKept = comparable && !previous.forceFull && previous.wiresVersion == wires.version &&
                           !wires.recorder && wireKeys.size() == previous.wires.size() &&
                           CanvasWidth(wires) == width && CanvasHeight(wires) == height;
    wires.penStyle = kPenSolid;
    wires.penWidth = 2;
    RedrawRegion wireRegion(width, height);
    bool allWires = !wiresKept;
    if (wiresKept) {
        std::vector<char> changed(wireKeys.size(), 0);
        size_t changedText = 0, allText = 0;
        for (size_t i = 0; i < wireKeys.size(); ++i) {
            allText += wireKeys[i].size();
            if (wireKeys[i] == previous.wires[i]) continue;
            changed[i] = 1;
            changedText += wireKeys[i].size() + previous.wires[i].size();
        }
        if (changedText > 0)
            allWires = (changedText > kMaxChangedWireText && changedText * kMaxChangedWireShare > allText) ||
                       !RedrawChangedPolylines(wires, WireLines(wireList, true), changed, previous.wireOwners, &wireRegion);
    }
    if (allWires) {
        CanvasClear(wires);
        DrawPolylinesCached(wires, WireLines(wireList, true), &previous.wireOwners);
    }

    // The partial redraw: only when the canvases hold exactly the previous frame, and the
    // same things are drawn in the same order (an added or removed one repaints all).
    bool partial = !solved && !allWires && previous.partialSinceFull < kMaxPartialRedraws &&
                   previous.partsVersion == parts.version &&
                   previous.displayVersion == display.version && previous.style == style &&
                   !parts.recorder && !display.recorder &&
                   componentItems.size() == previous.components.size() &&
                   CanvasWidth(display) == width && CanvasHeight(display) == height;
    std::vector<char> componentRedrawn;
    bool multimeterRedrawn = false;
    std::vector<QRect> rects;
    if (partial) {
        RedrawRegion region(width, height);
        componentRedrawn.assign(componentItems.size(), 0);
        // Where something changed: its old and its new place.
        region.Add(wireRegion);
        for (size_t i = 0; i < componentItems.size(); ++i)
            if (componentItems[i].key != previous.components[i].key) {
                region.Add(previous.components[i].boxes);
                region.Add(componentItems[i].boxes);
            }
        if (multimeterItem.key != previous.multimeter.key) {
            region.Add(previous.multimeter.boxes);
            region.Add(multimeterItem.boxes);
        }
        // The pictures and the multimeter painted into the region are painted again whole,
        // so the region grows by their boxes until none reaches further; the wires lie on a
        // canvas of their own, laid over the region as they are. Outside it no pixel changes.
        for (bool grew = true; grew && region.Coverage() <= kMaxPartialCoverage;) {
            grew = false;
            for (size_t i = 0; i < componentItems.size(); ++i)
                if (!componentRedrawn[i] && region.Touches(componentItems[i].boxes)) {
                    componentRedrawn[i] = 1;
                    region.Add(componentItems[i].boxes);
                    grew = true;
                }
            if (!multimeterRedrawn && region.Touches(multimeterItem.boxes)) {
                multimeterRedrawn = true;
                region.Add(multimeterItem.boxes);
                grew = true;
            }
        }
        if (region.Coverage() > kMaxPartialCoverage)
            partial = false;
        else
            rects = region.Rectangles();
    }

    // Before the stroke cache forgets what was not drawn, the wires kept on their canvas
    // count as drawn, so that it keeps their strokes.
    if (!partial && !allWires) DrawPolylinesCached(wires, WireLines(wireList, false));
    parts.textColour = 0;
    parts.textTransparent = true;
    if (partial) {
        for (const QRect& r : rects) CanvasClearRect(parts, r.x(), r.y(), r.width(), r.height());
        for (int i = 1; i <= gComponents.Size(); ++i)
            if (componentRedrawn[static_cast<size_t>(i - 1)])
                DrawComponent(parts, gComponents[i], plans[static_cast<size_t>(i - 1)], solved);
        for (const QRect& r : rects)
            CanvasCopy(parts, r.x(), r.y(), r.width(), r.height(), wires, r.x(), r.y(), kCopyAnd);
        if (multimeterRedrawn) DrawMultimeter();
        for (const QRect& r : rects)
            CanvasCopy(display, r.x(), r.y(), r.width(), r.height(), parts, r.x(), r.y(), kCopy);
        ++previous.partialSinceFull;
    } else {
        CanvasClear(parts);
        for (int i = 1; i <= gComponents.Size(); ++i)
            DrawComponent(parts, gComponents[i], plans[static_cast<size_t>(i - 1)], solved);
        CanvasCopy(parts, 0, 0, CanvasWidth(wires), CanvasHeight(wires), wires, 0, 0, kCopyAnd);
        if (gMultimeterIndex > 0) {
            DrawMultimeter();
            // The window reads the record the index names; an index past the list names none.
            if (solved && gMultimeterWindowOpen == 1 && gMultimeterIndex <= gComponents.Size())
                RedrawMultimeterWindow();
        }
        CanvasCopy(display, 0, 0, CanvasWidth(parts), CanvasHeight(parts), parts, 0, 0, kCopy);
        ForgetUnusedPolylines();
        previous.partialSinceFull = 0;
    }

    previous.valid = true;
    previous.forceFull = false;
    previous.lastPartial = partial;
    previous.width = width;
    previous.height = height;
    previous.wires = std::move(wireKeys);
    previous.components = std::move(componentItems);
    previous.multimeter = std::move(multimeterItem);
    previous.style = style;
    previous.partsVersion = parts.version;
    previous.wiresVersion = wires.version;
    previous.displayVersion = display.version;

    if (solved) gLastStatus = StatusWithMeterReadings(gLastStatus);
    SetControlText("提示编辑框", gLastStatus);
}
