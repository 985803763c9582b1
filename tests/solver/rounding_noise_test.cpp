// Currents and voltages that are zero in the circuit: the rounding noise the arithmetic
// leaves there reads, shows and acts as 0, while real readings, small ones too, stay bit
// for bit as they were computed.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/model_queries.h"
#include "app/services.h"
#include "bench/random_limit_experiments.h"
#include "meter_passes_reference.h"
#include "platform/controls.h"
#include "render/meter_geometry.h"
#include "solver/meter_parts.h"
#include "solver_test_util.h"

namespace {
void AddSource(double emf, double r) {
    AddComponent("电源1", kKindSource, r);
    gSourceEmf = emf;
    gSourceInternalResistance = r;
}

ComponentRecord& Meter(const std::string& name) { return gComponents[FindComponentByName(name)]; }

ComponentRecord& AddLamp(const char* name, double r) {
    ComponentRecord& c = AddComponent(name, kKindLamp, r);
    c.ratedVoltage = 6;
    return c;
}

ComponentRecord& AddMultimeter(int state) {
    ComponentRecord& m = AddComponent("多用表1", kKindMultimeter, 90, state);
    gMultimeterIndex = gComponents.Size();
    return m;
}

void Chain(std::initializer_list<const char*> terminals) {
    std::vector<const char*> t(terminals);
    for (size_t k = 0; k + 1 < t.size(); k += 2) AddWire(t[k], t[k + 1]);
}

bool ReadsCurrent(const ComponentRecord& m) {
    return m.kind == kKindAmmeter || m.kind == kKindDualAmmeter || m.kind == kKindGalvanometer ||
           IsMultimeterAtCurrent(m);
}

// What the meter read before readings dropped rounding noise, after the last solve: the
// earlier form of the ideal-meter passes, or the meter's own result.
double RawReading(const std::string& name) {
    const std::vector<ComponentRecord> kept = gComponents.items;
    const ComponentRecord& m = Meter(name);
    const ResultList& results = LastSolveResults();
    double raw = 0.0;
    unsigned generation = 0;
    if (ContainsText(m.name, kIdealPrefix) || m.kind == kKindMultimeter) {
        if (ReadsCurrent(m)) {
            reference_meters::SolveIdealAmmeters(ModelNodeList(true, &generation), results);
        } else {
            NodeList joined("voltmeterNodes");
            reference_meters::CollectIdealVoltmeters(results, ModelNodeList(false, &generation), joined);
            reference_meters::ResolveVoltmeterPotentials(joined, results);
        }
        raw = ReadsCurrent(m) ? Meter(name).currentReading : Meter(name).voltageReading;
    } else {
        for (const SolverResult& r : results)
            if (r.name == name) raw = ReadsCurrent(m) ? r.current : r.plusPotential - r.minusPotential;
    }
    gComponents.items = kept;
    return raw;
}

// A Wheatstone bridge of four resistors in balance (a : b = a·k : b·k) from the terminals
// top to bottom; the meter goes across its middle.
void BalancedBridge(const char* top, const char* bottom, double a, double b, double k, const char* meter) {
    AddComponent("电阻1", kKindResistor, a);
    AddComponent("电阻2", kKindResistor, b);
    AddComponent("电阻3", kKindResistor, a * k);
    AddComponent("电阻4", kKindResistor, b * k);
    const std::string plus = std::string(meter) + "∧", minus = std::string(meter) + "∨";
    Chain({top, "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", bottom, top, "电阻3∧", "电阻3∨", "电阻4∧", "电阻4∨",
           bottom, plus.c_str(), "电阻1∨", minus.c_str(), "电阻3∨"});
}

// The bridge on a source of 1.5·k V, with a meter of that kind and resistance across it.
void MeterAcrossSourcedBridge(int k, const char* meter, const char* kind, double resistance) {
    AddSource(1.5 * k, 0.2);
    AddComponent(meter, kind, resistance);
    BalancedBridge("电源1∧", "电源1∨", 13.7, 2.9 * k, 3.3, meter);
}

// Source, rheostat 1 as a series resistance (slider at s1), rheostat 2 across the rest
// with its slider at the coil end 左∧, which shorts the branch of the ideal ammeter (or
// the multimeter at a current range) and the lamp between 左∧ and the slider.
void ShortedBySecondRheostat(int s1, const char* meter) {
    AddSource(6, 0);
    AddComponent("变阻器1", kKindRheostat, 50, s1);
    AddComponent("变阻器2", kKindRheostat, 50, 0);
    AddLamp("电灯1", 10);
    const std::string plus = std::string(meter) + "∧", minus = std::string(meter) + "∨";
    Chain({"电源1∧", "变阻器1左∧", "变阻器1左∨", "变阻器2左∧", "变阻器2右∨", "电源1∨", "变阻器2左∧",
           plus.c_str(), minus.c_str(), "电灯1∧", "电灯1∨", "变阻器2左∨"});
}
}  // namespace

