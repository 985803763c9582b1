// The wire tool: a press on a terminal starts a wire, every move adds a vertex, a press
// on a second terminal ends it, a press on bare canvas far enough away leaves it loose.
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "editor/editor.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

// A press on a dual meter's positive box claims that range, unless the other positive
// terminal is in use; then the terminal text stays empty.
std::string ClaimDualMeterRange(ComponentRecord& c, int box, int* snapX, int* snapY) {
    const bool ammeter = c.kind == kKindDualAmmeter;
    if (box == kSmallRangeBox) {
        if (c.state == 2) return std::string();
        c.state = 1;
        if (ammeter) c.ratedCurrent = 0.6; else c.ratedVoltage = 3.0;
        *snapX = c.left + 67;
    } else {
        if (c.state == 1) return std::string();
        c.state = 2;
        if (ammeter) c.ratedCurrent = 3.0; else c.ratedVoltage = 15.0;
        *snapX = c.left + 97;
    }
    *snapY = c.top + 131;
    return c.name + kPlus;
}

bool NearProbeTip(int x, int y) {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return false;
    const ComponentRecord& m = gComponents[gMultimeterIndex];
    return WithinDistance(x, y, m.minusProbeX, m.minusProbeY, 20) ||
           WithinDistance(x, y, m.plusProbeX, m.plusProbeY, 20);
}

void StartWire(const std::string& terminal, int x, int y, int sx, int sy) {
    gDrawingWire = 1;
    gWirePath.clear();
    gWireStartTerminal = terminal;
    AppendWirePoint(gWirePath, sx, sy);
    AppendWirePoint(gWirePath, x, y);
    CanvasDrawLine(NamedCanvas("导线画板"), x, y, sx, sy);
    ComposeCanvases(true);
}

// The start terminal may have gone while the wire was drawn (its meter renamed in the
// settings panel, its component deleted); a wire must not end on a terminal that is gone.
bool StartTerminalExists() {
    for (const ComponentRecord& c : gComponents)
        if (IsTerminalOf(gWireStartTerminal, c.name)) return true;
    return false;
}

}  // namespace

void WireToolPress(int x, int y) {
    if (gComponents.Empty()) return;
    bool found = false;
    std::string terminal;
    Canvas& wires = NamedCanvas("导线画板");
    wires.penWidth = 2;
    wires.penColour = gWireColour;

    TerminalHit hit = FindTerminalAt(x, y);
    int sx = hit.snapX, sy = hit.snapY;
    if (hit.found) {
        found = true;
        ComponentRecord& c = gComponents[hit.component];
        if (hit.rangeBox != kNoRangeBox) {
            terminal = ClaimDualMeterRange(c, hit.rangeBox, &sx, &sy);
            if (terminal.empty()) CancelPendingWire();
        } else {
            terminal = hit.terminal;
        }
        ShowComponentSettings(hit.component);
        if (gComponents[hit.component].kind == kKindSource) SetControlEnabled("触点位编辑框", false);
    }

    if (found && !terminal.empty()) {
        if (gDrawingWire != 0) {
            gDrawingWire = 0;
            FinishWireAtTerminal(terminal, sx, sy);
        } else if (gWires.Size() + gLooseWires.Size() >= kMaxWires) {
            // The range a dual meter's press claimed goes back with the refused wire.
            ResetUnwiredDualMeters();
            ShowMessageBox(kWireLimitRefusal, "提示", kStylePlain);
            SwitchToSelectTool();
        } else {
            StartWire(terminal, x, y, sx, sy);
        }
        return;
    }
    if (found) return;

    if (NearProbeTip(x, y)) {
        if (gDrawingWire == 1) CancelPendingWire();
        ShowMessageBox(kWireToProbeRefusal, "提示", kStylePlain);
        ShowComponentSettings(gMultimeterIndex);
        SwitchToSelectTool();
        return;
    }

    if (gDrawingWire == 1) {
        gDrawingWire = 0;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        GetWirePathEnds(gWirePath, &x1, &y1, &x2, &y2);
        const bool nearStart = AbsoluteValue(static_cast<double>(x) - x1) - 50 < -kTolerance &&
                               AbsoluteValue(static_cast<double>(y) - y1) - 50 < -kTolerance;
        if (nearStart)
            CancelPendingWire();
        else
            FinishWireAsLooseWire();
    }
}

void CancelPendingWire() {
    gDrawingWire = 0;
    gWirePath.clear();
    gWireStartTerminal.clear();
    ResetUnwiredDualMeters();
    RedrawCanvas(0, 0);
}

void FinishWireAtTerminal(const std::string& end, int x, int y) {
    if (end == gWireStartTerminal || WireExistsBetween(gWireStartTerminal, end) == 1 ||
        !StartTerminalExists()) {
        CancelPendingWire();
        return;
    }
    gModified = 1;
    AppendWirePoint(gWirePath, x, y);
    gWires.Append(WireRecord{gWireStartTerminal, end, gWirePath, gWireColour});
    gWirePath.clear();
    SolveCircuit();
}

void FinishWireAsLooseWire() {
    if (!StartTerminalExists()) {
        CancelPendingWire();
        return;
    }
    gModified = 1;
    gLooseWires.Append(WireRecord{gWireStartTerminal, std::string(), gWirePath, gWireColour});
    gWirePath.clear();
}
