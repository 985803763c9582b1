// The multimeter at an ohm range: its internal battery drives the network between the
// probes, reduced with the shared passes in mode 2.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/model_queries.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "solver/component_lookup.h"
#include "solver/meter_parts.h"
#include "solver/node_index.h"
#include "solver/reduction_cycles.h"
#include "solver/solver.h"

namespace {
constexpr OhmRange kOhmRanges[] = {
    {2, 9.0, 200000},
    {3, 1.5, 20000},
    {4, 1.5, 2000},
    {5, 1.5, 200},
    {6, 1.5, 20},
};
}  // namespace

const OhmRange* FindOhmRange(int state) {
    const OhmRange* range = nullptr;
    for (const OhmRange& r : kOhmRanges)
        if (r.position == state) range = &r;
    return range;
}

bool IsOpenForOhmmeter(const ComponentRecord& c) {
    return (c.kind == kKindSwitch && c.state == 0) ||
           (c.kind == kKindLamp && c.state == 4 && gLampDamageMode == 0) ||
           StartsWith(c.name, "理想电压表");
}

// Lifting the probes: their contacts leave gWires; a loose wire that a probe had taken
// goes back to the loose wires with its free end, as when a probe is picked up, and the
// wire selection follows the records it names.
void LiftProbes(ComponentRecord& m) {
    // A file's tips may rest at the coordinate limit.
    m.plusProbeY = WithinCoordinateLimit(m.plusProbeY - 25);
    m.minusProbeY = WithinCoordinateLimit(m.minusProbeY - 25);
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

void ContainsSource(const std::string& element, const PseudoList& pseudo, int& found) {
    // Records by name, for the parts of every record of that name.
    std::unordered_map<std::string_view, std::vector<int>> records;
    for (int k = 1; k <= pseudo.Size(); ++k) records[pseudo[k].name].push_back(k);
    // The pseudo elements nest as deep as the circuit: the search keeps its own stack.
    std::vector<std::string> stack{element};
    while (found != 1 && !stack.empty()) {
        const std::string name = std::move(stack.back());
        stack.pop_back();
        // A component's name, or its name and "左" or "右" (bytes compared).
        const std::string_view tail = name.size() >= 2 ? std::string_view(name).substr(name.size() - 2) : "";
        const bool part = tail == "左" || tail == "右";
        if (ComponentByName(name) || (part && ComponentByName(std::string_view(name).substr(0, name.size() - 2)))) {
            if (name == kSourceName) found = 1;
            continue;
        }
        auto it = records.find(name);
        if (it == records.end()) continue;
        for (int k : it->second) {
            const PseudoElement& p = pseudo[k];
            const char* glyph = ContainsText(p.composition, "|")   ? "|"
                                : ContainsText(p.composition, "-") ? "-"
                                : ContainsText(p.composition, "#") ? "#"
                                                                   : nullptr;
            if (!glyph) continue;
            for (const std::string& piece : SplitText(p.composition, glyph))
                stack.push_back(StripTerminalSuffix(piece));
        }
    }
}

bool ReadOhmmeter(ComponentRecord& m, const OhmRange& range, ReductionOutcome outcome, const NodeList& work,
                  const PseudoList& pseudo, ResultList& results, SourceSearch containsSource, NodeIndex* net,
                  bool* burnt) {
    const double emf = range.emf, r = range.resistance;
    if (outcome == ReductionOutcome::Shorted) {
        m.measuredResistance = 0;
        results.Append({kMultimeterName, 0, 0, emf / r, 1, {0, 0, kUnitRoundoff * AbsoluteValue(emf / r)}});
        return false;
    }
    if (outcome == ReductionOutcome::NoLoop) {
        m.measuredResistance = kInfinity;
        results.Append({kMultimeterName, 0, m.state == 2 ? 9.0 : 1.5, 0, 1});
        return false;
    }
    if (work.Size() != 2) {
        // A network that conducts but lies beyond the reductions has no reading: say
        // so rather than show it as infinite resistance.
        m.inSolvedCircuit = 0;
        m.measuredResistance = kInfinity;
        ReportOhmBeyondMethod();
        return false;
    }
    std::string bare = ReplaceText(
        ReplaceText(ReplaceText(work[1], "多用表1∧", ""), "多用表1∨", ""), "|", "");
    const std::string element = bare.size() >= 2 ? bare.substr(0, bare.size() - 2) : "";
    int found = net ? net->HoldsElement(element, kSourceName) : -1;
    if (found < 0) {
        found = 0;
        containsSource(element, pseudo, found);
    }
    if (found) {
        m.inSolvedCircuit = 0;
        m.measuredResistance = kInfinity;
        LiftProbes(m);
        return false;
    }
    const double resistance = ElementResistance(element, pseudo);
    m.inSolvedCircuit = 1;
    m.measuredResistance = resistance;
    const double current = emf / (r + resistance);
    const double drop = current * r;
    const RoundingBounds source = SourceRounding(emf, r, resistance, ElementRoundoff(element, pseudo), current, drop);
    // The battery's "∨" probe is its high end.
    const RoundingBounds high{source.plus, 0, source.current}, low{0, source.plus, source.current};
    results.Append({kMultimeterName, 0, emf - drop, current, 1, low});
    const std::string beside = BesideTerminal(work, "多用表1∨");
    const bool plus = EndsWith(beside, kPlus);
    if (burnt) {
        *burnt = plus || EndsWith(beside, kMinus)
                     ? WalkAndBurnOut(net, pseudo, element, plus ? emf - drop : 0, plus ? 0 : emf - drop, 1, results,
                                      plus ? current : -current, plus ? high : low,
                                      RootFeed{true, plus ? emf : -emf, r, results.items.size() - 1})
                     : BurnOutLamps(results);
    } else if (plus) {
        DistributePotentials(pseudo, element, emf - drop, 0, 1, results, current, high,
                             RootFeed{true, emf, r, results.items.size() - 1});
    } else if (EndsWith(beside, kMinus)) {
        DistributePotentials(pseudo, element, 0, emf - drop, 1, results, -current, low,
                             RootFeed{true, -emf, r, results.items.size() - 1});
    }
    return true;
}

void MeasureResistanceWithMultimeter(const NodeList& nodes, ResultList& results) {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return;
    ComponentRecord& m = gComponents[gMultimeterIndex];
    const OhmRange* range = FindOhmRange(m.state);
    if (!range) return;
    m.measuredResistance = kInfinity;
    m.inSolvedCircuit = 1;

    PseudoList pseudo("ohmmeterPseudo");
    int counter = 0, attempt = 0;
    const bool fromScratch = SolvingAttemptsFromScratch();
    // One index of the list through the cuts, every pass and every attempt, as the main
    // solve keeps one.
    thread_local KeptAttempts attempts;
    attempts.kept = false;
    for (;;) {
        results.Clear();
        // As in the main solve, the list keeps only the latest attempt's records.
        if (!fromScratch) attempts.net.Recycle(pseudo);
        const int made = counter;
        if (++attempt > 1) SolveAttemptStarts();
        NodeList work("work");
        thread_local std::vector<char> cut;
        cut.resize(static_cast<size_t>(gComponents.Size()));
        for (int i = 1; i <= gComponents.Size(); ++i) cut[static_cast<size_t>(i - 1)] = IsOpenForOhmmeter(gComponents[i]);
        const ReductionOutcome outcome =
            fromScratch ? ReduceFromScratch(nodes, cut, kModeOhmmeter, pseudo, counter, work)
                        : ReduceAttempt(attempts, nodes, 0, cut, kModeOhmmeter, pseudo, counter, work, attempt > 1);
        bool burnt = false;
        const bool read = ReadOhmmeter(m, *range, outcome, work, pseudo, results, ContainsSource,
                                       !fromScratch && attempts.kept ? &attempts.net : nullptr, &burnt);
        ObservedAttempt(kModeOhmmeter, made, pseudo, results);
        // Burn-out repeats as in the main solve.
        if (!read || !burnt) return;
    }
}
