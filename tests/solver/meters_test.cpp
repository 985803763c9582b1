// Ideal ammeters, ideal voltmeters, the multimeter at its ranges and the ohmmeter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/model_queries.h"
#include "app/services.h"
#include "nodal.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "solver_test_util.h"

namespace {
// Status prefix of a solve that found a closed path; tests check it with StartsWith or an
// equal-length substring.
constexpr const char* kFlowing = " 提示：电路畅通。";

// The component gets r as its value, and the EMF and internal resistance also go into the globals
// the solver reads.
void AddSource(double emf, double r) {
    AddComponent("电源1", kKindSource, r);
    gSourceEmf = emf;
    gSourceInternalResistance = r;
}

// The index from FindComponentByName is used directly, so the name must exist.
ComponentRecord& Meter(const std::string& name) { return gComponents[FindComponentByName(name)]; }

// Records the multimeter as the last component, so it must be added after everything before it.
// The probe heights 300 and 310 are what the source test later sees lifted to 275 and 285.
ComponentRecord& AddMultimeter(int state) {
    ComponentRecord& m = AddComponent("多用表1", kKindMultimeter, 0, state);
    m.plusProbeY = 300;
    m.minusProbeY = 310;
    gMultimeterIndex = gComponents.Size();
    return m;
}

// Wires terminals in pairs: {a, b, c, d} gives wires a-b and c-d, not b-c. An odd last terminal is
// ignored.
void Chain(std::initializer_list<const char*> terminals) {
    std::vector<const char*> t(terminals);
    for (size_t k = 0; k + 1 < t.size(); k += 2) AddWire(t[k], t[k + 1]);
}
}  // namespace

TEST(SolverIdealAmmeter, ReadingsInLoopsAndBranches) {
    struct Case {
        const char* what;
        void (*build)();
        std::vector<std::pair<const char*, double>> readings;
    };
    const Case cases[] = {
        {"towards the source's ∧",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddComponent("理想电流表1", kKindAmmeter);
             Chain({"电源1∧", "理想电流表1∧", "理想电流表1∨", "电阻1∧", "电阻1∨", "电源1∨"});
         },
         {{"理想电流表1", 1.5}}},
        {"the other way round",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddComponent("理想电流表1", kKindAmmeter);
             Chain({"电源1∧", "理想电流表1∨", "理想电流表1∧", "电阻1∧", "电阻1∨", "电源1∨"});
         },
         {{"理想电流表1", -1.5}}},
        {"two in series, each by its orientation",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddComponent("理想电流表1", kKindAmmeter);
             AddComponent("理想电流计2", kKindGalvanometer);
             Chain({"电源1∧", "电阻1∧", "电阻1∨", "理想电流表1∧", "理想电流表1∨", "理想电流计2∨",
                    "理想电流计2∧", "电源1∨"});
         },
         {{"理想电流表1", 1.5}, {"理想电流计2", -1.5}}},
        {"two in parallel share equally",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddComponent("理想电流表1", kKindAmmeter);
             AddComponent("理想电流表2", kKindAmmeter);
             Chain({"电源1∧", "电阻1∧", "电阻1∨", "理想电流表1∧", "电阻1∨", "理想电流表2∧",
                    "理想电流表1∨", "电源1∨", "理想电流表2∨", "电源1∨"});
         },
         {{"理想电流表1", 0.75}, {"理想电流表2", 0.75}}},
        {"three branches, one of two meters in series",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             for (const char* n : {"理想电流表1", "理想电流表2", "理想电流表3", "理想电流表4"})
                 AddComponent(n, kKindAmmeter);
             Chain({"电源1∧", "电阻1∧", "电阻1∨", "理想电流表1∧", "电阻1∨", "理想电流表2∧",
                    "电阻1∨", "理想电流表3∧", "理想电流表3∨", "理想电流表4∧", "理想电流表1∨", "电源1∨",
                    "理想电流表2∨", "电源1∨", "理想电流表4∨", "电源1∨"});
         },
         {{"理想电流表1", 0.5}, {"理想电流表2", 0.5}, {"理想电流表3", 0.5}, {"理想电流表4", 0.5}}},
        {"the multimeter at a current range",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             // State 18 is a current range, so the multimeter takes its reading here like an ideal
             // ammeter.
             AddMultimeter(18);
             Chain({"电源1∧", "多用表1∧", "多用表1∨", "电阻1∧", "电阻1∨", "电源1∨"});
         },
         {{"多用表1", 1.5}}},
    };
    // Each case starts from InitGlobals, so no component or wire leaks from one case into the
    // next.
    for (const Case& c : cases) {
        InitGlobals();
        AddSource(6, 0);
        c.build();
        SolveCircuit();
        EXPECT_TRUE(StartsWith(gLastStatus, kFlowing)) << c.what;
        for (auto& [name, reading] : c.readings) {
            EXPECT_NEAR(Meter(name).currentReading, reading, 1e-12) << c.what << " " << name;
            EXPECT_EQ(Meter(name).inSolvedCircuit, 1) << c.what << " " << name;
        }
    }
}

