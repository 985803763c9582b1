// A redraw after a small change repaints only where it reaches; the canvases must come out
// as a full redraw of the same model paints them, change after change.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/model_queries.h"
#include "render/redraw.h"
#include "render/redraw_region.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

const char* const kCanvases[] = {"元件画板", "导线画板", "显示画板"};

std::vector<QImage> Snapshot() {
    std::vector<QImage> out;
    for (const char* name : kCanvases) out.push_back(NamedCanvas(name).image.copy());
    return out;
}

// A classroom circuit whose wires cross the pictures and whose pictures and labels overlap,
// with a multimeter whose leads run over both.
void BuildClassroom() {
    CreateCanvases(900, 640);
    InstallPictures();
    LoadMeterTables();
    gShowLabels = 1;
    ComponentRecord source = Part("电源1", "电源", 40, 60);
    ComponentRecord lamp = Part("电灯1", "电灯", 200, 40, 2);
    lamp.inSolvedCircuit = 1;
    ComponentRecord rheostat = Part("变阻器1", "变阻器", 380, 60, 40);
    ComponentRecord ammeter = Part("单流表1", "单流表", 120, 250);
    ammeter.inSolvedCircuit = 1;
    ammeter.currentReading = 0.3;
    ammeter.ratedCurrent = 0.6;
    ComponentRecord resistor = Part("电阻1", "电阻", 330, 300);
    ComponentRecord motor = Part("电动机1", "电动机", 520, 260);
    ComponentRecord sw = Part("开关1", "开关", 600, 80);
    ComponentRecord meter = Part("多用表1", "多用表", 700, 330, 14);
    meter.option = 3;
    meter.voltage = 225;
    meter.resistance = 90;
    meter.voltageReading = 6;
    meter.inSolvedCircuit = 1;
    meter.plusProbeX = 360;
    meter.plusProbeY = 330;
    meter.minusProbeX = 560;
    meter.minusProbeY = 600;
    for (const ComponentRecord& c : {source, lamp, rheostat, ammeter, resistor, motor, sw, meter})
        gComponents.Append(c);
    gMultimeterIndex = gComponents.Size();
    MotorRecord m;
    m.name = "电动机1";
    m.frame = 1;
    m.left = motor.left;
    m.top = motor.top;
    gMotors.Append(m);
    gWires.Append(Wire("60|100┇60|300┇200|300┇", 0x0000FF));
    gWires.Append(Wire("100|80┇420|80┇420|330┇", 0x00AA00));
    gWires.Append(Wire("", 0, "多用表1∧", "电阻1∧"));
    gWires.Append(Wire("300|120┇650|120┇650|400┇340|400┇", 0xFF0000));
    gWires.Append(Wire("150|420┇500|320┇", 0x000000));
    gLooseWires.Append(Wire("700|50┇820|200┇", 0x00FFFF, "开关1∧", ""));
}

struct Step {
    const char* what;
    std::function<void()> change;
    int partial;  // 1: the redraw after it repaints only a part, 0: all, -1: either
};

ComponentRecord& Named(const char* name) { return gComponents[FindComponentByName(name)]; }

TEST(PartialRedraw, EqualsFullRedrawChangeAfterChange) {
    const std::vector<Step> steps = {
        {"nothing changed", [] {}, 1},
        {"slider drag", [] { Named("变阻器1").state = 55; }, 1},
        {"slider to an end", [] { Named("变阻器1").state = 0; }, 1},
        {"needle", [] { Named("单流表1").currentReading = 0.55; }, 1},
        {"lamp", [] { Named("电灯1").state = 3; }, 1},
        {"resistor onto a wire and a label",
         [] {
             Named("电阻1").left = 170;
             Named("电阻1").top = 280;
         },
         1},
        {"wire end dragged", [] { gWires[5].path = "150|420┇520|300┇530|290┇"; }, 1},
        // So far that the new line's region no longer covers the old line.
        {"wire end dragged far across the canvas", [] { gWires[5].path = "150|420┇160|430┇870|610┇"; }, 1},
        {"multimeter moved", [] { Named("多用表1").left = 680; }, 1},
        {"probe moved over a picture", [] { Named("多用表1").plusProbeX = 240; }, 1},
        {"multimeter selector", [] { Named("多用表1").state = 12; }, 1},
        {"motor tick", [] {
             gMotors[1].period = 1;
             OnMotorTimer();
             gMotors[1].period = 0;
         }, 0},
        {"slider after the tick", [] { Named("变阻器1").state = 70; }, 1},
        {"meter leaves the circuit", [] { Named("单流表1").inSolvedCircuit = 0; }, 1},
        {"labels off", [] { gShowLabels = 0; }, -1},
        {"switch moved off the canvas edge", [] { Named("开关1").left = 850; }, 1},
        {"wire added", [] { gWires.Append(Wire("10|10┇890|630┇", 0x808080)); }, 0},
        {"component moved far", [] { Named("电源1").left = 500; }, 1},
    };
    BuildClassroom();
    RedrawCanvas(0, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        RedrawCanvas(0, 0);
        if (step.partial >= 0) {
            EXPECT_EQ(LastRedrawWasPartial(), step.partial == 1);
        }
        const std::vector<QImage> partial = Snapshot();
        ForgetPreviousRedraw();
        RedrawCanvas(0, 0);
        ASSERT_FALSE(LastRedrawWasPartial());
        const std::vector<QImage> full = Snapshot();
        for (size_t i = 0; i < full.size(); ++i) ASSERT_TRUE(partial[i] == full[i]) << kCanvases[i];
    }
}

