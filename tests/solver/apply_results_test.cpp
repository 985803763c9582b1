// Lamps, motors, non-ideal meters and the motor timer from the results.
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "solver_test_util.h"

TEST(SolverApply, LampBrightnessBands) {
    // Rated voltage 6: 1.5 stays at 0, 1.51 already gives 1, 7.2 gives 3 and 7.3 gives 4; -7.3
    // also gives 4, so only the size of the voltage counts.
    const std::pair<double, int> cases[] = {{1.5, 0}, {1.51, 1}, {3.0, 1}, {4.5, 2}, {7.2, 3}, {7.3, 4}, {-7.3, 4}};
    for (auto& [u, s] : cases) EXPECT_EQ(LampBrightness(6, u, 0, 0), s) << u;
    // With zero voltage and a fourth argument of 4, mode 0 gives 4 and mode 1 gives 0.
    gLampDamageMode = 0;
    EXPECT_EQ(LampBrightness(6, 0, 0, 4), 4);
    gLampDamageMode = 1;
    EXPECT_EQ(LampBrightness(6, 0, 0, 4), 0);
}

TEST(SolverApply, MotorSpeedBands) {
    const struct {
        double u;
        int period;
        int clockwise;
    } cases[] = {{0, 0, 0}, {2.0, 6, 1}, {2.1, 3, 1}, {4.1, 1, 1}, {-2.1, 3, 0}, {-4.1, 1, 0}};
    gMotors.Append(MotorRecord{"电动机1", 0, 0, 0, 1, 0, 5});
    for (const auto& c : cases) {
        SetMotorSpeed("电动机1", 30, 40, 6, c.u, 0);
        EXPECT_EQ(gMotors[1].period, c.period) << c.u;
        EXPECT_EQ(gMotors[1].clockwise, c.clockwise) << c.u;
        // Every call sets tick back to 0 and left to its second argument, 30.
        EXPECT_EQ(gMotors[1].tick, 0);
        EXPECT_EQ(gMotors[1].left, 30);
    }
    SetMotorSpeed("电动机9", 0, 0, 6, 5, 0);  // no record: skipped silently
    UpdateMotorTimer();
    // The timer runs at 100 while a motor has a period and stops at 0 once none has.
    EXPECT_EQ(GetTimerPeriod("电机时钟"), 100);
    gMotors[1].period = 0;
    UpdateMotorTimer();
    EXPECT_EQ(GetTimerPeriod("电机时钟"), 0);
}

TEST(SolverApply, ResultsReachTheComponents) {
    ComponentRecord& lamp = AddComponent("电灯1", kKindLamp, 12);
    lamp.ratedVoltage = 6;
    AddComponent("电流表1", kKindAmmeter, 0.1);
    AddComponent("电压表1", kKindDualVoltmeter, 1000);
    AddComponent("理想电流表1", kKindAmmeter, 0);
    AddComponent("变阻器1", kKindRheostat, 50, 50);
    ComponentRecord& dark = AddComponent("电灯2", kKindLamp, 12, 3);
    dark.ratedVoltage = 6;
    gComponents[4].currentReading = 7;  // ideal meters are served by their own pass
    ResultList r("results");
    EXPECT_NO_FATAL_FAILURE(ApplyResults(r));
    EXPECT_EQ(gComponents[6].state, 3);  // an empty list changes nothing
    r.Append({"电灯1", 5, 0, 0.4, 0});
    r.Append({"电流表1", 1, 2, -0.5, 0});
    r.Append({"电压表1", 3, 1, 0.002, 0});
    r.Append({"变阻器1左", 1, 0, 0.04, 0});
    r.Append({"电灯1", 1, 0, 0.1, 1});  // the later result wins
    ApplyResults(r);
    EXPECT_EQ(gComponents[1].inSolvedCircuit, 1);
    EXPECT_EQ(gComponents[1].state, 0);
    EXPECT_EQ(gComponents[2].currentReading, -0.5);
    // 2.0 is 0.002 times the 1000 given to 电压表1 in AddComponent.
    EXPECT_EQ(gComponents[3].voltageReading, 2.0);
    EXPECT_EQ(gComponents[4].currentReading, 7.0);
    EXPECT_EQ(gComponents[5].inSolvedCircuit, 0);  // rheostat parts match no component
    // 电灯2 has no result, yet its state 3 drops to 0 once a list with entries is applied.
    EXPECT_EQ(gComponents[6].state, 0);
}
