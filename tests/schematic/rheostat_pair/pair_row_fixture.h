// For every row of the rheostat-pair catalogue (and each of its alternatives) a minimal
// node list built from the row's test alone: the joins it asks for, the plain elements
// hanging at the terminals it names, the three-item nodes with their third items, and the
// pseudo source's two ends at the row's two ends. The case also says what the pass must
// produce, worked out from how the nodes were built, not from the pass's own relations.
//
// Pair-layout tests reuse it: run RunRheostatPairPass on `nodes`, `records` and
// `counter`, then draw the new record `name`.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "solver/passes.h"

struct PairRowCase {
    int row = 0;              // 1..561, the place in the order of testing
    char alternative = 0;     // 'a' or 'b' for a row with alternatives, else 0
    std::string glyph;        // the row's kind glyph
    std::string a, b;         // the pair; A is listed first
    NodeList nodes{"pair case nodes"};
    PseudoList records{"pair case records"};  // the pseudo source "拟电源1" is record 1
    int counter = 1;

    // Expected result of one call of the pass.
    std::string name;         // "拟组件" + (counter + 1)
    std::string composition;
    std::string tag;
    NodeList expectedNodes{"pair case expected nodes"};
    // Each end: the terminal that held the place and the new element's terminal there.
    std::vector<std::pair<std::string, std::string>> ends;
    // The plain elements inside the shape, by their letters of the row.
    std::map<char, std::string> parts;
    // The real rheostats that the drawing shows with their slider leads.
    std::vector<std::string> rheostats;
};

struct PairRowCaseOptions {
    // When set, A, B and the plain parts are pseudo elements with records of their own, each
    // of a different width and height (given in `sizes`); otherwise they are real elements
    // of size 1 by 1.
    bool sized = false;
    // With `sized`, what A's and B's records hold: nothing to draw, or one an element
    // across the whole coil of a real rheostat ("┿", 1.5 by 2) and the other two real
    // rheostats in tandem ("≡", 2.5 by 2.25), A the first named.
    enum class Pair { Empty, WholeCoilAndTandem, TandemAndWholeCoil };
    Pair pair = Pair::Empty;
};

// Every row and alternative of the catalogue, in order.
std::vector<PairRowCase> PairRowCases(const PairRowCaseOptions& options = {});
// One row (1..561); alternative 0 for (a) or the only test, 1 for (b).
PairRowCase PairRowCaseOf(int row, int alternative = 0, const PairRowCaseOptions& options = {});
