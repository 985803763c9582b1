// Bridge reduction: five arms between four nodes of three terminals each.
#include <algorithm>
#include <unordered_map>

#include "solver/bridge.h"
#include "solver/node_index.h"
#include "solver/text_passes.h"

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/solver.h"

// The element that may be neither the bridge element nor an arm in each mode; for any other mode
// it is an empty name.
const char* BridgeExcludedElement(int mode) {
    switch (mode) {
        case kModeSolve: return kSourceName;
        case kModeOhmmeter: return kMultimeterName;
        case kModeSchematic: return "拟电源1";
        default: return "";
    }
}

// The width is the wider of arms 1 and 3, plus the middle element, plus the wider of arms 2 and 4,
// plus 1. For h = {3,1,2,1,1}, top is 2 and bottom is 1; 4 − 1.5 exceeds kTolerance, so height is
// 1 + 3 + 0.5 + 1 = 5.5. Otherwise the two rows are simply stacked.
void BridgeSize(const float w[5], const float h[5], float* width, float* height) {
    *width = MaxFloat(w[1], w[3]) + w[0] + MaxFloat(w[2], w[4]) + 1.0f;
    const float top = MaxFloat(h[1], h[2]);
    const float bottom = MaxFloat(h[3], h[4]);
    if ((h[0] + 1.0f) - (top + bottom) / 2.0f > kTolerance)
        *height = top / 2.0f + h[0] + bottom / 2.0f + 1.0f;
    else
        *height = top + bottom;
}

namespace {

// A terminal belongs when it is the element's name followed by exactly two more bytes. In
// schematic mode a terminal with the three-terminal glyph never belongs.
bool BelongsTo(const std::string& terminal, const std::string& element, int mode) {
    if (mode == kModeSchematic && HasThreeTerminalGlyph(terminal)) return false;
    return terminal.size() == element.size() + 2 &&
           terminal.compare(0, element.size(), element) == 0;
}

// index is the node's 1-based position in the node list.
struct TriNode {
    int index;
    std::vector<std::string> terms;
};

// Only nodes of exactly three terminals, kept in list order.
std::vector<TriNode> ThreeTerminalNodes(const NodeList& nodes) {
    std::vector<TriNode> tri;
    std::vector<std::string_view> views;
    for (int i = 1; i <= nodes.Size(); ++i) {
        NodeTerminalViews(nodes[i], views);
        if (views.size() == 3)
            tri.push_back({i, {std::string(views[0]), std::string(views[1]), std::string(views[2])}});
    }
    return tri;
}

bool Holds(const TriNode& n, const std::string& terminal) {
    return std::find(n.terms.begin(), n.terms.end(), terminal) != n.terms.end();
}

// The node's terminal that belongs to the element, or nullptr.
const std::string* TerminalOf(const TriNode& n, const std::string& element, int mode) {
    for (const std::string& t : n.terms)
        if (BelongsTo(t, element, mode)) return &t;
    return nullptr;
}
}  // namespace

// Brute force over ordered five-tuples of distinct, non-excluded elements in lexicographic order,
// costing n^5 tuples. e[0] is the bridge element: its plus terminal must share a three-terminal
// node with arms e[1] and e[2], and its minus terminal one with e[3] and e[4]. Arms e[1] and e[3]
// must meet in some three-terminal node, as must e[2] and e[4]. The first tuple found wins.
BridgeChoice FindFirstBridgePlain(const NodeList& nodes, const List<std::string>& elements,
                                  int mode) {
    const std::vector<TriNode> tri = ThreeTerminalNodes(nodes);
    const std::string excluded = BridgeExcludedElement(mode);
    const int n = elements.Size();
    int e[5];
    // A depth is refused when its element is the excluded one or repeats an earlier depth.
    auto usable = [&](int depth) {
        if (elements[e[depth]] == excluded) return false;
        for (int d = 0; d < depth; ++d)
            if (e[d] == e[depth]) return false;
        return true;
    };
    for (e[0] = 1; e[0] <= n; ++e[0]) {
        if (!usable(0)) continue;
        for (e[1] = 1; e[1] <= n; ++e[1]) {
            if (!usable(1)) continue;
            for (e[2] = 1; e[2] <= n; ++e[2]) {
                if (!usable(2)) continue;
                for (e[3] = 1; e[3] <= n; ++e[3]) {
                    if (!usable(3)) continue;
                    for (e[4] = 1; e[4] <= n; ++e[4]) {
                        if (!usable(4)) continue;
                        const std::string& b = elements[e[0]];
                        BridgeChoice c;
                        // p and q take the terminals j, k, l and m from the first node in list
                        // order; a and bb may be met at any three-terminal node.
                        bool p = false, q = false, a = false, bb = false;
                        for (const TriNode& node : tri) {
                            const std::string* t2 = TerminalOf(node, elements[e[1]], mode);
                            const std::string* t3 = TerminalOf(node, elements[e[2]], mode);
                            const std::string* t4 = TerminalOf(node, elements[e[3]], mode);
                            const std::string* t5 = TerminalOf(node, elements[e[4]], mode);
                            if (!p && Holds(node, b + kPlus) && t2 && t3) {
                                p = true;
                                c.j = *t2, c.k = *t3;
                            }
                            if (!q && Holds(node, b + kMinus) && t4 && t5) {
                                q = true;
                                c.l = *t4, c.m = *t5;
                            }
                            if (t2 && t4) a = true;
                            if (t3 && t5) bb = true;
                        }
                        if (p && q && a && bb) {
                            c.found = true;
                            std::copy(e, e + 5, c.element);
                            return c;
                        }
                    }
                }
            }
        }
    }
    return {};
}

