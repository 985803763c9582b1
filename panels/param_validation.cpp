/*
 * Turns the text typed into the parameter dialog into a ParamOutcome, then turns an accepted
 * outcome into changes of the selected record. ValidateParam picks a branch by the operation
 * caption. It either rejects with the text, title and style of a message box, or accepts with the
 * field to change, the value and the panel box's text and colour. RefuseUnstorable narrows an
 * accepted rated power against the record, and DefaultParamOutcome gives the ideal meter values
 * for the default radio. ApplyParamOutcome writes whatever outcome survives into
 * gComponents[gSelectedComponent], the panel boxes and the source globals, then solves or redraws.
 */
#include "panels/param_validation.h"

#include <cmath>

#include "app/model.h"
#include "app/model_queries.h"
#include "app/services.h"
#include "panels/settings_panel.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "solver/value_bounds.h"

namespace {

ParamOutcome Reject(const std::string& message, const char* title, int style) {
    ParamOutcome o;
    o.message = message;
    o.title = title;
    o.style = style;
    return o;
}

// A colour of -1 leaves the box colour as it is, because SetBox checks it before writing.
ParamOutcome Accept(ParamChange change, double value, const std::string& boxText, int colour = -1) {
    ParamOutcome o;
    o.change = change;
    o.value = value;
    o.boxText = boxText;
    o.boxColour = colour;
    return o;
}

// Every wrong input shares one text and title, and only the message box style differs between
// operations.
ParamOutcome WrongInput(int style = kStyleInformation) { return Reject(kWrongInputText, "提示", style); }

// The component or panel name goes before the refusal text, so an empty name leaves just the
// refusal.
ParamOutcome ZeroRefused(const std::string& who, const char* what) {
    return Reject(who + what, "提示：", kStyleInformation);
}

}  // namespace

