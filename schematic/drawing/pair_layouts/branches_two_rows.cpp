// Rheostat-pair layouts in two rows: the branch of A on top, the branch of B below, A
// flipped directly above B so that their sliders meet on the line between the rows. Each
// branch may hold a neighbour on either side of its rheostat; one scheme draws every
// member from the places of its neighbours.
#include "schematic/drawing/pair_layouts/kit_form.h"
#include "schematic/drawing/pair_layouts/layouts.h"

using namespace pair_form;

namespace {

struct TwoRowMember {
    int parts;  // P1 is A, the last part B
    // The neighbours' part numbers by place; 0 where the place is empty.
    int topLeft, topRight, bottomLeft, bottomRight;
    std::vector<int> mirroredOrder;  // the children of form ∨ in drawing order
};

const TwoRowMember kRowsA = {3, 2, 0, 0, 0, {2, 1, 3}};
const TwoRowMember kRowsBe = {4, 2, 3, 0, 0, {3, 1, 2, 4}};
const TwoRowMember kRowsVe = {4, 2, 0, 3, 0, {1, 2, 4, 3}};
const TwoRowMember kRowsGhe = {4, 2, 0, 0, 3, {1, 2, 4, 3}};
const TwoRowMember kRowsDe = {5, 2, 3, 4, 0, {3, 1, 2, 5, 4}};
const TwoRowMember kRowsIe = {6, 2, 3, 4, 5, {3, 1, 2, 5, 6, 4}};

std::vector<int> Present(std::initializer_list<int> parts) {
    std::vector<int> out;
    for (int k : parts)
        if (k > 0) out.push_back(k);
    return out;
}

// Form ∧: columns left neighbours, rheostats, right neighbours; each child fills the box
// of its row and column. A row without a neighbour on a side where the other row has one
// is joined to that side's rail by a wire.
void TwoRowsUp(const LayoutContext& c, const TwoRowMember& m) {
    const double X = c.X, Y = c.Y, W = c.W, q = c.u / 4.0;
    const int a = 1, b = m.parts;
    // A column without a neighbour is 0 wide.
    const double wL = WidestOf(c, Present({m.topLeft, m.bottomLeft}));
    const double wE = WidestOf(c, Present({m.topRight, m.bottomRight}));
    const double wR = WidestOf(c, {a, b});
    const double hT = TallestOf(c, Present({a, m.topLeft, m.topRight}));
    const double hB = TallestOf(c, Present({b, m.bottomLeft, m.bottomRight}));
    const double topMid = Y + hT / 2, bottomMid = Y + hT + hB / 2;
    PairForm f(c);
    f.Wire(X + q, topMid, X + q, bottomMid);
    f.Wire(X + W - q, topMid, X + W - q, bottomMid);
    if (m.topLeft) f.Child(m.topLeft, X + q, Y, wL, hT);
    f.Child(a, X + q + wL, Y, wR, hT, 1, c.tag1);
    if (m.topRight) f.Child(m.topRight, X + q + wL + wR, Y, wE, hT);
    if (m.bottomLeft) f.Child(m.bottomLeft, X + q, Y + hT, wL, hB);
    f.Child(b, X + q + wL, Y + hT, wR, hB, 0, c.tag2);
    if (m.bottomRight) f.Child(m.bottomRight, X + q + wL + wR, Y + hT, wE, hB);
    if (m.topLeft && !m.bottomLeft) f.Wire(X + q, bottomMid, X + q + wL, bottomMid);
    if (m.bottomLeft && !m.topLeft) f.Wire(X + q, topMid, X + q + wL, topMid);
    if (m.topRight && !m.bottomRight) f.Wire(X + W - q, bottomMid, X + W - q - wE, bottomMid);
    if (m.bottomRight && !m.topRight) f.Wire(X + W - q, topMid, X + W - q - wE, topMid);
    f.Draw(m.mirroredOrder);
    Dot(c, X + q, c.M);
    Dot(c, X + W - q, c.M);
}

template <const TwoRowMember& member>
void MemberUp(const LayoutContext& c) {
    TwoRowsUp(c, member);
}

template <const TwoRowMember& member>
void DrawMember(const LayoutContext& ctx) {
    LeadsThenForm(ctx, member.parts, MemberUp<member>);
}

}  // namespace

void LayoutPairRowsA(const LayoutContext& ctx) { DrawMember<kRowsA>(ctx); }
void LayoutPairRowsBe(const LayoutContext& ctx) { DrawMember<kRowsBe>(ctx); }
void LayoutPairRowsVe(const LayoutContext& ctx) { DrawMember<kRowsVe>(ctx); }
void LayoutPairRowsGhe(const LayoutContext& ctx) { DrawMember<kRowsGhe>(ctx); }
void LayoutPairRowsDe(const LayoutContext& ctx) { DrawMember<kRowsDe>(ctx); }
void LayoutPairRowsIe(const LayoutContext& ctx) { DrawMember<kRowsIe>(ctx); }
