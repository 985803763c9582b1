// Rheostat-pair layouts entered at A's slider: A stands at the left of the top row, and
// its slider is reached from the element's left end by a lead, a vertical and a rail
// along the top edge of A's box. The other end is B's slider or B's right coil end. No
// junction dots.
#include "schematic/drawing/pair_layouts/kit_form.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_form;

namespace {

// A and B in one row, touching; the coil ends' other join runs below the row.
void EtaUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v, q = u / 4;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), h12 = TallestOf(c, {1, 2});
    PairForm f(c);
    f.Wire(X + q, M, X + q, Y + v / 8);
    f.Wire(X + W - q, M, X + W - q, Y + v / 8);
    f.Child(1, X + u / 2, Y + v / 8, w1, h12, 0, c.tag1);
    f.Child(2, X + u / 2 + w1, Y + v / 8, w2, h12, 0, c.tag2);
    f.Wire(X + q, Y + v / 8, SliderX(c, X + u / 2, w1), Y + v / 8);
    f.Wire(X + W - q, Y + v / 8, SliderX(c, X + u / 2 + w1, w2), Y + v / 8);
    f.Polyline({{X + u / 2, Y + v / 8 + h12 / 2},
                {X + u / 2, Y + 3 * v / 16 + h12},
                {X + W - u / 2, Y + 3 * v / 16 + h12},
                {X + W - u / 2, Y + v / 8 + h12 / 2}});
    f.Draw({2, 1});
}

// A and B in the top row with a gap, N below the gap.
void LambdaUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v, q = u / 4;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const double h13 = TallestOf(c, {1, 3}), h2 = PartHeight(c, 2);
    const double top = Y + v / 8, rowMid = top + h13 / 2, lowMid = top + h13 + h2 / 2;
    PairForm f(c);
    f.Wire(X + q, M, X + q, top);
    f.Wire(X + W - q, M, X + W - q, top);
    f.Child(1, X + u / 2, top, w1, h13, 0, c.tag1);
    f.Child(2, X + u / 2 + w1, top + h13, w2, h2);
    f.Child(3, X + u / 2 + w1 + w2, top, w3, h13, 0, c.tag2);
    f.Wire(X + q, top, SliderX(c, X + u / 2, w1), top);
    f.Wire(X + u / 2 + w1, rowMid, X + u / 2 + w1 + w2, rowMid);
    f.Wire(X + W - q, top, SliderX(c, X + u / 2 + w1 + w2, w3), top);
    f.Polyline({{X + u / 2, rowMid}, {X + u / 2, lowMid}, {X + u / 2 + w1, lowMid}});
    f.Polyline({{X + W - u / 2, rowMid}, {X + W - u / 2, lowMid}, {X + W - u / 2 - w3, lowMid}});
    f.Draw({3, 2, 1});
}

// A, N and B in the top row, L below them.
void RhoUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v, q = u / 4;
    const float w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3),
                w4 = PartWidth(c, 4);
    const double wB = MaxFloat(w3, F32(static_cast<double>(w1) + w2 + w4));
    const double h124 = TallestOf(c, {1, 2, 4}), h3 = PartHeight(c, 3);
    const double top = Y + v / 8, rowMid = top + h124 / 2, lowMid = top + h124 + h3 / 2;
    PairForm f(c);
    f.Wire(X + q, M, X + q, top);
    f.Wire(X + W - q, M, X + W - q, top);
    f.Child(1, X + u / 2, top, w1, h124, 0, c.tag1);
    f.Child(2, X + u / 2 + w1, top, w2, h124);
    f.Child(4, X + u / 2 + w1 + w2, top, w4, h124, 0, c.tag2);
    f.Child(3, X + u / 2, top + h124, wB, h3);
    f.Wire(X + q, top, SliderX(c, X + u / 2, w1), top);
    f.Wire(X + W - q, top, SliderX(c, X + u / 2 + w1 + w2, w4), top);
    f.Wire(X + W - u / 2, rowMid, X + u / 2 + w1 + w2 + w4, rowMid);
    f.Wire(X + u / 2, rowMid, X + u / 2, lowMid);
    f.Wire(X + W - u / 2, rowMid, X + W - u / 2, lowMid);
    f.Draw({4, 2, 1, 3});
}

// A in the top row, B lower right: A's left end down to B's left end, A's right end
// over and down onto B's slider, B's right end up to the right lead.
void KappaUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v, q = u / 4;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2);
    const double h1 = PartHeight(c, 1), h2 = PartHeight(c, 2);
    const double top = Y + v / 8, rowMid = top + h1 / 2, lowMid = top + h1 + h2 / 2;
    PairForm f(c);
    f.Wire(X + q, M, X + q, top);
    f.Child(1, X + u / 2, top, w1, h1, 0, c.tag1);
    f.Child(2, X + u / 2 + w1, top + h1, w2, h2, 0, c.tag2);
    const double sB = SliderX(c, X + u / 2 + w1, w2);
    f.Wire(X + q, top, SliderX(c, X + u / 2, w1), top);
    f.Polyline({{X + u / 2, rowMid}, {X + u / 2, lowMid}, {X + u / 2 + w1, lowMid}});
    f.Polyline({{X + u / 2 + w1, rowMid}, {sB, rowMid}, {sB, top + h1}});
    f.Wire(X + W - q, lowMid, X + W - q, M);
    f.Draw({2, 1});
}

