#include "render/stroke_cache.h"

#include <QImage>
#include <algorithm>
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
// The cells of the front-to-back drawing: those of RedrawRegion, so that a cell is wholly
// inside or wholly outside the region drawn in.
constexpr int kCell = RedrawRegion::kCell;

struct CoveredPixels {
    std::vector<uint32_t> pixels;  // y << 16 | x, inside the canvas
    int penWidth = 0, penStyle = 0;  // shape the stroke as much as the points do
    bool used = false;
};

struct StrokeCache {
    int width = 0, height = 0;
    std::unordered_map<std::string, CoveredPixels> strokes;
    size_t pixelCount = 0;  // of all strokes
    size_t budget = kDefaultPixelBudget;
    Canvas scratch;  // white between uses
    std::vector<uint32_t> pixels;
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
// within `reach` of it. The segment is clipped first to the canvas grown by more than
// `reach`, so that every value below stays small.
class SegmentBand {
public:
    SegmentBand(QPoint a, QPoint b, double reach, int width, int height) : r_(reach) {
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
        ax_ = ax + t0 * dx;
        ay_ = ay + t0 * dy;
        bx_ = ax + t1 * dx;
        by_ = ay + t1 * dy;
        dx_ = bx_ - ax_;
        dy_ = by_ - ay_;
        const double length2 = dx_ * dx_ + dy_ * dy_, length = std::sqrt(length2);
        // The body: 0 <= (p - a) . d <= |d|^2 and |(p - a) x d| <= reach |d|, each a range of
        // p.x on a row, moving linearly with the row.
        if (dy_ != 0) {
            slope_ = dx_ / dy_;
            halfAcross_ = reach * length / std::fabs(dy_);
        }
        if (dx_ != 0) {
            alongSlope_ = dy_ / dx_;
            alongSpan_ = length2 / dx_;
        }
        body_ = length > 0;
        top_ = std::max(0, Floor(std::min(ay_, by_) - reach - 0.5));
        bottom_ = std::min(height - 1, Ceil(std::max(ay_, by_) + reach));
    }
    bool Empty() const { return top_ > bottom_; }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    // Columns (clipped to 0..maxX) of the pixels of row y whose centres lie within reach;
    // false when none.
    bool Columns(int y, int maxX, int* left, int* right) const {
        const double yc = y + 0.5;
        double l = kNone, h = -kNone;
        for (const auto& [px, py] : {std::pair(ax_, ay_), std::pair(bx_, by_)}) {
            const double e = r_ * r_ - (yc - py) * (yc - py);
            if (e < 0) continue;
            const double s = std::sqrt(e);
            l = std::min(l, px - s);
            h = std::max(h, px + s);
        }
        if (body_) {
            double bl = -kNone, bh = kNone;
            bool inside = true;
            if (dx_ != 0) {
                const double p1 = ax_ - (yc - ay_) * alongSlope_, p2 = p1 + alongSpan_;
                bl = std::min(p1, p2);
                bh = std::max(p1, p2);
            } else {
                const double along = (yc - ay_) * dy_;
                inside = along >= 0 && along <= dy_ * dy_;
            }
            if (dy_ != 0) {
                const double centre = ax_ + (yc - ay_) * slope_;
                bl = std::max(bl, centre - halfAcross_);
                bh = std::min(bh, centre + halfAcross_);
            } else {
                inside = inside && std::fabs(yc - ay_) <= r_;
            }
            if (inside && bl <= bh) {
                l = std::min(l, bl);
                h = std::max(h, bh);
            }
        }
        return PixelColumns(l, h, maxX, left, right);
    }
    // Columns that hold those of every row top..bottom, and a few more (cheaper): within
    // reach of the part of the segment within reach of these rows.
    bool ColumnsAround(int top, int bottom, int maxX, int* left, int* right) const {
        const double low = std::max(std::min(ay_, by_), top + 0.5 - r_);
        const double high = std::min(std::max(ay_, by_), bottom + 0.5 + r_);
        if (low > high) return false;
        double x1 = ax_, x2 = bx_;
        if (dy_ != 0) {
            x1 = ax_ + (low - ay_) * slope_;
            x2 = ax_ + (high - ay_) * slope_;
        }
        return PixelColumns(std::min(x1, x2) - r_, std::max(x1, x2) + r_, maxX, left, right);
    }

private:
    static constexpr double kNone = 1e9;
    // The pixels whose centres lie in l..h.
    static bool PixelColumns(double l, double h, int maxX, int* left, int* right) {
        if (l > h) return false;
        *left = std::max(0, Ceil(std::max(l, -kNone) - 0.5));
        *right = std::min(maxX, Floor(std::min(h, kNone) - 0.5));
        return *left <= *right;
    }

