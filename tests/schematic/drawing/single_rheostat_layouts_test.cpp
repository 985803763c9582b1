// Layouts of the elements built around one rheostat: boxes, wires and dots of the given
// examples, the forms that are mirrors, entries that draw nothing, and, for every pattern
// the pass builds, the drawing of its record in both forms.
#include <gtest/gtest.h>

#include <array>

#include "app/model.h"
#include "layout_check.h"
#include "platform/gbk.h"
#include "schematic/schematic_services.h"
#include "tests/schematic/single_rheostat/pattern_fixture.h"

namespace {

struct Box {
    std::string terminal;
    int x, y;
    float w, h;
    std::string side;
};

std::vector<Box> Children(const RecordingSchematic& rec) {
    std::vector<Box> out;
    for (const DrawnElement& e : rec.elements)
        if (e.depth == 1) out.push_back({e.terminal, e.x, e.y, e.width, e.height, e.sideTag});
    return out;
}

std::string Describe(const std::vector<Box>& boxes) {
    std::string s;
    for (const Box& b : boxes)
        s += b.terminal + "(" + std::to_string(b.x) + "," + std::to_string(b.y) + "," +
             std::to_string(static_cast<int>(b.w)) + "," + std::to_string(static_cast<int>(b.h)) +
             ")" + b.side + " ";
    return s;
}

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

// A wire drawn either way round, or a dot.
bool HasWire(const RecordingSchematic& rec, int x1, int y1, int x2, int y2) {
    for (const CanvasRecordedOp& op : rec.LayoutOps()) {
        if (op.kind != 'L' || op.penWidth == 5) continue;
        if ((op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) ||
            (op.x1 == x2 && op.y1 == y2 && op.x2 == x1 && op.y2 == y1))
            return true;
    }
    return false;
}
bool HasDot(const RecordingSchematic& rec, int x, int y) {
    for (const CanvasRecordedOp& op : rec.LayoutOps())
        if (op.kind == 'L' && op.penWidth == 5 && op.x1 == x && op.y1 == y) return true;
    return false;
}
// A chain of wires through the points.
bool HasChain(const RecordingSchematic& rec, std::initializer_list<std::pair<int, int>> points) {
    const std::pair<int, int>* previous = nullptr;
    for (const auto& p : points) {
        if (previous && !HasWire(rec, previous->first, previous->second, p.first, p.second))
            return false;
        previous = &p;
    }
    return true;
}

class SingleRheostatLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        gRheostatModes.Clear();
        gRheostatModes.Append(RheostatModeRecord{"变阻器1", 0});
    }
    void TearDown() override { gRheostatModes.Clear(); }
};

}  // namespace

TEST_F(SingleRheostatLayouts, SliderLoopExample) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "变阻器1◎α电阻1∧", 2.75f, 1.25f, "右");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 30, 30, 264, 60);
    EXPECT_EQ(Describe(Children(up)), "变阻器1◎(78,36,96,48)右 电阻1∧(174,36,96,48) ");
    EXPECT_EQ(Wires(up), "(30,60)-(54,60) (54,60)-(54,33) (54,33)-(126,33) (126,33)-(126,36) "
                         "(78,60)-(78,87) (78,87)-(270,87) (270,87)-(270,60) (270,60)-(294,60) "
                         "dot(270,60) (29,60)-(30,60) (294,60)-(295,60) ");
    down.Draw(e + "∨", pseudo, 30, 30, 264, 60);
    EXPECT_EQ(Describe(Children(down)), "电阻1∨(54,36,96,48) 变阻器1◎(150,36,96,48)左 ");
    EXPECT_TRUE(HasChain(down, {{30, 60}, {54, 60}, {54, 87}, {246, 87}, {246, 60}}));
    EXPECT_TRUE(HasChain(down, {{294, 60}, {270, 60}, {270, 33}, {198, 33}, {198, 36}}));
    EXPECT_TRUE(HasDot(down, 54, 60));
    EXPECT_EQ(MirrorDifference(up, down, 30, 30, 264, 60), "");
}

