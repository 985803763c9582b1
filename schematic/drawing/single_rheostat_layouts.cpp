// Layouts of the elements built around one rheostat wired by all three terminals. P1 is
// always the rheostat, entered at the slider ("α", "β") or at the coil end that the tag
// puts on the left; it is drawn with the element's tag in form ∧ (the mirror flips it).
#include "schematic/drawing/single_rheostat_layouts.h"

#include "platform/text.h"
#include "schematic/drawing/component_symbols.h"

namespace {

// An element can be drawn when it has the parts its glyph needs and none of them names a
// pseudo element that has no record (that would draw as a nameless component).
bool Drawable(const LayoutContext& ctx, int parts) {
    // Fails at once when there are too few parts, e.g. parts 3 with only two present; the scan
    // below then checks every part, not only the first `parts`. Each name is the part's text
    // without its last two characters.
    if (PartCount(ctx) < parts) return false;
    for (int k = 1; k <= PartCount(ctx); ++k) {
        const std::string name = LeftText(Part(ctx, k), TextLength(Part(ctx, k)) - 2);
        if (!StartsWith(name, "拟组件")) continue;
        bool found = false;
        // Every record is compared; a name that matches none makes the element undrawable, and
        // each caller in this file then returns without drawing anything, not even leads.
        for (const PseudoElement& r : *ctx.state->pseudo) found = found || r.name == name;
        if (!found) return false;
    }
    return true;
}

float WideUnits(const LayoutContext& ctx, int k) { return UnitsWide(ctx, Part(ctx, k)); }
float HighUnits(const LayoutContext& ctx, int k) { return UnitsHigh(ctx, Part(ctx, k)); }
// u (v) times the larger width (height) in units of two or three parts.
double Wmax(const LayoutContext& ctx, int i, int j) {
    // E.g. u 20 with parts 2 and 3 units wide gives 60. Parts stacked in one column get this
    // shared width, so their ends line up on the column's edges.
    return F32(ctx.u * MaxFloat(WideUnits(ctx, i), WideUnits(ctx, j)));
}
double Hmax(const LayoutContext& ctx, int i, int j) {
    // Parts set side by side in one row share this height, so Mid gives all of them the same end
    // y.
    return F32(ctx.v * MaxFloat(HighUnits(ctx, i), HighUnits(ctx, j)));
}
double Hmax(const LayoutContext& ctx, int i, int j, int k) {
    return F32(ctx.v * MaxFloat(MaxFloat(HighUnits(ctx, i), HighUnits(ctx, j)), HighUnits(ctx, k)));
}

// The x of form ∧ that lands on `x` of the form drawn (the mirror reflects it back).
double FormX(const LayoutContext& ctx, double x) { return ctx.mirror ? 2 * ctx.X + ctx.W - x : x; }
// The whole-pixel x that a child box at boxX (form ∧) of width w receives in the form drawn.
double DrawnBoxX(const LayoutContext& ctx, double boxX, double w) {
    // In the mirror the drawn left edge is the reflection of the box's right edge: X 100, W 80,
    // boxX 105 and w 20.5 give 280 − 125.5 = 154.5, truncated to 154.
    return TruncateToInt(ctx.mirror ? 2 * ctx.X + ctx.W - boxX - w : boxX);
}

// The y of the ends of a part drawn in a row at `top`, `h` high: the middle of the box as
// the part receives it, after truncation, so that a wire meant for its end meets its lead
// even where the row does not start on a whole pixel.
double Mid(double top, double h) { return FloorToInt(TruncateToInt(top) + h / 2); }

// The element's right lead runs one pixel past its box, as a component's does, so that it
// meets the next element whatever truncation lost on the way; a wire from a part's right
// end starts one pixel inside that end for the same reason.
void Leads(const LayoutContext& ctx) {
    const double u = ctx.u;
    // The u/4 stubs reach the columns that each layout calling this draws at X + u/4 and X + W −
    // u/4.
    Wire(ctx, ctx.X, ctx.M, ctx.X + u / 4, ctx.M);
    Wire(ctx, ctx.X + ctx.W + 1, ctx.M, ctx.X + ctx.W - u / 4, ctx.M);
}

// The vertical that joins the element's end to the rheostat's row (middle ym) and to the
// bottom row (middle yb): from M when the row's middle lies below M, else from the row.
// `rowTop` and `rowH` give the rheostat's row; `yb` is the bottom row's end as drawn.
void SideVertical(const LayoutContext& ctx, double x, double rowTop, double rowH, double yb) {
    const double ym = Mid(rowTop, rowH);
    // The row's middle is measured from Y and compared with H/2, with 1e-7 of slack, so a row
    // centred on the element takes the second branch. E.g. Y 0, H 40, row at 25 and 10 high: its
    // middle is 30, 10 below H/2, so the wire starts at M and the dot marks the rheostat's end on
    // it. Otherwise the wire starts at that end and passes M, where the dot marks the element's
    // lead.
    if ((rowTop + rowH / 2 - ctx.Y) - ctx.H / 2 > 1e-7) {
        Wire(ctx, x, ctx.M, x, yb);
        Dot(ctx, x, ym);
    } else {
        Wire(ctx, x, ym, x, yb);
        Dot(ctx, x, ctx.M);
    }
}

// P1 in its row. A three-terminal pseudo element shorter than the row is drawn at its own
// height with its ends on the row's middle, and its slider carried up to the row's top:
// its layout fills the box it is given only at its own size.
void RheostatChild(const LayoutContext& ctx, double x, double y, double w, double h) {
    const std::string& p1 = Part(ctx, 1);
    // P1's height at its own size: its units times v.
    const double own = F32(ctx.v * UnitsHigh(ctx, p1));
    // Ordinary parts fill the whole box, and so do pseudo elements at least as tall as the row.
    if (!StartsWith(p1, "拟组件") || own >= h - 1e-7) {
        Child(ctx, 1, Entry::AsIs, x, y, w, h, 0, ctx.tag);
        return;
    }
    // Centring: y 10, h 40 and own 20 give Mid 30 and top 30 − 10 = 20, so P1's ends fall on y 30,
    // like those of the other parts in the row.
    const double top = Mid(y, h) - FloorToInt(own / 2);
    const double sx = SliderX(ctx, x, w);
    // The callers' slider wires stop at the row's top, so this piece carries them down to the
    // shorter box.
    Wire(ctx, sx, y, sx, top);
    Child(ctx, 1, Entry::AsIs, x, top, w, own, 0, ctx.tag);
}

// ---- Neighbours on the rheostat's terminals ----

void SliderLoopUp(const LayoutContext& c) {
    // P1 and P2 share one row, inset v/8 at top and bottom. The wires run in the v/16 channels
    // halfway into those insets. The left lead climbs to the top channel and drops onto P1's
    // slider. P1's left coil end runs down to the bottom channel and across to the right column,
    // which the right lead joins.
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, M = c.M, u = c.u, v = c.v;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2);
    auto p1 = [&] { RheostatChild(c, X + u / 2, Y + v / 8, w1, H - v / 4); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, X + u / 2 + w1, Y + v / 8, w2, H - v / 4); };
    // In the mirror P2 lands on the left, so the children are placed in reverse. That way they are
    // still placed left to right as drawn, as in every layout below.
    if (!c.mirror) {
        p1();
        p2();
    } else {
        p2();
        p1();
    }
    // Both children get the same row, so ends is the y of P1's coil ends and of P2's ends alike.
    const double sx = SliderX(c, X + u / 2, w1), ends = Mid(Y + v / 8, H - v / 4);
    Polyline(c, {{X, M}, {X + u / 4, M}, {X + u / 4, Y + v / 16}, {sx, Y + v / 16}, {sx, Y + v / 8}});
    Polyline(c, {{X + u / 2, ends},
                 {X + u / 2, Y + H - v / 16},
                 {X + W - u / 4, Y + H - v / 16},
                 {X + W - u / 4, ends}});
    // The right lead stops at X + W. LayoutRheostatSliderLoop adds the pixel past it with
    // EndPixels.
    Wire(c, X + W - u / 4, M, X + W, M);
    Dot(c, X + W - u / 4, M);
}

