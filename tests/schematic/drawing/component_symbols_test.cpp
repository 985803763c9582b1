// Every component symbol stroke by stroke, relative to its centre, against the symbol
// tables; and FlipSide.
#include <gtest/gtest.h>

#include "app/model.h"
#include "layout_check.h"
#include "schematic/drawing/component_symbols.h"

namespace {

// Draws each component symbol through DrawComponentSymbol onto a recording canvas centred at (kCx,
// kCy). It compares the recorded strokes, rewritten as offsets from that centre, with strings
// built from the shared fragments below. FlipSide is checked on its own. Each case appends the
// component or rheostat-mode record it needs, then draws while a RecordingSchematic is alive so
// the ops reach its recorder. After comparing, it calls InitGlobals so no record carries into the
// next case.
constexpr int kCx = 100, kCy = 60;

// "L(x1,y1,x2,y2)", "R(...)", "E(...)", "T(x,y)text"; " w3" after a stroke drawn with a
// pen wider than one pixel, " f10" after a text in a size other than 9 points.
std::string Strokes(const RecordingSchematic& rec) {
    std::string out;
    for (const CanvasRecordedOp& op : rec.recorder.ops) {
        if (!out.empty()) out += ' ';
        // Offsets from the centre keep the expected strings independent of where the symbol is
        // placed: an op at x 85 prints as -15.
        auto rel = [](int v, int c) { return std::to_string(v - c); };
        out += op.kind;
        if (op.kind == 'T') {
            out += "(" + rel(op.x1, kCx) + "," + rel(op.y1, kCy) + ")" + op.text;
            // Only a size of 9 is left out, so a text in any other size carries a suffix, such as
            // " f10" for the meter letters.
            if (op.fontSize != 9) out += " f" + std::to_string(op.fontSize);
        } else {
            out += "(" + rel(op.x1, kCx) + "," + rel(op.y1, kCy) + "," + rel(op.x2, kCx) + "," +
                   rel(op.y2, kCy) + ")";
            // Only a pen width of 0 is left out; any other width is appended, e.g. " w3" for the
            // thick plates.
            if (op.penWidth != 0) out += " w" + std::to_string(op.penWidth);
        }
    }
    return out;
}

// Appends rather than replaces, so a second record of the same name stays in the list until
// InitGlobals clears it.
void AddComponent(const std::string& name, int state) {
    ComponentRecord c;
    c.name = name;
    c.state = state;
    gComponents.Append(c);
}

// Same as AddComponent, for the list the rheostat symbol reads its mode from.
void AddRheostatMode(const std::string& name, int mode) {
    RheostatModeRecord r;
    r.name = name;
    r.mode = mode;
    gRheostatModes.Append(r);
}

// One case for Check; a state or mode of -1 leaves that list without a record of the name.
struct SymbolCase {
    const char* terminal;
    int state;      // -1: no component record
    int mode;       // rheostat mode record, -1: none
    // Passed straight through as the last argument of DrawComponentSymbol; the rheostat case with
    // 1 gets the downward arrow.
    int variant;
    const char* strokes;
};

// Leads from -15 to -8 and from 8 to 15 on the centre line around a box, shared by the resistor,
// the resistor box and most rheostat modes.
const std::string kBody = "L(-15,0,-8,0) L(8,0,15,0) R(-10,-4,10,5)";
const std::string kArrowUp = "L(0,-10,0,-4) L(-2,-7,0,-5) L(2,-7,0,-5)";
const std::string kArrowDown = "L(0,10,0,4) L(-2,7,0,5) L(2,7,0,5)";
const std::string kPlusLeft = "L(-17,-5,-13,-5) L(-15,-7,-15,-2) L(13,-5,18,-5)";
const std::string kPlusRight = "L(-17,-5,-12,-5) L(13,-5,17,-5) L(15,-7,15,-2)";
const std::string kMeter = "L(-15,0,-8,0) L(8,0,15,0) E(-8,-8,8,8)";
const std::string kA = "L(-5,4,0,-6) L(0,-5,4,4) L(-2,1,2,1)";
const std::string kV = "L(-5,-4,0,5) L(0,5,4,-5)";

// The record name is the terminal without its last two bytes, the suffix character, so "电源1∧"
// seeds "电源1". The recording is created first so the draw is recorded.
void Check(const SymbolCase& c, const std::string& expected) {
    RecordingSchematic rec;
    const std::string name = c.terminal;
    if (c.state >= 0) AddComponent(name.substr(0, name.size() - 2), c.state);
    if (c.mode >= 0) AddRheostatMode(name.substr(0, name.size() - 2), c.mode);
    DrawComponentSymbol(c.terminal, kCx, kCy, c.variant);
    EXPECT_EQ(Strokes(rec), expected) << c.terminal << " state " << c.state << " mode " << c.mode
                                      << " variant " << c.variant;
    // Clears the component and mode lists so records from this case do not reach the next.
    InitGlobals();
}

}  // namespace

