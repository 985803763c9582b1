// Node texts: the terminals joined at one point, each followed by "|".
#include <string>
#include <unordered_set>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/solver.h"

std::vector<std::string> NodeTerminals(const std::string& node) { return SplitText(node, "|"); }

bool NodeHoldsTerminal(const std::string& node, const std::string& terminal) {
    for (const std::string& t : NodeTerminals(node))
        if (t == terminal) return true;
    return false;
}

namespace {
// Every node that holds the terminal is joined into the first of them, keeping order.
void JoinNodesHolding(NodeList& nodes, const std::string& terminal) {
    std::vector<int> holders;
    for (int i = 1; i <= nodes.Size(); ++i)
        if (NodeHoldsTerminal(nodes[i], terminal)) holders.push_back(i);
    for (size_t k = holders.size(); k >= 2; --k) {
        nodes[holders[k - 2]] += nodes[holders[k - 1]];
        nodes.Remove(holders[k - 1]);
    }
}

int LastNodeHolding(const NodeList& nodes, const std::string& terminal) {
    int found = 0;
    for (int i = 1; i <= nodes.Size(); ++i)
        if (NodeHoldsTerminal(nodes[i], terminal)) found = i;
    return found;
}
}  // namespace

void BuildNodeLists(const List<WireRecord>& wires, NodeList& nodes) {
    for (const WireRecord& w : wires) {
        const std::string& a = w.endA;
        const std::string& b = w.endB;
        if (!nodes.Empty()) {
            JoinNodesHolding(nodes, a);
            JoinNodesHolding(nodes, b);
        }
        if (nodes.Empty()) {
            nodes.Append(a == b ? a + "|" : a + "|" + b + "|");
            continue;
        }
        int na = LastNodeHolding(nodes, a);
        int nb = LastNodeHolding(nodes, b);
        if (na && !nb) {
            nodes[na] += b + "|";
        } else if (nb && !na) {
            nodes[nb] += a + "|";
        } else if (na && nb) {
            if (na != nb) {
                int low = na < nb ? na : nb, high = na < nb ? nb : na;
                nodes[low] += nodes[high];
                nodes.Remove(high);
            }
        } else {
            nodes.Append(a == b ? a + "|" : a + "|" + b + "|");
        }
    }
}

std::string RewriteNodeText(const std::string& node, const std::string& t1,
                            const std::string& new1, const std::string& t2,
                            const std::string& new2, const std::string& t3,
                            const std::string& new3) {
    std::string out;
    out.reserve(node.size() + 16);
    for (const std::string& t : NodeTerminals(node)) {
        const std::string* item = &t;
        if (!t1.empty() && t == t1) item = &new1;
        else if (!t2.empty() && t == t2) item = &new2;
        else if (!t3.empty() && t == t3) item = &new3;
        if (item->empty()) continue;
        out += *item;
        out += '|';
    }
    return out;
}

std::string OtherTerminal(const std::string& terminal) {
    if (EndsWith(terminal, kPlus)) return terminal.substr(0, terminal.size() - 2) + kMinus;
    if (EndsWith(terminal, kMinus)) return terminal.substr(0, terminal.size() - 2) + kPlus;
    return "※§※";
}

void ListElements(const NodeList& nodes, List<std::string>& elements) {
    elements.Clear();
    std::unordered_set<std::string> seen;
    for (const std::string& node : nodes) {
        if (node.empty()) continue;
        for (const std::string& t : NodeTerminals(node)) {
            if (t.empty()) continue;
            std::string e = StripTerminalSuffix(t);
            if (e.empty() || !seen.insert(e).second) continue;
            elements.Append(e);
        }
    }
}

void BuildLinkList(NodeList& links, bool ammeterFree) {
    links.Clear();
    for (const ComponentRecord& c : gComponents) {
        const std::string& n = c.name;
        if (c.kind == kKindRheostat) {
            if (c.state == 0)
                links.Append(n + "左∧|" + n + "左∨|" + n + "右∧|");
            else if (c.state > 0 && c.state < 100)
                links.Append(n + "左∨|" + n + "右∧|");
            else if (c.state == 100)
                links.Append(n + "左∨|" + n + "右∧|" + n + "右∨|");
            continue;
        }
        const std::string joined = n + "∧|" + n + "∨|";
        if (c.kind == kKindSwitch && c.state == 1) {
            links.Append(joined);
        } else if (c.kind == kKindResistanceBox && IsZero(c.resistance)) {
            links.Append(joined);
        } else if (StartsWith(n, "理想电流表") || StartsWith(n, "理想电流计") ||
                   (c.kind == kKindMultimeter && c.state >= 17 && c.state <= 20)) {
            if (!ammeterFree) links.Append(joined);
        }
    }
}
