// Validation of typed parameters, their update of the model, and the dialog driven as a
// user would.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/model.h"
#include "app/services.h"
#include "panels/panel_fixture.h"
#include "panels/param_dialog.h"
#include "panels/param_validation.h"
#include "panels/settings_panel.h"
#include "panels/value_boxes.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/text.h"

namespace {

using panel_fixture::Make;
using panel_fixture::Select;

// The tests read only the two end names; the path text is the same fixed value for every wire.
WireRecord Wire(const char* a, const char* b) {
    WireRecord w;
    w.endA = a;
    w.endB = b;
    w.path = "1|2┇";
    return w;
}

// Runs the dialog with a scripted user: each step gets the live dialog.
struct DialogUser {
    // Run in order on the live dialog each time the installed runner is called.
    std::vector<std::function<void(QDialog*)>> steps;
    // Set from the dialog's visibility after the last step, so false means some step accepted or
    // rejected it.
    bool stillOpen = false;
    void Install() {
        // The runner captures this object, so a DialogUser must outlive the dialog run it scripts;
        // the destructor removes the runner so no later dialog calls into a destroyed object.
        SetParamDialogRunner([this](QDialog* d) {
            for (auto& s : steps) s(d);
            stillOpen = d->isVisible();
        });
    }
    ~DialogUser() { SetParamDialogRunner(nullptr); }
};

// Controls are found by object name, and the names are given as GBK text and converted with
// ToQString.
QLineEdit* Edit(QDialog* d) { return d->findChild<QLineEdit*>(ToQString(kParamEdit)); }
QPushButton* Button(QDialog* d, const char* name) { return d->findChild<QPushButton*>(ToQString(name)); }
QRadioButton* Radio(QDialog* d, const char* name) { return d->findChild<QRadioButton*>(ToQString(name)); }

// Sets the text in one step rather than key by key as QTest::keyClicks does, so the tests that
// need real typing use keyClicks instead.
void Type(QDialog* d, const char* gbk) {
    Edit(d)->clear();
    Edit(d)->setText(ToQString(gbk));
}
// Enter goes to the edit box itself, not to whichever control has the focus.
void PressEnter(QDialog* d) { QTest::keyClick(Edit(d), Qt::Key_Return); }
void ClickOk(QDialog* d) { QTest::mouseClick(Button(d, "确定修改按钮"), Qt::LeftButton); }

}  // namespace

// Drives ValidateParam with the sender name "电源1" and the resistor name "理想X". The resistance zero
// message uses the second name and every other zero message uses the first. Only a trimmed literal
// "0" gets the zero message: "0.0", "00", "1e-8", or "0" for a voltmeter are wrong input instead.
TEST(ParamValidation, OutcomesFollowTheRulesOfEachOperation) {
    const char* wrong = kWrongInputText;
    struct Case {
        const char* op;
        const char* typed;
        ParamChange change;
        double value;
        const char* text;   // box text on acceptance, message on rejection
        const char* title;  // rejection only
        int style;
    };
    // Zero messages carry the title "提示：" with a full-width colon, while wrong input carries "提示".
    // The accepted box text is not trimmed the same way for every operation: " 12 " for a source
    // voltage keeps its spaces, while " 5.0" for a resistance becomes "5.0". For the cell count
    // the value is the EMF at 1.5 V a cell, so "3" gives 4.5 and "2.5" stores 2 cells and 3.0 V.
    const Case cases[] = {
        {kOpSourceVoltage, " 0 ", ParamChange::None, 0, "电源1电压不能为零，请重新输入。", "提示：", 64},
        {kOpSourceVoltage, " 12 ", ParamChange::SourceVoltage, 12, " 12 ", "", 0},
        {kOpSourceVoltage, "0.0", ParamChange::None, 0, wrong, "提示", 64},
        {kOpSourceVoltage, "-5", ParamChange::None, 0, wrong, "提示", 64},
        {kOpSourceVoltage, "1e-8", ParamChange::None, 0, wrong, "提示", 64},
        {kOpSourceVoltage, "1e999", ParamChange::None, 0, wrong, "提示", 64},
        {kOpResistance, "0", ParamChange::None, 0, "理想X电阻不能为零，请重新输入。", "提示：", 64},
        {kOpResistance, " 5.0", ParamChange::Resistance, 5, "5.0", "", 0},
        {kOpResistance, "abc", ParamChange::None, 0, wrong, "提示", 64},
        {kOpResistance, "1e999", ParamChange::None, 0, wrong, "提示", 64},
        {kOpSourceResistance, "≈0", ParamChange::SourceResistance, 0, "0", "", 0},
        {kOpSourceResistance, "0", ParamChange::SourceResistance, 0, "0", "", 0},
        {kOpSourceResistance, "2", ParamChange::SourceResistance, 2, "2", "", 0},
        {kOpAmmeterResistance, "0", ParamChange::MeterIdeal, 0, "≈0", "", 0},
        {kOpGalvanometerResistance, " ≈0 ", ParamChange::MeterIdeal, 0, "≈0", "", 0},
        {kOpAmmeterResistance, "0.5", ParamChange::MeterReal, 0.5, "0.5", "", 0},
        {kOpAmmeterResistance, "00", ParamChange::None, 0, wrong, "提示", 64},
        {kOpVoltmeterResistance, " ∞ ", ParamChange::MeterIdeal, 0, "∞", "", 0},
        {kOpVoltmeterResistance, "无穷大", ParamChange::MeterIdeal, 0, "∞", "", 0},
        {kOpVoltmeterResistance, "0", ParamChange::None, 0, wrong, "提示", 0},
        {kOpVoltmeterResistance, "1000 ", ParamChange::MeterReal, 1000, "1000 ", "", 0},
        {kOpRatedVoltage, "0", ParamChange::None, 0, "电源1额定电压不能为零，请重新输入。", "提示：", 64},
        {kOpRatedVoltage, "6", ParamChange::RatedVoltage, 6, "6", "", 0},
        {kOpRatedCurrent, "0", ParamChange::None, 0, "电源1额定电流不能为零，请重新输入。", "提示：", 64},
        {kOpRatedCurrent, "0.6", ParamChange::RatedCurrent, 0.6, "0.6", "", 0},
        {kOpRatedPower, "0", ParamChange::None, 0, "电源1额定功率不能为零，请重新输入。", "提示：", 64},
        {kOpRatedPower, "3", ParamChange::RatedPower, 3, "3", "", 0},
        {kOpCellCount, "0", ParamChange::None, 0, "电池数不能为零，请重新输入。", "提示：", 64},
        {kOpCellCount, "5", ParamChange::None, 0, "电池数不能大于4，请重新输入。", "提示：", 64},
        {kOpCellCount, "3", ParamChange::CellCount, 4.5, "3", "", 0},
        // The stored count is whole, and the EMF and the box follow it.
        {kOpCellCount, "2.5", ParamChange::CellCount, 3.0, "2", "", 0},
        {kOpCellCount, "0.99999999", ParamChange::CellCount, 1.5, "1", "", 0},
        {kOpCellCount, "0.5", ParamChange::None, 0, wrong, "提示", 0},
        {kOpCellCount, "-5", ParamChange::None, 0, wrong, "提示", 0},
        {kOpCellCount, "1e999", ParamChange::None, 0, wrong, "提示", 0},
    };
    for (const Case& c : cases) {
        // Names the operation and the bracketed typed text in any failure, so spaces in the input
        // stay visible.
        SCOPED_TRACE(std::string(c.op) + " [" + c.typed + "]");
        const ParamOutcome o = ValidateParam(c.op, c.typed, "电源1", "理想X");
        EXPECT_EQ(o.change, c.change);
        // A rejection is checked only by its message, title and style, and an acceptance only by
        // its value and box text.
        if (c.change == ParamChange::None) {
            EXPECT_EQ(o.message, c.text);
            EXPECT_EQ(o.title, c.title);
            EXPECT_EQ(o.style, c.style);
        } else {
            EXPECT_DOUBLE_EQ(o.value, c.value);
            EXPECT_EQ(o.boxText, c.text);
        }
    }
}

