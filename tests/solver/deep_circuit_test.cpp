// Circuits nested as deeply as an experiment allows, read and solved on a thread with a
// small stack: no pass may follow the nesting with the call stack.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "files/experiment_text.h"
#include "solver_test_util.h"

namespace {

// Runs fn on a thread of a 1 MB stack and waits for it.
void OnSmallStack(const std::function<void()>& fn) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 1024 * 1024);
    pthread_t thread;
    auto run = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&fn)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

std::string Record(const std::string& name, const char* kind, int state, double resistance,
                   double voltage = 0, double ratedCurrent = 0, double ratedVoltage = 0) {
    return name + "■" + kind + "■" + std::to_string(state) + "■0■0■0■" + ValueToText(voltage) + "■" +
           ValueToText(resistance) + "■" + ValueToText(ratedCurrent) + "■" + ValueToText(ratedVoltage) +
           "■0■假■0■0■0■0‖";
}

std::string WireText(const std::string& a, const std::string& b) { return a + "⊙" + b + "⊙1|1┇2|2┇⊙0‖"; }

// A ladder of `rungs` rungs between `in` and `back`: series resistor s_k, then a shunt p_k
// from its far end to `back`; the last shunt runs through `lastShuntVia` when given.
struct Ladder {
    std::vector<double> series, shunts;
    std::string text;

    Ladder(int rungs, const std::string& in, const std::string& back,
           const std::string& lastShuntVia = "") {
        std::string node = in;
        for (int k = 1; k <= rungs; ++k) {
            const std::string s = "电阻" + std::to_string(2 * k - 1), p = "电阻" + std::to_string(2 * k);
            series.push_back(1 + k % 7);
            shunts.push_back(10 + k % 13);
            text += Record(s, kKindResistor, 0, series.back()) + Record(p, kKindResistor, 0, shunts.back());
            text += WireText(node, s + "∧") + WireText(s + "∨", p + "∧");
            if (k == rungs && !lastShuntVia.empty())
                text += WireText(p + "∨", lastShuntVia + "∧") + WireText(lastShuntVia + "∨", back);
            else
                text += WireText(p + "∨", back);
            node = s + "∨";
        }
    }

    // Resistance seen from the input, and the current through the last shunt when a
    // voltage u stands across the input.
    double Resistance(double u, double* lastShuntCurrent) const {
        const size_t n = series.size();
        std::vector<double> beyond(n);  // from node k (after s_k) to the return rail
        beyond[n - 1] = shunts[n - 1];
        for (size_t k = n - 1; k-- > 0;) {
            const double rest = series[k + 1] + beyond[k + 1];
            beyond[k] = shunts[k] * rest / (shunts[k] + rest);
        }
        double current = u / (series[0] + beyond[0]);
        for (size_t k = 0; k + 1 < n; ++k) {
            const double v = current * beyond[k];
            current = v / (series[k + 1] + beyond[k + 1]);
        }
        *lastShuntCurrent = current;
        return series[0] + beyond[0];
    }
};

}  // namespace

