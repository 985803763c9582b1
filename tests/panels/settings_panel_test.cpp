// The settings panel as a mapping from the record, and the value boxes' handlers.
#include <gtest/gtest.h>

#include "app/model.h"
#include "app/services.h"
#include "panels/panel_fixture.h"
#include "panels/settings_panel.h"
#include "panels/value_boxes.h"
#include "platform/controls.h"
#include "platform/pictures.h"

namespace {

using panel_fixture::Make;
using panel_fixture::Select;

// Shortens the control-text reads that the tests below compare against expected strings, looking
// each control up by its layout name.
std::string Text(const char* name) { return GetControlText(name); }

}  // namespace

// Runs each row through ComputePanelView with the lamp-mode argument 0 and the row's wired flag,
// then compares every caption, all five value boxes, the resistance text colour and the indicator
// against the table.
TEST(SettingsPanel, ShowsEachKindAsTheTablesSay) {
    struct Box {
        const char* text;
        bool enabled;
    };
    struct Case {
        ComponentRecord r;
        bool wired;
        const char* name;
        const char* category;
        const char* voltageCaption;
        const char* contactCaption;
        const char* currentCaption;
        // Each Box pairs the text the panel should show with whether the box should accept edits;
        // the five follow the panel's order from voltage to rated current.
        Box voltage, resistance, contact, ratedVoltage, ratedCurrent;
        // In this table 255 appears only where a source or meter shows a finite non-zero internal
        // resistance, e.g. the source with resistance 1, the 0.5 ammeter and the 1000 voltmeter;
        // plain resistors, ideal meters and hidden values stay 0.
        int colour;
        Indicator indicator;
    };
    // Stands for a box the kind does not use: empty text and disabled.
    const Box off{"", false};
    // Rows with the trailing hidden flag expect "未知" in disabled boxes and the HiddenValues
    // indicator. Wired rows expect the source's polarity box and the dual meters' range box to be
    // disabled. Ideal-meter records expect a displayed name without the leading "理想" and a
    // resistance of "≈0" or "∞".
    const Case cases[] = {
        {Make("电源1", "电源", 0, 6, 0), false, "电源1", "通用直流电源", "电压(Ⅴ)：", "左侧极性(L)：", "额定电流(A)：",
         {"6", true}, {"0", true}, {"┼", true}, off, off, 0, Indicator::EditAllowed},
        {Make("电源1", "电源", 0, 6, 1, 0, 0, 0, 0, 1), true, "电源1", "通用直流电源", "电压(Ⅴ)：", "左侧极性(L)：",
         "额定电流(A)：", {"6", true}, {"1", true}, {"─", false}, off, off, 255, Indicator::EditAllowed},
        {Make("电源1", "电源", 3, 4.5, 0.5, 0, 0, 0, 1), true, "电源1", "干电池", "节数(Ν)：", "左侧极性(L)：",
         "额定电流(A)：", {"3", false}, {"未知", false}, {"┼", false}, off, off, 0, Indicator::HiddenValues},
        {Make("开关1", "开关", 1, 0, 0, 0, 0, 0, 1), false, "开关1", "开关", "电压(Ⅴ)：", "触点位置(%)：", "额定电流(A)：",
         off, {"0", false}, off, off, off, 0, Indicator::EditAllowed},
        {Make("电灯1", "电灯", 0, 0, 10, 0, 0.6), false, "电灯1", "电灯", "电压(Ⅴ)：", "触点位置(%)：", "额定电流(A)：",
         off, {"10", true}, off, {"0.6", true}, off, 0, Indicator::EditAllowed},
        {Make("电灯1", "电灯", 0, 0, 10, 0, 6, 0, 1), false, "电灯1", "电灯", "电压(Ⅴ)：", "触点位置(%)：", "额定电流(A)：",
         off, {"未知", false}, off, {"未知", false}, off, 0, Indicator::HiddenValues},
        {Make("电阻2", "电阻", 0, 0, 0.001), false, "电阻2", "通用电阻", "电压(Ⅴ)：", "触点位置(%)：", "额定电流(A)：",
         off, {"0.001", true}, off, off, off, 0, Indicator::EditAllowed},
        {Make("电阻箱1", "电阻箱", 0, 0, 12.5, 0, 0, 0, 1), false, "电阻箱1", "电阻箱", "电压(Ⅴ)：", "触点位置(%)：",
         "额定电流(A)：", off, {"12.5", true}, off, off, off, 0, Indicator::EditAllowed},
        {Make("变阻器1", "变阻器", 37, 0, 20), false, "变阻器1", "变阻器", "电压(Ⅴ)：", "触点位置(%)：", "额定电流(A)：",
         off, {"20", true}, {"37", false}, off, off, 0, Indicator::EditAllowed},
        {Make("电动机1", "电动机", 0, 0, 12, 0, 6, 3), false, "电动机1", "电动机", "电压(Ⅴ)：", "触点位置(%)：",
         "额定功率(W)：", off, off, off, {"6", true}, {"3", true}, 0, Indicator::EditAllowed},
        {Make("理想电流计1", "单流计", 0, 0, 0, 0.001), false, "电流计1", "灵敏电流计", "电压(Ⅴ)：", "触点位置(%)：",
         "额定电流(A)：", off, {"≈0", true}, off, off, {"0.001", true}, 0, Indicator::EditAllowed},
        {Make("理想电流表2", "单流表", 0, 0, 0, 3), false, "电流表2", "通用电流表", "电压(Ⅴ)：", "触点位置(%)：",
         "额定电流(A)：", off, {"≈0", true}, off, off, {"3", true}, 0, Indicator::EditAllowed},
        {Make("电流表2", "单流表", 0, 0, 0.5, 3), false, "电流表2", "通用电流表", "电压(Ⅴ)：", "触点位置(%)：",
         "额定电流(A)：", off, {"0.5", true}, off, off, {"3", true}, 255, Indicator::EditAllowed},
        {Make("电流表3", "双流表", 1, 0, 0.5, 0.6, 0, 0, 1), true, "电流表3", "双量程电流表", "电压(Ⅴ)：", "触点位置(%)：",
         "额定电流(A)：", off, {"未知", false}, off, off, {"0.6", false}, 0, Indicator::HiddenValues},
        {Make("理想电压表1", "单压表", 0, 0, 0, 0, 15), false, "电压表1", "通用电压表", "电压(Ⅴ)：", "触点位置(%)：",
         "额定电流(A)：", off, {"∞", true}, off, {"15", true}, off, 0, Indicator::EditAllowed},
        {Make("电压表2", "双压表", 2, 0, 1000, 0, 15), true, "电压表2", "双量程电压表", "电压(Ⅴ)：", "触点位置(%)：",
         "额定电流(A)：", off, {"1000", true}, off, {"15", false}, off, 255, Indicator::EditAllowed},
        {Make("多用表1", "多用表", 1, 225, 90, 0, 0, 0, 1), false, "多用表1", "多用表", "电压(Ⅴ)：", "触点位置(%)：",
         "额定电流(A)：", off, off, off, off, off, 0, Indicator::EditAllowed},
    };
    for (const Case& c : cases) {
        // Several rows share a record name such as "电源1", so the kind is added to tell failures
        // apart.
        SCOPED_TRACE(c.r.name + " " + c.r.kind);
        const PanelView v = ComputePanelView(c.r, 0, c.wired);
        ASSERT_TRUE(v.known);
        EXPECT_EQ(v.name, c.name);
        EXPECT_EQ(v.category, c.category);
        EXPECT_EQ(v.voltageCaption, c.voltageCaption);
        EXPECT_EQ(v.contactCaption, c.contactCaption);
        EXPECT_EQ(v.currentCaption, c.currentCaption);
        // Pairs each produced box with its expected one so that a single loop checks all five in
        // the same order.
        const std::pair<const PanelBox*, const Box*> boxes[] = {{&v.voltage, &c.voltage},
                                                                {&v.resistance, &c.resistance},
                                                                {&v.contact, &c.contact},
                                                                {&v.ratedVoltage, &c.ratedVoltage},
                                                                {&v.ratedCurrent, &c.ratedCurrent}};
        for (const auto& [got, want] : boxes) {
            EXPECT_EQ(got->text, want->text);
            EXPECT_EQ(got->enabled, want->enabled) << want->text;
        }
        EXPECT_EQ(v.resistanceColour, c.colour);
        EXPECT_EQ(v.indicator, c.indicator);
        // Every kind in the table must also produce some description text.
        EXPECT_FALSE(v.description.empty());
    }
}

