#include "render/stroke_cache.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <climits>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/canvas.h"
#include "render/redraw_region.h"

namespace {

// 16 MB of pixels: several times what the wires and leads of 2000 hand-drawn wires cover
// on a maximised canvas; a dozen or two wires that each cross the canvas 200 times. Beyond
// it the first drawing of such wires costs more than their strokes save later.
constexpr size_t kDefaultPixelBudget = size_t{4} << 20;
// Past this many polylines a drawing in order tells the owners of the pixels.
constexpr size_t kOwnersInOrder = 256;
// The cells whose open pixels the front-to-back drawing counts, to pass over those with
// none: the redraw's cells.
constexpr int kCell = RedrawRegion::kCell;

// Directed segments met in one drawing. The same segment strokes the same pixels wherever
// it comes, so that one met again is stroked, or looked at, only once: wires that run over
// one another along the same vertices cost what one of them costs.
class SegmentSet {
public:
    // Empties the set and keeps its room: the slots of earlier uses count as free.
    void Clear() {
        count_ = 0;
        if (++use_ != 0) return;
        std::fill(slots_.begin(), slots_.end(), Slot{});
        use_ = 1;
    }
    bool Contains(QPoint a, QPoint b) const {
        if (slots_.empty()) return false;
        for (size_t i = Hash(a, b) & (slots_.size() - 1); slots_[i].use == use_; i = (i + 1) & (slots_.size() - 1))
            if (slots_[i].Is(a, b)) return true;
        return false;
    }
    // Adds a -> b; false when it was there already.
    bool Insert(QPoint a, QPoint b) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        for (size_t i = Hash(a, b) & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.use != use_) {
                slot = {a.x(), a.y(), b.x(), b.y(), use_};
                ++count_;
                return true;
            }
            if (slot.Is(a, b)) return false;
        }
    }

private:
    struct Slot {
        int ax = 0, ay = 0, bx = 0, by = 0;
        uint32_t use = 0;  // the use of the set it holds a segment of
        bool Is(QPoint a, QPoint b) const { return ax == a.x() && ay == a.y() && bx == b.x() && by == b.y(); }
    };
    static size_t Hash(QPoint a, QPoint b) {
        const uint64_t first = uint64_t{static_cast<uint32_t>(a.x())} << 32 | static_cast<uint32_t>(a.y());
        const uint64_t second = uint64_t{static_cast<uint32_t>(b.x())} << 32 | static_cast<uint32_t>(b.y());
        const uint64_t h = first * 0x9E3779B97F4A7C15u ^ (second + 0x632BE59BD9B4E019u) * 0xC2B2AE3D27D4EB4Fu;
        return static_cast<size_t>(h ^ h >> 29);
    }
    void Grow() {
        std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
        old.swap(slots_);
        const uint32_t use = use_;
        use_ = 1;
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.use == use) Insert(QPoint(slot.ax, slot.ay), QPoint(slot.bx, slot.by));
    }
    std::vector<Slot> slots_;
    uint32_t use_ = 1;
    size_t count_ = 0;
};

struct CoveredPixels {
    std::vector<uint32_t> pixels;  // y << 16 | x, inside the canvas
    int left = 0, top = 0, right = -1, bottom = -1;  // the box of the pixels
    int penWidth = 0, penStyle = 0;  // shape the stroke as much as the points do
    bool used = false;
    unsigned long long drawing = 0;  // the last drawing that set its pixels
};

struct StrokeCache {
    int width = 0, height = 0;
    std::unordered_map<std::string, CoveredPixels> strokes;
    size_t pixelCount = 0;  // of all strokes
    size_t budget = kDefaultPixelBudget;
    unsigned long long drawings = 0;
    // Each batch of strokes is made in a colour of its own, which no pixel holds before, so
    // that what it covered is told apart without whitening the canvas again.
    Canvas scratch;
    int ink = 0;  // the colour of the latest batch, a Windows colour value
    std::vector<uint32_t> pixels;
    // The segments of a drawing and of a polyline, kept with their room between uses.
    SegmentSet drawingSegments, polylineSegments;
};

StrokeCache& Cache() {
    static StrokeCache cache;
    return cache;
}

// The centres of the pixels a stroke sets lie within this distance of its ideal segment
// while its vertices lie within kNearLimit of the origin: the toolkit's strokes of widths 1
// to 3 reach w / 2 + 0.21 (a square cap's corner at width 1) and up to 0.03 more the
// farther the vertices lie up to there; beyond it they stray further (tens of pixels at
// 2^24), so that what a far segment covers is read from the whole canvas.
double Reach(const Canvas& c) { return std::max(1, c.penWidth) / 2.0 + 0.75; }
constexpr int kNearLimit = 16384;
// Segments no longer than this either way are read back from their boxes.
constexpr int kShort = 8;

bool IsFar(QPoint a, QPoint b) {
    return std::max({std::abs(static_cast<long long>(a.x())), std::abs(static_cast<long long>(a.y())),
                     std::abs(static_cast<long long>(b.x())), std::abs(static_cast<long long>(b.y()))}) >
           kNearLimit;
}

// Floor and ceiling of a value well inside the int range.
int Floor(double v) {
    const int i = static_cast<int>(v);
    return i - (v < i ? 1 : 0);
}
int Ceil(double v) {
    const int i = static_cast<int>(v);
    return i + (v > i ? 1 : 0);
}

