// The search for a five-element bridge in the node texts. Two forms that must give the
// same first choice: the plain one over every ordered choice of five elements, kept for
// tests, and the one the pass uses, which starts from the nodes at the bridge element.
#pragma once

#include <string>

#include "solver/passes.h"

struct BridgeChoice {
    bool found = false;
    int element[5] = {0, 0, 0, 0, 0};  // indices into the element list: e1 (bridge) .. e5
    std::string j, k;                  // terminals of the first and second arm at P
    std::string l, m;                  // terminals of the fourth and fifth arm at Q
};

BridgeChoice FindFirstBridgePlain(const NodeList& nodes, const List<std::string>& elements,
                                  int mode);
BridgeChoice FindFirstBridge(const NodeList& nodes, const List<std::string>& elements, int mode);

// The element a bridge of this mode never takes in (the source, the multimeter, the
// schematic's pseudo source).
const char* BridgeExcludedElement(int mode);
// The schematic size of a bridge whose five elements (bridge first, then the arms in
// composition order) have these sizes.
void BridgeSize(const float w[5], const float h[5], float* width, float* height);
