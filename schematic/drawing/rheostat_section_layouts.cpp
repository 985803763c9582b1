// Layouts around one three-terminal element W: elements dangling at W, elements across
// W's sections, two three-terminal elements joined crosswise, and rheostats in tandem.
// A form defined as a mirror is the routine of its first form run on a mirrored context.
#include "schematic/drawing/rheostat_section_layouts.h"

#include <functional>

#include "platform/text.h"
#include "schematic/drawing/component_symbols.h"

namespace {

constexpr double kEps = 1e-7;

bool KnownSide(const std::string& side) { return side == "左" || side == "右"; }

float UnitsWidePart(const LayoutContext& c, int k) { return UnitsWide(c, Part(c, k)); }
float UnitsHighPart(const LayoutContext& c, int k) { return UnitsHigh(c, Part(c, k)); }

// ---- Elements dangling at W ----

// "$": W with an element at its slider; the element's free end stays loose.
void SliderDanglingForm(const LayoutContext& c, const std::string& side, bool drawW) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double w1 = PartWidth(c, 1), h1 = PartHeight(c, 1);
    const double w2 = PartWidth(c, 2), h2 = PartHeight(c, 2);
    Wire(c, X, M, X + u / 4, M);
    Wire(c, X + W, M, X + W - u / 4, M);
    Wire(c, X + u / 4, M, X + u / 4, Y + h2 + h1 / 2);
    Wire(c, X + W - u / 4, M, X + W - u / 4, Y + h2 + h1 / 2);
    if (drawW) Child(c, 1, Entry::AsIs, X + u / 4, Y + h2, w1, h1, 0, side);
    const double x1 = TruncateToInt(X + u / 4), y1 = TruncateToInt(Y + h2);
    Wire(c, x1 + w1 / 2, y1, x1 + w1 / 2, Y + h2 / 2);
    Wire(c, x1 + w1 / 2, Y + h2 / 2, x1 + w1, Y + h2 / 2);
    Wire(c, x1 + w1, y1 + h1 / 2, X + W - u / 4, y1 + h1 / 2);
    Child(c, 2, Entry::AsIs, X + u / 4 + w1, Y, w2, h2);
}

// "^": elements at both coil ends; only the slider is a terminal.
void BothEndsForm(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, M = c.M, u = c.u, v = c.v;
    const double w1 = PartWidth(c, 1), w3 = PartWidth(c, 3), w2 = PartWidth(c, 2);
    const double h2 = PartHeight(c, 2);
    const double h13 = F32(v * MaxFloat(UnitsHighPart(c, 1), UnitsHighPart(c, 3)));
    const double w2wide = MaxFloat(F32(w2), F32(w1 + w3));
    Wire(c, X, M, X + u / 4, M);
    Polyline(c, {{X + u / 4, M}, {X + u / 4, Y + v / 8}, {SliderX(c, X + u / 2, w1), Y + v / 8}});
    Child(c, 1, Entry::AsIs, X + u / 2, Y + v / 8, w1, h13, 0, c.tag);
    Child(c, 3, Entry::AsIs, X + u / 2 + w1, Y + v / 8, w3, h13);
    Wire(c, X + u / 2, Y + v / 8 + h13 / 2, X + u / 2, Y + v / 8 + h13 + h2 / 2);
    Child(c, 2, Entry::AsIs, X + u / 2, Y + v / 8 + h13, w2wide, h2);
}

// "~": elements at the slider and at W's far end; only W's entered end is a terminal.
void SliderAndEndForm(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, M = c.M, u = c.u, v = c.v;
    const double w1 = PartWidth(c, 1), h2 = PartHeight(c, 2);
    const double h13 = F32(v * MaxFloat(UnitsHighPart(c, 1), UnitsHighPart(c, 3)));
    const double w23 = F32(u * MaxFloat(UnitsWidePart(c, 2), UnitsWidePart(c, 3)));
    Wire(c, X, M, X + u / 4, M);
    Wire(c, X + u / 4, M, X + u / 4, Y + h2 + h13 / 2);
    Child(c, 1, Entry::AsIs, X + u / 4, Y + h2, w1, h13, 0, c.tag);
    const double sx = SliderX(c, X + u / 4, w1);
    Wire(c, sx, Y + h2 / 2, sx, Y + h2);
    Wire(c, sx, Y + h2 / 2, X + u / 4 + w1, Y + h2 / 2);
    Child(c, 2, Entry::AsIs, X + u / 4 + w1, Y, w23, h2);
    Child(c, 3, Entry::AsIs, X + u / 4 + w1, Y + h2, w23, h13);
}