// The cell count comes from the component state. States 0 and 1 and a missing record all draw one
// cell. States 2 to 4 draw that many cells, with plates of width 3 for two or three and 2 for
// four. State 5 draws only the label.
TEST(SchematicSymbols, PowerSourceByCellCount) {
    const std::string one = "T(-15,-24)电源1 L(-15,0,-4,0) L(4,0,15,0) L(-4,-10,-4,11) L(2,-5,2,5) w3";
    const SymbolCase cases[] = {
        {"电源1∧", 0, -1, 0, nullptr},
        {"电源1∧", 1, -1, 0, nullptr},
        {"电源1∧", -1, -1, 0, nullptr},
    };
    for (const SymbolCase& c : cases) Check(c, one);
    Check({"电源1∧", 2, -1, 0, nullptr},
          "T(-15,-24)电源1 L(-15,0,-10,0) L(10,0,15,0) L(-10,-10,-10,11) L(2,-10,2,11) "
          "L(-4,-5,-4,5) w3 L(8,-5,8,5) w3");
    Check({"电源1∧", 3, -1, 0, nullptr},
          "T(-15,-24)电源1 L(-15,-10,-15,11) L(-3,-10,-3,11) L(9,-10,9,11) L(-9,-5,-9,5) w3 "
          "L(3,-5,3,5) w3 L(15,-5,15,5) w3");
    Check({"电源1∧", 4, -1, 0, nullptr},
          "T(-15,-24)电源1 L(-15,-10,-15,11) L(-7,-10,-7,11) L(1,-10,1,11) L(9,-10,9,11) "
          "L(-10,-5,-10,5) w2 L(-2,-5,-2,5) w2 L(6,-5,6,5) w2 L(14,-5,14,5) w2");
    Check({"电源1∧", 5, -1, 0, nullptr}, "T(-15,-24)电源1");
    // The pen stays as thick as the last plates.
    RecordingSchematic rec;
    AddComponent("电源1", 4);
    DrawComponentSymbol("电源1∧", kCx, kCy, 0);
    // The four-cell plates were the last strokes, drawn at width 2, and that width is still set on
    // the canvas.
    EXPECT_EQ(NamedCanvas("电路图画板").penWidth, 2);
}

// State 0 and a missing record draw the same raised blade, state 1 a flatter one, and state 2 only
// the label.
TEST(SchematicSymbols, SwitchLampResistorAndBox) {
    const std::string contacts = "L(-15,0,-8,0) E(-10,-3,-4,3) L(9,0,15,0) E(4,-3,10,3)";
    Check({"开关1∧", 0, -1, 0, nullptr}, "T(-13,-24)开关1 " + contacts + " L(-5,-3,5,-10) w3");
    Check({"开关1∨", 1, -1, 0, nullptr}, "T(-13,-24)开关1 " + contacts + " L(-5,-2,8,-6) w3");
    Check({"开关2∧", -1, -1, 0, nullptr}, "T(-13,-24)开关2 " + contacts + " L(-5,-3,5,-10) w3");
    Check({"开关1∧", 2, -1, 0, nullptr}, "T(-13,-24)开关1");
    Check({"电灯1∧", -1, -1, 0, nullptr},
          "T(-15,-24)电灯1 L(-15,0,-8,0) L(8,0,15,0) E(-8,-8,8,8) L(-4,3,4,-5) L(-4,-4,4,4)");
    Check({"电阻1∨", -1, -1, 0, nullptr}, "T(-15,-24)电阻1 " + kBody);
    Check({"电阻箱1∧", -1, -1, 0, nullptr},
          "T(-15,-24)电阻箱1 " + kBody + " L(-8,8,9,-9) L(6,-8,9,-8) L(8,-6,8,-9)");
    RecordingSchematic rec;
    DrawComponentSymbol("开关1∧", kCx, kCy, 0);
    // Unlike the power source, the switch leaves the pen at width 0 after its thick blade.
    EXPECT_EQ(NamedCanvas("电路图画板").penWidth, 0);
}

