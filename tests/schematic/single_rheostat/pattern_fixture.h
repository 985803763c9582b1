// Builds, for one row of the pattern table around a three-terminal element, the smallest
// node list that shows the pattern: the neighbours the row names, each alone with its
// terminal of the element; the fork node with its anchor and the two branches; the pairs
// the row asks to share a node joined into one node. The two nodes left over are the ends
// of the group, and each gets one terminal of the pseudo source, which keeps every other
// pattern away from them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/single_rheostat/neighbour_patterns.h"

struct PatternFixture {
    NodeList nodes{"pattern nodes"};
    PseudoList pseudo{"pattern records"};
    int counter = 1;
    std::map<std::string, std::string> symbols;  // symbol -> terminal text
    std::vector<std::string> absorbed;           // element names the group holds besides W
    bool ok = false;                             // the row could be built
    std::string problem;
};

// Sizes of the elements in layout units; an element given here becomes a pseudo element.
struct PatternSizes {
    std::map<std::string, std::pair<float, float>> of;  // "W", "O" .. "S" -> (width, height)
};

inline std::vector<std::string> PatternWords(const std::string& text) {
    std::vector<std::string> words;
    for (const std::string& w : SplitText(text, " "))
        if (!w.empty() && w != ",") words.push_back(w);
    return words;
}

// swapBranches writes the fork node's two branches in the other order.
inline PatternFixture BuildPatternFixture(const NeighbourPattern& row, bool swapBranches = false,
                                          const PatternSizes& sizes = {},
                                          bool mirrored = false) {
    PatternFixture f;
    f.pseudo.Append(PseudoElement{"拟电源1", "*", 0.0, 1.0f, 1.0f, "*"});
    // Element names: real components unless a size is given.
    std::map<std::string, std::string> names = {{"W", "变阻器1"}, {"O", "电阻1"}, {"P", "电阻2"},
                                                {"Q", "电阻3"},   {"R", "电灯1"}, {"S", "电灯2"}};
    int serial = 40;
    for (const char* key : {"W", "O", "P", "Q", "R", "S"}) {
        auto it = sizes.of.find(key);
        if (it == sizes.of.end()) continue;
        f.counter += 1;
        names[key] = "拟组件" + ValueToText(f.counter);
        const float w = it->second.first, h = it->second.second;
        std::string composition;
        if (std::string(key) == "W") {
            // Two rheostats side by side, as a tandem makes them.
            const int a = serial++, b = serial++;
            composition = "变阻器" + ValueToText(a) + "○≡变阻器" + ValueToText(b) + "●";
        } else {
            // Resistors in parallel (1.5 units wide, one unit high each) or in series (one
            // unit high, one unit wide each) fill their box exactly; other sizes only count.
            const bool parallel = !(h == 1.0f && w >= 2.0f && w == static_cast<int>(w));
            const int n = parallel ? (h >= 2.0f && h == static_cast<int>(h) ? static_cast<int>(h) : 2)
                                   : static_cast<int>(w);
            for (int k = 0; k < n; ++k)
                composition += (k ? (parallel ? "|" : "-") : "") + std::string("电阻") +
                               ValueToText(serial++) + "∧";
        }
        f.pseudo.Append(PseudoElement{names[key], composition, 0.0, w, h, "-"});
    }
    const std::string W = names["W"];
    // A mirrored fixture swaps the two coil ends of the element.
    f.symbols["W◎"] = W + "◎";
    f.symbols["W○"] = W + (mirrored ? "●" : "○");
    f.symbols["W●"] = W + (mirrored ? "○" : "●");
    for (const char* key : {"O", "P", "Q", "R", "S"}) {
        f.symbols[key] = names[key] + "∧";
        f.symbols[std::string("far(") + key + ")"] = names[key] + "∨";
    }

    std::string all = std::string(row.anchor) + " " + row.needs + " " + row.inNode + " " +
                      row.meets + " " + row.composition + " " + row.rewrite;
    for (char& c : all)
        if (c == ',' || c == ';' || c == '>') c = ' ';
    const std::vector<std::string> words = PatternWords(all);
    auto uses = [&](const char* x) {
        for (const std::string& w : words)
            if (w == x || w == std::string("far(") + x + ")") return true;
        return false;
    };

    // Fixed nodes: each neighbour alone with its terminal, and the fork node.
    std::vector<std::vector<std::string>> fixed, loose;
    const std::pair<const char*, const char*> sides[] = {{"O", "W◎"}, {"P", "W○"}, {"Q", "W●"}};
    for (auto [x, t] : sides) {
        if (!uses(x)) continue;
        fixed.push_back({f.symbols[t], f.symbols[x]});
        f.absorbed.push_back(StripTerminalSuffix(f.symbols[x]));
    }
    const bool fork = row.anchor[0] != 0;
    if (fork) {
        const std::string r = f.symbols["R"], s = f.symbols["S"];
        fixed.push_back({f.symbols[row.anchor], swapBranches ? s : r, swapBranches ? r : s});
        f.absorbed.push_back(StripTerminalSuffix(r));
        f.absorbed.push_back(StripTerminalSuffix(s));
    }
    auto inFixed = [&](const std::string& t) {
        for (const auto& node : fixed)
            for (const std::string& item : node)
                if (item == t) return true;
        return false;
    };
    auto classOf = [&](const std::string& t) -> int {
        for (size_t k = 0; k < loose.size(); ++k)
            for (const std::string& item : loose[k])
                if (item == t) return static_cast<int>(k);
        return -1;
    };
    auto join = [&](const std::string& a, const std::string& b) {
        for (const std::string& t : {a, b})
            if (inFixed(t)) {
                f.problem = t + " would join a node of fixed size";
                return;
            }
        int ca = classOf(a), cb = classOf(b);
        if (ca < 0 && cb < 0) {
            loose.push_back({a, b});
        } else if (ca >= 0 && cb < 0) {
            loose[static_cast<size_t>(ca)].push_back(b);
        } else if (ca < 0 && cb >= 0) {
            loose[static_cast<size_t>(cb)].push_back(a);
        } else if (ca != cb) {
            for (const std::string& t : loose[static_cast<size_t>(cb)])
                loose[static_cast<size_t>(ca)].push_back(t);
            loose.erase(loose.begin() + cb);
        }
    };
    const std::vector<std::string> pairWords = PatternWords(
        std::string(row.inNode) + " " + ReplaceText(row.meets, ",", " "));
    for (size_t k = 0; k + 1 < pairWords.size(); k += 2)
        join(f.symbols[pairWords[k]], f.symbols[pairWords[k + 1]]);
    // A terminal of the element that nothing joins stands alone.
    for (const char* t : {"W○", "W◎", "W●"})
        if (!inFixed(f.symbols[t]) && classOf(f.symbols[t]) < 0) loose.push_back({f.symbols[t]});

    if (!f.problem.empty()) return f;
    if (loose.size() != 2) {
        f.problem = "the group has " + ValueToText(static_cast<int>(loose.size())) + " outer nodes";
        return f;
    }
    loose[0].push_back("拟电源1∧");
    loose[1].push_back("拟电源1∨");
    for (const auto* list : {&fixed, &loose})
        for (const auto& node : *list) {
            std::string text;
            for (const std::string& t : node) text += t + "|";
            f.nodes.Append(text);
        }
    f.ok = true;
    return f;
}
