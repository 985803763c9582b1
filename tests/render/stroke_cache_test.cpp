// Wires and leads drawn from kept strokes give exactly the pixels of a direct stroke, and
// so do polylines beyond the budget of kept pixels, drawn last first, polylines that run
// over one another, and a few of them drawn again where they changed.
#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <algorithm>
#include <climits>
#include <random>
#include <sstream>
#include <vector>

#include "render/redraw.h"
#include "render/redraw_region.h"
#include "render/stroke_cache.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

constexpr int kCellSize = RedrawRegion::kCell;

TEST(RenderStrokeCache, KeptStrokesMatchDirectStrokes) {
    SetUpRendering();
    gComponents.Append(Part("电阻1", "电阻", 400, 400));
    gWires.Append(Wire("10|10┇100|13┇101|50┇140|52┇141|52┇", 0x0000FF));
    gWires.Append(Wire("-30|200┇80|260┇600|300┇", 0x00FF00));        // leaves the canvas
    gWires.Append(Wire("20|40┇300|41┇", 0x123456));
    gWires.Append(Wire("500|30┇20|480┇", 0x808000));  // below the canvas, and into a taller one
    gLooseWires.Append(Wire("10|10┇100|13┇101|50┇140|52┇141|52┇", 0xFF0000, "电阻1∧", ""));
    for (int round = 0; round < 3; ++round) {
        RedrawCanvas(0, 0);
        ASSERT_EQ(NamedCanvas("导线画板").image, DirectWires(534, 432)) << round;
        // Move one wire as a drag does, and change a colour as the brush does.
        gWires[3].path = "20|" + std::to_string(45 + round) + "┇300|41┇";
        gWires[1].colour = 0x00FFFF * round;
    }
    // A new canvas size starts over: the main window's lower edge dragged, then its side.
    for (const QSize size : {QSize(534, 500), QSize(534, 300), QSize(300, 300), QSize(300, 200)}) {
        CreateCanvases(size.width(), size.height());
        RedrawCanvas(0, 0);
        EXPECT_EQ(NamedCanvas("导线画板").image, DirectWires(size.width(), size.height())) << size.width() << "x" << size.height();
    }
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

// Polylines that run over one another: to and fro between two points, on one and the same
// path (some of them under one key), with vertices piled at the corners of the coordinate
// limit, and between points along one line (each segment a part of another).
std::vector<std::vector<QPoint>> OverlappingPolylines() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-15, 174), y(-15, 134), corner(0, 3), in(0, 15), along(-5, 60);
    std::vector<std::vector<QPoint>> lines;
    for (int k = 0; k < 6; ++k) {
        lines.emplace_back();
        for (int v = 0; v < 9; ++v) lines.back().push_back(v % 2 ? QPoint(150, 100) : QPoint(k % 2 ? 3 : 0, 0));
    }
    std::vector<QPoint> shared;
    for (int v = 0; v < 12; ++v) shared.emplace_back(x(random), y(random));
    for (int k = 0; k < 8; ++k) lines.push_back(shared);
    for (int k = 0; k < 12; ++k) {
        lines.emplace_back();
        for (int v = 0; v < 10; ++v) {
            const int c = corner(random);
            lines.back().emplace_back(c & 1 ? 16000 - in(random) : -16000 + in(random),
                                      c & 2 ? 16000 - in(random) : -16000 + in(random));
        }
    }
    for (int k = 0; k < 6; ++k) {
        lines.emplace_back();
        for (int v = 0; v < 8; ++v) {
            const int t = along(random);
            lines.back().emplace_back(3 * t, 2 * t);
        }
    }
    return lines;
}

// Many short polylines, as hand-drawn wires are: a drawing in order tells whose each pixel
// is only where they are many.
std::vector<std::vector<QPoint>> ManyShortPolylines() {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> x(-5, 164), y(-5, 124), step(-6, 6);
    std::vector<std::vector<QPoint>> lines(300);
    for (auto& line : lines) {
        line.emplace_back(x(random), y(random));
        for (int k = 0; k < 3; ++k) line.push_back(line.back() + QPoint(step(random), step(random)));
    }
    return lines;
}

