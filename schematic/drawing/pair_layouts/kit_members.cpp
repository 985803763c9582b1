// What the pair layouts of the coils in series, of joined and linked coil ends, of the
// sliders as terminals and of joined and crossed sliders share.
#include "schematic/drawing/pair_layouts/kit_members.h"

#include "platform/text.h"
#include "schematic/drawing/layouts.h"

std::string ChosenGlyph(const LayoutContext& ctx) {
    const GlyphLayout* layout = ChooseLayout(ctx.composition);
    return layout ? layout->glyph : std::string();
}

bool HasParts(const LayoutContext& ctx, int n) {
    if (PartCount(ctx) != n) return false;
    for (int k = 1; k <= n; ++k) {
        const std::string& part = Part(ctx, k);
        if (part.empty()) return false;
        const std::string name = LeftText(part, TextLength(part) - 2);
        if (!StartsWith(name, "拟组件")) continue;
        bool recorded = false;
        for (const PseudoElement& r : *ctx.state->pseudo) recorded = recorded || r.name == name;
        if (!recorded) return false;
    }
    return true;
}
