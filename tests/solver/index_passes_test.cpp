// The indexed reductions against the text reductions they replace: seeded random networks
// in every mode, each pass run on the texts, through the public passes (an index each) and
// on one index kept across all passes, comparing the node lists, pseudo elements,
// counters, flags and free circuits after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "bench/bench_circuits.h"
#include "bench/random_limit_experiments.h"
#include "platform/random.h"
#include "solver/node_index.h"
#include "solver/text_passes.h"
#include "solver_test_util.h"

namespace {
struct State {
    NodeList nodes{"nodes"};
    PseudoList pseudo{"pseudoElements"};
    FreeCircuitList free{"freeCircuits"};
    int counter = 0;
};

std::string Describe(const State& s) {
    std::ostringstream out;
    out << std::hexfloat;  // values compared bit for bit
    for (const std::string& n : s.nodes) out << "[" << n << "] ";
    out << "counter " << s.counter << "; ";
    for (const PseudoElement& p : s.pseudo)
        out << p.name << "=" << p.composition << " r" << p.resistance << " e" << p.roundoff << " w" << p.width << " h"
            << p.height << " " << p.tag << "; ";
    for (const FreeCircuitRecord& f : s.free) out << "free " << f.terminal << " " << f.width << "; ";
    return out.str();
}

// Element names of a random network: the special names of the modes, pseudo elements
// already made, rheostat parts and plain elements.
std::vector<std::string> PickElements(int mode, int counter) {
    std::vector<std::string> pool = {"电源1", "多用表1", "理想电流表1", "理想电流计2",
                                     "变阻器1左", "变阻器1右", "电源10"};
    if (mode == kModeSchematic) pool.push_back("拟电源1");
    for (int k = 1; k <= counter; ++k) pool.push_back("拟组件" + std::to_string(k));
    for (int k = 1; k <= 14; ++k) pool.push_back("电阻" + std::to_string(k));
    const int count = RandomInteger(2, 13);
    std::vector<std::string> picked;
    while (static_cast<int>(picked.size()) < count) {
        const std::string& e = pool[static_cast<size_t>(RandomInteger(0, static_cast<int>(pool.size()) - 1))];
        if (std::find(picked.begin(), picked.end(), e) == picked.end()) picked.push_back(e);
    }
    return picked;
}

State RandomNetwork(int mode) {
    State s;
    s.counter = RandomInteger(0, 3);
    for (int k = 1; k <= s.counter; ++k)
        s.pseudo.Append({"拟组件" + std::to_string(k), "", RandomInteger(1, 50) / 2.0,
                         RandomInteger(1, 6) / 2.0f, RandomInteger(1, 6) / 2.0f, "-"});
    const std::vector<std::string> elements = PickElements(mode, s.counter);
    std::vector<std::string> terminals;
    for (const std::string& e : elements) {
        terminals.push_back(e + "∧");
        terminals.push_back(e + "∨");
    }
    if (mode == kModeSchematic && RandomInteger(0, 2) == 0) {
        terminals.push_back("变阻器9○");
        terminals.push_back("变阻器9◎");
    }
    const int nodeCount = RandomInteger(1, 8);
    std::vector<std::vector<std::string>> nodes(static_cast<size_t>(nodeCount));
    // A bridge now and then: the pattern is rare in random wiring.
    if (nodeCount >= 4 && elements.size() >= 5 && RandomInteger(0, 2) == 0) {
        const std::string* e = elements.data();
        auto place = [&](int n, const std::string& t) {
            terminals.erase(std::find(terminals.begin(), terminals.end(), t));
            nodes[static_cast<size_t>(n)].push_back(t);
        };
        place(0, e[0] + "∧"), place(0, e[1] + "∧"), place(0, e[2] + "∧");
        place(1, e[0] + "∨"), place(1, e[3] + "∧"), place(1, e[4] + "∧");
        place(2, e[1] + "∨"), place(2, e[3] + "∨");
        place(3, e[2] + "∨"), place(3, e[4] + "∨");
    }
    for (const std::string& t : terminals) {
        if (RandomInteger(0, 9) == 0) continue;  // left hanging
        nodes[static_cast<size_t>(RandomInteger(0, nodeCount - 1))].push_back(t);
    }
    for (auto& n : nodes) {
        for (size_t k = n.size(); k > 1; --k)
            std::swap(n[k - 1], n[static_cast<size_t>(RandomInteger(0, static_cast<int>(k) - 1))]);
    }
    for (size_t k = nodes.size(); k > 1; --k)
        std::swap(nodes[k - 1], nodes[static_cast<size_t>(RandomInteger(0, static_cast<int>(k) - 1))]);
    for (const auto& n : nodes) {
        std::string text;
        for (const std::string& t : n) text += t + "|";
        if (!text.empty() || RandomInteger(0, 3) == 0) s.nodes.Append(text);
    }
    // Now and then a list the index refuses (a terminal twice); it must still agree.
    if (RandomInteger(0, 19) == 0 && !s.nodes.Empty() && !s.nodes[1].empty())
        s.nodes.Append(s.nodes[1]);
    return s;
}

void ExpectSame(const State& a, const State& b, const std::string& step) {
    EXPECT_EQ(Describe(a), Describe(b)) << step;
}

// One network reduced by the text passes, by the public passes (an index each) and on one
// index kept across all passes, compared after every step: up to `cycles` cycles of the
// five passes, in the callers' order or shuffled.
void CompareOnNetwork(const State& start, int mode, int flag, bool shuffled, int cycles) {
    State text = start;
    State index = text;
    State kept = text;
    NodeIndex net;
    const bool held = net.Load(kept.nodes, kept.counter);
    auto check = [&](const char* step) {
        ExpectSame(text, index, step);
        if (!held) return;
        net.Store(kept.nodes);
        ExpectSame(text, kept, std::string("kept index, ") + step);
    };
    // One pass on all three forms: 0 nothing changed, 1 changed, 2 the source (or the
    // multimeter) shorted, where the callers stop.
    auto run = [&](int pass) {
        int r = 0;
        switch (pass) {
            case 0: {
                int changedText = 0, changedIndex = 0, changedKept = 0;
                r = text_passes::RemoveShortedElements(text.nodes, mode, flag, changedText);
                EXPECT_EQ(r, RemoveShortedElements(index.nodes, mode, flag, changedIndex));
                EXPECT_EQ(changedText, changedIndex);
                if (held) {
                    EXPECT_EQ(r, net.Shorted(mode, flag, changedKept));
                    EXPECT_EQ(changedText, changedKept);
                }
                check("shorted");
                return r ? 2 : changedText;
            }
            case 1:
                r = text_passes::ReduceSeries(text.nodes, mode, flag, text.pseudo, text.counter);
                EXPECT_EQ(r, ReduceSeries(index.nodes, mode, flag, index.pseudo, index.counter));
                if (held) {
                    EXPECT_EQ(r, net.Series(mode, flag, kept.pseudo, kept.counter));
                }
                check("series");
                break;
            case 2:
                r = text_passes::ReduceParallel(text.nodes, mode, flag, text.pseudo, text.counter);
                EXPECT_EQ(r, ReduceParallel(index.nodes, mode, flag, index.pseudo, index.counter));
                if (held) {
                    EXPECT_EQ(r, net.Parallel(mode, flag, kept.pseudo, kept.counter));
                }
                check("parallel");
                break;
            case 3:
                r = text_passes::ReduceBridge(text.nodes, mode, flag, text.pseudo, text.counter);
                EXPECT_EQ(r, ReduceBridge(index.nodes, mode, flag, index.pseudo, index.counter));
                if (held) {
                    EXPECT_EQ(r, net.Bridge(mode, kept.pseudo, kept.counter));
                }
                check("bridge");
                break;
            default:
                r = text_passes::RemoveDanglingElements(text.nodes, mode, flag, text.pseudo,
                                                        text.counter, text.free);
                EXPECT_EQ(r, RemoveDanglingElements(index.nodes, mode, flag, index.pseudo,
                                                    index.counter, index.free));
                if (held) {
                    EXPECT_EQ(r, net.Dangling(mode, flag, kept.pseudo, kept.free));
                }
                check("dangling");
        }
        return r ? 1 : 0;
    };
    // The passes in the callers' order, or in a random one to reach other states.
    for (int cycle = 0; cycle < cycles && !::testing::Test::HasFailure(); ++cycle) {
        int order[5] = {0, 1, 2, 3, 4};
        if (shuffled)
            for (int k = 4; k > 0; --k) std::swap(order[k], order[RandomInteger(0, k)]);
        int outcome = 0;
        for (int k = 0; k < 5 && outcome < 2; ++k) outcome = std::max(outcome, run(order[k]));
        if (outcome != 1) break;
    }
}

}  // namespace