// The ○ and ● terminals with mode 0 or no record move the label to -46 and draw the upward arrow.
// ◎ with variant 1 keeps the label at -15 and points the arrow down. Modes 1, 2, 3, 5 and 6 add
// wires from the arrow to one or both ends, with the suffix choosing the side, while mode 4 draws
// the plain body.
TEST(SchematicSymbols, RheostatByModeSuffixAndVariant) {
    const std::string label = "T(-15,-24)变阻器1 ";
    Check({"变阻器1○", -1, 0, 0, nullptr}, "T(-46,-24)变阻器1 " + kBody + " " + kArrowUp);
    Check({"变阻器1◎", -1, 0, 1, nullptr}, label + kBody + " " + kArrowDown);
    Check({"变阻器1●", -1, -1, 0, nullptr}, "T(-46,-24)变阻器1 " + kBody + " " + kArrowUp);
    Check({"变阻器1∧", -1, 1, 0, nullptr},
          label + kBody + " " + kArrowUp + " L(-15,-10,15,-10) L(-15,-10,-15,0) L(15,-10,15,0)");
    Check({"变阻器1∧", -1, 2, 0, nullptr},
          label + kBody + " " + kArrowUp + " L(0,-10,-15,-10) L(-15,-10,-15,0)");
    Check({"变阻器1∨", -1, 2, 0, nullptr},
          label + kBody + " " + kArrowUp + " L(0,-10,15,-10) L(15,-10,15,0)");
    Check({"变阻器1∧", -1, 3, 0, nullptr},
          label + "L(4,0,15,0) L(4,0,7,-3) L(4,0,7,3) R(-4,-7,4,7) L(0,-10,0,-7) L(0,10,0,6) "
                  "L(0,-10,-15,-10) L(0,10,-15,10) L(-15,-10,-15,11)");
    Check({"变阻器1∨", -1, 3, 0, nullptr},
          label + "L(-15,0,-4,0) L(-5,0,-8,-3) L(-5,0,-8,3) R(-4,-7,4,7) L(0,-10,0,-7) "
                  "L(0,10,0,6) L(0,-10,15,-10) L(0,10,15,10) L(15,-10,15,11)");
    Check({"变阻器1∨", -1, 4, 0, nullptr}, label + kBody + " " + kArrowUp);
    // Modes 5 and 6 draw alike: the lead on the side that the wire from the arrow reaches is left
    // out.
    for (int mode : {5, 6}) {
        Check({"变阻器1∧", -1, mode, 0, nullptr},
              label + "L(8,0,15,0) R(-10,-4,10,5) " + kArrowUp +
                  " L(0,-10,-15,-10) L(-15,-10,-15,1)");
        Check({"变阻器1∨", -1, mode, 0, nullptr},
              label + "L(-15,0,-8,0) R(-10,-4,10,5) " + kArrowUp +
                  " L(0,-10,15,-10) L(15,-10,15,1)");
    }
}

