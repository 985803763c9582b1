// Rheostat pair layouts of the coils in series, of joined and linked coil ends, of the
// sliders as terminals, and of joined and crossed sliders. Each routine serves a family of
// glyphs; it finds its member by the glyph that the composition was split at.
#pragma once

#include "schematic/drawing/layout_kit.h"

// Coils in series, each slider led to the far terminal: "ㄊ" "ㄍ" and "ㄐ" ... "ㄏ" but "ㄑ".
void LayoutSeriesPair(const LayoutContext& ctx);
// Coils in series with B at the left and A at the right: "ㄑ".
void LayoutSeriesPairReversed(const LayoutContext& ctx);
// A above B with directly joined or linked coil ends: "ㄒ" ... "ψ", "ω" ... "┘".
void LayoutColumnPair(const LayoutContext& ctx);
// The sliders as terminals: "┐" "┙" "┑", and with elements at B's coil ends "┛" "┓".
void LayoutSliderTerminalPair(const LayoutContext& ctx);
void LayoutSliderTerminalCornerPair(const LayoutContext& ctx);
// From A's slider to B's coil end: "┤" ... "┣".
void LayoutSliderToCoilPair(const LayoutContext& ctx);
// Joined sliders: "┴" ... "┰".
void LayoutJoinedSliderPair(const LayoutContext& ctx);
// Crossed joins: "┹" ... "┽".
void LayoutCrossedPair(const LayoutContext& ctx);

// The glyph at which the element's composition was split: the first glyph of the search
// order that it contains (the empty text when none).
std::string ChosenGlyph(const LayoutContext& ctx);

// A composition split into exactly `n` parts, none of them empty and none naming a pseudo
// element that has no record: what the reductions write. Anything else is drawn as nothing.
bool HasParts(const LayoutContext& ctx, int n);

// The member of a family table whose glyph the element was split at, or nullptr.
template <typename Member, size_t N>
const Member* FindPairMember(const Member (&table)[N], const LayoutContext& ctx) {
    const std::string glyph = ChosenGlyph(ctx);
    for (const Member& m : table)
        if (glyph == m.glyph) return &m;
    return nullptr;
}