void SectionBridgedUp(const LayoutContext& c) {
    // P1 starts at X itself, with no margin, and P2 abuts its right coil end in the same inset
    // row. P2's right end rises to the top channel and drops onto the slider, so P2 lies across
    // the section from slider to right coil end.
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, M = c.M, u = c.u, v = c.v;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2);
    auto p1 = [&] { RheostatChild(c, X, Y + v / 8, w1, H - v / 4); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, X + w1, Y + v / 8, w2, H - v / 4); };
    if (!c.mirror) {
        p1();
        p2();
    } else {
        p2();
        p1();
    }
    const double sx = SliderX(c, X, w1), ends = Mid(Y + v / 8, H - v / 4);
    // P1's own end is the element's end; where truncation moved P1's lead off M, a
    // pixel of wire joins them.
    if (ends != TruncateToInt(M)) Wire(c, X, M, X, ends);
    Polyline(c, {{X + w1 + w2, M}, {X + w1 + w2, Y + v / 16}, {sx, Y + v / 16}, {sx, Y + v / 8}});
    Wire(c, X + W - u / 4, M, X + W, M);
    // The dot marks P2's right end, where the slider wire leaves the right lead.
    Dot(c, X + w1 + w2, M);
}

void SliderAboveUp(const LayoutContext& c) {
    // P2 gets a row of its own above P1 and to its right, and P1's row starts at Y + h2; neither
    // row is inset. The left lead runs from M to P1's ends at y1. P2's left end feeds the slider
    // down into P1's top. P2's right end runs down to y1 and back to P1's right coil end, so P2
    // spans the section from slider to right coil end.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2);
    const double h1 = PartHeight(c, 1), h2 = PartHeight(c, 2);
    const double y1 = Mid(Y + h2, h1), y2 = Mid(Y, h2);
    Wire(c, X + u / 4, M, X + u / 4, y1);
    auto p1 = [&] { RheostatChild(c, X + u / 4, Y + h2, w1, h1); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, X + u / 4 + w1, Y, w2, h2); };
    if (!c.mirror) {
        p1();
        p2();
    } else {
        p2();
        p1();
    }
    const double sx = SliderX(c, X + u / 4, w1);
    Polyline(c, {{X + u / 4 + w1, y2}, {sx, y2}, {sx, Y + h2}});
    Polyline(c, {{X + u / 4 + w1 + w2, y2}, {X + u / 4 + w1 + w2, y1}, {X + u / 4 + w1, y1}});
    Dot(c, X + W - u / 4, M);
}

