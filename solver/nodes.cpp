// Node texts: the terminals joined at one point, each followed by "|".
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/solver.h"
#include "solver/text_hash.h"

std::vector<std::string> NodeTerminals(const std::string& node) { return SplitText(node, "|"); }

// Splits a node text into views that point into node, so they stay valid only while node lives
// unchanged. A closing "|" yields no empty piece: "a|b|" gives "a" and "b". Two bars in a row do
// yield one: "a||" gives "a" and "".
void NodeTerminalViews(const std::string& node, std::vector<std::string_view>& out) {
    // Cleared first so callers can hand in the same buffer on every call.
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
    // A last terminal with no closing "|" still counts as a piece.
    if (from < text.size()) out.push_back(text.substr(from));
}

bool NodeHoldsTerminal(const std::string& node, const std::string& terminal) {
    // Reused on each call on this thread to spare an allocation per lookup; the views are read
    // only before the function returns.
    thread_local std::vector<std::string_view> views;
    NodeTerminalViews(node, views);
    for (std::string_view t : views)
        if (t == terminal) return true;
    return false;
}

// Looks only in nodes 1 and 2, and only at the first two terminals of each. If terminal is first,
// the second comes back ("" when it stands alone); if it is second, the first comes back. When
// neither node holds it there, the result is "".
std::string BesideTerminal(const NodeList& nodes, const std::string& terminal) {
    thread_local std::vector<std::string_view> ts;
    for (int n = 1; n <= 2; ++n) {
        NodeTerminalViews(nodes[n], ts);  // NodeTerminals as views
        for (size_t k = 0; k < 2 && k < ts.size(); ++k)
            if (ts[k] == terminal) return std::string(k == 0 ? (ts.size() > 1 ? ts[1] : "") : ts[0]);
    }
    return "";
}

namespace {
// Every node that holds the terminal is joined into the first of them, keeping order.
void JoinNodesHolding(NodeList& nodes, const std::string& terminal) {
    std::vector<int> holders;
    for (int i = 1; i <= nodes.Size(); ++i)
        if (NodeHoldsTerminal(nodes[i], terminal)) holders.push_back(i);
    // Walks from the back so that removing a later holder never shifts the numbers of earlier
    // ones. For holders 2, 5, 7: node 7 goes into 5, then 5 into 2, so node 2 ends with the texts
    // of 2, 5 and 7 in order. With fewer than two holders the loop does not run.
    for (size_t k = holders.size(); k >= 2; --k) {
        nodes[holders[k - 2]] += nodes[holders[k - 1]];
        nodes.Remove(holders[k - 1]);
    }
}

int LastNodeHolding(const NodeList& nodes, const std::string& terminal) {
    // The list counts from 1, so 0 means no node holds the terminal.
    int found = 0;
    for (int i = 1; i <= nodes.Size(); ++i)
        if (NodeHoldsTerminal(nodes[i], terminal)) found = i;
    return found;
}
}  // namespace

