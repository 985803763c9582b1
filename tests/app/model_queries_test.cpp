/*
 * Exercises the model queries and reset helpers by filling the shared global lists (components,
 * wires, loose wires, motors) and then checking both the lists and the controls those helpers
 * write. Every list here is indexed from 1, so a component appended first is read back as
 * gComponents[1]. Several tests append and read index 1 without clearing the lists first, so each
 * test depends on starting from empty lists. The last tests pin down the kind table and the List
 * container itself.
 */
#include <gtest/gtest.h>

#include "app/model.h"
#include "app/model_queries.h"
#include "platform/controls.h"

namespace {

// Only name, kind and state are set; every other field keeps the ComponentRecord default, so the
// tests set ratings by hand where they matter.
ComponentRecord Make(const std::string& name, const std::string& kind, int state = 0) {
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    c.state = state;
    return c;
}

// Every test wire gets the same fixed path, so wires differ only in their two end texts.
WireRecord Wire(const std::string& a, const std::string& b) {
    WireRecord w;
    w.endA = a;
    w.endB = b;
    w.path = "1|1┇2|2┇";
    return w;
}

}  // namespace

TEST(StripTerminalSuffix, RemovesTheLastGlyph) {
    EXPECT_EQ(StripTerminalSuffix("电源1∧"), "电源1");
    EXPECT_EQ(StripTerminalSuffix("变阻器2左∨"), "变阻器2左");
    // A lone glyph strips to an empty text, and an empty input stays empty instead of failing.
    EXPECT_EQ(StripTerminalSuffix("∧"), "");
    EXPECT_EQ(StripTerminalSuffix(""), "");
}

// Matching is on whole end texts, so a bare component name such as "电源1" never matches "电源1∧". An
// empty end on a loose wire matches nothing here.
TEST(IsTerminalWired, LooksAtBothListsAndWholeTexts) {
    gWires.Append(Wire("电源1∧", "电灯1∨"));
    WireRecord loose = Wire("电阻1∧", "");
    gLooseWires.Append(loose);
    EXPECT_EQ(IsTerminalWired("电灯1∨"), 1);
    EXPECT_EQ(IsTerminalWired("电阻1∧"), 1);
    EXPECT_EQ(IsTerminalWired("电灯1∧"), 0);
    EXPECT_EQ(IsTerminalWired("电源1"), 0);
    // A component counts as wired when any of its terminals appears in either list.
    EXPECT_EQ(IsComponentWired(Make("电阻1", kKindResistor)), 1);
    EXPECT_EQ(IsComponentWired(Make("电阻2", kKindResistor)), 0);
}

TEST(ResetUnwiredDualMeters, OnlyPositiveTerminalsCount) {
    ComponentRecord ammeter = Make("电流表1", kKindDualAmmeter, 1);
    ammeter.ratedCurrent = 0.6;
    ComponentRecord voltmeter = Make("电压表1", kKindDualVoltmeter, 1);
    voltmeter.ratedVoltage = 3.0;
    ComponentRecord single = Make("电流表2", kKindAmmeter, 0);
    single.ratedCurrent = 0.6;
    gComponents.Append(ammeter);
    gComponents.Append(voltmeter);
    gComponents.Append(single);
    // The ammeter's only wire runs to its negative terminal; the voltmeter has a loose
    // wire on its positive terminal.
    gWires.Append(Wire("电流表1∨", "电源1∧"));
    gLooseWires.Append(Wire("电压表1∧", ""));
    // Selecting component 1 makes the reset also rewrite the property boxes for the ammeter, and
    // the control-text checks below rely on that.
    gSelectedComponent = 1;

    ResetUnwiredDualMeters();

    // With a wire only on its negative terminal, the ammeter counts as unwired, so its state drops
    // to 0 and its range becomes 3.0, shown as "3" in the box.
    EXPECT_EQ(gComponents[1].state, 0);
    EXPECT_DOUBLE_EQ(gComponents[1].ratedCurrent, 3.0);
    EXPECT_EQ(GetControlText("额流编辑框"), "3");
    EXPECT_EQ(GetControlText("元件说明标签"), kDualAmmeterMaxRangeText);
    EXPECT_EQ(gComponents[2].state, 1) << "loose wires count as wires";
    EXPECT_DOUBLE_EQ(gComponents[2].ratedVoltage, 3.0);
    EXPECT_DOUBLE_EQ(gComponents[3].ratedCurrent, 0.6) << "single-range meters are left alone";
}

