// Rheostat pairs whose A's slider reaches B's coil through a slider link, with three or
// four further neighbours.
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_rows.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_rows;

// Fewer than six parts returns before Leads, so nothing is drawn. Parts 1 to 6 are all read below.
void LayoutSliderLinkA(const LayoutContext& ctx) {
    if (PartCount(ctx) < 6) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                w6 = PartWidth(ctx, 6), h5 = PartHeight(ctx, 5);
    // hA sizes A's row (parts 3, 1 and 4) and hB sizes B's row (parts 2 and 6). h5 is kept apart
    // because part 5 sits alone at the frame's Y, above both rows.
    const float hA = TallestOf(ctx, {1, 3, 4}), hB = TallestOf(ctx, {2, 6});
    const float c4 = WiderOf(ctx, 4, {2, 6});
    // c5 is the column shared by part 5 on top and parts 3 and 1 under it, so it is never narrower
    // than w1 + w3. With w5 = 50, w1 = 20 and w3 = 15 it is 50, and the gap of 15 is bridged by
    // the wire under the "Greater" test below.
    const float c5 = Max2(PartWidth(ctx, 5), F32(w1 + w3));
    const SliderRows r = SliderRowsOf(ctx, h5, hB, hA);
    // yT is the vertical middle of part 5. The left rail starts there, and the feed from part 5 to
    // B's slider runs along it.
    const double yT = Y + h5 / 2;
    // Only "∧" and "∨" are handled; any other suffix draws the leads and nothing more. "∨" mirrors
    // the layout: every part except the two slider members (1 and 6) is reversed, and those two
    // keep AsIs with their tags flipped.
    if (ctx.entrySuffix == "∧") {
        // xs is the x SliderX gives for part 6, whose left edge is xL + c5 + w2. Part 5's feed
        // drops to B's row there.
        const double xs = SliderX(ctx, xL + c5 + w2, w6);
        Wire(ctx, xL, yT, xL, r.mA);
        // The right rail is left to RailToRows. Its result is the height of the right-hand dot
        // drawn at the end of this branch.
        const double dotY = RailToRows(ctx, xR, h5, hB, r.mB, r.mA);
        Child(ctx, 3, Entry::AsIs, xL, r.yA, w3, hA);
        Child(ctx, 1, Entry::AsIs, xL + w3, r.yA, w1, hA, 0, ctx.tag1);
        // Greater holds only when part 5 is wider than parts 3 and 1 together. Then r.mA is
        // carried from the end of part 1 to xL + c5, the left edge of part 4, so A's row stays
        // joined.
        if (Greater(c5, w1 + w3)) Wire(ctx, xL + w1 + w3, r.mA, xL + c5, r.mA);
        Child(ctx, 4, Entry::AsIs, xL + c5, r.yA, c4, hA);
        // A vertical wire at part 1's slider x goes from A's row up to r.mB. The next wire runs
        // along r.mB to xL + c5, where part 2 starts B's row: this is the link from A's slider to
        // B.
        Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, SliderX(ctx, xL + w3, w1), r.yA);
        Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, xL + c5, r.mB);
        Child(ctx, 2, Entry::AsIs, xL + c5, r.yB, w2, hB);
        Child(ctx, 6, Entry::AsIs, xL + c5 + w2, r.yB, w6, hB, 0, ctx.tag2);
        // When c4 exceeds w2 + w6, B's row stops short of the right rail, so r.mB is extended from
        // the end of part 6 to xR.
        if (Greater(c4, w2 + w6)) Wire(ctx, xL + c5 + w2 + w6, r.mB, xR, r.mB);
        Child(ctx, 5, Entry::AsIs, xL, Y, c5, h5);
        // Part 5 ends at xL + c5. Its output runs along yT to xs and then down to r.yB, B's row.
        Wire(ctx, xL + c5, yT, xs, yT);
        Wire(ctx, xs, yT, xs, r.yB);
        Dot(ctx, xL, M);
        Dot(ctx, xR, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = RailToRows(ctx, xL, h5, hB, r.mB, r.mA);
        Wire(ctx, xR, yT, xR, r.mA);
        // In the mirrored order, part 4 starts A's row at xL with column c4, and B's row (6, then
        // 2) also starts at xL. Part 5 moves to xL + c4, over parts 1 and 3.
        Child(ctx, 4, Entry::Reversed, xL, r.yA, c4, hA);
        Child(ctx, 6, Entry::AsIs, xL, r.yB, w6, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 2, Entry::Reversed, xL + w6, r.yB, w2, hB);
        Child(ctx, 5, Entry::Reversed, xL + c4, Y, c5, h5);
        // The feed now rises from part 6's slider x, which starts at xL, to yT. It then runs right
        // to xL + c4, the left edge of part 5.
        Wire(ctx, SliderX(ctx, xL, w6), yT, SliderX(ctx, xL, w6), r.yB);
        Wire(ctx, SliderX(ctx, xL, w6), yT, xL + c4, yT);
        // The link now runs the other way: from the end of part 2 along r.mB to part 1's slider x,
        // then down to A's row.
        Wire(ctx, xL + w6 + w2, r.mB, SliderX(ctx, xL + c4, w1), r.mB);
        Wire(ctx, SliderX(ctx, xL + c4, w1), r.mB, SliderX(ctx, xL + c4, w1), r.yA);
        Child(ctx, 1, Entry::AsIs, xL + c4, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 3, Entry::Reversed, xL + c4 + w1, r.yA, w3, hA);
        // Same gap rule as in "∧", here carrying r.mA from the end of part 3 to the right rail.
        if (Greater(c5, w1 + w3)) Wire(ctx, xL + c4 + w1 + w3, r.mA, xR, r.mA);
        Dot(ctx, xL, dotY);
        Dot(ctx, xR, M);
    }
}

