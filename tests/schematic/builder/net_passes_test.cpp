// The builder's passes on the index of the node list against the same passes on the node
// texts: seeded random circuits reduced both ways, compared after every sweep (node texts
// in order, records, counter, free circuits), and the whole requests compared at the end,
// with and without the early refusal of a diagram that cannot fit; small networks of
// rheostats pass by pass; and the passes in other orders than the generator's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "app/model.h"
#include "bench/limit_circuits.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/schematic_net.h"
#include "schematic/builder/text_passes.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

// ---- The generator's passes with the builder's own passes on the node texts ----

// How often each pass changed something in the reductions on the texts compared.
constexpr int kPassCount = 12;
const char* const kPassNames[kPassCount] = {
    "series", "parallel", "tandem", "one rheostat", "pair", "shorted",
    "group", "attach", "stack end", "dangling", "section", "bridge"};
int gFired[kPassCount];
const ReductionPass* gTextPasses = nullptr;

template <int I>
int Counted(NodeList& n, PseudoList& p, int& c, FreeCircuitList& f) {
    const int result = gTextPasses[I].run(n, p, c, f);
    gFired[I] += result;
    return result;
}
template <int... I>
std::vector<ReductionPass> CountedPasses(std::integer_sequence<int, I...>) {
    return {ReductionPass{gTextPasses[I].tier, Counted<I>}...};
}

std::vector<ReductionPass> ReferencePasses() {
    int count = 0;
    gTextPasses = TextSchematicPasses(&count);
    EXPECT_EQ(count, kPassCount);
    return CountedPasses(std::make_integer_sequence<int, kPassCount>());
}

// ---- What a sweep leaves ----

std::string Snapshot(const NodeList& nodes, const PseudoList& pseudo, int counter,
                     const FreeCircuitList& freeCircuits) {
    std::string s = "counter " + std::to_string(counter) + "\n";
    for (const std::string& n : nodes) s += "node " + n + "\n";
    for (const PseudoElement& p : pseudo)
        s += "record " + p.name + " " + p.composition + " " + p.tag + " " + ValueToText(p.width) +
             " " + ValueToText(p.height) + " " + ValueToText(p.resistance) + "\n";
    for (const FreeCircuitRecord& f : freeCircuits)
        s += "free " + f.terminal + " " + ValueToText(f.width) + " " + ValueToText(f.height) + "\n";
    return s;
}

std::string Whole(const SchematicResult& r) {
    std::string s = "status " + std::to_string(r.status) + " picture " + std::to_string(r.picture) +
                    " sweeps " + std::to_string(r.sweeps) + " entry " + r.entryTerminal + " canvas " +
                    std::to_string(r.canvasWidth) + "x" + std::to_string(r.canvasHeight) + "\n";
    s += Snapshot(r.finalNodes, r.records, r.counter, r.freeCircuits);
    for (const std::string& a : r.attach) s += "attach " + a + "\n";
    for (const FreeCircuitRecord& f : r.numbered) s += "numbered " + f.terminal + "\n";
    return s;
}

struct Tally {
    int circuits = 0, sweeps = 0, drawn = 0, refusedEarly = 0;
};

// Reduces the circuit in the model both ways. With `whole`, both reductions run to their
// end and the request that refuses early is held to the same outcome; otherwise both
// refuse early (a reduction on the texts that runs to its end takes too long there).
void Compare(const std::string& what, bool whole, Tally& tally) {
    static const std::vector<ReductionPass> reference = ReferencePasses();
    ReductionOptions options;
    options.refuseEarly = !whole;
    std::vector<size_t> sweepHashes;
    options.afterSweep = [&](int, const NodeList& n, const PseudoList& p, int c, const FreeCircuitList& f) {
        sweepHashes.push_back(std::hash<std::string>()(Snapshot(n, p, c, f)));
    };
    SchematicResult expected;
    BuildSchematic(expected, reference.data(), static_cast<int>(reference.size()), options);
    const std::vector<size_t> expectedHashes = sweepHashes;

    sweepHashes.clear();
    int firstDifference = 0;
    options.afterSweep = [&](int sweep, const NodeList& n, const PseudoList& p, int c,
                             const FreeCircuitList& f) {
        const size_t h = std::hash<std::string>()(Snapshot(n, p, c, f));
        if (firstDifference == 0 &&
            (static_cast<size_t>(sweep) > expectedHashes.size() || expectedHashes[static_cast<size_t>(sweep - 1)] != h))
            firstDifference = sweep;
    };
    SchematicResult got;
    BuildSchematic(got, nullptr, 0, options);
    EXPECT_EQ(firstDifference, 0) << what << ": the sweeps part at sweep " << firstDifference;
    EXPECT_EQ(Whole(got), Whole(expected)) << what;

    ++tally.circuits;
    tally.sweeps += got.sweeps;
    if (!whole) return;
    tally.drawn += expected.status == kSchematicDrawn;
    SchematicResult request;
    BuildSchematic(request);
    if (expected.status == kSchematicDrawn) {
        EXPECT_EQ(Whole(request), Whole(expected)) << what;
    } else {
        EXPECT_NE(request.status, kSchematicDrawn) << what;
        EXPECT_NE(request.status, kSchematicNoSource) << what;
        tally.refusedEarly += request.status == kSchematicTooLarge && request.sweeps < expected.sweeps;
    }
}

