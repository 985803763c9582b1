// Every file the program saves opens again: what the reader takes at each of its limits,
// and whatever the program then makes of it through its own handlers, is written into a
// text that the reader takes whole (nothing skipped, changed or beyond the limits).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>

#include "editor/editor_fixture.h"
#include "files/experiment_text.h"
#include "panels/instrument_windows.h"
#include "panels/param_validation.h"
#include "platform/text.h"

using namespace editor_test;

namespace {

// Records of the text, written as the program writes them.
const std::string kLamp = "电灯1■电灯■0■0■0■0■0■10■0■6■0■假■0■0■0■0‖";  // ∧ snap (22, 96), ∨ (128, 96)
const std::string kResistor = "电阻1■电阻■0■0■100■200■0■100■0■0■0■假■0■0■0■0‖";  // ∧ snap (101, 212)

std::string Multimeter(const std::string& tips = "299■348■377■348", const std::string& values = "1■1■300■0■225■90") {
    return "多用表1■多用表■" + values + "■0■0■0■假■" + tips + "‖";
}

std::string Repeated(const std::string& record, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += record;
    return text;
}

const std::string kWire = "电灯1∧⊙电灯1∨⊙1|2┇3|4┇⊙0‖";
const std::string kLooseWire = "电灯1∧◎◎1|2┇3|4┇◎0‖";

std::string Contact(const std::string& probe, const std::string& terminal) {
    return "多用表1" + probe + "⊙" + terminal + "⊙⊙0‖";
}

// The canvases of the experiment area, and the opening of a text as the open command makes
// it (read, checked against the limits, put into the model, solved), without its dialog.
class FilesLimits : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        gCurrentTool = kToolSelect;
    }
    void TearDown() override {
        CloseMultimeterWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EditorTest::TearDown();
    }

    static void Open(const std::string& text) {
        const ExperimentContents read = ReadExperimentText(text);
        ASSERT_TRUE(FitsExperimentLimits(read));
        ASSERT_EQ(ReadingNoticeText(read), "");
        ApplyExperimentContents(read);
        SolveCircuit();
    }

    // The file that a save would write now opens again, whole.
    static void ExpectSavedFileOpens(const std::string& what) {
        const std::string saved = SerializeExperimentText();
        const ExperimentContents back = ReadExperimentText(saved);
        EXPECT_TRUE(FitsExperimentLimits(back)) << what;
        EXPECT_EQ(ReadingNoticeText(back), "") << what;
        EXPECT_EQ(SerializeExperimentText(back.components, back.wires, back.looseWires), saved) << what;
    }

    static ComponentRecord& M() { return gComponents[gMultimeterIndex]; }
    static void PickUp(int probe) {
        if (probe == 1) Press(M().plusProbeX + 20, M().plusProbeY - 20);
        else Press(M().minusProbeX - 20, M().minusProbeY - 20);
        ASSERT_EQ(gHeldProbe, probe);
    }
    static int Records() { return gWires.Size() + gLooseWires.Size(); }

    // The status and the hint box say what a solve of the wiring as it now stands says.
    static void ExpectStatusOfTheWiring(const std::string& what) {
        const std::string status = gLastStatus, hint = GetControlText("提示编辑框");
        SolveCircuit();
        EXPECT_EQ(status, gLastStatus) << what;
        EXPECT_EQ(hint, GetControlText("提示编辑框")) << what;
    }
};

}  // namespace

// Probe contacts come on top of the wires: at most 2 000 wires and loose wires, and at most
// 2 002 records in all, so that the two contacts still fit beside the most wires and a
// file of an earlier version, whose probes could pile contacts up, opens as before.
TEST(FilesLimitsOfWires, ContactsComeOnTopOfTheWires) {
    struct Case {
        const char* what;
        int wires, looseWires, contacts;
        bool fits;
    };
    const Case cases[] = {
        {"2 000 wires and both probes' contacts", 1000, 1000, 2, true},
        {"2 001 wires", 1000, 1001, 0, false},
        {"2 002 wires", kMaxWires + kMaxProbeContacts, 0, 0, false},
        {"a third contact beside 2 000 wires", kMaxWires, 0, 3, false},
        {"contacts piled up beside fewer wires", 1990, 0, 12, true},
    };
    for (const Case& c : cases) {
        std::string text = kLamp + Multimeter() + Repeated(kWire, c.wires);
        for (int k = 1; k <= c.contacts; ++k) text += Contact(k % 2 ? "∧" : "∨", "电灯1∧");
        text += Repeated(kLooseWire, c.looseWires);
        const ExperimentContents read = ReadExperimentText(text);
        ASSERT_EQ(read.wires.Size() + read.looseWires.Size(), c.wires + c.looseWires + c.contacts) << c.what;
        EXPECT_EQ(FitsExperimentLimits(read), c.fits) << c.what;
    }
}

