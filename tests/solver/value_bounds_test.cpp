// Solves at the largest values the dialog and the file reader take: every reading is the
// exact one (to the rounding of the sums), where values beyond the bounds overflowed the
// series sums and the bridge's products and read the whole EMF or nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/services.h"
#include "solver/value_bounds.h"
#include "solver_test_util.h"

namespace {

constexpr double R = kMaxResistance;
constexpr double U = kMaxVoltage;

void AddSource(double emf, double r) {
    AddComponent("电源1", kKindSource, r);
    gSourceEmf = emf;
    gSourceInternalResistance = r;
}

// A chain of count resistors of R named from first on, from terminal a to terminal b.
void AddChain(int first, int count, const std::string& a, const std::string& b) {
    std::string at = a;
    for (int k = first; k < first + count; ++k) {
        const std::string name = "电阻" + std::to_string(k);
        AddComponent(name, kKindResistor, R);
        AddWire(at, name + "∧");
        at = name + "∨";
    }
    AddWire(at, b);
}

double Reading(const std::string& name, bool voltage) {
    for (const ComponentRecord& c : gComponents)
        if (c.name == name) return voltage ? c.voltageReading : c.currentReading;
    ADD_FAILURE() << "no " << name;
    return 0.0;
}

void ExpectReading(const std::string& name, bool voltage, double exact, double relative) {
    const double read = Reading(name, voltage);
    EXPECT_NEAR(read, exact, std::fabs(exact) * relative) << name;
}

}  // namespace

// Two resistors at the bound, and the longest series an experiment holds: an
// ideal ammeter in the loop and an ideal voltmeter across the first resistor.
TEST(ValueBoundsSolve, SeriesAtTheLargestValues) {
    struct Case {
        int resistors;
        double emf, internal;
    };
    const Case cases[] = {
        {2, 6.0, 0.0},
        {997, U, R},  // with the source and the two meters: 1000 components
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resistors);
        InitGlobals();
        AddSource(c.emf, c.internal);
        AddComponent("理想电流表1", kKindAmmeter);
        AddComponent("理想电压表1", kKindVoltmeter);
        AddWire("电源1∧", "理想电流表1∧");
        AddChain(1, c.resistors, "理想电流表1∨", "电源1∨");
        AddWire("理想电压表1∧", "电阻1∧");
        AddWire("理想电压表1∨", "电阻1∨");
        ASSERT_LE(gComponents.Size(), kMaxComponents);
        SolveCircuit();
        const double total = c.resistors + c.internal / R;  // in units of R
        ExpectReading("理想电压表1", true, c.emf / total, 1e-12);
        ExpectReading("理想电流表1", false, c.emf / total / R, 1e-12);
    }
}

// R parallel to R, in series with R parallel to a real voltmeter of R: the voltmeter reads
// half the EMF and the ammeter U / R.
TEST(ValueBoundsSolve, ParallelPairsAtTheLargestValues) {
    InitGlobals();
    AddSource(U, 0.0);
    AddComponent("理想电流表1", kKindAmmeter);
    AddComponent("电阻1", kKindResistor, R);
    AddComponent("电阻2", kKindResistor, R);
    AddComponent("电阻3", kKindResistor, R);
    AddComponent("电压表1", kKindVoltmeter, R);
    AddWire("电源1∧", "理想电流表1∧");
    AddWire("理想电流表1∨", "电阻1∧");
    AddWire("理想电流表1∨", "电阻2∧");
    AddWire("电阻1∨", "电阻3∧");
    AddWire("电阻2∨", "电阻3∧");
    AddWire("电压表1∧", "电阻3∧");
    AddWire("电压表1∨", "电阻3∨");
    AddWire("电阻3∨", "电源1∨");
    SolveCircuit();
    ExpectReading("电压表1", true, U / 2, 1e-14);
    ExpectReading("理想电流表1", false, U / R, 1e-14);
}

// A bridge whose arms are chains of resistors of R, one arm of 980 of them: the bridge's
// products of arms come within a few powers of ten of the doubles' range. The exact
// readings follow from the bridge at the unit scale (arms of 1 ohm each resistor, 1 V).
TEST(ValueBoundsSolve, BridgeAtTheLargestValues) {
    const int n[5] = {1, 2, 3, 4, 980};  // P-X, P-Y, X-Y (the bridge), X-Q, Y-Q
    InitGlobals();
    AddSource(U, 0.0);
    AddComponent("理想电流表1", kKindAmmeter);
    AddComponent("理想电压表1", kKindVoltmeter);
    AddWire("电源1∧", "理想电流表1∧");
    // The nodes are the first resistor's ends of the arms that meet there.
    const std::string p = "理想电流表1∨";
    int first = 1;
    std::string x, y;
    auto chain = [&](int k, const std::string& from, const std::string& to) {
        AddChain(first, n[k], from, to);
        first += n[k];
    };
    x = "电阻" + std::to_string(first + n[0] - 1) + "∨";
    chain(0, p, x);
    y = "电阻" + std::to_string(first + n[1] - 1) + "∨";
    chain(1, p, y);
    chain(2, x, y);
    chain(3, x, "电源1∨");
    chain(4, y, "电源1∨");
    AddWire("理想电压表1∧", x);
    AddWire("理想电压表1∨", y);
    ASSERT_LE(gComponents.Size(), kMaxComponents);
    SolveCircuit();
    // (vx - 1) / a + (vx - vy) / c + vx / d = 0 and (vy - 1) / b + (vy - vx) / c + vy / e = 0.
    const double a = n[0], b = n[1], c = n[2], d = n[3], e = n[4];
    const double a11 = 1 / a + 1 / c + 1 / d, a12 = -1 / c, a22 = 1 / b + 1 / c + 1 / e;
    const double det = a11 * a22 - a12 * a12;
    const double vx = (a22 / a - a12 / b) / det, vy = (a11 / b - a12 / a) / det;
    ExpectReading("理想电压表1", true, U * (vx - vy), 1e-11);
    ExpectReading("理想电流表1", false, U / R * ((1 - vx) / a + (1 - vy) / b), 1e-11);
}

// A rheostat of R across the source, its slider at 30 and a load of R across the part
// between its coil end and the slider.
TEST(ValueBoundsSolve, RheostatSharesAtTheLargestValues) {
    InitGlobals();
    AddSource(U, 0.0);
    AddComponent("理想电流表1", kKindAmmeter);
    AddComponent("理想电压表1", kKindVoltmeter);
    AddComponent("变阻器1", kKindRheostat, R, 30);
    AddComponent("电阻1", kKindResistor, R);
    AddWire("电源1∧", "理想电流表1∧");
    AddWire("理想电流表1∨", "变阻器1左∧");
    AddWire("变阻器1右∨", "电源1∨");
    AddWire("电阻1∧", "变阻器1左∧");
    AddWire("电阻1∨", "变阻器1左∨");
    AddWire("理想电压表1∧", "变阻器1左∧");
    AddWire("理想电压表1∨", "变阻器1左∨");
    SolveCircuit();
    const double left = 0.3 / 1.3, total = left + 0.7;  // in units of R
    ExpectReading("理想电压表1", true, U * left / total, 1e-14);
    ExpectReading("理想电流表1", false, U / R / total, 1e-14);
}
