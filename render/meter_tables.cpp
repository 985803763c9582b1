// The fixed tables of the canvas meters: the needle of the five meter faces by step, and
// the shapes of the multimeter's two probe leads.
#include <cmath>

#include "app/model.h"
#include "app/services.h"

namespace {

// One row per step from -1 to 61: x1, y1, x2, y2 from the face's top-left corner. The
// inner end slides along y = 54 while the outer end follows the arc of the scale.
struct NeedleRow {
    int16_t x1, y1, x2, y2;
};
constexpr NeedleRow kNeedleRows[63] = {
    {68, 54, 57, 30},   // -1
    {71, 54, 62, 27},   // 0
    {72, 54, 64, 27},   {73, 54, 66, 27},   {74, 54, 67, 26},   {74, 54, 68, 26},
    {75, 54, 70, 26},   // 5
    {76, 54, 71, 25},   {77, 54, 72, 24},   {77, 54, 74, 24},   {78, 54, 75, 23},
    {79, 54, 76, 21},   // 10
    {79, 54, 78, 21},   {80, 54, 79, 22},   {81, 54, 80, 21},   {82, 54, 82, 21},
    {83, 54, 83, 20},   // 15
    {84, 54, 85, 20},   {85, 54, 86, 19},   {85, 54, 87, 19},   {86, 54, 89, 19},
    {86, 54, 90, 17},   // 20
    {87, 54, 92, 17},   {88, 54, 93, 18},   {88, 54, 94, 18},   {89, 54, 96, 18},
    {90, 54, 97, 18},   // 25
    {90, 54, 98, 18},   {91, 54, 99, 18},   {92, 54, 101, 17},  {92, 54, 102, 17},
    {93, 54, 103, 18},  // 30
    {93, 54, 105, 18},  {94, 54, 106, 18},  {94, 54, 107, 18},  {95, 54, 108, 18},
    {96, 54, 110, 18},  // 35
    {96, 54, 111, 18},  {97, 54, 112, 19},  {98, 54, 113, 18},  {98, 54, 115, 18},
    {99, 54, 117, 17},  // 40
    {100, 54, 117, 19}, {100, 54, 118, 20}, {101, 54, 119, 20}, {102, 54, 121, 19},
    {103, 54, 121, 21}, // 45
    {103, 54, 123, 21}, {104, 54, 124, 21}, {104, 54, 125, 21}, {104, 54, 126, 22},
    {105, 54, 127, 22}, // 50
    {106, 54, 128, 23}, {106, 54, 128, 24}, {107, 54, 129, 25}, {108, 54, 130, 25},
    {109, 54, 131, 26}, // 55
    {109, 54, 132, 26}, {111, 54, 133, 27}, {111, 54, 134, 28}, {112, 54, 135, 28},
    {112, 54, 138, 27}, // 60
    {118, 54, 143, 30}, // 61
};

// The leads hang from their sockets in a loop. Each is a smooth curve through these
// points, given by their index along the lead; the curve between them is a cubic
// Hermite spline whose tangents follow the neighbouring points, rounded to pixels and
// held inside the lead's box.
struct LeadKnot {
    int index, x, y;
};
struct LeadSpec {
    const LeadKnot* knots;
    int knotCount;
    int pointCount;
    int minX, maxX, minY, maxY;
};

constexpr LeadKnot kRedKnots[] = {
    {0, 0, 0},     {10, 5, -1},   {40, 17, 10},  {80, 36, 16},   {120, 45, 40}, {160, 36, 58},
    {200, 14, 65}, {240, -1, 65}, {280, -21, 84}, {284, -23, 86},
};
constexpr LeadKnot kBlackKnots[] = {
    {0, 0, 0},       {12, -9, -3},    {40, -23, 11},  {80, -39, 11},  {120, -57, 19},
    {160, -70, 36},  {180, -74, 47},  {200, -68, 58}, {240, -62, 73}, {280, -54, 79},
    {294, -40, 83},
};
constexpr LeadSpec kRedLeadSpec = {kRedKnots, 10, 285, -23, 45, -1, 86};
constexpr LeadSpec kBlackLeadSpec = {kBlackKnots, 11, 295, -74, 0, -3, 83};

// Tangent at knot i per index step, from its neighbours (one-sided at the ends).
void KnotTangent(const LeadSpec& s, int i, double* tx, double* ty) {
    int a = i > 0 ? i - 1 : i, b = i + 1 < s.knotCount ? i + 1 : i;
    double span = s.knots[b].index - s.knots[a].index;
    *tx = (s.knots[b].x - s.knots[a].x) / span;
    *ty = (s.knots[b].y - s.knots[a].y) / span;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void BuildLead(const LeadSpec& s, List<int16_t>& curve) {
    curve.Clear();
    for (int i = 0; i + 1 < s.knotCount; ++i) {
        const LeadKnot& p0 = s.knots[i];
        const LeadKnot& p1 = s.knots[i + 1];
        double t0x, t0y, t1x, t1y;
        KnotTangent(s, i, &t0x, &t0y);
        KnotTangent(s, i + 1, &t1x, &t1y);
        const double h = p1.index - p0.index;
        const bool last = i + 2 == s.knotCount;
        for (int k = p0.index; k < p1.index || (last && k == p1.index); ++k) {
            double t = (k - p0.index) / h, t2 = t * t, t3 = t2 * t;
            double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
            double h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
            double x = h00 * p0.x + h10 * h * t0x + h01 * p1.x + h11 * h * t1x;
            double y = h00 * p0.y + h10 * h * t0y + h01 * p1.y + h11 * h * t1y;
            curve.Append(static_cast<int16_t>(Clamp(static_cast<int>(std::lround(x)), s.minX, s.maxX)));
            curve.Append(static_cast<int16_t>(Clamp(static_cast<int>(std::lround(y)), s.minY, s.maxY)));
        }
    }
}

}  // namespace

void LoadMeterTables() {
    BuildLead(kRedLeadSpec, gRedLeadCurve);
    gRedLeadPointCount = static_cast<int16_t>(kRedLeadSpec.pointCount);
    BuildLead(kBlackLeadSpec, gBlackLeadCurve);
    gBlackLeadPointCount = static_cast<int16_t>(kBlackLeadSpec.pointCount);
    gMeterNeedleTable.Clear();
    for (const NeedleRow& r : kNeedleRows) {
        gMeterNeedleTable.Append(r.x1);
        gMeterNeedleTable.Append(r.y1);
        gMeterNeedleTable.Append(r.x2);
        gMeterNeedleTable.Append(r.y2);
    }
}
