// Circuits with many rheostats, up to the limits of an experiment, for the schematic and
// solve benchmarks and for the tests that compare the schematic passes: families that
// grow with a count k, and seeded random ones (lesson-like blocks and meshes).
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/model.h"

namespace limit_circuits {

// Terminals gathered node by node, then wired into the model: each node's terminals are
// joined one after another, so a node of m terminals takes m - 1 wires.
struct Net {
    std::vector<std::vector<std::string>> nodes;
    int components = 0;

    int Node() {
        nodes.emplace_back();
        return static_cast<int>(nodes.size()) - 1;
    }
    void Place(const std::string& name, const char* kind, int state = 0, double resistance = 10) {
        ComponentRecord c;
        c.name = name;
        c.kind = kind;
        c.state = state;
        c.resistance = resistance;
        if (TextIs(c.name, kSourceName)) {
            c.voltage = 6.0;
            c.resistance = 0.5;
            gSourceEmf = 6.0;
            gSourceInternalResistance = 0.5;
        }
        if (TextIs(c.kind, kKindLamp)) {
            c.resistance = 12;
            c.ratedVoltage = 6;
        }
        gComponents.Append(c);
        ++components;
    }
    // A two-terminal component from node a ("∧") to node b ("∨").
    void Two(const std::string& name, const char* kind, int a, int b, int state = 0) {
        Place(name, kind, state);
        nodes[static_cast<size_t>(a)].push_back(name + kPlus);
        nodes[static_cast<size_t>(b)].push_back(name + kMinus);
    }
    // A rheostat: coil ends at a and b, the slider at s; -1 leaves a terminal unwired.
    void Rheostat(const std::string& name, int a, int s, int b, int position = 40) {
        Place(name, kKindRheostat, position, 20);
        const std::string ends[3] = {name + kRheostatCoilLeft, name + kRheostatSlider,
                                     name + kRheostatCoilRight};
        const int at[3] = {a, s, b};
        for (int t = 0; t < 3; ++t)
            if (at[t] >= 0) nodes[static_cast<size_t>(at[t])].push_back(ends[t]);
    }
    int Wires() const {
        int n = 0;
        for (const auto& node : nodes)
            if (!node.empty()) n += static_cast<int>(node.size()) - 1;
        return n;
    }
    // Writes the wires; false (and nothing written) when the experiment would exceed its
    // limits.
    bool Commit() {
        if (components > kMaxComponents || Wires() > kMaxWires) return false;
        for (const auto& node : nodes)
            for (size_t k = 1; k < node.size(); ++k) gWires.Append({node[k - 1], node[k], "0|0┇", 0});
        return true;
    }
};

inline std::string Named(const char* word, int n) { return word + std::to_string(n); }

// The source between two new nodes: returns the "∧" node; the "∨" node is that + 1.
inline int SourceNodes(Net& net) {
    InitGlobals();
    const int plus = net.Node(), minus = net.Node();
    net.Place(kSourceName, kKindSource);
    net.nodes[static_cast<size_t>(plus)].push_back(std::string(kSourceName) + kPlus);
    net.nodes[static_cast<size_t>(minus)].push_back(std::string(kSourceName) + kMinus);
    return plus;
}

enum Family {
    kPotentiometers,  // stages in series: coil, a lamp from the slider to the far coil end
    kChain,           // coils in series, sliders joined two by two
    kChainLamps,      // coils in series, a lamp hanging free at each slider
    kChainLampsRail,  // coils in series, a lamp from each slider to the source's "∨"
    kTandem,          // pairs in tandem, the pairs in series, a lamp across each
    kSections,        // coils in series, an element across each coil and each section
    kMesh,            // every terminal on a random node of a small mesh
    kLadder,          // 999 components: a ladder of resistors, k shunts are rheostats
    kRandomLimit,     // 1000 components: k rheostats, 140 switches, lamps, meshed wiring
    kLampRows,        // no rheostat: k rows of 20 lamps in series, side by side (drawn up to 30)
    kFamilyCount,
};

inline const char* FamilyName(int family) {
    static const char* const kNames[] = {"potentiometers", "chain",     "chain-lamps",
                                         "chain-rail",     "tandem",    "sections",
                                         "mesh",           "ladder999", "random-limit",
                                         "lamp-rows"};
    return kNames[family];
}

// Coils from `from` to `to` through k - 1 new junctions; fills the coil-end nodes.
inline std::vector<int> Junctions(Net& net, int from, int to, int k) {
    std::vector<int> at{from};
    for (int i = 1; i < k; ++i) at.push_back(net.Node());
    at.push_back(to);
    return at;
}

// A random circuit of the kind the limits allow: rheostats wired by two or three
// terminals, switches (some open), lamps and resistors, on a mesh of nodes that a backbone
// keeps joined to the source.
inline void RandomMesh(Net& net, std::mt19937& rng, int plus, int nodes, int rheostats,
                       int switches, int others) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 2; i < nodes; ++i) net.Node();
    const int count = static_cast<int>(net.nodes.size());
    auto any = [&] { return pick(plus, count - 1); };
    int lamps = 0, resistors = 0;
    // The backbone: node i joined to an earlier node, so every node reaches the source.
    for (int i = plus + 2; i < count; ++i) {
        const int earlier = pick(plus, i - 1);
        if (pick(0, 1)) net.Two(Named("电灯", ++lamps), kKindLamp, earlier, i);
        else net.Two(Named("电阻", ++resistors), kKindResistor, earlier, i);
    }
    for (int i = 1; i <= switches; ++i) {
        int a = any(), b = any();
        if (a == b) b = a == plus ? plus + 1 : plus;
        net.Two(Named("开关", i), kKindSwitch, a, b, pick(0, 3) ? 1 : 0);
    }
    for (int i = 1; i <= rheostats; ++i) {
        int a = any(), s = any(), b = any();
        if (pick(0, 3) == 0) s = -1;          // by its coil ends only
        else if (pick(0, 5) == 0) s = a;      // slider on a coil end
        net.Rheostat(Named("变阻器", i), a, s, b, pick(0, 100));
    }
    while (net.components < 1 + (count - plus - 2) + switches + rheostats + others) {
        const int a = any(), b = any();
        if (pick(0, 1)) net.Two(Named("电灯", ++lamps), kKindLamp, a, b);
        else net.Two(Named("电阻", ++resistors), kKindResistor, a, b);
    }
}