// Each operation takes values up to its quantity's bound, with the lessons' large values
// (1e12 ohm, 1e15 ohm meters) well inside, and refuses anything beyond it as wrong input.
TEST(ParamValidation, ValuesBeyondTheirQuantitysBoundAreWrongInput) {
    // Each row gives the largest value an operation accepts, paired with the next 13-digit value
    // above it. The galvanometer, ammeter and voltmeter resistances all accept real values as
    // MeterReal.
    struct Case {
        const char* op;
        ParamChange change;
        const char* bound;   // the largest value taken
        const char* beyond;  // the next value of 13 digits
    };
    const Case cases[] = {
        {kOpSourceVoltage, ParamChange::SourceVoltage, "1e77", "1.000000000001e77"},
        {kOpResistance, ParamChange::Resistance, "5e73", "5.000000000001e73"},
        {kOpSourceResistance, ParamChange::SourceResistance, "5e73", "5.000000000001e73"},
        {kOpGalvanometerResistance, ParamChange::MeterReal, "5e73", "5.000000000001e73"},
        {kOpAmmeterResistance, ParamChange::MeterReal, "5e73", "5.000000000001e73"},
        {kOpVoltmeterResistance, ParamChange::MeterReal, "5e73", "5.000000000001e73"},
        {kOpRatedVoltage, ParamChange::RatedVoltage, "1e77", "1.000000000001e77"},
        {kOpRatedCurrent, ParamChange::RatedCurrent, "1e84", "1.000000000001e84"},
        {kOpRatedPower, ParamChange::RatedPower, "1e161", "1.000000000001e161"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // In this table only the voltmeter resistance refuses with the plain style. The cell
        // count, the other operation that refuses that way, is not in this table.
        const int style = std::string(c.op) == kOpVoltmeterResistance ? kStylePlain : kStyleInformation;
        // The bound and the lesson values 1e12 and 1e15 must be taken unchanged: the value has to
        // equal TextToNumber's parse exactly, not just approximately.
        for (const char* typed : {c.bound, "1e12", "1e15"}) {
            const ParamOutcome o = ValidateParam(c.op, typed, "电源1", "电阻1");
            EXPECT_EQ(o.change, c.change) << typed;
            EXPECT_EQ(o.value, TextToNumber(typed)) << typed;
        }
        // 1e308 is still a finite double, yet it lies beyond every bound in the table and so must
        // be refused.
        for (const char* typed : {c.beyond, "1e308"}) {
            const ParamOutcome o = ValidateParam(c.op, typed, "电源1", "电阻1");
            EXPECT_EQ(o.change, ParamChange::None) << typed;
            EXPECT_EQ(o.message, kWrongInputText) << typed;
            EXPECT_EQ(o.title, "提示") << typed;
            EXPECT_EQ(o.style, style) << typed;
        }
    }
}

// A value is taken only when the whole trimmed text is a number: a text that merely starts
// with one is refused like any other wrong input, whatever the operation, while the forms
// of a number that were always taken still are.
TEST(ParamValidation, OnlyATextThatIsWhollyANumberIsTaken) {
    const char* const operations[] = {kOpSourceVoltage, kOpCellCount, kOpRatedVoltage, kOpRatedCurrent,
                                      kOpRatedPower, kOpSourceResistance, kOpResistance,
                                      kOpGalvanometerResistance, kOpAmmeterResistance, kOpVoltmeterResistance};
    // The refused texts include a unit suffix, a comma, an inner ASCII or full-width space, a unit
    // word, an incomplete exponent, two decimal points, "≈" before a nonzero number, and
    // full-width letters.
    const char* const notNumbers[] = {"1k", "1,5", "12abc", "3 5", "3　5", "10欧", "2e", "1.5.2", "≈0.5", "２ｋ"};
    for (const char* op : operations) {
        // Refusals for these two operations use the plain style and every other operation uses the
        // information style, matching the tables above.
        const bool plainBox = std::string(op) == kOpVoltmeterResistance || std::string(op) == kOpCellCount;
        for (const char* typed : notNumbers) {
            SCOPED_TRACE(std::string(op) + " [" + typed + "]");
            const ParamOutcome o = ValidateParam(op, typed, "电源1", "电阻1");
            EXPECT_EQ(o.change, ParamChange::None);
            EXPECT_EQ(o.message, kWrongInputText);
            EXPECT_EQ(o.title, "提示");
            EXPECT_EQ(o.style, plainBox ? kStylePlain : kStyleInformation);
        }
    }
    struct Accepted {
        const char* op;
        const char* typed;
        double value;
        const char* boxText;
    };
    // Full-width digits, points, exponent letters and signs are read as numbers, and ASCII and
    // full-width spaces around the number are ignored. The box text keeps the typed form, except
    // where a row shows it trimmed or normalised to "∞", "0" or a whole cell count.
    const Accepted accepted[] = {
        {kOpResistance, "１２", 12, "１２"},  // full-width digits
        {kOpResistance, " 2e3　", 2000, "2e3"},  // exponent, ASCII and full-width spaces around
        {kOpResistance, "5.", 5, "5."},
        {kOpResistance, "１．５Ｅ－１", 0.15, "１．５Ｅ－１"},
        {kOpSourceVoltage, " 1.5 ", 1.5, " 1.5 "},
        {kOpRatedVoltage, "+6", 6, "+6"},
        {kOpRatedCurrent, ".6", 0.6, ".6"},
        {kOpRatedPower, "3e0", 3, "3e0"},
        {kOpSourceResistance, " ≈0 ", 0, "0"},
        {kOpSourceResistance, "0.5", 0.5, "0.5"},
        {kOpAmmeterResistance, "≈0", 0, "≈0"},
        {kOpGalvanometerResistance, "1e2", 100, "1e2"},
        {kOpVoltmeterResistance, "∞ ", 0, "∞"},
        {kOpVoltmeterResistance, "无穷大", 0, "∞"},
        {kOpVoltmeterResistance, "1e4 ", 10000, "1e4 "},
        // The count stays whole: the box shows the count that is stored.
        {kOpCellCount, "３", 4.5, "3"},
        {kOpCellCount, " 2e0 ", 3.0, "2"},
        {kOpCellCount, "1.5", 1.5, "1"},
    };
    for (const Accepted& a : accepted) {
        SCOPED_TRACE(std::string(a.op) + " [" + a.typed + "]");
        const ParamOutcome o = ValidateParam(a.op, a.typed, "电源1", "电阻1");
        EXPECT_NE(o.change, ParamChange::None);
        EXPECT_DOUBLE_EQ(o.value, a.value);
        EXPECT_EQ(o.boxText, a.boxText);
    }
}

TEST(ParamUpdate, MeterBecomesIdealAndRealWithItsWireEnds) {
    // A decoy whose name starts with "电流表1" checks that ends are renamed only when the whole
    // component name matches: its wire end "电流表12∧" must stay as it is.
    gComponents.Append(Make("电流表12", "单流表", 0, 0, 0.5, 3));
    const int index = Select(Make("电流表1", "单流表", 0, 0, 0.5, 3));
    // Wire 1 has both ends on the meter, wire 2 is on the decoy, and the loose wire has only end B
    // on the meter.
    gWires.Append(Wire("电流表1∧", "电流表1∨"));
    gWires.Append(Wire("电流表12∧", "电源1∨"));
    gLooseWires.Append(Wire("", "电流表1∨"));
    // An ideal value prefixes "理想" to the name and sets the resistance to 0. It renames matching
    // ends in both the wire list and the loose-wire list, shows "≈0", and sets the box colour to
    // 0.
    ApplyParamOutcome(ValidateParam(kOpAmmeterResistance, "0", "电流表1", "电流表1"));
    EXPECT_EQ(gComponents[index].name, "理想电流表1");
    EXPECT_EQ(gComponents[index].resistance, 0);
    EXPECT_EQ(gWires[1].endA, "理想电流表1∧");
    EXPECT_EQ(gWires[1].endB, "理想电流表1∨");
    EXPECT_EQ(gWires[2].endA, "电流表12∧");
    EXPECT_EQ(gLooseWires[1].endB, "理想电流表1∨");
    EXPECT_EQ(GetControlText("电阻值编辑框"), "≈0");
    EXPECT_EQ(GetControlTextColour("电阻值编辑框"), 0);
    // Ideal again: name unchanged.
    ApplyParamOutcome(DefaultParamOutcome(kOpAmmeterResistance));
    EXPECT_EQ(gComponents[index].name, "理想电流表1");
    // A real value strips the prefix again, sets the resistance, renames the ends back, and sets
    // the box colour to 255.
    ApplyParamOutcome(ValidateParam(kOpAmmeterResistance, "2", "电流表1", "理想电流表1"));
    EXPECT_EQ(gComponents[index].name, "电流表1");
    EXPECT_EQ(gComponents[index].resistance, 2);
    EXPECT_EQ(gWires[1].endA, "电流表1∧");
    EXPECT_EQ(gLooseWires[1].endB, "电流表1∨");
    EXPECT_EQ(GetControlText("电阻值编辑框"), "2");
    EXPECT_EQ(GetControlTextColour("电阻值编辑框"), 255);
}

TEST(ParamUpdate, SourceGlobalsPowerAndCells) {
    // State 0 with voltage 6 is a source set by voltage, not by cells.
    Select(Make("电源1", "电源", 0, 6, 0));
    ApplyParamOutcome(ValidateParam(kOpSourceVoltage, "9", "电源1", "电源1"));
    EXPECT_EQ(gComponents[1].voltage, 9);
    EXPECT_EQ(gSourceEmf, 9);
    ApplyParamOutcome(ValidateParam(kOpSourceResistance, "1.5", "电源1", "电源1"));
    EXPECT_EQ(gSourceInternalResistance, 1.5);
    EXPECT_EQ(GetControlTextColour("电阻值编辑框"), 255);
    // A nonzero state is the cell count, as in ValueBoxes below where state 2 opens the cell
    // count. Typing "3.7" stores 3 cells and sets both the record and gSourceEmf to 3 × 1.5 = 4.5
    // V, while the voltage box shows the count.
    gComponents[1].state = 2;
    ApplyParamOutcome(ValidateParam(kOpCellCount, "3.7", "电源1", "电源1"));
    EXPECT_EQ(gComponents[1].state, 3);
    EXPECT_DOUBLE_EQ(gSourceEmf, 4.5);
    EXPECT_DOUBLE_EQ(gComponents[1].voltage, 4.5);
    EXPECT_EQ(GetControlText("电压编辑框"), "3");

    // Rated voltage 6 and rated power 3 give a resistance of 6² / 3 = 12. The rated power is shown
    // in the rated-current box, while the resistance box keeps the text it had before.
    const int motor = Select(Make("电动机1", "电动机", 0, 0, 99, 0, 6));
    const std::string shown = GetControlText("电阻值编辑框");
    ApplyParamOutcome(ValidateParam(kOpRatedPower, "3", "电动机1", "电动机1"));
    EXPECT_DOUBLE_EQ(gComponents[motor].resistance, 12);
    EXPECT_DOUBLE_EQ(gComponents[motor].ratedPower, 3);
    EXPECT_EQ(GetControlText("额流编辑框"), "3");
    EXPECT_EQ(GetControlText("电阻值编辑框"), shown);
    // Applying these outcomes leaves gModified at 0.
    EXPECT_EQ(gModified, 0);
}

TEST(ParamDialogUi, MeterAndPlainLayouts) {
    // A nonzero layout offset shows that the dialog's size and control positions do not depend on
    // it.
    gLayoutOffset = 7;
    struct Case {
        const char* op;
        bool meter;
        const char* defaultCaption;
        const char* prompt;
    };
    const Case cases[] = {
        {kOpVoltmeterResistance, true, "无穷大", "请选择或输入参数值："},
        {kOpAmmeterResistance, true, "约等于零", "请选择或输入参数值："},
        {kOpCellCount, false, nullptr, "请输入干电池数："},
        {kOpSourceResistance, false, nullptr, "请输入参数值："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        DialogUser user;
        user.steps.push_back([&](QDialog* d) {
            EXPECT_EQ(FromQString(d->windowTitle()), c.op);
            // The client area fits the controls with even margins, whatever the layout offset:
            // the window manager's frame comes on top of it.
            EXPECT_EQ(d->size(), QSize(244, c.meter ? 121 : 93));
            EXPECT_EQ(d->minimumSize(), d->maximumSize());
            const QRect e = Edit(d)->geometry();
            // In a meter layout the edit box is indented past the radio at x 40 and is 188 wide;
            // in a plain layout it starts at the margin x 16 and is 212 wide.
            EXPECT_EQ(e.topLeft(), c.meter ? QPoint(40, 54) : QPoint(16, 24));
            EXPECT_EQ(e.width(), c.meter ? 188 : 212);
            EXPECT_EQ(Button(d, "确定修改按钮")->y(), c.meter ? 92 : 64);
            EXPECT_EQ(Button(d, "取消修改按钮")->y(), c.meter ? 92 : 64);
            const QWidget* prompt = d->findChild<QWidget*>(ToQString(kParamPrompt));
            EXPECT_EQ(prompt->pos(), QPoint(16, 5));
            // The bottom margin under the buttons equals the prompt's top (5), and the right
            // margin beside the edit box equals its left (16). For a meter: 244 − (40 + 188 − 1) −
            // 1 = 16.
            EXPECT_EQ(d->height() - Button(d, "取消修改按钮")->geometry().bottom() - 1, prompt->y());
            EXPECT_EQ(d->width() - e.right() - 1, prompt->x());
            EXPECT_EQ(Radio(d, kParamDefaultRadio)->isVisible(), c.meter);
            if (c.defaultCaption) {
                EXPECT_EQ(FromQString(Radio(d, kParamDefaultRadio)->text()), c.defaultCaption);
            }
            EXPECT_EQ(GetControlText(kParamPrompt), c.prompt);
            // The dialog opens with the typed-value choice checked, for both layouts.
            EXPECT_TRUE(Radio(d, kParamInputRadio)->isChecked());
            EXPECT_FALSE(Radio(d, kParamDefaultRadio)->isChecked());
            QTest::mouseClick(Button(d, "取消修改按钮"), Qt::LeftButton);
        });
        user.Install();
        gParamOperation = c.op;
        OpenParamDialog();
        // The cancel click inside the step must have closed the dialog.
        EXPECT_FALSE(user.stillOpen);
    }
}

TEST(ParamDialogUi, RejectedTextShowsTheMessageAndEmptiesTheBox) {
    // The script records message-box calls instead of showing them, so the refusals can be counted
    // and compared.
    DialogScript script;
    InstallDialogScript(&script);
    Select(Make("电源1", "电源", 0, 6, 0));
    DialogUser user;
    user.steps.push_back([](QDialog* d) {
        // A refusal leaves the dialog open and empties the box for the next try. Enter and OK both
        // reach the check.
        Type(d, " 0 ");
        PressEnter(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(Edit(d)->text().isEmpty());
        Type(d, "1e999");
        ClickOk(d);
        EXPECT_TRUE(d->isVisible());
        // Enter on an empty box shows no message, which is why exactly two calls are recorded.
        PressEnter(d);  // Enter on the empty box does nothing
        EXPECT_TRUE(d->isVisible());
        Type(d, "12");
        PressEnter(d);
    });
    user.Install();
    gParamOperation = kOpSourceVoltage;
    OpenParamDialog();
    ASSERT_EQ(script.calls.size(), 2u);
    EXPECT_EQ(script.calls[0].text, "电源1电压不能为零，请重新输入。");
    EXPECT_EQ(script.calls[0].title, "提示：");
    EXPECT_EQ(script.calls[0].style, 64);
    EXPECT_EQ(script.calls[1].text, "输入内容不正确，请重新输入。");
    EXPECT_EQ(script.calls[1].title, "提示");
    EXPECT_FALSE(user.stillOpen);
    // The accepted value reaches the record, the source EMF global and the panel's voltage box.
    EXPECT_EQ(gComponents[1].voltage, 12);
    EXPECT_EQ(gSourceEmf, 12);
    EXPECT_EQ(GetControlText("电压编辑框"), "12");
}

// "1k" on a resistor: refused with the message, the resistor and its panel box keep 5 ohm.
TEST(ParamDialogUi, TextThatOnlyStartsWithANumberLeavesTheResistorAlone) {
    DialogScript script;
    InstallDialogScript(&script);
    Select(Make("电阻1", "电阻", 0, 0, 5));
    DialogUser user;
    user.steps.push_back([](QDialog* d) {
        Type(d, "1k");
        PressEnter(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(Edit(d)->text().isEmpty());
        // After the refusal the focus is back in the emptied edit box.
        EXPECT_EQ(d->focusWidget(), Edit(d));
        QTest::mouseClick(Button(d, "取消修改按钮"), Qt::LeftButton);
    });
    user.Install();
    OnResistanceEditBoxPressed();
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].text, "输入内容不正确，请重新输入。");
    EXPECT_EQ(script.calls[0].title, "提示");
    EXPECT_EQ(script.calls[0].style, kStyleInformation);
    // Cancel after the refusal leaves both the record and the panel box at 5.
    EXPECT_EQ(gComponents[1].resistance, 5);
    EXPECT_EQ(GetControlText("电阻值编辑框"), "5");
}

// A motor's resistance is its rated voltage squared over the rated power; a power that takes
// it beyond the resistance bound (or overflows it) is refused as a typed resistance would be.
TEST(ParamDialogUi, RatedPowerThatTakesTheMotorResistanceBeyondItsBoundIsRefused) {
    DialogScript script;
    InstallDialogScript(&script);
    // The rated voltage of 1e77 squared is 1e154. A power of 1.999999999999e80 gives about
    // 5.0000000000025e73 ohm, just beyond the 5e73 bound, so it is refused. A power of 1e81 gives
    // 1e73 and is taken.
    Select(Make("电动机1", "电动机", 0, 0, 18, 0, 1e77));
    DialogUser user;
    user.steps.push_back([](QDialog* d) {
        Type(d, "1.999999999999e80");  // 5.000000000003e73 ohm
        PressEnter(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(Edit(d)->text().isEmpty());
        Type(d, "1e81");
        PressEnter(d);
    });
    user.Install();
    gParamOperation = kOpRatedPower;
    // Setting the operation directly opens the rated-power dialog without pressing a value box.
    OpenParamDialog();
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].text, "输入内容不正确，请重新输入。");
    EXPECT_FALSE(user.stillOpen);
    EXPECT_DOUBLE_EQ(gComponents[1].ratedPower, 1e81);
    EXPECT_DOUBLE_EQ(gComponents[1].resistance, 1e73);
}

// A motor's resistance exactly at its bound is taken, whether typed or given by the rated
// power (1e40 V squared over 2e6 W is the double 5e73 itself), and the next value beyond it
// is refused. (A rated voltage typed leaves the resistance as it is.)
TEST(ParamDialogUi, MotorResistanceExactlyAtItsBoundIsTaken) {
    struct Case {
        const char* how;
        void (*press)();  // the panel's value box that opens the dialog
        const char* beyond;
        const char* bound;
        double ratedPower;  // what the record holds then
    };
    // The first row refuses a power that gives a resistance just over 5e73 and takes 2e6, which
    // gives exactly 5e73 and is stored. The second row types the resistance, so the rated power
    // keeps the record's 4.
    const Case cases[] = {
        {"rated power with the rated voltage set", OnRatedCurrentEditBoxPressed, "1.999999999999e6", "2e6", 2e6},
        {"resistance", OnResistanceEditBoxPressed, "5.000000000001e73", "5e73", 4},
    };
    DialogScript script;
    InstallDialogScript(&script);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The list is reset for each case so that Select puts the motor at index 1, and the
        // recorded calls are cleared so only this case's refusal is counted.
        gComponents = List<ComponentRecord>();
        script.calls.clear();
        Select(Make("电动机1", "电动机", 0, 0, 18, 0, 1e40, 4));
        DialogUser user;
        user.steps.push_back([&](QDialog* d) {
            Type(d, c.beyond);
            PressEnter(d);
            EXPECT_TRUE(d->isVisible());
            Type(d, c.bound);
            PressEnter(d);
        });
        user.Install();
        c.press();
        EXPECT_EQ(script.calls.size(), 1u);
        EXPECT_FALSE(user.stillOpen);
        // Exact equality: the bound itself must be stored, not a nearby double.
        EXPECT_EQ(gComponents[1].resistance, 5e73);
        EXPECT_EQ(gComponents[1].ratedPower, c.ratedPower);
    }
}

