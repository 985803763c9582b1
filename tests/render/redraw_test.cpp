// The full redraw on real pixels: wires, pictures, needles, the AND composition, the
// multimeter above the wires, labels, and its effects on lamps, meters and the hint box.
#include <gtest/gtest.h>

#include "app/model_queries.h"
#include "platform/controls.h"
#include "render/meter_pictures.h"
#include "render/redraw.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

const QRgb kWhite = 0xFFFFFFu;
const QRgb kRed = 0xFF0000u;
const int kRedWin = 0x0000FF;    // Windows colour value of red
const int kBlueWin = 0xFF0000;   // and of blue

class RenderRedraw : public ::testing::Test {
protected:
    void SetUp() override { SetUpRendering(); }
};

// Some pixel within one pixel of (x, y) on the shown canvas has this colour.
bool ShownNear(int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Shown(x + dx, y + dy) == colour) return true;
    return false;
}

TEST_F(RenderRedraw, EmptyModelResetsAndWritesNoStatus) {
    gLastStatus = " 提示：电路畅通。";
    SetControlText("提示编辑框", "工具提示");
    CanvasDrawLine(NamedCanvas("显示画板"), 0, 0, 100, 100);
    RedrawCanvas(1, 1);
    EXPECT_EQ(GetControlText("提示编辑框"), kPlacementHint);
    EXPECT_EQ(gLastStatus, "");
    EXPECT_EQ(Shown(50, 50), kWhite);
}

TEST_F(RenderRedraw, WiresFollowTheirPaths) {
    gComponents.Append(Part("电阻1", "电阻", 400, 400));
    gWires.Append(Wire("10|10┇100|10┇100|50┇", kRedWin));
    gWires.Append(Wire("", 0, "多用表1∧", "电阻1∧"));             // probe contact
    gWires.Append(Wire("200|200┇", kRedWin));                      // one vertex
    gWires.Append(Wire("300|300┇oops┇350|300┇", kRedWin));         // a vertex without "|"
    gLooseWires.Append(Wire("20|150┇120|150┇", kBlueWin, "电阻1∧", ""));
    RedrawCanvas(0, 0);
    EXPECT_EQ(Shown(50, 10), kRed);
    EXPECT_EQ(Shown(100, 30), kRed);
    EXPECT_EQ(Shown(200, 200), kWhite);
    EXPECT_EQ(Shown(325, 300), kRed);       // the bad vertex is skipped, not read past
    EXPECT_EQ(Shown(70, 150), Rgb(0, 0, 255));
    EXPECT_EQ(NamedCanvas("导线画板").penWidth, 2);
}

TEST_F(RenderRedraw, WiresShowThroughWhiteOfPicturesByAnd) {
    gComponents.Append(Part("电阻1", "电阻", 100, 100));   // left half white, right black
    gWires.Append(Wire("50|112┇300|112┇", kRedWin));
    RedrawCanvas(0, 0);
    EXPECT_EQ(Shown(80, 112), kRed);
    EXPECT_EQ(Shown(120, 112), kRed);        // over white
    EXPECT_EQ(Shown(200, 112), Rgb(0, 0, 0));  // over black
    EXPECT_EQ(Shown(120, 105), kWhite);
    EXPECT_EQ(Shown(200, 105), Rgb(0, 0, 0));
}

ComponentRecord PlacedMultimeter(int left, int top) {
    ComponentRecord m = Part("多用表1", "多用表", left, top, 1);
    m.option = 1;
    m.voltage = 225;
    m.resistance = 90;
    m.measuredResistance = 91929394959.0;
    m.plusProbeX = left - 1;   // rest tips: the leads are the stored curves
    m.plusProbeY = top + 373;
    m.minusProbeX = left + 77;
    m.minusProbeY = top + 370;
    return m;
}