// Builds family `family` with k rheostats into the model (after InitGlobals); false when
// the limits of an experiment do not allow it (the model is then left without wires).
inline bool Build(int family, int k, unsigned seed = 1) {
    Net net;
    const int plus = SourceNodes(net), minus = plus + 1;
    std::mt19937 rng(seed);
    switch (family) {
        case kPotentiometers: {
            int at = plus;
            for (int i = 1; i <= k; ++i) {
                const int slider = net.Node(), end = net.Node();
                const int next = i == k ? minus : net.Node();
                net.Rheostat(Named("变阻器", i), at, slider, end);
                net.Two(Named("电灯", i), kKindLamp, slider, end);
                net.Two(Named("电阻", i), kKindResistor, end, next);
                at = next;
            }
            break;
        }
        case kChain:
        case kChainLamps:
        case kChainLampsRail: {
            const std::vector<int> at = Junctions(net, plus, minus, k);
            int pairSlider = -1;
            for (int i = 1; i <= k; ++i) {
                int slider = net.Node();
                if (family == kChain) {
                    if (i % 2 == 0) slider = pairSlider;
                    else pairSlider = slider;
                }
                net.Rheostat(Named("变阻器", i), at[static_cast<size_t>(i - 1)], slider,
                             at[static_cast<size_t>(i)]);
                if (family == kChainLamps) net.Two(Named("电灯", i), kKindLamp, slider, net.Node());
                if (family == kChainLampsRail) net.Two(Named("电灯", i), kKindLamp, slider, minus);
            }
            break;
        }
        case kTandem: {
            const int pairs = (k + 1) / 2;
            const std::vector<int> at = Junctions(net, plus, minus, pairs);
            int n = 0;
            for (int g = 0; g < pairs; ++g) {
                const int slider = net.Node();
                const int a = at[static_cast<size_t>(g)], b = at[static_cast<size_t>(g + 1)];
                for (int m = 0; m < 2 && n < k; ++m) net.Rheostat(Named("变阻器", ++n), a, slider, b);
                net.Two(Named("电灯", g + 1), kKindLamp, slider, b);
            }
            break;
        }
        case kSections: {
            const std::vector<int> at = Junctions(net, plus, minus, k);
            for (int i = 1; i <= k; ++i) {
                const int a = at[static_cast<size_t>(i - 1)], b = at[static_cast<size_t>(i)];
                const int slider = net.Node();
                net.Rheostat(Named("变阻器", i), a, slider, b);
                net.Two(Named("电阻", 2 * i - 1), kKindResistor, a, b);
                net.Two(Named("电阻", 2 * i), kKindResistor, a, slider);
                net.Two(Named("电灯", i), kKindLamp, slider, b);
            }
            break;
        }
        case kMesh: {
            const int count = 2 + k / 2;
            for (int i = 2; i < count; ++i) net.Node();
            auto pick = [&] { return std::uniform_int_distribution<int>(plus, plus + count - 1)(rng); };
            for (int i = 1; i <= k; ++i) {
                int a = pick(), s = pick(), b = pick();
                while (s == a) s = pick();
                while (b == a || b == s) b = pick();
                net.Rheostat(Named("变阻器", i), a, s, b);
            }
            break;
        }
        case kLadder: {
            constexpr int kRungs = 499;
            if (k > kRungs) return false;
            std::vector<int> at{plus};
            for (int r = 1; r <= kRungs; ++r) at.push_back(net.Node());
            int rheostats = 0;
            for (int r = 1; r <= kRungs; ++r) {
                const int from = at[static_cast<size_t>(r - 1)], to = at[static_cast<size_t>(r)];
                net.Two(Named("电阻", 2 * r - 1), kKindResistor, from, to);
                // k shunts spread evenly are rheostats, the slider on the next rung's node.
                if (rheostats < k && (r - 1) * k / kRungs == rheostats) {
                    const int slider = r < kRungs ? at[static_cast<size_t>(r + 1)] : from;
                    net.Rheostat(Named("变阻器", ++rheostats), to, slider, minus);
                } else {
                    net.Two(Named("电阻", 2 * r), kKindResistor, to, minus);
                }
            }
            break;
        }
        case kRandomLimit: {
            // As many nodes as a backbone of half the other components takes, so that the
            // wires stay within their limit.
            const int switches = 140;
            const int nodes = 2 + (kMaxComponents - 1 - k - switches) / 2;
            RandomMesh(net, rng, plus, nodes, k, switches,
                       kMaxComponents - 1 - k - switches - (nodes - 2));
            break;
        }
        case kLampRows: {
            for (int r = 0, n = 0; r < k; ++r)
                for (int c = 0, at = plus; c < 20; ++c) {
                    const int next = c == 19 ? minus : net.Node();
                    net.Two(Named("电灯", ++n), kKindLamp, at, next);
                    at = next;
                }
            break;
        }
        default: return false;
    }
    if (net.Commit()) return true;
    InitGlobals();
    return false;
}

