// The experiment text: writing, reading into the model, and the checks on what is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/model.h"
#include "files/experiment_text.h"
#include "platform/dialogs.h"

namespace {

// Record joins the fields with the separator, components' by default, and closes them with
// kRecordEnd. The separator goes only between fields, so {"a", "b"} gives "a", separator, "b",
// terminator, and an empty list gives the terminator alone.
std::string Record(const std::vector<std::string>& fields, const char* separator = kComponentSeparator) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? separator : "") + fields[i];
    return text + kRecordEnd;
}

// A valid record of each kind used below; tests change single fields.
std::vector<std::string> Fields(const std::string& name, const std::string& kind) {
    // Sixteen fields, as the component records written in WritesTheRecordsOfTheModel have. Field 3
    // is state, 5 and 6 the position, 7 voltage, 8 resistance, 9 rated current, 10 rated voltage,
    // 12 the hidden flag, and 13 to 16 the probe coordinates.
    std::vector<std::string> f = {name, kind, "0", "0", "10", "10", "0", "10", "0", "6", "0", "假",
                                  "0", "0", "0", "0"};
    // A source whose field 7 is 0 is skipped (case "zero source voltage"), so 6 goes there;
    // ParseSetsSerials then finds gSourceEmf at 6.
    if (kind == "电源") f[6] = "6";
    // These three kinds get a nonzero field 9; with 0 there the record is skipped (case "meter
    // without range").
    if (kind == "双流表" || kind == "单流表" || kind == "单流计") f[7] = "0", f[8] = "3";
    if (kind == "双压表" || kind == "单压表") f[7] = "0", f[9] = "15";
    // Knob and adjustment values that lie inside the multimeter's checks; case "multimeter knobs
    // beyond travel" moves all four outside them and gets four adjustments.
    if (kind == "多用表") f[2] = "1", f[3] = "1", f[6] = "222.6", f[7] = "90";
    return f;
}

// field counts from 1, matching the field numbers used in the cases and notices. Because f is
// taken by value, calls nest: With(With(f, 12, a), 5, b) changes two fields of one copy.
std::vector<std::string> With(std::vector<std::string> f, size_t field, const std::string& value) {
    f[field - 1] = value;
    return f;
}

// A wire record is end A, end B, path and colour. The path is a run of vertices, each "x|y" closed
// by ┇; a path without the closing glyph, with letters, with a fraction or with three numbers is
// skipped.
std::string Wire(const std::string& a, const std::string& b, const std::string& path = "1|2┇3|4┇",
                 const std::string& colour = "0") {
    return Record({a, b, path, colour}, kWireSeparator);
}

// Same layout under the loose separator; a loose wire is kept only with exactly one end empty
// (cases "loose wire without ends" and "loose wire with both ends").
std::string Loose(const std::string& a, const std::string& b, const std::string& path = "1|2┇3|4┇") {
    return Record({a, b, path, "0"}, kLooseWireSeparator);
}

// Only name, kind and position are set; every other field keeps the ComponentRecord default.
ComponentRecord Component(const std::string& name, const std::string& kind, int left, int top) {
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    c.left = left;
    c.top = top;
    return c;
}

}  // namespace

TEST(FilesText, WritesTheRecordsOfTheModel) {
    // An empty model writes as an empty text, not even a terminator.
    EXPECT_EQ(SerializeExperimentText(), "");
    ComponentRecord lamp = Component("电灯1", "电灯", 120, 80);
    lamp.resistance = 10;
    lamp.ratedVoltage = 6;
    gComponents.Append(lamp);
    // gComponents counts from 1. Field order traced: 120 and 80 land in fields 5 and 6, resistance
    // 10 in field 8, rated voltage 6 in field 10, and valueHidden 0 is written as 假.
    EXPECT_EQ(SerializeExperimentText(), "电灯1■电灯■0■0■120■80■0■10■0■6■0■假■0■0■0■0‖");

    gComponents[1].resistance = 1.0 / 3.0;
    gComponents[1].ratedVoltage = 5e-5;
    gComponents[1].valueHidden = 1;
    gComponents[1].state = -2;
    gWires.Append({"电灯1∧", "电灯1∨", "", 255});
    gLooseWires.Append({"", "电灯1∨", "3|4┇-5|6┇", 65280});
    // Doubles are written to 13 significant digits with a three-digit exponent: 1/3 becomes
    // 0.3333333333333 and 5e-5 becomes 5e-005. valueHidden 1 becomes 真, state -2 is written as it
    // stands, an empty path stays an empty field, and loose wires follow the ordinary ones.
    EXPECT_EQ(SerializeExperimentText(),
              "电灯1■电灯■-2■0■120■80■0■0.3333333333333■0■5e-005■0■真■0■0■0■0‖"
              "电灯1∧⊙电灯1∨⊙⊙255‖◎电灯1∨◎3|4┇-5|6┇◎65280‖");
}

