// Two of the builder's own passes: an element whose two ends share a node is wrapped so
// that it hangs by one end ("@"), and elements hanging by one end on the same node are
// stacked into one element ("&").
#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"

namespace {

bool HasItem(const std::vector<std::string>& items, const std::string& t) {
    for (const std::string& s : items)
        if (s == t) return true;
    return false;
}

std::string PseudoName(int n) { return "拟组件" + ValueToText(n); }

}  // namespace

int ReduceShortedElements(NodeList& nodes, PseudoList& pseudo, int& counter) {
    int changed = 0;
    List<std::string> elements("elements");
    ListElements(nodes, elements);
    for (const std::string& x : elements) {
        if (x == "拟电源1") continue;
        const std::string up = x + "∧", down = x + "∨";
        for (const std::string& node : nodes) {
            std::vector<std::string> terminals = SplitText(node, "|");
            if (!HasItem(terminals, up) || !HasItem(terminals, down)) continue;
            ++counter;
            PseudoElement e;
            e.name = PseudoName(counter);
            e.composition = x + "∧@";
            e.width = PseudoElementWidth(x, pseudo) + 0.25f;
            e.height = PseudoElementHeight(x, pseudo) + 0.125f;
            e.tag = "@";
            pseudo.Append(e);
            for (std::string& n : nodes) n = RewriteNodeText(n, up, e.name + "∧", down, "");
            changed = 1;
            break;
        }
    }
    return changed;
}

int GroupDanglingBranches(NodeList& nodes, PseudoList& pseudo, int& counter) {
    int changed = 0;
    bool again = true;
    while (again) {
        again = false;
        for (const std::string& node : nodes) {
            std::vector<std::string> terminals = SplitText(node, "|");
            if (terminals.size() <= 2) continue;
            std::vector<std::string> members;
            for (const std::string& t : terminals) {
                if (StripTerminalSuffix(t) == "拟电源1" || IsThreeTerminalText(t)) continue;
                if (ClassifyFarEnd(nodes, t) == 1) members.push_back(t);
            }
            if (members.size() < 2) continue;

            std::string composition;
            float width = 0.0f, height = 0.0f;
            for (const std::string& t : members) {
                composition += t + "&";
                float w = PseudoElementWidth(StripTerminalSuffix(t), pseudo);
                if (w > width) width = w;
                height = height + PseudoElementHeight(StripTerminalSuffix(t), pseudo);
            }
            ++counter;
            PseudoElement e;
            e.name = PseudoName(counter);
            e.composition = composition;
            e.width = width + 0.25f;
            e.height = height;
            e.tag = "&";
            pseudo.Append(e);
            for (std::string& n : nodes)
                n = RewriteNodeText(n, members[0], e.name + "∧", OtherTerminal(members[0]), "");
            for (size_t i = 1; i < members.size(); ++i)
                for (std::string& n : nodes)
                    n = RewriteNodeText(n, members[i], "", OtherTerminal(members[i]), "");
            changed = 1;
            again = true;
            break;
        }
    }
    return changed;
}
