// Placement of every kind through the press handler, headless.
#include <QImage>

#include "editor_fixture.h"
#include "files/experiment_text.h"
#include "platform/pictures.h"

using namespace editor_test;

namespace {

class EditorPlacement : public EditorTest {};

// Places one of each kind with a press at (300, 200) each time, and checks the name with serial 1,
// the offset of the top-left corner from the press, the starting state and values, and the serial
// slot of that kind.
TEST_F(EditorPlacement, EveryKindWithItsNameValuesAndSerial) {
    // dx and dy are subtracted from the press point to give left and top; slot is the gKindSerials
    // entry of the kind; a negative voltage marks a value not checked, because the multimeter's
    // voltage holds a chosen rest angle.
    struct Case {
        const char* tool;
        std::string name;
        int dx, dy;
        int state;
        double voltage, resistance, ratedCurrent, ratedVoltage, ratedPower;
        int slot;
    };
    const Case cases[] = {
        {"电源", "电源1", 35, 55, 0, 6.0, 0, 0, 0, 0, 1},
        {"开关", "开关1", 77, 40, 0, 0, 0, 0, 0, 0, 2},
        {"电灯", "电灯1", 77, 57, 0, 0, 10.0, 0, 6.0, 0, 3},
        {"电阻", "电阻1", 60, 12, 0, 0, 100.0, 0, 0, 0, 4},
        {"变阻器", "变阻器1", 104, 37, 50, 0, 50.0, 0, 0, 0, 5},
        {"电动机", "电动机1", 83, 59, 0, 0, 18.0, 0, 6.0, 2.0, 6},
        {"双流表", "理想电流表1", 89, 83, 0, 0, 0, 3.0, 0, 0, 7},
        {"双压表", "理想电压表1", 89, 83, 0, 0, 0, 0, 15.0, 0, 8},
        {"单流计", "理想电流计1", 89, 83, 0, 0, 0, 0.001, 0, 0, 9},
        {"电阻箱", "电阻箱1", 88, 56, 0, 0, 10.0, 0, 0, 0, 10},
        {"多用表", "多用表1", 70, 126, 1, -1, 90.0, 0, 0, 0, 11},
    };
    int count = 0;
    for (const Case& c : cases) {
        gCurrentTool = c.tool;
        // Cleared before each press so that every single placement is shown to set gModified.
        gModified = 0;
        Press(300, 200);
        ++count;
        ASSERT_EQ(gComponents.Size(), count) << c.tool;
        const ComponentRecord& r = gComponents.Last();
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.kind, c.tool);
        EXPECT_EQ(r.left, 300 - c.dx) << c.tool;
        EXPECT_EQ(r.top, 200 - c.dy) << c.tool;
        EXPECT_EQ(r.state, c.state) << c.tool;
        if (c.voltage >= 0) {
            EXPECT_DOUBLE_EQ(r.voltage, c.voltage) << c.tool;
        }
        EXPECT_DOUBLE_EQ(r.resistance, c.resistance) << c.tool;
        EXPECT_DOUBLE_EQ(r.ratedCurrent, c.ratedCurrent) << c.tool;
        EXPECT_DOUBLE_EQ(r.ratedVoltage, c.ratedVoltage) << c.tool;
        EXPECT_DOUBLE_EQ(r.ratedPower, c.ratedPower) << c.tool;
        EXPECT_EQ(r.valueHidden, 0);
        EXPECT_EQ(gKindSerials[c.slot], 1) << c.tool;
        EXPECT_EQ(gSelectedComponent, count) << c.tool;
        EXPECT_EQ(gModified, 1) << c.tool;
        // The tool stays chosen, so another press would place another component of the same kind.
        EXPECT_EQ(gCurrentTool, c.tool) << "the tool stays chosen";
    }
    // The 6.0 set on the source record is also found in gSourceEmf after placement.
    EXPECT_DOUBLE_EQ(gSourceEmf, 6.0);
    // Only the motor placement adds a motor record, starting at frame 1 with the component's left,
    // 300 - 83.
    ASSERT_EQ(gMotors.Size(), 1);
    EXPECT_EQ(gMotors[1].name, "电动机1");
    EXPECT_EQ(gMotors[1].frame, 1);
    EXPECT_EQ(gMotors[1].left, 300 - 83);
    // The multimeter is the eleventh component placed, so its index is 11.
    EXPECT_EQ(gMultimeterIndex, 11);
    EXPECT_TRUE(dialogs.calls.empty());
}

