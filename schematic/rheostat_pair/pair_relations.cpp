#include "schematic/rheostat_pair/pair_relations.h"

#include <array>
#include <vector>

#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"

const char* PairTerminalSuffix(int local) {
    static const char* const kSuffixes[3] = {"◎", "○", "●"};
    return kSuffixes[local];
}

bool IsPlainTerminal(const std::string& c) {
    return StripTerminalSuffix(c) != "拟电源1" && !IsThreeTerminalText(c);
}

void ComputePairRelations(const NodeList& nodes, const std::string& a, const std::string& b,
                          PairRelations& r) {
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
            const int other = t < 3 ? 3 : 0;
            if (h[other] || h[other + 1] || h[other + 2]) continue;
            std::string c = OtherTerminalOfPair(r.terminal[t], it);
            if (IsPlainTerminal(c)) r.n[t] = c;
        }
    }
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
