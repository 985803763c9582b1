// Rheostat pairs whose A's slider reaches B's coil through a slider link, B's slider fed
// through its neighbour bs in a top row of its own: A's branch along the bottom, B's row
// above it starting with the link. Where a member has an element b2 at B's named end (the
// part before B in the composition), it stands right of B and is otherwise the member
// without it.
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_form.h"
#include "schematic/drawing/pair_layouts/kit_rows.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_rows;

namespace {

// "я", and "˙" with b2: A alone in its row, under bs.
void AloneUp(const LayoutContext& ctx, int b2) {
    // b is the index of B's tagged slider member: 4 without b2 and 5 with it. DotUp passes b2 = 4,
    // so b = 5 and part 4 stands right of it.
    const int b = b2 ? 5 : 4;
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y;
    const float w2 = PartWidth(ctx, 2), wB = PartWidth(ctx, b), h3 = PartHeight(ctx, 3);
    // Without b2, b is repeated in its place, so the list still names only parts of B's row.
    const float hA = PartHeight(ctx, 1), hB = TallestOf(ctx, {2, b, b2 ? b2 : b});
    // Part 1 in A's row and part 3 on the top row at Y share column c1.
    const float c1 = WidestOf(ctx, {1, 3});
    const SliderRows r = SliderRowsOf(ctx, h3, hB, hA);
    const double yT = Y + h3 / 2;
    PartOrder order(ctx);
    // The true flag here and at FeedDots selects the "∧" side. The value returned becomes the
    // height handed to FeedDots.
    const double dotY = FeedRails(ctx, r, true, h3, hB);
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL, r.yA, c1, hA, 0, ctx.tag1); });
    Wire(ctx, xL + c1, r.mA, xR, r.mA);
    // The link starts from part 1's slider (left edge xL, width c1) between r.yA and r.mB. It ends
    // at xL + c1, where part 2 begins.
    SliderRun(ctx, xL, c1, r.yA, r.mB, xL + c1);
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL + c1, r.yB, w2, hB); });
    order.Add(b, [&] { Child(ctx, b, Entry::AsIs, xL + c1 + w2, r.yB, wB, hB, 0, ctx.tag2); });
    // A b2 of 0 means no extra part, so this placement is skipped.
    if (b2)
        order.Add(b2, [&] {
            Child(ctx, b2, Entry::AsIs, xL + c1 + w2 + wB, r.yB, PartWidth(ctx, b2), hB);
        });
    order.Add(3, [&] { Child(ctx, 3, Entry::AsIs, xL, Y, c1, h3); });
    // The feed to B's slider uses part b, starting at xL + c1 + w2, between r.yB and yT. It ends
    // at xL + c1, the right edge of part 3.
    SliderRun(ctx, xL + c1 + w2, wB, r.yB, yT, xL + c1);
    order.Flush({b2 ? b2 : b, b, 2, 1, 3});
    FeedDots(ctx, true, dotY);
}

// YaUp and DotUp differ only in b2, which also moves B's slider member from part 4 to part 5.
void YaUp(const LayoutContext& ctx) { AloneUp(ctx, 0); }
void DotUp(const LayoutContext& ctx) { AloneUp(ctx, 4); }

