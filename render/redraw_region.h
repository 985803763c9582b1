// The part of the experiment canvases a redraw repaints: a grid of 16-pixel cells over
// the canvas, marked by the boxes of what changed and of everything drawn over them.
#pragma once

#include <QRect>
#include <vector>

class RedrawRegion {
public:
    RedrawRegion(int width, int height);
    // Marks every cell a box touches (parts outside the canvas are dropped).
    void Add(const QRect& box);
    void Add(const std::vector<QRect>& boxes) {
        for (const QRect& b : boxes) Add(b);
    }
    // Some cell a box touches is marked.
    bool Touches(const QRect& box) const;
    bool Touches(const std::vector<QRect>& boxes) const;
    // The pixel lies in a marked cell.
    bool Contains(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        return cells_[static_cast<size_t>(y / 16) * columns_ + x / 16] != 0;
    }
    // Share of the canvas's cells marked, 0..1.
    double Coverage() const;
    // The marked cells as rectangles in canvas pixels (clipped to the canvas), each cell in
    // exactly one of them.
    std::vector<QRect> Rectangles() const;

private:
    bool CellRange(const QRect& box, int* c0, int* r0, int* c1, int* r1) const;
    int width_, height_, columns_, rows_, marked_ = 0;
    std::vector<char> cells_;
};
