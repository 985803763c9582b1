// An experiment file at the reader's limits (bench/long_wire_experiment.h): 1000
// components and 2000 wires whose paths are long random ones crossing the canvas 200
// times, hand-drawn ones, or long ones that overlap (to and fro between two points, all
// on one path, or between the corners of the coordinate limit), on the canvas of the
// designed window and of a maximised one. Opening it runs the open command from the file's
// bytes (unwrap, read, check, apply, solve and the first full redraw), with the open dialog
// scripted; then the redraws of its use: the full one after every solve with nothing
// moved, a picture changed in place (as a slider or a lamp does), a component dragged with
// its wires, a click, and the canvas resized from the other size to this one (a maximise
// or a restore). keptMB: the memory of the strokes kept for later redraws.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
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

constexpr int kCornerVertices = 140;

// The files, written once into a folder of the run's own, which also holds the settings
// the open command reads and writes.
// Random and hand-drawn paths are spread over the canvas; the overlapping ones run to
// 1200,800 whatever the canvas, and the corners' paths have fewer vertices, which are
// longer texts, so that the file stays within what the open command reads.
QString ExperimentFile(Paths paths, int width, int height) {
    static QTemporaryDir dir;
    static std::map<std::string, QString> written;
    SetSettingsFile(dir.filePath("settings.ini"));
    const std::string name = std::string(long_wires::kPathNames[static_cast<int>(paths)]) + "-" +
                             std::to_string(width) + "x" + std::to_string(height) + ".aie";
    auto it = written.find(name);
    if (it != written.end()) return it->second;
    const bool overlapping = paths == Paths::kZigzag || paths == Paths::kSamePath;
    const QString path = dir.filePath(QString::fromStdString(name));
    WriteWholeFile(path, EncryptBytes(long_wires::ExperimentText(
                                          overlapping ? 1200 : width, overlapping ? 800 : height, 1, paths,
                                          paths == Paths::kCorners ? kCornerVertices : long_wires::kVertices),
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

Paths PathsOf(const benchmark::State& state) { return static_cast<Paths>(state.range(0)); }

void ResizeCanvases(int width, int height) {
    for (const char* name : {"元件画板", "导线画板", "显示画板"}) CanvasResize(NamedCanvas(name), width, height);
    RedrawCanvas(0, 0);
}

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
// paths: 0 random, 1 hand-drawn, 2 to and fro, 3 all on one path, 4 at the corners.
BENCHMARK(BM_OpenExperimentFile)
    ->ArgNames({"paths", "w", "h"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {534}, {432}})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1694}, {880}})
    ->Unit(benchmark::kMillisecond);

// 0: the redraw that follows a solve, nothing moved; 1: the lamp's picture changes in
// place; 2: a resistor dragged with its wires by the select tool; 3: a click of the select
// tool on a resistor (it shows the resistor's settings and looks for a wire there); 4: the
// canvas resized to this size from the other (the main window's resize does the same).
// firstMoveMs: the wall time of the drag's first move, which is not among those timed.
void BM_OpenedExperimentRedraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(2)), height = static_cast<int>(state.range(3));
    StartProgram(width, height);
    Open(ExperimentFile(PathsOf(state), width, height));
    if (gWires.Size() != kMaxWires) state.SkipWithError("the file was not opened");
    ComponentRecord& lamp = gComponents[FindComponentByName("电灯1")];
    const int resistor = FindComponentByName("电阻2");
    const int grabX = gComponents[resistor].left + 60, grabY = gComponents[resistor].top + 12;
    // The drag's first move, timed apart: it works out what the later ones reuse.
    if (state.range(1) == 2) {
        OnDisplayCanvasLeftDown(grabX, grabY, 0);
        const auto start = std::chrono::steady_clock::now();
        OnDisplayCanvasMouseMove(grabX + 1, grabY, 0);
        state.counters["firstMoveMs"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const int otherWidth = width == 534 ? 1694 : 534, otherHeight = width == 534 ? 880 : 432;
    int step = 0, partial = 0;
    for (auto _ : state) {
        ++step;
        if (state.range(1) == 4) {
            state.PauseTiming();
            ResizeCanvases(otherWidth, otherHeight);
            state.ResumeTiming();
            ResizeCanvases(width, height);
        } else if (state.range(1) == 0) {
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
    ->ArgNames({"paths", "change", "w", "h"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {534}, {432}})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1694}, {880}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
