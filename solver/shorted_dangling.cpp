// Elements that can carry no current: shorted ones (both terminals in one node) and
// dangling ones (hanging by one end). The passes run on the index of the node list; a
// list the index cannot hold goes to the text passes.
#include <climits>

#include "solver/node_index.h"
#include "solver/text_passes.h"

int RemoveShortedElements(NodeList& nodes, int mode, int ammeterFlag, int& changed) {
    thread_local NodeIndex index;  // keeps its storage from call to call
    if (!index.Load(nodes, INT_MAX))  // the pass names nothing
        return text_passes::RemoveShortedElements(nodes, mode, ammeterFlag, changed);
    int removed = 0;
    const int result = index.Shorted(mode, ammeterFlag, removed);
    if (removed) {
        changed = 1;
        index.Store(nodes);
    }
    return result;
}

int RemoveDanglingElements(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo,
                           int& counter, FreeCircuitList& freeCircuits) {
    thread_local NodeIndex index;  // keeps its storage from call to call
    if (!index.Load(nodes, INT_MAX))  // the pass names nothing
        return text_passes::RemoveDanglingElements(nodes, mode, ammeterFlag, pseudo, counter,
                                                   freeCircuits);
    const int result = index.Dangling(mode, ammeterFlag, pseudo, freeCircuits);
    if (result) index.Store(nodes);
    return result;
}