void BetweenNeighboursUp(const LayoutContext& c) {
    // P2, P1 and P3 stand left to right in one row, inset as in SliderLoopUp. The left lead
    // reaches the slider through the top channel. P2's left end and P3's right end are tied
    // through the bottom channel to the right lead, so the chain P2, coil, P3 closes on itself.
    const double X = c.X, Y = c.Y, W = c.W, H = c.H, M = c.M, u = c.u, v = c.v;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const double box1 = X + u / 2 + w2;
    const double sx = SliderX(c, box1, w1);
    auto p2 = [&] { Child(c, 2, Entry::AsIs, X + u / 2, Y + v / 8, w2, H - v / 4); };
    auto p1 = [&] { RheostatChild(c, box1, Y + v / 8, w1, H - v / 4); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, X + u / 2 + w1 + w2, Y + v / 8, w3, H - v / 4); };
    if (!c.mirror) {
        p2();
        p1();
        p3();
    } else {
        p3();
        p1();
        p2();
    }
    const double ends = Mid(Y + v / 8, H - v / 4);
    Polyline(c, {{X, M}, {X + u / 4, M}, {X + u / 4, Y + v / 16}});
    Wire(c, X + u / 2, ends, X + u / 2, Y + H - v / 16);
    Wire(c, sx, Y + v / 16, sx, Y + v / 8);
    Wire(c, X + u / 4, Y + v / 16, sx, Y + v / 16);
    Polyline(c, {{X + W - u / 4, ends}, {X + W - u / 4, Y + H - v / 16}, {X + u / 2, Y + H - v / 16}});
    Wire(c, X + W - u / 4, M, X + W, M);
    Dot(c, X + W - u / 4, M);
}

void TwoNeighboursUp(const LayoutContext& c) {
    // P1's row lies below P3's and is as tall as the taller of P1 and P2; P2 sits beside P1 in it.
    // P3 and P2 share a column as wide as the wider of them. The left lead runs to P1's left end.
    // The slider climbs to P3's row and joins P3's left end. The right column ties P3's right end
    // to P2's, whose left end abuts P1's right coil end.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double w1 = PartWidth(c, 1), h3 = PartHeight(c, 3);
    const double h12 = Hmax(c, 1, 2), w23 = Wmax(c, 2, 3);
    const double box1 = X + u / 4;
    // The slider wire rises from the middle of P1's box as drawn and runs to P3's end: in
    // form ∨ the edge of P1's box as drawn, in form ∧ P3's box itself, which is where P3's
    // lead starts when the box does not start on a whole pixel.
    const double sx = SliderX(c, box1, w1);
    // E.g. X 100, W 80, box1 105, w1 20.5: the mirrored box is drawn from 154, FormX turns that
    // into 126, and the mirror draws 126 at 154 again. In form ∧ the wire stops at 125.5.
    const double toP3 = c.mirror ? FormX(c, DrawnBoxX(c, box1, w1)) : box1 + w1;
    auto p1 = [&] { RheostatChild(c, box1, Y + h3, w1, h12); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, X + u / 4 + w1, Y, w23, h3); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, X + u / 4 + w1, Y + h3, w23, h12); };
    const double y1 = Mid(Y + h3, h12), y3 = Mid(Y, h3);
    Polyline(c, {{X, M}, {X + u / 4, M}, {X + u / 4, y1}});
    if (!c.mirror) {
        p1();
        p3();
        p2();
    } else {
        p3();
        p2();
        p1();
    }
    Wire(c, sx, y3, sx, Y + h3);
    Wire(c, sx, y3, toP3, y3);
    Wire(c, X + W - u / 4, y3, X + W - u / 4, y1);
    Wire(c, X + W - u / 4, M, X + W, M);
    Dot(c, X + W - u / 4, M);
}

// ---- Two elements at the slider ----

void SliderForkDirectUp(const LayoutContext& c) {
    // The top row holds P2 and P3, each as tall as the taller of them; P1 sits below, between
    // their columns. The slider rises to the top row's ends and meets the wire from P2's right end
    // to P3's left end, so P2 runs from the left column to the slider and P3 from the slider to
    // the right column. The bottom wires join the coil ends to the columns.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), w3 = PartWidth(c, 3);
    const double h1 = PartHeight(c, 1), h23 = Hmax(c, 2, 3);
    const double q = X + u / 4;
    const double yT = Mid(Y, h23), yB = Mid(Y + h23, h1);
    Wire(c, q, yT, q, yB);
    Wire(c, X + W - u / 4, yT, X + W - u / 4, yB);
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q, Y, w2, h23); };
    auto p1 = [&] { RheostatChild(c, q + w2, Y + h23, w1, h1); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q + w2 + w1, Y, w3, h23); };
    if (!c.mirror) {
        p2();
        p1();
        p3();
    } else {
        p3();
        p1();
        p2();
    }
    // Starts one pixel inside P2's right end (see Leads) and crosses P1's column to P3's left end.
    Wire(c, q + w2 - 1, yT, q + w2 + w1, yT);
    Wire(c, q, yB, q + w2, yB);
    Wire(c, X + W - u / 4, yB, q + w2 + w1, yB);
    const double sx = SliderX(c, q + w2, w1);
    Wire(c, sx, yT, sx, Y + h23);
    // These dots mark where the leads, drawn before this form by LeadsThenFormOrMirror, meet the
    // columns.
    Dot(c, q, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, sx, yT);
}