// The pixels near a segment whose vertices lie within kNearLimit: those whose centres lie
// within `reach` of it, and a few more (cheaper): those within reach across its line and
// no further than reach beyond either end along it. On each row these are the columns
// between two pairs of bounds that move linearly with the row. The segment is clipped
// first to the canvas grown by more than `reach`, so that every value below stays small.
class SegmentBand {
public:
    SegmentBand(QPoint a, QPoint b, double reach, int width, int height) {
        const double lowX = -reach - 2, lowY = -reach - 2, highX = width + reach + 2, highY = height + reach + 2;
        double t0 = 0, t1 = 1;
        const double ax = a.x(), ay = a.y(), dx = double(b.x()) - ax, dy = double(b.y()) - ay;
        auto clip = [&](double p, double q) {  // keeps the part where p * t <= q
            if (p == 0) return q >= 0;
            const double t = q / p;
            if (p < 0) t0 = std::max(t0, t); else t1 = std::min(t1, t);
            return t0 <= t1;
        };
        if (!(clip(-dx, ax - lowX) && clip(dx, highX - ax) && clip(-dy, ay - lowY) && clip(dy, highY - ay)))
            return;
        const double x0 = ax + t0 * dx, y0 = ay + t0 * dy, x1 = ax + t1 * dx, y1 = ay + t1 * dy;
        const double ex = x1 - x0, ey = y1 - y0, length2 = ex * ex + ey * ey, length = std::sqrt(length2);
        // Across: |(p - a) x e| <= reach |e|; along: -reach |e| <= (p - a) . e <= |e|^2 + reach |e|.
        if (length == 0) {
            across_ = {x0 - reach, 0, x0 + reach, 0};
            along_ = {-kNone, 0, kNone, 0};
        } else {
            if (ey != 0) {
                const double slope = ex / ey, half = reach * length / std::fabs(ey);
                across_ = {x0 - y0 * slope - half, slope, x0 - y0 * slope + half, slope};
            } else {
                across_ = {-kNone, 0, kNone, 0};
            }
            if (ex != 0) {
                const double slope = -ey / ex;
                const double p = x0 + (y0 * ey - reach * length) / ex, q = x0 + (y0 * ey + length2 + reach * length) / ex;
                along_ = ex > 0 ? Bounds{p, slope, q, slope} : Bounds{q, slope, p, slope};
            } else {
                along_ = {-kNone, 0, kNone, 0};
            }
        }
        // The rows within reach of the ends' heights (which alone bound a level segment's
        // band across).
        top_ = std::max(0, Floor(std::min(y0, y1) - reach - 0.5));
        bottom_ = std::min(height - 1, Ceil(std::max(y0, y1) + reach));
    }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    // Calls row(y, left, right) with the columns (clipped to 0..maxX) of each row top..bottom
    // that has some, while it returns true; false when it returned false.
    template <typename Row>
    bool ForRows(int top, int bottom, int maxX, Row row) const {
        const double yc = top + 0.5;
        double acrossLow = across_.Low(yc), acrossHigh = across_.High(yc);
        double alongLow = along_.Low(yc), alongHigh = along_.High(yc);
        for (int y = top; y <= bottom; ++y) {
            int left, right;
            if (PixelColumns(std::max(acrossLow, alongLow), std::min(acrossHigh, alongHigh), maxX, &left, &right) &&
                !row(y, left, right))
                return false;
            acrossLow += across_.lowSlope;
            acrossHigh += across_.highSlope;
            alongLow += along_.lowSlope;
            alongHigh += along_.highSlope;
        }
        return true;
    }
    // The pixel (x within 0..maxX) lies in the band.
    bool Contains(int x, int y, int maxX) const {
        if (y < top_ || y > bottom_) return false;
        const double yc = y + 0.5;
        int left, right;
        return PixelColumns(std::max(across_.Low(yc), along_.Low(yc)), std::min(across_.High(yc), along_.High(yc)),
                            maxX, &left, &right) &&
               x >= left && x <= right;
    }
    // Columns that hold those of every row top..bottom: each bound at its farthest over them.
    bool ColumnsAround(int top, int bottom, int maxX, int* left, int* right) const {
        const double t = top + 0.5, b = bottom + 0.5;
        return PixelColumns(std::max(std::min(across_.Low(t), across_.Low(b)), std::min(along_.Low(t), along_.Low(b))),
                            std::min(std::max(across_.High(t), across_.High(b)), std::max(along_.High(t), along_.High(b))),
                            maxX, left, right);
    }

private:
    static constexpr double kNone = 1e9;
    // Columns from low + lowSlope * y to high + highSlope * y at the height y.
    struct Bounds {
        double low, lowSlope, high, highSlope;
        double Low(double y) const { return low + lowSlope * y; }
        double High(double y) const { return high + highSlope * y; }
    };
    // The pixels whose centres lie in l..h.
    static bool PixelColumns(double l, double h, int maxX, int* left, int* right) {
        if (!(l <= h)) return false;
        *left = std::max(0, Ceil(std::max(l, -kNone) - 0.5));
        *right = std::min(maxX, Floor(std::min(h, kNone) - 0.5));
        return *left <= *right;
    }

    Bounds across_{}, along_{};
    int top_ = 0, bottom_ = -1;
};

QRgb Colour(int winColour) { return WinColourToQColor(winColour).rgb(); }

// Starts a batch of strokes in a colour no pixel of the scratch canvas holds; the canvas
// is whitened only when the colours run out. Returns the colour as the pixels hold it.
QRgb NewInk() {
    StrokeCache& cache = Cache();
    if (++cache.ink >= 0xFFFFFF) {  // white is never ink
        CanvasClear(cache.scratch);
        cache.ink = 1;
    }
    return Colour(cache.ink) & 0xFFFFFFu;
}

