// Series, parallel and bridge reductions, in the modes their callers use.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"
#include "solver/bridge.h"
#include "solver_test_util.h"

namespace {
// Each reduction run gets a fresh record list and counter; new records are named from the counter.
struct Passes {
    PseudoList pseudo{"pseudoElements"};
    int counter = 0;
};
}  // namespace

// Real elements and names without a record measure 1 by 1, while records give their stored width
// and height. The chain helpers take the first and last "-"-separated part, with its terminal
// mark.
TEST(SolverPseudo, SizesNumbersAndChains) {
    PseudoList pseudo("pseudoElements");
    pseudo.Append({"拟电源1", "", 0, 2.0f, 1.0f, "*"});
    pseudo.Append({"拟组件2", "A∧-B∧", 0, 3.0f, 1.5f, "-"});
    EXPECT_EQ(PseudoElementWidth("电灯1", pseudo), 1.0f);
    EXPECT_EQ(PseudoElementHeight("变阻器1左", pseudo), 1.0f);
    EXPECT_EQ(PseudoElementWidth("拟电源1", pseudo), 2.0f);
    EXPECT_EQ(PseudoElementWidth("拟组件2", pseudo), 3.0f);
    EXPECT_EQ(PseudoElementHeight("拟组件2", pseudo), 1.5f);
    EXPECT_EQ(PseudoElementWidth("拟组件9", pseudo), 1.0f);  // no such record
    EXPECT_EQ(MaxFloat(1.0f, 2.5f), 2.5f);
    EXPECT_EQ(MaxFloat(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(FirstOfChain("A∧-拟组件12∨-C∧"), "A∧");
    EXPECT_EQ(LastOfChain("A∧-拟组件12∨-C∧"), "C∧");
}

// The three lamps form one chain of 10 + 20 + 30 = 60 ohm, and its width stays 0 outside schematic
// mode. The two middle nodes disappear, the end nodes name the chain's ∧ and ∨ terminals instead,
// and the call returns 1 because a chain was made.
TEST(SolverSeries, SourceAndThreeLampsInARing) {
    AddComponent("电灯1", kKindLamp, 10);
    AddComponent("电灯2", kKindLamp, 20);
    AddComponent("电灯3", kKindLamp, 30);
    NodeList nodes = MakeNodes({"电源1∧|电灯1∧|", "电灯1∨|电灯2∧|", "电灯2∨|电灯3∧|", "电灯3∨|电源1∨|"});
    Passes p;
    EXPECT_EQ(ReduceSeries(nodes, kModeSolve, 0, p.pseudo, p.counter), 1);
    ASSERT_EQ(p.pseudo.Size(), 1);
    EXPECT_EQ(p.pseudo[1].composition, "电灯1∧-电灯2∧-电灯3∧");
    EXPECT_DOUBLE_EQ(p.pseudo[1].resistance, 60.0);
    EXPECT_EQ(p.pseudo[1].width, 0.0f);
    EXPECT_EQ(NodeTexts(nodes), (std::vector<std::string>{"电源1∧|拟组件1∧|", "拟组件1∨|电源1∨|"}));
    // Nothing is left to take: the source is never part of a chain.
    EXPECT_EQ(ReduceSeries(nodes, kModeSolve, 0, p.pseudo, p.counter), 0);
}

TEST(SolverSeries, SeedsByMode) {
    struct Case {
        int mode;
        int flag;
        std::vector<const char*> nodes;
        int result;
        const char* composition;
    };
    // A seed is a node of two terminals from different elements, and which elements may seed
    // depends on the mode. In kModeIdealAmmeter only ideal meters seed, and a multimeter only with
    // flag 1. In kModeOhmmeter the source seeds but the multimeter does not. In kModeSchematic
    // neither the pseudo source nor a ○ glyph node seeds.
    const Case cases[] = {
        {kModeSolve, 0, {"A∧|A∨|", "B∧|"}, 0, ""},               // same element: no seed
        {kModeSolve, 0, {"电源1∨|A∧|"}, 0, ""},                  // source never seeds
        {kModeIdealAmmeter, 0, {"理想电流表1∨|电灯1∧|"}, 0, ""},
        {kModeIdealAmmeter, 0, {"理想电流表1∨|理想电流计2∧|"}, 1, "理想电流表1∧-理想电流计2∧"},
        {kModeIdealAmmeter, 0, {"多用表1∨|理想电流表2∧|"}, 0, ""},
        {kModeIdealAmmeter, 1, {"多用表1∨|理想电流表2∧|"}, 1, "多用表1∧-理想电流表2∧"},
        {kModeOhmmeter, 0, {"多用表1∨|A∧|"}, 0, ""},
        {kModeOhmmeter, 0, {"电源1∨|A∧|"}, 1, "电源1∧-A∧"},
        {kModeSchematic, 0, {"拟电源1∨|A∧|"}, 0, ""},
        {kModeSchematic, 0, {"变阻器1○|A∧|", "A∨|B∧|"}, 1, "A∧-B∧"},
    };
    for (const Case& c : cases) {
        NodeList nodes("nodes");
        for (const char* n : c.nodes) nodes.Append(n);
        Passes p;
        EXPECT_EQ(ReduceSeries(nodes, c.mode, c.flag, p.pseudo, p.counter), c.result)
            << c.mode << " " << c.nodes[0];
        if (c.result) {
            ASSERT_EQ(p.pseudo.Size(), 1);
            EXPECT_EQ(p.pseudo[1].composition, c.composition);
            EXPECT_EQ(p.pseudo[1].tag, "-");
            EXPECT_EQ(p.pseudo[1].resistance, 0.0) << "only modes 1 and 2 compute it";
        }
    }
}

// Because the pseudo source is already counted, the next record is 拟组件2. In schematic mode a
// chain's width is the sum of its parts' widths (1 + 1 + 1 = 3) and its height is their largest
// (1); no resistance is computed.
TEST(SolverSeries, SchematicSizesAndRheostatNodes) {
    Passes p;
    p.pseudo.Append({"拟电源1", "", 0, 1.0f, 1.0f, "*"});
    p.counter = 1;
    NodeList nodes = MakeNodes({"拟电源1∧|A∧|", "A∨|B∧|", "B∨|C∧|", "C∨|拟电源1∨|"});
    EXPECT_EQ(ReduceSeries(nodes, kModeSchematic, 0, p.pseudo, p.counter), 1);
    ASSERT_EQ(p.pseudo.Size(), 2);
    EXPECT_EQ(p.pseudo[2].name, "拟组件2");
    EXPECT_EQ(p.pseudo[2].width, 3.0f);
    EXPECT_EQ(p.pseudo[2].height, 1.0f);
    EXPECT_EQ(p.pseudo[2].resistance, 0.0);
    // A two-terminal node with a rheostat glyph is neither a seed nor used by the sweep.
    NodeList glyph = MakeNodes({"变阻器1○|D∧|", "D∨|E∧|", "E∨|变阻器1●|"});
    // The glyph nodes keep their place, and only their element terminals are renamed to the
    // chain's ends.
    EXPECT_EQ(ReduceSeries(glyph, kModeSchematic, 0, p.pseudo, p.counter), 1);
    EXPECT_EQ(p.pseudo.Last().composition, "D∧-E∧");
    EXPECT_EQ(NodeTexts(glyph), (std::vector<std::string>{"变阻器1○|拟组件3∧|", "拟组件3∨|变阻器1●|"}));
}

TEST(SolverSeries, IsolatedRingLeavesTheListAndLongChainsNest) {
    Passes p;
    NodeList ring = MakeNodes({"A∨|B∧|", "B∨|C∧|", "C∨|A∧|"});
    // In a ring every node has two terminals, so the chain takes them all and comes back to its
    // start; its last part repeats the first, C∧.
    EXPECT_EQ(ReduceSeries(ring, kModeSolve, 0, p.pseudo, p.counter), 1);
    EXPECT_EQ(ring.Size(), 0);
    EXPECT_EQ(p.pseudo[1].composition, "C∧-A∧-B∧-C∧");
    // A node that extends the chain only after a later one did stays for the next seed.
    Passes q;
    NodeList chain = MakeNodes({"电源1∧|D∧|", "F∨|G∧|", "D∨|E∧|", "E∨|F∧|", "G∨|电源1∨|"});
    // The first node holds the source and cannot seed, so F∨|G∧| seeds. E∨|F∧| extends the chain
    // to E, and G∨ meets the source. D∨|E∧| was passed before E joined, so a second seed in the
    // same call links D to 拟组件1; the call still returns 1, not a count.
    EXPECT_EQ(ReduceSeries(chain, kModeSolve, 0, q.pseudo, q.counter), 1);
    ASSERT_EQ(q.pseudo.Size(), 2);
    EXPECT_EQ(q.pseudo[1].composition, "E∧-F∧-G∧");
    EXPECT_EQ(q.pseudo[2].composition, "D∧-拟组件1∧");
    EXPECT_EQ(NodeTexts(chain), (std::vector<std::string>{"电源1∧|拟组件2∧|", "拟组件2∨|电源1∨|"}));
}

// 6, 3 and 2 ohm in parallel give 1 / (1/6 + 1/3 + 1/2) = 1 ohm. The parts are listed in reverse
// of their order in the first node, each with the terminal found there, so C, which is turned
// round, appears as C∨.
TEST(SolverParallel, ReversedOrderAndRewrittenNodes) {
    AddComponent("A", kKindResistor, 6);
    AddComponent("B", kKindResistor, 3);
    AddComponent("C", kKindResistor, 2);
    NodeList nodes = MakeNodes({"电源1∧|A∧|B∧|C∨|", "C∧|B∨|A∨|电源1∨|"});
    Passes p;
    EXPECT_EQ(ReduceParallel(nodes, kModeSolve, 0, p.pseudo, p.counter), 1);
    ASSERT_EQ(p.pseudo.Size(), 1);
    EXPECT_EQ(p.pseudo[1].composition, "C∨|B∧|A∧|");
    EXPECT_EQ(p.pseudo[1].tag, "|");
    EXPECT_NEAR(p.pseudo[1].resistance, 1.0, 1e-12);
    EXPECT_EQ(NodeTexts(nodes), (std::vector<std::string>{"电源1∧|拟组件1∧|", "拟组件1∨|电源1∨|"}));
}

// Two nodes of two terminals each form a loop of two elements. Only the series pass takes it, as a
// ring that empties the list.
TEST(SolverParallel, PairsOfTwoTerminalNodesAreLeftToTheSeriesPass) {
    NodeList nodes = MakeNodes({"A∧|B∧|", "A∨|B∨|"});
    Passes p;
    EXPECT_EQ(ReduceParallel(nodes, kModeSolve, 0, p.pseudo, p.counter), 0);
    EXPECT_EQ(ReduceSeries(nodes, kModeSolve, 0, p.pseudo, p.counter), 1);
    EXPECT_EQ(nodes.Size(), 0);
}

// The record's height is the sum of its parts' heights (2, 3 and 2 here). Its width is 2 for two
// parts of width 1, 2.5 for three, and 4 for widths 3 and 1. The pseudo source at the group's ends
// is never one of the parts.
TEST(SolverParallel, SchematicSizesAndExclusions) {
    struct Case {
        std::vector<float> widths;  // parts' widths, found in this order
        float width;
        float height;
    };
    const Case cases[] = {{{1, 1}, 2.0f, 2.0f}, {{1, 1, 1}, 2.5f, 3.0f}, {{3, 1}, 4.0f, 2.0f}};
    for (const Case& c : cases) {
        Passes p;
        p.pseudo.Append({"拟电源1", "", 0, 1, 1, "*"});
        p.counter = 1;
        std::string a = "拟电源1∧|", b = "拟电源1∨|";
        int serial = 0;
        for (float w : c.widths) {
            std::string name = "E" + std::to_string(++serial);
            // A part whose width is not 1 needs a record to carry that width, named from the
            // counter. Parts of width 1 are plain names, which measure 1.
            if (w != 1.0f) {
                name = "拟组件" + std::to_string(++p.counter);
                p.pseudo.Append({name, "", 0, w, 1, "-"});
            }
            a += name + "∧|";
            b += name + "∨|";
        }
        NodeList nodes("nodes");
        nodes.Append(a);
        nodes.Append(b);
        EXPECT_EQ(ReduceParallel(nodes, kModeSchematic, 0, p.pseudo, p.counter), 1);
        EXPECT_EQ(p.pseudo.Last().width, c.width);
        EXPECT_EQ(p.pseudo.Last().height, c.height);
        EXPECT_EQ(p.pseudo.Last().composition.find("拟电源1"), std::string::npos);
    }
    // Three-terminal terminals are skipped: only D and E form the group.
    Passes p;
    NodeList nodes = MakeNodes({"变阻器1○|D∧|E∧|X∧|", "变阻器1●|D∨|E∨|Y∧|"});
    EXPECT_EQ(ReduceParallel(nodes, kModeSchematic, 0, p.pseudo, p.counter), 1);
    // X∧ and Y∧ have no partner in the other node, and the parts come in reverse of the first
    // node's order.
    EXPECT_EQ(p.pseudo[1].composition, "E∧|D∧|");
}

TEST(SolverParallel, ZeroOhmPartMakesTheGroupZeroOhm) {
    AddComponent("A", kKindResistor, 6);
    AddComponent("B", kKindResistor, 0);  // only from a stored file; never a division by 0
    NodeList nodes = MakeNodes({"电源1∧|A∧|B∧|", "B∨|A∨|电源1∨|"});
    Passes p;
    EXPECT_EQ(ReduceParallel(nodes, kModeSolve, 0, p.pseudo, p.counter), 1);
    // A part of 0 ohm makes the whole group 0 ohm instead of causing a division by zero, and a
    // one-part group of B alone also gives 0.
    EXPECT_EQ(p.pseudo[1].resistance, 0.0);
    EXPECT_EQ(ComputeEquivalentResistance(p.pseudo, "B∧|"), 0.0);
}

TEST(SolverBridge, FormulaValues) {
    double v[5];
    // The arguments are the five arms and the voltage across the bridge, followed by the five
    // outputs. Arms 0 and 1 split the 13 V (5.183457 + 7.816543), as do arms 3 and 4 (5.114528 +
    // 7.885472). The middle arm takes their difference, 5.114528 − 5.183457 = −0.068929.
    double r = BridgeResistance(2, 3, 5, 7, 11, 13, &v[0], &v[1], &v[2], &v[3], &v[4]);
    EXPECT_NEAR(r, 3.912863, 1e-6);
    const double expected[5] = {5.183457, 7.816543, -0.068929, 5.114528, 7.885472};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(v[k], expected[k], 1e-6) << k;
    // Balanced: no current through the bridge element.
    r = BridgeResistance(1, 2, 9, 3, 6, 10, &v[0], &v[1], &v[2], &v[3], &v[4]);
    EXPECT_NEAR(v[2], 0.0, 1e-12);
    // The balance 1/2 = 3/6 gives (1 + 2)(3 + 6) / (1 + 2 + 3 + 6) = 2.25 ohm, the same value as
    // at 13 V; the voltage does not change the resistance.
    EXPECT_NEAR(r, 3.0 * 9.0 / 12.0, 1e-12);
    // With no voltage across the bridge, every output is 0.
    r = BridgeResistance(2, 3, 5, 7, 11, 0, &v[0], &v[1], &v[2], &v[3], &v[4]);
    for (double x : v) EXPECT_EQ(x, 0.0);
    // A middle arm of 0 ohm moves the value only slightly, from 3.912863 to 3.912698.
    EXPECT_NEAR(BridgeResistance(2, 3, 0, 7, 11, 1, &v[0], &v[1], &v[2], &v[3], &v[4]), 3.912698, 1e-6);
    // Arms without resistance on both sides of an inner node still give numbers.
    r = BridgeResistance(0, 0, 5, 7, 11, 1, &v[0], &v[1], &v[2], &v[3], &v[4]);
    EXPECT_TRUE(std::isfinite(r));
    for (double x : v) EXPECT_TRUE(std::isfinite(x));
}

TEST(SolverBridge, WheatstoneBridgeBesideTheSource) {
    const double rs[5] = {2, 3, 5, 7, 11};
    const char* names[5] = {"R1", "R2", "R3", "R4", "R5"};
    for (int k = 0; k < 5; ++k) AddComponent(names[k], kKindResistor, rs[k]);
    // A: source +, R1 ∧, R4 ∧; P: R1 ∨, R2 ∧, R3 ∧; Q: R3 ∨, R4 ∨, R5 ∧; B: R2 ∨, R5 ∨, source −
    NodeList nodes = MakeNodes({"电源1∧|R1∧|R4∧|", "R1∨|R2∧|R3∧|", "R3∨|R4∨|R5∧|", "R2∨|R5∨|电源1∨|"});
    Passes p;
    // The four nodes are the plus end, the two inner nodes and the minus end. The record names the
    // five arms in arm order and has the formula's resistance for these arms.
    EXPECT_EQ(ReduceBridge(nodes, kModeSolve, 0, p.pseudo, p.counter), 1);
    ASSERT_EQ(p.pseudo.Size(), 1);
    EXPECT_EQ(p.pseudo[1].composition, "R1∧#R2∧#R3∧#R4∧#R5∧");
    EXPECT_EQ(p.pseudo[1].tag, "#");
    EXPECT_NEAR(p.pseudo[1].resistance, 3.912863, 1e-6);
    // The inner nodes are emptied but stay in the list, and the two end nodes now name the record.
    EXPECT_EQ(NodeTexts(nodes), (std::vector<std::string>{"电源1∧|拟组件1∧|", "", "", "拟组件1∨|电源1∨|"}));
}

TEST(SolverBridge, EntryConditionsAndSchematicSize) {
    Passes p;
    NodeList three = MakeNodes({"A∧|B∧|C∧|", "A∨|D∧|E∧|", "B∨|D∨|C∨|"});
    // Three nodes give no bridge.
    EXPECT_EQ(ReduceBridge(three, kModeSolve, 0, p.pseudo, p.counter), 0);
    // A bridge with one more element straight across A and B: four terminals there.
    NodeList across = MakeNodes({"S∧|R1∧|R4∧|X∧|", "R1∨|R2∧|R3∧|", "R3∨|R4∨|R5∧|", "R2∨|R5∨|S∨|X∨|"});
    EXPECT_EQ(ReduceBridge(across, kModeSolve, 0, p.pseudo, p.counter), 0);
    // Four entries of which one is empty are searched (and here hold no bridge).
    NodeList withEmpty = MakeNodes({"A∧|B∧|C∧|", "", "A∨|D∧|E∧|", "B∨|D∨|C∨|"});
    EXPECT_EQ(ReduceBridge(withEmpty, kModeSolve, 0, p.pseudo, p.counter), 0);

    Passes s;
    s.pseudo.Append({"拟电源1", "", 0, 1, 1, "*"});
    s.counter = 1;
    NodeList nodes = MakeNodes({"拟电源1∧|R1∧|R4∧|", "R1∨|R2∧|R3∧|", "R3∨|R4∨|R5∧|", "R2∨|R5∨|拟电源1∨|"});
    // In schematic mode the bridge record measures 4 by 3 and gets no resistance.
    EXPECT_EQ(ReduceBridge(nodes, kModeSchematic, 0, s.pseudo, s.counter), 1);
    EXPECT_EQ(s.pseudo[2].width, 4.0f);
    EXPECT_EQ(s.pseudo[2].height, 3.0f);
    EXPECT_EQ(s.pseudo[2].resistance, 0.0);
}

// The search the pass uses must take the same first bridge as the plain search over every
// ordered choice of five elements.
TEST(SolverBridge, FastSearchAgreesWithPlainSearch) {
    int found = 0;
    for (int trial = 0; trial < 300; ++trial) {
        // Mostly nodes of three terminals (where bridges live), sometimes one more.
        const int mode = trial % 4 == 3 ? kModeSchematic : kModeSolve;
        const int elementCount = RandomInteger(6, 8);
        std::vector<std::string> slots;
        for (int e = 1; e <= elementCount; ++e) {
            std::string name = "R" + std::to_string(e);
            // Even trials put the source among the elements, or the pseudo source in schematic
            // mode. In schematic mode element 2 also ends in a ○ glyph instead of ∨.
            if (e == 1 && trial % 2 == 0) name = mode == kModeSchematic ? "拟电源1" : "电源1";
            slots.push_back(name + "∧");
            slots.push_back(mode == kModeSchematic && e == 2 ? name + "○" : name + "∨");
        }
        // A Fisher–Yates shuffle of all terminals; the shuffled list is then cut into nodes.
        for (size_t k = slots.size() - 1; k > 0; --k)
            std::swap(slots[k], slots[static_cast<size_t>(RandomInteger(0, static_cast<int>(k)))]);
        NodeList nodes("nodes");
        std::string node;
        for (size_t k = 0; k < slots.size(); ++k) {
            node += slots[k] + "|";
            // A node is closed once it holds three terminals, nine times in ten; otherwise it
            // grows to four or more. Any rest forms the last node.
            if (NodeTerminals(node).size() == 3 && RandomInteger(0, 9) > 0) {
                nodes.Append(node);
                node.clear();
            }
        }
        if (!node.empty()) nodes.Append(node);
        List<std::string> elements("elements");
        ListElements(nodes, elements);
        const BridgeChoice plain = FindFirstBridgePlain(nodes, elements, mode);
        const BridgeChoice fast = FindFirstBridge(nodes, elements, mode);
        ASSERT_EQ(plain.found, fast.found) << trial;
        if (!plain.found) continue;
        ++found;
        // Both searches must pick the same five elements in the same order, and the same node
        // indices.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(plain.element[k], fast.element[k]) << trial;
        EXPECT_EQ(plain.j, fast.j);
        EXPECT_EQ(plain.k, fast.k);
        EXPECT_EQ(plain.l, fast.l);
        EXPECT_EQ(plain.m, fast.m);
    }
    EXPECT_GT(found, 20);  // the random networks do hold bridges
}

// A terminal standing twice in a node cannot come from names the program accepts; the
// pass must still end rather than find the same group for ever.
TEST(SolverParallel, RepeatedTerminalsDoNotHang) {
    NodeList nodes = MakeNodes({"X∧|A∧|A∧|", "Y∧|A∨|A∨|"});
    PseudoList pseudo("pseudoElements");
    int counter = 0;
    // Each node holds A's terminal twice, yet the call must return, and the counter shows that at
    // most two records were made.
    EXPECT_EQ(ReduceParallel(nodes, kModeSolve, 0, pseudo, counter), 1);
    EXPECT_LE(counter, 2);
}
