// What the schematic builder and the schematic drawing offer each other, and the two
// rheostat reduction passes the builder runs.
#pragma once

#include <string>

#include "app/list.h"
#include "solver/passes.h"

// schematic/drawing/: draws one element of the pseudo-element tree on "电路图画板",
// recursively with its parts. Arguments in order: entry terminal; the attach-node list
// (item k: the node on which free circuit k hangs; emptied once numbered); a flag passed
// as 1; the pseudo-element list; x, y of the box's top-left corner; width, height of the
// box in pixels; option A (0 or 1); a given-flag; option B (0 or 1); a given-flag; the
// parent tag; a last argument passed as 0.
void DrawSchematicElement(std::string& entryTerminal, List<std::string>& attachNodes, int one,
                          PseudoList& pseudo, int x, int y, float width, float height,
                          int optionA, int givenA, int optionB, int givenB,
                          std::string& parentTag, int zero);

// schematic/single_rheostat/: the pass around one rheostat wired by all three terminals.
int ReduceRheostatNeighbourPatterns(NodeList& nodes, PseudoList& pseudo, int& counter);
// schematic/rheostat_pair/: the pass around two such rheostats.
int ReduceRheostatPairPatterns(NodeList& nodes, PseudoList& pseudo, int& counter);
