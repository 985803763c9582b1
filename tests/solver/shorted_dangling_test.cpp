// Shorted and dangling elements in every mode.
#include <gtest/gtest.h>

#include "solver_test_util.h"

TEST(SolverShorted, ByMode) {
    struct Case {
        int mode;
        int flag;
        std::vector<const char*> nodes;
        int result;
        int changed;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {kModeSolve, 0, {"电源1∧|电灯1∧|电灯1∨|"}, 0, 1, {"电源1∧|"}},
        {kModeSolve, 0, {"电灯1∧|电灯1∨|", "电源1∨|电源1∧|X∧|"}, 1, 1, {"", "电源1∨|电源1∧|X∧|"}},
        {kModeOhmmeter, 0, {"多用表1∧|多用表1∨|"}, 1, 0, {"多用表1∧|多用表1∨|"}},
        {kModeIdealAmmeter, 0, {"电灯1∧|电灯1∨|理想电流表1∧|理想电流表1∨|"}, 0, 1, {"电灯1∧|电灯1∨|"}},
        {kModeIdealAmmeter, 0, {"多用表1∧|多用表1∨|"}, 0, 0, {"多用表1∧|多用表1∨|"}},
        {kModeIdealAmmeter, 1, {"多用表1∧|多用表1∨|"}, 0, 1, {""}},
    };
    for (const Case& c : cases) {
        NodeList nodes("nodes");
        for (const char* n : c.nodes) nodes.Append(n);
        int changed = 0;
        EXPECT_EQ(RemoveShortedElements(nodes, c.mode, c.flag, changed), c.result) << c.nodes[0];
        EXPECT_EQ(changed, c.changed) << c.nodes[0];
        EXPECT_EQ(NodeTexts(nodes), c.after) << c.nodes[0];
    }
}

TEST(SolverDangling, ByMode) {
    struct Case {
        int mode;
        std::vector<const char*> nodes;
        int result;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        // The lamp beside a cut-out switch leaves; the source's lone terminal stays.
        {kModeSolve, {"电源1∧|", "电灯1∧|", "电灯1∨|电源1∨|"}, 1, {"电源1∧|", "电源1∨|"}},
        // A resistor wired by one terminal only.
        {kModeSolve, {"电源1∧|电阻1∧|A∧|", "A∨|电源1∨|"}, 1, {"电源1∧|A∧|", "A∨|电源1∨|"}},
        // A dangling chain in list order goes in one call.
        {kModeSolve, {"B∨|", "B∧|C∨|", "C∧|电源1∨|电源1∧|"}, 1, {"电源1∨|电源1∧|"}},
        {kModeOhmmeter, {"多用表1∧|", "多用表1∨|R∧|"}, 1, {"多用表1∧|", "多用表1∨|"}},
        {kModeIdealAmmeter, {"电灯1∧|", "电灯1∨|理想电流表1∧|X∧|"}, 1, {"电灯1∧|", "电灯1∨|X∧|"}},
        // Empty texts left by the bridge pass are dropped and count as a change.
        {kModeSolve, {"电源1∧|X∧|", "", "X∨|电源1∨|"}, 1, {"电源1∧|X∧|", "X∨|电源1∨|"}},
        {kModeSolve, {"电源1∧|X∧|", "X∨|电源1∨|"}, 0, {"电源1∧|X∧|", "X∨|电源1∨|"}},
    };
    for (const Case& c : cases) {
        NodeList nodes("nodes");
        for (const char* n : c.nodes) nodes.Append(n);
        PseudoList pseudo("pseudoElements");
        FreeCircuitList free("freeCircuits");
        int counter = 0;
        EXPECT_EQ(RemoveDanglingElements(nodes, c.mode, 0, pseudo, counter, free), c.result)
            << c.nodes[0];
        EXPECT_EQ(NodeTexts(nodes), c.after) << c.nodes[0];
        EXPECT_EQ(free.Size(), 0);
    }
}

TEST(SolverDangling, SchematicRecordsFreeCircuits) {
    PseudoList pseudo("pseudoElements");
    pseudo.Append({"拟电源1", "", 0, 1, 1, "*"});
    pseudo.Append({"拟组件2", "A∧-B∧", 0, 2, 1, "-"});
    int counter = 2;
    FreeCircuitList free("freeCircuits");
    // X has its "∧" alone in a node: it hangs from the source's "∨" by its "∨" as much as
    // an element missing one end. Y, alone at both ends, hangs from nothing and stays.
    NodeList nodes = MakeNodes({"拟电源1∧|电灯1∧|拟组件2∨|", "X∧|", "拟电源1∨|X∨|变阻器1○|", "Y∧|", "Y∨|"});
    EXPECT_EQ(RemoveDanglingElements(nodes, kModeSchematic, 0, pseudo, counter, free), 1);
    ASSERT_EQ(free.Size(), 3);
    EXPECT_EQ(free[1].terminal, "电灯1∧");
    EXPECT_EQ(free[1].width, 1.0f);
    EXPECT_EQ(free[2].terminal, "拟组件2∨");
    EXPECT_EQ(free[2].width, 2.0f);
    EXPECT_EQ(free[3].terminal, "X∨");
    // The single-terminal nodes of Y stay in mode 4; the three-terminal element is passed over.
    EXPECT_EQ(NodeTexts(nodes),
              (std::vector<std::string>{"拟电源1∧|", "拟电源1∨|变阻器1○|", "Y∧|", "Y∨|"}));
    EXPECT_EQ(counter, 2);
}
