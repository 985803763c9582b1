// The meter passes as they stood before they worked on indexes and per-node tables (and
// before their readings dropped rounding noise), kept as the reference the tests compare
// the solver's passes with.
#pragma once

#include <string>

#include "solver/solver.h"

namespace reference_meters {
void SolveIdealAmmeters(const NodeList& ammeterFreeNodes, const ResultList& results);
void CollectIdealVoltmeters(const ResultList& results, const NodeList& nodes,
                            NodeList& voltmeterNodes);
void ResolveVoltmeterPotentials(const NodeList& voltmeterNodes, const ResultList& results);
void MeasureResistanceWithMultimeter(const NodeList& nodes, ResultList& results);
void ContainsSource(const std::string& element, const PseudoList& pseudo, int& found);
}  // namespace reference_meters
