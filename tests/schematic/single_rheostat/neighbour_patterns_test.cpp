#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "schematic/builder/schematic_builder.h"
#include "schematic/schematic_services.h"
#include "tests/schematic/single_rheostat/pattern_fixture.h"

namespace {

struct IndexRow {
    int caseNumber;
    const char* firstJoint;
    const char* tag;
    int absorbed;
};
constexpr IndexRow kIndex[] = {
#include "tests/schematic/single_rheostat/neighbour_case_index.inc"
};

const IndexRow& IndexOf(int caseNumber) {
    for (const IndexRow& r : kIndex)
        if (r.caseNumber == caseNumber) return r;
    static const IndexRow none{0, "", "", 0};
    return none;
}

std::vector<NeighbourPattern> Rows() {
    int count = 0;
    const NeighbourPattern* rows = NeighbourPatterns(&count);
    return std::vector<NeighbourPattern>(rows, rows + count);
}

// The fork row that tests the same pairs with the two branches exchanged.
int TwinOf(const NeighbourPattern& row) {
    std::string swapped = row.meets;
    for (char& c : swapped)
        if (c == 'R') c = 'S';
        else if (c == 'S') c = 'R';
    for (const NeighbourPattern& r : Rows())
        if (std::string(r.anchor) == row.anchor && swapped == r.meets) return r.caseNumber;
    return 0;
}

struct PassRun {
    int result = 0;
    std::vector<int> fired;
    NodeList before{"before"};
};

PassRun RunPass(PatternFixture& f) {
    PassRun r;
    r.before.items = f.nodes.items;
    r.result = ReduceNeighbourPatterns(f.nodes, f.pseudo, f.counter,
                                       [&](int c, const NodeList&, const PseudoList&) { r.fired.push_back(c); });
    return r;
}

std::string Join(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += "[" + t + "]";
    return all;
}

NodeList Nodes(std::initializer_list<const char*> texts) {
    NodeList nodes("nodes");
    for (const char* t : texts) nodes.Append(t);
    return nodes;
}

PatternObserver Log(std::vector<int>& fired) {
    return [&fired](int c, const NodeList&, const PseudoList&) { fired.push_back(c); };
}

PseudoList SourceOnly() {
    PseudoList list("records");
    list.Append(PseudoElement{"拟电源1", "*", 0.0, 1.0f, 1.0f, "*"});
    return list;
}

}  // namespace

TEST(SingleRheostatPatterns, TableOrderAndIndex) {
    std::vector<int> order;
    for (const NeighbourPattern& r : Rows()) order.push_back(r.caseNumber);
    std::vector<int> expected;
    for (int c = 1; c <= 24; ++c) expected.push_back(c);
    expected.push_back(57);
    for (int c = 25; c <= 56; ++c) expected.push_back(c);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(std::size(kIndex), 57u);
}