TEST(SolverIndexedPasses, AgreeWithTheTextPassesOnRandomNetworks) {
    InitGlobals();
    for (int k = 1; k <= 14; ++k) AddComponent("电阻" + std::to_string(k), kKindResistor, k * 1.5);
    AddComponent("变阻器1", kKindRheostat, 20, 30);
    AddComponent("电源1", kKindSource, 0.5);
    AddComponent("多用表1", kKindMultimeter, 0, 3);
    SeedRandom(20261213);
    for (int round = 0; round < 4000 && !HasFailure(); ++round) {
        const int mode = round % 4 + 1;
        const int flag = mode == kModeIdealAmmeter ? RandomInteger(0, 1) : 0;
        const State start = RandomNetwork(mode);
        SCOPED_TRACE("mode " + std::to_string(mode) + " flag " + std::to_string(flag) + ": " + Describe(start));
        CompareOnNetwork(start, mode, flag, RandomInteger(0, 1) == 1, 12);
    }
}

// Random experiments at the size limit, their node lists cut as the solve cuts them, in the
// modes of the solve, the ohmmeter and the ideal-ammeter pass, reduced to the end; then a
// chain of 50 bridges and a ladder whose return rail holds 150 terminals.
TEST(SolverIndexedPasses, AgreeWithTheTextPassesAtTheLimit) {
    for (int seed = 1; seed <= 8 && !HasFailure(); ++seed) {
        if (seed <= 6)
            limit_experiments::Generate(static_cast<uint64_t>(seed));
        else
            bench_circuits::Prepare(seed == 7 ? 2 : 1, 300);
        for (int mode = kModeSolve; mode <= kModeIdealAmmeter; ++mode) {
            unsigned generation = 0;
            State start;
            start.nodes = ModelNodeList(mode == kModeIdealAmmeter, &generation);
            for (const ComponentRecord& c : gComponents) {
                const bool open = (TextIs(c.kind, kKindSwitch) && c.state == 0) ||
                                  (TextIs(c.kind, kKindLamp) && c.state == 4) || StartsWith(c.name, "理想电压表");
                if (!open) continue;
                for (std::string& node : start.nodes)
                    node = RewriteNodeText(node, c.name + "∧", "", c.name + "∨", "");
            }
            const int flag = mode == kModeIdealAmmeter && gMultimeterIndex && gComponents[gMultimeterIndex].state >= 17 ? 1 : 0;
            SCOPED_TRACE("seed " + std::to_string(seed) + " mode " + std::to_string(mode));
            CompareOnNetwork(start, mode, flag, false, 1000);
        }
    }
}