// Keys for the polylines: the same for the same points in the first `shared` of a run
// of equal polylines, one of each's own elsewhere.
std::vector<std::string> KeysOf(const std::vector<std::vector<QPoint>>& lines, const char* name) {
    std::vector<std::string> keys;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string key = std::string(name) + " " + std::to_string(i);
        for (size_t j = 0; j < i; ++j)
            if (lines[j] == lines[i] && i % 2) key = keys[j];
        keys.push_back(key);
    }
    return keys;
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
                PolylineOwners* owners = nullptr, const std::vector<int>& colours = {}, int penWidth = 2) {
    c.penWidth = penWidth;
    DrawPolylinesCached(c, InOrder(lines, keys, colours), owners);
}

QImage Direct(const std::vector<std::vector<QPoint>>& lines, int w, int h, const std::vector<int>& colours = {},
              int penWidth = 2) {
    Canvas c;
    CanvasCreate(c, w, h);
    c.penWidth = penWidth;
    for (size_t i = 0; i < lines.size(); ++i) {
        c.penColour = i < colours.size() ? colours[i] : static_cast<int>(0x10101 * (i + 1));
        CanvasDrawPolyline(c, lines[i].data(), static_cast<int>(lines[i].size()));
    }
    return c.image;
}

// Empty where the pictures are equal; else where and how many pixels differ.
std::string Difference(const QImage& got, const QImage& want) {
    if (got.size() != want.size()) return "another size";
    int n = 0;
    QPoint first;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y) && n++ == 0) first = QPoint(x, y);
    if (n == 0) return "";
    std::ostringstream out;
    out << n << " pixels, the first at " << first.x() << "," << first.y() << ": " << std::hex
        << (got.pixel(first) & 0xFFFFFFu) << " for " << (want.pixel(first) & 0xFFFFFFu);
    return out.str();
}

