// Rheostat pairs in three rows: the neighbour that feeds B's slider on top, B in the
// middle, A's branch at the bottom; A's slider joins B's near end.
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_form.h"
#include "schematic/drawing/pair_layouts/kit_rows.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_rows;

namespace {

// These are the middles of the three rows, as absolute y values.
struct Rows {
    double yN, yM, yA;  // the middles of the top, middle and bottom rows
};

// The top two rows stack down from Y, and the bottom row is set against the box's bottom edge, so
// any spare height lies between the middle and bottom rows. With Y = 0, H = 10, hN = 2, hM = 3 and
// hA = 2, this gives yN = 1, yM = 3.5 and yA = 9.
Rows RowsOf(const LayoutContext& ctx, double hN, double hM, double hA) {
    return {ctx.Y + hN / 2, ctx.Y + hN + hM / 2, ctx.Y + ctx.H - hA / 2};
}

// The rails of form ∧ (run on the mirrored context: of form ∨). The right rail meets B's
// far end at the middle row or the lead at M, whichever is nearer the top.
void Rails(const LayoutContext& ctx, const Rows& r, double leftRailEnd, bool fromLead) {
    const Frame f = FrameOf(ctx);
    // The left rail always starts at the top row's middle.
    Wire(ctx, f.xL, r.yN, f.xL, leftRailEnd);
    // This test chooses where the right rail starts. Dots makes the same test, so its dot lands on
    // that end.
    if (Greater(r.yM, f.M)) {
        // fromLead only swaps the two end points; the segment drawn is the same either way.
        if (fromLead)
            Wire(ctx, f.xR, f.M, f.xR, r.yA);
        else
            Wire(ctx, f.xR, r.yA, f.xR, f.M);
    } else {
        Wire(ctx, f.xR, r.yM, f.xR, r.yA);
    }
}

void Dots(const LayoutContext& ctx, const Rows& r) {
    const Frame f = FrameOf(ctx);
    Dot(ctx, f.xL, f.M);
    Dot(ctx, f.xR, Greater(r.yM, f.M) ? r.yM : f.M);
}

// This is true only for the ∧ and ∨ suffixes; for any other suffix, Te and Che draw just the
// leads.
bool TwoTerminalEntry(const LayoutContext& ctx) {
    return ctx.entrySuffix == "∧" || ctx.entrySuffix == "∨";
}

// This layout uses three parts. Part 2 sits alone in the top row, B (part 3, tag2) sits in the
// middle row at xL + cA, and A (part 1, tag1) sits at the bottom. Parts 1 and 2 share column cA.
void PeUp(const LayoutContext& ctx) {
    const Frame f = FrameOf(ctx);
    const float h1 = PartHeight(ctx, 1), h2 = PartHeight(ctx, 2), h3 = PartHeight(ctx, 3);
    const float w3 = PartWidth(ctx, 3);
    const float cA = WidestOf(ctx, {1, 2});
    const Rows r = RowsOf(ctx, h2, h3, h1);
    // PeUp is the only caller here that passes fromLead = true.
    Rails(ctx, r, r.yA, true);
    PartOrder order(ctx);
    const double xL = f.xL, Y = f.Y;
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL, Y + h2 + h3, cA, h1, 0, ctx.tag1); });
    // This wire closes A's row from its right edge to the right rail at r.yA.
    Wire(ctx, xL + cA, r.yA, f.xR, r.yA);
    // A's slider goes up to the middle row and ends at xL + cA, which is B's left edge.
    SliderRun(ctx, xL, cA, Y + h2 + h3, r.yM, xL + cA);
    order.Add(3, [&] { Child(ctx, 3, Entry::AsIs, xL + cA, Y + h2, w3, h3, 0, ctx.tag2); });
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL, Y, cA, h2); });
    // B's slider goes up to the top row's middle at the same x, which is the right edge of part 2.
    SliderRun(ctx, xL + cA, w3, Y + h2, r.yN, xL + cA);
    order.Flush({3, 1, 2});
    Dots(ctx, r);
}

