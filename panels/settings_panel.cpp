/*
 * Builds what the settings panel shows for one component record and writes it into the panel's
 * controls. ComputePanelView chooses, by the record's kind, the category, captions and
 * description, plus each box's text and enabled state, with hidden values shown as unknown.
 * ApplyPanelView then writes the whole view at once. ShowComponentSettings makes an index the
 * selection that ApplyParamOutcome later edits, then shows its view. The indicator picture doubles
 * as the edit permission that IndicatorAllowsEditing reads back.
 */
#include "panels/settings_panel.h"

#include "app/model_queries.h"
#include "app/services.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/text.h"

namespace {

// Descriptions of the components, D1..D19.
constexpr const char* kDescriptions[] = {
    "",
    // D1 general source
    "  电源电压和内阻可在设置面板中随意设置。\r\n  未连接导线时，在设置面板中可更改电池方向。\r\n"
    "  未连接导线时，用选择工具双击可切换成干电池组。\r\n (鼠标右击实验区可快速切换到选择工具)",
    // D2 dry cells
    "  每节干电池电压为1.5伏，内阻可随意设置。\r\n  未连接导线时，在设置面板中可设置干电池节数和电池方向。\r\n"
    "  未连接导线时，用选择工具双击可切换成通用直流电源。\r\n (鼠标右击实验区可快速切换到选择工具)",
    // D3 switch
    "  用选择工具双击可改变开关的开合状态。\r\n (鼠标右击实验区可快速切换到选择工具)",
    // D4 lamp, default damage mode
    "  电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， "
    "＞3/4且≤1.2额定电压明亮，＞1.2额定电压损坏。\r\n\r\n  用选择工具双击可修复已损坏的电灯。",
    // D5 lamp, other damage mode
    "  电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， "
    "＞3/4且≤1.2额定电压明亮，＞1.2额定电压损坏。",
    // D6 resistor
    "  通用电阻，可在设置面板中设置自定义电阻值。",
    // D7 resistance box
    "  电阻箱可调阻值范围0—9999.9Ω，用选择工具右击电阻箱可显示电阻箱设置窗口，并可操作旋钮。\r\n"
    " (鼠标右击实验区可快速切换到选择工具)",
    // D8 rheostat
    "  用选择工具拖动变阻器的动触头可改变动触头位置。\r\n (鼠标右击实验区可快速切换到选择工具)",
    // D9 motor
    "  正向电流顺时针转，负向电流反时针转。\r\n\r\n  电压等于零不转，＞0且≤1/3额定电压慢转，"
    "＞1/3且≤2/3额定电压中速转，＞2/3额定电压高速转。",
    // D10 galvanometer
    "  量程值为电流计的额定电流值，量程和内阻可随意设置。\r\n  鼠标右击电流计可显示放大的表盘。",
    // D11 ammeter
    "  量程值为电流表的额定电流值，通用电流表的量程和内阻可随意设置。\r\n"
    "  电流表未连接导线时，用选择工具双击可切换成双量程电流表。\r\n (鼠标右击实验区可快速切换到选择工具)",
    // D12..D14 dual ammeter: no wire, 0.6 A, 3 A
    "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电流表可显示放大的表盘。\r\n  电流表未连接导线时，用选择工具双击可切换成通用电流表。",
    "  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电流表可显示放大的表盘。\r\n  电流表未连接导线时，用选择工具双击可切换成通用电流表。",
    "  量程值为电流表的额定电流值，当前额定电流为3A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电流表可显示放大的表盘。\r\n  电流表未连接导线时，用选择工具双击可切换成通用电流表。",
    // D15 voltmeter
    "  量程值为电压表的额定电压值，通用电压表的量程和内阻可随意设置。\r\n"
    "  电压表未连接导线时，用选择工具双击可切换成双量程电压表。\r\n (鼠标右击实验区可快速切换到选择工具)",
    // D16..D18 dual voltmeter: no wire, 3 V, 15 V
    "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电压表可显示放大的表盘。\r\n  电压表未连接导线时，用选择工具双击可切换成通用电压表。",
    "  量程值为电压表的额定电压值，当前额定电压为3V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电压表可显示放大的表盘。\r\n  电压表未连接导线时，用选择工具双击可切换成通用电压表。",
    "  量程值为电压表的额定电压值，当前额定电压为15V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电压表可显示放大的表盘。\r\n  电压表未连接导线时，用选择工具双击可切换成通用电压表。",
    // D19 multimeter
    "  电流档内阻约等于0，电压档内阻无穷大，10KΩ档表内电池为9V，1Ω—1KΩ档表内电池为1.5V。\r\n"
    "  右击多用表可显示放大的多用表窗口以操作各旋钮。\r\n"
    "  只允许用表笔去接触元件接线柱或导线端头，不支持用导线去连接表笔。表笔操作：先点击表笔杆再点击目标点。"
    "两表笔针尖接触针尖时为表笔短接，否则两表笔为不接触。",
};

// These captions replace the defaults for certain kinds: cells for dry cells, polarity for
// sources, and power for motors.
constexpr const char* kCaptionVoltage = "电压(Ⅴ)：";
constexpr const char* kCaptionCells = "节数(Ν)：";
constexpr const char* kCaptionContact = "触点位置(%)：";
constexpr const char* kCaptionPolarity = "左侧极性(L)：";
constexpr const char* kCaptionCurrent = "额定电流(A)：";
constexpr const char* kCaptionPower = "额定功率(W)：";

// On boxes can be edited, while Fixed boxes are shown disabled.
PanelBox On(const std::string& text) { return PanelBox{text, true}; }
PanelBox Fixed(const std::string& text) { return PanelBox{text, false}; }

PanelBox Hideable(const ComponentRecord& r, double value) {
    // A record with hidden values shows kUnknownText in a disabled box instead of its value.
    return r.valueHidden == 0 ? On(ValueToText(value)) : Fixed(kUnknownText);
}

int DualRangeDescription(int state, int first) {
    // States 1 and 2 pick the two range texts after the first one, and any other state gives the
    // first. For the dual ammeter, state 2 gives 12 + 2 = 14, the 3 A text.
    return first + (state == 1 ? 1 : state == 2 ? 2 : 0);
}

}  // namespace