// Wires that cross the canvas again and again, far more than the stroke cache keeps: after
// each change the redraw, partial or full, a solve's that keeps the wire canvas or one after
// something drew on it, gives the pixels of a full redraw, and its wire canvas those of
// direct strokes.
TEST(PartialRedraw, WiresBeyondTheStrokeBudgetEqualFullRedraw) {
    const StrokeBudget budget(30000);
    BuildClassroom();
    std::mt19937 random(5);
    std::uniform_int_distribution<int> x(-20, 919), y(-20, 659);
    auto crossing = [&] {
        std::string path;
        for (int k = 0; k < 15; ++k) path += std::to_string(x(random)) + "|" + std::to_string(y(random)) + "┇";
        return path;
    };
    // Crossing wires (odd places and 11..17) between and after the classroom's (even places).
    const List<WireRecord> classroom = gWires;
    gWires.Clear();
    for (int i = 1; i <= 12; ++i) {
        gWires.Append(Wire(crossing(), 0x151515 * i));
        if (i <= classroom.Size()) gWires.Append(classroom[i]);
    }
    struct Change {
        const char* what;
        std::function<void()> change;
        int afterSolve;
        int partial;  // as in Step
    };
    const std::vector<Change> changes = {
        {"nothing changed", [] {}, 0, 1},
        {"slider drag", [] { Named("变阻器1").state = 55; }, 0, 1},
        {"a solve's redraw", [] { Named("单流表1").currentReading = 0.5; }, 1, 0},
        {"short wire's end dragged", [] { gWires[10].path = "150|420┇520|300┇530|290┇"; }, 0, 1},
        {"crossing wire's end dragged", [] { gWires[3].path += "450|300┇"; }, 0, -1},
        {"crossing wire recoloured", [] { gWires[7].colour = 0x00FFFF; }, 0, -1},
        {"resistor moved", [] { Named("电阻1").left = 175; }, 0, 1},
        {"the wire canvas drawn on", [] { CanvasDrawLine(NamedCanvas("导线画板"), 0, 0, 800, 600); }, 0, 0},
        {"crossing wire added after a solve", [&] { gWires.Append(Wire(crossing(), 0x123456)); }, 1, 0},
        {"slider drag after it", [] { Named("变阻器1").state = 20; }, 0, 1},
    };
    RedrawCanvas(0, 0);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        RedrawCanvas(c.afterSolve, c.afterSolve);
        if (c.partial >= 0) {
            EXPECT_EQ(LastRedrawWasPartial(), c.partial == 1);
        }
        EXPECT_LE(KeptStrokePixels(), StrokePixelBudget());
        const std::vector<QImage> redrawn = Snapshot();
        ASSERT_TRUE(redrawn[1] == DirectWires(900, 640));
        ForgetPreviousRedraw();
        RedrawCanvas(c.afterSolve, c.afterSolve);
        const std::vector<QImage> full = Snapshot();
        for (size_t i = 0; i < full.size(); ++i) ASSERT_TRUE(redrawn[i] == full[i]) << kCanvases[i];
    }
}