void Report(const char* what, const Tally& t) {
    std::printf("%s: %d circuits, %d sweeps, %d drawn, %d refused early; passes that changed "
                "something:", what, t.circuits, t.sweeps, t.drawn, t.refusedEarly);
    for (int k = 0; k < kPassCount; ++k) std::printf(" %s %d", kPassNames[k], gFired[k]);
    std::printf("\n");
}

}  // namespace

// Lesson-like circuits of series-parallel blocks with potentiometers, tandem pairs, pairs
// of rheostats, dangling and shorted elements, and meshes of elements and rheostats: fifty
// from each of eighty seeds of the generator (LAB_LONG_CHECKS: ten times as many seeds).
TEST(SchematicIndexPasses, RandomCircuitsSweepBySweep) {
    const int seeds = std::getenv("LAB_LONG_CHECKS") ? 800 : 80;
    Tally tally;
    std::fill(std::begin(gFired), std::end(gFired), 0);
    for (int seed = 0; seed < seeds && !HasFailure(); ++seed) {
        std::mt19937 rng(static_cast<unsigned>(29001 + seed));
        for (int k = 0; k < 50; ++k) {
            // Now and then a chain of lesson-like blocks, often too large to draw.
            const int round = seed * 50 + k;
            const bool large = round % 14 == 6;
            const bool lessonLike = round % 2 == 0;
            const int rheostats = round % 10 == 9 ? 12 : 1 + round % 4;
            if (large) limit_circuits::BuildRandomChain(rng, 10 + round % 40, rheostats);
            else limit_circuits::BuildRandom(rng, lessonLike, rheostats);
            Compare("seed " + std::to_string(29001 + seed) + " round " + std::to_string(k), true, tally);
            if (HasFailure()) break;
        }
    }
    Report("random circuits", tally);
    EXPECT_GT(tally.drawn, 500);
    EXPECT_GT(tally.refusedEarly, 10);
    for (int k = 0; k < kPassCount; ++k) EXPECT_GT(gFired[k], 20) << kPassNames[k];
}

