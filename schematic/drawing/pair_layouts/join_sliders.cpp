// Rheostat pair layouts with joined sliders: A at the bottom left and B at the bottom
// right, the slider join a rail along the top, the end join a rail along the middle of the
// bottom row, the bridging element P2 between them, and up to four further elements in
// the rails (lower-A, upper-A, upper-B, lower-B). Each member draws its steps in its own
// order; form ∨ is the mirror of form ∧.
#include <algorithm>
#include <vector>

#include "schematic/drawing/pair_layouts/kit_members.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/drawing/pair_layouts/join_member_tables.h"

namespace {

using pair_tables::JoinedSliderMember;
namespace step = pair_tables::joined;

void DrawJoinedSliders(const LayoutContext& ctx, const JoinedSliderMember& m, const int8_t* steps) {
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M;
    const double u = ctx.u, v = ctx.v;
    const int n = m.parts;
    auto width = [&](int k) -> double { return k ? PartWidth(ctx, k) : 0.0; };
    auto height = [&](int k) -> double { return k ? PartHeight(ctx, k) : 0.0; };

    // A column or row shared by two parts is as wide or as high as the larger.
    const double cA = std::max(width(m.lowerA), width(m.upperA));
    const double cB = std::max(width(m.upperB), width(m.lowerB));
    const bool upper = m.upperA || m.upperB;
    const double rT = upper ? std::max(height(m.upperA), height(m.upperB)) : v / 8;
    const double rB = std::max({height(1), height(n), height(m.lowerA), height(m.lowerB)});
    const double w1 = width(1), w2 = width(2), wn = width(n), h2 = height(2);
    const double X1 = X + u / 4, X2 = X1 + w1, X3 = X2 + cA, X4 = X3 + w2, X5 = X4 + cB;
    const double yT = upper ? Y + rT / 2 : Y + v / 8;
    const double yB = Y + H - rB / 2;
    const double bottomRow = Y + rT + h2;
    const double sliderA = SliderX(ctx, X1, w1), sliderB = SliderX(ctx, X5, wn);

    // The top rail from A's slider to B's slider, broken by the upper parts' boxes.
    std::vector<std::pair<double, double>> top;
    if (m.upperA && m.upperB)
        top = {{sliderA, X2}, {X3, X4}, {X5, sliderB}};
    else if (m.upperA)
        top = {{sliderA, X2}, {X3, sliderB}};
    else if (m.upperB)
        top = {{sliderA, X4}, {X5, sliderB}};
    else
        top = {{sliderA, sliderB}};
    auto topSegment = [&](size_t i) {
        if (i < top.size()) Wire(ctx, top[i].first, yT, top[i].second, yT);
    };

    for (const int8_t* s = steps; s < steps + 20 && *s; ++s) {
        const int k = *s;
        if (k == 1)
            Child(ctx, k, Entry::AsIs, X1, bottomRow, w1, rB, 0, ctx.tag1);
        else if (k == n)
            Child(ctx, k, Entry::AsIs, X5, bottomRow, wn, rB, 0, ctx.tag2);
        else if (k == 2)
            Child(ctx, k, Entry::AsIs, X3, Y + rT, w2, h2);
        else if (k == m.lowerA)
            Child(ctx, k, Entry::AsIs, X2, bottomRow, cA, rB);
        else if (k == m.upperA)
            Child(ctx, k, Entry::AsIs, X2, Y, cA, rT);
        else if (k == m.upperB)
            Child(ctx, k, Entry::AsIs, X4, Y, cB, rT);
        else if (k == m.lowerB)
            Child(ctx, k, Entry::AsIs, X4, bottomRow, cB, rB);
        else if (k == step::kRiserL)
            Wire(ctx, X1, yB, X1, M);
        else if (k == step::kRiserR)
            Wire(ctx, X + W - u / 4, yB, X + W - u / 4, M);
        else if (k == step::kSliderA)
            Wire(ctx, sliderA, yT, sliderA, bottomRow);
        else if (k == step::kSliderB)
            Wire(ctx, sliderB, yT, sliderB, bottomRow);
        else if (k == step::kBridgeL)
            Wire(ctx, X3, yT, X3, Y + rT + h2 / 2);
        else if (k == step::kBridgeR)
            Wire(ctx, X3 + w2, yB, X3 + w2, Y + rT + h2 / 2);
        else if (k == step::kTop1)
            topSegment(0);
        else if (k == step::kTop2)
            topSegment(1);
        else if (k == step::kTop3)
            topSegment(2);
        else if (k == step::kBottomRail)
            Wire(ctx, m.lowerA ? X3 : X2, yB, m.lowerB ? X4 : X5, yB);
        else if (k == step::kDotT)
            Dot(ctx, X3, yT);
        else if (k == step::kDotB)
            Dot(ctx, X3 + w2, yB);
    }
}

}  // namespace

void LayoutJoinedSliderPair(const LayoutContext& ctx) {
    const JoinedSliderMember* m = FindPairMember(pair_tables::kJoinedSliderMembers, ctx);
    if (!m || !HasParts(ctx, m->parts)) return;
    // The stubs come before the form is chosen.
    Wire(ctx, ctx.X, ctx.M, ctx.X + ctx.u / 4.0, ctx.M);
    Wire(ctx, ctx.X + ctx.W, ctx.M, ctx.X + ctx.W - ctx.u / 4.0, ctx.M);
    if (ctx.entrySuffix == "∧")
        DrawJoinedSliders(ctx, *m, m->stepsUp);
    else if (ctx.entrySuffix == "∨")
        DrawJoinedSliders(Mirrored(ctx), *m, m->stepsDown);
}