// Two rheostats, the second one's slider dragged to its end: the branch of the lamp and
// the ammeter is shorted. The sum of the currents at the ammeter's node used to leave
// 2^-54 A, shown as "5.551115123126e-017安培".
TEST(SolverRoundingNoise, BranchShortedByTheSecondRheostatReadsZero) {
    ResetControlTable();
    AddComponent("理想电流表1", kKindDualAmmeter).ratedCurrent = 3;
    ShortedBySecondRheostat(8, "理想电流表1");
    SolveCircuit();
    ASSERT_NE(RawReading("理想电流表1"), 0.0);
    const ComponentRecord& ammeter = Meter("理想电流表1");
    EXPECT_EQ(ammeter.inSolvedCircuit, 1);
    EXPECT_EQ(std::signbit(ammeter.currentReading), false);
    EXPECT_EQ(ammeter.currentReading, 0.0);
    EXPECT_EQ(NeedleStepOf(ammeter), 0);
    EXPECT_EQ(Meter("电灯1").state, 0);
    EXPECT_EQ(GetControlText("提示编辑框"), " 提示：电路畅通。   电流表1实际电流为0安培");
}

// Shorted branches and balanced bridges of each kind of meter, over a sweep of values: the
// meter reads exactly 0 at every value, and at some of them the readings were noise before.
TEST(SolverRoundingNoise, ZeroCurrentsAndVoltagesReadZero) {
    struct Case {
        const char* what;
        void (*build)(int k);
        std::vector<const char*> meters;
    };
    const Case cases[] = {
        {"two rheostats, the second shorting the branch, over the first slider",
         [](int k) {
             AddComponent("理想电流表1", kKindDualAmmeter);
             ShortedBySecondRheostat(4 * k - 1, "理想电流表1");
         },
         {"理想电流表1"}},
        {"the multimeter at a current range in that branch",
         [](int k) {
             AddMultimeter(17 + k % 4);
             ShortedBySecondRheostat(4 * k - 1, "多用表1");
         },
         {"多用表1"}},
        {"a lamp shorted by a wire, an ideal ammeter in series with it, a voltmeter across it",
         [](int k) {
             AddSource(1 + 0.7 * k, 0.5);
             AddComponent("电阻1", kKindResistor, 1.3 * k);
             AddComponent("电阻2", kKindResistor, 7.9);
             AddLamp("电灯1", 10);
             AddComponent("理想电流表1", kKindAmmeter);
             AddComponent("理想电压表1", kKindVoltmeter);
             Chain({"电源1∧", "电阻1∧", "电阻1∨", "理想电流表1∧", "理想电流表1∨", "电灯1∧", "电灯1∨", "电阻2∧",
                    "电阻2∨", "电源1∨", "电阻1∨", "电阻2∧", "理想电压表1∧", "电灯1∧", "理想电压表1∨", "电灯1∨"});
         },
         {"理想电流表1", "理想电压表1"}},
        {"the multimeter at a voltage range across the shorted lamp",
         [](int k) {
             AddMultimeter(12 + k % 5);
             AddComponent("理想电流表1", kKindDualAmmeter);
             ShortedBySecondRheostat(4 * k - 1, "理想电流表1");
             Chain({"多用表1∧", "电灯1∧", "多用表1∨", "电灯1∨"});
         },
         {"多用表1", "理想电流表1"}},
        {"three branches shorted by a closed switch, one of them a lamp and an ideal ammeter",
         [](int k) {
             AddSource(1 + 0.9 * k, 1.1);
             AddComponent("电阻1", kKindResistor, 3.7 * k);
             AddComponent("电阻2", kKindResistor, 12.3);
             AddComponent("电阻3", kKindResistor, 4.1);
             AddComponent("开关1", kKindSwitch, 0, 1);
             AddComponent("理想电流表1", kKindAmmeter);
             AddLamp("电灯1", 10);
             Chain({"电源1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻1∨", "电阻3∧", "电阻1∨", "电灯1∧", "电灯1∨",
                    "理想电流表1∧", "理想电流表1∨", "电源1∨", "电阻2∨", "电源1∨", "电阻3∨", "电源1∨", "电阻1∨",
                    "开关1∧", "开关1∨", "电源1∨"});
         },
         {"理想电流表1"}},
        {"an ideal galvanometer across a balanced bridge",
         [](int k) { MeterAcrossSourcedBridge(k, "理想电流计1", kKindGalvanometer, 0); }, {"理想电流计1"}},
        {"a galvanometer of 100 ohm across a balanced bridge",
         [](int k) { MeterAcrossSourcedBridge(k, "电流计1", kKindGalvanometer, 100); }, {"电流计1"}},
        {"a voltmeter of 15 kilohm across a balanced bridge",
         [](int k) { MeterAcrossSourcedBridge(k, "电压表1", kKindVoltmeter, 15000); }, {"电压表1"}},
        {"an ideal voltmeter between the middles of two dividers of one ratio",
         [](int k) { MeterAcrossSourcedBridge(k, "理想电压表1", kKindVoltmeter, 0); }, {"理想电压表1"}},
        {"the ohmmeter's network: a balanced bridge with a galvanometer across it",
         [](int k) {
             AddMultimeter(2 + k % 5);
             AddComponent("电流计1", kKindGalvanometer, 100);
             BalancedBridge("多用表1∧", "多用表1∨", 13.7, 2.9 * k, 3.3, "电流计1");
         },
         {"电流计1"}},
        {"the ohmmeter's network: a lamp and an ideal ammeter shorted by a closed switch",
         [](int k) {
             AddMultimeter(2 + k % 5);
             AddComponent("电阻1", kKindResistor, 3.1 * k);
             AddComponent("电阻2", kKindResistor, 17.3);
             AddLamp("电灯1", 10);
             AddComponent("理想电流表1", kKindAmmeter);
             AddComponent("开关1", kKindSwitch, 0, 1);
             Chain({"多用表1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "多用表1∨", "电阻1∨", "电灯1∧", "电灯1∨",
                    "理想电流表1∧", "理想电流表1∨", "电阻2∨", "电阻1∨", "开关1∧", "开关1∨", "电阻2∨"});
         },
         {"理想电流表1"}},
    };
    for (const Case& c : cases) {
        int noisyBefore = 0;
        for (int k = 1; k <= 24; ++k) {
            InitGlobals();
            ResetControlTable();
            c.build(k);
            SolveCircuit();
            for (const char* name : c.meters) {
                const ComponentRecord& m = Meter(name);
                const double reading = ReadsCurrent(m) ? m.currentReading : m.voltageReading;
                EXPECT_EQ(m.inSolvedCircuit, 1) << c.what << " " << name << " " << k;
                EXPECT_EQ(reading, 0.0) << c.what << " " << name << " " << k;
                EXPECT_FALSE(std::signbit(reading)) << c.what << " " << name << " " << k;
                if (RawReading(name) != 0.0) ++noisyBefore;
            }
        }
        EXPECT_GT(noisyBefore, 0) << c.what;
    }
}

