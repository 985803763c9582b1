// The meter passes as they stood before they worked on indexes and per-node tables: the
// reference the tests compare the solver's passes with, bit for bit.
#include "meter_passes_reference.h"

#include <unordered_map>
#include <vector>

#include "app/model_queries.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace reference_meters {
namespace {
struct MeterCurrentItem {
    std::string name;
    double current = 0.0;
};

bool IsIdealAmmeterName(const std::string& name) {
    return StartsWith(name, "理想电流计") || StartsWith(name, "理想电流表");
}

bool IsMultimeterAtCurrent(const ComponentRecord& c) {
    return StartsWith(c.name, "多用表") && c.state >= 17 && c.state <= 20;
}

// The last node holding the terminal (1-based), or 0.
int LastHolding(const NodeList& nodes, const std::string& terminal) {
    int found = 0;
    for (int i = 1; i <= nodes.Size(); ++i)
        if (NodeHoldsTerminal(nodes[i], terminal)) found = i;
    return found;
}

void JoinLikeAWire(NodeList& nodes, const std::string& a, const std::string& b) {
    const int na = LastHolding(nodes, a), nb = LastHolding(nodes, b);
    if (!na && !nb) {
        nodes.Append(a + "|" + b + "|");
    } else if (!nb) {
        nodes[na] += b + "|";
    } else if (!na) {
        nodes[nb] += a + "|";
    } else if (na != nb) {
        const int low = na < nb ? na : nb, high = na < nb ? nb : na;
        nodes[low] += nodes[high];
        nodes.Remove(high);
    }
}

// The reduced node list with every ideal element but g short-circuited and taken out.
void CollectIdealMeterNodes(const std::string& g, const NodeList& reduced,
                            const PseudoList& pseudo, NodeList& out) {
    out = reduced;
    std::vector<std::string> others;
    for (const ComponentRecord& c : gComponents)
        if ((IsIdealAmmeterName(c.name) || IsMultimeterAtCurrent(c)) && c.name != g)
            others.push_back(c.name);
    for (const PseudoElement& p : pseudo)
        if (p.name != g) others.push_back(p.name);
    for (const std::string& n : others) {
        const int a = LastHolding(out, n + kPlus), b = LastHolding(out, n + kMinus);
        if (a && b && a != b) {
            const int low = a < b ? a : b, high = a < b ? b : a;
            out[low] += out[high];
            out.Remove(high);
        }
    }
    for (const std::string& n : others) {
        const std::string plus = n + kPlus, minus = n + kMinus;
        for (std::string& node : out)
            if (ContainsText(node, n)) node = RewriteNodeText(node, plus, "", minus, "");
    }
}

// Hands a current down to the real meters inside an element of the pass, in depth-first
// order. The elements nest as deep as the circuit does: the walk keeps its own stack.
void SumBranchCurrent(const std::string& element, double current, const PseudoList& pseudo,
                      std::vector<MeterCurrentItem>& items) {
    std::vector<MeterCurrentItem> stack{{element, current}};
    std::vector<MeterCurrentItem> parts;
    while (!stack.empty()) {
        const MeterCurrentItem item = std::move(stack.back());
        stack.pop_back();
        const PseudoElement* p = nullptr;
        for (const PseudoElement& x : pseudo)
            if (x.name == item.name) p = &x;
        if (!p) {
            items.push_back(item);
            continue;
        }
        const double i = item.current;
        const bool infinite = IsZero(i - kInfinity) || IsZero(i + kInfinity);
        const std::string& comp = p->composition;
        parts.clear();
        if (ContainsText(comp, "|")) {
            const std::vector<std::string> names = SplitText(comp, "|");
            const double share = infinite ? i : i / static_cast<double>(names.size());
            for (const std::string& part : names)
                parts.push_back({StripTerminalSuffix(part), EndsWith(part, kMinus) ? -share : share});
        } else if (ContainsText(comp, "-")) {
            for (const std::string& part : SplitText(comp, "-"))
                parts.push_back({StripTerminalSuffix(part), EndsWith(part, kMinus) ? -i : i});
        }
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) stack.push_back(std::move(*it));
    }
}

bool IsOpenForAmmeters(const ComponentRecord& c) {
    return (c.kind == kKindSwitch && c.state == 0) ||
           (c.kind == kKindLamp && c.state == 4 && gLampDamageMode == 0) ||
           StartsWith(c.name, "理想电压表") ||
           (c.kind == kKindMultimeter && (c.state == 1 || (c.state >= 7 && c.state <= 16)));
}
}  // namespace

