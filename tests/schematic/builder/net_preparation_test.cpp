#include <gtest/gtest.h>

#include "schematic/builder/schematic_builder.h"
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