TEST(FilesText, RoundTripKeepsOrderAndRoundsTo13Digits) {
    gComponents.Append(Component("电源1", "电源", 1, 2));
    gComponents[1].voltage = 6;
    gComponents[1].resistance = 2.0 / 3.0;
    gComponents.Append(Component("理想电流表3", "双流表", 300, 40));
    gComponents[2].ratedCurrent = 0.6;
    gComponents[2].state = 1;
    gComponents.Append(Component("电阻12", "电阻", -20, 5));
    // Eleven digits fit in 13 significant ones, so no exponent is written (checked at 93); 1e13 is
    // written as 1e+013.
    gComponents[3].resistance = 91929394959.0;
    gComponents.Append(Component("电阻2", "电阻", 7, 8));
    gComponents[4].resistance = 1e13;
    gComponents.Append(Component("多用表1", "多用表", 400, 100));
    gComponents[5].state = 17, gComponents[5].option = 3, gComponents[5].voltage = 222.6;
    gComponents[5].resistance = 90.6, gComponents[5].plusProbeX = 399, gComponents[5].minusProbeY = 448;
    gWires.Append({"电源1∧", "理想电流表3∧", "1|2┇3|4┇", 255});
    // An empty path is allowed on this wire because one end is a multimeter terminal; case "wire
    // without path" shows an ordinary wire without one being skipped.
    gWires.Append({"多用表1∨", "电阻12∨", "", 0});
    gLooseWires.Append({"电阻2∧", "", "7|8┇9|10┇", 16711680});
    std::string text = SerializeExperimentText();
    EXPECT_NE(text.find("91929394959■"), std::string::npos);
    EXPECT_NE(text.find("1e+013■"), std::string::npos);

    ExperimentContents read = ReadExperimentText(text);
    EXPECT_EQ(read.skippedRecords, 0);
    EXPECT_TRUE(read.adjustedNotes.empty());
    ASSERT_EQ(read.components.Size(), 5);
    for (int i = 1; i <= 5; ++i) {
        const ComponentRecord& a = gComponents[i];
        const ComponentRecord& b = read.components[i];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.state, a.state);
        EXPECT_EQ(b.option, a.option);
        EXPECT_EQ(b.left, a.left);
        EXPECT_EQ(b.top, a.top);
        EXPECT_DOUBLE_EQ(b.voltage, a.voltage);
        // Resistance goes through 13-digit rounding, so it is compared within a relative 1e-12
        // rather than exactly.
        EXPECT_NEAR(b.resistance, a.resistance, std::abs(a.resistance) * 1e-12);
        EXPECT_EQ(b.ratedCurrent, a.ratedCurrent);
        EXPECT_EQ(b.plusProbeX, a.plusProbeX);
        EXPECT_EQ(b.minusProbeY, a.minusProbeY);
    }
    // 2/3 was written as 0.6666666666667, and that is the double read back.
    EXPECT_EQ(read.components[1].resistance, 0.6666666666667);
    ASSERT_EQ(read.wires.Size(), 2);
    EXPECT_EQ(read.wires[2].path, "");
    EXPECT_EQ(read.wires[2].endB, "电阻12∨");
    ASSERT_EQ(read.looseWires.Size(), 1);
    EXPECT_EQ(read.looseWires[1].endB, "");
    EXPECT_EQ(read.looseWires[1].colour, 16711680);
    // Text read from the program's own output writes back byte for byte, so rounding to 13 digits
    // does not drift on a second save.
    EXPECT_EQ(SerializeExperimentText(read.components, read.wires, read.looseWires), text);
}