    double r_, ax_ = 0, ay_ = 0, bx_ = 0, by_ = 0, dx_ = 0, dy_ = 0;
    double slope_ = 0, halfAcross_ = 0, alongSlope_ = 0, alongSpan_ = 0;
    bool body_ = false;
    int top_ = 0, bottom_ = -1;
};

// Strokes segments first..last-1 (segment i runs from point i to point i + 1) on the
// scratch canvas, as CanvasDrawPolyline strokes them.
void StrokeOnScratch(const Canvas& c, const std::vector<QPoint>& points, size_t first, size_t last) {
    Canvas& s = Cache().scratch;
    s.penStyle = c.penStyle;
    s.penWidth = c.penWidth;
    s.penColour = 0;
    s.antialias = false;
    CanvasDrawPolyline(s, points.data() + first, static_cast<int>(last - first + 1));
}

// Reads back, and whitens again, what the strokes of the segments for which stroked(i)
// holds covered on the scratch canvas: only the band around each, unless one of them lies
// far, then all of the canvas. A pixel already read is white again, so none is given twice.
template <typename Stroked, typename Take>
void ReadBack(const Canvas& c, const std::vector<QPoint>& points, Stroked stroked, Take take) {
    Canvas& s = Cache().scratch;
    uchar* bits = s.image.bits();
    const qsizetype stride = s.image.bytesPerLine();
    const int maxX = s.image.width() - 1, maxY = s.image.height() - 1;
    auto read = [&](int y, int left, int right) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = left; x <= right; ++x) {
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) continue;
            line[x] = 0xFFFFFFFFu;
            take(static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x));
        }
    };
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
                if (left <= right) read(y, left, right);
            continue;
        }
        const SegmentBand band(a, b, reach, maxX + 1, maxY + 1);
        for (int y = band.Top(); y <= band.Bottom(); ++y) {
            int left, right;
            if (band.Columns(y, maxX, &left, &right)) read(y, left, right);
        }
    }
    if (far)
        for (int y = 0; y <= maxY; ++y) read(y, 0, maxX);
}

