// The pieces of the full redraw that are pure functions of the model, apart from the
// painting itself (RedrawCanvas, app/services.h).
#pragma once

#include <string>
#include <vector>

#include "app/model.h"
#include "render/meter_geometry.h"

// The vertices of a wire path text ("x|y┇x|y┇..."), each coordinate read as a number and
// truncated toward zero. A vertex without "|" is skipped. Appends to `points`.
void ParseWirePath(const std::string& path, std::vector<PixelPoint>* points);

// Picture of a component drawn by slot alone: its slot of gComponentPictures and size.
// slot 0: nothing (a state or frame outside the table, a motor without its record) or a
// kind drawn otherwise (rheostat, meters, multimeter). A lamp's slot is read after
// RestLampOutsideCircuit.
struct PictureChoice {
    int slot = 0;
    int width = 0, height = 0;
};
PictureChoice ComponentPictureChoice(const ComponentRecord& c);

// A lamp outside every solved circuit goes dark, except a burned-out one while burning
// out is permanent (gLampDamageMode 0).
void RestLampOutsideCircuit(ComponentRecord& lamp, int lampDamageMode);

// The open dial window shows this meter (its name less "理想"); single-range meters
// have no dial window.
bool ShowsInDialWindow(const ComponentRecord& meter);

// Top-left corner of a component's label.
PixelPoint LabelPosition(const ComponentRecord& c);

// Whether the latest RedrawCanvas repainted only the cells where something changed.
bool LastRedrawWasPartial();
// The next RedrawCanvas repaints everything.
void ForgetPreviousRedraw();
