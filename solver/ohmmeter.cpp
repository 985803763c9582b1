// The multimeter at an ohm range: its internal battery drives the network between the
// probes, reduced with the shared passes in mode 2.
#include <vector>

#include "app/model_queries.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "solver/solver.h"

namespace {
struct OhmRange {
    int position;
    double emf;
    double resistance;
};
constexpr OhmRange kOhmRanges[] = {
    {2, 9.0, 200000},
    {3, 1.5, 20000},
    {4, 1.5, 2000},
    {5, 1.5, 200},
    {6, 1.5, 20},
};

bool IsOpenForOhmmeter(const ComponentRecord& c) {
    return (c.kind == kKindSwitch && c.state == 0) ||
           (c.kind == kKindLamp && c.state == 4 && gLampDamageMode == 0) ||
           StartsWith(c.name, "理想电压表");
}

// Lifting the probes: their contacts leave gWires; a loose wire that a probe had taken
// goes back to the loose wires with its free end, as when a probe is picked up, and the
// wire selection follows the records it names.
void LiftProbes(ComponentRecord& m) {
    m.plusProbeY -= 25;
    m.minusProbeY -= 25;
    List<WireRecord> kept("gWires");
    int newSelected = 0;
    bool selectionMoved = false;
    for (int i = 1; i <= gWires.Size(); ++i) {
        WireRecord w = gWires[i];
        const bool a = w.endA == "多用表1∧" || w.endA == "多用表1∨";
        const bool b = w.endB == "多用表1∧" || w.endB == "多用表1∨";
        const bool selected = gSelectedWireKind == "导线" && gSelectedWireIndex == i;
        if (!a && !b) {
            kept.Append(w);
            if (selected) newSelected = kept.Size();
            continue;
        }
        if (w.path.empty()) continue;  // a direct contact
        if (a) w.endA = "";
        else w.endB = "";
        gLooseWires.Append(w);
        if (selected) {
            selectionMoved = true;
            newSelected = gLooseWires.Size();
        }
    }
    gWires.items = std::move(kept.items);
    if (gSelectedWireKind == "导线") {
        gSelectedWireKind = newSelected ? (selectionMoved ? "半导线" : "导线") : "";
        gSelectedWireIndex = newSelected;
    }
}

void ReportOhmBeyondMethod() {
    gLastStatus = gLastStatus.empty() ? std::string(kOhmBeyondMethod)
                                      : gLastStatus + "\r\n" + kOhmBeyondMethod;
    SetControlText("提示编辑框", gLastStatus);
}
}  // namespace

void ContainsSource(const std::string& element, const PseudoList& pseudo, int& found) {
    // The pseudo elements nest as deep as the circuit: the search keeps its own stack.
    std::vector<std::string> stack{element};
    while (found != 1 && !stack.empty()) {
        const std::string name = std::move(stack.back());
        stack.pop_back();
        bool component = false;
        for (const ComponentRecord& c : gComponents) {
            if (name == c.name || name == c.name + "左" || name == c.name + "右") {
                if (name == kSourceName) found = 1;
                component = true;
                break;
            }
        }
        if (component) continue;
        for (const PseudoElement& p : pseudo) {
            if (p.name != name) continue;
            const char* glyph = ContainsText(p.composition, "|")   ? "|"
                                : ContainsText(p.composition, "-") ? "-"
                                : ContainsText(p.composition, "#") ? "#"
                                                                   : nullptr;
            if (!glyph) continue;
            for (const std::string& part : SplitText(p.composition, glyph))
                stack.push_back(StripTerminalSuffix(part));
        }
    }
}

void MeasureResistanceWithMultimeter(const NodeList& nodes, ResultList& results) {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return;
    ComponentRecord& m = gComponents[gMultimeterIndex];
    const OhmRange* range = nullptr;
    for (const OhmRange& r : kOhmRanges)
        if (r.position == m.state) range = &r;
    if (!range) return;
    const double emf = range->emf, r = range->resistance;
    m.measuredResistance = kInfinity;
    m.inSolvedCircuit = 1;

    PseudoList pseudo("ohmmeterPseudo");
    int counter = 0;
    for (;;) {
        results.Clear();
        NodeList work = nodes;
        for (const ComponentRecord& c : gComponents) {
            if (!IsOpenForOhmmeter(c)) continue;
            const std::string plus = c.name + kPlus, minus = c.name + kMinus;
            for (std::string& node : work)
                if (ContainsText(node, c.name)) node = RewriteNodeText(node, plus, "", minus, "");
        }
        bool shorted = false, open = false;
        for (;;) {
            int changed = 0;
            if (RemoveShortedElements(work, kModeOhmmeter, 0, changed)) {
                shorted = true;
                break;
            }
            if (ReduceSeries(work, kModeOhmmeter, 0, pseudo, counter)) changed = 1;
            if (ReduceParallel(work, kModeOhmmeter, 0, pseudo, counter)) changed = 1;
            if (!changed && ReduceBridge(work, kModeOhmmeter, 0, pseudo, counter)) changed = 1;
            if (!changed) {
                FreeCircuitList discarded("freeCircuits");
                if (RemoveDanglingElements(work, kModeOhmmeter, 0, pseudo, counter, discarded))
                    changed = 1;
            }
            for (const std::string& node : work)
                open = open || node == "多用表1∧|" || node == "多用表1∨|";
            if (open || !changed) break;
        }
        if (shorted) {
            m.measuredResistance = 0;
            results.Append({kMultimeterName, 0, 0, emf / r, 1});
            return;
        }
        if (open) {
            m.measuredResistance = kInfinity;
            results.Append({kMultimeterName, 0, m.state == 2 ? 9.0 : 1.5, 0, 1});
            return;
        }
        if (work.Size() != 2) {
            // A network that conducts but lies beyond the reductions has no reading: say
            // so rather than show it as infinite resistance.
            m.inSolvedCircuit = 0;
            m.measuredResistance = kInfinity;
            ReportOhmBeyondMethod();
            return;
        }
        std::string bare = ReplaceText(
            ReplaceText(ReplaceText(work[1], "多用表1∧", ""), "多用表1∨", ""), "|", "");
        const std::string element = bare.size() >= 2 ? bare.substr(0, bare.size() - 2) : "";
        int found = 0;
        ContainsSource(element, pseudo, found);
        if (found) {
            m.inSolvedCircuit = 0;
            m.measuredResistance = kInfinity;
            LiftProbes(m);
            return;
        }
        const double resistance = ElementResistance(element, pseudo);
        m.inSolvedCircuit = 1;
        m.measuredResistance = resistance;
        const double current = emf / (r + resistance);
        const double drop = current * r;
        results.Append({kMultimeterName, 0, emf - drop, current, 1});
        const std::string beside = BesideTerminal(work, "多用表1∨");
        if (EndsWith(beside, kPlus))
            DistributePotentials(pseudo, element, emf - drop, 0, 1, results, current);
        else if (EndsWith(beside, kMinus))
            DistributePotentials(pseudo, element, 0, emf - drop, 1, results, -current);
        // Burn-out repeats as in the main solve.
        if (gLampDamageMode != 0) return;
        bool burned = false;
        for (ComponentRecord& c : gComponents) {
            if (c.kind != kKindLamp || c.state == 4) continue;
            for (const SolverResult& x : results) {
                if (x.name != c.name) continue;
                if (AbsoluteValue(x.plusPotential - x.minusPotential) - 1.2 * c.ratedVoltage > kTolerance) {
                    c.state = 4;
                    burned = true;
                }
                break;
            }
        }
        if (!burned) return;
    }
}
