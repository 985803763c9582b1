// The delete tool, the colour brush and the multimeter probes. Headless.
#include "editor_fixture.h"
#include "platform/text.h"

using namespace editor_test;

namespace {

class EditorDelete : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        gCurrentTool = kToolDelete;
    }
};

TEST_F(EditorDelete, TopmostComponentWithItsWiresAndEveryIndex) {
    Add(Part("电源", "电源1", 0, 0));                 // 1
    Add(Part("电动机", "电动机1", 200, 0));           // 2
    Add(Part("电灯", "电灯1", 210, 10));              // 3, over the motor
    Add(Multimeter(380, 0));                          // 4
    Add(Part("双流表", "理想电流表1", 0, 200));       // 5
    Wire("电源1∧", "电动机1∨", "21|5┇228|89┇");
    Wire("电灯1∧", "电源1∨", "232|106┇54|5┇");
    Wire("多用表1∧", "电灯1∨", "");
    Loose("电灯1∨", "", "338|106┇400|300┇");
    Loose("电动机1∧", "", "304|103┇500|300┇");
    gSelectedComponent = 5;
    gSelectedWireKind = kSelectedLooseWire;
    gSelectedWireIndex = 2;
    gSourceEmf = 6.0;

    Press(250, 50);  // lamp and motor overlap: the lamp goes
    ASSERT_EQ(gComponents.Size(), 4);
    EXPECT_EQ(gComponents[2].name, "电动机1");
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endB, "电动机1∨");
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].endA, "电动机1∧");
    EXPECT_EQ(gMultimeterIndex, 3);
    EXPECT_EQ(gSelectedComponent, 4) << "the same component stays selected";
    EXPECT_EQ(gSelectedWireIndex, 0) << "no selection names a moved wire";
    EXPECT_EQ(gModified, 1);

    gHeldProbe = 1;
    gMultimeterWindowOpen = 1;
    Press(400, 100);
    EXPECT_EQ(gMultimeterIndex, 0);
    EXPECT_EQ(gHeldProbe, 0);
    EXPECT_EQ(gKindSerials[11], 0);
    EXPECT_EQ(gMultimeterWindowOpen, 0);
    EXPECT_EQ(gSelectedComponent, 3);

    Press(210, 20);  // the motor
    EXPECT_TRUE(gMotors.Empty());
    EXPECT_EQ(gSelectedComponent, 2);
    EXPECT_EQ(gKindSerials[6], 0) << "serials of other kinds are kept";

    SetControlText("名称编辑框", "电源1");
    gSelectedComponent = 1;
    Press(10, 10);
    EXPECT_DOUBLE_EQ(gSourceEmf, 0.0);
    EXPECT_EQ(gKindSerials[1], 0);
    EXPECT_EQ(gSelectedComponent, 0);
    EXPECT_EQ(GetControlText("名称编辑框"), "");
    EXPECT_EQ(GetControlText("电压标签"), "电压(Ⅴ)：");
}

TEST_F(EditorDelete, LastComponentResetsTheExperiment) {
    Add(Part("双流表", "理想电流表1", 0, 0));
    gDialWindowOpen = 1;
    gDialMeterName = "电流表1";
    Press(100, 165);  // the delete box is 165 high
    EXPECT_TRUE(gComponents.Empty());
    EXPECT_EQ(gDialWindowOpen, 0);
    EXPECT_EQ(gModified, 0);
    EXPECT_EQ(gCurrentTool, "电源");
}

TEST_F(EditorDelete, WiresByVertexOnlyAndTheBrush) {
    Add(Part("电阻", "电阻1", 400, 400));
    Wire("电阻1∧", "电阻1∨", "0|0┇100|0┇");
    Loose("电阻1∧", "", "0|10┇100|10┇");
    Press(50, 0);  // between two vertices
    EXPECT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gModified, 0);

    gWireColour = RgbToWinColour(0, 255, 0);
    gCurrentTool = kToolBrush;
    Press(95, 3);  // both within 15: the loose wire is recoloured
    EXPECT_EQ(gLooseWires[1].colour, RgbToWinColour(0, 255, 0));
    EXPECT_EQ(gWires[1].colour, 0);
    EXPECT_EQ(gModified, 0);

    gCurrentTool = kToolDelete;
    Press(95, 3);  // both within 10: the wire of gWires goes first
    EXPECT_TRUE(gWires.Empty());
    EXPECT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gModified, 1);
    Press(10, 20);
    EXPECT_TRUE(gLooseWires.Empty());
}

TEST_F(EditorDelete, DeletingTheStartOfAWireBeingDrawnAbandonsIt) {
    Add(Part("电灯", "电灯1", 100, 100));
    Add(Part("电阻", "电阻1", 300, 300));
    gCurrentTool = kToolWire;
    Press(122, 196);
    ASSERT_EQ(gDrawingWire, 1);
    gCurrentTool = kToolDelete;  // the wire button does not cancel the drawing
    Press(150, 120);
    EXPECT_EQ(gDrawingWire, 0);
    gCurrentTool = kToolWire;
    Press(301, 312);
    Press(301, 312);
    EXPECT_TRUE(gWires.Empty());
}

