// Entry points that the subsystems offer each other. Each is defined once, in the folder
// named beside it; the model's own queries are in app/model_queries.h.
#pragma once

#include <string>

class QWidget;

// app/: makes the select tool current from code (a right press on the canvas with no wire
// pending, a refused placement or wire press); defined in app/tools.cpp.
void SwitchToSelectTool();

// render/: the single full repaint of the experiment area.
void RedrawCanvas(int afterSolve, int second);

// solver/: solves the circuit held in the model and ends with its own redraw.
void SolveCircuit();

// render/: one tick of the motor timer "电机时钟"; and the needle table and probe-lead
// curves that the main window loads at its first activation.
void OnMotorTimer();
void LoadMeterTables();
// render/: what the hint box says of the component at `index` (1-based), without the
// leading spaces: its piece of the last composed status while gLastStatus still holds that
// status, otherwise (and for components without a piece) empty.
std::string ComponentReadingText(int index);

// editor/: the handlers of the experiment canvas "显示画板" (x, y in canvas pixels; mask
// 1 Ctrl, 2 Shift, 4 Alt), and the cancel that the main window's hover handlers call: it
// abandons a wire being drawn and ends a component or wire-end drag where the last move
// left it.
void OnDisplayCanvasLeftDown(int x, int y, int mask);
void OnDisplayCanvasLeftUp(int x, int y, int mask);
void OnDisplayCanvasMouseMove(int x, int y, int mask);
void OnDisplayCanvasDoubleClick(int x, int y, int mask);
void OnDisplayCanvasRightDown(int x, int y, int mask);
void CancelCanvasDrag();
// The width and height of the box in which the delete tool and the double click find the
// component at `index` (1-based); false for a kind without one.
bool ComponentPictureSize(int index, int* width, int* height);

// panels/: the settings panel and the instrument windows.
void ShowComponentSettings(int index);
void DrawEnlargedDial(const std::string& kind, double range, double reading);
void RedrawMultimeterWindow();
// Closing from outside: each clears its window's open flag and the name it shows, then
// closes the window (a no-op when it is not open).
void CloseDialWindow();
void CloseResistanceBoxWindow();
void CloseMultimeterWindow();
// The right release on "显示画板" (opens or retargets the instrument windows).
void OnCanvasRightUp(int x, int y, int mask);
// Connects the settings panel's controls (inside the main window) to their handlers.
void BindSettingsPanel(QWidget* mainWindow);
// The component at `index` (1-based) as the panel shows it: its name with every "理想"
// removed, and its category ("通用直流电源", "双量程电流表", ...; empty for an unknown kind).
std::string PanelNameText(int index);
std::string PanelCategoryText(int index);
// The double click on the hidden-value switch "问对框": hides or shows the selected
// component's values.
void OnUnknownValueBoxDoubleClick();

// files/: the file commands of the menus, toolbar and exit path.
void OnNewExperimentMenu();
void OnOpenExperimentMenu();
void OpenExperimentFile();
int SaveExperimentAs();  // 1 saved, 0 cancelled or failed
// The save question of New, Open and Exit when the experiment is modified: true when the
// command may go on (saved, answered No, or nothing to save).
bool OfferToSaveExperiment();
void SaveSimulationPicture();

// schematic/builder/: the schematic window and its generation.
int GenerateSchematic();          // 0 when a diagram was drawn
void LoadSchematicWindow();       // opens the modeless window; its creation generates
void RestoreSchematicWindow();    // back to normal state when minimised, and to the front
