// Single solves of random experiments at the size limit (bench/random_limit_experiments.h), as a
// user meets them: the first solve of an opened file, where lamps burn out and the solve
// repeats; after a rewiring, where nothing is kept; after a value edit and a slider step
// within the coil, where the node lists and the reduction are kept; after a slider step
// onto or off a coil end and a switch toggle, where the links change. Each seed is timed
// several times; the rows give the median and the worst over the seeds of each seed's
// median, in milliseconds, as the clock on the wall and as this thread's processor time
// (which a busy machine does not stretch). A solve runs after every edit and every slider
// step, so the worst must stay a small part of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "app/model.h"
#include "bench/cascade_circuits.h"
#include "bench/random_limit_experiments.h"
#include "solver/solver.h"

namespace {
struct Snapshot {
    std::vector<ComponentRecord> components;
    std::vector<WireRecord> wires;
    std::vector<MotorRecord> motors;
    int multimeter = 0, damage = 0;
    double emf = 0, r = 0;

    void Take() {
        components = gComponents.items, wires = gWires.items, motors = gMotors.items;
        multimeter = gMultimeterIndex, damage = gLampDamageMode;
        emf = gSourceEmf, r = gSourceInternalResistance;
    }
    void Restore() const {
        gComponents.items = components, gWires.items = wires, gMotors.items = motors;
        gLooseWires.Clear();
        gMultimeterIndex = multimeter, gLampDamageMode = damage;
        gSourceEmf = emf, gSourceInternalResistance = r;
    }
};

enum Kind { kOpened, kRewired, kValue, kSliderWithin, kSliderAcross, kSwitch };

int FirstComponent(bool (*fits)(const ComponentRecord&)) {
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (fits(gComponents[i])) return i;
    return 0;
}

// The change before the timed solve; false when the experiment has nothing to change.
bool Edit(Kind kind) {
    switch (kind) {
        case kOpened: ForgetModelNodeLists(); return true;
        case kRewired:  // a second wire between two terminals already joined
            gWires.Append({gWires[1].endB, gWires[1].endA, "", 0});
            return true;
        case kValue: {
            const int i = FirstComponent([](const ComponentRecord& c) { return TextIs(c.kind, kKindResistor); });
            if (i) gComponents[i].resistance *= 1.5;
            return i != 0;
        }
        case kSliderWithin: {
            const int i = FirstComponent([](const ComponentRecord& c) {
                return TextIs(c.kind, kKindRheostat) && c.state > 1 && c.state < 99;
            });
            if (i) gComponents[i].state += 1;
            return i != 0;
        }
        case kSliderAcross: {
            const int i = FirstComponent([](const ComponentRecord& c) {
                return TextIs(c.kind, kKindRheostat) && (c.state == 0 || c.state == 100);
            });
            if (i) gComponents[i].state = gComponents[i].state == 0 ? 1 : 99;
            return i != 0;
        }
        case kSwitch: {
            const int i = FirstComponent([](const ComponentRecord& c) { return TextIs(c.kind, kKindSwitch); });
            if (i) gComponents[i].state = 1 - gComponents[i].state;
            return i != 0;
        }
    }
    return false;
}

// The timed solve alone, by name for a profiler.
[[gnu::noinline]] void TimedSolve() { SolveModel(); }

double Milliseconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// The processor time of this thread, which a busy machine does not stretch.
double ThreadMilliseconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// (kind, components, seeds): every seed's experiment solved as the kind says.
void BM_LimitSolve(benchmark::State& state) {
    const Kind kind = static_cast<Kind>(state.range(0));
    const int size = static_cast<int>(state.range(1));
    const int seeds = static_cast<int>(state.range(2));
    limit_experiments::Shape shape = limit_experiments::Scaled(size);
    std::vector<Snapshot> experiments(static_cast<size_t>(seeds));
    for (int s = 0; s < seeds; ++s) {
        limit_experiments::Generate(static_cast<uint64_t>(s + 1), shape);
        experiments[static_cast<size_t>(s)].Take();
    }
    std::vector<std::vector<double>> times(static_cast<size_t>(seeds)), cpuTimes(times);
    int round = 0, flowing = 0, repeated = 0;
    for (auto _ : state) {
        const int s = round++ % seeds;
        state.PauseTiming();
        experiments[static_cast<size_t>(s)].Restore();
        ForgetModelNodeLists();
        if (kind != kOpened) {
            SolveModel();  // the solve before the edit, whose lamps stay burnt
            gSolverBusy = 0;
        }
        const bool edited = Edit(kind);
        int burnt = 0;
        for (const ComponentRecord& c : gComponents) burnt += c.state == 4 && TextIs(c.kind, kKindLamp);
        state.ResumeTiming();
        const auto from = std::chrono::steady_clock::now();
        const double cpuFrom = ThreadMilliseconds();
        TimedSolve();
        const double ms = Milliseconds(from), cpu = ThreadMilliseconds() - cpuFrom;
        state.PauseTiming();
        gSolverBusy = 0;
        if (edited) {
            times[static_cast<size_t>(s)].push_back(ms);
            cpuTimes[static_cast<size_t>(s)].push_back(cpu);
        }
        flowing += gLastStatus.find("畅通") != std::string::npos;
        int after = 0;
        for (const ComponentRecord& c : gComponents) after += c.state == 4 && TextIs(c.kind, kKindLamp);
        repeated += gLampDamageMode == 0 && after > burnt;
        state.ResumeTiming();
    }
    auto report = [&](const std::vector<std::vector<double>>& perSeed, const std::string& prefix) {
        std::vector<double> medians;
        for (const std::vector<double>& t : perSeed)
            if (!t.empty()) medians.push_back(Median(t));
        state.counters[prefix + "median_ms"] = Median(medians);
        state.counters[prefix + "worst_ms"] = medians.empty() ? 0.0 : *std::max_element(medians.begin(), medians.end());
    };
    report(times, "");
    report(cpuTimes, "cpu_");
    state.counters["flowing"] = static_cast<double>(flowing) / round;
    state.counters["burnt_out"] = static_cast<double>(repeated) / round;
}

// The worst case of the burn-out repeat: lamps in parallel on a source with internal
// resistance, their ratings graded so that every attempt burns out exactly one more lamp
// and the voltage rises for the next one. The solve repeats once a lamp, each attempt a
// whole reduction: the time grows with the square of the lamps.
void BM_LampCascade(benchmark::State& state) {
    const int lamps = static_cast<int>(state.range(0));
    InitGlobals();
    ComponentRecord source;
    source.name = kSourceName;
    source.kind = kKindSource;
    source.resistance = 1;
    gComponents.Append(source);
    gSourceEmf = 12;
    gSourceInternalResistance = 1;
    for (int k = 1; k <= lamps; ++k) {
        ComponentRecord lamp;
        lamp.name = "电灯" + std::to_string(k);
        lamp.kind = kKindLamp;
        lamp.resistance = 1000;
        // With n lamps left the voltage is 12 * 1000 / (1000 + n): just above 1.2 times
        // the rating of lamp lamps - n + 1.
        lamp.ratedVoltage = (12000.0 / (1000.0 + (lamps - k + 1)) - 1e-4) / 1.2;
        gComponents.Append(lamp);
        gWires.Append({kSourceName + std::string("∧"), lamp.name + "∧", "", 0});
        gWires.Append({kSourceName + std::string("∨"), lamp.name + "∨", "", 0});
    }
    const std::vector<ComponentRecord> fresh = gComponents.items;
    int burnt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gComponents.items = fresh;
        ForgetModelNodeLists();
        state.ResumeTiming();
        TimedSolve();
        state.PauseTiming();
        gSolverBusy = 0;
        burnt = 0;
        for (const ComponentRecord& c : gComponents) burnt += c.state == 4;
        state.ResumeTiming();
    }
    state.counters["burnt_out"] = burnt;
}