// Elements with a terminal only at their "∧" end: entered by "∨" (a chain that meets
// them on their far side) they are drawn mirrored rather than dropped.
void UpOrMirror(const LayoutContext& ctx, int parts, LayoutRoutine formUp) {
    if (PartCount(ctx) < parts) return;
    DrawFormUpOrMirror(ctx, formUp);
}

// ---- Three-terminal forms ----

using Form = std::function<void(const LayoutContext&)>;

// Every form draws the two end leads; flipped 0 or 1 with a side tag "左" or "右" then
// chooses the form: `left` draws form (0, 左) and, vertically mirrored, form (1, 左);
// `right` likewise form (0, 右) and form (1, 右).
void DrawThreeTerminalForms(const LayoutContext& ctx, int parts, const Form& left,
                            const Form& right) {
    if (PartCount(ctx) < parts) return;
    const double X = ctx.X, W = ctx.W, M = ctx.M, u = ctx.u;
    Wire(ctx, X, M, X + u / 4, M);
    Wire(ctx, X + W, M, X + W - u / 4, M);
    if ((ctx.flipped != 0 && ctx.flipped != 1) || !KnownSide(ctx.sideTag)) return;
    const LayoutContext c = ctx.flipped == 1 ? VerticallyMirrored(ctx) : ctx;
    if (ctx.sideTag == "左")
        left(c);
    else
        right(c);
}

// The composite's slider lead from its top edge down to `yEnd`. Flipped, it starts one
// pixel below the bottom edge, so that it meets a lead drawn up to that edge.
void CompositeSliderLead(const LayoutContext& c, double yEnd) {
    const double x = c.X + c.W / 2;
    Wire(c, x, yEnd, x, c.vmirror ? c.Y - 1 : c.Y);
}

// "┿": E across the whole of W, under W.
void WholeCoilForm(const LayoutContext& c, Entry e) {
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, M = c.M, u = c.u;
    const double h1 = PartHeight(c, 1), h2 = PartHeight(c, 2);
    const double w12 = F32(u * MaxFloat(UnitsWidePart(c, 1), UnitsWidePart(c, 2)));
    Wire(c, X + u / 4, Y + h1 / 2, X + u / 4, Y + H - h2 / 2);
    Wire(c, X + W - u / 4, Y + h1 / 2, X + W - u / 4, Y + H - h2 / 2);
    auto p1 = [&] { Child(c, 1, Entry::AsIs, X + u / 4, Y, w12, h1, 0, "左"); };
    auto p2 = [&] { Child(c, 2, e, X + u / 4, Y + h1, w12, h2); };
    if (c.vmirror) p2(), p1();
    else p1(), p2();
    // W's slider lead is the composite's. Where truncation ends it a pixel beside the
    // middle of the box's edge, where a layout meets the composite's slider, a wire along
    // the edge and on to the lead's end joins the two.
    const Point terminal{X + W / 2, Y};
    const Point lead{SliderX(c, X + u / 4, w12), SliderY(c, Y, h1, 0)};
    if (!SamePixel(c, terminal, lead)) Polyline(c, {terminal, {lead.x, Y}, lead});
    Dot(c, X + u / 4, M);
    Dot(c, X + W - u / 4, M);
}

