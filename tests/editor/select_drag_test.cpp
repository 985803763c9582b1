// The select tool: component and slider grabs, drags with their wires, wire selection,
// unplugging, the release of a dragged wire end and the sweep. Headless.
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// Every test starts on the select tool, with a lamp at (100, 100), a resistor at (300, 300) and
// one wire from the lamp's ∨ to the resistor's ∧ over three vertices.
class EditorSelect : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        gCurrentTool = "";
        Add(Part("电灯", "电灯1", 100, 100));     // ∧ snap (122, 196), ∨ snap (228, 196)
        Add(Part("电阻", "电阻1", 300, 300));     // ∧ snap (301, 312), ∨ snap (418, 310)
        Wire("电灯1∨", "电阻1∧", "228|196┇260|250┇301|312┇");
    }
};

// Adds a wire with both ends on the lamp, a wire ending on the lamp and a loose wire hanging from
// it, so each attached list gets one item.
TEST_F(EditorSelect, ComponentDragStretchesAndTranslatesItsWires) {
    Wire("电灯1∧", "电灯1∨", "122|196┇175|230┇228|196┇");
    Wire("电阻1∨", "电灯1∧", "418|310┇300|200┇122|196┇");
    Loose("电灯1∧", "", "122|196┇40|300┇");
    // A press inside the lamp sorts its wires: wire 1 starts on it, wire 3 ends on it, wire 2 lies
    // within it, and loose wire 1 belongs to it.
    Press(150, 120);
    EXPECT_EQ(gDraggingComponent, 1);
    EXPECT_EQ(gSelectedComponent, 1);
    EXPECT_EQ(gWiresFromDragged.Size(), 1);
    EXPECT_EQ(gWiresToDragged.Size(), 1);
    EXPECT_EQ(gWiresWithinDragged.Size(), 1);
    EXPECT_EQ(gLooseWiresOfDragged.Size(), 1);
    Move(140, 120);
    Move(145, 120);  // every move reshapes from the copy taken at the press
    // The net move from the press is -5 in x and 0 in y, so left goes from 100 to 95.
    EXPECT_EQ(gComponents[1].left, 95);
    EXPECT_EQ(gComponents[1].top, 100);
    // A wire leaving the lamp moves its lamp end by the full -5, its middle vertex by 3 of the 5
    // pixels, and keeps its far end.
    EXPECT_EQ(gWires[1].path, "223|196┇257|250┇301|312┇");
    EXPECT_EQ(gWires[2].path, "117|196┇170|230┇223|196┇");
    // A wire ending on the lamp keeps its far end at 418, moves its middle vertex 300 to 297 and
    // its lamp end 122 to 117.
    EXPECT_EQ(gWires[3].path, "418|310┇297|200┇117|196┇");
    // The wire within the lamp and the loose wire of the lamp are moved whole, every vertex by -5.
    EXPECT_EQ(gLooseWires[1].path, "117|196┇35|300┇");
    EXPECT_EQ(gModified, 0);
    // The release ends the drag and empties all four attached lists, so a later move changes
    // nothing.
    Release(145, 120);
    EXPECT_EQ(gDraggingComponent, 0);
    EXPECT_TRUE(gWiresFromDragged.Empty() && gWiresToDragged.Empty() &&
                gWiresWithinDragged.Empty() && gLooseWiresOfDragged.Empty());
    Move(300, 10);
    EXPECT_EQ(gComponents[1].left, 95) << "no drag after the release";
}

// The motor at (120, 110) is added after the lamp and overlaps it at (150, 130); the later
// component, index 3, is picked, and its motor record follows the +10, +10 move while the lamp
// stays.
TEST_F(EditorSelect, TopmostComponentAndTheMotorRecordFollow) {
    Add(Part("电动机", "电动机1", 120, 110));
    Press(150, 130);
    EXPECT_EQ(gSelectedComponent, 3);
    Move(160, 140);
    EXPECT_EQ(gComponents[3].left, 130);
    EXPECT_EQ(gMotors[1].left, 130);
    EXPECT_EQ(gMotors[1].top, 120);
    EXPECT_EQ(gComponents[1].left, 100);
}

