// The whole solve: messages, burn-out repeats, and a property test against nodal analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/services.h"
#include "nodal.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "solver_test_util.h"

namespace {
// Status texts are compared verbatim, leading space included, against gLastStatus and the hint box
// text.
constexpr const char* kNoLoop = " 提示：电源没有形成回路。";
constexpr const char* kShorted = " 错误：电源正负极短接！";
constexpr const char* kBeyond = " 提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
constexpr const char* kFlowing = " 提示：电路畅通。";

// Every test names the source 电源1, so wires use 电源1∧ and 电源1∨. Besides the component record, whose
// resistance is r, the emf and r also go into the two source globals.
void AddSource(double emf, double r) {
    AddComponent("电源1", kKindSource, r);
    gSourceEmf = emf;
    gSourceInternalResistance = r;
}

// Returns the first result with this name, or null when the solve gave the element none;
// RheostatAndMotorInOneLoop relies on null for the dangling section.
const SolverResult* ResultOf(const std::string& name) {
    for (const SolverResult& r : LastSolveResults())
        if (r.name == name) return &r;
    return nullptr;
}

ComponentRecord& AddLamp(const std::string& name, double r, double rated) {
    // The rated voltage is set through the returned reference, so it lands on the record already
    // stored in gComponents.
    ComponentRecord& c = AddComponent(name, kKindLamp, r);
    c.ratedVoltage = rated;
    return c;
}
}  // namespace

// Without wires the solve only redraws. The status stays empty, the motor timer and each motor's
// period drop to 0, and the lamp's measured resistance becomes infinite.
TEST(SolverSolve, NoWiresOnlyRedraws) {
    AddSource(6, 1);
    AddLamp("电灯1", 10, 6);
    gMotors.Append(MotorRecord{"电动机1", 0, 0, 0, 1, 6, 0});
    SetTimerPeriod("电机时钟", 100);
    SolveCircuit();
    EXPECT_EQ(gLastStatus, "");
    EXPECT_EQ(GetTimerPeriod("电机时钟"), 0);
    EXPECT_EQ(gMotors[1].period, 0);
    // Lists count from 1 and the source was appended first, so index 2 is the lamp.
    EXPECT_EQ(gComponents[2].measuredResistance, kInfinity);
    EXPECT_EQ(gSolverBusy, 0);
}

TEST(SolverSolve, MessagesOfTheOutcomes) {
    struct Case {
        const char* what;
        void (*build)();
        const char* status;
        bool inHintBox;
    };
    const Case cases[] = {
        {"one terminal wired", [] { AddLamp("电灯1", 10, 6); AddWire("电源1∧", "电灯1∧"); }, kNoLoop, true},
        {"wire across the source", [] { AddWire("电源1∧", "电源1∨"); }, kShorted, true},
        {"closed switch across the source",
         [] {
             AddComponent("开关1", kKindSwitch, 0, 1);
             AddWire("电源1∧", "开关1∧");
             AddWire("开关1∨", "电源1∨");
         },
         kShorted, true},
        {"open switch in the loop",
         [] {
             AddComponent("开关1", kKindSwitch, 0, 0);
             AddLamp("电灯1", 10, 6);
             AddWire("电源1∧", "开关1∧");
             AddWire("开关1∨", "电灯1∧");
             AddWire("电灯1∨", "电源1∨");
         },
         kNoLoop, true},
        {"bridge with an element across it",
         [] {
             for (const char* n : {"R1", "R2", "R3", "R4", "R5", "X"}) AddComponent(n, kKindResistor, 10);
             const char* wires[][2] = {{"电源1∧", "R1∧"}, {"R1∧", "R4∧"}, {"R4∧", "X∧"},
                                       {"R1∨", "R2∧"},   {"R2∧", "R3∧"}, {"R3∨", "R4∨"},
                                       {"R4∨", "R5∧"},   {"R2∨", "R5∨"}, {"R5∨", "电源1∨"},
                                       {"X∨", "R5∨"}};
             for (auto& w : wires) AddWire(w[0], w[1]);
         },
         kBeyond, true},
        {"one lamp", [] { AddLamp("电灯1", 10, 6); AddWire("电源1∧", "电灯1∧"); AddWire("电灯1∨", "电源1∨"); },
         kFlowing, false},
    };
    for (const Case& c : cases) {
        // Globals and the control table are reset for each case, so a status or hint text from the
        // previous case cannot match by accident.
        InitGlobals();
        ResetControlTable();
        AddSource(6, 1);
        c.build();
        SolveCircuit();
        EXPECT_EQ(gLastStatus, c.status) << c.what;
        // Messages go to the hint box at once; the redraw copies the status there too.
        if (c.inHintBox) {
            EXPECT_EQ(GetControlText("提示编辑框"), c.status) << c.what;
        }
        // The busy flag must be cleared on every path out of the solve, failures included.
        EXPECT_EQ(gSolverBusy, 0);
    }
}

