// The full redraw, which runs on every mouse move while something is dragged: a
// classroom circuit (15 components, 25 wires) and a crowded one (80 components, 150
// wires), on the canvas of the designed window and of a maximised one.
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "app/model.h"
#include "app/services.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "render/redraw.h"

namespace {

const int kSlotSize[32][2] = {
    {0, 0},     {75, 110},  {75, 110},  {153, 80},  {153, 80},  {153, 113}, {153, 113},
    {153, 113}, {153, 113}, {153, 113}, {119, 24},  {208, 73},  {33, 32},   {165, 118},
    {165, 118}, {165, 118}, {165, 118}, {177, 165}, {177, 165}, {177, 165}, {177, 165},
    {177, 165}, {72, 34},   {144, 34},  {216, 34},  {288, 34},  {72, 34},   {144, 34},
    {216, 34},  {288, 34},  {175, 112}, {140, 251},
};

// Pictures as the GIF reader delivers them (32-bit), with white areas like the real ones.
void InstallPictures() {
    for (int s = 1; s <= 31; ++s) {
        QImage img(kSlotSize[s][0], kSlotSize[s][1], QImage::Format_RGB32);
        img.fill(qRgb(255, 255, 255));
        for (int y = 4; y < img.height() - 4; ++y)
            for (int x = 4; x < img.width() - 4; x += 2) img.setPixel(x, y, qRgb(s * 7, 90, 160));
        gComponentPictures[s] = AddPicture(img);
    }
    for (int i = 1; i <= 20; ++i) {
        QImage img(65, 64, QImage::Format_RGB32);
        img.fill(qRgb(i * 9, 40, 40));
        gMultimeterSelectorPictures[i] = AddPicture(img);
    }
    for (int i = 1; i <= 10; ++i) {
        QImage img(17, 16, QImage::Format_RGB32);
        img.fill(qRgb(40, i * 9, 40));
        gMultimeterZeroKnobPictures[i] = AddPicture(img);
    }
}

// A hand-drawn wire: one vertex per mouse move, about 60 of them.
std::string WirePath(int x1, int y1, int x2, int y2) {
    std::string path;
    const int n = 60;
    for (int k = 0; k <= n; ++k) {
        int x = x1 + (x2 - x1) * k / n + (k % 3) - 1;
        int y = y1 + (y2 - y1) * k / n + (k % 2);
        path += std::to_string(x) + "|" + std::to_string(y) + "┇";
    }
    return path;
}

const char* const kKindsCycle[] = {"电源", "开关", "电灯", "电阻", "电阻箱", "变阻器",
                                   "电动机", "单流计", "单流表", "双流表", "单压表", "双压表"};

void BuildCircuit(int components, int wires, int width, int height) {
    InitGlobals();
    InstallPictures();
    LoadMeterTables();
    gShowLabels = 1;
    for (const char* name : {"元件画板", "导线画板", "显示画板"})
        CanvasCreate(NamedCanvas(name), width, height);
    for (int i = 1; i <= components; ++i) {
        ComponentRecord c;
        c.kind = kKindsCycle[(i - 1) % 12];
        c.name = c.kind + std::to_string(i);
        c.left = (i * 97) % (width - 220);
        c.top = 40 + (i * 61) % (height - 210);
        c.state = c.kind == std::string("电灯") ? 3 : (c.kind == std::string("变阻器") ? 40 : 0);
        c.inSolvedCircuit = 1;
        c.currentReading = 0.4;
        c.voltageReading = 1.2;
        c.ratedCurrent = 3;
        c.ratedVoltage = 3;
        gComponents.Append(c);
        if (c.kind == std::string("电动机")) {
            MotorRecord m;
            m.name = c.name;
            m.frame = 2;
            m.left = c.left;
            m.top = c.top;
            gMotors.Append(m);
        }
    }
    ComponentRecord mm;
    mm.name = "多用表1";
    mm.kind = "多用表";
    mm.left = width / 2;
    mm.top = 30;
    mm.state = 14;
    mm.option = 3;
    mm.voltage = 225;
    mm.resistance = 90;
    mm.voltageReading = 12;
    mm.inSolvedCircuit = 1;
    mm.plusProbeX = width / 2 - 80;
    mm.plusProbeY = height - 40;
    mm.minusProbeX = width / 2 + 160;
    mm.minusProbeY = height - 60;
    gComponents.Append(mm);
    gMultimeterIndex = gComponents.Size();
    for (int w = 1; w <= wires; ++w) {
        WireRecord r;
        r.endA = gComponents[1 + w % components].name + "∧";
        r.endB = gComponents[1 + (w * 7) % components].name + "∨";
        r.path = WirePath((w * 53) % width, (w * 31) % height, (w * 89) % width, (w * 17) % height);
        r.colour = (w * 0x3F2A1B) & 0xFFFFFF;
        gWires.Append(r);
    }
}

void BM_RedrawCanvas(benchmark::State& state) {
    BuildCircuit(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    gLastStatus = " 提示：电路畅通。";
    for (auto _ : state) {
        ForgetPreviousRedraw();  // everything repainted, as after a solve or a load
        RedrawCanvas(0, 0);
    }
}
BENCHMARK(BM_RedrawCanvas)
    ->ArgNames({"parts", "wires", "w", "h"})
    ->Args({15, 25, 534, 432})
    ->Args({15, 25, 1694, 880})
    ->Args({80, 150, 534, 432})
    ->Args({80, 150, 1694, 880})
    ->Unit(benchmark::kMillisecond);

// A component drag as the mouse moves it: three attached wires get a new end point and
// the multimeter (with its leads) moves on every redraw, so their strokes are new each time.
void BM_RedrawDuringDrag(benchmark::State& state) {
    BuildCircuit(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    const std::string base[3] = {gWires[1].path, gWires[2].path, gWires[3].path};
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < 3; ++i)
            gWires[i + 1].path = base[i] + std::to_string(200 + step % 50) + "|" +
                                 std::to_string(150 + step % 40) + "┇";
        gComponents[gMultimeterIndex].left = 300 + step % 30;
        RedrawCanvas(0, 0);
    }
}
BENCHMARK(BM_RedrawDuringDrag)
    ->ArgNames({"parts", "wires", "w", "h"})
    ->Args({15, 25, 534, 432})
    ->Args({80, 150, 1694, 880})
    ->Unit(benchmark::kMillisecond);

// The small changes a drag makes between two mouse moves, the rest of the picture as it
// was: 0 the rheostat's slider, 1 a meter's needle, 2 a resistor moved a few pixels.
void BM_RedrawSmallChange(benchmark::State& state) {
    BuildCircuit(15, 25, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    ComponentRecord& rheostat = gComponents[6];
    ComponentRecord& meter = gComponents[9];
    ComponentRecord& resistor = gComponents[4];
    const int resistorLeft = resistor.left;
    RedrawCanvas(0, 0);
    int step = 0;
    int partial = 0;
    for (auto _ : state) {
        ++step;
        if (state.range(0) == 0) rheostat.state = step % 100;
        if (state.range(0) == 1) meter.currentReading = 0.05 * (step % 50);
        if (state.range(0) == 2) resistor.left = resistorLeft + step % 20;
        RedrawCanvas(0, 0);
        partial += LastRedrawWasPartial() ? 1 : 0;
    }
    state.counters["partial"] = static_cast<double>(partial) / static_cast<double>(step);
}
BENCHMARK(BM_RedrawSmallChange)
    ->ArgNames({"change", "w", "h"})
    ->Args({0, 1694, 880})
    ->Args({1, 1694, 880})
    ->Args({2, 1694, 880})
    ->Args({2, 534, 432})
    ->Unit(benchmark::kMillisecond);

void BM_RedrawAfterSolve(benchmark::State& state) {
    BuildCircuit(80, 150, 1694, 880);
    for (auto _ : state) {
        gLastStatus = " 提示：电路畅通。";
        RedrawCanvas(1, 1);
    }
}
BENCHMARK(BM_RedrawAfterSolve)->Unit(benchmark::kMillisecond);

void BM_MotorTick(benchmark::State& state) {
    BuildCircuit(80, 150, 1694, 880);
    RedrawCanvas(0, 0);
    for (MotorRecord& m : gMotors) m.period = 1;
    for (auto _ : state) OnMotorTimer();
}
BENCHMARK(BM_MotorTick)->Unit(benchmark::kMillisecond);

}  // namespace