// Cascades at the limits of an experiment (bench/cascade_circuits.h): 499 lamps burning out
// one per attempt, behind a block of resistors and rheostats or each in a branch with a
// resistor. (shape, edit): the solve of an opened file (edit 0), or the one after the
// switch in the source's loop is closed (edit 1), the solve before it having left every
// lamp whole. Rows give the median over the iterations, in milliseconds, as the clock on
// the wall and as this thread's processor time.
void BM_LimitSolveCascade(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    const bool switched = state.range(1) != 0;
    if (!cascade_circuits::Build(shape)) {
        state.SkipWithError("beyond the limits of an experiment");
        return;
    }
    Snapshot experiment;
    experiment.Take();
    std::vector<double> times, cpuTimes;
    int burnt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        experiment.Restore();
        ForgetModelNodeLists();
        if (switched) {
            gComponents[2].state = 0;
            SolveModel();
            gSolverBusy = 0;
            gComponents[2].state = 1;
        }
        state.ResumeTiming();
        const auto from = std::chrono::steady_clock::now();
        const double cpuFrom = ThreadMilliseconds();
        TimedSolve();
        times.push_back(Milliseconds(from));
        cpuTimes.push_back(ThreadMilliseconds() - cpuFrom);
        state.PauseTiming();
        gSolverBusy = 0;
        burnt = 0;
        for (const ComponentRecord& c : gComponents) burnt += c.state == 4 && TextIs(c.kind, kKindLamp);
        state.ResumeTiming();
    }
    state.SetLabel(cascade_circuits::ShapeName(shape));
    state.counters["median_ms"] = Median(times);
    state.counters["cpu_median_ms"] = Median(cpuTimes);
    state.counters["burnt_out"] = burnt;
    state.counters["components"] = gComponents.Size();
    state.counters["wires"] = gWires.Size();
}

void LimitSizes(benchmark::internal::Benchmark* b) {
    for (int kind = kOpened; kind <= kSwitch; ++kind) b->Args({kind, 1000, 16});
    b->ArgNames({"kind", "size", "seeds"})->Unit(benchmark::kMillisecond)->Iterations(48);
}

// Growth: the same kinds of experiment at a quarter, a half and the whole limit.
void GrowthSizes(benchmark::internal::Benchmark* b) {
    for (int kind : {kOpened, kRewired, kValue})
        for (int size : {125, 250, 500, 1000}) b->Args({kind, size, 16});
    b->ArgNames({"kind", "size", "seeds"})->Unit(benchmark::kMillisecond)->Iterations(48);
}
}  // namespace

BENCHMARK(BM_LimitSolve)->Apply(LimitSizes)->Name("BM_LimitSolve");
BENCHMARK(BM_LimitSolve)->Apply(GrowthSizes)->Name("BM_LimitSolveGrowth");
BENCHMARK(BM_LimitSolveCascade)
    ->ArgsProduct({{cascade_circuits::kBankBehindBlock, cascade_circuits::kBankBehindDeepBlock,
                    cascade_circuits::kBranches},
                   {0, 1}})
    ->ArgNames({"shape", "edit"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_LampCascade)->Arg(100)->Arg(300)->Arg(999)->Unit(benchmark::kMillisecond);
