// What the solver, the loader and the schematic builder call outside the pure code, for
// the fuzz target: the windows do not exist here, so writes to controls, timers, the
// canvases and message boxes go nowhere.
#include <string>

#include "app/model_queries.h"
#include "app/services.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "schematic/schematic_services.h"

void SetControlText(const char*, const std::string&) {}
void SetTimerPeriod(const char*, int) {}
void SetWaitPointer(bool) {}
void RedrawCanvas(int, int) {}
int ShowMessageBox(const std::string&, const std::string&, int) { return 0; }

// The same as the program's own (app/model_queries.cpp, which needs the canvases).
std::string StripTerminalSuffix(const std::string& t) {
    if (t.size() <= 2) return std::string();
    return t.substr(0, t.size() - 2);
}

// The schematic is reduced but not drawn: the canvas and the drawing are never reached.
Canvas& NamedCanvas(const char*) {
    static Canvas none;
    return none;
}
int CanvasWidth(const Canvas&) { return 0; }
void CanvasClear(Canvas&) {}
void CanvasDrawLine(Canvas&, int, int, int, int) {}
void CanvasDrawEllipse(Canvas&, int, int, int, int) {}
void CanvasWriteText(Canvas&, int, int, const std::string&) {}
void DrawSchematicElement(std::string&, List<std::string>&, int, PseudoList&, int, int, float, float, int,
                          int, int, int, std::string&, int) {}
