// Wire path texts and their reshaping, without windows.
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// A path is a run of "x|y┇" vertices, each closed by ┇ and negative values written with a minus
// sign. GetWirePathEnds reports the first and the last vertex, so a one-vertex path gives the same
// point twice, and an empty path returns false with all four outputs set to 0.
TEST(EditorWirePaths, AppendAndEnds) {
    std::string path;
    AppendWirePoint(path, 200, 200);
    AppendWirePoint(path, 205, -10);
    EXPECT_EQ(path, "200|200┇205|-10┇");

    struct Case {
        std::string path;
        bool found;
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"3|4┇", true, 3, 4, 3, 4},
        {"1|2┇-5|7┇", true, 1, 2, -5, 7},
        {"1|2┇9|9┇-5|7┇", true, 1, 2, -5, 7},
        {"", false, 0, 0, 0, 0},  // a probe contact or a wire trimmed to nothing
    };
    for (const Case& c : cases) {
        // Presetting -1 shows that every output gets written, including the zeros for an empty
        // path.
        int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
        EXPECT_EQ(GetWirePathEnds(c.path, &x1, &y1, &x2, &y2), c.found) << c.path;
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(y1, c.y1);
        EXPECT_EQ(x2, c.x2);
        EXPECT_EQ(y2, c.y2);
    }
}

TEST(EditorWirePaths, TranslateAndStretch) {
    const std::string path = "100|50┇150|50┇200|50┇";
    // The first vertex moves the full displacement and the last stays put. An inner vertex moves
    // by the floor of its share: the middle of three moves floor(-5 * 1/2) = -3 here, and floor(5
    // * 1/2) = 2 in the next line.
    EXPECT_EQ(StretchFromFirst(path, -5, 0), "95|50┇147|50┇200|50┇");  // floor(-2.5) = -3
    EXPECT_EQ(StretchFromLast(path, 5, 0), "100|50┇152|50┇205|50┇");
    EXPECT_EQ(TranslatePath(path, 3, -4), "103|46┇153|46┇203|46┇");
    // With four vertices the shares are 3/3, 2/3, 1/3 and 0, so the vertices move by 3, 2, 1 and
    // 0.
    EXPECT_EQ(StretchFromFirst("0|0┇0|0┇0|0┇0|0┇", 3, 3), "3|3┇2|2┇1|1┇0|0┇");
    // One vertex is the moved end itself; nothing divides by zero.
    EXPECT_EQ(StretchFromFirst("7|8┇", 4, -2), "11|6┇");
    EXPECT_EQ(StretchFromLast("7|8┇", 4, -2), "11|6┇");
    EXPECT_EQ(StretchFromLast("", 4, -2), "");
}

TEST(EditorWirePaths, TrimAndNearness) {
    const std::string path = "0|0┇50|0┇100|0┇130|0┇";
    EXPECT_EQ(TrimPathNearPoint(path, 120, 0, 20), "0|0┇50|0┇");
    // A vertex exactly the radius away is dropped, so the border counts as near. A radius that
    // covers every vertex leaves an empty path.
    EXPECT_EQ(TrimPathNearPoint(path, 75, 0, 25), "0|0┇130|0┇");  // 50 and 100 on the border
    EXPECT_EQ(TrimPathNearPoint(path, 50, 0, 200), "");
    EXPECT_EQ(TrimPathNearPoint("", 0, 0, 5), "");
    // Nearness is a square, not a circle. (50, 0) is about 11 from (58, 8) but within 8 on each
    // axis. At (59, 0) it is 9 off in x and is not near.
    EXPECT_TRUE(PathHasVertexNear(path, 58, 8, 8));
    EXPECT_FALSE(PathHasVertexNear(path, 59, 0, 8));
    EXPECT_FALSE(PathHasVertexNear("", 0, 0, 8));
}

TEST(EditorWirePaths, WireExistsBetweenEitherWay) {
    // WireExistsBetween matches a complete wire in either order and returns 1 or 0; terminal names
    // must match whole.
    Wire("电灯1∧", "电源1∨", "1|1┇2|2┇");
    Loose("电灯1∨", "", "1|1┇2|2┇");
    EXPECT_EQ(WireExistsBetween("电灯1∧", "电源1∨"), 1);
    EXPECT_EQ(WireExistsBetween("电源1∨", "电灯1∧"), 1);
    EXPECT_EQ(WireExistsBetween("电灯1∨", ""), 0);  // loose wires are not searched
    EXPECT_EQ(WireExistsBetween("电灯1∧", "电源1∧"), 0);
}

}  // namespace
