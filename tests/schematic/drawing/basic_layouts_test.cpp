// Series, parallel, bridge, shorted, dangling-group and source-row layouts: their boxes,
// wires and dots, the circuit they draw, and the forms that are mirrors.
#include <gtest/gtest.h>

#include <random>

#include "app/model.h"
#include "layout_check.h"
#include "platform/gbk.h"

namespace {

// A direct child's drawn rectangle and the terminal it was entered by; width and height stay float
// as recorded.
struct Box {
    std::string terminal;
    int x, y;
    float w, h;
};

// Keeps only depth-1 elements, so children of nested pseudo elements are not listed.
std::vector<Box> Children(const RecordingSchematic& rec) {
    std::vector<Box> out;
    for (const DrawnElement& e : rec.elements)
        if (e.depth == 1) out.push_back({e.terminal, e.x, e.y, e.width, e.height});
    return out;
}

// Writes each box as terminal(x,y,w,h) with a trailing space; w and h are cut to whole pixels, so
// 96.7 reads as 96.
std::string Describe(const std::vector<Box>& boxes) {
    std::string s;
    for (const Box& b : boxes)
        s += b.terminal + "(" + std::to_string(b.x) + "," + std::to_string(b.y) + "," +
             std::to_string(static_cast<int>(b.w)) + "," + std::to_string(static_cast<int>(b.h)) + ") ";
    return s;
}

// Lists the recorded line operations in order. A line drawn with pen width 5 is a junction dot and
// is written by its start point alone, as dot(x,y).
std::string Wires(const RecordingSchematic& rec) {
    std::string s;
    for (const CanvasRecordedOp& op : rec.LayoutOps()) {
        if (op.kind != 'L') continue;
        const bool dot = op.penWidth == 5;
        s += (dot ? "dot(" : "(") + std::to_string(op.x1) + "," + std::to_string(op.y1);
        if (!dot) s += ")-(" + std::to_string(op.x2) + "," + std::to_string(op.y2);
        s += ") ";
    }
    return s;
}

void ExpectConnected(const RecordingSchematic& rec, const std::string& terminal,
                     const PseudoList& pseudo, int x, int y, float w, float h,
                     const std::string& right = "右端", const std::string& left = "左端") {
    // Compares the nets read off the drawing with the nets the pseudo tree implies, both using the
    // same end labels. The terminal goes through QString only for the failure message.
    EXPECT_EQ(NetsText(DrawnNets(rec, x, y, w, h, left, right)),
              NetsText(ExpectedNets(terminal, pseudo, left, right)))
        << ToQString(terminal).toStdString();
}

}  // namespace

TEST(SchematicLayouts, SeriesBoxesInBothForms) {
    PseudoList pseudo = PseudoWithSource();
    const std::string s = AddPseudo(pseudo, "电阻1∧-电灯1∨-开关1∧", 3, 1);
    RecordingSchematic rec;
    // Three units over 288 px gives each child 96 px. Entered by ∧, the parts are laid out left to
    // right as written, with no wires of their own.
    rec.Draw(s + "∧", pseudo, 0, 0, 288, 48);
    EXPECT_EQ(Describe(Children(rec)), "电阻1∧(0,0,96,48) 电灯1∨(96,0,96,48) 开关1∧(192,0,96,48) ");
    EXPECT_EQ(Wires(rec), "");
    ExpectConnected(rec, s + "∧", pseudo, 0, 0, 288, 48);
    rec.Reset();
    // Entered by ∨, the order is reversed and each child's terminal is flipped.
    rec.Draw(s + "∨", pseudo, 0, 0, 288, 48);
    EXPECT_EQ(Describe(Children(rec)), "开关1∨(0,0,96,48) 电灯1∧(96,0,96,48) 电阻1∨(192,0,96,48) ");
    ExpectConnected(rec, s + "∨", pseudo, 0, 0, 288, 48);
    rec.Reset();
    // An entry terminal other than ∧ or ∨ records nothing at all.
    rec.Draw(s + "○", pseudo, 0, 0, 288, 48);
    EXPECT_TRUE(rec.recorder.ops.empty());
}