// Every pixel the polyline covers, in cache.pixels.
void Rasterise(const Canvas& c, const std::vector<QPoint>& points) {
    StrokeCache& cache = Cache();
    cache.pixels.clear();
    if (points.size() < 2) return;
    StrokeOnScratch(c, points, 0, points.size() - 1);
    ReadBack(c, points, [](size_t) { return true; },
             [&](uint32_t p) { cache.pixels.push_back(p); });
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

QRgb Colour(int winColour) { return WinColourToQColor(winColour).rgb(); }

// What DrawPolylinesCached looked up: each polyline's kept stroke (nullptr: none), marked
// used first so that making room never forgets it, and the points of those not kept that
// it made already.
struct LookedUp {
    std::vector<const CoveredPixels*> kept;
    std::vector<std::vector<QPoint>> points;
    std::vector<char> made;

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

// Drawing in order: each polyline sets all its pixels (in `within`), later ones over earlier.
void DrawInOrder(Canvas& c, const std::vector<PolylineInOrder>& lines, LookedUp& found,
                 const RedrawRegion* within) {
    StrokeCache& cache = Cache();
    uchar* bits = c.image.bits();
    const qsizetype stride = c.image.bytesPerLine();
    auto set = [&](const std::vector<uint32_t>& pixels, QRgb colour) {
        if (within) {
            for (uint32_t p : pixels)
                if (within->Contains(static_cast<int>(p & 0xFFFFu), static_cast<int>(p >> 16)))
                    reinterpret_cast<QRgb*>(bits + (p >> 16) * stride)[p & 0xFFFFu] = colour;
        } else {
            for (uint32_t p : pixels) reinterpret_cast<QRgb*>(bits + (p >> 16) * stride)[p & 0xFFFFu] = colour;
        }
    };
    for (size_t k = 0; k < lines.size(); ++k) {
        if (!lines[k].reaches) continue;
        if (found.kept[k]) {
            set(found.kept[k]->pixels, Colour(lines[k].colour));
            continue;
        }
        Rasterise(c, found.Take(lines[k], k));
        set(cache.pixels, Colour(lines[k].colour));
        Keep(c, *lines[k].key);
    }
}

// Drawing from the last polyline to the first, each setting only the pixels no later one
// has set: the same picture, and a segment of an earlier polyline with no pixel left to set
// near it is not stroked. Polylines are kept while the budget has room; a kept one is
// stroked whole.
void DrawFrontToBack(Canvas& c, const std::vector<PolylineInOrder>& lines, LookedUp& found,
                     const RedrawRegion* within) {
    StrokeCache& cache = Cache();
    const int w = c.image.width(), h = c.image.height();
    const int columns = (w + kCell - 1) / kCell, rows = (h + kCell - 1) / kCell;
    // Pixels already set (outside `within` counted as set), per cell the pixels not, and a
    // bit per cell that has any.
    std::vector<uint8_t> done(static_cast<size_t>(w) * h, within ? 1 : 0);
    std::vector<int> open(static_cast<size_t>(columns) * rows, 0);
    const size_t words = (static_cast<size_t>(columns) + 63) / 64;
    std::vector<uint64_t> openBits(words * rows, 0);
    long long openTotal = 0;
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col) {
            if (within && !within->Contains(col * kCell, r * kCell)) continue;
            const int x0 = col * kCell, y0 = r * kCell;
            const int x1 = std::min(w, x0 + kCell), y1 = std::min(h, y0 + kCell);
            open[static_cast<size_t>(r) * columns + col] = (x1 - x0) * (y1 - y0);
            openBits[r * words + col / 64] |= uint64_t{1} << (col % 64);
            openTotal += (x1 - x0) * (y1 - y0);
            if (within)
                for (int y = y0; y < y1; ++y)
                    std::memset(&done[static_cast<size_t>(y) * w + x0], 0, static_cast<size_t>(x1 - x0));
        }
    uchar* bits = c.image.bits();
    const qsizetype stride = c.image.bytesPerLine();
    QRgb colour = 0;
    auto set = [&](uint32_t p) {
        const int x = static_cast<int>(p & 0xFFFFu), y = static_cast<int>(p >> 16);
        uint8_t& d = done[static_cast<size_t>(y) * w + x];
        if (d) return;
        d = 1;
        reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
        const int r = y / kCell, col = x / kCell;
        if (--open[static_cast<size_t>(r) * columns + col] == 0)
            openBits[r * words + col / 64] &= ~(uint64_t{1} << (col % 64));
        --openTotal;
    };
    // Some cell of row r among columns c0..c1 has a pixel not set.
    auto anyOpen = [&](int r, int c0, int c1) {
        const uint64_t* row = &openBits[r * words];
        for (int word = c0 / 64; word <= c1 / 64; ++word) {
            uint64_t mask = ~uint64_t{0};
            if (word == c0 / 64) mask &= ~uint64_t{0} << (c0 % 64);
            if (word == c1 / 64 && c1 % 64 != 63) mask &= (uint64_t{1} << (c1 % 64 + 1)) - 1;
            if (row[word] & mask) return true;
        }
        return false;
    };
    // Every pixel near the segment is set already: first by whole cells, 16 rows at a time,
    // then, where a cell is not, pixel by pixel.
    const double reach = Reach(c);
    auto hidden = [&](QPoint a, QPoint b) {
        if (IsFar(a, b)) return false;
        const SegmentBand band(a, b, reach, w, h);
        if (band.Empty()) return true;
        for (int top = band.Top(); top <= band.Bottom(); top = (top / kCell + 1) * kCell) {
            const int bottom = std::min(band.Bottom(), (top / kCell + 1) * kCell - 1);
            int left, right;
            if (!band.ColumnsAround(top, bottom, w - 1, &left, &right)) continue;
            if (!anyOpen(top / kCell, left / kCell, right / kCell)) continue;
            const int* cells = &open[static_cast<size_t>(top / kCell) * columns];
            for (int y = top; y <= bottom; ++y) {
                if (!band.Columns(y, w - 1, &left, &right)) continue;
                const uint8_t* row = &done[static_cast<size_t>(y) * w];
                for (int x = left; x <= right; ++x) {
                    if (cells[x / kCell] == 0) {
                        x = x / kCell * kCell + kCell - 1;
                        continue;
                    }
                    if (!row[x]) return false;
                }
            }
        }
        return true;
    };
    std::vector<char> stroked;
    for (size_t k = lines.size(); k-- > 0 && openTotal > 0;) {
        if (!lines[k].reaches) continue;
        colour = Colour(lines[k].colour);
        if (found.kept[k]) {
            for (uint32_t p : found.kept[k]->pixels) set(p);
            continue;
        }
        const std::vector<QPoint> points = found.Take(lines[k], k);
        if (points.size() < 2) continue;
        if (cache.pixelCount + EstimatedPixels(c, points) <= cache.budget) {
            Rasterise(c, points);
            for (uint32_t p : cache.pixels) set(p);
            Keep(c, *lines[k].key);
            continue;
        }
        // Not kept: only the segments that may still show are stroked, in runs.
        stroked.assign(points.size() - 1, 0);
        for (size_t i = 0; i + 1 < points.size(); ++i) stroked[i] = hidden(points[i], points[i + 1]) ? 0 : 1;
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
        ReadBack(c, points, [&](size_t i) { return stroked[i] != 0; }, set);
    }
}

}  // namespace

