// The left release ends the drags; a dragged free wire end lands on a terminal that
// accepts it, one that refuses it, a busy dual-meter terminal or a probe tip, or stays.
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "editor/editor.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {

// kNone means no terminal box lies under the end. kAccepted means the end plugs in. kRefused means
// the wire is to be removed. kTrimmed means a dual meter's positive box was hit while its other
// range is in use, and the wire stays loose.
enum class Drop { kNone, kAccepted, kRefused, kTrimmed };

// Where the free end P landed. On acceptance *terminal and the snap point are set.
Drop JudgeDrop(const TerminalHit& hit, const std::string& connected, std::string* terminal,
               int* sx, int* sy, bool* boxHit) {
    *boxHit = hit.found;
    if (!hit.found) return Drop::kNone;
    ComponentRecord& c = gComponents[hit.component];
    WireRecord& l = gLooseWires[gSelectedWireIndex];
    std::string t = hit.terminal;
    *sx = hit.snapX;
    *sy = hit.snapY;
    if (hit.rangeBox != kNoRangeBox) {
        const bool small = hit.rangeBox == kSmallRangeBox;
        const int offsetX = small ? 67 : 97;
        // State 1 marks the small range as claimed and state 2 the large one. The path loses its
        // vertices within 80 of the hit box's snap point; for a meter at (100, 200), the small
        // box's point is (167, 331).
        if ((small && c.state == 2) || (!small && c.state == 1)) {
            l.path = TrimPathNearPoint(l.path, c.left + offsetX, c.top + 131, 80);
            if (small) ShowComponentSettings(hit.component);
            return Drop::kTrimmed;
        }
        t = c.name + kPlus;
        *sx = c.left + offsetX;
        *sy = c.top + 131;
        // The drop is refused when the end would join the wire's own connected terminal, or would
        // repeat a wire of gWires between the same two terminals.
        if (t == connected || WireExistsBetween(connected, t) == 1) {
            if (small) ShowComponentSettings(hit.component);
            return Drop::kRefused;
        }
        // The range is claimed only on acceptance: the small box gives 0.6 A or 3 V, and the large
        // box 3 A or 15 V.
        c.state = small ? 1 : 2;
        if (c.kind == kKindDualAmmeter) c.ratedCurrent = small ? 0.6 : 3.0;
        else c.ratedVoltage = small ? 3.0 : 15.0;
        *terminal = t;
        return Drop::kAccepted;
    }
    if (t == connected || WireExistsBetween(connected, t) == 1) return Drop::kRefused;
    *terminal = t;
    return Drop::kAccepted;
}

void EndWireEndDrag() {
    gDraggingWireEnd = 0;
    ClearWireSelection();
    gDraggedWirePath.clear();
}

// Removes every loose wire whose ends lie less than 70 apart in x and in y, and every
// loose wire left without a vertex (nothing of it can be seen or grabbed any more).
bool SweepShortLooseWires() {
    List<WireRecord> kept("gLooseWires");
    bool removed = false;
    for (const WireRecord& w : gLooseWires) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const bool hasEnds = GetWirePathEnds(w.path, &x1, &y1, &x2, &y2);
        // Both spans must be strictly under 70. Ends at (0, 0) and (69, 10) are swept; ends at (0,
        // 0) and (70, 0) are kept.
        const bool shortWire = AbsoluteValue(static_cast<double>(x1) - x2) - 70 < -kTolerance &&
                               AbsoluteValue(static_cast<double>(y1) - y2) - 70 < -kTolerance;
        if (!hasEnds || shortWire) {
            removed = true;
            continue;
        }
        kept.Append(w);
    }
    // The list is replaced wholesale, so loose-wire indices shift; the caller clears the selection
    // before sweeping.
    gLooseWires.items = std::move(kept.items);
    return removed;
}

}  // namespace

void DropDraggedWireEnd() {
    if (gSelectedWireKind != kSelectedLooseWire || gSelectedWireIndex < 1 ||
        gSelectedWireIndex > gLooseWires.Size()) {
        EndWireEndDrag();
        return;
    }
    const int li = gSelectedWireIndex;
    const WireRecord l = gLooseWires[li];
    const std::string connected = l.endA.empty() ? l.endB : l.endA;
    int px = 0, py = 0, fx = 0, fy = 0, gx = 0, gy = 0;
    const bool hasEnds = GetWirePathEnds(l.path, &fx, &fy, &gx, &gy);
    // The empty end is the free one. P is the last vertex when endB is empty, else the first,
    // which is also the side an accepted snap vertex is joined on.
    px = l.endB.empty() ? gx : fx;
    py = l.endB.empty() ? gy : fy;

    std::string terminal;
    int sx = 0, sy = 0;
    bool boxHit = false;
    Drop drop = Drop::kNone;
    TerminalHit hit;
    if (hasEnds) {
        hit = FindTerminalAt(px, py);
        drop = JudgeDrop(hit, connected, &terminal, &sx, &sy, &boxHit);
    }

    bool trimmedAtProbe = false;
    // The record moves from gLooseWires to gWires, with the snap vertex added on its free side.
    if (drop == Drop::kAccepted) {
        std::string snap;
        AppendWirePoint(snap, sx, sy);
        if (l.endA.empty())
            gWires.Append(WireRecord{terminal, l.endB, snap + l.path, l.colour});
        else
            gWires.Append(WireRecord{l.endA, terminal, l.path + snap, l.colour});
        gLooseWires.Remove(li);
        ShowComponentSettings(hit.component);
        EndWireEndDrag();
    } else if (drop == Drop::kRefused || FindText(connected, kKindMultimeter) != -1) {
        gLooseWires.Remove(li);
        EndWireEndDrag();
    } else if (hasEnds && !boxHit && gMultimeterIndex > 0 && gMultimeterIndex <= gComponents.Size()) {
        const ComponentRecord& m = gComponents[gMultimeterIndex];
        WireRecord& lw = gLooseWires[li];
        if (WithinDistance(px, py, m.plusProbeX, m.plusProbeY, 20)) {
            lw.path = TrimPathNearPoint(lw.path, m.plusProbeX, m.plusProbeY, 30);
            trimmedAtProbe = true;
        } else if (WithinDistance(px, py, m.minusProbeX, m.minusProbeY, 20)) {
            lw.path = TrimPathNearPoint(lw.path, m.minusProbeX, m.minusProbeY, 30);
            trimmedAtProbe = true;
        }
    }
    EndWireEndDrag();

    // Only an accepted drop changes gWires, so only it re-solves; every other outcome just
    // redraws.
    if (SweepShortLooseWires()) ResetUnwiredDualMeters();
    if (drop == Drop::kAccepted)
        SolveCircuit();
    else
        RedrawCanvas(0, 0);
    if (trimmedAtProbe) SetControlText("提示编辑框", kProbeTrimHint);
}

void OnDisplayCanvasLeftUp(int, int, int) {
    gFirstDragMove = 0;
    gDraggingSlider = 0;
    if (gDraggingComponent == 1) {
        gDraggingComponent = 0;
        ClearAttachedWireLists();
    } else if (gDraggingWireEnd == 1) {
        DropDraggedWireEnd();
    }
}