// Strokes segments first..last-1 (segment i runs from point i to point i + 1) on the
// scratch canvas in the batch's colour, as CanvasDrawPolyline strokes them.
void StrokeOnScratch(const Canvas& c, const std::vector<QPoint>& points, size_t first, size_t last) {
    Canvas& s = Cache().scratch;
    s.penStyle = c.penStyle;
    s.penWidth = c.penWidth;
    s.penColour = Cache().ink;
    s.antialias = false;
    CanvasDrawPolyline(s, points.data() + first, static_cast<int>(last - first + 1));
}

// A bit per pixel of a canvas, row by row.
class PixelBits {
public:
    PixelBits(int width, int height, bool all)
        : words_((static_cast<size_t>(width) + 63) / 64), bits_(words_ * height, all ? ~uint64_t{0} : 0) {}
    bool Get(int x, int y) const { return (bits_[static_cast<size_t>(y) * words_ + (x >> 6)] >> (x & 63)) & 1u; }
    // Sets the bit; false when it was set.
    bool Set(int x, int y) {
        uint64_t& word = bits_[static_cast<size_t>(y) * words_ + (x >> 6)];
        const uint64_t bit = uint64_t{1} << (x & 63);
        if (word & bit) return false;
        word |= bit;
        return true;
    }
    // Clears the bit; false when it was clear.
    bool Clear(int x, int y) {
        uint64_t& word = bits_[static_cast<size_t>(y) * words_ + (x >> 6)];
        const uint64_t bit = uint64_t{1} << (x & 63);
        if (!(word & bit)) return false;
        word &= ~bit;
        return true;
    }
    // Calls f(x) for each clear bit left..right of row y, a word at a time.
    template <typename F>
    void ForEachClear(int y, int left, int right, F f) const {
        const uint64_t* row = &bits_[static_cast<size_t>(y) * words_];
        for (int k = left >> 6; k <= right >> 6; ++k) {
            uint64_t clear = ~row[k];
            if (k == left >> 6) clear &= ~uint64_t{0} << (left & 63);
            if (k == right >> 6) clear &= ~uint64_t{0} >> (63 - (right & 63));
            while (clear) {
                f(k * 64 + std::countr_zero(clear));
                clear &= clear - 1;
            }
        }
    }
    // Bits left..right of row y are all set.
    bool AllSet(int y, int left, int right) const {
        const uint64_t* row = &bits_[static_cast<size_t>(y) * words_];
        const int first = left >> 6, last = right >> 6;
        const uint64_t low = ~uint64_t{0} << (left & 63), high = ~uint64_t{0} >> (63 - (right & 63));
        if (first == last) return (row[first] & (low & high)) == (low & high);
        if ((row[first] & low) != low || (row[last] & high) != high) return false;
        for (int k = first + 1; k < last; ++k)
            if (row[k] != ~uint64_t{0}) return false;
        return true;
    }

private:
    size_t words_;
    std::vector<uint64_t> bits_;
};

// Per square of a grid over the canvas, a count of pixels and a bit for any.
class GridCounts {
public:
    // Squares of 1 << shift pixels a side.
    GridCounts(int width, int height, int shift)
        : shift_(shift),
          columns_(((width - 1) >> shift) + 1),
          words_((static_cast<size_t>(columns_) + 63) / 64),
          count_(static_cast<size_t>(columns_) * (((height - 1) >> shift) + 1), 0),
          bits_(words_ * (((height - 1) >> shift) + 1), 0) {}
    // The square's column or row of a pixel's.
    int Of(int v) const { return v >> shift_; }
    void Add(int x, int y, int n) {
        const int r = y >> shift_, col = x >> shift_;
        int& count = count_[static_cast<size_t>(r) * columns_ + col];
        if (count == 0 && n > 0) bits_[r * words_ + col / 64] |= uint64_t{1} << (col % 64);
        count += n;
        if (count == 0) bits_[r * words_ + col / 64] &= ~(uint64_t{1} << (col % 64));
    }
    // Calls f(column, row) for each square with a count.
    template <typename F>
    void ForEach(F f) const {
        for (size_t k = 0; k < bits_.size(); ++k)
            for (uint64_t word = bits_[k]; word; word &= word - 1)
                f(static_cast<int>(k % words_ * 64 + std::countr_zero(word)), static_cast<int>(k / words_));
    }
    // Some square of row r among columns c0..c1 has a count.
    bool Any(int r, int c0, int c1) const {
        const uint64_t* row = &bits_[static_cast<size_t>(r) * words_];
        const int first = c0 >> 6, last = c1 >> 6;
        const uint64_t low = ~uint64_t{0} << (c0 & 63), high = ~uint64_t{0} >> (63 - (c1 & 63));
        if (first == last) return row[first] & low & high;
        if (row[first] & low) return true;
        for (int k = first + 1; k < last; ++k)
            if (row[k]) return true;
        return row[last] & high;
    }

private:
    int shift_, columns_;
    size_t words_;
    std::vector<int> count_;
    std::vector<uint64_t> bits_;
};

