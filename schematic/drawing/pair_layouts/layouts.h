// Rheostat-pair layouts: coil-end terminals, entered at a slider, two rows, staircase and
// top wire. Each draws a pair element A, B with its neighbours by the form that the
// entry suffix selects.
#pragma once

#include "schematic/drawing/layout_kit.h"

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

// Top wire to B's slider (feed_top_wire.cpp).
void LayoutPairTopEm(const LayoutContext& ctx);
void LayoutPairTopEn(const LayoutContext& ctx);
void LayoutPairTopO(const LayoutContext& ctx);
void LayoutPairTopEr(const LayoutContext& ctx);
void LayoutPairTopEs(const LayoutContext& ctx);
void LayoutPairTopU(const LayoutContext& ctx);
void LayoutPairTopHa(const LayoutContext& ctx);
