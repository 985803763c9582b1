// Numbers the free circuits (last cut out first) and finds the node each one hangs on,
// so that the drawing can write the same number there.
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "solver/solver.h"

void CopyFreeCircuitList(const FreeCircuitList& source, FreeCircuitList& target) {
    for (int i = source.Size(); i >= 1; --i) target.Append(source[i]);
}

void FindFreeCircuitAttachNets(const FreeCircuitList& circuits, const NodeList& nodes,
                               const PseudoList& records, List<std::string>& attach) {
    for (const FreeCircuitRecord& circuit : circuits) {
        std::string end = FindEndTerminal(circuit.terminal, records);
        // Every circuit keeps its entry, so that entry k stays the node of circuit k; an
        // end that cannot be traced is numbered nowhere rather than at the first node.
        std::string found;
        if (!end.empty())
            for (const std::string& node : nodes)
                if (NodeHoldsTerminal(node, end)) {
                    found = node;
                    break;
                }
        attach.Append(found);
    }
}