// The pixels a drawing from the last polyline to the first has still to set ("open"): a
// bit per pixel set, and the open pixels counted per cell of the canvas, per square of
// 4 x 4 cells and per quarter of a cell a side, so that whole squares, cells and quarters
// are passed over (long wires that run over one another close whole quarters of cells
// that the edges of what they cover leave open).
class OpenPixels {
public:
    static constexpr int kSquare = 4 * kCell, kQuarter = kCell / 4;
    // Every pixel open, or none.
    OpenPixels(int width, int height, bool all)
        : set_(width, height, !all), cells_(width, height, std::countr_zero(unsigned{kCell})),
          squares_(width, height, std::countr_zero(unsigned{kSquare})),
          quarters_(width, height, std::countr_zero(unsigned{kQuarter})) {
        if (!all) return;
        left_ = top_ = 0;
        right_ = width - 1;
        bottom_ = height - 1;
        for (GridCounts* grid : {&cells_, &squares_, &quarters_}) {
            const int size = grid == &cells_ ? kCell : grid == &squares_ ? kSquare : kQuarter;
            for (int y = 0; y < height; y += size)
                for (int x = 0; x < width; x += size)
                    grid->Add(x, y, (std::min(width, x + size) - x) * (std::min(height, y + size) - y));
        }
        total_ = static_cast<long long>(width) * height;
    }
    long long Count() const { return total_; }
    void Open(int x, int y) {
        if (!set_.Clear(x, y)) return;
        left_ = std::min(left_, x);
        right_ = std::max(right_, x);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
        cells_.Add(x, y, 1);
        squares_.Add(x, y, 1);
        quarters_.Add(x, y, 1);
        ++total_;
    }
    // Closes the pixel; false when it was not open.
    bool Take(int x, int y) {
        if (!set_.Set(x, y)) return false;
        cells_.Add(x, y, -1);
        squares_.Add(x, y, -1);
        quarters_.Add(x, y, -1);
        --total_;
        return true;
    }
    const PixelBits& Set() const { return set_; }
    // The box meets the box of the pixels opened (which does not shrink as they close).
    bool Near(int left, int top, int right, int bottom) const {
        return left <= right_ && right >= left_ && top <= bottom_ && bottom >= top_;
    }
    // The open pixels (y << 16 | x), for when they are few.
    void List(int width, int height, std::vector<uint32_t>* out) const {
        out->clear();
        cells_.ForEach([&](int col, int row) {
            for (int y = row * kCell; y < std::min(height, row * kCell + kCell); ++y)
                set_.ForEachClear(y, col * kCell, std::min(width, col * kCell + kCell) - 1,
                                  [&](int x) { out->push_back(static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x)); });
        });
    }
    const GridCounts& Cells() const { return cells_; }
    const GridCounts& Squares() const { return squares_; }
    const GridCounts& Quarters() const { return quarters_; }

private:
    PixelBits set_;
    GridCounts cells_, squares_, quarters_;
    long long total_ = 0;
    int left_ = INT_MAX, top_ = INT_MAX, right_ = -1, bottom_ = -1;
};

// Calls row(y, left, right) for the rows of the band top..bottom, while it returns true,
// passing over those where `open` (unless nullptr) has no pixel open in the band's columns:
// first by squares of cells, then by cells, then by quarters of cells. False when row
// returned false.
template <typename Row>
bool ForOpenRows(const SegmentBand& band, int top, int bottom, int maxX, const OpenPixels* open, Row row) {
    if (!open) return band.ForRows(top, bottom, maxX, row);
    auto any = [&](const GridCounts& grid, int t, int b) {
        int left, right;
        return band.ColumnsAround(t, b, maxX, &left, &right) && grid.Any(grid.Of(t), grid.Of(left), grid.Of(right));
    };
    for (int t = top; t <= bottom; t = (t / OpenPixels::kSquare + 1) * OpenPixels::kSquare) {
        const int b = std::min(bottom, (t / OpenPixels::kSquare + 1) * OpenPixels::kSquare - 1);
        if (!any(open->Squares(), t, b)) continue;
        for (int ct = t; ct <= b; ct = (ct / kCell + 1) * kCell) {
            const int cb = std::min(b, (ct / kCell + 1) * kCell - 1);
            if (!any(open->Cells(), ct, cb)) continue;
            for (int qt = ct; qt <= cb; qt = (qt / OpenPixels::kQuarter + 1) * OpenPixels::kQuarter) {
                const int qb = std::min(cb, (qt / OpenPixels::kQuarter + 1) * OpenPixels::kQuarter - 1);
                if (any(open->Quarters(), qt, qb) && !band.ForRows(qt, qb, maxX, row)) return false;
            }
        }
    }
    return true;
}

// Calls row(y, left, right) for the pixels of the scratch canvas that the strokes of the
// segments for which stroked(i) holds may have covered: the band around each, unless one
// of them lies far, then all of the canvas; where `open` is given, only those rows of it
// that hold open pixels. Bands may overlap.
template <typename Stroked, typename Row>
void ForStrokeRows(const Canvas& c, const std::vector<QPoint>& points, Stroked stroked, const OpenPixels* open,
                   Row row) {
    const Canvas& s = Cache().scratch;
    const int maxX = s.image.width() - 1, maxY = s.image.height() - 1;
    const double reach = Reach(c);
    bool far = false;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (!stroked(i)) continue;
        if (IsFar(points[i], points[i + 1])) {
            far = true;
            continue;
        }
        const QPoint a = points[i], b = points[i + 1];
        if (std::abs(b.x() - a.x()) <= kShort && std::abs(b.y() - a.y()) <= kShort) {
            // A short segment (a hand-drawn wire is made of them): its box is read.
            const int grow = Ceil(reach);
            const int left = std::max(0, std::min(a.x(), b.x()) - grow);
            const int right = std::min(maxX, std::max(a.x(), b.x()) + grow);
            for (int y = std::max(0, std::min(a.y(), b.y()) - grow); y <= std::min(maxY, std::max(a.y(), b.y()) + grow); ++y)
                if (left <= right) row(y, left, right);
            continue;
        }
        const SegmentBand band(a, b, reach, maxX + 1, maxY + 1);
        ForOpenRows(band, band.Top(), band.Bottom(), maxX, open, [&](int y, int left, int right) {
            row(y, left, right);
            return true;
        });
    }
    if (far)
        for (int y = 0; y <= maxY; ++y)
            if (!open || open->Cells().Any(y / kCell, 0, maxX / kCell)) row(y, 0, maxX);
}

