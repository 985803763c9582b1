// What the pair layouts with a slider row share.
#include "schematic/drawing/pair_layouts/kit_rows.h"

#include "platform/text.h"
#include "schematic/drawing/component_symbols.h"
#include "solver/passes.h"

namespace pair_rows {

// The rails sit a quarter unit inside each end: with X = 0, W = 10 and u = 2, xL = 0.5 and xR =
// 9.5.
Frame FrameOf(const LayoutContext& ctx) {
    Frame f;
    f.X = ctx.X;
    f.Y = ctx.Y;
    f.W = ctx.W;
    f.H = ctx.H;
    f.M = ctx.M;
    f.u = ctx.u;
    f.v = ctx.v;
    f.xL = f.X + f.u / 4;
    f.xR = f.X + f.W - f.u / 4;
    return f;
}

float Max2(float a, float b) { return MaxFloat(a, b); }
float Max3(float a, float b, float c) { return MaxFloat(MaxFloat(a, b), c); }

namespace {

// The running sum is rounded to a 32-bit float after each addition, not only at the end.
float SumOfUnits(const LayoutContext& ctx, std::initializer_list<int> parts, bool wide) {
    float sum = 0.0f;
    for (int k : parts)
        sum = F32(sum + (wide ? UnitsWide(ctx, Part(ctx, k)) : UnitsHigh(ctx, Part(ctx, k))));
    return sum;
}

// The first part's units seed the maximum, and an empty list returns 0.
float LargestUnits(const LayoutContext& ctx, std::initializer_list<int> parts, bool wide) {
    float largest = 0.0f;
    bool first = true;
    for (int k : parts) {
        const float units = wide ? UnitsWide(ctx, Part(ctx, k)) : UnitsHigh(ctx, Part(ctx, k));
        largest = first ? units : MaxFloat(largest, units);
        first = false;
    }
    return largest;
}

}  // namespace

float WidthOfUnits(const LayoutContext& ctx, std::initializer_list<int> parts) {
    return F32(ctx.u * SumOfUnits(ctx, parts, true));
}
float HeightOfUnits(const LayoutContext& ctx, std::initializer_list<int> parts) {
    return F32(ctx.v * SumOfUnits(ctx, parts, false));
}
float WidestOf(const LayoutContext& ctx, std::initializer_list<int> parts) {
    return F32(ctx.u * LargestUnits(ctx, parts, true));
}
float TallestOf(const LayoutContext& ctx, std::initializer_list<int> parts) {
    return F32(ctx.v * LargestUnits(ctx, parts, false));
}

void Leads(const LayoutContext& ctx) {
    const Frame f = FrameOf(ctx);
    Wire(ctx, f.X, f.M, f.xL, f.M);
    Wire(ctx, f.X + f.W, f.M, f.xR, f.M);
}

// Greater uses a tolerance, so a tie takes the second branch. Example: hT = 2, hB = 4 and H = 6
// give 4 > 3, so the wire runs from mA to M and the dot goes at mB. With hT = 1 the sum is 3, so
// the wire runs from mB to mA and the dot goes at M.
double RailToRows(const LayoutContext& ctx, double x, double hT, double hB, double mB,
                  double mA) {
    if (Greater(hT + hB / 2, ctx.H / 2)) {
        Wire(ctx, x, mA, x, ctx.M);
        return mB;
    }
    Wire(ctx, x, mB, x, mA);
    return ctx.M;
}

// Unmirrored, the part is drawn at once and nothing is kept for Flush.
void PartOrder::Add(int part, std::function<void()> draw) {
    if (deferred_)
        pending_.emplace_back(part, std::move(draw));
    else
        draw();
}

// Listed parts are drawn in the given order, each only once, because its callback is cleared after
// drawing. Parts the order does not list are drawn afterwards in the order they were added.
// Clearing the list makes a second Flush draw nothing.
void PartOrder::Flush(std::initializer_list<int> order) {
    for (int k : order)
        for (auto& [part, draw] : pending_)
            if (part == k && draw) {
                draw();
                draw = nullptr;
            }
    for (auto& entry : pending_)
        if (entry.second) entry.second();
    pending_.clear();
}

}  // namespace pair_rows

namespace pair_rows {

// Example: part k with 3 units against others with 1.5 and 2 units gives u × 3.5.
float WiderOf(const LayoutContext& ctx, int k, std::initializer_list<int> sum) {
    float units = 0.0f;
    for (int j : sum) units = F32(units + UnitsWide(ctx, Part(ctx, j)));
    return F32(ctx.u * MaxFloat(UnitsWide(ctx, Part(ctx, k)), units));
}

// Example: Y = 0, H = 10, top = 1, hB = 3 and hA = 4 give yB = 1, mB = 2.5, yA = 4 and mA = 8. mA
// depends on H, not on top.
SliderRows SliderRowsOf(const LayoutContext& ctx, double top, double hB, double hA) {
    SliderRows r;
    r.yB = ctx.Y + top;
    r.mB = r.yB + hB / 2;
    r.yA = r.yB + hB;
    r.mA = ctx.Y + ctx.H - hA / 2;
    return r;
}

// The comparison is exact, so the vertical wire is skipped only when level equals edge exactly.
void SliderRun(const LayoutContext& ctx, double x, double w, double edge, double level, double to) {
    const double s = SliderX(ctx, x, w);
    if (level != edge) Wire(ctx, s, level, s, edge);
    Wire(ctx, s, level, to, level);
}

// The check hTop == 0 is exact. Without a top row, the dot height is always the lead height M.
double FeedRails(const LayoutContext& ctx, const SliderRows& r, bool formUp, double hTop, double hB) {
    const Frame f = FrameOf(ctx);
    const double sliderSide = formUp ? f.xL : f.xR, otherSide = formUp ? f.xR : f.xL;
    if (hTop == 0) {
        Wire(ctx, sliderSide, r.yB, sliderSide, r.mA);
        Wire(ctx, otherSide, r.mB, otherSide, r.mA);
        return f.M;
    }
    Wire(ctx, sliderSide, f.Y + hTop / 2, sliderSide, r.mA);
    return RailToRows(ctx, otherSide, hTop, hB, r.mB, r.mA);
}

void FeedDots(const LayoutContext& ctx, bool formUp, double dotY) {
    const Frame f = FrameOf(ctx);
    Dot(ctx, f.xL, formUp ? f.M : dotY);
    Dot(ctx, f.xR, formUp ? dotY : f.M);
}

// The boxes are laid out from xL in the order b2, B, link, so each x adds the widths before it.
// When b2 is 0, its width of 0 puts B at xL. B's side tag is flipped, and the other two parts are
// drawn reversed.
void LinkRowDown(const LayoutContext& ctx, const SliderRows& r, int b, int b2, float hB) {
    const double xL = FrameOf(ctx).xL;
    const float wB = PartWidth(ctx, b), wb2 = b2 ? PartWidth(ctx, b2) : 0.0f;
    if (b2) Child(ctx, b2, Entry::Reversed, xL, r.yB, wb2, hB);
    Child(ctx, b, Entry::AsIs, xL + wb2, r.yB, wB, hB, 0, FlipSide(ctx.tag2));
    Child(ctx, 2, Entry::Reversed, xL + wb2 + wB, r.yB, PartWidth(ctx, 2), hB);
}

}  // namespace pair_rows
