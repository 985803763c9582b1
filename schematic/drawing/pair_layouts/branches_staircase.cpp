// Rheostat-pair layouts in a staircase: the branch of A (A flipped) in the top row, the
// neighbour N that links the sliders alone in the middle row, the branch of B in the
// bottom row. A's slider runs down to N's left end, N's right end over and down to B's
// slider; the rails at both ends join the outer ends of the top and bottom rows.
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_form.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_form;

namespace {

// The rows' heights: the top row (A's branch), N's row, the bottom row (B's branch).
struct Rows {
    double hT, h2, hB;
};

void Rails(const LayoutContext& c, const Rows& r) {
    const double q = c.u / 4.0, from = c.Y + r.hT / 2, to = c.Y + r.hT + r.h2 + r.hB / 2;
    Wire(c, c.X + q, from, c.X + q, to);
    Wire(c, c.X + c.W - q, from, c.X + c.W - q, to);
}

void EndDots(const LayoutContext& c) {
    const double q = c.u / 4.0;
    Dot(c, c.X + q, c.M);
    Dot(c, c.X + c.W - q, c.M);
}

// The larger of a width and a sum of widths, the sum rounded to a 32-bit float first.
double Column(double width, double sum) { return MaxFloat(F32(width), F32(sum)); }

// No further neighbours.
void YoUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const Rows r{PartHeight(c, 1), PartHeight(c, 2), PartHeight(c, 3)};
    const double midRow = Y + r.hT + r.h2 / 2;
    Rails(c, r);
    PairForm f(c);
    f.Child(1, X + q, Y, w1, r.hT, 1, c.tag1);
    f.Wire(X + q + w1, Y + r.hT / 2, X + W - q, Y + r.hT / 2);
    const double sA = SliderX(c, X + q, w1), sB = SliderX(c, X + q + w1 + w2, w3);
    f.Polyline({{sA, SliderY(c, Y, r.hT, 1)}, {sA, midRow}, {X + q + w1, midRow}});
    f.Child(2, X + q + w1, Y + r.hT, w2, r.h2);
    f.Wire(sB, midRow, X + q + w1 + w2, midRow);
    f.Wire(sB, Y + r.hT + r.h2, sB, midRow);
    f.Child(3, X + q + w1 + w2, Y + r.hT + r.h2, w3, r.hB, 0, c.tag2);
    f.Wire(X + q, Y + r.hT + r.h2 + r.hB / 2, X + W - q - w3, Y + r.hT + r.h2 + r.hB / 2);
    f.Draw({3, 2, 1});
    EndDots(c);
}

// A neighbour before A.
void ZheUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3),
                 w4 = PartWidth(c, 4);
    const Rows r{TallestOf(c, {1, 3}), PartHeight(c, 2), PartHeight(c, 4)};
    const double midRow = Y + r.hT + r.h2 / 2, bottom = Y + r.hT + r.h2;
    Rails(c, r);
    PairForm f(c);
    f.Child(3, X + q, Y, w3, r.hT);
    f.Child(1, X + q + w3, Y, w1, r.hT, 1, c.tag1);
    f.Wire(X + q + w1 + w3, Y + r.hT / 2, X + W - q, Y + r.hT / 2);
    const double sA = SliderX(c, X + q + w3, w1), sB = SliderX(c, X + q + w1 + w2 + w3, w4);
    f.Polyline({{sA, SliderY(c, Y, r.hT, 1)}, {sA, midRow}, {X + q + w3 + w1, midRow}});
    f.Child(2, X + q + w1 + w3, Y + r.hT, w2, r.h2);
    f.Wire(X + q + w1 + w2 + w3, midRow, sB, midRow);
    f.Wire(sB, midRow, sB, bottom);
    f.Child(4, X + q + w1 + w2 + w3, bottom, w4, r.hB, 0, c.tag2);
    f.Wire(X + q, bottom + r.hB / 2, X + W - q - w4, bottom + r.hB / 2);
    f.Draw({4, 2, 1, 3});
    EndDots(c);
}