// At the limit the probes still touch and move on without adding a record beyond what a
// file holds; where a probe would add one (a handover left the other with two equal
// records, or a file's probe holds two terminals) it comes down touching nothing, with the
// wire tool's message, and the reading follows what the handover changed.
TEST_F(FilesLimits, ProbesAtTheWireLimit) {
    // The ohmmeter, whose reading tells tips on one point from a tip touching nothing.
    Open(kLamp + kResistor + Multimeter("299■348■377■348", "4■1■300■0■225■90") + Repeated(kWire, kMaxWires));
    PickUp(1);
    Press(22, 96);  // ∧ on 电灯1∧
    PickUp(2);
    Press(128, 96);  // ∨ on 电灯1∨
    EXPECT_EQ(Records(), kMaxWires + kMaxProbeContacts);
    ExpectSavedFileOpens("both probes touching");
    PickUp(2);
    Press(32, 106);  // ∨ beside ∧ on 电灯1∧: the tips coincide
    PickUp(1);
    Press(128, 96);  // ∧ leaves for 电灯1∨, handing 电灯1∧ over to ∨, which then holds it twice
    EXPECT_EQ(Records(), kMaxWires + kMaxProbeContacts);
    EXPECT_EQ(M().plusProbeX, 128);
    EXPECT_EQ(gHeldProbe, 0);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kWireLimitRefusal);
    ExpectStatusOfTheWiring("after a handover");
    EXPECT_TRUE(ContainsText(gLastStatus, "某端空接")) << gLastStatus;
    ExpectSavedFileOpens("after a handover");
    PickUp(1);
    Press(22, 96);  // ∧ onto the tip of ∨, which would add the record joining them
    EXPECT_EQ(Records(), kMaxWires + kMaxProbeContacts);
    EXPECT_EQ(M().plusProbeX, 22);
    EXPECT_EQ(gHeldProbe, 0);
    ExpectSavedFileOpens("a probe put down on the other");
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].text, kWireLimitRefusal);
    gCurrentTool = kToolWire;
    Press(101, 212);
    EXPECT_EQ(Records(), kMaxWires + kMaxProbeContacts) << "no wire beyond the limit";
    ASSERT_EQ(dialogs.calls.size(), 3u);
    EXPECT_EQ(dialogs.calls[2].text, kWireLimitRefusal);

    // Probe ∨ holds 电灯1∧ four times, as repeated handovers leave it, at the limit: probe ∧
    // comes down touching nothing; lifting ∨ takes all four.
    InitGlobals();
    dialogs.calls.clear();
    gCurrentTool = kToolSelect;
    Open(kLamp + kResistor + Multimeter() + Repeated(kWire, kMaxWires - 2) +
         Repeated(Contact("∨", "电灯1∧"), 4));
    PickUp(1);
    Press(128, 96);
    EXPECT_EQ(Records(), kMaxWires + kMaxProbeContacts);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    ExpectSavedFileOpens("copies of a contact");
    PickUp(2);
    Press(450, 420);
    EXPECT_EQ(Records(), kMaxWires - 2);
    PickUp(1);
    Press(128, 96);
    ASSERT_EQ(gWires.Size(), kMaxWires - 1);
    EXPECT_EQ(gWires.Last().endB, "电灯1∨");
    ExpectSavedFileOpens("the copies lifted");

    // Probe ∧ holds two terminals, as where terminals of two components meet at one point.
    InitGlobals();
    dialogs.calls.clear();
    Open(kLamp + kResistor + Multimeter() + Repeated(kWire, kMaxWires) + Contact("∧", "电灯1∧") +
         Contact("∧", "电灯1∨"));
    PickUp(2);
    Press(101, 212);
    EXPECT_EQ(Records(), kMaxWires + kMaxProbeContacts);
    EXPECT_EQ(M().minusProbeX, 101);
    EXPECT_EQ(gHeldProbe, 0);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, kWireLimitRefusal);
    ExpectSavedFileOpens("a probe refused at the limit");
    PickUp(1);
    Press(218, 210);  // ∧ lifts both its contacts and touches 电阻1∨
    EXPECT_EQ(Records(), kMaxWires + 1);
    ExpectSavedFileOpens("the probe holding two terminals moved");
}