TEST_F(RenderRedraw, MultimeterLiesAboveTheWires) {
    const int L = 300, T = 40;
    gComponents.Append(Part("电阻1", "电阻", 20, 20));
    gComponents.Append(PlacedMultimeter(L, T));
    gMultimeterIndex = 2;
    gWires.Append(Wire("250|280┇520|280┇", kBlueWin));
    RedrawCanvas(0, 0);
    EXPECT_EQ(Shown(L - 50, 280), Rgb(0, 0, 255));
    EXPECT_EQ(Shown(L + 60, 280), Slot(31));           // hidden under the body
    EXPECT_EQ(Shown(L + 40, T + 150), SelectorColour(1) & 0xFFFFFFu);
    EXPECT_EQ(Shown(L + 65, T + 92), ZeroKnobColour(1) & 0xFFFFFFu);
    // Needle at rest, 225 degrees: it runs up and to the left from 12 above the pivot.
    EXPECT_TRUE(ShownNear(L + 45, T + 61, kRed));
    EXPECT_EQ(Shown(L + 69, T + 80), Slot(31));        // below the reference line: cut
    // Red probe handle ends 76 up and right of its tip; the black one's up and left.
    EXPECT_EQ(Shown(L - 1 + 70, T + 373 - 70), kRed);
    EXPECT_EQ(Shown(L + 77 - 70, T + 370 - 70), Rgb(0, 0, 0));
}

TEST_F(RenderRedraw, MultimeterOutsideItsTablesIsDrawnOff) {
    ComponentRecord m = PlacedMultimeter(100, 20);
    m.state = 25;
    m.option = 0;
    m.voltageReading = 40;
    gComponents.Append(m);
    gMultimeterIndex = 1;
    RedrawCanvas(0, 0);
    EXPECT_EQ(Shown(140, 150), SelectorColour(1) & 0xFFFFFFu);
    EXPECT_EQ(Shown(165, 112), ZeroKnobColour(1) & 0xFFFFFFu);
    EXPECT_TRUE(ShownNear(145, 81, kRed));  // at rest
    // An index that names no component draws nothing and does not abort.
    gMultimeterIndex = 4;
    RedrawCanvas(0, 0);
    EXPECT_EQ(Shown(140, 150), kWhite);
}

TEST_F(RenderRedraw, MeterNeedleByReading) {
    ComponentRecord a = Part("电流表1", "单流表", 20, 200);
    a.currentReading = 1.5;
    a.ratedCurrent = 3;
    a.inSolvedCircuit = 1;
    ComponentRecord g = Part("电流计1", "单流计", 250, 200);
    g.currentReading = 0.5;            // outside every circuit: at rest, reading cleared
    g.ratedCurrent = 0.001;
    gComponents.Append(a);
    gComponents.Append(g);
    RedrawCanvas(0, 0);
    // Step 30: (93, 54) to (103, 18).
    EXPECT_TRUE(ShownNear(20 + 98, 200 + 36, kRed));
    EXPECT_EQ(Shown(20 + 10, 200 + 100), Slot(18));
    // Galvanometer at rest: the middle of its scale, the same row.
    EXPECT_TRUE(ShownNear(250 + 98, 200 + 36, kRed));
    EXPECT_EQ(Shown(250 + 10, 200 + 100), Slot(17));
    EXPECT_EQ(gComponents[2].currentReading, 0.0);
    EXPECT_EQ(gComponents[1].currentReading, 1.5);
}

TEST_F(RenderRedraw, RheostatSliderLeavesItsWhiteOut) {
    gComponents.Append(Part("变阻器1", "变阻器", 100, 300, 50));
    RedrawCanvas(0, 0);
    // Slider at x + 50 + 36 = 186: its coloured middle, and the body around it.
    EXPECT_EQ(Shown(186 + 15, 315), Slot(12));
    EXPECT_EQ(Shown(186 + 2, 302), Slot(11));
    EXPECT_EQ(Shown(100 + 5, 300 + 73), Slot(11));   // body stretched to 74 rows
    gComponents[1].state = 100;
    RedrawCanvas(0, 0);
    EXPECT_EQ(Shown(236 + 15, 315), Slot(12));
    EXPECT_EQ(Shown(186 + 15, 315), Slot(11));
}