// The rows of the scratch canvas.
class ScratchRows {
public:
    ScratchRows() : bits_(Cache().scratch.image.bits()), stride_(Cache().scratch.image.bytesPerLine()) {}
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

private:
    uchar* bits_;
    qsizetype stride_;
};

// Strokes the segments i for which stroked[i] is set, neighbours in one run.
void StrokeSegments(const Canvas& c, const std::vector<QPoint>& points, const std::vector<char>& stroked) {
    for (size_t i = 0; i < stroked.size();) {
        if (!stroked[i]) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end + 1 < stroked.size() && stroked[end + 1]) ++end;
        StrokeOnScratch(c, points, i, end + 1);
        i = end + 1;
    }
}

// Every pixel the polyline covers, in cache.pixels, each of its segments stroked once
// (a wire drawn to and fro repeats them); they are added to `met` as well.
void Rasterise(const Canvas& c, const std::vector<QPoint>& points, SegmentSet* met) {
    StrokeCache& cache = Cache();
    cache.pixels.clear();
    if (points.size() < 2) return;
    SegmentSet& own = cache.polylineSegments;
    own.Clear();
    std::vector<char> stroked(points.size() - 1);
    for (size_t i = 0; i < stroked.size(); ++i) {
        stroked[i] = own.Insert(points[i], points[i + 1]) ? 1 : 0;
        if (met) met->Insert(points[i], points[i + 1]);
    }
    const QRgb ink = NewInk();
    StrokeSegments(c, points, stroked);
    // A pixel read is whitened, so that a band overlapping another gives it once.
    const ScratchRows scratch;
    ForStrokeRows(c, points, [&](size_t i) { return stroked[i] != 0; }, nullptr, [&](int y, int left, int right) {
        QRgb* line = scratch[y];
        for (int x = left; x <= right; ++x) {
            if ((line[x] & 0xFFFFFFu) != ink) continue;
            line[x] = 0xFFFFFFFFu;
            cache.pixels.push_back(static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x));
        }
    });
}

// At least the number of pixels the polyline covers within the canvas, roughly.
size_t EstimatedPixels(const Canvas& c, const std::vector<QPoint>& points) {
    const long long w = c.image.width(), h = c.image.height(), m = std::max(1, c.penWidth) + 2;
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const long long ax = points[i - 1].x(), ay = points[i - 1].y();
        const long long bx = points[i].x(), by = points[i].y();
        if (std::max(ax, bx) + m < 0 || std::min(ax, bx) - m >= w || std::max(ay, by) + m < 0 ||
            std::min(ay, by) - m >= h)
            continue;
        const long long length = std::min(std::max(std::llabs(bx - ax), std::llabs(by - ay)), w + h);
        total += static_cast<double>(length + 1) * (std::max(1, c.penWidth) + 2);
    }
    return static_cast<size_t>(std::min(total, static_cast<double>(w * h)));
}

// Keeps the pixels in cache.pixels under the key if the budget has room for them, after
// forgetting the strokes not drawn since ForgetUnusedPolylines if it has not.
void Keep(const Canvas& c, const std::string& key) {
    StrokeCache& cache = Cache();
    const size_t n = cache.pixels.size();
    auto it = cache.strokes.find(key);
    if (it != cache.strokes.end()) {
        // Drawn before in the same call, or with another pen.
        if (it->second.penWidth == c.penWidth && it->second.penStyle == c.penStyle) return;
        cache.pixelCount -= it->second.pixels.size();
        cache.strokes.erase(it);
    }
    if (cache.pixelCount + n > cache.budget) {
        for (it = cache.strokes.begin(); it != cache.strokes.end();) {
            if (it->second.used) {
                ++it;
                continue;
            }
            cache.pixelCount -= it->second.pixels.size();
            it = cache.strokes.erase(it);
        }
        if (cache.pixelCount + n > cache.budget) return;
    }
    CoveredPixels& kept = cache.strokes[key];
    kept.pixels.assign(cache.pixels.begin(), cache.pixels.end());
    kept.left = kept.top = INT_MAX;
    kept.right = kept.bottom = -1;
    for (uint32_t p : kept.pixels) {
        const int x = static_cast<int>(p & 0xFFFFu), y = static_cast<int>(p >> 16);
        kept.left = std::min(kept.left, x);
        kept.right = std::max(kept.right, x);
        kept.top = std::min(kept.top, y);
        kept.bottom = std::max(kept.bottom, y);
    }
    kept.penWidth = c.penWidth;
    kept.penStyle = c.penStyle;
    kept.used = true;
    cache.pixelCount += n;
}

void Prepare(const Canvas& c) {
    StrokeCache& cache = Cache();
    const int w = c.image.width(), h = c.image.height();
    if (cache.width == w && cache.height == h) return;
    cache.strokes.clear();
    cache.pixelCount = 0;
    cache.width = w;
    cache.height = h;
    CanvasCreate(cache.scratch, w, h);
}

// The stroke kept under the key with the canvas pen (nullptr: none).
CoveredPixels* KeptStroke(const Canvas& c, const std::string& key) {
    StrokeCache& cache = Cache();
    auto it = cache.strokes.find(key);
    if (it == cache.strokes.end() || it->second.penWidth != c.penWidth || it->second.penStyle != c.penStyle)
        return nullptr;
    return &it->second;
}

// What DrawPolylinesCached looked up: each polyline's kept stroke (nullptr: none), marked
// used first so that making room never forgets it, and the points of those not kept that
// it made already.
struct LookedUp {
    std::vector<CoveredPixels*> kept;
    std::vector<std::vector<QPoint>> points;
    std::vector<char> made;