// For every row: its smallest circuit fires exactly that row; the record and the two nodes
// left agree with the case index; the ends that the end-terminal search finds lie in the
// nodes the new element took over; the fork node written the other way round fires the
// twin row with the same record and nodes.
TEST(SingleRheostatPatterns, EveryPatternFiresOnItsSmallestCircuit) {
    for (const NeighbourPattern& row : Rows()) {
        SCOPED_TRACE("case " + ValueToText(row.caseNumber));
        PatternFixture f = BuildPatternFixture(row);
        ASSERT_TRUE(f.ok) << f.problem;
        const int counterBefore = f.counter;
        const int recordsBefore = f.pseudo.Size();
        const PassRun run = RunPass(f);
        ASSERT_EQ(run.fired, std::vector<int>{row.caseNumber}) << Join(run.before.items);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(f.counter, counterBefore + 1);
        ASSERT_EQ(f.pseudo.Size(), recordsBefore + 1);
        EXPECT_EQ(f.nodes.Size(), run.before.Size());

        const PseudoElement& rec = f.pseudo.Last();
        const std::string N = "拟组件" + ValueToText(f.counter);
        EXPECT_EQ(rec.name, N);
        EXPECT_EQ(rec.resistance, 0.0);
        const IndexRow& index = IndexOf(row.caseNumber);
        EXPECT_EQ(rec.tag, index.tag);
        // The composition: W, the first joint, then one part per absorbed element, each
        // after the kind glyph alone, and every element of the group named once.
        const std::string joint = index.firstJoint;
        const std::string kind = joint.substr(2);
        ASSERT_TRUE(StartsWith(rec.composition, "变阻器1" + joint)) << rec.composition;
        const std::vector<std::string> parts = SplitText(rec.composition, kind);
        ASSERT_EQ(static_cast<int>(parts.size()), index.absorbed + 1) << rec.composition;
        EXPECT_EQ(parts[0], "变阻器1" + joint.substr(0, 2));
        std::multiset<std::string> named, group(f.absorbed.begin(), f.absorbed.end());
        for (size_t k = 1; k < parts.size(); ++k) named.insert(StripTerminalSuffix(parts[k]));
        EXPECT_EQ(named, group) << rec.composition;

        // Only the two outer nodes keep terminals: the source's and the new element's.
        int up = 0, down = 0;
        for (int k = 1; k <= f.nodes.Size(); ++k) {
            const std::string& node = f.nodes[k];
            if (node.empty()) continue;
            const std::vector<std::string> items = SplitText(node, "|");
            ASSERT_EQ(items.size(), 2u) << node;
            const bool sourceUp = items[0] == "拟电源1∧" || items[1] == "拟电源1∧";
            const bool sourceDown = items[0] == "拟电源1∨" || items[1] == "拟电源1∨";
            ASSERT_TRUE(sourceUp || sourceDown) << node;
            const std::string mine = items[0] == "拟电源1∧" || items[0] == "拟电源1∨" ? items[1] : items[0];
            ASSERT_TRUE(mine == N + "∧" || mine == N + "∨") << node;
            (mine == N + "∧" ? up : down) += 1;
            // The end of the new element is a terminal the node held before.
            const std::string end = FindEndTerminal(mine, f.pseudo);
            EXPECT_TRUE(ContainsText(run.before[k], end + "|"))
                << mine << " ends at '" << end << "', node was " << run.before[k];
        }
        EXPECT_EQ(up, 1);
        EXPECT_EQ(down, 1);

        if (!row.anchor[0]) continue;
        PatternFixture g = BuildPatternFixture(row, true);
        ASSERT_TRUE(g.ok) << g.problem;
        const PassRun twin = RunPass(g);
        const int twinCase = TwinOf(row);
        ASSERT_NE(twinCase, 0);
        EXPECT_EQ(twin.fired, std::vector<int>{twinCase});
        EXPECT_EQ(g.pseudo.Last().composition, rec.composition);
        EXPECT_EQ(g.pseudo.Last().width, rec.width);
        EXPECT_EQ(g.pseudo.Last().height, rec.height);
        EXPECT_EQ(g.pseudo.Last().tag, rec.tag);
        EXPECT_EQ(g.nodes.items, f.nodes.items);
    }
}

// Sizes with real components only, as the cases list them.
TEST(SingleRheostatPatterns, SizesOfRealComponents) {
    struct Size {
        std::vector<int> cases;
        float width, height;
    };
    const Size sizes[] = {
        {{1, 2}, 2.75f, 1.25f},   {{3, 4}, 2.5f, 2.0f},       {{5, 6}, 2.25f, 1.25f},
        {{7}, 3.75f, 1.25f},      {{8, 9}, 2.5f, 2.0f},       {{10, 11}, 3.5f, 2.0f},
        {{18, 19}, 4.5f, 3.0f},   {{25, 26}, 2.5f, 2.125f},   {{33, 34}, 3.5f, 3.125f},
        {{41, 42}, 2.5f, 2.125f}, {{43, 44}, 2.5f, 3.0f},     {{45, 46}, 3.5f, 2.125f},
        {{47, 48}, 3.5f, 3.0f},   {{49, 50}, 3.5f, 3.125f},   {{51, 52}, 3.5f, 4.0f},
        {{53, 54}, 3.5f, 3.125f}, {{55, 56}, 3.5f, 4.0f},
    };
    for (const Size& s : sizes)
        for (int c : s.cases)
            for (const NeighbourPattern& row : Rows()) {
                if (row.caseNumber != c) continue;
                SCOPED_TRACE("case " + ValueToText(c));
                PatternFixture f = BuildPatternFixture(row);
                RunPass(f);
                EXPECT_EQ(f.pseudo.Last().width, s.width);
                EXPECT_EQ(f.pseudo.Last().height, s.height);
            }
}

