// Needle steps, the multimeter's needle, leads and probes, against the design's numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/model.h"
#include "app/services.h"
#include "render/meter_geometry.h"

namespace {

// Stands for an infinite reading: the cases below expect it to push a needle one step past full
// scale, and as the measured resistance to leave the multimeter at rest.
const double kInf = 91929394959.0;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Single-sided meters split the range into 60 steps and round halves away from zero: 0.025 of 3 is
// 0.5 step, giving 1. For them a reading more than 1e-7 past full scale gives 61, and one below
// -1e-7 gives -1. 单流计 is centred: 30 steps per side, with ±31 past the ends. A zero range, a NaN
// reading or a kind that is no meter gives 0.
TEST(RenderNeedleStep, FollowsTheRuleOfEachKind) {
    struct Case {
        const char* kind;
        double reading, range;
        int step;
    } cases[] = {
        {"单流表", 1.5, 3, 30},
        {"单流表", 0.025, 3, 1},          // half a step rounds away from zero
        {"单流表", 3.0, 3, 60},
        {"单流表", 3.0 + 2e-7, 3, 61},
        {"单流表", 3.0 + 5e-8, 3, 60},    // within the tolerance of full scale
        {"双流表", -0.5, 0.6, -1},        // reversed, whatever its size
        {"双流表", -1e3, 0.6, -1},
        {"单流表", -5e-8, 3, 0},          // between -1e-7 and 0
        {"单流表", kInf, 3, 61},          // infinite current
        {"单压表", 3, 15, 12},
        {"双压表", 15.0000002, 15, 61},
        {"单压表", -1, 15, -1},
        {"单流计", 0.0, 0.001, 0},
        {"单流计", 0.001, 0.001, 30},
        {"单流计", 0.001 + 2e-7, 0.001, 31},
        {"单流计", -0.001, 0.001, -30},   // negative half of the scale
        {"单流计", -0.0005, 0.001, -15},
        {"单流计", -0.001 - 2e-7, 0.001, -31},
        {"单流计", kInf, 0.001, 31},
        {"单流计", -kInf, 0.001, -31},
        // A range of 0 (from a file) or a reading that is no number rests the needle.
        {"单流表", 0.0, 0.0, 0},
        {"单流表", 5e-8, 0.0, 0},
        {"单压表", -5e-8, 0.0, 0},
        {"单流计", 0.0, 0.0, 0},
        {"单流表", kNaN, 3, 0},
        {"单流计", kNaN, 0.001, 0},
        {"单压表", 1e-8, 1e-300, 1000000},  // far past the table: no needle
        {"电阻", 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeedleStep(c.kind, c.reading, c.range), c.step)
            << c.kind << " " << c.reading << "/" << c.range;
}

// NeedleStepOf takes the current fields for 单流表 and the voltage fields for 双压表: 2 of 3 gives 40
// and 7.5 of 15 gives 30, but only while inSolvedCircuit is set.
TEST(RenderNeedleStep, MeterOutsideSolvedCircuitRests) {
    ComponentRecord m;
    m.kind = "单流表";
    m.currentReading = 2;
    m.ratedCurrent = 3;
    m.inSolvedCircuit = 0;
    EXPECT_EQ(NeedleStepOf(m), 0);
    m.inSolvedCircuit = 1;
    EXPECT_EQ(NeedleStepOf(m), 40);
    m.kind = "双压表";
    m.voltageReading = 7.5;
    m.ratedVoltage = 15;
    EXPECT_EQ(NeedleStepOf(m), 30);
}

// Rows are looked up by kind and step and offset by the picture's left and top. 单流计 steps are
// shifted by 30 onto the single-sided rows, so its 0 draws like 单压表's 30 and its -31 like step -1.
// Steps outside -1..61 after that shift give no needle.
TEST(RenderMeterNeedle, ReadsTheRowOfTheStep) {
    LoadMeterTables();
    // 252 matches 63 steps (-1 to 61) of four coordinates each.
    ASSERT_EQ(gMeterNeedleTable.Size(), 252);
    struct Case {
        const char* kind;
        int step;
        bool drawn;
        int x1, y1, x2, y2;
    } cases[] = {
        {"单流表", -1, true, 68, 54, 57, 30},
        {"单流表", 0, true, 71, 54, 62, 27},
        {"单压表", 30, true, 93, 54, 103, 18},
        {"双压表", 60, true, 112, 54, 138, 27},
        {"双流表", 61, true, 118, 54, 143, 30},
        {"单流计", 0, true, 93, 54, 103, 18},    // middle of the scale
        {"单流计", 30, true, 112, 54, 138, 27},
        {"单流计", -31, true, 68, 54, 57, 30},
        {"单流表", -2, false, 0, 0, 0, 0},
        {"单流表", 62, false, 0, 0, 0, 0},
        {"单流计", 32, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        NeedleSegment n = MeterNeedleSegment(gMeterNeedleTable, c.kind, c.step, 100, 200);
        EXPECT_EQ(n.drawn, c.drawn) << c.kind << c.step;
        if (!c.drawn) continue;
        EXPECT_EQ(n.x1, 100 + c.x1);
        EXPECT_EQ(n.y1, 200 + c.y1);
        EXPECT_EQ(n.x2, 100 + c.x2);
        EXPECT_EQ(n.y2, 200 + c.y2);
    }
    // Tables not loaded: no needle instead of a read past the end.
    List<int16_t> empty;
    EXPECT_FALSE(MeterNeedleSegment(empty, "单流表", 10, 0, 0).drawn);
}

// A multimeter record at the given selector state, with the rest angle in voltage, the ohm scale
// in resistance and the probes apart.
ComponentRecord Multimeter(int state, double rest = 225.0, double ohmScale = 90.0) {
    ComponentRecord m;
    m.name = "多用表1";
    m.kind = "多用表";
    m.state = state;
    m.option = 1;
    m.voltage = rest;
    m.resistance = ohmScale;
    m.measuredResistance = kInf;
    return m;
}

// The angle is rest plus a deflection whose full scale is 90 degrees (225 to 315). With a rest of
// 225 it stops at 321 and 219. On ohm positions the deflection is 90 * M / (R + M): probes
// together give full scale and R = M gives half. In state 3, R = 60000 gives 225 + 90 * 20000 /
// 80000 = 247.5. States 1, 7, 11, 0 and 21 stay at rest.
TEST(RenderMultimeterNeedle, DeflectsByPositionAndClamps) {
    struct Case {
        int state;
        double rest, volts, amps, ohms;
        double angle;
    } cases[] = {
        {1, 222.6, 5, 0.5, 0, 222.6},      // off: rest
        {7, 231, 5, 0.5, 0, 231},           // alternating voltage: rest
        {11, 219, 5, 0.5, 0, 219},
        {2, 225, 0, 0, kInf, 225},          // probes apart: rests
        {2, 225, 0, 0, 0, 315},             // probes together: full ohm angle
        {6, 225, 0, 0, 20, 270},            // R = M: half of it
        {4, 225, 0, 0, 2000, 270},
        {3, 225, 0, 0, 60000, 225 + 90.0 * 20000 / 80000},
        {14, 225, 25, 0, 0, 270},           // 50 V range, half scale
        {16, 225, 2.5, 0, 0, 315},
        {16, 225, 100, 0, 0, 321},          // beyond full scale stops at 321
        {12, 225, -100, 0, 0, 219},         // reversed stops at 219
        {17, 225, 0, 0.0005, 0, 270},
        {19, 225, 0, 0.1, 0, 315},
        {20, 225, 0, 0.5, 0, 270},
        {20, 225, 0, kInf, 0, 321},
        {0, 225, 5, 5, 0, 225},             // outside the table: off
        {21, 225, 5, 5, 0, 225},
    };
    for (const Case& c : cases) {
        ComponentRecord m = Multimeter(c.state, c.rest);
        m.voltageReading = c.volts;
        m.currentReading = c.amps;
        m.measuredResistance = c.ohms;
        EXPECT_NEAR(MultimeterAngle(m), c.angle, 1e-9) << "state " << c.state;
    }
}

// A NaN reading leaves the needle at rest, and a NaN rest angle ends at 219, the low stop, so no
// NaN reaches pixel coordinates.
TEST(RenderMultimeterNeedle, NonFiniteValuesNeverBecomePixels) {
    ComponentRecord m = Multimeter(14);
    m.voltageReading = kNaN;
    EXPECT_DOUBLE_EQ(MultimeterAngle(m), 225.0);
    m.voltage = kNaN;
    EXPECT_DOUBLE_EQ(MultimeterAngle(m), 219.0);
    m = Multimeter(2, 225, 0);
    m.measuredResistance = -200000;  // R + M = 0: 0 / 0
    EXPECT_DOUBLE_EQ(MultimeterAngle(m), 225.0);
}

TEST(RenderMultimeterNeedle, LineRunsFromAbovePivotToTip) {
    // Straight up: tip 65 above the pivot (69, 85), start on the line 12 above it. With
    // pi taken as 3.1415926535 the needle leans a hair left, and truncation shows it.
    NeedleSegment up = MultimeterNeedleSegment(0, 0, 270);
    ASSERT_TRUE(up.drawn);
    EXPECT_EQ(up.x1, 68);
    EXPECT_EQ(up.y1, 73);
    EXPECT_EQ(up.x2, 68);
    EXPECT_EQ(up.y2, 20);
    // 240 degrees: up and to the left; start 12 / tan 60° = 6.93 left of the pivot,
    // tip (-32.5, -56.29) from it, truncated toward zero.
    NeedleSegment left = MultimeterNeedleSegment(100, 50, 240);
    EXPECT_EQ(left.x1, 162);
    EXPECT_EQ(left.y1, 123);
    EXPECT_EQ(left.x2, 136);
    EXPECT_EQ(left.y2, 78);
    // Mirror of 240 degrees: start x 69 + 6.93 truncates to 75, tip x 69 + 32.5 to 101, and tip y
    // 85 - 56.29 = 28.71 to 28. Truncation applies to the final coordinate, not to the offset.
    NeedleSegment right = MultimeterNeedleSegment(0, 0, 300);
    EXPECT_EQ(right.x1, 75);
    EXPECT_EQ(right.y1, 73);
    EXPECT_EQ(right.x2, 101);
    EXPECT_EQ(right.y2, 28);
}

// Point k of a curve sits at indices 2k+1 and 2k+2, so List indexing starts at 1 here. The last of
// n points therefore ends at index 2n, the Size() checked below.
struct Pt {
    int x, y;
};
Pt CurvePoint(const List<int16_t>& curve, int k) { return {curve[2 * k + 1], curve[2 * k + 2]}; }

// Checks each stored lead curve: its declared point count, its last point and extents, that no two
// consecutive points lie farther apart than maxStep pixels, and every 40th point.
TEST(RenderLeadCurves, MeetCountsEndsExtentsStepsAndSamples) {
    LoadMeterTables();
    struct Lead {
        const List<int16_t>* curve;
        int count, declared;
        Pt last;
        int minX, maxX, minY, maxY;
        int maxStep;
        Pt samples[8];
    } leads[] = {
        {&gRedLeadCurve, 285, gRedLeadPointCount, {-23, 86}, -23, 45, -1, 86, 2,
         {{0, 0}, {17, 10}, {36, 16}, {45, 40}, {36, 58}, {14, 65}, {-1, 65}, {-21, 84}}},
        {&gBlackLeadCurve, 295, gBlackLeadPointCount, {-40, 83}, -74, 0, -3, 83, 3,
         {{0, 0}, {-23, 11}, {-39, 11}, {-57, 19}, {-70, 36}, {-68, 58}, {-62, 73}, {-54, 79}}},
    };
    for (const Lead& l : leads) {
        const List<int16_t>& c = *l.curve;
        ASSERT_EQ(l.declared, l.count);
        ASSERT_EQ(c.Size(), 2 * l.count);
        EXPECT_EQ(CurvePoint(c, l.count - 1).x, l.last.x);
        EXPECT_EQ(CurvePoint(c, l.count - 1).y, l.last.y);
        // Starts outside any expected coordinate so that the first point sets each extent.
        int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
        for (int k = 0; k < l.count; ++k) {
            Pt p = CurvePoint(c, k);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
            if (k > 0) {
                Pt q = CurvePoint(c, k - 1);
                double d = std::hypot(p.x - q.x, p.y - q.y);
                EXPECT_LE(d, l.maxStep) << "point " << k;
            }
        }
        EXPECT_EQ(minX, l.minX);
        EXPECT_EQ(maxX, l.maxX);
        EXPECT_EQ(minY, l.minY);
        EXPECT_EQ(maxY, l.maxY);
        for (int s = 0; s < 8; ++s) {
            EXPECT_EQ(CurvePoint(c, 40 * s).x, l.samples[s].x) << "sample " << s;
            EXPECT_EQ(CurvePoint(c, 40 * s).y, l.samples[s].y) << "sample " << s;
        }
    }
}

// At rest a lead is its stored curve shifted by its socket, (41, 211) for black and (98, 211) for
// red. Black's last point (-40, 83) lands at (L + 1, T + 294), which is the rest tip (L + 77, T +
// 370) less (76, 76), so the rest shear is zero.
TEST(RenderLeads, RestIsTheStoredCurveAndShearFollowsTheProbe) {
    LoadMeterTables();
    const int L = 200, T = 40;
    // Rest tips: black (L + 77, T + 370), red (L - 1, T + 373).
    auto black = LeadPoints(gBlackLeadCurve, gBlackLeadPointCount, L, T, false, L + 77, T + 370);
    auto red = LeadPoints(gRedLeadCurve, gRedLeadPointCount, L, T, true, L - 1, T + 373);
    ASSERT_EQ(black.size(), 295u);
    ASSERT_EQ(red.size(), 285u);
    for (int k = 0; k < 295; ++k) {
        EXPECT_EQ(black[k].x, L + gBlackLeadCurve[2 * k + 1] + 41);
        EXPECT_EQ(black[k].y, T + gBlackLeadCurve[2 * k + 2] + 211);
    }
    for (int k = 0; k < 285; ++k) {
        EXPECT_EQ(red[k].x, L + gRedLeadCurve[2 * k + 1] + 98);
        EXPECT_EQ(red[k].y, T + gRedLeadCurve[2 * k + 2] + 211);
    }
    // Moved probes: the socket end stays, the far end lands on the handle's end.
    struct Case {
        bool red;
        int px, py;
    } cases[] = {{false, 500, 90}, {false, 10, 420}, {true, 37, 301}, {true, 333, 7}};
    for (const Case& c : cases) {
        auto pts = c.red ? LeadPoints(gRedLeadCurve, 285, L, T, true, c.px, c.py)
                         : LeadPoints(gBlackLeadCurve, 295, L, T, false, c.px, c.py);
        // The first point stays at the socket whatever the probe does. The last lands 76 above the
        // probe, 76 to its right for red and to its left for black.
        EXPECT_EQ(pts.front().x, L + (c.red ? 98 : 41));
        EXPECT_EQ(pts.front().y, T + 211);
        EXPECT_EQ(pts.back().x, c.red ? c.px + 76 : c.px - 76);
        EXPECT_EQ(pts.back().y, c.py - 76);
    }
    // Point k takes floor(k * D / (n - 1)) of the shear: D = (-3, 0) gives -1 at k = 1.
    auto shifted = LeadPoints(gBlackLeadCurve, 295, L, T, false, L + 74, T + 370);
    EXPECT_EQ(shifted[1].x, L + gBlackLeadCurve[3] + 41 - 1);
    EXPECT_EQ(shifted[294].x, L + gBlackLeadCurve[2 * 294 + 1] + 41 - 3);
    // Curves not loaded: no lead rather than a division by zero.
    List<int16_t> empty;
    EXPECT_TRUE(LeadPoints(empty, 0, L, T, true, 0, 0).empty());
    EXPECT_TRUE(LeadPoints(empty, 285, L, T, true, 0, 0).empty());
}

// Red's lines are black's mirrored about the probe's x = 300 (284 and 316, 224 and 376, 272 and
// 328), with the same y values. Only the colours of the third to fifth lines differ, and the order
// of all five is fixed.
TEST(RenderProbes, FiveLinesInOrder) {
    auto black = ProbeLines(false, 300, 200);
    ASSERT_EQ(black.size(), 5u);
    struct Want {
        int r, g, b, w, x1, y1, x2, y2;
    } blackWant[] = {
        {128, 128, 128, 3, 284, 184, 299, 199},
        {192, 192, 192, 1, 284, 184, 299, 199},
        {0, 0, 0, 10, 224, 124, 285, 185},
        {96, 96, 96, 2, 225, 123, 286, 184},
        {0, 0, 0, 4, 284, 172, 272, 184},
    };
    auto red = ProbeLines(true, 300, 200);
    Want redWant[] = {
        {128, 128, 128, 3, 316, 184, 301, 199},
        {192, 192, 192, 1, 316, 184, 301, 199},
        {255, 0, 0, 10, 376, 124, 315, 185},
        {255, 168, 255, 2, 375, 123, 314, 184},
        {255, 0, 0, 4, 316, 172, 328, 184},
    };
    for (int i = 0; i < 5; ++i) {
        for (auto [got, want] : {std::pair{black[i], blackWant[i]}, std::pair{red[i], redWant[i]}}) {
            EXPECT_EQ(got.r, want.r) << i;
            EXPECT_EQ(got.g, want.g) << i;
            EXPECT_EQ(got.b, want.b) << i;
            EXPECT_EQ(got.width, want.w) << i;
            EXPECT_EQ(got.x1, want.x1) << i;
            EXPECT_EQ(got.y1, want.y1) << i;
            EXPECT_EQ(got.x2, want.x2) << i;
            EXPECT_EQ(got.y2, want.y2) << i;
        }
    }
}

// Selector indices 0, 21 and -7, and zero-knob indices 0 and 11, fall back to item 1.
TEST(RenderMultimeterPictures, IndicesOutsideTheirTablesShowTheOffPosition) {
    EXPECT_EQ(MultimeterSelectorItem(1), 1);
    EXPECT_EQ(MultimeterSelectorItem(20), 20);
    EXPECT_EQ(MultimeterSelectorItem(0), 1);
    EXPECT_EQ(MultimeterSelectorItem(21), 1);
    EXPECT_EQ(MultimeterSelectorItem(-7), 1);
    EXPECT_EQ(MultimeterZeroKnobItem(10), 10);
    EXPECT_EQ(MultimeterZeroKnobItem(11), 1);
    EXPECT_EQ(MultimeterZeroKnobItem(0), 1);
}

}  // namespace