// Neighbours before and after A. Form ∨ stands N and B at the left rail, so it is the
// mirror only when the right column is exactly as wide as N and B together.
void ZeForms(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3),
                 w4 = PartWidth(c, 4), w5 = PartWidth(c, 5);
    const Rows r{TallestOf(c, {1, 3, 4}), PartHeight(c, 2), PartHeight(c, 5)};
    const double cR = Column(w4, w2 + w5);
    const double midRow = Y + r.hT + r.h2 / 2, bottom = Y + r.hT + r.h2,
                 bottomMid = bottom + r.hB / 2;
    Rails(c, r);
    if (c.entrySuffix == "∧") {
        Child(c, 3, Entry::AsIs, X + q, Y, w3, r.hT);
        Child(c, 1, Entry::AsIs, X + q + w3, Y, w1, r.hT, 1, c.tag1);
        Child(c, 4, Entry::AsIs, X + q + w1 + w3, Y, cR, r.hT);
        const double sA = SliderX(c, X + q + w3, w1), sB = SliderX(c, X + q + w1 + w2 + w3, w5);
        Polyline(c, {{sA, SliderY(c, Y, r.hT, 1)}, {sA, midRow}, {X + q + w3 + w1, midRow}});
        Child(c, 2, Entry::AsIs, X + q + w1 + w3, Y + r.hT, w2, r.h2);
        Polyline(c, {{X + q + w1 + w2 + w3, midRow}, {sB, midRow}, {sB, bottom}});
        Child(c, 5, Entry::AsIs, X + q + w1 + w2 + w3, bottom, w5, r.hB, 0, c.tag2);
        Wire(c, X + q, bottomMid, X + q + w1 + w2 + w3, bottomMid);
        if (Exceeds(cR, F32(w2 + w5))) Wire(c, X + q + w3 + w1 + w2 + w5, bottomMid, X + W - q, bottomMid);
    } else {
        Child(c, 4, Entry::Reversed, X + q, Y, cR, r.hT);
        Child(c, 5, Entry::AsIs, X + q, bottom, w5, r.hB, 0, FlipSide(c.tag2));
        Wire(c, X + q + w5, bottomMid, X + W - q, bottomMid);
        const double sB = SliderX(c, X + q, w5), sA = SliderX(c, X + q + cR, w1);
        Polyline(c, {{sB, bottom}, {sB, midRow}, {X + q + w5, midRow}});
        Child(c, 2, Entry::Reversed, X + q + w5, Y + r.hT, w2, r.h2);
        Wire(c, sA, midRow, X + q + w5 + w2, midRow);
        Wire(c, sA, midRow, sA, SliderY(c, Y, r.hT, 1));
        Child(c, 1, Entry::AsIs, X + q + cR, Y, w1, r.hT, 1, FlipSide(c.tag1));
        Child(c, 3, Entry::Reversed, X + W - q - w3, Y, w3, r.hT);
    }
    EndDots(c);
}

// Neighbours before A and before B. Form ∨ puts A and its neighbour right after N, so it
// is the mirror only when the left column is exactly as wide as they are.
void IForms(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3),
                 w4 = PartWidth(c, 4), w5 = PartWidth(c, 5);
    const Rows r{TallestOf(c, {1, 3}), PartHeight(c, 2), TallestOf(c, {4, 5})};
    const double cL = Column(w4, w3 + w1);
    const double midRow = Y + r.hT + r.h2 / 2, bottom = Y + r.hT + r.h2,
                 bottomMid = bottom + r.hB / 2, topMid = Y + r.hT / 2;
    Rails(c, r);
    if (c.entrySuffix == "∧") {
        Child(c, 3, Entry::AsIs, X + q, Y, w3, r.hT);
        Child(c, 1, Entry::AsIs, X + q + w3, Y, w1, r.hT, 1, c.tag1);
        Wire(c, X + q + w1 + w3, topMid, X + W - q, topMid);
        const double sA = SliderX(c, X + q + w3, w1), sB = SliderX(c, X + q + cL + w2, w5);
        Polyline(c, {{sA, SliderY(c, Y, r.hT, 1)}, {sA, midRow}, {X + q + cL, midRow}});
        Child(c, 2, Entry::AsIs, X + q + cL, Y + r.hT, w2, r.h2);
        Wire(c, X + q + cL + w2, midRow, sB, midRow);
        Wire(c, sB, midRow, sB, bottom);
        Child(c, 4, Entry::AsIs, X + q, bottom, cL, r.hB);
        Child(c, 5, Entry::AsIs, X + q + cL + w2, bottom, w5, r.hB, 0, c.tag2);
        Wire(c, X + q + cL, bottomMid, X + W - q - w5, bottomMid);
    } else {
        Child(c, 5, Entry::AsIs, X + q, bottom, w5, r.hB, 0, FlipSide(c.tag2));
        Wire(c, X + q + w5, bottomMid, X + W - q - cL, bottomMid);
        const double sB = SliderX(c, X + q, w5), sA = SliderX(c, X + q + w5 + w2, w1);
        Wire(c, sB, midRow, sB, bottom);
        Wire(c, sB, midRow, X + q + w5, midRow);
        Child(c, 2, Entry::Reversed, X + q + w5, Y + r.hT, w2, r.h2);
        Wire(c, sA, midRow, X + q + w5 + w2, midRow);
        Wire(c, sA, midRow, sA, SliderY(c, Y, r.hT, 1));
        Child(c, 1, Entry::AsIs, X + q + w5 + w2, Y, w1, r.hT, 1, FlipSide(c.tag1));
        Child(c, 3, Entry::Reversed, X + q + w5 + w2 + w1, Y, w3, r.hT);
        if (Exceeds(cL, F32(w3 + w1))) Wire(c, X + q + w5 + w2 + w1 + w3, topMid, X + W - q, topMid);
        Child(c, 4, Entry::Reversed, X + W - q - cL, bottom, cL, r.hB);
        Wire(c, X + q, topMid, X + q + w5 + w2, topMid);
    }
    EndDots(c);
}

