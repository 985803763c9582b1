// Rheostat pairs where A's slider and one coil end of B form a node by themselves: A's
// branch along the bottom, B's row above it from where A's slider wire arrives, B's slider
// to the left rail along the top margin or through a neighbour in a top row of its own.
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_rows.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_rows;

void LayoutSliderOnCoilSha(const LayoutContext& ctx) {
    if (PartCount(ctx) < 5) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w4 = PartWidth(ctx, 4),
                w5 = PartWidth(ctx, 5);
    const float hA = TallestOf(ctx, {1, 2, 3}), hB = TallestOf(ctx, {4, 5});
    const float c3 = WiderOf(ctx, 3, {4, 5});
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    if (ctx.entrySuffix == "∧") {
        Wire(ctx, xL, Y + v8, xL, r.mA);
        Wire(ctx, xR, r.mB, xR, r.mA);
        Child(ctx, 2, Entry::AsIs, xL, r.yA, w2, hA);
        Child(ctx, 1, Entry::AsIs, xL + w2, r.yA, w1, hA, 0, ctx.tag1);
        Child(ctx, 3, Entry::AsIs, xL + w1 + w2, r.yA, c3, hA);
        Wire(ctx, SliderX(ctx, xL + w2, w1), r.mB, SliderX(ctx, xL + w2, w1), r.yA);
        Wire(ctx, SliderX(ctx, xL + w2, w1), r.mB, xL + w2 + w1, r.mB);
        Child(ctx, 5, Entry::AsIs, xL + w1 + w2, r.yB, w5, hB, 0, ctx.tag2);
        Child(ctx, 4, Entry::AsIs, xL + w1 + w2 + w5, r.yB, w4, hB);
        if (Greater(c3, w4 + w5)) Wire(ctx, xL + w1 + w2 + w5 + w4, r.mB, xR, r.mB);
        Wire(ctx, xL, Y + v8, SliderX(ctx, xL + w1 + w2, w5), Y + v8);
        Dot(ctx, xL, M);
        Dot(ctx, xR, M);
    } else if (ctx.entrySuffix == "∨") {
        Wire(ctx, xL, r.mB, xL, r.mA);
        Wire(ctx, xR, Y + v8, xR, r.mA);
        Child(ctx, 3, Entry::Reversed, xL, r.yA, c3, hA);
        Child(ctx, 4, Entry::Reversed, xL, r.yB, w4, hB);
        Child(ctx, 5, Entry::AsIs, xL + w4, r.yB, w5, hB, 0, FlipSide(ctx.tag2));
        Wire(ctx, SliderX(ctx, xL + w4, w5), Y + v8, xR, Y + v8);
        Wire(ctx, xL + w5 + w4, r.mB, SliderX(ctx, xL + c3, w1), r.mB);
        Wire(ctx, SliderX(ctx, xL + c3, w1), r.mB, SliderX(ctx, xL + c3, w1), r.yA);
        Child(ctx, 1, Entry::AsIs, xL + c3, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 2, Entry::Reversed, xL + c3 + w1, r.yA, w2, hA);
        Dot(ctx, xL, M);
        Dot(ctx, xR, M);
    }
}

