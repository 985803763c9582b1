#include "render/stroke_cache.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/canvas.h"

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

// Strokes the points on the scratch canvas and reads back, and whitens again, the box
// around them.
void Rasterise(const Canvas& c, const std::vector<QPoint>& points, CoveredPixels& out) {
    if (points.size() < 2) return;
    Canvas& s = Cache().scratch;
    s.penStyle = c.penStyle;
    s.penWidth = c.penWidth;
    s.penColour = 0;
    s.antialias = false;
    CanvasDrawPolyline(s, points.data(), static_cast<int>(points.size()));
    // The box in 64 bits: a vertex may lie anywhere in the int range.
    long long x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (const QPoint& p : points) {
        x0 = std::min<long long>(x0, p.x());
        x1 = std::max<long long>(x1, p.x());
        y0 = std::min<long long>(y0, p.y());
        y1 = std::max<long long>(y1, p.y());
    }
    const long long margin = c.penWidth + 2;
    const int left = static_cast<int>(std::max(0LL, x0 - margin));
    const int right = static_cast<int>(std::min<long long>(s.image.width() - 1, x1 + margin));
    const int top = static_cast<int>(std::max(0LL, y0 - margin));
    const int bottom = static_cast<int>(std::min<long long>(s.image.height() - 1, y1 + margin));
    for (int y = top; y <= bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(s.image.scanLine(y));
        for (int x = left; x <= right; ++x) {
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) continue;
            out.pixels.push_back(static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x));
            line[x] = 0xFFFFFFFFu;
        }
    }
}

}  // namespace

void DrawPolylineCached(Canvas& c, const std::string& key,
                        const std::function<void(std::vector<QPoint>&)>& makePoints) {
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
    for (uint32_t p : it->second.pixels)
        reinterpret_cast<QRgb*>(bits + (p >> 16) * stride)[p & 0xFFFFu] = colour;
    ++c.version;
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
