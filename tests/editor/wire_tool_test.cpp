// The wire tool from press to press, the double-click, the right press and the cancel.
#include "app/model_queries.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// The lamp is component 1 and the source is component 2, with the red wire tool active. A press
// near a terminal attaches the wire at that terminal's snap point, as the trailing comments give
// them.
class EditorWireTool : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Add(Part("电灯", "电灯1", 100, 100));    // ∧ snap (122, 196), ∨ snap (228, 196)
        Add(Part("电源", "电源1", 300, 50));     // ∧ snap (321, 55), ∨ snap (354, 55)
        gComponents[2].voltage = 6.0;
        gCurrentTool = kToolWire;
        gWireColour = RgbToWinColour(255, 0, 0);
    }
};

// The starting press records the snap point and then the press point. Each Move appends its point,
// repeats included. The ending press appends only the end terminal's snap point, so 330|60 comes
// from the last Move. gWires is indexed from 1.
TEST_F(EditorWireTool, PressToPressMakesAWireAlongEveryMove) {
    Press(125, 206);
    EXPECT_EQ(gDrawingWire, 1);
    EXPECT_EQ(gWireStartTerminal, "电灯1∧");
    EXPECT_EQ(gWirePath, "122|196┇125|206┇");
    Move(200, 150);
    Move(200, 150);  // every move adds a vertex
    Move(330, 60);
    Press(330, 60);
    EXPECT_EQ(gDrawingWire, 0);
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endA, "电灯1∧");
    EXPECT_EQ(gWires[1].endB, "电源1∧");
    EXPECT_EQ(gWires[1].path, "122|196┇125|206┇200|150┇200|150┇330|60┇321|55┇");
    EXPECT_EQ(gWires[1].colour, RgbToWinColour(255, 0, 0));
    // Finishing a wire marks the experiment modified and clears the working path.
    EXPECT_EQ(gModified, 1);
    EXPECT_EQ(gWirePath, "");
    EXPECT_FALSE(IsControlEnabled("触点位编辑框")) << "the wired source's polarity is fixed";
}

TEST_F(EditorWireTool, SegmentsAreDrawnWhileTheWireGrows) {
    Press(122, 196);
    Move(122, 300);
    // (122, 250) lies on the segment from (122, 196) to (122, 300), so the segment is drawn as
    // soon as the Move adds its vertex.
    EXPECT_EQ(CanvasGetPixel(NamedCanvas("显示画板"), 122, 250), RgbToWinColour(255, 0, 0));
    // A right press during drawing drops the pending wire without making any record.
    OnDisplayCanvasRightDown(0, 0, 0);
    EXPECT_EQ(gDrawingWire, 0);
    EXPECT_EQ(gCurrentTool, kToolWire) << "a right press while drawing keeps the wire tool";
}

TEST_F(EditorWireTool, SelfDuplicateAndSameComponentWires) {
    // Ending on the start terminal makes no wire and no change.
    Press(122, 196);
    Press(125, 200);  // the start terminal again
    EXPECT_EQ(gDrawingWire, 0);
    EXPECT_TRUE(gWires.Empty());
    EXPECT_EQ(gModified, 0);

    Wire("电灯1∧", "电源1∨", "122|196┇354|55┇");
    // A pair that already has a wire is refused even when pressed in the reverse order, and
    // nothing is marked modified.
    Press(354, 55);
    Press(122, 196);  // the same pair the other way round
    EXPECT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gModified, 0);

    // The two terminals of one component may be joined; the new wire is number 2 with the ∨
    // terminal as endB.
    Press(122, 196);
    Press(228, 196);  // both terminals of one lamp
    ASSERT_EQ(gWires.Size(), 2);
    EXPECT_EQ(gWires[2].endB, "电灯1∨");
}

TEST_F(EditorWireTool, BareCanvasEndsALooseWireOrCancels) {
    // Two bare-canvas endings. The first cancels the wire with no record. The second, 31 pixels
    // further down, keeps the wire as a loose wire with an empty endB.
    Press(122, 196);
    Move(140, 250);
    Press(122 + 49, 196 + 49);
    EXPECT_TRUE(gLooseWires.Empty());
    EXPECT_EQ(gDrawingWire, 0);

    Press(122, 196);
    Move(140, 250);
    Press(122 + 49, 196 + 80);
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].endA, "电灯1∧");
    EXPECT_EQ(gLooseWires[1].endB, "");
    // The start press point equals the snap point, which is why 122|196 appears twice.
    EXPECT_EQ(gLooseWires[1].path, "122|196┇122|196┇140|250┇") << "the press point is not added";
    EXPECT_EQ(gModified, 1);

    // Bare canvas with no wire being drawn does nothing.
    Press(20, 400);
    EXPECT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gDrawingWire, 0);
}

