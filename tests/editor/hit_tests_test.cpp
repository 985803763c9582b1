// Terminal boxes, snap points, picture boxes and probe strips, without windows.
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// Each row gives a component, a point and the expected hit. The terminal, snap point and range box
// are checked only when a hit is expected.
struct TerminalCase {
    const char* what;
    ComponentRecord part;
    int x, y;
    bool found;
    std::string terminal;
    int sx, sy;
    int rangeBox;
};

TEST(EditorTerminals, BoxesAndSnapPointsOfTheTable) {
    ComponentRecord general = Part("电源", "电源1", 0, 0);
    ComponentRecord reversed = general;
    reversed.option = 1;
    ComponentRecord cells4 = Part("电源", "电源1", 0, 0, 4);
    ComponentRecord cells1 = Part("电源", "电源1", 0, 0, 1);
    ComponentRecord ammeter = Part("双流表", "理想电流表1", 100, 100);
    ComponentRecord rheostat = Part("变阻器", "变阻器1", 0, 0, 50);
    // Option 1 swaps a source's polarity: the same left box becomes ∨ and the right box ∧. On the
    // dual ammeter, x 182 still falls in the small range box and 183 in the large one.
    const TerminalCase cases[] = {
        {"general source left", general, 10, 0, true, "电源1∧", 21, 5, 0},
        {"general source right", general, 40, 0, true, "电源1∨", 54, 5, 0},
        {"general source boxes meet at 37/38", general, 37, 25, true, "电源1∧", 21, 5, 0},
        {"general source above its boxes", general, 10, -16, false, "", 0, 0, 0},
        {"reversed source left is minus", reversed, 10, 0, true, "电源1∨", 21, 5, 0},
        {"reversed source right is plus", reversed, 40, 0, true, "电源1∧", 54, 5, 0},
        {"four cells right end", cells4, 300, 20, true, "电源1∨", 288, 17, 0},
        {"four cells left end", cells4, -20, 20, true, "电源1∧", 0, 17, 0},
        {"one cell right end", cells1, 92, 37, true, "电源1∨", 72, 17, 0},
        {"one cell beyond its right box", cells1, 93, 20, false, "", 0, 0, 0},
        {"dual ammeter small at 182", ammeter, 182, 231, true, "理想电流表1∧", 167, 231, 1},
        {"dual ammeter large from 183", ammeter, 183, 231, true, "理想电流表1∧", 197, 231, 2},
        {"dual ammeter minus up to 152", ammeter, 152, 231, true, "理想电流表1∨", 138, 231, 0},
        {"dual ammeter small from 153", ammeter, 153, 231, true, "理想电流表1∧", 167, 231, 1},
        {"dual meter box reaches 23 above", ammeter, 138, 208, true, "理想电流表1∨", 138, 231, 0},
        {"dual meter box not 24 above", ammeter, 138, 207, false, "", 0, 0, 0},
        {"rheostat overlap: slider wins", rheostat, 182, 25, true, "变阻器1左∨", 200, 12, 0},
        {"rheostat right coil below its open edge", rheostat, 164, 21, true, "变阻器1右∨", 164, 40, 0},
        {"rheostat right coil open edge", rheostat, 164, 20, false, "", 0, 0, 0},
        {"rheostat left coil", rheostat, 79, 60, true, "变阻器1左∧", 59, 40, 0},
        {"switch minus edge inside", Part("开关", "开关1", 0, 0), 149, 82, true, "开关1∨", 129, 62, 0},
        {"switch minus one further", Part("开关", "开关1", 0, 0), 150, 82, false, "", 0, 0, 0},
        {"lamp plus", Part("电灯", "电灯1", 0, 0), 2, 76, true, "电灯1∧", 22, 96, 0},
        {"resistor minus", Part("电阻", "电阻1", 0, 0), 138, -10, true, "电阻1∨", 118, 10, 0},
        {"resistor plus", Part("电阻", "电阻1", 0, 0), -19, 32, true, "电阻1∧", 1, 12, 0},
        {"resistance box minus", Part("电阻箱", "电阻箱1", 0, 0), 134, 68, true, "电阻箱1∨", 154, 48, 0},
        {"motor minus first", Part("电动机", "电动机1", 0, 0), 28, 89, true, "电动机1∨", 28, 89, 0},
        {"motor plus", Part("电动机", "电动机1", 0, 0), 124, 123, true, "电动机1∧", 104, 103, 0},
        {"galvanometer plus", Part("单流计", "理想电流计1", 0, 0), 117, 151, true, "理想电流计1∧", 97, 131, 0},
        {"single voltmeter minus", Part("单压表", "电压表1", 0, 0), 58, 108, true, "电压表1∨", 38, 131, 0},
        {"multimeter has no terminals", Multimeter(0, 0), 70, 200, false, "", 0, 0, 0},
    };
    // A miss compares only found, because the other fields carry nothing for a miss.
    for (const TerminalCase& c : cases) {
        TerminalHit hit = FindTerminalOfComponent(c.part, c.x, c.y);
        EXPECT_EQ(hit.found, c.found) << c.what;
        if (!c.found) continue;
        EXPECT_EQ(hit.terminal, c.terminal) << c.what;
        EXPECT_EQ(hit.snapX, c.sx) << c.what;
        EXPECT_EQ(hit.snapY, c.sy) << c.what;
        EXPECT_EQ(hit.rangeBox, c.rangeBox) << c.what;
    }
}

