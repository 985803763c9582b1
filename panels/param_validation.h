// Validation of a value typed into the parameter dialog: one pure function from the
// operation and the typed text to the outcome (a message to show, or the change to make),
// and the routine that makes an accepted change.
#pragma once

#include <string>

struct ComponentRecord;

// The ten operations (also the dialog's caption).
inline constexpr const char* kOpSourceVoltage = "修改电源电压";
inline constexpr const char* kOpCellCount = "修改干电池数";
inline constexpr const char* kOpRatedVoltage = "修改额定电压";
inline constexpr const char* kOpRatedCurrent = "修改额定电流";
inline constexpr const char* kOpRatedPower = "修改额定功率";
inline constexpr const char* kOpSourceResistance = "修改电源内阻";
inline constexpr const char* kOpResistance = "修改电阻值";
inline constexpr const char* kOpGalvanometerResistance = "修改电流计内阻";
inline constexpr const char* kOpAmmeterResistance = "修改电流表内阻";
inline constexpr const char* kOpVoltmeterResistance = "修改电压表内阻";

inline constexpr const char* kWrongInputText = "输入内容不正确，请重新输入。";

// Which field an accepted value goes to.
enum class ParamChange {
    None,             // rejected
    SourceVoltage,    // voltage and gSourceEmf; "电压编辑框"
    Resistance,       // resistance; "电阻值编辑框"
    SourceResistance, // resistance and gSourceInternalResistance; "电阻值编辑框"
    MeterIdeal,       // name gains "理想", resistance 0; "电阻值编辑框"
    MeterReal,        // name loses "理想", resistance := value; "电阻值编辑框"
    RatedVoltage,     // ratedVoltage; "额压编辑框"
    RatedCurrent,     // ratedCurrent; "额流编辑框"
    RatedPower,       // ratedPower and the resistance from the rated voltage; "额流编辑框"
    CellCount,        // state, voltage and gSourceEmf; "电压编辑框"; redraw only
};

struct ParamOutcome {
    ParamChange change = ParamChange::None;
    // Rejection: the message box.
    std::string message, title;
    int style = 0;
    // Acceptance: the value, and the text and colour of the panel box.
    double value = 0.0;
    int cells = 0;
    std::string boxText;
    int boxColour = -1;  // -1: the colour is not touched
};

// panelName: the text of "名称编辑框"; componentName: the selected record's name.
ParamOutcome ValidateParam(const std::string& operation, const std::string& typed,
                           const std::string& panelName, const std::string& componentName);
// The outcome checked against the selected record: a rated power that would give the motor
// a resistance beyond the resistance bound (a huge rated voltage over a tiny power), or none
// at all (a file's rated voltage of 1e-200), is refused as wrong input, as a resistance
// typed beyond it is: the file reader would take neither back.
ParamOutcome RefuseUnstorable(const ParamOutcome& outcome, const ComponentRecord& record);
// The ideal value chosen with the default radio of the meter layout (None for the other
// operations).
ParamOutcome DefaultParamOutcome(const std::string& operation);
// Writes an accepted outcome into the selected component, the panel box and the source
// globals, renames an ideal or real meter with its wire ends, then solves (the cell count
// only redraws).
void ApplyParamOutcome(const ParamOutcome& outcome);