// With no part on the top row, v8, an eighth of the frame's v, takes the place of a top part's
// height in SliderRowsOf. It also sets the level Y + v8 of the wire that feeds B's slider.
void LayoutSliderLinkAi(const LayoutContext& ctx) {
    if (PartCount(ctx) < 6) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                w5 = PartWidth(ctx, 5), w6 = PartWidth(ctx, 6);
    // Parts 2, 6 and 5 all stand in B's row here, so hB covers all three. c4 is tested against w2
    // + w5 + w6 when deciding whether r.mB needs extending.
    const float hA = TallestOf(ctx, {1, 3, 4}), hB = TallestOf(ctx, {2, 5, 6});
    const float c4 = WiderOf(ctx, 4, {2, 5, 6});
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    if (ctx.entrySuffix == "∧") {
        // A's row has no top-row column to clear, so part 4 and B's row both start straight after
        // parts 3 and 1.
        const double b = xL + w1 + w3;  // where B's row begins
        Wire(ctx, xL, Y + v8, xL, r.mA);
        // Both rails are plain wires here, the right one joining r.mB to r.mA at xR. With no
        // RailToRows call, both dots sit at M.
        Wire(ctx, xR, r.mB, xR, r.mA);
        Child(ctx, 3, Entry::AsIs, xL, r.yA, w3, hA);
        Child(ctx, 1, Entry::AsIs, xL + w3, r.yA, w1, hA, 0, ctx.tag1);
        Child(ctx, 4, Entry::AsIs, b, r.yA, c4, hA);
        Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, SliderX(ctx, xL + w3, w1), r.yA);
        Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, xL + w3 + w1, r.mB);
        Child(ctx, 2, Entry::AsIs, b, r.yB, w2, hB);
        Child(ctx, 6, Entry::AsIs, b + w2, r.yB, w6, hB, 0, ctx.tag2);
        Child(ctx, 5, Entry::AsIs, b + w2 + w6, r.yB, w5, hB);
        if (Greater(c4, w2 + w5 + w6)) Wire(ctx, b + w2 + w6 + w5, r.mB, xR, r.mB);
        // The top-margin wire runs from the left rail at Y + v8 to part 6's slider x, where part 6
        // starts at b + w2.
        Wire(ctx, xL, Y + v8, SliderX(ctx, b + w2, w6), Y + v8);
        Dot(ctx, xL, M);
        Dot(ctx, xR, M);
    } else if (ctx.entrySuffix == "∨") {
        // Mirror: the left rail joins the two rows at xL, and the right rail rises from the margin
        // level Y + v8.
        Wire(ctx, xL, r.mB, xL, r.mA);
        Wire(ctx, xR, Y + v8, xR, r.mA);
        Child(ctx, 4, Entry::Reversed, xL, r.yA, c4, hA);
        Child(ctx, 5, Entry::Reversed, xL, r.yB, w5, hB);
        Child(ctx, 6, Entry::AsIs, xL + w5, r.yB, w6, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 2, Entry::Reversed, xL + w5 + w6, r.yB, w2, hB);
        // The margin wire now starts at part 6's slider x (part 6 follows part 5 from xL) and runs
        // right to xR.
        Wire(ctx, SliderX(ctx, xL + w5, w6), Y + v8, xR, Y + v8);
        Wire(ctx, xL + w6 + w5 + w2, r.mB, SliderX(ctx, xL + c4, w1), r.mB);
        Wire(ctx, SliderX(ctx, xL + c4, w1), r.mB, SliderX(ctx, xL + c4, w1), r.yA);
        Child(ctx, 1, Entry::AsIs, xL + c4, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 3, Entry::Reversed, xL + c4 + w1, r.yA, w3, hA);
        Dot(ctx, xL, M);
        Dot(ctx, xR, M);
    }
}

