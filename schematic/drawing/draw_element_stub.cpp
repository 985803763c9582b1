// Placeholder until the schematic drawing lands.
#include "schematic/schematic_services.h"

void DrawSchematicElement(std::string&, List<std::string>&, int, PseudoList&, int, int, float,
                          float, int, int, int, int, std::string&, int) {}