TEST(SolverSolve, SourceRecordsOfShortAndOpenLoop) {
    struct Case {
        double r;
        bool shorted;
        double plus, current;
    };
    // Shorted through r = 2, the current is -6 / 2 = -3; with r = 0 it is -infinity. Open, the
    // plus terminal sits at the emf, 6, with no current.
    const Case cases[] = {{2, true, 0, -3}, {0, true, 0, -kInfinity}, {2, false, 6, 0}};
    for (const Case& c : cases) {
        InitGlobals();
        AddSource(6, c.r);
        if (c.shorted) {
            AddWire("电源1∧", "电源1∨");
        } else {
            AddLamp("电灯1", 10, 6);
            AddComponent("开关1", kKindSwitch, 0, 0);
            AddWire("电源1∧", "开关1∧");
            AddWire("开关1∨", "电灯1∧");
            AddWire("电灯1∨", "电源1∨");
        }
        SolveCircuit();
        ASSERT_GE(LastSolveResults().Size(), 1);
        // The source's record is expected first in the results.
        const SolverResult& s = LastSolveResults()[1];
        EXPECT_EQ(s.name, "电源1");
        EXPECT_EQ(s.plusPotential, c.plus);
        EXPECT_EQ(s.minusPotential, 0);
        EXPECT_EQ(s.current, c.current);
    }
}

TEST(SolverSolve, OverCapacityLightsNothing) {
    AddSource(6, 1);
    AddLamp("电灯1", 10, 6);
    for (const char* n : {"R1", "R2", "R3", "R4", "R5"}) AddComponent(n, kKindResistor, 10);
    const char* wires[][2] = {{"电源1∧", "R1∧"}, {"R1∧", "R4∧"}, {"R4∧", "电灯1∧"}, {"R1∨", "R2∧"},
                              {"R2∧", "R3∧"},   {"R3∨", "R4∨"}, {"R4∨", "R5∧"},   {"R2∨", "R5∨"},
                              {"R5∨", "电源1∨"}, {"电灯1∨", "R5∨"}};
    for (auto& w : wires) AddWire(w[0], w[1]);
    SolveCircuit();
    EXPECT_EQ(gLastStatus, kBeyond);
    // A bridge with an element across it gets no partial answer: the lamp stays dark, outside the
    // solved circuit, and no results are kept.
    EXPECT_EQ(gComponents[2].state, 0);
    EXPECT_EQ(gComponents[2].inSolvedCircuit, 0);
    EXPECT_EQ(LastSolveResults().Size(), 0);
}

TEST(SolverSolve, LampAtTheBurnOutVoltageStaysLit) {
    // Exactly 1.2 times the rated voltage: the brightest state, not burned out.
    AddSource(7.2, 0);
    AddLamp("电灯1", 12, 6);
    AddWire("电源1∧", "电灯1∧");
    AddWire("电灯1∨", "电源1∨");
    SolveCircuit();
    // 7.2 V is exactly 1.2 × 6 V, so the lamp shows state 3. At 9 V (1.5 × rated) the next test
    // gets state 4.
    EXPECT_EQ(gComponents[2].state, 3);
    EXPECT_EQ(gLastStatus, kFlowing);
}

TEST(SolverSolve, LampBurnsOutAndTheSolveRepeats) {
    for (int mode : {0, 1}) {
        InitGlobals();
        // Damage mode 0 cuts the burned lamp out, so the repeated solve finds no loop. Mode 1
        // keeps it in, and the circuit still flows.
        gLampDamageMode = mode;
        AddSource(9, 0);
        AddLamp("电灯1", 12, 6);
        AddWire("电源1∧", "电灯1∧");
        AddWire("电灯1∨", "电源1∨");
        SolveCircuit();
        EXPECT_EQ(gComponents[2].state, 4) << mode;
        EXPECT_EQ(gLastStatus, mode == 0 ? kNoLoop : kFlowing);
        // In mode 0 the burned lamp stays cut out at the next solve.
        SolveCircuit();
        EXPECT_EQ(gComponents[2].state, 4);
    }
}

