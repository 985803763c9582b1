// The delete tool removes the topmost component with its wires, or a wire near the
// press; the colour brush recolours a wire near the press.
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "editor/editor.h"
#include "platform/controls.h"

namespace {

bool TouchesComponent(const WireRecord& w, const std::string& name) {
    return IsTerminalOf(w.endA, name) || IsTerminalOf(w.endB, name);
}

void RemoveWiresOf(List<WireRecord>& wires, const std::string& name) {
    List<WireRecord> kept(wires.listName);
    for (const WireRecord& w : wires)
        if (!TouchesComponent(w, name)) kept.Append(w);
    wires.items = std::move(kept.items);
}

void EmptySettingsPanel() {
    SetControlPicture("问对框", 0);
    for (const char* box : {"名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框",
                            "额流编辑框", "额压编辑框", "元件说明标签"})
        SetControlText(box, "");
    SetControlTextColour("电阻值编辑框", 0);
    SetControlText("电压标签", "电压(Ⅴ)：");
    SetControlText("触点位标签", "触点位置(%)：");
    SetControlText("额流标签", "额定电流(A)：");
}

// Every drag and the wire selection refer to components and wires by index; a deletion
// ends them so that none of them names something that moved or is gone.
void EndDragsAndSelection() {
    gDraggingSlider = 0;
    gDraggingComponent = 0;
    gFirstDragMove = 0;
    gDraggingWireEnd = 0;
    gDraggedWirePath.clear();
    ClearAttachedWireLists();
    ClearWireSelection();
}

// The first record of the list with a vertex within d of (x, y), skipping empty paths; 0.
int FirstWireNear(const List<WireRecord>& wires, int x, int y, int d) {
    for (int i = 1; i <= wires.Size(); ++i)
        if (!wires[i].path.empty() && PathHasVertexNear(wires[i].path, x, y, d)) return i;
    return 0;
}

}  // namespace

void DeleteToolPress(int x, int y) {
    for (int i = gComponents.Size(); i >= 1; --i) {
        if (PictureBoxContains(gComponents[i], x, y, PictureBoxUse::kDeleteOrDoubleClick)) {
            DeleteComponentWithWires(i);
            return;
        }
    }
    DeleteWireAt(x, y);
}

void DeleteComponentWithWires(int k) {
    if (k < 1 || k > gComponents.Size()) return;
    const std::string name = gComponents[k].name;
    const std::string kind = gComponents[k].kind;
    gModified = 1;
    RemoveWiresOf(gWires, name);
    RemoveWiresOf(gLooseWires, name);
    EndDragsAndSelection();
    // A wire being drawn from this component would end on a terminal that no longer exists.
    if (gDrawingWire == 1 && IsTerminalOf(gWireStartTerminal, name)) {
        gDrawingWire = 0;
        gWirePath.clear();
        gWireStartTerminal.clear();
    }

    if (gDialWindowOpen == 1 && gDialMeterName == DisplayName(name)) CloseDialWindow();
    if (gResistanceBoxWindowOpen == 1 && gResistanceBoxComponent == name) CloseResistanceBoxWindow();

    if (k == gMultimeterIndex) {
        gMultimeterIndex = 0;
        gHeldProbe = 0;
        gKindSerials[11] = 0;
        if (gMultimeterWindowOpen == 1) CloseMultimeterWindow();
    } else if (k < gMultimeterIndex) {
        gMultimeterIndex -= 1;
    }

    if (k == gSelectedComponent) {
        gSelectedComponent = 0;
        EmptySettingsPanel();
    } else if (k < gSelectedComponent) {
        gSelectedComponent -= 1;
    }

    if (kind == kKindSource) {
        gSourceEmf = 0.0;
        gSourceInternalResistance = 0.0;
        gKindSerials[1] = 0;
    } else if (kind == kKindMotor) {
        for (int m = 1; m <= gMotors.Size(); ++m) {
            if (gMotors[m].name == name) {
                gMotors.Remove(m);
                break;
            }
        }
        if (gMotors.Empty()) SetTimerPeriod("电机时钟", 0);
    }

    gComponents.Remove(k);
    if (gComponents.Empty()) {
        ResetExperiment();
    } else {
        ResetUnwiredDualMeters();
        SolveCircuit();
    }
}

void DeleteWireAt(int x, int y) {
    int i = FirstWireNear(gWires, x, y, 10);
    if (i != 0) {
        gModified = 1;
        gWires.Remove(i);
        EndDragsAndSelection();
        ResetUnwiredDualMeters();
        SolveCircuit();
        return;
    }
    i = FirstWireNear(gLooseWires, x, y, 10);
    if (i != 0) {
        gModified = 1;
        gLooseWires.Remove(i);
        EndDragsAndSelection();
        ResetUnwiredDualMeters();
        RedrawCanvas(0, 0);
    }
}

void PaintWireAt(int x, int y) {
    int i = FirstWireNear(gLooseWires, x, y, 15);
    if (i != 0) {
        gLooseWires[i].colour = gWireColour;
        RedrawCanvas(0, 0);
        return;
    }
    i = FirstWireNear(gWires, x, y, 15);
    if (i != 0) {
        gWires[i].colour = gWireColour;
        RedrawCanvas(0, 0);
    }
}
