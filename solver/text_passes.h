// The reductions of passes.h worked directly on node texts. The passes of passes.h work
// on an index of the texts and must give exactly what these give; these stay for the node
// lists the index cannot hold and as the reference the tests compare with.
#pragma once

#include "solver/passes.h"

namespace text_passes {
int ReduceSeries(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter);
int ReduceParallel(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter);
int ReduceBridge(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter);
int RemoveShortedElements(NodeList& nodes, int mode, int ammeterFlag, int& changed);
int RemoveDanglingElements(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo,
                           int& counter, FreeCircuitList& freeCircuits);
}  // namespace text_passes