// Parts of distinct sizes: each max picks its larger part, and a pseudo element counts by
// its record. W is a three-terminal pseudo element here.
TEST(SingleRheostatPatterns, SizesOfDistinctParts) {
    struct Case {
        int caseNumber;
        PatternSizes sizes;
        float width, height;
    };
    // W 1.5 x 0.5, O 2 x 3, P 1.25 x 2.5, Q 2.75 x 1.5, R 1 x 4, S 3 x 1.75.
    const PatternSizes a{{{"W", {1.5f, 0.5f}}, {"O", {2.0f, 3.0f}}, {"P", {1.25f, 2.5f}},
                          {"Q", {2.75f, 1.5f}}, {"R", {1.0f, 4.0f}}, {"S", {3.0f, 1.75f}}}};
    // The other way round: W large, the rest small.
    const PatternSizes b{{{"W", {4.0f, 3.5f}}, {"O", {0.5f, 0.75f}}, {"P", {2.25f, 1.0f}},
                          {"Q", {1.5f, 2.25f}}, {"R", {2.5f, 1.25f}}, {"S", {0.25f, 2.5f}}}};
    const Case cases[] = {
        // max(h(W), max(h(P), h(Q))): P, then W.
        {7, a, 1.5f + 1.25f + 2.75f + 0.75f, 2.5f + 0.25f},
        {7, b, 4.0f + 2.25f + 1.5f + 0.75f, 3.5f + 0.25f},
        // max(w(P), w(O)) + w(W); max(h(P), h(W)) + h(O).
        {8, a, 2.0f + 1.5f + 0.5f, 2.5f + 3.0f},
        {8, b, 2.25f + 4.0f + 0.5f, 3.5f + 0.75f},
        // max(w(R), w(P)) + max(w(S), w(Q)) + w(W); max(h(R), h(S)) + max(h(W), h(P), h(Q)).
        {16, a, 1.25f + 3.0f + 1.5f + 0.5f, 4.0f + 2.5f},
        {16, b, 2.5f + 1.5f + 4.0f + 0.5f, 2.5f + 3.5f},
        // As 16, plus w(O) and h(O).
        {24, a, 1.25f + 3.0f + 1.5f + 2.0f + 0.5f, 4.0f + 2.5f + 3.0f},
        // w(R) + max(w(S), w(W)); max(h(R), h(S)) + h(W) + 0.125.
        {25, a, 1.0f + 3.0f + 0.5f, 4.0f + 0.5f + 0.125f},
        {25, b, 2.5f + 4.0f + 0.5f, 2.5f + 3.5f + 0.125f},
        // max(w(R), w(O)) + max(w(S), w(Q)) + w(W); max(h(R), h(S)) + max(h(W), h(Q)) + h(O).
        {31, a, 2.0f + 3.0f + 1.5f + 0.5f, 4.0f + 1.5f + 3.0f},
        // max(w(R), w(O)) + max(w(S), w(Q)) + max(w(W), w(P)); heights add h(P) and h(O).
        {39, a, 2.0f + 3.0f + 1.5f + 0.5f, 4.0f + 1.5f + 2.5f + 3.0f},
        {39, b, 2.5f + 1.5f + 4.0f + 0.5f, 2.5f + 3.5f + 1.0f + 0.75f},
        // max(w(R), w(O)) + max(w(S), w(P)) + max(w(W), w(Q)); + max(h(W), h(P)) + h(Q) + h(O).
        {55, a, 2.0f + 3.0f + 2.75f + 0.5f, 4.0f + 2.5f + 1.5f + 3.0f},
        {55, b, 2.5f + 2.25f + 4.0f + 0.5f, 2.5f + 3.5f + 2.25f + 0.75f},
    };
    for (const Case& c : cases)
        for (const NeighbourPattern& row : Rows()) {
            if (row.caseNumber != c.caseNumber) continue;
            SCOPED_TRACE("case " + ValueToText(c.caseNumber));
            PatternFixture f = BuildPatternFixture(row, false, c.sizes);
            ASSERT_TRUE(f.ok) << f.problem;
            const PassRun run = RunPass(f);
            ASSERT_EQ(run.fired, std::vector<int>{c.caseNumber});
            EXPECT_FLOAT_EQ(f.pseudo.Last().width, c.width);
            EXPECT_FLOAT_EQ(f.pseudo.Last().height, c.height);
        }
}

