// Placeholder until canvas editing lands.
#include "app/services.h"

void CancelCanvasDrag() {}
