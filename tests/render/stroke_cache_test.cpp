// Wires and leads drawn from kept strokes give exactly the pixels of a direct stroke, and
// so do polylines beyond the budget of kept pixels, drawn last first.
#include <gtest/gtest.h>

#include <QPoint>
#include <random>
#include <vector>

#include "render/redraw.h"
#include "render/redraw_region.h"
#include "render/stroke_cache.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

TEST(RenderStrokeCache, KeptStrokesMatchDirectStrokes) {
    SetUpRendering();
    gComponents.Append(Part("电阻1", "电阻", 400, 400));
    gWires.Append(Wire("10|10┇100|13┇101|50┇140|52┇141|52┇", 0x0000FF));
    gWires.Append(Wire("-30|200┇80|260┇600|300┇", 0x00FF00));        // leaves the canvas
    gWires.Append(Wire("20|40┇300|41┇", 0x123456));
    gLooseWires.Append(Wire("10|10┇100|13┇101|50┇140|52┇141|52┇", 0xFF0000, "电阻1∧", ""));
    for (int round = 0; round < 3; ++round) {
        RedrawCanvas(0, 0);
        ASSERT_EQ(NamedCanvas("导线画板").image, DirectWires(534, 432)) << round;
        // Move one wire as a drag does, and change a colour as the brush does.
        gWires[3].path = "20|" + std::to_string(45 + round) + "┇300|41┇";
        gWires[1].colour = 0x00FFFF * round;
    }
    // A new canvas size starts over.
    CreateCanvases(300, 200);
    RedrawCanvas(0, 0);
    EXPECT_EQ(NamedCanvas("导线画板").image, DirectWires(300, 200));
}

TEST(RenderStrokeCache, VerticesFarOutsideTheCanvas) {
    SetUpRendering();
    gComponents.Append(Part("电阻1", "电阻", 400, 400));
    gWires.Append(Wire("-2147483648|-2147483648┇2147483647|2147483647┇", 0x0000FF));
    gWires.Append(Wire("99999999999|5┇-5|5┇", 0x0000FF));
    RedrawCanvas(0, 0);
    EXPECT_EQ(NamedCanvas("导线画板").image, DirectWires(534, 432));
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

// Polylines that cross a small canvas again and again, as the wires of a file of random
// paths do, with vertices beyond its edges, far beyond them (where the toolkit's strokes
// stray tens of pixels from their lines), repeated, and a single one.
std::vector<std::vector<QPoint>> CrossingPolylines() {
    std::mt19937 random(20);
    std::uniform_int_distribution<int> x(-15, 174), y(-15, 134);
    std::vector<std::vector<QPoint>> lines(40);
    for (auto& line : lines)
        for (int k = 0; k < 12; ++k) line.emplace_back(x(random), y(random));
    lines[3][4] = QPoint(40000, -20);
    lines[5][0] = QPoint(-2147483647 - 1, 2147483647);
    lines[6][2] = QPoint(10, 42);
    lines[6][3] = QPoint(1048576, -3000000);
    lines[8][6] = lines[8][5];
    lines[11] = {QPoint(30, 30)};
    return lines;
}

// The polylines as the stroke cache draws them, each in a colour of its own (or the one
// `colours` gives).
std::vector<PolylineInOrder> InOrder(const std::vector<std::vector<QPoint>>& lines, const std::vector<std::string>& keys,
                                     const std::vector<int>& colours = {}) {
    std::vector<PolylineInOrder> order;
    for (size_t i = 0; i < lines.size(); ++i)
        order.push_back({&keys[i], i < colours.size() ? colours[i] : static_cast<int>(0x10101 * (i + 1)),
                         [&lines, i](std::vector<QPoint>& p) { p = lines[i]; }});
    return order;
}

// Draws the polylines with DrawPolylinesCached.
void DrawCached(Canvas& c, const std::vector<std::vector<QPoint>>& lines, const std::vector<std::string>& keys,
                PolylineOwners* owners = nullptr, const std::vector<int>& colours = {}) {
    c.penWidth = 2;
    DrawPolylinesCached(c, InOrder(lines, keys, colours), owners);
}

QImage Direct(const std::vector<std::vector<QPoint>>& lines, int w, int h, const std::vector<int>& colours = {}) {
    Canvas c;
    CanvasCreate(c, w, h);
    c.penWidth = 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        c.penColour = i < colours.size() ? colours[i] : static_cast<int>(0x10101 * (i + 1));
        CanvasDrawPolyline(c, lines[i].data(), static_cast<int>(lines[i].size()));
    }
    return c.image;
}

