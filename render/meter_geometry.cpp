/*
 * Turns meter records into drawing geometry. NeedleStepOf takes reading and range by kind through
 * MeterReadingAndRange, NeedleStep maps them to a step, and MeterNeedleSegment looks that step up
 * in a table of four values per row. The multimeter's needle goes MultimeterDeflection, then
 * MultimeterAngle, then MultimeterNeedleSegment. LeadPoints shears a stored lead curve toward a
 * probe tip, and ProbeLines gives a probe's five coloured lines.
 */
#include "render/meter_geometry.h"

#include <cmath>

#include "platform/text.h"

namespace {

constexpr double kPi = 3.1415926535;

bool IsAmmeterKind(const std::string& k) { return k == kKindAmmeter || k == kKindDualAmmeter; }
bool IsVoltmeterKind(const std::string& k) {
    return k == kKindVoltmeter || k == kKindDualVoltmeter;
}
bool IsInfinite(double r) { return AbsoluteValue(r - kInfinity) <= kTolerance; }
bool IsMinusInfinite(double r) { return AbsoluteValue(r + kInfinity) <= kTolerance; }

// Round(r × steps / R), or rest when the quotient is no number on the scale (a range of
// 0 from a file, a non-finite reading): a non-finite value never becomes an integer.
int ScaleStep(double reading, double range, int steps) {
    // A range of 0 returns before the division, so no infinity reaches the rounding.
    if (range == 0.0) return 0;
    double q = reading * steps / range;
    if (!std::isfinite(q)) return 0;
    // Far beyond the table either way; keeps the integer conversion in range.
    if (q > 1e6) q = 1e6;
    if (q < -1e6) q = -1e6;
    // For example, reading 0.5, range 1 and 60 steps give q = 30, so step 30.
    return RoundToInt(q);
}

// Full scale M of the resistance ranges 2..6 and F of the direct ranges 12..20.
constexpr double kOhmMidScale[] = {200000, 20000, 2000, 200, 20};
constexpr double kVoltFullScale[] = {500, 250, 50, 10, 2.5};
constexpr double kAmpFullScale[] = {0.001, 0.01, 0.1};

struct LeadShape {
    int socketOffset;  // S
    int restX, restY;  // rest tip Q relative to (L, T)
};
constexpr LeadShape kBlackLead = {41, 77, 370};
constexpr LeadShape kRedLead = {98, -1, 373};

}  // namespace

int NeedleStep(const std::string& kind, double r, double range) {
    if (IsAmmeterKind(kind)) {
        // Below zero pins at -1 and past the range at 61, one step beyond full scale 60, so an
        // off-scale needle still shows.
        if (r < -kTolerance) return -1;
        if (Exceeds(r, range) || IsInfinite(r)) return 61;
        return ScaleStep(r, range, 60);
    }
    if (IsVoltmeterKind(kind)) {
        if (r < -kTolerance) return -1;
        if (Exceeds(r, range)) return 61;
        return ScaleStep(r, range, 60);
    }
    if (kind == kKindGalvanometer) {
        // The galvanometer reads both ways: -range..range maps to -30..30, and past either end
        // gives -31 or 31. For example, r = -0.5 with range 1 gives -15.
        if (IsMinusInfinite(r) || r + range < -kTolerance) return -31;
        if (Exceeds(r, range) || IsInfinite(r)) return 31;
        return ScaleStep(r, range, 30);
    }
    return 0;
}

bool MeterReadingAndRange(const ComponentRecord& m, double* reading, double* range) {
    if (IsAmmeterKind(m.kind) || m.kind == kKindGalvanometer) {
        *reading = m.currentReading;
        *range = m.ratedCurrent;
        return true;
    }
    if (IsVoltmeterKind(m.kind)) {
        *reading = m.voltageReading;
        *range = m.ratedVoltage;
        return true;
    }
    return false;
}

int NeedleStepOf(const ComponentRecord& m) {
    double r = 0, range = 0;
    // A meter outside a solved circuit, or a record of a non-meter kind, rests at step 0.
    if (m.inSolvedCircuit != 1 || !MeterReadingAndRange(m, &r, &range)) return 0;
    return NeedleStep(m.kind, r, range);
}

int MeterFaceSlot(const std::string& kind) {
    if (kind == kKindGalvanometer) return 17;
    if (kind == kKindAmmeter) return 18;
    if (kind == kKindVoltmeter) return 19;
    if (kind == kKindDualAmmeter) return 20;
    if (kind == kKindDualVoltmeter) return 21;
    return 0;
}

NeedleSegment MeterNeedleSegment(const List<int16_t>& table, const std::string& kind, int step,
                           int x, int y) {
    NeedleSegment line;
    // Shifting the galvanometer's -31..31 to -1..61 lets every kind share the rows, and row = step
    // + 2 maps steps -1..61 to rows 1..63.
    if (kind == kKindGalvanometer) step += 30;
    int row = step + 2;
    if (row < 1 || row > 63 || table.Size() < row * 4) return line;
    // Indices are 1-based: row 2 (step 0) gives base 4 and reads entries 5..8, so the size check
    // needs row × 4 values.
    int base = (row - 1) * 4;
    line.drawn = true;
    line.x1 = x + table[base + 1];
    line.y1 = y + table[base + 2];
    line.x2 = x + table[base + 3];
    line.y2 = y + table[base + 4];
    return line;
}

