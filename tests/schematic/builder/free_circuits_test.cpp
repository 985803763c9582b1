/*
 * Tests the two steps that follow the cutting out of free circuits: CopyFreeCircuitList numbers
 * them into a separate list in reverse cut order, and FindFreeCircuitAttachNets gives each
 * numbered circuit the prepared node holding its traced end terminal. The attach list has one
 * entry per numbered circuit, empty where the end cannot be traced or no node holds it.
 */
#include <gtest/gtest.h>

#include "schematic/builder/schematic_builder.h"
#include "tests/schematic/builder/circuit_fixture.h"

TEST(SchematicFreeCircuits, NumberedFromTheLastCutOut) {
    FreeCircuitList cut;
    cut.Append({"电灯1∧", 1.0f, 1.0f});
    cut.Append({"电阻1∨", 1.0f, 1.0f});
    cut.Append({"拟组件2∧", 1.25f, 1.125f});
    FreeCircuitList numbered;
    // The lists are 1-based: numbered[1] is cut[3], the last one cut out, and numbered[3] is
    // cut[1].
    CopyFreeCircuitList(cut, numbered);
    ASSERT_EQ(numbered.Size(), 3);
    EXPECT_EQ(numbered[1].terminal, "拟组件2∧");
    EXPECT_EQ(numbered[1].width, 1.25f);
    EXPECT_EQ(numbered[3].terminal, "电灯1∧");
    // Changing the copy leaves the cut list as it was, so the copy holds its own terminal text.
    numbered[1].terminal = "changed";
    EXPECT_EQ(cut[3].terminal, "拟组件2∧");
}

TEST(SchematicFreeCircuits, AttachNodesKeepOneEntryPerCircuit) {
    PseudoList records;
    records.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    records.Append(PseudoElement{"拟组件2", "电阻1∧@", 0.0, 1.25f, 1.125f, "@"});
    records.Append(PseudoElement{"拟组件3", "电阻9∧-电阻8∧", 0.0, 2.0f, 1.0f, "-"});
    const NodeList prepared = Nodes({"理想电压表1∧|电源1∧|电灯1∧|", "电灯1∨|电阻1∧|电阻1∨|电源1∨|",
                                     "电压表1∧|理想电压表1∨|"});
    FreeCircuitList numbered;
    numbered.Append({"电灯1∧", 1.0f, 1.0f});
    numbered.Append({"拟组件3∧", 2.0f, 1.0f});  // its end is in no prepared node
    numbered.Append({"拟组件2∧", 1.25f, 1.125f});
    // A "@" record keeps only its "∧" end, so this "∨" end traces to nothing.
    numbered.Append({"拟组件2∨", 1.25f, 1.125f});  // an end that cannot be traced
    numbered.Append({"电灯1∧", 1.0f, 1.0f});
    // Whole items: "电压表1∧" is not found inside "理想电压表1∧" of the first node.
    numbered.Append({"电压表1∧", 1.0f, 1.0f});
    List<std::string> attach;
    // Entries follow the numbered list's order and repeat for repeated circuits, never merged.
    FindFreeCircuitAttachNets(numbered, prepared, records, attach);
    ASSERT_EQ(attach.Size(), 6);
    EXPECT_EQ(attach[1], "理想电压表1∧|电源1∧|电灯1∧|");
    // "拟组件3∧" traces to "电阻9∧", which no prepared node holds.
    EXPECT_EQ(attach[2], "");
    // "拟组件2∧" traces through the "@" record to "电阻1∧", found in the second node.
    EXPECT_EQ(attach[3], "电灯1∨|电阻1∧|电阻1∨|电源1∨|");
    EXPECT_EQ(attach[4], "");
    // The repeated "电灯1∧" gets its own entry with the same node.
    EXPECT_EQ(attach[5], "理想电压表1∧|电源1∧|电灯1∧|");
    EXPECT_EQ(attach[6], "电压表1∧|理想电压表1∨|");
}
