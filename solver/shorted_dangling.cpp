// Elements that can carry no current: shorted ones (both terminals in one node) and
// dangling ones (hanging by one end).
#include <unordered_map>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/solver.h"

int RemoveShortedElements(NodeList& nodes, int mode, int ammeterFlag, int& changed) {
    const int count = nodes.Size();
    std::vector<std::string_view> ts;
    for (int i = 1; i <= count; ++i) {
        const std::string text = nodes[i];  // the split stays valid while the node is rewritten
        NodeTerminalViews(text, ts);
        if (ts.size() < 2) continue;
        // Positions of each terminal, so that a large node is not compared pair by pair.
        std::unordered_map<std::string_view, std::vector<size_t>> at;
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
                if (mode == kModeIdealAmmeter &&
                    !IsIdealAmmeterElement(StripTerminalSuffix(std::string(ts[j])), ammeterFlag))
                    continue;
                nodes[i] = RewriteNodeText(nodes[i], std::string(ts[j]), "", std::string(ts[k]), "");
                changed = 1;
            }
        }
    }
    return 0;
}

namespace {
bool MayRemoveSingle(const std::string& t, int mode, int ammeterFlag) {
    switch (mode) {
        case kModeSolve: return !StartsWith(t, "电源1");
        case kModeOhmmeter: return !StartsWith(t, "多用表");
        case kModeIdealAmmeter: return IsIdealAmmeterElement(StripTerminalSuffix(t), ammeterFlag);
        default: return false;
    }
}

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

int RemoveDanglingElements(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo,
                           int& /*counter*/, FreeCircuitList& freeCircuits) {
    int changed = 0;
    // 1. Single-terminal nodes (the schematic keeps them).
    if (mode != kModeSchematic) {
        const int count = nodes.Size();
        std::vector<std::string_view> views;
        for (int i = 1; i <= count; ++i) {
            if (nodes[i].empty()) continue;
            NodeTerminalViews(nodes[i], views);
            if (views.size() != 1) continue;
            const std::string t(views[0]);
            if (!MayRemoveSingle(t, mode, ammeterFlag)) continue;
            const std::string other = OtherTerminal(t);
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
    for (int i = 1; i <= nodes.Size(); ++i) {
        if (nodes[i].empty()) continue;
        for (const std::string& t : NodeTerminals(nodes[i])) where[t].push_back(i);
    }
    auto present = [&](const std::string& t) {
        auto it = where.find(t);
        return it != where.end() && !it->second.empty();
    };
    for (const std::string& e : elements) {
        if (!MayRemoveElement(e, mode, ammeterFlag)) continue;
        const std::string plus = e + kPlus, minus = e + kMinus;
        const bool hasPlus = present(plus), hasMinus = present(minus);
        if (hasPlus == hasMinus) continue;
        if (mode == kModeSchematic)
            freeCircuits.Append(FreeCircuitRecord{hasPlus ? plus : minus,
                                                  PseudoElementWidth(e, pseudo),
                                                  PseudoElementHeight(e, pseudo)});
        for (const std::string* t : {&plus, &minus}) {
            auto it = where.find(*t);
            if (it == where.end()) continue;
            for (int i : it->second) nodes[i] = RewriteNodeText(nodes[i], plus, "", minus, "");
            it->second.clear();
        }
        changed = 1;
    }
    // 3. Empty node texts leave the list.
    NodeList kept("nodes");
    for (std::string& node : nodes)
        if (!node.empty()) kept.Append(std::move(node));
    if (kept.Size() != nodes.Size()) changed = 1;
    nodes.items = std::move(kept.items);
    return changed;
}
