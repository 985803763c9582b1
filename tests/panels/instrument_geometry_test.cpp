// Knob hit tests, knob and selector steps, and needle geometry of the instrument windows.
#include <gtest/gtest.h>

#include <cmath>

#include "panels/instrument_geometry.h"
#include "platform/text.h"

TEST(ResistanceKnobHitTest, RingsAndSectors) {
    struct Case {
        int x, y;
        const char* knob;
        int sector;
    };
    // The knob named 十位钮 is centred at (82,74), and its ring covers distances 33 to 56 from that
    // centre. So (82,107) is 33 below the centre and is a hit, (82,106) at 32 misses, (82,130) at
    // 56 hits and (82,131) at 57 misses. The sectors run from 0 straight down through 2 on the
    // right, 5 straight up and 8 on the left.
    const Case cases[] = {
        {82, 106, "", -1},         {82, 107, "十位钮", 0},  {82, 130, "十位钮", 0},   {82, 131, "", -1},
        {122, 74, "十位钮", 2},    {42, 74, "十位钮", 8},   {82, 34, "十位钮", 5},    {112, 104, "十位钮", 1},
        {52, 44, "十位钮", 6},     {331, 280, "个位钮", 0}, {300, 150, "", -1},       {165, 280, "小数钮", 0},
        {248, 120, "百位钮", 0},   {416, 120, "千位钮", 0},
        // Every sector once, at 36 k degrees from straight down towards the right, radius 45.
        {82 + 26, 74 + 36, "十位钮", 1}, {82 + 43, 74 + 14, "十位钮", 2}, {82 + 43, 74 - 14, "十位钮", 3},
        {82 + 26, 74 - 36, "十位钮", 4}, {82, 74 - 45, "十位钮", 5},      {82 - 26, 74 - 36, "十位钮", 6},
        {82 - 43, 74 - 14, "十位钮", 7}, {82 - 43, 74 + 14, "十位钮", 8}, {82 - 26, 74 + 36, "十位钮", 9},
    };
    for (const Case& c : cases) {
        const KnobHit h = HitTestResistanceKnob(c.x, c.y);
        EXPECT_EQ(h.knob, c.knob) << c.x << "," << c.y;
        EXPECT_EQ(h.sector, c.sector) << c.x << "," << c.y;
    }
}

// Sweeps every point of the 百位钮 ring around (248,74); 1089 and 3136 are 33² and 56², the ring's
// bounds.
TEST(ResistanceKnobHitTest, EveryRingPointGetsTheSectorOfItsAngle) {
    // floor((phi + 18) / 36) mod 10, phi measured from straight down towards the right.
    for (int dy = -56; dy <= 56; ++dy)
        for (int dx = -56; dx <= 56; ++dx) {
            const int d = dx * dx + dy * dy;
            if (d < 1089 || d > 3136) continue;
            // atan2(dx, dy) with y growing downward puts 0 degrees straight down and 90 degrees to
            // the right.
            double phi = std::atan2(static_cast<double>(dx), static_cast<double>(dy)) * 180 / M_PI;
            if (phi < 0) phi += 360;
            // The 1e-9 keeps points that lie exactly on a sector edge from falling into the lower
            // sector through rounding.
            int expected = static_cast<int>(std::floor((phi + 18) / 36 + 1e-9)) % 10;
            // The point straight to the right has phi = 90, so (90 + 18) / 36 = 3 exactly, yet the
            // knob puts it in sector 2.
            if (dy == 0 && dx > 0) expected = 2;
            const KnobHit h = HitTestResistanceKnob(248 + dx, 74 + dy);
            ASSERT_EQ(h.knob, "百位钮");
            ASSERT_EQ(h.sector, expected) << dx << "," << dy;
        }
}