// Small currents and voltages that are real keep their value bit for bit: a galvanometer
// through a large resistance, beside a branch that carries amperes.
TEST(SolverRoundingNoise, RealTinyReadingsKeepTheirValue) {
    for (double r : {1e6, 1e9, 1e11}) {
        for (const char* g : {"电流计1", "理想电流计1"}) {
            InitGlobals();
            AddSource(1.5, 0);
            AddComponent(g, kKindGalvanometer, ContainsText(g, kIdealPrefix) ? 0 : 100).ratedCurrent = 0.001;
            AddComponent("电阻1", kKindResistor, r);
            AddLamp("电灯1", 1);
            AddComponent("理想电压表1", kKindVoltmeter);
            const std::string plus = std::string(g) + "∧", minus = std::string(g) + "∨";
            Chain({"电源1∧", "电阻1∧", "电阻1∨", plus.c_str(), minus.c_str(), "电源1∨", "电源1∧", "电灯1∧", "电灯1∨",
                   "电源1∨", "理想电压表1∧", plus.c_str(), "理想电压表1∨", minus.c_str()});
            SolveCircuit();
            const ComponentRecord& meter = Meter(g);
            const double rg = ContainsText(g, kIdealPrefix) ? 0 : 100;
            // (computed from the potentials at the galvanometer's ends, to some 1e-8 of itself)
            EXPECT_NEAR(meter.currentReading, 1.5 / (r + rg), 1e-6 / r) << g << " " << r;
            EXPECT_EQ(meter.currentReading, RawReading(g)) << g << " " << r;
            // The voltage across the galvanometer: 1.5e-7 V and below, 0 for the ideal one.
            const ComponentRecord& v = Meter("理想电压表1");
            EXPECT_NEAR(v.voltageReading, 1.5 * rg / (r + rg), 1e-6 * rg / r) << g << " " << r;
            EXPECT_EQ(v.voltageReading, RawReading("理想电压表1")) << g << " " << r;
        }
    }
}