// With room for all of them, for some and for none: the whole canvas, then a few polylines
// changed (moved, recoloured, one to the top, and back again), drawn again over what the
// canvas held. Each time twice, the second time from what the first kept.
TEST(RenderStrokeCache, PolylinesBeyondTheBudgetGiveTheSamePixels) {
    const int w = 160, h = 120;
    struct Set {
        const char* name;
        std::vector<std::vector<QPoint>> lines;
        size_t some;  // a budget with room for some of them
    };
    // The crossing ones cover about 63000 pixels, the overlapping ones about 9000, the many
    // short ones about 11000.
    for (const Set& set : {Set{"crossing", CrossingPolylines(), 12000}, Set{"overlapping", OverlappingPolylines(), 3000},
                           Set{"many", ManyShortPolylines(), 3000}}) {
        const std::vector<std::vector<QPoint>>& lines = set.lines;
        const std::vector<std::string> keys = KeysOf(lines, set.name);
        const QImage direct = Direct(lines, w, h);
        struct Case {
            size_t budget;
            size_t fewestKept, mostKept;
        };
        for (const Case& k : {Case{set.some, 1, set.some}, Case{1, 0, 0}, Case{0, set.some, 100000}}) {
            StrokeBudget budget(k.budget);
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(testing::Message() << set.name << " budget " << k.budget << " round " << round);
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
                for (size_t i : {size_t{2}, size_t{11}, lines.size() - 1}) {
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
                        if (movedDirect.pixel(x, y) != direct.pixel(x, y)) {
                            ASSERT_TRUE(repainted.Contains(x, y)) << x << "," << y;
                        }
                // The same ones changing again, then others.
                ASSERT_TRUE(RedrawChangedPolylines(c, InOrder(lines, keys), changed, owners, nullptr));
                EXPECT_EQ(c.image, direct);
                changed.assign(lines.size(), 0);
                changed.back() = changed[0] = 1;
                moved = lines;
                std::swap(moved[0], moved.back());
                movedKeys = keys;
                std::swap(movedKeys[0], movedKeys.back());
                ASSERT_TRUE(RedrawChangedPolylines(c, InOrder(moved, movedKeys), changed, owners, nullptr));
                EXPECT_EQ(c.image, Direct(moved, w, h));
            }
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

// A stroke found kept counts as drawn: the next forget keeps it, as does making room for
// another in the same drawing, which paints it after that.
TEST(RenderStrokeCache, StrokesFoundKeptStayKept) {
    const std::vector<std::vector<QPoint>> lines = CrossingPolylines();
    const std::vector<std::vector<QPoint>> first = {lines[0], lines[1]}, both = {lines[2], lines[0], lines[1]};
    const std::vector<std::string> keys = {"first 0", "first 1"}, bothKeys = {"new", "first 0", "first 1"};
    ForgetUnusedPolylines();
    ForgetUnusedPolylines();  // what earlier drawings kept
    Canvas c;
    CanvasCreate(c, 160, 120);
    DrawCached(c, first, keys);
    const size_t kept = KeptStrokePixels();
    ASSERT_GT(kept, 0u);
    ForgetUnusedPolylines();
    DrawCached(c, first, keys);
    ForgetUnusedPolylines();
    EXPECT_EQ(KeptStrokePixels(), kept);
    // Room for those two, not for a third as well: it is drawn without being kept.
    const StrokeBudget budget(kept + 100);
    CanvasClear(c);
    DrawCached(c, both, bothKeys);
    EXPECT_EQ(c.image, Direct(both, 160, 120));
    EXPECT_EQ(KeptStrokePixels(), kept);
    ForgetUnusedPolylines();
    ForgetUnusedPolylines();
}

// Drawn last first, a segment all of whose band lies under later polylines but one pixel
// is stroked: that pixel at the edges of the cells, of their squares and of the words of
// bits the drawing keeps, across the segment and along it. The later polylines are single
// pixels (points of a thin pen) around the segment.
TEST(RenderStrokeCache, ASegmentWithOnePixelLeftIsStroked) {
    const StrokeBudget budget(1);  // none kept: drawn last first
    const int w = 220, h = 150;
    auto direct = [&](const std::vector<std::vector<QPoint>>& lines) {
        Canvas c;
        CanvasCreate(c, w, h);
        c.penWidth = 1;
        for (size_t i = 0; i < lines.size(); ++i) {
            c.penColour = static_cast<int>(0x10101 * (i + 1));
            CanvasDrawPolyline(c, lines[i].data(), static_cast<int>(lines[i].size()));
        }
        return c.image;
    };
    const std::vector<std::pair<QPoint, QPoint>> segments = {
        {QPoint(58, 32), QPoint(70, 32)},     // across a cell, a square and a word of bits
        {QPoint(10, 40), QPoint(140, 40)},    // over three words of bits
        {QPoint(100, 10), QPoint(100, 140)},  // down cells and squares
    };
    for (const auto& [a, b] : segments) {
        const QImage alone = direct({{a, b}});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Each pixel of the segment's stroke next to the edge of a cell.
                const int along = a.y() == b.y() ? x : y;
                if (alone.pixel(x, y) == qRgb(255, 255, 255) || (along + 1) % kCellSize > 2) continue;
                SCOPED_TRACE(testing::Message() << a.x() << "," << a.y() << " to " << b.x() << "," << b.y() << ", open at " << x << "," << y);
                std::vector<std::vector<QPoint>> lines = {{a, b}};
                for (int py = std::min(a.y(), b.y()) - 3; py <= std::max(a.y(), b.y()) + 3; ++py)
                    for (int px = std::min(a.x(), b.x()) - 3; px <= std::max(a.x(), b.x()) + 3; ++px)
                        if (px != x || py != y) lines.push_back({QPoint(px, py), QPoint(px, py)});
                std::vector<std::string> keys;
                for (const std::vector<QPoint>& line : lines) keys.push_back(testing::PrintToString(line));
                Canvas c;
                CanvasCreate(c, w, h);
                c.penWidth = 1;
                DrawPolylinesCached(c, InOrder(lines, keys));
                ASSERT_EQ(c.image, direct(lines));
            }
    }
}

// A wire on top of another moved away: what lies under it shows again, whether the pixels
// it leaves are many or a few, and whether the one under it passes there or ends there.
TEST(RenderStrokeCache, APolylineMovedAwayShowsWhatLiesUnder) {
    const int w = 100, h = 60;
    for (const int half : {3, 20})
        for (const int end : {95, 47, 48, 49, 50, 51, 52, 53}) {
            SCOPED_TRACE(testing::Message() << half << " " << end);
            const std::vector<std::vector<QPoint>> lines = {{QPoint(5, 30), QPoint(end, 30)},
                                                            {QPoint(50, 30 - half), QPoint(50, 30 + half)}};
            const std::vector<std::vector<QPoint>> moved = {lines[0], {QPoint(80, 5), QPoint(80, 5 + half)}};
            const std::vector<std::string> keys = {testing::PrintToString(lines[0]), testing::PrintToString(lines[1])};
            const std::vector<std::string> movedKeys = {keys[0], testing::PrintToString(moved[1])};
            for (const size_t budget : {size_t{1}, size_t{0}}) {
                const StrokeBudget strokes(budget);
                Canvas c;
                CanvasCreate(c, w, h);
                PolylineOwners owners;
                DrawCached(c, lines, keys, &owners);
                ASSERT_EQ(c.image, Direct(lines, w, h));
                ASSERT_TRUE(RedrawChangedPolylines(c, InOrder(moved, movedKeys), {0, 1}, owners, nullptr));
                EXPECT_EQ(c.image, Direct(moved, w, h)) << budget;
            }
        }
}

// The same where the one under it ends, or passes, right at the edge of the pixels left:
// among many polylines, all of them kept, each drawn whole or passed over whole.
TEST(RenderStrokeCache, APolylineMovedAwayShowsTheEdgeOfOneUnderIt) {
    const int w = 160, h = 120;
    std::vector<std::vector<QPoint>> dust;
    for (int k = 0; k < 300; ++k) dust.push_back({QPoint(140 + k % 20, 100 + k / 20), QPoint(140 + k % 20, 100 + k / 20)});
    for (const bool across : {false, true})
        for (const int side : {-1, 1})
            for (int d = -2; d <= 3; ++d) {
                SCOPED_TRACE(testing::Message() << across << " " << side << " " << d);
                // The one under it upright at x 40 (or lying at y 40), the other from it sideways.
                auto at = [&](int along, int off) { return across ? QPoint(off, along) : QPoint(along, off); };
                std::vector<std::vector<QPoint>> lines = dust;
                lines.push_back({at(40, 10), at(40, 70)});
                lines.push_back({at(40 + side * d, 30), at(40 + side * 40, 30)});
                std::vector<std::vector<QPoint>> moved = lines;
                moved.back() = {at(100, 5), at(110, 5)};
                std::vector<std::string> keys, movedKeys;
                for (size_t i = 0; i < lines.size(); ++i)
                    keys.push_back(i < dust.size() ? "dust " + std::to_string(i)
                                                   : testing::PrintToString(lines[i][0]) + testing::PrintToString(lines[i][1]));
                movedKeys = keys;
                movedKeys.back() += " moved";
                std::vector<char> changed(lines.size(), 0);
                changed.back() = 1;
                Canvas c;
                CanvasCreate(c, w, h);
                PolylineOwners owners;
                DrawCached(c, lines, keys, &owners);
                ASSERT_TRUE(RedrawChangedPolylines(c, InOrder(moved, movedKeys), changed, owners, nullptr));
                ASSERT_EQ(c.image, Direct(moved, w, h));
            }
}

// The pixels a direct stroke of the polyline covers.
size_t CoveredPixelCount(const std::vector<QPoint>& points, int w, int h, int penWidth) {
    const QImage image = Direct({points}, w, h, {0}, penWidth);
    size_t n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return n;
}

// A kept stroke counts each pixel it covers once, also those that the bands (or the boxes
// of short segments) of two segments both read near a vertex, so that the budget holds
// what it says: the kept pixels are as many as direct strokes cover, as each polyline is
// kept, drawn again, and kept again with a wider pen in place of the thinner one.
TEST(RenderStrokeCache, KeptPixelsCountEachCoveredPixelOnce) {
    const int w = 160, h = 120;
    struct Case {
        const char* what;
        std::vector<QPoint> points;
        int penWidth;
    };
    const std::vector<Case> cases = {
        {"a sharp turn", {QPoint(10, 10), QPoint(150, 60), QPoint(12, 24)}, 2},
        {"a right angle", {QPoint(20, 100), QPoint(20, 30), QPoint(140, 30)}, 3},
        {"to and fro", {QPoint(30, 40), QPoint(130, 90), QPoint(30, 40), QPoint(130, 90)}, 2},
        {"short steps", {QPoint(40, 60), QPoint(46, 64), QPoint(40, 68), QPoint(47, 70), QPoint(41, 75)}, 3},
        {"a point", {QPoint(80, 20), QPoint(80, 20)}, 3},
        {"over the canvas's corner", {QPoint(-10, 5), QPoint(159, 119), QPoint(170, 100)}, 1},
    };
    ForgetUnusedPolylines();
    ForgetUnusedPolylines();  // what earlier drawings kept
    ASSERT_EQ(KeptStrokePixels(), 0u);
    Canvas c;
    CanvasCreate(c, w, h);
    size_t covered = 0;
    for (const char* round : {"kept", "drawn again", "wider"})
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.what << ", " << round);
            const bool wider = std::string(round) == "wider";
            c.penWidth = k.penWidth + (wider ? 1 : 0);
            DrawPolylineCached(c, k.what, [&k](std::vector<QPoint>& p) { p = k.points; });
            if (wider) covered -= CoveredPixelCount(k.points, w, h, k.penWidth);
            if (wider || round == std::string("kept")) covered += CoveredPixelCount(k.points, w, h, c.penWidth);
            EXPECT_EQ(KeptStrokePixels(), covered);
        }
    ForgetUnusedPolylines();
    ForgetUnusedPolylines();
}

