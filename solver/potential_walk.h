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
};

// A part of a composite as the source gives it, and whether the composition writes it by
// its "∨" terminal.
template <class Handle>
struct Part {
    Item<Handle> item;
    bool minus = false;
};

// A composite part of tiny resistance (0 < resistance <= the tolerance: a bridge or a
// parallel group of such parts) in a series of resistance seriesResistance, which sums it
// as none.
template <class Handle>
bool TinyGroupInSeries(double seriesResistance, const Item<Handle>& part) {
    return seriesResistance > kTolerance && part.composite && part.resistance > 0.0 && part.resistance <= kTolerance;
}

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
// Gives whether a series (of resistance above the tolerance) held a group of tiny resistance
// (0 < resistance <= the tolerance: a bridge or a parallel group), whose currents the bounds
// of its two ends' potentials make all error: CheckTinyGroups tells how far they are from
// the real circuit's.
template <class Source>
bool Walk(Source& source, const Item<typename Source::Handle>& root) {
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
        const double eAcross = ep + em;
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
        auto child = [&](const Part<H>& part, double a, double b, double known, const RoundingBounds& bounds) {
            if (!source.Enter(part.item)) return;
            Item<H>& c = stack.emplace_back(part.item);
            if (part.minus) c.vp = b, c.vm = a, c.known = -known, c.rounding = {bounds.minus, bounds.plus, bounds.current};
            else c.vp = a, c.vm = b, c.known = known, c.rounding = bounds;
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
                child(part, vp, vm, known, {ep, em, zero ? ei / zeroParts + u * AbsoluteValue(known) : 0.0});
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
                if (TinyGroupInSeries(r, part.item)) tinyGroup = true;
                child(part, a, b, i,
                      {ep + ai * ed + AbsoluteValue(d) * ei + u * (AbsoluteValue(i * d) + AbsoluteValue(a)),
                       ep + ai * es + AbsoluteValue(s) * ei + u * (AbsoluteValue(i * s) + AbsoluteValue(b)), ei});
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

// ---- The real circuit below a tiny group ----------------------------------------------
//
// The walk sums a part of tiny resistance as none in a series and takes one as shorting its
// parallel group: its values are those of a circuit a little off the real one. Inside a
// group of tiny resistance that little can be all: against arms of 1e-12 ohm, a part of
// 1e-7 ohm left out moves the currents by a third, while the bounds of the arithmetic know
// nothing of it. So where the walk met such a group, its values are checked against the
// real circuit below the root: the same tree of series, parallel groups and bridges with
// every part at its own resistance, the currents divided from the root down (no
// potentials, so no cancelling), the potentials dropped along them and each element's
// voltage as its current times its resistance, each with the bound of its own rounding.
// Each result then carries how far its values lie from the real ones (SolverResult::real:
// the difference and the real value's bound), which the readings and states weigh beside
// the bounds of the arithmetic (CurrentBound, ReadingBound, AcrossFloor). The
// values themselves stay as the walk made them. (A tiny group left out of a series shifts
// the potentials below it all alike; the voltage across an element is free of that.)
//
// Leaving a tiny part out of a series moves the current of the whole series, and so every
// current below it, by one share alike; a reading, a sum of currents that may cancel, moves
// by that share of itself. So the currents are measured against the real ones scaled by the
// share the walk's root current takes of the real one (Scaled): a current's distance is
// what is its own beyond that share. They are given only where the share lies within half
// kOmissionLimit of 1 and no current of the walk lies further than kOmissionLimit of the
// root's current from its scaled real one: elsewhere the walk's currents are those of its
// own circuit more than of the real one (two tiny parts in parallel sharing a current
// equally, a section counted as none: readings the rules of the solve make, which stay as
// they are).

// A number, and not an infinite one.
inline bool Finite(double v) { return AbsoluteValue(v) <= std::numeric_limits<double>::max(); }

// Resistances the check's bounds hold for: above this a resistance's rounding stays
// relative (a parallel group of parts below it loses that to the range of the doubles),
// and a bridge's products of four arms stay clear of the smallest doubles from arms above
// kBridgeSmallest.
inline constexpr double kCheckSmallest = 1e-290;
inline constexpr double kBridgeSmallest = 1e-70;

// A real element's potentials and current from the check, as a result holds them, with
// the bounds of their rounding.
struct RealValues {
    double vp = 0.0, vm = 0.0, current = 0.0;
    RoundingBounds bounds = {};
    double across = 0.0, acrossBound = 0.0;  // of an element: its current times its resistance
};

// The real values of the elements the walk reaches, in the walk's order, and the root's;
// false where the check cannot give them: a part the source cannot give, a parallel group
// of two or more parts of no resistance at all (the circuit leaves their shares open), a
// bridge whose formula takes stand-ins for its arms, resistances beyond what its bounds
// hold for, a loop of no resistance. feed tells the root's current (see RootFeed).
template <class Source>
bool RealCircuit(Source& source, const Item<typename Source::Handle>& root, const RootFeed& feed,
                 std::vector<RealValues>& out, RealValues& top) {
    using H = typename Source::Handle;
    struct Node {
        Item<H> item;
        bool minus = false;  // as a part: written by its "∨" terminal
        char glyph = 0;
        size_t first = 0, count = 0;  // a composite's parts, nodes first to first + count - 1
        double resistance = 0.0, roundoff = 0.0;  // real
    };
    constexpr double u = kUnitRoundoff;
    thread_local std::vector<Node> nodes;
    thread_local std::vector<Part<H>> parts;
    nodes.clear();
    nodes.push_back(Node{root});
    // Breadth first, so that a composite's parts lie together, after it.
    for (size_t n = 0; n < nodes.size(); ++n) {
        if (!nodes[n].item.composite) continue;
        parts.clear();
        const char glyph = source.Parts(nodes[n].item, parts);
        if (source.failed || !glyph || parts.empty() || (glyph == '#' && parts.size() != 5)) return false;
        nodes[n].glyph = glyph, nodes[n].first = nodes.size(), nodes[n].count = parts.size();
        for (const Part<H>& part : parts) nodes.push_back(Node{part.item, part.minus});
    }
    // The real resistances, parts before the composites they make.
    for (size_t n = nodes.size(); n-- > 0;) {
        Node& node = nodes[n];
        if (!node.item.composite) {
            node.resistance = node.item.resistance, node.roundoff = node.item.roundoff;
        } else {
            const Node* p = nodes.data() + node.first;
            double largest = 0.0;
            for (size_t k = 0; k < node.count; ++k) largest = std::max(largest, p[k].roundoff);
            const double operations = static_cast<double>(node.count);
            if (node.glyph == '-') {
                double sum = 0.0;
                for (size_t k = 0; k < node.count; ++k) sum += p[k].resistance;
                node.resistance = sum, node.roundoff = largest + operations * u;
            } else if (node.glyph == '|') {
                int zero = 0;
                double conductance = 0.0;
                for (size_t k = 0; k < node.count; ++k) {
                    if (p[k].resistance == 0.0) ++zero;
                    else conductance += 1.0 / p[k].resistance;
                }
                if (zero > 1) return false;
                if (zero == 1) node.resistance = 0.0, node.roundoff = 0.0;
                else node.resistance = 1.0 / conductance, node.roundoff = largest + (operations + 1) * u;
            } else {
                double r5[5], v[5], cur[5], used[5];
                for (int k = 0; k < 5; ++k) {
                    r5[k] = p[k].resistance;
                    if (r5[k] > 0.0 && r5[k] < kBridgeSmallest) return false;
                }
                node.resistance = SolveBridge(r5, 1.0, v, cur, used);
                if (!std::equal(r5, r5 + 5, used)) return false;
                node.roundoff = largest + 128 * u;
            }
        }
        if (!(node.resistance >= 0.0 && Finite(node.resistance)) ||
            (node.resistance > 0.0 && node.resistance < kCheckSmallest))
            return false;
    }
    // The root: the battery's EMF over the loop, or the root's voltage over it. The end the
    // walk holds at 0 (the battery's minus) stays there.
    const Node& whole = nodes.front();
    double volts = root.vp - root.vm, eVolts = root.rounding.plus + root.rounding.minus;
    if (feed.given) {
        const double total = feed.internal + whole.resistance;
        if (!(total > 0.0)) return false;
        top.current = feed.emf / total;
        top.bounds.current = AbsoluteValue(top.current) * (whole.roundoff * whole.resistance / total + 3 * u);
        const double drop = feed.internal * top.current;
        volts = feed.emf - drop;
        eVolts = AbsoluteValue(feed.internal) * top.bounds.current + u * (AbsoluteValue(drop) + AbsoluteValue(volts));
        if (root.vp == 0.0) top.vp = 0.0, top.vm = -volts, top.bounds.plus = 0.0, top.bounds.minus = eVolts;
        else top.vm = root.vm, top.vp = root.vm + volts, top.bounds.minus = 0.0, top.bounds.plus = eVolts;
    } else {
        if (!(whole.resistance > 0.0)) return false;
        top.current = volts / whole.resistance;
        top.bounds.current = (eVolts + u * AbsoluteValue(volts)) / whole.resistance +
                             AbsoluteValue(top.current) * (whole.roundoff + u);
        top.vp = root.vp, top.vm = root.vm, top.bounds.plus = root.rounding.plus, top.bounds.minus = root.rounding.minus;
    }
    if (!Finite(top.current)) return false;
    // Down the tree in the walk's order, each composite's current divided among its parts
    // and its potentials dropped along them.
    struct Down {
        size_t node;
        RealValues real;
    };
    thread_local std::vector<Down> stack;
    stack.clear();
    stack.push_back({0, top});
    out.clear();
    while (!stack.empty()) {
        const Down down = stack.back();
        stack.pop_back();
        const Node& node = nodes[down.node];
        const RealValues& r = down.real;
        if (!node.item.composite) {
            // The voltage across the element, from its current alone: the potentials'
            // differences cancel where the element's resistance is tiny against theirs.
            RealValues leaf = r;
            leaf.across = r.current * node.resistance;
            leaf.acrossBound = r.bounds.current * node.resistance + AbsoluteValue(leaf.across) * (node.roundoff + u);
            out.push_back(leaf);
            continue;
        }
        const size_t base = stack.size();
        const Node* p = nodes.data() + node.first;
        const double ai = AbsoluteValue(r.current), ei = r.bounds.current;
        double cur[5] = {}, ec[5] = {}, ends[5][4] = {};  // a bridge's currents, the arms' ends
        if (node.glyph == '#') {
            double r5[5], v[5], ev[5], largest = 0.0;
            for (int k = 0; k < 5; ++k) r5[k] = p[k].resistance, largest = std::max(largest, p[k].roundoff);
            const double across = r.current * node.resistance;
            SolveBridge(r5, across, v, cur);
            BridgeRounding(r5, largest, across, ei * node.resistance + AbsoluteValue(across) * (node.roundoff + u), cur, ec);
            for (int k = 0; k < 5; ++k) ev[k] = r5[k] * ec[k] + (p[k].roundoff + u) * AbsoluteValue(v[k]);
            const double vP = r.vp - v[0], vQ = r.vp - v[3];
            const double eP = r.bounds.plus + ev[0] + u * AbsoluteValue(vP), eQ = r.bounds.plus + ev[3] + u * AbsoluteValue(vQ);
            const double pairs[5][4] = {{r.vp, r.bounds.plus, vP, eP}, {vP, eP, r.vm, r.bounds.minus}, {vP, eP, vQ, eQ},
                                        {r.vp, r.bounds.plus, vQ, eQ}, {vQ, eQ, r.vm, r.bounds.minus}};
            std::copy(&pairs[0][0], &pairs[0][0] + 20, &ends[0][0]);
        }
        double d = 0.0, ed = 0.0;  // a series' resistance before the part, and its bound
        for (size_t k = 0; k < node.count; ++k) {
            const Node& part = p[k];
            RealValues c = r;
            if (node.glyph == '-') {
                const double s = d + part.resistance;
                const double es = ed + part.roundoff * part.resistance + u * s;
                c.vp = r.vp - r.current * d, c.vm = r.vp - r.current * s;
                c.bounds.plus = r.bounds.plus + ai * ed + d * ei + u * (AbsoluteValue(r.current * d) + AbsoluteValue(c.vp));
                c.bounds.minus = r.bounds.plus + ai * es + s * ei + u * (AbsoluteValue(r.current * s) + AbsoluteValue(c.vm));
                d = s, ed = es;
            } else if (node.glyph == '|') {
                if (node.resistance == 0.0) {
                    // The part of no resistance takes the whole current, the others none.
                    if (part.resistance != 0.0) c.current = 0.0, c.bounds.current = 0.0;
                } else {
                    const double share = node.resistance / part.resistance;
                    c.current = r.current * share;
                    c.bounds.current = ei * share + AbsoluteValue(c.current) * (node.roundoff + part.roundoff + 2 * u) +
                                       ai * kCheckSmallest;
                }
            } else {
                c.current = cur[k], c.bounds.current = ec[k];
                c.vp = ends[k][0], c.bounds.plus = ends[k][1], c.vm = ends[k][2], c.bounds.minus = ends[k][3];
            }
            if (!Finite(c.current) || !Finite(c.vp) || !Finite(c.vm))
                return false;
            if (!source.Enter(part.item)) continue;
            if (part.minus) {
                std::swap(c.vp, c.vm);
                std::swap(c.bounds.plus, c.bounds.minus);
                c.current = -c.current;
            }
            stack.push_back({node.first + k, c});
        }
        std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
    }
    return true;
}

// How far a value of the walk lies from the real one: the difference and the real one's
// bound (the walk's own rounding is in the difference).
inline double Distance(double walked, double real, double bound) { return AbsoluteValue(walked - real) + bound; }

// A current of the walk against the real one scaled by the share the walk's root current
// takes of the real one: what leaving parts out moves alike in every current (the root's
// current, and with it all) is that share, the rest each current's own. Whether the walk's
// current lies within kOmissionLimit of the root's current (scale) of the scaled real one,
// beyond its bound: a current further off is the walk's own circuit more than the real one.
// And the distance: the difference and the scaled bound.
struct Scaled {
    double share = 1.0, scale = 0.0;
    bool Close(double current, double real, double bound) const {
        if (!Finite(current) ||
            AbsoluteValue(AbsoluteValue(current) - kInfinity) <= kTolerance)
            return false;
        return AbsoluteValue(current - share * real) <= kOmissionLimit * scale + AbsoluteValue(share) * bound;
    }
    double Distance(double current, double real, double bound) const {
        return AbsoluteValue(current - share * real) + AbsoluteValue(share) * bound;
    }
};

// The results the walk appended from first on, and the battery's (feed.battery), against
// the real values (see above): the distances of their potentials; and of their currents
// where the share is within half kOmissionLimit of 1 (the other half is the currents'
// own) and every current close to its real one. rootCurrent: the walk's current at the
// root. Gives how that went.
inline TinyGroupCheck MeasureAgainstReal(const std::vector<RealValues>& real, const RealValues& top, double rootCurrent,
                                         const RootFeed& feed, ResultList& results, size_t first) {
    if (real.size() != results.items.size() - first) return TinyGroupCheck::CannotGive;
    SolverResult* battery = feed.battery < first ? &results.items[feed.battery] : nullptr;
    // The battery's record: its terminal voltage at "∧" over 0, in either direction, and the
    // loop's current counted either way round.
    double batteryCurrent = 0.0;
    if (battery) {
        const double volts = AbsoluteValue(battery->plusPotential - battery->minusPotential);
        const double off = Distance(volts, AbsoluteValue(top.vp - top.vm), top.bounds.plus + top.bounds.minus);
        battery->real.plus = battery->plusPotential == 0.0 ? 0.0 : off;
        battery->real.minus = battery->minusPotential == 0.0 ? 0.0 : off;
        battery->real.across = off;
        batteryCurrent = battery->current < 0.0 ? -AbsoluteValue(top.current) : AbsoluteValue(top.current);
    }
    for (size_t k = 0; k < real.size(); ++k) {
        SolverResult& w = results.items[first + k];
        w.real.plus = Distance(w.plusPotential, real[k].vp, real[k].bounds.plus);
        w.real.minus = Distance(w.minusPotential, real[k].vm, real[k].bounds.minus);
        w.real.across = Distance(w.plusPotential - w.minusPotential, real[k].across, real[k].acrossBound);
    }
    Scaled scaled;
    scaled.scale = AbsoluteValue(top.current);
    if (top.current != 0.0) scaled.share = rootCurrent / top.current;
    if (!(AbsoluteValue(scaled.share - 1.0) <= kOmissionLimit / 2)) return TinyGroupCheck::OffTheReal;
    if (battery && !scaled.Close(battery->current, batteryCurrent, top.bounds.current)) return TinyGroupCheck::OffTheReal;
    for (size_t k = 0; k < real.size(); ++k)
        if (!scaled.Close(results.items[first + k].current, real[k].current, real[k].bounds.current))
            return TinyGroupCheck::OffTheReal;
    if (battery) battery->real.current = scaled.Distance(battery->current, batteryCurrent, top.bounds.current);
    for (size_t k = 0; k < real.size(); ++k) {
        SolverResult& w = results.items[first + k];
        w.real.current = scaled.Distance(w.current, real[k].current, real[k].bounds.current);
    }
    return TinyGroupCheck::Vouched;
}

// Walk, appending to results; where the walk met a tiny group, its values measured against
// the real circuit's (RealCircuit, MeasureAgainstReal). The source's failed tells a walk
// whose parts the source could not give (its results are the caller's to drop); a part
// that the check alone met and could not give leaves the results as the walk made them.
template <class Source>
void WalkBounded(Source& source, const Item<typename Source::Handle>& root, ResultList& results,
                 const RootFeed& feed) {
    const size_t before = results.items.size();
    const bool tinyGroup = Walk(source, root);
    if (source.failed) return;
    TinyGroupCheck outcome = !tinyGroup                     ? TinyGroupCheck::NoTinyGroup
                             : !CheckingTinyGroups()         ? TinyGroupCheck::Off
                             : ModelTakesTinyPartsAsLinks() ? TinyGroupCheck::TakenAsLinks
                                                            : TinyGroupCheck::CannotGive;
    thread_local std::vector<RealValues> real;
    RealValues top;
    if (outcome == TinyGroupCheck::CannotGive && RealCircuit(source, root, feed, real, top)) {
        // The walk's current at the root, as the walk takes it.
        const double rootCurrent = root.resistance > kTolerance ? (root.vp - root.vm) / root.resistance : root.known;
        outcome = MeasureAgainstReal(real, top, rootCurrent, feed, results, before);
    }
    source.failed = false;
    NoteTinyGroupCheck(outcome);
}

}  // namespace potential_walk
