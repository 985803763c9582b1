// The element call: real components with their leads and free-circuit numbers, the choice
// of layout, and malformed trees.
#include <gtest/gtest.h>

#include "app/model.h"
#include "layout_check.h"
#include "schematic/drawing/layouts.h"

namespace {

// Exercises DrawSchematicElement, mostly through RecordingSchematic::Draw. It covers the leads of
// real components and a rheostat's slider lead, free-circuit markers numbered from the attach-node
// list, the glyph table and layout choice, and malformed or cyclic trees. Each test builds a
// pseudo list from PseudoWithSource, adds composite records with AddPseudo, draws into a fresh
// recording and inspects the recorded ops or the element log. A drawn marker empties its
// attach-node entry, which tells drawn nodes from skipped ones. Rheostat mode records added here
// stay in gRheostatModes for the rest of the test.
void AddRheostatMode(const std::string& name, int mode) {
    RheostatModeRecord r;
    r.name = name;
    r.mode = mode;
    gRheostatModes.Append(r);
}

// Keeps only line ops in the order drawn, so indices 0 and 1 are a component's two leads when
// nothing is drawn before them.
std::vector<CanvasRecordedOp> Lines(const RecordingSchematic& rec) {
    std::vector<CanvasRecordedOp> out;
    for (const CanvasRecordedOp& op : rec.recorder.ops)
        if (op.kind == 'L') out.push_back(op);
    return out;
}

// Coordinates must match in the recorded direction; the same line drawn the other way round is not
// found.
bool HasLine(const RecordingSchematic& rec, int x1, int y1, int x2, int y2) {
    for (const CanvasRecordedOp& op : rec.recorder.ops)
        if (op.kind == 'L' && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) return true;
    return false;
}

// The marker ops: what was drawn after the component's symbol in grey or as the number.
struct Marker {
    // Ends of the grey tick from the lead to the circle; tick records whether one was seen, since
    // mode 1 markers have none.
    int tickX1 = 0, tickY1 = 0, tickX2 = 0, tickY2 = 0;
    bool tick = false;
    // Bounding box of the marker circle.
    int ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;
    int tx = 0, ty = 0;
    std::string number;
    // Pen colour of the circle, -1 until one is seen; the number's text colour must equal it.
    int colour = -1;
};

// Splits the recorded ops into markers. A grey line is the tick, and a grey ellipse or a black 5
// by 5 ellipse is the circle. A text starting with a digit closes the marker and starts the next.
std::vector<Marker> Markers(const RecordingSchematic& rec) {
    std::vector<Marker> out;
    Marker m;
    for (const CanvasRecordedOp& op : rec.recorder.ops) {
        if (op.kind == 'L' && op.penColour == 0xC0C0C0) {
            m.tick = true;
            m.tickX1 = op.x1, m.tickY1 = op.y1, m.tickX2 = op.x2, m.tickY2 = op.y2;
        } else if (op.kind == 'E' && (op.penColour == 0xC0C0C0 || (op.x2 - op.x1 == 5 && op.y2 - op.y1 == 5 && op.penColour == 0))) {
            m.ex1 = op.x1, m.ey1 = op.y1, m.ex2 = op.x2, m.ey2 = op.y2;
            m.colour = op.penColour;
        } else if (op.kind == 'T' && !op.text.empty() && op.text[0] >= '0' && op.text[0] <= '9') {
            m.tx = op.x1, m.ty = op.y1;
            m.number = op.text;
            EXPECT_EQ(op.textColour, m.colour);
            out.push_back(m);
            // Starting afresh keeps the tick of one marker from being credited to the next.
            m = Marker();
        }
    }
    return out;
}

}  // namespace