std::string WithoutIdealPrefix(const std::string& name) {
    return ReplaceText(name, kIdealPrefix, "");
}

// The colour is always written: black unless a real, non-zero resistance is shown.
PanelBox MeterResistanceBox(const ComponentRecord& r, const char* idealText, int* colour) {
    *colour = kColourBlack;
    if (r.valueHidden != 0) return Fixed(kUnknownText);
    // A zero resistance marks an ideal meter, shown by the ideal text the caller passes.
    if (IsZero(r.resistance)) return On(idealText);
    *colour = kColourRed;
    return On(ValueToText(r.resistance));
}

PanelBox SourceResistanceBox(const ComponentRecord& r, int* colour) {
    *colour = kColourBlack;
    if (r.valueHidden != 0) return Fixed(kUnknownText);
    // Unlike a meter, a source with zero resistance shows its number, "0", in black.
    if (!IsZero(r.resistance)) *colour = kColourRed;
    return On(ValueToText(r.resistance));
}

PanelView ComputePanelView(const ComponentRecord& r, int lampDamageMode, bool wired) {
    // Boxes a kind does not set keep the PanelBox defaults, empty and disabled, so ApplyPanelView
    // blanks them.
    PanelView v;
    v.known = true;
    v.name = r.name;
    v.voltageCaption = kCaptionVoltage;
    v.contactCaption = kCaptionContact;
    v.currentCaption = kCaptionCurrent;
    const bool hidden = r.valueHidden != 0;
    // Switches, resistance boxes and multimeters override this with EditAllowed whatever their
    // hidden flag.
    v.indicator = hidden ? Indicator::HiddenValues : Indicator::EditAllowed;
    const std::string& k = r.kind;
    int d = 0;
    if (k == kKindSource) {
        const std::string polarity = r.option == 0 ? "┼" : "─";
        // Polarity can be changed only while the source has no wires; option 0 gets one glyph and
        // any other value gets the other.
        v.contact = PanelBox{polarity, !wired};
        v.contactCaption = kCaptionPolarity;
        v.resistance = SourceResistanceBox(r, &v.resistanceColour);
        if (r.state == 0) {
            v.category = "通用直流电源";
            v.voltage = Hideable(r, r.voltage);
            d = 1;
        } else {
            v.category = "干电池";
            v.voltageCaption = kCaptionCells;
            // For dry cells the voltage box shows the cell count held in state, editable only
            // while unwired.
            v.voltage = PanelBox{ValueToText(r.state), !wired};
            d = 2;
        }
    } else if (k == kKindSwitch) {
        v.category = "开关";
        v.resistance = Fixed("0");
        v.indicator = Indicator::EditAllowed;
        d = 3;
    } else if (k == kKindLamp) {
        v.category = "电灯";
        v.resistance = Hideable(r, r.resistance);
        v.ratedVoltage = Hideable(r, r.ratedVoltage);
        d = lampDamageMode == 0 ? 4 : 5;
    } else if (k == kKindResistor) {
        v.category = "通用电阻";
        v.resistance = Hideable(r, r.resistance);
        d = 6;
    } else if (k == kKindResistanceBox) {
        v.category = "电阻箱";
        v.resistance = On(ValueToText(r.resistance));
        v.indicator = Indicator::EditAllowed;
        d = 7;
    } else if (k == kKindRheostat) {
        v.category = "变阻器";
        v.resistance = Hideable(r, r.resistance);
        // The rheostat's contact position comes from state and is never editable here.
        v.contact = Fixed(ValueToText(r.state));
        d = 8;
    } else if (k == kKindMotor) {
        v.category = "电动机";
        v.currentCaption = kCaptionPower;
        v.ratedVoltage = Hideable(r, r.ratedVoltage);
        // The motor's rated power goes in the rated current box, under the power caption.
        v.ratedCurrent = Hideable(r, r.ratedPower);
        d = 9;
    } else if (k == kKindGalvanometer || k == kKindAmmeter) {
        // Meters show their names without the ideal prefix, so ideal and real meters look alike in
        // the name box.
        v.name = WithoutIdealPrefix(r.name);
        v.category = k == kKindGalvanometer ? "灵敏电流计" : "通用电流表";
        v.resistance = MeterResistanceBox(r, "≈0", &v.resistanceColour);
        v.ratedCurrent = Hideable(r, r.ratedCurrent);
        d = k == kKindGalvanometer ? 10 : 11;
    } else if (k == kKindDualAmmeter) {
        v.name = WithoutIdealPrefix(r.name);
        v.category = "双量程电流表";
        v.resistance = MeterResistanceBox(r, "≈0", &v.resistanceColour);
        v.ratedCurrent = Fixed(ValueToText(r.ratedCurrent));
        d = DualRangeDescription(r.state, 12);
    } else if (k == kKindVoltmeter) {
        v.name = WithoutIdealPrefix(r.name);
        v.category = "通用电压表";
        v.resistance = MeterResistanceBox(r, "∞", &v.resistanceColour);
        v.ratedVoltage = Hideable(r, r.ratedVoltage);
        d = 15;
    } else if (k == kKindDualVoltmeter) {
        v.name = WithoutIdealPrefix(r.name);
        v.category = "双量程电压表";
        v.resistance = MeterResistanceBox(r, "∞", &v.resistanceColour);
        v.ratedVoltage = Fixed(ValueToText(r.ratedVoltage));
        d = DualRangeDescription(r.state, 16);
    } else if (k == kKindMultimeter) {
        v.category = "多用表";
        v.indicator = Indicator::EditAllowed;
        d = 19;
    } else {
        // An unknown kind gives a view with known false, which ApplyPanelView ignores.
        return PanelView{};
    }
    // Every known kind above sets d to a value from 1 to 19, which indexes kDescriptions directly,
    // so the entries must stay in that order.
    v.description = kDescriptions[d];
    return v;
}