TEST_F(SingleRheostatLayouts, SectionBridgedAndTwoNeighboursExamples) {
    PseudoList pseudo = PseudoWithSource();
    const std::string g = AddPseudo(pseudo, "变阻器1●γ电阻1∧", 2.25f, 1.25f, "右");
    RecordingSchematic rec;
    rec.Draw(g + "∧", pseudo, 30, 30, 216, 60);
    EXPECT_EQ(Describe(Children(rec)), "变阻器1●(30,36,96,48)右 电阻1∧(126,36,96,48) ");
    EXPECT_TRUE(HasChain(rec, {{222, 60}, {222, 33}, {78, 33}, {78, 36}}));
    EXPECT_TRUE(HasWire(rec, 222, 60, 246, 60));
    EXPECT_TRUE(HasDot(rec, 222, 60));
    // Nothing but the end pixel joins P1's own left end, the element's left end.
    for (const CanvasRecordedOp& op : rec.LayoutOps())
        EXPECT_FALSE((op.x1 == 30 || op.x2 == 30) && std::abs(op.x1 - op.x2) > 1) << Wires(rec);

    const std::string z = AddPseudo(pseudo, "变阻器1●ζ电阻2∧ζ电阻1∧", 2.5f, 2.0f, "右");
    rec.Reset();
    rec.Draw(z + "∧", pseudo, 30, 30, 240, 96);
    EXPECT_EQ(Describe(Children(rec)),
              "变阻器1●(54,78,96,48)右 电阻1∧(150,30,96,48) 电阻2∧(150,78,96,48) ");
    EXPECT_TRUE(HasWire(rec, 246, 54, 246, 102));
    EXPECT_TRUE(HasDot(rec, 246, 78));
}

// A wire leaving a part's right end starts a pixel inside it: (149, 54) where the bare
// coordinates give (150, 54).
TEST_F(SingleRheostatLayouts, SliderForkExamples) {
    PseudoList pseudo = PseudoWithSource();
    const std::string star = AddPseudo(pseudo, "变阻器1○☆电阻1∨☆电灯1∨", 3.5f, 2.0f, "左");
    RecordingSchematic rec;
    rec.Draw(star + "∧", pseudo, 30, 30, 336, 96);
    EXPECT_EQ(Describe(Children(rec)),
              "电阻1∨(54,30,96,48) 变阻器1○(150,78,96,48)左 电灯1∨(246,30,96,48) ");
    for (auto [x1, y1, x2, y2] : std::vector<std::array<int, 4>>{
             {30, 78, 54, 78}, {367, 78, 342, 78}, {54, 54, 54, 102}, {342, 54, 342, 102},
             {149, 54, 246, 54}, {54, 102, 150, 102}, {342, 102, 246, 102}, {198, 54, 198, 78}})
        EXPECT_TRUE(HasWire(rec, x1, y1, x2, y2)) << x1 << "," << y1 << " " << Wires(rec);
    EXPECT_TRUE(HasDot(rec, 54, 78) && HasDot(rec, 342, 78) && HasDot(rec, 198, 54));

    // A wide neighbour widens its whole column.
    const std::string wide = AddPseudo(pseudo, "电阻8∧-电阻9∧", 2.0f, 1.0f, "-");
    const std::string tri = AddPseudo(pseudo, "变阻器1○△" + wide + "∨△电灯1∨△电灯2∨", 4.5f, 2.0f, "左");
    rec.Reset();
    rec.Draw(tri + "∧", pseudo, 30, 30, 432, 96);
    EXPECT_EQ(Describe(Children(rec)), "电灯1∨(54,30,192,48) " + wide +
                                           "∨(54,78,192,48) 变阻器1○(246,78,96,48)左 电灯2∨(342,30,96,48) ");
    EXPECT_TRUE(HasWire(rec, 245, 54, 342, 54));
    EXPECT_TRUE(HasWire(rec, 294, 54, 294, 78));
    EXPECT_TRUE(HasDot(rec, 294, 54));
}

TEST_F(SingleRheostatLayouts, BeyondSliderFormsKeepTheSliderNeighbour) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "变阻器1○★电阻1∨★电阻2∨★电阻3∧", 4.5f, 3.0f, "左");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 30, 30, 432, 144);
    down.Draw(e + "∨", pseudo, 30, 30, 432, 144);
    EXPECT_EQ(Describe(Children(up)), "电阻2∨(54,30,96,48) 电阻1∨(150,78,96,48) "
                                      "变阻器1○(246,126,96,48)左 电阻3∧(342,30,96,48) ");
    EXPECT_EQ(Describe(Children(down)), "电阻3∨(54,30,96,48) 电阻1∨(150,78,96,48) "
                                        "变阻器1○(246,126,96,48)右 电阻2∧(342,30,96,48) ");
    for (const RecordingSchematic* rec : {&up, &down}) {
        EXPECT_TRUE(HasWire(*rec, 149, 54, 342, 54));
        EXPECT_TRUE(HasWire(*rec, 150, 54, 150, 102));
        EXPECT_TRUE(HasChain(*rec, {{246, 102}, {294, 102}, {294, 126}}));
        EXPECT_TRUE(HasWire(*rec, 54, 150, 246, 150));
        EXPECT_TRUE(HasWire(*rec, 438, 150, 342, 150));
    }
}