void LayoutSliderOnCoilShcha(const LayoutContext& ctx) {
    if (PartCount(ctx) < 5) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w4 = PartWidth(ctx, 4),
                w5 = PartWidth(ctx, 5), h3 = PartHeight(ctx, 3);
    const float hA = TallestOf(ctx, {1, 2}), hB = TallestOf(ctx, {4, 5});
    const float c3 = Max2(PartWidth(ctx, 3), F32(w1 + w2));
    const SliderRows r = SliderRowsOf(ctx, h3, hB, hA);
    const double yT = Y + h3 / 2;  // the top row's middle
    if (ctx.entrySuffix == "∧") {
        Wire(ctx, xL, yT, xL, r.mA);
        const double dotY = RailToRows(ctx, xR, h3, hB, r.mB, r.mA);
        Child(ctx, 2, Entry::AsIs, xL, r.yA, w2, hA);
        Child(ctx, 1, Entry::AsIs, xL + w2, r.yA, w1, hA, 0, ctx.tag1);
        Wire(ctx, xL + w1 + w2, r.mA, xR, r.mA);
        Wire(ctx, SliderX(ctx, xL + w2, w1), r.mB, SliderX(ctx, xL + w2, w1), r.yA);
        Wire(ctx, SliderX(ctx, xL + w2, w1), r.mB, xL + c3, r.mB);
        Child(ctx, 5, Entry::AsIs, xL + c3, r.yB, w5, hB, 0, ctx.tag2);
        Child(ctx, 3, Entry::AsIs, xL, Y, c3, h3);
        Child(ctx, 4, Entry::AsIs, xL + c3 + w5, r.yB, w4, hB);
        Wire(ctx, xL + c3, yT, SliderX(ctx, xL + c3, w5), yT);
        Wire(ctx, SliderX(ctx, xL + c3, w5), yT, SliderX(ctx, xL + c3, w5), r.yB);
        Dot(ctx, xL, M);
        Dot(ctx, xR, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = RailToRows(ctx, xL, h3, hB, r.mB, r.mA);
        Wire(ctx, xR, yT, xR, r.mA);
        Child(ctx, 4, Entry::Reversed, xL, r.yB, w4, hB);
        Child(ctx, 5, Entry::AsIs, xL + w4, r.yB, w5, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 3, Entry::Reversed, xL + w4 + w5, Y, c3, h3);
        Wire(ctx, SliderX(ctx, xL + w4, w5), yT, SliderX(ctx, xL + w4, w5), r.yB);
        Wire(ctx, SliderX(ctx, xL + w4, w5), yT, xL + w4 + w5, yT);
        Wire(ctx, xL + w4 + w5, r.mB, SliderX(ctx, xL + w4 + w5, w1), r.mB);
        Wire(ctx, SliderX(ctx, xL + w4 + w5, w1), r.mB, SliderX(ctx, xL + w4 + w5, w1), r.yA);
        Child(ctx, 1, Entry::AsIs, xL + w4 + w5, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 2, Entry::Reversed, xL + w4 + w5 + w1, r.yA, w2, hA);
        if (Greater(c3, w1 + w2)) Wire(ctx, xL + w4 + w5 + w1 + w2, r.mA, xR, r.mA);
        Wire(ctx, xL, r.mA, xL + w4 + w5, r.mA);
        Dot(ctx, xL, dotY);
        Dot(ctx, xR, M);
    }
}

void LayoutSliderOnCoilHardSign(const LayoutContext& ctx) {
    if (PartCount(ctx) < 5) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M;
    const float w4 = PartWidth(ctx, 4), w5 = PartWidth(ctx, 5), h3 = PartHeight(ctx, 3);
    const float hA = TallestOf(ctx, {1, 2}), hB = TallestOf(ctx, {4, 5});
    const float c1 = WidestOf(ctx, {1, 3});
    const float c2 = WiderOf(ctx, 2, {4, 5});
    const SliderRows r = SliderRowsOf(ctx, h3, hB, hA);
    const double yT = Y + h3 / 2;
    if (ctx.entrySuffix == "∧") {
        Wire(ctx, xL, yT, xL, r.mA);
        const double dotY = RailToRows(ctx, xR, h3, hB, r.mB, r.mA);
        Child(ctx, 1, Entry::AsIs, xL, r.yA, c1, hA, 0, ctx.tag1);
        Child(ctx, 2, Entry::AsIs, xL + c1, r.yA, c2, hA);
        Wire(ctx, SliderX(ctx, xL, c1), r.mB, SliderX(ctx, xL, c1), r.yA);
        Wire(ctx, SliderX(ctx, xL, c1), r.mB, xL + c1, r.mB);
        Child(ctx, 5, Entry::AsIs, xL + c1, r.yB, w5, hB, 0, ctx.tag2);
        Child(ctx, 3, Entry::AsIs, xL, Y, c1, h3);
        Child(ctx, 4, Entry::AsIs, xL + c1 + w5, r.yB, w4, hB);
        if (Greater(c2, w4 + w5)) Wire(ctx, xL + c1 + w4 + w5, r.mB, xR, r.mB);
        Wire(ctx, xL + c1, yT, SliderX(ctx, xL + c1, w5), yT);
        Wire(ctx, SliderX(ctx, xL + c1, w5), yT, SliderX(ctx, xL + c1, w5), r.yB);
        Dot(ctx, xL, M);
        Dot(ctx, xR, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = RailToRows(ctx, xL, h3, hB, r.mB, r.mA);
        Wire(ctx, xR, yT, xR, r.mA);
        Child(ctx, 2, Entry::Reversed, xL, r.yA, c2, hA);
        Child(ctx, 4, Entry::Reversed, xL, r.yB, w4, hB);
        Child(ctx, 5, Entry::AsIs, xL + w4, r.yB, w5, hB, 0, FlipSide(ctx.tag2));
        Wire(ctx, SliderX(ctx, xL + w4, w5), yT, SliderX(ctx, xL + w4, w5), r.yB);
        Wire(ctx, SliderX(ctx, xL + w4, w5), yT, xL + c2, yT);
        Wire(ctx, xL + w4 + w5, r.mB, SliderX(ctx, xL + c2, c1), r.mB);
        Wire(ctx, SliderX(ctx, xL + c2, c1), r.mB, SliderX(ctx, xL + c2, c1), r.yA);
        Child(ctx, 1, Entry::AsIs, xL + c2, r.yA, c1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 3, Entry::Reversed, xL + c2, Y, c1, h3);
        Dot(ctx, xL, dotY);
        Dot(ctx, xR, M);
    }
}

void LayoutSliderOnCoilYeru(const LayoutContext& ctx) {
    if (PartCount(ctx) < 6) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w5 = PartWidth(ctx, 5),
                w6 = PartWidth(ctx, 6), h4 = PartHeight(ctx, 4);
    const float hA = TallestOf(ctx, {1, 2, 3}), hB = TallestOf(ctx, {5, 6});
    const float c3 = WiderOf(ctx, 3, {5, 6});
    const float c4 = Max2(PartWidth(ctx, 4), F32(w1 + w2));
    const SliderRows r = SliderRowsOf(ctx, h4, hB, hA);
    const double yT = Y + h4 / 2;
    if (ctx.entrySuffix == "∧") {
        Wire(ctx, xL, yT, xL, r.mA);
        const double dotY = RailToRows(ctx, xR, h4, hB, r.mB, r.mA);
        Child(ctx, 2, Entry::AsIs, xL, r.yA, w2, hA);
        Child(ctx, 1, Entry::AsIs, xL + w2, r.yA, w1, hA, 0, ctx.tag1);
        if (Greater(c4, w1 + w2)) Wire(ctx, xL + w1 + w2, r.mA, xL + c4, r.mA);
        Child(ctx, 3, Entry::AsIs, xL + c4, r.yA, c3, hA);
        Wire(ctx, SliderX(ctx, xL + w2, w1), r.mB, SliderX(ctx, xL + w2, w1), r.yA);
        Wire(ctx, SliderX(ctx, xL + w2, w1), r.mB, xL + c4, r.mB);
        Child(ctx, 6, Entry::AsIs, xL + c4, r.yB, w6, hB, 0, ctx.tag2);
        Child(ctx, 4, Entry::AsIs, xL, Y, c4, h4);
        Wire(ctx, xL + c4, yT, SliderX(ctx, xL + c4, w6), yT);
        Wire(ctx, SliderX(ctx, xL + c4, w6), yT, SliderX(ctx, xL + c4, w6), r.yB);
        Child(ctx, 5, Entry::AsIs, xL + c4 + w6, r.yB, w5, hB);
        if (Greater(c3, w5 + w6)) Wire(ctx, xL + c4 + w6 + w5, r.mB, xR, r.mB);
        Dot(ctx, xL, M);
        Dot(ctx, xR, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = RailToRows(ctx, xL, h4, hB, r.mB, r.mA);
        Wire(ctx, xR, yT, xR, r.mA);
        Child(ctx, 3, Entry::Reversed, xL, r.yA, c3, hA);
        Child(ctx, 5, Entry::Reversed, xL, r.yB, w5, hB);
        Child(ctx, 6, Entry::AsIs, xL + w5, r.yB, w6, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 4, Entry::Reversed, xL + c3, Y, c4, h4);
        Wire(ctx, SliderX(ctx, xL + w5, w6), yT, SliderX(ctx, xL + w5, w6), r.yB);
        Wire(ctx, SliderX(ctx, xL + w5, w6), yT, xL + c3, yT);
        Wire(ctx, xL + w5 + w6, r.mB, SliderX(ctx, xL + c3, w1), r.mB);
        Wire(ctx, SliderX(ctx, xL + c3, w1), r.mB, SliderX(ctx, xL + c3, w1), r.yA);
        Child(ctx, 1, Entry::AsIs, xL + c3, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 2, Entry::Reversed, xL + c3 + w1, r.yA, w2, hA);
        if (Greater(c4, w1 + w2)) Wire(ctx, xL + c3 + w1 + w2, r.mA, xR, r.mA);
        Dot(ctx, xL, dotY);
        Dot(ctx, xR, M);
    }
}