// Pseudo elements nested far deeper than any experiment: the walk of potentials and the
// source search keep their own stacks.
TEST(SolverDepth, DeepPseudoTreesNeedNoDeepStack) {
    AddComponent("A", kKindResistor, 2);
    AddComponent("B", kKindResistor, 2);
    AddComponent(kSourceName, kKindSource, 0);
    constexpr int kDepth = 10000;
    for (const bool sourceAtTheBottom : {false, true}) {
        PseudoList pseudo("pseudoElements");
        pseudo.Append({"拟组件1", sourceAtTheBottom ? "电源1∧-B∧" : "A∧-B∧", 4, 0, 0, ""});
        double inner = 4, r = 4;
        for (int k = 2; k <= kDepth; ++k) {
            // Alternately in series with A and in parallel with B (reversed), 2 ohms each.
            inner = r;
            const std::string part = "拟组件" + std::to_string(k - 1) + "∧";
            if (k % 2 == 0) {
                r = inner + 2;
                pseudo.Append({"拟组件" + std::to_string(k), part + "-A∧", r, 0, 0, ""});
            } else {
                r = inner * 2 / (inner + 2);
                pseudo.Append({"拟组件" + std::to_string(k), part + "|B∨|", r, 0, 0, ""});
            }
        }
        int found = 0;
        ResultList results("results");
        OnSmallStack([&] {
            ContainsSource(pseudo.Last().name, pseudo, found);
            DistributePotentials(pseudo, pseudo.Last().name, 6, 0, 0, results);
        });
        EXPECT_EQ(found, sourceAtTheBottom ? 1 : 0);
        ASSERT_EQ(results.Size(), kDepth + 1);
        // Depth-first: the outermost A comes last, the B beside it (reversed) before it.
        const double i = 6 / r, middle = 6 - i * inner;
        const SolverResult& a = results[results.Size()];
        EXPECT_EQ(a.name, "A");
        EXPECT_NEAR(a.plusPotential, middle, 1e-12);
        EXPECT_NEAR(a.minusPotential, 0, 1e-12);
        EXPECT_NEAR(a.current, i, 1e-12);
        const SolverResult& b = results[results.Size() - 1];
        EXPECT_EQ(b.name, "B");
        EXPECT_NEAR(b.plusPotential, middle, 1e-12);
        EXPECT_NEAR(b.minusPotential, 6, 1e-12);
        EXPECT_EQ(results[1].name, sourceAtTheBottom ? "电源1" : "A");
    }
}

// The largest experiment, a ladder of nearly 500 rungs, read from its text and solved on a
// small stack: with the source and an ideal ammeter and voltmeter in its last rung, and
// measured by the ohmmeter.
TEST(SolverDepth, LadderAtTheLimitReadsAndSolvesOnASmallStack) {
    struct Case {
        const char* what;
        bool ohmmeter;
    };
    for (const Case& c : {Case{"source", false}, Case{"ohmmeter", true}}) {
        InitGlobals();
        const int rungs = (kMaxComponents - 3) / 2;
        std::string text;
        std::string in, back;
        if (c.ohmmeter) {
            text = Record(kMultimeterName, kKindMultimeter, 6, 90, 225);
            in = "多用表1∧", back = "多用表1∨";
        } else {
            text = Record(kSourceName, kKindSource, 0, 0.5, 12);
            in = "电源1∧", back = "电源1∨";
        }
        text += Record("理想电流表1", kKindDualAmmeter, 2, 0, 0, 3) +
                Record("理想电压表1", kKindDualVoltmeter, 2, 0, 0, 0, 15);
        const Ladder ladder(rungs, in, back, "理想电流表1");
        text += ladder.text;
        const std::string last = "电阻" + std::to_string(2 * rungs);
        text += WireText("理想电压表1∧", last + "∧") + WireText("理想电压表1∨", last + "∨");

        const ExperimentContents contents = ReadExperimentText(text);
        ASSERT_EQ(contents.skippedRecords, 0) << c.what;
        ASSERT_TRUE(FitsExperimentLimits(contents)) << c.what;
        OnSmallStack([&] {
            ApplyExperimentContents(contents);
            SolveModel();
            gSolverBusy = 0;
        });
        const double u = c.ohmmeter ? 1.5 : 12;
        double lastCurrent = 0;
        const double r = ladder.Resistance(1.0, &lastCurrent);
        const double drive = c.ohmmeter ? u / (r + 20) : u / (r + 0.5);  // input current
        const ComponentRecord& ammeter = gComponents[2];
        EXPECT_NEAR(std::abs(ammeter.currentReading), lastCurrent * drive * r, 1e-9) << c.what;
        const ComponentRecord& voltmeter = gComponents[3];
        EXPECT_NEAR(std::abs(voltmeter.voltageReading), lastCurrent * drive * r * ladder.shunts.back(), 1e-7)
            << c.what;
        if (c.ohmmeter) EXPECT_NEAR(gComponents[1].measuredResistance, r, 1e-9);
        else EXPECT_NE(FindText(gLastStatus, "畅通"), -1);
    }
}