// In a 96 by 48 box at the origin, a resistor's leads run on the centre line y 24 from 0 to 33 and
// from 63 to 97, one pixel past the box, in a thin black pen.
TEST(SchematicElement, RealComponentLeadsAndSliderLead) {
    PseudoList pseudo = PseudoWithSource();
    {
        RecordingSchematic rec;
        rec.Draw("电阻1∧", pseudo, 0, 0, 96, 48);
        const auto lines = Lines(rec);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_TRUE(lines[0].x1 == 0 && lines[0].y1 == 24 && lines[0].x2 == 33 && lines[0].y2 == 24);
        EXPECT_TRUE(lines[1].x1 == 63 && lines[1].y1 == 24 && lines[1].x2 == 97 && lines[1].y2 == 24);
        EXPECT_EQ(lines[0].penWidth, 0);
        EXPECT_EQ(lines[0].penColour, 0);
    }
    // Mode 0 gives 变阻器1 a slider lead; 变阻器2 with mode 3 draws none.
    AddRheostatMode("变阻器1", 0);
    AddRheostatMode("变阻器2", 3);
    struct Case {
        const char* terminal;
        int flipped;
        bool slider;
        int y1, y2;
    };
    // The slider lead runs from the top edge down to 14 when flipped is 0 and from the bottom edge
    // up to 34 when it is 1. It is absent when flipped is 2.
    const Case cases[] = {
        {"变阻器1◎", 0, true, 0, 14},   {"变阻器1○", 1, true, 48, 34},
        {"变阻器1●", 2, false, 0, 0},   {"变阻器2∧", 0, false, 0, 0},
        {"变阻器3∧", 0, false, 0, 0},  // no mode record: two-terminal
    };
    for (const Case& c : cases) {
        RecordingSchematic rec;
        rec.Draw(c.terminal, pseudo, 0, 0, 96, 48, 0, c.flipped, "左");
        // With slider false both sides are false whatever is drawn, so this line checks only the
        // expected lead; the next one checks that no lead appears where none is wanted.
        EXPECT_EQ(HasLine(rec, 48, c.y1, 48, c.y2) && c.slider, c.slider) << c.terminal;
        EXPECT_EQ(HasLine(rec, 48, 0, 48, 14) || HasLine(rec, 48, 48, 48, 34), c.slider)
            << c.terminal;
    }
}

// The marker mode chooses the form. Mode 0 draws a grey tick up from the lead with a grey circle
// and the number above it. Mode 1 draws a black circle on the lead's outer end. Mode 2 draws
// nothing. The number is the node's position in the attach list, here 1.
TEST(SchematicElement, FreeCircuitMarkersOfTwoTerminalComponents) {
    PseudoList pseudo = PseudoWithSource();
    struct Case {
        const char* terminal;  // entry
        const char* node;
        int markerMode;
        int xm;                // expected anchor, -1: no marker
        bool grey;
    };
    // The grey marker's anchor is 12 or 84, an eighth of the 96-pixel width in from the edge the
    // terminal lies on; the black one sits on the lead's outer end, 0 or 96.
    const Case cases[] = {
        {"电阻1∨", "电阻1∨|", 0, 12, true},  // the entered terminal: left part of the box
        {"电阻1∧", "电阻1∨|", 0, 84, true},  // the other terminal: right part
        {"电阻1∧", "电灯2∧|电阻1∧|", 0, 12, true},
        {"电阻1∧", "电阻1∨|", 1, 96, false},
        {"电阻1∨", "电阻1∨|", 1, 0, false},
        {"电阻1∧", "电阻1∨|", 2, -1, false},  // no row of the marker table
        {"电阻1∧", "电阻10∧|", 0, -1, false},  // whole terminals compared
    };
    for (const Case& c : cases) {
        RecordingSchematic rec;
        List<std::string> attach("attachNodes");
        attach.Append(c.node);
        rec.Draw(c.terminal, pseudo, attach, 0, 0, 96, 48, c.markerMode);
        const auto markers = Markers(rec);
        if (c.xm < 0) {
            EXPECT_TRUE(markers.empty()) << c.terminal << c.node;
            // An undrawn node keeps its attach entry, so another element may still number it.
            EXPECT_EQ(attach[1], c.node);
            continue;
        }
        ASSERT_EQ(markers.size(), 1u) << c.terminal << c.node;
        const Marker& m = markers[0];
        EXPECT_EQ(m.number, "1");
        // A drawn node's entry is emptied, so the node is numbered once.
        EXPECT_TRUE(attach[1].empty());
        if (c.grey) {
            // The tick runs from y 24 up to 14, the 5-pixel circle spans 11 to 16, and the number
            // sits on the top edge, y 0. For example, xm 12 puts the circle at 10 to 15 and the
            // number at x 10.
            EXPECT_TRUE(m.tick && m.tickX1 == c.xm && m.tickY1 == 24 && m.tickX2 == c.xm && m.tickY2 == 14);
            EXPECT_TRUE(m.ex1 == c.xm - 2 && m.ey1 == 11 && m.ex2 == c.xm + 3 && m.ey2 == 16);
            EXPECT_TRUE(m.tx == c.xm - 2 && m.ty == 0);
            EXPECT_EQ(m.colour, 0xC0C0C0);
        } else {
            EXPECT_FALSE(m.tick);
            // On the lead, the circle spans 22 to 27 around y 24 and the number sits at y 10.
            EXPECT_TRUE(m.ex1 == c.xm - 2 && m.ey1 == 22 && m.ex2 == c.xm + 3 && m.ey2 == 27);
            EXPECT_TRUE(m.tx == c.xm - 2 && m.ty == 10);
            EXPECT_EQ(m.colour, 0);
        }
        // Neither the grey nor the number colour is left on the canvas.
        const Canvas& canvas = NamedCanvas("电路图画板");
        EXPECT_EQ(canvas.penColour, 0);
        EXPECT_EQ(canvas.textColour, 0);
    }
}

