// The reductions worked directly on node texts, every pass splitting and searching the
// texts again. The indexed passes must give exactly what these give; they also serve the
// node lists the index cannot hold (a terminal standing twice, an empty item).
#include "solver/text_passes.h"

#include <unordered_map>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/bridge.h"
#include "solver/solver.h"

namespace text_passes {
namespace {
// Pseudo element names are this prefix followed by the shared counter, so names stay distinct only
// as long as every pass increments the same counter before naming; ReduceBridge builds the same
// form inline.
std::string PseudoName(int n) { return "拟组件" + std::to_string(n); }
}  // namespace

// Repeats until no seed is left. Each round takes the first two-terminal node joining two
// different eligible elements, grows that chain through other two-terminal nodes that touch either
// open end, and replaces the chain with one pseudo element. Returns 1 if any chain was built,
// otherwise 0.
int ReduceSeries(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter) {
    const bool layout = mode == kModeSchematic;
    // In the schematic, a node whose text carries a three-terminal glyph is never a chain link, so
    // it is neither seeded nor absorbed.
    auto skipNode = [&](const std::string& node) { return layout && HasThreeTerminalGlyph(node); };
    auto eligible = [&](const std::string& terminal) {
        return IsEligibleElement(StripTerminalSuffix(terminal), mode, ammeterFlag);
    };
    int result = 0;
    std::vector<std::string_view> views;
    for (;;) {
        // Node indices are 1-based, so 0 means no seed was found yet and also stops the scan.
        int seed = 0;
        std::vector<std::string> seedTerms;
        for (int i = 1; i <= nodes.Size() && !seed; ++i) {
            NodeTerminalViews(nodes[i], views);
            if (views.size() != 2 || skipNode(nodes[i])) continue;
            std::vector<std::string> ts{std::string(views[0]), std::string(views[1])};
            // Both terminals of one element in the node mean the element loops back on itself;
            // that is no series link.
            if (StripTerminalSuffix(ts[0]) == StripTerminalSuffix(ts[1])) continue;
            if (!eligible(ts[0]) || !eligible(ts[1])) continue;
            seed = i;
            seedTerms = std::move(ts);
        }
        if (!seed) return result;

        PseudoElement rec;
        // Seed node joins terminal x of element a to terminal y of element b, so the composition
        // starts as OtherTerminal(x)-y. The chain then runs from a's far end to b's far end.
        rec.composition = OtherTerminal(seedTerms[0]) + "-" + seedTerms[1];
        // The chain's outer terminals: FirstOfChain and OtherTerminal(LastOfChain).
        std::string start = OtherTerminal(seedTerms[0]);
        std::string end = OtherTerminal(seedTerms[1]);
        if (layout) {
            const std::string e1 = StripTerminalSuffix(seedTerms[0]);
            const std::string e2 = StripTerminalSuffix(seedTerms[1]);
            // Series parts are laid end to end: widths add, and the tallest part sets the height.
            rec.width = PseudoElementWidth(e1, pseudo) + PseudoElementWidth(e2, pseudo);
            rec.height = MaxFloat(PseudoElementHeight(e1, pseudo), PseudoElementHeight(e2, pseudo));
        }
        // The seed is removed before the scan, so it cannot be matched against its own start or
        // end.
        nodes.Remove(seed);

        NodeList kept("nodes");
        // Each absorbed node extends start or end at once, so later nodes in this pass see the new
        // ends. A link that touches an end only after that end has moved past it is not revisited
        // here. The next round can still seed on it once the rewrite at the end of this round has
        // taken place.
        for (std::string& node : nodes) {
            NodeTerminalViews(node, views);
            if (views.size() != 2 || skipNode(node)) {
                kept.Append(std::move(node));
                continue;
            }
            const std::string u1(views[0]);
            const std::string u2(views[1]);
            std::string added;
            // Start is tested before end, so a node touching both is joined at the start. An
            // absorbed node is not copied to kept: it becomes interior to the chain.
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

        // The schematic needs only the size, so the resistance is worked out only for the solve
        // and ohmmeter modes.
        if (mode == kModeSolve || mode == kModeOhmmeter) SetEquivalentResistance(pseudo, rec);
        ++counter;
        rec.name = PseudoName(counter);
        rec.tag = "-";
        pseudo.Append(rec);
        const std::string plus = rec.name + kPlus, minus = rec.name + kMinus;
        // In every remaining node, the chain's outer terminals become the pseudo element's plus
        // and minus terminals.
        for (std::string& node : kept) node = RewriteNodeText(node, start, plus, end, minus);
        nodes.items = std::move(kept.items);
        result = 1;
    }
}

// Repeats until no pair is left. Each round finds the node pair (i, j) with the lowest i, then the
// lowest j > i, that two or more eligible elements join. It folds all eligible elements between
// them into one pseudo element whose plus lies in node i and whose minus lies in node j.
int ReduceParallel(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo,
                   int& counter) {
    const bool layout = mode == kModeSchematic;
    int result = 0;
    for (;;) {
        const int n = nodes.Size();
        // Views into the node texts, which stay unchanged until a group is found.
        std::vector<std::vector<std::string_view>> terms(static_cast<size_t>(n) + 1);
        // Only nodes with more than two terminals are indexed, so both ends of a group must be
        // such nodes.
        std::unordered_map<std::string_view, std::vector<int>> where;  // terminal -> nodes
        for (int i = 1; i <= n; ++i) {
            NodeTerminalViews(nodes[i], terms[i]);
            if (terms[i].size() > 2)
                for (std::string_view t : terms[i]) where[t].push_back(i);
        }
        // The first pair of nodes (i, j), j > i, joined by two or more eligible elements.
        int pi = 0, pj = 0;
        // Counts how many eligible elements from node i land in each later node. For example,
        // elements landing in nodes 5, 3 and 3 make count[3] reach 2, so best becomes 3.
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
        // The texts are copied because rewriting nodes[pi] and nodes[pj] below invalidates the
        // views into them.
        const std::vector<std::string> termsI(terms[pi].begin(), terms[pi].end());
        const std::vector<std::string> termsJ(terms[pj].begin(), terms[pj].end());
        for (const std::string& t : termsI) {
            if (layout && HasThreeTerminalGlyph(t)) continue;
            if (!IsEligibleElement(StripTerminalSuffix(t), mode, ammeterFlag)) continue;
            const std::string s = OtherTerminal(t);
            for (const std::string& u : termsJ) {
                if (u != s) continue;
                ++k;
                // Prepending leaves the list reversed with a trailing bar: terminals a and then b
                // give "b|a|".
                rec.composition = t + "|" + rec.composition;
                if (layout) {
                    const std::string e = StripTerminalSuffix(t);
                    // Parallel parts are stacked: each adds its height, and the width is the
                    // widest so far plus 0.5 per part.
                    rec.width = MaxFloat(PseudoElementWidth(e, pseudo), rec.width) + 0.5f;
                    rec.height = rec.height + PseudoElementHeight(e, pseudo);
                }
                // The first element found takes the plus and minus names; the terminals of every
                // later element are rewritten to nothing.
                nodes[pi] = RewriteNodeText(nodes[pi], t, k == 1 ? plus : "");
                nodes[pj] = RewriteNodeText(nodes[pj], s, k == 1 ? minus : "");
            }
        }
        // The group's value once it is whole (the same as building it part by part).
        if (mode == kModeSolve || mode == kModeOhmmeter) SetEquivalentResistance(pseudo, rec);
        pseudo.Append(rec);
        result = 1;
        // Every group takes terminals out of its two nodes; only a terminal standing twice
        // in a node (which names never allow) could keep them, and the search would then
        // find the same group for ever.
        NodeTerminalViews(nodes[pi], terms[0]);
        const size_t left = terms[0].size();
        NodeTerminalViews(nodes[pj], terms[0]);
        // For example, with 4 and 3 terminals and a group of two, the rewrite leaves 3 + 2 = 5 <
        // 7, so the loop goes on. Without a drop, the same pair would be found again for ever.
        if (left + terms[0].size() >= termsI.size() + termsJ.size()) return result;
    }
}

// Removes from each node every element whose two terminals both lie in that node. It returns 1 at
// once if the terminal named in the mode's literal is among them, and otherwise 0; changed is set
// to 1 on any removal.
int RemoveShortedElements(NodeList& nodes, int mode, int ammeterFlag, int& changed) {
    const int count = nodes.Size();
    std::vector<std::string_view> ts;
    for (int i = 1; i <= count; ++i) {
        // The views in ts point into this copy, so nodes[i] can be rewritten below without
        // invalidating them.
        const std::string text = nodes[i];  // the split stays valid while the node is rewritten
        NodeTerminalViews(text, ts);
        if (ts.size() < 2) continue;
        // Positions of each terminal, so that a large node is not compared pair by pair.
        std::unordered_map<std::string_view, std::vector<size_t>> at;
        // Above eight terminals, a position map replaces the quadratic pairwise scan.
        const bool large = ts.size() > 8;
        if (large)
            for (size_t k = 0; k < ts.size(); ++k) at[ts[k]].push_back(k);
        std::vector<size_t> later;
        for (size_t j = 0; j < ts.size(); ++j) {
            if (ts[j].empty()) continue;
            const std::string other = OtherTerminal(std::string(ts[j]));
            later.clear();
            if (large) {
                auto found = at.find(other);
                // The map lists every position of the terminal, including earlier ones; the k <= j
                // test below drops those.
                if (found != at.end()) later = found->second;
            } else {
                for (size_t k = j + 1; k < ts.size(); ++k)
                    if (ts[k] == other) later.push_back(k);
            }
            for (size_t k : later) {
                if (k <= j) continue;
                if (mode == kModeSolve && (ts[j] == "电源1∧" || ts[j] == "电源1∨")) return 1;
                if (mode == kModeOhmmeter && (ts[j] == "多用表1∧" || ts[j] == "多用表1∨"))
                    return 1;
                // In the ideal ammeter mode, only ideal ammeter elements are removed; the other
                // modes remove any shorted element.
                if (mode == kModeIdealAmmeter &&
                    !IsIdealAmmeterElement(StripTerminalSuffix(std::string(ts[j])), ammeterFlag))
                    continue;
                nodes[i] = RewriteNodeText(nodes[i], std::string(ts[j]), "", std::string(ts[k]), "");
                changed = 1;
            }
        }
    }
    // 0 when no protected terminal was found shorted, whether or not anything was removed.
    return 0;
}

namespace {
// Decides whether a node holding this one terminal may be dropped, by the terminal's prefix for
// each mode. Unlisted modes never drop.
bool MayRemoveSingle(const std::string& t, int mode, int ammeterFlag) {
    switch (mode) {
        case kModeSolve: return !StartsWith(t, "电源1");
        case kModeOhmmeter: return !StartsWith(t, "多用表");
        case kModeIdealAmmeter: return IsIdealAmmeterElement(StripTerminalSuffix(t), ammeterFlag);
        default: return false;
    }
}

// Decides whether an element left with one end may be removed, by the element's name for each
// mode. Unlisted modes never remove.
bool MayRemoveElement(const std::string& e, int mode, int ammeterFlag) {
    switch (mode) {
        case kModeSolve: return e != kSourceName;
        case kModeOhmmeter: return e != kMultimeterName;
        case kModeIdealAmmeter: return IsIdealAmmeterElement(e, ammeterFlag);
        case kModeSchematic: return e != "拟电源1";
        default: return false;
    }
}
}  // namespace

// Works in three steps: single-terminal nodes, then elements left with one end, then empty node
// texts. Returns 1 if any step changed the list.
int RemoveDanglingElements(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo,
                           int& /*counter*/, FreeCircuitList& freeCircuits) {
    int changed = 0;
    // 1. Single-terminal nodes (the schematic keeps them).
    if (mode != kModeSchematic) {
        const int count = nodes.Size();
        std::vector<std::string_view> views;
        for (int i = 1; i <= count; ++i) {
            // Earlier removals in this loop can have emptied a node; such a node is skipped.
            if (nodes[i].empty()) continue;
            NodeTerminalViews(nodes[i], views);
            if (views.size() != 1) continue;
            const std::string t(views[0]);
            if (!MayRemoveSingle(t, mode, ammeterFlag)) continue;
            const std::string other = OtherTerminal(t);
            // Both terminals of the element are removed from every node, so its far end disappears
            // as well.
            for (std::string& node : nodes)
                if (ContainsText(node, t) || ContainsText(node, other))
                    node = RewriteNodeText(node, t, "", other, "");
            changed = 1;
        }
    }
    // 2. Elements with one terminal left.
    List<std::string> elements("elements");
    ListElements(nodes, elements);
    std::unordered_map<std::string, std::vector<int>> where;  // terminal -> nodes
    // The terminal index is built after step 1, so step 2 sees the nodes as step 1 left them.
    std::vector<char> alone(static_cast<size_t>(nodes.Size()) + 1, 0);
    for (int i = 1; i <= nodes.Size(); ++i) {
        if (nodes[i].empty()) continue;
        const std::vector<std::string> terminals = NodeTerminals(nodes[i]);
        alone[static_cast<size_t>(i)] = terminals.size() == 1;
        for (const std::string& t : terminals) where[t].push_back(i);
    }
    // The schematic keeps single-terminal nodes, so there a terminal alone in its node
    // hangs in the air as much as a missing one: an element (a parallel group) hanging
    // from one node by one end becomes a free circuit.
    auto present = [&](const std::string& t) {
        auto it = where.find(t);
        if (it == where.end()) return false;
        for (int i : it->second)
            if (mode != kModeSchematic || !alone[static_cast<size_t>(i)]) return true;
        return false;
    };
    for (const std::string& e : elements) {
        if (!MayRemoveElement(e, mode, ammeterFlag)) continue;
        const std::string plus = e + kPlus, minus = e + kMinus;
        const bool hasPlus = present(plus), hasMinus = present(minus);
        // Equal flags mean both ends are connected, or both are gone; only an element hanging by
        // exactly one end is removed.
        if (hasPlus == hasMinus) continue;
        if (mode == kModeSchematic)
            freeCircuits.Append(FreeCircuitRecord{hasPlus ? plus : minus,
                                                  PseudoElementWidth(e, pseudo),
                                                  PseudoElementHeight(e, pseudo)});
        for (const std::string* t : {&plus, &minus}) {
            auto it = where.find(*t);
            if (it == where.end()) continue;
            for (int i : it->second) nodes[i] = RewriteNodeText(nodes[i], plus, "", minus, "");
            // Clearing the entry means later lookups of this terminal find no node.
            it->second.clear();
        }
        changed = 1;
    }
    // 3. Empty node texts leave the list.
    NodeList kept("nodes");
    for (std::string& node : nodes)
        if (!node.empty()) kept.Append(std::move(node));
    // A dropped empty node counts as a change, even if steps 1 and 2 changed nothing.
    if (kept.Size() != nodes.Size()) changed = 1;
    nodes.items = std::move(kept.items);
    return changed;
}

int ReduceBridge(NodeList& nodes, int mode, int /*ammeterFlag*/, PseudoList& pseudo,
                 int& counter) {
    // With fewer than four nodes, no bridge is searched for.
    if (nodes.Size() < 4) return 0;
    List<std::string> elements("elements");
    // The element list is taken once; every bridge found indexes into it.
    ListElements(nodes, elements);
    int result = 0;
    for (;;) {
        const BridgeChoice c = FindFirstBridge(nodes, elements, mode);
        if (!c.found) return result;
        const std::string& e1 = elements[c.element[0]];
        PseudoElement rec;
        ++counter;
        rec.name = "拟组件" + std::to_string(counter);
        rec.tag = "#";
        // The composition joins the chosen terminals and e1 with "#", in the order FindFirstBridge
        // gave them.
        rec.composition = OtherTerminal(c.j) + "#" + c.k + "#" + e1 + "∧#" +
                          OtherTerminal(c.l) + "#" + c.m;
        if (mode == kModeSolve || mode == kModeOhmmeter) SetEquivalentResistance(pseudo, rec);
        if (mode == kModeSchematic) {
            // The sizes of the five chosen elements go to BridgeSize, which sets the pseudo
            // element's width and height.
            float w[5], h[5];
            for (int k = 0; k < 5; ++k) {
                w[k] = PseudoElementWidth(elements[c.element[k]], pseudo);
                h[k] = PseudoElementHeight(elements[c.element[k]], pseudo);
            }
            BridgeSize(w, h, &rec.width, &rec.height);
        }
        pseudo.Append(rec);
        const std::string plus = rec.name + kPlus, minus = rec.name + kMinus;
        for (std::string& node : nodes) {
            // The outer terminals OtherTerminal(c.j) and OtherTerminal(c.k) become the pseudo
            // element's plus and minus. The rewrites that follow remove the remaining chosen
            // terminals and both ends of e1 from every node.
            node = RewriteNodeText(node, OtherTerminal(c.j), plus, OtherTerminal(c.k), minus);
            node = RewriteNodeText(node, c.j, "", c.k, "");
            node = RewriteNodeText(node, c.l, "", c.m, "");
            node = RewriteNodeText(node, OtherTerminal(c.l), "", OtherTerminal(c.m), "");
            node = RewriteNodeText(node, e1 + kPlus, "", e1 + kMinus, "");
        }
        result = 1;
    }
}
}  // namespace text_passes