class EditorProbe : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        gCurrentTool = "";
        lamp = Add(Part("电灯", "电灯1", 0, 0));          // ∧ snap (22, 96), ∨ snap (128, 96)
        volts = Add(Part("双压表", "理想电压表1", 0, 220));  // small snap (67, 351)
        gComponents[volts].ratedVoltage = 15.0;
        meter = Add(Multimeter(300, 0));                  // tips (299, 348), (377, 348)
    }
    ComponentRecord& M() { return gComponents[meter]; }
    // A press on a probe's body near its tip, clear of the other probe at rest.
    void PickUp(int probe) {
        if (probe == 1) Press(M().plusProbeX + 20, M().plusProbeY - 20);
        else Press(M().minusProbeX - 20, M().minusProbeY - 20);
        ASSERT_EQ(gHeldProbe, probe);
    }
    int lamp = 0, volts = 0, meter = 0;
};

TEST_F(EditorProbe, PickUpAndPutDownOnATerminal) {
    gSelectedWireKind = kSelectedWire;
    gSelectedWireIndex = 1;
    PickUp(1);
    EXPECT_EQ(gSelectedWireKind, "");
    EXPECT_TRUE(gWires.Empty());
    Press(130, 100);  // 电灯1∨
    EXPECT_EQ(gHeldProbe, 0);
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endA, "多用表1∧");
    EXPECT_EQ(gWires[1].endB, "电灯1∨");
    EXPECT_EQ(gWires[1].path, "");
    EXPECT_EQ(M().plusProbeX, 128);
    EXPECT_EQ(M().plusProbeY, 96);
    EXPECT_EQ(gSelectedComponent, lamp);

    // Lifted again and put on bare canvas: the contact goes.
    PickUp(1);
    Press(200, 300);
    EXPECT_TRUE(gWires.Empty());
    EXPECT_EQ(M().plusProbeX, 200);
    EXPECT_EQ(gModified, 0);
}

TEST_F(EditorProbe, TipsTouchWithinSixOrOnTheOtherBody) {
    PickUp(1);
    Press(377 + 6, 348 + 6);
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endA, "多用表1∧");
    EXPECT_EQ(gWires[1].endB, "多用表1∨");
    EXPECT_EQ(M().plusProbeX, 377);
    EXPECT_EQ(M().plusProbeY, 348);

    PickUp(2);  // the two records of the joined probes are handed over first
    Press(450, 400);
    EXPECT_TRUE(gWires.Empty());
}

TEST_F(EditorProbe, RefusedDualMeterTerminalAndRangeChoice) {
    PickUp(2);
    Press(67, 351);  // small range of a meter at rest
    EXPECT_EQ(gComponents[volts].state, 1);
    EXPECT_DOUBLE_EQ(gComponents[volts].ratedVoltage, 3.0);
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endA, "多用表1∨");
    EXPECT_EQ(gWires[1].endB, "理想电压表1∧");

    PickUp(1);
    Press(97, 351);  // the large range while the small one is in use
    EXPECT_EQ(gWires.Size(), 1);
    EXPECT_EQ(M().plusProbeX, 97);
    EXPECT_EQ(M().plusProbeY, 321) << "30 pixels above the terminal";
    EXPECT_EQ(gHeldProbe, 0);
}

TEST_F(EditorProbe, LooseWireEndIsTakenAndGivenBack) {
    Loose("电灯1∧", "", "22|96┇150|250┇");
    PickUp(1);
    Press(160, 260);
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_TRUE(gLooseWires.Empty());
    EXPECT_EQ(gWires[1].endA, "电灯1∧");
    EXPECT_EQ(gWires[1].endB, "多用表1∧");
    EXPECT_EQ(M().plusProbeX, 150);
    EXPECT_EQ(M().plusProbeY, 250);
    PickUp(1);
    Press(450, 420);
    EXPECT_TRUE(gWires.Empty());
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].endA, "电灯1∧");
    EXPECT_EQ(gLooseWires[1].endB, "");
    EXPECT_EQ(gLooseWires[1].path, "22|96┇150|250┇");
}

TEST_F(EditorProbe, HandoverWhereBothTipsRestOnOneTerminal) {
    PickUp(1);
    Press(22, 96);
    PickUp(2);
    Press(32, 106);  // in the same terminal box, beyond 6 pixels of the other tip
    ASSERT_EQ(gWires.Size(), 2);
    ASSERT_EQ(M().minusProbeX, M().plusProbeX);
    // Probe ∧ goes to 电灯1∨: probe ∨ keeps 电灯1∧ with two equal records.
    PickUp(1);
    Press(128, 96);
    ASSERT_EQ(gWires.Size(), 3);
    EXPECT_EQ(gWires[1].endA, "多用表1∨");
    EXPECT_EQ(gWires[1].endB, "电灯1∧");
    EXPECT_EQ(gWires[2].endA, "多用表1∨");
    EXPECT_EQ(gWires[3].endA, "多用表1∧");
    EXPECT_EQ(gWires[3].endB, "电灯1∨");
    PickUp(2);
    Press(450, 420);
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endA, "多用表1∧");
}