void SliderForkOneNeighbourUp(const LayoutContext& c) {
    // As in SliderForkDirectUp, but P2 now stands beside P1 in the bottom row, in a column shared
    // with P3 above it. P2 abuts P1's left coil end, so only the right side needs a bottom wire.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double w1 = PartWidth(c, 1), w4 = PartWidth(c, 4);
    const double h12 = Hmax(c, 1, 2), h34 = Hmax(c, 3, 4), w23 = Wmax(c, 2, 3);
    const double q = X + u / 4;
    const double yT = Mid(Y, h34), yB = Mid(Y + h34, h12);
    Wire(c, q, yT, q, yB);
    Wire(c, X + W - u / 4, yT, X + W - u / 4, yB);
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q, Y, w23, h34); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q, Y + h34, w23, h12); };
    auto p1 = [&] { RheostatChild(c, q + w23, Y + h34, w1, h12); };
    auto p4 = [&] { Child(c, 4, Entry::AsIs, q + w23 + w1, Y, w4, h34); };
    if (!c.mirror) {
        p3();
        p2();
        p1();
        p4();
    } else {
        p4();
        p1();
        p3();
        p2();
    }
    Wire(c, q + w23 - 1, yT, q + w23 + w1, yT);
    Wire(c, X + W - u / 4, yB, q + w23 + w1, yB);
    const double sx = SliderX(c, q + w23, w1);
    Wire(c, sx, yT, sx, Y + h34);
    Dot(c, q, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, sx, yT);
}

void SliderForkTwoNeighboursUp(const LayoutContext& c) {
    // P2, P1 and P3 abut across the whole bottom row, and the columns meet its outer ends at yB.
    // So besides the columns only the top wire and the slider drop are drawn. Heights are shared
    // by row and widths by column.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double w1 = PartWidth(c, 1);
    const double h123 = Hmax(c, 1, 2, 3), h45 = Hmax(c, 4, 5);
    const double w24 = Wmax(c, 2, 4), w35 = Wmax(c, 3, 5);
    const double q = X + u / 4;
    const double yT = Mid(Y, h45), yB = Mid(Y + h45, h123);
    Wire(c, q, yT, q, yB);
    Wire(c, X + W - u / 4, yT, X + W - u / 4, yB);
    auto p4 = [&] { Child(c, 4, Entry::AsIs, q, Y, w24, h45); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q, Y + h45, w24, h123); };
    auto p1 = [&] { RheostatChild(c, q + w24, Y + h45, w1, h123); };
    auto p5 = [&] { Child(c, 5, Entry::AsIs, q + w24 + w1, Y, w35, h45); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q + w24 + w1, Y + h45, w35, h123); };
    if (!c.mirror) {
        p4();
        p2();
        p1();
        p5();
        p3();
    } else {
        p5();
        p3();
        p1();
        p4();
        p2();
    }
    Wire(c, q + w24 - 1, yT, q + w24 + w1, yT);
    const double sx = SliderX(c, q + w24, w1);
    Wire(c, sx, yT, sx, Y + h45);
    Dot(c, q, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, sx, yT);
}

// ---- Two elements beyond the slider's neighbour O ----

// Columns: left (top part over an optional bottom part), O, the rheostat, right (top over
// an optional bottom part). Form ∨ is not a mirror: O keeps its place and way round left
// of the rheostat; only the outer columns change sides.
struct BeyondSliderPlan {
    // The top slots go to Child without a check, so only the bottom slots may be 0.
    int topLeft, bottomLeft, topRight, bottomRight;  // part numbers, 0 for none
    // Entry for the outer parts only; O and P1 are always placed AsIs.
    Entry entry;
    // The tag P1 is drawn with; form ∨ passes FlipSide of the element's tag.
    std::string side;
    // Left and right column widths, then top and bottom row heights. O's middle row takes P2's own
    // height.
    double wL, wR, hT, hB;
};

void DrawBeyondSlider(const LayoutContext& c, const BeyondSliderPlan& p) {
    // There are three rows. The outer top parts go in the first. O (P2) sits alone in the middle
    // row, in a column between the left column and P1's. The bottom row holds P1 and any bottom
    // parts. The top wire joins the top parts across O's and P1's columns, and O's left end hangs
    // from it. O's right end runs to the slider and down into P1. The bottom row joins P1's left
    // end to the bottom-left part, or else to the left column. P1's right end goes to the right
    // column unless a bottom-right part abuts it.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double w1 = PartWidth(c, 1), w2 = PartWidth(c, 2), h2 = PartHeight(c, 2);
    const double q = X + u / 4;
    const double yT = Mid(Y, p.hT), ym = Mid(Y + p.hT, h2), yb = Mid(Y + p.hT + h2, p.hB);
    Wire(c, q, yT, q, yb);
    Wire(c, X + W - u / 4, yT, X + W - u / 4, yb);
    Child(c, p.topLeft, p.entry, q, Y, p.wL, p.hT);
    if (p.bottomLeft) Child(c, p.bottomLeft, p.entry, q, Y + p.hT + h2, p.wL, p.hB);
    Child(c, 2, Entry::AsIs, q + p.wL, Y + p.hT, w2, h2);
    Child(c, 1, Entry::AsIs, q + p.wL + w2, Y + p.hT + h2, w1, p.hB, 0, p.side);
    Child(c, p.topRight, p.entry, q + p.wL + w2 + w1, Y, p.wR, p.hT);
    if (p.bottomRight) Child(c, p.bottomRight, p.entry, q + p.wL + w2 + w1, Y + p.hT + h2, p.wR, p.hB);
    Wire(c, q + p.wL - 1, yT, q + p.wL + w2 + w1, yT);
    Wire(c, q + p.wL, yT, q + p.wL, ym);
    const double sx = SliderX(c, q + p.wL + w2, w1);
    Polyline(c, {{q + p.wL + w2, ym}, {sx, ym}, {sx, Y + p.hT + h2}});
    if (p.bottomLeft)
        Wire(c, q + p.wL, yb, q + p.wL + w2, yb);
    else
        Wire(c, q, yb, q + p.wL + w2, yb);
    if (!p.bottomRight) Wire(c, X + W - u / 4, yb, q + p.wL + w2 + w1, yb);
    Dot(c, q, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, q + p.wL, yT);
}

