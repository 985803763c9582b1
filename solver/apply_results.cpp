// Results into the model: lamps, motors, non-ideal meters, and the motor timer.
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/text.h"
#include "solver/component_lookup.h"
#include "solver/solver.h"

namespace {
// Galvanometers, ammeters and dual ammeters are the kinds that receive a current reading; the next
// test lists the two voltmeter kinds that receive a voltage.
bool IsAmmeterKind(const std::string& k) {
    return TextIs(k, kKindGalvanometer) || TextIs(k, kKindAmmeter) || TextIs(k, kKindDualAmmeter);
}
bool IsVoltmeterKind(const std::string& k) {
    return TextIs(k, kKindVoltmeter) || TextIs(k, kKindDualVoltmeter);
}
// The prefix may stand anywhere in the name, not only at its start; ideal meters are skipped in
// both loops of ApplyResults and keep their readings.
bool IsIdeal(const ComponentRecord& c) { return ContainsText(c.name, kIdealPrefix); }
}  // namespace

// When the current's magnitude lies within kTolerance of kInfinity the bound is 0, so nothing is
// trimmed; a negative real current falls back to the rounding bound.
double CurrentBound(const SolverResult& result) {
    if (AbsoluteValue(AbsoluteValue(result.current) - kInfinity) <= kTolerance) return 0.0;
    // Half the share for the currents' own distances, half for the share they move by alike.
    if (result.real.current >= 0.0) return result.real.current / (kNoiseMargin * kOmissionLimit / 2);
    return result.rounding.current;
}

// A negative real value stands for none known, and the rounding bound alone is used.
double ReadingBound(double rounding, double real) {
    return real >= 0.0 ? std::min(rounding, real / (kNoiseMargin * kOmissionLimit)) : rounding;
}

// The floor comes from the rounding of both potentials, lowered to real.across / kOmissionLimit
// when that is non-negative and smaller.
double AcrossFloor(const SolverResult& r) {
    const double floor = VoltageNoiseFloor(r.rounding.plus, r.rounding.minus);
    return r.real.across >= 0.0 ? std::min(floor, r.real.across / kOmissionLimit) : floor;
}

// With gLampDamageMode 0 a lamp in state 4 stays there whatever the voltage. Otherwise, for rated
// 4 the steps are 1, 2, 3 and 4.8; a magnitude of 2.5 exceeds 1 and 2 but not 3, giving 2.
int LampBrightness(double ratedVoltage, double plusPotential, double minusPotential, int state) {
    if (gLampDamageMode == 0 && state == 4) return 4;
    const double u = AbsoluteValue(plusPotential - minusPotential);
    const double q = ratedVoltage / 4, h = q * 2, t = q * 3, b = ratedVoltage * 1.2;
    if (!Exceeds(u, q)) return 0;
    if (!Exceeds(u, h)) return 1;
    if (!Exceeds(u, t)) return 2;
    if (!Exceeds(u, b)) return 3;
    return 4;
}

// Only the first record with the name changes; with none, nothing happens. For rated 9 and a
// magnitude of 4, third is 3, and 4 exceeds 3 but not 6, so period is 3.
void SetMotorSpeed(const std::string& name, int left, int top, double ratedVoltage,
                   double plusPotential, double minusPotential) {
    for (MotorRecord& m : gMotors) {
        if (m.name != name) continue;
        m.tick = 0;
        m.left = left;
        m.top = top;
        m.clockwise = Exceeds(plusPotential - minusPotential, 0.0) ? 1 : 0;
        const double u = AbsoluteValue(plusPotential - minusPotential);
        const double third = ratedVoltage / 3;
        if (!Exceeds(u, 0.0)) m.period = 0;
        else if (!Exceeds(u, third)) m.period = 6;
        else if (!Exceeds(u, third * 2)) m.period = 3;
        else m.period = 1;
        return;
    }
}

// With no results nothing changes, not even the zeroing below.
void ApplyResults(const ResultList& results) {
    if (results.Empty()) return;
    // Every component of each result's name, in list order, without a scan per result:
    // from the solve's name index where every name stands once, else from a map made here.
    const bool indexed = ComponentNamesIndexedUnique();
    // The keys view the names held in gComponents, so the list must not change while the map is
    // used.
    std::unordered_map<std::string_view, std::vector<int>> byName;
    if (!indexed)
        for (int i = 1; i <= gComponents.Size(); ++i) byName[gComponents[i].name].push_back(i);
    // In the indexed case holders points at this one-element vector, so both paths share the loop
    // below.
    std::vector<int> one(1);
    for (const SolverResult& r : results) {
        const std::vector<int>* holders = &one;
        if (indexed) {
            one[0] = ComponentByName(r.name);
            // A result whose name has no component is skipped.
            if (!one[0]) continue;
        } else {
            auto found = byName.find(r.name);
            if (found == byName.end()) continue;
            holders = &found->second;
        }
        // Rounding noise across the element is no voltage, for lamps and motors as for meters.
        const double voltage = WithoutNoise(r.plusPotential - r.minusPotential, AcrossFloor(r));
        // When the voltage trims to zero, minus is set equal to plus, so lamps and motors see no
        // difference.
        const double minus = voltage == 0.0 ? r.plusPotential : r.minusPotential;
        for (int i : *holders) {
            ComponentRecord& c = gComponents[i];
            c.inSolvedCircuit = 1;
            if (TextIs(c.kind, kKindLamp))
                c.state = LampBrightness(c.ratedVoltage, r.plusPotential, minus, c.state);
            else if (TextIs(c.kind, kKindMotor))
                SetMotorSpeed(c.name, c.left, c.top, c.ratedVoltage, r.plusPotential, minus);
            else if (IsAmmeterKind(c.kind) && !IsIdeal(c))
                c.currentReading = WithoutNoise(r.current, kNoiseMargin * CurrentBound(r));
            else if (IsVoltmeterKind(c.kind) && !IsIdeal(c))
                c.voltageReading = voltage;
        }
    }
    // Every component whose inSolvedCircuit is not 1 is set as if at zero volts.
    for (ComponentRecord& c : gComponents) {
        if (c.inSolvedCircuit == 1) continue;
        if (TextIs(c.kind, kKindLamp))
            c.state = LampBrightness(c.ratedVoltage, 0, 0, c.state);
        else if (TextIs(c.kind, kKindMotor))
            SetMotorSpeed(c.name, c.left, c.top, c.ratedVoltage, 0, 0);
        else if (IsAmmeterKind(c.kind) && !IsIdeal(c))
            c.currentReading = 0;
        else if (IsVoltmeterKind(c.kind) && !IsIdeal(c))
            c.voltageReading = 0;
    }
}

// The named timer runs at 100 while any motor has a positive period and is stopped otherwise.
void UpdateMotorTimer() {
    bool turning = false;
    for (const MotorRecord& m : gMotors) turning = turning || m.period > 0;
    SetTimerPeriod("电机时钟", turning ? 100 : 0);
}
