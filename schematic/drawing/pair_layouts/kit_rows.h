// What the pair layouts with a slider row share: A's row at the bottom, B's row above it,
// the rails at the element's ends and the order in which a mirrored form draws its parts.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "schematic/drawing/layout_kit.h"

namespace pair_rows {

// The box of one element: its ends, rails a quarter unit inside them, and its sizes.
struct Frame {
    double X, Y, W, H, M;
    double u, v;
    double xL, xR;  // the left and right rails
};
Frame FrameOf(const LayoutContext& ctx);

// "a > b" and "a >= b" of the layouts: with a tolerance of 1e-7.
inline bool Greater(double a, double b) { return a - b > 1e-7; }

// The largest of two or three sizes, as every named size: rounded to a 32-bit float.
float Max2(float a, float b);
float Max3(float a, float b, float c);
// u x the width units of a part, or of a sum of parts' width units (the sum rounded to
// a 32-bit float first); the same for heights with v.
float WidthOfUnits(const LayoutContext& ctx, std::initializer_list<int> parts);
float HeightOfUnits(const LayoutContext& ctx, std::initializer_list<int> parts);
// u (v) x the larger of the width (height) units of two or three parts.
float WidestOf(const LayoutContext& ctx, std::initializer_list<int> parts);
float TallestOf(const LayoutContext& ctx, std::initializer_list<int> parts);

// The wires from the element's ends to its rails; drawn before the form is chosen.
void Leads(const LayoutContext& ctx);

// The rail that meets B's row on the side of B's far end, when a top row of height hT
// stands above B's row: from the element's end down to A's row when B's row's middle lies
// below it, else from B's row's middle down to A's row. Returns the height of the junction
// dot it needs: where the rail meets B's row or the lead from the side.
double RailToRows(const LayoutContext& ctx, double x, double hT, double hB, double mB,
                  double mA);

// Parts drawn as they come, unless the context is mirrored: then they wait for Flush(),
// which draws them in the order the mirrored form gives.
class PartOrder {
public:
    explicit PartOrder(const LayoutContext& ctx) : deferred_(ctx.mirror) {}
    void Add(int part, std::function<void()> draw);
    void Flush(std::initializer_list<int> order);

private:
    bool deferred_;
    std::vector<std::pair<int, std::function<void()>>> pending_;
};

}  // namespace pair_rows

namespace pair_rows {

// u x the larger of part k's width units and the sum of the others' width units.
float WiderOf(const LayoutContext& ctx, int k, std::initializer_list<int> sum);

// The two rows of a slider family element: B's row from yB (its middle mB), A's row
// below it from yA, A's row's middle mA counted from the bottom of the box.
struct SliderRows {
    double yB, mB, yA, mA;
};
SliderRows SliderRowsOf(const LayoutContext& ctx, double top, double hB, double hA);

// The slider of a part drawn upright in a box at x, w wide, whose top edge is at `edge`:
// a wire from the slider's lead up to `level`, then along it to `to` (only along, where
// the slider stands on that level).
void SliderRun(const LayoutContext& ctx, double x, double w, double edge, double level, double to);

// The rails of a form in which A's slider feeds B's coil, and the junction dots on them.
// B's slider is led across at the top, along the margin of v/8 (hTop 0) or along the
// middle of a top row hTop high, to the left rail in form ∧ and to the right one in form
// ∨ (both forms are written in the element's own coordinates). The rail on that side runs
// from there down to A's row; the other from B's row down to it, or under a top row as
// RailToRows has it. FeedRails returns the height of the other rail's dot.
double FeedRails(const LayoutContext& ctx, const SliderRows& r, bool formUp, double hTop, double hB);
void FeedDots(const LayoutContext& ctx, bool formUp, double dotY);

// B's row of a slider-link form ∨, from the left rail: the element b2 at B's named end
// (part b2; 0 when there is none), B (part b) and the link (part 2), each as wide as its
// units, hB high.
void LinkRowDown(const LayoutContext& ctx, const SliderRows& r, int b, int b2, float hB);

}  // namespace pair_rows