// ---- Two elements at a coil end ----

void CoilEndForkDirectUp(const LayoutContext& c) {
    // P1 is on top; P2 sits below it in a column as wide as the wider of the two, and P3 is right
    // of P2 in the bottom row. Only the top row is inset, by v/8. The left column joins P1's left
    // end to P2's. The slider runs along the top of P1's box to the right column. P1's right coil
    // end drops to the dotted P2–P3 junction, so that end forks into P2 and P3.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const double h1 = PartHeight(c, 1), w3 = PartWidth(c, 3);
    const double w12 = Wmax(c, 1, 2), h23 = Hmax(c, 2, 3);
    const double q = X + u / 4, y1 = Mid(Y + v / 8, h1), yb = Mid(Y + v / 8 + h1, h23);
    Wire(c, q, y1, q, yb);
    Wire(c, X + W - u / 4, Y + v / 8, X + W - u / 4, yb);
    auto p1 = [&] { RheostatChild(c, q, Y + v / 8, w12, h1); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q, Y + v / 8 + h1, w12, h23); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q + w12, Y + v / 8 + h1, w3, h23); };
    if (!c.mirror) {
        p1();
        p2();
        p3();
    } else {
        p3();
        p1();
        p2();
    }
    // Runs at the top of P1's box, where the slider is entered; for a shorter pseudo element
    // RheostatChild carries the slider up to this line.
    Wire(c, SliderX(c, q, w12), Y + v / 8, X + W - u / 4, Y + v / 8);
    Wire(c, q + w12, y1, q + w12, yb);
    Dot(c, q, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, q + w12, yb);
}

void CoilEndForkEndNeighbourUp(const LayoutContext& c) {
    // P2 stands beside P1 in the top row, P3 under P2 in their shared column, and P4 under P1.
    // P2's right end abuts P1's left coil end. P3's right end, one pixel inside, runs under P1 to
    // the junction below P1's right coil end, where P4 starts and the drop from P1 arrives.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const double w1 = PartWidth(c, 1), w4 = PartWidth(c, 4);
    const double h12 = Hmax(c, 1, 2), h34 = Hmax(c, 3, 4), w23 = Wmax(c, 2, 3);
    const double q = X + u / 4, y1 = Mid(Y + v / 8, h12), yb = Mid(Y + v / 8 + h12, h34);
    Wire(c, q, y1, q, yb);
    Wire(c, X + W - u / 4, Y + v / 8, X + W - u / 4, yb);
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q, Y + v / 8 + h12, w23, h34); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q, Y + v / 8, w23, h12); };
    auto p1 = [&] { RheostatChild(c, q + w23, Y + v / 8, w1, h12); };
    auto p4 = [&] { Child(c, 4, Entry::AsIs, q + w23 + w1, Y + v / 8 + h12, w4, h34); };
    if (!c.mirror) {
        p3();
        p2();
        p1();
        p4();
    } else {
        p4();
        p1();
        p3();
        p2();
    }
    Wire(c, q + w23 - 1, yb, q + w23 + w1, yb);
    Wire(c, SliderX(c, q + w23, w1), Y + v / 8, X + W - u / 4, Y + v / 8);
    Wire(c, q + w23 + w1, y1, q + w23 + w1, yb);
    Dot(c, q, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, q + w23 + w1, yb);
}

void CoilEndForkSliderNeighbourUp(const LayoutContext& c) {
    // P2 has a top row of its own on the right. P1 sits below it on the left, in a column shared
    // with P3; P4 sits beside P3 under P2. The slider climbs to P2's row and runs to P2's left
    // end, and the right column brings P2's right end down to the bottom row. SideVertical joins
    // the left lead to P1's left end and to P3. P1's right end drops to the P3–P4 junction.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double h1 = PartHeight(c, 1), h2 = PartHeight(c, 2);
    const double w13 = Wmax(c, 1, 3), w24 = Wmax(c, 2, 4), h34 = Hmax(c, 3, 4);
    const double q = X + u / 4, ym = Mid(Y + h2, h1), yb = Mid(Y + h2 + h1, h34), yO = Mid(Y, h2);
    SideVertical(c, q, Y + h2, h1, yb);
    Wire(c, X + W - u / 4, yO, X + W - u / 4, yb);
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q, Y + h2 + h1, w13, h34); };
    auto p1 = [&] { RheostatChild(c, q, Y + h2, w13, h1); };
    auto p4 = [&] { Child(c, 4, Entry::AsIs, q + w13, Y + h2 + h1, w24, h34); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q + w13, Y, w24, h2); };
    if (!c.mirror) {
        p3();
        p1();
        p4();
        p2();
    } else {
        p4();
        p2();
        p1();
        p3();
    }
    const double sx = SliderX(c, q, w13);
    Polyline(c, {{sx, Y + h2}, {sx, yO}, {q + w13, yO}});
    Wire(c, q + w13, ym, q + w13, yb);
    // No dot at the left column here: SideVertical has already dotted it at M or at P1's end.
    Dot(c, X + W - u / 4, M);
    Dot(c, q + w13, yb);
}