// Each terminal box of the design, one pixel on either side of each of its edges: the
// edge pixel belongs to the box (the two exclusive edges: the next one in), the pixel
// beyond it does not. The numbers are the design's, not the editor's own table.
TEST(EditorTerminals, EveryBoxEdgeFromTheDesign) {
    struct Box {
        const char* kind;
        int state, option;
        const char* suffix;
        // Edges are offsets from the component's left and top, inclusive on all four sides except
        // where openLeft or openTop marks that edge as outside.
        int x1, x2, y1, y2;
        bool openLeft, openTop;  // that edge itself lies outside
        int rangeBox;
    };
    // With state 0 a source has two fixed boxes. For states 1 to 4 the left box stays at −20..20
    // while the right box moves 72 pixels per state: 52, 124, 196, 268.
    const Box boxes[] = {
        {"电源", 0, 0, "∧", 1, 37, -15, 25, false, false, 0},
        {"电源", 0, 1, "∨", 1, 37, -15, 25, false, false, 0},
        {"电源", 0, 0, "∨", 38, 74, -15, 25, false, false, 0},
        {"电源", 0, 1, "∧", 38, 74, -15, 25, false, false, 0},
        {"电源", 1, 0, "∧", -20, 20, -3, 37, false, false, 0},
        {"电源", 1, 1, "∨", -20, 20, -3, 37, false, false, 0},
        {"电源", 4, 0, "∧", -20, 20, -3, 37, false, false, 0},
        {"电源", 4, 1, "∨", -20, 20, -3, 37, false, false, 0},
        {"电源", 1, 0, "∨", 52, 92, -3, 37, false, false, 0},
        {"电源", 1, 1, "∧", 52, 92, -3, 37, false, false, 0},
        {"电源", 2, 0, "∨", 124, 164, -3, 37, false, false, 0},
        {"电源", 2, 1, "∧", 124, 164, -3, 37, false, false, 0},
        {"电源", 3, 0, "∨", 196, 236, -3, 37, false, false, 0},
        {"电源", 3, 1, "∧", 196, 236, -3, 37, false, false, 0},
        {"电源", 4, 0, "∨", 268, 308, -3, 37, false, false, 0},
        {"电源", 4, 1, "∧", 268, 308, -3, 37, false, false, 0},
        {"开关", 0, 0, "∧", 3, 43, 42, 82, false, false, 0},
        {"开关", 0, 0, "∨", 109, 149, 42, 82, false, false, 0},
        {"电灯", 0, 0, "∧", 2, 42, 76, 116, false, false, 0},
        {"电灯", 0, 0, "∨", 108, 148, 76, 116, false, false, 0},
        {"电阻", 0, 0, "∧", -19, 21, -8, 32, false, false, 0},
        {"电阻", 0, 0, "∨", 98, 138, -10, 30, false, false, 0},
        {"电阻箱", 0, 0, "∧", 0, 40, 28, 68, false, false, 0},
        {"电阻箱", 0, 0, "∨", 134, 174, 28, 68, false, false, 0},
        {"变阻器", 0, 0, "左∧", 39, 79, 20, 60, false, false, 0},
        {"变阻器", 0, 0, "左∨", 180, 220, -8, 32, false, false, 0},
        {"变阻器", 0, 0, "右∨", 144, 184, 20, 60, false, true, 0},
        {"电动机", 0, 0, "∨", 8, 48, 69, 109, false, false, 0},
        {"电动机", 0, 0, "∧", 84, 124, 83, 123, false, false, 0},
        {"单流计", 0, 0, "∨", 18, 58, 108, 151, false, false, 0},
        {"单流表", 0, 0, "∨", 18, 58, 108, 151, false, false, 0},
        {"单压表", 0, 0, "∨", 18, 58, 108, 151, false, false, 0},
        {"单流计", 0, 0, "∧", 77, 117, 108, 151, false, false, 0},
        {"单流表", 0, 0, "∧", 77, 117, 108, 151, false, false, 0},
        {"单压表", 0, 0, "∧", 77, 117, 108, 151, false, false, 0},
        {"双流表", 0, 0, "∨", 18, 52, 108, 151, false, false, 0},
        {"双压表", 0, 0, "∨", 18, 52, 108, 151, false, false, 0},
        {"双流表", 0, 0, "∧", 53, 82, 108, 151, false, false, 1},
        {"双压表", 0, 0, "∧", 53, 82, 108, 151, false, false, 1},
        {"双流表", 0, 0, "∧", 82, 117, 108, 151, true, false, 2},
        {"双压表", 0, 0, "∧", 82, 117, 108, 151, true, false, 2},
    };
    // The component sits at (300, 300), so negative offsets such as −20 still give positive canvas
    // points.
    const int L = 300, T = 300;
    for (const Box& b : boxes) {
        ComponentRecord c = Part(b.kind, std::string(b.kind) + "1", L, T, b.state);
        c.option = b.option;
        const std::string terminal = c.name + b.suffix;
        // This is the box's midpoint on each axis. For 电源 state 0 ∧ it is L + (1 + 37)/2 = 319 and
        // T + (−15 + 25)/2 = 305.
        const int xm = L + (b.x1 + b.x2) / 2, ym = T + (b.y1 + b.y2) / 2;
        // An open edge moves the first inside pixel in by one. For the large range of 双流表, x1 of
        // 82 gives left 383, because 382 belongs to the small range box (53..82).
        const int left = L + b.x1 + (b.openLeft ? 1 : 0), top = T + b.y1 + (b.openTop ? 1 : 0);
        auto hits = [&](int x, int y) {
            const TerminalHit hit = FindTerminalOfComponent(c, x, y);
            // A hit counts only if both the terminal and the range box match. Landing in the other
            // range box of the same ∧ terminal counts as a miss.
            return hit.found && hit.terminal == terminal && hit.rangeBox == b.rangeBox;
        };
        const std::string what = terminal + " state " + std::to_string(b.state);
        SCOPED_TRACE(what);
        EXPECT_TRUE(hits(left, ym)) << "left edge";
        EXPECT_FALSE(hits(left - 1, ym)) << "left of the left edge";
        EXPECT_TRUE(hits(L + b.x2, ym)) << "right edge";
        EXPECT_FALSE(hits(L + b.x2 + 1, ym)) << "right of the right edge";
        EXPECT_TRUE(hits(xm, top)) << "top edge";
        EXPECT_FALSE(hits(xm, top - 1)) << "above the top edge";
        EXPECT_TRUE(hits(xm, T + b.y2)) << "bottom edge";
        EXPECT_FALSE(hits(xm, T + b.y2 + 1)) << "below the bottom edge";
    }
}