TEST(SolverSolve, RheostatAndMotorInOneLoop) {
    AddSource(6, 0);
    // A 40 ohm coil with the slider at 25. In series with the 10 ohm motor that gives 6 / 20 = 0.3
    // A, leaving 3 V on the motor.
    AddComponent("变阻器1", kKindRheostat, 40, 25);  // 10 ohm between coil end and slider
    ComponentRecord& m = AddComponent("电动机1", kKindMotor, 10);
    m.ratedVoltage = 6;
    gMotors.Append(MotorRecord{"电动机1", 0, 0, 0, 1, 0, 0});
    AddWire("电源1∧", "变阻器1左∧");
    AddWire("变阻器1左∨", "电动机1∧");
    AddWire("电动机1∨", "电源1∨");
    SolveCircuit();
    EXPECT_EQ(gLastStatus, kFlowing);
    const SolverResult* left = ResultOf("变阻器1左");
    ASSERT_NE(left, nullptr);
    EXPECT_NEAR(left->current, 0.3, 1e-12);
    EXPECT_EQ(ResultOf("变阻器1右"), nullptr);  // dangling part
    EXPECT_EQ(gMotors[1].period, 3);            // 3 V on a 6 V motor: medium
    EXPECT_EQ(GetTimerPeriod("电机时钟"), 100);
}

// Random resistor networks with one source: wherever the solve says the circuit flows,
// every element's current and potentials agree with nodal analysis.
TEST(SolverSolve, AgreesWithNodalAnalysisOnRandomNetworks) {
    // Only trials the solve reports as flowing are compared; more than 100 of the 400 must
    // qualify.
    int compared = 0;
    for (int trial = 0; trial < 400; ++trial) {
        InitGlobals();
        NodalNetwork net;
        net.nodeCount = RandomInteger(2, 6);
        // Node 0 carries the source's plus terminal and node 1 its minus.
        net.plus = 0;
        net.minus = 1;
        net.e = RandomInteger(1, 24);
        net.r = RandomInteger(0, 3) == 0 ? 0.0 : RandomInteger(1, 40) / 10.0;
        AddSource(net.e, net.r);
        // at[i] lists the terminals placed on node i.
        std::vector<std::vector<std::string>> at(static_cast<size_t>(net.nodeCount));
        at[0].push_back("电源1∧");
        at[1].push_back("电源1∨");
        const int count = RandomInteger(1, 9);
        for (int k = 1; k <= count; ++k) {
            const std::string name = "电阻" + std::to_string(k);
            // Both ends may fall on the same node, giving a resistor that carries no current.
            const NodalBranch br{RandomInteger(0, net.nodeCount - 1), RandomInteger(0, net.nodeCount - 1),
                                 RandomInteger(1, 1000) / 10.0};
            AddComponent(name, kKindResistor, br.r);
            net.resistors.push_back(br);
            at[br.a].push_back(name + "∧");
            at[br.b].push_back(name + "∨");
        }
        for (const auto& terms : at)
            for (size_t k = 1; k < terms.size(); ++k) AddWire(terms[0], terms[k]);
        SolveCircuit();
        if (gLastStatus != kFlowing) continue;
        ++compared;
        std::vector<bool> reached;
        const std::vector<double> v = net.Solve(&reached);
        // Relative tolerance of 1e-6, turning absolute for values below 1 in magnitude.
        auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); };
        for (int k = 1; k <= count; ++k) {
            const NodalBranch& br = net.resistors[static_cast<size_t>(k - 1)];
            // A resistor on a node that nodal analysis did not reach is expected to carry nothing.
            const double current = reached[br.a] ? (v[br.a] - v[br.b]) / br.r : 0.0;
            const SolverResult* r = ResultOf("电阻" + std::to_string(k));
            // An element left without a result must really carry no current.
            if (!r) {
                EXPECT_TRUE(near(current, 0.0)) << trial << " element " << k << " has no result";
                continue;
            }
            EXPECT_TRUE(near(r->current, current)) << trial << " " << k << ": " << r->current << " vs " << current;
            EXPECT_TRUE(near(r->plusPotential, v[br.a])) << trial << " " << k;
            EXPECT_TRUE(near(r->minusPotential, v[br.b])) << trial << " " << k;
        }
        const SolverResult& s = LastSolveResults()[1];
        // The source's plus potential must match node 0's.
        EXPECT_TRUE(near(s.plusPotential, v[0])) << trial;
    }
    EXPECT_GT(compared, 100);
}

#ifndef NDEBUG
// Names holding a glyph of the node or composition texts, or standing twice, never reach
// the solver: the file reader and the panels refuse them, so here they are a fault.
TEST(SolverSolveDeathTest, NamesThatWouldBreakNodeTextsAreRefused) {
    // Each name either holds a glyph used in node or composition texts or repeats 电源1. The empty
    // pattern accepts any death message, and the test runs only in debug builds.
    for (const char* name : {"电阻|1", "电阻-1", "电阻#1", "电阻1∧", "电源1"}) {
        InitGlobals();
        AddSource(6, 1);
        AddComponent(name, kKindResistor, 5);
        AddWire("电源1∧", "电源1∨");
        EXPECT_DEATH(SolveCircuit(), "") << name;
    }
}
#endif
