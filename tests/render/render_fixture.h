// Canvases of the main window's size and synthetic pictures of the right sizes, each in a
// colour of its own, so that a test can tell from a pixel which picture lies there.
#pragma once

#include <QColor>
#include <QImage>

#include <QPoint>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/services.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "render/redraw.h"
#include "render/stroke_cache.h"

namespace render_test {

inline QRgb SlotColour(int slot) { return qRgb(40 + slot * 5, 60 + slot * 3, 200 - slot * 4); }
inline QRgb SelectorColour(int item) { return qRgb(item * 10, 30, 90); }
inline QRgb ZeroKnobColour(int item) { return qRgb(90, item * 10, 30); }

inline int SlotWidth(int slot) {
    static const int w[32] = {0,   75,  75,  153, 153, 153, 153, 153, 153, 153, 119,
                              208, 33,  165, 165, 165, 165, 177, 177, 177, 177, 177,
                              72,  144, 216, 288, 72,  144, 216, 288, 175, 140};
    return w[slot];
}
inline int SlotHeight(int slot) {
    static const int h[32] = {0,   110, 110, 80,  80,  113, 113, 113, 113, 113, 24,
                              73,  32,  118, 118, 118, 118, 165, 165, 165, 165, 165,
                              34,  34,  34,  34,  34,  34,  34,  34,  112, 251};
    return h[slot];
}

inline QImage Filled(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Slot 10 (resistor): left half white, right half black. Slot 12 (rheostat slider):
// white with a square of its colour in the middle (10..22, 10..21).
inline void InstallPictures() {
    for (int s = 1; s <= 31; ++s) {
        QImage img = Filled(SlotWidth(s), SlotHeight(s), SlotColour(s));
        if (s == 10)
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    img.setPixel(x, y, x < 59 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        if (s == 12) {
            img.fill(qRgb(255, 255, 255));
            for (int y = 10; y < 22; ++y)
                for (int x = 10; x < 23; ++x) img.setPixel(x, y, SlotColour(12));
        }
        gComponentPictures[s] = AddPicture(img);
    }
    for (int i = 1; i <= 20; ++i) gMultimeterSelectorPictures[i] = AddPicture(Filled(65, 64, SelectorColour(i)));
    for (int i = 1; i <= 10; ++i) gMultimeterZeroKnobPictures[i] = AddPicture(Filled(17, 16, ZeroKnobColour(i)));
}

inline void CreateCanvases(int w = 534, int h = 432) {
    for (const char* name : {"元件画板", "导线画板", "显示画板"}) CanvasCreate(NamedCanvas(name), w, h);
}

inline void SetUpRendering() {
    CreateCanvases();
    InstallPictures();
    LoadMeterTables();
}

inline QRgb Pixel(const char* canvas, int x, int y) {
    return NamedCanvas(canvas).image.pixel(x, y) & 0xFFFFFFu;
}
inline QRgb Shown(int x, int y) { return Pixel("显示画板", x, y); }
inline QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFFu; }
inline QRgb Slot(int s) { return SlotColour(s) & 0xFFFFFFu; }

inline ComponentRecord Part(const char* name, const char* kind, int left, int top, int state = 0) {
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    c.left = left;
    c.top = top;
    c.state = state;
    return c;
}

inline WireRecord Wire(const std::string& path, int colour, const char* a = "电阻1∧",
                       const char* b = "电阻1∨") {
    WireRecord w;
    w.endA = a;
    w.endB = b;
    w.path = path;
    w.colour = colour;
    return w;
}

inline std::vector<QPoint> PathPoints(const std::string& path) {
    std::vector<PixelPoint> v;
    ParseWirePath(path, &v);
    std::vector<QPoint> q;
    for (const PixelPoint& p : v) q.emplace_back(p.x, p.y);
    return q;
}

// The wire canvas as direct strokes of the drawn wires (gWires, then gLooseWires) leave it.
inline QImage DirectWires(int w, int h) {
    Canvas c;
    CanvasCreate(c, w, h);
    c.penWidth = 2;
    for (const List<WireRecord>* list : {&gWires, &gLooseWires})
        for (const WireRecord& r : *list) {
            if (r.path.empty()) continue;
            c.penColour = r.colour;
            std::vector<QPoint> q = PathPoints(r.path);
            CanvasDrawPolyline(c, q.data(), static_cast<int>(q.size()));
        }
    return c.image;
}

// A budget of kept stroke pixels for the test's span.
struct StrokeBudget {
    explicit StrokeBudget(size_t pixels) { SetStrokePixelBudget(pixels); }
    ~StrokeBudget() { SetStrokePixelBudget(0); }
};

}  // namespace render_test