TEST(FilesText, ParseSetsSerialsMotorsAndSourceGlobals) {
    std::string text = Record(Fields("电灯2", "电灯")) + Record(Fields("理想电流表3", "双流表")) +
                       Record(With(Fields("电流表1", "单流表"), 8, "2")) + Record(Fields("电灯12", "电灯")) +
                       Record(Fields("电灯5", "电灯")) + Record(With(Fields("电源1", "电源"), 8, "0.5")) +
                       Record(Fields("电动机4", "电动机")) + Record(Fields("多用表1", "多用表")) +
                       Record(Fields("理想电压表7", "双压表")) + Record(Fields("电阻箱3", "电阻箱")) +
                       Record(Fields("电阻9", "电阻")) + Record(Fields("理想电流计2", "单流计"));
    DialogScript script;
    InstallDialogScript(&script);
    ParseExperimentText(text);
    // ParseExperimentText fills the globals and shows a dialog only when something was skipped,
    // adjusted or legacy; nothing is here.
    EXPECT_TRUE(script.calls.empty());
    ASSERT_EQ(gComponents.Size(), 12);
    // Each slot keeps the highest serial found among its kind's names: lamps 2, 12 and 5 leave 12
    // in slot 3, and the source leaves 1 in slot 1. The twelfth entry is zero-initialized and
    // unchecked.
    const int expected[12] = {1, 0, 12, 9, 0, 4, 3, 7, 2, 3, 1};
    for (int slot = 1; slot <= 11; ++slot) EXPECT_EQ(gKindSerials[slot], expected[slot - 1]) << slot;
    EXPECT_EQ(gSourceEmf, 6.0);
    // Field 8 of the source, set to 0.5 above, becomes the internal resistance.
    EXPECT_EQ(gSourceInternalResistance, 0.5);
    // The multimeter is the eighth record read, so its index among the components is 8.
    EXPECT_EQ(gMultimeterIndex, 8);
    ASSERT_EQ(gMotors.Size(), 1);
    EXPECT_EQ(gMotors[1].name, "电动机4");
    EXPECT_EQ(gMotors[1].frame, 1);
    EXPECT_EQ(gMotors[1].period, 0);
    // Each 电动机 also gets a gMotors entry, starting at frame 1 and period 0, with the component's
    // left (10, from field 5) copied.
    EXPECT_EQ(gMotors[1].left, 10);
}

TEST(FilesText, EarlierVersionRecordEndsTheReading) {
    std::vector<std::string> old = Fields("电灯2", "电灯");
    // Dropping field 16 leaves the 15 fields of the earlier format.
    old.pop_back();
    std::string text = Record(Fields("电灯1", "电灯")) + Wire("电灯1∧", "电灯1∨") + Record(old) +
                       Wire("电灯1∨", "电灯1∧") + Record(Fields("电阻1", "电阻"));
    DialogScript script;
    InstallDialogScript(&script);
    ParseExperimentText(text);
    // Reading stops at the 15-field record: the lamp and wire before it are kept, and the wire and
    // resistor after it are dropped without being counted as skipped.
    EXPECT_EQ(gComponents.Size(), 1);
    ASSERT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endA, "电灯1∧");
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].text, kLegacyFileText);
    EXPECT_EQ(script.calls[0].title, "提示");
    EXPECT_EQ(script.calls[0].style, kStylePlain);
}

// A number field is read when it is wholly a number; one that merely starts with a number
// holds none, and takes the kind's default (0 for a position), which the notice tells.
TEST(FilesText, FieldsReadAsNumbersOnlyWhenWhollyNumbers) {
    struct Case {
        const char* hidden;
        const char* left;
        int valueHidden;
        int leftRead;
        // Expected size of defaultedNotes for the case.
        size_t defaulted;
    };
    const Case cases[] = {
        {"真", "120", 1, 120, 0},   {"假", " 120", 0, 120, 0}, {"", "　１２０", 0, 120, 0},
        {"真 ", "12abc", 0, 0, 1},  {"是", "-2.9", 0, -2, 0},  {"1", "abc", 0, 0, 1},
    };
    for (const Case& c : cases) {
        ExperimentContents read =
            ReadExperimentText(Record(With(With(Fields("电灯1", "电灯"), 12, c.hidden), 5, c.left)));
        ASSERT_EQ(read.components.Size(), 1) << c.left;
        EXPECT_EQ(read.components[1].valueHidden, c.valueHidden) << c.hidden;
        EXPECT_EQ(read.components[1].left, c.leftRead) << c.left;
        EXPECT_EQ(read.defaultedNotes.size(), c.defaulted) << c.left;
        EXPECT_EQ(read.skippedRecords, 0);
    }
    // Two adjacent terminators give an empty record, which is passed over quietly.
    ExperimentContents read = ReadExperimentText(Record(Fields("电灯1", "电灯")) + "‖" + Wire("电灯1∧", "电灯1∨"));
    EXPECT_EQ(read.components.Size(), 1);
    EXPECT_EQ(read.wires.Size(), 1);
    EXPECT_EQ(read.skippedRecords, 0);
}