TEST(SchematicLayouts, ParallelBoxesWiresAndDots) {
    PseudoList pseudo = PseudoWithSource();
    const std::string p = AddPseudo(pseudo, "电阻1∧|电灯1∨", 2, 2);
    RecordingSchematic rec;
    rec.Draw(p + "∧", pseudo, 0, 0, 192, 96);
    // Each child is 24 px in from both sides, leaving room for the joining wires: 192 - 48 = 144
    // px wide, one 48 px row each.
    EXPECT_EQ(Describe(Children(rec)), "电阻1∧(24,0,144,48) 电灯1∨(24,48,144,48) ");
    // Leads run at mid-height from each edge, verticals join the children's centres at y 24 and
    // 72, and a dot marks each junction. The right lead ends at 193, one pixel past the box.
    const std::string wires = "(0,48)-(24,48) (168,48)-(193,48) (24,24)-(24,72) (168,24)-(168,72) "
                              "dot(24,48) dot(168,48) ";
    EXPECT_EQ(Wires(rec), wires);
    ExpectConnected(rec, p + "∧", pseudo, 0, 0, 192, 96);
    rec.Reset();
    rec.Draw(p + "∨", pseudo, 0, 0, 192, 96);
    EXPECT_EQ(Describe(Children(rec)), "电阻1∨(24,0,144,48) 电灯1∧(24,48,144,48) ");
    // The ∨ form flips each branch's terminal but keeps the branches in their rows, so the wires
    // stay the same.
    EXPECT_EQ(Wires(rec), wires);
    ExpectConnected(rec, p + "∨", pseudo, 0, 0, 192, 96);
    // Another entry draws the wires only.
    rec.Reset();
    rec.Draw(p + "●", pseudo, 0, 0, 192, 96);
    // With ● no child is drawn, but the wires still are.
    EXPECT_TRUE(Children(rec).empty());
    EXPECT_EQ(Wires(rec), wires);
}

TEST(SchematicLayouts, BridgeJoinsItsFourNodesInBothForms) {
    PseudoList pseudo = PseudoWithSource();
    // A: the "∧" node, B the "∨" node; 电阻5 is the bridge element.
    const std::string b = AddPseudo(pseudo, "电阻1∧#电阻2∧#电阻5∧#电阻3∨#电阻4∧", 4, 3);
    RecordingSchematic up, down;
    up.Draw(b + "∧", pseudo, 10, 20, 384, 144);
    down.Draw(b + "∨", pseudo, 10, 20, 384, 144);
    ExpectConnected(up, b + "∧", pseudo, 10, 20, 384, 144);
    ExpectConnected(down, b + "∨", pseudo, 10, 20, 384, 144);
    // The bridge element keeps its place and its "∧" entry in form ∨.
    const auto bridgeOf = [](const RecordingSchematic& rec) {
        for (const Box& c : Children(rec))
            if (c.terminal.rfind("电阻5", 0) == 0) return c;
        return Box{"", 0, 0, 0, 0};
    };
    EXPECT_EQ(bridgeOf(up).terminal, "电阻5∧");
    EXPECT_EQ(bridgeOf(down).terminal, "电阻5∧");
    EXPECT_EQ(bridgeOf(up).x, bridgeOf(down).x);
    // Half a unit of 96 px (48) plus one unit, from the box's left edge at 10, gives x 154.
    EXPECT_EQ(bridgeOf(up).x, 10 + 48 + 96);
    // The bridge element sits in the middle row at y 68, one 48 px row below the top at 20; the
    // outer four fill the top and bottom rows at x 34 and 274.
    EXPECT_EQ(Describe(Children(down)), "电阻2∨(34,20,96,48) 电阻1∨(274,20,96,48) 电阻5∧(154,68,96,48) "
                                        "电阻4∨(34,116,96,48) 电阻3∧(274,116,96,48) ");
    for (const char* suffix : {"◎", "○"}) {
        RecordingSchematic other;
        other.Draw(b + suffix, pseudo, 10, 20, 384, 144);
        EXPECT_TRUE(other.recorder.ops.empty());
    }
    // Missing parts draw nothing.
    const std::string four = AddPseudo(pseudo, "电阻1∧#电阻2∧#电阻5∧#电阻3∨", 4, 3);
    RecordingSchematic missing;
    // A bridge composition with four parts instead of five records nothing.
    missing.Draw(four + "∧", pseudo, 10, 20, 384, 144);
    EXPECT_TRUE(missing.recorder.ops.empty());
}