// Every terminal's snap point lies in its own box, and nothing before it in the table.
TEST(EditorTerminals, EverySnapPointFindsItsOwnTerminal) {
    const char* kinds[] = {"开关", "电灯", "电阻", "电阻箱", "变阻器", "电动机", "单流计",
                           "单流表", "单压表", "双流表", "双压表"};
    for (const char* kind : kinds) {
        ComponentRecord c = Part(kind, std::string("X"), 300, 200);
        int seen = 0;
        // Scans a window around the component at (300, 200) that contains all its snap points.
        for (int y = 150; y <= 400; ++y) {
            for (int x = 250; x <= 560; ++x) {
                TerminalHit hit = FindTerminalOfComponent(c, x, y);
                // Only points that are their own snap point are counted, so each terminal's snap
                // point is seen once.
                if (!hit.found || hit.snapX != x || hit.snapY != y) continue;
                ++seen;
                TerminalHit again = FindTerminalOfComponent(c, hit.snapX, hit.snapY);
                EXPECT_EQ(again.terminal, hit.terminal) << kind;
            }
        }
        const std::string k = kind;
        // The rheostat has a third terminal and the dual meters have a second range box, so each
        // shows three snap points. Every other kind shows two.
        EXPECT_EQ(seen, k == "变阻器" || k == "双流表" || k == "双压表" ? 3 : 2) << kind;
    }
}

TEST(EditorTerminals, LowerIndexWinsWhereComponentsOverlap) {
    Add(Part("电灯", "电灯1", 100, 100));
    Add(Part("电灯", "电灯2", 100, 100));
    // (122, 196) is the ∧ snap point of a lamp placed at (100, 100). It lies in the ∧ box of both
    // lamps, and the lower index is returned.
    TerminalHit hit = FindTerminalAt(122, 196);
    ASSERT_TRUE(hit.found);
    EXPECT_EQ(hit.component, 1);
    EXPECT_EQ(hit.terminal, "电灯1∧");
    EXPECT_FALSE(FindTerminalAt(0, 0).found);
}

