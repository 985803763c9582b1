// The rheostat-pair layouts, by family: the chain of A and B between the element's ends,
// the two branches whose sliders are joined, A's slider feeding B's coil, and the joins
// found by table. Each draws a pair element A, B with its neighbours by the form that its
// entry (or, three-terminal, its flipped value and side tag) selects.
#pragma once

#include "schematic/drawing/layout_kit.h"

// ---- Chain: A and B in one chain between the element's ends ----

// Coil-end terminals (chain_coil_ends.cpp).
void LayoutPairTheta(const LayoutContext& ctx);
void LayoutPairMu(const LayoutContext& ctx);
void LayoutPairNu(const LayoutContext& ctx);
void LayoutPairSigma(const LayoutContext& ctx);
void LayoutPairIota(const LayoutContext& ctx);
void LayoutPairXi(const LayoutContext& ctx);
void LayoutPairTau(const LayoutContext& ctx);

// Entered at A's slider (chain_slider_entry.cpp).
void LayoutPairEta(const LayoutContext& ctx);
void LayoutPairLambda(const LayoutContext& ctx);
void LayoutPairRho(const LayoutContext& ctx);
void LayoutPairKappa(const LayoutContext& ctx);
void LayoutPairPi(const LayoutContext& ctx);
void LayoutPairOmicron(const LayoutContext& ctx);
void LayoutPairUpsilon(const LayoutContext& ctx);

// ---- Branches: A and B in two branches, their sliders joined ----

// Two rows, A above B with the sliders meeting (branches_two_rows.cpp).
void LayoutPairRowsA(const LayoutContext& ctx);
void LayoutPairRowsBe(const LayoutContext& ctx);
void LayoutPairRowsVe(const LayoutContext& ctx);
void LayoutPairRowsGhe(const LayoutContext& ctx);
void LayoutPairRowsDe(const LayoutContext& ctx);
void LayoutPairRowsIe(const LayoutContext& ctx);

// Staircase, the sliders linked through a neighbour (branches_staircase.cpp).
void LayoutPairStairYo(const LayoutContext& ctx);
void LayoutPairStairZhe(const LayoutContext& ctx);
void LayoutPairStairZe(const LayoutContext& ctx);
void LayoutPairStairI(const LayoutContext& ctx);
void LayoutPairStairShortI(const LayoutContext& ctx);
void LayoutPairStairKa(const LayoutContext& ctx);
void LayoutPairStairEl(const LayoutContext& ctx);

// ---- Feed: A's slider feeds B's coil ----

// Top wire to B's slider (feed_top_wire.cpp).
void LayoutPairTopEm(const LayoutContext& ctx);
void LayoutPairTopEn(const LayoutContext& ctx);
void LayoutPairTopO(const LayoutContext& ctx);
void LayoutPairTopEr(const LayoutContext& ctx);
void LayoutPairTopEs(const LayoutContext& ctx);
void LayoutPairTopU(const LayoutContext& ctx);
void LayoutPairTopHa(const LayoutContext& ctx);

// Three rows: the neighbour at B's slider on top, B in the middle, A's branch below
// (feed_three_rows.cpp).
void LayoutThreeRowsPe(const LayoutContext& ctx);   // "п"
void LayoutThreeRowsTe(const LayoutContext& ctx);   // "т"
void LayoutThreeRowsEf(const LayoutContext& ctx);   // "ф"
void LayoutThreeRowsTse(const LayoutContext& ctx);  // "ц"
void LayoutThreeRowsChe(const LayoutContext& ctx);  // "ч"

// A's slider directly on B's coil (feed_slider_on_coil.cpp).
void LayoutSliderOnCoilSha(const LayoutContext& ctx);       // "ш"
void LayoutSliderOnCoilShcha(const LayoutContext& ctx);     // "щ"
void LayoutSliderOnCoilHardSign(const LayoutContext& ctx);  // "ъ"
void LayoutSliderOnCoilYeru(const LayoutContext& ctx);      // "ы"

// A's slider on B's coil through a slider link, B's slider led along the top margin
// (feed_slider_link_margin.cpp) ...
void LayoutSliderLinkSoftSign(const LayoutContext& ctx);  // "ь"
void LayoutSliderLinkE(const LayoutContext& ctx);         // "э"
void LayoutSliderLinkYu(const LayoutContext& ctx);        // "ю"
void LayoutSliderLinkBo(const LayoutContext& ctx);        // "ㄅ"
void LayoutSliderLinkDe(const LayoutContext& ctx);        // "ㄉ"
void LayoutSliderLinkGrave(const LayoutContext& ctx);     // "ˋ"
void LayoutSliderLinkAcute(const LayoutContext& ctx);     // "ˊ"
void LayoutSliderLinkAi(const LayoutContext& ctx);        // "ㄞ"
// ... or fed through a neighbour in a top row (feed_slider_link_top_row.cpp).
void LayoutSliderLinkYa(const LayoutContext& ctx);     // "я"
void LayoutSliderLinkCaron(const LayoutContext& ctx);  // "ˇ"
void LayoutSliderLinkZhi(const LayoutContext& ctx);    // "ㄓ"
void LayoutSliderLinkDot(const LayoutContext& ctx);    // "˙"
void LayoutSliderLinkA(const LayoutContext& ctx);      // "ㄚ"
void LayoutSliderLinkAn(const LayoutContext& ctx);     // "ㄢ"
void LayoutSliderLinkEr(const LayoutContext& ctx);     // "ㄦ"
void LayoutSliderLinkPo(const LayoutContext& ctx);     // "ㄆ"

// ---- Join: each routine serves a family of glyphs and finds its member by the glyph
// the composition was split at (join_member_tables.h) ----

// Coils in series, each slider led to the far terminal: "ㄊ" "ㄍ" and "ㄐ" ... "ㄏ" but "ㄑ"
// (join_coils_in_series.cpp).
void LayoutSeriesPair(const LayoutContext& ctx);
// Coils in series with B at the left and A at the right: "ㄑ".
void LayoutSeriesPairReversed(const LayoutContext& ctx);
// A above B with directly joined or linked coil ends: "ㄒ" ... "ψ", "ω" ... "┘"
// (join_coil_ends.cpp).
void LayoutColumnPair(const LayoutContext& ctx);
// The sliders as terminals: "┐" "┙" "┑", and with elements at B's coil ends "┛" "┓"
// (join_sliders_as_terminals.cpp).
void LayoutSliderTerminalPair(const LayoutContext& ctx);
void LayoutSliderTerminalCornerPair(const LayoutContext& ctx);
// From A's slider to B's coil end: "┤" ... "┣" (join_slider_to_coil.cpp).
void LayoutSliderToCoilPair(const LayoutContext& ctx);
// Joined sliders: "┴" ... "┰" (join_sliders.cpp).
void LayoutJoinedSliderPair(const LayoutContext& ctx);
// Crossed joins: "┹" ... "┽" (join_crossed.cpp).
void LayoutCrossedPair(const LayoutContext& ctx);
