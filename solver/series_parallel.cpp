// Series chains and parallel groups, each replaced by one pseudo element.
#include <unordered_map>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/solver.h"

namespace {
std::string PseudoName(int n) { return "拟组件" + std::to_string(n); }
}  // namespace

int ReduceSeries(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter) {
    const bool layout = mode == kModeSchematic;
    auto skipNode = [&](const std::string& node) { return layout && HasThreeTerminalGlyph(node); };
    auto eligible = [&](const std::string& terminal) {
        return IsEligibleElement(StripTerminalSuffix(terminal), mode, ammeterFlag);
    };
    int result = 0;
    std::vector<std::string_view> views;
    for (;;) {
        int seed = 0;
        std::vector<std::string> seedTerms;
        for (int i = 1; i <= nodes.Size() && !seed; ++i) {
            NodeTerminalViews(nodes[i], views);
            if (views.size() != 2 || skipNode(nodes[i])) continue;
            std::vector<std::string> ts{std::string(views[0]), std::string(views[1])};
            if (StripTerminalSuffix(ts[0]) == StripTerminalSuffix(ts[1])) continue;
            if (!eligible(ts[0]) || !eligible(ts[1])) continue;
            seed = i;
            seedTerms = std::move(ts);
        }
        if (!seed) return result;

        PseudoElement rec;
        rec.composition = OtherTerminal(seedTerms[0]) + "-" + seedTerms[1];
        // The chain's outer terminals: FirstOfChain and OtherTerminal(LastOfChain).
        std::string start = OtherTerminal(seedTerms[0]);
        std::string end = OtherTerminal(seedTerms[1]);
        if (layout) {
            const std::string e1 = StripTerminalSuffix(seedTerms[0]);
            const std::string e2 = StripTerminalSuffix(seedTerms[1]);
            rec.width = PseudoElementWidth(e1, pseudo) + PseudoElementWidth(e2, pseudo);
            rec.height = MaxFloat(PseudoElementHeight(e1, pseudo), PseudoElementHeight(e2, pseudo));
        }
        nodes.Remove(seed);

        NodeList kept("nodes");
        for (std::string& node : nodes) {
            NodeTerminalViews(node, views);
            if (views.size() != 2 || skipNode(node)) {
                kept.Append(std::move(node));
                continue;
            }
            const std::string u1(views[0]);
            const std::string u2(views[1]);
            std::string added;
            if (start == u1 && eligible(u2)) {
                rec.composition = OtherTerminal(u2) + "-" + rec.composition;
                start = OtherTerminal(u2);
                added = u2;
            } else if (start == u2 && eligible(u1)) {
                rec.composition = OtherTerminal(u1) + "-" + rec.composition;
                start = OtherTerminal(u1);
                added = u1;
            } else if (end == u1 && eligible(u2)) {
                rec.composition += "-" + u2;
                end = OtherTerminal(u2);
                added = u2;
            } else if (end == u2 && eligible(u1)) {
                rec.composition += "-" + u1;
                end = OtherTerminal(u1);
                added = u1;
            } else {
                kept.Append(std::move(node));
                continue;
            }
            if (layout) {
                const std::string e = StripTerminalSuffix(added);
                rec.width = rec.width + PseudoElementWidth(e, pseudo);
                rec.height = MaxFloat(rec.height, PseudoElementHeight(e, pseudo));
            }
        }

        if (mode == kModeSolve || mode == kModeOhmmeter)
            rec.resistance = ComputeEquivalentResistance(pseudo, rec.composition);
        ++counter;
        rec.name = PseudoName(counter);
        rec.tag = "-";
        pseudo.Append(rec);
        const std::string plus = rec.name + kPlus, minus = rec.name + kMinus;
        for (std::string& node : kept) node = RewriteNodeText(node, start, plus, end, minus);
        nodes.items = std::move(kept.items);
        result = 1;
    }
}

int ReduceParallel(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo,
                   int& counter) {
    const bool layout = mode == kModeSchematic;
    int result = 0;
    for (;;) {
        const int n = nodes.Size();
        // Views into the node texts, which stay unchanged until a group is found.
        std::vector<std::vector<std::string_view>> terms(static_cast<size_t>(n) + 1);
        std::unordered_map<std::string_view, std::vector<int>> where;  // terminal -> nodes
        for (int i = 1; i <= n; ++i) {
            NodeTerminalViews(nodes[i], terms[i]);
            if (terms[i].size() > 2)
                for (std::string_view t : terms[i]) where[t].push_back(i);
        }
        // The first pair of nodes (i, j), j > i, joined by two or more eligible elements.
        int pi = 0, pj = 0;
        std::unordered_map<int, int> count;
        for (int i = 1; i <= n && !pi; ++i) {
            if (terms[i].size() <= 2) continue;
            count.clear();
            int best = 0;
            for (std::string_view tv : terms[i]) {
                const std::string t(tv);
                if (layout && HasThreeTerminalGlyph(t)) continue;
                if (!IsEligibleElement(StripTerminalSuffix(t), mode, ammeterFlag)) continue;
                const std::string other = OtherTerminal(t);
                auto it = where.find(other);
                if (it == where.end()) continue;
                for (int j : it->second)
                    if (j > i && ++count[j] >= 2 && (best == 0 || j < best)) best = j;
            }
            if (best) pi = i, pj = best;
        }
        if (!pi) return result;

        ++counter;
        PseudoElement rec;
        rec.name = PseudoName(counter);
        rec.tag = "|";
        const std::string plus = rec.name + kPlus, minus = rec.name + kMinus;
        int k = 0;
        const std::vector<std::string> termsI(terms[pi].begin(), terms[pi].end());
        const std::vector<std::string> termsJ(terms[pj].begin(), terms[pj].end());
        for (const std::string& t : termsI) {
            if (layout && HasThreeTerminalGlyph(t)) continue;
            if (!IsEligibleElement(StripTerminalSuffix(t), mode, ammeterFlag)) continue;
            const std::string s = OtherTerminal(t);
            for (const std::string& u : termsJ) {
                if (u != s) continue;
                ++k;
                rec.composition = t + "|" + rec.composition;
                if (layout) {
                    const std::string e = StripTerminalSuffix(t);
                    rec.width = MaxFloat(PseudoElementWidth(e, pseudo), rec.width) + 0.5f;
                    rec.height = rec.height + PseudoElementHeight(e, pseudo);
                }
                nodes[pi] = RewriteNodeText(nodes[pi], t, k == 1 ? plus : "");
                nodes[pj] = RewriteNodeText(nodes[pj], s, k == 1 ? minus : "");
            }
        }
        // The group's value once it is whole (the same as building it part by part).
        if (mode == kModeSolve || mode == kModeOhmmeter)
            rec.resistance = ComputeEquivalentResistance(pseudo, rec.composition);
        pseudo.Append(rec);
        result = 1;
        // Every group takes terminals out of its two nodes; only a terminal standing twice
        // in a node (which names never allow) could keep them, and the search would then
        // find the same group for ever.
        NodeTerminalViews(nodes[pi], terms[0]);
        const size_t left = terms[0].size();
        NodeTerminalViews(nodes[pj], terms[0]);
        if (left + terms[0].size() >= termsI.size() + termsJ.size()) return result;
    }
}