// Hostile and damaged texts: every case is read without harm, and what could not be used
// is counted so that the user is told.
TEST(FilesText, ChecksEveryValueRead) {
    const std::string lamp = Record(Fields("电灯1", "电灯"));
    const std::string rheostat = Record(Fields("变阻器1", "变阻器"));
    struct Case {
        const char* what;
        std::string text;
        // Expected counts of kept components, wires and loose wires, of skipped records and of
        // adjusted values.
        int components, wires, looseWires, skipped, adjusted;
        int colour = -1;  // of the first wire kept, where a case gives it
    };
    const Case cases[] = {
        {"unknown kind", Record(Fields("电炉1", "电炉")), 0, 0, 0, 1, 0},
        {"name with |", Record(Fields("电灯|1", "电灯")), 0, 0, 0, 1, 0},
        {"name with -", Record(Fields("电灯-1", "电灯")), 0, 0, 0, 1, 0},
        {"name with #", Record(Fields("电灯1#", "电灯")), 0, 0, 0, 1, 0},
        {"name with a terminal glyph", Record(Fields("电灯1∧", "电灯")), 0, 0, 0, 1, 0},
        {"name with ∨ inside", Record(Fields("电灯∨1", "电灯")), 0, 0, 0, 1, 0},
        {"name without serial", Record(Fields("电灯", "电灯")), 0, 0, 0, 1, 0},
        {"serial with leading zero", Record(Fields("电灯01", "电灯")), 0, 0, 0, 1, 0},
        {"serial 0", Record(Fields("电灯0", "电灯")), 0, 0, 0, 1, 0},
        {"huge serial", Record(Fields("电灯12345678901", "电灯")), 0, 0, 0, 1, 0},
        {"name of another kind", Record(Fields("电阻1", "电灯")), 0, 0, 0, 1, 0},
        {"resistor named as a box", Record(Fields("电阻箱1", "电阻")), 0, 0, 0, 1, 0},
        {"ideal prefix on a lamp", Record(Fields("理想电灯1", "电灯")), 0, 0, 0, 1, 0},
        {"ammeter word on a voltmeter", Record(Fields("理想电流表1", "双压表")), 0, 0, 0, 1, 0},
        {"source serial 2", Record(Fields("电源2", "电源")), 0, 0, 0, 1, 0},
        {"repeated name", lamp + lamp, 1, 0, 0, 1, 0},
        {"one meter ideal and not", Record(Fields("理想电流表2", "双流表")) +
                                        Record(With(Fields("电流表2", "单流表"), 8, "1")), 1, 0, 0, 1, 0},
        {"second source", Record(Fields("电源1", "电源")) + Record(Fields("电源1", "电源")), 1, 0, 0, 1, 0},
        {"second multimeter", Record(Fields("多用表1", "多用表")) + Record(Fields("多用表1", "多用表")), 1, 0, 0, 1, 0},
        {"lamp state 9", Record(With(Fields("电灯1", "电灯"), 3, "9")), 1, 0, 0, 0, 1},
        {"rheostat slider -5", Record(With(Fields("变阻器1", "变阻器"), 3, "-5")), 1, 0, 0, 0, 1},
        {"switch state 2", Record(With(Fields("开关1", "开关"), 3, "2")), 1, 0, 0, 0, 1},
        {"dual meter state 3", Record(With(Fields("理想电流表1", "双流表"), 3, "3")), 1, 0, 0, 0, 1},
        {"source cells 7 and polarity 2",
         Record(With(With(Fields("电源1", "电源"), 3, "7"), 4, "2")), 1, 0, 0, 0, 2},
        {"multimeter knobs beyond travel",
         Record(With(With(With(With(Fields("多用表1", "多用表"), 3, "0"), 4, "11"), 7, "300"), 8, "1")),
         1, 0, 0, 0, 4},
        {"multimeter a hair beyond travel", Record(With(Fields("多用表1", "多用表"), 7, "231.00000000001")),
         1, 0, 0, 0, 0},
        {"far multimeter probe", Record(With(Fields("多用表1", "多用表"), 13, "-99999")), 1, 0, 0, 0, 1},
        {"resistance box beyond 9999.9", Record(With(Fields("电阻箱1", "电阻箱"), 8, "10000")), 1, 0, 0, 0, 1},
        {"far position", Record(With(Fields("电灯1", "电灯"), 5, "99999")), 1, 0, 0, 0, 1},
        {"position beyond 32 bits", Record(With(Fields("电灯1", "电灯"), 6, "-1e12")), 1, 0, 0, 0, 1},
        {"overflowing number", Record(With(Fields("电灯1", "电灯"), 8, "1e999")), 1, 0, 0, 0, 1},
        {"overflowing int", Record(With(Fields("电灯1", "电灯"), 5, "-1e400")), 1, 0, 0, 0, 1},
        {"overflowing unused field", Record(With(Fields("电阻1", "电阻"), 11, "1e309")), 1, 0, 0, 0, 1},
        {"negative beyond the bound", Record(With(Fields("电阻1", "电阻"), 7, "-1e300")), 1, 0, 0, 0, 1},
        {"unused int beyond 32 bits", Record(With(Fields("电阻1", "电阻"), 3, "1e12")), 1, 0, 0, 0, 1},
        {"resistance beyond the bound", Record(With(Fields("电阻1", "电阻"), 8, "1e308")), 1, 0, 0, 0, 1},
        {"resistance at the bound", Record(With(Fields("电阻1", "电阻"), 8, "5e+073")), 1, 0, 0, 0, 0},
        {"negative resistance beyond the bound", Record(With(Fields("电阻1", "电阻"), 8, "-1e999")), 0, 0, 0, 1, 0},
        {"nan is no number", Record(With(Fields("电阻1", "电阻"), 8, "nan")), 1, 0, 0, 0, 0},
        {"non-ideal meter of no number", Record(With(Fields("电流表1", "单流表"), 8, "nan")), 0, 0, 0, 1, 0},
        {"colour of no number", lamp + Wire("电灯1∧", "电灯1∨", "1|2┇", "red"), 1, 1, 0, 0, 0, 0},
        {"colour beyond a double", lamp + Wire("电灯1∧", "电灯1∨", "1|2┇", "1e999"), 1, 1, 0, 0, 1, 0xFFFFFF},
        {"zero lamp resistance", Record(With(Fields("电灯1", "电灯"), 8, "0")), 0, 0, 0, 1, 0},
        {"negative resistor", Record(With(Fields("电阻1", "电阻"), 8, "-3")), 0, 0, 0, 1, 0},
        {"zero lamp rating", Record(With(Fields("电灯1", "电灯"), 10, "0")), 0, 0, 0, 1, 0},
        {"zero source voltage", Record(With(Fields("电源1", "电源"), 7, "0")), 0, 0, 0, 1, 0},
        {"negative internal resistance", Record(With(Fields("电源1", "电源"), 8, "-1")), 1, 0, 0, 0, 1},
        {"ideal meter with resistance", Record(With(Fields("理想电压表1", "单压表"), 8, "5")), 1, 0, 0, 0, 1},
        {"meter without resistance", Record(Fields("电流表1", "单流表")), 0, 0, 0, 1, 0},
        {"tiny motor resistance", Record(With(Fields("电动机1", "电动机"), 8, "1e-014")), 1, 0, 0, 0, 0},
        {"meter with resistance", Record(With(Fields("电流表1", "单流表"), 8, "0.5")), 1, 0, 0, 0, 0},
        {"meter without range", Record(With(Fields("理想电流计1", "单流计"), 9, "0")), 0, 0, 0, 1, 0},
        {"record without glyph", lamp + "junk‖", 1, 0, 0, 1, 0},
        {"wire with three fields", lamp + Record({"电灯1∧", "电灯1∨", "1|2┇"}, kWireSeparator), 1, 0, 0, 1, 0},
        {"wire to no component", lamp + Wire("电灯1∧", "电灯7∨"), 1, 0, 0, 1, 0},
        {"wire to a skipped component", Record(Fields("电炉1", "电炉")) + lamp + Wire("电灯1∧", "电炉1∨"),
         1, 0, 0, 2, 0},
        {"rheostat end on a lamp", lamp + Wire("电灯1左∧", "电灯1∨"), 1, 0, 0, 1, 0},
        {"two-terminal end on a rheostat", lamp + rheostat + Wire("变阻器1∧", "电灯1∨"), 2, 0, 0, 1, 0},
        {"rheostat ends", lamp + rheostat + Wire("变阻器1左∨", "电灯1∨") + Wire("变阻器1右∨", "变阻器1左∧"),
         2, 2, 0, 0, 0},
        {"wire before its components", Wire("电灯1∧", "电灯2∨") + lamp + Record(Fields("电灯2", "电灯")),
         2, 1, 0, 0, 0},
        {"path without end glyph", lamp + Wire("电灯1∧", "电灯1∨", "1|2"), 1, 0, 0, 1, 0},
        {"path with letters", lamp + Wire("电灯1∧", "电灯1∨", "a|2┇"), 1, 0, 0, 1, 0},
        {"path with three numbers", lamp + Wire("电灯1∧", "电灯1∨", "1|2|3┇"), 1, 0, 0, 1, 0},
        {"path with a fraction", lamp + Wire("电灯1∧", "电灯1∨", "1.5|2┇"), 1, 0, 0, 1, 0},
        {"path with an empty vertex", lamp + Wire("电灯1∧", "电灯1∨", "1|2┇┇"), 1, 0, 0, 1, 0},
        {"far path vertex", lamp + Wire("电灯1∧", "电灯1∨", "1|2┇-99999|4┇"), 1, 1, 0, 0, 1},
        {"path vertex of nine digits", lamp + Wire("电灯1∧", "电灯1∨", "1|2┇-999999999|4┇"), 1, 1, 0, 0, 1},
        {"path vertex of ten digits", lamp + Wire("电灯1∧", "电灯1∨", "1|2┇9999999999|4┇"), 1, 0, 0, 1, 0},
        {"wire without path", lamp + Wire("电灯1∧", "电灯1∨", ""), 1, 0, 0, 1, 0},
        {"probe contact", lamp + Record(Fields("多用表1", "多用表")) + Wire("多用表1∧", "电灯1∨", ""),
         2, 1, 0, 0, 0},
        {"probe without multimeter", lamp + Wire("多用表1∧", "电灯1∨", ""), 1, 0, 0, 1, 0},
        {"colours beyond 24 bits", lamp + Wire("电灯1∧", "电灯1∨", "1|2┇", "-1") +
                                       Wire("电灯1∧", "电灯1∨", "1|2┇", "16777216"),
         1, 2, 0, 0, 2, 0},
        {"loose wire", lamp + Loose("", "电灯1∨") + Loose("电灯1∧", ""), 1, 0, 2, 0, 0},
        {"loose wire without ends", lamp + Loose("", ""), 1, 0, 0, 1, 0},
        {"loose wire with both ends", lamp + Loose("电灯1∧", "电灯1∨"), 1, 0, 0, 1, 0},
        {"loose wire without path", lamp + Loose("", "电灯1∨", ""), 1, 0, 0, 1, 0},
        {"loose wire to no terminal", lamp + Loose("", "电灯1"), 1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        ExperimentContents read = ReadExperimentText(c.text);
        EXPECT_EQ(read.components.Size(), c.components) << c.what;
        EXPECT_EQ(read.wires.Size(), c.wires) << c.what;
        EXPECT_EQ(read.looseWires.Size(), c.looseWires) << c.what;
        EXPECT_EQ(read.skippedRecords, c.skipped) << c.what;
        EXPECT_EQ(static_cast<int>(read.adjustedNotes.size()), c.adjusted) << c.what;
        EXPECT_FALSE(read.legacyFile) << c.what;
        if (c.colour >= 0 && read.wires.Size() > 0) {
            EXPECT_EQ(read.wires[1].colour, c.colour) << c.what;
        }
        // What was read is written back and read again unchanged.
        std::string again = SerializeExperimentText(read.components, read.wires, read.looseWires);
        ExperimentContents reread = ReadExperimentText(again);
        EXPECT_EQ(reread.skippedRecords, 0) << c.what;
        EXPECT_TRUE(reread.adjustedNotes.empty()) << c.what;
        EXPECT_EQ(SerializeExperimentText(reread.components, reread.wires, reread.looseWires), again) << c.what;
    }
}

TEST(FilesText, ClampedValuesAndTheNoticeShown) {
    std::string text = Record(With(With(Fields("多用表1", "多用表"), 3, "25"), 8, "1")) +
                       Record(Fields("电炉1", "电炉")) + Wire("多用表1∧", "多用表1∨", "");
    DialogScript script;
    InstallDialogScript(&script);
    ParseExperimentText(text);
    ASSERT_EQ(gComponents.Size(), 1);
    // State 25 is clamped to 20, and field 8, which was 1, becomes 84.
    EXPECT_EQ(gComponents[1].state, 20);
    EXPECT_EQ(gComponents[1].resistance, 84.0);
    EXPECT_EQ(gWires.Size(), 1);
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].title, "提示");
    // The skipped sentence and the adjusted sentence are joined by \r\n. Each adjusted value is
    // named as component, quantity and new value.
    EXPECT_EQ(script.calls[0].text,
              "实验文件中有1条记录无效（类别、名称、数值或导线端点不正确），已略去。\r\n"
              "实验文件中有2个数值超出允许范围，已改为最接近的允许值（多用表1的档位改为20，多用表1的欧姆调零改为84）。");
}