// This layout uses four parts. Part 3 is on top, B (part 4) is in the middle, and A's row of parts
// 1 and 2 is at the bottom. Column cA (parts 1 and 3) and column cB (parts 2 and 4) keep each
// column's parts starting at the same x.
void EfUp(const LayoutContext& ctx) {
    const Frame f = FrameOf(ctx);
    const float h3 = PartHeight(ctx, 3), h4 = PartHeight(ctx, 4);
    const float hA = TallestOf(ctx, {1, 2});
    const float cA = WidestOf(ctx, {1, 3}), cB = WidestOf(ctx, {2, 4});
    const Rows r = RowsOf(ctx, h3, h4, hA);
    // The bottom row gets no closing wire here, since part 2 is drawn with column cB's full width.
    Rails(ctx, r, r.yA, false);
    PartOrder order(ctx);
    const double xL = f.xL, Y = f.Y;
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL, Y + h3 + h4, cA, hA, 0, ctx.tag1); });
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL + cA, Y + h3 + h4, cB, hA); });
    SliderRun(ctx, xL, cA, Y + h3 + h4, r.yM, xL + cA);
    order.Add(4, [&] { Child(ctx, 4, Entry::AsIs, xL + cA, Y + h3, cB, h4, 0, ctx.tag2); });
    order.Add(3, [&] { Child(ctx, 3, Entry::AsIs, xL, Y, cA, h3); });
    SliderRun(ctx, xL + cA, cB, Y + h3, r.yN, xL + cA);
    order.Flush({2, 4, 1, 3});
    Dots(ctx, r);
}

// Parts 3 and 4 share the middle row, with B (part 4) first at xL + cA and part 3 after it. Parts
// 1 and 2 share column cA.
void TseUp(const LayoutContext& ctx) {
    const Frame f = FrameOf(ctx);
    const float h1 = PartHeight(ctx, 1), h2 = PartHeight(ctx, 2);
    const float w3 = PartWidth(ctx, 3), w4 = PartWidth(ctx, 4);
    const float hM = TallestOf(ctx, {3, 4});
    const float cA = WidestOf(ctx, {1, 2});
    const Rows r = RowsOf(ctx, h2, hM, h1);
    Rails(ctx, r, r.yA, false);
    PartOrder order(ctx);
    const double xL = f.xL, Y = f.Y;
    order.Add(2, [&] { Child(ctx, 2, Entry::AsIs, xL, Y, cA, h2); });
    order.Add(1, [&] { Child(ctx, 1, Entry::AsIs, xL, Y + h2 + hM, cA, h1, 0, ctx.tag1); });
    Wire(ctx, xL + cA, r.yA, f.xR, r.yA);
    SliderRun(ctx, xL, cA, Y + h2 + hM, r.yM, xL + cA);
    order.Add(4, [&] { Child(ctx, 4, Entry::AsIs, xL + cA, Y + h2, w4, hM, 0, ctx.tag2); });
    order.Add(3, [&] { Child(ctx, 3, Entry::AsIs, xL + cA + w4, Y + h2, w3, hM); });
    SliderRun(ctx, xL + cA, w4, Y + h2, r.yN, xL + cA);
    order.Flush({3, 4, 1, 2});
    Dots(ctx, r);
}

}  // namespace

void LayoutThreeRowsPe(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 3, PeUp);
}

void LayoutThreeRowsEf(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 4, EfUp);
}

void LayoutThreeRowsTse(const LayoutContext& ctx) {
    pair_form::LeadsThenForm(ctx, 4, TseUp);
}

// This layout uses four parts. Part 3 is on top over column cL = max(w3, w1 + w2), B (part 4) is
// in the middle at xL + cL, and A's row of parts 2 and 1 is below. Any suffix other than ∧ or ∨
// stops after the leads.
void LayoutThreeRowsTe(const LayoutContext& ctx) {
    if (PartCount(ctx) < 4) return;
    Leads(ctx);
    if (!TwoTerminalEntry(ctx)) return;
    const Frame f = FrameOf(ctx);
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2), w4 = PartWidth(ctx, 4);
    const float h3 = PartHeight(ctx, 3), h4 = PartHeight(ctx, 4);
    const float hA = TallestOf(ctx, {1, 2});
    const float cL = Max2(PartWidth(ctx, 3), F32(w1 + w2));
    const Rows r = RowsOf(ctx, h3, h4, hA);
    const double xL = f.xL, Y = f.Y;
    if (ctx.entrySuffix == "∧") {
        // The left rail ends at Y + h3 + h4 + hA / 2, which is the bottom row's middle counted
        // from the top. This equals r.yA only when H = h3 + h4 + hA.
        Rails(ctx, r, Y + h3 + h4 + hA / 2, false);
        Child(ctx, 4, Entry::AsIs, xL + cL, Y + h3, w4, h4, 0, ctx.tag2);
        Child(ctx, 2, Entry::AsIs, xL, Y + h3 + h4, w2, hA);
        Child(ctx, 1, Entry::AsIs, xL + w2, Y + h3 + h4, w1, hA, 0, ctx.tag1);
        Wire(ctx, xL + w2 + w1, r.yA, f.xR, r.yA);
        // A's slider ends at xL + cL, which is B's left edge. With w1 + w2 = 5 and w3 = 7, it
        // crosses the 2-unit gap after part 1.
        SliderRun(ctx, xL + w2, w1, Y + h3 + h4, r.yM, xL + cL);
        Child(ctx, 3, Entry::AsIs, xL, Y, cL, h3);
        SliderRun(ctx, xL + cL, w4, Y + h3, r.yN, xL + cL);
        Dots(ctx, r);
        return;
    }
    // Form ∨: A and its neighbour stand right after B's column; the bottom row is closed
    // from the neighbour's far end when the top neighbour is the wider.
    const LayoutContext mirrored = Mirrored(ctx);
    Rails(mirrored, r, r.yA, false);
    Child(ctx, 4, Entry::AsIs, xL, Y + h3, w4, h4, 0, FlipSide(ctx.tag2));
    Child(ctx, 3, Entry::Reversed, xL + w4, Y, cL, h3);
    SliderRun(ctx, xL, w4, Y + h3, r.yN, xL + w4);
    SliderRun(ctx, xL + w4, w1, Y + h3 + h4, r.yM, xL + w4);
    Child(ctx, 1, Entry::AsIs, xL + w4, Y + h3 + h4, w1, hA, 0, FlipSide(ctx.tag1));
    Child(ctx, 2, Entry::Reversed, xL + w4 + w1, Y + h3 + h4, w2, hA);
    // When cL exceeds w1 + w2, A's row stops short of the column edge, and this wire runs it on to
    // xR.
    if (Greater(cL, F32(w1 + w2))) Wire(ctx, xL + w4 + w1 + w2, r.yA, f.xR, r.yA);
    // A's row begins at xL + w4, so this wire ties it back to xL.
    Wire(ctx, xL, r.yA, xL + w4, r.yA);
    Dots(mirrored, r);
}