// The ∧ terminal puts the plus sign on the left and ∨ on the right. A terminal starting with 理想 is
// labelled without that prefix and draws the same strokes as the real meter.
TEST(SchematicSymbols, MotorAndMetersWithPolarity) {
    const std::string motor =
        "L(-15,0,-9,0) L(-9,5,-9,-6) L(-8,5,-8,-6) L(-7,-3,-7,-6) L(-7,3,-7,6) L(-6,-5,-7,-6) "
        "L(-6,5,-7,6) L(9,0,15,0) L(9,5,9,-6) L(8,5,8,-6) L(7,-3,7,-6) L(7,3,7,6) L(6,-5,7,-6) "
        "L(6,5,7,6) E(-7,-7,8,8) L(-3,-3,-3,4) L(3,-3,3,4) L(-3,-3,1,1) L(3,-3,-1,1)";
    Check({"电动机1∧", -1, -1, 0, nullptr}, "T(-20,-24)电动机1 " + kPlusLeft + " " + motor);
    Check({"电动机1∨", -1, -1, 0, nullptr}, "T(-20,-24)电动机1 " + kPlusRight + " " + motor);
    Check({"电流计1∧", -1, -1, 0, nullptr},
          "T(-20,-24)电流计1 " + kPlusLeft + " " + kMeter + " T(-5,-8)G f10");
    Check({"理想电流计2∨", -1, -1, 0, nullptr},
          "T(-20,-24)电流计2 " + kPlusRight + " " + kMeter + " T(-5,-8)G f10");
    Check({"理想电流表1∧", -1, -1, 0, nullptr}, "T(-20,-24)电流表1 " + kPlusLeft + " " + kMeter + " " + kA);
    // An ideal voltmeter and a real one look the same.
    const std::string volt = "T(-20,-24)电压表1 " + kPlusRight + " " + kMeter + " " + kV;
    Check({"电压表1∨", -1, -1, 0, nullptr}, volt);
    Check({"理想电压表1∨", -1, -1, 0, nullptr}, volt);
}

// The selector position stored as the multimeter record's state picks the letter. Position 1 gives
// none, 2 to 6 an Ω, 7 to 16 a V, 17 to 20 an A, and 0 or 21 none again.
TEST(SchematicSymbols, MultimeterLetterBySelector) {
    struct Case {
        int position;
        std::string letter;
    };
    const Case cases[] = {{1, ""}, {2, " T(-5,-8)Ω f10"}, {6, " T(-5,-8)Ω f10"}, {7, " " + kV},
                          {16, " " + kV}, {17, " " + kA}, {20, " " + kA}, {21, ""}, {0, ""}};
    for (const Case& c : cases) {
        RecordingSchematic rec;
        AddComponent("多用表1", c.position);
        // Index 1 is expected to name the record just appended.
        gMultimeterIndex = 1;
        DrawComponentSymbol("多用表1∧", kCx, kCy, 0);
        EXPECT_EQ(Strokes(rec), "T(-20,-24)多用表1 " + kPlusLeft + " " + kMeter + c.letter)
            << "position " << c.position;
        InitGlobals();
    }
    // A multimeter index that names no record shows the empty circle.
    RecordingSchematic rec;
    // After the loop's last InitGlobals there is no multimeter record, so index 7 names none.
    gMultimeterIndex = 7;
    DrawComponentSymbol("多用表1∧", kCx, kCy, 0);
    EXPECT_EQ(Strokes(rec), "T(-20,-24)多用表1 " + kPlusLeft + " " + kMeter);
}

// For names of no known kind, including an empty one and a bare suffix, nothing is recorded, yet
// the pen and text colours return to 0 and the font to Arial. The test sets other values after
// constructing the recording, so that reset has to come from DrawComponentSymbol.
TEST(SchematicSymbols, UnknownKindDrawsNothingButSetsColoursAndFace) {
    for (const char* terminal : {"灯泡1∧", "", "∧", "拟组件3∧", "※§※"}) {
        RecordingSchematic rec;
        Canvas& canvas = NamedCanvas("电路图画板");
        canvas.penColour = 0xFF;
        canvas.textColour = 0xFF;
        canvas.fontName = "Courier";
        DrawComponentSymbol(terminal, kCx, kCy, 0);
        EXPECT_TRUE(rec.recorder.ops.empty()) << terminal;
        EXPECT_EQ(canvas.penColour, 0);
        EXPECT_EQ(canvas.textColour, 0);
        EXPECT_EQ(canvas.fontName, "Arial");
    }
}

// Only a bare 左 or 右 is swapped. A combined tag, an empty tag or one with a trailing space gives
// an empty string.
TEST(SchematicSymbols, FlipSide) {
    EXPECT_EQ(FlipSide("左"), "右");
    EXPECT_EQ(FlipSide("右"), "左");
    EXPECT_EQ(FlipSide("左+右"), "");
    EXPECT_EQ(FlipSide(""), "");
    EXPECT_EQ(FlipSide("左 "), "");
}