void CoilEndForkTwoNeighboursUp(const LayoutContext& c) {
    // As in CoilEndForkSliderNeighbourUp, with P2 added left of P1 in P1's row and P4 under P2. P3
    // takes the top right and P5 the bottom right. The polyline from P4's right end, one pixel
    // inside, runs under P1 and up to its right coil end, and P5 starts at that junction.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double w1 = PartWidth(c, 1), h3 = PartHeight(c, 3);
    const double h12 = Hmax(c, 1, 2), h45 = Hmax(c, 4, 5);
    const double w24 = Wmax(c, 2, 4), w35 = Wmax(c, 3, 5);
    const double q = X + u / 4, ym = Mid(Y + h3, h12), yb = Mid(Y + h3 + h12, h45), yO = Mid(Y, h3);
    SideVertical(c, q, Y + h3, h12, yb);
    Wire(c, X + W - u / 4, yO, X + W - u / 4, yb);
    auto p4 = [&] { Child(c, 4, Entry::AsIs, q, Y + h3 + h12, w24, h45); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q, Y + h3, w24, h12); };
    auto p1 = [&] { RheostatChild(c, q + w24, Y + h3, w1, h12); };
    auto p5 = [&] { Child(c, 5, Entry::AsIs, q + w24 + w1, Y + h3 + h12, w35, h45); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q + w24 + w1, Y, w35, h3); };
    if (!c.mirror) {
        p4();
        p2();
        p1();
        p5();
        p3();
    } else {
        p5();
        p3();
        p1();
        p4();
        p2();
    }
    Polyline(c, {{q + w24 - 1, yb}, {q + w24 + w1, yb}, {q + w24 + w1, ym}});
    const double sx = SliderX(c, q + w24, w1);
    Polyline(c, {{sx, Y + h3}, {sx, yO}, {q + w24 + w1, yO}});
    Dot(c, X + W - u / 4, M);
    Dot(c, q + w24 + w1, yb);
}

// ---- Two elements beyond a coil end's neighbour N (P2) ----

void BeyondCoilEndDirectUp(const LayoutContext& c) {
    // P1 tops the middle column, with N (P2) below it in the same column and P3 and P4 on either
    // side in the bottom row. The left column runs to P1's left end across P3's column, and P1's
    // right end drops to N's right end. N's left end goes down to the bottom row, where it meets
    // P3's right end and runs under N to P4's left end. The slider joins the right column along
    // the top of P1's box.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const double h1 = PartHeight(c, 1), h2 = PartHeight(c, 2);
    const double w3 = PartWidth(c, 3), w4 = PartWidth(c, 4);
    const double w12 = Wmax(c, 1, 2), h34 = Hmax(c, 3, 4);
    const double q = X + u / 4, top = Y + v / 8, yb = Mid(top + h1 + h2, h34);
    const double y1 = Mid(top, h1), yN = Mid(top + h1, h2);
    Wire(c, q, y1, q, yb);
    Wire(c, X + W - u / 4, top, X + W - u / 4, yb);
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q, top + h1 + h2, w3, h34); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q + w3, top + h1, w12, h2); };
    auto p1 = [&] { RheostatChild(c, q + w3, top, w12, h1); };
    auto p4 = [&] { Child(c, 4, Entry::AsIs, q + w3 + w12, top + h1 + h2, w4, h34); };
    if (!c.mirror) {
        p3();
        p2();
        p1();
        p4();
    } else {
        p4();
        p2();
        p1();
        p3();
    }
    Wire(c, q, y1, q + w3, y1);
    Wire(c, X + W - u / 4, top, SliderX(c, q + w3, w12), top);
    Wire(c, q + w3 + w12, y1, q + w3 + w12, yN);
    Polyline(c, {{q + w3, yN}, {q + w3, yb}, {q + w3 + w12, yb}});
    Dot(c, q, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, q + w3, yb);
}

void BeyondCoilEndEndNeighbourUp(const LayoutContext& c) {
    // As in BeyondCoilEndDirectUp, but P3 now sits beside P1 in the top row, so the left column
    // reaches P1 through P3; P4 is under P3 and P5 takes the bottom right.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u, v = c.v;
    const double h2 = PartHeight(c, 2), w5 = PartWidth(c, 5);
    const double h13 = Hmax(c, 1, 3), h45 = Hmax(c, 4, 5);
    const double w34 = Wmax(c, 3, 4), w12 = Wmax(c, 1, 2);
    const double q = X + u / 4, top = Y + v / 8, yb = Mid(top + h13 + h2, h45);
    const double y1 = Mid(top, h13), yN = Mid(top + h13, h2);
    Wire(c, q, y1, q, yb);
    Wire(c, X + W - u / 4, top, X + W - u / 4, yb);
    auto p4 = [&] { Child(c, 4, Entry::AsIs, q, top + h13 + h2, w34, h45); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q, top, w34, h13); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q + w34, top + h13, w12, h2); };
    auto p1 = [&] { RheostatChild(c, q + w34, top, w12, h13); };
    auto p5 = [&] { Child(c, 5, Entry::AsIs, q + w34 + w12, top + h13 + h2, w5, h45); };
    if (!c.mirror) {
        p4();
        p3();
        p2();
        p1();
        p5();
    } else {
        p5();
        p2();
        p1();
        p4();
        p3();
    }
    Wire(c, SliderX(c, q + w34, w12), top, X + W - u / 4, top);
    Polyline(c, {{q + w34, yN}, {q + w34, yb}, {q + w34 + w12, yb}});
    Wire(c, q + w34 + w12, y1, q + w34 + w12, yN);
    Dot(c, q, M);
    Dot(c, X + W - u / 4, M);
    Dot(c, q + w34, yb);
}

