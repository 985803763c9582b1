// The press dispatch of "显示画板", the double-click actions, the right press and the
// cancel that runs when the mouse leaves the canvas over the controls around it.
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "editor/editor.h"
#include "render/meter_pictures.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {

bool InDoubleClickBox(const ComponentRecord& c, int x, int y) {
    return PictureBoxContains(c, x, y, PictureBoxUse::kDeleteOrDoubleClick);
}

std::string IdealName(const std::string& name) {
    return std::string(kIdealPrefix) + ReplaceText(name, kIdealPrefix, "");
}

void RedrawMeterInPlace(const ComponentRecord& c) {
    DrawMeter(c.kind, 0, c.left, c.top);
    ComposeCanvases(true);
}

// The single-range ammeter and voltmeter have no enlarged dial.
void CloseDialShowing(const std::string& name) {
    if (gDialWindowOpen == 1 && gDialMeterName == DisplayName(name)) CloseDialWindow();
}

// Swaps an unwired meter between its single and dual forms, as an ideal meter.
void SwapMeter(int i) {
    ComponentRecord& c = gComponents[i];
    const std::string kind = c.kind;
    c.name = IdealName(c.name);
    c.resistance = 0.0;
    c.state = 0;
    if (kind == kKindAmmeter) {
        c.kind = kKindDualAmmeter;
        c.ratedCurrent = 3.0;
        c.valueHidden = 0;
        ShowComponentSettings(i);
        RedrawMeterInPlace(gComponents[i]);
    } else if (kind == kKindDualAmmeter) {
        c.kind = kKindAmmeter;
        c.ratedCurrent = 1.0;
        c.valueHidden = 0;
        RedrawMeterInPlace(c);
        CloseDialShowing(c.name);
        ShowComponentSettings(i);
    } else if (kind == kKindVoltmeter) {
        c.kind = kKindDualVoltmeter;
        c.ratedVoltage = 15.0;
        c.valueHidden = 0;
        RedrawMeterInPlace(c);
        ShowComponentSettings(i);
    } else {
        c.kind = kKindVoltmeter;
        c.ratedVoltage = 10.0;  // valueHidden keeps its value
        RedrawMeterInPlace(c);
        CloseDialShowing(c.name);
        ShowComponentSettings(i);
    }
}

// Swaps an unwired source between the general source and four dry cells, 6 V, positive
// terminal on the left.
void SwapSource(int i) {
    ComponentRecord& c = gComponents[i];
    Canvas& parts = NamedCanvas("元件画板");
    int newState = 0;
    if (c.state == 0) {
        CanvasClearRect(parts, c.left, c.top, 75, 110);
        CanvasDrawPicture(parts, gComponentPictures[25], c.left, c.top, kCopy, 288, 34);
        newState = 4;
    } else {
        CanvasClearRect(parts, c.left, c.top, 72 * c.state, 34);
        CanvasDrawPicture(parts, gComponentPictures[1], c.left, c.top, kCopy, 75, 110);
    }
    ComposeCanvases(true);
    c.state = newState;
    c.option = 0;
    c.voltage = 6.0;
    c.resistance = 0.0;
    gSourceEmf = 6.0;
    gSourceInternalResistance = 0.0;
    ShowComponentSettings(i);
}

// The double-click case that applies to component i at (x, y); false when none does.
bool DoubleClickComponent(int i, int x, int y) {
    ComponentRecord& c = gComponents[i];
    if (!InDoubleClickBox(c, x, y)) return false;
    if (c.kind == kKindSwitch) {
        c.state = c.state == 0 ? 1 : 0;
        ShowComponentSettings(i);
        SolveCircuit();
        return true;
    }
    if (c.kind == kKindLamp) {
        if (c.state != 4 || gLampDamageMode != 0) return false;
        c.state = 0;
        ShowComponentSettings(i);
        SolveCircuit();
        return true;
    }
    const bool meter = c.kind == kKindAmmeter || c.kind == kKindDualAmmeter ||
                       c.kind == kKindVoltmeter || c.kind == kKindDualVoltmeter;
    if (meter) {
        if (IsComponentWired(c) != 0) return false;
        SwapMeter(i);
        return true;
    }
    if (c.kind == kKindSource) {
        if (IsComponentWired(c) != 0 || c.state < 0 || c.state > 4) return false;
        SwapSource(i);
        return true;
    }
    return false;
}

}  // namespace

void OnDisplayCanvasLeftDown(int x, int y, int mask) {
    // A press begins a new gesture. A drag still running lost its release (a modal window
    // took it, say): it ends here as the release would have ended it.
    if (gDraggingSlider == 1 || gDraggingComponent == 1 || gDraggingWireEnd == 1)
        OnDisplayCanvasLeftUp(x, y, mask);
    gLastPointX = x;
    gLastPointY = y;
    if (IsPlacementTool(gCurrentTool))
        PlaceComponent(gCurrentTool, x, y);
    else if (gCurrentTool == kToolWire)
        WireToolPress(x, y);
    else if (gCurrentTool == kToolDelete)
        DeleteToolPress(x, y);
    else if (gCurrentTool == kToolBrush)
        PaintWireAt(x, y);
    else if (gCurrentTool == kToolSelect)
        SelectToolPress(x, y);
}

void OnDisplayCanvasDoubleClick(int x, int y, int) {
    if (gCurrentTool != kToolSelect || gDrawingWire != 0 || !IsControlChecked("单选框_选择")) return;
    // The double-click stands for the second press; no slider drag carries on through it,
    // and the component it acts on becomes the selected one.
    gDraggingSlider = 0;
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (DoubleClickComponent(i, x, y)) return;
}

void OnDisplayCanvasRightDown(int, int, int) {
    if (gDrawingWire == 1 && gCurrentTool == kToolWire)
        CancelPendingWire();
    else
        SwitchToSelectTool();
}

void CancelCanvasDrag() {
    if (gDrawingWire == 1) CancelPendingWire();
    gDraggingComponent = 0;
    gDraggingWireEnd = 0;
    // What was dragged stays where the last move put it; the grab-time copies are spent.
    ClearAttachedWireLists();
    gDraggedWirePath.clear();
}
