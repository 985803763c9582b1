// The reduction cycles of the main solve and of the ohmmeter, and the cutting of open
// components before them, on an index of the node list or on its texts.
#pragma once

#include <vector>

#include "solver/node_index.h"
#include "solver/passes.h"
#include "solver/solver.h"

enum class ReductionOutcome { Reduced, Shorted, NoLoop };

// Cycles of the passes in mode 1 (the source "电源1" drives) or mode 2 (the multimeter
// "多用表1"), until a cycle changes nothing: Shorted when the driving element's terminals
// meet, NoLoop when one of them is left alone in its node.
ReductionOutcome ReduceCycles(NodeIndex& net, int mode, PseudoList& pseudo, int& counter);
ReductionOutcome ReduceCycles(NodeList& work, int mode, PseudoList& pseudo, int& counter);

// Cycles of the ideal-ammeter pass (mode 3), until a cycle changes nothing: no bridge, and
// no driving element to stop at.
void ReduceIdealAmmeterCycles(NodeIndex& net, int ammeterFlag, PseudoList& pseudo, int& counter);
void ReduceIdealAmmeterCycles(NodeList& work, int ammeterFlag, PseudoList& pseudo, int& counter);

// The attempts of a solve or of the ohmmeter pass, repeated after lamps burnt out: one
// index through all of them. Between attempts only components go open, each cut out of
// the list, so an attempt returns to the list kept at the attempt before and cuts out
// what went open since, instead of reading the list again and cutting everything anew.
struct KeptAttempts {
    NodeIndex net;
    bool kept = false;       // whether net holds the list of an attempt of the running solve
    std::vector<char> open;  // what that list has cut out, by component
};

// An attempt: the list (of that generation, see ModelNodeList) with the components marked
// open cut out, reduced in mode 1 or 2; the list that is left goes to work. Without keep
// (a first attempt, mostly the only one) nothing is kept for the next.
ReductionOutcome ReduceAttempt(KeptAttempts& attempts, const NodeList& nodes, unsigned generation,
                               const std::vector<char>& open, int mode, PseudoList& pseudo, int& counter,
                               NodeList& work, bool keep = true);
// The same from the list alone, on an index of its own that keeps nothing: the reference
// the kept attempts are compared with.
ReductionOutcome ReduceFromScratch(const NodeList& nodes, const std::vector<char>& open, int mode,
                                   PseudoList& pseudo, int& counter, NodeList& work);

// The potentials of an attempt's reduced element from the index whose passes made it
// (net; nullptr or an index that cannot give the parts: from the composition texts), then
// the burn-out check: true when lamps burnt out. Where lamps may burn out the walk first
// goes only into the parts that hold lamps, and the results then hold those alone.
bool WalkAndBurnOut(NodeIndex* net, const PseudoList& pseudo, const std::string& element, double vp, double vm,
                    int pass, ResultList& results, double knownCurrent, const RoundingBounds& rounding,
                    const RootFeed& feed);

// Takes the "∧" and "∨" terminals of every component marked open (by its place in the
// component list) out of the nodes.
void CutOpen(NodeIndex& net, const std::vector<char>& open);
void CutOpen(NodeList& work, const std::vector<char>& open);
