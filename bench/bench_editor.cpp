// What runs on every mouse move of the canvas tools: a slider drag (a solve and a
// redraw), a component drag reshaping its wires (a redraw) and a wire being drawn (one
// segment), on a classroom circuit: a source, a rheostat and six lamps in series with
// their switches, each wire a hand-drawn path of about 60 vertices.
#include <benchmark/benchmark.h>

#include <string>

#include "app/model.h"
#include "app/services.h"
#include "editor/editor.h"
#include "platform/canvas.h"

namespace {

std::string HandDrawn(int x1, int y1, int x2, int y2) {
    std::string path;
    const int n = 60;
    for (int k = 0; k <= n; ++k)
        AppendWirePoint(path, x1 + (x2 - x1) * k / n + (k % 3) - 1, y1 + (y2 - y1) * k / n + (k % 2));
    return path;
}

void BuildClassroomCircuit() {
    InitGlobals();
    for (const char* name : {"元件画板", "导线画板", "显示画板"}) CanvasCreate(NamedCanvas(name), 534, 432);
    auto add = [](const char* kind, const std::string& name, int left, int top, int state) {
        ComponentRecord c;
        c.kind = kind;
        c.name = name;
        c.left = left;
        c.top = top;
        c.state = state;
        c.voltage = std::string(kind) == "电源" ? 6.0 : 0.0;
        c.resistance = std::string(kind) == "变阻器" ? 50.0 : 10.0;
        c.ratedVoltage = 6.0;
        gComponents.Append(c);
    };
    add("电源", "电源1", 10, 20, 0);
    gSourceEmf = 6.0;
    add("变阻器", "变阻器1", 150, 330, 50);
    std::string previous = "电源1∧";
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        add("开关", "开关" + n, 100 + 60 * (i % 3), 10 + 50 * i, 1);
        add("电灯", "电灯" + n, 300, 10 + 50 * i, 0);
        gWires.Append(WireRecord{previous, "开关" + n + "∧", HandDrawn(20, 20, 120, 70 * i), 0});
        gWires.Append(WireRecord{"开关" + n + "∨", "电灯" + n + "∧", HandDrawn(200, 70 * i, 320, 70 * i), 0});
        previous = "电灯" + n + "∨";
    }
    gWires.Append(WireRecord{previous, "变阻器1左∧", HandDrawn(430, 380, 210, 370), 0});
    gWires.Append(WireRecord{"变阻器1左∨", "电源1∨", HandDrawn(350, 340, 60, 20), 0});
    gCurrentTool = "";
    SolveCircuit();
}

void BM_SliderDragMove(benchmark::State& state) {
    BuildClassroomCircuit();
    OnDisplayCanvasLeftDown(150 + 50 + 40, 340, 0);
    int x = 0;
    for (auto _ : state) {
        OnDisplayCanvasMouseMove(240 + (x++ % 40) - 20, 340, 0);
    }
    OnDisplayCanvasLeftUp(0, 0, 0);
}
BENCHMARK(BM_SliderDragMove)->Unit(benchmark::kMillisecond);

void BM_ComponentDragMove(benchmark::State& state) {
    BuildClassroomCircuit();
    OnDisplayCanvasLeftDown(330, 10 + 50 * 3 + 20, 0);  // a lamp with two wires
    int x = 0;
    for (auto _ : state) {
        OnDisplayCanvasMouseMove(330 + (x++ % 40), 190, 0);
    }
    OnDisplayCanvasLeftUp(0, 0, 0);
}
BENCHMARK(BM_ComponentDragMove)->Unit(benchmark::kMillisecond);

void BM_WireDrawingMove(benchmark::State& state) {
    BuildClassroomCircuit();
    gCurrentTool = "导线";
    OnDisplayCanvasLeftDown(322, 10 + 50 + 96, 0);
    int x = 0;
    for (auto _ : state) {
        OnDisplayCanvasMouseMove(100 + (x++ % 300), 400, 0);
    }
}
BENCHMARK(BM_WireDrawingMove)->Unit(benchmark::kMillisecond);

}  // namespace
