// The rheostat-pair pass and its steps, for the schematic, the tests and the benchmarks.
#pragma once

#include "schematic/rheostat_pair/pair_catalogue.h"

// The whole pass: every ordered pair of three-terminal elements against the catalogue,
// restarting after each rewrite; 1 when it rewrote anything.
int RunRheostatPairPass(NodeList& nodes, PseudoList& records, int& counter);

// The index (0-based) in PairCatalogue() of the first row that holds for the relations, or
// -1; `alternative` receives the first alternative of that row that holds.
int FindPairRow(const PairRelations& r, int* alternative);
// The common action of a row: counter raised, record appended (a copy of `work` after its
// name, sizes, composition and tag are set), and the node texts rewritten.
void ApplyPairRow(const PairRowProgram& row, int alternative, const PairRelations& r,
                  NodeList& nodes, PseudoList& records, int& counter, PseudoElement& work);