TEST_F(EditorSelect, SliderFollowsOnlyHorizontalMovement) {
    Add(Part("变阻器", "变阻器1", 0, 250, 50));  // slider box x 86..119, y 250..270
    Press(100, 260);
    EXPECT_EQ(gDraggingSlider, 1);
    EXPECT_EQ(gDraggingComponent, 0);
    EXPECT_EQ(gSelectedComponent, 3);
    // Each row is a move point and the expected state, starting from 50 with the press at x = 100:
    // x 160 would give 110 but stops at 100, 90 gives 40, 20 stops at 0, and y 400 is ignored; the
    // 触点位编辑框 text shows the same number.
    const int expected[][3] = {{160, 260, 100}, {90, 260, 40}, {20, 260, 0}, {100, 400, 50}};
    for (const auto& e : expected) {
        Move(e[0], e[1]);
        EXPECT_EQ(gComponents[3].state, e[2]);
        EXPECT_EQ(GetControlText("触点位编辑框"), std::to_string(e[2]));
    }
    // Moving the slider leaves the rheostat itself in place.
    EXPECT_EQ(gComponents[3].left, 0);
    Release(0, 0);
    EXPECT_EQ(gDraggingSlider, 0);
    // Off the slider the press drags the whole rheostat.
    Press(10, 300);
    EXPECT_EQ(gDraggingComponent, 1);
}

TEST_F(EditorSelect, WireSelectionHintsAndNearness) {
    Loose("电阻1∨", "", "418|310┇418|250┇");
    Press(262 + 9, 250);  // 9 pixels from the nearest vertex
    EXPECT_EQ(gSelectedWireKind, "");
    // This point is close enough to wire 1, so it is selected as 导线 at index 1 with its hint.
    Press(262, 258);
    EXPECT_EQ(gSelectedWireKind, "导线");
    EXPECT_EQ(gSelectedWireIndex, 1);
    EXPECT_EQ(GetControlText("提示编辑框"),
              "单击导线任意点可选中此导线，再次在此导线一端按下鼠标左键并拖动即可移动。");
    // (420, 252) is 2 pixels from the loose wire's second vertex (418, 250), so the loose wire is
    // selected as 半导线 with its own hint.
    Press(420, 252);
    EXPECT_EQ(gSelectedWireKind, "半导线");
    EXPECT_EQ(GetControlText("提示编辑框"),
              "单击导线任意点可选中此导线，再在此导线一端按下鼠标左键并拖动即可移动。");
    Press(480, 20);  // bare canvas: nothing selected, the component stays selected
    EXPECT_EQ(gSelectedWireKind, "");
    EXPECT_EQ(gSelectedWireIndex, 0);
}

// The wire is selected first; the next press near its resistor end grabs that end instead of the
// resistor below it and turns the wire into a loose wire that keeps the lamp end as endA and
// leaves endB empty.
TEST_F(EditorSelect, UnplugDragAndPlugIntoAnotherTerminal) {
    Press(260, 250);  // select the wire
    Press(305, 315);  // near its last vertex, on the resistor
    EXPECT_EQ(gDraggingWireEnd, 1);
    EXPECT_EQ(gDraggingComponent, 0) << "a grabbed wire end takes precedence";
    EXPECT_EQ(gSelectedComponent, 2);
    EXPECT_TRUE(gWires.Empty());
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].endA, "电灯1∨");
    EXPECT_EQ(gLooseWires[1].endB, "");
    // A +100 move sets the free end to (401, 312) and moves the middle vertex by half, 260 to 310,
    // while the lamp end stays.
    Move(405, 315);
    EXPECT_EQ(gLooseWires[1].path, "228|196┇310|250┇401|312┇");
    // Releasing on the resistor's ∨ box turns the loose wire into a wire again, now ending on
    // 电阻1∨, with the snap (418, 310) appended.
    Release(405, 315);
    EXPECT_TRUE(gLooseWires.Empty());
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endB, "电阻1∨");
    EXPECT_EQ(gWires[1].path, "228|196┇310|250┇401|312┇418|310┇");
    EXPECT_EQ(gSelectedWireKind, "");
    EXPECT_EQ(gDraggingWireEnd, 0);
    EXPECT_EQ(gModified, 0);
}

