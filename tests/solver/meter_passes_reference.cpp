// The meter passes as they stood before they worked on indexes and per-node tables (and
// before their readings dropped rounding noise): the reference the tests compare the
// solver's passes with, bit for bit. The parts the passes
// kept unchanged (solver/meter_parts.h) serve both.
#include "meter_passes_reference.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/meter_parts.h"
#include "solver/reduction_cycles.h"

namespace reference_meters {

// Works on a copy of the ammeter-free nodes with the open components cut out, and folds loops of
// ideal ammeters into pseudo elements. It gathers every ideal element (ideal ammeters, the
// multimeter when the flag is 1, and 拟组件 pseudo elements), then reads each one's current from the
// results at one of its nodes. With no results it returns at once and no reading changes.
void SolveIdealAmmeters(const NodeList& ammeterFreeNodes, const ResultList& results) {
    if (results.Empty()) return;
    const int flag = AmmeterFlag();
    NodeList work = ammeterFreeNodes;
    std::vector<char> cut;
    // One entry per component, in the same order as gComponents, so that CutOpen can match each
    // flag to its component by position.
    for (const ComponentRecord& c : gComponents) cut.push_back(IsOpenForAmmeters(c));
    CutOpen(work, cut);
    PseudoList pseudo("idealAmmeterPseudo");
    int counter = 0;
    // The pseudo list and counter filled here are read again below by CollectIdealMeterNodes and
    // SumBranchCurrent, so both must come from this reduction.
    ReduceIdealAmmeterCycles(work, flag, pseudo, counter);
    std::vector<std::string> ideal;
    for (const std::string& node : work) {
        const std::vector<std::string> ts = NodeTerminals(node);
        // A node with a single terminal joins nothing, so an element seen only on such nodes is
        // never gathered and gets no reading.
        if (ts.size() < 2) continue;
        for (const std::string& t : ts) {
            if (!IsIdealAmmeterName(t) && !(flag == 1 && StartsWith(t, "多用表")) &&
                !StartsWith(t, "拟组件"))
                continue;
            // Both terminals of an element collapse to one name. The linear search keeps the
            // first-seen order, so items, and thus the order in which readings are written, follow
            // node order.
            const std::string e = StripTerminalSuffix(t);
            bool known = false;
            for (const std::string& x : ideal) known = known || x == e;
            if (!known) ideal.push_back(e);
        }
    }
    // What a terminal of a result adds to the current leaving a node through g's ∧.
    std::unordered_map<std::string, double> inflow;
    for (const SolverResult& r : results) {
        inflow[r.name + kPlus] -= r.current;
        inflow[r.name + kMinus] += r.current;
    }
    std::vector<MeterCurrentItem> items;
    for (const std::string& g : ideal) {
        NodeList h("idealMeterNodes");
        CollectIdealMeterNodes(g, work, pseudo, h);
        for (const std::string& node : h) {
            // A zero sign means the node gives no direction for g, so its terminals cannot be
            // summed.
            const double sign = NodeSign(node, g);
            if (sign == 0.0) continue;
            double sum = 0.0;
            bool matched = false;
            for (const std::string& t : NodeTerminals(node)) {
                auto it = inflow.find(t);
                if (it == inflow.end()) continue;
                matched = true;
                sum += sign * it->second;
            }
            // Only the first node of h where some terminal carries a result is used (the break
            // below). Nodes whose terminals all lack results are passed over.
            if (!matched) continue;
            SumBranchCurrent(g, sum, pseudo, items);
            break;
        }
    }
    // Items may name pseudo elements. Only ideal ammeters, and the multimeter when the flag is 1,
    // take a reading; anything else is dropped. Only the first component with the name is written.
    for (const MeterCurrentItem& item : items) {
        for (ComponentRecord& c : gComponents) {
            if (c.name != item.name) continue;
            if (!IsIdealAmmeterName(c.name) && !(flag == 1 && StartsWith(c.name, "多用表"))) continue;
            c.currentReading = item.current;
            c.inSolvedCircuit = 1;
            break;
        }
    }
}
// Starts from a copy of the nodes and joins both terminals of each voltmeter candidate that no
// result names. A rheostat counts as its two halves: state 0 leaves out the left half and state
// 100 the right. At state 30, both 名左 and 名右 are candidates. With no results every candidate is
// joined.
void CollectIdealVoltmeters(const ResultList& results, const NodeList& nodes,
                            NodeList& voltmeterNodes) {
    voltmeterNodes = nodes;
    std::vector<std::string> candidates;
    for (const ComponentRecord& c : gComponents) {
        if (!IsVoltmeterCandidate(c)) continue;
        if (c.kind == kKindRheostat) {
            if (c.state != 0) candidates.push_back(c.name + "左");
            if (c.state != 100) candidates.push_back(c.name + "右");
            continue;
        }
        candidates.push_back(c.name);
    }
    // Only the names matter; duplicate results collapse into one key.
    std::unordered_map<std::string, bool> carries;
    for (const SolverResult& r : results) carries[r.name] = true;
    for (const std::string& e : candidates)
        if (results.Empty() || !carries.count(e)) JoinLikeAWire(voltmeterNodes, e + kPlus, e + kMinus);
}
// Indexes which nodes hold which terminal, finds one potential offset between the main solve (pass
// 0) and the ohmmeter pass (pass 1), then gives each ideal voltmeter the potentials of the nodes
// its two terminals reach. Those potentials and the offset go to ReadVoltmeter.
void ResolveVoltmeterPotentials(const NodeList& voltmeterNodes, const ResultList& results) {
    // Nodes by terminal, for the tests below (terminals compared whole).
    std::unordered_map<std::string, std::vector<int>> at;
    // Node indexes are 1-based. A terminal listed on several nodes gets one entry per node.
    for (int i = 1; i <= voltmeterNodes.Size(); ++i)
        for (const std::string& t : NodeTerminals(voltmeterNodes[i])) at[t].push_back(i);
    auto holds = [&](int node, const std::string& t) {
        auto it = at.find(t);
        if (it == at.end()) return false;
        for (int n : it->second)
            if (n == node) return true;
        return false;
    };

    // 1. The offset between the main solve and the ohmmeter pass: the last (L, M, N) in
    // loop order where a result of each pass has a terminal in one node.
    bool shared = false;
    double g = 0.0, f = 0.0;
    // All three loops run from the last index down, and each stops on shared, so the first hit
    // here is the last (L, M, N) in forward loop order. Within a node the four pairings are tried
    // in the order ++, --, +-, -+.
    for (int li = results.Size(); li >= 1 && !shared; --li) {
        const SolverResult& l = results[li];
        if (l.pass != 0) continue;
        for (int mi = results.Size(); mi >= 1 && !shared; --mi) {
            const SolverResult& m = results[mi];
            if (m.pass != 1) continue;
            const std::pair<const char*, const char*> tests[4] = {
                {kPlus, kPlus}, {kMinus, kMinus}, {kPlus, kMinus}, {kMinus, kPlus}};
            for (int n = voltmeterNodes.Size(); n >= 1 && !shared; --n) {
                for (const auto& [sl, sm] : tests) {
                    if (!holds(n, l.name + sl) || !holds(n, m.name + sm)) continue;
                    // g is the pass-0 potential and f the pass-1 potential of the shared node.
                    // With no shared node both stay 0 and shared stays false.
                    g = sl == kPlus ? l.plusPotential : l.minusPotential;
                    f = sm == kPlus ? m.plusPotential : m.minusPotential;
                    shared = true;
                    break;
                }
            }
        }
    }

    // Potential of a node: the first result with a terminal in it.
    auto potential = [&](int node, double* v, int* pass) {
        // Results are tried in list order, and each one's ∧ is tried before its ∨; v and pass are
        // written only on success.
        for (const SolverResult& r : results) {
            if (holds(node, r.name + kPlus)) {
                *v = r.plusPotential, *pass = r.pass;
                return true;
            }
            if (holds(node, r.name + kMinus)) {
                *v = r.minusPotential, *pass = r.pass;
                return true;
            }
        }
        return false;
    };

    for (ComponentRecord& c : gComponents) {
        if (!IsIdealVoltmeter(c)) continue;
        bool haveA = false, haveB = false;
        double va = 0, vb = 0;
        int pa = 0, pb = 0;
        // Every node is scanned. A later node holding the terminal with a potential overwrites va
        // or vb, so the last such node wins.
        for (int n = 1; n <= voltmeterNodes.Size(); ++n) {
            if (holds(n, c.name + kPlus) && potential(n, &va, &pa)) haveA = true;
            if (holds(n, c.name + kMinus) && potential(n, &vb, &pb)) haveB = true;
        }
        // Without a potential at both ends, the meter's record is left as it was.
        if (haveA && haveB) ReadVoltmeter(c, va, pa, vb, pb, shared, g, f);
    }
}

// Depth-first search: components (and their 左/右 halves) are leaves, and pseudo elements expand
// into their parts. Found is set to 1 only when a leaf matches both a component and kSourceName.
// It is never reset to 0, so a caller passing 1 gets no search at all.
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
            // Only one glyph splits a composition, tried in the order |, -, #. A composition
            // holding both | and - splits on | only.
            const char* glyph = ContainsText(p.composition, "|")   ? "|"
                                : ContainsText(p.composition, "-") ? "-"
                                : ContainsText(p.composition, "#") ? "#"
                                                                   : nullptr;
            if (!glyph) continue;
            // Every pseudo element with the name is expanded, not just the first. Parts naming
            // nothing known are popped later and dropped.
            for (const std::string& part : SplitText(p.composition, glyph))
                stack.push_back(StripTerminalSuffix(part));
        }
    }
}

