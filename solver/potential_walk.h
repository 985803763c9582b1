// The walk of potentials down a tree of composite elements (DistributePotentials): one body
// of arithmetic over parts that a source gives, read from the composition texts or taken
// from the index that made the composites, so that both give the same results bit for bit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "solver/solver.h"

namespace potential_walk {

// An element of the walk: its name, the source's handle for it, whether it is a composite
// and its resistance (what FindPseudoElement and ElementResistance give), and the
// potentials of its "∧" and "∨" terminals with the current it takes from its branch where
// it has no resistance.
template <class Handle>
struct Item {
    std::string_view element;
    Handle handle{};
    bool composite = false;
    double resistance = 0.0;
    double vp = 0.0, vm = 0.0, known = 0.0;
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
// potentials) and takes the real elements with their current (Leaf). The tree is as deep as the circuit is nested, so the walk keeps its
// own stack rather than the call stack.
template <class Source>
void Walk(Source& source, const Item<typename Source::Handle>& root) {
    using H = typename Source::Handle;
    thread_local std::vector<Item<H>> stack;
    thread_local std::vector<Part<H>> parts;
    stack.clear();
    stack.push_back(root);
    while (!stack.empty()) {
        const Item<H> item = stack.back();
        stack.pop_back();
        const double vp = item.vp, vm = item.vm, r = item.resistance;
        // Where the element has no resistance its current comes from the branch it lies in.
        const double i = r > kTolerance ? (vp - vm) / r : item.known;
        if (!item.composite) {
            source.Leaf(item, i);
            continue;
        }
        parts.clear();
        const char glyph = source.Parts(item, parts);
        // The parts go onto the stack in their order, then the run is turned round, so that
        // the first is walked first.
        const size_t base = stack.size();
        // A part with the pair given for its "∧"-written form.
        auto child = [&](const Part<H>& part, double a, double b, double known) {
            if (!source.Enter(part.item)) return;
            Item<H>& c = stack.emplace_back(part.item);
            if (part.minus) c.vp = b, c.vm = a, c.known = -known;
            else c.vp = a, c.vm = b, c.known = known;
        };
        if (glyph == '|') {
            int zeroParts = 0;
            for (const Part<H>& part : parts)
                if (part.item.resistance <= kTolerance) ++zeroParts;
            for (const Part<H>& part : parts) {
                // A shorting part carries the whole current, shared among such parts.
                const bool zero = part.item.resistance <= kTolerance;
                child(part, vp, vm, zero ? i / zeroParts : 0.0);
            }
        } else if (glyph == '-') {
            double d = 0.0;
            for (const Part<H>& part : parts) {
                const double rk = part.item.resistance;
                child(part, vp - i * d, vp - i * (d + rk), i);
                d += rk;
            }
        } else if (glyph == '#' && parts.size() == 5) {
            double r5[5], v[5], cur[5];
            for (int k = 0; k < 5; ++k) r5[k] = parts[static_cast<size_t>(k)].item.resistance;
            SolveBridge(r5, vp - vm, v, cur);
            const double vP = vp - v[0], vQ = vp - v[3];
            const double pairs[5][2] = {{vp, vP}, {vP, vm}, {vP, vQ}, {vp, vQ}, {vQ, vm}};
            for (int k = 0; k < 5; ++k) child(parts[static_cast<size_t>(k)], pairs[k][0], pairs[k][1], cur[k]);
        }
        std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
    }
}

}  // namespace potential_walk
