/*
 * Runs the tool box. Each tool button's handler puts the tool text in gCurrentTool, sets the
 * pointers of "显示画板" and "彩条框", and writes the tool's hint into "提示编辑框". The placement tools share
 * one path, through PlacementTool and then SelectPlacementTool. A press on the colour bar takes
 * gWireColour from the bar's picture, and outside the wire tool it may switch to the colour brush.
 * Two tables by layout name let callers find a button's handler and tell which controls cancel
 * canvas drags.
 */
#include "app/tools.h"

#include <QLabel>
#include <QPalette>
#include <cstring>

#include "app/main_pictures.h"
#include "app/model.h"
#include "app/services.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace {

// One row of the lookup from a tool button's layout name to its click handler.
struct ToolRow {
    const char* button;
    ToolHandler handler;
};
constexpr ToolRow kToolRows[] = {
    {"单选框_选择", OnSelectToolClicked},       {"单选框_删除", OnDeleteToolClicked},
    {"单选框_导线", OnWireToolClicked},         {"单选框_电源", OnPowerToolClicked},
    {"单选框_开关", OnSwitchToolClicked},       {"单选框_电灯", OnLampToolClicked},
    {"单选框_电阻", OnResistorRadioClick},      {"单选框_电阻箱", OnResistanceBoxToolClicked},
    {"单选框_变阻器", OnRheostatToolClicked},   {"单选框_电动机", OnMotorToolClick},
    {"单选框_电流计", OnGalvanometerToolClicked}, {"单选框_电流表", OnAmmeterRadioClick},
    {"单选框_电压表", OnVoltmeterToolClicked},  {"单选框_多用表", OnMultimeterToolClicked},
};

// The layout names for which IsCancelDragControl answers true, matched by exact text.
constexpr const char* kCancelDragControls[] = {
    "MainWindow",   "工具条1",      "工具箱顶标签",   "工具箱底标签",   "标签_元件箱",
    "元件箱底标签", "单选框_选择",  "单选框_删除",    "单选框_电源",    "单选框_开关",
    "单选框_电灯",  "单选框_电阻",  "单选框_电阻箱",  "单选框_电动机",  "单选框_电流计",
    "单选框_电流表", "单选框_电压表", "分组框1",      "标签_设置",      "名称标签",
    "类别标签",     "电压标签",     "触点位标签",     "额压标签",       "额流标签",
    "标签_说明",    "元件说明标签", "提示编辑框",     "电阻值标签",
};

void UncheckAllTools() {
    for (const char* b : kToolButtons) SetControlChecked(b, false);
}

// The tool text must be stored before SelectPlacementTool runs, because that function only sets
// the hint, the held probe and the pointers. The text is not always the button's word: the ammeter
// button gives "双流表".
void PlacementTool(const char* tool) {
    gCurrentTool = tool;
    SelectPlacementTool();
}

}  // namespace

// A linear strcmp search over the rows, where the first match wins. An unknown name gives nullptr,
// so the caller must check before calling.
ToolHandler ToolButtonHandler(const char* buttonName) {
    for (const auto& row : kToolRows)
        if (std::strcmp(row.button, buttonName) == 0) return row.handler;
    return nullptr;
}

void OnSelectToolClicked() {
    gCurrentTool = "";
    SetControlPointer("显示画板", kPointerDefault);
    SetControlPointer("彩条框", kPointerBrush);
    SetControlText("提示编辑框", kSelectToolHint);
}

void OnDeleteToolClicked() {
    gCurrentTool = "删除元件及导线";
    SetControlPointer("显示画板", kPointerEraser);
    gHeldProbe = 0;
    SetControlPointer("彩条框", kPointerBrush);
    SetControlText("提示编辑框", kDeleteToolHint);
}

void OnWireToolClicked() {
    gCurrentTool = "导线";
    SetControlPointer("显示画板", kPointerCross);
    gHeldProbe = 0;
    SetControlPointer("彩条框", kPointerCross);
    SetControlText("提示编辑框", kWireToolHint);
}

