// Mouse moves over the canvas: hint upkeep, then the slider drag, the wire being drawn,
// the component drag with its wires, or the drag of a loose wire's free end.
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "editor/editor.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {

void ShowHintIfDifferent(const std::string& text) {
    if (GetControlText("提示编辑框") != text) SetControlText("提示编辑框", text);
}

void KeepHintUpToDate() {
    if (gWires.Empty() && IsControlChecked("单选框_导线"))
        ShowHintIfDifferent(kWireToolHint);
    else
        ShowHintIfDifferent(gLastStatus);
}

void MoveSlider(int x) {
    if (gSelectedComponent < 1 || gSelectedComponent > gComponents.Size() ||
        gComponents[gSelectedComponent].kind != kKindRheostat) {
        gDraggingSlider = 0;  // the grabbed rheostat is gone
        return;
    }
    int p = TruncateToInt(static_cast<double>(x) - gDragOriginX) + gSliderStartPosition;
    if (p <= 0) p = 0;
    if (p >= 100) p = 100;
    gComponents[gSelectedComponent].state = p;
    SetControlText("触点位编辑框", ValueToText(p));
    SolveCircuit();
}

void ExtendDrawnWire(int x, int y) {
    // A redraw in between leaves the pen in another wire's colour; the segments show the
    // colour the wire will get.
    Canvas& wires = NamedCanvas("导线画板");
    wires.penWidth = 2;
    wires.penColour = gWireColour;
    CanvasDrawLine(wires, gLastPointX, gLastPointY, x, y);
    AppendWirePoint(gWirePath, x, y);
    CanvasCopy(NamedCanvas("元件画板"), 0, 0, CanvasWidth(NamedCanvas("导线画板")),
               CanvasHeight(NamedCanvas("导线画板")), NamedCanvas("导线画板"), 0, 0, kCopyAnd);
    gLastPointX = x;
    gLastPointY = y;
    CanvasCopy(NamedCanvas("显示画板"), 0, 0, CanvasWidth(NamedCanvas("元件画板")),
               CanvasHeight(NamedCanvas("元件画板")), NamedCanvas("元件画板"), 0, 0, kCopy);
}

bool IsProbeTerminal(const std::string& end) {
    return end == kProbePlusTerminal || end == kProbeMinusTerminal;
}

// Lifting a probe off a dragged component moves its tip 20 pixels up, or both tips up and
// apart where they rest on one point (a file's tip may rest at the coordinate limit).
void LiftTip(ComponentRecord& m, int probe) {
    if (m.plusProbeX == m.minusProbeX && m.plusProbeY == m.minusProbeY) {
        m.plusProbeX = WithinCoordinateLimit(m.plusProbeX + 20);
        m.plusProbeY = WithinCoordinateLimit(m.plusProbeY - 20);
        m.minusProbeX = WithinCoordinateLimit(m.minusProbeX - 20);
        m.minusProbeY = WithinCoordinateLimit(m.minusProbeY - 20);
    } else if (probe == 1) {
        m.plusProbeY = WithinCoordinateLimit(m.plusProbeY - 20);
    } else {
        m.minusProbeY = WithinCoordinateLimit(m.minusProbeY - 20);
    }
}

// After records left gWires, each attached item follows its record to its new index; an
// item whose record is gone is dropped, so that no move writes through a stale index.
void ReindexAttached(List<AttachedWireItem>& items) {
    std::vector<bool> matched(static_cast<size_t>(items.Size()), false);
    for (int k = 1; k <= gWires.Size(); ++k) {
        const WireRecord& w = gWires[k];
        for (int i = 1; i <= items.Size(); ++i) {
            if (matched[static_cast<size_t>(i - 1)]) continue;
            if (items[i].endA == w.endA && items[i].endB == w.endB) {
                items[i].wireIndex = k;
                matched[static_cast<size_t>(i - 1)] = true;
                break;
            }
        }
    }
    List<AttachedWireItem> kept(items.listName);
    for (int i = 1; i <= items.Size(); ++i)
        if (matched[static_cast<size_t>(i - 1)]) kept.Append(items[i]);
    items.items = std::move(kept.items);
}

// First move of a component's drag: the probes touching it are lifted. True when one was.
bool LiftProbesOffComponent(const ComponentRecord& c) {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return false;
    ComponentRecord& m = gComponents[gMultimeterIndex];
    bool liftedPlus = false, liftedMinus = false;
    for (const WireRecord& w : gWires) {
        if (!w.path.empty()) continue;
        std::string probeEnd;
        if (IsProbeTerminal(w.endA) && IsTerminalOf(w.endB, c.name)) probeEnd = w.endA;
        else if (IsProbeTerminal(w.endB) && IsTerminalOf(w.endA, c.name)) probeEnd = w.endB;
        else continue;
        const int probe = probeEnd == kProbePlusTerminal ? 1 : 2;
        LiftTip(m, probe);
        (probe == 1 ? liftedPlus : liftedMinus) = true;
    }
    if (!liftedPlus && !liftedMinus) return false;
    auto lifted = [&](const std::string& end) {
        return (liftedPlus && end == kProbePlusTerminal) || (liftedMinus && end == kProbeMinusTerminal);
    };
    List<WireRecord> kept("gWires");
    for (const WireRecord& w : gWires) {
        const bool aLifted = lifted(w.endA), bLifted = lifted(w.endB);
        if (!aLifted && !bLifted) {
            kept.Append(w);
            continue;
        }
        if (w.path.empty() || (aLifted && bLifted)) continue;
        // A wire the lifted probe had taken is the user's wire: it goes back to the loose
        // wires, as at a put-down, and follows the component when it hangs from it.
        WireRecord loose = w;
        if (aLifted) loose.endA.clear(); else loose.endB.clear();
        gLooseWires.Append(loose);
        if (IsTerminalOf(aLifted ? w.endB : w.endA, c.name))
            gLooseWiresOfDragged.Append(
                AttachedWireItem{gLooseWires.Size(), loose.endA, loose.endB, loose.path});
    }
    gWires.items = std::move(kept.items);
    ReindexAttached(gWiresFromDragged);
    ReindexAttached(gWiresToDragged);
    ReindexAttached(gWiresWithinDragged);
    if (gSelectedWireKind == kSelectedWire) ClearWireSelection();
    return true;
}