void DrawPolylineCached(Canvas& c, const std::string& key, const MakePolylinePoints& makePoints) {
    DrawPolylinesCached(c, {PolylineInOrder{&key, c.penColour, makePoints}}, nullptr);
}

void DrawPolylinesCached(Canvas& c, const std::vector<PolylineInOrder>& lines,
                         const RedrawRegion* within) {
    if (c.image.isNull() || lines.empty()) return;
    Prepare(c);
    StrokeCache& cache = Cache();
    LookedUp found;
    found.kept.reserve(lines.size());
    found.points.resize(lines.size());
    found.made.assign(lines.size(), 0);
    // In order while the polylines not kept would fit into the budget (as in a classroom
    // experiment), where each pixel is set once for every polyline that covers it.
    size_t needed = 0;
    bool reaches = false;
    for (const PolylineInOrder& line : lines) {
        reaches = reaches || line.reaches;
        auto it = cache.strokes.find(*line.key);
        if (it != cache.strokes.end() &&
            (it->second.penWidth != c.penWidth || it->second.penStyle != c.penStyle))
            it = cache.strokes.end();
        found.kept.push_back(it == cache.strokes.end() ? nullptr : &it->second);
        if (it != cache.strokes.end()) {
            it->second.used = true;
        } else if (line.reaches && needed <= cache.budget) {
            needed += EstimatedPixels(c, found.Points(line, found.kept.size() - 1));
        }
    }
    if (!reaches) return;
    if (needed <= cache.budget)
        DrawInOrder(c, lines, found, within);
    else
        DrawFrontToBack(c, lines, found, within);
    CanvasMarkChanged(c);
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
