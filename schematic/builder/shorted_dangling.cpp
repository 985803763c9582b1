// Two of the builder's own passes: an element whose two ends share a node is wrapped so
// that it hangs by one end ("@"), and elements hanging by one end on the same node are
// stacked into one element ("&"). The records come from here for the passes on the index
// as well; the passes on the node texts here are the reference those are held to.
#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/builder_records.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/text_passes.h"

namespace {

bool HasItem(const std::vector<std::string>& items, const std::string& t) {
    for (const std::string& s : items)
        if (s == t) return true;
    return false;
}

}  // namespace

void AppendShortedRecord(PseudoList& pseudo, int& counter, const std::string& x) {
    ++counter;
    PseudoElement e;
    e.name = PseudoName(counter);
    e.composition = x + "∧@";
    e.width = PseudoElementWidth(x, pseudo) + 0.25f;
    e.height = PseudoElementHeight(x, pseudo) + 0.125f;
    e.tag = "@";
    pseudo.Append(e);
}

void AppendGroupRecord(PseudoList& pseudo, int& counter, const std::vector<std::string>& members) {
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
}

namespace text_passes {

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
            AppendShortedRecord(pseudo, counter, x);
            const std::string name = PseudoName(counter);
            for (std::string& n : nodes) n = RewriteNodeText(n, up, name + "∧", down, "");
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
            AppendGroupRecord(pseudo, counter, members);
            const std::string name = PseudoName(counter);
            for (std::string& n : nodes)
                n = RewriteNodeText(n, members[0], name + "∧", OtherTerminal(members[0]), "");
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

}  // namespace text_passes