namespace {
// The merge rule with an index of terminals. Valid while no terminal stands in two nodes,
// which every list of links and wires keeps; it then gives exactly what the plain merge
// gives. Returns false (nothing changed) when the start list breaks that rule or holds a
// text that is not its terminals each followed by "|".
// Nodes keep their place in the list by number: a new node goes to the end, a merge keeps
// the earlier one, so list order is number order and the surviving numbers, in order, are
// the list. A node's terminals are a chain, so a merge appends one chain to another.
// ends(k) gives the two ends of join k.
template <class Ends>
bool MergeIndexed(size_t joins, Ends ends, NodeList& nodes) {
    // Maps each terminal text to its terminal number. The texts are views into the node strings
    // and the join ends, which is why nodes is cleared only after out holds copies.
    thread_local ShortTextTable table;
    thread_local std::vector<std::string_view> texts;  // by terminal number
    thread_local std::vector<int> nodeOf, next;         // by terminal number
    thread_local std::vector<int> head, tail;           // by node number; head -1: merged away
    thread_local std::vector<std::string_view> views;
    texts.clear(), nodeOf.clear(), next.clear(), head.clear(), tail.clear();
    // Room for up to two new terminals per join, plus an estimate from each node's length.
    size_t expected = joins * 2;
    for (const std::string& n : nodes) expected += n.size() / 4 + 1;
    table.Reset(expected);
    // Gives the terminal the next number and links it to the end of its node's chain.
    auto add = [&](std::string_view t, int node) {
        const int id = static_cast<int>(texts.size());
        table.Add(t, id);
        texts.push_back(t);
        nodeOf.push_back(node);
        next.push_back(-1);
        if (head[static_cast<size_t>(node)] < 0)
            head[static_cast<size_t>(node)] = id;
        else
            next[static_cast<size_t>(tail[static_cast<size_t>(node)])] = id;
        tail[static_cast<size_t>(node)] = id;
    };
    // Node numbers follow creation order, so the start list keeps its order and new nodes go after
    // it.
    auto newNode = [&] {
        head.push_back(-1);
        tail.push_back(-1);
        return static_cast<int>(head.size()) - 1;
    };
    for (const std::string& n : nodes) {
        const int node = newNode();
        NodeTerminalViews(n, views);
        size_t length = 0;
        // A terminal already in the table means it stands twice in the start list. The function
        // then returns false, and nodes has not been touched yet.
        for (std::string_view t : views) {
            length += t.size() + 1;
            if (table.Find(t) >= 0) return false;
            add(t, node);
        }
        // The summed lengths match the text only when every piece is closed by "|": "a|b" gives 2
        // + 2 = 4 against 3 and is refused. An empty node text is refused too.
        if (length != n.size() || views.empty()) return false;
    }
    for (size_t k = 0; k < joins; ++k) {
        const auto [a, b] = ends(k);
        const int ta = table.Find(a);
        const int na = ta < 0 ? -1 : nodeOf[static_cast<size_t>(ta)];
        // Both ends unknown: a new node holds a and b, or just a once when a == b. Only b known: a
        // joins b's node.
        if (na < 0) {
            const int tb = table.Find(b);
            if (tb < 0) {
                const int node = newNode();
                table.Find(a);
                add(a, node);
                if (a != b) {
                    table.Find(b);
                    add(b, node);
                }
            } else {
                table.Find(a);
                add(a, nodeOf[static_cast<size_t>(tb)]);
            }
            continue;
        }
        const int tb = table.Find(b);
        // a is known and b is not, so b joins a's node.
        if (tb < 0) {
            add(b, na);
            continue;
        }
        const int nb = nodeOf[static_cast<size_t>(tb)];
        if (na == nb) continue;
        // The higher node's chain is renumbered and appended to the lower one. Its head set to -1
        // marks it merged away, which matches the plain merge keeping the earlier node.
        const int low = std::min(na, nb), high = std::max(na, nb);
        for (int t = head[static_cast<size_t>(high)]; t >= 0; t = next[static_cast<size_t>(t)])
            nodeOf[static_cast<size_t>(t)] = low;
        next[static_cast<size_t>(tail[static_cast<size_t>(low)])] = head[static_cast<size_t>(high)];
        tail[static_cast<size_t>(low)] = tail[static_cast<size_t>(high)];
        head[static_cast<size_t>(high)] = -1;
    }
    std::vector<std::string> out;
    out.reserve(head.size());
    // Surviving nodes come out in number order. Each text is measured first so it is built with
    // one allocation.
    for (size_t node = 0; node < head.size(); ++node) {
        if (head[node] < 0) continue;
        size_t length = 0;
        for (int t = head[node]; t >= 0; t = next[static_cast<size_t>(t)]) length += texts[static_cast<size_t>(t)].size() + 1;
        std::string text;
        text.reserve(length);
        for (int t = head[node]; t >= 0; t = next[static_cast<size_t>(t)]) {
            text += texts[static_cast<size_t>(t)];
            text += '|';
        }
        out.push_back(std::move(text));
    }
    // Done only now, since the table, texts and views still point into the old node strings.
    nodes.Clear();
    for (std::string& text : out) nodes.Append(std::move(text));
    return true;
}
}  // namespace

