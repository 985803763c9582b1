// Layouts of the elements that the pass around one rheostat builds: the rheostat with
// neighbours on its terminals, with two elements at its slider or beyond the slider's
// neighbour, with two elements at a coil end or beyond a coil end's neighbour.
#pragma once

#include "schematic/drawing/layout_kit.h"

void LayoutRheostatSliderLoop(const LayoutContext& ctx);       // α
void LayoutRheostatSliderAbove(const LayoutContext& ctx);      // ε
void LayoutRheostatSectionBridged(const LayoutContext& ctx);   // γ
void LayoutRheostatTwoNeighbours(const LayoutContext& ctx);    // ζ
void LayoutRheostatBetweenNeighbours(const LayoutContext& ctx);  // β
void LayoutSliderForkDirect(const LayoutContext& ctx);         // ☆
void LayoutSliderForkOneNeighbour(const LayoutContext& ctx);   // △
void LayoutSliderForkTwoNeighbours(const LayoutContext& ctx);  // ◇
void LayoutBeyondSliderDirect(const LayoutContext& ctx);       // ★
void LayoutBeyondSliderOneNeighbour(const LayoutContext& ctx);   // ▲
void LayoutBeyondSliderTwoNeighbours(const LayoutContext& ctx);  // ◆
void LayoutCoilEndForkDirect(const LayoutContext& ctx);        // ≮
void LayoutCoilEndForkEndNeighbour(const LayoutContext& ctx);  // ∪
void LayoutCoilEndForkSliderNeighbour(const LayoutContext& ctx);  // ∝
void LayoutCoilEndForkTwoNeighbours(const LayoutContext& ctx);    // ≌
void LayoutBeyondCoilEndDirect(const LayoutContext& ctx);         // ≯
void LayoutBeyondCoilEndEndNeighbour(const LayoutContext& ctx);   // ∩
void LayoutBeyondCoilEndSliderNeighbour(const LayoutContext& ctx);  // ∞
void LayoutBeyondCoilEndTwoNeighbours(const LayoutContext& ctx);    // ∽