ParamOutcome ValidateParam(const std::string& op, const std::string& typed,
                           const std::string& panelName, const std::string& componentName) {
    const std::string trimmed = TrimText(typed);
    const std::string compact = RemoveSpaces(typed);
    // Zero is matched as text with spaces removed, so " 0 " gets the zero message. "0.0" instead
    // fails the positive test and gets the general wrong-input message.
    const bool isZero = compact == "0";
    // The box shows the text that was typed, so the text must be the number and nothing
    // else: "1k" or "1,5" would show one value while the circuit used another.
    bool found = false;
    size_t consumed = 0;
    // consumed counts how many characters of the trimmed text the number used, and `whole` then
    // requires all of them.
    const double number = TextToNumberEx(trimmed, &found, &consumed);
    const bool whole = found && consumed == trimmed.size();
    // A number that overflows (1e999) would be stored as a text that reads back as 0.
    const bool finite = std::isfinite(number);
    // Exceeds decides what counts as above zero, so negative values and zero written in other
    // forms fall to wrong input.
    const bool positive = whole && finite && Exceeds(number, 0.0);
    // Beyond its quantity's bound a value would overflow the solve's arithmetic (see
    // value_bounds.h): such a value is wrong input as any other that cannot be taken.
    auto within = [&](Quantity q) { return positive && number <= LargestValue(q); };

    // Each branch tries zero first, then the bounded value, and otherwise rejects. An operation
    // matching no branch returns the default outcome with change None, which ApplyParamOutcome
    // ignores.
    if (op == kOpSourceVoltage) {
        if (isZero) return ZeroRefused(panelName, "电压不能为零，请重新输入。");
        // The source voltage puts the untrimmed text in the box, while most other branches show
        // the trimmed one.
        if (within(Quantity::Voltage)) return Accept(ParamChange::SourceVoltage, number, typed);
        return WrongInput();
    }
    if (op == kOpResistance) {
        if (isZero) return ZeroRefused(componentName, "电阻不能为零，请重新输入。");
        if (within(Quantity::Resistance)) return Accept(ParamChange::Resistance, number, trimmed);
        return WrongInput();
    }
    if (op == kOpSourceResistance) {
        // Zero, or the "≈0" form, is accepted as an internal resistance of 0 shown as "0" in
        // black. Any other accepted value turns the box red, as SourceResistanceBox shows it.
        if (isZero || trimmed == "≈0") return Accept(ParamChange::SourceResistance, 0.0, "0", kColourBlack);
        if (within(Quantity::Resistance)) return Accept(ParamChange::SourceResistance, number, trimmed, kColourRed);
        return WrongInput();
    }
    if (op == kOpGalvanometerResistance || op == kOpAmmeterResistance) {
        // For these two meters zero means an ideal meter. The outcome is MeterIdeal, and the box
        // reads "≈0", just as MeterResistanceBox shows a zero resistance.
        if (isZero || trimmed == "≈0") return Accept(ParamChange::MeterIdeal, 0.0, "≈0", kColourBlack);
        if (within(Quantity::Resistance)) return Accept(ParamChange::MeterReal, number, trimmed, kColourRed);
        return WrongInput();
    }
    if (op == kOpVoltmeterResistance) {
        // The voltmeter's ideal form is infinity, typed as the symbol or the word. It is still
        // stored as a resistance of 0 with the ideal prefix in the name, the same marking the
        // other meters get.
        if (compact == "∞" || trimmed == "无穷大") return Accept(ParamChange::MeterIdeal, 0.0, "∞", kColourBlack);
        if (within(Quantity::Resistance)) return Accept(ParamChange::MeterReal, number, typed, kColourRed);
        // Here a typed 0 is not ideal: it fails the positive test and is rejected with the plain
        // style.
        return WrongInput(kStylePlain);
    }
    if (op == kOpRatedVoltage) {
        if (isZero) return ZeroRefused(panelName, "额定电压不能为零，请重新输入。");
        if (within(Quantity::Voltage)) return Accept(ParamChange::RatedVoltage, number, trimmed);
        return WrongInput();
    }
    if (op == kOpRatedCurrent) {
        if (isZero) return ZeroRefused(panelName, "额定电流不能为零，请重新输入。");
        if (within(Quantity::Current)) return Accept(ParamChange::RatedCurrent, number, trimmed);
        return WrongInput();
    }
    if (op == kOpRatedPower) {
        if (isZero) return ZeroRefused(panelName, "额定功率不能为零，请重新输入。");
        if (within(Quantity::Power)) return Accept(ParamChange::RatedPower, number, trimmed);
        return WrongInput();
    }
    if (op == kOpCellCount) {
        if (isZero) return Reject("电池数不能为零，请重新输入。", "提示：", kStyleInformation);
        // A count must be a whole, finite number text before its range is checked, so "abc" gets
        // the plain-style message and "5" gets the one about more than four.
        if (!whole || !finite) return WrongInput(kStylePlain);
        if (Exceeds(number, 4.0)) return Reject("电池数不能大于4，请重新输入。", "提示：", kStyleInformation);
        // Counts below one, such as -2, fail this test and end as wrong input.
        if (number - 1.0 >= -kTolerance) {
            // The whole number of cells is what is stored, so the EMF and the box follow it
            // (a count within the tolerance below a whole number counts as that number).
            int cells = TruncateToInt(number + kTolerance);
            if (cells < 1) cells = 1;
            if (cells > 4) cells = 4;
            // Each cell gives 1.5 V, so a typed 3 gives cells 3, an EMF of 4.5 and the box text of
            // 3. The clamps hold cells to 1..4 whatever the truncation gives.
            ParamOutcome o = Accept(ParamChange::CellCount, cells * 1.5, ValueToText(cells));
            o.cells = cells;
            return o;
        }
        return WrongInput(kStylePlain);
    }
    return ParamOutcome{};
}