// "┾" form (0, 左): F across W's "○" section, above and left of W. "╆" draws the same
// shape mirrored, with G entered by its other terminal and W by the opposite side.
void OneSectionForm(const LayoutContext& c, Entry e, const std::string& side) {
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, M = c.M, u = c.u, v = c.v;
    const double w1 = PartWidth(c, 1), h1 = PartHeight(c, 1);
    const double w2 = PartWidth(c, 2), h2 = PartHeight(c, 2);
    const double y0 = Y + 3 * v / 8;
    const double xs = SliderX(c, X + u / 4 + w2, w1);  // the line above W's slider
    auto p1 = [&] { Child(c, 1, Entry::AsIs, X + u / 4 + w2, y0 + h2, w1, h1, 0, side); };
    auto p2 = [&] { Child(c, 2, e, X + u / 4, y0, w2, h2); };
    const bool bridgingFirst = !c.mirror && !c.vmirror;
    Wire(c, X + u / 4, y0 + h2 / 2, X + u / 4, Y + H - h1 / 2);
    Wire(c, X + W - u / 4, Y + H - h1 / 2, X + W - u / 4, M);
    if (bridgingFirst) p2();
    else p1();
    Wire(c, X + u / 4 + w2, y0 + h2 / 2, xs, y0 + h2 / 2);
    if (bridgingFirst) p1();
    else p2();
    Wire(c, X + u / 4, y0 + h2 + h1 / 2, X + u / 4 + w2, y0 + h2 + h1 / 2);
    Wire(c, xs, Y + v / 4, xs, SliderY(c, y0 + h2, h1, 0));
    Wire(c, X + W / 2, Y + v / 4, xs, Y + v / 4);
    CompositeSliderLead(c, Y + v / 4);
    Dot(c, X + u / 4, M);
    Dot(c, xs, y0 + h2 / 2);
}

// "╀" form (0, 左): F left and G right above W, joined over it.
void BothSectionsForm(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, M = c.M, u = c.u, v = c.v;
    const double w1 = PartWidth(c, 1), h1 = PartHeight(c, 1);
    const double w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const double h23 = F32(v * MaxFloat(UnitsHighPart(c, 2), UnitsHighPart(c, 3)));
    const double y0 = Y + 3 * v / 8;
    const double xs = SliderX(c, X + u / 4 + w2, w1);
    Wire(c, X + u / 4, y0 + h23 / 2, X + u / 4, Y + H - h1 / 2);
    Wire(c, X + W - u / 4, y0 + h23 / 2, X + W - u / 4, Y + H - h1 / 2);
    auto p1 = [&] { Child(c, 1, Entry::AsIs, X + u / 4 + w2, y0 + h23, w1, h1, 0, "左"); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, X + u / 4, y0, w2, h23); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, X + u / 4 + w2 + w1, y0, w3, h23); };
    if (c.mirror) p3(), p1(), p2();
    else if (c.vmirror) p1(), p2(), p3();
    else p2(), p1(), p3();
    Wire(c, X + u / 4 + w2, y0 + h23 / 2, X + u / 4 + w2 + w1, y0 + h23 / 2);
    Wire(c, X + u / 4, y0 + h23 + h1 / 2, X + u / 4 + w2, y0 + h23 + h1 / 2);
    Wire(c, X + W - u / 4, y0 + h23 + h1 / 2, X + W - u / 4 - w3, y0 + h23 + h1 / 2);
    Wire(c, xs, Y + v / 4, xs, SliderY(c, y0 + h23, h1, 0));
    Wire(c, xs, Y + v / 4, X + W / 2, Y + v / 4);
    CompositeSliderLead(c, Y + v / 4);
    Dot(c, X + u / 4, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, xs, y0 + h23 / 2);
}

// Three rows: section elements on top, W in the middle, E at the bottom, E drawn as wide
// as the rows above it.
struct ThreeRows {
    double w1, h1, h2, y0, yW, yE, wE;
    bool below;  // W's centre line lies below M
};
ThreeRows RowsOf(const LayoutContext& c, double topHeight, float topUnits) {
    ThreeRows r;
    r.w1 = PartWidth(c, 1);
    r.h1 = PartHeight(c, 1);
    r.h2 = PartHeight(c, 2);
    r.y0 = c.Y + 3 * c.v / 8;
    r.yW = r.y0 + topHeight + r.h1 / 2;
    r.yE = c.Y + c.H - r.h2 / 2;
    r.wE = F32(c.u * MaxFloat(UnitsWidePart(c, 2), topUnits));
    r.below = r.yW - c.M > kEps;
    return r;
}

