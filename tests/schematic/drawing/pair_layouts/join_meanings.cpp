// What the rheostat-pair glyphs of the coils in series, of joined and linked coil ends,
// of the sliders as terminals and of joined and crossed sliders mean: which terminals of
// A, B and their neighbours each node joins, in the terms of the reduction that builds
// them (form ∧: the element's "∧" terminal on node up, its "∨" terminal on node down).
#include "schematic/drawing/layout_check.h"
#include "schematic/drawing/layouts.h"
#include "schematic/drawing/pair_layouts/kit_members.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/drawing/pair_layouts/join_member_tables.h"

namespace {

// A three-terminal part whose coil end named by the side tag ("左": "○") lies at the left
// in form ∧.
void Rheostat(MeaningContext& m, int k, const std::string& side, int left, int slider, int right) {
    const bool circleLeft = side != "右";
    m.Three(m.P(k), circleLeft ? left : right, slider, circleLeft ? right : left);
}

// A two-terminal part between two nodes, or a direct join when the place is empty.
int Through(MeaningContext& m, int k, int from) {
    if (!k) return from;
    const int to = m.Node();
    m.Two(m.P(k), from, to);
    return to;
}
void Between(MeaningContext& m, int k, int a, int b) {
    if (k)
        m.Two(m.P(k), a, b);
    else
        m.Join(a, b);
}

template <typename Member, size_t N>
const Member* Find(const Member (&table)[N], const std::string& glyph) {
    for (const Member& x : table)
        if (glyph == x.glyph) return &x;
    return nullptr;
}

// Along the coils: ∧, Nl, A, Nm, B, Nr, ∨; B's slider, Nt, ∧; A's slider, Nb, ∨.
void SeriesMeaning(MeaningContext& m) {
    const auto* s = Find(pair_tables::kSeriesMembers, m.glyph);
    const int aLeft = Through(m, s->nl, m.up);
    const int aRight = m.Node(), bLeft = m.Node(), bRight = m.Node();
    const int aSlider = m.Node(), bSlider = m.Node();
    Between(m, s->nm, aRight, bLeft);
    Between(m, s->nr, bRight, m.down);
    Between(m, s->nb, aSlider, m.down);
    Between(m, s->nt, m.up, bSlider);
    Rheostat(m, s->a, m.tag1, aLeft, aSlider, aRight);
    Rheostat(m, s->b, m.tag2, bLeft, bSlider, bRight);
}

// ∧ joins A's slider and B's left coil end; B's right coil end, N, A's left coil end; A's
// right coil end and B's slider join ∨. N's text is its terminal at B.
void SeriesReversedMeaning(MeaningContext& m) {
    const int aLeft = m.Node(), bRight = m.Node();
    m.Two(m.P(2), bRight, aLeft);
    Rheostat(m, 1, m.tag1, aLeft, m.up, m.down);
    Rheostat(m, 3, m.tag2, m.up, m.down, bRight);
}

// The sliders through the elements at them (far ends written) to ∧; the free coil ends
// through the elements at them (near ends written) to ∨; the joined coil ends directly or
// through the link element (written at A).
void ColumnMeaning(MeaningContext& m) {
    const auto* c = Find(pair_tables::kColumnMembers, m.glyph);
    const int aSlider = m.Node(), bSlider = m.Node();
    Between(m, c->top, m.up, aSlider);
    Between(m, c->bottom, m.up, bSlider);
    const int aFree = m.Node(), bFree = m.Node();
    Between(m, c->coilA, aFree, m.down);
    Between(m, c->coilB, bFree, m.down);
    const int aLinked = m.Node(), bLinked = m.Node();
    Between(m, c->link, aLinked, bLinked);
    Rheostat(m, 1, m.tag1, aLinked, aSlider, aFree);
    Rheostat(m, c->parts, m.tag2, bLinked, bSlider, bFree);
}

// ∧ is A's slider, ∨ B's slider; the cross element joins the left and the right coil
// node; A's coil ends reach them directly or through the elements at them.
void SliderTerminalMeaning(MeaningContext& m) {
    const auto* s = Find(pair_tables::kSliderTerminalMembers, m.glyph);
    const int left = m.Node(), right = m.Node();
    m.Two(m.P(2), left, right);
    const int aLeft = m.Node(), aRight = m.Node();
    Between(m, s->left, left, aLeft);
    Between(m, s->right, aRight, right);
    Rheostat(m, 1, m.tag1, aLeft, m.up, aRight);
    Rheostat(m, s->parts, m.tag2, left, m.down, right);
}

// As above, with elements at B's left coil end (P5) and, in the seven-part member, at its
// right coil end (P6).
void SliderTerminalCornerMeaning(MeaningContext& m) {
    const int n = m.PartCount();
    const int left = m.Node(), right = m.Node();
    m.Two(m.P(2), left, right);
    const int aLeft = m.Node(), aRight = m.Node(), bLeft = m.Node();
    m.Two(m.P(3), left, aLeft);
    m.Two(m.P(4), aRight, right);
    m.Two(m.P(5), left, bLeft);
    const int bRight = n == 7 ? m.Node() : right;
    if (n == 7) m.Two(m.P(6), bRight, right);
    Rheostat(m, 1, m.tag1, aLeft, m.up, aRight);
    Rheostat(m, n, m.tag2, bLeft, m.down, bRight);
}

// ∧ is A's slider, ∨ B's outer end. A between the left and the right node, with L and
// Rt in series at its ends; P2 across the two nodes; B's inner end to the left node
// (through D), its slider to the right node (through Q).
void SliderToCoilMeaning(MeaningContext& m) {
    const auto* s = Find(pair_tables::kSliderToCoilMembers, m.glyph);
    const int left = m.Node(), right = m.Node();
    m.Two(m.P(2), left, right);
    const int aLeft = m.Node(), aRight = m.Node(), bInner = m.Node(), bSlider = m.Node();
    Between(m, s->l, left, aLeft);
    Between(m, s->rt, aRight, right);
    Between(m, s->d, left, bInner);
    Between(m, s->q, right, bSlider);
    Rheostat(m, 1, m.tag1, aLeft, m.up, aRight);
    Rheostat(m, s->parts, m.tag2, bInner, bSlider, m.down);
}

// ∧ is A's outer end, ∨ B's outer end; the sliders are joined, through upper-A and
// upper-B, and the inner ends, through lower-A and lower-B; P2 from the slider join to
// the end join.
void JoinedSliderMeaning(MeaningContext& m) {
    const auto* s = Find(pair_tables::kJoinedSliderMembers, m.glyph);
    const int sliders = m.Node(), ends = m.Node();
    m.Two(m.P(2), sliders, ends);
    const int aSlider = m.Node(), bSlider = m.Node(), aInner = m.Node(), bInner = m.Node();
    Between(m, s->upperA, aSlider, sliders);
    Between(m, s->upperB, sliders, bSlider);
    Between(m, s->lowerA, aInner, ends);
    Between(m, s->lowerB, ends, bInner);
    Rheostat(m, 1, m.tag1, m.up, aSlider, aInner);
    Rheostat(m, s->parts, m.tag2, bInner, bSlider, m.down);
}

// ∧ is A's outer end, ∨ B's outer end; A's inner end meets B's slider (upper join, through
// upper-A and middle-B), A's slider meets B's inner end (lower join, through middle-A and
// lower-B); P2 from the lower join to the upper join.
void CrossedMeaning(MeaningContext& m) {
    const auto* c = Find(pair_tables::kCrossedMembers, m.glyph);
    const int upper = m.Node(), lower = m.Node();
    m.Two(m.P(2), lower, upper);
    const int aSlider = m.Node(), bSlider = m.Node(), aInner = m.Node(), bInner = m.Node();
    Between(m, c->upperA, aInner, upper);
    Between(m, c->middleB, upper, bSlider);
    Between(m, c->middleA, aSlider, lower);
    Between(m, c->lowerB, lower, bInner);
    Rheostat(m, 1, m.tag1, m.up, aSlider, aInner);
    Rheostat(m, c->parts, m.tag2, bInner, bSlider, m.down);
}

template <typename Member, size_t N>
bool RegisterAll(const Member (&table)[N], GlyphMeaning meaning) {
    for (const Member& x : table) RegisterGlyphMeaning(x.glyph, meaning);
    return true;
}

// The one glyph of its own layout routine.
bool RegisterByRoutine(LayoutRoutine routine, GlyphMeaning meaning) {
    for (int i = 0; i < GlyphLayoutCount(); ++i)
        if (GlyphLayouts()[i].draw == routine) RegisterGlyphMeaning(GlyphLayouts()[i].glyph, meaning);
    return true;
}

const bool kRegistered = RegisterByRoutine(LayoutSeriesPairReversed, SeriesReversedMeaning) &&
                         RegisterAll(pair_tables::kSeriesMembers, SeriesMeaning) &&
                         RegisterAll(pair_tables::kColumnMembers, ColumnMeaning) &&
                         RegisterAll(pair_tables::kSliderTerminalMembers, SliderTerminalMeaning) &&
                         RegisterAll(pair_tables::kBottomCornerMembers, SliderTerminalCornerMeaning) &&
                         RegisterAll(pair_tables::kSliderToCoilMembers, SliderToCoilMeaning) &&
                         RegisterAll(pair_tables::kJoinedSliderMembers, JoinedSliderMeaning) &&
                         RegisterAll(pair_tables::kCrossedMembers, CrossedMeaning);

}  // namespace