TEST(ResistanceBoxDigits, TurnAndSplit) {
    struct Turn {
        int d, from, to, result;
    };
    // Going from sector 1 to 0, or from 0 to 9, adds one to the digit. Going from 0 to 1, or from
    // 9 to 0, takes one away. The digit wraps between 9 and 0, and staying in the same sector
    // leaves it unchanged.
    const Turn turns[] = {{2, 0, 9, 3}, {0, 1, 0, 1}, {0, 0, 1, 9}, {9, 0, 9, 0}, {5, 3, 3, 5}, {7, 9, 0, 6}};
    for (const Turn& t : turns) EXPECT_EQ(TurnKnobDigit(t.d, t.from, t.to), t.result);

    struct Split {
        double r;
        int th, h, t, u, te;
    };
    // The value splits into thousands, hundreds, tens, units and tenths. Anything finer than
    // tenths is dropped, so 12.34 gives a tenths digit of 3. Anything from ten thousand up is
    // dropped too, so 12345 gives 2,3,4,5.
    const Split splits[] = {
        {10, 0, 0, 1, 0, 0},      {12.34, 0, 0, 1, 2, 3},   {12345, 2, 3, 4, 5, 0}, {9999.9, 9, 9, 9, 9, 9},
        {0, 0, 0, 0, 0, 0},       {0.5, 0, 0, 0, 0, 5},     {1e-5, 0, 0, 0, 5, 0},  {-3, 0, 0, 0, 3, 0},
    };
    for (const Split& s : splits) {
        const BoxDigits d = SplitResistanceDigits(s.r);
        EXPECT_EQ(d.thousands, s.th) << s.r;
        EXPECT_EQ(d.hundreds, s.h) << s.r;
        EXPECT_EQ(d.tens, s.t) << s.r;
        EXPECT_EQ(d.units, s.u) << s.r;
        EXPECT_EQ(d.tenths, s.te) << s.r;
    }
    // 12.34 splits into 1,2 and 3 tenths. Turning from 0 to 9 raises the units digit to 3, and
    // recombining gives 13.3, since the hundredths were already lost.
    BoxDigits d = SplitResistanceDigits(12.34);
    d.units = TurnKnobDigit(d.units, 0, 9);
    EXPECT_DOUBLE_EQ(DigitsToResistance(d), 13.3);
}

TEST(MultimeterControls, HitsAndSteps) {
    struct Hit {
        int x, y;
        MeterControl control;
        bool upper;
    };
    // Each control is split into an upper and a lower half. The selector's split lies between rows
    // 476 and 477 and its top edge is row 383. The ohm knob splits between 370 and 371, and the
    // zero knob between 286 and 287.
    const Hit hits[] = {
        {210, 476, MeterControl::Selector, true}, {210, 477, MeterControl::Selector, false},
        {210, 383, MeterControl::Selector, true}, {210, 382, MeterControl::None, false},
        {335, 370, MeterControl::OhmKnob, true},  {335, 371, MeterControl::OhmKnob, false},
        {207, 286, MeterControl::ZeroKnob, true}, {207, 287, MeterControl::ZeroKnob, false},
        {207, 311, MeterControl::None, false},    {10, 10, MeterControl::None, false},
    };
    for (const Hit& h : hits) {
        const MeterControlHit r = HitTestMultimeterControl(h.x, h.y);
        EXPECT_EQ(r.control, h.control) << h.x << "," << h.y;
        if (h.control != MeterControl::None) {
            EXPECT_EQ(r.upper, h.upper) << h.x << "," << h.y;
        }
    }
    // Selector positions run 1 to 20 and zero-knob indices run 1 to 10, and both wrap around at
    // either end.
    EXPECT_EQ(StepSelector(20, true), 1);
    EXPECT_EQ(StepSelector(1, false), 20);
    EXPECT_EQ(StepSelector(5, true), 6);
    EXPECT_EQ(StepZeroKnobIndex(10, true), 1);
    EXPECT_EQ(StepZeroKnobIndex(1, false), 10);
    // The ohm full scale wraps between 96 and 84, and a value a hair above 96 still counts as the
    // top.
    EXPECT_DOUBLE_EQ(StepOhmFullScale(96.00000001, true), 84);
    EXPECT_DOUBLE_EQ(StepOhmFullScale(84, false), 96);
    double s = 90;
    for (int i = 0; i < 5; ++i) s = StepOhmFullScale(s, true);
    EXPECT_NEAR(s, 93.0, 1e-9);
    double a = 225;
    // Ten upward steps from 225 reach 231, and one more wraps to 219; stepping down from 219 wraps
    // back to 231.
    for (int i = 0; i < 10; ++i) a = StepZeroAngle(a, true);
    EXPECT_NEAR(a, 231, 1e-9);
    EXPECT_DOUBLE_EQ(StepZeroAngle(a, true), 219);
    EXPECT_DOUBLE_EQ(StepZeroAngle(219, false), 231);
    const double offsets[] = {1.8, -3.0, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6};
    for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(OhmFullScaleOffset(k), offsets[k - 1]);
}

