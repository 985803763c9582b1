// The motor timer's tick: frame steps by period and direction, only motor pictures
// repainted, the wires and the multimeter composed over them again.
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "render/motor_animation.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

MotorRecord Motor(const char* name, int period, int clockwise, int frame, int left = 0,
                  int top = 0) {
    MotorRecord m;
    m.name = name;
    m.period = static_cast<int16_t>(period);
    m.clockwise = clockwise;
    m.frame = static_cast<int16_t>(frame);
    m.left = left;
    m.top = top;
    return m;
}

TEST(RenderMotorTick, FramesStepByPeriodAndDirection) {
    List<MotorRecord> motors;
    motors.Append(Motor("电动机1", 3, 1, 4));   // medium, forward from 4
    motors.Append(Motor("电动机2", 1, 0, 1));   // fast, backward from 1
    motors.Append(Motor("电动机3", 0, 1, 2));   // stopped
    motors[3].tick = 2;
    std::vector<int> frames1, frames2;
    std::vector<std::vector<int>> moved;
    for (int t = 1; t <= 6; ++t) {
        moved.push_back(AdvanceMotorFrames(motors));
        frames1.push_back(motors[1].frame);
        frames2.push_back(motors[2].frame);
    }
    EXPECT_EQ(frames1, (std::vector<int>{4, 4, 1, 1, 1, 2}));
    EXPECT_EQ(frames2, (std::vector<int>{4, 3, 2, 1, 4, 3}));
    EXPECT_EQ(moved[0], (std::vector<int>{2}));
    EXPECT_EQ(moved[2], (std::vector<int>{1, 2}));
    EXPECT_EQ(motors[3].frame, 2);   // a stopped motor keeps its frame and its tick
    EXPECT_EQ(motors[3].tick, 2);
    EXPECT_EQ(motors[1].tick, 0);
}

class RenderMotorTimer : public ::testing::Test {
protected:
    void SetUp() override { SetUpRendering(); }
};

TEST_F(RenderMotorTimer, RepaintsOnlyTurningMotorsUnderWiresAndMultimeter) {
    ComponentRecord motor = Part("电动机1", "电动机", 20, 20);
    gComponents.Append(motor);
    gComponents.Append(Part("电阻1", "电阻", 60, 60));   // lies inside the motor's box
    gMotors.Append(Motor("电动机1", 2, 1, 1, 20, 20));
    gWires.Append(Wire("0|50┇400|50┇", 0x0000FF));
    ComponentRecord mm = Part("多用表1", "多用表", 300, 30, 1);
    mm.option = 1;
    mm.voltage = 225;
    mm.plusProbeX = 299;
    mm.plusProbeY = 403;
    mm.minusProbeX = 377;
    mm.minusProbeY = 400;
    gComponents.Append(mm);
    gMultimeterIndex = 3;
    RedrawCanvas(0, 0);
    gLastStatus = "状态";
    SetControlText("提示编辑框", "工具提示");
    EXPECT_EQ(Shown(30, 30), Slot(13));
    EXPECT_EQ(Shown(70, 70), 0xFFFFFFu);
    EXPECT_EQ(Shown(320, 50), Slot(31));

    // First tick: the period has not come round; nothing is painted.
    CanvasDrawLine(NamedCanvas("元件画板"), 500, 10, 500, 20);  // marks an un-composed change
    OnMotorTimer();
    EXPECT_EQ(Shown(500, 15), 0xFFFFFFu);
    EXPECT_EQ(gMotors[1].tick, 1);

    // A tick during a solve changes nothing, not even the counter.
    gSolverBusy = 1;
    OnMotorTimer();
    EXPECT_EQ(gMotors[1].tick, 1);
    gSolverBusy = 0;

    OnMotorTimer();
    EXPECT_EQ(gMotors[1].frame, 2);
    EXPECT_EQ(Shown(30, 30), Slot(14));
    EXPECT_EQ(Shown(70, 70), Slot(14));     // the resistor lies under the frame now
    EXPECT_EQ(Shown(100, 50), Rgb(qRed(Slot(14)), 0, 0));   // the wire ANDed over the frame
    EXPECT_EQ(Shown(320, 50), Slot(31));    // the multimeter over the wire
    EXPECT_EQ(GetControlText("提示编辑框"), "工具提示");
}

}  // namespace