// First move of the multimeter's drag: every probe record leaves gWires; a wire a probe
// had taken goes back to the loose wires with its probe end free. True when one left.
bool ReleaseAllProbeRecords() {
    List<WireRecord> kept("gWires");
    bool tookOut = false;
    for (const WireRecord& w : gWires) {
        const bool aProbe = IsProbeTerminal(w.endA), bProbe = IsProbeTerminal(w.endB);
        if (!aProbe && !bProbe) {
            kept.Append(w);
            continue;
        }
        tookOut = true;
        if (w.path.empty()) continue;
        WireRecord loose = w;
        if (aProbe) loose.endA.clear(); else loose.endB.clear();
        gLooseWires.Append(loose);
    }
    if (tookOut) {
        gWires.items = std::move(kept.items);
        if (gSelectedWireKind == kSelectedWire) ClearWireSelection();
    }
    return tookOut;
}

template <class Reshape>
void FollowAttached(const List<AttachedWireItem>& items, List<WireRecord>& wires, int dx, int dy,
                    Reshape reshape) {
    for (const AttachedWireItem& item : items)
        if (item.wireIndex >= 1 && item.wireIndex <= wires.Size())
            wires[item.wireIndex].path = reshape(item.path, dx, dy);
}

void DragComponent(int x, int y) {
    if (gSelectedComponent < 1 || gSelectedComponent > gComponents.Size()) {
        gDraggingComponent = 0;  // the dragged component is gone
        return;
    }
    const int dx = x - gDragOriginX, dy = y - gDragOriginY;
    ComponentRecord& c = gComponents[gSelectedComponent];
    const int left = x - gGrabOffsetX, top = y - gGrabOffsetY;
    if (c.kind == kKindMotor) {
        for (MotorRecord& m : gMotors) {
            if (m.name == c.name) {
                m.left = left;
                m.top = top;
                break;
            }
        }
    }
    c.left = left;
    c.top = top;

    bool wiringChanged = false;
    const bool multimeter = c.name == kMultimeterName;
    if (gFirstDragMove == 1 && !multimeter) wiringChanged = LiftProbesOffComponent(c);
    if (multimeter) {
        c.plusProbeX = c.left - 1;
        c.plusProbeY = c.top + 348;
        c.minusProbeX = c.left + 77;
        c.minusProbeY = c.top + 348;
        if (gFirstDragMove == 1) wiringChanged = ReleaseAllProbeRecords();
    }
    gFirstDragMove = 0;

    FollowAttached(gLooseWiresOfDragged, gLooseWires, dx, dy, TranslatePath);
    FollowAttached(gWiresWithinDragged, gWires, dx, dy, TranslatePath);
    FollowAttached(gWiresFromDragged, gWires, dx, dy, StretchFromFirst);
    FollowAttached(gWiresToDragged, gWires, dx, dy, StretchFromLast);

    if (wiringChanged)
        SolveCircuit();
    else
        RedrawCanvas(0, 0);
}

void DragWireEnd(int x, int y) {
    if (gSelectedWireIndex > gLooseWires.Size()) {
        gDraggingWireEnd = 0;
        return;
    }
    const int dx = x - gDragOriginX, dy = y - gDragOriginY;
    WireRecord& l = gLooseWires[gSelectedWireIndex];
    if (l.endA.empty())
        l.path = StretchFromFirst(gDraggedWirePath, dx, dy);
    else if (l.endB.empty())
        l.path = StretchFromLast(gDraggedWirePath, dx, dy);
    RedrawCanvas(0, 0);
}

}  // namespace

void OnDisplayCanvasMouseMove(int x, int y, int) {
    if (gComponents.Empty()) {
        ShowHintIfDifferent(kPlacementHint);
        return;
    }
    KeepHintUpToDate();
    if (gDraggingSlider == 1)
        MoveSlider(x);
    else if (gDrawingWire == 1)
        ExtendDrawnWire(x, y);
    else if (gDraggingComponent == 1)
        DragComponent(x, y);
    else if (gDraggingWireEnd == 1 && gSelectedWireIndex != 0 && gSelectedWireKind == kSelectedLooseWire)
        DragWireEnd(x, y);
}