TEST_F(EditorWireTool, ProbeTipsRefuseWires) {
    // Component 3 is the multimeter. A press near a probe tip cancels the pending wire, shows a
    // message with style 0, returns to the select tool and selects the meter.
    int m = Add(Multimeter(20, 0));  // tips (19, 348) and (97, 348)
    (void)m;
    Press(122, 196);
    Press(97 + 20, 348 - 20);
    EXPECT_EQ(gDrawingWire, 0);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。");
    EXPECT_EQ(dialogs.calls[0].title, "提示");
    EXPECT_EQ(dialogs.calls[0].style, 0);
    EXPECT_EQ(gCurrentTool, "");
    EXPECT_EQ(gSelectedComponent, 3);

    // Also with no wire being drawn.
    gCurrentTool = kToolWire;
    Press(19, 348);
    EXPECT_EQ(dialogs.calls.size(), 2u);
    EXPECT_TRUE(gWires.Empty() && gLooseWires.Empty());
}

TEST_F(EditorWireTool, NoNewWireBeyondTheLimit) {
    Add(Part("双流表", "理想电流表1", 100, 200));  // small snap (167, 331)
    gComponents[3].ratedCurrent = 3.0;
    // The limit counts wires and loose wires together. kMaxWires - 1 loose wires leave room for
    // exactly one complete wire.
    for (int k = 1; k < kMaxWires; ++k) Loose("电灯1∨", "", "1|1┇2|2┇");
    Press(122, 196);  // the last wire the experiment may hold
    Press(330, 60);
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_TRUE(dialogs.calls.empty());

    // Once the limit is full, every starting press is refused with kWireLimitRefusal and the tool
    // returns to select. This holds for a plain terminal and for the dual meter's small terminal
    // alike.
    for (const auto& [x, y] : {std::pair{122, 196}, std::pair{167, 331}}) {
        gCurrentTool = kToolWire;
        dialogs.calls.clear();
        Press(x, y);
        EXPECT_EQ(gDrawingWire, 0);
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].text, kWireLimitRefusal);
        EXPECT_EQ(gCurrentTool, "");
    }
    // The refusal happens before the dual meter's terminal would set its range.
    EXPECT_EQ(gComponents[3].state, 0) << "the refused wire claims no range";
    EXPECT_DOUBLE_EQ(gComponents[3].ratedCurrent, 3.0);
    EXPECT_EQ(gWires.Size() + gLooseWires.Size(), kMaxWires);
}

TEST_F(EditorWireTool, DualMeterRangesFollowThePositiveTerminal) {
    Add(Part("双流表", "理想电流表1", 100, 200));  // small snap (167, 331), large (197, 331)
    gComponents[3].ratedCurrent = 3.0;
    // Starting on the small terminal sets state 1 and 0.6 A, and the start is named as the meter's
    // ∧ terminal.
    Press(167, 331);
    EXPECT_EQ(gComponents[3].state, 1);
    EXPECT_DOUBLE_EQ(gComponents[3].ratedCurrent, 0.6);
    EXPECT_EQ(gWireStartTerminal, "理想电流表1∧");
    // Pressing the other positive terminal of the same meter cancels the wire and restores state 0
    // and 3 A.
    Press(197, 331);  // the other positive terminal while the first is claimed
    EXPECT_EQ(gDrawingWire, 0);
    EXPECT_TRUE(gWires.Empty());
    EXPECT_EQ(gComponents[3].state, 0);
    EXPECT_DOUBLE_EQ(gComponents[3].ratedCurrent, 3.0);

    Press(122, 196);
    // Ending on the large terminal records its snap point (197, 331) and sets state 2.
    Press(200, 320);  // large box: 3 A
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endB, "理想电流表1∧");
    EXPECT_EQ(gWires[1].path, "122|196┇122|196┇197|331┇");
    EXPECT_EQ(gComponents[3].state, 2);
}

TEST_F(EditorWireTool, StartTerminalRenamedWhileDrawingCancelsTheWire) {
    Add(Part("单流表", "理想电流表1", 100, 220));  // ∨ snap (138, 351)
    Press(138, 351);
    ASSERT_EQ(gWireStartTerminal, "理想电流表1∨");
    // The settings panel gives the meter an internal resistance: it loses "理想".
    RenameComponentInWires("理想电流表1", "电流表1");
    gComponents[3].name = "电流表1";
    Press(122, 196);
    EXPECT_TRUE(gWires.Empty());
    EXPECT_EQ(gDrawingWire, 0);
    Press(138, 351);
    Press(400, 420);
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].endA, "电流表1∨");
}