// Lamps and motors take the same rule: at 1e10 V the noise across the middle of a
// balanced bridge exceeds the motors' 1e-7 V, and used to turn the motor there.
TEST(SolverRoundingNoise, MotorAcrossABalancedBridgeStaysStill) {
    int noisyBefore = 0;
    for (int k = 1; k <= 24; ++k) {
        InitGlobals();
        AddSource(1e10, 0);
        ComponentRecord& motor = AddComponent("电动机1", kKindMotor, 18);
        motor.ratedVoltage = 6;
        gMotors.Append(MotorRecord{"电动机1", 0, 0, 0, 1, 0, 0});
        BalancedBridge("电源1∧", "电源1∨", 13.7, 2.9 * k, 3.3, "电动机1");
        SolveCircuit();
        EXPECT_EQ(gMotors[1].period, 0) << k;
        EXPECT_EQ(gMotors[1].clockwise, 0) << k;
        for (const SolverResult& r : LastSolveResults())
            if (r.name == "电动机1" && std::fabs(r.plusPotential - r.minusPotential) > kTolerance) ++noisyBefore;
    }
    EXPECT_GT(noisyBefore, 0);
}

// Random experiments with meters of every kind, lamps and motors, shorted sources and
// ohmmeter passes: a meter with resistance reads its result bit for bit, but where the
// result is rounding noise of zero (found below 1e-9 there) and the meter reads 0. The
// ideal meters are compared with their passes' earlier form in meter_passes_limit_test.
TEST(SolverRoundingNoise, MetersWithResistanceReadTheirResults) {
    int readings = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        limit_experiments::Generate(static_cast<uint64_t>(seed), limit_experiments::Scaled(120));
        SolveCircuit();
        for (const ComponentRecord& c : gComponents) {
            if (c.inSolvedCircuit != 1 || ContainsText(c.name, kIdealPrefix) || c.kind == kKindMultimeter) continue;
            if (c.kind != kKindAmmeter && c.kind != kKindDualAmmeter && c.kind != kKindGalvanometer &&
                c.kind != kKindVoltmeter && c.kind != kKindDualVoltmeter)
                continue;
            const double reading = ReadsCurrent(c) ? c.currentReading : c.voltageReading, raw = RawReading(c.name);
            ++readings;
            if (std::bit_cast<uint64_t>(reading) == std::bit_cast<uint64_t>(raw)) continue;
            EXPECT_EQ(reading, 0.0) << c.name << " seed " << seed;
            EXPECT_LT(std::fabs(raw), 1e-9) << c.name << " seed " << seed;
        }
    }
    EXPECT_GT(readings, 200);
}

