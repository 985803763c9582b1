// The part of the experiment canvases a redraw repaints: a grid of 16-pixel cells over
// the canvas, marked by the boxes of what changed and of everything drawn over them. The
// cells a wire reaches are kept as a region of their own too: its size does not grow with
// the wire's segments.
#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

class RedrawRegion {
public:
    static constexpr int kCell = 16;  // cells of kCell x kCell pixels from the top left
    RedrawRegion(int width, int height);
    // Marks every cell a box touches (parts outside the canvas are dropped).
    void Add(const QRect& box);
    void Add(const std::vector<QRect>& boxes) {
        for (const QRect& b : boxes) Add(b);
    }
    // Marks the cells marked in a region of the same size.
    void Add(const RedrawRegion& other);
    // Some cell a box touches is marked.
    bool Touches(const QRect& box) const;
    bool Touches(const std::vector<QRect>& boxes) const;
    // Some cell is marked in both (a region of the same size).
    bool Touches(const RedrawRegion& other) const;
    // The pixel lies in a marked cell.
    bool Contains(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        return Marked(static_cast<size_t>(y / kCell) * columns_ + x / kCell);
    }
    bool Empty() const { return marked_ == 0; }
    // Share of the canvas's cells marked, 0..1.
    double Coverage() const;
    // The marked cells as rectangles in canvas pixels (clipped to the canvas), each cell in
    // exactly one of them.
    std::vector<QRect> Rectangles() const;

private:
    bool CellRange(const QRect& box, int* c0, int* r0, int* c1, int* r1) const;
    bool Marked(size_t cell) const { return (cells_[cell / 64] >> (cell % 64)) & 1u; }
    int width_, height_, columns_, rows_, marked_ = 0;
    std::vector<uint64_t> cells_;  // a bit per cell, row by row
};
