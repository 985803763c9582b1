#include "render/stroke_cache.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/canvas.h"
#include "render/redraw_region.h"

namespace {

struct CoveredPixels {
    std::vector<uint32_t> pixels;  // y << 16 | x, inside the canvas
    bool used = false;
};

struct StrokeCache {
    int width = 0, height = 0;
    std::unordered_map<std::string, CoveredPixels> strokes;
    Canvas scratch;  // white between uses
    std::vector<QPoint> points;
};

StrokeCache& Cache() {
    static StrokeCache cache;
    return cache;
}

// Strokes the points on the scratch canvas and reads back, and whitens again, what the
// stroke covered.
void Rasterise(const Canvas& c, const std::vector<QPoint>& points, CoveredPixels& out) {
    if (points.size() < 2) return;
    Canvas& s = Cache().scratch;
    s.penStyle = c.penStyle;
    s.penWidth = c.penWidth;
    s.penColour = 0;
    s.antialias = false;
    CanvasDrawPolyline(s, points.data(), static_cast<int>(points.size()));
    // Every covered pixel lies near some segment, so only the box around each segment is
    // read (in 64 bits: a vertex may lie anywhere in the int range). A pixel already read
    // is white again, so none is recorded twice.
    const long long margin = c.penWidth + 2;
    const long long maxX = s.image.width() - 1, maxY = s.image.height() - 1;
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint& a = points[i - 1];
        const QPoint& b = points[i];
        const int left = static_cast<int>(std::max(0LL, std::min<long long>(a.x(), b.x()) - margin));
        const int right = static_cast<int>(std::min(maxX, std::max<long long>(a.x(), b.x()) + margin));
        const int top = static_cast<int>(std::max(0LL, std::min<long long>(a.y(), b.y()) - margin));
        const int bottom = static_cast<int>(std::min(maxY, std::max<long long>(a.y(), b.y()) + margin));
        for (int y = top; y <= bottom; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(s.image.scanLine(y));
            for (int x = left; x <= right; ++x) {
                if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) continue;
                out.pixels.push_back(static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x));
                line[x] = 0xFFFFFFFFu;
            }
        }
    }
}

}  // namespace

namespace {

void DrawCached(Canvas& c, const std::string& key,
                const std::function<void(std::vector<QPoint>&)>& makePoints,
                const RedrawRegion* within) {
    if (c.image.isNull()) return;
    StrokeCache& cache = Cache();
    const int w = c.image.width(), h = c.image.height();
    if (cache.width != w || cache.height != h) {
        cache.strokes.clear();
        cache.width = w;
        cache.height = h;
        CanvasCreate(cache.scratch, w, h);
    }
    // The pen's width and style shape the stroke as much as the points do.
    std::string fullKey = std::to_string(c.penWidth) + "," + std::to_string(c.penStyle) + ":";
    fullKey += key;
    auto [it, fresh] = cache.strokes.try_emplace(std::move(fullKey));
    if (fresh) {
        cache.points.clear();
        makePoints(cache.points);
        Rasterise(c, cache.points, it->second);
    }
    it->second.used = true;
    if (it->second.pixels.empty()) return;
    uchar* bits = c.image.bits();
    const qsizetype stride = c.image.bytesPerLine();
    const QRgb colour = WinColourToQColor(c.penColour).rgb();
    if (within) {
        for (uint32_t p : it->second.pixels)
            if (within->Contains(static_cast<int>(p & 0xFFFFu), static_cast<int>(p >> 16)))
                reinterpret_cast<QRgb*>(bits + (p >> 16) * stride)[p & 0xFFFFu] = colour;
    } else {
        for (uint32_t p : it->second.pixels)
            reinterpret_cast<QRgb*>(bits + (p >> 16) * stride)[p & 0xFFFFu] = colour;
    }
    CanvasMarkChanged(c);
}

}  // namespace

void DrawPolylineCached(Canvas& c, const std::string& key,
                        const std::function<void(std::vector<QPoint>&)>& makePoints) {
    DrawCached(c, key, makePoints, nullptr);
}

void DrawPolylineCachedWithin(Canvas& c, const std::string& key,
                              const std::function<void(std::vector<QPoint>&)>& makePoints,
                              const RedrawRegion& within) {
    DrawCached(c, key, makePoints, &within);
}

void ForgetUnusedPolylines() {
    auto& strokes = Cache().strokes;
    for (auto it = strokes.begin(); it != strokes.end();) {
        if (!it->second.used) {
            it = strokes.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}
