// Opening and saving an experiment file without the disk: unwrap + read + check, and
// write + wrap, from a classroom circuit to a stress-size one.
#include <benchmark/benchmark.h>

#include <string>

#include "files/experiment_text.h"
#include "files/experiment_wrapper.h"

namespace {

// n lamps in a chain, each with a wire of 20 vertices to the next.
std::string ExperimentOf(int n) {
    List<ComponentRecord> components;
    List<WireRecord> wires, loose;
    for (int i = 1; i <= n; ++i) {
        ComponentRecord c;
        c.name = "电灯" + std::to_string(i);
        c.kind = "电灯";
        c.left = 10 * i % 800, c.top = 7 * i % 600;
        c.resistance = 10.0 + i / 3.0;
        c.ratedVoltage = 6;
        components.Append(c);
        if (i > 1) {
            std::string path;
            for (int v = 0; v < 20; ++v) path += std::to_string(i + v) + "|" + std::to_string(2 * v) + "┇";
            wires.Append({"电灯" + std::to_string(i - 1) + "∨", c.name + "∧", path, 255});
        }
    }
    return SerializeExperimentText(components, wires, loose);
}

void BM_OpenExperiment(benchmark::State& state) {
    std::string file = EncryptBytes(ExperimentOf(static_cast<int>(state.range(0))), kDefaultExperimentPassword);
    for (auto _ : state) {
        ExperimentContents contents = ReadExperimentText(DecryptBytes(file, kDefaultExperimentPassword));
        benchmark::DoNotOptimize(contents.components.Size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_OpenExperiment)->Arg(20)->Arg(200)->Arg(5000);

void BM_SaveExperiment(benchmark::State& state) {
    ExperimentContents contents = ReadExperimentText(ExperimentOf(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string text = SerializeExperimentText(contents.components, contents.wires, contents.looseWires);
        benchmark::DoNotOptimize(EncryptBytes(text, kDefaultExperimentPassword));
    }
}
BENCHMARK(BM_SaveExperiment)->Arg(20)->Arg(200)->Arg(5000);

}  // namespace