// Three or four rheostats wired by all their terminals into three or four nodes, the
// source's ends in the first two, now and then with a lamp: each pass of the builder alone
// on such a node list, and the whole reduction loop, on the index and on the texts. Here
// the pair pass often has a choice of pairs, so that the order it tries them in shows.
TEST(SchematicIndexPasses, SmallRheostatNetworks) {
    const int count = std::getenv("LAB_LONG_CHECKS") ? 100000 : 4000;
    std::mt19937 rng(29003);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int passCount = 0;
    const ReductionPass* onNet = SchematicPasses(&passCount);
    const ReductionPass* onTexts = TextSchematicPasses(&passCount);
    std::vector<int> changed(static_cast<size_t>(passCount), 0);
    int reducedToOne = 0;
    for (int round = 0; round < count && !HasFailure(); ++round) {
        const int nodeCount = 3 + round % 2;
        std::vector<std::string> nodes(static_cast<size_t>(nodeCount));
        nodes[0] = "拟电源1∧|";
        nodes[1] = "拟电源1∨|";
        std::vector<std::string> terminals;
        for (int k = 1, rheostats = 3 + (round / 2) % 2; k <= rheostats; ++k)
            for (const char* suffix : {"○", "◎", "●"}) terminals.push_back("变阻器" + std::to_string(k) + suffix);
        if (pick(0, 3) == 0)
            for (const char* suffix : {"∧", "∨"}) terminals.push_back(std::string("电灯1") + suffix);
        std::shuffle(terminals.begin(), terminals.end(), rng);
        for (const std::string& t : terminals) nodes[static_cast<size_t>(pick(0, nodeCount - 1))] += t + "|";
        NodeList start("nodes");
        for (const std::string& n : nodes) start.Append(n);
        PseudoList records;
        records.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
        const std::string what = "network " + std::to_string(round) + ":\n" + Snapshot(start, records, 1, {});

        for (int k = 0; k < passCount; ++k) {
            NodeList a = start, b = start;
            PseudoList pa = records, pb = records;
            FreeCircuitList fa, fb;
            int ca = 1, cb = 1;
            const int ra = onNet[k].run(a, pa, ca, fa), rb = onTexts[k].run(b, pb, cb, fb);
            changed[static_cast<size_t>(k)] += rb;
            EXPECT_EQ(ra, rb) << what << kPassNames[k];
            EXPECT_EQ(Snapshot(a, pa, ca, fa), Snapshot(b, pb, cb, fb)) << what << kPassNames[k];
        }
        NodeList a = start, b = start;
        PseudoList pa = records, pb = records;
        FreeCircuitList fa, fb;
        int ca = 1, cb = 1;
        RunReductionLoop(onNet, passCount, a, pa, ca, fa, nullptr);
        RunReductionLoop(onTexts, passCount, b, pb, cb, fb, nullptr);
        EXPECT_EQ(Snapshot(a, pa, ca, fa), Snapshot(b, pb, cb, fb)) << what << "the whole loop";
        reducedToOne += b.Size() == 2;
    }
    std::printf("small rheostat networks: %d node lists, %d reduced to one block; passes that "
                "changed something alone:", count, reducedToOne);
    for (int k = 0; k < passCount; ++k) std::printf(" %s %d", kPassNames[k], changed[static_cast<size_t>(k)]);
    std::printf("\n");
    EXPECT_GT(changed[4], count / 10) << "pair";
}

// The generator's passes in other orders: whatever pass of the builder follows a pass on
// the texts that changed something, the index has read the texts back first.
TEST(SchematicIndexPasses, OtherOrdersOfThePasses) {
    int count = 0;
    const ReductionPass* onNet = SchematicPasses(&count);
    const ReductionPass* onTexts = TextSchematicPasses(&count);
    ASSERT_EQ(count, kPassCount);
    // Places in the generator's table; the later tiers keep theirs.
    const std::vector<std::vector<int>> orders = {
        {2, 3, 4, 5, 6, 7, 8, 0, 1, 9, 10, 11},  // series and parallel after the builder's passes
        {2, 3, 4, 0, 5, 6, 7, 1, 8, 9, 10, 11},  // among them
        {8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 10, 11},  // the first tier backwards
    };
    std::mt19937 rng(29004);
    ReductionOptions toTheEnd;
    toTheEnd.refuseEarly = false;
    int compared = 0;
    for (const std::vector<int>& order : orders) {
        std::vector<ReductionPass> net, texts;
        for (int k : order) {
            net.push_back(onNet[k]);
            texts.push_back(onTexts[k]);
        }
        for (int round = 0; round < 300 && !HasFailure(); ++round) {
            limit_circuits::BuildRandom(rng, round % 2 == 0, 1 + round % 4);
            SchematicResult a, b;
            BuildSchematic(a, net.data(), count, toTheEnd);
            BuildSchematic(b, texts.data(), count, toTheEnd);
            EXPECT_EQ(Whole(a), Whole(b)) << "order from " << kPassNames[order[0]] << ", round " << round;
            ++compared;
        }
    }
    std::printf("other orders of the passes: %d circuits\n", compared);
}