// "ˇ", and "ㄢ" with b2: a1 before A, under bs.
void NeighbourBefore(const LayoutContext& ctx, int b2) {
    // Six parts are needed with b2 and five without. Too few returns before Leads, so nothing is
    // drawn.
    const int b = b2 ? 6 : 5;
    if (PartCount(ctx) < b) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y;
    // wb2 is 0 without b2, so every sum that adds it reduces to the layout without b2.
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                wB = PartWidth(ctx, b), wb2 = b2 ? PartWidth(ctx, b2) : 0.0f,
                h4 = PartHeight(ctx, 4);
    const float hA = TallestOf(ctx, {1, 3}), hB = TallestOf(ctx, {2, b, b2 ? b2 : b});
    // Part 4 on the top row shares column c4 with parts 3 and 1 below it, so c4 is the larger of
    // w4 and w1 + w3.
    const float c4 = Max2(PartWidth(ctx, 4), F32(w1 + w3));
    const SliderRows r = SliderRowsOf(ctx, h4, hB, hA);
    const double yT = Y + h4 / 2;
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, h4, hB);
        Child(ctx, 3, Entry::AsIs, xL, r.yA, w3, hA);
        Child(ctx, 1, Entry::AsIs, xL + w3, r.yA, w1, hA, 0, ctx.tag1);
        Wire(ctx, xL + w3 + w1, r.mA, xR, r.mA);
        // The link ends at xL + c4, not at the end of part 1, because B's row begins after the
        // whole column c4.
        SliderRun(ctx, xL + w3, w1, r.yA, r.mB, xL + c4);
        Child(ctx, 2, Entry::AsIs, xL + c4, r.yB, w2, hB);
        Child(ctx, b, Entry::AsIs, xL + c4 + w2, r.yB, wB, hB, 0, ctx.tag2);
        if (b2) Child(ctx, b2, Entry::AsIs, xL + c4 + w2 + wB, r.yB, wb2, hB);
        Child(ctx, 4, Entry::AsIs, xL, Y, c4, h4);
        SliderRun(ctx, xL + c4 + w2, wB, r.yB, yT, xL + c4);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        // The positions below take B's row, placed by LinkRowDown, as wb2, wB, w2 from xL, ending
        // at a.
        const double a = xL + wb2 + wB + w2;  // where B's row ends and A's row begins
        const double dotY = FeedRails(ctx, r, false, h4, hB);
        LinkRowDown(ctx, r, b, b2, hB);
        Child(ctx, 4, Entry::Reversed, a, Y, c4, h4);
        SliderRun(ctx, xL + wb2, wB, r.yB, yT, a);
        // Part 1 starts at a, exactly where part 2 ends, so the link starts and ends at a.
        SliderRun(ctx, a, w1, r.yA, r.mB, a);
        Child(ctx, 1, Entry::AsIs, a, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 3, Entry::Reversed, a + w1, r.yA, w3, hA);
        if (Greater(c4, w1 + w3)) Wire(ctx, a + w1 + w3, r.mA, xR, r.mA);
        // The left rail meets A's row only at a, so r.mA is drawn under B's row from xL to a.
        Wire(ctx, xL, r.mA, a, r.mA);
        FeedDots(ctx, false, dotY);
    }
}

// "ㄓ", and "ㄦ" with b2: a2 after A, over B's row, and bs over A.
void NeighbourAfter(const LayoutContext& ctx, int b2) {
    const int b = b2 ? 6 : 5;
    if (PartCount(ctx) < b) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y;
    const float w2 = PartWidth(ctx, 2), wB = PartWidth(ctx, b),
                wb2 = b2 ? PartWidth(ctx, b2) : 0.0f, h4 = PartHeight(ctx, 4);
    const float hA = TallestOf(ctx, {1, 3}), hB = TallestOf(ctx, {2, b, b2 ? b2 : b});
    // Part 1 and part 4 above it share column c1. c3 is part 3's column, measured against B's row
    // with b2 when there is one.
    const float c1 = WidestOf(ctx, {1, 4});
    const float c3 = b2 ? WiderOf(ctx, 3, {2, b2, b}) : WiderOf(ctx, 3, {2, b});
    const SliderRows r = SliderRowsOf(ctx, h4, hB, hA);
    const double yT = Y + h4 / 2;
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, h4, hB);
        Child(ctx, 1, Entry::AsIs, xL, r.yA, c1, hA, 0, ctx.tag1);
        Child(ctx, 3, Entry::AsIs, xL + c1, r.yA, c3, hA);
        SliderRun(ctx, xL, c1, r.yA, r.mB, xL + c1);
        Child(ctx, 2, Entry::AsIs, xL + c1, r.yB, w2, hB);
        Child(ctx, b, Entry::AsIs, xL + c1 + w2, r.yB, wB, hB, 0, ctx.tag2);
        if (b2) Child(ctx, b2, Entry::AsIs, xL + c1 + w2 + wB, r.yB, wb2, hB);
        // When c3 exceeds B's row, r.mB is extended from its last part to xR. With wb2 = 0, b2
        // drops out of both the test and the start point.
        if (Greater(c3, w2 + wb2 + wB)) Wire(ctx, xL + c1 + w2 + wB + wb2, r.mB, xR, r.mB);
        Child(ctx, 4, Entry::AsIs, xL, Y, c1, h4);
        SliderRun(ctx, xL + c1 + w2, wB, r.yB, yT, xL + c1);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = FeedRails(ctx, r, false, h4, hB);
        Child(ctx, 3, Entry::Reversed, xL, r.yA, c3, hA);
        LinkRowDown(ctx, r, b, b2, hB);
        SliderRun(ctx, xL + wb2, wB, r.yB, yT, xL + c3);
        // In the mirror, A's row is 3 at xL, then 1 at xL + c3. The link runs from part 1's slider
        // x to xL + wb2 + wB + w2, the end of B's row.
        SliderRun(ctx, xL + c3, c1, r.yA, r.mB, xL + wb2 + wB + w2);
        Child(ctx, 1, Entry::AsIs, xL + c3, r.yA, c1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 4, Entry::Reversed, xL + c3, Y, c1, h4);
        FeedDots(ctx, false, dotY);
    }
}