// Returns untouched if the multimeter index is outside 1..Size or its state has no ohm range.
// Otherwise the record is marked infinite and in the circuit before any attempt, so a failing
// ReadOhmmeter leaves those values.
void MeasureResistanceWithMultimeter(const NodeList& nodes, ResultList& results) {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return;
    ComponentRecord& m = gComponents[gMultimeterIndex];
    const OhmRange* range = FindOhmRange(m.state);
    if (!range) return;
    m.measuredResistance = kInfinity;
    m.inSolvedCircuit = 1;

    PseudoList pseudo("ohmmeterPseudo");
    int counter = 0;
    // Each attempt rebuilds the work list and results from scratch. The pseudo list and counter
    // carry over from one attempt to the next.
    for (;;) {
        results.Clear();
        NodeList work = nodes;
        std::vector<char> cut;
        for (const ComponentRecord& c : gComponents) cut.push_back(IsOpenForOhmmeter(c));
        CutOpen(work, cut);
        const ReductionOutcome outcome = ReduceCycles(work, kModeOhmmeter, pseudo, counter);
        // A false return from ReadOhmmeter ends the pass with whatever it wrote. This pass's own
        // ContainsSource is the one handed in.
        if (!ReadOhmmeter(m, *range, outcome, work, pseudo, results, reference_meters::ContainsSource)) return;
        // Burn-out repeats as in the main solve.
        if (gLampDamageMode != 0) return;
        // A lamp not already at state 4 burns when its voltage exceeds 1.2 times its rating by
        // more than the tolerance. At rating 0.2 the limit is 0.24, so 0.3 V burns it. Any burn
        // repeats the attempt; with damage mode on, no repeat happens.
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
}}  // namespace reference_meters