// The pass removes a shorted ideal element before it sums anything: the meter gets no
// reading and stays out of the solved circuit (reading 0, inSolvedCircuit 0).
TEST(SolverIdealAmmeter, WireAcrossTheMeterLeavesItOut) {
    // The last pair of the chain puts a wire straight from the meter's ∧ to its ∨.
    AddSource(6, 0);
    AddComponent("电阻1", kKindResistor, 4);
    AddComponent("理想电流表1", kKindAmmeter);
    Chain({"电源1∧", "理想电流表1∧", "理想电流表1∨", "电阻1∧", "电阻1∨", "电源1∨",
           "理想电流表1∧", "理想电流表1∨"});
    SolveCircuit();
    EXPECT_EQ(Meter("理想电流表1").currentReading, 0.0);
    EXPECT_EQ(Meter("理想电流表1").inSolvedCircuit, 0);
}

// Both ammeters join the source's ∧ to its ∨ directly, so the source is shorted. Each meter is
// expected to carry the infinite current whole rather than a share of it.
TEST(SolverIdealAmmeter, InfiniteCurrentIsPassedOnWhole) {
    AddSource(6, 0);
    AddComponent("理想电流表1", kKindAmmeter);
    AddComponent("理想电流表2", kKindAmmeter);
    Chain({"电源1∧", "理想电流表1∧", "电源1∧", "理想电流表2∧", "理想电流表1∨", "电源1∨",
           "理想电流表2∨", "电源1∨"});
    SolveCircuit();
    EXPECT_TRUE(StartsWith(gLastStatus, " 错误：电源正负极短接！"));
    EXPECT_EQ(Meter("理想电流表1").currentReading, kInfinity);
    EXPECT_EQ(Meter("理想电流表2").currentReading, kInfinity);
}

// 1 Ω inside plus 2 Ω plus 3 Ω gives 1 A, so 3 V across 电阻2. The second voltmeter's ∨ is wired to
// nothing.
TEST(SolverIdealVoltmeter, Readings) {
    // Across a resistor of the solved loop.
    AddSource(6, 1);
    AddComponent("电阻1", kKindResistor, 2);
    AddComponent("电阻2", kKindResistor, 3);
    AddComponent("理想电压表1", kKindVoltmeter);
    AddComponent("理想电压表2", kKindVoltmeter);
    Chain({"电源1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "电源1∨", "理想电压表1∧", "电阻2∧",
           "理想电压表1∨", "电阻2∨", "理想电压表2∧", "电阻1∧"});
    SolveCircuit();
    EXPECT_NEAR(Meter("理想电压表1").voltageReading, 3.0, 1e-12);
    EXPECT_EQ(Meter("理想电压表1").inSolvedCircuit, 1);
    // One terminal on nothing: no reading.
    EXPECT_EQ(Meter("理想电压表2").voltageReading, 0.0);
    EXPECT_EQ(Meter("理想电压表2").inSolvedCircuit, 0);

    // Across the open switch of a loop: the lamp carries nothing, the meter reads the EMF.
    InitGlobals();
    // State 0 leaves the switch open, so no current flows. The lamp then drops nothing, and both
    // sides of the switch sit at the source's ends, giving a reading of the full 6 V.
    AddSource(6, 1);
    AddComponent("开关1", kKindSwitch, 0, 0);
    ComponentRecord& lamp = AddComponent("电灯1", kKindLamp, 10);
    lamp.ratedVoltage = 6;
    AddMultimeter(13);
    Chain({"电源1∧", "开关1∧", "开关1∨", "电灯1∧", "电灯1∨", "电源1∨", "多用表1∧", "开关1∧",
           "多用表1∨", "开关1∨"});
    SolveCircuit();
    EXPECT_TRUE(StartsWith(gLastStatus, " 提示：电源没有形成回路。"));
    EXPECT_NEAR(Meter("多用表1").voltageReading, 6.0, 1e-12);
    EXPECT_EQ(Meter("多用表1").inSolvedCircuit, 1);
}

