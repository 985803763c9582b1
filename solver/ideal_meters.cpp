// Readings of ideal meters, which take no part in the main solve: ammeters from
// Kirchhoff's current law at one of their nodes, voltmeters from the potentials of the
// nodes at their terminals.
#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/component_lookup.h"
#include "solver/meter_parts.h"
#include "solver/node_index.h"
#include "solver/reduction_cycles.h"
#include "solver/solver.h"
#include "solver/text_hash.h"

namespace {
// The last node holding the terminal (1-based), or 0.
int LastHolding(const NodeList& nodes, const std::string& terminal) {
    int found = 0;
    for (int i = 1; i <= nodes.Size(); ++i)
        if (NodeHoldsTerminal(nodes[i], terminal)) found = i;
    return found;
}

// Every ideal element of the pass: the meters, then the pass's pseudo elements.
std::vector<std::string> OtherIdealElements(const PseudoList& pseudo) {
    std::vector<std::string> names;
    for (const ComponentRecord& c : gComponents)
        if (IsIdealAmmeterName(c.name) || IsMultimeterAtCurrent(c)) names.push_back(c.name);
    for (const PseudoElement& p : pseudo) names.push_back(p.name);
    return names;
}

}  // namespace

bool IsIdealAmmeterName(const std::string& name) {
    return StartsWith(name, "理想电流计") || StartsWith(name, "理想电流表");
}

