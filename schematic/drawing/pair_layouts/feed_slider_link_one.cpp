// Rheostat pairs whose A's slider reaches B's coil through a slider link, with at most
// one further neighbour: A's branch along the bottom, B's row above it starting with the
// link, B's slider to the left rail along the top margin or through a top-row neighbour.
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_form.h"
#include "schematic/drawing/pair_layouts/kit_rows.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_rows;

namespace {

// Only three parts are used: part 1 alone in A's row, parts 2 and 3 in B's row, and part 3, B's
// slider member, fed from the left rail along Y + v8. Children are handed to order as lambdas that
// capture locals by reference, so Flush has to run before this function returns.
void SoftSignUp(const LayoutContext& ctx) {
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3);
    // hA is part 1's height alone, since nothing else stands in A's row.
    const float hA = PartHeight(ctx, 1), hB = TallestOf(ctx, {2, 3});
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    PartOrder order(ctx);
    Wire(ctx, xL, Y + v8, xL, r.mA);
    Wire(ctx, xR, r.mB, xR, r.mA);
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL, r.yA, w1, hA, 0, ctx.tag1); });
    // Nothing follows part 1 in A's row, so r.mA runs from its end straight to xR.
    Wire(ctx, xL + w1, r.mA, xR, r.mA);
    // Link: a vertical at part 1's slider x from A's row to r.mB, then r.mB on to xL + w1, where
    // part 2 begins.
    Wire(ctx, SliderX(ctx, xL, w1), r.mB, SliderX(ctx, xL, w1), r.yA);
    Wire(ctx, SliderX(ctx, xL, w1), r.mB, xL + w1, r.mB);
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL + w1, r.yB, w2, hB); });
    order.Add(3, [&] { Child(ctx, 3, Entry::AsIs, xL + w1 + w2, r.yB, w3, hB, 0, ctx.tag2); });
    // The top-margin wire runs from the left rail to part 3's slider x, where part 3 starts at xL
    // + w1 + w2.
    Wire(ctx, xL, Y + v8, SliderX(ctx, xL + w1 + w2, w3), Y + v8);
    // The list names every id added above, from B's slider member back to part 1.
    order.Flush({3, 2, 1});
    Dot(ctx, xL, M);
    Dot(ctx, xR, M);
}

void EUp(const LayoutContext& ctx) {
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                w4 = PartWidth(ctx, 4);
    // Part 3 stands before part 1 in A's row, and part 4 is B's tagged slider member.
    const float hA = TallestOf(ctx, {1, 3}), hB = TallestOf(ctx, {2, 4});
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    PartOrder order(ctx);
    Wire(ctx, xL, Y + v8, xL, r.mA);
    Wire(ctx, xR, r.mB, xR, r.mA);
    order.Add(3, [&] { Child(ctx, 3, Entry::AsIs, xL, r.yA, w3, hA); });
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL + w3, r.yA, w1, hA, 0, ctx.tag1); });
    Wire(ctx, xL + w3 + w1, r.mA, xR, r.mA);
    Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, SliderX(ctx, xL + w3, w1), r.yA);
    Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, xL + w3 + w1, r.mB);
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL + w1 + w3, r.yB, w2, hB); });
    order.Add(4, [&] {
        Child(ctx, 4, Entry::AsIs, xL + w3 + w1 + w2, r.yB, w4, hB, 0, ctx.tag2);
    });
    Wire(ctx, xL, Y + v8, SliderX(ctx, xL + w3 + w1 + w2, w4), Y + v8);
    // The Flush list names all four ids added: 4, 2, 1, 3.
    order.Flush({4, 2, 1, 3});
    Dot(ctx, xL, M);
    Dot(ctx, xR, M);
}

void YaUp(const LayoutContext& ctx) {
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M;
    const float w2 = PartWidth(ctx, 2), w4 = PartWidth(ctx, 4), h3 = PartHeight(ctx, 3);
    // Part 3 leaves A's row for the top row at Y, above part 1. Both take column c1, the widest of
    // the two.
    const float hA = PartHeight(ctx, 1), hB = TallestOf(ctx, {2, 4});
    const float c1 = WidestOf(ctx, {1, 3});
    const SliderRows r = SliderRowsOf(ctx, h3, hB, hA);
    // xs is part 4's slider x, with part 4 starting at xL + c1 + w2. Part 3's output runs along yT
    // to xs and down to B's row.
    const double yT = Y + h3 / 2, xs = SliderX(ctx, xL + c1 + w2, w4);
    PartOrder order(ctx);
    Wire(ctx, xL, yT, xL, r.mA);
    // The right rail goes through RailToRows, whose result is the height of the right dot.
    const double dotY = RailToRows(ctx, xR, h3, hB, r.mB, r.mA);
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL, r.yA, c1, hA, 0, ctx.tag1); });
    Wire(ctx, xL + c1, r.mA, xR, r.mA);
    Wire(ctx, SliderX(ctx, xL, c1), r.mB, SliderX(ctx, xL, c1), r.yA);
    Wire(ctx, SliderX(ctx, xL, c1), r.mB, xL + c1, r.mB);
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL + c1, r.yB, w2, hB); });
    order.Add(4, [&] { Child(ctx, 4, Entry::AsIs, xL + c1 + w2, r.yB, w4, hB, 0, ctx.tag2); });
    order.Add(3, [&] { Child(ctx, 3, Entry::AsIs, xL, Y, c1, h3); });
    Wire(ctx, xL + c1, yT, xs, yT);
    Wire(ctx, xs, yT, xs, r.yB);
    order.Flush({4, 2, 1, 3});
    Dot(ctx, xL, M);
    Dot(ctx, xR, dotY);
}

