// Rheostat pairs whose A's slider reaches B's coil through a slider link, B's slider led
// to the rail along the top margin: A's branch along the bottom, B's row above it starting
// with the link. Where a member has an element b2 at B's named end (the part before B in
// the composition), it stands right of B and is otherwise the member without it.
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_form.h"
#include "schematic/drawing/pair_layouts/kit_rows.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_rows;

namespace {

// "ь", and "ㄅ" with b2: A alone in its row.
void AloneUp(const LayoutContext& ctx, int b2) {
    // Without b2 the member has three parts and B is part 3; "ㄅ" passes b2 = 3, so B becomes part
    // 4, numbering A 1, link 2, b2 3 and B 4.
    const int b = b2 ? 4 : 3;
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), wB = PartWidth(ctx, b);
    const float hA = PartHeight(ctx, 1), hB = TallestOf(ctx, {2, b, b2 ? b2 : b});
    // B's row takes the height of the link, B and b2 together; without b2 the list falls back to b
    // and only names B again.
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    // Children go through the PartOrder instead of being drawn here; their lambdas capture the
    // locals by reference, so Flush has to run before the function returns.
    PartOrder order(ctx);
    // The rails are laid first and return the height at which FeedDots later puts the dots; the ∨
    // branches below pass false to both calls where ∧ passes true.
    const double dotY = FeedRails(ctx, r, true, 0, hB);
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL, r.yA, w1, hA, 0, ctx.tag1); });
    Wire(ctx, xL + w1, r.mA, xR, r.mA);
    // A's slider run is handed B's row mid height and xL + w1, the left edge of the link's box, so
    // it ends where the link starts.
    SliderRun(ctx, xL, w1, r.yA, r.mB, xL + w1);
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL + w1, r.yB, w2, hB); });
    order.Add(b, [&] { Child(ctx, b, Entry::AsIs, xL + w1 + w2, r.yB, wB, hB, 0, ctx.tag2); });
    if (b2)
        order.Add(b2, [&] {
            Child(ctx, b2, Entry::AsIs, xL + w1 + w2 + wB, r.yB, PartWidth(ctx, b2), hB);
        });
    // B's slider run is sent to xL, the left margin, where B's slider meets the rail along the top
    // margin.
    SliderRun(ctx, xL + w1 + w2, wB, r.yB, r.yB, xL);
    // Children are drawn right to left through B's row and then A: for "ь" the list is {3, 3, 2,
    // 1}, for "ㄅ" it is {3, 4, 2, 1}.
    order.Flush({b2 ? b2 : b, b, 2, 1});
    FeedDots(ctx, true, dotY);
}

// "э", and "ˋ" with b2: a1 before A.
void NeighbourBeforeUp(const LayoutContext& ctx, int b2) {
    // With b2 ("ˋ" passes 4) B is part 5, otherwise part 4; part 3 is a1 in both.
    const int b = b2 ? 5 : 4;
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                wB = PartWidth(ctx, b);
    const float hA = TallestOf(ctx, {1, 3}), hB = TallestOf(ctx, {2, b, b2 ? b2 : b});
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    PartOrder order(ctx);
    const double dotY = FeedRails(ctx, r, true, 0, hB);
    order.Add(3, [&] { Child(ctx, 3, Entry::AsIs, xL, r.yA, w3, hA); });
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL + w3, r.yA, w1, hA, 0, ctx.tag1); });
    Wire(ctx, xL + w3 + w1, r.mA, xR, r.mA);
    SliderRun(ctx, xL + w3, w1, r.yA, r.mB, xL + w3 + w1);
    // The link starts at xL + w3 + w1, under A's right end; e.g. w3 = 20, w1 = 30, w2 = 10, wB =
    // 30 put the link at xL + 50, B at xL + 60 and b2 at xL + 90.
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL + w1 + w3, r.yB, w2, hB); });
    order.Add(b, [&] { Child(ctx, b, Entry::AsIs, xL + w3 + w1 + w2, r.yB, wB, hB, 0, ctx.tag2); });
    SliderRun(ctx, xL + w3 + w1 + w2, wB, r.yB, r.yB, xL);
    if (b2)
        order.Add(b2, [&] {
            Child(ctx, b2, Entry::AsIs, xL + w1 + w3 + w2 + wB, r.yB, PartWidth(ctx, b2), hB);
        });
    order.Flush({b2 ? b2 : b, b, 2, 1, 3});
    FeedDots(ctx, true, dotY);
}

// Each wrapper fixes b2: 0 for the members without it, otherwise the part number just before B.
void SoftSignUp(const LayoutContext& ctx) { AloneUp(ctx, 0); }
void BoUp(const LayoutContext& ctx) { AloneUp(ctx, 3); }
void EUp(const LayoutContext& ctx) { NeighbourBeforeUp(ctx, 0); }
void GraveUp(const LayoutContext& ctx) { NeighbourBeforeUp(ctx, 4); }