// The multimeter at the ends of its voltage ranges (12, and 16 for 2.5 V) reads across a
// resistor, and at the ends of its current ranges (17, 20) in series.
TEST(SolverMultimeter, VoltageAndCurrentRangesInsideASolve) {
    struct Case {
        int state;
        bool across;
    };
    // Same loop as above: 1 A through 1 + 2 + 3 Ω, so the meter reads 3 V across 电阻2, or 1 A in
    // series.
    for (const Case& c : {Case{12, true}, Case{16, true}, Case{17, false}, Case{20, false}}) {
        InitGlobals();
        AddSource(6, 1);
        AddComponent("电阻1", kKindResistor, 2);
        AddComponent("电阻2", kKindResistor, 3);
        AddMultimeter(c.state);
        if (c.across)
            Chain({"电源1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "电源1∨", "多用表1∧", "电阻2∧",
                   "多用表1∨", "电阻2∨"});
        else
            Chain({"电源1∧", "电阻1∧", "电阻1∨", "多用表1∧", "多用表1∨", "电阻2∧", "电阻2∨", "电源1∨"});
        SolveCircuit();
        const ComponentRecord& m = Meter("多用表1");
        EXPECT_EQ(m.inSolvedCircuit, 1) << c.state;
        if (c.across) {
            EXPECT_NEAR(m.voltageReading, 3.0, 1e-12) << c.state;
        } else {
            EXPECT_NEAR(m.currentReading, 1.0, 1e-12) << c.state;
        }
        EXPECT_EQ(gLastStatus.substr(0, std::string(kFlowing).size()), kFlowing) << c.state;
    }
}

// A voltmeter from the main circuit into the network the ohmmeter drives: the two passes
// have their own potentials, joined at the node they share.
TEST(SolverIdealVoltmeter, AcrossTheMainCircuitAndTheOhmmetersNetwork) {
    // Main loop: 2 Ω + 4 Ω on 6 V carries 1 A, putting 电阻1∨ 4 V above the source's ∨. 电阻3 shares
    // that ∨ node and is driven by the ohmmeter at 1.5 V through 120 Ω, which gives 0.0125 A and
    // 1.25 V across it.
    AddSource(6, 0);
    AddComponent("电阻1", kKindResistor, 2);
    AddComponent("电阻2", kKindResistor, 4);
    AddComponent("电阻3", kKindResistor, 100);
    AddComponent("理想电压表1", kKindVoltmeter);
    AddMultimeter(6);  // 1.5 V behind 20 ohms
    Chain({"电源1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "电源1∨", "多用表1∧", "电阻3∧", "多用表1∨",
           "电阻3∨", "电阻3∨", "电源1∨", "理想电压表1∧", "电阻1∨", "理想电压表1∨", "电阻3∧"});
    SolveCircuit();
    EXPECT_NEAR(Meter("多用表1").measuredResistance, 100, 1e-9);
    // 4 V above the shared node on one side; the ohmmeter's 1.25 V across 电阻3 puts its
    // other end 1.25 V below that node.
    EXPECT_EQ(Meter("理想电压表1").inSolvedCircuit, 1);
    EXPECT_NEAR(Meter("理想电压表1").voltageReading, 4 + 1.25, 1e-12);
}

