// Series chains and parallel groups, each replaced by one pseudo element. The passes run
// on the index of the node list; a list the index cannot hold goes to the text passes.
#include "solver/node_index.h"
#include "solver/text_passes.h"

int ReduceSeries(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter) {
    thread_local NodeIndex index;  // keeps its storage from call to call
    if (!index.Load(nodes, counter))
        return text_passes::ReduceSeries(nodes, mode, ammeterFlag, pseudo, counter);
    const int result = index.Series(mode, ammeterFlag, pseudo, counter);
    if (result) index.Store(nodes);
    return result;
}

int ReduceParallel(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo,
                   int& counter) {
    thread_local NodeIndex index;  // keeps its storage from call to call
    if (!index.Load(nodes, counter))
        return text_passes::ReduceParallel(nodes, mode, ammeterFlag, pseudo, counter);
    const int result = index.Parallel(mode, ammeterFlag, pseudo, counter);
    if (result) index.Store(nodes);
    return result;
}