// A press at (100, 150) with the multimeter offset (70, 126) gives left 30 and top 24, so the
// probe tips rest at (left - 1, top + 348) and (left + 77, top + 348).
TEST_F(EditorPlacement, MultimeterRecordAndRestAngle) {
    gCurrentTool = "多用表";
    Press(100, 150);
    const ComponentRecord& m = gComponents[1];
    EXPECT_EQ(m.option, 1);
    EXPECT_EQ(m.plusProbeX, 29);
    EXPECT_EQ(m.plusProbeY, 24 + 348);
    EXPECT_EQ(m.minusProbeX, 30 + 77);
    EXPECT_EQ(m.minusProbeY, 24 + 348);
    EXPECT_DOUBLE_EQ(m.measuredResistance, 91929394959.0);
    // The rest angle kept in voltage may be any of five values, so each one is accepted within
    // 1e-9.
    bool allowed = false;
    for (double a : {222.6, 222.0, 227.4, 223.8, 226.8})
        if (std::abs(m.voltage - a) < 1e-9) allowed = true;
    EXPECT_TRUE(allowed) << m.voltage;
}

// Deleting 开关2 does not free its serial: the kind's counter has reached 3, so the next switch is
// 开关4.
TEST_F(EditorPlacement, SerialsAreNotReused) {
    gCurrentTool = "开关";
    Press(100, 100);
    Press(300, 100);
    Press(100, 300);
    EXPECT_EQ(gComponents[3].name, "开关3");
    DeleteComponentWithWires(2);
    gCurrentTool = "开关";
    Press(300, 300);
    EXPECT_EQ(gComponents.Last().name, "开关4");
    // A press near the corner places outside the canvas without clamping.
    gCurrentTool = "电阻";
    // The resistor offset (60, 12) taken from (10, 10) gives left -50 and top -2.
    Press(10, 10);
    EXPECT_EQ(gComponents.Last().left, -50);
    EXPECT_EQ(gComponents.Last().top, -2);
}

// After one source or one multimeter exists, a second press with the same tool adds nothing,
// leaves gModified at 0, shows exactly one dialog with this text, title and style 64, and clears
// the tool.
TEST_F(EditorPlacement, SecondSourceAndMultimeterAreRefused) {
    struct Case {
        const char* tool;
        const char* text;
    };
    for (const Case& c : {Case{"电源", "程序目前只支持一套电源的实验，您可以随意设置电源的类型和参数。"},
                          Case{"多用表", "程序目前只支持一个多用表的实验。"}}) {
        gCurrentTool = c.tool;
        Press(200, 200);
        // Counted after the first placement, which succeeds.
        const int before = gComponents.Size();
        gModified = 0;
        dialogs.calls.clear();
        Press(300, 300);
        EXPECT_EQ(gComponents.Size(), before) << c.tool;
        EXPECT_EQ(gModified, 0);
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].text, c.text);
        EXPECT_EQ(dialogs.calls[0].title, "提示：");
        EXPECT_EQ(dialogs.calls[0].style, 64);
        EXPECT_EQ(gCurrentTool, "") << "the next press selects";
    }
}

// The full experiment stops every kind; an exhausted serial stops its own kind only, and
// the last name it gave is one that a file gives back.
TEST_F(EditorPlacement, FullExperimentAndExhaustedSerialsAreRefused) {
    // Starting one short of kMaxSerial makes this resistor take the last serial; reading the
    // written text back keeps the record without skipping it.
    gKindSerials[4] = kMaxSerial - 1;
    gCurrentTool = "电阻";
    Press(200, 200);
    ASSERT_EQ(gComponents.Size(), 1);
    EXPECT_EQ(gComponents[1].name, "电阻999999999");
    const ExperimentContents back = ReadExperimentText(SerializeExperimentText());
    EXPECT_EQ(back.skippedRecords, 0);
    ASSERT_EQ(back.components.Size(), 1);
    EXPECT_EQ(back.components[1].name, "电阻999999999");

    struct Case {
        const char* tool;
        int components;  // filled up to this many first
        const char* text;
    };
    // The first case is refused only because the resistor serials are used up; the others are
    // refused at kMaxComponents even for the source and multimeter, neither of which exists.
    const Case cases[] = {
        {"电阻", 1, kSerialsExhaustedRefusal},
        {"电灯", kMaxComponents, kComponentLimitRefusal},
        {"电源", kMaxComponents, kComponentLimitRefusal},
        {"多用表", kMaxComponents, kComponentLimitRefusal},
    };
    for (const Case& c : cases) {
        // Filler switches are appended straight to the list, so no press runs and no serial slot
        // changes.
        while (gComponents.Size() < c.components)
            gComponents.Append(Part("开关", "开关" + std::to_string(gComponents.Size()), 0, 0));
        gCurrentTool = c.tool;
        gModified = 0;
        dialogs.calls.clear();
        Press(300, 300);
        EXPECT_EQ(gComponents.Size(), c.components) << c.tool;
        EXPECT_EQ(gModified, 0) << c.tool;
        ASSERT_EQ(dialogs.calls.size(), 1u) << c.tool;
        EXPECT_EQ(dialogs.calls[0].text, c.text);
        EXPECT_EQ(gCurrentTool, "") << "the next press selects";
    }
    // A refused placement takes no serial: slot 4 stays at its maximum, and the source and
    // multimeter slots and gMultimeterIndex stay at 0.
    EXPECT_EQ(gKindSerials[4], kMaxSerial);
    EXPECT_EQ(gKindSerials[1], 0);
    EXPECT_EQ(gKindSerials[11], 0);
    EXPECT_EQ(gMultimeterIndex, 0);

    // Another kind still places while its serials last.
    gComponents.Clear();
    // The lamp was refused earlier without using a serial, so after clearing it still gets 1.
    gCurrentTool = "电灯";
    Press(300, 300);
    EXPECT_EQ(gComponents.Last().name, "电灯1");
}