// For each range the case fixes the reading, the ∨ potential and the current of the multimeter's
// result. At position 6 with 100 Ω: 1.5 / 120 = 0.0125 A and 1.25 V. At position 2: 9 / 200100 A,
// with 100 Ω of it seen at the ∨. For the rheostat, state 30 of 50 Ω leaves 15 Ω in its left part,
// so 1.5 / 35 A.
TEST(SolverOhmmeter, ReadingsByRangeAndProbes) {
    struct Case {
        const char* what;
        int state;
        void (*build)();
        double reading;
        double minusPotential;  // of the multimeter's record
        double current;
    };
    const Case cases[] = {
        {"position 6 across 100 ohm", 6,
         [] { AddComponent("电阻1", kKindResistor, 100); Chain({"多用表1∧", "电阻1∧", "多用表1∨", "电阻1∨"}); },
         100, 1.25, 0.0125},
        {"position 2 across 100 ohm", 2,
         [] { AddComponent("电阻1", kKindResistor, 100); Chain({"多用表1∧", "电阻1∧", "多用表1∨", "电阻1∨"}); },
         100, 9.0 - 9.0 / 200100 * 200000, 9.0 / 200100},
        {"probes touching", 4, [] { Chain({"多用表1∧", "多用表1∨"}); }, 0, 0, 1.5 / 2000},
        {"probes on two dangling resistors", 2,
         [] {
             AddComponent("电阻1", kKindResistor, 100);
             AddComponent("电阻2", kKindResistor, 100);
             Chain({"多用表1∧", "电阻1∧", "多用表1∨", "电阻2∨"});
         },
         kInfinity, 9.0, 0},
        {"rheostat coil end and slider bar", 6,
         [] {
             AddComponent("变阻器1", kKindRheostat, 50, 30);
             Chain({"多用表1∧", "变阻器1左∧", "多用表1∨", "变阻器1左∨"});
         },
         15, 1.5 * 15 / 35, 1.5 / 35},
    };
    // No source is added, so the first result must be the multimeter's own from pass 1, and no
    // source message may appear.
    for (const Case& c : cases) {
        InitGlobals();
        AddMultimeter(c.state);
        c.build();
        SolveCircuit();
        const ComponentRecord& m = Meter("多用表1");
        EXPECT_NEAR(m.measuredResistance, c.reading, 1e-9) << c.what;
        EXPECT_EQ(m.inSolvedCircuit, 1) << c.what;
        ASSERT_GE(LastSolveResults().Size(), 1) << c.what;
        const SolverResult& r = LastSolveResults()[1];
        EXPECT_EQ(r.name, "多用表1");
        EXPECT_EQ(r.pass, 1);
        EXPECT_NEAR(r.minusPotential, c.minusPotential, 1e-12) << c.what;
        EXPECT_NEAR(r.current, c.current, 1e-15) << c.what;
        EXPECT_LT(FindText(gLastStatus, "提示：电"), 0) << "no source, no message";
    }
}

TEST(SolverOhmmeter, LampLightsAndBurnsOnTheOhmmetersCurrent) {
    AddMultimeter(6);
    ComponentRecord& lamp = AddComponent("电灯1", kKindLamp, 5);
    // 5 Ω behind 20 Ω at 1.5 V puts 0.3 V on the lamp, under 1.2 × 0.5 = 0.6, so it lights without
    // burning.
    lamp.ratedVoltage = 0.5;  // 1.5 * 5 / 25 = 0.3 V: above h = 0.25, dim
    Chain({"多用表1∧", "电灯1∧", "多用表1∨", "电灯1∨"});
    SolveCircuit();
    EXPECT_EQ(Meter("电灯1").state, 2);
    Meter("电灯1").ratedVoltage = 0.2;  // 0.3 V exceeds 0.24: burns out, the pass repeats
    SolveCircuit();
    EXPECT_EQ(Meter("电灯1").state, 4);
    EXPECT_EQ(Meter("多用表1").measuredResistance, kInfinity);
}

