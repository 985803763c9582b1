/*
 * Answers which terminals and components the wires touch, finds components by name, renames wire
 * ends and puts the experiment back to empty. A terminal text is a component name plus a suffix,
 * and gWires and gLooseWires are both searched each time, so a loose wire counts as a connection.
 * ResetUnwiredDualMeters and ResetExperiment also write the main window's controls by name to keep
 * them in step with the model.
 */
#include "app/model_queries.h"

#include "app/services.h"
#include "platform/canvas.h"
#include "platform/controls.h"

// Exact match on either end: 1 at the first hit, 0 when no wire in either list touches the
// terminal.
int IsTerminalWired(const std::string& t) {
    for (const WireRecord& w : gWires)
        if (w.endA == t || w.endB == t) return 1;
    for (const WireRecord& w : gLooseWires)
        if (w.endA == t || w.endB == t) return 1;
    return 0;
}

// Each end has its last two bytes removed before comparing with the name, so a wire on any
// terminal of the component counts.
int IsComponentWired(const ComponentRecord& c) {
    for (const List<WireRecord>* list : {&gWires, &gLooseWires})
        for (const WireRecord& w : *list)
            if (StripTerminalSuffix(w.endA) == c.name || StripTerminalSuffix(w.endB) == c.name)
                return 1;
    return 0;
}

std::string StripTerminalSuffix(const std::string& t) {
    // A text of two bytes or fewer gives the empty text instead of a cut past its start.
    if (t.size() <= 2) return std::string();
    return t.substr(0, t.size() - 2);
}

// First match wins; the 1-based index leaves 0 free for not found.
int FindComponentByName(const std::string& name) {
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (gComponents[i].name == name) return i;
    return 0;
}

void ResetUnwiredDualMeters() {
    for (int i = 1; i <= gComponents.Size(); ++i) {
        ComponentRecord& c = gComponents[i];
        bool ammeter = c.kind == kKindDualAmmeter;
        bool voltmeter = c.kind == kKindDualVoltmeter;
        if (!ammeter && !voltmeter) continue;
        // Only the plus terminal decides: a meter with a wire on it keeps its state and range.
        if (IsTerminalWired(c.name + kPlus)) continue;
        // An unwired dual meter returns to state 0 and its largest range, 3 A or 15 V; when it is
        // the selected component, its edit box and description label are rewritten to match.
        c.state = 0;
        if (ammeter) {
            c.ratedCurrent = 3.0;
            if (i == gSelectedComponent) {
                SetControlText("额流编辑框", "3");
                SetControlText("元件说明标签", kDualAmmeterMaxRangeText);
            }
        } else {
            c.ratedVoltage = 15.0;
            if (i == gSelectedComponent) {
                SetControlText("额压编辑框", "15");
                SetControlText("元件说明标签", kDualVoltmeterMaxRangeText);
            }
        }
    }
    // The range check keeps a stale selection index from reading past the list. The source's
    // contact-position box, and its voltage box when the kind box reads "干电池", stay editable only
    // while no wire touches it.
    if (gSelectedComponent >= 1 && gSelectedComponent <= gComponents.Size() &&
        gComponents[gSelectedComponent].name == kSourceName) {
        bool wired = IsComponentWired(gComponents[gSelectedComponent]) == 1;
        SetControlEnabled("触点位编辑框", !wired);
        if (GetControlText("类别编辑框") == "干电池") SetControlEnabled("电压编辑框", !wired);
    }
}

void ResetExperiment() {
    // The instrument windows close first, while their open flags still read 1; the flags are
    // zeroed once more further down.
    if (gDialWindowOpen == 1) CloseDialWindow();
    if (gResistanceBoxWindowOpen == 1) CloseResistanceBoxWindow();
    if (gMultimeterWindowOpen == 1) CloseMultimeterWindow();

    SetControlChecked("单选框_电源", true);
    gCurrentTool = "电源";

    SetControlPicture("问对框", 0);
    SetControlText("电压标签", "电压(Ⅴ)：");
    SetControlTextColour("电阻值编辑框", 0);
    SetControlText("触点位标签", "触点位置(%)：");
    SetControlText("额流标签", "额定电流(A)：");

    gMotors.Clear();
    gComponents.Clear();
    gWires.Clear();
    gLooseWires.Clear();
    gKindSerials.Fill(0);
    // The motor timer's period is set to 0 right after the motor list is emptied.
    SetTimerPeriod("电机时钟", 0);

    gSelectedWireIndex = 0;
    gMultimeterIndex = 0;
    gHeldProbe = 0;
    gSelectedComponent = 0;
    gSourceEmf = 0.0;
    gSourceInternalResistance = 0.0;
    gDialMeterName.clear();
    gResistanceBoxComponent.clear();
    gDraggedWirePath.clear();
    gSelectedWireKind.clear();

    for (const char* box : {"名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框",
                            "额压编辑框", "额流编辑框", "元件说明标签"})
        SetControlText(box, "");

    gLastStatus.clear();
    gModified = 0;
    gDrawingWire = 0;
    gDraggingComponent = 0;
    gDraggingWireEnd = 0;
    // No later mouse move may write through a selection the reset cleared.
    gDraggingSlider = 0;
    gFirstDragMove = 0;
    gWiresFromDragged.Clear();
    gWiresToDragged.Clear();
    gWiresWithinDragged.Clear();
    gLooseWiresOfDragged.Clear();
    gDialWindowOpen = 0;
    gResistanceBoxWindowOpen = 0;
    gMultimeterWindowOpen = 0;

    for (const char* radio : {"单选框_选择", "单选框_删除", "单选框_导线", "单选框_开关", "单选框_电灯",
                              "单选框_电阻", "单选框_电阻箱", "单选框_变阻器", "单选框_电动机",
                              "单选框_电流计", "单选框_电流表", "单选框_电压表", "单选框_多用表"})
        SetControlChecked(radio, false);

    CanvasClear(NamedCanvas("元件画板"));
    CanvasClear(NamedCanvas("导线画板"));
    CanvasClear(NamedCanvas("显示画板"));
    SetControlPointer("显示画板", kPointerCross);

    SetControlText("提示编辑框", kPlacementHint);
    SetControlFocus("元件画板");
}

void RenameComponentInWires(const std::string& oldName, const std::string& newName) {
    const std::string oldPlus = oldName + kPlus, oldMinus = oldName + kMinus;
    for (List<WireRecord>* list : {&gWires, &gLooseWires}) {
        for (WireRecord& w : *list) {
            // The four checks are independent, so a wire joining both old terminals has both ends
            // renamed, each keeping its own suffix.
            if (w.endA == oldPlus) w.endA = newName + kPlus;
            if (w.endA == oldMinus) w.endA = newName + kMinus;
            if (w.endB == oldPlus) w.endB = newName + kPlus;
            if (w.endB == oldMinus) w.endB = newName + kMinus;
        }
    }
}
