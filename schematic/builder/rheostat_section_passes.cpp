// Not built yet: these passes find nothing, so circuits that need them are refused as
// beyond the drawing ability.
#include "schematic/builder/rheostat_section_passes.h"

int ReduceTandemRheostats(NodeList&, PseudoList&, int&) { return 0; }
int ReduceRheostatParallelSection(NodeList&, PseudoList&, int&) { return 0; }
int AttachDanglingToRheostat(NodeList&, PseudoList&, int&) { return 0; }
int AbsorbDanglingAtStackEnds(NodeList&, PseudoList&, int&) { return 0; }
