// The schematic request (building the diagram and drawing it, or refusing it) and the
// solve on circuits with many rheostats, up to the limits of an experiment: the families
// of limit_circuits.h at k = 10, 30, 100 and 300 rheostats where the limits allow. After
// the runs a table gives every family's times and how they grow with k, as the exponent e
// of t ~ k^e between neighbouring k. With LAB_PASS_TIMES set, the table also gives the
// time of each reduction pass in one request, and that of the request when the reduction
// runs to its end instead of refusing a diagram as soon as it cannot fit. With
// LAB_TEXT_PASSES set, the request is the one before the index: the builder's passes on
// the node texts, and the reduction to its end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/model.h"
#include "app/services.h"
#include "bench/limit_circuits.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/text_passes.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kSizes[] = {10, 30, 100, 300};
const char* const kPassNames[] = {"series",   "parallel", "tandem",   "one-rheostat",
                                  "pair",     "shorted",  "group",    "attach",
                                  "stack-end", "dangling", "section", "bridge"};
constexpr int kPassCount = static_cast<int>(std::size(kPassNames));

struct Figure {
    double request = -1, solve = -1, whole = -1;  // seconds per run
    std::string outcome;
    int components = 0, sweeps = 0;
    double passes[kPassCount] = {};
};

bool TextPasses() { return std::getenv("LAB_TEXT_PASSES") != nullptr; }

const ReductionPass* RequestPasses(int* count) {
    return TextPasses() ? TextSchematicPasses(count) : SchematicPasses(count);
}

ReductionOptions RequestOptions() {
    ReductionOptions options;
    options.refuseEarly = !TextPasses();
    return options;
}

// The schematic request without its window: built, and drawn on its canvas when it fits.
int Request() {
    if (!TextPasses()) return GenerateSchematic();
    int count = 0;
    const ReductionPass* passes = RequestPasses(&count);
    SchematicResult r;
    BuildSchematic(r, passes, count, RequestOptions());
    if (r.status != kSchematicDrawn) return 1;
    CanvasResize(NamedCanvas("电路图画板"), r.canvasWidth, r.canvasHeight);
    DrawSchematicPicture(r);
    return 0;
}
std::map<int, std::map<int, Figure>> gFigures;  // family, k

// Times of the passes of one request, each pass wrapped.
double gPassSeconds[kPassCount];
const ReductionPass* gPasses = nullptr;
template <int I>
int TimedPass(NodeList& n, PseudoList& p, int& c, FreeCircuitList& f) {
    const auto start = Clock::now();
    const int result = gPasses[I].run(n, p, c, f);
    gPassSeconds[I] += std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}
template <int... I>
std::vector<ReductionPass> TimedPasses(std::integer_sequence<int, I...>) {
    int count = 0;
    gPasses = RequestPasses(&count);
    return {ReductionPass{gPasses[I].tier, TimedPass<I>, gPasses[I].onNet}...};
}

void PassTimes(Figure& figure) {
    int count = 0;
    RequestPasses(&count);
    if (count != kPassCount) return;
    std::vector<ReductionPass> timed = TimedPasses(std::make_integer_sequence<int, kPassCount>());
    std::fill(std::begin(gPassSeconds), std::end(gPassSeconds), 0.0);
    SchematicResult r;
    BuildSchematic(r, timed.data(), count, RequestOptions());
    std::copy(std::begin(gPassSeconds), std::end(gPassSeconds), figure.passes);
    figure.sweeps = r.sweeps;
    if (TextPasses()) return;
    ReductionOptions whole;
    whole.refuseEarly = false;
    const auto start = Clock::now();
    BuildSchematic(r, nullptr, 0, whole);
    figure.whole = std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_SchematicRequest(benchmark::State& state, int family) {
    const int k = static_cast<int>(state.range(0));
    if (!limit_circuits::Build(family, k)) {
        state.SkipWithError("beyond the limits of an experiment");
        return;
    }
    DialogScript script;  // a refusal shows a message box
    InstallDialogScript(&script);
    int refused = 0;
    double seconds = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        refused = Request();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++runs;
    }
    InstallDialogScript(nullptr);
    Figure& figure = gFigures[family][k];
    figure.request = seconds / runs;
    figure.outcome = refused ? "refused" : "drawn";
    figure.components = gComponents.Size();
    if (std::getenv("LAB_PASS_TIMES")) PassTimes(figure);
    state.SetLabel(figure.outcome);
    state.counters["components"] = gComponents.Size();
    state.counters["wires"] = gWires.Size();
}