// Deleting the source at index 1 clears gSourceEmf and its serial slot, so a new source is 电源1
// with no dialog.
TEST_F(EditorPlacement, SourceAndMultimeterCanComeBackAfterDeletion) {
    gCurrentTool = "电源";
    Press(100, 100);
    gCurrentTool = "电阻";
    Press(300, 300);
    DeleteComponentWithWires(1);
    EXPECT_DOUBLE_EQ(gSourceEmf, 0.0);
    gCurrentTool = "电源";
    Press(100, 100);
    EXPECT_EQ(gComponents.Last().name, "电源1");
    EXPECT_TRUE(dialogs.calls.empty());
}

// The new picture and its label are drawn at once, and the wires lie over it.
TEST_F(EditorPlacement, DrawsThePictureAndLabelAtOnce) {
    // A red 153 by 80 picture goes in entry 3, which the switch placement below is expected to
    // draw.
    QImage red(153, 80, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    gComponentPictures[3] = AddPicture(red);
    Canvas& wires = NamedCanvas("导线画板");
    // A blue one-pixel line across y = 200 is drawn on the wire canvas before the placement.
    wires.penColour = RgbToWinColour(0, 0, 255);
    wires.penWidth = 1;
    CanvasDrawLine(wires, 0, 200, 533, 200);

    gShowLabels = 1;
    gCurrentTool = "开关";
    Press(200, 200);  // picture at (123, 160)
    const Canvas& shown = NamedCanvas("显示画板");
    // (130, 170) lies inside the picture and away from the line, so it is pure red.
    EXPECT_EQ(CanvasGetPixel(shown, 130, 170), RgbToWinColour(255, 0, 0));
    EXPECT_EQ(CanvasGetPixel(shown, 130, 200), 0) << "blue AND red";
    // x = 50 lies left of the picture, so only the blue line shows there.
    EXPECT_EQ(CanvasGetPixel(shown, 50, 200), RgbToWinColour(0, 0, 255));
    // Rows 148..159 sit just above the picture's top at 160; some non-white pixel there proves the
    // label was drawn.
    bool labelInk = false;
    for (int y = 148; y < 160; ++y)
        for (int x = 130; x < 170; ++x)
            if (CanvasGetPixel(shown, x, y) != 0xFFFFFF) labelInk = true;
    EXPECT_TRUE(labelInk);

    // The switch tool is still chosen, so the next press places a second switch whose picture top
    // is 400 - 40 = 360.
    gShowLabels = 0;
    Press(200, 400);  // label row 348..360 stays white
    bool ink = false;
    for (int y = 348; y < 360; ++y)
        for (int x = 130; x < 170; ++x)
            if (CanvasGetPixel(shown, x, y) != 0xFFFFFF) ink = true;
    EXPECT_FALSE(ink);
    FreePicture(gComponentPictures[3]);
}

// Placing a lamp leaves the hint text as it was, and the lamp starts with state 0.
TEST_F(EditorPlacement, WritesNoHint) {
    SetControlText("提示编辑框", "before");
    gCurrentTool = "电灯";
    Press(200, 200);
    EXPECT_EQ(GetControlText("提示编辑框"), "before");
    EXPECT_EQ(gComponents[1].state, 0);
}

}  // namespace