double MultimeterDeflection(const ComponentRecord& m) {
    double d = 0.0;
    const int s = m.state;
    if (s >= 2 && s <= 6) {
        // Resistance ranges: d = resistance × M / (R + M). For s = 4, M is 2000, and R = 2000
        // halves the record's resistance value. An infinite R leaves d at 0.
        const double M = kOhmMidScale[s - 2], R = m.measuredResistance;
        if (AbsoluteValue(R - kInfinity) > kTolerance) d = m.resistance * M / (R + M);
    } else if (s >= 12 && s <= 16) {
        // 90 degrees is full scale. For example, s = 13 has full scale 250, so a reading of 125
        // gives 45.
        d = 90.0 * m.voltageReading / kVoltFullScale[s - 12];
    } else if (s >= 17 && s <= 19) {
        d = 90.0 * m.currentReading / kAmpFullScale[s - 17];
    } else if (s == 20) {
        d = 90.0 * m.currentReading;
    }
    // Only NaN is turned to 0 here; the angle clamp then bounds any other large value.
    return std::isnan(d) ? 0.0 : d;
}

double MultimeterAngle(const ComponentRecord& m) {
    // The record's voltage field is the base angle that the deflection is added to.
    double theta = m.voltage + MultimeterDeflection(m);
    if (std::isnan(theta)) return 219.0;
    // For example, 200 degrees becomes 219, and 400 becomes 321.
    if (theta - 219.0 < -kTolerance) return 219.0;
    if (theta - 321.0 > kTolerance) return 321.0;
    return theta;
}

NeedleSegment MultimeterNeedleSegment(int left, int top, double angleDegrees) {
    NeedleSegment line;
    const double a = angleDegrees * kPi / 180.0;
    const double px = left + 69, py = top + 85;
    const double t = std::tan(a);
    // Inside 219..321 degrees the needle is never horizontal, so tan is never 0.
    if (!std::isfinite(a) || t == 0.0) return line;
    line.drawn = true;
    // The needle's line through the pivot satisfies y − py = (x − px)·tan a, so at y = py − 12
    // (top + 73), x = px − 12 / t. At 270 degrees t is huge, so x1 ≈ px and the tip is (px, py −
    // 65).
    line.x1 = TruncateToInt(px - 12.0 / t);
    line.y1 = top + 73;
    line.x2 = TruncateToInt(px + 65.0 * std::cos(a));
    line.y2 = TruncateToInt(py + 65.0 * std::sin(a));
    return line;
}

std::vector<PixelPoint> LeadPoints(const List<int16_t>& curve, int count, int left, int top,
                                  bool red, int px, int py) {
    std::vector<PixelPoint> points;
    // At least two points keep span = count − 1 from being 0, and the curve holds two values per
    // point.
    if (count < 2 || curve.Size() < count * 2) return points;
    const LeadShape& s = red ? kRedLead : kBlackLead;
    // Point k gets k / (count − 1) of the probe's offset from the rest tip. Point 0 stays at the
    // socket, and the last point (k = count − 1) moves by all of it.
    const int dx = px - (left + s.restX), dy = py - (top + s.restY);
    const double span = count - 1;
    points.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        PixelPoint p;
        // The curve is 1-based: point k's dx and dy are entries 2k + 1 and 2k + 2.
        p.x = left + curve[2 * k + 1] + FloorToInt(k * static_cast<double>(dx) / span) +
              s.socketOffset;
        p.y = top + curve[2 * k + 2] + FloorToInt(k * static_cast<double>(dy) / span) + 211;
        points.push_back(p);
    }
    return points;
}

std::vector<ProbeLine> ProbeLines(bool red, int px, int py) {
    // The sign mirrors every x offset: the red probe leans right, the black one left.
    const int s = red ? 1 : -1;
    const int hr = red ? 255 : 0;  // handle: red or black
    const int lr = red ? 255 : 96, lg = red ? 168 : 96, lb = red ? 255 : 96;
    // Drawing order: a grey line of width 3, a light line of width 1 over it, the handle of width
    // 10, its highlight of width 2, then a crossbar of width 4.
    return {
        {128, 128, 128, 3, px + 16 * s, py - 16, px + s, py - 1},
        {192, 192, 192, 1, px + 16 * s, py - 16, px + s, py - 1},
        {hr, 0, 0, 10, px + 76 * s, py - 76, px + 15 * s, py - 15},
        {lr, lg, lb, 2, px + 75 * s, py - 77, px + 14 * s, py - 16},
        {hr, 0, 0, 4, px + 16 * s, py - 28, px + 28 * s, py - 16},
    };
}

// Any state outside 1..20 shows item 1.
int MultimeterSelectorItem(int state) { return state >= 1 && state <= 20 ? state : 1; }
int MultimeterZeroKnobItem(int option) { return option >= 1 && option <= 10 ? option : 1; }