void LayoutSliderLinkAn(const LayoutContext& ctx) {
    if (PartCount(ctx) < 6) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                w5 = PartWidth(ctx, 5), w6 = PartWidth(ctx, 6), h4 = PartHeight(ctx, 4);
    // Part 4 moves to the top row, so A's row holds only parts 3 and 1. c4 is then their shared
    // column with part 4: the larger of w4 and w1 + w3.
    const float hA = TallestOf(ctx, {1, 3}), hB = TallestOf(ctx, {2, 5, 6});
    const float c4 = Max2(PartWidth(ctx, 4), F32(w1 + w3));
    const SliderRows r = SliderRowsOf(ctx, h4, hB, hA);
    const double yT = Y + h4 / 2;
    if (ctx.entrySuffix == "∧") {
        const double xs = SliderX(ctx, xL + c4 + w2, w6);
        Wire(ctx, xL, yT, xL, r.mA);
        const double dotY = RailToRows(ctx, xR, h4, hB, r.mB, r.mA);
        Child(ctx, 3, Entry::AsIs, xL, r.yA, w3, hA);
        Child(ctx, 1, Entry::AsIs, xL + w3, r.yA, w1, hA, 0, ctx.tag1);
        // Nothing follows part 1 in A's row, so r.mA runs without a break from its end to xR.
        Wire(ctx, xL + w1 + w3, r.mA, xR, r.mA);
        Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, SliderX(ctx, xL + w3, w1), r.yA);
        Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, xL + c4, r.mB);
        Child(ctx, 2, Entry::AsIs, xL + c4, r.yB, w2, hB);
        Child(ctx, 6, Entry::AsIs, xL + c4 + w2, r.yB, w6, hB, 0, ctx.tag2);
        Child(ctx, 5, Entry::AsIs, xL + c4 + w2 + w6, r.yB, w5, hB);
        Child(ctx, 4, Entry::AsIs, xL, Y, c4, h4);
        Wire(ctx, xL + c4, yT, xs, yT);
        Wire(ctx, xs, yT, xs, r.yB);
        Dot(ctx, xL, M);
        Dot(ctx, xR, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double b = xL + w5 + w6 + w2;  // where B's row ends and A's row begins
        // Mirror of the "∧" rails: RailToRows takes the left side and gives the left dot's height,
        // and a plain wire climbs at xR.
        const double dotY = RailToRows(ctx, xL, h4, hB, r.mB, r.mA);
        Wire(ctx, xR, yT, xR, r.mA);
        Child(ctx, 5, Entry::Reversed, xL, r.yB, w5, hB);
        Child(ctx, 6, Entry::AsIs, xL + w5, r.yB, w6, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 2, Entry::Reversed, xL + w5 + w6, r.yB, w2, hB);
        Child(ctx, 4, Entry::Reversed, b, Y, c4, h4);
        Wire(ctx, SliderX(ctx, xL + w5, w6), yT, SliderX(ctx, xL + w5, w6), r.yB);
        Wire(ctx, SliderX(ctx, xL + w5, w6), yT, b, yT);
        // The link starts at b, the end of part 2, and meets part 1's slider x. Part 1 itself
        // starts at b, so the link has no horizontal stretch before it.
        Wire(ctx, b, r.mB, SliderX(ctx, b, w1), r.mB);
        Wire(ctx, SliderX(ctx, b, w1), r.mB, SliderX(ctx, b, w1), r.yA);
        Child(ctx, 1, Entry::AsIs, b, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 3, Entry::Reversed, b + w1, r.yA, w3, hA);
        if (Greater(c4, w1 + w3)) Wire(ctx, b + w1 + w3, r.mA, xR, r.mA);
        // The left rail reaches A's row only at b, so r.mA is drawn under B's row from xL to b.
        Wire(ctx, xL, r.mA, b, r.mA);
        Dot(ctx, xL, dotY);
        Dot(ctx, xR, M);
    }
}