// A and N in the top row, B lower right.
void PiUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v, q = u / 4;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const double h12 = TallestOf(c, {1, 2}), h3 = PartHeight(c, 3);
    const double top = Y + v / 8, rowMid = top + h12 / 2, lowMid = top + h12 + h3 / 2;
    PairForm f(c);
    f.Wire(X + q, M, X + q, top);
    f.Child(1, X + u / 2, top, w1, h12, 0, c.tag1);
    f.Child(2, X + u / 2 + w1, top, w2, h12);
    f.Child(3, X + u / 2 + w1 + w2, top + h12, w3, h3, 0, c.tag2);
    const double sB = SliderX(c, X + u / 2 + w1 + w2, w3);
    f.Wire(X + q, top, SliderX(c, X + u / 2, w1), top);
    f.Polyline({{X + u / 2, rowMid}, {X + u / 2, lowMid}, {X + u / 2 + w1 + w2, lowMid}});
    f.Polyline({{X + u / 2 + w1 + w2, rowMid}, {sB, rowMid}, {sB, top + h12}});
    f.Wire(X + W - q, lowMid, X + W - q, M);
    f.Draw({3, 2, 1});
}

// A in the top row, N and B in the row below.
void OmicronUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v, q = u / 4;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const double h1 = PartHeight(c, 1), h23 = TallestOf(c, {2, 3});
    const double top = Y + v / 8, rowMid = top + h1 / 2, lowMid = top + h1 + h23 / 2;
    PairForm f(c);
    f.Wire(X + q, M, X + q, top);
    f.Child(1, X + u / 2, top, w1, h1, 0, c.tag1);
    f.Child(2, X + u / 2 + w1, top + h1, w2, h23);
    f.Child(3, X + u / 2 + w1 + w2, top + h1, w3, h23, 0, c.tag2);
    const double sB = SliderX(c, X + u / 2 + w1 + w2, w3);
    f.Wire(X + q, top, SliderX(c, X + u / 2, w1), top);
    f.Polyline({{X + u / 2, rowMid}, {X + u / 2, lowMid}, {X + u / 2 + w1, lowMid}});
    f.Polyline({{X + u / 2 + w1, rowMid}, {sB, rowMid}, {sB, top + h1}});
    f.Wire(X + W - q, lowMid, X + W - q, M);
    f.Draw({3, 2, 1});
}

// A and N in the top row, L and B in the row below.
void UpsilonUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v, q = u / 4;
    const float w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3),
                w4 = PartWidth(c, 4);
    const double wB = MaxFloat(w3, F32(static_cast<double>(w1) + w2));
    const double h12 = TallestOf(c, {1, 2}), h34 = TallestOf(c, {3, 4});
    const double top = Y + v / 8, rowMid = top + h12 / 2, lowMid = top + h12 + h34 / 2;
    PairForm f(c);
    f.Wire(X + q, M, X + q, top);
    f.Child(1, X + u / 2, top, w1, h12, 0, c.tag1);
    f.Child(2, X + u / 2 + w1, top, w2, h12);
    f.Child(3, X + u / 2, top + h12, wB, h34);
    f.Child(4, X + u / 2 + wB, top + h12, w4, h34, 0, c.tag2);
    const double sB = SliderX(c, X + u / 2 + wB, w4);
    f.Wire(X + q, top, SliderX(c, X + u / 2, w1), top);
    f.Wire(X + u / 2, rowMid, X + u / 2, lowMid);
    f.Polyline({{X + u / 2 + w1 + w2, rowMid}, {sB, rowMid}, {sB, top + h12}});
    f.Wire(X + W - q, lowMid, X + W - q, M);
    f.Draw({4, 3, 2, 1});
}

}  // namespace

void LayoutPairEta(const LayoutContext& ctx) { LeadsThenForm(ctx, 2, EtaUp); }
void LayoutPairLambda(const LayoutContext& ctx) { LeadsThenForm(ctx, 3, LambdaUp); }
void LayoutPairRho(const LayoutContext& ctx) { LeadsThenForm(ctx, 4, RhoUp); }
void LayoutPairKappa(const LayoutContext& ctx) { LeadsThenForm(ctx, 2, KappaUp); }
void LayoutPairPi(const LayoutContext& ctx) { LeadsThenForm(ctx, 3, PiUp); }
void LayoutPairOmicron(const LayoutContext& ctx) { LeadsThenForm(ctx, 3, OmicronUp); }
void LayoutPairUpsilon(const LayoutContext& ctx) { LeadsThenForm(ctx, 4, UpsilonUp); }