// This layout uses five parts. Part 4 is on top over column cL, B (part 5) is in the middle
// sharing column cR with part 3, and A's row of parts 2, 1 and 3 is at the bottom.
void LayoutThreeRowsChe(const LayoutContext& ctx) {
    if (PartCount(ctx) < 5) return;
    Leads(ctx);
    if (!TwoTerminalEntry(ctx)) return;
    const Frame f = FrameOf(ctx);
    const float w1 = PartWidth(ctx, 1), w2 = PartWidth(ctx, 2);
    const float h4 = PartHeight(ctx, 4), h5 = PartHeight(ctx, 5);
    const float hA = TallestOf(ctx, {1, 2, 3});
    const float cL = Max2(PartWidth(ctx, 4), F32(w1 + w2));
    const float cR = WidestOf(ctx, {3, 5});
    const Rows r = RowsOf(ctx, h4, h5, hA);
    const double xL = f.xL, Y = f.Y;
    // gap means A's two parts are narrower than cL, so a wire bridges from part 1 to the start of
    // part 3's column. Both forms use it.
    const bool gap = Greater(cL, F32(w1 + w2));
    if (ctx.entrySuffix == "∧") {
        Rails(ctx, r, r.yA, false);
        Child(ctx, 2, Entry::AsIs, xL, Y + h4 + h5, w2, hA);
        Child(ctx, 1, Entry::AsIs, xL + w2, Y + h4 + h5, w1, hA, 0, ctx.tag1);
        if (gap) Wire(ctx, xL + w2 + w1, r.yA, xL + cL, r.yA);
        Child(ctx, 3, Entry::AsIs, xL + cL, Y + h4 + h5, cR, hA);
        SliderRun(ctx, xL + w2, w1, Y + h4 + h5, r.yM, xL + cL);
        Child(ctx, 5, Entry::AsIs, xL + cL, Y + h4, cR, h5, 0, ctx.tag2);
        Child(ctx, 4, Entry::AsIs, xL, Y, cL, h4);
        SliderRun(ctx, xL + cL, cR, Y + h4, r.yN, xL + cL);
        Dots(ctx, r);
        return;
    }
    // Form ∨: A and its neighbour stand from the left edge of their column.
    const LayoutContext mirrored = Mirrored(ctx);
    Rails(mirrored, r, r.yA, false);
    // Form ∨ places column cR at xL, with part 4 and A after it starting at xL + cR.
    Child(ctx, 3, Entry::Reversed, xL, Y + h4 + h5, cR, hA);
    Child(ctx, 5, Entry::AsIs, xL, Y + h4, cR, h5, 0, FlipSide(ctx.tag2));
    Child(ctx, 4, Entry::Reversed, xL + cR, Y, cL, h4);
    SliderRun(ctx, xL, cR, Y + h4, r.yN, xL + cR);
    SliderRun(ctx, xL + cR, w1, Y + h4 + h5, r.yM, xL + cR);
    Child(ctx, 1, Entry::AsIs, xL + cR, Y + h4 + h5, w1, hA, 0, FlipSide(ctx.tag1));
    Child(ctx, 2, Entry::Reversed, xL + cR + w1, Y + h4 + h5, w2, hA);
    if (gap) Wire(ctx, xL + cR + w1 + w2, r.yA, xL + cR + cL, r.yA);
    Dots(mirrored, r);
}
