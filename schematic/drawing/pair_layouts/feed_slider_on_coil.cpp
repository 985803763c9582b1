// Rheostat pairs where A's slider and one coil end of B form a node by themselves: A's
// branch along the bottom, B's row above it from where A's slider wire arrives, B's slider
// to the left rail along the top margin or through a neighbour in a top row of its own.
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_rows.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_rows;

// Parts 1, 2 and 3 form the bottom row at r.yA, and parts 4 and 5 form the row at r.yB. Part 1
// takes tag1 and part 5 takes tag2. Part 3 shares a column of width c3 with parts 4 and 5, so both
// rows start that column at the same x.
void LayoutSliderOnCoilSha(const LayoutContext& ctx) {
    // With fewer than five parts nothing at all is drawn, not even the leads. With a suffix other
    // than ∧ or ∨, only the leads are drawn.
    if (PartCount(ctx) < 5) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w4 = PartWidth(ctx, 4),
                w5 = PartWidth(ctx, 5);
    const float hA = TallestOf(ctx, {1, 2, 3}), hB = TallestOf(ctx, {4, 5});
    const float c3 = WiderOf(ctx, 3, {4, 5});
    // The top margin v/8 is passed where the three-row layouts pass a top part's height, because
    // this layout has no top row.
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, 0, hB);
        Child(ctx, 2, Entry::AsIs, xL, r.yA, w2, hA);
        Child(ctx, 1, Entry::AsIs, xL + w2, r.yA, w1, hA, 0, ctx.tag1);
        Child(ctx, 3, Entry::AsIs, xL + w1 + w2, r.yA, c3, hA);
        // A's slider, over part 1, runs to B's row middle r.mB and ends at x = xL + w2 + w1, which
        // is the left edge of part 5.
        SliderRun(ctx, xL + w2, w1, r.yA, r.mB, xL + w2 + w1);
        Child(ctx, 5, Entry::AsIs, xL + w1 + w2, r.yB, w5, hB, 0, ctx.tag2);
        Child(ctx, 4, Entry::AsIs, xL + w1 + w2 + w5, r.yB, w4, hB);
        // B's row ends at xL + w1 + w2 + w5 + w4. It falls short of part 3's column edge only when
        // c3 exceeds w4 + w5 (for example c3 = 6 and w4 + w5 = 4), and then this wire carries B's
        // row on to xR.
        if (Greater(c3, w4 + w5)) Wire(ctx, xL + w1 + w2 + w5 + w4, r.mB, xR, r.mB);
        // B's slider, over part 5, runs back to xL, the frame's left side.
        SliderRun(ctx, xL + w1 + w2, w5, r.yB, r.yB, xL);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = FeedRails(ctx, r, false, 0, hB);
        Child(ctx, 3, Entry::Reversed, xL, r.yA, c3, hA);
        Child(ctx, 4, Entry::Reversed, xL, r.yB, w4, hB);
        Child(ctx, 5, Entry::AsIs, xL + w4, r.yB, w5, hB, 0, FlipSide(ctx.tag2));
        // B's slider now leaves toward xR instead of xL.
        SliderRun(ctx, xL + w4, w5, r.yB, r.yB, xR);
        // A's slider starts over part 1 at xL + c3 and stops at xL + w5 + w4, which is B's right
        // edge.
        SliderRun(ctx, xL + c3, w1, r.yA, r.mB, xL + w5 + w4);
        Child(ctx, 1, Entry::AsIs, xL + c3, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 2, Entry::Reversed, xL + c3 + w1, r.yA, w2, hA);
        FeedDots(ctx, false, dotY);
    }
}