// One polyline from a point to each of a column of points straight above one another, one
// on each row, and back round the outside of the canvas: near the column, each segment to
// it is the only one on its row (a thin pen; the way back leaves the canvas at once).
// Upright or lying, and run the other way: from the points of the column to the one.
std::vector<QPoint> FanToAColumn(int rows, bool lying, bool reversed) {
    auto at = [lying](int x, int y) { return lying ? QPoint(y, x) : QPoint(x, y); };
    std::vector<QPoint> points;
    for (int j = 0; j < rows; ++j)
        for (const QPoint p : {at(-10000, rows / 2), at(20, j), at(16000, j), at(16000, 16000), at(-10000, 16000)})
            points.push_back(p);
    if (reversed) std::reverse(points.begin(), points.end());
    return points;
}

// Segments from one point to points straight above one another, from those to one point,
// and to points side by side are each a segment of their own, kept and beyond the budget.
// They are thousands, so that some of them meet in the table of segments however large
// earlier drawings have grown it.
TEST(RenderStrokeCache, SegmentsToPointsAboveOneAnotherAllShow) {
    const int rows = 4096;
    struct Case {
        const char* what;
        bool lying, reversed;
    };
    for (const Case& k : {Case{"from a point to a column", false, false}, Case{"from a column to a point", false, true},
                          Case{"from a point to a row", true, false}})
        for (const size_t budget : {size_t{1}, size_t{0}}) {
            SCOPED_TRACE(testing::Message() << k.what << ", budget " << budget);
            const StrokeBudget strokes(budget);
            const std::vector<std::vector<QPoint>> lines = {FanToAColumn(rows, k.lying, k.reversed)};
            const std::vector<std::string> keys = {k.what};
            const int w = k.lying ? rows : 24, h = k.lying ? 24 : rows;
            Canvas c;
            CanvasCreate(c, w, h);
            DrawCached(c, lines, keys, nullptr, {}, 1);
            EXPECT_EQ(Difference(c.image, Direct(lines, w, h, {}, 1)), "");
        }
}