// Two 96-wide elements in series across 192. Numbers are attach-list positions, so the empty third
// entry leaves a gap and the last marker reads 4.
TEST(SchematicElement, EachAttachNodeNumberedOnce) {
    PseudoList pseudo = PseudoWithSource();
    const std::string series = AddPseudo(pseudo, "电阻1∧-电灯1∧-", 2, 1);
    RecordingSchematic rec;
    List<std::string> attach("attachNodes");
    attach.Append("电阻1∧|电阻1∨|");  // both terminals of one element: one marker
    attach.Append("电灯1∧|电阻1∨|");  // shared by two elements: the first drawn shows it
    attach.Append("");
    attach.Append("电灯1∨|");
    rec.Draw(series + "∧", pseudo, attach, 0, 0, 192, 48);
    const auto markers = Markers(rec);
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0].number, "1");
    EXPECT_EQ(markers[0].tickX1, 12);   // at 电阻1∧, first in the node text
    EXPECT_EQ(markers[1].number, "2");
    EXPECT_EQ(markers[1].tickX1, 84);   // drawn with 电阻1, the first element
    EXPECT_EQ(markers[2].number, "4");
    // The lamp's ∨ terminal is the right part of the second box: 96 plus 84.
    EXPECT_EQ(markers[2].tickX1, 96 + 84);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(attach[k].empty());
}

// The slider's marker runs right from x 48 at y 8, or at y 40 when flipped is 1. The ○ and ●
// markers sit at 12 or 84 depending on the side tag, going down on the left and up on the right.
TEST(SchematicElement, FreeCircuitMarkersOfThreeTerminalRheostat) {
    PseudoList pseudo = PseudoWithSource();
    AddRheostatMode("变阻器1", 0);
    struct Case {
        const char* node;
        int flipped;
        const char* side;
        bool drawn;
        int ax, ay;       // tick start
        int bx, by;       // tick end
        int tx, ty;       // number
    };
    // An empty side tag, or flipped 2 for the slider, leaves the terminal without a place, so
    // nothing is drawn. In the last case ◎ has no place and the marker goes to ○, the next
    // terminal in the node text.
    const Case cases[] = {
        {"变阻器1◎|", 0, "左", true, 48, 8, 58, 8, 63, 8},
        {"变阻器1◎|", 1, "左", true, 48, 40, 58, 40, 63, 40},
        {"变阻器1○|", 0, "左", true, 12, 24, 12, 34, 16, 26},
        {"变阻器1○|", 0, "右", true, 84, 24, 84, 14, 88, 8},
        {"变阻器1●|", 0, "左", true, 84, 24, 84, 14, 88, 8},
        {"变阻器1●|", 0, "右", true, 12, 24, 12, 34, 16, 26},
        {"变阻器1○|", 0, "", false, 0, 0, 0, 0, 0, 0},
        {"变阻器1◎|", 2, "左", false, 0, 0, 0, 0, 0, 0},
        {"变阻器1∧|", 0, "左", false, 0, 0, 0, 0, 0, 0},  // not one of its terminals
        {"变阻器1○|变阻器1◎|", 2, "左", true, 12, 24, 12, 34, 16, 26},  // next one tried
    };
    for (const Case& c : cases) {
        RecordingSchematic rec;
        List<std::string> attach("attachNodes");
        attach.Append(c.node);
        rec.Draw("变阻器1◎", pseudo, attach, 0, 0, 96, 48, 0, c.flipped, c.side);
        const auto markers = Markers(rec);
        if (!c.drawn) {
            EXPECT_TRUE(markers.empty()) << c.node << c.flipped << c.side;
            EXPECT_EQ(attach[1], c.node);
            continue;
        }
        ASSERT_EQ(markers.size(), 1u) << c.node << c.side;
        const Marker& m = markers[0];
        EXPECT_TRUE(m.tickX1 == c.ax && m.tickY1 == c.ay && m.tickX2 == c.bx && m.tickY2 == c.by)
            << c.node << c.side << " " << m.tickX1 << "," << m.tickY1 << " " << m.tickX2 << "," << m.tickY2;
        EXPECT_TRUE(m.tx == c.tx && m.ty == c.ty) << c.node << c.side << " " << m.tx << "," << m.ty;
        EXPECT_TRUE(attach[1].empty());
    }
}

