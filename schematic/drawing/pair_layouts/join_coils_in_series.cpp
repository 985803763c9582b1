// Rheostat pair layouts with the coils in series in one row and each slider led to the
// terminal at the far end of the chain. One plan serves every member but "ㄑ": the row
// Nl, A, Nm, B, Nr between two rails, A upside down, Nt over the A group and Nb under the
// B group. Form ∨ is the mirror of form ∧ except that each group keeps its parts together
// from its own left edge, so a filler wire stands at the right of its group: drawn in
// mirrored coordinates, the group is packed against its right edge instead.
#include <algorithm>

#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/layouts.h"
#include "schematic/drawing/pair_layouts/kit_members.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/drawing/pair_layouts/join_member_tables.h"

namespace {

using pair_tables::SeriesMember;

constexpr double kTolerance = 1e-7;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

void DrawSeriesPlan(const LayoutContext& ctx, const SeriesMember& m, bool packRight,
                    const int8_t* order) {
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M;
    const double u = ctx.u, v = ctx.v;
    auto width = [&](int k) -> double { return k ? PartWidth(ctx, k) : 0.0; };
    auto height = [&](int k) -> double { return k ? PartHeight(ctx, k) : 0.0; };
    auto wideUnits = [&](int k) -> float { return k ? UnitsWide(ctx, Part(ctx, k)) : 0.0f; };
    auto highUnits = [&](int k) -> float { return k ? UnitsHigh(ctx, Part(ctx, k)) : 0.0f; };

    float rowUnits = 0;
    for (int k : {m.nl, m.a, m.nm, m.b, m.nr}) rowUnits = std::max(rowUnits, highUnits(k));
    const double hr = F32(v * rowUnits);
    const double ht = height(m.nt), hb = height(m.nb);
    const double wA = width(m.a), wB = width(m.b);
    const double wNl = width(m.nl), wNm = width(m.nm), wNr = width(m.nr);

    // The widths of the two groups, and of A's and B's boxes.
    double gA = wNl + wA, boxA = wA;
    if (m.nt && !m.nl) {
        gA = boxA = F32(u * std::max(wideUnits(m.a), wideUnits(m.nt)));
    } else if (m.nt) {
        gA = std::max(static_cast<float>(width(m.nt)), F32(wNl + wA));
    }
    double gB = wNm + wB + wNr, boxB = wB;
    if (m.nb && !m.nm && !m.nr) {
        gB = boxB = F32(u * std::max(wideUnits(m.nb), wideUnits(m.b)));
    } else if (m.nb) {
        const float sum = F32(static_cast<double>(wideUnits(m.nm)) + wideUnits(m.b) + wideUnits(m.nr));
        gB = F32(u * std::max(wideUnits(m.nb), sum));
    }
    const double sumA = wNl + boxA, sumB = wNm + boxB + wNr;

    const double x0 = X + u / 4, xr = X + W - u / 4;
    const double yr = m.nt ? Y + ht : Y + v / 8;
    const double ym = yr + hr / 2, yb = yr + hr;
    const double xG = x0 + gA;
    const double offA = packRight ? gA - sumA : 0.0;
    const double offB = packRight ? gB - sumB : 0.0;

    Box boxes[8];
    const double xA = x0 + offA + wNl;
    const double xB = xG + offB + wNm;
    if (m.nt) boxes[m.nt] = {x0, Y, gA, ht};
    if (m.nl) boxes[m.nl] = {x0 + offA, yr, wNl, hr};
    boxes[m.a] = {xA, yr, boxA, hr};
    if (m.nm) boxes[m.nm] = {xG + offB, yr, wNm, hr};
    boxes[m.b] = {xB, yr, boxB, hr};
    if (m.nr) boxes[m.nr] = {xB + boxB, yr, wNr, hr};
    if (m.nb) boxes[m.nb] = {xG, yb, gB, hb};

    Wire(ctx, X, M, x0, M);
    Wire(ctx, X + W, M, xr, M);
    for (const int8_t* k = order; k < order + 7 && *k; ++k) {
        const Box& b = boxes[*k];
        if (*k == m.a)
            Child(ctx, *k, Entry::AsIs, b.x, b.y, b.w, b.h, 1, ctx.tag1);
        else if (*k == m.b)
            Child(ctx, *k, Entry::AsIs, b.x, b.y, b.w, b.h, 0, ctx.tag2);
        else
            Child(ctx, *k, Entry::AsIs, b.x, b.y, b.w, b.h);
    }

    // With both bands, the row's middle lies at or below the box's middle or above it.
    const bool rowLow = ht + hr / 2 - H / 2 >= -kTolerance;
    if (!m.nt)
        Wire(ctx, x0, yr, x0, M);
    else if (!m.nb || rowLow)
        Wire(ctx, x0, Y + ht / 2, x0, ym);
    else
        Wire(ctx, x0, Y + ht / 2, x0, M);
    const double xBm = SliderX(ctx, xB, boxB), xAm = SliderX(ctx, xA, boxA);
    const double yAm = SliderY(ctx, yr, hr, 1);  // A is upside down
    if (!m.nb)
        Wire(ctx, xr, M, xr, yAm);
    else if (!m.nt)
        Wire(ctx, xr, ym, xr, yb + hb / 2);
    else if (rowLow)
        Wire(ctx, xr, yb + hb / 2, xr, M);
    else
        Wire(ctx, xr, yb + hb / 2, xr, ym);

    if (!m.nt)
        Wire(ctx, x0, yr, xBm, yr);
    else
        Polyline(ctx, {{xG, Y + ht / 2}, {xBm, Y + ht / 2}, {xBm, yr}});
    if (!m.nb)
        Wire(ctx, xAm, yAm, xr, yAm);
    else
        Polyline(ctx, {{xAm, yAm}, {xAm, yb + hb / 2}, {xG, yb + hb / 2}});

    // Fillers, where a band is wider than the group under or over it.
    if (m.nt && m.nl && gA - sumA > kTolerance) {
        if (packRight)
            Wire(ctx, x0, ym, x0 + offA, ym);
        else
            Wire(ctx, x0 + sumA, ym, xG, ym);
    }
    if (m.nb && (m.nm || m.nr) && gB - sumB > kTolerance) {
        if (packRight)
            Wire(ctx, xG, ym, xG + offB, ym);
        else
            Wire(ctx, xG + sumB, ym, xr, ym);
    }

    bool leftAtRow = false, rightAtRow = false;
    if (m.nb && !m.nt) leftAtRow = true;
    if (m.nt && !m.nb) rightAtRow = true;
    if (m.nt && m.nb) (rowLow ? rightAtRow : leftAtRow) = true;
    Dot(ctx, x0, leftAtRow ? ym : M);
    Dot(ctx, xr, rightAtRow ? ym : M);
}

}  // namespace

