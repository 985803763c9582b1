// The single full repaint of the experiment area: wires on "导线画板", pictures and labels
// on "元件画板", the wires laid over them by AND, the multimeter above the wires, and the
// result copied onto the visible "显示画板".
#include "render/redraw.h"

#include "app/model_queries.h"
#include "app/services.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "render/meter_pictures.h"
#include "render/status_text.h"
#include "render/stroke_cache.h"

namespace {

constexpr const char* kVertexEnd = "┇";

// One coordinate text of a vertex, read as the design reads numbers.
int ReadCoordinate(const std::string& path, size_t from, size_t to) {
    return TruncateToInt(TextToNumber(path.substr(from, to - from)));
}

void DrawWires(Canvas& wires, const List<WireRecord>& list) {
    for (const WireRecord& w : list) {
        if (w.path.empty()) continue;  // a probe contact
        wires.penColour = w.colour;
        DrawPolylineCached(wires, w.path, [&w](std::vector<QPoint>& points) {
            std::vector<PixelPoint> vertices;
            ParseWirePath(w.path, &vertices);
            for (const PixelPoint& p : vertices) points.emplace_back(p.x, p.y);
        });
    }
}

void DrawMeterComponent(ComponentRecord& c, bool afterSolve) {
    double reading = 0, range = 0;
    MeterReadingAndRange(c, &reading, &range);
    int step = 0;
    if (c.inSolvedCircuit == 1) {
        step = NeedleStepOf(c);
    } else {
        reading = 0.0;
        if (c.kind == kKindVoltmeter || c.kind == kKindDualVoltmeter)
            c.voltageReading = 0.0;
        else
            c.currentReading = 0.0;
    }
    DrawMeter(c.kind, step, c.left, c.top);
    if (afterSolve && ShowsInDialWindow(c)) DrawEnlargedDial(c.kind, range, reading);
}

void DrawComponent(Canvas& parts, ComponentRecord& c, bool afterSolve) {
    if (c.kind == kKindLamp && c.inSolvedCircuit != 1) RestLampOutsideCircuit(c, gLampDamageMode);
    if (c.kind == kKindRheostat) {
        DrawRheostatSlider(c.left, c.top, c.state);
    } else if (IsMeterKind(c.kind)) {
        DrawMeterComponent(c, afterSolve);
    } else {
        PictureChoice p = ComponentPictureChoice(c);
        if (p.slot > 0)
            CanvasDrawPicture(parts, gComponentPictures[p.slot], c.left, c.top, kCopy, p.width,
                              p.height);
    }
    if (gShowLabels == 1) {
        PixelPoint at = LabelPosition(c);
        CanvasWriteText(parts, at.x, at.y, c.name);
    }
}

}  // namespace

void ParseWirePath(const std::string& path, std::vector<PixelPoint>* points) {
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

void RedrawCanvas(int afterSolve, int) {
    const bool solved = afterSolve == 1;
    Canvas& parts = NamedCanvas("元件画板");
    Canvas& wires = NamedCanvas("导线画板");
    CanvasClear(parts);
    CanvasClear(wires);
    wires.penStyle = kPenSolid;
    wires.penWidth = 2;

    if (gComponents.Size() == 0) {
        ResetExperiment();
        return;
    }

    DrawWires(wires, gWires);
    DrawWires(wires, gLooseWires);

    parts.textColour = 0;
    parts.textTransparent = true;
    for (ComponentRecord& c : gComponents) DrawComponent(parts, c, solved);

    CanvasCopy(parts, 0, 0, CanvasWidth(wires), CanvasHeight(wires), wires, 0, 0, kCopyAnd);

    if (gMultimeterIndex > 0) {
        DrawMultimeter();
        // The window reads the record the index names; an index past the list names none.
        if (solved && gMultimeterWindowOpen == 1 && gMultimeterIndex <= gComponents.Size())
            RedrawMultimeterWindow();
    }

    Canvas& display = NamedCanvas("显示画板");
    CanvasCopy(display, 0, 0, CanvasWidth(parts), CanvasHeight(parts), parts, 0, 0, kCopy);

    ForgetUnusedPolylines();
    if (solved) gLastStatus = StatusWithMeterReadings(gLastStatus);
    SetControlText("提示编辑框", gLastStatus);
}
