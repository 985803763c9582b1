/*
 * Reduces a node list until no pass changes it, working on an index of the list where it loads and
 * on the node texts otherwise, then walks the potentials of what is left. Each cycle removes
 * shorted elements and joins series and parallel groups, trying the bridge and dangling passes
 * only when those joins changed nothing. ReduceAttempt chooses between reusing a kept index,
 * loading a new one and the text fallback, and it cuts the open components before reducing.
 */
#include "solver/reduction_cycles.h"

#include <string>

#include "app/model.h"
#include "platform/text.h"
#include "solver/bridge.h"

// The loop ends on a short, on a lone driving terminal, or after a cycle that changed nothing; any
// change runs another cycle.
ReductionOutcome ReduceCycles(NodeIndex& net, int mode, PseudoList& pseudo, int& counter) {
    const std::string driver = BridgeExcludedElement(mode);
    const int plus = net.TerminalNumber(driver + kPlus), minus = net.TerminalNumber(driver + kMinus);
    for (;;) {
        int changed = 0;
        if (net.Shorted(mode, 0, changed)) return ReductionOutcome::Shorted;
        if (net.Series(mode, 0, pseudo, counter)) changed = 1;
        if (net.Parallel(mode, 0, pseudo, counter)) changed = 1;
        // Bridge and dangling run only in a cycle where series and parallel found nothing; the
        // free circuits from the dangling pass are dropped with the local list.
        if (!changed && net.Bridge(mode, pseudo, counter)) changed = 1;
        if (!changed) {
            FreeCircuitList discarded("freeCircuits");
            if (net.Dangling(mode, 0, pseudo, discarded)) changed = 1;
        }
        if (net.IsLone(plus) || net.IsLone(minus)) return ReductionOutcome::NoLoop;
        if (!changed) return ReductionOutcome::Reduced;
    }
}

ReductionOutcome ReduceCycles(NodeList& work, int mode, PseudoList& pseudo, int& counter) {
    const std::string driver = BridgeExcludedElement(mode);
    // A node text equal to a terminal name plus "|" holds that terminal alone, the text form of
    // IsLone.
    const std::string plus = driver + kPlus + "|", minus = driver + kMinus + "|";
    for (;;) {
        int changed = 0;
        if (RemoveShortedElements(work, mode, 0, changed)) return ReductionOutcome::Shorted;
        if (ReduceSeries(work, mode, 0, pseudo, counter)) changed = 1;
        if (ReduceParallel(work, mode, 0, pseudo, counter)) changed = 1;
        if (!changed && ReduceBridge(work, mode, 0, pseudo, counter)) changed = 1;
        if (!changed) {
            FreeCircuitList discarded("freeCircuits");
            if (RemoveDanglingElements(work, mode, 0, pseudo, counter, discarded)) changed = 1;
        }
        for (const std::string& node : work)
            if (node == plus || node == minus) return ReductionOutcome::NoLoop;
        if (!changed) return ReductionOutcome::Reduced;
    }
}

// With no driving element, the Shorted result is ignored and only an unchanged cycle ends the
// loop.
void ReduceIdealAmmeterCycles(NodeIndex& net, int ammeterFlag, PseudoList& pseudo, int& counter) {
    for (;;) {
        int changed = 0;
        net.Shorted(kModeIdealAmmeter, ammeterFlag, changed);
        if (net.Series(kModeIdealAmmeter, ammeterFlag, pseudo, counter)) changed = 1;
        if (net.Parallel(kModeIdealAmmeter, ammeterFlag, pseudo, counter)) changed = 1;
        if (!changed) {
            FreeCircuitList discarded("freeCircuits");
            if (net.Dangling(kModeIdealAmmeter, ammeterFlag, pseudo, discarded)) changed = 1;
        }
        if (!changed) return;
    }
}

