// What the solver and the loader call outside the pure code, for the fuzz target: the
// windows do not exist here, so writes to controls, timers, the canvas and message boxes
// go nowhere.
#include <string>

#include "app/model_queries.h"
#include "app/services.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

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
