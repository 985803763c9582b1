// The builder's own reductions worked directly on node texts. The passes of the builder
// work on the index of the texts (schematic_net.h) and must give exactly what these give;
// these stay for the node lists the index cannot hold and as the reference the tests
// compare with.
#pragma once

#include "schematic/builder/schematic_builder.h"
#include "schematic/single_rheostat/neighbour_patterns.h"
#include "solver/passes.h"

// The generator's passes in its order, with the builder's own passes on the node texts.
const ReductionPass* TextSchematicPasses(int* count);

namespace text_passes {
int ReduceTandemRheostats(NodeList& nodes, PseudoList& pseudo, int& counter);
int ReduceRheostatParallelSection(NodeList& nodes, PseudoList& pseudo, int& counter);
int AttachDanglingToRheostat(NodeList& nodes, PseudoList& pseudo, int& counter);
int AbsorbDanglingAtStackEnds(NodeList& nodes, PseudoList& pseudo, int& counter);
int ReduceShortedElements(NodeList& nodes, PseudoList& pseudo, int& counter);
int GroupDanglingBranches(NodeList& nodes, PseudoList& pseudo, int& counter);
int ReduceNeighbourPatterns(NodeList& nodes, PseudoList& pseudo, int& counter,
                            const PatternObserver& onRewrite);
int RunRheostatPairPass(NodeList& nodes, PseudoList& records, int& counter);
// The net preparation's step that gives every rheostat its mode.
int ReduceRheostatWirings(NodeList& nodes, List<RheostatModeRecord>& modes);
}  // namespace text_passes