// "ㄉ", and "ㄞ" with b2: a1 before A and a2 after it, over B's row.
void NeighboursOnBothSides(const LayoutContext& ctx, int b2) {
    // "ㄞ" passes b2 = 5, making B part 6 in a six-part member; "ㄉ" has five parts with B as part
    // 5.
    const int b = b2 ? 6 : 5;
    // This member checks its part count and draws its leads itself, since it lays out forms ∧ and
    // ∨ by hand instead of through LeadsThenForm.
    if (PartCount(ctx) < b) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w3 = PartWidth(ctx, 3),
                wB = PartWidth(ctx, b), wb2 = b2 ? PartWidth(ctx, b2) : 0.0f;
    const float hA = TallestOf(ctx, {1, 3, 4}), hB = TallestOf(ctx, {2, b, b2 ? b2 : b});
    // c4 is a2's column width, taken by WiderOf from part 4 and the parts of B's row; the Greater
    // test below compares it with that row's widths.
    const float c4 = b2 ? WiderOf(ctx, 4, {2, b2, b}) : WiderOf(ctx, 4, {2, b});
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, 0, hB);
        Child(ctx, 3, Entry::AsIs, xL, r.yA, w3, hA);
        Child(ctx, 1, Entry::AsIs, xL + w3, r.yA, w1, hA, 0, ctx.tag1);
        Child(ctx, 4, Entry::AsIs, xL + w1 + w3, r.yA, c4, hA);
        SliderRun(ctx, xL + w3, w1, r.yA, r.mB, xL + w3 + w1);
        Child(ctx, 2, Entry::AsIs, xL + w3 + w1, r.yB, w2, hB);
        Child(ctx, b, Entry::AsIs, xL + w2 + w1 + w3, r.yB, wB, hB, 0, ctx.tag2);
        if (b2) Child(ctx, b2, Entry::AsIs, xL + w1 + w3 + w2 + wB, r.yB, wb2, hB);
        // When a2's column is wider than B's row, the row ends short of the right rail, so a wire
        // at B's mid height spans the gap from the row's end to xR.
        if (Greater(c4, w2 + wb2 + wB)) Wire(ctx, xL + w1 + w2 + w3 + wB + wb2, r.mB, xR, r.mB);
        SliderRun(ctx, xL + w1 + w2 + w3, wB, r.yB, r.yB, xL);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        // The ∨ branch passes false to FeedRails and FeedDots where ∧ passes true.
        const double dotY = FeedRails(ctx, r, false, 0, hB);
        Child(ctx, 4, Entry::Reversed, xL, r.yA, c4, hA);
        LinkRowDown(ctx, r, b, b2, hB);
        // These slider runs take B's box as starting at xL + wb2 and the link's right edge as xL +
        // wb2 + wB + w2; in the mirror B's slider leads to xR instead of xL.
        SliderRun(ctx, xL + wb2, wB, r.yB, r.yB, xR);
        SliderRun(ctx, xL + c4, w1, r.yA, r.mB, xL + wb2 + wB + w2);
        Child(ctx, 1, Entry::AsIs, xL + c4, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        Child(ctx, 3, Entry::Reversed, xL + c4 + w1, r.yA, w3, hA);
        FeedDots(ctx, false, dotY);
    }
}

}  // namespace

// Each count passed to LeadsThenForm equals the member's b, the part number of B, so it is the
// member's full part count.
void LayoutSliderLinkSoftSign(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 3, SoftSignUp);
}

void LayoutSliderLinkBo(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 4, BoUp);
}

void LayoutSliderLinkE(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 4, EUp);
}

void LayoutSliderLinkGrave(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 5, GraveUp);
}

void LayoutSliderLinkDe(const LayoutContext& ctx) { NeighboursOnBothSides(ctx, 0); }
void LayoutSliderLinkAi(const LayoutContext& ctx) { NeighboursOnBothSides(ctx, 5); }