void ReduceIdealAmmeterCycles(NodeList& work, int ammeterFlag, PseudoList& pseudo, int& counter) {
    for (;;) {
        int changed = 0;
        RemoveShortedElements(work, kModeIdealAmmeter, ammeterFlag, changed);
        if (ReduceSeries(work, kModeIdealAmmeter, ammeterFlag, pseudo, counter)) changed = 1;
        if (ReduceParallel(work, kModeIdealAmmeter, ammeterFlag, pseudo, counter)) changed = 1;
        if (!changed) {
            FreeCircuitList discarded("freeCircuits");
            if (RemoveDanglingElements(work, kModeIdealAmmeter, ammeterFlag, pseudo, counter, discarded))
                changed = 1;
        }
        if (!changed) return;
    }
}

// open is 0-based by component and gComponents is 1-based, so component i reads open[i - 1]; open
// needs at least gComponents.Size() entries.
void CutOpen(NodeIndex& net, const std::vector<char>& open) {
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (open[static_cast<size_t>(i - 1)]) net.CutElement(gComponents[i].name);
}

void CutOpen(NodeList& work, const std::vector<char>& open) {
    for (int i = 1; i <= gComponents.Size(); ++i) {
        if (!open[static_cast<size_t>(i - 1)]) continue;
        const std::string& name = gComponents[i].name;
        const std::string plus = name + kPlus, minus = name + kMinus;
        for (std::string& node : work)
            if (ContainsText(node, name)) node = RewriteNodeText(node, plus, "", minus, "");
    }
}

ReductionOutcome ReduceAttempt(KeptAttempts& attempts, const NodeList& nodes, unsigned generation,
                               const std::vector<char>& open, int mode, PseudoList& pseudo, int& counter,
                               NodeList& work, bool keep) {
    NodeIndex& net = attempts.net;
    // The kept index is reused only when the open vector has the same size and every component
    // open then is still open. For example, kept {0,1,0} with open {1,1,0} reuses it and cuts only
    // the first component, while open {0,0,1} closes the second again and forces a reload.
    bool again = attempts.kept && attempts.open.size() == open.size();
    for (size_t i = 0; again && i < open.size(); ++i) again = open[i] || !attempts.open[i];
    if (again) {
        net.Again(counter);
        for (size_t i = 0; i < open.size(); ++i)
            if (open[i] && !attempts.open[i]) net.CutElement(gComponents[static_cast<int>(i) + 1].name);
    } else if (net.Load(nodes, counter, generation)) {
        CutOpen(net, open);
    } else {
        // When Load fails, a copy of the list goes to the text passes, and kept is cleared so the
        // next attempt reloads.
        attempts.kept = false;
        work = nodes;
        CutOpen(work, open);
        return ReduceCycles(work, mode, pseudo, counter);
    }
    attempts.kept = keep;
    // Keep and the open record are taken after the cuts and before the reduction.
    if (keep) {
        net.Keep(mode);
        attempts.open = open;
    }
    const ReductionOutcome outcome = ReduceCycles(net, mode, pseudo, counter);
    net.Store(work);
    return outcome;
}

// Generation 0 and keep false mean the index is loaded anew and nothing outlives the call.
ReductionOutcome ReduceFromScratch(const NodeList& nodes, const std::vector<char>& open, int mode,
                                   PseudoList& pseudo, int& counter, NodeList& work) {
    KeptAttempts fresh;
    return ReduceAttempt(fresh, nodes, 0, open, mode, pseudo, counter, work, false);
}

bool WalkAndBurnOut(NodeIndex* net, const PseudoList& pseudo, const std::string& element, double vp, double vm,
                    int pass, ResultList& results, double knownCurrent, const RoundingBounds& rounding,
                    const RootFeed& feed) {
    const size_t before = results.items.size();
    // In lamp damage mode 0, a first walk covers only the parts with lamps; if none burn out, its
    // results are cut back to the earlier count and a full walk follows.
    if (net && gLampDamageMode == 0 &&
        net->DistributePotentials(pseudo, element, vp, vm, pass, results, knownCurrent, rounding, feed, true)) {
        if (BurnOutLamps(results)) return true;
        results.items.resize(before);
    }
    // With no index, or when the index walk returns false, the composition texts give the parts.
    if (!net ||
        !net->DistributePotentials(pseudo, element, vp, vm, pass, results, knownCurrent, rounding, feed, false))
        DistributePotentials(pseudo, element, vp, vm, pass, results, knownCurrent, rounding, feed);
    return BurnOutLamps(results);
}
