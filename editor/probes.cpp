// The multimeter's probes: a select-tool press picks one up, the next press puts it down
// on the other probe, a terminal, a loose wire's free end or bare canvas. What a probe
// touches is kept as records of gWires, which the solver reads like wires.
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "editor/editor.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

namespace {

std::string ProbeTerminal(int probe) { return probe == 1 ? kProbePlusTerminal : kProbeMinusTerminal; }

int* TipX(ComponentRecord& m, int probe) { return probe == 1 ? &m.plusProbeX : &m.minusProbeX; }
int* TipY(ComponentRecord& m, int probe) { return probe == 1 ? &m.plusProbeY : &m.minusProbeY; }

void MoveHeldTip(int x, int y) {
    ComponentRecord& m = gComponents[gMultimeterIndex];
    *TipX(m, gHeldProbe) = x;
    *TipY(m, gHeldProbe) = y;
}

// Where both tips rest on one point, the probe that stays behind takes over everything
// the held one touched there. True when a record changed.
bool HandOverCoincidentContacts(const std::string& held, const std::string& other) {
    const ComponentRecord& m = gComponents[gMultimeterIndex];
    if (m.plusProbeX != m.minusProbeX || m.plusProbeY != m.minusProbeY) return false;
    bool changed = false;
    for (WireRecord& w : gWires) {
        if (w.endA == held && w.endB != other) {
            w.endA = other;
            changed = true;
        } else if (w.endB == held && w.endA != other) {
            w.endB = other;
            changed = true;
        }
    }
    return changed;
}

// Whether a put-down may add a record: the probes' contacts come on top of the wires, up
// to the records that a file may hold (model.h). Short of it only where contacts are held
// twice (a handover leaves the probe behind with two equal records) or a probe holds
// several terminals.
bool RoomForContact() { return gWires.Size() + gLooseWires.Size() < kMaxWires + kMaxProbeContacts; }

// Takes out the held probe's records; a wire it had taken goes back to the loose wires.
// True when a record was taken out.
bool LiftHeldProbe(const std::string& held) {
    List<WireRecord> kept("gWires");
    bool tookOut = false;
    for (const WireRecord& w : gWires) {
        if (w.endA == held) {
            tookOut = true;
            if (!w.path.empty()) gLooseWires.Append(WireRecord{std::string(), w.endB, w.path, w.colour});
        } else if (w.endB == held) {
            tookOut = true;
            if (!w.path.empty()) gLooseWires.Append(WireRecord{w.endA, std::string(), w.path, w.colour});
        } else {
            kept.Append(w);
        }
    }
    if (tookOut) {
        gWires.items = std::move(kept.items);
        // The selection names wires by index; the lists just changed under it.
        ClearWireSelection();
    }
    ResetUnwiredDualMeters();
    return tookOut;
}

// A terminal under the press: the contact is recorded and the tip snaps to it. A busy
// positive terminal of a dual meter refuses the probe, which stays 30 pixels above it.
void TouchTerminal(const TerminalHit& hit, const std::string& held) {
    ComponentRecord& c = gComponents[hit.component];
    std::string terminal;
    int sx = hit.snapX, sy = hit.snapY;
    if (hit.rangeBox != kNoRangeBox) {
        const bool ammeter = c.kind == kKindDualAmmeter;
        const bool small = hit.rangeBox == kSmallRangeBox;
        const int offsetX = small ? 67 : 97;
        if ((small && c.state == 2) || (!small && c.state == 1)) {
            MoveHeldTip(c.left + offsetX, c.top + 101);
            return;
        }
        c.state = small ? 1 : 2;
        if (ammeter) c.ratedCurrent = small ? 0.6 : 3.0;
        else c.ratedVoltage = small ? 3.0 : 15.0;
        terminal = c.name + kPlus;
        sx = c.left + offsetX;
        sy = c.top + 131;
    } else {
        terminal = hit.terminal;
    }
    ShowComponentSettings(hit.component);
    if (gComponents[hit.component].kind == kKindSource) SetControlEnabled("触点位编辑框", false);
    MoveHeldTip(sx, sy);
    gWires.Append(WireRecord{held, terminal, std::string(), 0});
}

// A free end of a loose wire within 20 pixels: the probe takes that wire into gWires.
bool TakeLooseWireEnd(int x, int y, const std::string& held) {
    for (int i = 1; i <= gLooseWires.Size(); ++i) {
        WireRecord w = gLooseWires[i];
        int fx = 0, fy = 0, gx = 0, gy = 0;
        if (!GetWirePathEnds(w.path, &fx, &fy, &gx, &gy)) continue;
        if (w.endA.empty() && WithinDistance(x, y, fx, fy, 20)) {
            MoveHeldTip(fx, fy);
            gWires.Append(WireRecord{held, w.endB, w.path, w.colour});
        } else if (w.endB.empty() && WithinDistance(x, y, gx, gy, 20)) {
            MoveHeldTip(gx, gy);
            gWires.Append(WireRecord{w.endA, held, w.path, w.colour});
        } else {
            continue;
        }
        gLooseWires.Remove(i);
        ClearWireSelection();
        return true;
    }
    return false;
}

}  // namespace