// Merges pairs only when the start list keeps the indexed rule. On false nodes is left as it was,
// with no fallback.
bool JoinTerminalPairs(const std::vector<std::pair<std::string, std::string>>& pairs, NodeList& nodes) {
    return MergeIndexed(
        pairs.size(),
        [&](size_t k) { return std::pair<std::string_view, std::string_view>(pairs[k].first, pairs[k].second); },
        nodes);
}

void BuildNodeLists(const List<WireRecord>& wires, NodeList& nodes) {
    const auto ends = [&](size_t k) {
        const WireRecord& w = wires.items[k];
        return std::pair<std::string_view, std::string_view>(w.endA, w.endB);
    };
    // When the start list breaks the indexed rule, each wire is merged the plain way below.
    if (MergeIndexed(wires.items.size(), ends, nodes)) return;
    for (const WireRecord& w : wires) {
        const std::string& a = w.endA;
        const std::string& b = w.endB;
        if (!nodes.Empty()) {
            // Joins every node holding a, then every node holding b, so that afterwards at most
            // one node holds each.
            JoinNodesHolding(nodes, a);
            JoinNodesHolding(nodes, b);
        }
        if (nodes.Empty()) {
            // Equal ends give one terminal, as in "x|".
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
            // Both ends known in different nodes: the higher node is appended to the lower and
            // removed, as in the indexed path.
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

// Each terminal equal to t1, t2 or t3, checked in that order, takes the matching new text. An
// empty new text drops the terminal, and an empty t never matches. With node "A∧|B∨|", t1 "A∧" and
// new1 "", the result is "B∨|".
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

// Swaps the suffix by cutting the last two bytes. A terminal with neither suffix gives a fixed
// marker text.
std::string OtherTerminal(const std::string& terminal) {
    if (EndsWith(terminal, kPlus)) return terminal.substr(0, terminal.size() - 2) + kMinus;
    if (EndsWith(terminal, kMinus)) return terminal.substr(0, terminal.size() - 2) + kPlus;
    return "※§※";
}

// Element names are terminals without their last two bytes, listed in order of first appearance
// with repeats skipped. seen holds views into nodes, which do not change during the call.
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

namespace {
// The branch a component takes in the link list: 0 no link, 1 its two terminals joined,
// 10 + n a rheostat (11 slider at the left end, 12 inside the coil, 13 at the right end,
// 10 anywhere else: no link).
int LinkCode(const ComponentRecord& c, bool ammeterFree) {
    // A rheostat state outside 0..100 returns 10 and so gets no link.
    if (TextIs(c.kind, kKindRheostat)) {
        if (c.state == 0) return 11;
        if (c.state > 0 && c.state < 100) return 12;
        if (c.state == 100) return 13;
        return 10;
    }
    if (c.state == 1 && TextIs(c.kind, kKindSwitch)) return 1;
    if (TextIs(c.kind, kKindResistanceBox) && IsZero(c.resistance)) return 1;
    // An ideal ammeter, or a multimeter in states 17 to 20, counts as a joining link unless
    // ammeterFree is set.
    if (StartsWith(c.name, "理想电流表") || StartsWith(c.name, "理想电流计") ||
        (c.state >= 17 && c.state <= 20 && TextIs(c.kind, kKindMultimeter)))
        return ammeterFree ? 0 : 1;
    return 0;
}
}  // namespace

bool ModelTakesTinyPartsAsLinks() {
    // True when some resistance box passes IsZero and so counts as a link, though its resistance
    // is not exactly 0.0.
    for (const ComponentRecord& c : gComponents)
        if (LinkCode(c, false) == 1 && c.resistance != 0.0 && TextIs(c.kind, kKindResistanceBox)) return true;
    return false;
}

// Each linking component starts a node that joins its terminals. Code 12 joins "左∨" with "右∧";
// code 11 adds "左∧" and code 13 adds "右∨". BuildNodeLists then merges the wires into these nodes.
void BuildLinkList(NodeList& links, bool ammeterFree) {
    links.Clear();
    for (const ComponentRecord& c : gComponents) {
        const std::string& n = c.name;
        switch (LinkCode(c, ammeterFree)) {
            case 1: links.Append(n + "∧|" + n + "∨|"); break;
            case 11: links.Append(n + "左∧|" + n + "左∨|" + n + "右∧|"); break;
            case 12: links.Append(n + "左∨|" + n + "右∧|"); break;
            case 13: links.Append(n + "左∨|" + n + "右∧|" + n + "右∨|"); break;
            default: break;
        }
    }
}

namespace {
// Holds a snapshot of each component's name and link code and each wire's ends. It shows whether
// the kept nodes still match the model.
struct ModelNodeCache {
    struct Part {
        std::string name;
        int code = 0;
    };
    std::vector<Part> parts;
    std::vector<std::pair<std::string, std::string>> wires;
    NodeList nodes{"nodes"};
    unsigned generation = 0;  // 0: nothing kept
};

// Index 0 is without ammeterFree and 1 is with it. gLastGeneration is shared, so the two caches
// never hand out the same number.
ModelNodeCache gModelNodes[2];  // without, with ammeterFree
unsigned gLastGeneration = 0;
}  // namespace

const NodeList& ModelNodeList(bool ammeterFree, unsigned* generation) {
    ModelNodeCache& cache = gModelNodes[ammeterFree ? 1 : 0];
    // The nodes are rebuilt only when a count, a name, a link code or a wire end differs from the
    // snapshot. Callers can spot a rebuild by a changed generation.
    bool same = cache.generation != 0 && cache.parts.size() == static_cast<size_t>(gComponents.Size()) &&
                cache.wires.size() == static_cast<size_t>(gWires.Size());
    for (int i = 1; same && i <= gComponents.Size(); ++i) {
        const ComponentRecord& c = gComponents[i];
        const ModelNodeCache::Part& p = cache.parts[static_cast<size_t>(i - 1)];
        same = p.code == LinkCode(c, ammeterFree) && p.name == c.name;
    }
    for (int i = 1; same && i <= gWires.Size(); ++i) {
        const WireRecord& w = gWires[i];
        const auto& kept = cache.wires[static_cast<size_t>(i - 1)];
        same = kept.first == w.endA && kept.second == w.endB;
    }
    if (!same) {
        // Links come first because BuildNodeLists merges the wires into the link nodes.
        BuildLinkList(cache.nodes, ammeterFree);
        BuildNodeLists(gWires, cache.nodes);
        cache.parts.resize(static_cast<size_t>(gComponents.Size()));
        for (int i = 1; i <= gComponents.Size(); ++i) {
            ModelNodeCache::Part& p = cache.parts[static_cast<size_t>(i - 1)];
            p.name = gComponents[i].name;
            p.code = LinkCode(gComponents[i], ammeterFree);
        }
        cache.wires.resize(static_cast<size_t>(gWires.Size()));
        for (int i = 1; i <= gWires.Size(); ++i)
            cache.wires[static_cast<size_t>(i - 1)] = {gWires[i].endA, gWires[i].endB};
        cache.generation = ++gLastGeneration;
        // On wrap-around 0 is skipped, since 0 means nothing kept.
        if (cache.generation == 0) cache.generation = ++gLastGeneration;
    }
    *generation = cache.generation;
    return cache.nodes;
}

void ForgetModelNodeLists() {
    // Makes the next ModelNodeList call for each cache rebuild, whatever the model holds.
    for (ModelNodeCache& cache : gModelNodes) cache.generation = 0;
}
