// The checkers themselves: three-terminal leaves and whole diagrams read as they are drawn.
#include <gtest/gtest.h>

#include "app/model.h"
#include "layout_check.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

void Potentiometer(const char* name) {
    RheostatModeRecord r;
    r.name = name;
    r.mode = 0;
    gRheostatModes.Append(r);
}

}  // namespace

TEST(LayoutCheck, ThreeTerminalLeafInEveryForm) {
    Potentiometer("变阻器1");
    PseudoList pseudo = PseudoWithSource();
    for (int flipped : {0, 1})
        for (const char* side : {"左", "右"}) {
            SCOPED_TRACE(std::string(flipped ? "flipped " : "upright ") + (side[0] ? "side" : ""));
            RecordingSchematic rec;
            rec.Draw("变阻器1○", pseudo, 40, 40, 96, 48, 0, flipped, side);
            const Nets drawn = DrawnNets3(rec, 40, 40, 96, 48, flipped, side, "C", "S", "D");
            EXPECT_EQ(NetsText(drawn), NetsText(ExpectedNets3("变阻器1", pseudo, "C", "S", "D")));
            // Read with the other side tag, the coil ends trade places.
            const Nets wrong = DrawnNets3(rec, 40, 40, 96, 48, flipped,
                                          std::string(side) == "左" ? "右" : "左", "C", "S", "D");
            EXPECT_NE(NetsText(wrong), NetsText(drawn));
        }
}

TEST(LayoutCheck, BasicGlyphsNeedNoRegistration) {
    // A series row entered by its "∨" end: the last part stands at the left label.
    PseudoList pseudo = PseudoWithSource();
    const std::string s = AddPseudo(pseudo, "电灯1∧-电阻1∨", 2, 1);
    const Nets nets = ExpectedNets(s + "∨", pseudo, "L", "R");
    EXPECT_EQ(NetsText(nets), NetsText(Nets{{"L", "电阻1∧"}, {"电阻1∨", "电灯1∨"}, {"电灯1∧", "R"}}));
}

TEST(LayoutCheck, WiresJoinWhereTheirPixelsMeet) {
    RecordingSchematic rec;
    Canvas& c = NamedCanvas("电路图画板");
    CanvasDrawLine(c, 100, 50, 100, 150);  // a bus
    CanvasDrawLine(c, 60, 80, 99, 80);     // stops next to it: touches on the screen
    CanvasDrawLine(c, 60, 120, 98, 120);   // a pixel of white between: apart
    CanvasDrawLine(c, 80, 60, 120, 60);    // crosses it without a dot: apart
    CanvasDrawLine(c, 200, 50, 250, 50);   // a step of one pixel: one line on the screen
    CanvasDrawLine(c, 251, 51, 300, 51);
    CanvasDrawLine(c, 200, 80, 250, 80);   // a pixel of white between their ends: apart
    CanvasDrawLine(c, 252, 80, 300, 80);
    const Nets nets = DrawnNetsAt(rec, {{"bus", 100, 150}, {"near", 60, 80}, {"gap", 60, 120},
                                        {"cross", 80, 60}, {"stepL", 200, 50}, {"stepR", 300, 51},
                                        {"gapL", 200, 80}, {"gapR", 300, 80}});
    EXPECT_EQ(nets, (Nets{{"bus", "near"}, {"gap"}, {"cross"}, {"stepL", "stepR"}, {"gapL"},
                          {"gapR"}}));
}

TEST(LayoutCheck, SliderLeadsJoinOnlyWhereTheyAreMetExactly) {
    Potentiometer("变阻器1");
    PseudoList pseudo = PseudoWithSource();
    struct Case {
        const char* what;
        int x1, y1, x2, y2;  // the wire drawn to the slider lead, which ends at (88, 40)
        bool met;
    };
    const Case cases[] = {
        {"down onto its end", 88, 10, 88, 40, true},
        {"along the box's edge through its end", 60, 40, 120, 40, true},
        {"down a pixel beside it", 89, 10, 89, 40, false},
        {"along the edge, stopping a pixel short", 60, 40, 87, 40, false},
        {"down, stopping a pixel above it", 88, 10, 88, 39, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSchematic rec;
        rec.Draw("变阻器1○", pseudo, 40, 40, 96, 48, 0, 0, "左");
        CanvasDrawLine(NamedCanvas("电路图画板"), c.x1, c.y1, c.x2, c.y2);
        const Nets nets = DrawnNetsAt(rec, {{"wire", c.x1, c.y1}});
        EXPECT_EQ(nets.count(Net{"wire", "变阻器1◎"}) == 1, c.met) << NetsText(nets);
        EXPECT_EQ(UnmetSliderLeads(rec).empty(), c.met);
    }
}

TEST(LayoutCheck, WholeDiagramOfSeriesAndParallel) {
    Place("电源1");
    Place("开关1");
    Place("电灯1");
    Place("电阻1");
    Place("电流表1");
    Wires({{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∧", "电阻1∧"},
           {"电灯1∨", "电阻1∨"}, {"电阻1∨", "电流表1∧"}, {"电流表1∨", "电源1∨"}});
    const DiagramCheck check = CheckWholeDiagram();
    ASSERT_TRUE(check.drawn);
    EXPECT_FALSE(check.freeCircuits);
    EXPECT_EQ(NetsText(check.drawnNets), NetsText(check.wiredNets));
    EXPECT_EQ(check.wiredNets.size(), 4u);
    EXPECT_TRUE(check.wiredNets.count(Net{"电灯1∨", "电阻1∨", "电流表1∧"}));
}

TEST(LayoutCheck, WholeDiagramSeesAMissingJoin) {
    // The same drawing compared with a circuit that joins one more pair of terminals.
    Place("电源1");
    Place("电灯1");
    Place("电阻1");
    Wires({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
    DiagramCheck check = CheckWholeDiagram();
    ASSERT_TRUE(check.drawn);
    EXPECT_EQ(check.drawnNets, check.wiredNets);
    Nets joined;
    for (Net n : check.wiredNets) {
        if (n.count("电灯1∨")) n.insert("电源1∨");
        if (!n.count("电源1∨") || n.count("电灯1∨")) joined.insert(n);
    }
    EXPECT_NE(check.drawnNets, joined);
}