// The list a pass's burn-out attempts keep belongs to that pass: the next pass, on another
// wiring of the same components, reads its own circuit whether the burnt lamp was mended
// (and burns out again) or left open.
TEST(SolverOhmmeter, BurnOutAttemptsOfAPassBeforeAreNotReadAgain) {
    // First wiring: 电灯1 in series with 电阻1, and 电灯2 alone across the probes. 电灯1 burns at once,
    // leaving 10 Ω. Second wiring: 电灯1 alone in one branch and 电阻1 + 电灯2 = 20 Ω in the other, so
    // 20 Ω is read whether 电灯1 is mended and burns again or stays open.
    for (const bool mended : {true, false}) {
        InitGlobals();
        AddMultimeter(6);  // 1.5 V behind 20 ohms
        AddComponent("电灯1", kKindLamp, 10).ratedVoltage = 1e-9;  // burns out at once
        AddComponent("电阻1", kKindResistor, 10);
        AddComponent("电灯2", kKindLamp, 10).ratedVoltage = 6;
        Chain({"多用表1∧", "电灯1∧", "电灯1∨", "电阻1∧", "电阻1∨", "多用表1∨",  //
               "多用表1∧", "电灯2∧", "电灯2∨", "多用表1∨"});
        SolveCircuit();
        ASSERT_EQ(Meter("电灯1").state, 4);
        ASSERT_NEAR(Meter("多用表1").measuredResistance, 10, 1e-9) << "电灯2 alone";

        gWires.Clear();
        Chain({"多用表1∧", "电灯1∧", "电灯1∨", "多用表1∨",  //
               "多用表1∧", "电阻1∧", "电阻1∨", "电灯2∧", "电灯2∨", "多用表1∨"});
        if (mended) Meter("电灯1").state = 0;
        SolveCircuit();
        EXPECT_EQ(Meter("电灯1").state, 4) << "mended: " << mended;
        EXPECT_NEAR(Meter("多用表1").measuredResistance, 20, 1e-9) << "mended: " << mended;
    }
}

TEST(SolverOhmmeter, IdealAmmeterInTheMeasuringLoop) {
    AddMultimeter(6);
    AddComponent("电阻1", kKindResistor, 100);
    AddComponent("理想电流表1", kKindAmmeter);
    Chain({"多用表1∨", "理想电流表1∧", "理想电流表1∨", "电阻1∧", "多用表1∧", "电阻1∨"});
    SolveCircuit();
    EXPECT_NEAR(Meter("理想电流表1").currentReading, 0.0125, 1e-12);
}

// Wires 1 and 2 are the loop, 3 the probe's, and 4 the taken loose wire, which is selected. In
// both cases the probes are lifted by 25 and the multimeter gets no reading. Its wires leave the
// list, and wire 4 becomes loose wire 1 with its ∨ end emptied and its path kept, and the
// selection follows it.
TEST(SolverOhmmeter, SourceInsideLiftsTheProbesAndKeepsTakenLooseWires) {
    for (bool acrossSource : {false, true}) {
        InitGlobals();
        AddSource(6, 1);
        AddComponent("电阻1", kKindResistor, 10);
        Chain({"电源1∧", "电阻1∧", "电阻1∨", "电源1∨"});
        AddMultimeter(5);
        const char* a = acrossSource ? "电源1∧" : "电阻1∧";
        AddWire("多用表1∧", a);
        // Probe ∨ took the free end of a loose wire from the resistor's ∨ terminal.
        gWires.Append({"电阻1∨", "多用表1∨", "10|10┇40|40┇", 255});
        gSelectedWireKind = "导线";
        gSelectedWireIndex = 4;
        SolveCircuit();
        const ComponentRecord& m = Meter("多用表1");
        EXPECT_EQ(m.inSolvedCircuit, 0);
        EXPECT_EQ(m.measuredResistance, kInfinity);
        EXPECT_EQ(m.plusProbeY, 275);
        EXPECT_EQ(m.minusProbeY, 285);
        ASSERT_EQ(gWires.Size(), 2);
        for (const WireRecord& w : gWires) EXPECT_EQ(w.endB.find("多用表"), std::string::npos);
        ASSERT_EQ(gLooseWires.Size(), 1);
        EXPECT_EQ(gLooseWires[1].endA, "电阻1∨");
        EXPECT_EQ(gLooseWires[1].endB, "");
        EXPECT_EQ(gLooseWires[1].path, "10|10┇40|40┇");
        EXPECT_EQ(gSelectedWireKind, "半导线");
        EXPECT_EQ(gSelectedWireIndex, 1);
        EXPECT_TRUE(StartsWith(gLastStatus, kFlowing));
    }
}