TEST_F(SingleRheostatLayouts, CoilEndForkExamples) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "变阻器1●≮电灯1∧≮电阻1∧", 2.5f, 2.125f, "右");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 30, 30, 240, 102);
    EXPECT_EQ(Describe(Children(up)),
              "变阻器1●(54,36,96,48)右 电灯1∧(54,84,96,48) 电阻1∧(150,84,96,48) ");
    EXPECT_TRUE(HasWire(up, 54, 60, 54, 108) && HasWire(up, 246, 36, 246, 108));
    EXPECT_TRUE(HasWire(up, 102, 36, 246, 36) && HasWire(up, 150, 60, 150, 108));
    EXPECT_TRUE(HasDot(up, 54, 81) && HasDot(up, 246, 81) && HasDot(up, 150, 108));
    down.Draw(e + "∨", pseudo, 30, 30, 240, 102);
    EXPECT_EQ(Describe(Children(down)),
              "电阻1∨(54,84,96,48) 变阻器1●(150,36,96,48)左 电灯1∨(150,84,96,48) ");
    EXPECT_TRUE(HasWire(down, 54, 36, 54, 108) && HasWire(down, 246, 60, 246, 108));
    EXPECT_TRUE(HasWire(down, 54, 36, 198, 36) && HasWire(down, 150, 60, 150, 108));
    EXPECT_TRUE(HasDot(down, 54, 81) && HasDot(down, 246, 81) && HasDot(down, 150, 108));

    // The side vertical starts at the element's end or at the rheostat's row, whichever
    // is higher, and its dot stands at the other.
    struct Side {
        const char* what;
        float oHeight;  // the slider neighbour's height in units
        float H;
        int x, from, to, dot;  // the vertical in form ∧ and its dot's y
    };
    for (const Side& s : {Side{"tall O", 3.0f, 240, 54, 150, 246, 198},
                          Side{"unit O", 1.0f, 144, 54, 102, 150, 102}}) {
        SCOPED_TRACE(s.what);
        const std::string o = AddPseudo(pseudo, "电阻8∧-电阻9∧", 1.0f, s.oHeight, "-");
        const std::string p = AddPseudo(pseudo, "变阻器1●∝" + o + "∧∝电灯1∧∝电阻1∧", 2.5f, s.H / 48, "右");
        RecordingSchematic a, b;
        a.Draw(p + "∧", pseudo, 30, 30, 240, s.H);
        EXPECT_TRUE(HasWire(a, s.x, s.from, s.x, s.to)) << Wires(a);
        EXPECT_TRUE(HasDot(a, s.x, s.dot));
        b.Draw(p + "∨", pseudo, 30, 30, 240, s.H);
        EXPECT_TRUE(HasWire(b, 300 - s.x, s.from, 300 - s.x, s.to)) << Wires(b);
        EXPECT_TRUE(HasDot(b, 300 - s.x, s.dot));
    }
    // The middle row's middle above M: the vertical runs from P2's left end through M.
    const std::string tallE = AddPseudo(pseudo, "电阻8∧-电阻9∧", 1.0f, 1.5f, "-");
    const std::string c = AddPseudo(pseudo, "变阻器1●≌电阻3∨≌电阻1∧≌" + tallE + "∨≌电阻2∧", 3.5f, 3.5f, "右");
    RecordingSchematic twoN;
    twoN.Draw(c + "∧", pseudo, 30, 30, 336, 168);
    EXPECT_TRUE(HasWire(twoN, 54, 102, 54, 162)) << Wires(twoN);
    EXPECT_TRUE(HasDot(twoN, 54, 114));
}