// "╁" form (0, 左): F over W's left part; E under both.
void WholeAndSectionLeftForm(const LayoutContext& c, Entry e, const std::string& side) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const double w3 = PartWidth(c, 3), h3 = PartHeight(c, 3);
    const ThreeRows r = RowsOf(c, h3, F32(UnitsWidePart(c, 1) + UnitsWidePart(c, 3)));
    const double xs = SliderX(c, X + u / 4 + w3, r.w1);
    auto p1 = [&] { Child(c, 1, Entry::AsIs, X + u / 4 + w3, r.y0 + h3, r.w1, r.h1, 0, side); };
    auto p2 = [&] { Child(c, 2, e, X + u / 4, r.y0 + h3 + r.h1, r.wE, r.h2); };
    auto p3 = [&] { Child(c, 3, e, X + u / 4, r.y0, w3, h3); };
    if (c.vmirror) p2(), p1(), p3();
    Wire(c, X + u / 4, r.y0 + h3 / 2, X + u / 4, r.yE);
    Wire(c, X + W - u / 4, r.below ? M : r.yW, X + W - u / 4, r.yE);
    if (!c.vmirror) p3(), p1();
    Wire(c, X + u / 4, r.yW, X + u / 4 + w3, r.yW);
    if (!(w3 + r.w1 - r.wE >= -kEps)) Wire(c, X + u / 4 + w3 + r.w1, r.yW, X + u / 4 + r.wE, r.yW);
    if (!c.vmirror) p2();
    Wire(c, X + u / 4 + w3, r.y0 + h3 / 2, xs, r.y0 + h3 / 2);
    Wire(c, xs, Y + v / 4, xs, SliderY(c, r.y0 + h3, r.h1, 0));
    Wire(c, xs, Y + v / 4, X + W / 2, Y + v / 4);
    CompositeSliderLead(c, Y + v / 4);
    Dot(c, X + u / 4, M);
    Dot(c, X + W - u / 4, r.below ? r.yW : M);
    Dot(c, X + u / 4, r.yW);
    Dot(c, xs, r.y0 + h3 / 2);
}

// "╁" form (0, 右): W packed from the left, F right of W's slider; not a mirror of form
// (0, 左) when E is wider than W and F together.
void WholeAndSectionRightForm(const LayoutContext& c, Entry e, const std::string& side) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const double w3 = PartWidth(c, 3), h3 = PartHeight(c, 3);
    const ThreeRows r = RowsOf(c, h3, F32(UnitsWidePart(c, 1) + UnitsWidePart(c, 3)));
    const double xs = SliderX(c, X + u / 4, r.w1);
    auto p1 = [&] { Child(c, 1, Entry::AsIs, X + u / 4, r.y0 + h3, r.w1, r.h1, 0, side); };
    auto p2 = [&] { Child(c, 2, e, X + u / 4, r.y0 + h3 + r.h1, r.wE, r.h2); };
    auto p3 = [&] { Child(c, 3, e, X + u / 4 + r.w1, r.y0, w3, h3); };
    if (c.vmirror) p2(), p1(), p3();
    Wire(c, X + W - u / 4, r.y0 + h3 / 2, X + W - u / 4, r.yE);
    Wire(c, X + u / 4, r.below ? M : r.yW, X + u / 4, r.yE);
    if (!c.vmirror) p3();
    if (!(w3 + r.w1 - r.wE >= -kEps))
        Wire(c, X + u / 4 + w3 + r.w1, r.y0 + h3 / 2, X + u / 4 + r.wE, r.y0 + h3 / 2);
    if (!c.vmirror) p1();
    Wire(c, X + u / 4 + r.w1, r.yW, X + u / 4 + r.wE, r.yW);
    if (!c.vmirror) p2();
    Wire(c, xs, r.y0 + h3 / 2, X + u / 4 + r.w1, r.y0 + h3 / 2);
    Wire(c, xs, Y + v / 4, xs, SliderY(c, r.y0 + h3, r.h1, 0));
    Wire(c, xs, Y + v / 4, X + W / 2, Y + v / 4);
    CompositeSliderLead(c, Y + v / 4);
    Dot(c, X + W - u / 4, M);
    Dot(c, X + u / 4, r.below ? r.yW : M);
    Dot(c, X + W - u / 4, r.yW);
    Dot(c, xs, r.y0 + h3 / 2);
}

