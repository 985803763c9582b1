// Small node functions that the schematic passes, the drawing and the rheostat
// catalogues share.
#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "solver/solver.h"

// Looks for each of the three suffixes anywhere in the text, not only at its end.
bool IsThreeTerminalText(const std::string& terminal) {
    return ContainsText(terminal, "○") || ContainsText(terminal, "●") ||
           ContainsText(terminal, "◎");
}

// Adds each element name once, in the order its first three-terminal item appears in the nodes. A
// name already in `names` before the call is not added again. The check is a linear scan, so the
// cost grows with the square of the number of names.
void ListThreeTerminalElements(const NodeList& nodes, List<std::string>& names) {
    for (const std::string& node : nodes) {
        for (const std::string& t : SplitText(node, "|")) {
            if (!IsThreeTerminalText(t)) continue;
            std::string name = StripTerminalSuffix(t);
            bool known = false;
            for (const std::string& n : names) known = known || n == name;
            if (!known) names.Append(name);
        }
    }
}

// With an empty pair the result is "". With one item, that item comes back even when it equals
// `terminal`. Otherwise `pair[1]` comes back only when `pair[0]` matches, and `pair[0]` in every
// other case.
std::string OtherTerminalOfPair(const std::string& terminal, const std::vector<std::string>& pair) {
    if (pair.empty()) return std::string();
    if (pair.size() >= 2 && pair[0] == terminal) return pair[1];
    return pair[0];
}

// The result is the last non-empty item that differs from both given terminals, and only when both
// occur. For example, {a, b, c, d} with a and b gives d. If either given terminal is missing, the
// result is "".
std::string FindThirdTerminal(const std::string& first, const std::string& second,
                              const std::vector<std::string>& terminals) {
    bool hasFirst = false, hasSecond = false;
    std::string third;
    for (const std::string& t : terminals) {
        if (t == first) hasFirst = true;
        if (t == second) hasSecond = true;
        if (t != first && t != second && !t.empty()) third = t;
    }
    if (hasFirst && hasSecond) return third;
    return std::string();
}

// On ties the earlier value stays, because only a strictly larger value replaces `m`.
float MaxOfFive(float a, float b, float c, float d, float e) {
    float m = a;
    for (float v : {b, c, d, e})
        if (v > m) m = v;
    return m;
}

// Returns 3 for a three-terminal suffix. For other terminals, the first node in list order that
// decides wins: 1 when the far end stands alone in its node, 2 when it shares a node. A far end
// found nowhere also counts as 1.
int ClassifyFarEnd(const NodeList& nodes, const std::string& terminal) {
    std::string suffix = RightText(terminal, 2);
    if (suffix == "○" || suffix == "◎" || suffix == "●") return 3;
    std::string far = OtherTerminal(terminal);
    for (const std::string& node : nodes) {
        if (node == far + "|") return 1;
        // Whole items: "电压表1∨" is not in a node that holds "理想电压表1∨".
        if (NodeHoldsTerminal(node, far)) return 2;
    }
    return 1;
}