// Unlike the dual meters, a wire on the source's negative terminal alone is enough to disable both
// boxes.
TEST(ResetUnwiredDualMeters, SourcePolarityBoxFollowsItsWires) {
    ComponentRecord source = Make("电源1", kKindSource, 2);
    gComponents.Append(source);
    gSelectedComponent = 1;
    SetControlText("类别编辑框", "干电池");
    ResetUnwiredDualMeters();
    EXPECT_TRUE(IsControlEnabled("触点位编辑框"));
    EXPECT_TRUE(IsControlEnabled("电压编辑框"));

    gWires.Append(Wire("电源1∨", "开关1∧"));
    ResetUnwiredDualMeters();
    EXPECT_FALSE(IsControlEnabled("触点位编辑框"));
    EXPECT_FALSE(IsControlEnabled("电压编辑框"));

    // A general source keeps its voltage box whatever its wires.
    SetControlText("类别编辑框", "通用直流电源");
    // Re-enabling the box by hand first shows that the reset leaves it enabled for this category,
    // rather than that it was never disabled.
    SetControlEnabled("电压编辑框", true);
    ResetUnwiredDualMeters();
    EXPECT_TRUE(IsControlEnabled("电压编辑框"));
}

TEST(ResetExperiment, EmptiesTheModelAndClearsEveryDragState) {
    gComponents.Append(Make("电灯1", kKindLamp));
    gWires.Append(Wire("电灯1∧", "电灯1∨"));
    gLooseWires.Append(Wire("电灯1∧", ""));
    gMotors.Append(MotorRecord{});
    gKindSerials[3] = 4;
    gSelectedComponent = 1;
    gSelectedWireIndex = 1;
    gSelectedWireKind = "导线";
    gMultimeterIndex = 1;
    gHeldProbe = 2;
    gSourceEmf = 3.0;
    gModified = 1;
    gDrawingWire = 1;
    gDraggingComponent = 1;
    gDraggingWireEnd = 1;
    gDraggingSlider = 1;
    gWiresFromDragged.Append(AttachedWireItem{1, "a", "b", ""});
    gDialWindowOpen = 1;
    gDialMeterName = "电流表1";
    gResistanceBoxWindowOpen = 1;
    gResistanceBoxComponent = "电阻箱1";
    gMultimeterWindowOpen = 1;
    gLastStatus = "提示";
    gShowLabels = 1;
    gWireColour = 255;
    // A running motor timer and a non-default tool radio give the reset something to undo.
    SetTimerPeriod("电机时钟", 100);
    SetControlChecked("单选框_导线", true);

    ResetExperiment();

    EXPECT_EQ(gComponents.Size() + gWires.Size() + gLooseWires.Size() + gMotors.Size(), 0);
    // gKindSerials has slots 1 to 11; slot 11 is the highest valid one, as the death test shows.
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(gKindSerials[k], 0);
    EXPECT_EQ(gSelectedComponent, 0);
    EXPECT_EQ(gSelectedWireIndex, 0);
    EXPECT_EQ(gSelectedWireKind, "");
    EXPECT_EQ(gMultimeterIndex, 0);
    EXPECT_EQ(gHeldProbe, 0);
    EXPECT_EQ(gSourceEmf, 0.0);
    EXPECT_EQ(gModified + gDrawingWire + gDraggingComponent + gDraggingWireEnd, 0);
    EXPECT_EQ(gDraggingSlider, 0) << "no later move may write through a cleared selection";
    EXPECT_EQ(gWiresFromDragged.Size(), 0);
    EXPECT_EQ(gDialWindowOpen + gResistanceBoxWindowOpen + gMultimeterWindowOpen, 0);
    EXPECT_EQ(gDialMeterName, "");
    EXPECT_EQ(gResistanceBoxComponent, "");
    EXPECT_EQ(gLastStatus, "");
    // After a reset the source tool is current and its radio is checked, while the wire radio is
    // cleared.
    EXPECT_EQ(gCurrentTool, "电源");
    EXPECT_TRUE(IsControlChecked("单选框_电源"));
    EXPECT_FALSE(IsControlChecked("单选框_导线"));
    EXPECT_EQ(GetTimerPeriod("电机时钟"), 0);
    EXPECT_EQ(GetControlText("提示编辑框"), kPlacementHint);
    EXPECT_EQ(GetControlText("电压标签"), "电压(Ⅴ)：");
    EXPECT_EQ(GetControlPointer("显示画板"), kPointerCross);
    // Settings survive a reset.
    EXPECT_EQ(gShowLabels, 1);
    EXPECT_EQ(gWireColour, 255);
}

