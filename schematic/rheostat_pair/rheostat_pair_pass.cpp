// The catalogue of patterns around two rheostats is not built yet: the pass finds nothing.
#include "schematic/schematic_services.h"

int ReduceRheostatPairPatterns(NodeList&, PseudoList&, int&) { return 0; }
