// The patterns of two-terminal elements around one three-terminal element (a rheostat
// wired by all three terminals, or a three-terminal pseudo element) that the schematic
// builder replaces by one two-terminal pseudo element. The patterns are rows of one
// ordered table; one small engine reads them.
#pragma once

#include <functional>
#include <string>

#include "solver/passes.h"

// One row. Symbols: W (the element's name), W○ W◎ W● (its terminals), O P Q (the
// neighbours alone with W◎, W○, W● in a node of two terminals), R S (the first and second
// other terminal of a fork node), far(x) (the other terminal of x's element), N∧ N∨ (the
// new element's terminals).
struct NeighbourPattern {
    int caseNumber;
    const char* anchor;       // the fork node's anchor; empty for a direct pattern
    const char* needs;        // neighbours that must exist (direct patterns)
    const char* inNode;       // two texts that must lie in the node under test (direct)
    const char* meets;        // "x y, x y": two pairs that must share some node (forks)
    const char* composition;  // symbols and literal joints, split by spaces
    const char* width;        // sum of w(x), max(a, b) and constants
    const char* height;       // likewise with h(x)
    const char* tag;          // "左" or "右"
    const char* rewrite;      // node rewrite calls split by ";", pairs "x>N∧", "x>-" drops x
};

// The rows in the order they are tried at a node.
const NeighbourPattern* NeighbourPatterns(int* count);
// The width and height a row gives the element it builds around W, with the neighbours O,
// P, Q and the fork's branches R, S as terminal texts (in that order), their sizes those of
// the records in `pseudo`.
void NeighbourRowSize(const NeighbourPattern& row, const PseudoList& pseudo, const std::string& w,
                      const std::string (&neighbours)[5], float* width, float* height);

// Called after every rewrite with the case that fired.
using PatternObserver =
    std::function<void(int caseNumber, const NodeList& nodes, const PseudoList& pseudo)>;

// The pass, telling `onRewrite` (when set) of every rewrite.
int ReduceNeighbourPatterns(NodeList& nodes, PseudoList& pseudo, int& counter,
                            const PatternObserver& onRewrite);
