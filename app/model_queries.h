// Small queries on the model shared by many subsystems, and the reset of the experiment.
#pragma once

#include <string>

#include "app/model.h"

int IsTerminalWired(const std::string& terminal);
int IsComponentWired(const ComponentRecord& component);
// The terminal text less its last two bytes (a one-glyph suffix).
std::string StripTerminalSuffix(const std::string& terminal);
void ResetUnwiredDualMeters();
void ResetExperiment();
// Every wire end (in gWires and gLooseWires) equal to oldName + "∧" or oldName + "∨"
// takes newName with the same suffix.
void RenameComponentInWires(const std::string& oldName, const std::string& newName);
// Index of the component with this name in gComponents, or 0.
int FindComponentByName(const std::string& name);

// The placement hint that a reset writes into the hint box.
inline constexpr const char* kPlacementHint =
    " 放置元件： 如果该元件按钮未按下，则先单击此元件按钮， "
    "如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。\r\n"
    " 停止放置： 右击实验区可停止放置，并切换到选择工具。";
inline constexpr const char* kDualAmmeterMaxRangeText =
    "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电流表可显示放大的表盘。\r\n"
    "  电流表未连接导线时，用选择工具双击可随意切换电流表类型。";
inline constexpr const char* kDualVoltmeterMaxRangeText =
    "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电压表可显示放大的表盘。\r\n"
    "  电压表未连接导线时，用选择工具双击可随意切换电压表类型。";