TEST_F(SingleRheostatLayouts, BeyondCoilEndExamples) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "变阻器1●≯电阻1∨≯电阻2∨≯电灯1∧", 3.5f, 3.125f, "右");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 30, 30, 336, 150);
    EXPECT_EQ(Describe(Children(up)), "电阻2∨(54,132,96,48) 电阻1∨(150,84,96,48) "
                                      "变阻器1●(150,36,96,48)右 电灯1∧(246,132,96,48) ");
    for (auto [x1, y1, x2, y2] : std::vector<std::array<int, 4>>{
             {54, 60, 54, 156}, {342, 36, 342, 156}, {54, 60, 150, 60}, {342, 36, 198, 36},
             {246, 60, 246, 108}, {150, 108, 150, 156}, {150, 156, 246, 156}})
        EXPECT_TRUE(HasWire(up, x1, y1, x2, y2)) << x1 << "," << y1 << " " << Wires(up);
    EXPECT_TRUE(HasDot(up, 54, 105) && HasDot(up, 342, 105) && HasDot(up, 150, 156));
    down.Draw(e + "∨", pseudo, 30, 30, 336, 150);
    EXPECT_EQ(Describe(Children(down)), "电灯1∨(54,132,96,48) 电阻1∧(150,84,96,48) "
                                        "变阻器1●(150,36,96,48)左 电阻2∧(246,132,96,48) ");
    EXPECT_TRUE(HasDot(down, 246, 156));

    const std::string inf = AddPseudo(pseudo, "变阻器1●∞电阻1∨∞电阻3∧∞电阻2∨∞电灯1∧", 3.5f, 4.0f, "右");
    RecordingSchematic rec;
    rec.Draw(inf + "∧", pseudo, 30, 30, 336, 192);
    EXPECT_TRUE(HasWire(rec, 54, 102, 54, 198)) << Wires(rec);
    EXPECT_TRUE(HasDot(rec, 54, 126));
    EXPECT_TRUE(HasChain(rec, {{150, 150}, {150, 198}, {246, 198}}));
}

// Entered by a three-terminal suffix, "α" "γ" "β" "ζ" draw nothing and the others their
// two leads only; too few parts, or a part naming a pseudo element without a record, draw
// nothing at all.
TEST_F(SingleRheostatLayouts, EntriesAndPartsThatDrawNothing) {
    PseudoList pseudo = PseudoWithSource();
    struct Case {
        const char* composition;
        float w, h;
        bool leads;
    };
    const Case cases[] = {
        {"变阻器1◎α电阻1∧", 2.75f, 1.25f, false},        {"变阻器1●γ电阻1∧", 2.25f, 1.25f, false},
        {"变阻器1◎β电阻1∨β电阻2∧", 3.75f, 1.25f, false}, {"变阻器1●ζ电阻2∧ζ电阻1∧", 2.5f, 2.0f, false},
        {"变阻器1○ε电阻1∧", 2.5f, 2.0f, true},           {"变阻器1○☆电阻1∨☆电灯1∨", 3.5f, 2.0f, true},
        {"变阻器1○★电阻1∨★电阻2∨★电阻3∧", 4.5f, 3.0f, true},
        {"变阻器1●≮电灯1∧≮电阻1∧", 2.5f, 2.125f, true},
        {"变阻器1●∽电阻1∨∽电阻3∨∽电阻4∧∽电阻2∨∽电灯1∧", 3.5f, 4.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToQString(c.composition).toStdString());
        const std::string e = AddPseudo(pseudo, c.composition, c.w, c.h, "右");
        for (const char* suffix : {"◎", "○", "●"}) {
            RecordingSchematic rec;
            rec.Draw(e + suffix, pseudo, 30, 30, c.w * 96, c.h * 48);
            EXPECT_TRUE(Children(rec).empty());
            const int x2 = static_cast<int>(30 + c.w * 96);
            if (c.leads) {
                EXPECT_EQ(rec.LayoutOps().size(), 2u) << Wires(rec);
                EXPECT_TRUE(HasWire(rec, 30, static_cast<int>(30 + c.h * 24), 54, static_cast<int>(30 + c.h * 24)));
                EXPECT_TRUE(HasWire(rec, x2 + 1, static_cast<int>(30 + c.h * 24), x2 - 24, static_cast<int>(30 + c.h * 24)));
            } else {
                EXPECT_TRUE(rec.recorder.ops.empty()) << Wires(rec);
            }
        }
    }
    for (const char* composition : {"变阻器1○☆电阻1∨", "变阻器1◎β电阻1∨", "变阻器1◎α拟组件99∧",
                                    "变阻器1○☆拟组件77∨☆电灯1∨"}) {
        SCOPED_TRACE(ToQString(composition).toStdString());
        const std::string e = AddPseudo(pseudo, composition, 3.5f, 2.0f, "左");
        for (const char* suffix : {"∧", "∨"}) {
            RecordingSchematic rec;
            rec.Draw(e + suffix, pseudo, 30, 30, 336, 96);
            EXPECT_TRUE(rec.recorder.ops.empty()) << Wires(rec);
        }
    }
}