TEST(MultimeterNeedle, AngleByPositionAndClamp) {
    // The multimeter's voltage field holds the needle's rest angle. measuredResistance of
    // kInfinity stands for an open circuit.
    auto meter = [](int state, double rest = 225) {
        ComponentRecord m;
        m.kind = "多用表";
        m.state = state;
        m.voltage = rest;
        m.resistance = 90;
        m.measuredResistance = kInfinity;
        return m;
    };
    struct Case {
        ComponentRecord m;
        double angle;
    };
    ComponentRecord open = meter(6), shorted = meter(6), mid = meter(3), volts = meter(15), amps = meter(17),
                    reversed = meter(15), over = meter(20), ac = meter(8), off = meter(1, 228);
    shorted.measuredResistance = 0;
    mid.measuredResistance = 20000;
    volts.voltageReading = 5;
    amps.currentReading = 0.00025;
    reversed.voltageReading = -5;
    over.currentReading = 1.1;
    ac.voltageReading = 5;
    // Full deflection is 90 degrees past the rest angle of 225. A short circuit reaches 315, while
    // 20000 ohms and 5 volts both sit at the halfway mark of 270. Readings past either end stop 6
    // degrees beyond it, at 219 or 321. States 8 and 1 leave the needle at rest even though a
    // voltage is set.
    const Case cases[] = {{open, 225},  {shorted, 315},  {mid, 270},     {volts, 270},
                          {amps, 247.5}, {reversed, 219}, {over, 321},   {ac, 225}, {off, 228}};
    for (const Case& c : cases) EXPECT_NEAR(MultimeterNeedleAngle(c.m), c.angle, 1e-9) << c.m.state;

    // At 315 degrees: tip up and to the right, foot where the line crosses row 218.
    const NeedleLine n = MultimeterNeedleLine(315, 209, 256, 200);
    EXPECT_EQ(n.x1, 350);
    EXPECT_EQ(n.y1, 114);
    EXPECT_EQ(n.x0, 246);  // 246.99..., truncated toward zero
    EXPECT_EQ(n.y0, 218);
}

TEST(DialNeedle, AnglesAndTips) {
    struct Case {
        const char* kind;
        double range, reading, angle;
        int x, y;
    };
    // The 单流计 rests at 270.1, in the middle of the scale, and swings to 319.6 or 220.6 at plus or
    // minus full range. It stops 5 degrees further out, at 324.6 or 215.6. The 双流表 and 双压表 instead
    // rest at 220.6, the left end of the scale. A tiny negative reading such as -1e-8 stays at
    // rest, while a reading of -0.1 already reaches the 215.6 stop.
    const Case cases[] = {
        {"单流计", 0.001, 0, 270.1, 227, 53},       {"单流计", 0.001, 0.001, 319.6, 394, 130},
        {"单流计", 0.001, -0.001, 220.6, 59, 129},  {"单流计", 0.001, 0.002, 324.6, 406, 145},
        {"单流计", 0.001, -0.002, 215.6, 48, 144},  {"双流表", 3, 0, 220.6, 59, 129},
        {"双流表", 3, -1e-8, 220.6, 59, 129},       {"双流表", 3, -0.1, 215.6, 48, 144},
        {"双流表", 3, 3.5, 324.6, 406, 145},        {"双压表", 15, 15, 319.6, 394, 130},
        // A range of 0 leaves the needle at rest instead of dividing by it.
        {"双流表", 0, 0, 220.6, 59, 129},           {"单流计", 0, 0, 270.1, 227, 53},
    };
    for (const Case& c : cases) {
        const double a = DialNeedleAngle(c.kind, c.range, c.reading);
        EXPECT_NEAR(a, c.angle, 1e-4) << c.kind << " " << c.reading;
        int x = 0, y = 0;
        // DialNeedleTip writes the rounded pixel coordinates of the needle tip for the given angle
        // through its two pointer arguments.
        DialNeedleTip(a, &x, &y);
        EXPECT_EQ(x, c.x) << c.kind << " " << c.reading;
        EXPECT_EQ(y, c.y) << c.kind << " " << c.reading;
    }
}