// Seeded random circuits for the comparison of the schematic passes. Lesson-like ones are
// series-parallel blocks with potentiometers, rheostats in tandem, elements dangling and
// shorted; the others join components between random nodes into meshes.
struct RandomCircuit {
    std::mt19937& rng;
    Net net;
    int rheostats = 0, lamps = 0, resistors = 0, switches = 0;
    int maxRheostats = 3, depthLimit = 4, budget = 60;

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    int AnyNode() { return Pick(0, static_cast<int>(net.nodes.size()) - 1); }
    void Element(int a, int b) {
        switch (Pick(0, 3)) {
            case 0: net.Two(Named("开关", ++switches), kKindSwitch, a, b, Pick(0, 4) ? 1 : 0); break;
            case 1: net.Two(Named("电阻", ++resistors), kKindResistor, a, b); break;
            default: net.Two(Named("电灯", ++lamps), kKindLamp, a, b); break;
        }
    }
    // A rheostat with its coil between a and b and its slider at s (-1: unwired).
    void Rheostat(int a, int s, int b) { net.Rheostat(Named("变阻器", ++rheostats), a, s, b, Pick(0, 100)); }

    // A series-parallel block between a and b; below the depth limit or past the budget
    // of components only leaves.
    void Block(int a, int b, int depth) {
        // Near the top a block is seldom a single element, so that budgets are used.
        int choice = depth >= depthLimit || net.components >= budget ? Pick(0, 1)
                     : depth < 2 && budget > 60                        ? Pick(2, 9)
                                                                       : Pick(0, 9);
        if (choice >= 6 && rheostats >= maxRheostats) choice = Pick(0, 5);
        switch (choice) {
            case 2: case 3: {  // series
                const int m = net.Node();
                Block(a, m, depth + 1);
                Block(m, b, depth + 1);
                return;
            }
            case 4: case 5:  // parallel
                Block(a, b, depth + 1);
                Block(a, b, depth + 1);
                return;
            case 6: {  // a potentiometer: the slider led through a block to a or b, or dangling
                const int s = net.Node();
                Rheostat(a, s, b);
                if (Pick(0, 3)) Block(s, Pick(0, 1) ? a : b, depth + 1);
                else if (Pick(0, 1)) Element(s, net.Node());
                return;
            }
            case 7: {  // two rheostats in tandem, straight or crossed
                const int s = net.Node();
                Rheostat(a, s, b);
                if (Pick(0, 1)) Rheostat(a, s, b); else Rheostat(b, s, a);
                Block(s, b, depth + 1);
                return;
            }
            case 8: {  // a pair, B's slider on A's slider or on a node of its own
                const int s = net.Node(), m = net.Node();
                Rheostat(a, s, m);
                Rheostat(m, Pick(0, 2) ? s : net.Node(), b);
                if (Pick(0, 1)) Block(s, b, depth + 1);
                return;
            }
            case 9: {  // blocks hanging free at a rheostat's slider and coil end
                const int s = net.Node(), p = net.Node();
                Rheostat(p, s, Pick(0, 1) ? a : b);
                Block(s, net.Node(), depth + 1);
                if (Pick(0, 2)) Element(p, net.Node());
                else Block(p, net.Node(), depth + 1);
                break;
            }
            default: break;
        }
        Element(a, b);
        switch (Pick(0, 7)) {
            case 0: Element(a, net.Node()); break;  // a free circuit
            case 1: Element(a, a); break;           // shorted
            default: break;
        }
    }
};

