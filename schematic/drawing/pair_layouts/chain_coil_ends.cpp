// Rheostat-pair layouts whose ends are a coil end of A and a coil end of B: A's other
// coil end and A's slider reach B's other coil end and B's slider, directly or through
// one neighbour each. No junction dots.
#include "platform/text.h"
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/pair_layouts/kit_form.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_form;

namespace {

// One row, no leads: A, B side by side, the sliders joined along the top edge.
void ThetaUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, v = c.v;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2);
    const double h12 = TallestOf(c, {1, 2});
    PairForm f(c);
    f.Child(1, X, Y + v / 16, w1, h12, 0, c.tag1);
    f.Child(2, X + w1, Y + v / 16, w2, h12, 0, c.tag2);
    f.Wire(SliderX(c, X, w1), Y + v / 16, SliderX(c, X + w1, w2), Y + v / 16);
    f.Draw({2, 1});
}

// One row, no leads: A, N, B, the sliders joined along the top edge over N.
void MuUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, v = c.v;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const double h123 = TallestOf(c, {1, 2, 3});
    PairForm f(c);
    f.Child(1, X, Y + v / 16, w1, h123, 0, c.tag1);
    f.Child(2, X + w1, Y + v / 16, w2, h123);
    f.Child(3, X + w1 + w2, Y + v / 16, w3, h123, 0, c.tag2);
    f.Wire(SliderX(c, X, w1), Y + v / 16, SliderX(c, X + w1 + w2, w3), Y + v / 16);
    f.Draw({3, 2, 1});
}

// A rheostat's slider wire up to the top row's mid height and across to `toX`. `x` is
// the rheostat's box as it received it (whole pixels).
void SliderUp(const LayoutContext& c, int x, double w, double rowTop, double toX) {
    const double mid = c.Y + rowTop / 2;
    Wire(c, x + w / 2, mid, x + w / 2, c.Y + rowTop);
    Wire(c, x + w / 2, mid, toX, mid);
}

// N in a top row between the sliders; A and B in the bottom row, touching. Form ∨ is the
// mirror, written out because its slider wires start from the boxes as form ∨ places them.
void NuForms(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const double h2 = PartHeight(c, 2), h13 = TallestOf(c, {1, 3});
    const double rowMid = Y + h2 + h13 / 2;
    Wire(c, X + q, M, X + q, rowMid);
    Wire(c, X + W - q, M, X + W - q, rowMid);
    if (c.entrySuffix == "∧") {
        Child(c, 1, Entry::AsIs, X + q, Y + h2, w1, h13, 0, c.tag1);
        const int x1 = TruncateToInt(X + q);
        SliderUp(c, x1, w1, h2, x1 + w1);
        Child(c, 2, Entry::AsIs, X + q + w1, Y, w2, h2);
        Child(c, 3, Entry::AsIs, X + q + w1 + w2, Y + h2, w3, h13, 0, c.tag2);
        const int x3 = TruncateToInt(X + q + w1 + w2);
        SliderUp(c, x3, w3, h2, x3);
        Wire(c, X + q + w1, rowMid, X + q + w1 + w2, rowMid);
    } else {
        Child(c, 3, Entry::AsIs, X + q, Y + h2, w3, h13, 0, FlipSide(c.tag2));
        const int x3 = TruncateToInt(X + q);
        SliderUp(c, x3, w3, h2, x3 + w3);
        Child(c, 2, Entry::Reversed, X + q + w3, Y, w2, h2);
        Child(c, 1, Entry::AsIs, X + q + w3 + w2, Y + h2, w1, h13, 0, FlipSide(c.tag1));
        const int x1 = TruncateToInt(X + q + w3 + w2);
        SliderUp(c, x1, w1, h2, x1);
        Wire(c, X + q + w3, rowMid, X + q + w3 + w2, rowMid);
    }
}

// N in the top row between the sliders; A, L and B in the bottom row.
void SigmaForms(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w4 = PartWidth(c, 4), w23 = WidestOf(c, {2, 3});
    const double h2 = PartHeight(c, 2), h134 = TallestOf(c, {1, 3, 4});
    const double rowMid = Y + h2 + h134 / 2;
    Wire(c, X + q, M, X + q, rowMid);
    Wire(c, X + W - q, M, X + W - q, rowMid);
    if (c.entrySuffix == "∧") {
        Child(c, 1, Entry::AsIs, X + q, Y + h2, w1, h134, 0, c.tag1);
        const int x1 = TruncateToInt(X + q);
        SliderUp(c, x1, w1, h2, x1 + w1);
        Child(c, 2, Entry::AsIs, X + q + w1, Y, w23, h2);
        Child(c, 3, Entry::AsIs, X + q + w1, Y + h2, w23, h134);
        Child(c, 4, Entry::AsIs, X + q + w1 + w23, Y + h2, w4, h134, 0, c.tag2);
        const int x4 = TruncateToInt(X + q + w1 + w23);
        SliderUp(c, x4, w4, h2, x4);
    } else {
        Child(c, 4, Entry::AsIs, X + q, Y + h2, w4, h134, 0, FlipSide(c.tag2));
        const int x4 = TruncateToInt(X + q);
        SliderUp(c, x4, w4, h2, x4 + w4);
        Child(c, 3, Entry::Reversed, X + q + w4, Y + h2, w23, h134);
        Child(c, 2, Entry::Reversed, X + q + w4, Y, w23, h2);
        Child(c, 1, Entry::AsIs, X + q + w4 + w23, Y + h2, w1, h134, 0, FlipSide(c.tag1));
        const int x1 = TruncateToInt(X + q + w4 + w23);
        SliderUp(c, x1, w1, h2, x1);
    }
}