// Part 3 gets a top row of its own at Y with height h3. Below it are B's row (parts 4 and 5) and
// A's row (parts 1 and 2). B's slider climbs to the top row's middle, yT.
void LayoutSliderOnCoilShcha(const LayoutContext& ctx) {
    if (PartCount(ctx) < 5) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w4 = PartWidth(ctx, 4),
                w5 = PartWidth(ctx, 5), h3 = PartHeight(ctx, 3);
    const float hA = TallestOf(ctx, {1, 2}), hB = TallestOf(ctx, {4, 5});
    // Part 3's column spans A's two parts. With w3 = 4 and w1 + w2 = 5, c3 is 5, so in form ∧ part
    // 5 starts at xL + 5.
    const float c3 = Max2(PartWidth(ctx, 3), F32(w1 + w2));
    const SliderRows r = SliderRowsOf(ctx, h3, hB, hA);
    const double yT = Y + h3 / 2;  // the top row's middle
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, h3, hB);
        Child(ctx, 2, Entry::AsIs, xL, r.yA, w2, hA);
        Child(ctx, 1, Entry::AsIs, xL + w2, r.yA, w1, hA, 0, ctx.tag1);
        // In form ∧, A's row is always carried from its right end to xR at r.mA, whatever c3 is.
        Wire(ctx, xL + w1 + w2, r.mA, xR, r.mA);
        // A's slider joins B's row middle at xL + c3, where part 5 starts.
        SliderRun(ctx, xL + w2, w1, r.yA, r.mB, xL + c3);
        Child(ctx, 5, Entry::AsIs, xL + c3, r.yB, w5, hB, 0, ctx.tag2);
        Child(ctx, 3, Entry::AsIs, xL, Y, c3, h3);
        Child(ctx, 4, Entry::AsIs, xL + c3 + w5, r.yB, w4, hB);
        // B's slider goes up to yT and ends at xL + c3, the right edge of part 3.
        SliderRun(ctx, xL + c3, w5, r.yB, yT, xL + c3);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = FeedRails(ctx, r, false, h3, hB);
        Child(ctx, 4, Entry::Reversed, xL, r.yB, w4, hB);
        Child(ctx, 5, Entry::AsIs, xL + w4, r.yB, w5, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 3, Entry::Reversed, xL + w4 + w5, Y, c3, h3);
        SliderRun(ctx, xL + w4, w5, r.yB, yT, xL + w4 + w5);
        SliderRun(ctx, xL + w4 + w5, w1, r.yA, r.mB, xL + w4 + w5);
        Child(ctx, 1, Entry::AsIs, xL + w4 + w5, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 2, Entry::Reversed, xL + w4 + w5 + w1, r.yA, w2, hA);
        // Only when c3 exceeds w1 + w2 does A's row stop short of part 3's right edge; this wire
        // then covers the rest of the way to xR.
        if (Greater(c3, w1 + w2)) Wire(ctx, xL + w4 + w5 + w1 + w2, r.mA, xR, r.mA);
        // A's row starts at xL + w4 + w5, so this wire links it back to xL along r.mA.
        Wire(ctx, xL, r.mA, xL + w4 + w5, r.mA);
        FeedDots(ctx, false, dotY);
    }
}

// Part 1 and part 3 above it share column c1, which is the widest of the two. Part 2 shares column
// c2 with B's parts 4 and 5.
void LayoutSliderOnCoilHardSign(const LayoutContext& ctx) {
    if (PartCount(ctx) < 5) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y;
    const float w4 = PartWidth(ctx, 4), w5 = PartWidth(ctx, 5), h3 = PartHeight(ctx, 3);
    const float hA = TallestOf(ctx, {1, 2}), hB = TallestOf(ctx, {4, 5});
    const float c1 = WidestOf(ctx, {1, 3});
    const float c2 = WiderOf(ctx, 2, {4, 5});
    const SliderRows r = SliderRowsOf(ctx, h3, hB, hA);
    const double yT = Y + h3 / 2;
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, h3, hB);
        Child(ctx, 1, Entry::AsIs, xL, r.yA, c1, hA, 0, ctx.tag1);
        Child(ctx, 2, Entry::AsIs, xL + c1, r.yA, c2, hA);
        // A's slider spans the whole column c1 and ends at xL + c1, where parts 2 and 5 start.
        SliderRun(ctx, xL, c1, r.yA, r.mB, xL + c1);
        Child(ctx, 5, Entry::AsIs, xL + c1, r.yB, w5, hB, 0, ctx.tag2);
        Child(ctx, 3, Entry::AsIs, xL, Y, c1, h3);
        Child(ctx, 4, Entry::AsIs, xL + c1 + w5, r.yB, w4, hB);
        // When c2 exceeds w4 + w5, B's row falls short of part 2's right edge, and this wire runs
        // it on to xR.
        if (Greater(c2, w4 + w5)) Wire(ctx, xL + c1 + w4 + w5, r.mB, xR, r.mB);
        SliderRun(ctx, xL + c1, w5, r.yB, yT, xL + c1);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = FeedRails(ctx, r, false, h3, hB);
        Child(ctx, 2, Entry::Reversed, xL, r.yA, c2, hA);
        Child(ctx, 4, Entry::Reversed, xL, r.yB, w4, hB);
        Child(ctx, 5, Entry::AsIs, xL + w4, r.yB, w5, hB, 0, FlipSide(ctx.tag2));
        // B's slider rises to yT and ends at xL + c2, the left edge of part 3 in this form.
        SliderRun(ctx, xL + w4, w5, r.yB, yT, xL + c2);
        // A's slider starts from part 1 at xL + c2 and reaches B's right end at xL + w4 + w5.
        SliderRun(ctx, xL + c2, c1, r.yA, r.mB, xL + w4 + w5);
        Child(ctx, 1, Entry::AsIs, xL + c2, r.yA, c1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 3, Entry::Reversed, xL + c2, Y, c1, h3);
        FeedDots(ctx, false, dotY);
    }
}

