#include <gtest/gtest.h>

#include <random>

#include "bench/limit_circuits.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/text_passes.h"
#include "tests/schematic/builder/circuit_fixture.h"

using Strings = std::vector<std::string>;

TEST(SchematicNetPreparation, LabelsRheostatTerminals) {
    NodeList nodes = Nodes({"变阻器1左∧|电灯1∨|", "变阻器1左∨|变阻器1右∨|"});
    LabelRheostatTerminals(nodes);
    EXPECT_EQ(Texts(nodes), (Strings{"变阻器1○|电灯1∨|", "变阻器1◎|变阻器1●|"}));
}

TEST(SchematicNetPreparation, KeepsOnlyNodesReachedFromTheSource) {
    // A lamp pair apart from the source goes; an open switch still connects.
    NodeList nodes = Nodes({"电灯2∧|电灯3∧|", "电源1∧|开关1∧|", "开关1∨|电灯1∧|",
                            "电灯1∨|电源1∨|", "电灯2∨|电灯3∨|"});
    KeepSourceConnectedNodes(nodes);
    EXPECT_EQ(Texts(nodes), (Strings{"电源1∧|开关1∧|", "开关1∨|电灯1∧|", "电灯1∨|电源1∨|"}));

    // A node met before its neighbour is reached is taken in a later sweep.
    NodeList late = Nodes({"电阻1∨|电灯1∧|", "电源1∧|电阻1∧|"});
    KeepSourceConnectedNodes(late);
    EXPECT_EQ(Texts(late), (Strings{"电源1∧|电阻1∧|", "电阻1∨|电灯1∧|"}));
}

TEST(SchematicNetPreparation, RheostatWiringTable) {
    struct Case {
        const char* what;
        std::vector<const char*> nodes;
        int mode;  // -1: no record
        Strings after;
    };
    const std::vector<Case> cases = {
        {"three nodes", {"拟A|变阻器1○|", "变阻器1◎|拟B|", "变阻器1●|拟C|"}, 0,
         {"拟A|变阻器1○|", "变阻器1◎|拟B|", "变阻器1●|拟C|"}},
        {"all joined", {"拟A|变阻器1○|变阻器1◎|变阻器1●|"}, 1, {"拟A|变阻器1∧|"}},
        {"circle with slider", {"变阻器1○|变阻器1◎|拟A|", "变阻器1●|拟B|"}, 2,
         {"变阻器1∧|拟A|", "变阻器1∨|拟B|"}},
        {"slider with dot", {"变阻器1○|拟A|", "变阻器1◎|变阻器1●|拟B|"}, 2,
         {"变阻器1∨|拟A|", "变阻器1∧|拟B|"}},
        {"coil ends joined", {"变阻器1○|变阻器1●|拟A|", "变阻器1◎|拟B|"}, 3,
         {"变阻器1∧|拟A|", "变阻器1∨|拟B|"}},
        {"coil ends apart", {"变阻器1○|拟A|", "变阻器1●|拟B|"}, 4, {"变阻器1∧|拟A|", "变阻器1∨|拟B|"}},
        {"circle and slider", {"变阻器1○|拟A|", "变阻器1◎|拟B|"}, 5, {"变阻器1∨|拟A|", "变阻器1∧|拟B|"}},
        {"slider and dot", {"变阻器1◎|拟A|", "变阻器1●|拟B|"}, 5, {"变阻器1∧|拟A|", "变阻器1∨|拟B|"}},
        {"slider only", {"变阻器1◎|拟A|"}, 6, {"变阻器1∧|拟A|"}},
        {"circle only", {"变阻器1○|拟A|"}, 4, {"变阻器1∧|拟A|"}},
        {"dot only", {"变阻器1●|拟A|"}, 4, {"变阻器1∧|拟A|"}},
        {"not wired", {"拟A|拟B|"}, -1, {"拟A|拟B|"}},
        // Mirror of "slider with dot" without the circle: hangs by its joined end.
        {"circle with slider, dot unwired", {"拟A|变阻器1○|变阻器1◎|"}, 2, {"拟A|变阻器1∧|"}},
        {"slider with dot, circle unwired", {"拟A|变阻器1◎|变阻器1●|"}, 2, {"拟A|变阻器1∧|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitGlobals();
        Place("变阻器1");
        NodeList nodes("nodes");
        for (const char* n : c.nodes) nodes.Append(n);
        List<RheostatModeRecord> modes;
        int potentiometers = ReduceRheostatWirings(nodes, modes);
        if (c.mode < 0) {
            EXPECT_EQ(modes.Size(), 0);
        } else {
            ASSERT_EQ(modes.Size(), 1);
            EXPECT_EQ(modes[1].name, "变阻器1");
            EXPECT_EQ(modes[1].mode, c.mode);
        }
        EXPECT_EQ(potentiometers, c.mode == 0 ? 1 : 0);
        EXPECT_EQ(Texts(nodes), c.after);
    }
}

TEST(SchematicNetPreparation, FlagsAreClearedForEachRheostat) {
    Place("变阻器1");
    Place("变阻器2");
    NodeList nodes = Nodes({"变阻器1○|变阻器1●|拟A|", "变阻器1◎|变阻器2○|", "变阻器2◎|拟B|",
                            "变阻器2●|拟C|"});
    List<RheostatModeRecord> modes;
    EXPECT_EQ(ReduceRheostatWirings(nodes, modes), 1);
    ASSERT_EQ(modes.Size(), 2);
    EXPECT_EQ(modes[1].mode, 3);
    EXPECT_EQ(modes[2].mode, 0);
}

// The modes from an index of the nodes' items against the modes from scanning every node
// for every rheostat: the same records and the same node texts, on random circuits (with
// rheostats wired by one, two or three terminals, also joined ones) and on node texts with
// empty items or a rheostat's terminal twice.
TEST(SchematicNetPreparation, IndexedWiringsGiveTheTextPassesResult) {
    std::mt19937 rng(2903);
    auto compare = [](const NodeList& nodes, const std::string& what) {
        NodeList indexed = nodes, scanned = nodes;
        List<RheostatModeRecord> a, b;
        EXPECT_EQ(ReduceRheostatWirings(indexed, a), text_passes::ReduceRheostatWirings(scanned, b)) << what;
        EXPECT_EQ(Texts(indexed), Texts(scanned)) << what;
        ASSERT_EQ(a.Size(), b.Size()) << what;
        for (int k = 1; k <= a.Size(); ++k) {
            EXPECT_EQ(a[k].name, b[k].name) << what;
            EXPECT_EQ(a[k].mode, b[k].mode) << what;
        }
    };
    for (int round = 0; round < 300; ++round) {
        if (round % 10 != 9) limit_circuits::BuildRandom(rng, round % 2 == 0, 1 + round % 12);
        else limit_circuits::Build(limit_circuits::kRandomLimit, 10 + round % 40, static_cast<unsigned>(round));
        NodeList nodes("nodes");
        BuildNodeLists(gWires, nodes);
        LabelRheostatTerminals(nodes);
        KeepSourceConnectedNodes(nodes);
        compare(nodes, "round " + std::to_string(round));
    }
    InitGlobals();
    for (const char* name : {"变阻器1", "变阻器2", "变阻器3"}) Place(name);
    compare(Nodes({"变阻器1○||电灯1∧|", "变阻器1◎|变阻器2○|变阻器2◎|", "变阻器2●|变阻器1●|变阻器3◎|"}),
            "empty items");
    compare(Nodes({"变阻器1○|变阻器2◎|", "变阻器1○|变阻器1◎|", "变阻器1●|变阻器2●|变阻器2●|"}),
            "terminals twice");
}
