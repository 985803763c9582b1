#include "panels/instrument_geometry.h"

#include "render/meter_geometry.h"

#include <cmath>
#include <cstdint>

#include "platform/text.h"

namespace {

constexpr double kPiAsDesigned = 3.1415926535;

// Comparisons of reals with the system's tolerance.
bool Gt(double a, double b) { return a - b > kTolerance; }
bool Ge(double a, double b) { return a - b >= -kTolerance; }
bool Lt(double a, double b) { return a - b < -kTolerance; }
bool Le(double a, double b) { return a - b <= kTolerance; }

struct KnobCentre {
    const char* name;
    int x, y;
};
// In the order in which they are tested.
constexpr KnobCentre kKnobCentres[] = {
    {"小数钮", 165, 238}, {"个位钮", 331, 238}, {"十位钮", 82, 74}, {"百位钮", 248, 74}, {"千位钮", 416, 74},
};

int Sector(double dx, double dy) {
    const double t36 = std::tan(0.6283185307), t72 = std::tan(1.2566370614), t144 = std::tan(2.5132741228);
    const double tm36 = std::tan(-0.6283185307), tm72 = std::tan(-1.2566370614), tm144 = std::tan(-2.5132741228);
    // dy / |dx|, infinite on the vertical axis.
    auto ratioAbs = [&] {
        if (dx == 0) return dy > 0 ? HUGE_VAL : -HUGE_VAL;
        return dy / std::fabs(dx);
    };
    auto ratio = [&] { return dy / dx; };  // used only with dx != 0
    if (Gt(dy, 0) && (dx == 0 || Ge(ratioAbs(), t72))) return 0;
    if (Gt(dx, 0) && Gt(dy, 0) && Lt(ratio(), t72) && Ge(ratio(), t36)) return 1;
    if (Gt(dx, 0) && Ge(dy, 0) && Lt(ratio(), t36)) return 2;
    if (Gt(dx, 0) && Lt(dy, 0) && Ge(ratio(), tm36)) return 3;
    if (Gt(dx, 0) && Lt(dy, 0) && Ge(ratio(), tm72) && Lt(ratio(), tm36)) return 4;
    if (Lt(dy, 0) && (dx == 0 || Lt(ratioAbs(), tm72))) return 5;
    if (Lt(dx, 0) && Lt(dy, 0) && Gt(ratio(), tm144)) return 6;
    if (Lt(dx, 0) && Lt(dy, 0) && Le(ratio(), tm144)) return 7;
    if (Lt(dx, 0) && Ge(dy, 0) && Gt(ratio(), t144)) return 8;
    if (Lt(dx, 0) && Gt(dy, 0) && Le(ratio(), t144)) return 9;
    return -1;
}

}  // namespace

KnobHit HitTestResistanceKnob(int x, int y) {
    for (const KnobCentre& k : kKnobCentres) {
        const double dx = x - k.x, dy = y - k.y;
        const double d = dx * dx + dy * dy;
        if (Gt(d, 3136) || Lt(d, 1089)) continue;
        return KnobHit{k.name, Sector(dx, dy)};
    }
    return KnobHit{};
}

int TurnKnobDigit(int digit, int from, int to) { return ((digit + from - to) % 10 + 10) % 10; }

BoxDigits SplitResistanceDigits(double resistance) {
    const std::string text = ValueToText(resistance);
    auto digitAt = [&](int pos) -> int {  // 1-based byte position; a non-digit gives 0
        if (pos < 1 || pos > static_cast<int>(text.size())) return 0;
        char c = text[static_cast<size_t>(pos - 1)];
        return c >= '0' && c <= '9' ? c - '0' : 0;
    };
    BoxDigits d;
    const int point = FindText(text, ".");
    int last = static_cast<int>(text.size());
    if (point > 0) {
        d.tenths = digitAt(point + 1);
        last = point - 1;
    }
    int* places[4] = {&d.units, &d.tens, &d.hundreds, &d.thousands};
    for (int i = 0; i < 4; ++i)
        if (last - i >= 1) *places[i] = digitAt(last - i);
    return d;
}

