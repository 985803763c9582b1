/*
 * Times splitting one node text of forty terminal names on "|".
 */
#include <benchmark/benchmark.h>

#include "platform/text.h"

static void BM_SplitNodeText(benchmark::State& state) {
    std::string node;
    // Each name ends with "|", so the text ends with a separator.
    for (int i = 1; i <= 40; ++i) node += "电阻" + std::to_string(i) + "∧|";
    for (auto _ : state) benchmark::DoNotOptimize(SplitText(node, "|"));
}
BENCHMARK(BM_SplitNodeText);