// The solve with its redraw, on the three canvases of the main window at the designed size.
void BM_SolveAtLimits(benchmark::State& state, int family) {
    const int k = static_cast<int>(state.range(0));
    if (!limit_circuits::Build(family, k)) {
        state.SkipWithError("beyond the limits of an experiment");
        return;
    }
    for (const char* name : {"元件画板", "导线画板", "显示画板"})
        CanvasCreate(NamedCanvas(name), 534, 432);
    double seconds = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        SolveCircuit();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++runs;
    }
    gFigures[family][k].solve = seconds / runs;
}

std::string Millis(double s) {
    char text[32];
    if (s < 0) return "-";
    std::snprintf(text, sizeof text, "%.2f", s * 1000);
    return text;
}

std::string Exponent(double t1, double t0, int k1, int k0) {
    if (t1 <= 0 || t0 <= 0) return "";
    char text[32];
    std::snprintf(text, sizeof text, " k^%.1f", std::log(t1 / t0) / std::log(double(k1) / k0));
    return text;
}

// Printed when the program ends, for the families that ran.
struct Summary {
    ~Summary() {
        if (gFigures.empty()) return;
        std::printf("\nms per run; growth between neighbouring k as k^e\n");
        std::printf("%-14s %5s %5s %-8s %18s %18s\n", "family", "k", "parts", "outcome",
                    "request", "solve");
        for (const auto& [family, byK] : gFigures) {
            const Figure* prev = nullptr;
            int prevK = 0;
            for (const auto& [k, f] : byK) {
                std::string request = Millis(f.request), solve = Millis(f.solve);
                if (prev) {
                    request += Exponent(f.request, prev->request, k, prevK);
                    solve += Exponent(f.solve, prev->solve, k, prevK);
                }
                std::printf("%-14s %5d %5d %-8s %18s %18s\n", limit_circuits::FamilyName(family), k,
                            f.components, f.outcome.c_str(), request.c_str(), solve.c_str());
                prev = &f;
                prevK = k;
            }
        }
        if (!std::getenv("LAB_PASS_TIMES")) return;
        std::printf("\nms per pass in one request (then its sweeps, and the ms of the request "
                    "without the early refusal)\n%-14s %5s", "family", "k");
        for (const char* name : kPassNames) std::printf(" %9s", name);
        std::printf(" %6s %9s\n", "sweeps", "to-end");
        for (const auto& [family, byK] : gFigures)
            for (const auto& [k, f] : byK) {
                if (f.request < 0) continue;
                std::printf("%-14s %5d", limit_circuits::FamilyName(family), k);
                for (double s : f.passes) std::printf(" %9s", Millis(s).c_str());
                std::printf(" %6d %9s\n", f.sweeps, Millis(f.whole).c_str());
            }
    }
} gSummary;

const int kRegistered = [] {
    for (int family = 0; family < limit_circuits::kFamilyCount; ++family) {
        const std::string name = limit_circuits::FamilyName(family);
        auto* request = benchmark::RegisterBenchmark(("SchematicRequest/" + name).c_str(),
                                                     BM_SchematicRequest, family);
        auto* solve =
            benchmark::RegisterBenchmark(("SolveAtLimits/" + name).c_str(), BM_SolveAtLimits, family);
        for (int k : kSizes) {
            request->Arg(k);
            solve->Arg(k);
        }
        request->ArgName("k")->Unit(benchmark::kMillisecond)->MinTime(0.2);
        solve->ArgName("k")->Unit(benchmark::kMillisecond)->MinTime(0.2);
    }
    return 0;
}();

}  // namespace
