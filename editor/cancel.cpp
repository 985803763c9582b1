// Placeholders until canvas editing lands.
#include "app/services.h"

void OnDisplayCanvasLeftDown(int, int, int) {}
void OnDisplayCanvasLeftUp(int, int, int) {}
void OnDisplayCanvasMouseMove(int, int, int) {}
void OnDisplayCanvasDoubleClick(int, int, int) {}
void OnDisplayCanvasRightDown(int, int, int) {}
void CancelCanvasDrag() {}
