// Rheostat pair layouts whose terminals are the two sliders: A at the top, the cross
// element in the middle and B, flipped, at the bottom, their coil ends on two vertical
// coil buses. Both forms draw the same children in the same boxes; they differ only in
// which end of the box each slider's rail is led to.
#include <algorithm>

#include "schematic/drawing/pair_layouts/kit_members.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/drawing/pair_layouts/join_member_tables.h"

namespace {

// The leads and the two rails from the box's ends to A's slider (along the top margin)
// and to B's slider (along the bottom margin, at B's slider lead's end, `bottom`): form ∧
// leads the left end to A's slider, form ∨ to B's.
void SliderRails(const LayoutContext& ctx, bool up, double xs, double bottom) {
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, M = ctx.M;
    const double u = ctx.u, v = ctx.v;
    const double left = X + u / 4, right = X + W - u / 4;
    const double top = Y + v / 8;
    Wire(ctx, X, M, left, M);
    Wire(ctx, X + W, M, right, M);
    const double toA = up ? left : right, toB = up ? right : left;
    Wire(ctx, toA, top, toA, M);
    Wire(ctx, toB, bottom, toB, M);
    Wire(ctx, toA, top, xs, top);
    Wire(ctx, toB, bottom, xs, bottom);
}

}  // namespace

void LayoutSliderTerminalPair(const LayoutContext& ctx) {
    const auto* m = FindPairMember(pair_tables::kSliderTerminalMembers, ctx);
    if (!m || !HasParts(ctx, m->parts)) return;
    const bool up = ctx.entrySuffix == "∧";
    if (!up && ctx.entrySuffix != "∨") return;
    const double X = ctx.X, Y = ctx.Y, W = ctx.W;
    const double u = ctx.u, v = ctx.v;
    const int b = m->parts;
    auto width = [&](int k) -> double { return k ? PartWidth(ctx, k) : 0.0; };
    auto height = [&](int k) -> double { return k ? PartHeight(ctx, k) : 0.0; };

    const double wColumn = std::max({width(1), width(2), width(b)});
    const double hRowA = std::max({height(1), height(m->left), height(m->right)});
    const double h2 = height(2), hB = height(b);
    const double xL = X + u / 2, xR2 = X + W - u / 2;
    const double x1 = xL + width(m->left), x2 = x1 + wColumn, xc = SliderX(ctx, x1, wColumn);
    const double top = Y + v / 8;
    const double yA = top + hRowA / 2, y2 = top + hRowA + h2 / 2, yB = top + hRowA + h2 + hB / 2;
    const double rightEnd = X + W - u / 2 - width(m->right);

    SliderRails(ctx, up, xc, SliderY(ctx, top + hRowA + h2, hB, 1));
    if (m->left) Child(ctx, m->left, Entry::AsIs, xL, top, width(m->left), hRowA);
    Child(ctx, 1, Entry::AsIs, x1, top, wColumn, hRowA, 0, ctx.tag1);
    if (m->right) Child(ctx, m->right, Entry::AsIs, x2, top, width(m->right), hRowA);
    Wire(ctx, xL, yA, xL, yB);
    Wire(ctx, xR2, yA, xR2, yB);
    Child(ctx, 2, Entry::AsIs, x1, top + hRowA, wColumn, h2);
    if (m->left) Wire(ctx, xL, y2, x1, y2);
    if (m->right) Wire(ctx, xR2, y2, rightEnd, y2);
    Child(ctx, b, Entry::AsIs, x1, top + hRowA + h2, wColumn, hB, 1, ctx.tag2);
    if (m->left) Wire(ctx, xL, yB, x1, yB);
    if (m->right) Wire(ctx, xR2, yB, rightEnd, yB);
    Dot(ctx, xL, y2);
    Dot(ctx, xR2, y2);
}

// "┛" and "┓": three rows and three columns; the elements at A's and B's left coil ends in
// the left column, A, the cross element and B in the middle one, the elements at their
// right coil ends in the right one ("┛" has none at B's right coil end).
void LayoutSliderTerminalCornerPair(const LayoutContext& ctx) {
    const auto* m = FindPairMember(pair_tables::kBottomCornerMembers, ctx);
    if (!m || !HasParts(ctx, m->parts)) return;
    const bool up = ctx.entrySuffix == "∧";
    if (!up && ctx.entrySuffix != "∨") return;
    const bool rightOfB = m->parts == 7;
    const int b = m->parts;
    const double X = ctx.X, Y = ctx.Y, W = ctx.W;
    const double u = ctx.u, v = ctx.v;
    const double w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3);
    const double w4 = PartWidth(ctx, 4), w5 = PartWidth(ctx, 5), wB = PartWidth(ctx, b);
    const double C1 = std::max(w3, w5), C2 = std::max({w1, w2, wB});
    const double C3 = rightOfB ? std::max(w4, static_cast<double>(PartWidth(ctx, 6))) : w4;
    const double R1 = std::max({PartHeight(ctx, 1), PartHeight(ctx, 3), PartHeight(ctx, 4)});
    const double R2 = PartHeight(ctx, 2);
    double R3 = std::max(PartHeight(ctx, 5), PartHeight(ctx, b));
    if (rightOfB) R3 = std::max(R3, static_cast<double>(PartHeight(ctx, 6)));
    const double y1 = Y + v / 8, y2 = y1 + R1, y3 = y2 + R2;
    const double m1 = y1 + R1 / 2, m2 = y2 + R2 / 2, m3 = y3 + R3 / 2;
    const double x0 = X + u / 2, xs = SliderX(ctx, x0 + C1, C2), xr = X + W - u / 2;

    SliderRails(ctx, up, xs, SliderY(ctx, y3, R3, 1));
    Child(ctx, 3, Entry::AsIs, x0, y1, C1, R1);
    Child(ctx, 1, Entry::AsIs, x0 + C1, y1, C2, R1, 0, ctx.tag1);
    Child(ctx, 4, Entry::AsIs, x0 + C1 + C2, y1, C3, R1);
    Wire(ctx, x0, m1, x0, m3);
    Wire(ctx, xr, m1, xr, m3);
    Child(ctx, 2, Entry::AsIs, x0 + C1, y2, C2, R2);
    Wire(ctx, x0, m2, x0 + C1, m2);
    Wire(ctx, xr, m2, xr - C3, m2);
    Child(ctx, 5, Entry::AsIs, x0, y3, C1, R3);
    Child(ctx, b, Entry::AsIs, x0 + C1, y3, C2, R3, 1, ctx.tag2);
    if (rightOfB)
        Child(ctx, 6, Entry::AsIs, x0 + C1 + C2, y3, C3, R3);
    else
        Wire(ctx, xr, m3, xr - C3, m3);
    Dot(ctx, x0, m2);
    Dot(ctx, xr, m2);
}