// The table holds 181 distinct glyphs in a fixed order, and exactly 9 of them lay out
// three-terminal elements.
TEST(SchematicElement, GlyphTableHoldsEveryGlyphOnceInOrder) {
    const GlyphLayout* rows = GlyphLayouts();
    ASSERT_EQ(GlyphLayoutCount(), 181);
    std::set<std::string> seen;
    for (int i = 0; i < GlyphLayoutCount(); ++i) seen.insert(rows[i].glyph);
    EXPECT_EQ(seen.size(), 181u);
    EXPECT_STREQ(rows[0].glyph, "α");
    EXPECT_STREQ(rows[19].glyph, "θ");
    EXPECT_STREQ(rows[GlyphLayoutCount() - 1].glyph, "*");
    const char* lastSeven[] = {"~", "-", "|", "#", "@", "&", "*"};
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(rows[174 + i].glyph, lastSeven[i]);
    EXPECT_STREQ(rows[167].glyph, "\\");
    int threeTerminal = 0;
    for (int i = 0; i < GlyphLayoutCount(); ++i) threeTerminal += rows[i].threeTerminal;
    EXPECT_EQ(threeTerminal, 9);
}

// ChooseLayout picks the glyph that comes first in table order, wherever it sits in the text, and
// returns null when no glyph occurs.
TEST(SchematicElement, FirstGlyphOfTheOrderChoosesTheLayout) {
    // "-" comes before "|": the composition is a series whose second part holds a "|".
    EXPECT_STREQ(ChooseLayout("电阻1∧|电灯1∧-电阻2∧")->glyph, "-");
    EXPECT_STREQ(ChooseLayout("电阻1∧&")->glyph, "&");
    // α precedes - in the table, so it wins although a - is present.
    EXPECT_STREQ(ChooseLayout("拟组件2○α电阻1∧-电灯1∧")->glyph, "α");
    EXPECT_EQ(ChooseLayout("电阻1∧"), nullptr);
    // A GBK trail byte equal to "|" is no glyph: "鎈" is 0xE6 0x7C.
    EXPECT_EQ(ChooseLayout("\xE6\x7C"), nullptr);

    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "电阻1∧|电灯1∧-电阻2∧", 2, 1);
    RecordingSchematic rec;
    rec.Draw(e + "∧", pseudo, 0, 0, 192, 48);
    ASSERT_GE(rec.elements.size(), 2u);
    EXPECT_EQ(rec.elements[1].terminal, "电阻1∧|电灯1∧");  // drawn as a (nameless) part
}

