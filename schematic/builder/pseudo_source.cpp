// The pseudo source "拟电源1": the source together with a switch wired directly in series
// at each of its terminals. It becomes the row at the bottom of the diagram.
#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"

namespace {
// A terminal belongs to a switch only by its name prefix.
bool IsSwitchTerminal(const std::string& t) { return StartsWith(t, "开关"); }
}  // namespace

// Only two-item nodes are checked, that is, a source terminal joined to exactly one switch
// terminal. At "∧" it keeps the switch's far terminal, and at "∨" the switch terminal itself. A
// later match overwrites an earlier one, but `merged` counts every match.
void BuildPseudoSource(NodeList& nodes, PseudoList& pseudo, int& counter) {
    std::string a, b;  // far end of the switch at "∧"; near end of the switch at "∨"
    int merged = 0;
    bool mergedA = false, mergedB = false;
    for (const std::string& node : nodes) {
        std::vector<std::string> t = SplitText(node, "|");
        if (t.size() != 2) continue;
        // A switch already taken at the other source terminal is refused, so a switch across the
        // source is not merged twice.
        const std::string nameA = StripTerminalSuffix(a), nameB = StripTerminalSuffix(b);
        if (t[0] == "电源1∧" && IsSwitchTerminal(t[1]) && StripTerminalSuffix(t[1]) != nameB) {
            a = OtherTerminal(t[1]);
            mergedA = true;
            ++merged;
        } else if (t[1] == "电源1∧" && IsSwitchTerminal(t[0]) &&
                   StripTerminalSuffix(t[0]) != nameB) {
            a = OtherTerminal(t[0]);
            mergedA = true;
            ++merged;
        } else if (t[0] == "电源1∨" && IsSwitchTerminal(t[1]) &&
                   StripTerminalSuffix(t[1]) != nameA) {
            b = t[1];
            mergedB = true;
            ++merged;
        } else if (t[1] == "电源1∨" && IsSwitchTerminal(t[0]) &&
                   StripTerminalSuffix(t[0]) != nameA) {
            b = t[0];
            mergedB = true;
            ++merged;
        }
    }

    // The counter counts this record as well, so the numbers of later "拟组件n" records stay in step
    // with list positions.
    ++counter;
    PseudoElement source;
    source.name = "拟电源1";
    source.composition = a + "*电源1∧*" + b;
    source.resistance = 0.0;
    // One unit per merged switch plus the source. For example, switches at both terminals give a
    // width of 3.
    source.width = static_cast<float>(merged + 1);
    source.height = 1.0f;
    source.tag = "*";
    pseudo.Append(source);

    // When a switch is merged, its outer terminal is renamed to the pseudo source's terminal and
    // its inner terminal is removed. The original source terminals disappear as well. With no
    // switch merged, the source terminals are only renamed.
    for (std::string& node : nodes) {
        if (mergedA && mergedB) {
            node = RewriteNodeText(node, a, "拟电源1∧", OtherTerminal(a), "");
            node = RewriteNodeText(node, OtherTerminal(b), "拟电源1∨", b, "");
            node = RewriteNodeText(node, "电源1∧", "", "电源1∨", "");
        } else if (mergedA) {
            node = RewriteNodeText(node, a, "拟电源1∧", OtherTerminal(a), "");
            node = RewriteNodeText(node, "电源1∨", "拟电源1∨", "电源1∧", "");
        } else if (mergedB) {
            node = RewriteNodeText(node, "电源1∧", "拟电源1∧", "电源1∨", "");
            node = RewriteNodeText(node, OtherTerminal(b), "拟电源1∨", b, "");
        } else {
            node = RewriteNodeText(node, "电源1∧", "拟电源1∧", "电源1∨", "拟电源1∨");
        }
    }
}
