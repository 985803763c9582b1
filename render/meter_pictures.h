// The pictures with moving parts, painted onto "元件画板": a meter face with its needle,
// the rheostat with its slider, and the multimeter with its needle, leads and probes.
// The redraw, placement, the double-click swap of a meter and the motor tick call them.
#pragma once

#include <string>

// Face of the meter kind at (x, y) in 177 x 165 and the needle of the step ("单流计"
// -31..31 with 0 in the middle, the other kinds -1..61); a step outside the table paints
// the face alone. Leaves the pen at width 2, red.
void DrawMeter(const std::string& kind, int step, int x, int y);
// Rheostat body at (x, y) in 208 x 74 and its slider at contact position 0..100, with the
// slider's white left out so the body shows around it.
void DrawRheostatSlider(int x, int y, int position);
// The multimeter of gMultimeterIndex: body, selector, zero adjuster, needle, black lead
// and probe, red lead and probe. Draws nothing when the index names no component.
void DrawMultimeter();
