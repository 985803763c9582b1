// Equivalent resistances, the source current and the walk of potentials.
#include <gtest/gtest.h>

#include <cmath>

#include "solver_test_util.h"

// 6 V over an internal 1 ohm and an outer 5 ohm give 6 / 6 = 1 A, and a drop of 1 × 1 = 1 V inside
// the source. The rheostat's state 20 puts 20 percent of its 50 ohm on the 左 part (10 ohm) and the
// rest on the 右 part (40 ohm).
TEST(SolverPotentials, SourceCurrentAndRheostatParts) {
    AddComponent("电阻1", kKindResistor, 5);
    AddComponent("变阻器1", kKindRheostat, 50, 20);
    PseudoList pseudo("pseudoElements");
    double i = 0, d = 0;
    ComputeSourceCurrent(6, 1, "电阻1", pseudo, &i, &d);
    EXPECT_DOUBLE_EQ(i, 1.0);
    EXPECT_DOUBLE_EQ(d, 1.0);
    EXPECT_DOUBLE_EQ(ElementResistance("变阻器1左", pseudo), 10.0);
    EXPECT_DOUBLE_EQ(ElementResistance("变阻器1右", pseudo), 40.0);
    EXPECT_DOUBLE_EQ(ElementResistance("nothing", pseudo), 0.0);
    // A loop without any resistance carries the infinite current, never a division by 0.
    AddComponent("电阻0", kKindResistor, 0);
    // With no internal resistance and 0 ohm outside, the current comes out as kInfinity and the
    // internal drop as 0.
    ComputeSourceCurrent(6, 0, "电阻0", pseudo, &i, &d);
    EXPECT_EQ(i, kInfinity);
    EXPECT_EQ(d, 0.0);
}

// Series gives 6 + 3 = 9 and parallel gives 6 × 3 / 9 = 2, while a 0 ohm part adds nothing in
// series. A record's stored 9 ohm twice in parallel gives 4.5, and a single terminal or mixed
// glyphs give -1. The bridge arms 6, 3, 6, 6, 3 are balanced (6/3 = 6/3), so the bridge is 9 × 9 /
// 18 = 4.5.
TEST(SolverPotentials, EquivalentResistanceByGlyph) {
    AddComponent("A", kKindResistor, 6);
    AddComponent("B", kKindResistor, 3);
    AddComponent("Z", kKindResistor, 0);
    PseudoList pseudo("pseudoElements");
    pseudo.Append({"拟组件1", "A∧-B∧", 9, 0, 0, "-"});
    const std::pair<const char*, double> cases[] = {
        {"A∧-B∨", 9.0}, {"A∧|B∨|", 2.0}, {"A∧-Z∧", 6.0}, {"拟组件1∧|拟组件1∧|", 4.5},
        {"A∧", -1.0},   {"A∧-B∧|", -1.0}, {"A∧#B∧#A∧#A∧#B∧", 4.5},
    };
    for (auto& [comp, r] : cases) EXPECT_NEAR(ComputeEquivalentResistance(pseudo, comp), r, 1e-12) << comp;
}