// "ю": a2 after A, over B's row.
void LayoutSliderLinkYu(const LayoutContext& ctx) {
    if (PartCount(ctx) < 4) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w4 = PartWidth(ctx, 4);
    const float hA = TallestOf(ctx, {1, 3}), hB = TallestOf(ctx, {2, 4});
    // a2's column is at least as wide as the link and B together: with part 3 50 wide, w2 = 10 and
    // w4 = 30, c3 is 50.
    const float c3 = Max2(PartWidth(ctx, 3), F32(w2 + w4));
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    // Only ∧ and ∨ are laid out; any other entry suffix leaves just the leads drawn.
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, 0, hB);
        Child(ctx, 1, Entry::AsIs, xL, r.yA, w1, hA, 0, ctx.tag1);
        Child(ctx, 3, Entry::AsIs, xL + w1, r.yA, c3, hA);
        SliderRun(ctx, xL, w1, r.yA, r.mB, xL + w1);
        Child(ctx, 2, Entry::AsIs, xL + w1, r.yB, w2, hB);
        Child(ctx, 4, Entry::AsIs, xL + w1 + w2, r.yB, w4, hB, 0, ctx.tag2);
        // In the example above c3 = 50 exceeds w2 + w4 = 40, so a wire at B's mid height runs from
        // xL + w1 + 40 to the right rail.
        if (Greater(c3, w2 + w4)) Wire(ctx, xL + w1 + w2 + w4, r.mB, xR, r.mB);
        SliderRun(ctx, xL + w1 + w2, w4, r.yB, r.yB, xL);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        // Mirrored, a2 stands at the left over B's row and A to its right, so A's slider run ends
        // at xL + w4 + w2, the right edge of the reversed link.
        const double dotY = FeedRails(ctx, r, false, 0, hB);
        Child(ctx, 3, Entry::Reversed, xL, r.yA, c3, hA);
        Child(ctx, 4, Entry::AsIs, xL, r.yB, w4, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 2, Entry::Reversed, xL + w4, r.yB, w2, hB);
        SliderRun(ctx, xL + c3, w1, r.yA, r.mB, xL + w4 + w2);
        Child(ctx, 1, Entry::AsIs, xL + c3, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        // In the mirror B's slider leads to the right rail xR rather than the left margin.
        SliderRun(ctx, xL, w4, r.yB, r.yB, xR);
        FeedDots(ctx, false, dotY);
    }
}

// "ˊ": a2 after A, b2 right of B; a2's column is sized from the units of B's row, and
// form ∨ draws a2 after B's row.
void LayoutSliderLinkAcute(const LayoutContext& ctx) {
    if (PartCount(ctx) < 5) return;
    Leads(ctx);
    const Frame f = FrameOf(ctx);
    const double xL = f.xL, xR = f.xR, v8 = f.v / 8;
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w4 = PartWidth(ctx, 4),
                w5 = PartWidth(ctx, 5);
    const float hA = TallestOf(ctx, {1, 3}), hB = TallestOf(ctx, {2, 4, 5});
    // Parts here are A 1, link 2, a2 3, b2 4 and B 5; WiderOf measures a2's column against the
    // link, b2 and B.
    const float c3 = WiderOf(ctx, 3, {2, 4, 5});
    const SliderRows r = SliderRowsOf(ctx, v8, hB, hA);
    if (ctx.entrySuffix == "∧") {
        const double dotY = FeedRails(ctx, r, true, 0, hB);
        Child(ctx, 1, Entry::AsIs, xL, r.yA, w1, hA, 0, ctx.tag1);
        Child(ctx, 3, Entry::AsIs, xL + w1, r.yA, c3, hA);
        SliderRun(ctx, xL, w1, r.yA, r.mB, xL + w1);
        Child(ctx, 2, Entry::AsIs, xL + w1, r.yB, w2, hB);
        Child(ctx, 5, Entry::AsIs, xL + w1 + w2, r.yB, w5, hB, 0, ctx.tag2);
        Child(ctx, 4, Entry::AsIs, xL + w1 + w2 + w5, r.yB, w4, hB);
        // B's row spans w2 + w5 + w4; when a2's column is wider, a wire from the row's end at B's
        // mid height reaches the right rail.
        if (Greater(c3, w2 + w4 + w5)) Wire(ctx, xL + w1 + w2 + w4 + w5, r.mB, xR, r.mB);
        SliderRun(ctx, xL + w1 + w2, w5, r.yB, r.yB, xL);
        FeedDots(ctx, true, dotY);
    } else if (ctx.entrySuffix == "∨") {
        const double dotY = FeedRails(ctx, r, false, 0, hB);
        Child(ctx, 4, Entry::Reversed, xL, r.yB, w4, hB);
        Child(ctx, 5, Entry::AsIs, xL + w4, r.yB, w5, hB, 0, FlipSide(ctx.tag2));
        Child(ctx, 2, Entry::Reversed, xL + w4 + w5, r.yB, w2, hB);
        // Mirrored, B starts at xL + w4, after the reversed b2, and its slider runs to xR.
        SliderRun(ctx, xL + w4, w5, r.yB, r.yB, xR);
        SliderRun(ctx, xL + c3, w1, r.yA, r.mB, xL + w4 + w5 + w2);
        Child(ctx, 3, Entry::Reversed, xL, r.yA, c3, hA);
        Child(ctx, 1, Entry::AsIs, xL + c3, r.yA, w1, hA, 0, FlipSide(ctx.tag1));
        FeedDots(ctx, false, dotY);
    }
}
