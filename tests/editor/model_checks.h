// The consistency every canvas event must keep: index globals in range, every wire end an
// existing terminal or a loose end, drags and selections naming what exists.
#pragma once

#include <set>
#include <sstream>
#include <string>

#include "app/model.h"
#include "editor/editor.h"

namespace editor_test {

// Builds the full terminal names of every component: a rheostat gives three, its name joined to
// kRheostatCoilLeft, kRheostatSlider and kRheostatCoilRight, and every other kind gives two,
// joined to kPlus and kMinus; wire ends and the wire start are looked up in this set.
inline std::set<std::string> ExistingTerminals() {
    std::set<std::string> terminals;
    for (const ComponentRecord& c : gComponents) {
        if (c.kind == kKindRheostat) {
            for (const char* s : {kRheostatCoilLeft, kRheostatSlider, kRheostatCoilRight})
                terminals.insert(c.name + s);
        } else {
            terminals.insert(c.name + kPlus);
            terminals.insert(c.name + kMinus);
        }
    }
    return terminals;
}

// Gives the 1-based position of the first component with this name, or 0 when none has it; 0 can
// mean "absent" because these lists index from 1.
inline int IndexOfName(const std::string& name) {
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (gComponents[i].name == name) return i;
    return 0;
}

// Empty when the model is consistent, else what is wrong.
inline std::string CheckModelConsistency() {
    std::ostringstream fault;
    const int n = gComponents.Size();
    const std::set<std::string> terminals = ExistingTerminals();
    // 0 is allowed and means nothing is selected; 1..n names an existing component.
    if (gSelectedComponent < 0 || gSelectedComponent > n) fault << "gSelectedComponent; ";
    const int multimeter = IndexOfName(kMultimeterName);
    if (gMultimeterIndex != multimeter) fault << "gMultimeterIndex; ";
    // Slot 11 belongs to the multimeter and slot 1 to the source, and each must be 1 while that
    // component exists and 0 once it is gone, so a deleted source or multimeter can be placed
    // again under serial 1.
    if (gKindSerials[11] != (multimeter ? 1 : 0)) fault << "multimeter slot; ";
    if (gKindSerials[1] != (IndexOfName(kSourceName) ? 1 : 0)) fault << "source slot; ";
    // A held probe (1 or 2) needs a multimeter to belong to; 0 means no probe is held.
    if (gHeldProbe != 0 && multimeter == 0) fault << "probe held without multimeter; ";
    if (gHeldProbe < 0 || gHeldProbe > 2) fault << "gHeldProbe; ";
    // An empty selection kind must keep the index at 0, while a wire or loose-wire kind needs a
    // 1-based index inside its own list.
    if (gSelectedWireKind.empty() && gSelectedWireIndex != 0) fault << "selection index; ";
    if (gSelectedWireKind == kSelectedWire &&
        (gSelectedWireIndex < 1 || gSelectedWireIndex > gWires.Size()))
        fault << "selected wire; ";
    if (gSelectedWireKind == kSelectedLooseWire &&
        (gSelectedWireIndex < 1 || gSelectedWireIndex > gLooseWires.Size()))
        fault << "selected loose wire; ";
    // A dragged wire end is always the free end of the selected loose wire, so the end drag
    // requires that selection.
    if (gDraggingWireEnd == 1 && gSelectedWireKind != kSelectedLooseWire) fault << "end drag; ";
    if (gDraggingSlider == 1 && (gSelectedComponent < 1 ||
                                 gComponents[gSelectedComponent].kind != kKindRheostat))
        fault << "slider drag; ";
    // While a component is dragged, each attached item must still point at a live wire whose two
    // ends equal the ends recorded with the item, so an index left stale by a removal shows up
    // here.
    if (gDraggingComponent == 1) {
        if (gSelectedComponent < 1) fault << "component drag; ";
        for (const List<AttachedWireItem>* list :
             {&gWiresFromDragged, &gWiresToDragged, &gWiresWithinDragged})
            for (const AttachedWireItem& item : *list)
                if (item.wireIndex < 1 || item.wireIndex > gWires.Size() ||
                    gWires[item.wireIndex].endA != item.endA ||
                    gWires[item.wireIndex].endB != item.endB)
                    fault << "attached wire " << item.wireIndex << "; ";
        for (const AttachedWireItem& item : gLooseWiresOfDragged)
            if (item.wireIndex < 1 || item.wireIndex > gLooseWires.Size() ||
                gLooseWires[item.wireIndex].endA != item.endA ||
                gLooseWires[item.wireIndex].endB != item.endB)
                fault << "attached loose wire " << item.wireIndex << "; ";
    }
    for (const WireRecord& w : gWires)
        if (!terminals.count(w.endA) || !terminals.count(w.endB))
            fault << "wire end " << w.endA << "/" << w.endB << "; ";
    // A loose wire must have exactly one empty end, and the other end must be an existing
    // terminal; both empty or both filled is reported.
    for (const WireRecord& w : gLooseWires) {
        const bool oneEmpty = w.endA.empty() != w.endB.empty();
        const std::string& end = w.endA.empty() ? w.endB : w.endA;
        if (!oneEmpty || !terminals.count(end)) fault << "loose end " << w.endA << "/" << w.endB << "; ";
    }
    if (gDrawingWire == 1 && !terminals.count(gWireStartTerminal)) fault << "wire start; ";
    int motors = 0;
    for (const ComponentRecord& c : gComponents)
        if (c.kind == kKindMotor) ++motors;
    // Motor records mirror motor components one for one: the same count, and every record's name
    // belongs to an existing component.
    if (motors != gMotors.Size()) fault << "motor records; ";
    for (const MotorRecord& m : gMotors)
        if (!IndexOfName(m.name)) fault << "motor record " << m.name << "; ";
    return fault.str();
}

}  // namespace editor_test
