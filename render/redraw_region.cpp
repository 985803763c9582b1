/*
 * Keeps one bit per 16-pixel cell of the canvas, row by row, plus a running count of marked cells,
 * so Empty and Coverage need no scan. Boxes are clipped to the canvas and turned into inclusive
 * cell ranges by CellRange, which both Add and Touches use. The region-to-region Add and Touches
 * work a 64-bit word at a time and do nothing, or answer false, when the grids differ in size.
 * Rectangles turns the bits back into pixel rectangles by joining equal row runs downward.
 */
#include "render/redraw_region.h"

#include <algorithm>
#include <bit>

// Width and height are at least 1, so there is at least one cell and Coverage never divides by
// zero. Example: a 100x40 canvas gives (100+15)/16 = 7 columns and 3 rows, so 21 cells fit in one
// word; bits 21 to 63 stay zero.
RedrawRegion::RedrawRegion(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      columns_((width_ + kCell - 1) / kCell),
      rows_((height_ + kCell - 1) / kCell),
      cells_((static_cast<size_t>(columns_) * rows_ + 63) / 64, 0) {}

// QRect's right() and bottom() are inclusive, so a box at x 0 of width 16 gives c0 = c1 = 0, while
// width 17 reaches column 1. On false the outputs are left unset.
bool RedrawRegion::CellRange(const QRect& box, int* c0, int* r0, int* c1, int* r1) const {
    const QRect r = box.intersected(QRect(0, 0, width_, height_));
    if (r.isEmpty()) return false;
    *c0 = r.left() / kCell;
    *r0 = r.top() / kCell;
    *c1 = r.right() / kCell;
    *r1 = r.bottom() / kCell;
    return true;
}

void RedrawRegion::Add(const QRect& box) {
    int c0, r0, c1, r1;
    if (!CellRange(box, &c0, &r0, &c1, &r1)) return;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const size_t cell = static_cast<size_t>(r) * columns_ + c;
            uint64_t& word = cells_[cell / 64];
            const uint64_t bit = uint64_t{1} << (cell % 64);
            // Counting only bits that were clear keeps marked_ equal to the set bits when boxes
            // overlap.
            if (!(word & bit)) ++marked_;
            word |= bit;
        }
}

void RedrawRegion::Add(const RedrawRegion& other) {
    if (other.columns_ != columns_ || other.rows_ != rows_) return;
    // The count is rebuilt after the OR because cells marked in both regions would otherwise be
    // counted twice.
    marked_ = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i] |= other.cells_[i];
        marked_ += std::popcount(cells_[i]);
    }
}

bool RedrawRegion::Touches(const QRect& box) const {
    int c0, r0, c1, r1;
    if (!CellRange(box, &c0, &r0, &c1, &r1)) return false;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (Marked(static_cast<size_t>(r) * columns_ + c)) return true;
    return false;
}

bool RedrawRegion::Touches(const RedrawRegion& other) const {
    // Add never sets bits past the last cell, so those bits are zero in both regions and the
    // word-wise AND cannot report a cell that does not exist.
    if (other.columns_ != columns_ || other.rows_ != rows_) return false;
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] & other.cells_[i]) return true;
    return false;
}

bool RedrawRegion::Touches(const std::vector<QRect>& boxes) const {
    for (const QRect& b : boxes)
        if (Touches(b)) return true;
    return false;
}

// The constructor makes columns_ * rows_ at least 1.
double RedrawRegion::Coverage() const {
    return static_cast<double>(marked_) / (static_cast<double>(columns_) * rows_);
}

std::vector<QRect> RedrawRegion::Rectangles() const {
    // Runs of marked cells along each row, a run continued downward while the rows below
    // have the same run.
    struct Run {
        int c0, c1, r0, r1;
    };
    std::vector<Run> done, open;
    for (int r = 0; r < rows_; ++r) {
        std::vector<Run> row;
        for (int c = 0; c < columns_;) {
            if (!Marked(static_cast<size_t>(r) * columns_ + c)) {
                ++c;
                continue;
            }
            int e = c;
            while (e + 1 < columns_ && Marked(static_cast<size_t>(r) * columns_ + e + 1)) ++e;
            row.push_back({c, e, r, r});
            c = e + 1;
        }
        std::vector<Run> next;
        for (Run& run : row) {
            // A run continues an open one only with exactly the same first and last column. The
            // matched open run is moved to next, so it cannot also continue a second run of this
            // row. Example: columns 2 to 4 marked in rows 0 and 1, and columns 2 to 3 in row 2,
            // give (32,0,48,32) and (32,32,32,16).
            auto same = std::find_if(open.begin(), open.end(), [&](const Run& o) {
                return o.c0 == run.c0 && o.c1 == run.c1;
            });
            if (same != open.end()) {
                same->r1 = r;
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back(run);
            }
        }
        // Open runs not continued by this row are finished.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    std::vector<QRect> out;
    out.reserve(done.size());
    // The last column or row can reach past the canvas when its size is not a multiple of 16,
    // hence the clip.
    for (const Run& run : done)
        out.push_back(QRect(run.c0 * kCell, run.r0 * kCell, (run.c1 - run.c0 + 1) * kCell,
                            (run.r1 - run.r0 + 1) * kCell)
                          .intersected(QRect(0, 0, width_, height_)));
    return out;
}