// "╂": the section elements `left` and `right` (part numbers) over W, E under all.
void AllSectionsForm(const LayoutContext& c, int left, int right, Entry e,
                     const std::string& side) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const double h34 = F32(v * MaxFloat(UnitsHighPart(c, 3), UnitsHighPart(c, 4)));
    const ThreeRows r = RowsOf(
        c, h34, F32(F32(UnitsWidePart(c, 1) + UnitsWidePart(c, 3)) + UnitsWidePart(c, 4)));
    const double wL = PartWidth(c, left), wR = PartWidth(c, right);
    const double yT = r.y0 + h34 / 2;
    const double xs = SliderX(c, X + u / 4 + wL, r.w1);
    auto p1 = [&] { Child(c, 1, Entry::AsIs, X + u / 4 + wL, r.y0 + h34, r.w1, r.h1, 0, side); };
    auto p2 = [&] { Child(c, 2, e, X + u / 4, r.y0 + h34 + r.h1, r.wE, r.h2); };
    auto pl = [&] { Child(c, left, e, X + u / 4, r.y0, wL, h34); };
    auto pr = [&] { Child(c, right, e, X + u / 4 + wL + r.w1, r.y0, wR, h34); };
    Wire(c, X + u / 4, yT, X + u / 4, r.yE);
    Wire(c, X + W - u / 4, yT, X + W - u / 4, r.yE);
    if (!c.vmirror) pl(), p1(), pr(), p2();
    else if (left == 3) p2(), p1(), pl(), pr();
    else p2(), pl(), p1(), pr();
    Wire(c, X + u / 4 + wL, yT, X + u / 4 + wL + r.w1, yT);
    if (wL + r.w1 + wR - r.wE < -kEps) Wire(c, X + u / 4 + wL + r.w1 + wR, yT, X + u / 4 + r.wE, yT);
    Wire(c, X + u / 4, r.yW, X + u / 4 + wL, r.yW);
    Wire(c, X + u / 4 + r.wE, r.yW, X + u / 4 + r.w1 + wL, r.yW);
    Wire(c, xs, Y + v / 4, xs, SliderY(c, r.y0 + h34, r.h1, 0));
    Wire(c, xs, Y + v / 4, X + W / 2, Y + v / 4);
    CompositeSliderLead(c, Y + v / 4);
    Dot(c, X + u / 4, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, xs, yT);
    Dot(c, X + u / 4, r.yW);
    Dot(c, X + W - u / 4, r.yW);
}

// "〓" form (0, 左): A over B, B flipped. B's terminal joined to A's slider is reached by
// a detour right of A, so that A's right end, which the right bus takes, is not touched.
void PairForm(const LayoutContext& c) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const double h1 = PartHeight(c, 1), h2 = PartHeight(c, 2);
    const double w12 = F32(u * MaxFloat(UnitsWidePart(c, 1), UnitsWidePart(c, 2)));
    const double xr = X + u / 4 + w12;  // A's and B's right ends
    // A's and B's sliders (B upside down), where their leads end.
    const double sx = SliderX(c, X + u / 4, w12), yA = SliderY(c, Y + v / 4, h1, 0),
                 yB = SliderY(c, Y + v / 4 + h1, h2, 1);
    Wire(c, X + u / 4, Y + v / 4 + h1 / 2, X + u / 4, Y + v / 4 + h1 + h2 / 2);
    Wire(c, X + W - u / 4, Y + v / 4 + h1 / 2, X + W - u / 4, yB);
    Wire(c, X + W / 2, Y, X + W / 2, yA);
    Wire(c, sx, yA, xr, yA);
    Wire(c, xr, Y + v / 4 + h1 / 2, X + W - u / 4, Y + v / 4 + h1 / 2);
    auto p1 = [&] { Child(c, 1, Entry::AsIs, X + u / 4, Y + v / 4, w12, h1, 0, c.tag1); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, X + u / 4, Y + v / 4 + h1, w12, h2, 1, c.tag2); };
    if (c.vmirror) p2(), p1();
    else p1(), p2();
    Wire(c, sx, yB, X + W - u / 4, yB);
    Polyline(c, {{xr, yA},
                 {xr + u / 8, yA},
                 {xr + u / 8, Y + v / 4 + h1 + h2 / 2},
                 {xr, Y + v / 4 + h1 + h2 / 2}});
    Dot(c, X + u / 4, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, X + W / 2, yA);
}

// ---- Rheostats in tandem ----

// One rheostat per layout unit on a diagonal, each joined to the slider bus and the two
// end buses. Part k is drawn in (X + a + (k - 1)u, Y + b + (k - 1)v, u, v).
struct TandemRows {
    double a, b, yS, xL, xR;
    int flipped;  // the parts' (their sliders face down)
    std::string side;  // of a part ending in "○"
};

