// What the elements built around one rheostat mean, read from the rewrites that build
// them, not from their layouts. P1 is the rheostat by the terminal of its first joint: for
// "○" and "●" that terminal (A) takes the element's "∧" place or holds the neighbour that
// reaches it, and the other coil end is B. The fork node of two branches is a node inside
// the element, as is the node of each neighbour alone with its rheostat terminal.
#include "layout_check.h"
#include "platform/text.h"

namespace {

// The rheostat P1 with its first-joint coil end A, the slider and the other coil end B on
// these nodes.
void Rheostat(MeaningContext& m, int a, int slider, int b) {
    if (EndsWith(m.P(1), "●"))
        m.Three(m.P(1), b, slider, a);
    else
        m.Three(m.P(1), a, slider, b);
}

// α: the slider at "∧"; P2 the neighbour at the coil end C, whose far end meets the other
// coil end at "∨". With the tag "右" C is "○" (the left neighbour), with "左" it is "●".
void SliderLoop(MeaningContext& m) {
    const int c = m.Node();
    m.Two(m.P(2), c, m.down);
    if (m.tag == "右")
        m.Three(m.P(1), c, m.up, m.down);
    else
        m.Three(m.P(1), m.down, m.up, c);
}

// ε: A at "∧", B at "∨"; the slider's neighbour P2 reaches B's node.
void SliderAbove(MeaningContext& m) {
    const int s = m.Node();
    Rheostat(m, m.up, s, m.down);
    m.Two(m.P(2), s, m.down);
}

// γ: A at "∧", the slider at "∨"; the neighbour P2 at B reaches the slider's node.
void SectionBridged(MeaningContext& m) {
    const int b = m.Node();
    Rheostat(m, m.up, m.down, b);
    m.Two(m.P(2), b, m.down);
}

// ζ: A at "∧"; the neighbour P2 at B and the slider's neighbour P3 meet at "∨".
void TwoNeighbours(MeaningContext& m) {
    const int b = m.Node(), s = m.Node();
    Rheostat(m, m.up, s, b);
    m.Two(m.P(2), b, m.down);
    m.Two(m.P(3), s, m.down);
}

// β: the slider at "∧"; P2 is far(P), the left neighbour written by its far end, which
// meets far(Q) at "∨"; P3 is the right neighbour Q.
void BetweenNeighbours(MeaningContext& m) {
    const int left = m.Node(), right = m.Node();
    m.Two(m.P(2), m.down, left);
    m.Two(m.P(3), right, m.down);
    if (m.tag == "右")
        m.Three(m.P(1), right, m.up, left);
    else
        m.Three(m.P(1), left, m.up, right);
}

// ☆: the fork at the slider; far(R) (P2) meets A at "∧", S (P3) reaches B at "∨".
void SliderForkDirect(MeaningContext& m) {
    const int fork = m.Node();
    Rheostat(m, m.up, fork, m.down);
    m.Two(m.P(2), m.up, fork);
    m.Two(m.P(3), fork, m.down);
}

// △: A's neighbour (P2, by its far end) and far(R) (P3) meet at "∧"; S (P4) reaches B.
void SliderForkOneNeighbour(MeaningContext& m) {
    const int a = m.Node(), fork = m.Node();
    Rheostat(m, a, fork, m.down);
    m.Two(m.P(2), m.up, a);
    m.Two(m.P(3), m.up, fork);
    m.Two(m.P(4), fork, m.down);
}

// ◇: far(P) (P2) and far(R) (P4) at "∧"; Q (P3) and S (P5) reach "∨".
void SliderForkTwoNeighbours(MeaningContext& m) {
    const int a = m.Node(), b = m.Node(), fork = m.Node();
    Rheostat(m, a, fork, b);
    m.Two(m.P(2), m.up, a);
    m.Two(m.P(3), b, m.down);
    m.Two(m.P(4), m.up, fork);
    m.Two(m.P(5), fork, m.down);
}

// ★ ▲ ◆: as ☆ △ ◇ with the slider's neighbour O (P2, by its far end) between the slider
// and the fork.
void BeyondSliderDirect(MeaningContext& m) {
    const int slider = m.Node(), fork = m.Node();
    Rheostat(m, m.up, slider, m.down);
    m.Two(m.P(2), fork, slider);
    m.Two(m.P(3), m.up, fork);
    m.Two(m.P(4), fork, m.down);
}

void BeyondSliderOneNeighbour(MeaningContext& m) {
    const int slider = m.Node(), fork = m.Node(), a = m.Node();
    Rheostat(m, a, slider, m.down);
    m.Two(m.P(2), fork, slider);
    m.Two(m.P(3), m.up, a);
    m.Two(m.P(4), m.up, fork);
    m.Two(m.P(5), fork, m.down);
}

void BeyondSliderTwoNeighbours(MeaningContext& m) {
    const int slider = m.Node(), fork = m.Node(), a = m.Node(), b = m.Node();
    Rheostat(m, a, slider, b);
    m.Two(m.P(2), fork, slider);
    m.Two(m.P(3), m.up, a);
    m.Two(m.P(4), b, m.down);
    m.Two(m.P(5), m.up, fork);
    m.Two(m.P(6), fork, m.down);
}

// ≮: the fork at B; the branch written by its far end (P2) meets A at "∧", the other
// (P3) reaches the slider at "∨".
void CoilEndForkDirect(MeaningContext& m) {
    const int fork = m.Node();
    Rheostat(m, m.up, m.down, fork);
    m.Two(m.P(2), m.up, fork);
    m.Two(m.P(3), fork, m.down);
}

// ∪: A's neighbour (P2, by its far end) and a branch (P3) meet at "∧"; P4 reaches the
// slider at "∨".
void CoilEndForkEndNeighbour(MeaningContext& m) {
    const int fork = m.Node(), a = m.Node();
    Rheostat(m, a, m.down, fork);
    m.Two(m.P(2), m.up, a);
    m.Two(m.P(3), m.up, fork);
    m.Two(m.P(4), fork, m.down);
}

// ∝: the slider's neighbour O (P2, by its slider end) and a branch (P4) meet at "∨"; the
// other branch (P3, by its far end) meets A at "∧".
void CoilEndForkSliderNeighbour(MeaningContext& m) {
    const int fork = m.Node(), slider = m.Node();
    Rheostat(m, m.up, slider, fork);
    m.Two(m.P(2), slider, m.down);
    m.Two(m.P(3), m.up, fork);
    m.Two(m.P(4), fork, m.down);
}

// ≌: far(A's neighbour) (P2) and a branch (P4) at "∧"; O (P3) and the other branch (P5)
// at "∨".
void CoilEndForkTwoNeighbours(MeaningContext& m) {
    const int fork = m.Node(), slider = m.Node(), a = m.Node();
    Rheostat(m, a, slider, fork);
    m.Two(m.P(2), m.up, a);
    m.Two(m.P(3), slider, m.down);
    m.Two(m.P(4), m.up, fork);
    m.Two(m.P(5), fork, m.down);
}

// ≯ ∩ ∞ ∽: the fork lies beyond B's neighbour N (P2, by its far end at the fork); then
// as ≮ ∪ ∝ ≌ with the parts one place later.
void BeyondCoilEndDirect(MeaningContext& m) {
    const int b = m.Node(), fork = m.Node();
    Rheostat(m, m.up, m.down, b);
    m.Two(m.P(2), fork, b);
    m.Two(m.P(3), m.up, fork);
    m.Two(m.P(4), fork, m.down);
}

void BeyondCoilEndEndNeighbour(MeaningContext& m) {
    const int b = m.Node(), fork = m.Node(), a = m.Node();
    Rheostat(m, a, m.down, b);
    m.Two(m.P(2), fork, b);
    m.Two(m.P(3), m.up, a);
    m.Two(m.P(4), m.up, fork);
    m.Two(m.P(5), fork, m.down);
}

void BeyondCoilEndSliderNeighbour(MeaningContext& m) {
    const int b = m.Node(), fork = m.Node(), slider = m.Node();
    Rheostat(m, m.up, slider, b);
    m.Two(m.P(2), fork, b);
    m.Two(m.P(3), slider, m.down);
    m.Two(m.P(4), m.up, fork);
    m.Two(m.P(5), fork, m.down);
}

void BeyondCoilEndTwoNeighbours(MeaningContext& m) {
    const int b = m.Node(), fork = m.Node(), a = m.Node(), slider = m.Node();
    Rheostat(m, a, slider, b);
    m.Two(m.P(2), fork, b);
    m.Two(m.P(3), m.up, a);
    m.Two(m.P(4), slider, m.down);
    m.Two(m.P(5), m.up, fork);
    m.Two(m.P(6), fork, m.down);
}

const bool kRegistered[] = {
    RegisterGlyphMeaning("α", SliderLoop),
    RegisterGlyphMeaning("ε", SliderAbove),
    RegisterGlyphMeaning("γ", SectionBridged),
    RegisterGlyphMeaning("ζ", TwoNeighbours),
    RegisterGlyphMeaning("β", BetweenNeighbours),
    RegisterGlyphMeaning("☆", SliderForkDirect),
    RegisterGlyphMeaning("△", SliderForkOneNeighbour),
    RegisterGlyphMeaning("◇", SliderForkTwoNeighbours),
    RegisterGlyphMeaning("★", BeyondSliderDirect),
    RegisterGlyphMeaning("▲", BeyondSliderOneNeighbour),
    RegisterGlyphMeaning("◆", BeyondSliderTwoNeighbours),
    RegisterGlyphMeaning("≮", CoilEndForkDirect),
    RegisterGlyphMeaning("∪", CoilEndForkEndNeighbour),
    RegisterGlyphMeaning("∝", CoilEndForkSliderNeighbour),
    RegisterGlyphMeaning("≌", CoilEndForkTwoNeighbours),
    RegisterGlyphMeaning("≯", BeyondCoilEndDirect),
    RegisterGlyphMeaning("∩", BeyondCoilEndEndNeighbour),
    RegisterGlyphMeaning("∞", BeyondCoilEndSliderNeighbour),
    RegisterGlyphMeaning("∽", BeyondCoilEndTwoNeighbours),
};

}  // namespace