// Grabbing the first vertex unplugs the lamp end, leaving endA empty; releasing on the same
// terminal restores both ends, and the path gains the snap point again at its start.
TEST_F(EditorSelect, UnplugAndReleaseInPlaceGoesBack) {
    Press(260, 250);
    Press(228, 196);  // the first vertex, on the lamp's ∨ terminal
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].endA, "");
    Release(228, 196);
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endA, "电灯1∨");
    EXPECT_EQ(gWires[1].endB, "电阻1∧");
    EXPECT_EQ(gWires[1].path, "228|196┇228|196┇260|250┇301|312┇");
}

// Each drop below is judged at the last moved point, not at the release at (0, 0); a refused drop
// removes the loose wire instead of making a wire.
TEST_F(EditorSelect, DropRefusedOnTheConnectedTerminalOrAnExistingPair) {
    Loose("电阻1∨", "", "418|310┇418|200┇260|180┇");
    Press(262, 182);  // select the loose wire
    Release(262, 182);
    Press(262, 182);  // grab its free end
    EXPECT_EQ(gDraggingWireEnd, 1);
    Move(262 + 150, 182 + 130);  // onto 电阻1∨, its own connected end
    // (412, 312) lands on 电阻1∨, the terminal the loose wire already hangs from, so no wire is
    // made.
    Release(0, 0);
    EXPECT_TRUE(gLooseWires.Empty());
    EXPECT_EQ(gWires.Size(), 1);

    Loose("电阻1∧", "", "301|312┇200|300┇150|250┇");
    Press(150, 250);
    Release(150, 250);
    Press(150, 250);
    // 电灯1∨ and 电阻1∧ are already joined by wire 1, so the drop would make a second wire between the
    // same pair and is refused.
    Move(228, 196);  // the free end onto 电灯1∨, already joined to 电阻1∧
    Release(0, 0);
    EXPECT_TRUE(gLooseWires.Empty());
    EXPECT_EQ(gWires.Size(), 1);
}

// With the loose wire selected, pressing near its connected end at (418, 310) deletes it and
// clears the selection.
TEST_F(EditorSelect, PressOnTheConnectedEndRemovesTheLooseWire) {
    Loose("电阻1∨", "", "418|310┇418|200┇450|150┇");
    Press(450, 150);
    Release(450, 150);
    EXPECT_EQ(gSelectedWireKind, "半导线");
    Press(415, 312);  // the connected end
    EXPECT_TRUE(gLooseWires.Empty());
    EXPECT_EQ(gSelectedWireKind, "");
}

// The dual meter is in state 2 and its ∧ terminal is already wired, so a free end dropped in the
// small-range box makes no wire; the loose wire is kept but trimmed, and the meter becomes
// selected.
TEST_F(EditorSelect, BusyDualMeterTerminalTrimsTheWire) {
    ComponentRecord a = Part("双流表", "理想电流表1", 0, 230, 2);  // small snap (67, 361)
    Add(a);
    Wire("理想电流表1∧", "电阻1∨", "97|361┇418|310┇");
    Loose("电阻1∨", "", "418|310┇250|450┇120|380┇100|380┇");
    Press(100, 380);
    Release(100, 380);
    Press(100, 380);
    Move(70, 355);  // the free end to (70, 355), in the small-range box
    Release(0, 0);
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].path, "418|310┇240|441┇") << "every vertex within 80 of (67, 361) goes";
    EXPECT_EQ(gWires.Size(), 2);
    EXPECT_EQ(gComponents[3].state, 2);
    EXPECT_EQ(gSelectedComponent, 3);
}

