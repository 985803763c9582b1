// The rheostat-pair pass: every ordered pair against the whole catalogue when nothing
// matches, the last rows of the catalogue, and a whole schematic request with two rheostats.
#include <benchmark/benchmark.h>

#include "app/model.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "schematic/schematic_services.h"

namespace {

PseudoList SourceRecord() {
    PseudoList records("records");
    PseudoElement source;
    source.name = "拟电源1";
    records.Append(source);
    return records;
}

NodeList NodesOf(std::initializer_list<const char*> texts) {
    NodeList nodes("nodes");
    for (const char* t : texts) nodes.Append(t);
    return nodes;
}

void RunPass(benchmark::State& state, const NodeList& start, int expected) {
    for (auto _ : state) {
        NodeList nodes = start;
        PseudoList records = SourceRecord();
        int counter = 1;
        if (RunRheostatPairPass(nodes, records, counter) != expected) state.SkipWithError("result");
        benchmark::DoNotOptimize(nodes);
    }
}

}  // namespace

// Three rheostats, every terminal in a crowded node: six ordered pairs, 561 rows each.
static void BM_PairPassNoRowMatches(benchmark::State& state) {
    RunPass(state,
            NodesOf({"拟电源1∧|变阻器1○|变阻器2○|电阻1∧|电阻2∧|", "变阻器1◎|变阻器3○|电阻3∧|电阻4∧|",
                     "变阻器1●|变阻器2◎|电阻5∧|电阻6∧|", "变阻器2●|变阻器3◎|电阻1∨|电阻3∨|",
                     "变阻器3●|电阻2∨|电阻5∨|拟电源1∨|", "电阻4∨|电阻6∨|电阻7∧|", "电阻7∨|拟电源1∨|"}),
            0);
}
BENCHMARK(BM_PairPassNoRowMatches);

// Joined at all three terminals: the first row that holds is the last but three.
static void BM_PairPassLastRowsMatch(benchmark::State& state) {
    RunPass(state,
            NodesOf({"变阻器1○|变阻器2○|拟电源1∧|", "变阻器1●|变阻器2◎|电阻1∧|",
                     "变阻器1◎|变阻器2●|电阻2∧|", "电阻1∨|电阻2∨|拟电源1∨|"}),
            1);
}
BENCHMARK(BM_PairPassLastRowsMatch);

// A whole schematic request: two potentiometers across the source, a lamp between the
// sliders.
static void BM_SchematicRequestTwoRheostats(benchmark::State& state) {
    InitGlobals();
    auto place = [](const char* name, const char* kind) {
        ComponentRecord c;
        c.name = name;
        c.kind = kind;
        if (std::string(kind) == kKindSource) c.voltage = 3.0;
        gComponents.Append(c);
    };
    place("电源1", kKindSource);
    place("变阻器1", "变阻器");
    place("变阻器2", "变阻器");
    place("电灯1", "电灯");
    gSourceEmf = 3.0;
    auto wire = [](const char* a, const char* b) {
        WireRecord w;
        w.endA = a;
        w.endB = b;
        w.path = "0|0┇";
        gWires.Append(w);
    };
    wire("电源1∧", "变阻器1左∧");
    wire("电源1∧", "变阻器2左∧");
    wire("电源1∨", "变阻器1右∨");
    wire("电源1∨", "变阻器2右∨");
    wire("变阻器1左∨", "电灯1∧");
    wire("电灯1∨", "变阻器2左∨");
    for (auto _ : state) {
        SchematicResult r;
        BuildSchematic(r);
        if (r.status != kSchematicDrawn) state.SkipWithError("not drawn");
        benchmark::DoNotOptimize(r.records);
    }
    InitGlobals();
}
BENCHMARK(BM_SchematicRequestTwoRheostats);
