// Rheostat pair layouts with crossed joins: A at the top left, flipped so that its slider
// points down, the bridging element P2 in the middle row, B at the bottom right. The upper
// join runs from A's inner end along the top rail and down to B's slider; the lower join
// from A's slider down and along the bottom rail to B's inner end. Up to four further
// elements stand on the joins (upper-A, middle-A, middle-B, lower-B). Each member draws
// its steps in its own order; form ∨ is the mirror of form ∧.
#include <algorithm>
#include <vector>

#include "schematic/drawing/pair_layouts/kit_members.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/drawing/pair_layouts/join_member_tables.h"

namespace {

using pair_tables::CrossedMember;
namespace step = pair_tables::crossed;

void DrawCrossed(const LayoutContext& ctx, const CrossedMember& m, const int8_t* steps) {
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M;
    const double u = ctx.u;
    const int n = m.parts;
    auto width = [&](int k) -> double { return k ? PartWidth(ctx, k) : 0.0; };
    auto height = [&](int k) -> double { return k ? PartHeight(ctx, k) : 0.0; };

    const double cA = width(m.middleA), cB = width(m.middleB);
    const double cC = std::max({width(2), width(m.upperA), width(m.lowerB)});
    const double rT = std::max(height(1), height(m.upperA));
    const double rM = std::max({height(2), height(m.middleA), height(m.middleB)});
    const double rB = std::max(height(m.lowerB), height(n));
    const double w1 = width(1), wn = width(n);
    const double X1 = X + u / 4, X2 = X1 + w1, X3 = X2 + cA, X4 = X3 + cC, X5 = X4 + cB;
    const double yT = Y + rT / 2, yM = Y + rT + rM / 2, yB = Y + H - rB / 2;
    const double sliderA = SliderX(ctx, X1, w1), sliderB = SliderX(ctx, X5, wn);

    std::vector<std::pair<double, double>> top;
    if (!m.upperA) {
        top.push_back({X2, m.middleB ? X4 : sliderB});
    } else {
        if (m.middleA) top.push_back({X2, X3});
        if (!m.middleB) top.push_back({X4, sliderB});
    }
    auto topSegment = [&](size_t i) {
        if (i < top.size()) Wire(ctx, top[i].first, yT, top[i].second, yT);
    };

    for (const int8_t* s = steps; s < steps + 20 && *s; ++s) {
        const int k = *s;
        if (k == 1)
            Child(ctx, k, Entry::AsIs, X1, Y, w1, rT, 1, ctx.tag1);
        else if (k == n)
            Child(ctx, k, Entry::AsIs, X5, Y + rT + rM, wn, rB, 0, ctx.tag2);
        else if (k == 2)
            Child(ctx, k, Entry::AsIs, X3, Y + rT, cC, rM);
        else if (k == m.upperA)
            Child(ctx, k, Entry::AsIs, X3, Y, cC, rT);
        else if (k == m.middleA)
            Child(ctx, k, Entry::AsIs, X2, Y + rT, cA, rM);
        else if (k == m.middleB)
            Child(ctx, k, Entry::AsIs, X4, Y + rT, cB, rM);
        else if (k == m.lowerB)
            Child(ctx, k, Entry::AsIs, X3, Y + rT + rM, cC, rB);
        else if (k == step::kRiserL)
            Wire(ctx, X1, yT, X1, M);
        else if (k == step::kRiserR)
            Wire(ctx, X + W - u / 4, yB, X + W - u / 4, M);
        else if (k == step::kSliderA)
            Wire(ctx, sliderA, Y + rT, sliderA, m.middleA ? yM : yB);
        else if (k == step::kLinkA)
            Wire(ctx, sliderA, yM, X2, yM);
        else if (k == step::kDropL) {
            if (m.middleA) Wire(ctx, X3, yM, X3, yB);
        } else if (k == step::kTop1)
            topSegment(0);
        else if (k == step::kTop2)
            topSegment(1);
        else if (k == step::kDropU) {
            if (m.middleB) Wire(ctx, X4, yT, X4, yM);
        } else if (k == step::kLinkB)
            Wire(ctx, X5, yM, sliderB, yM);
        else if (k == step::kSliderB)
            Wire(ctx, sliderB, m.middleB ? yM : yT, sliderB, Y + rT + rM);
        else if (k == step::kBottomRail) {
            if (!m.lowerB) {
                Wire(ctx, m.middleA ? X3 : sliderA, yB, X5, yB);
            } else {
                if (!m.middleA) Wire(ctx, sliderA, yB, X3, yB);
                if (m.middleB) Wire(ctx, X4, yB, X5, yB);
            }
        } else if (k == step::kDotL)
            Dot(ctx, m.middleA ? X3 : sliderA, yM);
        else if (k == step::kDotU)
            Dot(ctx, m.middleB ? X4 : sliderB, yM);
    }
}

}  // namespace

void LayoutCrossedPair(const LayoutContext& ctx) {
    const CrossedMember* m = FindPairMember(pair_tables::kCrossedMembers, ctx);
    if (!m || !HasParts(ctx, m->parts)) return;
    Wire(ctx, ctx.X, ctx.M, ctx.X + ctx.u / 4.0, ctx.M);
    Wire(ctx, ctx.X + ctx.W, ctx.M, ctx.X + ctx.W - ctx.u / 4.0, ctx.M);
    if (ctx.entrySuffix == "∧")
        DrawCrossed(ctx, *m, m->stepsUp);
    else if (ctx.entrySuffix == "∨")
        DrawCrossed(Mirrored(ctx), *m, m->stepsDown);
}
