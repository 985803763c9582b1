// Rheostat pair layouts from A's slider to B's coil end: three rows, A with the elements L
// and Rt in the first, P2 and Q in the second, D and B in the third. The block of the rows'
// first columns spans from the left node x0 to J; B's column meets the right node. Form ∨
// is the mirror of form ∧ except that row 1 is packed against the far end of its span (in
// mirrored coordinates: its parts keep their places from the left in both forms), that
// the lower ends of two wires follow the member's table, and the children's order.
#include <algorithm>

#include "schematic/drawing/pair_layouts/kit_members.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/drawing/pair_layouts/join_member_tables.h"

namespace {

using pair_tables::SliderToCoilMember;

constexpr double kTolerance = 1e-7;

void DrawSliderToCoil(const LayoutContext& ctx, const SliderToCoilMember& m, bool down) {
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M;
    const double u = ctx.u, v = ctx.v;
    const int a = 1, b = m.parts;
    auto width = [&](int k) -> double { return k ? PartWidth(ctx, k) : 0.0; };
    auto wideUnits = [&](int k) -> float { return k ? UnitsWide(ctx, Part(ctx, k)) : 0.0f; };
    auto highUnits = [&](int k) -> float { return k ? UnitsHigh(ctx, Part(ctx, k)) : 0.0f; };
    const bool alone = !m.l && !m.rt;
    const bool kind2 = m.q != 0;

    const float S = alone ? wideUnits(a)
                          : F32(static_cast<double>(wideUnits(m.l)) + wideUnits(a) + wideUnits(m.rt));
    const double K = F32(u * std::max({S, wideUnits(2), wideUnits(m.d)}));
    const double R1 = F32(v * std::max({highUnits(a), highUnits(m.l), highUnits(m.rt)}));
    const double R2 = F32(v * std::max(highUnits(2), highUnits(m.q)));
    const double R3 = F32(v * std::max(highUnits(m.d), highUnits(b)));
    const double wA = alone ? K : width(a), wQ = width(m.q), wB = width(b);
    const double E = width(m.l) + wA + width(m.rt);

    const double y1 = Y + v / 8, y2 = y1 + R1, y3 = y2 + R2;
    const double m1 = y1 + R1 / 2, m2 = y2 + R2 / 2, m3 = y3 + R3 / 2, m3b = Y + H - R3 / 2;
    const double x0 = X + u / 2, J = x0 + K;
    const double xB = kind2 ? J + wQ : J, bc = SliderX(ctx, xB, wB);
    // Row 1 starts at x0, or (form ∨, mirrored) ends at J.
    const double row1 = alone || !down ? x0 : x0 + K - E;
    const double xe = alone || down ? J : x0 + E;
    const double xA = row1 + width(m.l);
    const bool gap = !alone && E - K < -kTolerance;
    const int nodeEnd = down ? m.nodeDown : m.nodeUp;
    const int rowEnd = down ? m.rowDown : m.rowUp;
    const double yNode = nodeEnd == 1 ? m3b : m3;
    const double yRow = rowEnd == 1 ? m3b : m3;

    Wire(ctx, X, M, X + u / 4, M);
    Wire(ctx, X + W, M, X + W - u / 4, M);
    const int8_t* order = down ? m.orderDown : m.orderUp;
    for (const int8_t* k = order; k < order + 7 && *k; ++k) {
        if (*k == m.l)
            Child(ctx, *k, Entry::AsIs, row1, y1, width(m.l), R1);
        else if (*k == a)
            Child(ctx, *k, Entry::AsIs, xA, y1, wA, R1, 0, ctx.tag1);
        else if (*k == m.rt)
            Child(ctx, *k, Entry::AsIs, xA + wA, y1, width(m.rt), R1);
        else if (*k == 2)
            Child(ctx, *k, Entry::AsIs, x0, y2, K, R2);
        else if (*k == m.q)
            Child(ctx, *k, Entry::AsIs, J, y2, wQ, R2);
        else if (*k == m.d)
            Child(ctx, *k, Entry::AsIs, x0, y3, K, R3);
        else if (*k == b)
            Child(ctx, *k, Entry::AsIs, xB, y3, wB, R3, 0, ctx.tag2);
    }

    Wire(ctx, X + u / 4, y1, X + u / 4, M);
    Wire(ctx, X + u / 4, y1, SliderX(ctx, xA, wA), y1);
    Wire(ctx, X + W - u / 4, m3b, X + W - u / 4, M);
    Wire(ctx, x0, m1, x0, yNode);
    if (!kind2) {
        Wire(ctx, xe, m1, bc, m1);
        Wire(ctx, bc, m1, bc, y3);
        Wire(ctx, J, m2, bc, m2);
    } else {
        if (gap && !down) Wire(ctx, xe, m1, J, m1);
        Wire(ctx, J, m1, J, m2);
        Wire(ctx, J + wQ, m2, bc, m2);
        Wire(ctx, bc, m2, bc, y3);
    }
    if (gap && down) Wire(ctx, x0, m1, row1, m1);
    if (rowEnd != 2) {
        if (!m.d)
            Wire(ctx, x0, yRow, xB, yRow);
        else if (kind2)
            Wire(ctx, J, yRow, xB, yRow);
    }
    Dot(ctx, x0, m2);
    Dot(ctx, kind2 ? J : bc, m2);
}

}  // namespace

void LayoutSliderToCoilPair(const LayoutContext& ctx) {
    const SliderToCoilMember* m = FindPairMember(pair_tables::kSliderToCoilMembers, ctx);
    if (!m || !HasParts(ctx, m->parts)) return;
    if (ctx.entrySuffix == "∧") {
        DrawSliderToCoil(ctx, *m, false);
    } else if (ctx.entrySuffix == "∨") {
        DrawSliderToCoil(Mirrored(ctx), *m, true);
    } else if (m->stubsForOtherEntries) {
        Wire(ctx, ctx.X, ctx.M, ctx.X + ctx.u / 4.0, ctx.M);
        Wire(ctx, ctx.X + ctx.W, ctx.M, ctx.X + ctx.W - ctx.u / 4.0, ctx.M);
    }
}