// The nodes form a bridge between the probes: R1 and R4 on the ∧ side, R2 and R5 on the ∨ side, R3
// across the middle, and X directly across. The pass is expected to report that the network is
// beyond it rather than read it as infinite.
TEST(SolverOhmmeter, NetworkBeyondTheMethodIsReportedNotShownAsInfinite) {
    AddMultimeter(6);
    for (const char* n : {"R1", "R2", "R3", "R4", "R5", "X"}) AddComponent(n, kKindResistor, 10);
    Chain({"多用表1∧", "R1∧", "R1∧", "R4∧", "R4∧", "X∧", "R1∨", "R2∧", "R2∧", "R3∧", "R3∨", "R4∨",
           "R4∨", "R5∧", "R2∨", "R5∨", "R5∨", "多用表1∨", "X∨", "R5∨"});
    SolveCircuit();
    EXPECT_EQ(Meter("多用表1").inSolvedCircuit, 0);
    EXPECT_TRUE(StartsWith(gLastStatus, " 提示：表笔间的电路结构超出程序目前的运算能力，无法测出电阻值。"));
    EXPECT_FALSE(ContainsText(gLastStatus, "某端空接")) << "the probes do touch the network";
}

// Property tests against nodal analysis on random resistor networks.
namespace {
// net is the same network for nodal analysis. at[i] lists the terminals to be wired on node i, and
// count is the number of resistors, named 电阻1..电阻count.
struct RandomNetwork {
    NodalNetwork net;
    std::vector<std::vector<std::string>> at;
    int count = 0;
};

// 2 to 6 nodes; the source's ∧ on node 0 and ∨ on node 1, with an EMF of 1..24 V and 0.1..4.0 Ω
// inside. Then 1 to 8 resistors of 0.1..100.0 Ω, whose two ends may fall on the same node. Without
// the source, e and r are still drawn but no source component exists.
RandomNetwork BuildRandomNetwork(bool withSource) {
    RandomNetwork n;
    n.net.nodeCount = RandomInteger(2, 6);
    n.net.plus = 0;
    n.net.minus = 1;
    n.net.e = RandomInteger(1, 24);
    n.net.r = RandomInteger(1, 40) / 10.0;
    n.at.resize(static_cast<size_t>(n.net.nodeCount));
    if (withSource) {
        AddSource(n.net.e, n.net.r);
        n.at[0].push_back("电源1∧");
        n.at[1].push_back("电源1∨");
    }
    n.count = RandomInteger(1, 8);
    for (int k = 1; k <= n.count; ++k) {
        const NodalBranch br{RandomInteger(0, n.net.nodeCount - 1), RandomInteger(0, n.net.nodeCount - 1),
                             RandomInteger(1, 1000) / 10.0};
        AddComponent("电阻" + std::to_string(k), kKindResistor, br.r);
        n.net.resistors.push_back(br);
        n.at[br.a].push_back("电阻" + std::to_string(k) + "∧");
        n.at[br.b].push_back("电阻" + std::to_string(k) + "∨");
    }
    return n;
}

// Star wiring: the first terminal of each node is wired to every other one. Empty and
// single-terminal nodes get no wire.
void WireNodes(const std::vector<std::vector<std::string>>& at) {
    for (const auto& terms : at)
        for (size_t k = 1; k < terms.size(); ++k) AddWire(terms[0], terms[k]);
}

// Relative tolerance 1e-6 for |b| above 1 and absolute 1e-6 below. For b = 200 the allowed
// difference is 2e-4.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); }
}  // namespace

