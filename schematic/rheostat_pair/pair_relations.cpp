/*
 * Fills the relation tables that the catalogue tests read for an ordered pair of three-terminal
 * elements A and B. Both overloads first set the six terminal texts and the joins: j where one
 * node holds a terminal of each element, j2 when that node has exactly two items. They then set
 * the neighbours, which the far ends depend on, then the m flags for far ends that share a node
 * with the other element's terminal or far end, and last the plain third items of three-item
 * nodes. One overload scans node texts; the other reads membership from a SchematicNet index.
 */
#include "schematic/rheostat_pair/pair_relations.h"

#include <array>
#include <vector>

#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/schematic_net.h"

// Local index 0 is ◎, 1 is ○ and 2 is ●; callers pass only 0..2.
const char* PairTerminalSuffix(int local) {
    static const char* const kSuffixes[3] = {"◎", "○", "●"};
    return kSuffixes[local];
}

// A text counts as plain unless, with its suffix removed, it equals the one fixed name compared
// here, or it is a three-terminal text.
bool IsPlainTerminal(const std::string& c) {
    return StripTerminalSuffix(c) != "拟电源1" && !IsThreeTerminalText(c);
}

void ComputePairRelations(const NodeList& nodes, const std::string& a, const std::string& b,
                          PairRelations& r) {
    // Reset so values from an earlier pair never carry over, since each table is written only
    // where a relation is found.
    r = PairRelations();
    r.a = a;
    r.b = b;
    for (int k = 0; k < 3; ++k) {
        r.terminal[k] = a + PairTerminalSuffix(k);
        r.terminal[3 + k] = b + PairTerminalSuffix(k);
    }
    const int count = nodes.Size();
    std::vector<std::vector<std::string>> items(static_cast<size_t>(count));
    // holds[node][t]: the node text contains terminal t.
    std::vector<std::array<bool, 6>> holds(static_cast<size_t>(count));

    // First pass: joins and neighbours. The order of the six terminals is A◎ B◎ A○ B○ A● B●.
    static const int kNeighbourOrder[6] = {kASlider, kBSlider, kACircle, kBCircle, kADot, kBDot};
    for (int k = 0; k < count; ++k) {
        // Node texts are numbered from 1, so loop index k reads nodes[k + 1]. Holding a terminal
        // means its text occurs as a substring of the node.
        const std::string& node = nodes[k + 1];
        auto& it = items[static_cast<size_t>(k)];
        it = SplitText(node, "|");
        auto& h = holds[static_cast<size_t>(k)];
        for (int t = 0; t < 6; ++t) h[t] = ContainsText(node, r.terminal[t]);
        const bool two = it.size() == 2;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (h[x] && h[3 + y]) {
                    r.j[x][y] = 1;
                    if (two) r.j2[x][y] = 1;
                }
        if (!two) continue;
        for (int t : kNeighbourOrder) {
            if (!h[t]) continue;
            // A neighbour is recorded only when the two-item node holds terminal t and no terminal
            // of the other element. For example, any B terminal in the same node as A○ suppresses
            // A○'s neighbour.
            const int other = t < 3 ? 3 : 0;
            if (h[other] || h[other + 1] || h[other + 2]) continue;
            std::string c = OtherTerminalOfPair(r.terminal[t], it);
            if (IsPlainTerminal(c)) r.n[t] = c;
        }
    }
    // far is set for every terminal, even without a neighbour; farHeld and the third-item pass
    // check n before using it.
    for (int t = 0; t < 6; ++t) r.far[t] = OtherTerminal(r.n[t]);

    // Second pass: where the far ends meet the pair or each other.
    for (int k = 0; k < count; ++k) {
        const std::string& node = nodes[k + 1];
        const auto& h = holds[static_cast<size_t>(k)];
        bool farHeld[6];
        for (int t = 0; t < 6; ++t) farHeld[t] = !r.n[t].empty() && ContainsText(node, r.far[t]);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                if (farHeld[x] && farHeld[3 + y]) r.mFF[x][y] = 1;
                if (h[x] && farHeld[3 + y]) r.mTF[x][y] = 1;
                if (farHeld[x] && h[3 + y]) r.mFT[x][y] = 1;
            }
    }

    // Third pass: the plain third items of three-item nodes.
    auto third = [](const std::string& x, const std::string& y, const std::vector<std::string>& it,
                    std::string& target) {
        std::string c = FindThirdTerminal(x, y, it);
        if (!c.empty() && IsPlainTerminal(c)) target = c;
    };
    for (int k = 0; k < count; ++k) {
        const auto& it = items[static_cast<size_t>(k)];
        if (it.size() != 3) continue;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                const std::string& ta = r.terminal[x];
                const std::string& tb = r.terminal[3 + y];
                const bool na = !r.n[x].empty(), nb = !r.n[3 + y].empty();
                third(ta, tb, it, r.tTT[x][y]);
                if (nb) third(ta, r.far[3 + y], it, r.tTF[x][y]);
                if (na) third(tb, r.far[x], it, r.tBF[y][x]);
                if (na && nb) third(r.far[x], r.far[3 + y], it, r.tFF[x][y]);
            }
    }
}

