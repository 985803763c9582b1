/*
 * Tests two reduction passes that work on a node list and a 1-based pseudo-element list. One pass
 * wraps each element whose two terminals share a node into a new pseudo element tagged "@". The
 * other gathers elements that hang on one node into a single element tagged "&". Both passes name
 * new elements from the shared counter and put the new element's "∧" terminal into the node texts.
 * They also set the sizes the layouts are later drawn by.
 */
#include <gtest/gtest.h>

#include "schematic/builder/schematic_builder.h"
#include "tests/schematic/builder/circuit_fixture.h"

using Strings = std::vector<std::string>;

namespace {
PseudoList WithSource() {
    PseudoList pseudo;
    pseudo.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    return pseudo;
}
}  // namespace

TEST(SchematicShortedElements, WrapsEachShortedElementOnce) {
    PseudoList pseudo = WithSource();
    int counter = 1;
    NodeList nodes = Nodes({"拟电源1∧|电灯1∧|电灯1∨|", "电阻1∧|电阻1∨|", "拟电源1∨|拟电源1∧|"});
    // Two elements are wrapped, yet the pass returns 1; the counter goes from 1 to 3 after naming
    // 拟组件2 and 拟组件3.
    EXPECT_EQ(ReduceShortedElements(nodes, pseudo, counter), 1);
    EXPECT_EQ(counter, 3);
    ASSERT_EQ(pseudo.Size(), 3);
    EXPECT_EQ(pseudo[2].name, "拟组件2");
    EXPECT_EQ(pseudo[2].composition, "电灯1∧@");
    // Wrapping adds a quarter unit of width and an eighth of height, so 1 by 1 becomes 1.25 by
    // 1.125.
    EXPECT_EQ(pseudo[2].width, 1.25f);
    EXPECT_EQ(pseudo[2].height, 1.125f);
    EXPECT_EQ(pseudo[2].tag, "@");
    EXPECT_EQ(pseudo[3].composition, "电阻1∧@");
    // The pseudo source is never wrapped.
    EXPECT_EQ(Texts(nodes), (Strings{"拟电源1∧|拟组件2∧|", "拟组件3∧|", "拟电源1∨|拟电源1∧|"}));
    // A second run finds nothing left to wrap and returns 0.
    EXPECT_EQ(ReduceShortedElements(nodes, pseudo, counter), 0);
}

TEST(SchematicShortedElements, SizeOfAWrappedPseudoElement) {
    PseudoList pseudo = WithSource();
    pseudo.Append(PseudoElement{"拟组件2", "电灯1∧-电阻1∧", 0.0, 2.0f, 1.0f, "-"});
    int counter = 2;
    NodeList nodes = Nodes({"拟组件2∧|拟组件2∨|"});
    EXPECT_EQ(ReduceShortedElements(nodes, pseudo, counter), 1);
    // A wrapped pseudo element gets the same margins: width 2 becomes 2.25.
    EXPECT_EQ(pseudo[3].width, 2.25f);
    EXPECT_EQ(pseudo[3].height, 1.125f);
}

TEST(SchematicDanglingGroups, GroupsElementsHangingOnOneNode) {
    PseudoList pseudo = WithSource();
    int counter = 1;
    NodeList nodes = Nodes({"拟电源1∧|电灯1∧|电阻1∧|", "电灯1∨|", "拟电源1∨|"});
    EXPECT_EQ(GroupDanglingBranches(nodes, pseudo, counter), 1);
    ASSERT_EQ(pseudo.Size(), 2);
    EXPECT_EQ(pseudo[2].composition, "电灯1∧&电阻1∧&");
    EXPECT_EQ(pseudo[2].width, 1.25f);
    // The group is its widest member plus a quarter unit across, and its members' heights stacked:
    // two unit elements give 1.25 by 2.
    EXPECT_EQ(pseudo[2].height, 2.0f);
    EXPECT_EQ(pseudo[2].tag, "&");
    // The node that held only 电灯1∨ stays in the list as an empty text.
    EXPECT_EQ(Texts(nodes), (Strings{"拟电源1∧|拟组件2∧|", "", "拟电源1∨|"}));
}

TEST(SchematicDanglingGroups, LeavesWhatIsNotAGroup) {
    struct Case {
        const char* what;
        std::vector<const char*> nodes;
    };
    const std::vector<Case> cases = {
        {"two terminals only", {"电灯1∧|电阻1∧|"}},
        {"one dangling, one joined", {"拟电源1∧|电灯1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}},
        {"rheostat terminals are never members", {"拟电源1∧|变阻器1○|变阻器2●|电灯1∧|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        NodeList nodes("nodes");
        for (const char* n : c.nodes) nodes.Append(n);
        const Strings before = Texts(nodes);
        // Each case must leave the counter and every node text as they were.
        EXPECT_EQ(GroupDanglingBranches(nodes, pseudo, counter), 0);
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(Texts(nodes), before);
    }
}

TEST(SchematicDanglingGroups, AGroupCanJoinALaterGroup) {
    // After the first group its element hangs by "∧" alone and is dangling itself.
    PseudoList pseudo = WithSource();
    int counter = 1;
    NodeList nodes = Nodes({"拟电源1∧|电灯1∧|电灯2∧|电灯3∧|", "拟电源1∨|"});
    EXPECT_EQ(GroupDanglingBranches(nodes, pseudo, counter), 1);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(pseudo[2].composition, "电灯1∧&电灯2∧&电灯3∧&");
    // Three unit members stacked give height 3, and one call makes only one group.
    EXPECT_EQ(pseudo[2].height, 3.0f);
    EXPECT_EQ(Texts(nodes), (Strings{"拟电源1∧|拟组件2∧|", "拟电源1∨|"}));
}