    // The kept stroke of polyline k, also one kept by this drawing since the look-up (an
    // earlier polyline of the same key): kept by this drawing, it is in use.
    CoveredPixels* Kept(const Canvas& c, const PolylineInOrder& line, size_t k) {
        if (!kept[k]) kept[k] = KeptStroke(c, *line.key);
        return kept[k];
    }
    const std::vector<QPoint>& Points(const PolylineInOrder& line, size_t k) {
        if (!made[k]) {
            points[k].clear();
            line.makePoints(points[k]);
            made[k] = 1;
        }
        return points[k];
    }
    // The points, no longer held here.
    std::vector<QPoint> Take(const PolylineInOrder& line, size_t k) {
        Points(line, k);
        made[k] = 0;
        return std::move(points[k]);
    }
};

// The drawings below give each pixel p (y << 16 | x) that polyline k sets to take(k, p).
//
// Drawing in order (those `leftOut` marks left out): each polyline sets all its pixels,
// later ones over earlier.
template <typename Take>
void DrawInOrder(const Canvas& c, const std::vector<PolylineInOrder>& lines, const std::vector<char>* leftOut,
                 LookedUp& found, Take take) {
    StrokeCache& cache = Cache();
    // A kept stroke that comes again later (wires on one path) is set there only: the same
    // pixels.
    std::vector<char> later(lines.size(), 0);
    for (size_t k = lines.size(); k-- > 0;) {
        CoveredPixels* kept = found.kept[k];
        if (!lines[k].reaches || (leftOut && (*leftOut)[k]) || !kept) continue;
        later[k] = kept->drawing == cache.drawings ? 1 : 0;
        kept->drawing = cache.drawings;
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        if (!lines[k].reaches || (leftOut && (*leftOut)[k]) || later[k]) continue;
        if (const CoveredPixels* kept = found.Kept(c, lines[k], k)) {
            for (uint32_t p : kept->pixels) take(k, p);
            continue;
        }
        Rasterise(c, found.Take(lines[k], k), nullptr);
        for (uint32_t p : cache.pixels) take(k, p);
        Keep(c, *lines[k].key);
    }
}

// Drawing from the polyline before `end` to the first (those `leftOut` marks left out),
// each taking only the open pixels no later one has taken: the topmost polyline at each,
// and a segment with no open pixel near it is not stroked. With `keep`, polylines are kept
// while the budget has room; a kept one is stroked whole.
template <typename Take>
void DrawFrontToBack(const Canvas& c, const std::vector<PolylineInOrder>& lines, size_t end,
                     const std::vector<char>* leftOut, LookedUp& found, OpenPixels& open, bool keep, Take take) {
    StrokeCache& cache = Cache();
    const int w = c.image.width(), h = c.image.height();
    size_t current = 0;
    auto set = [&](uint32_t p) {
        if (open.Take(static_cast<int>(p & 0xFFFFu), static_cast<int>(p >> 16))) take(current, p);
    };
    const double reach = Reach(c);
    // Once few pixels are open (the last ones under the wires that changed in a drag, or
    // none under any wire), each is looked at in place of the band's rows, and a segment
    // whose box, grown by the reach, holds none of them is passed over at once.
    constexpr long long kFewOpen = 64;
    std::vector<uint32_t> few;
    long long listed = -1;
    auto fewOpen = [&] {
        if (open.Count() > kFewOpen) return false;
        if (listed != open.Count()) {
            open.List(w, h, &few);
            listed = open.Count();
        }
        return true;
    };
    const int grow = Ceil(reach) + 1;
    auto farFromFew = [&](QPoint a, QPoint b) {
        if (IsFar(a, b) || !fewOpen()) return false;
        const int left = std::min(a.x(), b.x()) - grow, right = std::max(a.x(), b.x()) + grow;
        const int top = std::min(a.y(), b.y()) - grow, bottom = std::max(a.y(), b.y()) + grow;
        for (uint32_t p : few) {
            const int x = static_cast<int>(p & 0xFFFFu), y = static_cast<int>(p >> 16);
            if (x >= left && x <= right && y >= top && y <= bottom) return false;
        }
        return true;
    };
    // No pixel near the segment is open.
    auto hidden = [&](QPoint a, QPoint b) {
        if (IsFar(a, b)) return false;
        const SegmentBand band(a, b, reach, w, h);
        if (!fewOpen())
            return ForOpenRows(band, band.Top(), band.Bottom(), w - 1, &open,
                               [&](int y, int left, int right) { return open.Set().AllSet(y, left, right); });
        for (uint32_t p : few)
            if (band.Contains(static_cast<int>(p & 0xFFFFu), static_cast<int>(p >> 16), w - 1)) return false;
        return true;
    };
    size_t estimated = 0;  // the pixels the polylines kept by this drawing may cover
    // The segments met so far: each has no pixel open once its polyline is drawn.
    SegmentSet& met = cache.drawingSegments;
    met.Clear();
    std::vector<char> stroked;
    for (size_t k = end; k-- > 0 && open.Count() > 0;) {
        if (!lines[k].reaches || (leftOut && (*leftOut)[k])) continue;
        current = k;
        // A kept stroke set already by a later polyline of the same key has no pixel left,
        // nor one away from those open.
        if (CoveredPixels* kept = found.Kept(c, lines[k], k)) {
            if (kept->drawing != cache.drawings && open.Near(kept->left, kept->top, kept->right, kept->bottom))
                for (uint32_t p : kept->pixels) set(p);
            kept->drawing = cache.drawings;
            continue;
        }
        const std::vector<QPoint> points = found.Take(lines[k], k);
        if (points.size() < 2) continue;
        bool allMet = true;
        for (size_t i = 0; allMet && i + 1 < points.size(); ++i) allMet = met.Contains(points[i], points[i + 1]);
        if (allMet) continue;
        // A polyline is kept while the budget has room for the pixels it may cover, and so
        // many more are stroked whole in one drawing: wires that each run over themselves
        // again and again cover far fewer than their segments' length says.
        const size_t estimate = EstimatedPixels(c, points);
        if (keep && cache.pixelCount + estimate <= cache.budget && estimated + estimate <= cache.budget) {
            estimated += estimate;
            Rasterise(c, points, &met);
            for (uint32_t p : cache.pixels) set(p);
            Keep(c, *lines[k].key);
            if (CoveredPixels* kept = KeptStroke(c, *lines[k].key)) kept->drawing = cache.drawings;
            continue;
        }
        // Not kept: only the segments that may still show are stroked, each once.
        stroked.assign(points.size() - 1, 0);
        for (size_t i = 0; i + 1 < points.size(); ++i)
            stroked[i] = !farFromFew(points[i], points[i + 1]) && met.Insert(points[i], points[i + 1]) &&
                                 !hidden(points[i], points[i + 1])
                             ? 1
                             : 0;
        const QRgb ink = NewInk();
        StrokeSegments(c, points, stroked);
        // Only the open pixels are read.
        const ScratchRows scratch;
        ForStrokeRows(c, points, [&](size_t i) { return stroked[i] != 0; }, &open, [&](int y, int left, int right) {
            const QRgb* line = scratch[y];
            open.Set().ForEachClear(y, left, right, [&](int x) {
                if ((line[x] & 0xFFFFFFu) == ink) set(static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x));
            });
        });
    }
}