// Larger ones, with many rheostats; both reductions refuse early. The reductions on the
// texts take seconds here and minutes at the limits of an experiment: LAB_LONG_CHECKS adds
// the 999-component ladder and the random circuits at the limits (up to 100 rheostats),
// the other families up to 300 rheostats and random circuits up to 100.
TEST(SchematicIndexPasses, LargeCircuitsSweepBySweep) {
    const bool long_ = std::getenv("LAB_LONG_CHECKS") != nullptr;
    std::mt19937 rng(29002);
    Tally tally;
    std::fill(std::begin(gFired), std::end(gFired), 0);
    for (int round = 0; round < (long_ ? 200 : 40); ++round) {
        const int rheostats = long_ ? 20 + 80 * (round % 2) : 20 + 10 * (round % 4);
        limit_circuits::BuildRandom(rng, round % 2 == 0, rheostats);
        Compare("large round " + std::to_string(round), false, tally);
        if (HasFailure()) return;
    }
    for (int family = 0; family < limit_circuits::kFamilyCount; ++family)
        for (int k : {10, 30, 100, 300}) {
            const bool atLimits = family == limit_circuits::kLadder || family == limit_circuits::kRandomLimit;
            if ((!long_ && (atLimits || k >= 100)) || (atLimits && k == 300) ||
                !limit_circuits::Build(family, k))
                continue;
            Compare(std::string(limit_circuits::FamilyName(family)) + " " + std::to_string(k), false, tally);
        }
    Report("large circuits", tally);
}

// Node texts where a search for a terminal could find more than that terminal, or that
// the index cannot number: the passes then work on the texts, with the same results.
TEST(SchematicIndexPasses, TextsTheIndexDoesNotHoldGoToTheTextPasses) {
    struct Case {
        const char* what;
        std::vector<const char*> nodes;
    };
    const std::vector<Case> cases = {
        {"an empty item", {"拟电源1∧||电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"no bar after the last item", {"拟电源1∧|电灯1∧", "电灯1∨|拟电源1∨|"}},
        {"an item without a suffix", {"拟电源1∧|电灯1|电灯2∧|", "电灯2∨|拟电源1∨|"}},
        {"a terminal in two nodes", {"拟电源1∧|电灯1∧|", "电灯1∧|电灯1∨|拟电源1∨|"}},
        {"a terminal twice in a node", {"拟电源1∧|电灯1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"a suffix inside a name", {"拟电源1∧|电○灯1∧|", "电○灯1∨|拟电源1∨|"}},
        {"a name that ends in another", {"拟电源1∧|理想电流表1∧|电流表1∧|", "理想电流表1∨|电流表1∨|拟电源1∨|"}},
        {"a pseudo element above the counter", {"拟电源1∧|拟组件9∧|", "拟组件9∨|拟电源1∨|"}},
        {"the end of a pseudo element's name", {"拟电源1∧|组件2∧|", "组件2∨|拟电源1∨|"}},
    };
    int count = 0;
    const ReductionPass* net = SchematicPasses(&count);
    const ReductionPass* text = TextSchematicPasses(&count);
    for (const Case& c : cases) {
        NodeList nodes("nodes");
        for (const char* n : c.nodes) nodes.Append(n);
        SchematicNet index;
        EXPECT_FALSE(index.Load(nodes, 1)) << c.what;
        for (int k = 0; k < count; ++k) {
            NodeList a = nodes, b = nodes;
            PseudoList pa, pb;
            pa.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
            pb = pa;
            FreeCircuitList fa, fb;
            int ca = 1, cb = 1;
            EXPECT_EQ(net[k].run(a, pa, ca, fa), text[k].run(b, pb, cb, fb)) << c.what << " " << k;
            EXPECT_EQ(Snapshot(a, pa, ca, fa), Snapshot(b, pb, cb, fb)) << c.what << " " << k;
        }
    }
    NodeList regular = Nodes({"拟电源1∧|变阻器1○|", "变阻器1◎|电灯1∧|", "变阻器1●|电灯1∨|拟电源1∨|"});
    SchematicNet index;
    EXPECT_TRUE(index.Load(regular, 1));

    // A whole request whose wires name such terminals (as a file may).
    InitGlobals();
    for (const char* name : {"电源1", "电灯1", "电灯2", "变阻器1"}) Place(name);
    Wires({{"电源1∧", "电灯1∧"}, {"电灯1∨", "变阻器1左∧"}, {"变阻器1左∨", "电灯2"},
           {"变阻器1右∨", "电源1∨"}, {"电灯2∧", "电源1∨"}});
    Tally tally;
    Compare("a wire to a terminal without its suffix", true, tally);
}
