// Thousands of seeded presses, moves, releases, double-clicks, right presses and tool
// changes over every tool on a small circuit; after every event every index global must
// be in range and every wire end must name an existing terminal or be a loose end.
#include <random>

#include "editor_fixture.h"
#include "model_checks.h"

using namespace editor_test;

namespace {

// The fixed seed makes every run repeat the same events, so a reported event number can be
// replayed.
class EditorRandomEvents : public EditorTest {
protected:
    std::mt19937 rng{20261213};

    // Both bounds are inclusive.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // A point where something is likely to happen: a terminal, a wire vertex, a probe,
    // a slider, or anywhere on (and a little beyond) the canvas.
    void InterestingPoint(int* x, int* y) {
        // 1..35 aims at a terminal, 36..60 at a wire vertex, 61..75 at a probe tip, 76..82 at a
        // slider; whatever is left, and any branch that finds nothing, keeps the uniform point
        // drawn next.
        const int pick = Uniform(1, 100);
        *x = Uniform(-20, 560);
        *y = Uniform(-20, 450);
        if (pick <= 35 && !gComponents.Empty()) {
            const ComponentRecord& c = gComponents[Uniform(1, gComponents.Size())];
            // Up to 40 random points in a box around the component are tried; if none hits a
            // terminal the uniform point stays.
            for (int tries = 0; tries < 40; ++tries) {
                int px = c.left + Uniform(-25, 230), py = c.top + Uniform(-20, 170);
                if (FindTerminalOfComponent(c, px, py).found) {
                    *x = px;
                    *y = py;
                    return;
                }
            }
        } else if (pick <= 60) {
            const List<WireRecord>& list = Uniform(0, 1) ? gWires : gLooseWires;
            if (list.Empty()) return;
            std::vector<PathVertex> v = ParseWirePath(list[Uniform(1, list.Size())].path);
            if (v.empty()) return;
            const PathVertex& p = v[static_cast<size_t>(Uniform(0, static_cast<int>(v.size()) - 1))];
            *x = p.x + Uniform(-12, 12);
            *y = p.y + Uniform(-12, 12);
        } else if (pick <= 75 && gMultimeterIndex > 0) {
            // The point lies 5..60 pixels diagonally above a tip: up and right of the ∧ tip, up
            // and left of the ∨ tip.
            const ComponentRecord& m = gComponents[gMultimeterIndex];
            const int t = Uniform(5, 60);
            if (Uniform(0, 1)) {
                *x = m.plusProbeX + t;
                *y = m.plusProbeY - t;
            } else {
                *x = m.minusProbeX - t;
                *y = m.minusProbeY - t;
            }
        } else if (pick <= 82) {
            // Every rheostat overwrites the point, so the last one in the list wins; the x offset
            // adds c.state so the point follows the slider.
            for (const ComponentRecord& c : gComponents) {
                if (c.kind == kKindRheostat) {
                    *x = c.left + c.state + Uniform(36, 69);
                    *y = c.top + Uniform(0, 20);
                }
            }
        }
    }

    // 35 in 100 return to the select tool; the rest clear the select button and drop any held
    // probe, then take the wire tool (25), delete (12), brush (8) or a placement (20) while fewer
    // than 12 components exist, otherwise the wire tool.
    void ChooseTool() {
        static const char* const kPlacements[] = {"电源", "开关", "电灯", "电阻", "变阻器", "电动机",
                                                  "双流表", "双压表", "单流计", "电阻箱", "多用表"};
        const int pick = Uniform(1, 100);
        if (pick <= 35) {
            SwitchToSelectTool();
            return;
        }
        SetControlChecked("单选框_选择", false);
        gHeldProbe = 0;  // every other tool drops a held probe
        if (pick <= 60) gCurrentTool = kToolWire;
        else if (pick <= 72) gCurrentTool = kToolDelete;
        else if (pick <= 80) gCurrentTool = kToolBrush;
        else if (gComponents.Size() < 12) gCurrentTool = kPlacements[Uniform(0, 10)];
        else gCurrentTool = kToolWire;
        // The wire button is checked only when the wire tool was chosen.
        SetControlChecked("单选框_导线", gCurrentTool == kToolWire);
    }