void DrawTandemRows(const LayoutContext& c, const TandemRows& t) {
    const int n = PartCount(c);
    const double u = c.u, v = c.v;
    float sx = 0.0f, sy = 0.0f;
    for (int k = 1; k <= n; ++k) {
        const std::string& part = Part(c, k);
        const std::string side = EndsWith(part, "●") ? FlipSide(t.side) : t.side;
        const double x = c.X + t.a + sx, y = c.Y + t.b + sy;
        Child(c, k, Entry::AsIs, x, y, u, v, t.flipped, side);
        const double xk = TruncateToInt(x), yk = TruncateToInt(y), slider = SliderX(c, x, u);
        Wire(c, slider, SliderY(c, y, v, t.flipped), slider, t.yS);
        Wire(c, xk, yk + v / 2, t.xL, yk + v / 2);
        Wire(c, xk + u, yk + v / 2, t.xR, yk + v / 2);
        if (k >= 2 && k <= n - 1) {
            Dot(c, slider, t.yS);
            Dot(c, t.xL, yk + v / 2);
            Dot(c, t.xR, yk + v / 2);
        }
        sx = F32(sx + u);
        sy = F32(sy + v);
    }
}

std::string SideOrNone(const std::string& side) { return KnownSide(side) ? side : ""; }

// The chain drawn with its slider lead at the top ("≡" unflipped, "\" and "∴").
void TopSliderChain(const LayoutContext& c, const std::string& side, bool rightLead) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const int n = PartCount(c);
    const double yS = Y + v / 4, xL = X + u / 4, xR = X + W - u / 4;
    Wire(c, X, M, X + u / 4, M);
    if (rightLead) Wire(c, X + W, M, X + W - u / 4, M);
    Wire(c, X + W / 2, Y, X + W / 2, Y + v / 4);
    Wire(c, X + 3 * u / 4, yS, X + W - 3 * u / 4, yS);
    Wire(c, xL, Y + 3 * v / 4, xL, Y + n * static_cast<double>(v) - v / 4);
    Wire(c, xR, Y + 3 * v / 4, xR, Y + n * static_cast<double>(v) - v / 4);
    DrawTandemRows(c, {u / 4.0, v / 4.0, yS, xL, xR, 0, side});
    Dot(c, X + W / 2, Y + v / 4);
    Dot(c, X + u / 4, M);
    if (rightLead) Dot(c, X + W - u / 4, M);
}

// The chain whose slider bus is reached by a lead over the top ("/" form ∧ and "∵").
void OverTopChain(const LayoutContext& c, bool rightLead) {
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const int n = PartCount(c);
    const double yS = Y + 3 * v / 8, xL = X + u / 2, xR = X + W - u / 4;
    const double cx = X + u * (n + 1) / 2.0;
    Wire(c, X, M, X + u / 4, M);
    Polyline(c, {{X + u / 4, M}, {X + u / 4, Y + v / 8}, {cx, Y + v / 8}, {cx, Y + 3 * v / 8}});
    if (rightLead) Wire(c, X + W, M, X + W - u / 4, M);
    Wire(c, X + u, yS, X + W - 3 * u / 4, yS);
    Wire(c, xL, Y + 7 * v / 8, xL, Y + n * static_cast<double>(v) - v / 8);
    Wire(c, xR, Y + 7 * v / 8, xR, Y + n * static_cast<double>(v) - v / 8);
    DrawTandemRows(c, {u / 2.0, 3 * v / 8.0, yS, xL, xR, 0, SideOrNone(c.tag)});
    Dot(c, cx, Y + 3 * v / 8);
    if (rightLead) Dot(c, X + W - u / 4, M);
}

void OneEndForm(const LayoutContext& c) { TopSliderChain(c, SideOrNone(c.tag), false); }
void SlidersOnlyForm(const LayoutContext& c) { OverTopChain(c, false); }

}  // namespace

void LayoutSliderDangling(const LayoutContext& ctx) {
    if (PartCount(ctx) < 2) return;
    if (ctx.entrySuffix == "∧")
        SliderDanglingForm(ctx, ctx.tag, true);
    else if (ctx.entrySuffix == "∨")
        SliderDanglingForm(ctx, FlipSide(ctx.tag), true);
    else
        SliderDanglingForm(ctx, ctx.tag, false);
}