// The meter takes the place of resistor k's ∨ on its node, and that ∨ is wired to the meter's ∧,
// so the meter carries exactly that resistor's current from ∧ to ∨. An unreached node counts as 0
// A, and trials that do not solve as flowing are skipped.
TEST(SolverIdealMetersProperty, AmmeterInAnyBranchReadsItsCurrent) {
    int compared = 0;
    for (int trial = 0; trial < 300; ++trial) {
        InitGlobals();
        RandomNetwork n = BuildRandomNetwork(true);
        // The meter goes between a resistor's ∨ terminal and the node it was on.
        const int k = RandomInteger(1, n.count);
        const std::string term = "电阻" + std::to_string(k) + "∨";
        auto& node = n.at[static_cast<size_t>(n.net.resistors[k - 1].b)];
        std::replace(node.begin(), node.end(), term, std::string("理想电流表1∨"));
        AddComponent("理想电流表1", kKindAmmeter);
        WireNodes(n.at);
        AddWire(term, "理想电流表1∧");
        SolveCircuit();
        if (!StartsWith(gLastStatus, kFlowing)) continue;
        std::vector<bool> reached;
        const std::vector<double> v = n.net.Solve(&reached);
        const NodalBranch& br = n.net.resistors[k - 1];
        const double current = reached[br.a] ? (v[br.a] - v[br.b]) / br.r : 0.0;
        EXPECT_TRUE(Near(Meter("理想电流表1").currentReading, current))
            << trial << ": " << Meter("理想电流表1").currentReading << " vs " << current;
        ++compared;
    }
    EXPECT_GT(compared, 80);
}

// a and b may be the same node, where the expected reading is 0. Trials where nodal analysis
// reaches neither node are skipped.
TEST(SolverIdealMetersProperty, VoltmeterAcrossAnyTwoNodesReadsTheirDifference) {
    int compared = 0;
    for (int trial = 0; trial < 300; ++trial) {
        InitGlobals();
        RandomNetwork n = BuildRandomNetwork(true);
        const int a = RandomInteger(0, n.net.nodeCount - 1), b = RandomInteger(0, n.net.nodeCount - 1);
        AddComponent("理想电压表1", kKindVoltmeter);
        n.at[static_cast<size_t>(a)].push_back("理想电压表1∧");
        n.at[static_cast<size_t>(b)].push_back("理想电压表1∨");
        WireNodes(n.at);
        SolveCircuit();
        if (!StartsWith(gLastStatus, kFlowing)) continue;
        std::vector<bool> reached;
        const std::vector<double> v = n.net.Solve(&reached);
        if (!reached[a] || !reached[b]) continue;
        const ComponentRecord& m = Meter("理想电压表1");
        EXPECT_EQ(m.inSolvedCircuit, 1) << trial;
        EXPECT_TRUE(Near(m.voltageReading, v[a] - v[b])) << trial << ": " << m.voltageReading << " vs " << v[a] - v[b];
        ++compared;
    }
    EXPECT_GT(compared, 80);
}