void BeyondCoilEndSliderNeighbourUp(const LayoutContext& c) {
    // P3 has a top row of its own on the right. P1 and N follow in the middle column, and P4 and
    // P5 take the bottom corners. Through SideVertical and the wire across P4's column, the left
    // lead reaches P1's left end. The slider climbs to P3's row and runs right to P3's left end.
    // The right column brings P3's right end down to the bottom row.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double h1 = PartHeight(c, 1), h2 = PartHeight(c, 2), h3 = PartHeight(c, 3);
    const double w4 = PartWidth(c, 4);
    const double w12 = Wmax(c, 1, 2), w35 = Wmax(c, 3, 5), h45 = Hmax(c, 4, 5);
    const double q = X + u / 4, ym = Mid(Y + h3, h1), yb = Mid(Y + h3 + h1 + h2, h45);
    const double yO = Mid(Y, h3), yN = Mid(Y + h3 + h1, h2);
    SideVertical(c, q, Y + h3, h1, yb);
    Wire(c, q, ym, q + w4, ym);
    Wire(c, X + W - u / 4, yO, X + W - u / 4, yb);
    auto p4 = [&] { Child(c, 4, Entry::AsIs, q, Y + h3 + h1 + h2, w4, h45); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q + w4, Y + h3 + h1, w12, h2); };
    auto p1 = [&] { RheostatChild(c, q + w4, Y + h3, w12, h1); };
    auto p5 = [&] { Child(c, 5, Entry::AsIs, q + w4 + w12, Y + h3 + h1 + h2, w35, h45); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q + w4 + w12, Y, w35, h3); };
    if (!c.mirror) {
        p4();
        p2();
        p1();
        p5();
        p3();
    } else {
        p5();
        p3();
        p2();
        p1();
        p4();
    }
    Polyline(c, {{q + w4, yN}, {q + w4, yb}, {q + w4 + w12, yb}});
    const double sx = SliderX(c, q + w4, w12);
    Polyline(c, {{q + w4 + w12, yO}, {sx, yO}, {sx, Y + h3}});
    Wire(c, q + w4 + w12, ym, q + w4 + w12, yN);
    Dot(c, X + W - u / 4, M);
    Dot(c, q + w4, yb);
}

void BeyondCoilEndTwoNeighboursUp(const LayoutContext& c) {
    // P3 sits left of P1 in its row with P5 under it; P4 has a top row on the right and P6 takes
    // the bottom right. Through SideVertical, P3's left end takes the element's left end, and P3's
    // right end abuts P1's left coil end.
    const double X = c.X, Y = c.Y, W = c.W, M = c.M, u = c.u;
    const double h2 = PartHeight(c, 2), h4 = PartHeight(c, 4);
    const double h13 = Hmax(c, 1, 3), h56 = Hmax(c, 5, 6);
    const double w12 = Wmax(c, 1, 2), w35 = Wmax(c, 3, 5), w46 = Wmax(c, 4, 6);
    const double q = X + u / 4, ym = Mid(Y + h4, h13), yb = Mid(Y + h4 + h13 + h2, h56);
    const double yO = Mid(Y, h4), yN = Mid(Y + h4 + h13, h2);
    SideVertical(c, q, Y + h4, h13, yb);
    Wire(c, X + W - u / 4, yO, X + W - u / 4, yb);
    auto p5 = [&] { Child(c, 5, Entry::AsIs, q, Y + h4 + h13 + h2, w35, h56); };
    auto p3 = [&] { Child(c, 3, Entry::AsIs, q, Y + h4, w35, h13); };
    auto p2 = [&] { Child(c, 2, Entry::AsIs, q + w35, Y + h4 + h13, w12, h2); };
    auto p1 = [&] { RheostatChild(c, q + w35, Y + h4, w12, h13); };
    auto p6 = [&] { Child(c, 6, Entry::AsIs, q + w35 + w12, Y + h4 + h13 + h2, w46, h56); };
    auto p4 = [&] { Child(c, 4, Entry::AsIs, q + w35 + w12, Y, w46, h4); };
    if (!c.mirror) {
        p5();
        p3();
        p2();
        p1();
        p6();
        p4();
    } else {
        p6();
        p4();
        p2();
        p1();
        p5();
        p3();
    }
    Polyline(c, {{q + w35, yN}, {q + w35, yb}, {q + w35 + w12, yb}});
    const double sx = SliderX(c, q + w35, w12);
    Polyline(c, {{sx, Y + h4}, {sx, yO}, {q + w35 + w12, yO}});
    Wire(c, q + w35 + w12, ym, q + w35 + w12, yN);
    Dot(c, X + W - u / 4, M);
    Dot(c, q + w35, yb);
}

// Leads for any entry, then form ∧ or its mirror for "∧" and "∨".
void LeadsThenFormOrMirror(const LayoutContext& ctx, int parts, LayoutRoutine formUp) {
    // An undrawable element gets neither leads nor a form.
    if (!Drawable(ctx, parts)) return;
    Leads(ctx);
    DrawFormUpOrMirror(ctx, formUp);
}

}  // namespace

// A pixel past each end, in either form, so that the element meets its neighbours in a
// row whatever truncation lost on the way (see Leads).
static void EndPixels(const LayoutContext& ctx) {
    // Serves the layouts whose forms draw their own leads, ending at X and X + W. It adds a pixel
    // on the left from X − 1 and one on the right to X + W + 1, the same overlap Leads gives on
    // the right.
    if (ctx.entrySuffix != "∧" && ctx.entrySuffix != "∨") return;
    Wire(ctx, ctx.X - 1, ctx.M, ctx.X, ctx.M);
    Wire(ctx, ctx.X + ctx.W, ctx.M, ctx.X + ctx.W + 1, ctx.M);
}

void LayoutRheostatSliderLoop(const LayoutContext& ctx) {
    // The form draws both leads itself, so EndPixels follows the form and Leads is not called.
    if (!Drawable(ctx, 2)) return;
    DrawFormUpOrMirror(ctx, SliderLoopUp);
    EndPixels(ctx);
}