TEST(SchematicLayouts, ShortedElementSameForEveryEntry) {
    PseudoList pseudo = PseudoWithSource();
    const std::string s = AddPseudo(pseudo, "电灯1∧@", 1.25f, 1);
    RecordingSchematic first, second;
    first.Draw(s + "∧", pseudo, 0, 0, 120, 48);
    second.Draw(s + "∨", pseudo, 0, 0, 120, 48);
    // 1.25 units at 96 px is 120 px. The child sits 24 px in from the left, 3 px down and 42 px
    // tall, which leaves room for the return wire at y 46.
    EXPECT_EQ(Describe(Children(first)), "电灯1∧(24,3,96,42) ");
    EXPECT_EQ(Describe(Children(first)), Describe(Children(second)));
    EXPECT_EQ(Wires(first), Wires(second));
    // The lead meets the child's left end at y 24, and both ends drop to y 46, where one wire
    // joins them and shorts the child.
    EXPECT_EQ(Wires(first), "(0,24)-(24,24) (24,24)-(24,46) (120,24)-(120,46) (24,46)-(120,46) dot(24,24) ");
    ExpectConnected(first, s + "∧", pseudo, 0, 0, 120, 48);
}

TEST(SchematicLayouts, DanglingGroupEnteredFromItsFarSideIsMirrored) {
    PseudoList pseudo = PseudoWithSource();
    const std::string g = AddPseudo(pseudo, "电阻1∧&电灯1∨&电阻2∧&", 1.25f, 3);
    RecordingSchematic up, down;
    // Three unit members stack 48 px apart and share one wire on their left, fed by a lead at y
    // 72, the box's mid-height.
    up.Draw(g + "∧", pseudo, 0, 0, 120, 144);
    EXPECT_EQ(Describe(Children(up)), "电阻1∧(24,0,96,48) 电灯1∨(24,48,96,48) 电阻2∧(24,96,96,48) ");
    EXPECT_EQ(Wires(up), "(0,72)-(24,72) (24,24)-(24,120) dot(24,72) ");
    // The right end is passed as an empty name because the members' far terminals are not joined
    // in this layout.
    ExpectConnected(up, g + "∧", pseudo, 0, 0, 120, 144, "");
    down.Draw(g + "∨", pseudo, 0, 0, 120, 144);
    // Entered by ∨, the group is drawn as the left-right mirror of the ∧ form, so the end labels
    // swap sides in the check below.
    EXPECT_EQ(MirrorDifference(up, down, 0, 0, 120, 144), "");
    EXPECT_EQ(DrawnNets(down, 0, 0, 120, 144, "", "右端"),
              ExpectedNets(g + "∧", pseudo, "右端", ""));
    RecordingSchematic other;
    other.Draw(g + "◎", pseudo, 0, 0, 120, 144);
    EXPECT_TRUE(other.recorder.ops.empty());

    // The series pass may make a group the first part of a chain on its far side; the
    // chain's "∧" end is then free, and the group's shared node meets 电阻3.
    const std::string chain = AddPseudo(pseudo, g + "∨-电阻3∧", 2.25f, 3);
    RecordingSchematic rec;
    rec.Draw(chain + "∧", pseudo, 0, 0, 216, 144);
    ExpectConnected(rec, chain + "∧", pseudo, 0, 0, 216, 144, "右端", "");
    const Nets drawn = DrawnNets(rec, 0, 0, 216, 144, "", "");
    // This net must appear: the group's three members and 电阻3's ∧ terminal share one node.
    EXPECT_TRUE(drawn.count(Net{"电阻1∧", "电灯1∨", "电阻2∧", "电阻3∧"}));
}

TEST(SchematicLayouts, SourceRowWithAndWithoutSwitches) {
    PseudoList pseudo = PseudoWithSource();
    struct Case {
        const char* composition;
        const char* boxes;
    };
    const Case cases[] = {
        {"开关1∧*电源1∧*开关2∧", "开关1∧(30,30,125,48) 电源1∧(155,30,125,48) 开关2∧(280,30,125,48) "},
        {"开关1∧*电源1∧*", "开关1∧(30,30,125,48) 电源1∧(155,30,125,48) "},
        {"*电源1∧*开关2∧", "电源1∧(30,30,125,48) 开关2∧(155,30,125,48) "},
        {"*电源1∧*", "电源1∧(30,30,500,48) "},
    };
    for (const Case& c : cases) {
        // Entry 1 is the pseudo source. Its composition separates switches and source with '*',
        // and an empty side means no switch there.
        pseudo[1].composition = c.composition;
        pseudo[1].width = 4;
        for (const char* suffix : {"∧", "∨"}) {
            RecordingSchematic rec;
            // A box wider than the row needs: each item takes one unit of it.
            rec.Draw(std::string("拟电源1") + suffix, pseudo, 30, 30, 500, 48);
            // With width 4 over 500 px each item is 125 px wide, but a source with no switches
            // fills all 500 px. Both entry terminals must give the same boxes.
            EXPECT_EQ(Describe(Children(rec)), c.boxes) << ToQString(c.composition).toStdString();
        }
    }
    pseudo[1].composition = "开关1∧*电源1∧*开关2∧";
    pseudo[1].width = 3;
    RecordingSchematic rec;
    rec.Draw("拟电源1∧", pseudo, 0, 0, 288, 48);
    ExpectConnected(rec, "拟电源1∧", pseudo, 0, 0, 288, 48);
}