// One random circuit into the model. Lesson-like circuits hold up to maxRheostats
// rheostats in blocks of about `budget` components (by default room for the rheostats);
// meshes join elements and rheostats between random nodes.
inline void BuildRandom(std::mt19937& rng, bool lessonLike, int maxRheostats, int budget = 0) {
    RandomCircuit c{rng, {}};
    const int plus = SourceNodes(c.net), minus = plus + 1;
    c.maxRheostats = maxRheostats;
    // Within the limits of an experiment.
    c.budget = std::min(kMaxComponents - 20, budget > 0 ? budget : 40 + 3 * maxRheostats);
    for (int n = c.budget / 10; n > 1; n /= 2) ++c.depthLimit;
    if (lessonLike) {
        c.Block(plus, minus, 0);
        const int extra = c.Pick(0, 3);  // meters or wires across two nodes
        for (int i = 0; i < extra; ++i) c.Element(c.AnyNode(), c.AnyNode());
    } else {
        const int nodes = c.Pick(2, 4 + maxRheostats);
        for (int i = 0; i < nodes; ++i) c.net.Node();
        const int elements = c.Pick(1, 4 + maxRheostats);
        for (int i = 0; i < elements; ++i) c.Element(c.AnyNode(), c.AnyNode());
        const int count = c.Pick(0, maxRheostats);
        for (int i = 0; i < count; ++i) {
            const int a = c.AnyNode(), b = c.AnyNode();
            c.Rheostat(a, c.Pick(0, 3) ? c.AnyNode() : -1, b);
        }
    }
    if (!c.net.Commit()) InitGlobals();
}

// A random circuit of `segments` lesson-like blocks in series, most of them too wide to
// draw once there are a few dozen.
inline void BuildRandomChain(std::mt19937& rng, int segments, int maxRheostats) {
    RandomCircuit c{rng, {}};
    const int plus = SourceNodes(c.net), minus = plus + 1;
    c.maxRheostats = maxRheostats;
    c.depthLimit = 3;
    c.budget = kMaxComponents - 20;
    int at = plus;
    for (int i = 1; i <= segments; ++i) {
        const int next = i == segments ? minus : c.net.Node();
        c.Block(at, next, 1);
        at = next;
    }
    if (!c.net.Commit()) InitGlobals();
}

}  // namespace limit_circuits