TEST_F(EditorProbe, PressOnTheHeldProbeKeepsItHeld) {
    PickUp(1);
    Press(22, 96);
    PickUp(1);
    Press(M().plusProbeX + 30, M().plusProbeY - 30);  // its own body
    EXPECT_EQ(gHeldProbe, 1);
    EXPECT_TRUE(gWires.Empty()) << "its contact was lifted";
    Press(400, 420);
    EXPECT_EQ(gHeldProbe, 0);
}

TEST_F(EditorProbe, NoProbeWithoutAMultimeter) {
    gCurrentTool = kToolDelete;
    Press(350, 100);
    EXPECT_EQ(gMultimeterIndex, 0);
    gCurrentTool = "";
    Press(339, 308);
    EXPECT_EQ(gHeldProbe, 0);
}

}  // namespace

namespace {

// What the multimeter shows must be what a solve of the wiring gives.
struct Reading {
    double amperes;
    int inCircuit;
    std::string status;
    bool operator==(const Reading&) const = default;
};
Reading MultimeterReading() {
    const ComponentRecord& m = gComponents[gMultimeterIndex];
    return Reading{m.currentReading, m.inSolvedCircuit, gLastStatus};
}
Reading ReadingOfAFreshSolve() {
    SolveCircuit();
    return MultimeterReading();
}
class EditorProbeSolve : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        gCurrentTool = "";
        ComponentRecord source = Part("电源", "电源1", 0, 0);  // ∧ snap (21, 5), ∨ snap (54, 5)
        source.voltage = 6.0;
        Add(source);
        gSourceEmf = 6.0;
        ComponentRecord r = Part("电阻", "电阻1", 100, 200);  // ∧ snap (101, 212), ∨ (218, 210)
        r.resistance = 100.0;
        Add(r);
        Wire("电源1∧", "电阻1∧", "21|5┇101|212┇");
        ComponentRecord m = Multimeter(300, 0);
        m.state = 20;  // direct current, 1 A
        Add(m);
        SolveCircuit();
    }
    ComponentRecord& M() { return gComponents[gMultimeterIndex]; }
    void PickUp(int probe) {
        if (probe == 1) Press(M().plusProbeX + 20, M().plusProbeY - 20);
        else Press(M().minusProbeX - 20, M().minusProbeY - 20);
        ASSERT_EQ(gHeldProbe, probe);
    }
};

TEST_F(EditorProbeSolve, ReadingFollowsEveryPutDown) {
    PickUp(1);
    Press(218, 210);  // ∧ on 电阻1∨
    PickUp(2);
    Press(54, 5);  // ∨ on 电源1∨: the meter closes the loop
    EXPECT_EQ(MultimeterReading(), ReadingOfAFreshSolve());
    EXPECT_TRUE(StartsWith(gLastStatus, " 提示：电路畅通。"));

    PickUp(2);
    Press(228, 220);  // ∨ onto 电阻1∨ too, beyond 6 pixels of the tip of ∧: tips coincide
    ASSERT_EQ(M().minusProbeX, M().plusProbeX);
    ASSERT_EQ(M().minusProbeY, M().plusProbeY);
    EXPECT_EQ(MultimeterReading(), ReadingOfAFreshSolve());

    // Lifting ∧ to bare canvas hands its contact to ∨ and leaves ∧ touching nothing: the
    // wiring changed although no record was taken out, so it is solved.
    PickUp(1);
    Press(480, 420);
    EXPECT_EQ(gWires.Size(), 3);
    EXPECT_EQ(MultimeterReading(), ReadingOfAFreshSolve());

    // Back onto the source: the loop closes again.
    PickUp(1);
    Press(54, 5);
    PickUp(2);
    Press(480, 300);
    PickUp(2);
    Press(218, 210);
    EXPECT_EQ(MultimeterReading(), ReadingOfAFreshSolve());
    EXPECT_TRUE(StartsWith(gLastStatus, " 提示：电路畅通。"));
    // Further copies of the contacts, as repeated handovers leave them, read the same.
    const Reading once = MultimeterReading();
    gWires.Append(gWires[2]);
    gWires.Append(gWires[3]);
    EXPECT_EQ(ReadingOfAFreshSolve(), once);
}

TEST_F(EditorProbeSolve, PressOnTheHeldProbeItselfSolvesTheLiftedContact) {
    PickUp(1);
    Press(218, 210);
    PickUp(2);
    Press(54, 5);
    ASSERT_TRUE(StartsWith(gLastStatus, " 提示：电路畅通。"));
    PickUp(2);
    Press(M().minusProbeX - 30, M().minusProbeY - 30);  // its own body: it stays held
    EXPECT_EQ(gHeldProbe, 2);
    EXPECT_EQ(MultimeterReading(), ReadingOfAFreshSolve());
    EXPECT_FALSE(StartsWith(gLastStatus, " 提示：电路畅通。")) << "the lifted contact opened the loop";
}

}  // namespace
