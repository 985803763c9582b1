// What the rheostat-pair layouts share.
#include "schematic/drawing/pair_layouts/kit_form.h"

#include "solver/passes.h"

namespace pair_form {

// Starting from zero, an empty list gives a size of 0.
float TallestOf(const LayoutContext& ctx, const std::vector<int>& parts) {
    float units = 0.0f;
    for (int k : parts) units = MaxFloat(units, UnitsHigh(ctx, Part(ctx, k)));
    return F32(ctx.v * units);
}

float WidestOf(const LayoutContext& ctx, const std::vector<int>& parts) {
    float units = 0.0f;
    for (int k : parts) units = MaxFloat(units, UnitsWide(ctx, Part(ctx, k)));
    return F32(ctx.u * units);
}

// Unlike the join layouts' check, this one accepts more than n parts: only P1 to Pn must be
// present and non-empty, so a composition of five parts passes for n = 3.
bool HasParts(const LayoutContext& ctx, int n) {
    if (PartCount(ctx) < n) return false;
    for (int k = 1; k <= n; ++k)
        if (Part(ctx, k).empty()) return false;
    return true;
}

void PairLeads(const LayoutContext& ctx) {
    LayoutContext plain = ctx;
    plain.mirror = plain.vmirror = false;
    const double q = ctx.u / 4.0;
    ::Wire(plain, ctx.X, ctx.M, ctx.X + q, ctx.M);
    ::Wire(plain, ctx.X + ctx.W, ctx.M, ctx.X + ctx.W - q, ctx.M);
}

void LeadsThenForm(const LayoutContext& ctx, int parts, LayoutRoutine formUp) {
    if (!HasParts(ctx, parts)) return;
    PairLeads(ctx);
    DrawFormUpOrMirror(ctx, formUp);
}

// Only records the child; nothing is drawn until Draw. The form keeps its context by reference, so
// that context must outlive it.
void PairForm::Child(int k, double x, double y, double w, double h, int flipped,
                     const std::string& sideTag, Entry entry) {
    Step s;
    s.child = true;
    s.k = k;
    s.entry = entry;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.flipped = flipped;
    s.sideTag = sideTag;
    steps_.push_back(s);
}

void PairForm::Wire(double x1, double y1, double x2, double y2) {
    Step s;
    s.x = x1;
    s.y = y1;
    s.x2 = x2;
    s.y2 = y2;
    steps_.push_back(s);
}

// Each pair of consecutive points becomes one wire, so three points give two wires and fewer than
// two give none.
void PairForm::Polyline(std::initializer_list<Point> points) {
    const Point* previous = nullptr;
    for (const Point& p : points) {
        if (previous) Wire(previous->x, previous->y, p.x, p.y);
        previous = &p;
    }
}

// In a mirrored context with an order given, the children are gathered by that order. A part the
// order omits is dropped, and a part listed twice is taken twice. Each child slot of the written
// sequence then draws the next gathered child, while the wires stay in place. Example: written
// child 1, wire, child 2, child 3 with order {3, 1, 2} draws 3, the wire, 1, then 2. If the order
// has fewer children than the form has slots, the extra slots draw nothing.
void PairForm::Draw(const std::vector<int>& mirroredOrder) const {
    std::vector<const Step*> children;
    if (ctx_.mirror && !mirroredOrder.empty()) {
        for (int k : mirroredOrder)
            for (const Step& s : steps_)
                if (s.child && s.k == k) children.push_back(&s);
    } else {
        for (const Step& s : steps_)
            if (s.child) children.push_back(&s);
    }
    size_t next = 0;
    for (const Step& s : steps_) {
        if (!s.child) {
            ::Wire(ctx_, s.x, s.y, s.x2, s.y2);
            continue;
        }
        // The next child slot takes the next child of the order.
        if (next >= children.size()) continue;
        const Step& c = *children[next++];
        ::Child(ctx_, c.k, c.entry, c.x, c.y, c.w, c.h, c.flipped, c.sideTag);
    }
}

}  // namespace pair_form