TEST(SchematicLayouts, NestedTreesDrawTheirCircuit) {
    // Random series-parallel trees with a bridge and a shorted element among their
    // leaves, sized as the reduction passes size them, entered by either terminal.
    std::mt19937 random(20261213);
    const char* kinds[] = {"电阻", "电灯", "开关", "电流表", "电压表", "电动机"};
    for (int round = 0; round < 40; ++round) {
        PseudoList pseudo = PseudoWithSource();
        int serial = 0;
        struct Sized {
            std::string terminal;
            float w, h;
        };
        // Builds a random tree depth first, adds each inner node to the pseudo list, and returns
        // its entry terminal and size in units.
        std::function<Sized(int)> make = [&](int depth) -> Sized {
            // Depth 3 forces a leaf. Otherwise picks 0 and 1 give a leaf, 2 gives series and 3
            // gives parallel. Pick 4 gives a shorted resistor one time in three and a series node
            // the rest.
            const int pick = depth >= 3 ? 0 : static_cast<int>(random() % 5);
            if (pick <= 1) {
                const std::string name = std::string(kinds[random() % 6]) + std::to_string(++serial);
                return {name + (random() % 2 ? "∧" : "∨"), 1, 1};
            }
            if (pick == 4 && random() % 3 == 0) {
                const std::string name = "电阻" + std::to_string(++serial);
                // A shorted leaf is 1.25 by 1, the size the shorted pass gives it.
                const std::string s = AddPseudo(pseudo, name + "∧@", 1.25f, 1);
                return {s + (random() % 2 ? "∧" : "∨"), 1.25f, 1};
            }
            const int n = 2 + static_cast<int>(random() % 2);
            std::vector<Sized> parts;
            for (int k = 0; k < n; ++k) parts.push_back(make(depth + 1));
            std::string composition;
            float w = 0, h = 0;
            const bool series = pick == 2 || pick == 4;
            for (const Sized& p : parts) {
                composition += (composition.empty() ? "" : series ? "-" : "|") + p.terminal;
                if (series) {
                    w += p.w;
                    h = std::max(h, p.h);
                } else {
                    // As the parallel pass sizes it: half a unit more for every branch.
                    w = std::max(w, p.w) + 0.5f;
                    h += p.h;
                }
            }
            const std::string e = AddPseudo(pseudo, composition, w, h);
            return {e + (random() % 2 ? "∧" : "∨"), w, h};
        };
        const Sized top = make(0);
        RecordingSchematic rec(1600, 1200);
        // One unit is drawn as 96 px across and 48 px down.
        const float width = top.w * 96, height = top.h * 48;
        rec.Draw(top.terminal, pseudo, 30, 30, width, height);
        const Nets drawn = DrawnNets(rec, 30, 30, width, height, "左端", "右端");
        const Nets expected = ExpectedNets(top.terminal, pseudo, "左端", "右端");
        ASSERT_EQ(NetsText(drawn), NetsText(expected))
            << "round " << round << " " << ToQString(top.terminal).toStdString();
    }
}

TEST(SchematicLayouts, BridgeInsideParallelAndSeries) {
    PseudoList pseudo = PseudoWithSource();
    const std::string b = AddPseudo(pseudo, "电阻1∧#电阻2∧#电阻5∧#电阻3∨#电阻4∧", 4, 3);
    // By the parallel rule, the 4 by 3 bridge beside a lamp gives max(0,4)+0.5 = 4.5, then
    // max(4.5,1)+0.5 = 5 wide, and 3 + 1 = 4 high.
    const std::string p = AddPseudo(pseudo, b + "∨|电灯1∧", 5, 4);
    // In series with two unit elements this is 1 + 5 + 1 = 7 wide and 4 high, drawn at 672 by 192
    // px.
    const std::string s = AddPseudo(pseudo, "开关1∧-" + p + "∧-电流表1∨", 7, 4);
    for (const char* suffix : {"∧", "∨"}) {
        RecordingSchematic rec;
        rec.Draw(s + suffix, pseudo, 30, 30, 672, 192);
        ExpectConnected(rec, s + suffix, pseudo, 30, 30, 672, 192);
    }
}
