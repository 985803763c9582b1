// The node lists and reductions kept between solves: what changes them makes them anew,
// and a solve from what was kept gives exactly what a solve made afresh gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/random_limit_experiments.h"
#include "platform/random.h"
#include "solver_test_util.h"

namespace {
void Circuit() {
    InitGlobals();
    AddComponent("电源1", kKindSource, 0.5);
    gSourceEmf = 6;
    gSourceInternalResistance = 0.5;
    AddComponent("开关1", kKindSwitch, 0, 1);
    AddComponent("变阻器1", kKindRheostat, 20, 40);
    AddComponent("电阻箱1", kKindResistanceBox, 5);
    AddComponent("电阻1", kKindResistor, 10);
    AddComponent("理想电流表1", kKindAmmeter, 0);
    AddWire("电源1∧", "开关1∧");
    AddWire("开关1∨", "变阻器1左∧");
    AddWire("变阻器1右∨", "电阻箱1∧");
    AddWire("电阻箱1∨", "理想电流表1∧");
    AddWire("理想电流表1∨", "电阻1∧");
    AddWire("电阻1∨", "电源1∨");
}

unsigned Generation(bool ammeterFree = false) {
    unsigned g = 0;
    ModelNodeList(ammeterFree, &g);
    return g;
}

// One solve as the program sees it: status, results, and the component records after.
struct Outcome {
    std::string status;
    std::vector<SolverResult> results;
    std::vector<ComponentRecord> components;
};

Outcome Solve() {
    SolveModel();
    gSolverBusy = 0;
    return {gLastStatus, LastSolveResults().items, gComponents.items};
}

std::vector<std::string> WireEnds() {
    std::vector<std::string> ends;
    for (const WireRecord& w : gWires) ends.push_back(w.endA + " " + w.endB);
    return ends;
}

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSame(const Outcome& kept, const Outcome& fresh, const std::string& where) {
    EXPECT_EQ(kept.status, fresh.status) << where;
    ASSERT_EQ(kept.results.size(), fresh.results.size()) << where;
    for (size_t k = 0; k < kept.results.size(); ++k) {
        const SolverResult& a = kept.results[k];
        const SolverResult& b = fresh.results[k];
        EXPECT_EQ(a.name, b.name) << where;
        EXPECT_TRUE(Same(a.plusPotential, b.plusPotential) && Same(a.minusPotential, b.minusPotential) &&
                    Same(a.current, b.current) && a.pass == b.pass)
            << where << " " << a.name;
    }
    ASSERT_EQ(kept.components.size(), fresh.components.size()) << where;
    for (size_t k = 0; k < kept.components.size(); ++k) {
        EXPECT_EQ(kept.components[k].state, fresh.components[k].state) << where;
        EXPECT_TRUE(Same(kept.components[k].currentReading, fresh.components[k].currentReading)) << where;
        EXPECT_TRUE(Same(kept.components[k].voltageReading, fresh.components[k].voltageReading)) << where;
    }
}
}  // namespace

TEST(NodeListCache, KeptUntilWhatTheListsAreMadeOfChanges) {
    Circuit();
    const unsigned first = Generation();
    EXPECT_EQ(Generation(), first);
    gComponents[5].resistance = 33;  // a value: the nodes stay
    gComponents[3].state = 70;       // the slider within the coil
    EXPECT_EQ(Generation(), first);

    struct Change {
        const char* what;
        void (*apply)();
    };
    const Change changes[] = {
        {"switch opened", [] { gComponents[2].state = 0; }},
        {"slider at the left end", [] { gComponents[3].state = 0; }},
        {"slider at the right end", [] { gComponents[3].state = 100; }},
        {"resistance box at zero", [] { gComponents[4].resistance = 0; }},
        {"a wire moved", [] { gWires[3].endA = "电阻箱1∨"; }},
        {"a wire added", [] { AddWire("电阻1∧", "电阻1∨"); }},
        {"a wire removed", [] { gWires.Remove(2); }},
        {"a component renamed", [] { gComponents[5].name = "电阻2"; }},
        {"a component added", [] { AddComponent("电阻3", kKindResistor, 1); }},
    };
    for (const Change& c : changes) {
        Circuit();
        const unsigned before = Generation();
        c.apply();
        EXPECT_NE(Generation(), before) << c.what;
    }

    // The ideal ammeter is a link in one list and not in the other.
    Circuit();
    unsigned g = 0, h = 0;
    EXPECT_NE(NodeTexts(ModelNodeList(false, &g)), NodeTexts(ModelNodeList(true, &h)));
    EXPECT_NE(g, h);
}