void LayoutSeriesPair(const LayoutContext& ctx) {
    const SeriesMember* m = FindPairMember(pair_tables::kSeriesMembers, ctx);
    if (!m || !HasParts(ctx, m->parts)) return;
    if (ctx.entrySuffix == "∧")
        DrawSeriesPlan(ctx, *m, false, m->orderUp);
    else if (ctx.entrySuffix == "∨")
        DrawSeriesPlan(Mirrored(ctx), *m, true, m->orderDown);
}

void LayoutSeriesPairReversed(const LayoutContext& ctx) {
    if (!HasParts(ctx, 3)) return;
    const bool up = ctx.entrySuffix == "∧";
    if (!up && ctx.entrySuffix != "∨") return;
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, M = ctx.M;
    const double u = ctx.u, v = ctx.v;
    const double hr = F32(v * MaxFloat(UnitsHigh(ctx, Part(ctx, 2)),
                                       MaxFloat(UnitsHigh(ctx, Part(ctx, 1)), UnitsHigh(ctx, Part(ctx, 3)))));
    const double w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3);
    const double x0 = X + u / 4, xr = X + W - u / 4;
    // The upright rheostat's slider along the top margin; the other's, upside down at the
    // left, along the bottom of the row.
    const double top = Y + v / 8, bottom = SliderY(ctx, top, hr, 1), mid = Y + v / 8 + hr / 2;

    // Not a mirror: the flipped rheostat stays at the left and the upright one at the
    // right; form ∨ exchanges A and B between those places.
    Wire(ctx, X, M, x0, M);
    Wire(ctx, X + W, M, xr, M);
    Wire(ctx, x0, top, x0, mid);
    Wire(ctx, xr, bottom, xr, mid);
    if (up) {
        Child(ctx, 1, Entry::AsIs, x0 + w2 + w3, top, w1, hr, 0, ctx.tag1);
        Wire(ctx, x0, top, SliderX(ctx, x0 + w2 + w3, w1), top);
        Child(ctx, 2, Entry::AsIs, x0 + w3, top, w2, hr);
        Child(ctx, 3, Entry::AsIs, x0, top, w3, hr, 1, ctx.tag2);
        Wire(ctx, xr, bottom, SliderX(ctx, x0, w3), bottom);
    } else {
        Child(ctx, 3, Entry::AsIs, x0 + w2 + w1, top, w3, hr, 0, FlipSide(ctx.tag2));
        Wire(ctx, x0, top, SliderX(ctx, x0 + w2 + w1, w3), top);
        Child(ctx, 2, Entry::Reversed, x0 + w1, top, w2, hr);
        Child(ctx, 1, Entry::AsIs, x0, top, w1, hr, 1, FlipSide(ctx.tag1));
        Wire(ctx, xr, bottom, SliderX(ctx, x0, w1), bottom);
    }
    Dot(ctx, x0, M);
    Dot(ctx, xr, M);
}