void LayoutRheostatSliderAbove(const LayoutContext& ctx) {
    if (!Drawable(ctx, 2)) return;
    const double u = ctx.u;
    // The same two wires that Leads draws, laid before the form for any entry.
    Wire(ctx, ctx.X, ctx.M, ctx.X + u / 4, ctx.M);
    Wire(ctx, ctx.X + ctx.W - u / 4, ctx.M, ctx.X + ctx.W + 1, ctx.M);
    DrawFormUpOrMirror(ctx, SliderAboveUp);
}

void LayoutRheostatSectionBridged(const LayoutContext& ctx) {
    if (!Drawable(ctx, 2)) return;
    DrawFormUpOrMirror(ctx, SectionBridgedUp);
    EndPixels(ctx);
}

void LayoutRheostatTwoNeighbours(const LayoutContext& ctx) {
    if (!Drawable(ctx, 3)) return;
    DrawFormUpOrMirror(ctx, TwoNeighboursUp);
    EndPixels(ctx);
}

void LayoutRheostatBetweenNeighbours(const LayoutContext& ctx) {
    if (!Drawable(ctx, 3)) return;
    DrawFormUpOrMirror(ctx, BetweenNeighboursUp);
    EndPixels(ctx);
}

void LayoutSliderForkDirect(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 3, SliderForkDirectUp);
}

void LayoutSliderForkOneNeighbour(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 4, SliderForkOneNeighbourUp);
}

void LayoutSliderForkTwoNeighbours(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 5, SliderForkTwoNeighboursUp);
}

void LayoutBeyondSliderDirect(const LayoutContext& ctx) {
    // There are no bottom neighbours here, so the bottom row is P1's own height and both bottom
    // corners stay empty. Form ∨ swaps the outer parts and their widths, reverses their entry and
    // flips P1's tag instead of mirroring. Any other entry gets only the leads.
    if (!Drawable(ctx, 4)) return;
    Leads(ctx);
    const double w3 = PartWidth(ctx, 3), w4 = PartWidth(ctx, 4), h34 = Hmax(ctx, 3, 4);
    const double h1 = PartHeight(ctx, 1);
    if (ctx.entrySuffix == "∧")
        DrawBeyondSlider(ctx, {3, 0, 4, 0, Entry::AsIs, ctx.tag, w3, w4, h34, h1});
    else if (ctx.entrySuffix == "∨")
        DrawBeyondSlider(ctx, {4, 0, 3, 0, Entry::Reversed, FlipSide(ctx.tag), w4, w3, h34, h1});
}

void LayoutBeyondSliderOneNeighbour(const LayoutContext& ctx) {
    // P3 goes under P4, on whichever side P4 is: bottom left in ∧, bottom right in ∨. It shares
    // the bottom row with P1, whose height it helps set.
    if (!Drawable(ctx, 5)) return;
    Leads(ctx);
    const double w34 = Wmax(ctx, 3, 4), w5 = PartWidth(ctx, 5);
    const double h45 = Hmax(ctx, 4, 5), h13 = Hmax(ctx, 1, 3);
    if (ctx.entrySuffix == "∧")
        DrawBeyondSlider(ctx, {4, 3, 5, 0, Entry::AsIs, ctx.tag, w34, w5, h45, h13});
    else if (ctx.entrySuffix == "∨")
        DrawBeyondSlider(ctx, {5, 0, 4, 3, Entry::Reversed, FlipSide(ctx.tag), w5, w34, h45, h13});
}

void LayoutBeyondSliderTwoNeighbours(const LayoutContext& ctx) {
    // Both bottom corners are filled: ∧ puts P5 over P3 on the left and P6 over P4 on the right,
    // and ∨ does the reverse. The bottom row is as tall as the tallest of P1, P3 and P4.
    if (!Drawable(ctx, 6)) return;
    Leads(ctx);
    const double w35 = Wmax(ctx, 3, 5), w46 = Wmax(ctx, 4, 6);
    const double h56 = Hmax(ctx, 5, 6), h134 = Hmax(ctx, 1, 3, 4);
    if (ctx.entrySuffix == "∧")
        DrawBeyondSlider(ctx, {5, 3, 6, 4, Entry::AsIs, ctx.tag, w35, w46, h56, h134});
    else if (ctx.entrySuffix == "∨")
        DrawBeyondSlider(ctx, {6, 4, 5, 3, Entry::Reversed, FlipSide(ctx.tag), w46, w35, h56, h134});
}

void LayoutCoilEndForkDirect(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 3, CoilEndForkDirectUp);
}

void LayoutCoilEndForkEndNeighbour(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 4, CoilEndForkEndNeighbourUp);
}

void LayoutCoilEndForkSliderNeighbour(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 4, CoilEndForkSliderNeighbourUp);
}

void LayoutCoilEndForkTwoNeighbours(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 5, CoilEndForkTwoNeighboursUp);
}

void LayoutBeyondCoilEndDirect(const LayoutContext& ctx) {
    // N is P2 and the two elements come after it, so this form needs four parts; each neighbour
    // added below raises the count by one.
    LeadsThenFormOrMirror(ctx, 4, BeyondCoilEndDirectUp);
}

void LayoutBeyondCoilEndEndNeighbour(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 5, BeyondCoilEndEndNeighbourUp);
}

void LayoutBeyondCoilEndSliderNeighbour(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 5, BeyondCoilEndSliderNeighbourUp);
}

void LayoutBeyondCoilEndTwoNeighbours(const LayoutContext& ctx) {
    LeadsThenFormOrMirror(ctx, 6, BeyondCoilEndTwoNeighboursUp);
}