TEST_F(RenderRedraw, PictureByKindAndState) {
    ComponentRecord src = Part("电源1", "电源", 10, 10, 2);
    src.option = 1;
    gComponents.Append(src);                                        // slot 27, 144 x 34
    gComponents.Append(Part("开关1", "开关", 10, 100, 1));          // slot 4
    gComponents.Append(Part("电阻箱1", "电阻箱", 200, 10));          // slot 30
    gComponents.Append(Part("电动机1", "电动机", 200, 150));
    gComponents.Append(Part("电动机2", "电动机", 360, 150));         // frame 0: not drawn
    gComponents.Append(Part("开关2", "开关", 10, 300, 7));           // state outside: nothing
    MotorRecord m1;
    m1.name = "电动机1";
    m1.frame = 2;
    MotorRecord m2;
    m2.name = "电动机2";
    m2.frame = 0;
    gMotors.Append(m1);
    gMotors.Append(m2);
    RedrawCanvas(0, 0);
    EXPECT_EQ(Shown(150, 40), Slot(27));
    EXPECT_EQ(Shown(160, 40), kWhite);
    EXPECT_EQ(Shown(20, 120), Slot(4));
    EXPECT_EQ(Shown(210, 20), Slot(30));
    EXPECT_EQ(Shown(210, 200), Slot(14));
    EXPECT_EQ(Shown(450, 200), kWhite);
    EXPECT_EQ(Shown(20, 320), kWhite);
}

TEST_F(RenderRedraw, LampsOutsideTheCircuitGoDarkUnlessBurnedOut) {
    struct Case {
        int inCircuit, damageMode, state;
        int stateAfter, slot;
    } cases[] = {
        {1, 0, 3, 3, 8}, {1, 1, 4, 4, 9}, {0, 1, 4, 0, 5},
        {0, 0, 4, 4, 9}, {0, 0, 2, 0, 5}, {1, 0, 9, 9, 0},
    };
    for (const Case& c : cases) {
        gComponents.Clear();
        ComponentRecord lamp = Part("电灯1", "电灯", 50, 50, c.state);
        lamp.inSolvedCircuit = c.inCircuit;
        gComponents.Append(lamp);
        gLampDamageMode = c.damageMode;
        RedrawCanvas(0, 0);
        EXPECT_EQ(gComponents[1].state, c.stateAfter);
        EXPECT_EQ(Shown(100, 100), c.slot ? Slot(c.slot) : kWhite) << c.state;
    }
}

TEST_F(RenderRedraw, LabelsAtTheirOffsets) {
    gShowLabels = 1;
    gComponents.Append(Part("电阻1", "电阻", 100, 100));
    gComponents.Append(Part("理想电流表1", "单流表", 250, 100));
    RedrawCanvas(0, 0);
    // Compare the rows above each picture with the text written there on a blank canvas.
    Canvas expected;
    CanvasCreate(expected, 534, 432);
    CanvasWriteText(expected, 130, 80, "电阻1");
    CanvasWriteText(expected, 250, 88, "理想电流表1");
    int dark = 0;
    for (int y = 60; y < 100; ++y)
        for (int x = 90; x < 500; ++x) {
            QRgb want = expected.image.pixel(x, y) & 0xFFFFFFu;
            ASSERT_EQ(Shown(x, y), want) << x << "," << y;
            if (want != kWhite) ++dark;
        }
    EXPECT_GT(dark, 50);
    gShowLabels = 0;
    RedrawCanvas(0, 0);
    for (int x = 90; x < 500; ++x) EXPECT_EQ(Shown(x, 92), kWhite);
}

