// Node texts: merging wires, rewriting, the other terminal, element lists, links.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random.h"
#include "solver_test_util.h"

// Each case builds the nodes from an empty list, and a node's text is its terminals, each followed
// by "|". In the third case E∧-F∧ opens a third node and F∧-C∧ then joins it to the second. The
// lower-numbered node keeps its place and gets the other's terminals after its own. In the fourth
// case the repeated wire finds both ends in one node and adds nothing.
TEST(SolverNodes, BuildNodeListsMergesWiresInOrder) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> wires;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Two nodes joined by a later wire keep the earlier one's position and order.
        {{{"A∧", "B∧"}, {"C∧", "D∧"}, {"B∧", "C∧"}}, {"A∧|B∧|C∧|D∧|"}},
        {{{"A∧", "A∧"}}, {"A∧|"}},
        {{{"A∧", "B∧"}, {"C∧", "D∧"}, {"E∧", "F∧"}, {"F∧", "C∧"}}, {"A∧|B∧|", "C∧|D∧|E∧|F∧|"}},
        {{{"A∧", "B∧"}, {"B∧", "A∧"}}, {"A∧|B∧|"}},
        {{{"A∧", "B∧"}, {"C∧", "C∧"}, {"D∧", "B∧"}}, {"A∧|B∧|D∧|", "C∧|"}},
    };
    for (const Case& c : cases) {
        // gWires is global and AddWire appends to it, so it is cleared for each case; otherwise
        // the wires of earlier cases would be merged as well.
        gWires.Clear();
        for (auto& [a, b] : c.wires) AddWire(a, b);
        NodeList nodes("nodes");
        BuildNodeLists(gWires, nodes);
        EXPECT_EQ(NodeTexts(nodes), c.expected);
    }
}

// The closed switch (state 1) gives a link node of its two terminals before any wire is merged.
// The wire from 开关1∨ then finds that node and adds 电灯1∧ at its end, so the link's terminals stay
// first.
TEST(SolverNodes, LinksStartTheNodeList) {
    AddComponent("开关1", kKindSwitch, 0, 1);
    AddComponent("电灯1", kKindLamp, 10);
    AddWire("开关1∨", "电灯1∧");
    NodeList nodes("nodes");
    BuildLinkList(nodes, false);
    BuildNodeLists(gWires, nodes);
    EXPECT_EQ(NodeTexts(nodes), std::vector<std::string>{"开关1∧|开关1∨|电灯1∧|"});
}

// A rheostat at state 0 links both ends of its 左 part with 右∧, at 50 only the two slider
// terminals, at 100 also 右∨, and at 101 nothing. A switch links only when closed, and a resistance
// box or plain ammeter only at zero resistance. The ideal meters and the multimeter at 17 are left
// out of the list built with true.
TEST(SolverNodes, LinkRulesByKindAndState) {
    struct Case {
        const char* name;
        const char* kind;
        double resistance;
        int state;
        const char* link;  // "" for none
        // Whether the link also appears in the list that BuildLinkList builds when its second
        // argument is true.
        bool inAmmeterFree;
    };
    const Case cases[] = {
        {"变阻器1", kKindRheostat, 50, 0, "变阻器1左∧|变阻器1左∨|变阻器1右∧|", true},
        {"变阻器1", kKindRheostat, 50, 50, "变阻器1左∨|变阻器1右∧|", true},
        {"变阻器1", kKindRheostat, 50, 100, "变阻器1左∨|变阻器1右∧|变阻器1右∨|", true},
        {"变阻器1", kKindRheostat, 50, 101, "", true},
        {"开关1", kKindSwitch, 0, 1, "开关1∧|开关1∨|", true},
        {"开关1", kKindSwitch, 0, 0, "", true},
        {"电阻箱1", kKindResistanceBox, 0, 0, "电阻箱1∧|电阻箱1∨|", true},
        {"电阻箱1", kKindResistanceBox, 0.1, 0, "", true},
        {"理想电流表1", kKindAmmeter, 0, 0, "理想电流表1∧|理想电流表1∨|", false},
        {"理想电流计1", kKindGalvanometer, 0, 0, "理想电流计1∧|理想电流计1∨|", false},
        {"多用表1", kKindMultimeter, 0, 17, "多用表1∧|多用表1∨|", false},
        {"多用表1", kKindMultimeter, 0, 12, "", true},
        {"电流表1", kKindAmmeter, 0.5, 0, "", true},
    };
    for (const Case& c : cases) {
        // Only this case's component may be in the global list; otherwise the links of earlier
        // cases would appear too.
        gComponents.Clear();
        AddComponent(c.name, c.kind, c.resistance, c.state);
        NodeList all("links"), free("links");
        BuildLinkList(all, false);
        BuildLinkList(free, true);
        std::vector<std::string> expected;
        // A case whose link text is empty expects no node at all.
        if (*c.link) expected.push_back(c.link);
        EXPECT_EQ(NodeTexts(all), expected) << c.name << " " << c.state;
        EXPECT_EQ(NodeTexts(free), c.inAmmeterFree ? expected : std::vector<std::string>{})
            << c.name;
    }
}

