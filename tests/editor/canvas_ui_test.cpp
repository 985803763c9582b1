// The canvas tools driven through the real main window with mouse events: the canvas
// widget, its mouse tracking, the tool buttons, the solver and the redraw all take part.
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <random>

#include "app/main_window.h"
#include "app/model_queries.h"
#include "editor_fixture.h"
#include "model_checks.h"
#include "platform/canvas_widget.h"
#include "platform/gbk.h"

using namespace editor_test;

namespace {

class EditorUi : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialog script goes in before the window is built, so any dialog raised while the
        // window is constructed is already answered by it.
        InstallDialogScript(&dialogs);
        window.reset(CreateMainWindow());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // qobject_cast yields null when the control is not a CanvasWidget, so this assertion
        // catches a missing canvas and a canvas of the wrong type alike.
        canvas = qobject_cast<CanvasWidget*>(FindControl("显示画板"));
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the window is destroyed while the dialog
        // script is still installed, and the script is removed only after that.
        window.reset();
        InstallDialogScript(nullptr);
    }

    void ClickTool(const char* button) {
        // Any button type can be clicked, since the cast is to QAbstractButton; (10, 10) is a
        // point inside the button.
        auto* radio = qobject_cast<QAbstractButton*>(FindControl(button));
        ASSERT_NE(radio, nullptr) << button;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(10, 10));
    }
    // Mouse events as the window system delivers them to the canvas widget.
    void Send(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
        QPointF local(x, y);
        // The global position is mapped from the canvas, so a handler that reads the global
        // position agrees with the local one.
        QMouseEvent e(type, local, canvas->mapToGlobal(local), button, held, Qt::NoModifier);
        // sendEvent delivers the event synchronously, so the model already shows its effect when
        // Send returns.
        QApplication::sendEvent(canvas, &e);
    }
    void Down(int x, int y) { Send(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton); }
    // A release reports no buttons held, because none is down once it is over.
    void Up(int x, int y) { Send(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton); }
    void Hover(int x, int y) { Send(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); }
    // Hover and DragTo differ only in the held-button set, which is what tells the canvas whether
    // a move is a drag.
    void DragTo(int x, int y) { Send(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
    void Click(int x, int y) {
        Down(x, y);
        Up(x, y);
    }
    // A double-click reaches a widget as press, release, double-click, release.
    void DoubleClick(int x, int y) {
        Click(x, y);
        // The double-click event arrives while the button is still down, like a second press
        // would.
        Send(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
        // gDraggingComponent is captured right after the double-click event, so a test can check
        // that the event did not start a drag.
        afterDoubleClickDragging = gDraggingComponent;
        Up(x, y);
    }
    void RightClick(int x, int y) {
        Send(QEvent::MouseButtonPress, x, y, Qt::RightButton, Qt::RightButton);
        Send(QEvent::MouseButtonRelease, x, y, Qt::RightButton, Qt::NoButton);
    }
    // Draws a wire with the wire tool from terminal to terminal, with moves between.
    void DrawWire(int ax, int ay, int bx, int by) {
        Click(ax, ay);
        // There are four moves, at 1/5 to 4/5 of the way, each 15 pixels below the straight line,
        // using integer division. For example, from (86, 100) to (246, 122) the first move lands
        // at (86 + 160/5, 100 + 22/5 + 15) = (118, 119).
        for (int k = 1; k <= 4; ++k) Hover(ax + (bx - ax) * k / 5, ay + (by - ay) * k / 5 + 15);
        Click(bx, by);
    }
    std::string Hint() { return GetControlText("提示编辑框"); }

    DialogScript dialogs;
    std::unique_ptr<QWidget> window;
    CanvasWidget* canvas = nullptr;
    // The value stays -1 until a DoubleClick records it.
    int afterDoubleClickDragging = -1;
};

TEST_F(EditorUi, CanvasTracksTheMouse) { EXPECT_TRUE(canvas->hasMouseTracking()); }

TEST_F(EditorUi, PlaceEveryKindFromItsButton) {
    struct Case {
        const char* button;
        std::string name;
    };
    const Case cases[] = {
        {"单选框_电源", "电源1"},        {"单选框_开关", "开关1"},         {"单选框_电灯", "电灯1"},
        {"单选框_电阻", "电阻1"},        {"单选框_电阻箱", "电阻箱1"},     {"单选框_变阻器", "变阻器1"},
        {"单选框_电动机", "电动机1"},    {"单选框_电流计", "理想电流计1"}, {"单选框_电流表", "理想电流表1"},
        {"单选框_电压表", "理想电压表1"}, {"单选框_多用表", "多用表1"},
    };
    int n = 0;
    for (const Case& c : cases) {
        ClickTool(c.button);
        // Each placement steps 20 right and 10 down from the previous one: (150, 150), (170, 160),
        // and so on.
        Click(150 + 20 * n, 150 + 10 * n);
        ++n;
        // ASSERT stops the loop, because after a missed placement every later index and name would
        // be off by one.
        ASSERT_EQ(gComponents.Size(), n) << c.button;
        EXPECT_EQ(gComponents.Last().name, c.name);
        // The component just placed is selected, and its 1-based index equals the new count.
        EXPECT_EQ(gSelectedComponent, n);
    }
    EXPECT_EQ(gModified, 1);
    // An empty string from CheckModelConsistency means no inconsistency was found.
    EXPECT_EQ(CheckModelConsistency(), "");
}

// Builds components 1 to 3 (source, switch, lamp) and three wires through the UI: source ∧ to
// switch ∧, switch ∨ to lamp ∨, and lamp ∧ to source ∨. That gives wire 2 and wire 3 the indexes
// the tests rely on.
class EditorUiLoop : public EditorUi {
protected:
    void SetUp() override {
        EditorUi::SetUp();
        ClickTool("单选框_电源");
        Click(100, 150);  // left 65, top 95: ∧ snap (86, 100), ∨ snap (119, 100)
        ClickTool("单选框_开关");
        Click(300, 100);  // left 223, top 60: ∧ snap (246, 122), ∨ snap (352, 122)
        ClickTool("单选框_电灯");
        Click(300, 300);  // left 223, top 243: ∧ snap (245, 339), ∨ snap (351, 339)
        ClickTool("单选框_导线");
        DrawWire(86, 100, 246, 122);
        DrawWire(352, 122, 351, 339);
        DrawWire(245, 339, 119, 100);
        // If any wire end missed its snap box, the index-based checks in the tests would refer to
        // the wrong wires, so the setup stops here.
        ASSERT_EQ(gWires.Size(), 3);
        ClickTool("单选框_选择");
    }
};

TEST_F(EditorUiLoop, DoubleClickTheSwitchClosedAndOpen) {
    // gComponents[2] is the switch and gComponents[3] is the lamp.
    EXPECT_EQ(gComponents[3].state, 0) << "an open switch leaves the lamp dark";
    DoubleClick(300, 100);
    EXPECT_EQ(afterDoubleClickDragging, 0) << "the double-click is no second press";
    EXPECT_EQ(gComponents[2].state, 1);
    EXPECT_EQ(Hint(), " 提示：电路畅通。");
    // Any lit state from 1 to 3 is accepted, so the exact brightness is not pinned.
    EXPECT_GE(gComponents[3].state, 1);
    EXPECT_LE(gComponents[3].state, 3);
    DoubleClick(300, 100);
    EXPECT_EQ(gComponents[2].state, 0);
    EXPECT_EQ(gComponents[3].state, 0);
    EXPECT_NE(Hint(), " 提示：电路畅通。");
}

TEST_F(EditorUiLoop, LooseWireAndRefusedDuplicate) {
    ClickTool("单选框_导线");
    // A second wire between the same two terminals is refused, so the count stays at 3.
    DrawWire(86, 100, 246, 122);  // the same pair again
    EXPECT_EQ(gWires.Size(), 3);
    // The click on the lamp ∨ snap point starts a wire. The click on empty canvas at (480, 400)
    // ends it, which leaves a loose wire with its one end on the lamp.
    Click(351, 339);
    Hover(420, 400);
    Click(480, 400);
    ASSERT_EQ(gLooseWires.Size(), 1);
    EXPECT_EQ(gLooseWires[1].endA, "电灯1∨");
    // A right click, even on empty canvas, clears the current tool.
    RightClick(10, 10);
    EXPECT_EQ(gCurrentTool, "");
}

TEST_F(EditorUiLoop, LeavingTheCanvasWithAHeldButtonEndsTheDrag) {
    Down(300, 280);  // the lamp's body
    // gDraggingComponent is 1 while a drag is in progress, even though the lamp is component 3.
    ASSERT_EQ(gDraggingComponent, 1);
    DragTo(310, 290);
    // The drag moved 10 pixels right, so the lamp's left edge goes from 223 to 233.
    EXPECT_EQ(gComponents[3].left, 233);
    // Over the select tool's button, still holding the button.
    auto* button = qobject_cast<QWidget*>(FindControl("单选框_选择"));
    ASSERT_NE(button, nullptr);
    // The button's position is translated into canvas coordinates, which lie outside the canvas.
    // The next move is therefore a held-button move off the canvas.
    QPoint over = canvas->mapFromGlobal(button->mapToGlobal(QPoint(10, 10)));
    DragTo(over.x(), over.y());
    EXPECT_EQ(gDraggingComponent, 0);
    EXPECT_EQ(gComponents[3].left, 233) << "it stays where the last move put it";
    Up(over.x(), over.y());
}

TEST_F(EditorUiLoop, DragAComponentAndItsWiresFollow) {
    const std::string before = gWires[2].path;  // switch ∨ to lamp ∨
    Down(300, 280);
    DragTo(320, 300);
    // The total offset is (30, 30), so the lamp's left goes 223 to 253 and its top goes 243 to
    // 273. Its snap points shift by the same amount.
    DragTo(330, 310);
    Up(330, 310);
    EXPECT_EQ(gComponents[3].left, 253);
    EXPECT_EQ(gComponents[3].top, 273);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // GetWirePathEnds gives the first and last vertex of the path, and returns false when it
    // cannot read them.
    ASSERT_TRUE(GetWirePathEnds(gWires[2].path, &x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, 352);
    EXPECT_EQ(y1, 122) << "the end on the switch stays";
    EXPECT_EQ(x2, 351 + 30);
    EXPECT_EQ(y2, 339 + 30) << "the end on the lamp follows it";
    ASSERT_TRUE(GetWirePathEnds(gWires[3].path, &x1, &y1, &x2, &y2));
    // Wire 3 starts at lamp ∧ (245, 339), which moves to (275, 369). Its other end, on source ∨ at
    // x 119, does not move.
    EXPECT_EQ(x1, 245 + 30);
    EXPECT_EQ(y1, 339 + 30);
    EXPECT_EQ(x2, 119);
}

TEST_F(EditorUiLoop, DeleteAComponentWithItsWires) {
    ClickTool("单选框_删除");
    // Deleting the switch also removes the two wires attached to it. The remaining lamp ∧ to
    // source ∨ wire is renumbered to index 1.
    Click(300, 100);  // the switch
    EXPECT_EQ(gComponents.Size(), 2);
    EXPECT_EQ(gWires.Size(), 1);
    EXPECT_EQ(gWires[1].endA, "电灯1∧");
    EXPECT_EQ(gModified, 1);
    EXPECT_EQ(CheckModelConsistency(), "");
}

TEST_F(EditorUi, SliderDragChangesTheLamp) {
    ClickTool("单选框_电源");
    Click(60, 80);  // left 25, top 25: ∧ snap (46, 30), ∨ snap (79, 30)
    ClickTool("单选框_变阻器");
    Click(260, 90);  // left 156, top 53: 左∧ snap (215, 93), 左∨ snap (356, 65)
    ClickTool("单选框_电灯");
    Click(300, 330);  // left 223, top 273: ∧ snap (245, 369), ∨ snap (351, 369)
    ClickTool("单选框_导线");
    // These wires make a loop: source ∧ to rheostat 左∧, rheostat 左∨ to lamp ∨, and lamp ∧ to
    // source ∨.
    DrawWire(46, 30, 215, 93);
    DrawWire(356, 65, 351, 369);
    DrawWire(245, 369, 79, 30);
    ASSERT_EQ(gWires.Size(), 3);
    ClickTool("单选框_选择");
    // This is the lamp's state before the slider moves, kept for comparison.
    const int dim = gComponents[3].state;
    // The slider at 50: its box is x 242..275, y 53..73.
    Down(258, 60);
    ASSERT_EQ(gDraggingSlider, 1);
    // Dragging 50 pixels left moves the slider from 50 to 0, at one unit per pixel.
    DragTo(258 - 50, 60);
    Up(258 - 50, 60);
    EXPECT_EQ(gComponents[2].state, 0);
    EXPECT_GT(gComponents[3].state, dim) << "no resistance left in series: brighter";
    // The slider position edit box follows the rheostat's state.
    EXPECT_EQ(GetControlText("触点位编辑框"), "0");
}

// The source lies across the rheostat's whole coil, from 左∧ to 右∨. The multimeter's probe ∧ rests
// on the slider terminal 左∨ and its probe ∨ on the coil end 右∨. This adds wires 3 and 4.
class EditorUiPotentiometer : public EditorUi {
protected:
    void SetUp() override {
        EditorUi::SetUp();
        ClickTool("单选框_电源");
        Click(60, 80);  // ∧ snap (46, 30), ∨ snap (79, 30)
        ClickTool("单选框_变阻器");
        Click(260, 90);  // 左∧ snap (215, 93), 左∨ snap (356, 65), 右∨ snap (320, 93)
        ClickTool("单选框_多用表");
        Click(420, 200);  // left 350, top 74: probe tips (349, 422) and (427, 422)
        ClickTool("单选框_导线");
        DrawWire(46, 30, 215, 93);
        DrawWire(320, 93, 79, 30);
        ClickTool("单选框_选择");
        // The mode is set directly on the record, not through the UI.
        gComponents[3].state = 15;  // direct voltage, 10 V
        // Probe ∧ onto the slider, probe ∨ onto the far coil end.
        Click(gComponents[3].plusProbeX + 20, gComponents[3].plusProbeY - 20);
        EXPECT_EQ(gHeldProbe, 1);
        Click(356, 65);
        Click(gComponents[3].minusProbeX - 20, gComponents[3].minusProbeY - 20);
        EXPECT_EQ(gHeldProbe, 2);
        Click(322, 95);
    }
    // The multimeter's reading and the hint as they are shown, and as a new solve of the
    // same wiring gives them.
    std::pair<double, std::string> Shown() { return {gComponents[3].voltageReading, Hint()}; }
    std::pair<double, std::string> Solved() {
        // A new solve of the unchanged wiring must reproduce what the UI already shows. If it
        // differs, some edit skipped its solve.
        SolveCircuit();
        return Shown();
    }
    void MoveSliderTo(int position) {
        // The slider's screen x is the rheostat's left (156) plus the position plus 40. For a
        // position of 50 that is 246, inside the 242..275 box. The drag then moves by one pixel
        // per unit, so 50 to 80 ends at 276.
        const int x = 156 + gComponents[2].state + 40;
        Down(x, 60);
        DragTo(x + position - gComponents[2].state, 60);
        Up(x + position - gComponents[2].state, 60);
    }
};

TEST_F(EditorUiPotentiometer, ProbesTouchTheSliderAndTheCoilEnd) {
    EXPECT_EQ(gHeldProbe, 0);
    ASSERT_EQ(gWires.Size(), 4);
    // Wires 1 and 2 are the drawn ones. Wires 3 and 4 are the contacts the probes made when put
    // down.
    EXPECT_EQ(gWires[3].endA, "多用表1∧");
    EXPECT_EQ(gWires[3].endB, "变阻器1左∨");
    EXPECT_EQ(gWires[4].endA, "多用表1∨");
    EXPECT_EQ(gWires[4].endB, "变阻器1右∨");
    // Each probe tip snaps to the snap point of the terminal it touches.
    EXPECT_EQ(gComponents[3].plusProbeX, 356);
    EXPECT_EQ(gComponents[3].plusProbeY, 65);
    EXPECT_EQ(gComponents[3].minusProbeX, 320);
    EXPECT_EQ(gComponents[3].minusProbeY, 93);
    EXPECT_EQ(Shown(), Solved());
    MoveSliderTo(80);
    EXPECT_EQ(gComponents[2].state, 80);
    EXPECT_EQ(Shown(), Solved()) << "every slider move solves";
}

// The multimeter on its 10 V range reads the voltage the slider taps off.
TEST_F(EditorUiPotentiometer, ReadsTheVoltageBetweenSliderAndCoilEnd) {
    // Both readings fit 0.06 V per unit of (100 minus the slider position): 50 gives 3.0 and 80
    // gives 1.2.
    EXPECT_NEAR(gComponents[3].voltageReading, 3.0, 1e-9);
    EXPECT_NE(Hint().find("多用表1两端实际电压为3伏特"), std::string::npos);
    MoveSliderTo(80);
    EXPECT_NEAR(gComponents[3].voltageReading, 1.2, 1e-9);
}

// Seeded events through the real widget and the real tool buttons.
TEST_F(EditorUi, RandomEventsKeepTheModelConsistent) {
    // The fixed seed makes the 1500-event run repeat exactly. A failure reports the event number,
    // so it can be replayed.
    std::mt19937 rng(777);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Select and wire appear twice, so they are drawn more often than the other tools.
    const char* buttons[] = {"单选框_选择", "单选框_选择", "单选框_导线", "单选框_导线", "单选框_删除",
                             "单选框_电源", "单选框_开关", "单选框_电灯", "单选框_变阻器",
                             "单选框_电流表", "单选框_电压表", "单选框_多用表", "单选框_电阻"};
    bool held = false;
    for (int event = 1; event <= 1500; ++event) {
        int x = uniform(0, 533), y = uniform(0, 431);
        const int pick = uniform(1, 100);
        // About 6% of events click a tool. Once there are more than 10 components, only the first
        // five buttons (select, wire, delete) can be drawn, so placements stop growing the model.
        if (pick <= 6) {
            ClickTool(buttons[uniform(0, gComponents.Size() > 10 ? 4 : 12)]);
        } else if (pick <= 30) {
            // Presses and releases alternate, so each press is paired with one release.
            if (held) Up(x, y); else Down(x, y);
            held = !held;
        } else if (pick <= 85) {
            if (held) DragTo(x, y); else Hover(x, y);
        } else if (pick <= 92) {
            // A held button is released first, so the double-click or right click starts from a
            // well-formed state.
            if (held) Up(x, y);
            held = false;
            DoubleClick(x, y);
        } else {
            if (held) Up(x, y);
            held = false;
            RightClick(x, y);
        }
        // The model is checked after every event, so the first inconsistent step is the one named.
        ASSERT_EQ(CheckModelConsistency(), "") << "event " << event;
    }
}

}  // namespace