// Many distinct segments off the canvas, cheap to meet, then the points.
std::vector<QPoint> AfterManySegments(int segments, const std::vector<QPoint>& points) {
    std::vector<QPoint> out;
    for (int i = 0; i <= segments; ++i) out.emplace_back(-100 - i % 8000, -100 - 3 * (i / 8000));
    out.insert(out.end(), points.begin(), points.end());
    return out;
}

// A segment met in an earlier drawing (beyond the budget) or polyline (kept) is not met in
// a later one, also where that one meets so many segments first that the table of them
// grows: a zigzag drawn again after them shows whole. Their number grows until it passes
// what drawings before can have grown the table to.
TEST(RenderStrokeCache, SegmentsMetBeforeAreNotMetAfterTheTableGrows) {
    const int w = 120, h = 80;
    std::vector<QPoint> zigzag;
    for (int i = 0; i < 25; ++i) zigzag.emplace_back(8 + 4 * i, i % 2 ? 12 : 68);
    for (const size_t budget : {size_t{1}, size_t{0}}) {
        const StrokeBudget strokes(budget);
        for (int n = 64; n <= 1 << 18; n *= 4) {
            SCOPED_TRACE(testing::Message() << "budget " << budget << ", " << n << " segments first");
            const std::vector<std::vector<QPoint>> first = {zigzag}, then = {AfterManySegments(n, zigzag)};
            const std::vector<std::string> firstKeys = {"zigzag " + std::to_string(n)},
                                           thenKeys = {"zigzag after " + std::to_string(n)};
            Canvas c;
            CanvasCreate(c, w, h);
            DrawCached(c, first, firstKeys);
            CanvasClear(c);
            DrawCached(c, then, thenKeys);
            EXPECT_EQ(Difference(c.image, Direct(then, w, h)), "");
        }
    }
}

