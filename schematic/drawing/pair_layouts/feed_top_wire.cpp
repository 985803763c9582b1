// Rheostat-pair layouts with a top wire: B in the upper row, A in the lower row below a
// top margin of v/8, along which a wire runs from the left rail to B's slider. A's slider
// runs up to the upper row's mid height and over to B's near end; the left rail joins
// A's branch, the right rail the outer ends of both rows.
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_form.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_form;

namespace {

// hU: the upper row's height; hL: the lower row's.
struct Rows {
    double hU, hL;
};

// Form ∧'s rails: the left one from the top margin, the right one from the upper row's
// mid height, both down to the lower row's mid height.
void Rails(const LayoutContext& c, const Rows& r) {
    const double q = c.u / 4.0, top = c.Y + c.v / 8.0, to = c.Y + c.H - r.hL / 2;
    Wire(c, c.X + q, top, c.X + q, to);
    Wire(c, c.X + c.W - q, top + r.hU / 2, c.X + c.W - q, to);
}

void EndDots(const LayoutContext& c) {
    const double q = c.u / 4.0;
    Dot(c, c.X + q, c.M);
    Dot(c, c.X + c.W - q, c.M);
}

// A's slider (at `sliderX`, the top middle of A's box) up to the upper row's mid height
// and over to B's near end at `toX`.
void SliderToB(PairForm& f, const LayoutContext& c, const Rows& r, double sliderX, double toX) {
    const double top = c.Y + c.v / 8.0;
    f.Wire(sliderX, top + r.hU / 2, sliderX, top + r.hU);
    f.Wire(sliderX, top + r.hU / 2, toX, top + r.hU / 2);
}

void EmUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, q = c.u / 4.0, top = Y + c.v / 8.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2);
    const Rows r{PartHeight(c, 2), PartHeight(c, 1)};
    Rails(c, r);
    PairForm f(c);
    f.Child(1, X + q, top + r.hU, w1, r.hL, 0, c.tag1);
    f.Wire(X + q + w1, Y + H - r.hL / 2, X + W - q, Y + H - r.hL / 2);
    SliderToB(f, c, r, SliderX(c, X + q, w1), X + q + w1);
    f.Child(2, X + q + w1, top, w2, r.hU, 0, c.tag2);
    f.Wire(X + q, top, SliderX(c, X + q + w1, w2), top);
    f.Draw({2, 1});
    EndDots(c);
}

void EnUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, q = c.u / 4.0, top = Y + c.v / 8.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const Rows r{PartHeight(c, 3), TallestOf(c, {1, 2})};
    Rails(c, r);
    PairForm f(c);
    f.Child(2, X + q, top + r.hU, w2, r.hL);
    f.Child(1, X + q + w2, top + r.hU, w1, r.hL, 0, c.tag1);
    f.Wire(X + q + w2 + w1, Y + H - r.hL / 2, X + W - q, Y + H - r.hL / 2);
    SliderToB(f, c, r, SliderX(c, X + q + w2, w1), X + q + w2 + w1);
    f.Child(3, X + q + w2 + w1, top, w3, r.hU, 0, c.tag2);
    f.Wire(X + q, top, SliderX(c, X + q + w2 + w1, w3), top);
    f.Draw({3, 1, 2});
    EndDots(c);
}

void OUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, q = c.u / 4.0, top = Y + c.v / 8.0;
    const double w1 = PartWidth(c, 1), cN = WidestOf(c, {2, 3});
    const Rows r{PartHeight(c, 3), TallestOf(c, {1, 2})};
    Rails(c, r);
    PairForm f(c);
    f.Child(1, X + q, top + r.hU, w1, r.hL, 0, c.tag1);
    f.Child(2, X + q + w1, top + r.hU, cN, r.hL);
    SliderToB(f, c, r, SliderX(c, X + q, w1), X + q + w1);
    f.Child(3, X + q + w1, top, cN, r.hU, 0, c.tag2);
    f.Wire(X + q, top, SliderX(c, X + q + w1, cN), top);
    f.Draw({3, 2, 1});
    EndDots(c);
}

void ErUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, q = c.u / 4.0, top = Y + c.v / 8.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const Rows r{TallestOf(c, {2, 3}), PartHeight(c, 1)};
    Rails(c, r);
    PairForm f(c);
    f.Child(1, X + q, top + r.hU, w1, r.hL, 0, c.tag1);
    f.Wire(X + q + w1, Y + H - r.hL / 2, X + W - q, Y + H - r.hL / 2);
    SliderToB(f, c, r, SliderX(c, X + q, w1), X + q + w1);
    f.Child(3, X + q + w1, top, w3, r.hU, 0, c.tag2);
    f.Child(2, X + q + w1 + w3, top, w2, r.hU);
    f.Wire(X + q, top, SliderX(c, X + q + w1, w3), top);
    f.Draw({2, 3, 1});
    EndDots(c);
}

void EsUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, q = c.u / 4.0, top = Y + c.v / 8.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), cR = WidestOf(c, {3, 4});
    const Rows r{PartHeight(c, 4), TallestOf(c, {1, 2, 3})};
    Rails(c, r);
    PairForm f(c);
    f.Child(2, X + q, top + r.hU, w2, r.hL);
    f.Child(1, X + q + w2, top + r.hU, w1, r.hL, 0, c.tag1);
    f.Child(3, X + q + w1 + w2, top + r.hU, cR, r.hL);
    SliderToB(f, c, r, SliderX(c, X + q + w2, w1), X + q + w2 + w1);
    f.Child(4, X + q + w2 + w1, top, cR, r.hU, 0, c.tag2);
    f.Wire(X + q, top, SliderX(c, X + q + w2 + w1, cR), top);
    f.Draw({4, 3, 1, 2});
    EndDots(c);
}

void UUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, q = c.u / 4.0, top = Y + c.v / 8.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3),
                 w4 = PartWidth(c, 4);
    const Rows r{TallestOf(c, {3, 4}), TallestOf(c, {1, 2})};
    Rails(c, r);
    PairForm f(c);
    f.Child(2, X + q, top + r.hU, w2, r.hL);
    f.Child(1, X + q + w2, top + r.hU, w1, r.hL, 0, c.tag1);
    f.Wire(X + q + w2 + w1, Y + H - r.hL / 2, X + W - q, Y + H - r.hL / 2);
    SliderToB(f, c, r, SliderX(c, X + q + w2, w1), X + q + w2 + w1);
    f.Child(4, X + q + w1 + w2, top, w4, r.hU, 0, c.tag2);
    f.Wire(X + q, top, SliderX(c, X + q + w1 + w2, w4), top);
    f.Child(3, X + q + w1 + w2 + w4, top, w3, r.hU);
    f.Draw({3, 4, 1, 2});
    EndDots(c);
}

// B and its far neighbour above A's neighbour's column. Form ∨ stands them at the left
// rail, so it is the mirror only when that column is exactly as wide as they are.
void HaForms(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, q = c.u / 4.0, top = Y + c.v / 8.0;
    const double w1 = PartWidth(c, 1), w3 = PartWidth(c, 3), w4 = PartWidth(c, 4);
    const float upperUnits = F32(static_cast<double>(UnitsWide(c, Part(c, 3))) + UnitsWide(c, Part(c, 4)));
    const double cR = F32(c.u * MaxFloat(UnitsWide(c, Part(c, 2)), upperUnits));
    const Rows r{TallestOf(c, {3, 4}), TallestOf(c, {1, 2})};
    const double upperMid = top + r.hU / 2, lowerMid = Y + H - r.hL / 2;
    if (c.entrySuffix == "∧") {
        Rails(c, r);
        Child(c, 1, Entry::AsIs, X + q, top + r.hU, w1, r.hL, 0, c.tag1);
        Child(c, 2, Entry::AsIs, X + q + w1, top + r.hU, cR, r.hL);
        const double sA = SliderX(c, X + q, w1);
        Wire(c, sA, upperMid, sA, top + r.hU);
        Wire(c, sA, upperMid, X + q + w1, upperMid);
        Child(c, 4, Entry::AsIs, X + q + w1, top, w4, r.hU, 0, c.tag2);
        Child(c, 3, Entry::AsIs, X + q + w1 + w4, top, w3, r.hU);
        if (Exceeds(cR, F32(w3 + w4))) Wire(c, X + q + w1 + w3 + w4, upperMid, X + W - q, upperMid);
        Wire(c, X + q, top, SliderX(c, X + q + w1, w4), top);
    } else {
        Wire(c, X + q, upperMid, X + q, lowerMid);
        Wire(c, X + W - q, top, X + W - q, lowerMid);
        Child(c, 3, Entry::Reversed, X + q, top, w3, r.hU);
        Child(c, 4, Entry::AsIs, X + q + w3, top, w4, r.hU, 0, FlipSide(c.tag2));
        const double sA = SliderX(c, X + q + cR, w1);
        Wire(c, SliderX(c, X + q + w3, w4), top, X + W - q, top);
        Wire(c, X + q + w3 + w4, upperMid, sA, upperMid);
        Wire(c, sA, upperMid, sA, top + r.hU);
        Child(c, 2, Entry::Reversed, X + q, top + r.hU, cR, r.hL);
        Child(c, 1, Entry::AsIs, X + q + cR, top + r.hU, w1, r.hL, 0, FlipSide(c.tag1));
    }
    EndDots(c);
}

}  // namespace

void LayoutPairTopEm(const LayoutContext& ctx) { LeadsThenForm(ctx, 2, EmUp); }
void LayoutPairTopEn(const LayoutContext& ctx) { LeadsThenForm(ctx, 3, EnUp); }
void LayoutPairTopO(const LayoutContext& ctx) { LeadsThenForm(ctx, 3, OUp); }
void LayoutPairTopEr(const LayoutContext& ctx) { LeadsThenForm(ctx, 3, ErUp); }
void LayoutPairTopEs(const LayoutContext& ctx) { LeadsThenForm(ctx, 4, EsUp); }
void LayoutPairTopU(const LayoutContext& ctx) { LeadsThenForm(ctx, 4, UUp); }

void LayoutPairTopHa(const LayoutContext& ctx) {
    if (!HasParts(ctx, 4)) return;
    PairLeads(ctx);
    if (ctx.entrySuffix == "∧" || ctx.entrySuffix == "∨") HaForms(ctx);
}
