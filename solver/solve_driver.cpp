// Placeholder until the solver lands.
#include "app/services.h"

void SolveCircuit() { RedrawCanvas(1, 1); }