bool PickUpProbe(int x, int y) {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return false;
    gHeldProbe = HitTestMeterProbe(gMultimeterIndex, x, y);
    if (gHeldProbe != 1 && gHeldProbe != 2) return false;
    ClearWireSelection();
    gDraggingWireEnd = 0;
    gDraggingComponent = 0;
    return true;
}

void PutDownProbe(int x, int y) {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) {
        gHeldProbe = 0;  // no multimeter, nothing can be held
        return;
    }
    const int held = gHeldProbe;
    const int otherProbe = held == 1 ? 2 : 1;
    const std::string heldTerminal = ProbeTerminal(held), otherTerminal = ProbeTerminal(otherProbe);

    const bool handedOver = HandOverCoincidentContacts(heldTerminal, otherTerminal);

    int touch = 0;
    {
        const ComponentRecord& m = gComponents[gMultimeterIndex];
        if (held == 1 && WithinDistance(x, y, m.minusProbeX, m.minusProbeY, 6))
            touch = 2;
        else if (held == 2 && WithinDistance(x, y, m.plusProbeX, m.plusProbeY, 6))
            touch = 1;
        else
            touch = HitTestMeterProbe(gMultimeterIndex, x, y);
    }

    const bool tookOut = LiftHeldProbe(heldTerminal);
    bool changedWiring = handedOver || tookOut;
    const TerminalHit hit = touch == 0 ? FindTerminalAt(x, y) : TerminalHit{};

    // At the limit the probe comes down touching nothing, as on bare canvas.
    if ((touch == otherProbe || hit.found) && !RoomForContact()) {
        MoveHeldTip(x, y);
        gHeldProbe = 0;
        ShowMessageBox(kWireLimitRefusal, "提示", kStylePlain);
        if (changedWiring)
            SolveCircuit();
        else
            RedrawCanvas(0, 0);
        return;
    }
    if (touch == otherProbe) {
        ComponentRecord& m = gComponents[gMultimeterIndex];
        *TipX(m, held) = *TipX(m, otherProbe);
        *TipY(m, held) = *TipY(m, otherProbe);
        gWires.Append(WireRecord{kProbePlusTerminal, kProbeMinusTerminal, std::string(), 0});
        gHeldProbe = 0;
        SolveCircuit();
        return;
    }
    if (touch == held) {
        // Pressed on the held probe's own body: it stays held. Its records were handed
        // over or taken out above, so the reading must follow the wiring now.
        if (changedWiring) SolveCircuit();
        return;
    }

    if (hit.found) {
        TouchTerminal(hit, heldTerminal);
        changedWiring = true;
    } else if (TakeLooseWireEnd(x, y, heldTerminal)) {
        changedWiring = true;
    } else {
        MoveHeldTip(x, y);
    }
    gHeldProbe = 0;
    if (changedWiring)
        SolveCircuit();
    else
        RedrawCanvas(0, 0);
}
