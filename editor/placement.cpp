// A press with a component tool places a new component: drawn at once, appended,
// shown in the settings panel. Placing neither solves nor redraws.
#include "app/model.h"
#include "app/services.h"
#include "editor/editor.h"
#include "render/meter_pictures.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/text.h"

namespace {

enum class Drawing { kPicture, kRheostat, kMeter, kMultimeter };

// One row per tool, in the order the press compares the tool texts; the values a new
// component holds are the kind's row of kNewComponentValues.
struct PlacementRow {
    const char* tool;
    const char* kind;
    const char* nameWord;   // the name is nameWord + n ("理想" before a meter's)
    const char* labelWord;  // the label leaves "理想" out
    int slot;               // of gKindSerials
    int dx, dy;             // left = x - dx, top = y - dy
    Drawing drawing;
    int picture, width, height;  // item of gComponentPictures and its drawn size
    int labelDx, labelDy;        // label at (left + labelDx, top + labelDy)
};

constexpr PlacementRow kPlacementRows[] = {
    {"电源", "电源", "电源", "电源", 1, 35, 55, Drawing::kPicture, 1, 75, 110, 22, -35},
    {"开关", "开关", "开关", "开关", 2, 77, 40, Drawing::kPicture, 3, 153, 80, 7, -12},
    {"电灯", "电灯", "电灯", "电灯", 3, 77, 57, Drawing::kPicture, 5, 153, 113, 0, -12},
    {"电阻", "电阻", "电阻", "电阻", 4, 60, 12, Drawing::kPicture, 10, 119, 24, 30, -20},
    {"变阻器", "变阻器", "变阻器", "变阻器", 5, 104, 37, Drawing::kRheostat, 0, 0, 0, 0, -12},
    {"电动机", "电动机", "电动机", "电动机", 6, 83, 59, Drawing::kPicture, 13, 165, 118, 0, -12},
    {"双流表", "双流表", "理想电流表", "电流表", 7, 89, 83, Drawing::kMeter, 0, 0, 0, 0, -12},
    {"双压表", "双压表", "理想电压表", "电压表", 8, 89, 83, Drawing::kMeter, 0, 0, 0, 0, -12},
    {"单流计", "单流计", "理想电流计", "电流计", 9, 89, 83, Drawing::kMeter, 0, 0, 0, 0, -12},
    {"电阻箱", "电阻箱", "电阻箱", "电阻箱", 10, 88, 56, Drawing::kPicture, 30, 175, 112, 0, -12},
    {"多用表", "多用表", "多用表", "多用表", 11, 70, 126, Drawing::kMultimeter, 0, 0, 0, 0, -12},
};

// The multimeter's needle rest angle: its new value plus one of five offsets, never exactly zeroed.
constexpr double kRestAngleOffsets[] = {-2.4, -3.0, 2.4, -1.2, 1.8};

const PlacementRow* FindRow(const std::string& tool) {
    for (const PlacementRow& row : kPlacementRows)
        if (tool == row.tool) return &row;
    return nullptr;
}

void DrawNewPicture(const PlacementRow& row, int left, int top) {
    Canvas& parts = NamedCanvas("元件画板");
    switch (row.drawing) {
        case Drawing::kPicture:
            CanvasDrawPicture(parts, gComponentPictures[row.picture], left, top, kCopy, row.width,
                              row.height);
            break;
        case Drawing::kRheostat: DrawRheostatSlider(left, top, FindNewComponentValues(row.kind)->state); break;
        case Drawing::kMeter: DrawMeter(row.kind, 0, left, top); break;
        case Drawing::kMultimeter: DrawMultimeter(); break;
    }
}

void WriteLabel(const PlacementRow& row, const std::string& label, int left, int top) {
    if (gShowLabels == 1)
        CanvasWriteText(NamedCanvas("元件画板"), left + row.labelDx, top + row.labelDy, label);
}

void RefusePlacement(const char* text) {
    if (ShowMessageBox(text, "提示：", kStyleInformation) == kResultOk) SwitchToSelectTool();
}

void PlaceSource(const PlacementRow& row, int left, int top) {
    if (gKindSerials[row.slot] != 0) {
        RefusePlacement(kSecondSourceRefusal);
        return;
    }
    gKindSerials[row.slot] = 1;
    DrawNewPicture(row, left, top);
    WriteLabel(row, kSourceName, left, top);
    ComposeCanvases(true);
    gSourceEmf = 6.0;
    gSourceInternalResistance = 0.0;
    gComponents.Append(NewComponentRecord(row.kind, kSourceName, left, top));
    ShowComponentSettings(gComponents.Size());
    gModified = 1;
}

void PlaceMultimeter(const PlacementRow& row, int left, int top) {
    if (gKindSerials[row.slot] != 0) {
        RefusePlacement(kSecondMultimeterRefusal);
        return;
    }
    gKindSerials[row.slot] = 1;
    ComponentRecord c = NewComponentRecord(row.kind, kMultimeterName, left, top);
    c.voltage += kRestAngleOffsets[RandomInteger(1, 5) - 1];
    c.plusProbeX = left + kPlusProbeRestDx;
    c.plusProbeY = top + kProbeRestDy;
    c.minusProbeX = left + kMinusProbeRestDx;
    c.minusProbeY = top + kProbeRestDy;
    c.measuredResistance = kInfinity;
    gComponents.Append(c);
    gMultimeterIndex = gComponents.Size();
    ShowComponentSettings(gMultimeterIndex);
    gModified = 1;
    // The record comes first: the drawing reads it through gMultimeterIndex.
    DrawNewPicture(row, left, top);
    WriteLabel(row, kMultimeterName, left, top);
    // No AND copy of the wires here: the multimeter lies over them until the next redraw.
    ComposeCanvases(false);
}

void PlaceNumbered(const PlacementRow& row, int left, int top) {
    // A longer serial would make a name that no file could give back.
    if (gKindSerials[row.slot] >= kMaxSerial) {
        RefusePlacement(kSerialsExhaustedRefusal);
        return;
    }
    gKindSerials[row.slot] += 1;
    const std::string n = ValueToText(gKindSerials[row.slot]);
    DrawNewPicture(row, left, top);
    WriteLabel(row, row.labelWord + n, left, top);
    ComposeCanvases(true);
    gComponents.Append(NewComponentRecord(row.kind, row.nameWord + n, left, top));
    ShowComponentSettings(gComponents.Size());
    gModified = 1;
    if (std::string(row.kind) == kKindMotor) {
        MotorRecord m;
        m.name = gComponents.Last().name;
        m.left = left;
        m.top = top;
        m.frame = 1;
        gMotors.Append(m);
    }
}

}  // namespace

void ComposeCanvases(bool wiresOver) {
    Canvas& parts = NamedCanvas("元件画板");
    if (wiresOver) {
        const Canvas& wires = NamedCanvas("导线画板");
        CanvasCopy(parts, 0, 0, CanvasWidth(wires), CanvasHeight(wires), wires, 0, 0, kCopyAnd);
    }
    CanvasCopy(NamedCanvas("显示画板"), 0, 0, CanvasWidth(parts), CanvasHeight(parts), parts, 0, 0,
               kCopy);
}

bool IsPlacementTool(const std::string& tool) { return FindRow(tool) != nullptr; }

void PlaceComponent(const std::string& tool, int x, int y) {
    const PlacementRow* row = FindRow(tool);
    if (!row) return;
    if (gComponents.Size() >= kMaxComponents) {
        RefusePlacement(kComponentLimitRefusal);
        return;
    }
    const int left = x - row->dx, top = y - row->dy;
    if (row->slot == 1)
        PlaceSource(*row, left, top);
    else if (row->slot == 11)
        PlaceMultimeter(*row, left, top);
    else
        PlaceNumbered(*row, left, top);
}
