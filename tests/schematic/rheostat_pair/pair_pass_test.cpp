// The rheostat-pair pass: relations of one pair, the pair loop and the common action.
#include <gtest/gtest.h>

#include "schematic/rheostat_pair/pair_relations.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "schematic/schematic_services.h"
#include "tests/schematic/builder/circuit_fixture.h"

using Strings = std::vector<std::string>;

namespace {

PseudoList SourceOnly() {
    PseudoList records("records");
    PseudoElement source;
    source.name = "拟电源1";
    records.Append(source);
    return records;
}

struct PassRun {
    int result;
    int counter;
    Strings nodes;
    PseudoList records;
};

PassRun Reduce(NodeList nodes, int counter = 1) {
    PseudoList records = SourceOnly();
    for (int k = 2; k <= counter; ++k) {
        PseudoElement e;
        e.name = "拟组件" + std::to_string(k);
        records.Append(e);
    }
    PassRun r{0, counter, {}, records};
    r.result = RunRheostatPairPass(nodes, r.records, r.counter);
    r.nodes = Texts(nodes);
    return r;
}

}  // namespace

TEST(PairRelationsTest, JoinsNeighboursMeetingsAndThirdItems) {
    const std::string A = "变阻器1", B = "变阻器2";
    PairRelations r;

    ComputePairRelations(Nodes({"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|"}), A, B, r);
    EXPECT_EQ(r.j[1][1] + r.j2[1][1] + r.j[2][2] + r.j2[2][2], 4);
    for (const std::string& n : r.n) EXPECT_EQ(n, "");

    ComputePairRelations(Nodes({"变阻器1○|变阻器2○|电灯1∧|"}), A, B, r);
    EXPECT_EQ(r.j[1][1], 1);
    EXPECT_EQ(r.j2[1][1], 0);
    EXPECT_EQ(r.tTT[1][1], "电灯1∧");

    ComputePairRelations(Nodes({"变阻器1○|电阻1∧|", "电阻1∨|变阻器2●|"}), A, B, r);
    EXPECT_EQ(r.n[kACircle], "电阻1∧");
    EXPECT_EQ(r.far[kACircle], "电阻1∨");
    EXPECT_EQ(r.mFT[1][2], 1);
    EXPECT_EQ(r.n[kBDot], "电阻1∨");  // the same resistor hangs alone at B● too

    // The pseudo source, a third three-terminal element and a terminal of the other element
    // of the pair are no neighbours.
    ComputePairRelations(Nodes({"变阻器1○|拟电源1∧|", "变阻器1●|变阻器3◎|", "变阻器1◎|变阻器2◎|"}), A, B, r);
    EXPECT_EQ(r.n[kACircle], "");
    EXPECT_EQ(r.n[kADot], "");
    EXPECT_EQ(r.n[kASlider], "");
    EXPECT_EQ(r.n[kBSlider], "");
    EXPECT_EQ(r.j2[0][0], 1);

    // A three-item node whose third item belongs to a three-terminal element.
    ComputePairRelations(Nodes({"变阻器1○|变阻器2○|变阻器3◎|"}), A, B, r);
    EXPECT_EQ(r.tTT[1][1], "");

    // Without a neighbour at B○ nothing that goes through F(B○) is set.
    ComputePairRelations(Nodes({"变阻器1○|电阻1∧|", "电阻1∨|变阻器2○|电灯1∧|"}), A, B, r);
    EXPECT_EQ(r.n[kBCircle], "");
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(r.mFF[a][1] + r.mTF[a][1], 0);
        EXPECT_EQ(r.tTF[a][1] + r.tFF[a][1], "");
    }
    // ... while the far end of A's neighbour meets B○.
    EXPECT_EQ(r.mFT[1][1], 1);
    EXPECT_EQ(r.tBF[1][1], "电灯1∧");
}

TEST(PairPass, FewerThanTwoThreeTerminalElementsChangeNothing) {
    for (const Strings& nodes : {Strings{}, Strings{"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"},
                                 Strings{"拟电源1∧|变阻器1○|", "变阻器1◎|变阻器1●|拟电源1∨|"}}) {
        NodeList list("nodes");
        for (const auto& n : nodes) list.Append(n);
        PassRun r = Reduce(list);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.counter, 1);
        EXPECT_EQ(r.records.Size(), 1);
        EXPECT_EQ(r.nodes, nodes);
    }
}