void LayoutEndDangling(const LayoutContext& ctx) {
    if (PartCount(ctx) < 2) return;
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, M = ctx.M, u = ctx.u, v = ctx.v;
    const double h1 = PartHeight(ctx, 1), h2 = PartHeight(ctx, 2);
    const double w12 = F32(u * MaxFloat(UnitsWidePart(ctx, 1), UnitsWidePart(ctx, 2)));
    if (ctx.entrySuffix == "∧") {
        Wire(ctx, X, M, X + u / 4, M);
        Wire(ctx, X + W, M, X + W - u / 4, M);
        Polyline(ctx, {{X + u / 4, M}, {X + u / 4, Y + v / 8}, {SliderX(ctx, X + u / 2, w12), Y + v / 8}});
        Child(ctx, 1, Entry::AsIs, X + u / 2, Y + v / 8, w12, h1, 0, ctx.tag);
        Polyline(ctx, {{X + u / 2 + w12, Y + v / 8 + h1 / 2},
                       {X + W - u / 4, Y + v / 8 + h1 / 2},
                       {X + W - u / 4, M}});
        Child(ctx, 2, Entry::AsIs, X + u / 2, Y + v / 8 + h1, w12, h2);
        Wire(ctx, X + u / 2, Y + v / 8 + h1 / 2, X + u / 2, Y + v / 8 + h1 + h2 / 2);
    } else if (ctx.entrySuffix == "∨") {
        // Not a mirror: W keeps its box, and the dangling end's wire runs round under W.
        Wire(ctx, X, M, X + u / 4, M);
        Wire(ctx, X + W, M, X + W - u / 4, M);
        Polyline(ctx, {{X + u / 4, M}, {X + u / 4, Y + v / 8 + h1 / 2}, {X + u / 2, Y + v / 8 + h1 / 2}});
        Child(ctx, 1, Entry::AsIs, X + u / 2, Y + v / 8, w12, h1, 0, FlipSide(ctx.tag));
        Polyline(ctx, {{SliderX(ctx, X + u / 2, w12), Y + v / 8}, {X + W - u / 4, Y + v / 8}, {X + W - u / 4, M}});
        Child(ctx, 2, Entry::AsIs, X + u / 2, Y + v / 4 + h1, w12, h2);
        Polyline(ctx, {{X + W - u / 2, Y + v / 8 + h1 / 2},
                       {X + W - u / 2, Y + 3 * v / 16 + h1},
                       {X + u / 2, Y + 3 * v / 16 + h1},
                       {X + u / 2, Y + v / 4 + h1 + h2 / 2}});
    }
}

void LayoutBothEndsDangling(const LayoutContext& ctx) { UpOrMirror(ctx, 3, BothEndsForm); }

void LayoutSliderAndEndDangling(const LayoutContext& ctx) { UpOrMirror(ctx, 3, SliderAndEndForm); }

void LayoutWholeCoilBridge(const LayoutContext& ctx) {
    DrawThreeTerminalForms(
        ctx, 2, [](const LayoutContext& c) { WholeCoilForm(c, Entry::AsIs); },
        [](const LayoutContext& c) { WholeCoilForm(Mirrored(c), Entry::AsIs); });
}

void LayoutFirstSectionBridge(const LayoutContext& ctx) {
    DrawThreeTerminalForms(
        ctx, 2, [](const LayoutContext& c) { OneSectionForm(c, Entry::AsIs, "左"); },
        [](const LayoutContext& c) { OneSectionForm(Mirrored(c), Entry::AsIs, "左"); });
}

void LayoutSecondSectionBridge(const LayoutContext& ctx) {
    // The shape of "┾" with the sides exchanged: G stands over the end whose section it
    // bridges, its terminal at W's slider facing the middle.
    DrawThreeTerminalForms(
        ctx, 2, [](const LayoutContext& c) { OneSectionForm(Mirrored(c), Entry::Reversed, "右"); },
        [](const LayoutContext& c) { OneSectionForm(c, Entry::Reversed, "右"); });
}

void LayoutBothSectionsBridge(const LayoutContext& ctx) {
    DrawThreeTerminalForms(
        ctx, 3, [](const LayoutContext& c) { BothSectionsForm(c); },
        [](const LayoutContext& c) { BothSectionsForm(Mirrored(c)); });
}

void LayoutWholeAndFirstBridge(const LayoutContext& ctx) {
    DrawThreeTerminalForms(
        ctx, 3, [](const LayoutContext& c) { WholeAndSectionLeftForm(c, Entry::AsIs, "左"); },
        [](const LayoutContext& c) { WholeAndSectionRightForm(c, Entry::Reversed, "右"); });
}

