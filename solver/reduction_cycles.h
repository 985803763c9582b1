// The reduction cycles of the main solve and of the ohmmeter, and the cutting of open
// components before them, on an index of the node list or on its texts.
#pragma once

#include <vector>

#include "solver/node_index.h"
#include "solver/passes.h"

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

// Takes the "∧" and "∨" terminals of every component marked open (by its place in the
// component list) out of the nodes.
void CutOpen(NodeIndex& net, const std::vector<char>& open);
void CutOpen(NodeList& work, const std::vector<char>& open);