// Every pattern the pass builds, drawn at unit and at mixed sizes, in boxes of the
// builder's own units and stretched so that a unit is not a whole number of pixels: in
// both forms the drawing joins what the pattern joins, the parts stay in the box, the
// slider lead meets its wire to the pixel, and a form defined as a mirror equals form ∧
// mirrored.
TEST_F(SingleRheostatLayouts, EveryPatternDrawnInBothForms) {
    // Parts that fill their boxes: resistors in parallel or in series; and W two rheostats
    // in tandem, whose layout is no mirror of itself.
    const PatternSizes mixed{{{"O", {1.5f, 2.0f}}, {"P", {2.0f, 1.0f}}, {"Q", {1.5f, 3.0f}},
                              {"R", {3.0f, 1.0f}}, {"S", {1.5f, 2.0f}}}};
    const PatternSizes tandem = [&] {
        PatternSizes t = mixed;
        t.of["W"] = {2.5f, 2.25f};
        return t;
    }();
    for (const char* rheostat : {"变阻器40", "变阻器41"})
        gRheostatModes.Append(RheostatModeRecord{rheostat, 0});
    struct Units {
        float u, v;
    };
    const Units units[] = {{96, 48}, {107.3f, 53.65f}, {101.7f, 48}, {99.5f, 47.3f}};
    int count = 0;
    const NeighbourPattern* rows = NeighbourPatterns(&count);
    for (int i = 0; i < count; ++i) {
        const NeighbourPattern& row = rows[i];
        const PatternSizes unitSizes;
        for (const PatternSizes* sizes : {&unitSizes, &mixed, &tandem})
            for (const Units& unit : units) {
                const bool stretched = unit.u != 96;
                SCOPED_TRACE("case " + std::to_string(row.caseNumber) +
                             (sizes == &unitSizes ? " unit" : sizes == &mixed ? " mixed" : " tandem") +
                             " at " + std::to_string(unit.u));
                PatternFixture f = BuildPatternFixture(row, false, *sizes);
                ASSERT_TRUE(f.ok);
                ReduceRheostatNeighbourPatterns(f.nodes, f.pseudo, f.counter);
                const PseudoElement& rec = f.pseudo.Last();
                const float W = rec.width * unit.u, H = rec.height * unit.v;
                RecordingSchematic up, down;
                up.Draw(rec.name + "∧", f.pseudo, 30, 30, W, H);
                down.Draw(rec.name + "∨", f.pseudo, 30, 30, W, H);
                for (const RecordingSchematic* r : {&up, &down}) {
                    // Every child box lies inside the element's box.
                    const std::vector<Box> children = Children(*r);
                    EXPECT_FALSE(children.empty());
                    for (const Box& b : children) {
                        EXPECT_GE(b.x, 30 - 1);
                        EXPECT_GE(b.y, 30 - 1);
                        EXPECT_LE(b.x + b.w, 30 + W + 1) << Describe(children);
                        EXPECT_LE(b.y + b.h, 30 + H + 1) << Describe(children);
                    }
                    EXPECT_EQ(UnmetSliderLeads(*r), std::vector<std::string>());
                }
                // The nets drawn are the nets of the circuit the record stands for.
                EXPECT_EQ(NetsText(DrawnNets(up, 30, 30, W, H, "左端", "右端")),
                          NetsText(ExpectedNets(rec.name + "∧", f.pseudo, "左端", "右端")));
                EXPECT_EQ(NetsText(DrawnNets(down, 30, 30, W, H, "左端", "右端")),
                          NetsText(ExpectedNets(rec.name + "∨", f.pseudo, "左端", "右端")));
                const bool ownFormDown = ContainsText(rec.composition, "★") ||
                                         ContainsText(rec.composition, "▲") ||
                                         ContainsText(rec.composition, "◆");
                // In a stretched box each form truncates P1's box, and the slider wires
                // follow it, on its own side: the two forms may differ by two pixels there.
                if (!ownFormDown && !stretched && sizes != &tandem) {
                    EXPECT_EQ(MirrorDifference(up, down, 30, 30, W, H), "");
                }
            }
    }
}
