// Generating the schematic as the menu does it (building the diagram and drawing it on its
// canvas, no window): classroom circuits, ladders and bridge chains.
#include <benchmark/benchmark.h>

#include "app/model.h"
#include "app/services.h"
#include "bench/bench_circuits.h"
#include "platform/dialogs.h"

namespace {
void BM_GenerateSchematic(benchmark::State& state) {
    bench_circuits::Prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    DialogScript script;  // a refusal would show a message box
    InstallDialogScript(&script);
    int refused = 0;
    for (auto _ : state) refused = GenerateSchematic();
    InstallDialogScript(nullptr);
    state.SetLabel(refused ? "refused" : "drawn");
}
}  // namespace

BENCHMARK(BM_GenerateSchematic)
    ->ArgNames({"kind", "elements"})
    ->Args({0, 10})
    ->Args({0, 30})
    ->Args({1, 30})
    ->Args({2, 30})
    ->Unit(benchmark::kMillisecond);