// Neighbours before A and after B.
void ShortIUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3),
                 w4 = PartWidth(c, 4), w5 = PartWidth(c, 5);
    const Rows r{TallestOf(c, {1, 3}), PartHeight(c, 2), TallestOf(c, {4, 5})};
    const double midRow = Y + r.hT + r.h2 / 2, bottom = Y + r.hT + r.h2;
    Rails(c, r);
    PairForm f(c);
    f.Child(3, X + q, Y, w3, r.hT);
    f.Child(1, X + q + w3, Y, w1, r.hT, 1, c.tag1);
    f.Wire(X + q + w1 + w3, Y + r.hT / 2, X + W - q, Y + r.hT / 2);
    const double sA = SliderX(c, X + q + w3, w1), sB = SliderX(c, X + q + w1 + w2 + w3, w5);
    f.Polyline({{sA, SliderY(c, Y, r.hT, 1)}, {sA, midRow}, {X + q + w3 + w1, midRow}});
    f.Child(2, X + q + w1 + w3, Y + r.hT, w2, r.h2);
    f.Polyline({{X + q + w1 + w2 + w3, midRow}, {sB, midRow}, {sB, bottom}});
    f.Child(5, X + q + w1 + w2 + w3, bottom, w5, r.hB, 0, c.tag2);
    f.Child(4, X + W - q - w4, bottom, w4, r.hB);
    f.Wire(X + q, bottom + r.hB / 2, X + q + w1 + w2 + w3, bottom + r.hB / 2);
    f.Draw({4, 5, 2, 1, 3});
    EndDots(c);
}