TEST(SolverPotentials, WalkSeriesParallelAndBridge) {
    AddComponent("A", kKindResistor, 10);
    AddComponent("B", kKindResistor, 20);
    AddComponent("C", kKindResistor, 6);
    AddComponent("D", kKindResistor, 3);
    PseudoList pseudo("pseudoElements");
    pseudo.Append({"拟组件1", "A∧-B∧", 30, 0, 0, "-"});
    pseudo.Append({"拟组件2", "A∨-B∧", 30, 0, 0, "-"});
    pseudo.Append({"拟组件3", "C∧|D∧|", 2, 0, 0, "|"});
    ResultList r("results");
    // Results collect over all three calls; the arguments are the element, its plus and minus
    // potentials, and the pass that each result carries. 30 ohm under 3 V carry 0.1 A, so A drops
    // from 3 to 2 V and B from 2 to 0. In 拟组件2 A is entered by its ∨ terminal, so its plus side
    // sits at 2, its minus at 3, and its current is -0.1.
    DistributePotentials(pseudo, "拟组件1", 3, 0, 0, r);
    DistributePotentials(pseudo, "拟组件2", 3, 0, 0, r);
    // The parallel group puts 4 V across both C and D, giving 4/6 and 4/3 A.
    DistributePotentials(pseudo, "拟组件3", 4, 0, 1, r);
    ASSERT_EQ(r.Size(), 6);
    struct Expect {
        const char* name;
        double plus, minus, current;
        int pass;
    };
    const Expect e[] = {{"A", 3, 2, 0.1, 0}, {"B", 2, 0, 0.1, 0}, {"A", 2, 3, -0.1, 0},
                        {"B", 2, 0, 0.1, 0}, {"C", 4, 0, 4.0 / 6, 1}, {"D", 4, 0, 4.0 / 3, 1}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(r[k + 1].name, e[k].name);
        EXPECT_NEAR(r[k + 1].plusPotential, e[k].plus, 1e-12) << k;
        EXPECT_NEAR(r[k + 1].minusPotential, e[k].minus, 1e-12) << k;
        EXPECT_NEAR(r[k + 1].current, e[k].current, 1e-12) << k;
        EXPECT_EQ(r[k + 1].pass, e[k].pass);
    }
}

TEST(SolverPotentials, BalancedBridgeLeavesTheMiddleArmWithoutCurrent) {
    const double rs[5] = {1, 2, 9, 3, 6};
    const char* names[5] = {"R1", "R2", "R3", "R4", "R5"};
    for (int k = 0; k < 5; ++k) AddComponent(names[k], kKindResistor, rs[k]);
    PseudoList pseudo("pseudoElements");
    pseudo.Append({"拟组件1", "R1∧#R2∧#R3∧#R4∧#R5∧", 0, 0, 0, "#"});
    // The record was added with 0 ohm, but the walk needs its real resistance, (1 + 2)(3 + 6) / 12
    // = 2.25.
    pseudo[1].resistance = ComputeEquivalentResistance(pseudo, pseudo[1].composition);
    ResultList r("results");
    DistributePotentials(pseudo, "拟组件1", 9, 0, 0, r);
    ASSERT_EQ(r.Size(), 5);
    EXPECT_EQ(r[3].name, "R3");
    EXPECT_NEAR(r[3].plusPotential, r[3].minusPotential, 1e-12);
    EXPECT_NEAR(r[3].current, 0.0, 1e-12);
    // R1 and R4 are the two arms leaving the plus end, so their currents add up to the whole 9 /
    // 2.25 = 4 A.
    EXPECT_NEAR(r[1].current + r[4].current, 9 / pseudo[1].resistance, 1e-12);
}

TEST(SolverPotentials, ZeroOhmElementsTakeTheBranchCurrent) {
    // Stored files can hold elements of 0 ohm; no NaN or infinity may come out of them.
    AddComponent("A", kKindResistor, 6);
    AddComponent("Z", kKindResistor, 0);
    AddComponent("Y", kKindResistor, 0);
    PseudoList pseudo("pseudoElements");
    // A at 6 ohm in parallel with two 0 ohm parts is shorted. In series with A the total is 6 ohm,
    // so 6 V drive 1 A, and the shorted group shares that current equally between Z and Y.
    pseudo.Append({"拟组件1", "A∧|Z∧|Y∨|", 0, 0, 0, "|"});
    pseudo.Append({"拟组件2", "拟组件1∧-A∧", 6, 0, 0, "-"});
    ResultList r("results");
    DistributePotentials(pseudo, "拟组件2", 6, 0, 0, r, 1.0);
    ASSERT_EQ(r.Size(), 4);
    for (const SolverResult& x : r) {
        EXPECT_TRUE(std::isfinite(x.current)) << x.name;
        EXPECT_TRUE(std::isfinite(x.plusPotential)) << x.name;
    }
    EXPECT_NEAR(r[1].current, 0.0, 1e-12);   // A across the shorted group
    EXPECT_NEAR(r[2].current, 0.5, 1e-12);   // Z shares the current with Y
    EXPECT_NEAR(r[3].current, -0.5, 1e-12);  // Y entered by its ∨ terminal
    EXPECT_NEAR(r[4].current, 1.0, 1e-12);
}