bool IsMultimeterAtCurrent(const ComponentRecord& c) {
    return StartsWith(c.name, "多用表") && c.state >= 17 && c.state <= 20;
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
    for (std::string& n : OtherIdealElements(pseudo))
        if (n != g) others.push_back(std::move(n));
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

int AmmeterFlag() {
    return gMultimeterIndex >= 1 && gMultimeterIndex <= gComponents.Size() &&
                   gComponents[gMultimeterIndex].state >= 17 && gComponents[gMultimeterIndex].state <= 20
               ? 1
               : 0;
}

double NodeSign(const std::string& node, const std::string& g) {
    if (NodeHoldsTerminal(node, g + kPlus)) return 1.0;
    if (NodeHoldsTerminal(node, g + kMinus)) return -1.0;
    return 0.0;
}

bool IsVoltmeterCandidate(const ComponentRecord& c) {
    return !TextIs(c.name, kSourceName) && !TextIs(c.name, kMultimeterName) && !StartsWith(c.name, "理想电压表") &&
           !IsIdealAmmeterName(c.name) && !TextIs(c.kind, kKindSwitch) &&
           !(TextIs(c.kind, kKindResistanceBox) && IsZero(c.resistance)) && !(TextIs(c.kind, kKindLamp) && c.state == 4);
}

bool IsIdealVoltmeter(const ComponentRecord& c) {
    return StartsWith(c.name, "理想电压表") || (c.kind == kKindMultimeter && c.state >= 12 && c.state <= 16);
}

void ReadVoltmeter(ComponentRecord& c, double va, int pa, double vb, int pb, bool shared, double g, double f) {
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

bool IsOpenForAmmeters(const ComponentRecord& c) {
    return (TextIs(c.kind, kKindSwitch) && c.state == 0) ||
           (TextIs(c.kind, kKindLamp) && c.state == 4 && gLampDamageMode == 0) ||
           StartsWith(c.name, "理想电压表") ||
           (TextIs(c.kind, kKindMultimeter) && (c.state == 1 || (c.state >= 7 && c.state <= 16)));
}

namespace {
// CollectIdealMeterNodes for each ideal element in turn without copying and searching the
// list for each: the terminals are numbered once, and the joins of the other elements are
// followed on node numbers. A joined node is its members' terminals, the lower node's
// first, as the texts would be appended; it keeps the lower number, as the text keeps the
// lower place.
class MeterNodes {
public:
    // False for a list that holds a terminal twice or a text that is not its terminals each
    // followed by "|": CollectIdealMeterNodes then serves.
    bool Load(const NodeList& nodes) {
        terms_.clear();
        nodeOf_.clear();
        firstOf_.clear();
        size_t bytes = 0;
        for (const std::string& n : nodes) bytes += n.size();
        ids_.Reset(bytes / 8 + 16);
        std::vector<std::string_view> views;
        for (int i = 1; i <= nodes.Size(); ++i) {
            NodeTerminalViews(nodes[i], views);
            size_t length = 0;
            firstOf_.push_back(static_cast<int>(terms_.size()));
            for (std::string_view v : views) {
                length += v.size() + 1;
                if (v.empty() || ids_.Find(v) >= 0) return false;
                ids_.Add(v, static_cast<int>(terms_.size()));
                terms_.push_back(v);
                nodeOf_.push_back(i - 1);
            }
            if (length != nodes[i].size()) return false;
        }
        firstOf_.push_back(static_cast<int>(terms_.size()));
        return true;
    }

    // The others' terminals, named once for all elements, in their order.
    void SetOthers(const std::vector<std::string>& names) {
        others_.clear();
        for (const std::string& n : names) others_.push_back({n, Id(n + kPlus), Id(n + kMinus)});
    }

    struct Holder {
        int node;
        double sign;  // 1 where the node holds g's "∧", -1 where only g's "∨"
    };
    // Every other element joined and taken out: the nodes that hold g's terminals, in list
    // order (none, one or two).
    int Holders(const std::string& g, Holder out[2]) {
        const size_t count = firstOf_.size() - 1;
        parent_.resize(count);
        members_.resize(count);
        for (size_t n = 0; n < count; ++n) {
            parent_[n] = static_cast<int>(n);
            members_[n].assign(1, static_cast<int>(n));
        }
        removed_.assign(terms_.size(), 0);
        for (const Other& o : others_) {
            if (o.name == g || o.plus < 0 || o.minus < 0) continue;
            const int a = Find(nodeOf_[static_cast<size_t>(o.plus)]), b = Find(nodeOf_[static_cast<size_t>(o.minus)]);
            if (a == b) continue;
            const int low = std::min(a, b), high = std::max(a, b);
            parent_[static_cast<size_t>(high)] = low;
            std::vector<int>& into = members_[static_cast<size_t>(low)];
            const std::vector<int>& from = members_[static_cast<size_t>(high)];
            into.insert(into.end(), from.begin(), from.end());
        }
        for (const Other& o : others_) {
            if (o.name == g) continue;
            if (o.plus >= 0) removed_[static_cast<size_t>(o.plus)] = 1;
            if (o.minus >= 0) removed_[static_cast<size_t>(o.minus)] = 1;
        }
        const int plus = Id(g + kPlus), minus = Id(g + kMinus);
        const int atPlus = plus < 0 ? -1 : Find(nodeOf_[static_cast<size_t>(plus)]);
        const int atMinus = minus < 0 ? -1 : Find(nodeOf_[static_cast<size_t>(minus)]);
        int found = 0;
        if (atPlus >= 0) out[found++] = {atPlus, 1.0};
        if (atMinus >= 0 && atMinus != atPlus) {
            out[found++] = {atMinus, -1.0};
            if (found == 2 && atMinus < atPlus) std::swap(out[0], out[1]);
        }
        return found;
    }

    // The terminals of a node as Holders left it, in order.
    template <class F>
    void Terminals(int node, F f) const {
        for (int m : members_[static_cast<size_t>(node)])
            for (int t = firstOf_[static_cast<size_t>(m)]; t < firstOf_[static_cast<size_t>(m) + 1]; ++t)
                if (!removed_[static_cast<size_t>(t)]) f(terms_[static_cast<size_t>(t)]);
    }

private:
    struct Other {
        std::string name;
        int plus, minus;
    };
    int Id(const std::string& t) { return ids_.Find(t); }
    int Find(int n) {
        while (parent_[static_cast<size_t>(n)] != n) n = parent_[static_cast<size_t>(n)] = parent_[static_cast<size_t>(parent_[static_cast<size_t>(n)])];
        return n;
    }
    std::vector<std::string_view> terms_;  // views into the loaded list
    std::vector<int> nodeOf_, firstOf_;
    ShortTextTable ids_;
    std::vector<Other> others_;
    std::vector<int> parent_;
    std::vector<std::vector<int>> members_;
    std::vector<char> removed_;
};


// What the ideal-ammeter pass makes of its node list before it reads a result: the list
// reduced in mode 3, its ideal elements, and for each of them the nodes whose terminals
// give its current, in the order they are tried.
struct AmmeterPlan {
    PseudoList pseudo{"idealAmmeterPseudo"};
    NodeList work{"work"};  // the reduced list, which the holders' terminals view
    std::deque<std::string> joined;  // nodes with the other elements joined, likewise
    std::vector<std::string> ideal;
    struct Holder {
        double sign;  // 1: the node holds the element's "∧", -1: its "∨"
        std::vector<std::string_view> terminals;
    };
    std::vector<std::vector<Holder>> holders;  // by ideal element
};

bool IdealTerminal(std::string_view t, int flag) {
    auto starts = [&](std::string_view prefix) { return t.substr(0, prefix.size()) == prefix; };
    return starts("理想电流计") || starts("理想电流表") || (flag == 1 && starts("多用表")) || starts("拟组件");
}

void MakeAmmeterPlan(const NodeList& ammeterFreeNodes, int flag, AmmeterPlan& plan) {
    plan.pseudo.Clear();
    plan.joined.clear();
    plan.ideal.clear();
    plan.holders.clear();
    PseudoList& pseudo = plan.pseudo;
    NodeList& work = plan.work;
    work.Clear();
    int counter = 0;
    // One index of the list through the cuts and every pass, as the main solve keeps one.
    thread_local std::vector<char> cut;
    cut.resize(static_cast<size_t>(gComponents.Size()));
    for (int i = 1; i <= gComponents.Size(); ++i) cut[static_cast<size_t>(i - 1)] = IsOpenForAmmeters(gComponents[i]);
    thread_local NodeIndex net;
    if (net.Load(ammeterFreeNodes, counter)) {
        CutOpen(net, cut);
        ReduceIdealAmmeterCycles(net, flag, pseudo, counter);
        net.Store(work);
    } else {
        work = ammeterFreeNodes;
        CutOpen(work, cut);
        ReduceIdealAmmeterCycles(work, flag, pseudo, counter);
    }
    std::vector<std::string>& ideal = plan.ideal;
    std::vector<std::string_view> ts;
    for (const std::string& node : work) {
        NodeTerminalViews(node, ts);
        if (ts.size() < 2) continue;
        for (std::string_view t : ts) {
            if (!IdealTerminal(t, flag)) continue;
            const std::string_view e = t.size() <= 2 ? std::string_view() : t.substr(0, t.size() - 2);
            if (std::find(ideal.begin(), ideal.end(), e) == ideal.end()) ideal.emplace_back(e);
        }
    }
    plan.holders.resize(ideal.size());
    thread_local MeterNodes meterNodes;
    if (!ideal.empty() && meterNodes.Load(work)) {
        meterNodes.SetOthers(OtherIdealElements(pseudo));
        for (size_t k = 0; k < ideal.size(); ++k) {
            MeterNodes::Holder holders[2];
            const int count = meterNodes.Holders(ideal[k], holders);
            for (int h = 0; h < count; ++h) {
                AmmeterPlan::Holder& holder = plan.holders[k].emplace_back();
                holder.sign = holders[h].sign;
                meterNodes.Terminals(holders[h].node, [&](std::string_view t) { holder.terminals.emplace_back(t); });
            }
        }
        return;
    }
    for (size_t k = 0; k < ideal.size(); ++k) {
        const std::string& g = ideal[k];
        NodeList h("idealMeterNodes");
        CollectIdealMeterNodes(g, work, pseudo, h);
        for (const std::string& node : h) {
            const double sign = NodeSign(node, g);
            if (sign == 0.0) continue;
            AmmeterPlan::Holder& holder = plan.holders[k].emplace_back();
            holder.sign = sign;
            NodeTerminalViews(plan.joined.emplace_back(node), holder.terminals);
        }
    }
}
}  // namespace

void SolveIdealAmmeters(const NodeList& ammeterFreeNodes, const ResultList& results, unsigned generation) {
    if (results.Empty()) return;
    const int flag = AmmeterFlag();
    // The plan is kept while the list, the flag, the open components and the ideal ones
    // stay (a value edit or a slider move changes only the results).
    struct Kept {
        unsigned generation = 0;
        int flag = 0;
        std::vector<char> components;
        AmmeterPlan plan;
    };
    thread_local Kept kept;
    thread_local std::vector<char> components;
    components.resize(static_cast<size_t>(gComponents.Size()));
    for (int i = 1; i <= gComponents.Size(); ++i) {
        const ComponentRecord& c = gComponents[i];
        components[static_cast<size_t>(i - 1)] =
            static_cast<char>((IsOpenForAmmeters(c) ? 1 : 0) | (IsIdealAmmeterName(c.name) || IsMultimeterAtCurrent(c) ? 2 : 0));
    }
    if (generation == 0 || generation != kept.generation || flag != kept.flag || components != kept.components) {
        kept.generation = 0;
        MakeAmmeterPlan(ammeterFreeNodes, flag, kept.plan);
        kept.generation = generation, kept.flag = flag, kept.components = components;
    }
    const AmmeterPlan& plan = kept.plan;

    // What a terminal of a result adds to the current leaving a node through g's ∧: each
    // result takes its current from its "∧" terminal and adds it to its "∨" terminal, in
    // result order. Only the terminals of the plan's nodes are asked, by their element.
    struct Inflow {
        double sum = 0.0;
        bool any = false;    // a result has the terminal
        double bound = 0.0;  // of the currents summed (CurrentBound)
        double size = 0.0;   // the sum of their sizes
        int terms = 0;
    };
    std::unordered_map<std::string_view, Inflow> inflow;  // by terminal
    std::unordered_map<std::string_view, std::vector<std::string_view>> byElement;
    for (const auto& holders : plan.holders)
        for (const AmmeterPlan::Holder& h : holders)
            for (std::string_view t : h.terminals) {
                if (t.size() < 2) continue;
                const std::string_view suffix = t.substr(t.size() - 2);
                if (suffix != kPlus && suffix != kMinus) continue;
                if (inflow.emplace(t, Inflow{}).second) byElement[t.substr(0, t.size() - 2)].push_back(t);
            }
    for (const SolverResult& r : results) {
        auto it = byElement.find(r.name);
        if (it == byElement.end()) continue;
        const double bound = CurrentBound(r);
        const double size = bound > 0.0 ? AbsoluteValue(r.current) : 0.0;
        for (std::string_view t : it->second) {
            Inflow& f = inflow[t];
            if (t.substr(t.size() - 2) == kPlus) f.sum -= r.current;
            else f.sum += r.current;
            f.any = true;
            f.bound += bound;
            f.size += size;
            ++f.terms;
        }
    }
    std::vector<MeterCurrentItem> items;
    std::vector<double> floors;  // of the sum each item's share comes from
    for (size_t k = 0; k < plan.ideal.size(); ++k) {
        for (const AmmeterPlan::Holder& h : plan.holders[k]) {
            double sum = 0.0, bound = 0.0, size = 0.0;
            int terms = 0;
            bool matched = false;
            for (std::string_view t : h.terminals) {
                auto f = inflow.find(t);
                if (f == inflow.end() || !f->second.any) continue;
                matched = true;
                sum += h.sign * f->second.sum;
                bound += f->second.bound;
                size += f->second.size;
                terms += f->second.terms;
            }
            if (!matched) continue;
            // The currents' own bounds, and a rounding of every addition, none larger than
            // the sum of the sizes.
            const double floor = kNoiseMargin * (bound + terms * kUnitRoundoff * size);
            SumBranchCurrent(plan.ideal[k], sum, plan.pseudo, items);
            floors.resize(items.size(), floor);
            break;
        }
    }
    const bool indexed = ComponentNamesIndexedUnique();
    for (size_t n = 0; n < items.size(); ++n) {
        const MeterCurrentItem& item = items[n];
        auto take = [&](ComponentRecord& c) {
            if (!IsIdealAmmeterName(c.name) && !(flag == 1 && StartsWith(c.name, "多用表"))) return false;
            c.currentReading = WithoutNoise(item.current, floors[n]);
            c.inSolvedCircuit = 1;
            return true;
        };
        if (indexed) {
            if (const int i = ComponentByName(item.name)) take(gComponents[i]);
            continue;
        }
        for (ComponentRecord& c : gComponents)
            if (c.name == item.name && take(c)) break;
    }
}

void CollectIdealVoltmeters(const ResultList& results, const NodeList& nodes, NodeList& voltmeterNodes,
                            unsigned generation) {
    // Names of the results, and of the rheostats whose parts have results.
    std::unordered_set<std::string_view> carries, left, right;
    for (const SolverResult& r : results) {
        const std::string_view name = r.name;
        carries.insert(name);
        const std::string_view tail = name.size() >= 2 ? name.substr(name.size() - 2) : std::string_view();
        if (tail == "左") left.insert(name.substr(0, name.size() - 2));
        if (tail == "右") right.insert(name.substr(0, name.size() - 2));
    }
    // The current-free elements as component number and part (0 whole, 1 "左", 2 "右").
    thread_local std::vector<int> joined;
    joined.clear();
    auto join = [&](int i, int part, const std::unordered_set<std::string_view>& named) {
        if (results.Empty() || !named.count(gComponents[i].name)) joined.push_back(i * 4 + part);
    };
    for (int i = 1; i <= gComponents.Size(); ++i) {
        const ComponentRecord& c = gComponents[i];
        if (!IsVoltmeterCandidate(c)) continue;
        if (c.kind == kKindRheostat) {
            if (c.state != 0) join(i, 1, left);
            if (c.state != 100) join(i, 2, right);
            continue;
        }
        join(i, 0, carries);
    }
    // The joined list is kept for the same list (by its generation) and the same joins.
    struct Kept {
        unsigned generation = 0;
        std::vector<int> joined;
        NodeList nodes{"voltmeterNodes"};
    };
    thread_local Kept kept;
    if (generation != 0 && generation == kept.generation && joined == kept.joined) {
        voltmeterNodes.items = kept.nodes.items;
        return;
    }
    voltmeterNodes = nodes;
    std::vector<std::pair<std::string, std::string>> joins;
    for (int code : joined) {
        const std::string& n = gComponents[code / 4].name;
        const std::string e = code % 4 == 0 ? n : n + (code % 4 == 1 ? "左" : "右");
        joins.push_back({e + kPlus, e + kMinus});
    }
    if (!JoinTerminalPairs(joins, voltmeterNodes))
        for (const auto& [plus, minus] : joins) JoinLikeAWire(voltmeterNodes, plus, minus);
    kept.generation = generation;
    kept.joined = joined;
    kept.nodes.items = voltmeterNodes.items;
}

void ResolveVoltmeterPotentials(const NodeList& voltmeterNodes, const ResultList& results) {
    // The nodes of every terminal "∧" and "∨" by its element (terminals compared whole; a
    // terminal standing in several nodes has them all, in list order), looked up once for
    // every result's two terminals.
    struct Ends {
        std::vector<int> plus, minus;
    };
    thread_local ShortTextTable elementIds;
    thread_local std::vector<Ends> ends;
    size_t bytes = 0;
    for (const std::string& n : voltmeterNodes) bytes += n.size();
    elementIds.Reset(bytes / 8 + 16);
    size_t elements = 0;
    std::vector<std::string_view> views;
    for (int i = 1; i <= voltmeterNodes.Size(); ++i) {
        NodeTerminalViews(voltmeterNodes[i], views);
        for (std::string_view t : views) {
            if (t.size() < 2) continue;
            const std::string_view suffix = t.substr(t.size() - 2);
            const bool plus = suffix == kPlus;
            if (!plus && suffix != kMinus) continue;
            const std::string_view element = t.substr(0, t.size() - 2);
            int e = elementIds.Find(element);
            if (e < 0) {
                e = static_cast<int>(elements++);
                elementIds.Add(element, e);
                if (ends.size() < elements) ends.resize(elements);
                ends[static_cast<size_t>(e)].plus.clear();
                ends[static_cast<size_t>(e)].minus.clear();
            }
            (plus ? ends[static_cast<size_t>(e)].plus : ends[static_cast<size_t>(e)].minus).push_back(i);
        }
    }
    static const Ends kNowhere;
    auto endsOf = [&](std::string_view element) -> const Ends& {
        const int e = elementIds.Find(element);
        return e < 0 ? kNowhere : ends[static_cast<size_t>(e)];
    };
    auto holds = [](const std::vector<int>& nodes, int node) {
        return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
    };
    const size_t count = static_cast<size_t>(results.Size());
    std::vector<const std::vector<int>*> plusAt(count), minusAt(count);
    for (size_t k = 0; k < count; ++k) {
        const Ends& e = endsOf(results.items[k].name);
        plusAt[k] = &e.plus;
        minusAt[k] = &e.minus;
    }

    // 1. The offset between the main solve and the ohmmeter pass: the last (L, M, N) in
    // loop order where a result of each pass has a terminal in one node, L and M counted
    // down from the last result, N from the last node. For each node the last result of
    // the ohmmeter pass there gives, for the last L with one, its M; N is then the last
    // node of the two.
    bool shared = false;
    double g = 0.0, f = 0.0, eg = 0.0, ef = 0.0;  // and their bounds
    std::vector<int> lastM(static_cast<size_t>(voltmeterNodes.Size()) + 1, -1);
    for (size_t k = 0; k < count; ++k)
        if (results.items[k].pass == 1)
            for (const std::vector<int>* nodes : {plusAt[k], minusAt[k]})
                for (int n : *nodes) lastM[static_cast<size_t>(n)] = static_cast<int>(k);
    for (size_t li = count; li-- > 0 && !shared;) {
        if (results.items[li].pass != 0) continue;
        int mi = -1;
        for (const std::vector<int>* nodes : {plusAt[li], minusAt[li]})
            for (int n : *nodes) mi = std::max(mi, lastM[static_cast<size_t>(n)]);
        if (mi < 0) continue;
        const SolverResult& l = results.items[li];
        const SolverResult& m = results.items[static_cast<size_t>(mi)];
        int last = 0;
        for (const std::vector<int>* ln : {plusAt[li], minusAt[li]})
            for (int n : *ln)
                if (n > last && (holds(*plusAt[static_cast<size_t>(mi)], n) || holds(*minusAt[static_cast<size_t>(mi)], n)))
                    last = n;
        const bool lPlus[4] = {true, false, true, false}, mPlus[4] = {true, false, false, true};
        for (int test = 0; test < 4; ++test) {
            if (!holds(lPlus[test] ? *plusAt[li] : *minusAt[li], last) ||
                !holds(mPlus[test] ? *plusAt[static_cast<size_t>(mi)] : *minusAt[static_cast<size_t>(mi)], last))
                continue;
            g = lPlus[test] ? l.plusPotential : l.minusPotential;
            f = mPlus[test] ? m.plusPotential : m.minusPotential;
            eg = lPlus[test] ? ReadingBound(l.rounding.plus, l.real.plus) : ReadingBound(l.rounding.minus, l.real.minus);
            ef = mPlus[test] ? ReadingBound(m.rounding.plus, m.real.plus) : ReadingBound(m.rounding.minus, m.real.minus);
            shared = true;
            break;
        }
    }

    // Potential of a node: the first result with a terminal in it ("∧" before "∨").
    struct Potential {
        int result = -1;
        bool plus = false;
    };
    std::vector<Potential> first(static_cast<size_t>(voltmeterNodes.Size()) + 1);
    for (size_t k = 0; k < count; ++k) {
        for (int n : *plusAt[k])
            if (first[static_cast<size_t>(n)].result < 0) first[static_cast<size_t>(n)] = {static_cast<int>(k), true};
        for (int n : *minusAt[k])
            if (first[static_cast<size_t>(n)].result < 0) first[static_cast<size_t>(n)] = {static_cast<int>(k), false};
    }
    // The last node holding the terminal that has a potential.
    auto potential = [&](const std::vector<int>& nodes, double* v, double* bound, int* pass) {
        bool found = false;
        for (int n : nodes) {
            const Potential p = first[static_cast<size_t>(n)];
            if (p.result < 0) continue;
            const SolverResult& r = results.items[static_cast<size_t>(p.result)];
            *v = p.plus ? r.plusPotential : r.minusPotential, *pass = r.pass;
            *bound = p.plus ? ReadingBound(r.rounding.plus, r.real.plus) : ReadingBound(r.rounding.minus, r.real.minus);
            found = true;
        }
        return found;
    };

    for (ComponentRecord& c : gComponents) {
        if (!IsIdealVoltmeter(c)) continue;
        double va = 0, vb = 0, ea = 0, eb = 0;
        int pa = 0, pb = 0;
        const Ends& at = endsOf(c.name);
        const bool haveA = potential(at.plus, &va, &ea, &pa);
        const bool haveB = potential(at.minus, &vb, &eb, &pb);
        if (!haveA || !haveB) continue;
        ReadVoltmeter(c, va, pa, vb, pb, shared, g, f);
        // Across the passes the offset's potentials and the three sums round as well.
        double floor = VoltageNoiseFloor(ea, eb);
        if (pa != pb)
            floor += VoltageNoiseFloor(eg + 3 * kUnitRoundoff * (AbsoluteValue(va) + AbsoluteValue(g)),
                                       ef + 3 * kUnitRoundoff * (AbsoluteValue(vb) + AbsoluteValue(f)));
        c.voltageReading = WithoutNoise(c.voltageReading, floor);
    }
}
