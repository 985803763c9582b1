// What the join layouts share: the member a composition names, and the check that it has
// the parts a member needs.
#pragma once

#include <string>

#include "schematic/drawing/layout_kit.h"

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
