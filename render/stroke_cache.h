// Polylines whose covered pixels are kept between redraws. A drag redraws the whole
// experiment on every mouse move while almost no wire or lead changes, and stroking a
// wide pen along hundreds of vertices is what such a redraw would spend its time on. The
// first stroke of a polyline is drawn with the canvas pen onto a white scratch canvas of
// the same size, which gives exactly the pixels a direct stroke gives (the pen is opaque
// and not anti-aliased); later ones set those pixels in the pen colour.
#pragma once

#include <QPoint>
#include <functional>
#include <string>
#include <vector>

struct Canvas;

// Draws the polyline that `makePoints` gives with the canvas pen, as CanvasDrawPolyline
// would. `key` must determine the points; makePoints runs only for a key not kept.
void DrawPolylineCached(Canvas& c, const std::string& key,
                        const std::function<void(std::vector<QPoint>&)>& makePoints);
// As DrawPolylineCached, setting only the pixels that lie in `within`.
class RedrawRegion;
void DrawPolylineCachedWithin(Canvas& c, const std::string& key,
                              const std::function<void(std::vector<QPoint>&)>& makePoints,
                              const RedrawRegion& within);
// Forgets the polylines not drawn since the previous call (the full redraw calls it).
void ForgetUnusedPolylines();
