/*
 * Checks that BuildPseudoSource turns the source 电源1 into the single record 拟电源1, merging a switch
 * that is wired alone to a source terminal. A merged switch joins the composition around "*电源1∧*",
 * and each case fixes the width and the node texts left behind.
 */
#include <gtest/gtest.h>

#include "schematic/builder/schematic_builder.h"
#include "tests/schematic/builder/circuit_fixture.h"

using Strings = std::vector<std::string>;

namespace {
// The counter starts at 0, and every case expects 1 once the one record is made.
struct Built {
    NodeList nodes;
    PseudoList pseudo;
    int counter = 0;
};
}  // namespace

TEST(SchematicPseudoSource, MergesAdjacentSwitches) {
    struct Case {
        const char* what;
        std::vector<const char*> nodes;
        const char* composition;
        float width;
        Strings after;
    };
    // A merged switch's node becomes "" in place, so the list keeps its length; the source
    // terminal moves to the switch's far node. The width is 1 plus one per merged switch (1, 2,
    // 3).
    const std::vector<Case> cases = {
        {"no switch", {"电源1∧|电灯1∧|", "电灯1∨|电源1∨|"}, "*电源1∧*", 1.0f,
         {"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"switch at the positive side", {"电源1∧|开关1∧|", "开关1∨|电灯1∧|", "电灯1∨|电源1∨|"},
         "开关1∨*电源1∧*", 2.0f, {"", "拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"switch at each side",
         {"电源1∧|开关1∧|", "开关1∨|电灯1∧|", "电灯1∨|开关2∨|", "开关2∧|电源1∨|"},
         "开关1∨*电源1∧*开关2∧", 3.0f, {"", "拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|", ""}},
        {"two switches in series: only the adjacent one",
         {"电源1∧|开关1∧|", "开关1∨|开关2∧|", "开关2∨|电灯1∧|", "电灯1∨|电源1∨|"},
         "开关1∨*电源1∧*", 2.0f,
         {"", "拟电源1∧|开关2∧|", "开关2∨|电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"a third terminal at the source keeps the switch apart",
         {"电源1∧|开关1∧|电灯1∧|", "开关1∨|电灯1∨|电源1∨|"}, "*电源1∧*", 1.0f,
         {"拟电源1∧|开关1∧|电灯1∧|", "开关1∨|电灯1∨|拟电源1∨|"}},
        {"one switch across the source is merged once",
         {"电源1∧|开关1∧|", "开关1∨|电源1∨|"}, "开关1∨*电源1∧*", 2.0f, {"", "拟电源1∧|拟电源1∨|"}},
        {"no wires", {}, "*电源1∧*", 1.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Built b;
        for (const char* n : c.nodes) b.nodes.Append(n);
        // Even with no wires, one record of width 1 is made.
        BuildPseudoSource(b.nodes, b.pseudo, b.counter);
        EXPECT_EQ(b.counter, 1);
        ASSERT_EQ(b.pseudo.Size(), 1);
        EXPECT_EQ(b.pseudo[1].name, "拟电源1");
        EXPECT_EQ(b.pseudo[1].composition, c.composition);
        EXPECT_EQ(b.pseudo[1].width, c.width);
        EXPECT_EQ(b.pseudo[1].height, 1.0f);
        EXPECT_EQ(b.pseudo[1].tag, "*");
        EXPECT_EQ(Texts(b.nodes), c.after);
    }
}
