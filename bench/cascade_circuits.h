// Circuits whose lamps burn out one after another, each burn-out starting a new attempt
// of the solve, up to the limits of an experiment: for the limit benchmarks and for the
// test that compares the attempts with their from-scratch form. Lamps are rated from
// solves of the circuit itself, each just below what it meets once the lamps rated before
// it are out, so that a circuit whose lamps share one voltage burns one more per attempt.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/limit_circuits.h"
#include "solver/component_lookup.h"
#include "solver/solver.h"

namespace cascade_circuits {

using limit_circuits::Named;
using limit_circuits::Net;

// A series-parallel block of `count` resistors and rheostats between a and b, series and
// parallel alternating level by level; deep: each level peels one element off, so that
// the reductions take a cycle a level, else the count splits at random.
inline void Block(Net& net, std::mt19937& rng, int a, int b, int count, bool series, bool deep,
                  int& resistors, int& rheostats) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    if (count == 1) {
        if (pick(0, 2)) {
            net.Two(Named("电阻", ++resistors), kKindResistor, a, b);
            return;
        }
        // By its coil ends, or the slider on a coil end (one part bridged).
        const int slider = pick(0, 2) == 0 ? (pick(0, 1) ? a : b) : -1;
        net.Rheostat(Named("变阻器", ++rheostats), a, slider, b, pick(1, 99));
        return;
    }
    const int first = deep ? 1 : pick(1, count - 1);
    if (series) {
        const int m = net.Node();
        Block(net, rng, a, m, first, false, deep, resistors, rheostats);
        Block(net, rng, m, b, count - first, false, deep, resistors, rheostats);
    } else {
        Block(net, rng, a, b, first, true, deep, resistors, rheostats);
        Block(net, rng, a, b, count - first, true, deep, resistors, rheostats);
    }
}

// Lamps "电灯1" .. rated so that, solved with every lamp rated before it burnt out, each
// meets 1.2 times its rating with a hair to spare: the lamp that meets the highest voltage
// is rated next (the first in list order among equals). Leaves every lamp whole.
inline void RateForCascade() {
    std::vector<int> lamps;
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (TextIs(gComponents[i].kind, kKindLamp)) {
            gComponents[i].ratedVoltage = 1e30;
            gComponents[i].state = 0;
            lamps.push_back(i);
        }
    const int damage = gLampDamageMode;
    gLampDamageMode = 0;
    for (size_t step = 0; step < lamps.size(); ++step) {
        ForgetModelNodeLists();
        SolveModel();
        gSolverBusy = 0;
        const ComponentNameIndex names;
        int best = 0;
        double highest = 0;
        for (const SolverResult& r : LastSolveResults()) {
            const int i = ComponentByName(r.name);
            if (!i || !TextIs(gComponents[i].kind, kKindLamp) || gComponents[i].state == 4) continue;
            const double v = std::fabs(r.plusPotential - r.minusPotential);
            if (v > highest + 1e-9 || (best && std::fabs(v - highest) <= 1e-9 && i < best)) best = i, highest = v;
        }
        if (!best || highest <= 1e-6) break;
        // Beyond the tolerance of the burn-out test, within the step to the next voltage.
        gComponents[best].ratedVoltage = (highest * (1 - 1e-6) - 1e-6) / 1.2;
        gComponents[best].state = 4;
    }
    for (int i : lamps) gComponents[i].state = 0;
    gLampDamageMode = damage;
}
enum Shape {
    kBankBehindBlock,      // lamps in parallel behind a block split at random
    kBankBehindDeepBlock,  // the same behind a block nested a level an element
    kBranches,             // branches of a lamp and a resistor in parallel
    kShapeCount,
};

inline const char* ShapeName(int shape) {
    static const char* const kNames[] = {"bank-block", "bank-deep-block", "branches"};
    return kNames[shape];
}

// A source, a switch in its loop (closed unless told) and the shape, at the limits of an
// experiment with 499 lamps: 1000 components. With ohmmeter the multimeter at its lowest
// ohm range takes the source's place, its probes where the source's terminals were. The
// lamps are rated for the cascade; false when the experiment would exceed its limits.
// others: how many resistors and rheostats (-1: as many as the limit leaves).
inline bool Build(int shape, int lamps = 499, unsigned seed = 1, bool switchClosed = true, bool ohmmeter = false,
                  int others = -1) {
    Net net;
    int plus = 0;
    if (ohmmeter) {
        InitGlobals();
        plus = net.Node();
        net.Node();
        net.Place(kMultimeterName, kKindMultimeter, 6);
        gMultimeterIndex = 1;
        net.nodes[static_cast<size_t>(plus)].push_back(std::string(kMultimeterName) + kPlus);
        net.nodes[static_cast<size_t>(plus) + 1].push_back(std::string(kMultimeterName) + kMinus);
    } else {
        plus = limit_circuits::SourceNodes(net);
    }
    const int minus = plus + 1;
    std::mt19937 rng(seed);
    const int p = net.Node();
    net.Two("开关1", kKindSwitch, plus, p, switchClosed ? 1 : 0);
    if (others < 0) others = kMaxComponents - 2 - lamps;  // the block, or the branches' resistors
    if (shape == kBranches) {
        for (int k = 1; k <= lamps; ++k) {
            const int m = k <= others ? net.Node() : minus;  // a lamp alone where resistors run out
            net.Two(Named("电灯", k), kKindLamp, p, m);
            if (m != minus) net.Two(Named("电阻", k), kKindResistor, m, minus);
        }
    } else {
        const int x = net.Node();
        int resistors = 0, rheostats = 0;
        Block(net, rng, p, x, std::max(1, others), true, shape == kBankBehindDeepBlock, resistors, rheostats);
        for (int k = 1; k <= lamps; ++k) net.Two(Named("电灯", k), kKindLamp, x, minus);
    }
    if (!net.Commit()) {
        InitGlobals();
        return false;
    }
    gLampDamageMode = 0;
    const int state = gComponents[2].state;
    gComponents[2].state = 1;  // rated with the loop closed
    RateForCascade();
    gComponents[2].state = state;
    return true;
}
}  // namespace cascade_circuits