TEST_F(EditorWireTool, NoComponentsNoWire) {
    // With no components, a press cannot start a wire.
    gComponents.Clear();
    Press(122, 196);
    EXPECT_EQ(gDrawingWire, 0);
}

TEST_F(EditorWireTool, RightPressAndLeavingTheCanvas) {
    // With no wire pending, a right press returns to the select tool from the wire or delete tool
    // and checks its radio button.
    OnDisplayCanvasRightDown(5, 5, 0);  // no wire pending: select tool
    EXPECT_EQ(gCurrentTool, "");
    EXPECT_TRUE(IsControlChecked("单选框_选择"));

    gCurrentTool = kToolDelete;
    OnDisplayCanvasRightDown(5, 5, 0);
    EXPECT_EQ(gCurrentTool, "");

    gCurrentTool = kToolWire;
    Press(122, 196);
    // CancelCanvasDrag clears the pending wire and ends component and wire-end drags, but leaves a
    // slider drag running.
    CancelCanvasDrag();
    EXPECT_EQ(gDrawingWire, 0);
    EXPECT_EQ(gWirePath, "");
    EXPECT_EQ(gWireStartTerminal, "");

    gDraggingComponent = 1;
    gDraggingWireEnd = 1;
    gDraggingSlider = 1;
    CancelCanvasDrag();
    EXPECT_EQ(gDraggingComponent, 0);
    EXPECT_EQ(gDraggingWireEnd, 0);
    EXPECT_EQ(gDraggingSlider, 1) << "a slider drag is not ended by leaving";
}

// The fixture starts with the select tool and its radio button checked. Double clicks pass flags
// 0.
class EditorDoubleClick : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        gCurrentTool = "";
        SetControlChecked("单选框_选择", true);
    }
    void DoubleClick(int x, int y) { OnDisplayCanvasDoubleClick(x, y, 0); }
};

TEST_F(EditorDoubleClick, SwitchTogglesAndBurnedLampIsRepaired) {
    Add(Part("开关", "开关1", 0, 0));
    // Each double click on the switch box toggles its state between 0 and 1.
    DoubleClick(153, 80);
    EXPECT_EQ(gComponents[1].state, 1);
    DoubleClick(10, 10);
    EXPECT_EQ(gComponents[1].state, 0);

    Add(Part("电灯", "电灯1", 200, 0, 4));
    gLampDamageMode = 1;
    // A lamp in state 4 keeps that state while gLampDamageMode is 1, and is reset to 0 once it is
    // 0. None of these double clicks marks the experiment modified.
    DoubleClick(250, 50);
    EXPECT_EQ(gComponents[2].state, 4);
    gLampDamageMode = 0;
    DoubleClick(250, 50);
    EXPECT_EQ(gComponents[2].state, 0);
    EXPECT_EQ(gModified, 0);
}

TEST_F(EditorDoubleClick, OnlyWithTheSelectToolAndNoWireDrawn) {
    Add(Part("开关", "开关1", 0, 0));
    // A double click is ignored under the wire tool, the delete tool or a component tool, while a
    // wire is being drawn, and when the select radio is unchecked even with the tool set to "". So
    // the state stays 0.
    for (const char* tool : {kToolWire, kToolDelete, "电灯"}) {
        gCurrentTool = tool;
        DoubleClick(10, 10);
    }
    gCurrentTool = "";
    gDrawingWire = 1;
    DoubleClick(10, 10);
    gDrawingWire = 0;
    SetControlChecked("单选框_选择", false);
    DoubleClick(10, 10);
    EXPECT_EQ(gComponents[1].state, 0);
}