// The voltmeter's ∧ terminal is free, so dropping in the large-range box at (100, 365) makes a
// wire ending on 理想电压表1∧, appends the snap (97, 361), and sets state 2 with ratedVoltage 15.
TEST_F(EditorSelect, LargeRangeDropSetsTheRangeAndProbeTipTrimsWithAHint) {
    ComponentRecord v = Part("双压表", "理想电压表1", 0, 230);  // large snap (97, 361)
    Add(v);
    Loose("电阻1∨", "", "418|310┇300|380┇200|390┇130|380┇");
    Press(130, 380);
    Release(130, 380);
    Press(130, 380);
    Move(100, 365);
    Release(0, 0);
    ASSERT_EQ(gWires.Size(), 2);
    EXPECT_EQ(gWires[2].endB, "理想电压表1∧");
    EXPECT_EQ(gWires[2].path, "418|310┇290|375┇180|380┇100|365┇97|361┇");
    EXPECT_EQ(gComponents[3].state, 2);
    EXPECT_DOUBLE_EQ(gComponents[3].ratedVoltage, 15.0);

    // A free end dragged to (295, 340), near the ∧ tip at (299, 348), connects to nothing; the
    // vertices near the tip are trimmed away and the hint is shown.
    Add(Multimeter(300, 0));  // tips (299, 348) and (377, 348)
    Loose("电灯1∧", "", "122|196┇200|300┇285|330┇290|345┇");
    Press(290, 345);
    Release(290, 345);
    Press(290, 345);
    Move(295, 340);
    Release(0, 0);
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].path, "122|196┇201|298┇");
    EXPECT_EQ(GetControlText("提示编辑框"),
              " 提示：程序支持用表笔去接触导线端头，但不支持用导线去连接表笔。");
    // The next move puts gLastStatus back in the hint box.
    Move(10, 10);
    EXPECT_EQ(GetControlText("提示编辑框"), gLastStatus);
}

// The loose wire hangs from 多用表1∧, so it is removed on release wherever its free end is dropped.
TEST_F(EditorSelect, LooseWireHangingFromAProbeIsRemovedOnRelease) {
    Add(Multimeter(300, 0));
    Loose("多用表1∧", "", "299|348┇200|400┇100|400┇");
    Press(100, 400);
    Release(100, 400);
    Press(100, 400);
    Move(20, 400);
    Release(0, 0);
    EXPECT_TRUE(gLooseWires.Empty());
}

// The release after an end drag sweeps the loose wires: the first, 69 across and 10 down, goes;
// the second, exactly 70 across, stays; the one without vertices goes; the dragged one stays.
TEST_F(EditorSelect, SweepTakesShortLooseWiresAndWiresWithoutVertices) {
    Loose("电灯1∧", "", "10|10┇79|20┇");
    Loose("电灯1∧", "", "10|40┇80|40┇");
    Loose("电灯1∧", "", "");
    Loose("电阻1∨", "", "418|310┇480|420┇");
    Press(480, 420);
    Release(480, 420);
    Press(480, 420);
    Move(480, 421);
    Release(0, 0);
    ASSERT_EQ(gLooseWires.Size(), 2);
    EXPECT_EQ(gLooseWires[1].path, "10|40┇80|40┇");
    EXPECT_EQ(gLooseWires[2].endA, "电阻1∨");
}

// The ∧ tip sits on the lamp's ∧ snap, with a path-less wire to it, and the resistor's ∨ is wired
// to 多用表1∨.
TEST_F(EditorSelect, MultimeterDragTakesItsProbesAlong) {
    const int m = Add(Multimeter(300, 0));
    gComponents[m].plusProbeX = 122;
    gComponents[m].plusProbeY = 196;
    Wire("多用表1∧", "电灯1∧", "");
    Wire("电阻1∨", "多用表1∨", "418|310┇400|360┇");
    Press(350, 100);
    EXPECT_EQ(gDraggingComponent, 1);
    Move(360, 110);
    // Dragging the multimeter removes the tip's wire, turns the wire to 多用表1∨ into a loose wire
    // from 电阻1∨ with its path kept, and puts both tips back at their rest points from the new left
    // and top.
    EXPECT_EQ(gWires.Size(), 1);
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].endA, "电阻1∨");
    EXPECT_EQ(gLooseWires[1].endB, "");
    EXPECT_EQ(gLooseWires[1].path, "418|310┇400|360┇");
    const ComponentRecord& r = gComponents[m];
    EXPECT_EQ(r.plusProbeX, r.left - 1);
    EXPECT_EQ(r.plusProbeY, r.top + 348);
    EXPECT_EQ(r.minusProbeX, r.left + 77);
    EXPECT_EQ(r.minusProbeY, r.top + 348);
}

