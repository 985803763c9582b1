// Solves of classroom circuits and of stress circuits. A rheostat drag solves on every
// mouse move, so a classroom solve must stay far below a millisecond and no solve of 100
// elements may take a whole 16 ms frame. SolveModel is the solve without its redraw;
// SolveCircuit includes the redraw that is linked in.
#include <benchmark/benchmark.h>

#include <string>

#include "app/model.h"
#include "app/services.h"
#include "bench/bench_circuits.h"
#include "platform/canvas.h"
#include "solver/solver.h"

namespace {
using bench_circuits::Prepare;

void BM_SolveModel(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveModel());
        gSolverBusy = 0;
    }
    const bool beyond = gLastStatus.find("运算能力") != std::string::npos;
    const bool flowing = gLastStatus.find("畅通") != std::string::npos;
    state.SetLabel(beyond ? "beyond the method" : flowing ? "flowing" : "other outcome");
}

// The redraw draws on the three canvases of the main window: made here at the designed
// size, so that the figure does not depend on what an earlier benchmark left.
void BM_SolveCircuit(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (const char* name : {"元件画板", "导线画板", "显示画板"})
        CanvasCreate(NamedCanvas(name), 534, 432);
    for (auto _ : state) SolveCircuit();
}

// (kind, elements): 0 classroom, 1 ladder, 2 bridge chain, 3 over-capacity network.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {5, 10, 30}) b->Args({0, n});
    for (int n : {100, 300, 1000}) b->Args({1, n});
    for (int n : {100, 300, 1000}) b->Args({2, n});
    b->Args({3, 30});
    b->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_SolveModel)->Apply(Sizes);
BENCHMARK(BM_SolveCircuit)->Args({0, 5})->Args({0, 30})->Args({1, 100})->Unit(benchmark::kMicrosecond);