TEST_F(EditorDoubleClick, MeterSwapsWhileUnwired) {
    ComponentRecord a = Part("单流表", "电流表1", 0, 0);
    a.resistance = 0.5;
    a.valueHidden = 1;
    Add(a);
    // An unwired single-range ammeter becomes dual. It gains the "理想" prefix, resistance 0 and 3
    // A, and its value is shown.
    DoubleClick(100, 165);
    EXPECT_EQ(gComponents[1].kind, "双流表");
    EXPECT_EQ(gComponents[1].name, "理想电流表1");
    EXPECT_DOUBLE_EQ(gComponents[1].resistance, 0.0);
    EXPECT_DOUBLE_EQ(gComponents[1].ratedCurrent, 3.0);
    EXPECT_EQ(gComponents[1].valueHidden, 0);

    gDialWindowOpen = 1;
    gDialMeterName = "电流表1";
    // Swapping back gives 1 A and closes an open dial window.
    DoubleClick(100, 100);
    EXPECT_EQ(gComponents[1].kind, "单流表");
    EXPECT_DOUBLE_EQ(gComponents[1].ratedCurrent, 1.0);
    EXPECT_EQ(gDialWindowOpen, 0) << "the single-range ammeter has no dial";

    ComponentRecord v = Part("双压表", "理想电压表1", 300, 0);
    v.valueHidden = 1;
    Add(v);
    // The dual voltmeter becomes single at 10 V and keeps its hidden value. Swapping back gives 15
    // V.
    DoubleClick(310, 10);
    EXPECT_EQ(gComponents[2].kind, "单压表");
    EXPECT_DOUBLE_EQ(gComponents[2].ratedVoltage, 10.0);
    EXPECT_EQ(gComponents[2].valueHidden, 1);
    DoubleClick(310, 10);
    EXPECT_EQ(gComponents[2].kind, "双压表");
    EXPECT_DOUBLE_EQ(gComponents[2].ratedVoltage, 15.0);

    // Wired: nothing; after its last wire is gone the swap works again.
    Loose("理想电压表1∨", "", "1|1┇2|2┇");
    DoubleClick(310, 10);
    EXPECT_EQ(gComponents[2].kind, "双压表");
    gLooseWires.Clear();
    DoubleClick(310, 10);
    EXPECT_EQ(gComponents[2].kind, "单压表");
    EXPECT_EQ(gModified, 0);
}

TEST_F(EditorDoubleClick, SourceSwapsBetweenGeneralAndFourCells) {
    ComponentRecord s = Part("电源", "电源1", 0, 0);
    s.option = 1;
    s.voltage = 9.0;
    s.resistance = 2.0;
    Add(s);
    gSourceEmf = 9.0;
    // A double click on a source with option 1 sets state 4, option 0, 6 V and no resistance, and
    // gSourceEmf follows. Once the source is wired, a double click changes nothing.
    DoubleClick(70, 100);
    EXPECT_EQ(gComponents[1].state, 4);
    EXPECT_EQ(gComponents[1].option, 0);
    EXPECT_DOUBLE_EQ(gComponents[1].voltage, 6.0);
    EXPECT_DOUBLE_EQ(gComponents[1].resistance, 0.0);
    EXPECT_DOUBLE_EQ(gSourceEmf, 6.0);
    DoubleClick(280, 30);  // in the 288 x 34 box
    EXPECT_EQ(gComponents[1].state, 0);
    Wire("电源1∧", "电源1∨", "1|1┇2|2┇");
    DoubleClick(10, 10);
    EXPECT_EQ(gComponents[1].state, 0);
}

TEST_F(EditorDoubleClick, FirstMatchingComponentInListOrder) {
    Add(Part("开关", "开关1", 0, 0));
    Add(Part("开关", "开关2", 0, 0));
    Add(Part("电灯", "电灯1", 0, 0));  // not burned: passed over
    // On overlapping components, the first in list order that reacts takes the double click. The
    // unburned lamp does not react, and the second switch is untouched.
    DoubleClick(10, 10);
    EXPECT_EQ(gComponents[1].state, 1);
    EXPECT_EQ(gComponents[2].state, 0);
}

TEST_F(EditorTest, MouseMoveKeepsTheHintBox) {
    // With no components, a move shows the placement hint.
    Move(10, 10);
    EXPECT_EQ(GetControlText("提示编辑框"),
              " 放置元件： 如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，"
              "在实验区点击即可在点击处放置此元件。\r\n 停止放置： 右击实验区可停止放置，"
              "并切换到选择工具。");
    Add(Part("电灯", "电灯1", 100, 100));
    gLastStatus = " 提示：电路畅通。";
    SetControlText("提示编辑框", "a press hint");
    // Once components exist, a move replaces any other hint text with gLastStatus.
    Move(10, 10);
    EXPECT_EQ(GetControlText("提示编辑框"), " 提示：电路畅通。");
    SetControlChecked("单选框_导线", true);
    Move(10, 10);
    // With the wire radio checked and no wire yet, the wire tool's hint shows. After the first
    // wire, the status shows again.
    EXPECT_EQ(GetControlText("提示编辑框"), kWireToolHint);
    Wire("电灯1∧", "电灯1∨", "1|1┇2|2┇");
    Move(10, 10);
    EXPECT_EQ(GetControlText("提示编辑框"), " 提示：电路畅通。");
}

}  // namespace