// Checks that the description depends on the second argument for lamps and on the range state for
// dual-range meters.
TEST(SettingsPanel, DescriptionsFollowRangeAndLampMode) {
    const ComponentRecord lamp = Make("电灯1", "电灯", 0, 0, 10, 0, 6);
    // With lamp mode 0 the lamp's description contains "修复"; with mode 1 it must not.
    EXPECT_NE(ComputePanelView(lamp, 0, false).description.find("修复"), std::string::npos);
    EXPECT_EQ(ComputePanelView(lamp, 1, false).description.find("修复"), std::string::npos);
    struct Case {
        const char* kind;
        int state;
        const char* words;
    };
    // State 0 describes the largest range of a dual meter, while states 1 and 2 name the currently
    // selected range, 0.6A or 3A for current and 3V or 15V for voltage.
    const Case cases[] = {
        {"双流表", 0, "最大额定电流为3A"}, {"双流表", 1, "当前额定电流为0.6A"}, {"双流表", 2, "当前额定电流为3A"},
        {"双压表", 0, "最大额定电压为15V"}, {"双压表", 1, "当前额定电压为3V"}, {"双压表", 2, "当前额定电压为15V"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ComputePanelView(Make("x", c.kind, c.state), 0, false).description.find(c.words), std::string::npos)
            << c.kind << c.state;
    // A kind outside the tables yields a view marked unknown rather than a default one.
    EXPECT_FALSE(ComputePanelView(Make("x", "什么"), 0, false).known);
}

TEST(SettingsPanel, ShowComponentSettingsWritesTheControlsAndSelects) {
    // Appending a resistor first means the index returned by Select is not the first slot, so the
    // gSelectedComponent check is meaningful.
    gComponents.Append(Make("电阻1", "电阻", 0, 0, 5));
    const int index = Select(Make("电流表1", "单流表", 0, 0, 0.5, 3));
    EXPECT_EQ(gSelectedComponent, index);
    EXPECT_EQ(Text("名称编辑框"), "电流表1");
    EXPECT_EQ(Text("电阻值编辑框"), "0.5");
    // The ammeter's 0.5 internal resistance is finite and non-zero, so it is drawn in colour 255,
    // as in the table above.
    EXPECT_EQ(GetControlTextColour("电阻值编辑框"), 255);
    EXPECT_TRUE(IsControlEnabled("额流编辑框"));
    EXPECT_FALSE(IsControlEnabled("电压编辑框"));
    EXPECT_EQ(GetControlPicture("问对框"), EditAllowedPicture());
    // The source is wired: its polarity box is disabled.
    gComponents.Append(Make("电源1", "电源", 0, 6, 0));
    // A loose wire whose endA is the source's name followed by "∧" is enough to count the source
    // as wired.
    WireRecord w;
    w.endA = "电源1∧";
    gLooseWires.Append(w);
    // Indices count from 1, so Size() is the source that was just appended; showing it directly
    // bypasses Select.
    ShowComponentSettings(gComponents.Size());
    EXPECT_FALSE(IsControlEnabled("触点位编辑框"));
    EXPECT_EQ(Text("触点位编辑框"), "┼");
}

// Both indicator pictures must exist, with a non-zero id because 0 means no picture, and each must
// be 12 by 12 pixels.
TEST(SettingsPanel, IndicatorPicturesAreTwelvePixelsSquare) {
    for (int picture : {EditAllowedPicture(), HiddenValuesPicture()}) {
        ASSERT_NE(picture, 0);
        EXPECT_EQ(PictureWidth(picture), 12);
        EXPECT_EQ(PictureHeight(picture), 12);
    }
    // The tick is green, the question mark yellow.
    const QImage* tick = PictureImage(EditAllowedPicture());
    bool green = false;
    // Any single pixel above the green threshold passes; the scan does not require the whole image
    // to be one colour.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) green |= qGreen(tick->pixel(x, y)) > 120 && qRed(tick->pixel(x, y)) < 60;
    EXPECT_TRUE(green);
    const QImage* question = PictureImage(HiddenValuesPicture());
    bool yellow = false;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            yellow |= qRed(question->pixel(x, y)) > 200 && qGreen(question->pixel(x, y)) > 180 &&
                      qBlue(question->pixel(x, y)) < 60;
    EXPECT_TRUE(yellow);
}

// Each double click on the indicator toggles valueHidden, and the panel is redrawn from the record
// after each toggle.
TEST(HiddenValues, DoubleClickHidesAndShowsPerKind) {
    // General source: both values hidden, then shown with the red internal resistance.
    Select(Make("电源1", "电源", 0, 6, 1));
    OnUnknownValueBoxDoubleClick();
    EXPECT_EQ(gComponents[1].valueHidden, 1);
    EXPECT_EQ(Text("电压编辑框"), "未知");
    EXPECT_EQ(Text("电阻值编辑框"), "未知");
    EXPECT_FALSE(IsControlEnabled("电阻值编辑框"));
    // While hidden, the resistance text loses its red colour; unhiding brings back 255 because the
    // value 1 is finite and non-zero.
    EXPECT_EQ(GetControlTextColour("电阻值编辑框"), 0);
    EXPECT_EQ(GetControlPicture("问对框"), HiddenValuesPicture());
    OnUnknownValueBoxDoubleClick();
    EXPECT_EQ(gComponents[1].valueHidden, 0);
    EXPECT_EQ(Text("电压编辑框"), "6");
    EXPECT_EQ(Text("电阻值编辑框"), "1");
    EXPECT_EQ(GetControlTextColour("电阻值编辑框"), 255);
    EXPECT_EQ(GetControlPicture("问对框"), EditAllowedPicture());

    // Dry cells keep their count; a dual ammeter keeps its disabled range.
    Select(Make("电源1", "电源", 3, 4.5, 0));
    OnUnknownValueBoxDoubleClick();
    EXPECT_EQ(Text("电压编辑框"), "3");
    EXPECT_EQ(Text("电阻值编辑框"), "未知");
    // Range state 2 on a wired-style dual ammeter keeps the rated-current box disabled both while
    // hidden and after unhiding, and only the resistance box regains edits.
    Select(Make("电流表1", "双流表", 2, 0, 0, 3));
    OnUnknownValueBoxDoubleClick();
    EXPECT_EQ(Text("电阻值编辑框"), "未知");
    EXPECT_EQ(Text("额流编辑框"), "3");
    EXPECT_FALSE(IsControlEnabled("额流编辑框"));
    OnUnknownValueBoxDoubleClick();
    EXPECT_EQ(Text("电阻值编辑框"), "≈0");
    EXPECT_TRUE(IsControlEnabled("电阻值编辑框"));
    EXPECT_FALSE(IsControlEnabled("额流编辑框"));

    // Motor: power and rated voltage.
    Select(Make("电动机1", "电动机", 0, 0, 12, 0, 6, 3));
    OnUnknownValueBoxDoubleClick();
    EXPECT_EQ(Text("额流编辑框"), "未知");
    EXPECT_EQ(Text("额压编辑框"), "未知");
    OnUnknownValueBoxDoubleClick();
    EXPECT_EQ(Text("额流编辑框"), "3");
    EXPECT_EQ(Text("额压编辑框"), "6");

    // The switch always shows the tick; the multimeter changes nothing.
    const int sw = Select(Make("开关1", "开关", 0, 0, 0, 0, 0, 0, 1));
    // Clearing the picture first proves that the handler puts the tick back for the switch instead
    // of leaving a stale picture in place.
    SetIndicator(Indicator::None);
    OnUnknownValueBoxDoubleClick();
    EXPECT_EQ(gComponents[sw].valueHidden, 0);
    EXPECT_EQ(GetControlPicture("问对框"), EditAllowedPicture());
    const int mm = Select(Make("多用表1", "多用表", 1));
    SetIndicator(Indicator::None);
    OnUnknownValueBoxDoubleClick();
    EXPECT_EQ(gComponents[mm].valueHidden, 0);
    // For the multimeter the handler neither sets the flag nor draws a picture, so the cleared 0
    // remains.
    EXPECT_EQ(GetControlPicture("问对框"), 0);
}

// The release handler reads the polarity box's current text, swaps "┼" and "─", and stores 1 or 0
// in option to match.
TEST(ValueBoxes, PolarityFlipsOnReleaseFromTheBoxText) {
    Select(Make("电源1", "电源", 0, 6, 0));
    OnContactEditBoxReleased();
    EXPECT_EQ(Text("触点位编辑框"), "─");
    EXPECT_EQ(gComponents[1].option, 1);
    OnContactEditBoxReleased();
    EXPECT_EQ(Text("触点位编辑框"), "┼");
    EXPECT_EQ(gComponents[1].option, 0);
    // Only the source flips.
    Select(Make("电阻1", "电阻", 0, 0, 5));
    OnContactEditBoxReleased();
    // Releasing over a resistor's contact box leaves its option at 0.
    EXPECT_EQ(gComponents[2].option, 0);
}

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "panels/param_dialog.h"
#include "platform/gbk.h"

// Builds a bare widget tree with the panel's control names so that real Qt mouse events travel
// through the bound handlers.
TEST(SettingsPanelUi, BoundControlsRouteMouseAndFocus) {
    // A stand-in for the main window with the panel's controls by their layout names.
    QWidget main;
    auto* canvas = new QLineEdit(&main);
    canvas->setObjectName(ToQString("元件画板"));
    for (const char* n : {"名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框", "额压编辑框", "额流编辑框"}) {
        auto* e = new QLineEdit(&main);
        e->setObjectName(ToQString(n));
    }
    auto* indicator = new QLabel(&main);
    indicator->setObjectName(ToQString("问对框"));
    // Matches the 12 by 12 indicator pictures so that the double click lands inside the label.
    indicator->resize(12, 12);
    // Registering the root lets the name-based control functions find these widgets; binding then
    // attaches the panel's mouse and focus handlers.
    RegisterControlRoot(&main);
    BindSettingsPanel(&main);
    // The widgets are shown so that QTest can deliver mouse events to them.
    main.show();

    Select(Make("电灯1", "电灯", 0, 0, 10, 0, 6));
    auto* resistance = main.findChild<QLineEdit*>(ToQString("电阻值编辑框"));
    // The lamp's resistance box is read-only, so a click opens the parameter dialog instead of
    // allowing typing.
    EXPECT_TRUE(resistance->isReadOnly());
    int opened = 0;
    // Replaces the modal run with a counter that rejects at once, so the test neither blocks nor
    // changes the record.
    SetParamDialogRunner([&](QDialog* d) {
        ++opened;
        d->reject();
    });
    QTest::mouseClick(resistance, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(gParamOperation, "修改电阻值");
    QTest::mouseDClick(indicator, Qt::LeftButton);
    EXPECT_EQ(gComponents[1].valueHidden, 1);
    EXPECT_FALSE(resistance->isEnabled());
    // A disabled widget receives no mouse press, so the dialog count stays at 1.
    QTest::mouseClick(resistance, Qt::LeftButton);  // disabled: no press reaches it
    EXPECT_EQ(opened, 1);
    // Restores the default dialog runner so that later tests are not affected by this counter.
    SetParamDialogRunner(nullptr);

    // The source's polarity box flips on release.
    Select(Make("电源1", "电源", 0, 6, 0));
    // mouseClick includes the release, which is what triggers the polarity flip.
    QTest::mouseClick(main.findChild<QLineEdit*>(ToQString("触点位编辑框")), Qt::LeftButton);
    EXPECT_EQ(gComponents[2].option, 1);
    // main lives on the stack, so its widgets are unregistered before they are destroyed at the
    // end of the test.
    UnregisterControlRoot(&main);
}