// The indexed search for the same pattern avoids the five nested loops.
BridgeChoice FindFirstBridge(const NodeList& nodes, const List<std::string>& elements, int mode) {
    const std::vector<TriNode> tri = ThreeTerminalNodes(nodes);
    const std::string excluded = BridgeExcludedElement(mode);
    std::unordered_map<std::string, int> index;  // element -> position in the list
    // Walking backwards means a name listed twice maps to its first position.
    for (int i = elements.Size(); i >= 1; --i) index[elements[i]] = i;
    // Element of a terminal as the search counts it (0: none that can be an arm).
    auto owner = [&](const std::string& t) {
        if (mode == kModeSchematic && HasThreeTerminalGlyph(t)) return 0;
        auto it = index.find(StripTerminalSuffix(t));
        if (it == index.end() || elements[it->second] == excluded) return 0;
        return it->second;
    };
    // Three-terminal nodes by terminal, and the nodes each element has a terminal in.
    std::unordered_map<std::string, std::vector<int>> where;
    std::vector<std::vector<int>> nodesOf(static_cast<size_t>(elements.Size()) + 1);
    std::vector<std::vector<int>> owners(tri.size());
    for (size_t k = 0; k < tri.size(); ++k) {
        for (const std::string& t : tri[k].terms) {
            where[t].push_back(static_cast<int>(k));
            int o = owner(t);
            owners[k].push_back(o);
            // k rises, so each list stays ascending; a repeat can only follow directly within one
            // node, and checking back() drops it.
            if (o && (nodesOf[o].empty() || nodesOf[o].back() != static_cast<int>(k)))
                nodesOf[o].push_back(static_cast<int>(k));
        }
    }
    // A merge walk over two ascending lists finds whether the elements have any node in common.
    auto share = [&](int x, int y) {
        const std::vector<int>& a = nodesOf[x];
        const std::vector<int>& b = nodesOf[y];
        size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            if (a[i] == b[j]) return true;
            a[i] < b[j] ? ++i : ++j;
        }
        return false;
    };
    struct Arms {
        int x, y;
        std::string tx, ty;
    };
    // The ordered arm pairs beside one terminal of the bridge element, sorted as the
    // nested loops would meet them; the first node in list order wins a tie.
    auto armsAt = [&](const std::string& terminal, int bridge) {
        std::vector<Arms> arms;
        auto it = where.find(terminal);
        if (it == where.end()) return arms;
        for (int k : it->second) {
            const TriNode& node = tri[static_cast<size_t>(k)];
            std::vector<std::pair<int, const std::string*>> others;
            for (size_t s = 0; s < 3; ++s) {
                int o = owners[static_cast<size_t>(k)][s];
                if (o && o != bridge) others.push_back({o, &node.terms[s]});
            }
            // Each ordered pair of distinct owners is added, so a node holding the bridge terminal
            // and arms a and b gives both (a,b) and (b,a).
            for (const auto& f : others)
                for (const auto& g : others)
                    if (f.first != g.first) arms.push_back({f.first, g.first, *f.second, *g.second});
        }
        // The stable sort keeps node order among equal pairs, so the earliest node supplies the
        // terminal texts.
        std::stable_sort(arms.begin(), arms.end(), [](const Arms& a, const Arms& b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        return arms;
    };
    for (int e1 = 1; e1 <= elements.Size(); ++e1) {
        if (elements[e1] == excluded) continue;
        const std::vector<Arms> atP = armsAt(elements[e1] + kPlus, e1);
        if (atP.empty()) continue;
        const std::vector<Arms> atQ = armsAt(elements[e1] + kMinus, e1);
        for (const Arms& p : atP) {
            for (const Arms& q : atQ) {
                // The four arms must be four distinct elements.
                if (q.x == p.x || q.x == p.y || q.y == p.x || q.y == p.y) continue;
                // The plus-side arms x must meet the minus-side arms x, and likewise the y arms.
                if (!share(p.x, q.x) || !share(p.y, q.y)) continue;
                BridgeChoice c;
                c.found = true;
                c.element[0] = e1, c.element[1] = p.x, c.element[2] = p.y;
                c.element[3] = q.x, c.element[4] = q.y;
                c.j = p.tx, c.k = p.ty, c.l = q.tx, c.m = q.ty;
                return c;
            }
        }
    }
    return {};
}

int ReduceBridge(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter) {
    // Each thread has its own index.
    thread_local NodeIndex index;  // keeps its storage from call to call
    // When the index cannot be loaded, the text pass does the work.
    if (!index.Load(nodes, counter))
        return text_passes::ReduceBridge(nodes, mode, ammeterFlag, pseudo, counter);
    const int result = index.Bridge(mode, pseudo, counter);
    // The node list is written back only when a reduction happened.
    if (result) index.Store(nodes);
    return result;
}