// Source, an ideal galvanometer, 1 ohm and a large resistance in series, an ideal voltmeter
// across the 1 ohm, which stands at the source's minus or plus end: the current and the
// voltage are real however small against the EMF, and both meters read them to within
// 1e-14 of the EMF (the voltage to within its own rounding, I x 1 ohm).
TEST(SolverRoundingNoise, TinyCurrentThroughALargeResistanceIsRead) {
    int cases = 0;
    for (double emf : {1.5, 6.0, 24.0, 220.0, 1e4}) {
        for (double large : {1e6, 1e9, 1e11, 1.1e12, 5e12}) {
            for (double internal : {0.0, 0.5}) {
                for (bool atPlus : {false, true}) {
                    InitGlobals();
                    AddSource(emf, internal);
                    AddComponent("理想电流计1", kKindGalvanometer).ratedCurrent = 0.001;
                    AddComponent("电阻1", kKindResistor, 1);
                    AddComponent("电阻2", kKindResistor, large);
                    AddComponent("理想电压表1", kKindVoltmeter).ratedVoltage = 3;
                    if (atPlus)
                        Chain({"电源1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "理想电流计1∧", "理想电流计1∨", "电源1∨"});
                    else
                        Chain({"电源1∧", "电阻2∧", "电阻2∨", "理想电流计1∧", "理想电流计1∨", "电阻1∧", "电阻1∨", "电源1∨"});
                    Chain({"理想电压表1∧", "电阻1∧", "理想电压表1∨", "电阻1∨"});
                    SolveCircuit();
                    const double current = emf / (internal + 1 + large);
                    const double i = Meter("理想电流计1").currentReading, v = Meter("理想电压表1").voltageReading;
                    const std::string what = std::to_string(emf) + " V, " + std::to_string(large) + " ohm" +
                                             (atPlus ? ", at the plus end" : ", at the minus end");
                    EXPECT_NEAR(i, current, 1e-14 * emf) << what;
                    EXPECT_NEAR(v, current * 1, 1e-14 * emf) << what;
                    EXPECT_NE(i, 0.0) << what;
                    EXPECT_NE(v, 0.0) << what;
                    // The voltage over the resistor is its current times its ohm, to the
                    // rounding of the potentials it is the difference of.
                    EXPECT_NEAR(v, i * 1, 4 * kUnitRoundoff * (emf + 1e-300)) << what;
                    ++cases;
                }
            }
        }
    }
    EXPECT_EQ(cases, 100);
}

// Real readings far below the EMF but well above what rounding leaves: a voltmeter (ideal,
// or of 1e15 ohm) across 1 ohm in series with a large resistance at 1e10 V, and a 100 ohm
// galvanometer in series with a large resistance. Each reads its value, at either end of
// the loop: 1e-4 V at 1e10 V lies some ten times above its floor (the potentials of 1e10 V
// carry units in their last place), 1e-12 A at 1e4 V below the floor a voltage would have
// there.
TEST(SolverRoundingNoise, FloorsLieFarBelowRealReadings) {
    for (double large : {1e11, 1e14}) {
        for (bool ideal : {true, false}) {
            for (bool atPlus : {false, true}) {
                InitGlobals();
                AddSource(1e10, 0);
                AddComponent("电阻1", kKindResistor, 1);
                AddComponent("电阻2", kKindResistor, large);
                const std::string meter = ideal ? "理想电压表1" : "电压表1";
                AddComponent(meter, kKindVoltmeter, ideal ? 0 : 1e15).ratedVoltage = 3;
                if (atPlus)
                    Chain({"电源1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "电源1∨"});
                else
                    Chain({"电源1∧", "电阻2∧", "电阻2∨", "电阻1∧", "电阻1∨", "电源1∨"});
                const std::string plus = meter + "∧", minus = meter + "∨";
                Chain({plus.c_str(), "电阻1∧", minus.c_str(), "电阻1∨"});
                SolveCircuit();
                const double across = ideal ? 1 : 1 / (1 + 1e-15);
                const double exact = 1e10 * across / (across + large), v = Meter(meter).voltageReading;
                const std::string what = meter + " " + std::to_string(large) + (atPlus ? " at the plus end" : "");
                EXPECT_NE(v, 0.0) << what;
                EXPECT_NEAR(v, exact, 1e-14 * 1e10) << what;
                EXPECT_NEAR(v, exact, 0.05 * exact) << what;
            }
        }
    }
    struct Galvanometer {
        double emf, large;
    };
    for (const Galvanometer g : {Galvanometer{1.5, 3e12}, Galvanometer{1.5, 1e13}, Galvanometer{1e4, 1e16}}) {
        for (bool atPlus : {false, true}) {
            InitGlobals();
            AddSource(g.emf, 0);
            AddComponent("电流计1", kKindGalvanometer, 100).ratedCurrent = 0.001;
            AddComponent("电阻1", kKindResistor, g.large);
            if (atPlus)
                Chain({"电源1∧", "电流计1∧", "电流计1∨", "电阻1∧", "电阻1∨", "电源1∨"});
            else
                Chain({"电源1∧", "电阻1∧", "电阻1∨", "电流计1∧", "电流计1∨", "电源1∨"});
            SolveCircuit();
            const double exact = g.emf / (100 + g.large), i = Meter("电流计1").currentReading;
            const std::string what = std::to_string(g.emf) + " V, " + std::to_string(g.large) + (atPlus ? " at the plus end" : "");
            EXPECT_NE(i, 0.0) << what;
            EXPECT_NEAR(i, exact, 1e-3 * exact) << what;
        }
    }
}

// An ideal voltmeter whose two ends are potentials of the main solve alone takes their
// floor alone: the offset between the main solve and the ohmmeter's pass, and its sums,
// are no part of its reading. 1e10 V over 1 ohm and 1e15 ohm (or 2e15) at the source's
// plus end reads some 1e-5 V, a few units in the last place of the potentials, which the
// floor of a reading across the passes would take for noise.
TEST(SolverRoundingNoise, VoltmeterWithinOnePassTakesNoFloorOfTheOffset) {
    for (double large : {1e15, 2e15}) {
        InitGlobals();
        AddSource(1e10, 0);
        AddComponent("电阻1", kKindResistor, 1);
        AddComponent("电阻2", kKindResistor, large);
        AddComponent("理想电压表1", kKindVoltmeter).ratedVoltage = 3;
        Chain({"电源1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "电源1∨", "理想电压表1∧", "电阻1∧", "理想电压表1∨",
               "电阻1∨"});
        SolveCircuit();
        const double v = Meter("理想电压表1").voltageReading;
        EXPECT_NE(v, 0.0) << large;
        EXPECT_EQ(v, RawReading("理想电压表1")) << large;
        // The difference of two potentials near 1e10 V: within two units of their last place.
        EXPECT_NEAR(v, 1e10 / (1 + large), 4 * kUnitRoundoff * 1e10) << large;
    }
}

namespace {
// The potentials of a network of resistors with the source's minus at 0 and its plus at
// emf (no internal resistance), in long double: Gaussian elimination with pivoting over the
// nodes 2 to n - 1 (node 0 is the minus, node 1 the plus).
std::vector<long double> ExactPotentials(int nodes, const std::vector<std::tuple<int, int, long double>>& arms,
                                         long double emf) {
    const int n = nodes - 2;
    std::vector<std::vector<long double>> m(static_cast<size_t>(n), std::vector<long double>(n + 1, 0.0L));
    auto at = [&](int node) { return node - 2; };
    for (const auto& [a, b, r] : arms) {
        const long double g = 1 / r;
        for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, a}}) {
            if (p < 2) continue;
            m[at(p)][at(p)] += g;
            if (q >= 2) m[at(p)][at(q)] -= g;
            else m[at(p)][n] += g * (q == 1 ? emf : 0);
        }
    }
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int k = c + 1; k < n; ++k)
            if (std::fabs(m[k][c]) > std::fabs(m[pivot][c])) pivot = k;
        std::swap(m[c], m[pivot]);
        for (int k = 0; k < n; ++k) {
            if (k == c) continue;
            const long double f = m[k][c] / m[c][c];
            for (int j = c; j <= n; ++j) m[k][j] -= f * m[c][j];
        }
    }
    std::vector<long double> v(static_cast<size_t>(nodes), 0.0L);
    v[1] = emf;
    for (int k = 0; k < n; ++k) v[static_cast<size_t>(k + 2)] = m[k][n] / m[k][k];
    return v;
}
}  // namespace