// Long wires that run over one another (crossing, to and fro, on one path, between the
// corners of the coordinate limit) dragged move after move, the same ones and then others,
// with their strokes kept and beyond the budget: each redraw's wire canvas equals direct
// strokes, and its picture a full redraw's.
TEST(PartialRedraw, DraggedWiresOverOthersEqualDirectStrokes) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(-20, 919), y(-20, 659), in(0, 15), corner(0, 3);
    std::string shared;
    for (int k = 0; k < 12; ++k) shared += std::to_string(x(random)) + "|" + std::to_string(y(random)) + "┇";
    std::vector<std::string> paths;
    for (int i = 0; i < 24; ++i) {
        std::string path;
        for (int k = 0; k < 12; ++k) {
            const int c = corner(random);
            if (i % 4 == 0) path += std::to_string(x(random)) + "|" + std::to_string(y(random)) + "┇";
            if (i % 4 == 1) path += k % 2 ? "880|600┇" : "0|0┇";
            if (i % 4 == 3)
                path += std::to_string(c & 1 ? 16000 - in(random) : in(random) - 16000) + "|" +
                        std::to_string(c & 2 ? 16000 - in(random) : in(random) - 16000) + "┇";
        }
        paths.push_back(i % 4 == 2 ? shared : path);
    }
    // Moves each path as a drag of its end moves it: every vertex by a share of the move.
    auto moved = [](const std::string& path, int dx, int dy) {
        std::vector<PixelPoint> v;
        ParseWirePath(path, &v);
        std::string out;
        for (size_t k = 0; k < v.size(); ++k)
            out += std::to_string(v[k].x + dx * static_cast<int>(k) / 11) + "|" +
                   std::to_string(v[k].y + dy * static_cast<int>(k) / 11) + "┇";
        return out;
    };
    for (const size_t budget : {size_t{0}, size_t{20000}}) {
        const StrokeBudget strokes(budget);
        InitGlobals();
        BuildClassroom();
        for (size_t i = 0; i < paths.size(); ++i) gWires.Append(Wire(paths[i], 0x0A0B0C * static_cast<int>(i + 1)));
        RedrawCanvas(0, 0);
        const int first = 6;  // the classroom's wires come first
        const std::vector<std::vector<int>> runs = {{first + 2, first + 3, first + 22}, {first + 1, first + 4}, {first + 2, first + 3, first + 22}};
        for (size_t run = 0; run < runs.size(); ++run)
            for (int step = 1; step <= 4; ++step) {
                SCOPED_TRACE(testing::Message() << "budget " << budget << " run " << run << " step " << step);
                for (const int w : runs[run]) gWires[w].path = moved(paths[w - first - 1], 7 * step, -5 * step);
                RedrawCanvas(0, 0);
                ASSERT_TRUE(NamedCanvas("导线画板").image == DirectWires(900, 640));
                if (step < 4) continue;
                const std::vector<QImage> redrawn = Snapshot();
                ForgetPreviousRedraw();
                RedrawCanvas(0, 0);
                const std::vector<QImage> full = Snapshot();
                for (size_t i = 0; i < full.size(); ++i) ASSERT_TRUE(redrawn[i] == full[i]) << kCanvases[i];
            }
    }
}

TEST(PartialRedraw, DrawingElsewhereOrAfterASolveRepaintsAll) {
    BuildClassroom();
    RedrawCanvas(0, 0);
    // The strokes of what is drawn stay kept through full redraws that leave the wire
    // canvas as it was (the strokes kept by earlier tests are forgotten by now).
    ForgetPreviousRedraw();
    RedrawCanvas(0, 0);
    const size_t kept = KeptStrokePixels();
    CanvasDrawLine(NamedCanvas("显示画板"), 0, 0, 800, 600);  // e.g. a rubber band
    RedrawCanvas(0, 0);
    EXPECT_FALSE(LastRedrawWasPartial());
    EXPECT_EQ(Shown(12, 9), Rgb(255, 255, 255));
    RedrawCanvas(1, 1);
    EXPECT_FALSE(LastRedrawWasPartial());
    EXPECT_EQ(KeptStrokePixels(), kept);
    CreateCanvases(700, 500);
    RedrawCanvas(0, 0);
    EXPECT_FALSE(LastRedrawWasPartial());
}

TEST(RedrawRegionTest, RectanglesCoverExactlyTheMarkedCells) {
    RedrawRegion region(100, 50);
    region.Add(QRect(-20, -20, 30, 30));    // clipped to the first cell
    region.Add(QRect(40, 10, 30, 30));      // cells 2..4 x 0..2
    region.Add(QRect(95, 45, 100, 100));    // clipped: the last cell
    region.Add(QRect(80, 32, 1, 1));
    EXPECT_TRUE(region.Touches(QRect(0, 0, 1, 1)));
    EXPECT_FALSE(region.Touches(QRect(16, 16, 16, 16)));
    EXPECT_FALSE(region.Touches(QRect(200, 0, 10, 10)));
    std::vector<int> hits(100 * 50, 0);
    for (const QRect& r : region.Rectangles()) {
        EXPECT_TRUE(QRect(0, 0, 100, 50).contains(r));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ++hits[y * 100 + x];
    }
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const int cx = x / 16, cy = y / 16;
            const bool marked = (cx == 0 && cy == 0) || (cx >= 2 && cx <= 4 && cy <= 2) ||
                                (cx >= 5 && cy >= 2);
            ASSERT_EQ(hits[y * 100 + x], marked ? 1 : 0) << x << "," << y;
        }
}

}  // namespace