// "ㄚ", and "ㄆ" with b2: a1 before A and a2 after it, bs over A and a1.
void NeighboursOnBothSides(const LayoutContext& ctx, int b2) {
    // b is 7 with b2 and 6 without, and part 5 takes the top row. Parts 3, 1 and 4 form A's row.
    const int b = b2 ? 7 : 6;
    if (PartCount(ctx) < b) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, Y = f.Y;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                wB = PartWidth(ctx, b), wb2 = b2 ? PartWidth(ctx, b2) : 0.0f,
                h5 = PartHeight(ctx, 5);
    const float hA = TallestOf(ctx, {1, 3, 4}), hB = TallestOf(ctx, {2, b, b2 ? b2 : b});
    // Part 4's column c4 follows column c5 in A's row. It is tested against B's row (2, b and b2)
    // before r.mB is extended.
    const float c4 = b2 ? WiderOf(ctx, 4, {2, b2, b}) : WiderOf(ctx, 4, {2, b});
    const float c5 = Max2(PartWidth(ctx, 5), F32(w1 + w3));
    const SliderRows r = SliderRowsOf(ctx, h5, hB, hA);
    const double yT = Y + h5 / 2;
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, h5, hB);
        Child(ctx, 3, Entry::AsIs, xL, r.yA, w3, hA);
        Child(ctx, 1, Entry::AsIs, xL + w3, r.yA, w1, hA, 0, ctx.tag1);
        if (Greater(c5, w1 + w3)) Wire(ctx, xL + w1 + w3, r.mA, xL + c5, r.mA);
        Child(ctx, 4, Entry::AsIs, xL + c5, r.yA, c4, hA);
        SliderRun(ctx, xL + w3, w1, r.yA, r.mB, xL + c5);
        Child(ctx, 2, Entry::AsIs, xL + c5, r.yB, w2, hB);
        Child(ctx, b, Entry::AsIs, xL + c5 + w2, r.yB, wB, hB, 0, ctx.tag2);
        Child(ctx, 5, Entry::AsIs, xL, Y, c5, h5);
        SliderRun(ctx, xL + c5 + w2, wB, r.yB, yT, xL + c5);
        // b2 goes right of B's slider member at xL + c5 + w2 + wB.
        if (b2) Child(ctx, b2, Entry::AsIs, xL + c5 + w2 + wB, r.yB, wb2, hB);
        if (Greater(c4, w2 + wb2 + wB)) Wire(ctx, xL + c5 + w2 + wB + wb2, r.mB, xR, r.mB);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = FeedRails(ctx, r, false, h5, hB);
        Child(ctx, 4, Entry::Reversed, xL, r.yA, c4, hA);
        LinkRowDown(ctx, r, b, b2, hB);
        Child(ctx, 5, Entry::Reversed, xL + c4, Y, c5, h5);
        SliderRun(ctx, xL + wb2, wB, r.yB, yT, xL + c4);
        // Mirrored link: from part 1's slider x, with part 1 starting at xL + c4, to the end of
        // B's row at xL + wb2 + wB + w2.
        SliderRun(ctx, xL + c4, w1, r.yA, r.mB, xL + wb2 + wB + w2);
        Child(ctx, 1, Entry::AsIs, xL + c4, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 3, Entry::Reversed, xL + c4 + w1, r.yA, w3, hA);
        if (Greater(c5, w1 + w3)) Wire(ctx, xL + c4 + w1 + w3, r.mA, xR, r.mA);
        FeedDots(ctx, false, dotY);
    }
}

}  // namespace

void LayoutSliderLinkYa(const LayoutContext& ctx) {
    // The count is 4 for YaUp, which reads up to part 4, and 5 for DotUp, which reads part 5.
    pair_form::LeadsThenForm(ctx, 4, YaUp);
}

void LayoutSliderLinkDot(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 5, DotUp);
}

// Each nonzero b2 passed here is one less than the b it produces (5 for b = 6, 6 for b = 7), so b2
// is the part just before B's slider member.
void LayoutSliderLinkCaron(const LayoutContext& ctx) { NeighbourBefore(ctx, 0); }
void LayoutSliderLinkAn(const LayoutContext& ctx) { NeighbourBefore(ctx, 5); }
void LayoutSliderLinkZhi(const LayoutContext& ctx) { NeighbourAfter(ctx, 0); }
void LayoutSliderLinkEr(const LayoutContext& ctx) { NeighbourAfter(ctx, 5); }
void LayoutSliderLinkA(const LayoutContext& ctx) { NeighboursOnBothSides(ctx, 0); }
void LayoutSliderLinkPo(const LayoutContext& ctx) { NeighboursOnBothSides(ctx, 6); }
