// Wires and leads drawn from kept strokes give exactly the pixels of a direct stroke.
#include <gtest/gtest.h>

#include <QPoint>
#include <vector>

#include "render/redraw.h"
#include "render/stroke_cache.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

std::vector<QPoint> Points(const std::string& path) {
    std::vector<PixelPoint> v;
    ParseWirePath(path, &v);
    std::vector<QPoint> q;
    for (const PixelPoint& p : v) q.emplace_back(p.x, p.y);
    return q;
}

// The wire canvas as direct strokes of the same wires would leave it.
QImage DirectWires(const List<WireRecord>& wires, int w, int h) {
    Canvas c;
    CanvasCreate(c, w, h);
    c.penWidth = 2;
    for (const WireRecord& r : wires) {
        if (r.path.empty()) continue;
        c.penColour = r.colour;
        std::vector<QPoint> q = Points(r.path);
        CanvasDrawPolyline(c, q.data(), static_cast<int>(q.size()));
    }
    return c.image;
}

TEST(RenderStrokeCache, KeptStrokesMatchDirectStrokes) {
    SetUpRendering();
    gComponents.Append(Part("电阻1", "电阻", 400, 400));
    gWires.Append(Wire("10|10┇100|13┇101|50┇140|52┇141|52┇", 0x0000FF));
    gWires.Append(Wire("-30|200┇80|260┇600|300┇", 0x00FF00));        // leaves the canvas
    gWires.Append(Wire("20|40┇300|41┇", 0x123456));
    gLooseWires.Append(Wire("10|10┇100|13┇101|50┇140|52┇141|52┇", 0xFF0000, "电阻1∧", ""));
    for (int round = 0; round < 3; ++round) {
        RedrawCanvas(0, 0);
        List<WireRecord> all = gWires;
        for (const WireRecord& w : gLooseWires) all.Append(w);
        ASSERT_EQ(NamedCanvas("导线画板").image, DirectWires(all, 534, 432)) << round;
        // Move one wire as a drag does, and change a colour as the brush does.
        gWires[3].path = "20|" + std::to_string(45 + round) + "┇300|41┇";
        gWires[1].colour = 0x00FFFF * round;
    }
    // A new canvas size starts over.
    CreateCanvases(300, 200);
    RedrawCanvas(0, 0);
    List<WireRecord> all = gWires;
    for (const WireRecord& w : gLooseWires) all.Append(w);
    EXPECT_EQ(NamedCanvas("导线画板").image, DirectWires(all, 300, 200));
}

TEST(RenderStrokeCache, VerticesFarOutsideTheCanvas) {
    SetUpRendering();
    gComponents.Append(Part("电阻1", "电阻", 400, 400));
    gWires.Append(Wire("-2147483648|-2147483648┇2147483647|2147483647┇", 0x0000FF));
    gWires.Append(Wire("99999999999|5┇-5|5┇", 0x0000FF));
    RedrawCanvas(0, 0);
    List<WireRecord> all = gWires;
    EXPECT_EQ(NamedCanvas("导线画板").image, DirectWires(all, 534, 432));
}

TEST(RenderStrokeCache, PenWidthIsPartOfTheStroke) {
    Canvas c;
    CanvasCreate(c, 100, 100);
    auto make = [](std::vector<QPoint>& p) {
        p = {QPoint(10, 10), QPoint(80, 60)};
    };
    c.penWidth = 1;
    DrawPolylineCached(c, "same", make);
    Canvas thin;
    CanvasCreate(thin, 100, 100);
    thin.penWidth = 1;
    std::vector<QPoint> q = {QPoint(10, 10), QPoint(80, 60)};
    CanvasDrawPolyline(thin, q.data(), 2);
    EXPECT_EQ(c.image, thin.image);
    CanvasClear(c);
    c.penWidth = 6;
    DrawPolylineCached(c, "same", make);
    Canvas wide;
    CanvasCreate(wide, 100, 100);
    wide.penWidth = 6;
    CanvasDrawPolyline(wide, q.data(), 2);
    EXPECT_EQ(c.image, wide.image);
}

}  // namespace
