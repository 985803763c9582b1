// The select tool's press: probes first, then the topmost component with its rheostat
// slider, then the wire selection, then the start of a component drag.
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "editor/editor.h"
#include "platform/controls.h"

namespace {

bool SelectionNamesWire() {
    return gSelectedWireKind == kSelectedWire && gSelectedWireIndex >= 1 &&
           gSelectedWireIndex <= gWires.Size();
}

bool SelectionNamesLooseWire() {
    return gSelectedWireKind == kSelectedLooseWire && gSelectedWireIndex >= 1 &&
           gSelectedWireIndex <= gLooseWires.Size();
}

void StartWireEndDrag(const std::string& path, int x, int y) {
    gDraggingWireEnd = 1;
    gDraggedWirePath = path;
    gDragOriginX = x;
    gDragOriginY = y;
}

// Selects the first loose wire, else the first wire, with a vertex within 8 of the press.
void SearchWireAt(int x, int y) {
    ClearWireSelection();
    for (int i = 1; i <= gLooseWires.Size(); ++i) {
        if (PathHasVertexNear(gLooseWires[i].path, x, y, 8)) {
            gSelectedWireKind = kSelectedLooseWire;
            gSelectedWireIndex = i;
            SetControlText("提示编辑框", kLooseWireSelectedHint);
            return;
        }
    }
    for (int i = 1; i <= gWires.Size(); ++i) {
        if (PathHasVertexNear(gWires[i].path, x, y, 8)) {
            gSelectedWireKind = kSelectedWire;
            gSelectedWireIndex = i;
            SetControlText("提示编辑框", kWireSelectedHint);
            return;
        }
    }
}

// A selected wire of gWires, pressed near one of its ends: that end is unplugged and the
// new loose wire's free end is grabbed. True when an end was unplugged.
bool UnplugSelectedWireEnd(int x, int y) {
    const WireRecord w = gWires[gSelectedWireIndex];
    int fx = 0, fy = 0, gx = 0, gy = 0;
    if (!GetWirePathEnds(w.path, &fx, &fy, &gx, &gy)) return false;
    if (WithinDistance(x, y, fx, fy, 20))
        gLooseWires.Append(WireRecord{std::string(), w.endB, w.path, w.colour});
    else if (WithinDistance(x, y, gx, gy, 20))
        gLooseWires.Append(WireRecord{w.endA, std::string(), w.path, w.colour});
    else
        return false;
    gWires.Remove(gSelectedWireIndex);
    gSelectedWireKind = kSelectedLooseWire;
    gSelectedWireIndex = gLooseWires.Size();
    gDraggingWireEnd = 1;
    ResetUnwiredDualMeters();
    StartWireEndDrag(gLooseWires.Last().path, x, y);
    SolveCircuit();
    return true;
}

// A selected loose wire: a press near its free end grabs it, a press near its connected
// end removes the wire. True when the press was handled.
bool HandleSelectedLooseWire(int x, int y) {
    const WireRecord w = gLooseWires[gSelectedWireIndex];
    int fx = 0, fy = 0, gx = 0, gy = 0;
    if (!GetWirePathEnds(w.path, &fx, &fy, &gx, &gy)) return false;
    const bool nearFirst = WithinDistance(x, y, fx, fy, 20);
    const bool nearLast = WithinDistance(x, y, gx, gy, 20);
    if ((w.endA.empty() && nearFirst) || (w.endB.empty() && nearLast)) {
        StartWireEndDrag(w.path, x, y);
        return true;
    }
    if ((!w.endA.empty() && nearFirst) || (!w.endB.empty() && nearLast)) {
        gLooseWires.Remove(gSelectedWireIndex);
        ClearWireSelection();
        gDraggingWireEnd = 0;
        ResetUnwiredDualMeters();
        RedrawCanvas(0, 0);
        return true;
    }
    return false;
}

int TopmostComponentAt(int x, int y) {
    for (int k = gComponents.Size(); k >= 1; --k)
        if (PictureBoxContains(gComponents[k], x, y, PictureBoxUse::kSelect)) return k;
    return 0;
}

}  // namespace

void ClearWireSelection() {
    gSelectedWireKind.clear();
    gSelectedWireIndex = 0;
}

void ClearAttachedWireLists() {
    gWiresFromDragged.Clear();
    gWiresToDragged.Clear();
    gWiresWithinDragged.Clear();
    gLooseWiresOfDragged.Clear();
}

void SelectOrGrabWireAt(int x, int y) {
    if (SelectionNamesWire()) {
        if (UnplugSelectedWireEnd(x, y)) return;
    } else if (SelectionNamesLooseWire()) {
        if (HandleSelectedLooseWire(x, y)) return;
    }
    // No selection, a selection whose ends are far, or one naming a wire that is gone.
    SearchWireAt(x, y);
}

void CollectWiresOfComponent(const ComponentRecord& c, List<AttachedWireItem>& from,
                             List<AttachedWireItem>& to, List<AttachedWireItem>& within,
                             List<AttachedWireItem>& loose) {
    from.Clear();
    to.Clear();
    within.Clear();
    loose.Clear();
    for (int i = 1; i <= gWires.Size(); ++i) {
        const WireRecord& w = gWires[i];
        const bool probeEnd = w.endA == kProbePlusTerminal || w.endA == kProbeMinusTerminal ||
                              w.endB == kProbePlusTerminal || w.endB == kProbeMinusTerminal;
        if (w.path.empty() && probeEnd) continue;
        const bool aOn = IsTerminalOf(w.endA, c.name), bOn = IsTerminalOf(w.endB, c.name);
        AttachedWireItem item{i, w.endA, w.endB, w.path};
        if (aOn && bOn)
            within.Append(item);
        else if (aOn)
            from.Append(item);
        else if (bOn)
            to.Append(item);
    }
    for (int j = 1; j <= gLooseWires.Size(); ++j) {
        const WireRecord& w = gLooseWires[j];
        if (IsTerminalOf(w.endA, c.name) || IsTerminalOf(w.endB, c.name))
            loose.Append(AttachedWireItem{j, w.endA, w.endB, w.path});
    }
}

void SelectToolPress(int x, int y) {
    if (gHeldProbe != 0) {
        PutDownProbe(x, y);
        return;
    }
    if (PickUpProbe(x, y)) return;

    const int k = TopmostComponentAt(x, y);
    if (k != 0 && gComponents[k].kind == kKindRheostat && SliderBoxContains(gComponents[k], x, y)) {
        gSelectedComponent = k;
        gDraggingSlider = 1;
        gSliderStartPosition = gComponents[k].state;
        gDragOriginX = x;
        gDragOriginY = y;
        ShowComponentSettings(k);
        return;
    }
    if (k != 0) ShowComponentSettings(k);

    SelectOrGrabWireAt(x, y);

    if (k != 0 && gDraggingWireEnd == 0) {
        // The unplug above may have solved, but it never removes a component: k stands.
        gSelectedComponent = k;
        const ComponentRecord& c = gComponents[k];
        gDraggingComponent = 1;
        gFirstDragMove = 1;
        gGrabOffsetX = x - c.left;
        gGrabOffsetY = y - c.top;
        gDragOriginX = x;
        gDragOriginY = y;
        ClearAttachedWireLists();
        if (c.name != kMultimeterName)
            CollectWiresOfComponent(c, gWiresFromDragged,
                                    gWiresToDragged, gWiresWithinDragged, gLooseWiresOfDragged);
    }
}