void LayoutSliderLinkEr(const LayoutContext& ctx) {
    if (PartCount(ctx) < 6) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M;
    const float w2 = PartWidth(ctx, 2), w5 = PartWidth(ctx, 5), w6 = PartWidth(ctx, 6),
                h4 = PartHeight(ctx, 4);
    const float hA = TallestOf(ctx, {1, 3}), hB = TallestOf(ctx, {2, 5, 6});
    // Part 1 in A's row and part 4 on the top row share column c1. c3 is part 3's column, tested
    // against B's row (2, 6, 5) before r.mB is extended.
    const float c1 = WidestOf(ctx, {1, 4});
    const float c3 = WiderOf(ctx, 3, {2, 5, 6});
    const SliderRows r = SliderRowsOf(ctx, h4, hB, hA);
    const double yT = Y + h4 / 2;
    if (ctx.entrySuffix == "∧") {
        const double xs = SliderX(ctx, xL + c1 + w2, w6);
        Wire(ctx, xL, yT, xL, r.mA);
        const double dotY = RailToRows(ctx, xR, h4, hB, r.mB, r.mA);
        Child(ctx, 1, Entry::AsIs, xL, r.yA, c1, hA, 0, ctx.tag1);
        Child(ctx, 3, Entry::AsIs, xL + c1, r.yA, c3, hA);
        // Part 1 starts at xL, so its slider x is taken over the whole column c1. The link reaches
        // B's row at xL + c1.
        Wire(ctx, SliderX(ctx, xL, c1), r.mB, SliderX(ctx, xL, c1), r.yA);
        Wire(ctx, SliderX(ctx, xL, c1), r.mB, xL + c1, r.mB);
        Child(ctx, 2, Entry::AsIs, xL + c1, r.yB, w2, hB);
        Child(ctx, 6, Entry::AsIs, xL + c1 + w2, r.yB, w6, hB, 0, ctx.tag2);
        Child(ctx, 5, Entry::AsIs, xL + c1 + w2 + w6, r.yB, w5, hB);
        Child(ctx, 4, Entry::AsIs, xL, Y, c1, h4);
        if (Greater(c3, w2 + w5 + w6)) Wire(ctx, xL + c1 + w2 + w6 + w5, r.mB, xR, r.mB);
        Wire(ctx, xL + c1, yT, xs, yT);
        Wire(ctx, xs, yT, xs, r.yB);
        Dot(ctx, xL, M);
        Dot(ctx, xR, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = RailToRows(ctx, xL, h4, hB, r.mB, r.mA);
        Wire(ctx, xR, yT, xR, r.mA);
        // Mirror: part 3 starts A's row at xL with column c3, and parts 1 and 4 both take column
        // c1 at xL + c3.
        Child(ctx, 3, Entry::Reversed, xL, r.yA, c3, hA);
        Child(ctx, 5, Entry::Reversed, xL, r.yB, w5, hB);
        Child(ctx, 6, Entry::AsIs, xL + w5, r.yB, w6, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 2, Entry::Reversed, xL + w5 + w6, r.yB, w2, hB);
        Wire(ctx, SliderX(ctx, xL + w5, w6), yT, SliderX(ctx, xL + w5, w6), r.yB);
        Wire(ctx, SliderX(ctx, xL + w5, w6), yT, xL + c3, yT);
        // The link runs from the end of part 2 along r.mB to part 1's slider x, then down to A's
        // row.
        Wire(ctx, xL + w5 + w6 + w2, r.mB, SliderX(ctx, xL + c3, c1), r.mB);
        Wire(ctx, SliderX(ctx, xL + c3, c1), r.mB, SliderX(ctx, xL + c3, c1), r.yA);
        Child(ctx, 1, Entry::AsIs, xL + c3, r.yA, c1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 4, Entry::Reversed, xL + c3, Y, c1, h4);
        Dot(ctx, xL, dotY);
        Dot(ctx, xR, M);
    }
}

void LayoutSliderLinkPo(const LayoutContext& ctx) {
    // Seven parts are read. Part 7 carries tag2 as B's slider member, and part 6 follows it in B's
    // row.
    if (PartCount(ctx) < 7) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y, M = f.M;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                w6 = PartWidth(ctx, 6), w7 = PartWidth(ctx, 7), h5 = PartHeight(ctx, 5);
    const float hA = TallestOf(ctx, {1, 3, 4}), hB = TallestOf(ctx, {2, 6, 7});
    const float c4 = WiderOf(ctx, 4, {2, 6, 7});
    const float c5 = Max2(PartWidth(ctx, 5), F32(w1 + w3));
    const SliderRows r = SliderRowsOf(ctx, h5, hB, hA);
    const double yT = Y + h5 / 2;
    if (ctx.entrySuffix == "∧") {
        // xs is part 7's slider x, with part 7 starting at xL + c5 + w2.
        const double xs = SliderX(ctx, xL + c5 + w2, w7);
        Wire(ctx, xL, yT, xL, r.mA);
        const double dotY = RailToRows(ctx, xR, h5, hB, r.mB, r.mA);
        Child(ctx, 3, Entry::AsIs, xL, r.yA, w3, hA);
        Child(ctx, 1, Entry::AsIs, xL + w3, r.yA, w1, hA, 0, ctx.tag1);
        if (Greater(c5, w1 + w3)) Wire(ctx, xL + w1 + w3, r.mA, xL + c5, r.mA);
        Child(ctx, 4, Entry::AsIs, xL + c5, r.yA, c4, hA);
        Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, SliderX(ctx, xL + w3, w1), r.yA);
        Wire(ctx, SliderX(ctx, xL + w3, w1), r.mB, xL + c5, r.mB);
        Child(ctx, 2, Entry::AsIs, xL + c5, r.yB, w2, hB);
        Child(ctx, 7, Entry::AsIs, xL + c5 + w2, r.yB, w7, hB, 0, ctx.tag2);
        Child(ctx, 5, Entry::AsIs, xL, Y, c5, h5);
        Wire(ctx, xL + c5, yT, xs, yT);
        Wire(ctx, xs, yT, xs, r.yB);
        // Part 6 follows part 7. c4 is tested against all three of B's parts (2, 7, 6) before r.mB
        // runs on to xR.
        Child(ctx, 6, Entry::AsIs, xL + c5 + w2 + w7, r.yB, w6, hB);
        if (Greater(c4, w2 + w6 + w7)) Wire(ctx, xL + c5 + w2 + w7 + w6, r.mB, xR, r.mB);
        Dot(ctx, xL, M);
        Dot(ctx, xR, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = RailToRows(ctx, xL, h5, hB, r.mB, r.mA);
        Wire(ctx, xR, yT, xR, r.mA);
        Child(ctx, 4, Entry::Reversed, xL, r.yA, c4, hA);
        // In the mirror, B's row from xL reads 6, 7, 2. The feed rises from part 7's slider x,
        // which starts at xL + w6.
        Child(ctx, 6, Entry::Reversed, xL, r.yB, w6, hB);
        Child(ctx, 7, Entry::AsIs, xL + w6, r.yB, w7, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 2, Entry::Reversed, xL + w6 + w7, r.yB, w2, hB);
        Child(ctx, 5, Entry::Reversed, xL + c4, Y, c5, h5);
        Wire(ctx, SliderX(ctx, xL + w6, w7), yT, SliderX(ctx, xL + w6, w7), r.yB);
        Wire(ctx, SliderX(ctx, xL + w6, w7), yT, xL + c4, yT);
        Wire(ctx, xL + w6 + w7 + w2, r.mB, SliderX(ctx, xL + c4, w1), r.mB);
        Wire(ctx, SliderX(ctx, xL + c4, w1), r.mB, SliderX(ctx, xL + c4, w1), r.yA);
        Child(ctx, 1, Entry::AsIs, xL + c4, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 3, Entry::Reversed, xL + c4 + w1, r.yA, w3, hA);
        if (Greater(c5, w1 + w3)) Wire(ctx, xL + c4 + w1 + w3, r.mA, xR, r.mA);
        Dot(ctx, xL, dotY);
        Dot(ctx, xR, M);
    }
}
