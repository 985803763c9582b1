// Layouts of rheostat pairs whose A's slider feeds B's coil: in three rows, with A's
// slider on B's coil, and through a slider link with up to four further neighbours.
#pragma once

#include "schematic/drawing/layout_kit.h"

// Three rows: the neighbour at B's slider on top, B in the middle, A's branch below.
void LayoutThreeRowsPe(const LayoutContext& ctx);   // "п"
void LayoutThreeRowsTe(const LayoutContext& ctx);   // "т"
void LayoutThreeRowsEf(const LayoutContext& ctx);   // "ф"
void LayoutThreeRowsTse(const LayoutContext& ctx);  // "ц"
void LayoutThreeRowsChe(const LayoutContext& ctx);  // "ч"

// A's slider directly on B's coil.
void LayoutSliderOnCoilSha(const LayoutContext& ctx);       // "ш"
void LayoutSliderOnCoilShcha(const LayoutContext& ctx);     // "щ"
void LayoutSliderOnCoilHardSign(const LayoutContext& ctx);  // "ъ"
void LayoutSliderOnCoilYeru(const LayoutContext& ctx);      // "ы"

// A's slider on B's coil through a slider link, with up to one further neighbour ...
void LayoutSliderLinkSoftSign(const LayoutContext& ctx);  // "ь"
void LayoutSliderLinkE(const LayoutContext& ctx);         // "э"
void LayoutSliderLinkYu(const LayoutContext& ctx);        // "ю"
void LayoutSliderLinkYa(const LayoutContext& ctx);        // "я"
void LayoutSliderLinkBo(const LayoutContext& ctx);        // "ㄅ"
// ... with two ...
void LayoutSliderLinkDe(const LayoutContext& ctx);     // "ㄉ"
void LayoutSliderLinkCaron(const LayoutContext& ctx);  // "ˇ"
void LayoutSliderLinkGrave(const LayoutContext& ctx);  // "ˋ"
void LayoutSliderLinkZhi(const LayoutContext& ctx);    // "ㄓ"
void LayoutSliderLinkAcute(const LayoutContext& ctx);  // "ˊ"
void LayoutSliderLinkDot(const LayoutContext& ctx);    // "˙"
// ... and with three or four.
void LayoutSliderLinkA(const LayoutContext& ctx);   // "ㄚ"
void LayoutSliderLinkAi(const LayoutContext& ctx);  // "ㄞ"
void LayoutSliderLinkAn(const LayoutContext& ctx);  // "ㄢ"
void LayoutSliderLinkEr(const LayoutContext& ctx);  // "ㄦ"
void LayoutSliderLinkPo(const LayoutContext& ctx);  // "ㄆ"