    // The snap point of a terminal, found through the terminal boxes.
    static bool SnapOf(const std::string& terminal, int* x, int* y) {
        for (const ComponentRecord& c : gComponents)
            for (int py = c.top - 20; py <= c.top + 170; ++py)
                for (int px = c.left - 25; px <= c.left + 320; ++px) {
                    TerminalHit hit = FindTerminalOfComponent(c, px, py);
                    if (hit.found && hit.terminal == terminal) {
                        *x = hit.snapX;
                        *y = hit.snapY;
                        return true;
                    }
                }
        return false;
    }

    // Places six components and then wires five terminal pairs that chain back to 电源1; the
    // multimeter is left unwired.
    void BuildSmallCircuit() {
        gCurrentTool = "电源";
        Press(60, 80);
        gCurrentTool = "开关";
        Press(220, 60);
        gCurrentTool = "电灯";
        Press(400, 80);
        gCurrentTool = "变阻器";
        Press(140, 230);
        gCurrentTool = "双流表";
        Press(400, 300);
        gCurrentTool = "多用表";
        Press(120, 300);
        gCurrentTool = kToolWire;
        // Each pair is wired by a press on the first snap, a move 30 below the midpoint, and a
        // press on the second snap.
        const char* const ends[][2] = {{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∨"},
                                       {"电灯1∧", "理想电流表1∧"}, {"理想电流表1∨", "变阻器1左∧"},
                                       {"变阻器1左∨", "电源1∨"}};
        for (const auto& e : ends) {
            int ax = 0, ay = 0, bx = 0, by = 0;
            ASSERT_TRUE(SnapOf(e[0], &ax, &ay)) << e[0];
            ASSERT_TRUE(SnapOf(e[1], &bx, &by)) << e[1];
            Press(ax, ay);
            Move((ax + bx) / 2, (ay + by) / 2 + 30);
            Press(bx, by);
        }
        SwitchToSelectTool();
    }
};

// Runs 4000 events and stops at the first one after which CheckModelConsistency reports anything.
TEST_F(EditorRandomEvents, EveryIndexAndWireEndStaysValid) {
    BuildSmallCircuit();
    ASSERT_EQ(CheckModelConsistency(), "");
    ASSERT_FALSE(gWires.Empty());
    int presses = 0, doubleClicks = 0, deletions = 0;
    // True while a left press is still waiting for its release.
    bool held = false;
    for (int event = 1; event <= 4000; ++event) {
        int x = 0, y = 0;
        InterestingPoint(&x, &y);
        // Of 100: 8 change the tool, 22 press or release, 48 move, 8 release, 5 double-click, 5
        // right press, 4 cancel the drag.
        const int pick = Uniform(1, 100);
        std::string what;
        const int before = gComponents.Size();
        if (pick <= 8) {
            ChooseTool();
            what = "tool " + gCurrentTool;
        } else if (pick <= 30) {
            // A left press is followed by its release, or comes out of order now and then.
            if (held && Uniform(1, 10) > 1) {
                // Nine times in ten a held press is released; otherwise a second press arrives
                // with no release between.
                Release(x, y);
                what = "release";
                held = false;
            } else {
                Press(x, y);
                what = "press";
                held = true;
                ++presses;
            }
        } else if (pick <= 78) {
            Move(x, y);
            what = "move";
        } else if (pick <= 86) {
            Release(x, y);
            what = "release";
            held = false;
        } else if (pick <= 91) {
            OnDisplayCanvasDoubleClick(x, y, 0);
            what = "double-click";
            ++doubleClicks;
        } else if (pick <= 96) {
            OnDisplayCanvasRightDown(x, y, 0);
            what = "right press";
        } else {
            CancelCanvasDrag();
            what = "leave";
        }
        // A drop in the component count during this event counts as a deletion.
        if (gComponents.Size() < before) ++deletions;
        const std::string fault = CheckModelConsistency();
        ASSERT_EQ(fault, "") << "event " << event << ": " << what << " at " << x << "," << y
                             << " tool '" << gCurrentTool << "'";
        // The circuit is rebuilt when every component has been deleted, so later events still have
        // things to hit.
        if (gComponents.Empty()) BuildSmallCircuit();
    }
    // The lower bounds show the mix really exercised presses, double-clicks and at least one
    // deletion.
    EXPECT_GT(presses, 400);
    EXPECT_GT(doubleClicks, 50);
    EXPECT_GT(deletions, 0);
}

}  // namespace