double DigitsToResistance(const BoxDigits& d) {
    return d.thousands * 1000.0 + d.hundreds * 100.0 + d.tens * 10.0 + d.units + d.tenths / 10.0;
}

MeterControlHit HitTestMultimeterControl(int x, int y) {
    auto on = [&](int cx, int cy, int r) {
        const double dx = x - cx, dy = y - cy;
        return Le(dx * dx + dy * dy, static_cast<double>(r) * r);
    };
    if (on(210, 476, 93)) return {MeterControl::Selector, y < 477};
    if (on(335, 371, 35)) return {MeterControl::OhmKnob, y < 371};
    if (on(207, 287, 23)) return {MeterControl::ZeroKnob, y < 287};
    return {};
}

int StepSelector(int position, bool upper) {
    if (upper) return position >= 20 ? 1 : position + 1;
    return position <= 1 ? 20 : position - 1;
}

namespace {

// One step of a knob that travels from low to high in steps of 0.6 and wraps at its ends.
// The program's own values lie on its steps; one read from a file may lie between them,
// and its last step stops at the end of the travel instead of passing it.
double StepKnob(double v, bool upper, double low, double high) {
    if (upper) return !Lt(v, high) ? low : Gt(v + 0.6, high) ? high : v + 0.6;
    return !Gt(v, low) ? high : Lt(v - 0.6, low) ? low : v - 0.6;
}

}  // namespace

double StepOhmFullScale(double s, bool upper) { return StepKnob(s, upper, 84, 96); }

double StepZeroAngle(double a, bool upper) { return StepKnob(a, upper, 219, 231); }

int StepZeroKnobIndex(int index, bool upper) {
    if (upper) return index >= 10 ? 1 : index + 1;
    return index <= 1 ? 10 : index - 1;
}

double OhmFullScaleOffset(int k) {
    static constexpr double kOffsets[] = {1.8, -3.0, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6};
    return (k >= 1 && k <= 8) ? kOffsets[k - 1] : 0.0;
}

bool IsOhmPosition(int position) { return position >= 2 && position <= 6; }

// The window's needle deflects and stops exactly as the canvas multimeter's does.
double MultimeterNeedleAngle(const ComponentRecord& m) { return MultimeterAngle(m); }

NeedleLine MultimeterNeedleLine(double angle, int pivotX, int pivotY, int length) {
    const double rad = angle * kPiAsDesigned / 180;
    NeedleLine n;
    n.x1 = static_cast<int>(std::cos(rad) * length + pivotX);
    n.y1 = static_cast<int>(std::sin(rad) * length + pivotY);
    const int h = pivotY - 218;
    n.x0 = static_cast<int>(pivotX - h / std::tan(rad));
    n.y0 = 218;
    return n;
}

double DialNeedleAngle(const std::string& kind, double range, double reading) {
    const float zero = 220.6f;
    const double z = zero;
    const bool galvanometer = kind == kKindGalvanometer;
    const bool below = galvanometer ? Lt(reading + range, 0) : Lt(reading, 0);
    if (below) return z - 5;
    if (Gt(reading - range, 0)) return z + 104;
    // A range of 0 (or one that does not give a finite angle) leaves the needle at rest.
    if (IsZero(range)) return galvanometer ? z + 49.5 : z;
    if (galvanometer) return z + 99 * (reading / range / 2) + 49.5;
    return z + 99 * reading / range;
}

void DialNeedleTip(double angle, int* x, int* y) {
    const double rad = angle * kPiAsDesigned / 180;
    *x = static_cast<int16_t>(static_cast<int>(std::cos(rad) * 220 + 227));
    *y = static_cast<int16_t>(static_cast<int>(std::sin(rad) * 220 + 273));
}