TEST_F(EditorSelect, DraggingATouchedComponentLiftsTheProbes) {
    const int m = Add(Multimeter(300, 0));
    // Both tips on 电灯1∧; probe ∧'s contact first.
    gComponents[m].plusProbeX = gComponents[m].minusProbeX = 122;
    gComponents[m].plusProbeY = gComponents[m].minusProbeY = 196;
    Wire("多用表1∧", "电灯1∧", "");
    Wire("多用表1∨", "电灯1∧", "");
    Wire("多用表1∧", "多用表1∨", "");
    // Moving the lamp by one pixel lifts both tips off it: ∧ goes 20 right and 20 up to (142,
    // 176), ∨ goes 20 left and 40 up to (102, 156).
    Press(150, 120);
    Move(151, 120);
    EXPECT_EQ(gComponents[m].plusProbeX, 142);
    EXPECT_EQ(gComponents[m].plusProbeY, 176);
    EXPECT_EQ(gComponents[m].minusProbeX, 102);
    EXPECT_EQ(gComponents[m].minusProbeY, 156);
    // All three probe wires are gone, so the fixture wire is now index 1 and the attached item was
    // renumbered to point at it.
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endA, "电灯1∨");
    EXPECT_EQ(gWiresFromDragged.Size(), 1);
    EXPECT_EQ(gWiresFromDragged[1].wireIndex, 1) << "the index followed its wire";
    Move(152, 120);
    // Two pixels from the press, the lamp end moves 228 to 230 and the middle vertex by 1 of the 2
    // pixels, 260 to 261.
    EXPECT_EQ(gWires[1].path, "230|196┇261|250┇301|312┇");
}

// A probe-taken wire whose other end is on the dragged component leaves gWires with the
// lifted probe: it is not lost but goes back to the loose wires and follows the component,
// and no attached item keeps writing through its old index.
TEST_F(EditorSelect, LiftedProbeReturnsItsTakenWireAndKeepsIndicesValid) {
    const int m = Add(Multimeter(300, 0));
    gComponents[m].minusProbeX = 122;
    gComponents[m].minusProbeY = 196;
    Wire("多用表1∨", "电灯1∧", "");
    Wire("多用表1∨", "电灯1∨", "40|40┇228|196┇");  // taken by ∨ after a handover
    Press(150, 120);
    // The wire from 多用表1∨ to 电灯1∨ ends on the lamp, so it is the one item in gWiresToDragged.
    EXPECT_EQ(gWiresToDragged.Size(), 1);
    Move(160, 120);
    // The lifted ∨ tip takes both its wires out of gWires: the tip's own path-less wire is dropped
    // and the other goes back to the loose wires, keeping 电灯1∨ as endB with endA empty.
    EXPECT_EQ(gWires.Size(), 1);
    EXPECT_TRUE(gWiresToDragged.Empty());
    EXPECT_EQ(gWiresFromDragged[1].wireIndex, 1);
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].endA, "");
    EXPECT_EQ(gLooseWires[1].endB, "电灯1∨");
    Move(170, 120);
    EXPECT_EQ(gWires[1].endA, "电灯1∨");
    // The returned loose wire moves whole with the lamp: 20 pixels from the press turns 40 into 60
    // and 228 into 248.
    EXPECT_EQ(gLooseWires[1].path, "60|40┇248|196┇");
}

}  // namespace