// Ends are matched on the name before the terminal glyph, so a name that only shares a leading
// part is left alone, and empty ends stay empty.
TEST(RenameComponentInWires, RenamesEveryMatchingEndInBothLists) {
    gWires.Append(Wire("理想电流表2∧", "电源1∨"));
    gWires.Append(Wire("电灯1∧", "理想电流表2∨"));
    gWires.Append(Wire("理想电流表20∧", "理想电流表2∧"));
    gLooseWires.Append(Wire("", "理想电流表2∨"));

    RenameComponentInWires("理想电流表2", "电流表2");

    EXPECT_EQ(gWires[1].endA, "电流表2∧");
    EXPECT_EQ(gWires[1].endB, "电源1∨");
    EXPECT_EQ(gWires[2].endB, "电流表2∨");
    EXPECT_EQ(gWires[3].endA, "理想电流表20∧") << "another meter whose name only starts alike";
    EXPECT_EQ(gWires[3].endB, "电流表2∧");
    EXPECT_EQ(gLooseWires[1].endA, "");
    EXPECT_EQ(gLooseWires[1].endB, "电流表2∨");
}

TEST(Kinds, TableAgreesWithTheNamingRule) {
    EXPECT_EQ(sizeof(kKinds) / sizeof(kKinds[0]), static_cast<size_t>(kKindCount));
    EXPECT_STREQ(FindKind("单流表")->nameWord, "电流表");
    // Single-range and dual-range ammeters share one serial slot, so their names are numbered from
    // one sequence.
    EXPECT_EQ(FindKind("单流表")->serialSlot, FindKind("双流表")->serialSlot);
    EXPECT_EQ(FindKind("多用表")->serialSlot, 11);
    EXPECT_EQ(FindKind("灯泡"), nullptr);
    // DisplayName removes the leading prefix shown and leaves other names unchanged.
    EXPECT_EQ(DisplayName("理想电压表3"), "电压表3");
    EXPECT_EQ(DisplayName("电阻1"), "电阻1");
    ComponentRecord cells = Make("电源1", kKindSource, 3);
    int w = 0, h = 0;
    // For this source record with state 3, the picture measures 216 by 34.
    ComponentPictureSize(cells, &w, &h);
    EXPECT_EQ(w, 216);
    EXPECT_EQ(h, 34);
}

// Each failure message names the list, and for gComponents also the bad index and the item count;
// index 0 is rejected as well.
TEST(ListDeathTest, OutOfRangeAccessStopsWithTheListName) {
    EXPECT_DEATH({ (void)gComponents[1]; }, "gComponents\\[1\\] with 0 items");
    EXPECT_DEATH({ gKindSerials[12] = 1; }, "gKindSerials\\[12\\]");
    EXPECT_DEATH({ gWires.Remove(0); }, "gWires");
}

TEST(List, AppendCopiesAndRemoveShiftsDown) {
    List<WireRecord> list("test");
    WireRecord w = Wire("a∧", "b∨");
    list.Append(w);
    // Changing w after Append leaves list[1] as it was, so Append stores its own copy.
    w.endA = "changed";
    list.Append(Wire("c∧", "d∨"));
    list.Append(Wire("e∧", "f∨"));
    EXPECT_EQ(list[1].endA, "a∧");
    // Removing item 2 shifts the third item down to index 2.
    list.Remove(2);
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(list[2].endA, "e∧");
}
