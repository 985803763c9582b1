// The passes on the index that take out shorted and dangling elements (see
// node_index.h), each following its text form step by step.
#include "solver/node_index.h"

#include <algorithm>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/solver.h"

namespace {
bool MayRemoveLone(const std::string& t, int mode, int ammeterFlag) {
    switch (mode) {
        case kModeSolve: return !StartsWith(t, "电源1");
        case kModeOhmmeter: return !StartsWith(t, "多用表");
        case kModeIdealAmmeter: return IsIdealAmmeterElement(StripTerminalSuffix(t), ammeterFlag);
        default: return false;
    }
}
}  // namespace

// ---- Shorted and dangling elements ------------------------------------------------------

int NodeIndex::Shorted(int mode, int ammeterFlag, int& changed) {
    UseModeCache(mode, ammeterFlag);
    mark_.resize(std::max(mark_.size(), terms_.size()));
    count_.resize(std::max(count_.size(), terms_.size()));
    std::vector<int> ts;
    for (auto it = shortWork_.begin(); it != shortWork_.end();) {
        const size_t i = static_cast<size_t>(*it);
        if (!nodes_[i].alive || nodes_[i].noShorted || nodes_[i].Size() < 2) {
            nodes_[i].noShorted = true;  // fewer than two terminals stay fewer
            it = shortWork_.erase(it);
            continue;
        }
        ts = NodeTerms(static_cast<int>(i));  // the scan goes over the node as it stood
        ++stamp_;
        bool any = false;
        for (size_t k = 0; k < ts.size(); ++k) {
            mark_[static_cast<size_t>(ts[k])] = stamp_;
            count_[static_cast<size_t>(ts[k])] = static_cast<int>(k);
        }
        for (size_t j = 0; j < ts.size(); ++j) {
            const int t = ts[j];
            const int o = Other(t);
            if (static_cast<size_t>(o) >= mark_.size() || mark_[static_cast<size_t>(o)] != stamp_ ||
                count_[static_cast<size_t>(o)] <= static_cast<int>(j))
                continue;
            any = true;
            const std::string& text = terms_[static_cast<size_t>(t)].text;
            if (mode == kModeSolve && (text == "电源1∧" || text == "电源1∨")) return 1;
            if (mode == kModeOhmmeter && (text == "多用表1∧" || text == "多用表1∨")) return 1;
            if (mode == kModeIdealAmmeter &&
                !Ammeter(terms_[static_cast<size_t>(t)].element, ammeterFlag))
                continue;
            if (terms_[static_cast<size_t>(t)].node == static_cast<int>(i)) Remove(t);
            if (terms_[static_cast<size_t>(o)].node == static_cast<int>(i)) Remove(o);
            changed = 1;
        }
        if (!any) {
            nodes_[i].noShorted = true;
            it = shortWork_.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}

int NodeIndex::Dangling(int mode, int ammeterFlag, PseudoList& pseudo,
                        FreeCircuitList& freeCircuits) {
    UseModeCache(mode, ammeterFlag);
    int changed = 0;
    // 1. Lone terminals (the schematic keeps them).
    if (mode != kModeSchematic) {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (!nodes_[i].alive || nodes_[i].Size() != 1) continue;
            const int t = NodeTerms(static_cast<int>(i))[0];
            Term& term = terms_[static_cast<size_t>(t)];
            if (term.lone < 0) term.lone = MayRemoveLone(term.text, mode, ammeterFlag) ? 1 : 0;
            if (term.lone == 0) continue;
            const int o = Other(t);
            Remove(t);
            Remove(o);
            changed = 1;
        }
    }
    // 2. Elements with one of their two terminals left. The schematic keeps lone nodes,
    // so there a terminal alone in its node (as the pass found it) hangs in the air as much
    // as a missing one: a parallel group hanging by one end becomes a free circuit.
    std::vector<char> lone(nodes_.size(), 0);
    if (mode == kModeSchematic)
        for (size_t i = 0; i < nodes_.size(); ++i) lone[i] = nodes_[i].alive && nodes_[i].Size() == 1;
    auto standing = [&](int t) {
        if (t < 0) return false;
        const int n = terms_[static_cast<size_t>(t)].node;
        return n >= 0 && !lone[static_cast<size_t>(n)];
    };
    for (int e : ElementList()) {
        Element& element = elements_[static_cast<size_t>(e)];
        if (element.eligible < 0)
            element.eligible = IsEligibleElement(element.name, mode, ammeterFlag) ? 1 : 0;
        if (!element.eligible) continue;
        int plus, minus;
        EndTerminals(e, plus, minus);
        const std::string& name = element.name;
        const bool hasPlus = standing(plus);
        const bool hasMinus = standing(minus);
        if (hasPlus == hasMinus) continue;
        if (mode == kModeSchematic)
            freeCircuits.Append(FreeCircuitRecord{hasPlus ? name + kPlus : name + kMinus,
                                                  PseudoElementWidth(name, pseudo),
                                                  PseudoElementHeight(name, pseudo)});
        Remove(hasPlus ? plus : minus);
        const int far = hasPlus ? minus : plus;  // alone in its node, if anywhere
        if (far >= 0 && terms_[static_cast<size_t>(far)].node >= 0) Remove(far);
        changed = 1;
    }
    // 3. Empty nodes leave the list.
    for (Node& n : nodes_) {
        if (n.alive && n.Size() == 0) {
            n.alive = false;
            changed = 1;
        }
    }
    return changed;
}