// 7 ohm from the source's plus to a; parts of no more resistance than the tolerance from a
// to b and from c to the minus, an ideal ammeter (or galvanometer) from b to c; 1 Mohm from
// a to d, 7 ohm from d to the minus, 1e12 ohm from c to d. The meter carries nearly the
// whole current, 6/7 A at 6 V: the bridge these arms make is left out of the series sum,
// which costs the current some 3e-9 of itself, and the meter reads its current to the
// rounding of the bridge's voltage (some 1e-8 of it), not 0. With 0.05 ohm in place of the
// 7, leaving the bridge out costs 4e-7 of the current, far above that rounding: the arm's
// distance to the real current holds it.
TEST(SolverRoundingNoise, IdealMeterBetweenTinyBridgeArmsReadsItsCurrent) {
    enum class Arms { Motors, Resistors, Rheostats };
    struct Case {
        Arms arms;
        const char* meter;
        double emf;
        double feed = 7;  // ohm from the plus to a
    };
    const Case cases[] = {
        {Arms::Motors, "理想电流表1", 6},          {Arms::Resistors, "理想电流表1", 6},
        {Arms::Rheostats, "理想电流表1", 6},       {Arms::Motors, "理想电流计1", 6},
        {Arms::Resistors, "理想电流计1", 220},     {Arms::Motors, "理想电流表1", 1e77},
        {Arms::Rheostats, "理想电流计1", 1e77},    {Arms::Resistors, "理想电流表1", 6, 0.05},
    };
    for (const Case& c : cases) {
        InitGlobals();
        AddSource(c.emf, 0);
        AddComponent("电阻1", kKindResistor, c.feed);
        AddComponent("电阻2", kKindResistor, 1e6);
        AddComponent("电阻3", kKindResistor, 7);
        AddComponent("电阻4", kKindResistor, 1e12);
        const bool galvanometer = ContainsText(c.meter, "电流计");
        AddComponent(c.meter, galvanometer ? kKindGalvanometer : kKindAmmeter).ratedCurrent = 3;
        // The two tiny arms: their ends at a and b, and at c and the minus.
        std::string ends[2][2], arm;
        double tiny = 0;
        for (int k = 1; k <= 2; ++k) {
            const std::string n = std::to_string(k);
            if (c.arms == Arms::Motors) {
                ComponentRecord& m = AddComponent("电动机" + n, kKindMotor, 0.001 * 0.001 / 100);
                m.ratedVoltage = 0.001;
                m.ratedPower = 100;
                gMotors.Append(MotorRecord{m.name, 0, 0, 0, 1, 0, 0});
                ends[k - 1][0] = m.name + "∧", ends[k - 1][1] = m.name + "∨";
                tiny = m.resistance;
                arm = "电动机1";
            } else if (c.arms == Arms::Resistors) {
                AddComponent("电阻" + std::to_string(4 + k), kKindResistor, 1e-8);
                ends[k - 1][0] = "电阻" + std::to_string(4 + k) + "∧", ends[k - 1][1] = "电阻" + std::to_string(4 + k) + "∨";
                tiny = 1e-8;
                arm = "电阻5";
            } else {
                // Slider at 1 and at 99: 1e-8 ohm of the coil between the wired terminals.
                const std::string name = "变阻器" + n;
                AddComponent(name, kKindRheostat, 1e-6, k == 1 ? 1 : 99);
                ends[k - 1][0] = name + (k == 1 ? "左∧" : "左∨"), ends[k - 1][1] = name + (k == 1 ? "左∨" : "右∨");
                tiny = 1e-6 * 0.01;
                arm = "变阻器1左";
            }
        }
        const std::string plus = std::string(c.meter) + "∧", minus = std::string(c.meter) + "∨";
        Chain({"电源1∧", "电阻1∧", "电阻1∨", ends[0][0].c_str(), ends[0][1].c_str(), plus.c_str(), minus.c_str(),
               ends[1][0].c_str(), ends[1][1].c_str(), "电源1∨", "电阻1∨", "电阻2∧", "电阻2∨", "电阻3∧", "电阻3∨",
               "电源1∨", ends[1][0].c_str(), "电阻4∧", "电阻4∨", "电阻2∨"});
        SolveCircuit();
        // Nodes: 0 minus, 1 plus, 2 a, 3 b and c, 4 d.
        const std::vector<long double> v =
            ExactPotentials(5, {{1, 2, c.feed}, {2, 3, tiny}, {3, 0, tiny}, {2, 4, 1e6L}, {4, 0, 7.0L}, {3, 4, 1e12L}}, c.emf);
        const long double exact = (v[2] - v[3]) / tiny;
        const std::string what = std::string(c.meter) + " " + std::to_string(static_cast<int>(c.arms)) + " at " +
                                 ::testing::PrintToString(c.emf) + " V, " + ::testing::PrintToString(c.feed) + " ohm";
        const double reading = Meter(c.meter).currentReading;
        EXPECT_NEAR(reading, static_cast<double>(exact), 1e-6 * std::fabs(static_cast<double>(exact))) << what;
        EXPECT_EQ(reading, RawReading(c.meter)) << what;
        // The arm from a to b carries that current, within the share a reading may lie off
        // the exact circuit's, and its bound lets it show.
        int found = 0;
        for (const SolverResult& r : LastSolveResults()) {
            if (r.name != arm) continue;
            ++found;
            EXPECT_LE(std::fabs(static_cast<long double>(r.current) - exact), kOmissionLimit * std::fabs(exact)) << what;
            EXPECT_LT(2 * CurrentBound(r), std::fabs(r.current)) << what;
        }
        EXPECT_EQ(found, 1) << what;
    }
}