TEST(PairPass, CoilEndsWiredTogetherBecomeOneElementBetweenTheSliders) {
    // Straight and crossed: row 1 with its two alternatives; the sliders joined as well
    // (rows 2 and 3 hold then too) still take row 1.
    struct Case {
        Strings nodes;
        const char* tag;
        Strings after;
    };
    const std::vector<Case> cases = {
        {{"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|", "拟电源1∧|变阻器1◎|", "变阻器2◎|拟电源1∨|"},
         "左+右",
         {"", "", "拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}},
        {{"变阻器1○|变阻器2●|", "变阻器1●|变阻器2○|", "拟电源1∧|变阻器1◎|", "变阻器2◎|拟电源1∨|"},
         "左+左",
         {"", "", "拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}},
        {{"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|", "变阻器1◎|变阻器2◎|"}, "左+右", {"", "", "拟组件2∧|拟组件2∨|"}},
        // Both alternatives hold (all four coil ends in two-item nodes cannot, so the
        // crossed joins are made with a second pair of nodes): the tag is that of (a).
        {{"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|", "变阻器1○|变阻器2●|", "变阻器1●|变阻器2○|"},
         "左+右",
         {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        NodeList list("nodes");
        for (const auto& n : c.nodes) list.Append(n);
        PassRun r = Reduce(list);
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(r.counter, 2);
        ASSERT_EQ(r.records.Size(), 2);
        EXPECT_EQ(r.records[2].name, "拟组件2");
        EXPECT_EQ(r.records[2].composition, "变阻器1◎η变阻器2◎");
        EXPECT_EQ(r.records[2].width, 3.0f);
        EXPECT_EQ(r.records[2].height, 1.25f);
        EXPECT_EQ(r.records[2].tag, c.tag);
        EXPECT_EQ(r.records[2].resistance, 0.0);
        EXPECT_EQ(r.nodes, c.after);
    }
}

TEST(PairPass, RestartsAfterEveryRewriteAndTriesBothOrders) {
    // Two independent pairs: 变阻器1 with 变阻器2 (row 1), then 变阻器3 with 变阻器4, found
    // only after the restart lists the elements anew, in the order (变阻器4, 变阻器3) because
    // 变阻器4 is listed first.
    NodeList nodes = Nodes({"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|", "拟电源1∧|变阻器1◎|",
                            "变阻器2◎|变阻器4◎|", "变阻器4○|变阻器3○|", "变阻器4●|变阻器3●|",
                            "变阻器3◎|拟电源1∨|"});
    PassRun r = Reduce(nodes, 3);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.counter, 5);
    ASSERT_EQ(r.records.Size(), 5);
    EXPECT_EQ(r.records[4].composition, "变阻器1◎η变阻器2◎");
    EXPECT_EQ(r.records[5].composition, "变阻器4◎η变阻器3◎");
    EXPECT_EQ(r.nodes, (Strings{"", "", "拟电源1∧|拟组件4∧|", "拟组件4∨|拟组件5∧|", "", "",
                                "拟组件5∨|拟电源1∨|"}));
}

TEST(PairPass, PartnersInTheOrderOfTheList) {
    // 变阻器2 comes first in the list, then 变阻器3 and 变阻器1, and it forms a row with
    // each of them; at its coil end 变阻器2● it meets 变阻器1 before 变阻器3. Its partners
    // are tried in the order of the list: 变阻器3 first.
    NodeList nodes = Nodes({"拟电源1∧|", "拟电源1∨|变阻器2○|变阻器3◎|变阻器3○|变阻器1◎|变阻器1○|变阻器2◎|",
                            "变阻器2●|变阻器1●|变阻器3●|"});
    PassRun r = Reduce(nodes);
    EXPECT_EQ(r.result, 1);
    ASSERT_EQ(r.records.Size(), 3);
    EXPECT_EQ(r.records[2].composition, "变阻器2●〓变阻器3○");
    EXPECT_EQ(r.records[3].composition, "拟组件2●ㄊ变阻器1○");
    EXPECT_EQ(r.nodes, (Strings{"拟电源1∧|", "拟电源1∨|拟组件3∧|拟组件3∨|", ""}));
}

TEST(PairPass, WrittenOutExamples) {
    // Node lists written out, each with the record and the nodes the pass must leave.
    struct Case {
        int counter;
        Strings nodes;
        const char* composition;
        float width, height;
        const char* tag;
        Strings after;
    };
    const std::vector<Case> cases = {
        {4,
         {"变阻器1◎|变阻器2○|", "变阻器1○|变阻器2◎|拟电源1∧|", "变阻器1●|变阻器2●|拟电源1∨|"},
         "变阻器1○м变阻器2●", 2.5f, 2.125f, "左+左",
         {"", "拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|"}},
        {4,
         {"变阻器1○|变阻器2○|拟电源1∧|", "变阻器1●|变阻器2●|拟电源1∨|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器2◎|"},
         "变阻器1○ё电阻1∧ё变阻器2●", 3.5f, 3.0f, "左+左",
         {"拟组件5∧|拟电源1∧|", "拟组件5∨|拟电源1∨|", "", ""}},
        {4,
         {"变阻器1◎|变阻器2◎|拟电源1∨|", "变阻器1○|变阻器2○|拟电源1∧|", "变阻器1●|电阻1∧|", "电阻1∨|变阻器2●|"},
         "变阻器1◎ω电阻1∧ω变阻器2○", 2.75f, 2.25f, "右+右",
         {"拟组件5∧|拟电源1∨|", "拟组件5∨|拟电源1∧|", "", ""}},
        {4,
         {"变阻器1◎|变阻器2◎|", "变阻器1○|电阻1∧|", "电阻1∨|电阻3∨|拟电源1∧|", "变阻器2○|电阻3∧|",
          "变阻器1●|电阻2∧|", "电阻2∨|电阻4∨|拟电源1∨|", "变阻器2●|电阻4∧|"},
         "变阻器1○е电阻1∨е电阻2∧е电阻3∨е电阻4∧е变阻器2●", 3.5f, 2.0f, "左+左",
         {"", "", "拟组件5∧|拟电源1∧|", "", "", "拟组件5∨|拟电源1∨|", ""}},
        {3,
         {"变阻器1◎|变阻器2○|", "变阻器2◎|电阻1∧|", "电阻1∨|变阻器1○|拟电源1∧|", "变阻器1●|变阻器2●|拟电源1∨|"},
         "变阻器1○п电阻1∨п变阻器2●", 2.5f, 3.0f, "左+左",
         {"", "", "拟组件4∧|拟电源1∧|", "拟组件4∨|拟电源1∨|"}},
        {1,
         {"变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|拟电源1∨|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器2◎|拟电源1∧|"},
         "变阻器1○ㄒ电阻1∨ㄒ变阻器2●", 2.5f, 3.125f, "左+左",
         {"", "拟组件2∨|拟电源1∨|", "", "拟组件2∧|拟电源1∧|"}},
        {1,
         {"变阻器1○|变阻器2○|电阻1∧|", "变阻器1●|变阻器2●|电阻1∨|", "变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|"},
         "变阻器1○┐电阻1∧┐变阻器2●", 2.0f, 3.25f, "左+左",
         {"", "", "拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|"}},
        {1,
         {"变阻器1●|变阻器2○|电阻1∧|", "变阻器1◎|变阻器2◎|电阻1∨|", "变阻器1○|电灯1∧|", "变阻器2●|电灯2∧|"},
         "变阻器1○┴电阻1∨┴变阻器2●", 3.5f, 2.125f, "左+左",
         {"", "", "拟组件2∧|电灯1∧|", "拟组件2∨|电灯2∧|"}},
        // Joined at all three terminals in nodes that hold more: a three-terminal result that
        // takes A's places.
        {1,
         {"变阻器1○|变阻器2○|电灯1∧|", "变阻器1●|变阻器2◎|电灯2∧|", "变阻器1◎|变阻器2●|电灯3∧|"},
         "变阻器1○〓变阻器2●", 1.75f, 2.375f, "左+左",
         {"拟组件2○|电灯1∧|", "拟组件2●|电灯2∧|", "拟组件2◎|电灯3∧|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composition);
        NodeList list("nodes");
        for (const auto& n : c.nodes) list.Append(n);
        PassRun r = Reduce(list, c.counter);
        EXPECT_EQ(r.result, 1);
        ASSERT_EQ(r.counter, c.counter + 1);
        const PseudoElement& e = r.records[c.counter + 1];
        EXPECT_EQ(e.name, "拟组件" + std::to_string(c.counter + 1));
        EXPECT_EQ(e.composition, c.composition);
        EXPECT_EQ(e.width, c.width);
        EXPECT_EQ(e.height, c.height);
        EXPECT_EQ(e.tag, c.tag);
        EXPECT_EQ(r.nodes, c.after);
    }
}
