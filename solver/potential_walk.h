// The walk of potentials down a tree of composite elements (DistributePotentials): one body
// of arithmetic over parts that a source gives, read from the composition texts or taken
// from the index that made the composites, so that both give the same results bit for bit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "solver/solver.h"

namespace potential_walk {

// An element of the walk: its name, the source's handle for it, whether it is a composite
// and its resistance (what FindPseudoElement and ElementResistance give) with the bound of
// that resistance's rounding (ElementRoundoff), and the potentials of its "∧" and "∨"
// terminals with the current it takes from its branch where it has no resistance, each
// with the bound of its own rounding.
template <class Handle>
struct Item {
    std::string_view element;
    Handle handle{};
    bool composite = false;
    double resistance = 0.0;
    double roundoff = 0.0;
    double vp = 0.0, vm = 0.0, known = 0.0;
    RoundingBounds rounding = {};  // of vp, vm and known
    // The bound of vp - vm itself where the walk knows one below the potentials' bounds
    // together (their errors shared), else negative.
    double across = -1.0;
};

// A part of a composite as the source gives it, and whether the composition writes it by
// its "∨" terminal.
template <class Handle>
struct Part {
    Item<Handle> item;
    bool minus = false;
};

// Down the tree from the root to the real elements, each handed to the source in
// depth-first order, the parts of a composite in the order of its composition. The source
// gives a composite's glyph ('|', '-', '#'; 0 for nothing to walk into) and its parts
// (Parts), says which parts the walk goes into (Enter, asked of a part without its
// potentials) and takes the real elements with their current and the bounds of their
// rounding (Leaf). The tree is as deep as the circuit is nested, so the walk keeps its
// own stack rather than the call stack.
//
// The bounds follow each operation to the first order: a value worked out from others
// carries their bounds, weighted as the operation weighs them, and half a unit in the last
// place of every result it rounds (kUnitRoundoff of its size). They grow with the depth of
// the walk and with the parts a series adds up, and stay a few units in the last place of
// the potentials where the circuit is small.
//
// A part not above the tolerance counts as none in a series sum, yet has the current's drop
// across it: against the exact circuit, that drop is off only by what leaving such parts
// out costs the current. With omission (that cost, relative, for the whole circuit: see
// OmissionCost) not negative, the walk bounds the voltage across such a part of a series
// by it, the current's bound and the rounding of the part's two ends, whose errors cancel
// there, where the bounds of the two potentials would together make it all error; the
// groups of such resistance (bridges, parallel groups) divide that voltage among their
// arms. Gives whether a series held such a part that is a group (0 < resistance <= the
// tolerance).
template <class Source>
bool Walk(Source& source, const Item<typename Source::Handle>& root, double omission = -1.0) {
    using H = typename Source::Handle;
    bool tinyGroup = false;
    thread_local std::vector<Item<H>> stack;
    thread_local std::vector<Part<H>> parts;
    stack.clear();
    stack.push_back(root);
    while (!stack.empty()) {
        const Item<H> item = stack.back();
        stack.pop_back();
        const double vp = item.vp, vm = item.vm, r = item.resistance;
        const double ep = item.rounding.plus, em = item.rounding.minus;
        const double eAcross = item.across >= 0.0 ? std::min(ep + em, item.across) : ep + em;
        // Where the element has no resistance its current comes from the branch it lies in.
        const double i = r > kTolerance ? (vp - vm) / r : item.known;
        const double ei = r > kTolerance ? eAcross / r + AbsoluteValue(i) * (item.roundoff + 2 * kUnitRoundoff)
                                         : item.rounding.current;
        if (!item.composite) {
            source.Leaf(item, i, RoundingBounds{ep, em, ei});
            continue;
        }
        parts.clear();
        const char glyph = source.Parts(item, parts);
        // The parts go onto the stack in their order, then the run is turned round, so that
        // the first is walked first.
        const size_t base = stack.size();
        // A part with the pair given for its "∧"-written form, and their bounds.
        auto child = [&](const Part<H>& part, double a, double b, double known, const RoundingBounds& bounds,
                         double across = -1.0) {
            if (!source.Enter(part.item)) return;
            Item<H>& c = stack.emplace_back(part.item);
            if (part.minus) c.vp = b, c.vm = a, c.known = -known, c.rounding = {bounds.minus, bounds.plus, bounds.current};
            else c.vp = a, c.vm = b, c.known = known, c.rounding = bounds;
            c.across = across;
        };
        constexpr double u = kUnitRoundoff;
        if (glyph == '|') {
            int zeroParts = 0;
            for (const Part<H>& part : parts)
                if (part.item.resistance <= kTolerance) ++zeroParts;
            for (const Part<H>& part : parts) {
                // A shorting part carries the whole current, shared among such parts.
                const bool zero = part.item.resistance <= kTolerance;
                const double known = zero ? i / zeroParts : 0.0;
                child(part, vp, vm, known, {ep, em, zero ? ei / zeroParts + u * AbsoluteValue(known) : 0.0},
                      item.across);
            }
        } else if (glyph == '-') {
            // d adds up the resistances before the part, as the series resistance adds them
            // (a part not above the tolerance counts as none there: its value is all error
            // to the potentials after it).
            double d = 0.0, ed = 0.0;
            for (const Part<H>& part : parts) {
                const double rk = part.item.resistance;
                const double s = d + rk;
                const double es = ed + (rk > kTolerance ? part.item.roundoff * rk : AbsoluteValue(rk)) + u * AbsoluteValue(s);
                const double a = vp - i * d, b = vp - i * s;
                const double ai = AbsoluteValue(i);
                // The drop across a part of tiny resistance: i * rk, from the same vp and d.
                double across = -1.0;
                if (r > kTolerance && rk > 0.0 && rk <= kTolerance && part.item.composite) {
                    tinyGroup = true;
                    if (omission >= 0.0)
                        across = rk * (ei + ai * (part.item.roundoff + omission)) +
                                 u * (AbsoluteValue(i * d) + AbsoluteValue(a) + 2 * AbsoluteValue(i * s) + AbsoluteValue(b));
                }
                child(part, a, b, i,
                      {ep + ai * ed + AbsoluteValue(d) * ei + u * (AbsoluteValue(i * d) + AbsoluteValue(a)),
                       ep + ai * es + AbsoluteValue(s) * ei + u * (AbsoluteValue(i * s) + AbsoluteValue(b)), ei},
                      across);
                d += rk;
                ed = es;
            }
        } else if (glyph == '#' && parts.size() == 5) {
            double r5[5], v[5], cur[5];
            double roundoff = 0.0;
            for (int k = 0; k < 5; ++k) {
                r5[k] = parts[static_cast<size_t>(k)].item.resistance;
                roundoff = std::max(roundoff, parts[static_cast<size_t>(k)].item.roundoff);
            }
            const double across = vp - vm;
            double used[5];
            SolveBridge(r5, across, v, cur, used);
            double ec[5], ev[5];
            BridgeRounding(r5, roundoff, across, eAcross + u * AbsoluteValue(across), cur, ec);
            // An arm's voltage is its current times the resistance the formula took for it,
            // a tiny one in place of none where the formula gives no number.
            for (int k = 0; k < 5; ++k)
                ev[k] = used[k] * ec[k] + (parts[static_cast<size_t>(k)].item.roundoff + u) * AbsoluteValue(v[k]);
            const double vP = vp - v[0], vQ = vp - v[3];
            const double eP = ep + ev[0] + u * AbsoluteValue(vP), eQ = ep + ev[3] + u * AbsoluteValue(vQ);
            const double pairs[5][4] = {{vp, ep, vP, eP}, {vP, eP, vm, em}, {vP, eP, vQ, eQ}, {vp, ep, vQ, eQ}, {vQ, eQ, vm, em}};
            for (int k = 0; k < 5; ++k)
                child(parts[static_cast<size_t>(k)], pairs[k][0], pairs[k][2], cur[k], {pairs[k][1], pairs[k][3], ec[k]});
        }
        std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
    }
    return tinyGroup;
}

// What leaving parts out costs the currents of the circuit below root, relative: the
// largest share that parts not above the tolerance take of the resistance they are left out
// against (a series' tiny parts against its sum; a parallel group's one tiny but not zero
// part, which the walk takes as shorting it, against the smallest of the other parts).
// Infinite where the walk's currents are no share of the exact ones at all: shorting parts
// that share a current equally, a bridge taken with stand-ins for arms of no resistance, a
// current of no number.
template <class Source>
double OmissionCost(Source& source, const Item<typename Source::Handle>& root) {
    using H = typename Source::Handle;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    if (root.resistance <= kTolerance && AbsoluteValue(AbsoluteValue(root.known) - kInfinity) <= kTolerance) return kNone;
    std::vector<Item<H>> stack{root};
    std::vector<Part<H>> parts;
    double cost = 0.0;
    while (!stack.empty()) {
        const Item<H> item = stack.back();
        stack.pop_back();
        if (!item.composite) continue;
        parts.clear();
        const char glyph = source.Parts(item, parts);
        if (glyph == '-' && item.resistance > kTolerance) {
            double left = 0.0;
            for (const Part<H>& part : parts)
                if (part.item.resistance <= kTolerance) left += AbsoluteValue(part.item.resistance);
            cost = std::max(cost, left / item.resistance);
        } else if (glyph == '|') {
            int zeroParts = 0;
            double shorting = 0.0, smallest = kNone;
            for (const Part<H>& part : parts) {
                const double rk = part.item.resistance;
                if (rk <= kTolerance) ++zeroParts, shorting = AbsoluteValue(rk);
                else smallest = std::min(smallest, rk);
            }
            if (zeroParts > 1) return kNone;
            if (zeroParts == 1 && shorting > 0.0 && smallest < kNone) cost = std::max(cost, shorting / smallest);
        } else if (glyph == '#' && parts.size() == 5) {
            double r5[5], v[5], cur[5], used[5];
            for (int k = 0; k < 5; ++k) r5[k] = parts[static_cast<size_t>(k)].item.resistance;
            SolveBridge(r5, 1.0, v, cur, used);
            if (!std::equal(r5, r5 + 5, used)) return kNone;
        }
        for (const Part<H>& part : parts)
            if (part.item.composite) stack.push_back(part.item);
    }
    return cost;
}

// Leaving parts out may cost the currents at most this share of themselves for the walk to
// take the closer bounds above (readings are then right to about that share).
inline constexpr double kOmissionLimit = 1e-6;

// Walk, appending to results; where the circuit holds a group of tiny resistance in a
// series and leaving parts out costs its currents at most kOmissionLimit, the walk again
// with the closer bounds of such groups in place of what the first one appended. The
// source's failed tells a walk whose parts the source could not give (its results are the
// caller's to drop); a part the scan alone met and could not give leaves the first walk's
// bounds.
template <class Source>
void WalkBounded(Source& source, const Item<typename Source::Handle>& root, ResultList& results) {
    const size_t before = results.items.size();
    if (!Walk(source, root) || source.failed) return;
    const double omission = OmissionCost(source, root);
    if (source.failed) {
        source.failed = false;
        return;
    }
    if (!(omission <= kOmissionLimit)) return;
    results.items.resize(before);
    Walk(source, root, omission);
}

}  // namespace potential_walk