// Random edits of a circuit, each followed by a solve from the kept lists and one from
// lists made afresh on the same model: the two agree bit for bit.
TEST(NodeListCache, SolvesFromKeptListsEqualFreshSolves) {
    for (int trial = 0; trial < 60; ++trial) {
        Circuit();
        AddComponent("电灯1", kKindLamp, 12).ratedVoltage = 3;
        AddComponent("单流表1", kKindAmmeter, 0.1);
        AddWire("电灯1∧", "变阻器1右∧");
        AddWire("电灯1∨", "单流表1∧");
        AddWire("单流表1∨", "电源1∨");
        for (int step = 0; step < 25; ++step) {
            switch (RandomInteger(0, 7)) {
                case 0: gComponents[2].state = 1 - gComponents[2].state; break;
                case 1: gComponents[3].state = RandomInteger(0, 4) * 25; break;
                case 2: gComponents[4].resistance = RandomInteger(0, 2) * 5; break;
                case 3: gComponents[5].resistance = RandomInteger(1, 50); break;
                case 4: {
                    const char* ends[] = {"电源1∧", "电源1∨", "变阻器1左∨", "变阻器1右∧", "电阻1∧",
                                          "电阻1∨", "电灯1∧", "电灯1∨", "电阻箱1∧"};
                    AddWire(ends[RandomInteger(0, 8)], ends[RandomInteger(0, 8)]);
                    break;
                }
                case 5:
                    if (gWires.Size() > 3) gWires.Remove(RandomInteger(1, gWires.Size()));
                    break;
                case 6: gComponents[7].state = 0; break;  // a burnt lamp replaced
                default: gLampDamageMode = 1 - gLampDamageMode; break;
            }
            if (step % 5 == 4) {  // the same model solved twice over: from what was kept
                const std::vector<ComponentRecord> again = gComponents.items;
                const Outcome once = Solve();
                gComponents.items = again;
                ExpectSame(Solve(), once, "again, trial " + std::to_string(trial));
            }
            const std::vector<ComponentRecord> before = gComponents.items;
            const Outcome kept = Solve();
            gComponents.items = before;
            ForgetModelNodeLists();
            const Outcome fresh = Solve();
            ExpectSame(kept, fresh, "trial " + std::to_string(trial) + " step " + std::to_string(step));
            if (HasFailure()) break;
        }
    }
    gLampDamageMode = 0;
}

// Random resistor networks (series, parallel, bridges, whatever the wiring gives) solved,
// given new values, and solved again from what was kept: the same as a fresh solve.
TEST(NodeListCache, NewValuesOnKeptReductionsEqualFreshSolves) {
    int reused = 0;
    for (int trial = 0; trial < 300; ++trial) {
        InitGlobals();
        AddComponent("电源1", kKindSource, 0.5);
        gSourceEmf = 12;
        gSourceInternalResistance = RandomInteger(0, 2) * 0.5;
        const int nodes = RandomInteger(2, 6), count = RandomInteger(2, 10);
        std::vector<std::vector<std::string>> at(static_cast<size_t>(nodes));
        at[0].push_back("电源1∧");
        at[1].push_back("电源1∨");
        for (int k = 1; k <= count; ++k) {
            const std::string name = "电阻" + std::to_string(k);
            AddComponent(name, kKindResistor, RandomInteger(1, 100));
            at[static_cast<size_t>(RandomInteger(0, nodes - 1))].push_back(name + "∧");
            at[static_cast<size_t>(RandomInteger(0, nodes - 1))].push_back(name + "∨");
        }
        for (const auto& terms : at)
            for (size_t k = 1; k < terms.size(); ++k) AddWire(terms[0], terms[k]);
        Solve();
        for (int k = 2; k <= gComponents.Size(); ++k)
            gComponents[k].resistance = RandomInteger(0, 3) == 0 ? 0.0 : RandomInteger(1, 1000) / 10.0;
        const std::vector<ComponentRecord> before = gComponents.items;
        const Outcome kept = Solve();
        gComponents.items = before;
        ForgetModelNodeLists();
        const Outcome fresh = Solve();
        ExpectSame(kept, fresh, "trial " + std::to_string(trial));
        if (HasFailure()) return;
        reused += fresh.status == " 提示：电路畅通。" ? 1 : 0;
    }
    EXPECT_GT(reused, 50);
}