// With room for all of them, for some and for none: the whole canvas, then a few polylines
// changed (moved, recoloured, one to the top, and back again), drawn again over what the
// canvas held. Each time twice, the second time from what the first kept.
TEST(RenderStrokeCache, PolylinesBeyondTheBudgetGiveTheSamePixels) {
    const int w = 160, h = 120;
    const std::vector<std::vector<QPoint>> lines = CrossingPolylines();
    std::vector<std::string> keys;
    for (size_t i = 0; i < lines.size(); ++i) keys.push_back("crossing " + std::to_string(i));
    const QImage direct = Direct(lines, w, h);
    struct Case {
        size_t budget;
        size_t fewestKept, mostKept;
    };
    // All of them cover about 63000 pixels.
    for (const Case& k : {Case{12000, 1, 12000}, Case{1, 0, 0}, Case{0, 50000, 100000}}) {
        StrokeBudget budget(k.budget);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(testing::Message() << "budget " << k.budget << " round " << round);
            Canvas c;
            CanvasCreate(c, w, h);
            PolylineOwners owners;
            DrawCached(c, lines, keys, &owners);
            EXPECT_EQ(c.image, direct);
            EXPECT_GE(KeptStrokePixels(), k.fewestKept);
            EXPECT_LE(KeptStrokePixels(), k.mostKept);
            std::vector<std::vector<QPoint>> moved = lines;
            std::vector<std::string> movedKeys = keys;
            std::vector<int> colours;
            for (size_t i = 0; i < lines.size(); ++i) colours.push_back(static_cast<int>(0x10101 * (i + 1)));
            std::vector<char> changed(lines.size(), 0);
            for (size_t i : {size_t{2}, size_t{17}, size_t{39}}) {
                for (QPoint& p : moved[i]) p += QPoint(3, -2);
                movedKeys[i] += " moved";
                changed[i] = 1;
            }
            colours[2] = 0x00FFFF;
            RedrawRegion repainted(w, h);
            ASSERT_TRUE(RedrawChangedPolylines(c, InOrder(moved, movedKeys, colours), changed, owners, &repainted));
            const QImage movedDirect = Direct(moved, w, h, colours);
            EXPECT_EQ(c.image, movedDirect);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (movedDirect.pixel(x, y) != direct.pixel(x, y)) ASSERT_TRUE(repainted.Contains(x, y)) << x << "," << y;
            // The same ones changing again, and others.
            ASSERT_TRUE(RedrawChangedPolylines(c, InOrder(lines, keys), changed, owners, nullptr));
            EXPECT_EQ(c.image, direct);
            changed.assign(lines.size(), 0);
            changed[39] = changed[0] = 1;
            moved = lines;
            std::swap(moved[0], moved[39]);
            movedKeys = keys;
            std::swap(movedKeys[0], movedKeys[39]);
            ASSERT_TRUE(RedrawChangedPolylines(c, InOrder(moved, movedKeys), changed, owners, nullptr));
            EXPECT_EQ(c.image, Direct(moved, w, h));
        }
    }
    // Forgotten once no redraw draws them.
    ForgetUnusedPolylines();
    ForgetUnusedPolylines();
    EXPECT_EQ(KeptStrokePixels(), 0u);
}

// Redraw after redraw without a full one in between (a drag), each a few new polylines that
// fit the budget by themselves: those kept before are in use, and the budget holds.
TEST(RenderStrokeCache, KeptStrokesStayWithinTheBudget) {
    const std::vector<std::vector<QPoint>> lines = CrossingPolylines();
    const StrokeBudget budget(12000);
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        SCOPED_TRACE(i);
        const std::vector<std::vector<QPoint>> pair = {lines[i], lines[i + 1]};
        const std::vector<std::string> keys = {"pair " + std::to_string(i), "pair " + std::to_string(i + 1)};
        Canvas c;
        CanvasCreate(c, 160, 120);
        DrawCached(c, pair, keys, nullptr);
        EXPECT_EQ(c.image, Direct(pair, 160, 120));
        EXPECT_LE(KeptStrokePixels(), StrokePixelBudget());
    }
    EXPECT_GT(KeptStrokePixels(), 6000u);
}

}  // namespace