// Values beyond their quantity's bound come back to it, and number fields that hold no
// number take the kind's default; the notice says what each became (the first five).
TEST(FilesText, BoundsAndFieldsOfNoNumberAreToldWithTheirNewValues) {
    const std::string text =
        Record(With(With(Fields("电源1", "电源"), 7, "1e999"), 8, "")) +
        Record(With(Fields("电阻1", "电阻"), 8, "1e308")) +
        Record(With(With(Fields("变阻器1", "变阻器"), 3, "nan"), 8, "inf")) +
        Record(With(With(Fields("电灯1", "电灯"), 10, "12abc"), 9, "-1e100")) +
        Record(With(Fields("电动机1", "电动机"), 11, "1e200")) +
        Record(With(With(With(Fields("多用表1", "多用表"), 14, "x"), 5, "100"), 6, "200")) +
        Record(With(With(Fields("电阻2", "电阻"), 7, "1e300"), 3, "1e12"));
    DialogScript script;
    InstallDialogScript(&script);
    ParseExperimentText(text);
    ASSERT_EQ(gComponents.Size(), 7);
    EXPECT_EQ(gComponents[1].voltage, 1e77);
    EXPECT_EQ(gSourceEmf, 1e77);
    EXPECT_EQ(gComponents[1].resistance, 0);
    EXPECT_EQ(gComponents[2].resistance, 5e73);
    EXPECT_EQ(gComponents[3].state, 50);
    EXPECT_EQ(gComponents[3].resistance, 50);
    EXPECT_EQ(gComponents[4].ratedVoltage, 6);
    EXPECT_EQ(gComponents[4].ratedCurrent, -1e84);
    EXPECT_EQ(gComponents[5].ratedPower, 1e161);
    // With top 200 the default plus tip sits 348 below it: 200 + 348 = 548.
    EXPECT_EQ(gComponents[6].plusProbeY, 548);  // where a new multimeter's tip rests
    EXPECT_EQ(gComponents[7].voltage, 1e77);
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].title, "提示");
    EXPECT_EQ(script.calls[0].style, kStyleInformation);
    // Six values were adjusted, but the list names only the first five in record and field order,
    // so resistor 2's state (field 3) comes before its voltage (field 7), which is cut off with 等.
    // The five defaulted values all fit, so no 等 is added.
    EXPECT_EQ(script.calls[0].text,
              "实验文件中有6个数值超出允许范围，已改为最接近的允许值（电源1的电压改为1e+077，电阻1的电阻改为5e+073，"
              "电灯1的额定电流改为-1e+084，电动机1的额定功率改为1e+161，电阻2的状态改为2147483647等）。\r\n"
              "实验文件中有5个数值不是有效的数字，已改为默认值（电源1的内阻改为0，变阻器1的触点位置改为50，"
              "变阻器1的电阻改为50，电灯1的额定电压改为6，多用表1的正表笔纵坐标改为548）。");
    // What was read is written as it now stands, and reads back without a notice.
    const ExperimentContents again = ReadExperimentText(SerializeExperimentText());
    // With no arguments SerializeExperimentText writes the globals that ParseExperimentText just
    // filled.
    EXPECT_EQ(again.skippedRecords, 0);
    EXPECT_TRUE(again.adjustedNotes.empty() && again.defaultedNotes.empty());
}