void SolveIdealAmmeters(const NodeList& ammeterFreeNodes, const ResultList& results) {
    if (results.Empty()) return;
    const int flag = gMultimeterIndex >= 1 && gMultimeterIndex <= gComponents.Size() &&
                             gComponents[gMultimeterIndex].state >= 17 &&
                             gComponents[gMultimeterIndex].state <= 20
                         ? 1
                         : 0;
    NodeList work = ammeterFreeNodes;
    for (const ComponentRecord& c : gComponents) {
        if (!IsOpenForAmmeters(c)) continue;
        const std::string plus = c.name + kPlus, minus = c.name + kMinus;
        for (std::string& node : work)
            if (ContainsText(node, c.name)) node = RewriteNodeText(node, plus, "", minus, "");
    }
    PseudoList pseudo("idealAmmeterPseudo");
    int counter = 0;
    for (;;) {
        int changed = 0;
        RemoveShortedElements(work, kModeIdealAmmeter, flag, changed);
        if (ReduceSeries(work, kModeIdealAmmeter, flag, pseudo, counter)) changed = 1;
        if (ReduceParallel(work, kModeIdealAmmeter, flag, pseudo, counter)) changed = 1;
        if (!changed) {
            FreeCircuitList discarded("freeCircuits");
            if (RemoveDanglingElements(work, kModeIdealAmmeter, flag, pseudo, counter, discarded))
                changed = 1;
        }
        if (!changed) break;
    }
    std::vector<std::string> ideal;
    for (const std::string& node : work) {
        const std::vector<std::string> ts = NodeTerminals(node);
        if (ts.size() < 2) continue;
        for (const std::string& t : ts) {
            if (!IsIdealAmmeterName(t) && !(flag == 1 && StartsWith(t, "多用表")) &&
                !StartsWith(t, "拟组件"))
                continue;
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
            double sign;
            if (NodeHoldsTerminal(node, g + kPlus)) sign = 1.0;
            else if (NodeHoldsTerminal(node, g + kMinus)) sign = -1.0;
            else continue;
            double sum = 0.0;
            bool matched = false;
            for (const std::string& t : NodeTerminals(node)) {
                auto it = inflow.find(t);
                if (it == inflow.end()) continue;
                matched = true;
                sum += sign * it->second;
            }
            if (!matched) continue;
            SumBranchCurrent(g, sum, pseudo, items);
            break;
        }
    }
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

void CollectIdealVoltmeters(const ResultList& results, const NodeList& nodes,
                            NodeList& voltmeterNodes) {
    voltmeterNodes = nodes;
    std::vector<std::string> candidates;
    for (const ComponentRecord& c : gComponents) {
        if (c.name == kSourceName || c.name == kMultimeterName) continue;
        if (StartsWith(c.name, "理想电压表") || IsIdealAmmeterName(c.name)) continue;
        if (c.kind == kKindSwitch) continue;
        if (c.kind == kKindResistanceBox && IsZero(c.resistance)) continue;
        if (c.kind == kKindLamp && c.state == 4) continue;
        if (c.kind == kKindRheostat) {
            if (c.state != 0) candidates.push_back(c.name + "左");
            if (c.state != 100) candidates.push_back(c.name + "右");
            continue;
        }
        candidates.push_back(c.name);
    }
    std::unordered_map<std::string, bool> carries;
    for (const SolverResult& r : results) carries[r.name] = true;
    for (const std::string& e : candidates)
        if (results.Empty() || !carries.count(e)) JoinLikeAWire(voltmeterNodes, e + kPlus, e + kMinus);
}

void ResolveVoltmeterPotentials(const NodeList& voltmeterNodes, const ResultList& results) {
    // Nodes by terminal, for the tests below (terminals compared whole).
    std::unordered_map<std::string, std::vector<int>> at;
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
        const bool meter = StartsWith(c.name, "理想电压表") ||
                           (c.kind == kKindMultimeter && c.state >= 12 && c.state <= 16);
        if (!meter) continue;
        bool haveA = false, haveB = false;
        double va = 0, vb = 0;
        int pa = 0, pb = 0;
        for (int n = 1; n <= voltmeterNodes.Size(); ++n) {
            if (holds(n, c.name + kPlus) && potential(n, &va, &pa)) haveA = true;
            if (holds(n, c.name + kMinus) && potential(n, &vb, &pb)) haveB = true;
        }
        if (!haveA || !haveB) continue;
        if (pa == pb) {
            c.voltageReading = va - vb;
            c.inSolvedCircuit = 1;
        } else if (shared) {
            c.inSolvedCircuit = 1;
            c.voltageReading = pa == 0 ? va - g + f - vb : va - f + g - vb;
        } else {
            c.inSolvedCircuit = 0;
            c.voltageReading = 0;
        }
    }
}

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
        reference_meters::ContainsSource(element, pseudo, found);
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
}  // namespace reference_meters
