// The layout of every composition glyph, in the order in which a composition is searched
// for them.
#pragma once

#include "schematic/drawing/layout_kit.h"

struct GlyphLayout {
    const char* glyph;
    LayoutRoutine draw;  // nullptr: not drawn
    bool threeTerminal;  // the element keeps the terminals "○", "◎" and "●"
};

// All the glyphs, in search order.
const GlyphLayout* GlyphLayouts();
int GlyphLayoutCount();
// The first glyph of the search order that `composition` contains, or nullptr.
const GlyphLayout* ChooseLayout(const std::string& composition);

// Series, parallel, bridge, shorted, dangling-group and source-row layouts.
void LayoutSeries(const LayoutContext& ctx);
void LayoutParallel(const LayoutContext& ctx);
void LayoutBridge(const LayoutContext& ctx);
void LayoutShorted(const LayoutContext& ctx);
void LayoutDanglingGroup(const LayoutContext& ctx);
void LayoutSourceRow(const LayoutContext& ctx);