TEST(ParamDialogUi, DefaultRadioMakesTheMeterIdealAndIgnoresTheText) {
    // A single-range voltmeter with a real 1000 ohm resistance and rated voltage 15.
    Select(Make("电压表1", "单压表", 0, 0, 1000, 0, 15));
    gWires.Append(Wire("电压表1∧", "电源1∨"));
    DialogUser user;
    user.steps.push_back([](QDialog* d) {
        Type(d, "55");
        // Clicks at a fixed point inside the radio rather than at its centre.
        QTest::mouseClick(Radio(d, kParamDefaultRadio), Qt::LeftButton, {}, QPoint(6, 12));
        EXPECT_TRUE(Radio(d, kParamDefaultRadio)->isChecked());
        EXPECT_FALSE(Radio(d, kParamInputRadio)->isChecked());
        // The typed text stays in the box, yet OK applies the ideal value and ignores it.
        EXPECT_EQ(Edit(d)->text(), "55");
        ClickOk(d);
    });
    user.Install();
    OnResistanceEditBoxPressed();
    EXPECT_EQ(gParamOperation, kOpVoltmeterResistance);
    EXPECT_FALSE(user.stillOpen);
    EXPECT_EQ(gComponents[1].name, "理想电压表1");
    EXPECT_EQ(gComponents[1].resistance, 0);
    EXPECT_EQ(gWires[1].endA, "理想电压表1∧");
    EXPECT_EQ(GetControlText("电阻值编辑框"), "∞");
}