// This layout uses six parts. A's row holds parts 2, 1 and 3, and part 4 has the top row above
// parts 1 and 2. B (parts 5 and 6) starts at xL + c4, in the column it shares with part 3.
void LayoutSliderOnCoilYeru(const LayoutContext& ctx) {
    // Nothing is drawn with fewer than six parts.
    if (PartCount(ctx) < 6) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w5 = PartWidth(ctx, 5),
                w6 = PartWidth(ctx, 6), h4 = PartHeight(ctx, 4);
    const float hA = TallestOf(ctx, {1, 2, 3}), hB = TallestOf(ctx, {5, 6});
    const float c3 = WiderOf(ctx, 3, {5, 6});
    const float c4 = Max2(PartWidth(ctx, 4), F32(w1 + w2));
    const SliderRows r = SliderRowsOf(ctx, h4, hB, hA);
    const double yT = Y + h4 / 2;
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, h4, hB);
        Child(ctx, 2, Entry::AsIs, xL, r.yA, w2, hA);
        Child(ctx, 1, Entry::AsIs, xL + w2, r.yA, w1, hA, 0, ctx.tag1);
        // When c4 exceeds w1 + w2, this wire fills A's row from part 1's right end to xL + c4,
        // where part 3 begins.
        if (Greater(c4, w1 + w2)) Wire(ctx, xL + w1 + w2, r.mA, xL + c4, r.mA);
        Child(ctx, 3, Entry::AsIs, xL + c4, r.yA, c3, hA);
        SliderRun(ctx, xL + w2, w1, r.yA, r.mB, xL + c4);
        Child(ctx, 6, Entry::AsIs, xL + c4, r.yB, w6, hB, 0, ctx.tag2);
        Child(ctx, 4, Entry::AsIs, xL, Y, c4, h4);
        // B's slider, over part 6, rises to the top row's middle yT and ends at xL + c4, part 4's
        // right edge.
        SliderRun(ctx, xL + c4, w6, r.yB, yT, xL + c4);
        Child(ctx, 5, Entry::AsIs, xL + c4 + w6, r.yB, w5, hB);
        if (Greater(c3, w5 + w6)) Wire(ctx, xL + c4 + w6 + w5, r.mB, xR, r.mB);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = FeedRails(ctx, r, false, h4, hB);
        // In form ∨, part 3 and B both start at xL, while part 4 and A start at xL + c3.
        Child(ctx, 3, Entry::Reversed, xL, r.yA, c3, hA);
        Child(ctx, 5, Entry::Reversed, xL, r.yB, w5, hB);
        Child(ctx, 6, Entry::AsIs, xL + w5, r.yB, w6, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 4, Entry::Reversed, xL + c3, Y, c4, h4);
        SliderRun(ctx, xL + w5, w6, r.yB, yT, xL + c3);
        SliderRun(ctx, xL + c3, w1, r.yA, r.mB, xL + w5 + w6);
        Child(ctx, 1, Entry::AsIs, xL + c3, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 2, Entry::Reversed, xL + c3 + w1, r.yA, w2, hA);
        if (Greater(c4, w1 + w2)) Wire(ctx, xL + c3 + w1 + w2, r.mA, xR, r.mA);
        FeedDots(ctx, false, dotY);
    }
}
