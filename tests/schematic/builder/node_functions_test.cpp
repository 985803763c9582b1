/*
 * Checks small node helpers on fixed inputs: taking the other item of a terminal pair, finding a
 * terminal beside two given ones, the largest of several floats, classifying the far end of a
 * terminal in a node list, and naming three-terminal elements.
 */
#include <gtest/gtest.h>

#include "schematic/builder/schematic_builder.h"
#include "tests/schematic/builder/circuit_fixture.h"

TEST(SchematicNodeFunctions, OtherTerminalOfPairFallsBackToTheFirst) {
    EXPECT_EQ(OtherTerminalOfPair("电灯1∧", {"电灯1∧", "电阻1∨"}), "电阻1∨");
    EXPECT_EQ(OtherTerminalOfPair("电阻1∨", {"电灯1∧", "电阻1∨"}), "电灯1∧");
    // A terminal in neither place of the pair gets the first item back, not an empty string.
    EXPECT_EQ(OtherTerminalOfPair("开关1∧", {"电灯1∧", "电阻1∨"}), "电灯1∧");
}

TEST(SchematicNodeFunctions, FindThirdTerminal) {
    EXPECT_EQ(FindThirdTerminal("A∧", "B∧", {"A∧", "C∧", "B∧"}), "C∧");
    // Four terminals: the last of the other two.
    EXPECT_EQ(FindThirdTerminal("A∧", "B∧", {"C∧", "A∧", "D∧", "B∧"}), "D∧");
    // Empty when either given terminal is missing from the list, or when no other terminal is
    // left.
    EXPECT_EQ(FindThirdTerminal("A∧", "B∧", {"A∧", "C∧", "D∧"}), "");
    EXPECT_EQ(FindThirdTerminal("A∧", "B∧", {"A∧", "B∧"}), "");
}

TEST(SchematicNodeFunctions, MaxOfFiveKeepsTheEarliestOfEqualValues) {
    EXPECT_EQ(MaxOfFive(2.0f, 3.0f, 3.0f), 3.0f);
    EXPECT_EQ(MaxOfFive(1.5f, 0.5f), 1.5f);
    EXPECT_EQ(MaxOfFive(1.0f, 2.0f, 0.5f, 4.25f, 4.0f), 4.25f);
}

TEST(SchematicNodeFunctions, ClassifyFarEnd) {
    // The far end 电灯1∨ absent, or alone in its node, gives 1; sharing a node with another terminal
    // gives 2.
    EXPECT_EQ(ClassifyFarEnd(Nodes({"拟电源1∧|电灯1∧|"}), "电灯1∧"), 1);
    EXPECT_EQ(ClassifyFarEnd(Nodes({"拟电源1∧|电灯1∧|", "电灯1∨|"}), "电灯1∧"), 1);
    EXPECT_EQ(ClassifyFarEnd(Nodes({"拟电源1∧|电灯1∧|", "电灯1∨|电阻2∧|"}), "电灯1∧"), 2);
    // An empty node list gives 3 for a slider terminal.
    EXPECT_EQ(ClassifyFarEnd(Nodes({}), "变阻器1◎"), 3);
    // Whole items: the far end "电压表1∨" is not inside "理想电压表1∨".
    EXPECT_EQ(ClassifyFarEnd(Nodes({"拟电源1∧|电压表1∧|", "理想电压表1∨|电阻2∧|"}), "电压表1∧"), 1);
}

TEST(SchematicNodeFunctions, ListThreeTerminalElementsNamesEachOnce) {
    List<std::string> names;
    // 变阻器1 shows up with three terminals over two nodes and is still named once; names follow the
    // order of first appearance.
    ListThreeTerminalElements(Nodes({"变阻器1○|变阻器1◎|", "变阻器1●|电灯1∧|", "变阻器2◎|"}), names);
    ASSERT_EQ(names.Size(), 2);
    EXPECT_EQ(names[1], "变阻器1");
    EXPECT_EQ(names[2], "变阻器2");
}
