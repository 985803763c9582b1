// What the rheostat-pair layouts share: sizes over several parts, the check that a
// composition has the parts a layout needs, the lead wires, and a form written once as
// a list of children and wires that can be played with its children in another order.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/text.h"  // Exceeds: the sizes' a > b
#include "schematic/drawing/layout_kit.h"

namespace pair_form {

// v x the largest height units, u x the largest width units of the parts named, each
// rounded to a 32-bit float.
float TallestOf(const LayoutContext& ctx, const std::vector<int>& parts);
float WidestOf(const LayoutContext& ctx, const std::vector<int>& parts);

// Whether P1 to Pn are all there and not empty: a composition split into fewer parts
// names no circuit a layout could draw, so it draws nothing.
bool HasParts(const LayoutContext& ctx, int n);

// The wires (X, M)-(X + u/4, M) and (X + W, M)-(X + W - u/4, M), in the element's own
// coordinates whatever the context's mirrors.
void PairLeads(const LayoutContext& ctx);

// For the layouts that draw their leads whatever the entry: with the parts there, the
// leads, then form ∧ or its mirror by the entry suffix.
void LeadsThenForm(const LayoutContext& ctx, int parts, LayoutRoutine formUp);

// A form as its children and wires in drawing order. Played in a mirrored context, the
// children are drawn in the order its entry lists for the mirror; the wires keep their
// places between them (their order changes nothing that is seen).
class PairForm {
public:
    explicit PairForm(const LayoutContext& ctx) : ctx_(ctx) {}
    void Child(int k, double x, double y, double w, double h, int flipped = 0,
               const std::string& sideTag = "", Entry entry = Entry::AsIs);
    void Wire(double x1, double y1, double x2, double y2);
    void Polyline(std::initializer_list<Point> points);
    // Draws the form; `mirroredOrder` lists the parts in the order a mirrored context
    // draws them (empty: as written).
    void Draw(const std::vector<int>& mirroredOrder = {}) const;

private:
    struct Step {
        bool child = false;
        int k = 0;
        Entry entry = Entry::AsIs;
        double x = 0, y = 0, w = 0, h = 0;  // a child's box
        double x2 = 0, y2 = 0;               // a wire from (x, y) to here
        int flipped = 0;
        std::string sideTag;
    };
    const LayoutContext& ctx_;
    std::vector<Step> steps_;
};

}  // namespace pair_form
