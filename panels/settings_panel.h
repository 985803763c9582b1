// The settings panel: what it shows of the selected component, as a pure mapping from the
// record, and the writing of that view into the panel's controls.
#pragma once

#include <string>

#include "app/model.h"

// Control names of the panel (children of "分组框1" in the main window).
inline constexpr const char* kNameBox = "名称编辑框";
inline constexpr const char* kCategoryBox = "类别编辑框";
inline constexpr const char* kVoltageBox = "电压编辑框";
inline constexpr const char* kResistanceBox = "电阻值编辑框";
inline constexpr const char* kContactBox = "触点位编辑框";
inline constexpr const char* kRatedVoltageBox = "额压编辑框";
inline constexpr const char* kRatedCurrentBox = "额流编辑框";
inline constexpr const char* kVoltageCaption = "电压标签";
inline constexpr const char* kContactCaption = "触点位标签";
inline constexpr const char* kCurrentCaption = "额流标签";
inline constexpr const char* kIndicatorBox = "问对框";
inline constexpr const char* kDescriptionLabel = "元件说明标签";

inline constexpr const char* kUnknownText = "未知";
inline constexpr int kColourBlack = 0;
inline constexpr int kColourRed = 255;

enum class Indicator { None, EditAllowed, HiddenValues };

struct PanelBox {
    std::string text;
    bool enabled = false;
};

struct PanelView {
    bool known = false;  // the kind is one of the thirteen; otherwise nothing is written
    std::string name, category;
    std::string voltageCaption, contactCaption, currentCaption;
    std::string description;
    PanelBox voltage, resistance, contact, ratedVoltage, ratedCurrent;
    int resistanceColour = kColourBlack;
    Indicator indicator = Indicator::EditAllowed;
};

// What the panel shows for a record; `wired` is IsComponentWired of it.
PanelView ComputePanelView(const ComponentRecord& r, int lampDamageMode, bool wired);
void ApplyPanelView(const PanelView& view);

// The two indicator pictures (handles of the picture store, loaded on first use).
int EditAllowedPicture();
int HiddenValuesPicture();
void SetIndicator(Indicator indicator);
// Editing is allowed exactly while the indicator shows the tick.
bool IndicatorAllowsEditing();

// A meter's internal resistance as the panel shows it: z for an ideal meter (black),
// otherwise the value in red.
PanelBox MeterResistanceBox(const ComponentRecord& r, const char* idealText, int* colour);
// The source's internal resistance: red when it is not zero.
PanelBox SourceResistanceBox(const ComponentRecord& r, int* colour);
// Every "理想" removed.
std::string WithoutIdealPrefix(const std::string& name);
