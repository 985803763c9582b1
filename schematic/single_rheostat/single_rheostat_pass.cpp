// The catalogue of patterns around one rheostat is not built yet: the pass finds nothing.
#include "schematic/schematic_services.h"

int ReduceRheostatNeighbourPatterns(NodeList&, PseudoList&, int&) { return 0; }