// A search of a node text for a terminal finds the node that holds it (the index holds
// only lists where that is so), so each value comes from the one node that can give it.
void ComputePairRelations(SchematicNet& net, int a, int b, PairRelations& r) {
    static const int kSuffix[3] = {SchematicNet::kSlider, SchematicNet::kCircle, SchematicNet::kDot};
    r = PairRelations();
    r.a = net.Name(a);
    r.b = net.Name(b);
    // A negative node[t] means the terminal sits in no node, and such a terminal joins nothing.
    int term[6], node[6];
    for (int k = 0; k < 3; ++k) {
        term[k] = net.TermOf(a, kSuffix[k]);
        term[3 + k] = net.TermOf(b, kSuffix[k]);
    }
    for (int t = 0; t < 6; ++t) {
        r.terminal[t] = net.Text(term[t]);
        node[t] = net.NodeOf(term[t]);
    }
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (node[x] >= 0 && node[x] == node[3 + y]) {
                r.j[x][y] = 1;
                if (net.Size(node[x]) == 2) r.j2[x][y] = 1;
            }
    for (int t = 0; t < 6; ++t) {
        const int n = node[t];
        if (n < 0 || net.Size(n) != 2) continue;
        const int other = t < 3 ? 3 : 0;
        if (node[other] == n || node[other + 1] == n || node[other + 2] == n) continue;
        std::string c = OtherTerminalOfPair(r.terminal[t], net.ItemTexts(n));
        if (IsPlainTerminal(c)) r.n[t] = c;
    }
    int farNode[6];
    for (int t = 0; t < 6; ++t) {
        r.far[t] = OtherTerminal(r.n[t]);
        // Terminals without a neighbour get farNode -2, so the fa >= 0 checks and node comparisons
        // keep them out of every m flag.
        farNode[t] = r.n[t].empty() ? -2 : net.NodeOf(net.Term(r.far[t]));
    }
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            const int fa = farNode[x], fb = farNode[3 + y];
            if (fa >= 0 && fa == fb) r.mFF[x][y] = 1;
            if (node[x] >= 0 && node[x] == fb) r.mTF[x][y] = 1;
            if (fa >= 0 && fa == node[3 + y]) r.mFT[x][y] = 1;
        }
    auto third = [&](const std::string& x, int nodeX, const std::string& y, int nodeY,
                     std::string& target) {
        // A third item is looked up only when both texts sit in the same node of exactly three
        // items.
        if (nodeX < 0 || nodeX != nodeY || net.Size(nodeX) != 3) return;
        std::string c = FindThirdTerminal(x, y, net.ItemTexts(nodeX));
        if (!c.empty() && IsPlainTerminal(c)) target = c;
    };
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            const bool na = !r.n[x].empty(), nb = !r.n[3 + y].empty();
            third(r.terminal[x], node[x], r.terminal[3 + y], node[3 + y], r.tTT[x][y]);
            if (nb) third(r.terminal[x], node[x], r.far[3 + y], farNode[3 + y], r.tTF[x][y]);
            if (na) third(r.terminal[3 + y], node[3 + y], r.far[x], farNode[x], r.tBF[y][x]);
            if (na && nb) third(r.far[x], farNode[x], r.far[3 + y], farNode[3 + y], r.tFF[x][y]);
        }
}