void LayoutWholeAndSecondBridge(const LayoutContext& ctx) {
    DrawThreeTerminalForms(
        ctx, 3, [](const LayoutContext& c) { WholeAndSectionRightForm(c, Entry::AsIs, "左"); },
        [](const LayoutContext& c) { WholeAndSectionLeftForm(c, Entry::Reversed, "右"); });
}

void LayoutAllSectionsBridge(const LayoutContext& ctx) {
    DrawThreeTerminalForms(
        ctx, 4, [](const LayoutContext& c) { AllSectionsForm(c, 3, 4, Entry::AsIs, "左"); },
        [](const LayoutContext& c) { AllSectionsForm(c, 4, 3, Entry::Reversed, "右"); });
}

void LayoutThreeTerminalPair(const LayoutContext& ctx) {
    DrawThreeTerminalForms(
        ctx, 2, [](const LayoutContext& c) { PairForm(c); },
        [](const LayoutContext& c) { PairForm(Mirrored(c)); });
}

void LayoutTandemChain(const LayoutContext& ctx) {
    if (PartCount(ctx) < 2) return;
    const std::string side = SideOrNone(ctx.sideTag);
    if (ctx.flipped == 0) {
        TopSliderChain(ctx, side, true);
        return;
    }
    if (ctx.flipped != 1) return;
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M, u = ctx.u, v = ctx.v;
    const double yS = Y + H - v / 4, xL = X + u / 4, xR = X + W - u / 4;
    Wire(ctx, X, M, X + u / 4, M);
    Wire(ctx, X + W, M, X + W - u / 4, M);
    Wire(ctx, X + W / 2, Y + H, X + W / 2, Y + H - v / 4);
    Wire(ctx, X + 3 * u / 4, yS, X + W - 3 * u / 4, yS);
    Wire(ctx, xL, Y + v / 2, xL, Y + H - 3 * v / 4);
    Wire(ctx, xR, Y + v / 2, xR, Y + H - 3 * v / 4);
    DrawTandemRows(ctx, {u / 4.0, 0.0, yS, xL, xR, 1, side});
    Dot(ctx, X + W / 2, Y + H - v / 4);
    Dot(ctx, X + u / 4, M);
    Dot(ctx, X + W - u / 4, M);
}

void LayoutTandemFreeSliders(const LayoutContext& ctx) {
    if (PartCount(ctx) < 2) return;
    std::string side;
    if (ctx.tag == "左") {
        if (ctx.entrySuffix == "∧") side = "左";
        else if (ctx.entrySuffix == "∨") side = "右";
    }
    TopSliderChain(ctx, side, true);
}

void LayoutTandemFreeEnd(const LayoutContext& ctx) {
    if (PartCount(ctx) < 2) return;
    if (ctx.entrySuffix == "∧") {
        OverTopChain(ctx, true);
    } else if (ctx.entrySuffix == "∨") {
        const double X = ctx.X, Y = ctx.Y, W = ctx.W, M = ctx.M, u = ctx.u, v = ctx.v;
        const int n = PartCount(ctx);
        const double yS = Y + 3 * v / 8, xL = X + u / 4, xR = X + W - u / 2;
        const double cx = X + u / 4 + u * n / 2.0;
        Wire(ctx, X, M, X + u / 4, M);
        Wire(ctx, X + W, M, X + W - u / 4, M);
        Polyline(ctx, {{X + W - u / 4, M}, {X + W - u / 4, Y + v / 8}, {cx, Y + v / 8},
                       {cx, Y + 3 * v / 8}});
        Wire(ctx, X + 3 * u / 4, yS, X + W - u, yS);
        Wire(ctx, xL, Y + 7 * v / 8, xL, Y + n * static_cast<double>(v) - v / 8);
        Wire(ctx, xR, Y + 7 * v / 8, xR, Y + n * static_cast<double>(v) - v / 8);
        DrawTandemRows(ctx, {u / 4.0, 3 * v / 8.0, yS, xL, xR, 0, SideOrNone(FlipSide(ctx.tag))});
        Dot(ctx, cx, Y + 3 * v / 8);
        Dot(ctx, X + u / 4, M);
    }
}

void LayoutTandemOneEnd(const LayoutContext& ctx) { UpOrMirror(ctx, 2, OneEndForm); }

void LayoutTandemSlidersOnly(const LayoutContext& ctx) { UpOrMirror(ctx, 2, SlidersOnlyForm); }
