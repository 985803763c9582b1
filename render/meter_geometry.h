// Geometry of the moving parts on the experiment canvas: the needle step of the five
// canvas meters, the multimeter's needle, its two sheared leads and its probes.
// Pure functions of their arguments (no toolkit header), so that they are testable
// against the design's numbers and usable by the multimeter window as well.
#pragma once

#include <string>
#include <vector>

#include "app/list.h"
#include "app/model.h"

// Needle step of a canvas meter in a solved circuit, from its kind, reading and range:
// ammeters and voltmeters -1..61 (0..60 on the scale), the galvanometer -31..31.
// A reading that cannot be placed on the scale (a range of 0, a non-finite quotient)
// leaves the needle at rest: step 0.
int NeedleStep(const std::string& kind, double reading, double range);
// The step the redraw gives a meter record: NeedleStep of its reading and range when it
// is in a solved circuit, else 0.
int NeedleStepOf(const ComponentRecord& meter);
// Reading and range of a meter record by its kind (current for "单流计", "单流表",
// "双流表"; voltage for "单压表", "双压表"). False for any other kind.
bool MeterReadingAndRange(const ComponentRecord& meter, double* reading, double* range);

// Picture slot of a meter face by kind ("单流计" 17 ... "双压表" 21), 0 for another kind.
int MeterFaceSlot(const std::string& kind);
struct NeedleSegment {
    bool drawn = false;  // false: the step lies outside the table
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The needle of DrawMeter in canvas pixels: the galvanometer's step is shifted by 30 and
// the row step + 2 of the table (four values per row) is offset by (x, y).
NeedleSegment MeterNeedleSegment(const List<int16_t>& table, const std::string& kind, int step,
                           int x, int y);

// The multimeter's deflection in degrees by selector position (0 for a position without
// a reading, for a position outside 1..20 and for a non-finite result).
double MultimeterDeflection(const ComponentRecord& m);
// Rest angle plus deflection, held to 219..321 degrees; a non-finite angle rests at 219.
double MultimeterAngle(const ComponentRecord& m);
// The visible part of the needle: from where its line crosses 12 pixels above the pivot
// (L + 69, T + 85) to its tip 65 pixels from the pivot.
NeedleSegment MultimeterNeedleSegment(int left, int top, double angleDegrees);

struct PixelPoint {
    int x = 0, y = 0;
};
// Canvas points of a lead: the stored curve (dx, dy pairs, `count` points) placed at the
// socket and sheared so that its last point follows the probe tip (px, py) away from
// the rest tip. Fewer than two points, or a curve shorter than its count, give none.
std::vector<PixelPoint> LeadPoints(const List<int16_t>& curve, int count, int left, int top,
                                  bool red, int px, int py);

struct ProbeLine {
    int r = 0, g = 0, b = 0;
    int width = 1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The five lines of a probe with its tip at (px, py), in drawing order.
std::vector<ProbeLine> ProbeLines(bool red, int px, int py);

// Selector and zero-adjuster pictures that the canvas multimeter shows: an index outside
// its table shows the off position (item 1).
int MultimeterSelectorItem(int state);
int MultimeterZeroKnobItem(int option);