void OnPowerToolClicked() { PlacementTool("电源"); }
void OnSwitchToolClicked() { PlacementTool("开关"); }
void OnLampToolClicked() { PlacementTool("电灯"); }
void OnResistorRadioClick() { PlacementTool("电阻"); }
void OnResistanceBoxToolClicked() { PlacementTool("电阻箱"); }
void OnRheostatToolClicked() { PlacementTool("变阻器"); }
void OnMotorToolClick() { PlacementTool("电动机"); }
void OnGalvanometerToolClicked() { PlacementTool("单流计"); }
void OnAmmeterRadioClick() { PlacementTool("双流表"); }
void OnVoltmeterToolClicked() { PlacementTool("双压表"); }
void OnMultimeterToolClicked() { PlacementTool("多用表"); }

void SelectPlacementTool() {
    SetControlText("提示编辑框", kPlacementToolHint);
    gHeldProbe = 0;
    SetControlPointer("彩条框", kPointerBrush);
    SetControlPointer("显示画板", kPointerCross);
}

// Unlike OnSelectToolClicked, this also sets the button states: select is checked and the other
// thirteen are unchecked. The hint shows gLastStatus instead of kSelectToolHint.
void SwitchToSelectTool() {
    SetControlChecked("单选框_选择", true);
    gCurrentTool = "";
    SetControlPointer("显示画板", kPointerDefault);
    SetControlPointer("彩条框", kPointerBrush);
    for (const char* b : kToolButtons)
        if (std::strcmp(b, "单选框_选择") != 0) SetControlChecked(b, false);
    SetControlText("提示编辑框", gLastStatus);
}

// Enters the wire tool from the colour line. No button click happened, so it also checks "单选框_导线"
// after unchecking every tool.
void OnWireColourLabelLeftDown(int, int, int) {
    gCurrentTool = "导线";
    UncheckAllTools();
    SetControlChecked("单选框_导线", true);
    gHeldProbe = 0;
    SetControlPointer("显示画板", kPointerCross);
    SetControlPointer("彩条框", kPointerCross);
    SetControlText("提示编辑框", kWireToolHint);
}

void ShowWireColour() {
    auto* line = qobject_cast<QLabel*>(FindControl("导线色标签"));
    if (!line) return;
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, WinColourToQColor(gWireColour));
    line->setPalette(pal);
    // A QLabel paints no background unless this is set, so without it the Window colour would not
    // show.
    line->setAutoFillBackground(true);
}

// The colour comes from the bar's own picture under the pointer: the pixel the screen
// shows there, without reading the screen (not possible on every desktop).
void OnColourBarPressed(int x, int y, int) {
    // The picture is loaded once, at the first press, and kept. If it is null, gWireColour stays
    // as it was, but the label is still refreshed.
    static const QImage bar = ColourBarPicture();
    if (!bar.isNull()) {
        // Presses on or past the edge read the border pixel: x = 105 on a bar 100 wide reads
        // column 99.
        int px = std::clamp(x, 0, bar.width() - 1), py = std::clamp(y, 0, bar.height() - 1);
        QColor c = bar.pixelColor(px, py);
        gWireColour = RgbToWinColour(c.red(), c.green(), c.blue());
    }
    ShowWireColour();
    // With the wire button unchecked and at least one wire or loose wire, the press becomes the
    // colour brush, kBrushTool, with no button checked. With no wires, the current tool stays.
    if (!IsControlChecked("单选框_导线") && (gWires.Size() > 0 || gLooseWires.Size() > 0)) {
        gCurrentTool = kBrushTool;
        SetControlPointer("显示画板", kPointerBrush);
        UncheckAllTools();
    }
    SetControlFocus("元件画板");
}

void OnColourBarMouseMove(int, int, int) {
    // The hint follows the same wire-button test as OnColourBarPressed.
    SetControlText("提示编辑框", IsControlChecked("单选框_导线") ? kColourBarWireHint : kColourBarBrushHint);
}

bool IsCancelDragControl(const char* name) {
    for (const char* c : kCancelDragControls)
        if (std::strcmp(c, name) == 0) return true;
    return false;
}

void OnHoverAwayFromCanvas() { CancelCanvasDrag(); }