// The largest serial a name may carry (999999999), and the most components: a file that
// reaches them opens, places up to them and no further, and what it places reads back.
TEST_F(FilesLimits, SerialsAndComponentsAtTheirLargest) {
    Open("电阻999999998■电阻■0■0■0■0■0■10■0■0■0■假■0■0■0■0‖"
         "理想电流表999999998■双流表■0■0■0■200■0■0■3■0■0■假■0■0■0■0‖"
         "电压表999999998■单压表■0■0■200■200■0■1000■0■15■0■假■0■0■0■0‖"
         "电灯999999999■电灯■0■0■200■0■0■10■0■6■0■假■0■0■0■0‖");
    for (const char* tool : {"电阻", "双流表", "双压表", "单流计"}) {
        gCurrentTool = tool;
        Press(300, 300);
    }
    ASSERT_EQ(gComponents.Size(), 8);
    EXPECT_EQ(gComponents[5].name, "电阻999999999");
    EXPECT_EQ(gComponents[6].name, "理想电流表999999999");
    EXPECT_EQ(gComponents[7].name, "理想电压表999999999");
    EXPECT_EQ(gComponents[8].name, "理想电流计1");
    for (const char* tool : {"电阻", "双流表", "双压表", "电灯"}) {
        gCurrentTool = tool;
        Press(300, 300);
    }
    EXPECT_EQ(gComponents.Size(), 8);
    EXPECT_EQ(dialogs.calls.size(), 4u);
    ExpectSavedFileOpens("serials used up");

    InitGlobals();
    std::string full;
    for (int k = 1; k <= kMaxComponents; ++k)
        full += "开关" + std::to_string(k) + "■开关■0■0■0■0■0■0■0■0■0■假■0■0■0■0‖";
    Open(full);
    gCurrentTool = "电阻";
    Press(300, 300);
    EXPECT_EQ(gComponents.Size(), kMaxComponents);
    ExpectSavedFileOpens("components at their limit");
}

// Positions at the coordinate limit stay within it when the program moves them by a
// displacement: the vertices of a dragged component's wires (a wire of one vertex among
// them), and probe tips lifted off a dragged component or by the ohmmeter's pass.
TEST_F(FilesLimits, CoordinatesAtTheLimit) {
    // The tips rest on one point: the first contact lifts both apart, the second its probe
    // alone, in either order.
    const std::string plus = Contact("∧", "电灯1∨"), minus = Contact("∨", "电灯1∨");
    for (const bool plusFirst : {true, false}) {
        InitGlobals();
        gCurrentTool = kToolSelect;
        Open(kLamp + "电灯2■电灯■0■0■200■0■0■10■0■6■0■假■0■0■0■0‖" +
             Multimeter("-16000■-16000■-16000■-16000") + "电灯1∧⊙电灯1∨⊙22|96┇16000|16000┇128|96┇⊙0‖" +
             "电灯1∨⊙电灯2∧⊙128|96┇16000|16000┇222|96┇⊙0‖" + "电灯2∨⊙电灯1∧⊙328|96┇16000|16000┇22|96┇⊙0‖" +
             "电灯1∨⊙电灯2∨⊙16000|16000┇⊙0‖" + (plusFirst ? plus + minus : minus + plus) +
             "电灯1∧◎◎22|96┇16000|16000┇◎0‖");
        const char* what =
            plusFirst ? "a drag, the plus probe's contact first" : "a drag, the minus probe's contact first";
        Press(70, 40);  // the body of 电灯1
        Move(110, 80);
        Release(110, 80);
        ASSERT_EQ(gComponents[1].left, 40) << what;
        EXPECT_EQ(gWires.Size(), 4) << "the probes were lifted off";
        EXPECT_EQ(gWires[1].path, "62|136┇16000|16000┇168|136┇") << what;
        EXPECT_EQ(gWires[4].path, "16000|16000┇") << what;
        EXPECT_EQ(M().plusProbeY, -kCoordinateLimit) << what;
        EXPECT_EQ(M().minusProbeY, -kCoordinateLimit) << what;
        ExpectSavedFileOpens(what);
    }

    // Both probes on the source with the ohmmeter: opening solves, and the pass lifts them.
    InitGlobals();
    Open("电源1■电源■0■0■0■0■6■0■0■0■0■假■0■0■0■0‖" + Multimeter("21■-16000■54■-16000", "4■1■300■0■225■90") +
         Contact("∧", "电源1∧") + Contact("∨", "电源1∨"));
    EXPECT_TRUE(gWires.Empty()) << "the pass lifted the probes";
    EXPECT_EQ(M().plusProbeY, -kCoordinateLimit);
    ExpectSavedFileOpens("the ohmmeter's pass");
}