// A canvas covered whole but one pixel by later polylines (rows of a thin pen), drawn last
// first: the first polyline sets that last pixel, at the canvas's corners and edges and
// inside, whether it is a point, a segment across the canvas or one from far out. Canvases
// of whole squares of cells, and of parts of cells and of their quarters.
TEST(RenderStrokeCache, ACanvasCoveredWholeKeepsItsLastPixel) {
    const StrokeBudget budget(1);  // none kept: drawn last first
    struct Under {
        const char* what;
        std::vector<QPoint> (*points)(QPoint last, int h);
    };
    const Under unders[] = {
        {"a point", [](QPoint last, int) { return std::vector<QPoint>{last, last}; }},
        {"upright across", [](QPoint last, int h) { return std::vector<QPoint>{QPoint(last.x(), -5), QPoint(last.x(), h + 5)}; }},
        {"from far out", [](QPoint last, int) { return std::vector<QPoint>{QPoint(-16777216, last.y()), last}; }},
    };
    for (const QSize size : {QSize(64, 48), QSize(67, 45), QSize(35, 18)}) {
        const int w = size.width(), h = size.height();
        for (const QPoint last : {QPoint(w - 1, h - 1), QPoint(0, h - 1), QPoint(w - 1, 0), QPoint(w / 2, h - 1), QPoint(w / 2, h / 2)})
            for (const Under& under : unders) {
                SCOPED_TRACE(testing::Message() << w << "x" << h << ", last " << last.x() << "," << last.y() << ", " << under.what);
                std::vector<std::vector<QPoint>> lines = {under.points(last, h)}, rows;
                for (int y = 0; y < h; ++y) {
                    if (y != last.y()) {
                        rows.push_back({QPoint(-3, y), QPoint(w + 2, y)});
                        continue;
                    }
                    rows.push_back({QPoint(-3, y), QPoint(last.x() - 1, y)});
                    rows.push_back({QPoint(last.x() + 1, y), QPoint(w + 2, y)});
                }
                const QImage rowsAlone = Direct(rows, w, h, {}, 1);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        ASSERT_EQ(rowsAlone.pixel(x, y) == qRgb(255, 255, 255), QPoint(x, y) == last) << x << "," << y;
                ASSERT_NE(Direct({lines[0]}, w, h, {0}, 1).pixel(last), qRgb(255, 255, 255));
                lines.insert(lines.end(), rows.begin(), rows.end());
                std::vector<std::string> keys;
                for (const std::vector<QPoint>& line : lines) keys.push_back(testing::PrintToString(line));
                Canvas c;
                CanvasCreate(c, w, h);
                DrawCached(c, lines, keys, nullptr, {}, 1);
                ASSERT_EQ(Difference(c.image, Direct(lines, w, h, {}, 1)), "");
            }
    }
}

// A wire on top of another, along it or beside it over its edge, dragged away: the one
// under it shows again on every row of a cell it may lie on (the last of one and the first
// of the next included), where the few pixels a short wire leaves are looked at one by one
// and the many of a long one row by row, under it a long wire or a short one, of a thin pen
// or wider ones; lying, and upright on every column.
TEST(RenderStrokeCache, AWireDraggedFromAlongAnotherShowsItOnEveryRowOfACell) {
    const StrokeBudget budget(1);  // drawn last first where the dragged one was
    const int size = 80;
    struct Case {
        int underFrom, underTo, topLength, penWidth;
    };
    for (const bool upright : {false, true})
        for (const Case& k : {Case{5, 70, 20, 1}, Case{5, 70, 60, 1}, Case{32, 38, 20, 1}, Case{5, 70, 20, 2},
                              Case{5, 70, 60, 2}, Case{32, 38, 20, 2}, Case{5, 70, 20, 3}, Case{32, 38, 20, 3}})
            for (int row = 0; row < size; ++row)
                for (int beside = 1 - k.penWidth; beside < k.penWidth; ++beside) {
                    SCOPED_TRACE(testing::Message() << (upright ? "upright" : "lying") << ", under " << k.underFrom << ".."
                                                    << k.underTo << ", on top " << k.topLength << " long, pen " << k.penWidth
                                                    << ", row " << row << ", beside by " << beside);
                    auto at = [upright](int along, int across) { return upright ? QPoint(across, along) : QPoint(along, across); };
                    const std::vector<std::vector<QPoint>> lines = {{at(k.underFrom, row), at(k.underTo, row)},
                                                                    {at(25, row + beside), at(25 + k.topLength, row + beside)}};
                    const std::vector<std::vector<QPoint>> moved = {lines[0], {at(size - 3, 10), at(size - 3, 20)}};
                    const std::vector<std::string> keys = {testing::PrintToString(lines[0]), testing::PrintToString(lines[1])};
                    const std::vector<std::string> movedKeys = {keys[0], testing::PrintToString(moved[1])};
                    Canvas c;
                    CanvasCreate(c, size, size);
                    PolylineOwners owners;
                    DrawCached(c, lines, keys, &owners, {}, k.penWidth);
                    ASSERT_TRUE(RedrawChangedPolylines(c, InOrder(moved, movedKeys), {0, 1}, owners, nullptr));
                    ASSERT_EQ(Difference(c.image, Direct(moved, size, size, {}, k.penWidth)), "");
                }
}