// Random experiments up to the size limit edited as a user edits them, each edit solved
// from what was kept and again from scratch: lamps burn out and the solve repeats, probes
// are lifted, sliders cross the coil ends, wires move.
TEST(NodeListCache, LimitExperimentsFromKeptListsEqualFreshSolves) {
    struct Batch {
        int size, seeds;
    };
    int repeats = 0, kept = 0;
    for (const Batch& b : {Batch{150, 24}, Batch{1000, 4}}) {
        for (int seed = 1; seed <= b.seeds && !HasFailure(); ++seed) {
            limit_experiments::Generate(static_cast<uint64_t>(seed), limit_experiments::Scaled(b.size));
            auto any = [](bool (*fits)(const ComponentRecord&)) {
                std::vector<int> found;
                for (int i = 1; i <= gComponents.Size(); ++i)
                    if (fits(gComponents[i])) found.push_back(i);
                return found.empty() ? 0 : found[static_cast<size_t>(RandomInteger(0, static_cast<int>(found.size()) - 1))];
            };
            for (int step = 0; step < 16 && !HasFailure(); ++step) {
                switch (RandomInteger(0, 8)) {
                    case 0:
                    case 1:
                        if (int i = any([](const ComponentRecord& c) { return TextIs(c.kind, kKindRheostat); }))
                            gComponents[i].state = RandomInteger(0, 3) == 0 ? RandomInteger(0, 1) * 100 : RandomInteger(1, 99);
                        break;
                    case 2:
                        if (int i = any([](const ComponentRecord& c) { return TextIs(c.kind, kKindSwitch); }))
                            gComponents[i].state = 1 - gComponents[i].state;
                        break;
                    case 3:
                        if (int i = any([](const ComponentRecord& c) {
                                return TextIs(c.kind, kKindResistor) || TextIs(c.kind, kKindLamp) ||
                                       TextIs(c.kind, kKindResistanceBox);
                            }))
                            gComponents[i].resistance = RandomInteger(0, 4) * 2.5;
                        break;
                    case 4:
                        gWires[RandomInteger(1, gWires.Size())].endB = gWires[RandomInteger(1, gWires.Size())].endA;
                        break;
                    case 5: gWires.Remove(RandomInteger(1, gWires.Size())); break;
                    case 6:  // every burnt lamp replaced
                        for (ComponentRecord& c : gComponents)
                            if (TextIs(c.kind, kKindLamp)) c.state = 0;
                        break;
                    case 7: gLampDamageMode = 1 - gLampDamageMode; break;
                    default: gComponents[gMultimeterIndex].state = RandomInteger(1, 20); break;
                }
                const std::vector<ComponentRecord> before = gComponents.items;
                const std::vector<WireRecord> wires = gWires.items, loose = gLooseWires.items;
                int burnt = 0;
                for (const ComponentRecord& c : before) burnt += TextIs(c.kind, kKindLamp) && c.state == 4;
                const Outcome fromKept = Solve();
                const std::vector<std::string> wiresAfter = WireEnds();
                int after = 0;
                for (const ComponentRecord& c : gComponents) after += TextIs(c.kind, kKindLamp) && c.state == 4;
                repeats += gLampDamageMode == 0 && after > burnt;
                kept += fromKept.status == " 提示：电路畅通。";
                gComponents.items = before, gWires.items = wires, gLooseWires.items = loose;
                ForgetModelNodeLists();
                const Outcome fresh = Solve();
                const std::string where = "size " + std::to_string(b.size) + " seed " + std::to_string(seed) +
                                          " step " + std::to_string(step);
                ExpectSame(fromKept, fresh, where);
                EXPECT_EQ(wiresAfter, WireEnds()) << where;
            }
        }
    }
    EXPECT_GT(repeats, 10) << "lamps burnt out in a solve";
    EXPECT_GT(kept, 100) << "solved circuits";
    gLampDamageMode = 0;
}

// The reductions' index keeps its numbers from solve to solve and starts afresh once its
// tables have grown far beyond the list: a small circuit solved after each of three
// circuits of about a thousand elements gives, bit for bit, what it gave before them. The
// first large one shares the small one's names; the others have names of their own, so
// that the tables grow past what the small one needs.
TEST(NodeListCache, SmallCircuitAfterLargeOnesSolvesAsBefore) {
    auto small = [] {
        InitGlobals();
        AddComponent("电源1", kKindSource, 0.5);
        gSourceEmf = 6;
        gSourceInternalResistance = 0.5;
        AddComponent("电阻1", kKindResistor, 3.3);
        AddComponent("电阻2", kKindResistor, 4.7);
        AddComponent("电阻3", kKindResistor, 6.8);
        AddComponent("电阻4", kKindResistor, 10);
        AddWire("电源1∧", "电阻1∧");
        AddWire("电阻1∨", "电阻2∧");
        AddWire("电阻1∨", "电阻3∧");
        AddWire("电阻2∨", "电阻3∨");
        AddWire("电阻2∨", "电阻4∧");
        AddWire("电阻4∨", "电源1∨");
    };
    small();
    const Outcome before = Solve();
    ASSERT_EQ(before.status, " 提示：电路畅通。");
    for (int round = 0; round < 3; ++round) {
        // A ladder: series resistors along the top, each followed by a shunt to the return.
        InitGlobals();
        AddComponent("电源1", kKindSource, 0.5);
        gSourceEmf = 12;
        std::string node = "电源1∧";
        const int rungs = 480 + 20 * round, first = 2000 * round;
        for (int k = 1; k <= rungs; ++k) {
            const std::string s = "电阻" + std::to_string(first + 2 * k - 1),
                              p = "电阻" + std::to_string(first + 2 * k);
            AddComponent(s, kKindResistor, 1 + k % 7);
            AddComponent(p, kKindResistor, 10 + k % 13);
            AddWire(node, s + "∧");
            AddWire(s + "∨", p + "∧");
            AddWire(p + "∨", "电源1∨");
            node = s + "∨";
        }
        EXPECT_EQ(Solve().status, " 提示：电路畅通。") << round;
        small();
        ExpectSame(Solve(), before, "after large circuit " + std::to_string(round + 1));
    }
}