// Values read between a knob's steps, and values typed at their bounds: the program's edits
// keep each within what the reader takes.
TEST_F(FilesLimits, KnobsAndRatedValuesAtTheirBounds) {
    struct Knobs {
        const char* zeroAngle;
        const char* fullScale;
        int pressY;  // upper or lower half of both knobs
    };
    for (const Knobs& k : {Knobs{"230.9", "95.9", 0}, Knobs{"219.1", "84.1", 1}}) {
        InitGlobals();
        Open(Multimeter("299■348■377■348", std::string("1■1■300■0■") + k.zeroAngle + "■" + k.fullScale));
        SetControlChecked("单选框_选择", true);
        OnCanvasRightUp(350, 100, 0);
        ASSERT_EQ(gMultimeterWindowOpen, 1);
        OnMultimeterPanelPressed(335, k.pressY ? 371 : 360, 0);  // ohm knob
        OnMultimeterPanelPressed(207, k.pressY ? 295 : 280, 0);  // zero knob
        EXPECT_EQ(M().resistance, k.pressY ? 84 : 96) << k.fullScale;
        EXPECT_EQ(M().voltage, k.pressY ? 219 : 231) << k.zeroAngle;
        ExpectSavedFileOpens(k.zeroAngle);
        CloseMultimeterWindow();
    }

    // Typed values at their bounds, written with 13 digits; a motor's resistance from its
    // rated values at the bound, or none at all where the square of a file's rated voltage
    // is 0: what the dialog takes is what the reader takes back.
    struct Edit {
        std::string record;
        const char* operation;
        const char* typed;
    };
    const std::string motor = "电动机1■电动机■0■0■0■0■0■18■0■1e+077■2■假■0■0■0■0‖";
    const Edit edits[] = {
        {"电动机1■电动机■0■0■0■0■0■18■0■1e-200■2■假■0■0■0■0‖", kOpRatedPower, "1"},
        {motor, kOpRatedPower, "2e80"},
        {motor, kOpRatedPower, "1.999999999999e80"},
        {motor, kOpRatedPower, "2.0000000000001e80"},
        {"电阻1■电阻■0■0■0■0■0■10■0■0■0■假■0■0■0■0‖", kOpResistance, "4.99999999999999999e73"},
        {"电源1■电源■0■0■0■0■6■0■0■0■0■假■0■0■0■0‖", kOpSourceVoltage, "9.9999999999999999e76"},
        {"电流表1■单流表■0■0■0■0■0■1■1■0■0■假■0■0■0■0‖", kOpRatedCurrent, "9.99999999999996e83"},
    };
    for (const Edit& e : edits) {
        InitGlobals();
        Open(e.record);
        ShowComponentSettings(1);
        const std::string name = gComponents[1].name;
        ApplyParamOutcome(RefuseUnstorable(ValidateParam(e.operation, e.typed, name, name), gComponents[1]));
        ExpectSavedFileOpens(e.typed);
    }
}