ParamOutcome RefuseUnstorable(const ParamOutcome& o, const ComponentRecord& r) {
    // Written so that an overflow (infinity) fails too. A file's rated voltage may be so
    // small that its square comes out as 0: a motor without resistance is no motor.
    if (o.change == ParamChange::RatedPower) {
        // This is the same formula ApplyParamOutcome stores, so the check sees exactly the
        // resistance that would be written: 220 V at 40 W gives 220 * 220 / 40 = 1210.
        const double resistance = r.ratedVoltage * r.ratedVoltage / o.value;
        if (!(resistance > 0.0 && resistance <= kMaxResistance)) return WrongInput();
    }
    return o;
}

// Only the three meter operations get an ideal form here; every other operation gets change None.
ParamOutcome DefaultParamOutcome(const std::string& op) {
    if (op == kOpGalvanometerResistance || op == kOpAmmeterResistance)
        return Accept(ParamChange::MeterIdeal, 0.0, "≈0", kColourBlack);
    if (op == kOpVoltmeterResistance) return Accept(ParamChange::MeterIdeal, 0.0, "∞", kColourBlack);
    return ParamOutcome{};
}

namespace {

// The wires are renamed from r.name before it is overwritten, so that call still receives the old
// name.
void RenameMeter(ComponentRecord& r, const std::string& newName) {
    RenameComponentInWires(r.name, newName);
    r.name = newName;
}

// The colour is set before the text, and is left alone when boxColour is -1.
void SetBox(const char* box, const ParamOutcome& o) {
    if (o.boxColour >= 0) SetControlTextColour(box, o.boxColour);
    SetControlText(box, o.boxText);
}

}  // namespace

// gSelectedComponent is a 1-based index; an index out of range, or a None change, does nothing.
void ApplyParamOutcome(const ParamOutcome& o) {
    if (o.change == ParamChange::None || gSelectedComponent < 1 ||
        gSelectedComponent > gComponents.Size())
        return;
    ComponentRecord& r = gComponents[gSelectedComponent];
    switch (o.change) {
        case ParamChange::None: return;
        case ParamChange::SourceVoltage:
            r.voltage = o.value;
            gSourceEmf = o.value;
            SetBox(kVoltageBox, o);
            break;
        case ParamChange::Resistance:
            r.resistance = o.value;
            SetBox(kResistanceBox, o);
            break;
        case ParamChange::SourceResistance:
            r.resistance = o.value;
            gSourceInternalResistance = o.value;
            SetBox(kResistanceBox, o);
            break;
        case ParamChange::MeterIdeal:
            // The prefix is added only when the name lacks it, so choosing ideal twice does not
            // double it.
            if (!ContainsText(r.name, kIdealPrefix)) RenameMeter(r, kIdealPrefix + r.name);
            SetBox(kResistanceBox, o);
            r.resistance = 0.0;
            break;
        case ParamChange::MeterReal:
            // WithoutIdealPrefix removes every occurrence of the prefix, not just a leading one.
            if (ContainsText(r.name, kIdealPrefix)) RenameMeter(r, WithoutIdealPrefix(r.name));
            SetBox(kResistanceBox, o);
            r.resistance = o.value;
            break;
        case ParamChange::RatedVoltage:
            r.ratedVoltage = o.value;
            SetBox(kRatedVoltageBox, o);
            break;
        case ParamChange::RatedCurrent:
            r.ratedCurrent = o.value;
            SetBox(kRatedCurrentBox, o);
            break;
        case ParamChange::RatedPower:
            // The motor's resistance comes from the rated voltage already in the record over the
            // new power, the value RefuseUnstorable checked.
            r.resistance = r.ratedVoltage * r.ratedVoltage / o.value;
            r.ratedPower = o.value;
            // The motor's rated power is shown in the rated current box, whose caption
            // ComputePanelView changes to power for motors.
            SetBox(kRatedCurrentBox, o);
            break;
        case ParamChange::CellCount:
            r.state = o.cells;
            gSourceEmf = o.value;
            r.voltage = gSourceEmf;
            SetBox(kVoltageBox, o);
            // A cell count change only redraws the canvas and returns before SolveCircuit.
            RedrawCanvas(0, 0);
            return;
    }
    SolveCircuit();
}