// Neighbours on three ("к") or all four ("л") sides. Each column is as wide as the wider
// of its rows; form ∧ stands the parts from the column's left edge and closes the gaps
// at their ends, form ∨ likewise from its own left, so form ∨ is the mirror only when no
// column has a gap.
void KaElForms(const LayoutContext& c, bool bottomRight) {
    const double X = c.X, Y = c.Y, W = c.W, q = c.u / 4.0;
    const int b = bottomRight ? 7 : 6;  // B
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3),
                 w4 = PartWidth(c, 4), w5 = PartWidth(c, 5), wb = PartWidth(c, b);
    const double w6 = bottomRight ? PartWidth(c, 6) : 0.0;  // after B
    const Rows r{TallestOf(c, {1, 3, 4}), PartHeight(c, 2),
                 bottomRight ? TallestOf(c, {5, 6, 7}) : TallestOf(c, {5, 6})};
    const double cL = Column(w5, w3 + w1);
    const double bottomSum = F32(w2 + wb + w6);
    const double cR = MaxFloat(F32(w4), F32(bottomSum));
    const double midRow = Y + r.hT + r.h2 / 2, bottom = Y + r.hT + r.h2,
                 bottomMid = bottom + r.hB / 2, topMid = Y + r.hT / 2;
    const bool leftGap = Exceeds(cL, F32(w1 + w3)), rightGap = Exceeds(cR, bottomSum);
    PairLeads(c);
    Rails(c, r);
    if (c.entrySuffix == "∧") {
        Child(c, 3, Entry::AsIs, X + q, Y, w3, r.hT);
        Child(c, 1, Entry::AsIs, X + q + w3, Y, w1, r.hT, 1, c.tag1);
        if (leftGap) Wire(c, X + q + w3 + w1, topMid, X + q + cL, topMid);
        Child(c, 5, Entry::AsIs, X + q, bottom, cL, r.hB);
        Child(c, 4, Entry::AsIs, X + q + cL, Y, cR, r.hT);
        const double sA = SliderX(c, X + q + w3, w1), sB = SliderX(c, X + q + cL + w2, wb);
        Polyline(c, {{sA, SliderY(c, Y, r.hT, 1)}, {sA, midRow}, {X + q + cL, midRow}});
        Child(c, 2, Entry::AsIs, X + q + cL, Y + r.hT, w2, r.h2);
        Polyline(c, {{X + q + cL + w2, midRow}, {sB, midRow}, {sB, bottom}});
        Child(c, b, Entry::AsIs, X + q + cL + w2, bottom, wb, r.hB, 0, c.tag2);
        if (bottomRight) Child(c, 6, Entry::AsIs, X + q + cL + w2 + wb, bottom, w6, r.hB);
        Wire(c, X + q + cL, bottomMid, X + q + cL + w2, bottomMid);
        if (rightGap) Wire(c, X + q + cL + w2 + w6 + wb, bottomMid, X + W - q, bottomMid);
    } else {
        Child(c, 4, Entry::Reversed, X + q, Y, cR, r.hT);
        if (bottomRight) Child(c, 6, Entry::Reversed, X + q, bottom, w6, r.hB);
        Child(c, b, Entry::AsIs, X + q + w6, bottom, wb, r.hB, 0, FlipSide(c.tag2));
        Wire(c, X + q + w6 + wb, bottomMid, X + W - q - cL, bottomMid);
        const double sB = SliderX(c, X + q + w6, wb), sA = SliderX(c, X + q + cR, w1);
        Polyline(c, {{sB, bottom}, {sB, midRow}, {X + q + w6 + wb, midRow}});
        Child(c, 2, Entry::Reversed, X + q + w6 + wb, Y + r.hT, w2, r.h2);
        Polyline(c, {{X + q + w6 + wb + w2, midRow}, {sA, midRow}, {sA, SliderY(c, Y, r.hT, 1)}});
        Child(c, 1, Entry::AsIs, X + q + cR, Y, w1, r.hT, 1, FlipSide(c.tag1));
        Child(c, 3, Entry::Reversed, X + q + cR + w1, Y, w3, r.hT);
        Child(c, 5, Entry::Reversed, X + q + cR, bottom, cL, r.hB);
        if (leftGap) Wire(c, X + q + cR + w1 + w3, topMid, X + W - q, topMid);
    }
    EndDots(c);
}

void KaForms(const LayoutContext& c) { KaElForms(c, false); }
void ElForms(const LayoutContext& c) { KaElForms(c, true); }

void DrawByEntry(const LayoutContext& ctx, void (*forms)(const LayoutContext&)) {
    if (ctx.entrySuffix == "∧" || ctx.entrySuffix == "∨") forms(ctx);
}

}  // namespace

void LayoutPairStairYo(const LayoutContext& ctx) { LeadsThenForm(ctx, 3, YoUp); }
void LayoutPairStairZhe(const LayoutContext& ctx) { LeadsThenForm(ctx, 4, ZheUp); }

void LayoutPairStairZe(const LayoutContext& ctx) {
    if (!HasParts(ctx, 5)) return;
    PairLeads(ctx);
    DrawByEntry(ctx, ZeForms);
}

void LayoutPairStairI(const LayoutContext& ctx) {
    if (!HasParts(ctx, 5)) return;
    PairLeads(ctx);
    DrawByEntry(ctx, IForms);
}

// These three draw their leads inside the form: another entry draws nothing.
void LayoutPairStairShortI(const LayoutContext& ctx) {
    if (!HasParts(ctx, 5)) return;
    if (ctx.entrySuffix != "∧" && ctx.entrySuffix != "∨") return;
    PairLeads(ctx);
    DrawFormUpOrMirror(ctx, ShortIUp);
}

void LayoutPairStairKa(const LayoutContext& ctx) {
    if (HasParts(ctx, 6)) DrawByEntry(ctx, KaForms);
}

void LayoutPairStairEl(const LayoutContext& ctx) {
    if (HasParts(ctx, 7)) DrawByEntry(ctx, ElForms);
}
