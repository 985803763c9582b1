// The largest value the program takes for each kind of quantity: the parameter dialog
// refuses a larger one and the file reader brings it back to the bound. Beyond them the
// solve's doubles overflow or lose the value, and a reading comes out wrong without a word
// (two resistors of 1e308 in series add up to infinity, and a voltmeter across one of them
// then reads the whole EMF).
//
// Where the bounds come from, with N = kMaxComponents (1000) the most components an
// experiment holds, R the resistance bound and U the voltage bound:
// - A series adds at most N resistances (the source's internal one among them): N R.
//   That is also the largest resistance of any group or bridge arm, and of a loop.
// - A parallel group adds conductances 1 / r: with r <= N R = 5e76 they stay normal
//   doubles (no loss of digits below 2.2e-308).
// - A rheostat's parts are R s / 100 and R (1 - s / 100), s in 0..100: at most 100 R.
// - The bridge formula multiplies the arms: its denominators are sums of products of
//   four arms with coefficients adding up to 16, at most 16 (N R)^4; its numerators, of
//   three arms with coefficients adding up to 8, are multiplied by the voltage across the
//   bridge (at most the EMF) before the division: 8 (N R)^3 U. Both must stay below
//   DBL_MAX (1.797e308): R = 5e73 gives 16 (5e76)^4 = 1.0e308, and U = 1e77 gives
//   8 (5e76)^3 1e77 = 1.0e308. (The first alone would allow R up to 5.79e73.)
// - A current is a voltage over a loop's resistance, which exceeds the tolerance 1e-7
//   (a loop of less carries the infinite current): at most U / 1e-7 = 1e84 A (1e86 in a
//   bridge whose arms of no resistance are taken at 1e-9), an ideal ammeter's sum of N
//   such 1e89; a voltage is a current times a part of the resistance it flowed through,
//   at most U. Nothing multiplies two voltages or two currents (no power U I is worked
//   out anywhere), and the bounds of the rounding are such products times units.
// - The ohmmeter's pass runs the same reductions with its own battery (1.5 or 9 V) and
//   range resistance; a real meter's resistance is one resistance among the others.
// - The smallest values (a current of 1e-7 V over N R, a voltage across a part of 1e-9)
//   lie far above the doubles' normal range (2.2e-308): no result loses digits there.
// - A rated current is a meter's range: a reading over it, or beside it, which a current
//   up to 1e87 keeps finite at any range; its bound is the largest current a solve gives.
// - A rated power P gives a motor its resistance U^2 / P: with U above 1e-7 (what the
//   dialog takes) and P up to U I = 1e161 it stays a normal double (1e-175 at least);
//   the resistance itself must also lie within R, which is checked on the pair.
// - A lamp's rating is compared with 1.2 times itself, a motor's with its thirds.
#pragma once

#include <cfloat>

#include "app/model.h"

enum class Quantity { Resistance, Voltage, Current, Power };

struct QuantityBound {
    Quantity quantity;
    double largest;
};

// One row per quantity.
inline constexpr QuantityBound kQuantityBounds[] = {
    {Quantity::Resistance, 5e73},  // ohm: resistors, rheostats, lamps, motors, meters, the source
    {Quantity::Voltage, 1e77},     // volt: the EMF and rated voltages
    {Quantity::Current, 1e84},     // ampere: rated currents (a meter's range)
    {Quantity::Power, 1e161},      // watt: rated powers
};

inline constexpr double LargestValue(Quantity q) {
    for (const QuantityBound& row : kQuantityBounds)
        if (row.quantity == q) return row.largest;
    return 0.0;
}

inline constexpr double kMaxResistance = LargestValue(Quantity::Resistance);
inline constexpr double kMaxVoltage = LargestValue(Quantity::Voltage);

// The derivation above, checked without overflowing on the way.
namespace value_bounds_check {
inline constexpr double kLargestArm = kMaxComponents * kMaxResistance;
static_assert(kLargestArm * kLargestArm <= DBL_MAX / 16 / kLargestArm / kLargestArm, "bridge denominators");
static_assert(kLargestArm * kLargestArm <= DBL_MAX / 8 / kLargestArm / kMaxVoltage, "bridge numerators");
static_assert(1.0 / kLargestArm >= DBL_MIN, "conductances");
static_assert(LargestValue(Quantity::Power) <= kMaxVoltage * LargestValue(Quantity::Current) * 1.000001, "powers");
static_assert(1e-14 / LargestValue(Quantity::Power) >= DBL_MIN, "a motor's resistance");
}  // namespace value_bounds_check