void BoUp(const LayoutContext& ctx) {
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                w4 = PartWidth(ctx, 4);
    // B's row holds 2, 4 and 3, with part 4 tagged and part 3 after it, so hB covers all three.
    const float hA = PartHeight(ctx, 1), hB = TallestOf(ctx, {2, 3, 4});
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    PartOrder order(ctx);
    Wire(ctx, xL, Y + v8, xL, r.mA);
    Wire(ctx, xR, r.mB, xR, r.mA);
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL, r.yA, w1, hA, 0, ctx.tag1); });
    Wire(ctx, xL + w1, r.mA, xR, r.mA);
    Wire(ctx, SliderX(ctx, xL, w1), r.mB, SliderX(ctx, xL, w1), r.yA);
    Wire(ctx, SliderX(ctx, xL, w1), r.mB, xL + w1, r.mB);
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL + w1, r.yB, w2, hB); });
    order.Add(4, [&] { Child(ctx, 4, Entry::AsIs, xL + w1 + w2, r.yB, w4, hB, 0, ctx.tag2); });
    order.Add(3, [&] { Child(ctx, 3, Entry::AsIs, xL + w1 + w2 + w4, r.yB, w3, hB); });
    // The margin wire ends at part 4's slider x, not at the end of B's row.
    Wire(ctx, xL, Y + v8, SliderX(ctx, xL + w1 + w2, w4), Y + v8);
    order.Flush({3, 4, 2, 1});
    Dot(ctx, xL, M);
    Dot(ctx, xR, M);
}

}  // namespace

void LayoutSliderLinkSoftSign(const LayoutContext& ctx) {
    // The count passed equals the highest part index the form reads: 3 here and 4 in the three
    // wrappers below.
    pair_form::LeadsThenForm(ctx, 3, SoftSignUp);
}

void LayoutSliderLinkE(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 4, EUp);
}

void LayoutSliderLinkYa(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 4, YaUp);
}

void LayoutSliderLinkBo(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 4, BoUp);
}

void LayoutSliderLinkYu(const LayoutContext& ctx) {
    // Fewer than four parts returns before Leads, so nothing is drawn.
    if (PartCount(ctx) < 4) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w4 = PartWidth(ctx, 4);
    const float hA = TallestOf(ctx, {1, 3}), hB = TallestOf(ctx, {2, 4});
    // Part 3 follows part 1 in A's row, with parts 2 and 4 above it. c3 is therefore at least w2 +
    // w4: with w3 = 40, w2 = 25 and w4 = 10 it is 40.
    const float c3 = Max2(PartWidth(ctx, 3), F32(w2 + w4));
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    if (ctx.entrySuffix == "∧") {
        Wire(ctx, xL, Y + v8, xL, r.mA);
        Wire(ctx, xR, r.mB, xR, r.mA);
        Child(ctx, 1, Entry::AsIs, xL, r.yA, w1, hA, 0, ctx.tag1);
        Child(ctx, 3, Entry::AsIs, xL + w1, r.yA, c3, hA);
        Wire(ctx, SliderX(ctx, xL, w1), r.mB, SliderX(ctx, xL, w1), r.yA);
        Wire(ctx, SliderX(ctx, xL, w1), r.mB, xL + w1, r.mB);
        Child(ctx, 2, Entry::AsIs, xL + w1, r.yB, w2, hB);
        Child(ctx, 4, Entry::AsIs, xL + w1 + w2, r.yB, w4, hB, 0, ctx.tag2);
        // With those numbers the B row ends 5 short, so r.mB runs from the end of part 4 to xR.
        if (Greater(c3, w2 + w4)) Wire(ctx, xL + w1 + w2 + w4, r.mB, xR, r.mB);
        Wire(ctx, xL, Y + v8, SliderX(ctx, xL + w1 + w2, w4), Y + v8);
        Dot(ctx, xL, M);
        Dot(ctx, xR, M);
    } else if (ctx.entrySuffix == "∨") {
        // Mirror: the left rail joins the two rows at xL, and the right rail climbs from the
        // margin level Y + v8.
        Wire(ctx, xL, r.mB, xL, r.mA);
        Wire(ctx, xR, Y + v8, xR, r.mA);
        Child(ctx, 3, Entry::Reversed, xL, r.yA, c3, hA);
        Child(ctx, 4, Entry::AsIs, xL, r.yB, w4, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 2, Entry::Reversed, xL + w4, r.yB, w2, hB);
        Wire(ctx, xL + w4 + w2, r.mB, SliderX(ctx, xL + c3, w1), r.mB);
        Wire(ctx, SliderX(ctx, xL + c3, w1), r.mB, SliderX(ctx, xL + c3, w1), r.yA);
        Child(ctx, 1, Entry::AsIs, xL + c3, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        // The margin wire starts at part 4's slider x, where part 4 now starts at xL, and runs
        // right to xR.
        Wire(ctx, SliderX(ctx, xL, w4), Y + v8, xR, Y + v8);
        Dot(ctx, xL, M);
        Dot(ctx, xR, M);
    }
}