namespace {

// The keyboard as a user has it: keys go to the focused control of the active dialog.
void Key(QDialog* d, Qt::Key key) { QTest::keyClick(d->focusWidget(), key); }
// Tab (or Shift+Tab) until the named control has the focus.
bool TabTo(QDialog* d, const char* name, Qt::Key key) {
    // Stops after six presses so that a control Tab never reaches gives false instead of looping
    // without end.
    for (int i = 0; i < 6 && d->focusWidget()->objectName() != ToQString(name); ++i) Key(d, key);
    return d->focusWidget()->objectName() == ToQString(name);
}
// The user goes to another window and comes back: the dialog loses activation and gets it
// again, its focus widget with it.
void LeaveWindowAndComeBack(QDialog* d) {
    // The other window is local and is destroyed when the function returns. A failed ASSERT only
    // returns from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    QWidget other;
    other.resize(120, 40);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
}

}  // namespace

// The ideal value chosen and confirmed from the keyboard, with Enter wherever the focus is
// then; Tab passing through the edit box keeps the choice, typing a value changes it.
// (Tab reaches the two choices at the chosen one; the arrow keys choose between them.)
TEST(ParamDialogUi, IdealValueIsChosenAndAppliedFromTheKeyboard) {
    auto chooseIdeal = [](QDialog* d) {
        // Backtab reaches the typed-value choice, and Up moves both the focus and the check to the
        // default choice.
        ASSERT_TRUE(TabTo(d, kParamInputRadio, Qt::Key_Backtab));
        Key(d, Qt::Key_Up);
        ASSERT_EQ(d->focusWidget(), Radio(d, kParamDefaultRadio));
        EXPECT_TRUE(Radio(d, kParamDefaultRadio)->isChecked());
    };
    struct Case {
        const char* how;
        std::function<void(QDialog*)> keys;
        bool ideal;         // the meter became ideal
        double resistance;  // what the record holds then
    };
    // Every case types "55" first. Only a confirmed ideal choice gives 0 ohm and the prefixed
    // name; a typed or chosen value gives 2000 or 55; Cancel keeps the starting 1000. The case
    // with Enter on the other choice never chooses ideal, so 55 is confirmed.
    const Case cases[] = {
        {"Enter on the choice",
         [&](QDialog* d) {
             chooseIdeal(d);
             Key(d, Qt::Key_Return);
         },
         true, 0},
        {"Tab through the edit box and Enter there",
         [&](QDialog* d) {
             chooseIdeal(d);
             ASSERT_TRUE(TabTo(d, kParamEdit, Qt::Key_Tab));
             EXPECT_TRUE(Radio(d, kParamDefaultRadio)->isChecked());
             EXPECT_FALSE(Radio(d, kParamInputRadio)->isChecked());
             Key(d, Qt::Key_Enter);
         },
         true, 0},
        {"Enter on OK",
         [&](QDialog* d) {
             chooseIdeal(d);
             ASSERT_TRUE(TabTo(d, "确定修改按钮", Qt::Key_Tab));
             EXPECT_TRUE(Radio(d, kParamDefaultRadio)->isChecked());
             Key(d, Qt::Key_Return);
         },
         true, 0},
        {"the window left and given back with the focus in the edit box",
         [&](QDialog* d) {
             chooseIdeal(d);
             ASSERT_TRUE(TabTo(d, kParamEdit, Qt::Key_Tab));
             ASSERT_NO_FATAL_FAILURE(LeaveWindowAndComeBack(d));
             ASSERT_EQ(d->focusWidget(), Edit(d));
             EXPECT_TRUE(Radio(d, kParamDefaultRadio)->isChecked());
             Key(d, Qt::Key_Return);
         },
         true, 0},
        {"typing a value chooses it",
         [&](QDialog* d) {
             chooseIdeal(d);
             ASSERT_TRUE(TabTo(d, kParamEdit, Qt::Key_Tab));
             Edit(d)->clear();
             QTest::keyClicks(Edit(d), "2000");
             EXPECT_FALSE(Radio(d, kParamDefaultRadio)->isChecked());
             EXPECT_TRUE(Radio(d, kParamInputRadio)->isChecked());
             Key(d, Qt::Key_Return);
         },
         false, 2000},
        {"a click into the edit box chooses the typed value as before",
         [&](QDialog* d) {
             chooseIdeal(d);
             QTest::mouseClick(Edit(d), Qt::LeftButton);
             EXPECT_TRUE(Radio(d, kParamInputRadio)->isChecked());
             Key(d, Qt::Key_Return);
         },
         false, 55},
        {"Enter on the other choice confirms the typed value",
         [](QDialog* d) {
             ASSERT_TRUE(TabTo(d, kParamInputRadio, Qt::Key_Backtab));
             Key(d, Qt::Key_Return);
         },
         false, 55},
        {"Enter on Cancel",
         [&](QDialog* d) {
             chooseIdeal(d);
             ASSERT_TRUE(TabTo(d, "取消修改按钮", Qt::Key_Tab));
             Key(d, Qt::Key_Return);
         },
         false, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Both lists are reset for each case so the voltmeter is record 1 and no wires carry
        // earlier renames.
        gComponents = List<ComponentRecord>();
        gWires = List<WireRecord>();
        Select(Make("电压表1", "单压表", 0, 0, 1000, 0, 15));
        DialogUser user;
        user.steps.push_back([&](QDialog* d) {
            // Waits until the dialog is active so the keys sent to its focus widget arrive.
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            Type(d, "55");
            c.keys(d);
        });
        user.Install();
        OnResistanceEditBoxPressed();
        EXPECT_FALSE(user.stillOpen);
        EXPECT_EQ(gComponents[1].name, c.ideal ? "理想电压表1" : "电压表1");
        EXPECT_EQ(gComponents[1].resistance, c.resistance);
    }
}

// Enter on the typed-value choice with nothing typed asks for the value: the focus goes into
// the box, where the value is then typed and confirmed.
TEST(ParamDialogUi, EnterOnTheTypedValueChoiceWithAnEmptyBoxFocusesTheBox) {
    DialogScript script;
    InstallDialogScript(&script);
    Select(Make("电流表1", "单流表", 0, 0, 0.5, 3));
    DialogUser user;
    user.steps.push_back([](QDialog* d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        // Enter on the typed-value choice with an empty box neither closes the dialog nor shows a
        // message; it moves the focus into the box.
        ASSERT_TRUE(TabTo(d, kParamInputRadio, Qt::Key_Backtab));
        Key(d, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(d->focusWidget(), Edit(d));
        EXPECT_TRUE(Radio(d, kParamInputRadio)->isChecked());
        QTest::keyClicks(d->focusWidget(), "2");
        Key(d, Qt::Key_Return);
    });
    user.Install();
    OnResistanceEditBoxPressed();
    // No message was shown at any point, and the value typed afterwards was applied.
    EXPECT_TRUE(script.calls.empty());
    EXPECT_FALSE(user.stillOpen);
    EXPECT_EQ(gComponents[1].resistance, 2);
}

TEST(ParamDialogUi, OkOnAnEmptyBoxClosesWithoutChange) {
    Select(Make("电阻1", "电阻", 0, 0, 5));
    DialogUser user;
    // OK with nothing typed closes the dialog and leaves the resistance at 5.
    user.steps.push_back([](QDialog* d) { ClickOk(d); });
    user.Install();
    OnResistanceEditBoxPressed();
    EXPECT_EQ(gParamOperation, kOpResistance);
    EXPECT_FALSE(user.stillOpen);
    EXPECT_EQ(gComponents[1].resistance, 5);
}

TEST(ParamDialogUi, InputRadioFocusesTheEditOnlyWhenItHoldsNothing) {
    Select(Make("电流计1", "单流计", 0, 0, 0.5, 0.001));
    DialogUser user;
    user.steps.push_back([](QDialog* d) {
        // The box holds only spaces. Choosing the typed value again after the default keeps that
        // text and checks the typed-value choice.
        Type(d, "  ");
        QTest::mouseClick(Radio(d, kParamDefaultRadio), Qt::LeftButton, {}, QPoint(6, 12));
        QTest::mouseClick(Radio(d, kParamInputRadio), Qt::LeftButton, {}, QPoint(6, 12));
        EXPECT_EQ(Edit(d)->text(), "  ");
        EXPECT_TRUE(Radio(d, kParamInputRadio)->isChecked());
        QTest::mouseClick(Button(d, "取消修改按钮"), Qt::LeftButton);
    });
    user.Install();
    OnResistanceEditBoxPressed();
    EXPECT_EQ(gParamOperation, kOpGalvanometerResistance);
    // Cancel leaves the galvanometer's real resistance of 0.5 in the record.
    EXPECT_EQ(gComponents[1].resistance, 0.5);
}

TEST(ValueBoxes, PressesChooseTheOperationOrRefuse) {
    std::vector<std::string> opened;
    // Records the operation each press opens and rejects the dialog at once, so no record is
    // changed.
    SetParamDialogRunner([&](QDialog* d) {
        opened.push_back(gParamOperation);
        d->reject();
    });
    struct Case {
        ComponentRecord r;
        void (*press)();
        const char* op;  // nullptr: refused
    };
    ComponentRecord hiddenLamp = Make("电灯1", "电灯", 0, 0, 10, 0, 6);
    hiddenLamp.valueHidden = 1;
    // State selects the source operation: 2 cells open the cell count, while 0 opens the voltage.
    // A motor's rated-current box opens the rated power. A hidden lamp's resistance and a
    // resistor's voltage box open nothing.
    const Case cases[] = {
        {Make("电源1", "电源", 0, 6), OnVoltageEditBoxPressed, kOpSourceVoltage},
        {Make("电源1", "电源", 2, 3), OnVoltageEditBoxPressed, kOpCellCount},
        {Make("电源1", "电源", 0, 6), OnResistanceEditBoxPressed, kOpSourceResistance},
        {Make("变阻器1", "变阻器", 50, 0, 20), OnResistanceEditBoxPressed, kOpResistance},
        {Make("理想电压表1", "双压表", 2, 0, 0, 0, 15), OnResistanceEditBoxPressed, kOpVoltmeterResistance},
        {Make("电流表1", "双流表", 2, 0, 0, 3), OnResistanceEditBoxPressed, kOpAmmeterResistance},
        {Make("电动机1", "电动机", 0, 0, 12, 0, 6), OnRatedCurrentEditBoxPressed, kOpRatedPower},
        {Make("电动机1", "电动机", 0, 0, 12, 0, 6), OnRatedVoltageEditBoxPressed, kOpRatedVoltage},
        {Make("电流表1", "单流表", 0, 0, 0, 3), OnRatedCurrentEditBoxPressed, kOpRatedCurrent},
        {hiddenLamp, OnResistanceEditBoxPressed, nullptr},
        {Make("电阻1", "电阻", 0, 0, 5), OnVoltageEditBoxPressed, nullptr},
    };
    for (const Case& c : cases) {
        opened.clear();
        // Select appends without clearing, so each case works on the newly appended last record.
        Select(c.r);
        c.press();
        if (c.op) {
            ASSERT_EQ(opened.size(), 1u) << c.r.kind;
            EXPECT_EQ(opened[0], c.op);
        } else {
            EXPECT_TRUE(opened.empty()) << c.r.kind;
        }
    }
    // Hidden dry cells still open the cell count.
    ComponentRecord cells = Make("电源1", "电源", 2, 3);
    cells.valueHidden = 1;
    Select(cells);
    opened.clear();
    OnVoltageEditBoxPressed();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kOpCellCount);
    // Removes the runner, which captures the local list of opened operations.
    SetParamDialogRunner(nullptr);
}
