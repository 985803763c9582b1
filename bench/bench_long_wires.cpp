// An experiment file at the reader's limits (bench/long_wire_experiment.h): 1000
// components and 2000 wires whose paths are long random ones crossing the canvas 200
// times, or hand-drawn ones, on the canvas of the designed window and of a maximised one.
// Opening it runs the open command from the file's bytes (unwrap, read, check, apply,
// solve and the first full redraw), with the open dialog scripted; then the redraws of
// its use: the full one after every solve with nothing moved, a picture changed in place
// (as a slider or a lamp does), a component dragged with its wires, and a click. keptMB:
// the memory of the strokes kept for later redraws.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <string>

#include "app/main_pictures.h"
#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "bench/long_wire_experiment.h"
#include "editor/editor.h"
#include "files/experiment_wrapper.h"
#include "platform/file_access.h"
#include "files/file_commands.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "render/redraw.h"
#include "render/stroke_cache.h"

namespace {

using long_wires::Paths;

// The files, written once into a folder of the run's own, which also holds the settings
// the open command reads and writes.
QString ExperimentFile(Paths paths, int width, int height) {
    static QTemporaryDir dir;
    static std::map<std::string, QString> written;
    SetSettingsFile(dir.filePath("settings.ini"));
    const std::string name = std::string(paths == Paths::kRandom ? "random" : "hand") + "-" +
                             std::to_string(width) + "x" + std::to_string(height) + ".aie";
    auto it = written.find(name);
    if (it != written.end()) return it->second;
    const QString path = dir.filePath(QString::fromStdString(name));
    WriteWholeFile(path, EncryptBytes(long_wires::ExperimentText(width, height, 1, paths),
                                      kDefaultExperimentPassword));
    return written[name] = path;
}

// Everything the previous open left behind goes, as in a program that opens its first file.
void StartProgram(int width, int height) {
    ForgetPreviousRedraw();
    for (int i = 0; i < 2; ++i) ForgetUnusedPolylines();  // the strokes drawn, then all
    InitGlobals();
    // The pictures are loaded once; InitGlobals forgets their handles.
    static int component[32], selector[21], knob[11];
    if (component[1] == 0) {
        LoadComponentPictures();
        for (int i = 1; i <= 31; ++i) component[i] = gComponentPictures[i];
        for (int i = 1; i <= 20; ++i) selector[i] = gMultimeterSelectorPictures[i];
        for (int i = 1; i <= 10; ++i) knob[i] = gMultimeterZeroKnobPictures[i];
    }
    for (int i = 1; i <= 31; ++i) gComponentPictures[i] = component[i];
    for (int i = 1; i <= 20; ++i) gMultimeterSelectorPictures[i] = selector[i];
    for (int i = 1; i <= 10; ++i) gMultimeterZeroKnobPictures[i] = knob[i];
    LoadMeterTables();
    for (const char* name : {"元件画板", "导线画板", "显示画板"}) CanvasCreate(NamedCanvas(name), width, height);
}

void Open(const QString& path) {
    static DialogScript script;
    InstallDialogScript(&script);
    script.calls.clear();
    script.fileAnswers = {path};
    gModified = 0;
    OpenExperimentFile();
    InstallDialogScript(nullptr);
}

Paths PathsOf(const benchmark::State& state) { return state.range(0) == 0 ? Paths::kRandom : Paths::kHandDrawn; }

void BM_OpenExperimentFile(benchmark::State& state) {
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    const QString path = ExperimentFile(PathsOf(state), width, height);
    for (auto _ : state) {
        state.PauseTiming();
        StartProgram(width, height);
        state.ResumeTiming();
        Open(path);
    }
    if (gWires.Size() != kMaxWires) state.SkipWithError("the file was not opened");
    state.counters["keptMB"] = static_cast<double>(KeptStrokePixels()) * 4 / 1e6;
}
BENCHMARK(BM_OpenExperimentFile)
    ->ArgNames({"hand", "w", "h"})
    ->Args({0, 534, 432})
    ->Args({0, 1694, 880})
    ->Args({1, 534, 432})
    ->Args({1, 1694, 880})
    ->Unit(benchmark::kMillisecond);

// 0: the redraw that follows a solve, nothing moved; 1: the lamp's picture changes in
// place; 2: a resistor dragged with its wires by the select tool; 3: a click of the select
// tool on a resistor (it shows the resistor's settings and looks for a wire there).
void BM_OpenedExperimentRedraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(2)), height = static_cast<int>(state.range(3));
    StartProgram(width, height);
    Open(ExperimentFile(PathsOf(state), width, height));
    if (gWires.Size() != kMaxWires) state.SkipWithError("the file was not opened");
    ComponentRecord& lamp = gComponents[FindComponentByName("电灯1")];
    const int resistor = FindComponentByName("电阻2");
    const int grabX = gComponents[resistor].left + 60, grabY = gComponents[resistor].top + 12;
    if (state.range(1) == 2) OnDisplayCanvasLeftDown(grabX, grabY, 0);
    int step = 0, partial = 0;
    for (auto _ : state) {
        ++step;
        if (state.range(1) == 0) {
            RedrawCanvas(1, 1);
        } else if (state.range(1) == 1) {
            lamp.state = step % 4;
            lamp.inSolvedCircuit = 1;
            RedrawCanvas(0, 0);
        } else if (state.range(1) == 2) {
            OnDisplayCanvasMouseMove(grabX + step % 20, grabY + step % 7, 0);
        } else {
            OnDisplayCanvasLeftDown(grabX, grabY, 0);
            OnDisplayCanvasLeftUp(grabX, grabY, 0);
        }
        partial += LastRedrawWasPartial() ? 1 : 0;
    }
    if (state.range(1) == 2) OnDisplayCanvasLeftUp(0, 0, 0);
    state.counters["partial"] = static_cast<double>(partial) / static_cast<double>(step);
    state.counters["keptMB"] = static_cast<double>(KeptStrokePixels()) * 4 / 1e6;
}
BENCHMARK(BM_OpenedExperimentRedraw)
    ->ArgNames({"hand", "change", "w", "h"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {534}, {432}})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {1694}, {880}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