// A polyline far out, its vertices at the ends of the int range, under a short wire or a
// long one that moves away: what it covers there shows again, kept or beyond the budget.
// The one on top lies over a pixel of the far one that a direct stroke finds.
TEST(RenderStrokeCache, APolylineFarOutShowsAgainUnderOneMovedAway) {
    const int w = 100, h = 60, lo = INT_MIN, hi = INT_MAX;
    struct FarOut {
        const char* what;
        std::vector<QPoint> points;
    };
    const std::vector<FarOut> farOut = {
        {"corner to corner", {QPoint(lo, lo), QPoint(hi, hi)}},
        {"from a corner in", {QPoint(lo, lo), QPoint(70, 40)}},
        {"across, lying", {QPoint(lo, 30), QPoint(hi, 31)}},
        {"across, upright", {QPoint(40, lo), QPoint(41, hi)}},
        {"in from one end and out to another", {QPoint(lo, 25), QPoint(60, 25), QPoint(60, hi)}},
        {"in from a corner and out to another", {QPoint(hi, hi), QPoint(10, 10), QPoint(lo, hi)}},
        {"in from a corner and back out", {QPoint(hi, lo), QPoint(30, 5), QPoint(hi, 50)}},
    };
    for (const FarOut& far : farOut) {
        const std::vector<QPoint>& under = far.points;
        const QImage alone = Direct({under}, w, h, {0});
        QPoint at(-1, -1);  // the covered pixel nearest the middle
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (alone.pixel(x, y) != qRgb(255, 255, 255) &&
                    (at.x() < 0 || (QPoint(x, y) - QPoint(w / 2, h / 2)).manhattanLength() <
                                       (at - QPoint(w / 2, h / 2)).manhattanLength()))
                    at = QPoint(x, y);
        ASSERT_GE(at.x(), 0) << far.what;
        const QPoint away((at.x() + w / 2) % w, (at.y() + h / 2) % h);
        struct Top {
            const char* what;
            std::vector<QPoint> on, moved;
        };
        for (const Top& top : {Top{"short", {at, at}, {away, away}},
                               Top{"long", {QPoint(-5, at.y()), QPoint(w + 5, at.y())}, {QPoint(-5, away.y()), QPoint(w + 5, away.y())}}})
            for (const size_t budget : {size_t{1}, size_t{0}}) {
                SCOPED_TRACE(testing::Message() << far.what << " under a " << top.what
                                                << " one, budget " << budget);
                const StrokeBudget strokes(budget);
                const std::vector<std::vector<QPoint>> lines = {under, top.on}, moved = {under, top.moved};
                const std::vector<std::string> keys = {far.what, testing::PrintToString(top.on)};
                const std::vector<std::string> movedKeys = {keys[0], testing::PrintToString(top.moved)};
                Canvas c;
                CanvasCreate(c, w, h);
                PolylineOwners owners;
                DrawCached(c, lines, keys, &owners);
                ASSERT_EQ(Difference(c.image, Direct(lines, w, h)), "");
                ASSERT_TRUE(RedrawChangedPolylines(c, InOrder(moved, movedKeys), {0, 1}, owners, nullptr));
                EXPECT_EQ(Difference(c.image, Direct(moved, w, h)), "");
            }
    }
}

TEST(RenderStrokeCache, TheBudgetIs16MBOfPixels) {
    SetStrokePixelBudget(0);
    EXPECT_EQ(StrokePixelBudget() * sizeof(uint32_t), size_t{16} << 20);
}

}  // namespace