TEST(SolverIdealMetersProperty, OhmmeterReadsTheEquivalentResistance) {
    int compared = 0;
    for (int trial = 0; trial < 300; ++trial) {
        InitGlobals();
        RandomNetwork n = BuildRandomNetwork(false);
        const int a = 0, b = RandomInteger(1, n.net.nodeCount - 1);
        AddMultimeter(RandomInteger(2, 6));
        WireNodes(n.at);
        // The probes touch one terminal of each node, or the other probe on an empty node.
        for (auto [probe, node] : {std::pair{"多用表1∧", a}, std::pair{"多用表1∨", b}}) {
            const auto& terms = n.at[static_cast<size_t>(node)];
            AddWire(probe, terms.empty() ? (node == a ? "多用表1∨" : "多用表1∧") : terms[0]);
        }
        // An empty probe node skips the trial before any solve.
        if (n.at[static_cast<size_t>(a)].empty() || n.at[static_cast<size_t>(b)].empty()) continue;
        SolveCircuit();
        const ComponentRecord& m = Meter("多用表1");
        if (m.inSolvedCircuit != 1) continue;  // beyond the method
        const double g = NodalEquivalentResistance(n.net.nodeCount, n.net.resistors, a, b);
        // A conductance of at most 1e-12 means no path between the probes, which must read
        // infinite. Otherwise the reading is the inverse of the conductance.
        if (g <= 1e-12)
            EXPECT_EQ(m.measuredResistance, kInfinity) << trial;
        else
            EXPECT_TRUE(Near(m.measuredResistance, 1.0 / g)) << trial << ": " << m.measuredResistance << " vs " << 1.0 / g;
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

// What the user reads in the hint box after the solve, for each kind of reading.
TEST(SolverMeterHints, ReadingsReachTheHintBox) {
    struct Case {
        const char* what;
        void (*build)();
        const char* text;
    };
    const Case cases[] = {
        {"ideal ammeter",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddComponent("理想电流表1", kKindAmmeter).ratedCurrent = 3;
             Chain({"电源1∧", "理想电流表1∧", "理想电流表1∨", "电阻1∧", "电阻1∨", "电源1∨"});
         },
         "电流表1实际电流为1.5安培"},
        {"ideal ammeter reversed",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddComponent("理想电流表1", kKindAmmeter).ratedCurrent = 3;
             Chain({"电源1∧", "理想电流表1∨", "理想电流表1∧", "电阻1∧", "电阻1∨", "电源1∨"});
         },
         "电流表1的电流方向与默认方向相反，无法测出电流值！"},
        {"ideal ammeter over range",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddComponent("理想电流表1", kKindAmmeter).ratedCurrent = 0.6;
             Chain({"电源1∧", "理想电流表1∧", "理想电流表1∨", "电阻1∧", "电阻1∨", "电源1∨"});
         },
         "电流表1实际电流超出了测量范围！"},
        {"ideal voltmeter",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddComponent("理想电压表1", kKindVoltmeter).ratedVoltage = 15;
             Chain({"电源1∧", "电阻1∧", "电阻1∨", "电源1∨", "理想电压表1∧", "电阻1∧", "理想电压表1∨", "电阻1∨"});
         },
         "电压表1两端实际电压为6伏特"},
        {"ideal voltmeter reversed",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddComponent("理想电压表1", kKindVoltmeter).ratedVoltage = 15;
             Chain({"电源1∧", "电阻1∧", "电阻1∨", "电源1∨", "理想电压表1∨", "电阻1∧", "理想电压表1∧", "电阻1∨"});
         },
         "电压表1负极电势大于正极电势，无法测出电压值！"},
        {"multimeter at 10 V",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddMultimeter(15);
             Chain({"电源1∧", "电阻1∧", "电阻1∨", "电源1∨", "多用表1∧", "电阻1∧", "多用表1∨", "电阻1∨"});
         },
         "多用表1两端实际电压为6伏特"},
        {"multimeter at 0.1 A over range",
         [] {
             AddComponent("电阻1", kKindResistor, 4);
             AddMultimeter(19);
             Chain({"电源1∧", "多用表1∧", "多用表1∨", "电阻1∧", "电阻1∨", "电源1∨"});
         },
         "多用表1实际电流超出了当前档位测量范围！"},
        {"ohmmeter",
         [] {
             AddComponent("电阻2", kKindResistor, 100);
             AddMultimeter(6);
             Chain({"多用表1∧", "电阻2∧", "多用表1∨", "电阻2∨"});
         },
         "多用表1两表笔之间元件的实际电阻为：100欧姆"},
    };
    for (const Case& c : cases) {
        InitGlobals();
        ResetControlTable();
        AddSource(6, 0);
        c.build();
        SolveCircuit();
        const std::string hint = GetControlText("提示编辑框");
        // The hint must contain the case's text at a position FindText gives as above 0.
        EXPECT_GT(FindText(hint, c.text), 0) << c.what;
    }
}
