// The ideal-meter and ohmmeter passes start empty; the solve calls them at their places.
#include "solver/solver.h"

void SolveIdealAmmeters(const NodeList&, const ResultList&) {}
void CollectIdealVoltmeters(const ResultList&, const NodeList& nodes, NodeList& out) { out = nodes; }
void ResolveVoltmeterPotentials(const NodeList&, const ResultList&) {}
void MeasureResistanceWithMultimeter(const NodeList&, ResultList&) {}