// Looks up the polylines' kept strokes, each marked used so that making room never
// forgets it, and tells whether those not kept would fit into the budget.
LookedUp LookUp(const Canvas& c, const std::vector<PolylineInOrder>& lines, bool* fit) {
    StrokeCache& cache = Cache();
    LookedUp found;
    found.kept.reserve(lines.size());
    found.points.resize(lines.size());
    found.made.assign(lines.size(), 0);
    size_t needed = 0;
    for (const PolylineInOrder& line : lines) {
        CoveredPixels* kept = KeptStroke(c, *line.key);
        found.kept.push_back(kept);
        if (kept) {
            kept->used = true;
        } else if (line.reaches && needed <= cache.budget) {
            needed += EstimatedPixels(c, found.Points(line, found.kept.size() - 1));
        }
    }
    *fit = needed <= cache.budget;
    return found;
}

std::vector<QRgb> Colours(const std::vector<PolylineInOrder>& lines) {
    std::vector<QRgb> colours;
    colours.reserve(lines.size());
    for (const PolylineInOrder& line : lines) colours.push_back(Colour(line.colour));
    return colours;
}

// The place of pixel p (y << 16 | x) in a row-by-row array of a canvas `width` wide.
size_t PixelIndex(uint32_t p, int width) { return (p >> 16) * static_cast<size_t>(width) + (p & 0xFFFFu); }

// The canvas's pixels, p = y << 16 | x.
class CanvasPixels {
public:
    explicit CanvasPixels(Canvas& c) : bits_(c.image.bits()), stride_(c.image.bytesPerLine()) {}
    QRgb& operator[](uint32_t p) const { return reinterpret_cast<QRgb*>(bits_ + (p >> 16) * stride_)[p & 0xFFFFu]; }

private:
    uchar* bits_;
    qsizetype stride_;
};

}  // namespace

void DrawPolylineCached(Canvas& c, const std::string& key, const MakePolylinePoints& makePoints) {
    DrawPolylinesCached(c, {PolylineInOrder{&key, c.penColour, makePoints}});
}

void DrawPolylinesCached(Canvas& c, const std::vector<PolylineInOrder>& lines, PolylineOwners* owners) {
    if (c.image.isNull()) return;
    const int w = c.image.width(), h = c.image.height();
    if (owners) {
        owners->width = w;
        owners->height = h;
        owners->count = lines.size();
        owners->told = false;
        owners->changed.clear();
        owners->others.clear();
        owners->ofChanged.clear();
        if (lines.size() > kMaxOwners) owners->width = 0;  // not told apart
    }
    if (lines.empty()) return;
    Prepare(c);
    StrokeCache& cache = Cache();
    ++cache.drawings;
    bool fit = false;
    LookedUp found = LookUp(c, lines, &fit);
    if (std::none_of(lines.begin(), lines.end(), [](const PolylineInOrder& l) { return l.reaches; })) return;
    const std::vector<QRgb> colours = Colours(lines);
    const CanvasPixels pixels(c);
    // In order while the polylines not kept would fit into the budget (as in a classroom
    // experiment), where each pixel is set once for every polyline that covers it. The
    // owners are told by the drawing from the last polyline to the first, which tells them
    // as it goes, and by a drawing in order of many polylines; one of a few is cheap to
    // repeat for them.
    std::vector<uint16_t>* owner = nullptr;
    if (owners && owners->width && (!fit || lines.size() > kOwnersInOrder)) {
        owners->owner.assign(static_cast<size_t>(w) * h, 0);
        owners->told = true;
        owner = &owners->owner;
    }
    auto take = [&](size_t k, uint32_t p) {
        pixels[p] = colours[k];
        if (owner) (*owner)[PixelIndex(p, w)] = static_cast<uint16_t>(k + 1);
    };
    if (fit) {
        DrawInOrder(c, lines, nullptr, found, take);
    } else {
        OpenPixels open(w, h, true);
        DrawFrontToBack(c, lines, lines.size(), nullptr, found, open, true, take);
    }
    CanvasMarkChanged(c);
}