int EditAllowedPicture() {
    // The static is set on the first call, so each picture is loaded once and the same handle is
    // returned after that.
    static int picture = LoadPicture(":/pictures/panels/edit_allowed.bmp");
    return picture;
}

int HiddenValuesPicture() {
    static int picture = LoadPicture(":/pictures/panels/hidden_values.bmp");
    return picture;
}

void SetIndicator(Indicator indicator) {
    SetControlPicture(kIndicatorBox, indicator == Indicator::EditAllowed    ? EditAllowedPicture()
                                     : indicator == Indicator::HiddenValues ? HiddenValuesPicture()
                                                                            : 0);
}

bool IndicatorAllowsEditing() {
    const int shown = GetControlPicture(kIndicatorBox);
    // A handle of 0 never counts, so an empty indicator or Indicator::None forbids editing.
    return shown != 0 && shown == EditAllowedPicture();
}

namespace {
void WriteBox(const char* name, const PanelBox& box) {
    SetControlText(name, box.text);
    SetControlEnabled(name, box.enabled);
}
}  // namespace

void ApplyPanelView(const PanelView& v) {
    if (!v.known) return;
    SetControlText(kNameBox, v.name);
    SetControlText(kCategoryBox, v.category);
    SetControlText(kVoltageCaption, v.voltageCaption);
    SetControlText(kContactCaption, v.contactCaption);
    SetControlText(kCurrentCaption, v.currentCaption);
    SetControlText(kDescriptionLabel, v.description);
    WriteBox(kVoltageBox, v.voltage);
    WriteBox(kResistanceBox, v.resistance);
    WriteBox(kContactBox, v.contact);
    WriteBox(kRatedVoltageBox, v.ratedVoltage);
    WriteBox(kRatedCurrentBox, v.ratedCurrent);
    // Written every time, so a view without a red resistance resets the colour to black.
    SetControlTextColour(kResistanceBox, v.resistanceColour);
    SetIndicator(v.indicator);
}

void ShowComponentSettings(int index) {
    gSelectedComponent = index;
    // index must be a valid record index, because it becomes the selection that ApplyParamOutcome
    // edits.
    const ComponentRecord& r = gComponents[index];
    ApplyPanelView(ComputePanelView(r, gLampDamageMode, IsComponentWired(r) != 0));
}

// The name with every ideal prefix removed, as the panel shows a meter's name.
std::string PanelNameText(int index) { return WithoutIdealPrefix(gComponents[index].name); }

std::string PanelCategoryText(int index) {
    // wired is passed as false because no category depends on it.
    return ComputePanelView(gComponents[index], gLampDamageMode, false).category;
}