// A field of no number takes what a new component has: a multimeter's probe tips rest where
// a new one's rest (each tip at its own place), brought within the coordinate limit at the
// canvas edges, and a wire is black whatever the wire tool's present colour. The notice
// names a wire by its place among the file's wire records, ordinary and loose alike,
// skipped ones included.
TEST(FilesText, FieldsOfNoNumberTakeWhatANewOneHas) {
    struct Tips {
        int left, top;
        int plusX, plusY, minusX, minusY;
    };
    // Default tips: plus at (left - 1, top + 348) and minus at (left + 77, top + 348), each
    // coordinate then clamped to ±kCoordinateLimit. In the second row plusY is limit - 200 + 348,
    // which clamps to the limit, and minusX clamps as well; in the third row plusX, -limit - 1,
    // clamps to -limit.
    const Tips tips[] = {
        {100, 0, 99, 348, 177, 348},
        {kCoordinateLimit, kCoordinateLimit - 200, kCoordinateLimit - 1, kCoordinateLimit, kCoordinateLimit,
         kCoordinateLimit},
        {-kCoordinateLimit, -kCoordinateLimit, -kCoordinateLimit, -kCoordinateLimit + 348, -kCoordinateLimit + 77,
         -kCoordinateLimit + 348},
    };
    for (const Tips& t : tips) {
        std::vector<std::string> f = With(With(Fields("多用表1", "多用表"), 5, std::to_string(t.left)), 6,
                                          std::to_string(t.top));
        for (size_t field = 13; field <= 16; ++field) f = With(f, field, "x");
        const ExperimentContents read = ReadExperimentText(Record(f));
        ASSERT_EQ(read.components.Size(), 1);
        const ComponentRecord& m = read.components[1];
        EXPECT_EQ(m.plusProbeX, t.plusX) << t.left;
        EXPECT_EQ(m.plusProbeY, t.plusY) << t.left;
        EXPECT_EQ(m.minusProbeX, t.minusX) << t.left;
        EXPECT_EQ(m.minusProbeY, t.minusY) << t.left;
        EXPECT_EQ(read.defaultedNotes.size(), 4u);
        EXPECT_TRUE(read.adjustedNotes.empty());
    }

    // The defaulted colour stays 0 whatever gWireColour holds.
    gWireColour = 255;  // the wire tool draws red
    // Wire records in order: 1 names 电灯7 and is skipped, 2 is loose, 3 has colour "x", and 4 is
    // loose with colour "y". The notice numbers them 3 and 4 because the skipped record counts
    // too.
    const std::string text = Record(Fields("电灯1", "电灯")) + Wire("电灯1∧", "电灯7∨") +
                             Loose("", "电灯1∨") + Wire("电灯1∧", "电灯1∨", "1|2┇", "x") +
                             Record({"电灯1∧", "", "5|6┇", "y"}, kLooseWireSeparator);
    const ExperimentContents read = ReadExperimentText(text);
    ASSERT_EQ(read.wires.Size(), 1);
    ASSERT_EQ(read.looseWires.Size(), 2);
    EXPECT_EQ(read.wires[1].colour, 0);
    EXPECT_EQ(read.looseWires[2].colour, 0);
    // ReadingNoticeText builds, from the contents alone, the same notice ParseExperimentText
    // shows.
    EXPECT_EQ(ReadingNoticeText(read),
              "实验文件中有1条记录无效（类别、名称、数值或导线端点不正确），已略去。\r\n"
              "实验文件中有2个数值不是有效的数字，已改为默认值（第3条导线的颜色改为0，第4条导线的颜色改为0）。");
}
