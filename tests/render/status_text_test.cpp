// The readings of the meters in the status text after a solve.
#include <gtest/gtest.h>

#include "app/model.h"
#include "app/services.h"
#include "render/status_text.h"

namespace {

// Builds a meter record whose kind picks the fields it fills: the two voltmeter kinds take the
// reading and range as voltageReading and ratedVoltage, and every other kind takes them as
// currentReading and ratedCurrent. inCircuit defaults to 1, so a meter counts as inside the solved
// circuit unless a case passes 0.
ComponentRecord Meter(const char* name, const char* kind, double reading, double range,
                      int inCircuit = 1) {
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    bool volts = std::string(kind) == "单压表" || std::string(kind) == "双压表";
    (volts ? c.voltageReading : c.currentReading) = reading;
    (volts ? c.ratedVoltage : c.ratedCurrent) = range;
    c.inSolvedCircuit = inCircuit;
    return c;
}

// Appends to gWires a connection between two terminal names; in the group test this alone turns
// 电压表2 from silent into the "outside the circuit" message.
void Wire(const std::string& a, const std::string& b) {
    WireRecord w;
    w.endA = a;
    w.endB = b;
    w.path = "1|1┇2|2┇";
    gWires.Append(w);
}

// Worked cases: 0.1 + 0.2 prints as 0.3, while -5e-8 is small enough to print as a plain reading
// rather than the polarity message. A reading equal to its range (3 against 3) is shown, but
// 3.0000002 or 15.0000002 is over. Galvanometer overshoot is worded without 了 when negative and
// with it when positive. A leading 理想 is dropped from the printed name.
TEST(RenderMeterStatus, PieceByKindAndCase) {
    const double inf = 91929394959.0;
    struct Case {
        ComponentRecord meter;
        bool wired;
        const char* piece;
    } cases[] = {
        {Meter("电压表1", "单压表", 3, 15), false, "   电压表1两端实际电压为3伏特"},
        {Meter("电压表1", "双压表", 0.1 + 0.2, 3), false, "   电压表1两端实际电压为0.3伏特"},
        {Meter("电压表1", "单压表", -0.5, 15), false, "   电压表1负极电势大于正极电势，无法测出电压值！"},
        {Meter("电压表1", "单压表", -5e-8, 15), false, "   电压表1两端实际电压为-5e-008伏特"},
        {Meter("电压表1", "单压表", 15.0000002, 15), false, "   电压表1两端电压超出了测量范围！"},
        {Meter("理想电流表2", "单流表", 0.5, 3), false, "   电流表2实际电流为0.5安培"},
        {Meter("电流表2", "双流表", 0.00005, 0.6), false, "   电流表2实际电流为5e-005安培"},
        {Meter("电流表2", "单流表", 3, 3), false, "   电流表2实际电流为3安培"},
        {Meter("电流表2", "单流表", 3.0000002, 3), false, "   电流表2实际电流超出了测量范围！"},
        {Meter("电流表2", "单流表", inf, 3), false, "   电流表2实际电流超出了测量范围！"},
        {Meter("电流表2", "双流表", -0.1, 3), false,
         "   电流表2的电流方向与默认方向相反，无法测出电流值！"},
        {Meter("电流计1", "单流计", -0.0005, 0.001), false, "   电流计1实际电流为-0.0005安培"},
        {Meter("电流计1", "单流计", -0.0012, 0.001), false, "   电流计1实际电流超出测量范围！"},
        {Meter("电流计1", "单流计", -inf, 0.001), false, "   电流计1实际电流超出测量范围！"},
        {Meter("电流计1", "单流计", 0.0012, 0.001), false, "   电流计1实际电流超出了测量范围！"},
        {Meter("电流计1", "单流计", inf, 0.001), false, "   电流计1实际电流超出了测量范围！"},
        {Meter("理想电压表3", "单压表", 2, 15, 0), true, "   电压表3某端空接或者与无效电路连接。"},
        {Meter("电流计1", "单流计", 2, 15, 0), false, ""},
        {Meter("电阻1", "电阻", 2, 15), true, ""},
    };
    // The expected piece is streamed so that a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(MeterStatusPiece(c.meter, c.wired), c.piece) << c.piece;
}

// The default measuredResistance is the value the state-6 case prints as 无穷大; each case replaces
// it.
ComponentRecord Multimeter(int state, int inCircuit = 1) {
    ComponentRecord m;
    m.name = "多用表1";
    m.kind = "多用表";
    m.state = state;
    m.inSolvedCircuit = inCircuit;
    m.measuredResistance = 91929394959.0;
    return m;
}

// From the cases, states 2 and 6 report resistance, 12 and 16 voltage, and 17, 19 and 20 current,
// while 1, 9 and 21 say nothing. State 16 overflows at 2.5000002 and state 12 still shows 499. Out
// of the circuit, 14 and 18 give the dangling-or-invalid message, 3 gives only 某端空接, and 1 and 8
// give nothing. An unwired meter gives nothing at all.
TEST(RenderMeterStatus, MultimeterMessageBySelectorPosition) {
    struct Case {
        int state, inCircuit;
        bool wired;
        double volts, amps, ohms;
        const char* text;
    } cases[] = {
        {2, 1, true, 0, 0, 150, "   多用表1两表笔之间元件的实际电阻为：150欧姆"},
        {6, 1, true, 0, 0, 91929394959.0, "   多用表1两表笔之间元件的实际电阻为无穷大"},
        {16, 1, true, 1.5, 0, 0, "   多用表1两端实际电压为1.5伏特"},
        {16, 1, true, 2.5000002, 0, 0, "   多用表1两端电压超出了当前档位测量范围！"},
        {12, 1, true, 499, 0, 0, "   多用表1两端实际电压为499伏特"},
        {12, 1, true, -1, 0, 0, "   多用表1负极电势大于正极电势，无法测出电压值！"},
        {17, 1, true, 0, 0.0005, 0, "   多用表1实际电流为0.0005安培"},
        {17, 1, true, 0, 0.002, 0, "   多用表1实际电流超出了当前档位测量范围！"},
        {20, 1, true, 0, 1, 0, "   多用表1实际电流为1安培"},
        {20, 1, true, 0, 91929394959.0, 0, "   多用表1实际电流超出了当前档位测量范围！"},
        {19, 1, true, 0, -0.01, 0, "   多用表1的电流方向与默认方向相反，无法测出电流值！"},
        {1, 1, true, 5, 5, 5, ""},
        {9, 1, true, 5, 5, 5, ""},
        {21, 1, true, 5, 5, 5, ""},
        {14, 0, true, 0, 0, 0, "   多用表1某端空接或者与无效电路连接。"},
        {18, 0, true, 0, 0, 0, "   多用表1某端空接或者与无效电路连接。"},
        {3, 0, true, 0, 0, 0, "   多用表1某端空接。"},
        {1, 0, true, 0, 0, 0, ""},
        {8, 0, true, 0, 0, 0, ""},
        {14, 0, false, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        ComponentRecord m = Multimeter(c.state, c.inCircuit);
        m.voltageReading = c.volts;
        m.currentReading = c.amps;
        m.measuredResistance = c.ohms;
        EXPECT_EQ(MultimeterStatusPiece(m, c.wired), c.text) << "state " << c.state;
    }
}

// Pieces follow the solver message in fixed groups: voltmeters first, then galvanometers, then
// ammeters, whatever the order in gComponents.
TEST(RenderMeterStatus, GroupsInOrderAfterTheSolverMessage) {
    // Ammeters placed first still come after the voltmeters; galvanometers between.
    gComponents.Append(Meter("理想电流表1", "单流表", 0.5, 3));
    gComponents.Append(Meter("电流计1", "单流计", 0.0001, 0.001));
    gComponents.Append(Meter("电压表1", "单压表", 3, 15));
    gComponents.Append(Meter("电压表2", "双压表", 1, 3, 0));  // wired, outside the circuit
    gComponents.Append(Meter("电流表3", "双流表", 1, 3, 0));  // no wire: says nothing
    // Without this wire 电压表2 would say nothing, like 电流表3.
    Wire("电压表2∧", "电源1∨");
    EXPECT_EQ(StatusWithMeterReadings(" 提示：电路畅通。"),
              " 提示：电路畅通。   电压表1两端实际电压为3伏特"
              "   电压表2某端空接或者与无效电路连接。"
              "   电流计1实际电流为0.0001安培"
              "   电流表1实际电流为0.5安培");
}

// A message that already holds 提示 or 错误 gets no prefix; otherwise 提示： is put before the whole
// text.
TEST(RenderMeterStatus, PrefixRule) {
    // The multimeter alone, without a solver message: the prefix is added.
    ComponentRecord m = Multimeter(4);
    m.measuredResistance = 10;
    gComponents.Append(m);
    gMultimeterIndex = 1;
    EXPECT_EQ(StatusWithMeterReadings(""), "提示：   多用表1两表笔之间元件的实际电阻为：10欧姆");
    // A short circuit message keeps its own "错误：" and gets no prefix.
    EXPECT_EQ(StatusWithMeterReadings("错误：电源被短路！"),
              "错误：电源被短路！   多用表1两表笔之间元件的实际电阻为：10欧姆");
    // Nothing to say: stays empty.
    gComponents[1].state = 1;
    EXPECT_EQ(StatusWithMeterReadings(""), "");
    // A multimeter index naming no component is left alone.
    gMultimeterIndex = 5;
    // Here the prefix still goes before a bare message, even though no multimeter piece follows
    // it.
    EXPECT_EQ(StatusWithMeterReadings("x"), "提示：x");
}

// An out-of-circuit multimeter on state 14 stays silent until some wire names one of its
// terminals. Here the wire has an empty path, like the probe contacts in the redraw tests.
TEST(RenderMeterStatus, UnsolvedMultimeterReadsItsWiresAndProbeContacts) {
    gComponents.Append(Multimeter(14, 0));
    gMultimeterIndex = 1;
    EXPECT_EQ(StatusWithMeterReadings(""), "");
    WireRecord contact;
    contact.endA = "多用表1∧";
    contact.endB = "电阻1∨";
    gWires.Append(contact);
    EXPECT_EQ(StatusWithMeterReadings(""), "提示：   多用表1某端空接或者与无效电路连接。");
}

// ComponentReadingText takes a 1-based index into gComponents and returns that component's piece
// from gLastStatus, without the leading spaces. Index 0, the resistor, and index 5 past the end
// all give an empty string.
TEST(RenderMeterStatus, EachComponentKeepsItsPieceWhileTheStatusStands) {
    gComponents.Append(Meter("理想电流表1", "单流表", 0.5, 3));
    ComponentRecord resistor;
    resistor.name = "电阻1";
    resistor.kind = "电阻";
    gComponents.Append(resistor);
    gComponents.Append(Meter("电压表2", "双压表", 1, 3, 0));
    Wire("电压表2∧", "电阻1∨");
    ComponentRecord m = Multimeter(4);
    m.measuredResistance = 10;
    gComponents.Append(m);
    gMultimeterIndex = 4;
    gLastStatus = StatusWithMeterReadings(" 提示：电路畅通。");
    const char* const pieces[] = {"", "电流表1实际电流为0.5安培", "", "电压表2某端空接或者与无效电路连接。",
                                  "多用表1两表笔之间元件的实际电阻为：10欧姆", ""};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(ComponentReadingText(i), pieces[i]) << i;
    // A redraw without a solve leaves the hint box, and so the pieces, as they were.
    gWires.Clear();
    // Recomputing would now find 电压表2 unwired and silent, so the unchanged piece shows it is read
    // back from the stored status.
    EXPECT_EQ(ComponentReadingText(3), pieces[3]);
    // A solve beyond the method composes nothing: no component has a piece.
    gLastStatus = " 提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
    // Indices 1 to 4 cover both meters, the resistor and the multimeter.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(ComponentReadingText(i), "") << i;
}

}  // namespace