TEST(EditorPictureBoxes, EdgesAndTheMeterHeights) {
    struct Case {
        ComponentRecord part;
        int x, y;
        bool select, deleteOrDoubleClick;
    };
    // For the resistor at (10, 10), x 129 is the last column of its picture box. Row 162 of 双流表 is
    // outside the select box but inside the delete/double-click box, so the two boxes differ for
    // meters.
    const Case cases[] = {
        {Part("电阻", "电阻1", 10, 10), 129, 34, true, true},
        {Part("电阻", "电阻1", 10, 10), 130, 34, false, false},
        {Part("电阻", "电阻1", 10, 10), 10, 9, false, false},
        {Part("双流表", "理想电流表1", 0, 0), 100, 160, true, true},
        {Part("双流表", "理想电流表1", 0, 0), 100, 162, false, true},
        {Part("单压表", "电压表1", 0, 0), 177, 165, false, true},
        {Part("单压表", "电压表1", 0, 0), 177, 166, false, false},
        {Part("电源", "电源1", 0, 0, 2), 144, 34, true, true},
        {Part("电源", "电源1", 0, 0, 2), 145, 20, false, false},
        {Part("电源", "电源1", 0, 0), 75, 110, true, true},
        {Multimeter(0, 0), 140, 251, true, true},
        {Part("变阻器", "变阻器1", 0, 0), 208, 74, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureBoxContains(c.part, c.x, c.y, PictureBoxUse::kSelect), c.select)
            << c.part.kind << " " << c.x << "," << c.y;
        EXPECT_EQ(PictureBoxContains(c.part, c.x, c.y, PictureBoxUse::kDeleteOrDoubleClick),
                  c.deleteOrDoubleClick)
            << c.part.kind << " " << c.x << "," << c.y;
    }
}

TEST(EditorPictureBoxes, SliderBoxFollowsThePosition) {
    ComponentRecord r = Part("变阻器", "变阻器1", 0, 0, 100);
    // At state 100 the slider box spans x 136..169 and y 0..20. At state 0, x 36 is inside, so the
    // box shifts by one pixel per unit of state.
    EXPECT_TRUE(SliderBoxContains(r, 136, 0));
    EXPECT_TRUE(SliderBoxContains(r, 169, 20));
    EXPECT_FALSE(SliderBoxContains(r, 135, 10));
    EXPECT_FALSE(SliderBoxContains(r, 170, 10));
    EXPECT_FALSE(SliderBoxContains(r, 150, 21));
    r.state = 0;
    EXPECT_TRUE(SliderBoxContains(r, 36, 10));
}

TEST(EditorProbes, StripsOfBothProbes) {
    ComponentRecord m = Multimeter(100, 0);  // tips (99, 348) and (177, 348)
    m.plusProbeX = 100;
    m.plusProbeY = 300;
    m.minusProbeX = 300;
    m.minusProbeY = 300;
    struct Case {
        int x, y, probe;
    };
    // The ∧ strip runs up and to the right from its tip, and the ∨ strip mirrors it up and to the
    // left. Points nearer the tip than the strip's start, or beyond its far end, hit neither
    // probe.
    const Case cases[] = {
        {100 + 40, 300 - 40, 1},  // on the axis of probe ∧
        {100 + 15, 300 - 9, 1},   // corner B of ∧
        {100 + 76, 300 - 84, 1},  // corner A of ∧
        {100 + 5, 300 - 5, 0},    // nearer the tip than the strip begins
        {100 + 90, 300 - 90, 0},  // beyond its far end
        {300 - 40, 300 - 40, 2},  // on the axis of probe ∨
        {300 - 16, 300 - 9, 2},   // corner B of ∨
        {300 - 77, 300 - 84, 2},  // corner A of ∨
        {300 + 40, 300 - 40, 0},  // the mirror side
    };
    for (const Case& c : cases) EXPECT_EQ(HitTestProbeTips(m, c.x, c.y), c.probe) << c.x << "," << c.y;
    // Where the strips overlap, probe ∧ is found.
    m.minusProbeX = 100 + 90;
    m.minusProbeY = 300;
    // (145, 255) is 45 along the axis of ∧ from (100, 300) and 45 along the axis of ∨ from (190,
    // 300).
    EXPECT_EQ(HitTestProbeTips(m, 145, 255), 1);
    // Moving the ∧ tip to x 400 takes its strip away from (145, 255), which leaves only probe ∨
    // there.
    m.plusProbeX = 400;
    EXPECT_EQ(HitTestProbeTips(m, 145, 255), 2);
}

}  // namespace
