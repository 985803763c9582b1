// Rheostat pair layouts with A above B in one column, their coil ends joined directly or
// through a link element. One plan: the elements at the sliders in a column at the left
// (one above A's row, one below B's row), the link element in B's row between that column
// and B, the elements at the free coil ends at the right of A's row and of B's row, and two
// buses a quarter unit inside the box's edges. Where neither the top nor the bottom row is
// present, a margin of v/8 takes its place and the columns start half a unit inside the
// box. Form ∨ is the mirror of form ∧ with the children in the member's own order.
#include <algorithm>

#include "schematic/drawing/pair_layouts/kit_members.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/drawing/pair_layouts/join_member_tables.h"

namespace {

using pair_tables::ColumnMember;

constexpr double kTolerance = 1e-7;

bool Greater(double a, double b) { return a - b > kTolerance; }
bool AtLeast(double a, double b) { return a - b >= -kTolerance; }

// The right bus from the middle of A's row (offset ya from the top) to the middle of B's
// row (yb), and its junction dot.
enum class Bus { Fixed, TwoCase, ThreeCase };

void RightBus(const LayoutContext& ctx, Bus bus, double xR, double ya, double yb, bool wire) {
    const double Y = ctx.Y, H = ctx.H, M = ctx.M;
    const double yA = Y + ya, yB = Y + yb;
    if (wire) {
        if (bus == Bus::Fixed)
            Wire(ctx, xR, yA, xR, yB);
        else if (bus == Bus::TwoCase)
            Greater(ya, H / 2) ? Wire(ctx, xR, M, xR, yB) : Wire(ctx, xR, yA, xR, yB);
        else if (!AtLeast(ya, H / 2) && Greater(yb, H / 2))
            Wire(ctx, xR, yA, xR, yB);
        else if (AtLeast(ya, H / 2))
            Wire(ctx, xR, M, xR, yB);
        else
            Wire(ctx, xR, yA, xR, M);
        return;
    }
    if (bus != Bus::Fixed && Greater(ya, H / 2))
        Dot(ctx, xR, yA);
    else if (bus == Bus::ThreeCase && !AtLeast(yb, H / 2))
        Dot(ctx, xR, yB);
    else
        Dot(ctx, xR, M);
}

void DrawOrder(const LayoutContext& ctx, const int8_t* order,
               void (*draw)(const LayoutContext&, int, const void*), const void* data) {
    for (const int8_t* k = order; k < order + 7 && *k; ++k) draw(ctx, *k, data);
}

struct Place {
    double x = 0, y = 0, w = 0, h = 0;
    int flipped = 0;
    const std::string* side = nullptr;
};

void DrawPlaced(const LayoutContext& ctx, int k, const void* data) {
    const Place& p = static_cast<const Place*>(data)[k];
    Child(ctx, k, Entry::AsIs, p.x, p.y, p.w, p.h, p.flipped, p.side ? *p.side : std::string());
}

// "ω": A stands above the link element, B to the right of it.
void DrawLinkBelowA(const LayoutContext& ctx, const ColumnMember& m, const int8_t* order) {
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, M = ctx.M;
    const double u = ctx.u, v = ctx.v;
    const int b = m.parts;
    const double w12 = std::max(PartWidth(ctx, 1), PartWidth(ctx, m.link));
    const double w3 = PartWidth(ctx, b), h1 = PartHeight(ctx, 1);
    const double h23 = std::max(PartHeight(ctx, m.link), PartHeight(ctx, b));
    const double xL = X + u / 4, xR = X + W - u / 4, x1 = X + u / 2;
    const double ya = v / 8 + h1 / 2, yb = v / 8 + h1 + h23 / 2;
    const double yBs = SliderY(ctx, Y + v / 8 + h1, h23, 1);  // B's slider, B upside down

    Wire(ctx, X, M, xL, M);
    Wire(ctx, X + W, M, xR, M);
    Wire(ctx, xL, Y + v / 8, xL, yBs);
    RightBus(ctx, Bus::Fixed, xR, ya, yb, true);
    Place places[8];
    places[1] = {x1, Y + v / 8, w12, h1, 0, &ctx.tag1};
    places[m.link] = {x1, Y + v / 8 + h1, w12, h23};
    places[b] = {x1 + w12, Y + v / 8 + h1, w3, h23, 1, &ctx.tag2};
    DrawOrder(ctx, order, DrawPlaced, places);
    Wire(ctx, xL, Y + v / 8, SliderX(ctx, x1, w12), Y + v / 8);
    Wire(ctx, x1 + w12, Y + ya, xR, Y + ya);
    Wire(ctx, x1, Y + ya, x1, Y + yb);
    Wire(ctx, xL, yBs, SliderX(ctx, x1 + w12, w3), yBs);
    Dot(ctx, xL, M);
    RightBus(ctx, Bus::Fixed, xR, ya, yb, false);
}

void DrawColumns(const LayoutContext& ctx, const ColumnMember& m, const int8_t* order) {
    if (m.link && !m.top && !m.bottom && !m.coilA && !m.coilB) {
        DrawLinkBelowA(ctx, m, order);
        return;
    }
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M;
    const double u = ctx.u, v = ctx.v;
    const int a = 1, b = m.parts;
    auto width = [&](int k) -> double { return k ? PartWidth(ctx, k) : 0.0; };
    auto height = [&](int k) -> double { return k ? PartHeight(ctx, k) : 0.0; };

    const double hTop = height(m.top), hBottom = height(m.bottom);
    const double wLeft = std::max(width(m.top), width(m.bottom));
    const double wLink = width(m.link);
    const double wColumn = std::max(width(a), width(b));
    const double wRight = std::max(width(m.coilA), width(m.coilB));
    const double hRowA = std::max(height(a), height(m.coilA));
    const double hRowB = std::max({height(b), height(m.link), height(m.coilB)});

    const double xL = X + u / 4, xR = X + W - u / 4;
    const bool leftColumn = m.top || m.bottom;
    const double x0 = leftColumn ? xL + wLeft : X + u / 2;  // the link column's left edge
    const double x1 = x0 + wLink, xc = SliderX(ctx, x1, wColumn), x2 = x1 + wColumn;
    const double topOfA = m.top ? hTop : v / 8;  // offsets from the box's top
    const double ya = topOfA + hRowA / 2, yb = topOfA + hRowA + hRowB / 2;
    const double yA = Y + ya, yB = Y + yb;
    const double yE = Y + topOfA + hRowA + hRowB;
    const double yBs = SliderY(ctx, Y + topOfA + hRowA, hRowB, 1);  // B's slider, B upside down
    const Bus bus = m.bottom ? Bus::ThreeCase : m.top ? Bus::TwoCase : Bus::Fixed;

    Wire(ctx, X, M, xL, M);
    Wire(ctx, X + W, M, xR, M);
    Wire(ctx, xL, m.top ? Y + hTop / 2 : Y + v / 8, xL, m.bottom ? Y + H - hBottom / 2 : yBs);
    RightBus(ctx, bus, xR, ya, yb, true);

    Place places[8];
    if (m.top) places[m.top] = {xL, Y, wLeft, hTop};
    if (m.bottom) places[m.bottom] = {xL, yE, wLeft, hBottom};
    places[a] = {x1, Y + topOfA, wColumn, hRowA, 0, &ctx.tag1};
    if (m.coilA) places[m.coilA] = {x2, Y + topOfA, wRight, hRowA};
    if (m.link) places[m.link] = {x0, Y + topOfA + hRowA, wLink, hRowB};
    places[b] = {x1, Y + topOfA + hRowA, wColumn, hRowB, 1, &ctx.tag2};
    if (m.coilB) places[m.coilB] = {x2, Y + topOfA + hRowA, wRight, hRowB};
    DrawOrder(ctx, order, DrawPlaced, places);

    // The joined coil ends, at the left ends of A's and B's boxes.
    if (m.link) {
        Wire(ctx, x0, yA, x1, yA);
        Wire(ctx, x0, yA, x0, yB);
    } else {
        Wire(ctx, x1, yA, x1, yB);
    }
    // A's slider, from the element above it or from the top of the left bus.
    if (m.top) {
        Wire(ctx, x0, Y + hTop / 2, xc, Y + hTop / 2);
        Wire(ctx, xc, Y + hTop / 2, xc, Y + hTop);
    } else {
        Wire(ctx, xL, Y + v / 8, xc, Y + v / 8);
    }
    // B's slider, from the element below it or from the bottom of the left bus.
    if (m.bottom) {
        const double y4 = yE + hBottom / 2;
        Wire(ctx, x0, y4, xc, y4);
        Wire(ctx, xc, yBs, xc, y4);
    } else {
        Wire(ctx, xL, yBs, xc, yBs);
    }
    // A row whose right-hand part stops short of the right bus.
    if (m.coilA && !m.coilB) Wire(ctx, x2, yB, xR, yB);
    if (m.coilB && !m.coilA) Wire(ctx, x2, yA, xR, yA);
    Dot(ctx, xL, M);
    RightBus(ctx, bus, xR, ya, yb, false);
}

}  // namespace

void LayoutColumnPair(const LayoutContext& ctx) {
    const ColumnMember* m = FindPairMember(pair_tables::kColumnMembers, ctx);
    if (!m || !HasParts(ctx, m->parts)) return;
    if (ctx.entrySuffix == "∧")
        DrawColumns(ctx, *m, m->orderUp);
    else if (ctx.entrySuffix == "∨")
        DrawColumns(Mirrored(ctx), *m, m->orderDown);
}