// Each malformed record, entered by either suffix, must leave the canvas untouched and the attach
// entry intact.
TEST(SchematicElement, MalformedTreesDrawNothingAndNeverLoop) {
    PseudoList pseudo = PseudoWithSource();
    // A glyph of the table whose layout is not built yet, while there is one.
    std::string unbuiltGlyph;
    // Looks for a table glyph whose draw function is null; if every glyph is built, that case is
    // left out.
    for (int k = 0; k < GlyphLayoutCount() && unbuiltGlyph.empty(); ++k)
        if (!GlyphLayouts()[k].draw) unbuiltGlyph = GlyphLayouts()[k].glyph;
    const std::string unbuilt = AddPseudo(pseudo, "电阻1∧" + unbuiltGlyph + "电灯1∧", 2, 1);
    const std::string noGlyph = AddPseudo(pseudo, "电阻1∧", 1, 1);
    const std::string empty = AddPseudo(pseudo, "", 1, 1);
    // The # layout expects five parts; this composition has three.
    const std::string shortBridge = AddPseudo(pseudo, "电阻1∧#电阻2∧#电阻3∧", 2, 2);
    // Widths and heights are in units; zero or negative sizes must draw nothing.
    const std::string zeroWide = AddPseudo(pseudo, "电阻1∧-电阻2∧", 0, 1);
    const std::string zeroHigh = AddPseudo(pseudo, "电阻1∧|电阻2∧", 1, 0);
    const std::string negative = AddPseudo(pseudo, "电阻1∧|电阻2∧", -2, 1);
    std::vector<std::string> names = {noGlyph, empty, shortBridge, zeroWide, zeroHigh, negative};
    if (!unbuiltGlyph.empty()) names.push_back(unbuilt);
    for (const std::string& name : names) {
        for (const char* suffix : {"∧", "∨"}) {
            RecordingSchematic rec;
            List<std::string> attach("attachNodes");
            attach.Append("电阻1∧|");
            rec.Draw(name + suffix, pseudo, attach, 0, 0, 192, 96);
            EXPECT_TRUE(rec.recorder.ops.empty()) << name << suffix;
            EXPECT_EQ(attach[1], "电阻1∧|");
        }
    }
    // A record that contains itself, directly or through another, stops at the cycle: the
    // depth never exceeds the number of records.
    const int self = pseudo.Size() + 1;
    // self is the number AddPseudo gives this record, so record self holds record self + 1 and
    // itself. The record added next holds self twice, closing the cycle.
    const std::string a = AddPseudo(pseudo, "拟组件" + std::to_string(self + 1) + "∧|电阻1∧|拟组件" + std::to_string(self) + "∧", 1, 3);
    AddPseudo(pseudo, a + "∧-" + a + "∨", 2, 1);
    RecordingSchematic rec;
    rec.Draw(a + "∧", pseudo, 0, 0, 96, 144);
    int deepest = 0;
    for (const DrawnElement& e : rec.elements) deepest = std::max(deepest, e.depth);
    // The nesting depth stays within the record count, and no more than 12 elements are drawn.
    EXPECT_LE(deepest, pseudo.Size());
    EXPECT_LE(rec.elements.size(), 12u);
}

// A width of 4 units over 384 pixels gives 96 per unit. The parts numbered 99, 0 and x have no
// record, so each takes one unit and the fourth part starts at 288.
TEST(SchematicElement, PseudoNumbersBeyondTheListCountAsOneUnit) {
    PseudoList pseudo = PseudoWithSource();
    // "拟组件99" has no record: its size counts 1 x 1 and it is drawn as a component.
    const std::string s = AddPseudo(pseudo, "电阻1∧-拟组件99∧-拟组件0∧-拟组件x∧", 4, 1);
    RecordingSchematic rec;
    rec.Draw(s + "∧", pseudo, 0, 0, 384, 48);
    ASSERT_EQ(rec.RealElements().size(), 4u);
    EXPECT_EQ(rec.RealElements()[1].x, 96);
    EXPECT_EQ(rec.RealElements()[3].x, 288);
    EXPECT_FLOAT_EQ(rec.RealElements()[3].width, 96);
}

// Called directly: the ninth and eleventh arguments reach the element log as marker mode and
// flipped, and the side string as its side tag. Flipped 1 puts the slider lead at the bottom, from
// 48 up to 34.
TEST(SchematicElement, BuilderArgumentsMapToMarkerModeFlippedAndSideTag) {
    PseudoList pseudo = PseudoWithSource();
    AddRheostatMode("变阻器1", 0);
    RecordingSchematic rec;
    List<std::string> attach("attachNodes");
    std::string terminal = "变阻器1◎", side = "右";
    DrawSchematicElement(terminal, attach, 1, pseudo, 0, 0, 96, 48, 1, 1, 1, 1, side, 0);
    ASSERT_EQ(rec.elements.size(), 1u);
    EXPECT_EQ(rec.elements[0].markerMode, 1);
    EXPECT_EQ(rec.elements[0].flipped, 1);
    EXPECT_EQ(rec.elements[0].sideTag, "右");
    EXPECT_TRUE(HasLine(rec, 48, 48, 48, 34));
}