// A flipped in the top row, B in the bottom row to its right.
void IotaUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2);
    const double h1 = PartHeight(c, 1), h2 = PartHeight(c, 2);
    PairForm f(c);
    f.Wire(X + q, M, X + q, Y + h1 / 2);
    f.Wire(X + W - q, M, X + W - q, Y + h1 + h2 / 2);
    f.Child(1, X + q, Y, w1, h1, 1, c.tag1);
    f.Child(2, X + q + w1, Y + h1, w2, h2, 0, c.tag2);
    const double sA = SliderX(c, X + q, w1), sB = SliderX(c, X + q + w1, w2);
    f.Polyline({{sA, SliderY(c, Y, h1, 1)}, {sA, Y + h1 + h2 / 2}, {X + q + w1, Y + h1 + h2 / 2}});
    f.Polyline({{X + q + w1, Y + h1 / 2}, {sB, Y + h1 / 2}, {sB, Y + h1}});
    f.Draw({2, 1});
}

// A flipped and N in the top row, B in the bottom row.
void XiUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const double h12 = TallestOf(c, {1, 2}), h3 = PartHeight(c, 3);
    PairForm f(c);
    f.Wire(X + q, M, X + q, Y + h12 / 2);
    f.Wire(X + W - q, M, X + W - q, Y + h12 + h3 / 2);
    f.Child(1, X + q, Y, w1, h12, 1, c.tag1);
    f.Child(2, X + q + w1, Y, w2, h12);
    f.Child(3, X + q + w1 + w2, Y + h12, w3, h3, 0, c.tag2);
    const double sA = SliderX(c, X + q, w1), sB = SliderX(c, X + q + w1 + w2, w3);
    f.Polyline({{sA, SliderY(c, Y, h12, 1)}, {sA, Y + h12 + h3 / 2}, {X + q + w1 + w2, Y + h12 + h3 / 2}});
    f.Polyline({{X + q + w1 + w2, Y + h12 / 2}, {sB, Y + h12 / 2}, {sB, Y + h12}});
    f.Draw({3, 2, 1});
}

// A flipped and N in the top row, L and B in the bottom row.
void TauUp(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, q = c.u / 4.0;
    const double w1 = PartWidth(c, 1), w4 = PartWidth(c, 4), w23 = WidestOf(c, {2, 3});
    const double h12 = TallestOf(c, {1, 2}), h34 = TallestOf(c, {3, 4});
    PairForm f(c);
    f.Wire(X + q, M, X + q, Y + h12 / 2);
    f.Wire(X + W - q, M, X + W - q, Y + h12 + h34 / 2);
    f.Child(1, X + q, Y, w1, h12, 1, c.tag1);
    f.Child(2, X + q + w1, Y, w23, h12);
    f.Child(3, X + q + w1, Y + h12, w23, h34);
    f.Child(4, X + q + w1 + w23, Y + h12, w4, h34, 0, c.tag2);
    const double sA = SliderX(c, X + q, w1), sB = SliderX(c, X + q + w1 + w23, w4);
    f.Polyline({{sA, SliderY(c, Y, h12, 1)}, {sA, Y + h12 + h34 / 2}, {X + q + w1, Y + h12 + h34 / 2}});
    f.Polyline({{X + q + w1 + w23, Y + h12 / 2}, {sB, Y + h12 / 2}, {sB, Y + h12}});
    f.Draw({4, 3, 2, 1});
}

}  // namespace

void LayoutPairTheta(const LayoutContext& ctx) {
    if (HasParts(ctx, 2)) DrawFormUpOrMirror(ctx, ThetaUp);
}

void LayoutPairMu(const LayoutContext& ctx) {
    if (HasParts(ctx, 3)) DrawFormUpOrMirror(ctx, MuUp);
}

void LayoutPairNu(const LayoutContext& ctx) {
    if (!HasParts(ctx, 3)) return;
    PairLeads(ctx);
    if (ctx.entrySuffix == "∧" || ctx.entrySuffix == "∨") NuForms(ctx);
}

void LayoutPairSigma(const LayoutContext& ctx) {
    if (!HasParts(ctx, 4)) return;
    PairLeads(ctx);
    if (ctx.entrySuffix == "∧" || ctx.entrySuffix == "∨") SigmaForms(ctx);
}

void LayoutPairIota(const LayoutContext& ctx) { LeadsThenForm(ctx, 2, IotaUp); }
void LayoutPairXi(const LayoutContext& ctx) { LeadsThenForm(ctx, 3, XiUp); }
void LayoutPairTau(const LayoutContext& ctx) { LeadsThenForm(ctx, 4, TauUp); }