// The arguments are the node and three pairs of terminal and replacement, and an empty replacement
// drops the terminal. The rows show that empty segments vanish, that an empty terminal matches
// nothing, and that a terminal listed twice and dropped leaves nothing behind.
TEST(SolverNodes, RewriteNodeText) {
    struct Case {
        const char* node;
        const char *t1, *n1, *t2, *n2, *t3, *n3;
        const char* expected;
    };
    const Case cases[] = {
        {"A∧|B∨|", "A∧", "", "", "", "", "", "B∨|"},
        {"A∧|", "A∧", "", "", "", "", "", ""},
        {"A∧||B∨|", "", "X", "", "", "", "", "A∧|B∨|"},
        {"A∧|B∨|C∧|", "A∧", "P∧", "B∨", "P∨", "C∧", "", "P∧|P∨|"},
        // Each terminal is rewritten at most once: the first matching pair wins.
        {"A∧|B∨|", "A∧", "B∨", "B∨", "Z∧", "", "", "B∨|Z∧|"},
        {"A∧|A∧|", "A∧", "", "", "", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewriteNodeText(c.node, c.t1, c.n1, c.t2, c.n2, c.t3, c.n3), c.expected) << c.node;
}

// The ∧ and ∨ ends swap and any prefix, 左 or 右 included, stays. A text that ends in neither, such
// as a bare name, an empty text or a ○ glyph, gives the marker text shown.
TEST(SolverNodes, OtherTerminal) {
    const std::pair<const char*, const char*> cases[] = {
        {"电源1∧", "电源1∨"},     {"多用表1∨", "多用表1∧"}, {"变阻器1左∨", "变阻器1左∧"},
        {"变阻器1右∧", "变阻器1右∨"}, {"电阻1", "※§※"},         {"", "※§※"},
        {"变阻器1○", "※§※"},
    };
    for (auto& [t, o] : cases) EXPECT_EQ(OtherTerminal(t), o) << t;
}

// The list is cleared first, so the stale entry goes, and the empty node adds nothing. Each name
// is listed once with its terminal mark taken off, so A met again as A∨ is not repeated.
TEST(SolverNodes, ListElementsInOrderOfFirstAppearance) {
    NodeList nodes = MakeNodes({"A∧|B∨|", "", "B∧|C∨|", "变阻器1○|A∨|"});
    List<std::string> elements("elements");
    elements.Append("stale");
    ListElements(nodes, elements);
    EXPECT_EQ(std::vector<std::string>(elements.begin(), elements.end()),
              (std::vector<std::string>{"A", "B", "C", "变阻器1"}));
}

namespace {
// The merge rule exactly as written, node by node and terminal by terminal.
void PlainMerge(const List<WireRecord>& wires, NodeList& nodes) {
    // True only when t is one whole terminal of the node, not just a piece of its text.
    auto holds = [](const std::string& node, const std::string& t) {
        for (const std::string& x : NodeTerminals(node))
            if (x == t) return true;
        return false;
    };
    // Every node that holds t is folded into the first one. Working from the back, each is
    // appended to the one before it and then removed, so the indices not yet used stay valid.
    auto join = [&](const std::string& t) {
        std::vector<int> h;
        for (int i = 1; i <= nodes.Size(); ++i)
            if (holds(nodes[i], t)) h.push_back(i);
        for (size_t k = h.size(); k >= 2; --k) {
            nodes[h[k - 2]] += nodes[h[k - 1]];
            nodes.Remove(h[k - 1]);
        }
    };
    // Returns the index, counted from 1, of the last node holding t, or 0 when no node holds it.
    auto last = [&](const std::string& t) {
        int f = 0;
        for (int i = 1; i <= nodes.Size(); ++i)
            if (holds(nodes[i], t)) f = i;
        return f;
    };
    for (const WireRecord& w : wires) {
        // Both ends are joined first, so that each end lies in at most one node before the wire is
        // placed.
        if (!nodes.Empty()) join(w.endA), join(w.endB);
        int a = nodes.Empty() ? 0 : last(w.endA), b = nodes.Empty() ? 0 : last(w.endB);
        // When neither end is known, a new node is made; it holds one terminal if the wire runs
        // from a terminal to itself. When one end is known, the other end joins that end's node.
        if (!a && !b) nodes.Append(w.endA == w.endB ? w.endA + "|" : w.endA + "|" + w.endB + "|");
        else if (!b) nodes[a] += w.endB + "|";
        else if (!a) nodes[b] += w.endA + "|";
        else if (a != b) {
            // When the ends lie in two nodes, the later node goes onto the earlier one, keeping
            // the list order. When both ends are already in one node, nothing changes.
            int lo = std::min(a, b), hi = std::max(a, b);
            nodes[lo] += nodes[hi];
            nodes.Remove(hi);
        }
    }
}
}  // namespace

// The merge keeps an index of terminals; it must give what the plain rule gives.
TEST(SolverNodes, IndexedMergeAgreesWithThePlainRule) {
    // Odd trials start from two link nodes, so the wires must also extend links. The sixteen
    // terminals (S or L, 1 to 4, ∧ or ∨) often repeat, and a wire may join a terminal to itself.
    for (int trial = 0; trial < 200; ++trial) {
        gWires.Clear();
        NodeList links("links");
        if (trial % 2) links.Append("S1∧|S1∨|"), links.Append("L1∧|L1∨|L2∧|");
        const int wires = RandomInteger(1, 14);
        for (int k = 0; k < wires; ++k) {
            auto t = [] {
                return std::string(RandomInteger(0, 1) ? "S" : "L") + std::to_string(RandomInteger(1, 4)) +
                       (RandomInteger(0, 1) ? "∧" : "∨");
            };
            AddWire(t(), t());
        }
        // Both merges start from the same copy of the links.
        NodeList fast = links, plain = links;
        BuildNodeLists(gWires, fast);
        PlainMerge(gWires, plain);
        EXPECT_EQ(NodeTexts(fast), NodeTexts(plain)) << trial;
    }
}
