// Layouts around one three-terminal element: elements dangling at it ("$" "!" "^" "~"),
// elements across its sections ("┿" "┾" "╆" "╀" "╁" "╉" "╂"), two of them joined
// crosswise ("〓"), and rheostats in tandem ("≡" "\" "/" "∴" "∵").
#pragma once

#include "schematic/drawing/layout_kit.h"

// Declares the layout routines for one three-terminal element and the elements wired around it;
// each routine takes the LayoutContext to draw into and returns nothing, and its trailing comment
// gives the glyph it draws.
void LayoutSliderDangling(const LayoutContext& ctx);    // "$"
void LayoutEndDangling(const LayoutContext& ctx);       // "!"
void LayoutBothEndsDangling(const LayoutContext& ctx);  // "^"
void LayoutSliderAndEndDangling(const LayoutContext& ctx);  // "~"

// The section bridges come next, in the order of the glyph list above.
void LayoutWholeCoilBridge(const LayoutContext& ctx);     // "┿"
void LayoutFirstSectionBridge(const LayoutContext& ctx);  // "┾"
void LayoutSecondSectionBridge(const LayoutContext& ctx); // "╆"
void LayoutBothSectionsBridge(const LayoutContext& ctx);  // "╀"
void LayoutWholeAndFirstBridge(const LayoutContext& ctx); // "╁"
void LayoutWholeAndSecondBridge(const LayoutContext& ctx);// "╉"
void LayoutAllSectionsBridge(const LayoutContext& ctx);   // "╂"

void LayoutThreeTerminalPair(const LayoutContext& ctx);  // "〓"

// The tandem routines close the list, after the crosswise pair.
void LayoutTandemChain(const LayoutContext& ctx);        // "≡"
void LayoutTandemFreeSliders(const LayoutContext& ctx);  // "\"
void LayoutTandemFreeEnd(const LayoutContext& ctx);      // "/"
void LayoutTandemOneEnd(const LayoutContext& ctx);       // "∴"
void LayoutTandemSlidersOnly(const LayoutContext& ctx);  // "∵"