bool RedrawChangedPolylines(Canvas& c, const std::vector<PolylineInOrder>& lines, const std::vector<char>& changed,
                            PolylineOwners& owners, RedrawRegion* repainted) {
    const int w = c.image.width(), h = c.image.height();
    if (c.image.isNull() || !c.background.isNull() || owners.width != w || owners.height != h ||
        owners.count != lines.size() || changed.size() != lines.size())
        return false;
    Prepare(c);
    StrokeCache& cache = Cache();
    ++cache.drawings;
    std::vector<uint16_t>& owner = owners.owner;
    const size_t n = static_cast<size_t>(w) * h;
    auto index = [w](uint32_t p) { return PixelIndex(p, w); };
    auto pixel = [w](size_t i) { return static_cast<uint32_t>(i / w) << 16 | static_cast<uint32_t>(i % w); };
    const QRgb back = Colour(c.backColour);
    const std::vector<QRgb> colours = Colours(lines);
    const CanvasPixels canvas(c);
    // For the first of such redraws in a row with the same polylines changing (a drag), the
    // owner of each pixel among the others, and the pixels where a changed one is on top.
    if (owners.changed != changed) {
        owners.ofChanged.clear();
        bool fit = false;
        LookedUp found = LookUp(c, lines, &fit);
        if (owners.told) {
            // Where a changed one is on top, the others are drawn from the top down.
            owners.others = owner;
            OpenPixels open(w, h, false);
            size_t end = 0;
            for (size_t i = 0; i < n; ++i) {
                if (!owner[i] || !changed[owner[i] - 1]) continue;
                owners.others[i] = 0;
                end = std::max<size_t>(end, owner[i]);
                owners.ofChanged.push_back(pixel(i));
                open.Open(static_cast<int>(i % w), static_cast<int>(i / w));
            }
            DrawFrontToBack(c, lines, end, &changed, found, open, false,
                            [&](size_t k, uint32_t p) { owners.others[index(p)] = static_cast<uint16_t>(k + 1); });
        } else {
            // Drawn in order: the others drawn again, only to tell whose each pixel is. Where the
            // canvas shows another colour, a changed one is on top.
            owners.others.assign(n, 0);
            owner.resize(n);
            auto take = [&](size_t k, uint32_t p) { owners.others[index(p)] = static_cast<uint16_t>(k + 1); };
            if (fit) {
                DrawInOrder(c, lines, &changed, found, take);
            } else {
                OpenPixels open(w, h, true);
                DrawFrontToBack(c, lines, lines.size(), &changed, found, open, true, take);
            }
            for (size_t i = 0; i < n; ++i) {
                const uint32_t p = pixel(i);
                if (canvas[p] != (owners.others[i] ? colours[owners.others[i] - 1] : back)) owners.ofChanged.push_back(p);
            }
        }
        owners.changed = changed;
    }
    // The pixels of the changed polylines, before and now, each once: its owner is the
    // topmost of its owner among the others and the changed polylines that cover it now. A
    // pixel under another polyline is left alone (most of a wire among many is).
    PixelBits seen(w, h, false);
    std::vector<uint32_t> touched;
    touched.swap(owners.ofChanged);
    for (uint32_t p : touched) {
        seen.Set(static_cast<int>(p & 0xFFFFu), static_cast<int>(p >> 16));
        owner[index(p)] = owners.others[index(p)];
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        if (!changed[k]) continue;
        const std::vector<uint32_t>* pixels = &cache.pixels;
        if (const CoveredPixels* kept = KeptStroke(c, *lines[k].key)) {
            pixels = &kept->pixels;
        } else {
            std::vector<QPoint> points;
            lines[k].makePoints(points);
            Rasterise(c, points, nullptr);
        }
        for (uint32_t p : *pixels) {
            const int x = static_cast<int>(p & 0xFFFFu), y = static_cast<int>(p >> 16);
            const size_t i = index(p);
            if (!seen.Get(x, y)) {
                if (owners.others[i] > k + 1) continue;
                seen.Set(x, y);
                owner[i] = owners.others[i];
                touched.push_back(p);
            }
            if (owner[i] < k + 1) owner[i] = static_cast<uint16_t>(k + 1);
        }
    }
    for (uint32_t p : touched) {
        const uint16_t o = owner[index(p)];
        if (o && changed[o - 1]) owners.ofChanged.push_back(p);
        const QRgb colour = o ? colours[o - 1] : back;
        QRgb& shown = canvas[p];
        if (shown == colour) continue;
        shown = colour;
        if (repainted) repainted->Add(QRect(static_cast<int>(p & 0xFFFFu), static_cast<int>(p >> 16), 1, 1));
    }
    CanvasMarkChanged(c);
    return true;
}

void ForgetUnusedPolylines() {
    StrokeCache& cache = Cache();
    for (auto it = cache.strokes.begin(); it != cache.strokes.end();) {
        if (!it->second.used) {
            cache.pixelCount -= it->second.pixels.size();
            it = cache.strokes.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

size_t KeptStrokePixels() { return Cache().pixelCount; }

size_t StrokePixelBudget() { return Cache().budget; }

void SetStrokePixelBudget(size_t pixels) {
    StrokeCache& cache = Cache();
    cache.budget = pixels ? pixels : kDefaultPixelBudget;
    // Strokes beyond a smaller budget go, so that it holds from now on.
    if (cache.pixelCount > cache.budget) {
        cache.strokes.clear();
        cache.pixelCount = 0;
    }
}
