// What every schematic layout is built from: the context of the element being laid out,
// the primitives child, wire and dot, and the mirror transforms. A layout draws its form
// ∧ (or form (f, 左)) in the context's coordinates; a form defined as a mirror is the same
// routine run on Mirrored(ctx) or VerticallyMirrored(ctx), and the primitives reflect
// every position, entry and side tag on the way to the canvas.
#pragma once

#include <string>
#include <vector>

#include "app/list.h"
#include "solver/passes.h"

// Shared by every call of one drawing (one call from the schematic builder).
struct SchematicDrawState {
    List<std::string>* attachNodes = nullptr;
    const PseudoList* pseudo = nullptr;
    // Records on the path from the outermost element to the one being drawn: a record
    // met again on its own path is a cycle and draws nothing, so the depth never exceeds
    // the number of records.
    std::vector<char> onPath;
};

enum class Entry { AsIs, Reversed };

struct LayoutContext {
    SchematicDrawState* state = nullptr;
    std::string name;         // the element's name
    std::string entrySuffix;  // "∧", "∨", "○", "◎" or "●"
    std::string composition;
    std::string tag;          // t
    std::string tag1, tag2;   // t1, t2: the tag split at "+"
    int markerMode = 0;
    int flipped = 0;          // the element's own (three-terminal forms)
    std::string sideTag;      // the element's own (three-terminal forms)
    double X = 0, Y = 0, W = 0, H = 0, M = 0;
    float u = 0, v = 0;       // pixels per layout unit
    float wE = 1, hE = 1;     // the element's size in layout units
    std::vector<std::string> parts;  // P1..Pn, see Part()
    bool mirror = false;      // reflect about the box's vertical centre line
    bool vmirror = false;     // reflect about the box's horizontal centre line
};

using LayoutRoutine = void (*)(const LayoutContext&);

// Rounds to a 32-bit float, as every stored size is.
inline float F32(double value) { return static_cast<float>(value); }

int PartCount(const LayoutContext& ctx);
// Pk (1-based); the empty text for a part that the composition does not have.
const std::string& Part(const LayoutContext& ctx, int k);
// Size in layout units of the element a terminal text names: the record selected by the
// number in a pseudo element's name, 1.0 for a component and for a number that selects
// no record.
float UnitsWide(const LayoutContext& ctx, const std::string& terminal);
float UnitsHigh(const LayoutContext& ctx, const std::string& terminal);
// wk = u x width units of Pk and hk = v x height units of Pk.
float PartWidth(const LayoutContext& ctx, int k);
float PartHeight(const LayoutContext& ctx, int k);

// Draws `terminal` (reversed: by its other terminal) in the box (x, y, w, h) by a
// recursive call, after the context's mirrors. The box's left edge is truncated to a whole
// pixel; a part that stands against the element's right edge gets the width that still
// reaches it, since boxes nested in boxes would otherwise lose a fraction at each level
// and leave a gap before the wire that meets the element there.
void Child(const LayoutContext& ctx, const std::string& terminal, Entry entry, double x,
           double y, double w, double h, int flipped = 0, const std::string& sideTag = "");
inline void Child(const LayoutContext& ctx, int k, Entry entry, double x, double y, double w,
                  double h, int flipped = 0, const std::string& sideTag = "") {
    Child(ctx, Part(ctx, k), entry, x, y, w, h, flipped, sideTag);
}
// A black one-pixel line; the pen is set here, whatever the children left.
void Wire(const LayoutContext& ctx, double x1, double y1, double x2, double y2);
struct Point { double x, y; };
void Polyline(const LayoutContext& ctx, std::initializer_list<Point> points);
// A junction dot: a point drawn with pen width 5, then pen width 0 again.
void Dot(const LayoutContext& ctx, double x, double y);

// Where a layout meets the slider terminal of a three-terminal part that it draws in the
// box (x, y, w, h) of form ∧, flipped (slider at the bottom edge) or not: the middle of the
// box's top or bottom edge as the part receives the box, truncated to whole pixels (and
// reflected first in a mirrored form), which is where the part's own slider lead ends.
// Where a unit is not a whole number of pixels, the middle of the untruncated box can lie
// a pixel beside it. Both are form ∧ coordinates aimed at the middle of the pixel, so that
// a wire drawn to them, reflected and truncated, ends on that pixel.
double SliderX(const LayoutContext& ctx, double x, double w);
double SliderY(const LayoutContext& ctx, double y, double h, int flipped);
// Whether two points of form ∧ land on one pixel of the form drawn.
bool SamePixel(const LayoutContext& ctx, Point a, Point b);

LayoutContext Mirrored(const LayoutContext& ctx);
LayoutContext VerticallyMirrored(const LayoutContext& ctx);

// Two-terminal layouts whose form ∨ is the mirror of form ∧: runs `formUp` by the entry
// suffix, and draws nothing for any other suffix.
void DrawFormUpOrMirror(const LayoutContext& ctx, LayoutRoutine formUp);

// The recursive drawing of one element, behind DrawSchematicElement.
void DrawElement(SchematicDrawState& state, const std::string& terminal, int x, int y,
                 float width, float height, int markerMode, int flipped,
                 const std::string& sideTag);

// Test seam: when set, every element call appends what it drew and which recorded canvas
// operations (platform/canvas.h CanvasRecorder) it made.
struct DrawnElement {
    std::string terminal;
    int x = 0, y = 0;
    float width = 0, height = 0;
    int markerMode = 0, flipped = 0;
    std::string sideTag;
    int depth = 0;
    bool real = false;       // a real component (no record)
    bool threeTerminal = false;
    size_t opBegin = 0, opEnd = 0;
};
extern std::vector<DrawnElement>* gDrawnElementLog;