// The element turned round (its coil ends exchanged) is the same circuit: the pass builds
// the same kind of element with the same size.
TEST(SingleRheostatPatterns, TurningTheRheostatRoundKeepsKindAndSize) {
    const PatternSizes sizes{{{"W", {1.5f, 0.5f}}, {"O", {2.0f, 3.0f}}, {"P", {1.25f, 2.5f}},
                              {"Q", {2.75f, 1.5f}}, {"R", {1.0f, 4.0f}}, {"S", {3.0f, 1.75f}}}};
    for (const NeighbourPattern& row : Rows()) {
        SCOPED_TRACE("case " + ValueToText(row.caseNumber));
        PatternFixture f = BuildPatternFixture(row, false, sizes);
        PatternFixture g = BuildPatternFixture(row, false, sizes, true);
        ASSERT_TRUE(f.ok && g.ok);
        const PassRun a = RunPass(f), b = RunPass(g);
        ASSERT_EQ(a.fired.size(), 1u);
        ASSERT_EQ(b.fired.size(), 1u);
        const std::string kindA = IndexOf(a.fired[0]).firstJoint, kindB = IndexOf(b.fired[0]).firstJoint;
        EXPECT_EQ(kindA.substr(2), kindB.substr(2));
        EXPECT_EQ(f.pseudo.Last().width, g.pseudo.Last().width);
        EXPECT_EQ(f.pseudo.Last().height, g.pseudo.Last().height);
    }
}

