// Polylines whose covered pixels are kept between redraws. A drag redraws the whole
// experiment on every mouse move while almost no wire or lead changes, and stroking a
// wide pen along hundreds of vertices is what such a redraw would spend its time on. The
// first stroke of a polyline is drawn with the canvas pen onto a scratch canvas of the
// same size, in a colour no pixel there holds yet, which gives exactly the pixels a direct
// stroke gives (the pen is opaque and not anti-aliased); later ones set those pixels in
// the pen colour.
//
// The kept pixels have a budget. Polylines beyond it are stroked on the scratch canvas at
// every draw and not kept; where many of them are drawn together, the last is drawn first
// and a segment whose pixels all lie under polylines drawn after it is not stroked at all,
// nor one met before in the same drawing (wires that run over one another along the same
// vertices), so that thousands of long wires crossing the canvas cost little more than
// the few that cover it. Which polyline is on top at each pixel is told as well, so that
// a drag, which changes a few wires, repaints only the pixels they change.
#pragma once

#include <QPoint>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Canvas;
class RedrawRegion;

using MakePolylinePoints = std::function<void(std::vector<QPoint>&)>;

// Draws the polyline that `makePoints` gives with the canvas pen, as CanvasDrawPolyline
// would. `key` must determine the points; makePoints runs only for a key not kept with that
// pen.
void DrawPolylineCached(Canvas& c, const std::string& key, const MakePolylinePoints& makePoints);

// One of the polylines drawn one after another in a colour each (a Windows colour value).
struct PolylineInOrder {
    const std::string* key;
    int colour;
    MakePolylinePoints makePoints;
    bool reaches = true;  // false: nothing of it is drawn, it only counts as drawn
};

// Which polyline of a drawing in order is on top at each pixel of the canvas, so that the
// next drawing of the same polylines, a few of them changed, repaints only the pixels they
// change. A caller keeps it with the canvas.
struct PolylineOwners {
    int width = 0, height = 0;  // 0: tells nothing
    size_t count = 0;           // polylines
    // Per pixel, row by row: 1 + the polyline's index, 0 none. Only where `told`; a drawing in
    // order (of polylines whose strokes are kept) is drawn again to tell them when needed.
    bool told = false;
    std::vector<uint16_t> owner;
    // The polylines that changed in the latest of those redraws, the owner of each pixel
    // among the others, and the pixels where a changed one is on top.
    std::vector<char> changed;
    std::vector<uint16_t> others;
    std::vector<uint32_t> ofChanged;  // y << 16 | x
};
// Polylines beyond this many are not told apart.
inline constexpr size_t kMaxOwners = 65534;

// Draws the polylines in their order with the canvas pen, each in its colour, as
// DrawPolylineCached would one after another, and tells `owners` whose each pixel is. Each
// one given counts as drawn for ForgetUnusedPolylines, one under later ones too.
void DrawPolylinesCached(Canvas& c, const std::vector<PolylineInOrder>& lines, PolylineOwners* owners = nullptr);

// Draws again the polylines marked changed, where the canvas holds the drawing `owners`
// tells of, of the same polylines with only those different: the pixels come out as
// DrawPolylinesCached gives them, and only those that change are repainted and marked in
// `repainted`. False, with nothing drawn, where `owners` tells of no such drawing.
bool RedrawChangedPolylines(Canvas& c, const std::vector<PolylineInOrder>& lines, const std::vector<char>& changed,
                            PolylineOwners& owners, RedrawRegion* repainted);

// Forgets the polylines not drawn since the previous call (the full redraw calls it).
void ForgetUnusedPolylines();

// Pixels of all kept strokes (4 bytes each), and the budget they stay within: the
// program's is 16 MB of them. Tests set a small budget; 0 restores the program's.
size_t KeptStrokePixels();
size_t StrokePixelBudget();
void SetStrokePixelBudget(size_t pixels);
