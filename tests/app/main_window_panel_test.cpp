// The settings panel inside the real main window: its value boxes open the parameter
// dialog, its indicator hides values, and its description is not cut off.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include "app/model.h"
#include "app/services.h"
#include "main_window_fixture.h"
#include "panels/param_dialog.h"
#include "platform/gbk.h"

namespace {

using MainWindowPanelTest = MainWindowFixture;

TEST_F(MainWindowPanelTest, ValueBoxesOpenTheParameterDialogAndTheIndicatorHidesValues) {
    OpenWindow();
    Show();
    ComponentRecord lamp;
    lamp.name = "电灯1";
    lamp.kind = "电灯";
    lamp.resistance = 10;
    lamp.ratedVoltage = 6;
    gComponents.Append(lamp);
    ShowComponentSettings(1);

    std::vector<std::string> operations;
    SetParamDialogRunner([&](QDialog* d) {
        operations.push_back(gParamOperation);
        d->reject();
    });
    QTest::mouseClick(Control<QLineEdit>("额压编辑框"), Qt::LeftButton);
    QTest::mouseClick(Control<QLineEdit>("电阻值编辑框"), Qt::LeftButton);
    EXPECT_EQ(operations, (std::vector<std::string>{"修改额定电压", "修改电阻值"}));

    QTest::mouseDClick(Control<QLabel>("问对框"), Qt::LeftButton);
    EXPECT_EQ(gComponents[1].valueHidden, 1);
    EXPECT_EQ(GetControlText("电阻值编辑框"), "未知");
    QTest::mouseClick(Control<QLineEdit>("额压编辑框"), Qt::LeftButton);
    EXPECT_EQ(operations.size(), 2u);  // hidden values open no dialog
    SetParamDialogRunner(nullptr);
}

TEST_F(MainWindowPanelTest, DescriptionReachesDownToTheColourBarInATallWindow) {
    OpenWindow();
    Show();
    auto* main = static_cast<QMainWindow*>(window.get());
    main->showNormal();
    main->resize(1200, 800);
    QCoreApplication::processEvents();
    auto* note = Control<QLabel>("元件说明标签");
    auto* bar = Control<QLabel>("彩条框");
    ASSERT_TRUE(note && bar);
    EXPECT_EQ(note->geometry().bottom() + 1 + 7, bar->y());  // the designed gap
    // The longest note (a dual-range meter's) fits the label's width and height.
    ComponentRecord meter;
    meter.name = "电流表1";
    meter.kind = "双流表";
    gComponents.Append(meter);
    ShowComponentSettings(1);
    EXPECT_LE(note->heightForWidth(note->width()), note->height());
}

}  // namespace