TEST(SingleRheostatPatterns, WorkedExamples) {
    struct Example {
        int counter;
        std::vector<const char*> nodes;
        int fired;
        const char* composition;
        float width, height;
        const char* tag;
        std::vector<const char*> after;
    };
    const Example examples[] = {
        {1,
         {"变阻器1○|电阻1∧|", "变阻器1●|电阻1∨|电灯1∧|", "变阻器1◎|拟电源1∧|", "电灯1∨|拟电源1∨|"},
         1, "变阻器1◎α电阻1∧", 2.75f, 1.25f, "右",
         {"", "拟组件2∨|电灯1∧|", "拟组件2∧|拟电源1∧|", "电灯1∨|拟电源1∨|"}},
        {2,
         {"变阻器1◎|电阻1∧|电灯1∨|", "变阻器1○|电阻1∨|电灯2∧|", "变阻器1●|电灯1∧|开关1∨|"},
         10, "变阻器1○☆电阻1∨☆电灯1∨", 3.5f, 2.0f, "左",
         {"", "拟组件3∧|电灯2∧|", "拟组件3∨|开关1∨|"}},
        {2,
         {"变阻器1◎|电灯1∨|电阻1∧|", "变阻器1○|电阻1∨|电灯2∧|", "变阻器1●|电灯1∧|开关1∨|"},
         11, "变阻器1○☆电阻1∨☆电灯1∨", 3.5f, 2.0f, "左",
         {"", "拟组件3∧|电灯2∧|", "拟组件3∨|开关1∨|"}},
        {1,
         {"变阻器1◎|电阻1∧|", "电阻1∨|电阻2∧|电阻3∧|", "变阻器1○|电阻2∨|拟电源1∧|",
          "变阻器1●|电阻3∨|拟电源1∨|"},
         18, "变阻器1○★电阻1∨★电阻2∨★电阻3∧", 4.5f, 3.0f, "左",
         {"", "", "拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|"}},
        {2,
         {"变阻器1○|电阻1∧|电灯1∨|", "变阻器1◎|电阻1∨|拟电源1∨|", "变阻器1●|电灯1∧|拟电源1∧|"},
         25, "变阻器1●≮电灯1∧≮电阻1∧", 2.5f, 2.125f, "右",
         {"", "拟组件3∨|拟电源1∨|", "拟组件3∧|拟电源1∧|"}},
        {2,
         {"变阻器1○|电阻1∧|", "电阻1∨|电灯1∧|电阻2∧|", "变阻器1◎|电灯1∨|拟电源1∨|",
          "变阻器1●|电阻2∨|拟电源1∧|"},
         33, "变阻器1●≯电阻1∨≯电阻2∨≯电灯1∧", 3.5f, 3.125f, "右",
         {"", "", "拟组件3∨|拟电源1∨|", "拟组件3∧|拟电源1∧|"}},
        {4,
         {"变阻器1●|电阻1∧|电灯1∨|", "变阻器1◎|电阻1∨|拟电源1∨|", "变阻器1○|电灯1∧|拟电源1∧|"},
         41, "变阻器1○≮电灯1∧≮电阻1∧", 2.5f, 2.125f, "左",
         {"", "拟组件5∨|拟电源1∨|", "拟组件5∧|拟电源1∧|"}},
        {2,
         {"拟电源1∧|变阻器1◎|电阻2∨|", "拟电源1∨|变阻器1○|电阻3∨|", "变阻器1●|电阻1∧|",
          "电阻1∨|电阻2∧|电阻3∧|"},
         49, "变阻器1○≯电阻1∨≯电阻3∨≯电阻2∧", 3.5f, 3.125f, "左",
         {"拟电源1∧|拟组件3∨|", "拟电源1∨|拟组件3∧|", "", ""}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE("case " + ValueToText(e.fired));
        NodeList nodes("nodes");
        for (const char* t : e.nodes) nodes.Append(t);
        PseudoList pseudo = SourceOnly();
        for (int k = 2; k <= e.counter; ++k)
            pseudo.Append(PseudoElement{"拟组件" + ValueToText(k), "电阻8∧-电阻9∧", 0.0, 1.0f, 1.0f, "-"});
        int counter = e.counter;
        std::vector<int> fired;
        EXPECT_EQ(ReduceNeighbourPatterns(nodes, pseudo, counter, Log(fired)), 1);
        EXPECT_EQ(fired, std::vector<int>{e.fired});
        EXPECT_EQ(counter, e.counter + 1);
        EXPECT_EQ(pseudo.Last().composition, e.composition);
        EXPECT_EQ(pseudo.Last().width, e.width);
        EXPECT_EQ(pseudo.Last().height, e.height);
        EXPECT_EQ(pseudo.Last().tag, e.tag);
        EXPECT_EQ(nodes.items, std::vector<std::string>(e.after.begin(), e.after.end()));
    }
}

// What the pass must leave alone, and which of several shapes it takes first.
TEST(SingleRheostatPatterns, NothingToDoAndOrderOfChoice) {
    // No three-terminal element: nothing changes.
    {
        NodeList nodes = Nodes({"电阻1∧|拟电源1∧|", "电阻1∨|拟电源1∨|"});
        PseudoList pseudo = SourceOnly();
        int counter = 1;
        EXPECT_EQ(ReduceRheostatNeighbourPatterns(nodes, pseudo, counter), 0);
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(pseudo.Size(), 1);
    }
    // A fork whose branch is the pseudo source, or a terminal of another three-terminal
    // element, or a slider node with three others, is no pattern.
    for (const char* fork : {"变阻器1◎|拟电源1∨|电灯1∨|", "变阻器1◎|变阻器2○|电灯1∨|",
                             "变阻器1◎|电阻1∧|电灯1∨|电灯3∧|"}) {
        SCOPED_TRACE(fork);
        NodeList nodes = Nodes({fork, "变阻器1○|电阻1∨|电灯2∧|", "变阻器1●|电灯1∧|开关1∨|"});
        PseudoList pseudo = SourceOnly();
        int counter = 1;
        const std::vector<std::string> before = nodes.items;
        EXPECT_EQ(ReduceRheostatNeighbourPatterns(nodes, pseudo, counter), 0);
        EXPECT_EQ(nodes.items, before);
    }
    // A neighbour joined to the slider by the pseudo source, or to W○ by W◎, is none.
    {
        NodeList nodes = Nodes({"变阻器1◎|变阻器1○|", "变阻器1●|电阻1∧|拟电源1∧|", "电阻1∨|拟电源1∨|"});
        PseudoList pseudo = SourceOnly();
        int counter = 1;
        EXPECT_EQ(ReduceRheostatNeighbourPatterns(nodes, pseudo, counter), 0);
    }
    // One resistor alone with each coil end: the node that comes first decides. At W○'s
    // node the right neighbour's far end meets W○ (case 2); at W●'s node case 1.
    for (bool circleFirst : {true, false}) {
        NodeList nodes = circleFirst
                             ? Nodes({"变阻器1○|电阻1∧|", "变阻器1●|电阻1∨|", "变阻器1◎|拟电源1∧|"})
                             : Nodes({"变阻器1●|电阻1∨|", "变阻器1○|电阻1∧|", "变阻器1◎|拟电源1∧|"});
        PseudoList pseudo = SourceOnly();
        int counter = 1;
        std::vector<int> fired;
        EXPECT_EQ(ReduceNeighbourPatterns(nodes, pseudo, counter, Log(fired)), 1);
        EXPECT_EQ(fired, std::vector<int>{circleFirst ? 2 : 1});
    }
    // Two rheostats, each with a resistor across its left section: the first one listed is
    // reduced first, and the next sweep reduces the other; both rewrites count.
    {
        NodeList nodes = Nodes({"变阻器2○|电阻2∧|", "变阻器2◎|电阻2∨|变阻器1●|",
                                "变阻器1○|电阻1∧|", "变阻器1◎|电阻1∨|拟电源1∧|",
                                "变阻器2●|拟电源1∨|"});
        PseudoList pseudo = SourceOnly();
        int counter = 1;
        std::vector<int> fired;
        EXPECT_EQ(ReduceNeighbourPatterns(nodes, pseudo, counter, Log(fired)), 1);
        EXPECT_EQ(fired, (std::vector<int>{5, 5}));
        EXPECT_EQ(counter, 3);
        EXPECT_EQ(pseudo[2].composition, "变阻器2●γ电阻2∧");
        EXPECT_EQ(pseudo[3].composition, "变阻器1●γ电阻1∧");
        EXPECT_EQ(nodes.items, (std::vector<std::string>{"", "拟组件2∨|拟组件3∧|", "", "拟组件3∨|拟电源1∧|",
                                                         "拟组件2∧|拟电源1∨|"}));
    }
}

// Seeded random networks around one or two rheostats, some grown from the patterns' own
// circuits: after every rewrite the source keeps its terminals, no terminal stands twice,
// the counter and the list grow by one, and one three-terminal element is gone; the pass
// answers 1 exactly when it changed the nodes.
TEST(SingleRheostatPatterns, RandomNetworksKeepTheInvariants) {
    std::mt19937 random(20261213);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::vector<NeighbourPattern> rows = Rows();
    int rewrites = 0, networks = 0;
    for (int round = 0; round < 3000; ++round) {
        NodeList nodes("random nodes");
        PseudoList pseudo = SourceOnly();
        int counter = 1;
        std::vector<std::string> terminals;
        if (round % 2 == 0) {
            // A pattern's circuit with up to three more resistors between its nodes.
            PatternFixture f = BuildPatternFixture(rows[static_cast<size_t>(pick(static_cast<int>(rows.size())))],
                                                   pick(2) == 1);
            nodes = f.nodes;
            for (int k = pick(4); k > 0; --k) {
                const std::string r = "电阻" + ValueToText(60 + k);
                nodes[1 + pick(nodes.Size())] += r + "∧|";
                nodes[1 + pick(nodes.Size())] += r + "∨|";
            }
        } else {
            // Terminals of one or two rheostats, a few resistors and the source, each put
            // into one of a few nodes; a rheostat terminal is sometimes left out.
            const int rheostats = 1 + pick(2);
            for (int k = 1; k <= rheostats; ++k)
                for (const char* t : {"○", "◎", "●"})
                    if (pick(8) != 0) terminals.push_back("变阻器" + ValueToText(k) + t);
            for (int k = 1, n = 1 + pick(6); k <= n; ++k) {
                terminals.push_back("电阻" + ValueToText(k) + "∧");
                terminals.push_back("电阻" + ValueToText(k) + "∨");
            }
            terminals.push_back("拟电源1∧");
            terminals.push_back("拟电源1∨");
            std::shuffle(terminals.begin(), terminals.end(), random);
            const int count = 2 + pick(6);
            std::vector<std::string> texts(static_cast<size_t>(count));
            for (const std::string& t : terminals) texts[static_cast<size_t>(pick(count))] += t + "|";
            for (const std::string& t : texts) nodes.Append(t);
        }
        ++networks;
        auto countOf = [](const NodeList& list, const std::string& terminal) {
            int n = 0;
            for (const std::string& node : list)
                for (const std::string& t : SplitText(node, "|")) n += t == terminal;
            return n;
        };
        auto threeTerminal = [](const NodeList& list) {
            List<std::string> names;
            ListThreeTerminalElements(list, names);
            return names.Size();
        };
        const NodeList before = nodes;
        const int sourceUp = countOf(nodes, "拟电源1∧"), sourceDown = countOf(nodes, "拟电源1∨");
        int seen = 0, lastCounter = counter, lastThree = threeTerminal(nodes);
        const int result = ReduceNeighbourPatterns(
            nodes, pseudo, counter, [&](int c, const NodeList& now, const PseudoList& records) {
                SCOPED_TRACE("case " + ValueToText(c) + " in " + Join(before.items));
                ++seen;
                EXPECT_EQ(now.Size(), before.Size());
                EXPECT_EQ(countOf(now, "拟电源1∧"), sourceUp);
                EXPECT_EQ(countOf(now, "拟电源1∨"), sourceDown);
                std::set<std::string> all;
                for (const std::string& node : now)
                    for (const std::string& t : SplitText(node, "|")) EXPECT_TRUE(all.insert(t).second) << t;
                EXPECT_EQ(records.Size(), lastCounter + 1);
                EXPECT_EQ(records[records.Size()].name, "拟组件" + ValueToText(lastCounter + 1));
                lastCounter += 1;
                const int three = threeTerminal(now);
                EXPECT_EQ(three, lastThree - 1);
                lastThree = three;
            });
        rewrites += seen;
        EXPECT_EQ(counter, 1 + seen);
        EXPECT_EQ(pseudo.Size(), 1 + seen);
        EXPECT_EQ(result, nodes.items != before.items ? 1 : 0);
        EXPECT_EQ(result, seen > 0 ? 1 : 0);
    }
    // The networks are meant to reach the patterns often.
    EXPECT_GT(rewrites, networks / 5);
}
