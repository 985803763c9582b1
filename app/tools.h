// The tool box, the wire colour bar and the hover handlers around the experiment canvas.
#pragma once

// Hints written into "提示编辑框".
inline constexpr const char* kPlacementToolHint =
    " 放置元件： 如果该元件按钮未按下，则先单击此元件按钮， "
    "如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。\r\n"
    " 停止放置： 右击实验区可停止放置，并切换到选择工具。 移动元件： 将实验区某元件直接拖放到目标处。";
inline constexpr const char* kSelectToolHint =
    " 选择工具用途：  用于在实验区选择元件、操作元件、移动元件或导线等。元件操作见元件说明。\r\n"
    " 快速切换到选择工具：  在实验区空白处右击鼠标可终止放置元件、连线、删除等状态并切换到选择工具。";
inline constexpr const char* kDeleteToolHint =
    " 删除工具用法：  点击工具箱中的删除工具，在某元件上点击，可删除此元件及与之相连的导线。"
    "在导线上点击则只删除该导线。\r\n"
    " 取消删除工具：  在实验区空白处右击鼠标可切换到选择工具。";
inline constexpr const char* kWireToolHint =
    " 连接导线：  点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击即完成导线连接。"
    "在连线途中单击空白区可生成游离导线。\r\n"
    " 取消连接：  在连线途中右击鼠标可取消连线，在非连线时右击鼠标可切换到选择工具。 "
    "移动导线：  用选择工具点击导线中段，再拖动导线端头到目标处放开鼠标即可。";
inline constexpr const char* kColourBarWireHint =
    " 绘彩色导线：  在画线状态下点击右下角彩条可画相应色彩导线。"
    "在非画线状态下点击彩条再点击现有导线可修改导线颜色。";
inline constexpr const char* kColourBarBrushHint =
    " 颜料刷子用法：  非画线状态下点击彩条，再用颜料刷子点击现有的导线可更改导线的色彩。\r\n"
    " 取消颜料刷子：  在空白区右击鼠标可切换到选择工具。";

// Tool text of the colour brush (no button stands for it).
inline constexpr const char* kBrushTool = "导线染色";

// The fourteen tool buttons by layout name, in the order of the tool box.
inline constexpr const char* kToolButtons[14] = {
    "单选框_选择", "单选框_删除", "单选框_导线", "单选框_电源", "单选框_开关",
    "单选框_电灯", "单选框_电阻", "单选框_电阻箱", "单选框_变阻器", "单选框_电动机",
    "单选框_电流计", "单选框_电流表", "单选框_电压表", "单选框_多用表"};

// Click handlers of the tool buttons.
void OnSelectToolClicked();
void OnDeleteToolClicked();
void OnWireToolClicked();
void OnPowerToolClicked();
void OnSwitchToolClicked();
void OnLampToolClicked();
void OnResistorRadioClick();
void OnResistanceBoxToolClicked();
void OnRheostatToolClicked();
void OnMotorToolClick();
void OnGalvanometerToolClicked();
void OnAmmeterRadioClick();
void OnVoltmeterToolClicked();
void OnMultimeterToolClicked();
// The click handler of a tool button by its layout name (nullptr when unknown).
using ToolHandler = void (*)();
ToolHandler ToolButtonHandler(const char* buttonName);

void SelectPlacementTool();
void SwitchToSelectTool();

void OnWireColourLabelLeftDown(int x, int y, int mask);
void OnColourBarPressed(int x, int y, int mask);
void OnColourBarMouseMove(int x, int y, int mask);
// The colour line on the wire button shows the wire colour.
void ShowWireColour();

// Controls whose mouse-move (or, for "电阻值标签", right release) abandons a wire being
// drawn and ends drags on the canvas. "MainWindow" stands for the window's own surface.
bool IsCancelDragControl(const char* name);
void OnHoverAwayFromCanvas();
