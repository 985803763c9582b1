// Node texts: the terminals joined at one point, each followed by "|".
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/solver.h"

std::vector<std::string> NodeTerminals(const std::string& node) { return SplitText(node, "|"); }

void NodeTerminalViews(const std::string& node, std::vector<std::string_view>& out) {
    out.clear();
    const std::string_view text(node);
    size_t from = 0, i = 0;
    while (i < text.size()) {
        if (text[i] == '|') {
            out.push_back(text.substr(from, i - from));
            from = ++i;
        } else {
            // A trail byte of a double-byte character may equal "|": step over characters.
            i += CharLength(node, i);
        }
    }
    if (from < text.size()) out.push_back(text.substr(from));
}

bool NodeHoldsTerminal(const std::string& node, const std::string& terminal) {
    thread_local std::vector<std::string_view> views;
    NodeTerminalViews(node, views);
    for (std::string_view t : views)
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

namespace {
// The merge rule with an index of terminals. Valid while no terminal stands in two nodes,
// which every list of links and wires keeps; it then gives exactly what the plain merge
// gives. Returns false (nothing changed) when the start list breaks that rule.
bool BuildNodeListsIndexed(const List<WireRecord>& wires, NodeList& nodes) {
    std::vector<std::string> text;                      // by node id
    std::vector<std::vector<std::string>> terms;         // by node id
    std::vector<int> order;                              // node ids in list order
    std::unordered_map<std::string, int> where;          // terminal -> node id
    for (const std::string& n : nodes) {
        const int id = static_cast<int>(text.size());
        text.push_back(n);
        terms.push_back(NodeTerminals(n));
        order.push_back(id);
        for (const std::string& t : terms.back())
            if (!where.emplace(t, id).second) return false;
    }
    auto newNode = [&](const std::string& a, const std::string& b) {
        const int id = static_cast<int>(text.size());
        text.push_back(a == b ? a + "|" : a + "|" + b + "|");
        terms.push_back(a == b ? std::vector<std::string>{a} : std::vector<std::string>{a, b});
        order.push_back(id);
        where[a] = id;
        where[b] = id;
    };
    auto position = [&](int id) {
        for (size_t k = 0; k < order.size(); ++k)
            if (order[k] == id) return k;
        return order.size();
    };
    for (const WireRecord& w : wires) {
        const std::string& a = w.endA;
        const std::string& b = w.endB;
        auto ia = where.find(a), ib = where.find(b);
        const int na = ia == where.end() ? -1 : ia->second;
        const int nb = ib == where.end() ? -1 : ib->second;
        if (na < 0 && nb < 0) {
            newNode(a, b);
        } else if (nb < 0) {
            text[na] += b + "|";
            terms[na].push_back(b);
            where[b] = na;
        } else if (na < 0) {
            text[nb] += a + "|";
            terms[nb].push_back(a);
            where[a] = nb;
        } else if (na != nb) {
            size_t pa = position(na), pb = position(nb);
            const int low = pa < pb ? na : nb, high = pa < pb ? nb : na;
            text[low] += text[high];
            for (std::string& t : terms[high]) {
                where[t] = low;
                terms[low].push_back(std::move(t));
            }
            order.erase(order.begin() + static_cast<long>(pa < pb ? pb : pa));
        }
    }
    nodes.Clear();
    for (int id : order) nodes.Append(std::move(text[id]));
    return true;
}
}  // namespace

void BuildNodeLists(const List<WireRecord>& wires, NodeList& nodes) {
    if (BuildNodeListsIndexed(wires, nodes)) return;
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
    thread_local std::vector<std::string_view> views;
    NodeTerminalViews(node, views);
    std::string out;
    out.reserve(node.size() + 16);
    for (std::string_view t : views) {
        std::string_view item = t;
        if (!t1.empty() && t == t1) item = new1;
        else if (!t2.empty() && t == t2) item = new2;
        else if (!t3.empty() && t == t3) item = new3;
        if (item.empty()) continue;
        out += item;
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
    std::unordered_set<std::string_view> seen;
    std::vector<std::string_view> views;
    for (const std::string& node : nodes) {
        if (node.empty()) continue;
        NodeTerminalViews(node, views);
        for (std::string_view t : views) {
            if (t.size() <= 2) continue;  // no element name
            std::string_view e = t.substr(0, t.size() - 2);
            if (!seen.insert(e).second) continue;
            elements.Append(std::string(e));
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