TEST_F(RenderRedraw, StatusComposedAfterSolveAndRestoredOtherwise) {
    ComponentRecord v = Part("电压表1", "单压表", 20, 200);
    v.voltageReading = 3;
    v.ratedVoltage = 15;
    v.inSolvedCircuit = 1;
    gComponents.Append(v);
    gLastStatus = " 提示：电路畅通。";
    RedrawCanvas(1, 1);
    const std::string composed = " 提示：电路畅通。   电压表1两端实际电压为3伏特";
    EXPECT_EQ(gLastStatus, composed);
    EXPECT_EQ(GetControlText("提示编辑框"), composed);
    SetControlText("提示编辑框", "工具提示");
    RedrawCanvas(0, 0);
    EXPECT_EQ(gLastStatus, composed);        // nothing appended without a solve
    EXPECT_EQ(GetControlText("提示编辑框"), composed);
}

TEST(RenderDialWindow, RefreshedOnlyForTheMeterItShows) {
    gDialWindowOpen = 1;
    gDialMeterName = "电流表2";
    struct Case {
        const char* name;
        const char* kind;
        bool shows;
    } cases[] = {
        {"电流表2", "双流表", true},
        {"理想电流表2", "双流表", true},
        {"电流表2", "单流表", false},   // single-range meters have no dial window
        {"电流表3", "双流表", false},
        {"电流表2", "电阻", false},
    };
    for (const Case& c : cases) {
        ComponentRecord m;
        m.name = c.name;
        m.kind = c.kind;
        EXPECT_EQ(ShowsInDialWindow(m), c.shows) << c.name << c.kind;
    }
    gDialWindowOpen = 0;
    ComponentRecord m;
    m.name = "电流表2";
    m.kind = "双流表";
    EXPECT_FALSE(ShowsInDialWindow(m));
}

TEST(RenderWirePath, ParsesVerticesAndSkipsMalformedOnes) {
    struct Case {
        const char* path;
        std::vector<std::pair<int, int>> points;
    } cases[] = {
        {"", {}},
        {"10|20┇", {{10, 20}}},
        {"10|20┇30|-40┇", {{10, 20}, {30, -40}}},
        {"10.9|-3.7┇", {{10, -3}}},              // truncated toward zero
        {"1|2┇junk┇3|4┇", {{1, 2}, {3, 4}}},
        {"1|2┇3|4", {{1, 2}, {3, 4}}},           // no final mark
        {"┇┇5|6┇", {{5, 6}}},
        {"１２|3┇", {{12, 3}}},                  // full-width digits read as numbers
        {"|┇", {{0, 0}}},
        {"-0|007┇999999999|-999999999┇", {{0, 7}, {999999999, -999999999}}},
        {"9999999999|-2147483649┇", {{2147483647, -2147483647 - 1}}},  // clamped to int
        {"-|+5┇ 6|7e1┇", {{0, 5}, {6, 70}}},
    };
    for (const Case& c : cases) {
        std::vector<PixelPoint> got;
        ParseWirePath(c.path, &got);
        ASSERT_EQ(got.size(), c.points.size()) << c.path;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, c.points[i].first) << c.path;
            EXPECT_EQ(got[i].y, c.points[i].second) << c.path;
        }
    }
}

TEST(RenderLabels, PositionByKind) {
    struct Case {
        const char* kind;
        int x, y;
    } cases[] = {
        {"电源", 122, 165}, {"开关", 107, 188}, {"电阻", 130, 180},
        {"电灯", 100, 188}, {"多用表", 100, 188}, {"单流计", 100, 188},
    };
    for (const Case& c : cases) {
        ComponentRecord r;
        r.kind = c.kind;
        r.left = 100;
        r.top = 200;
        PixelPoint p = LabelPosition(r);
        EXPECT_EQ(p.x, c.x) << c.kind;
        EXPECT_EQ(p.y, c.y) << c.kind;
    }
}

}  // namespace
