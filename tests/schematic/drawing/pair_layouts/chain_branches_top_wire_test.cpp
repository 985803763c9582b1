// Rheostat-pair layouts with coil-end terminals, entered at a slider, in two rows, in a
// staircase and with a top wire: the pictures their examples give, every glyph in both
// forms at unit and unequal sizes, the forms that are mirrors, and malformed input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "app/model.h"
#include "app/model_queries.h"
#include "schematic/drawing/layout_check.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "schematic/drawing/layouts.h"
#include "schematic/drawing/pair_layouts/layouts.h"

namespace {

// The glyph a routine draws, as the glyph table spells it.
std::string GlyphOf(LayoutRoutine routine) {
    // Walks the glyph table in order and returns the glyph of the first row whose draw routine is
    // `routine`; GlyphTableNamesEachRoutineOnce checks that there is exactly one such row for each
    // pair routine.
    for (int i = 0; i < GlyphLayoutCount(); ++i)
        if (GlyphLayouts()[i].draw == routine) return GlyphLayouts()[i].glyph;
    // No row draws the routine. Callers compare or join with this empty glyph as it stands.
    return std::string();
}

// Passes the text through ToQString so that failure messages show the Chinese names readably.
std::string Readable(const std::string& text) { return ToQString(text).toStdString(); }

// Registers rheostats 1 to 8 in the global gRheostatModes list with mode 0. Names already present
// are skipped, so each Drawing can call it without piling up duplicates in a list that outlives
// single tests.
void EnsureRheostats() {
    for (int k = 1; k <= 8; ++k) {
        const std::string name = "变阻器" + std::to_string(k);
        bool known = false;
        // The scan does not stop at a match; `known` stays true once any record has the name.
        for (const RheostatModeRecord& r : gRheostatModes) known = known || r.name == name;
        if (known) continue;
        RheostatModeRecord r;
        r.name = name;
        r.mode = 0;
        gRheostatModes.Append(r);
    }
}

// Puts the glyph before every part but the first. For example {"a", "b", "c"} gives "a", glyph,
// "b", glyph, "c". An empty part still gets its separator, which is how the malformed cases below
// build a composition that starts or ends at the glyph.
std::string Join(const std::vector<std::string>& parts, const std::string& glyph) {
    std::string out;
    for (size_t k = 0; k < parts.size(); ++k) out += (k ? glyph : "") + parts[k];
    return out;
}

// The children drawn directly by the element, as "text(x,y,w,h)" with " f" when flipped
// and the side tag when there is one.
std::string Children(const RecordingSchematic& rec) {
    // Only depth-1 elements are listed, so parts nested inside a group do not appear. Widths and
    // heights are truncated to whole pixels, and each entry ends in "; ", which is why every
    // expected string ends that way.
    std::string s;
    for (const DrawnElement& e : rec.elements) {
        if (e.depth != 1) continue;
        s += e.terminal + "(" + std::to_string(e.x) + "," + std::to_string(e.y) + "," +
             std::to_string(static_cast<int>(e.width)) + "," +
             std::to_string(static_cast<int>(e.height)) + ")";
        if (e.flipped) s += " f";
        if (!e.sideTag.empty()) s += " " + e.sideTag;
        s += "; ";
    }
    return s;
}

// A recorded straight line, in whole pixels, with its two ends as the recorder gave them.
struct Segment {
    int x1, y1, x2, y2;
};

// Wires are the line ops drawn with pen width 0, the pen that Wire sets in the kit test. Only the
// element's own layout ops are taken, through LayoutOps.
std::vector<Segment> Wires(const RecordingSchematic& rec) {
    std::vector<Segment> out;
    for (const CanvasRecordedOp& op : rec.LayoutOps())
        if (op.kind == 'L' && op.penWidth == 0) out.push_back({op.x1, op.y1, op.x2, op.y2});
    return out;
}

// Junction dots are recorded as line ops with pen width 5, the pen that Dot sets. Only the start
// point of each is kept, so a dot is compared as a single (x, y).
std::vector<std::pair<int, int>> Dots(const RecordingSchematic& rec) {
    std::vector<std::pair<int, int>> out;
    for (const CanvasRecordedOp& op : rec.LayoutOps())
        if (op.kind == 'L' && op.penWidth == 5) out.emplace_back(op.x1, op.y1);
    return out;
}

// Empty when every segment of the polyline was drawn as one wire (either way round).
std::string MissingWires(const RecordingSchematic& rec, std::initializer_list<std::pair<int, int>> points) {
    // Each pair of consecutive points must match one recorded wire exactly, in either direction. A
    // segment drawn as two shorter wires, or drawn longer, is reported missing. A single point
    // yields no segment and so an empty result.
    const std::vector<Segment> wires = Wires(rec);
    std::string missing;
    // Points into the initializer_list, whose elements live for the whole call, so the pointer to
    // the previous point stays valid.
    const std::pair<int, int>* previous = nullptr;
    for (const auto& p : points) {
        if (previous) {
            const int x1 = previous->first, y1 = previous->second, x2 = p.first, y2 = p.second;
            const bool found = std::any_of(wires.begin(), wires.end(), [&](const Segment& s) {
                return (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2) ||
                       (s.x1 == x2 && s.y1 == y2 && s.x2 == x1 && s.y2 == y1);
            });
            // Each missing segment is appended as "(x1,y1)-(x2,y2) ", so a message names every gap
            // at once.
            if (!found)
                missing += "(" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" +
                           std::to_string(x2) + "," + std::to_string(y2) + ") ";
        }
        previous = &p;
    }
    return missing;
}

// A fresh pseudo list with its source record for each test or case. The constructor makes sure the
// rheostat names the parts use are registered before anything is drawn.
struct Drawing {
    PseudoList pseudo = PseudoWithSource();
    Drawing() { EnsureRheostats(); }
    // A pair element of `routine`'s glyph; returns its name.
    std::string Pair(LayoutRoutine routine, const std::vector<std::string>& parts, float w,
                     float h, const std::string& tag) {
        // Joins the parts with the routine's glyph and records the element at the given size in
        // units and side tag. Callers append "∧" or "∨" to the returned name to pick the form.
        return AddPseudo(pseudo, Join(parts, GlyphOf(routine)), w, h, tag);
    }
};

}  // namespace

// For each routine, counts the table rows that draw it and records where the last one stands. Each
// routine must own exactly one row, none marked three-terminal, and stand at its offset from the
// first routine's row. For example TopEm, TopEn and TopO sit at +27, +28 and +29, TopEr at +31,
// TopEs at +32, TopU at +34 and TopHa at +36. Rows +30, +33 and +35 therefore belong to other
// glyphs.
TEST(PairLayoutsFirst, GlyphTableNamesEachRoutineOnce) {
    const LayoutRoutine routines[] = {
        LayoutPairTheta, LayoutPairMu, LayoutPairNu, LayoutPairSigma, LayoutPairIota,
        LayoutPairXi, LayoutPairTau, LayoutPairEta, LayoutPairLambda, LayoutPairRho,
        LayoutPairKappa, LayoutPairPi, LayoutPairOmicron, LayoutPairUpsilon, LayoutPairRowsA,
        LayoutPairRowsBe, LayoutPairRowsVe, LayoutPairRowsGhe, LayoutPairRowsDe,
        LayoutPairRowsIe, LayoutPairStairYo, LayoutPairStairZhe, LayoutPairStairZe,
        LayoutPairStairI, LayoutPairStairShortI, LayoutPairStairKa, LayoutPairStairEl,
        LayoutPairTopEm, LayoutPairTopEn, LayoutPairTopO, LayoutPairTopEr, LayoutPairTopEs,
        LayoutPairTopU, LayoutPairTopHa};
    // Where each stands in the search order after the first: one after the other, except
    // that glyphs of another group stand between the top-wire glyphs.
    const int offsets[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                           17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 34, 36};
    // Keeps the two arrays in step: adding a routine without its offset fails to compile.
    static_assert(std::size(offsets) == std::size(routines));
    // The row of the first routine, against which every later routine's offset is measured.
    int first = -1;
    for (size_t k = 0; k < std::size(routines); ++k) {
        // `at` keeps the last matching row; a routine with more than one row fails on `rows`
        // anyway.
        int rows = 0, at = -1;
        for (int i = 0; i < GlyphLayoutCount(); ++i)
            if (GlyphLayouts()[i].draw == routines[k]) {
                ++rows;
                at = i;
                EXPECT_FALSE(GlyphLayouts()[i].threeTerminal);
            }
        EXPECT_EQ(rows, 1) << k;
        // Offset 0 makes the check below trivially true for the first routine; it only anchors the
        // others.
        if (k == 0) first = at;
        EXPECT_EQ(at, first + offsets[k]) << k;
    }
}

// The unit pixels are 96 by 48 per unit throughout these examples.
TEST(PairLayoutsFirst, CoilEndExamples) {
    Drawing d;
    // Two unit rheostats give 2 by 1.125 units, which is 192 by 54 px. The extra eighth of a unit
    // (6 px) puts the children 3 px down, at y 33.
    const std::string theta = d.Pair(LayoutPairTheta, {"变阻器1○", "变阻器2●"}, 2, 1.125f, "左+右");
    RecordingSchematic up, down;
    up.Draw(theta + "∧", d.pseudo, 30, 30, 192, 54);
    EXPECT_EQ(Children(up), "变阻器1○(30,33,96,48) 左; 变阻器2●(126,33,96,48) 右; ");
    // One wire along the children's top edge joins the two sliders: x 78 is 30 + 48 (the middle of
    // A) and x 174 is 126 + 48 (the middle of B).
    EXPECT_EQ(MissingWires(up, {{78, 33}, {174, 33}}), "");
    EXPECT_EQ(Wires(up).size(), 1u);
    down.Draw(theta + "∨", d.pseudo, 30, 30, 192, 54);
    // Form ∨ swaps the two children's places, but each position keeps its own side tag, so the
    // left child is still tagged 左.
    EXPECT_EQ(Children(down), "变阻器2●(30,33,96,48) 左; 变阻器1○(126,33,96,48) 右; ");
    EXPECT_EQ(MissingWires(down, {{78, 33}, {174, 33}}), "");

    // 2.5 by 2 units is 240 by 96 px. The half unit is a 24 px rail at the left, so A starts at x
    // 54 and is flipped, while B sits a row lower at y 78.
    const std::string iota = d.Pair(LayoutPairIota, {"变阻器1○", "变阻器2○"}, 2.5f, 2, "左+右");
    RecordingSchematic i;
    i.Draw(iota + "∧", d.pseudo, 30, 30, 240, 96);
    EXPECT_EQ(Children(i), "变阻器1○(54,30,96,48) f 左; 变阻器2○(150,78,96,48) 右; ");
    // Traced for the first polyline: the entry at the box's left edge, x 30, on B's row, at y 78 =
    // 30 + 48, runs to the rail at x 54 and up to y 54. That point is A's mid-height, 30 + 24. The
    // second polyline mirrors this at the right edge, x 270 = 30 + 240.
    EXPECT_EQ(MissingWires(i, {{30, 78}, {54, 78}, {54, 54}}) +
                  MissingWires(i, {{270, 78}, {246, 78}, {246, 102}}) +
                  MissingWires(i, {{102, 78}, {102, 102}, {150, 102}}) +
                  MissingWires(i, {{150, 54}, {198, 54}, {198, 78}}),
              "");
    // Every join in this layout is a corner or an end, so no junction dot is drawn.
    EXPECT_TRUE(Dots(i).empty());

    // N two units wide: N and L are as wide as the wider of them.
    const std::string wide = AddPseudo(d.pseudo, "电阻1∧-电阻2∧", 2, 1);
    // 4.5 by 2 units is 432 by 96 px. The two middle parts share one column, 192 px wide, starting
    // at x 150 = 54 + 96.
    const std::string tau =
        d.Pair(LayoutPairTau, {"变阻器1○", wide + "∧", "电阻3∧", "变阻器2○"}, 4.5f, 2, "左+右");
    RecordingSchematic t;
    t.Draw(tau + "∧", d.pseudo, 30, 30, 432, 96);
    EXPECT_EQ(Children(t), "变阻器1○(54,30,96,48) f 左; " + wide + "∧(150,30,192,48); 电阻3∧(150,78,192,48); "
                           "变阻器2○(342,78,96,48) 右; ");
    // B's right end, x 342 + 48 = 390, turns down to B's mid-height, y 78 + ... wait, the polyline
    // runs from B's slider height y 54 along to x 390, then down to y 78, B's top.
    EXPECT_EQ(MissingWires(t, {{342, 54}, {390, 54}, {390, 78}}), "");

    // B two units tall: the right vertical ends at B's right end.
    const std::string tall = AddPseudo(d.pseudo, "变阻器3○〓变阻器4◎", 1, 2, "左+左");
    const std::string xi =
        d.Pair(LayoutPairXi, {"变阻器1○", "电阻1∧", tall + "○"}, 3.5f, 3, "左+右");
    RecordingSchematic x;
    x.Draw(xi + "∧", d.pseudo, 30, 30, 336, 144);
    // The tall part is 96 px wide and 96 px high and sits on the lower row at y 78.
    EXPECT_EQ(Children(x), "变阻器1○(54,30,96,48) f 左; 电阻1∧(150,30,96,48); " + tall + "○(246,78,96,96) 右; ");
    // x 366 is the box's right edge (30 + 336), x 342 is B's right edge (246 + 96), and y 126 is
    // B's mid-height (78 + 48).
    EXPECT_EQ(MissingWires(x, {{366, 102}, {342, 102}, {342, 126}}), "");
}

TEST(PairLayoutsFirst, SliderEntryExamples) {
    Drawing d;
    // 3 by 1.25 units is 288 by 60 px. The extra whole unit leaves 48 px on each side, so A starts
    // at x 78. The extra quarter unit of height puts the children at y 36.
    const std::string eta = d.Pair(LayoutPairEta, {"变阻器1◎", "变阻器2◎"}, 3, 1.25f, "左+右");
    RecordingSchematic e;
    e.Draw(eta + "∧", d.pseudo, 30, 30, 288, 60);
    EXPECT_EQ(Children(e), "变阻器1◎(78,36,96,48) 左; 变阻器2◎(174,36,96,48) 右; ");
    // The entry comes in at mid-height, y 60 = 30 + 60 / 2, steps over to x 54, and rises to the
    // children's top, y 36. There it runs to A's slider at x 126. The last polyline drops from A's
    // left end and B's right end to y 87, just below the children (36 + 48 + 3).
    EXPECT_EQ(MissingWires(e, {{30, 60}, {54, 60}, {54, 36}, {126, 36}}) +
                  MissingWires(e, {{318, 60}, {294, 60}, {294, 36}, {222, 36}}) +
                  MissingWires(e, {{78, 60}, {78, 87}, {270, 87}, {270, 60}}),
              "");

    const std::string kappa = d.Pair(LayoutPairKappa, {"变阻器1◎", "变阻器2○"}, 2.75f, 2.125f, "右+右");
    RecordingSchematic up, down;
    up.Draw(kappa + "∧", d.pseudo, 30, 30, 264, 102);
    EXPECT_EQ(Children(up), "变阻器1◎(78,36,96,48) 右; 变阻器2○(174,84,96,48) 右; ");
    down.Draw(kappa + "∨", d.pseudo, 30, 30, 264, 102);
    // Form ∨ reflects ∧ across the box: A's span 78 to 174 within 30 to 294 lands at 150 to 246,
    // and B's at 54 to 150. The 右 tags become 左, so the mirror comes from moving and retagging
    // parts rather than flipping them.
    EXPECT_EQ(Children(down), "变阻器2○(54,84,96,48) 左; 变阻器1◎(150,36,96,48) 左; ");
    EXPECT_EQ(MissingWires(down, {{30, 81}, {54, 81}, {54, 108}}) +
                  MissingWires(down, {{102, 60}, {102, 84}}) + MissingWires(down, {{102, 60}, {150, 60}}) +
                  MissingWires(down, {{150, 108}, {246, 108}, {246, 60}}) +
                  MissingWires(down, {{198, 36}, {270, 36}}) +
                  MissingWires(down, {{294, 81}, {270, 81}, {270, 36}}),
              "");

    // L four units wide; drawn with marker mode 1, which changes nothing of the layout.
    const std::string l = AddPseudo(d.pseudo, "电阻3∧-电阻4∧-电阻5∧-电阻6∧", 4, 1);
    const std::string rho =
        d.Pair(LayoutPairRho, {"变阻器1◎", "电阻1∧", l + "∧", "变阻器2◎"}, 5, 2.125f, "左+左");
    RecordingSchematic r1, r2;
    // The seventh argument is the marker mode.
    r1.Draw(rho + "∧", d.pseudo, 30, 30, 480, 102, 1);
    EXPECT_EQ(Children(r1), "变阻器1◎(78,36,96,48) 左; 电阻1∧(174,36,96,48); 变阻器2◎(270,36,96,48) 左; " + l +
                                "∧(78,84,384,48); ");
    // x 462 is the box's right edge less the 48 px half unit (30 + 480 − 48), and x 366 is B's
    // right end (270 + 96).
    EXPECT_EQ(MissingWires(r1, {{462, 60}, {366, 60}}), "");
    r2.Draw(rho + "∨", d.pseudo, 30, 30, 480, 102, 1);
    // In form ∨ the top row runs in reverse order, with the plain part turned to "∨" and the
    // rheostats' tags to 右. The wide part stays on the lower row across the full 384 px.
    EXPECT_EQ(Children(r2), "变阻器2◎(174,36,96,48) 右; 电阻1∨(270,36,96,48); 变阻器1◎(366,36,96,48) 右; " + l +
                                "∨(78,84,384,48); ");
    EXPECT_EQ(MissingWires(r2, {{78, 60}, {174, 60}}), "");
    // No three-terminal child is flipped in form ∨; the tags and order alone carry the mirror.
    for (const DrawnElement& el : r2.RealElements()) {
        if (el.threeTerminal) {
            EXPECT_EQ(el.flipped, 0);
        }
    }
}

TEST(PairLayoutsFirst, TwoRowExample) {
    Drawing d;
    // 2.5 by 2 units is 240 by 96 px. The half unit is the 24 px rail, and the rheostats stack in
    // the second column from x 120.
    const std::string a = d.Pair(LayoutPairRowsA, {"变阻器1○", "电阻1∧", "变阻器2●"}, 2.5f, 2, "左+左");
    RecordingSchematic up, down;
    up.Draw(a + "∧", d.pseudo, 0, 0, 240, 96);
    // Form ∧ puts the plain part first and flips the rheostat above.
    EXPECT_EQ(Children(up), "电阻1∧(24,0,96,48); 变阻器1○(120,0,96,48) f 左; 变阻器2●(120,48,96,48) 左; ");
    EXPECT_EQ(MissingWires(up, {{24, 24}, {24, 72}}) + MissingWires(up, {{216, 24}, {216, 72}}) +
                  MissingWires(up, {{24, 72}, {120, 72}}),
              "");
    // The dots stand where each rail meets the entry lead at mid-height (y 48, which is 96 / 2),
    // at the left rail (x 24) and the right rail (x 216).
    EXPECT_EQ(Dots(up), (std::vector<std::pair<int, int>>{{24, 48}, {216, 48}}));
    down.Draw(a + "∨", d.pseudo, 0, 0, 240, 96);
    // Form ∨ swaps the columns, and the rheostats' tags become 右.
    EXPECT_EQ(Children(down), "电阻1∨(120,0,96,48); 变阻器1○(24,0,96,48) f 右; 变阻器2●(24,48,96,48) 右; ");
    EXPECT_EQ(MissingWires(down, {{216, 72}, {120, 72}}), "");
}

TEST(PairLayoutsFirst, StaircaseExample) {
    Drawing d;
    // 3.5 by 3 units is 336 by 144 px. The three children step one unit right and one row down
    // each.
    const std::string yo = d.Pair(LayoutPairStairYo, {"变阻器1○", "电阻1∧", "变阻器2○"}, 3.5f, 3, "左+左");
    RecordingSchematic rec;
    rec.Draw(yo + "∧", d.pseudo, 0, 0, 336, 144);
    EXPECT_EQ(Children(rec), "变阻器1○(24,0,96,48) f 左; 电阻1∧(120,48,96,48); 变阻器2○(216,96,96,48) 左; ");
    // The rails stand at x 24 and x 312 (336 − 24), spanning the children's mid-heights from y 24
    // to y 120. The top wire at y 24 and the bottom wire at y 120 meet the rails at their ends.
    EXPECT_EQ(MissingWires(rec, {{24, 24}, {24, 120}}) + MissingWires(rec, {{312, 24}, {312, 120}}) +
                  MissingWires(rec, {{120, 24}, {312, 24}}) +
                  MissingWires(rec, {{72, 48}, {72, 72}, {120, 72}}) +
                  MissingWires(rec, {{264, 72}, {216, 72}}) + MissingWires(rec, {{264, 96}, {264, 72}}) +
                  MissingWires(rec, {{24, 120}, {216, 120}}),
              "");
    // Both dots are at the element's mid-height, 144 / 2 = 72, where the entries meet the rails.
    EXPECT_EQ(Dots(rec), (std::vector<std::pair<int, int>>{{24, 72}, {312, 72}}));
}

TEST(PairLayoutsFirst, TopWireExample) {
    Drawing d;
    // 2.5 by 2.125 units is 240 by 102 px. The extra 6 px above the children carry the top wire,
    // so B sits at y 6 and A a row lower at y 54.
    const std::string em = d.Pair(LayoutPairTopEm, {"变阻器1○", "变阻器2○"}, 2.5f, 2.125f, "左+左");
    RecordingSchematic rec;
    rec.Draw(em + "∧", d.pseudo, 0, 0, 240, 102);
    EXPECT_EQ(Children(rec), "变阻器1○(24,54,96,48) 左; 变阻器2○(120,6,96,48) 左; ");
    // The top wire runs at y 6 from the left rail at x 24 to B's slider at x 168 (120 + 48).
    EXPECT_EQ(MissingWires(rec, {{24, 6}, {168, 6}}) + MissingWires(rec, {{72, 30}, {72, 54}}) +
                  MissingWires(rec, {{72, 30}, {120, 30}}) + MissingWires(rec, {{120, 78}, {216, 78}}) +
                  MissingWires(rec, {{24, 6}, {24, 78}}) + MissingWires(rec, {{216, 30}, {216, 78}}),
              "");
    // The dots are at mid-height, y 51 = 102 / 2, on both rails.
    EXPECT_EQ(Dots(rec), (std::vector<std::pair<int, int>>{{24, 51}, {216, 51}}));
}

namespace {

using Units = std::vector<float>;  // 1-based: item k is part k's units
// The largest of the listed values, used by the size formulas below.
float Max(std::initializer_list<float> values) { return std::max(values); }

// Each glyph with its number of parts and the element's size in units as the reduction
// pass records it (widths plus the rails' half unit, heights of the rows).
struct GlyphCase {
    // The routine whose glyph the case draws, and the number of parts its composition takes.
    LayoutRoutine routine;
    int parts;
    // Maps the parts' widths and heights in units (1-based) to the element's width and height in
    // units. For example, Theta with unit parts gives 1 + 1 = 2 wide and 1 + 0.125 = 1.125 high,
    // the 192 by 54 px of CoilEndExamples.
    std::function<std::pair<float, float>(const Units& w, const Units& h)> size;
    // Form ∨ is the mirror of form ∧ at these sizes (always, when not given).
    std::function<bool(const Units& w)> mirrorWhen;
    // What the element means, as chains of joins: "<" and ">" are the element's "∧" and
    // "∨" ends, a number k is part k passed from its left end to its right end as form ∧
    // places them, and "k-", "k+", "k^" are part k's left end, right end and slider. The
    // side tags say which coil end of a rheostat is its left end.
    const char* meaning = "";
};

const std::vector<GlyphCase>& GlyphCases() {
    using U = const Units&;
    // Built once on first use and shared by every test and by PairMeaning. The order follows the
    // routine list of the table test.
    static const std::vector<GlyphCase> cases = {
        {LayoutPairTheta, 2, [](U w, U h) { return std::pair{w[1] + w[2], Max({h[1], h[2]}) + 0.125f}; }, {},
         "< 1 2 >; 1^ 2^"},
        {LayoutPairMu, 3, [](U w, U h) { return std::pair{w[1] + w[2] + w[3], Max({h[1], h[2], h[3]}) + 0.125f}; }, {},
         "< 1 2 3 >; 1^ 3^"},
        {LayoutPairNu, 3, [](U w, U h) { return std::pair{w[1] + w[2] + w[3] + 0.5f, h[2] + Max({h[1], h[3]})}; }, {},
         "< 1 3 >; 1^ 2 3^"},
        {LayoutPairSigma, 4,
         [](U w, U h) { return std::pair{w[1] + Max({w[2], w[3]}) + w[4] + 0.5f, h[2] + Max({h[1], h[3], h[4]})}; }, {},
         "< 1 3 4 >; 1^ 2 4^"},
        {LayoutPairIota, 2, [](U w, U h) { return std::pair{w[1] + w[2] + 0.5f, h[1] + h[2]}; }, {},
         "< 1-; 1^ 2 >; 1+ 2^"},
        {LayoutPairXi, 3, [](U w, U h) { return std::pair{w[1] + w[2] + w[3] + 0.5f, Max({h[1], h[2]}) + h[3]}; }, {},
         "< 1-; 1^ 3 >; 1+ 2 3^"},
        {LayoutPairTau, 4,
         [](U w, U h) { return std::pair{w[1] + Max({w[2], w[3]}) + w[4] + 0.5f, Max({h[1], h[2]}) + Max({h[3], h[4]})}; }, {},
         "< 1-; 1^ 3 4 >; 1+ 2 4^"},
        {LayoutPairEta, 2, [](U w, U h) { return std::pair{w[1] + w[2] + 1, Max({h[1], h[2]}) + 0.25f}; }, {},
         "< 1^; 1+ 2-; 1- 2+; 2^ >"},
        {LayoutPairLambda, 3,
         [](U w, U h) { return std::pair{w[1] + w[2] + w[3] + 1, Max({h[1], h[3]}) + h[2] + 0.125f}; }, {},
         "< 1^; 1+ 3-; 1- 2 3+; 3^ >"},
        {LayoutPairRho, 4,
         [](U w, U h) { return std::pair{Max({w[3], w[1] + w[2] + w[4]}) + 1, Max({h[1], h[2], h[4]}) + h[3] + 0.125f}; }, {},
         "< 1^; 1+ 2 4-; 1- 3 4+; 4^ >"},
        {LayoutPairKappa, 2, [](U w, U h) { return std::pair{w[1] + w[2] + 0.75f, h[1] + h[2] + 0.125f}; }, {},
         "< 1^; 1- 2-; 1+ 2^; 2+ >"},
        {LayoutPairPi, 3,
         [](U w, U h) { return std::pair{w[1] + w[2] + w[3] + 0.75f, Max({h[1], h[2]}) + h[3] + 0.125f}; }, {},
         "< 1^; 1- 3-; 1+ 2 3^; 3+ >"},
        {LayoutPairOmicron, 3,
         [](U w, U h) { return std::pair{w[1] + w[2] + w[3] + 0.75f, h[1] + Max({h[2], h[3]}) + 0.125f}; }, {},
         "< 1^; 1- 2 3-; 1+ 3^; 3+ >"},
        {LayoutPairUpsilon, 4,
         [](U w, U h) {
             // Part 3 is measured against parts 1 and 2 together, so unit parts give max(1, 2) + 1
             // + 0.75 = 3.75 units wide.
             return std::pair{Max({w[3], w[1] + w[2]}) + w[4] + 0.75f, Max({h[1], h[2]}) + Max({h[3], h[4]}) + 0.125f};
         }, {},
         "< 1^; 1- 3 4-; 1+ 2 4^; 4+ >"},
        {LayoutPairRowsA, 3, [](U w, U h) { return std::pair{w[2] + Max({w[1], w[3]}) + 0.5f, Max({h[1], h[2]}) + h[3]}; }, {},
         "< 2 1 >; < 3 >; 1^ 3^"},
        {LayoutPairRowsBe, 4,
         [](U w, U h) { return std::pair{w[2] + Max({w[1], w[4]}) + w[3] + 0.5f, Max({h[1], h[2], h[3]}) + h[4]}; }, {},
         "< 2 1 3 >; < 4 >; 1^ 4^"},
        {LayoutPairRowsVe, 4,
         [](U w, U h) { return std::pair{Max({w[2], w[3]}) + Max({w[1], w[4]}) + 0.5f, Max({h[1], h[2]}) + Max({h[3], h[4]})}; }, {},
         "< 2 1 >; < 3 4 >; 1^ 4^"},
        {LayoutPairRowsGhe, 4,
         [](U w, U h) { return std::pair{w[2] + Max({w[1], w[4]}) + w[3] + 0.5f, Max({h[1], h[2]}) + Max({h[3], h[4]})}; }, {},
         "< 2 1 >; < 4 3 >; 1^ 4^"},
        {LayoutPairRowsDe, 5,
         [](U w, U h) {
             // Parts 2 and 4 share a column, as do parts 1 and 5, while part 3 stands alone. With
             // unit parts the width is 1 + 1 + 1 + 0.5 = 3.5 units.
             return std::pair{Max({w[2], w[4]}) + Max({w[1], w[5]}) + w[3] + 0.5f, Max({h[1], h[2], h[3]}) + Max({h[4], h[5]})};
         }, {},
         "< 2 1 3 >; < 4 5 >; 1^ 5^"},
        {LayoutPairRowsIe, 6,
         [](U w, U h) {
             return std::pair{Max({w[2], w[4]}) + Max({w[1], w[6]}) + Max({w[3], w[5]}) + 0.5f,
                              Max({h[1], h[2], h[3]}) + Max({h[4], h[5], h[6]})};
         }, {},
         "< 2 1 3 >; < 4 6 5 >; 1^ 6^"},
        {LayoutPairStairYo, 3, [](U w, U h) { return std::pair{w[1] + w[2] + w[3] + 0.5f, h[1] + h[2] + h[3]}; }, {},
         "< 1 >; < 3 >; 1^ 2 3^"},
        {LayoutPairStairZhe, 4,
         [](U w, U h) { return std::pair{w[1] + w[2] + w[3] + w[4] + 0.5f, Max({h[1], h[3]}) + h[2] + h[4]}; }, {},
         "< 3 1 >; < 4 >; 1^ 2 4^"},
        {LayoutPairStairZe, 5,
         [](U w, U h) {
             // Part 4 shares a span with parts 2 and 5 together. Once part 4 is the wider, it
             // widens that span, and mirrorWhen then turns off the mirror check.
             return std::pair{w[3] + w[1] + Max({w[4], w[2] + w[5]}) + 0.5f, Max({h[1], h[3], h[4]}) + h[2] + h[5]};
         },
         [](U w) { return w[4] <= w[2] + w[5]; },
         "< 3 1 4 >; < 5 >; 1^ 2 5^"},
        {LayoutPairStairI, 5,
         [](U w, U h) {
             // Here part 4 competes with parts 3 and 1 together, and the mirror check holds only
             // while it is not wider than they are.
             return std::pair{Max({w[4], w[3] + w[1]}) + w[2] + w[5] + 0.5f, Max({h[1], h[3]}) + h[2] + Max({h[4], h[5]})};
         },
         [](U w) { return w[4] <= w[3] + w[1]; },
         "< 3 1 >; < 4 5 >; 1^ 2 5^"},
        {LayoutPairStairShortI, 5,
         [](U w, U h) {
             return std::pair{w[1] + w[2] + w[3] + w[4] + w[5] + 0.5f, Max({h[1], h[3]}) + h[2] + Max({h[4], h[5]})};
         }, {},
         "< 3 1 >; < 5 4 >; 1^ 2 5^"},
        {LayoutPairStairKa, 6,
         [](U w, U h) {
             // Two spans, each checked by mirrorWhen: part 5 against parts 3 and 1, and part 4
             // against parts 2 and 6.
             return std::pair{Max({w[5], w[3] + w[1]}) + Max({w[4], w[2] + w[6]}) + 0.5f,
                              Max({h[1], h[3], h[4]}) + h[2] + Max({h[5], h[6]})};
         },
         [](U w) { return w[5] <= w[3] + w[1] && w[4] <= w[2] + w[6]; },
         "< 3 1 4 >; < 5 6 >; 1^ 2 6^"},
        {LayoutPairStairEl, 7,
         [](U w, U h) {
             return std::pair{Max({w[5], w[3] + w[1]}) + Max({w[4], w[2] + w[6] + w[7]}) + 0.5f,
                              Max({h[1], h[3], h[4]}) + h[2] + Max({h[5], h[6], h[7]})};
         },
         [](U w) { return w[5] <= w[3] + w[1] && w[4] <= w[2] + w[6] + w[7]; },
         "< 3 1 4 >; < 5 7 6 >; 1^ 2 7^"},
        {LayoutPairTopEm, 2, [](U w, U h) { return std::pair{w[1] + w[2] + 0.5f, 0.125f + h[2] + h[1]}; }, {},
         "< 1 >; 2^ <; 1^ 2-; 2+ >"},
        {LayoutPairTopEn, 3,
         [](U w, U h) { return std::pair{w[1] + w[2] + w[3] + 0.5f, 0.125f + h[3] + Max({h[1], h[2]})}; }, {},
         "< 2 1 >; 3^ <; 1^ 3-; 3+ >"},
        {LayoutPairTopO, 3,
         [](U w, U h) { return std::pair{w[1] + Max({w[2], w[3]}) + 0.5f, 0.125f + h[3] + Max({h[1], h[2]})}; }, {},
         "< 1 2 >; 3^ <; 1^ 3-; 3+ >"},
        {LayoutPairTopEr, 3,
         [](U w, U h) { return std::pair{w[1] + w[2] + w[3] + 0.5f, 0.125f + Max({h[2], h[3]}) + h[1]}; }, {},
         "< 1 >; 3^ <; 1^ 3-; 3+ 2 >"},
        {LayoutPairTopEs, 4,
         [](U w, U h) {
             // Part 4 shares a column with part 3, beside parts 2 and 1.
             return std::pair{w[2] + w[1] + Max({w[3], w[4]}) + 0.5f, 0.125f + h[4] + Max({h[1], h[2], h[3]})};
         }, {},
         "< 2 1 3 >; 4^ <; 1^ 4-; 4+ >"},
        {LayoutPairTopU, 4,
         [](U w, U h) {
             return std::pair{w[1] + w[2] + w[3] + w[4] + 0.5f, 0.125f + Max({h[3], h[4]}) + Max({h[1], h[2]})};
         }, {},
         "< 2 1 >; 4^ <; 1^ 4-; 4+ 3 >"},
        {LayoutPairTopHa, 4,
         [](U w, U h) {
             // Part 2 competes with parts 3 and 4 together, and the mirror check holds only while
             // it is not the wider.
             return std::pair{w[1] + Max({w[2], w[3] + w[4]}) + 0.5f, 0.125f + Max({h[3], h[4]}) + Max({h[1], h[2]})};
         },
         [](U w) { return w[2] <= w[3] + w[4]; },
         "< 1 2 >; 4^ <; 1^ 4-; 4+ 3 >"},
    };
    // A reference to the single static table, so GlyphCase pointers stay valid across calls.
    return cases;
}

// The parts of a case: A (P1) and B (the last part) are rheostats or three-terminal
// elements, the others two-terminal. At unit sizes all are real components; in an
// unequal variant part k takes the size sizes[(k + variant) % 6]: a neighbour is then a
// series or parallel group of that size, a rheostat a three-terminal element. A series
// group given a wider box than its units stands at the left of it in both entries, and
// nested boxes of fractional pixels lose a pixel at each level, so the mirror is checked
// on variants whose groups are parallel rows of components.
struct PartSet {
    // One text per part, already suffixed with its entry, in the order Join places them.
    std::vector<std::string> texts;  // P1..Pn
    // Both vectors start with a placeholder 0, so part k's units are w[k] and h[k], as the size
    // formulas index them.
    Units w{0}, h{0};
};

using Sizes = std::pair<float, float>[6];
// Sizes cycled over the parts by variant. Any size that is not listed in Neighbour, here 2.5 by 2,
// becomes two rows of series pairs.
const Sizes kUnequal = {{2, 1}, {1.5f, 2}, {3, 1}, {1, 1}, {1.5f, 3}, {2.5f, 2}};
// Only unit components and 1.5-wide parallel groups, so every group built from this table stands
// in its box the same way in both forms.
const Sizes kSymmetric = {{1.5f, 2}, {1, 1}, {1.5f, 3}, {1, 1}, {1.5f, 1}, {1, 1}};

// A two-terminal group of one of those sizes, named by one of its terminals.
std::string Neighbour(PseudoList& pseudo, float w, float h, int k) {
    // Ten times the part number keeps names apart between parts: part 3 uses the number 30.
    const std::string n = std::to_string(10 * k);
    const std::string r = "电阻" + n + "∧", l = "电灯" + n + "∨", s = "开关" + n + "∧",
                      m = "电动机" + n + "∧";
    // Each listed size maps to a fixed composition and entry suffix, so part k's text depends only
    // on its size and k.
    if (w == 2 && h == 1) return AddPseudo(pseudo, r + "-" + l, 2, 1) + "∧";
    if (w == 3 && h == 1) return AddPseudo(pseudo, r + "-" + l + "-" + s, 3, 1) + "∧";
    if (w == 1.5f && h == 2) return AddPseudo(pseudo, r + "|" + l, 1.5f, 2) + "∧";
    if (w == 1.5f && h == 3) return AddPseudo(pseudo, r + "|" + l + "|" + s, 1.5f, 3) + "∨";
    if (w == 1.5f && h == 1) return AddPseudo(pseudo, m + "|", 1.5f, 1) + "∨";
    // Two rows of series pairs.
    const std::string top = AddPseudo(pseudo, r + "-" + l, 2, 1);
    const std::string bottom = AddPseudo(pseudo, m + "-电阻" + n + "1∨", 2, 1);
    // The rows are 2 units wide inside a box of width w, so for 2.5 units each row is narrower
    // than its box.
    return AddPseudo(pseudo, top + "∧|" + bottom + "∨", w, 2) + "∧";
}

// Variant −1 gives every part 1 by 1. Otherwise part k takes sizes[(k + variant) % 6]; for
// example, variant 0 gives part 1 sizes[1], which is 1.5 by 2 in kUnequal.
PartSet MakeParts(PseudoList& pseudo, int n, int variant, const Sizes& sizes) {
    PartSet s;
    for (int k = 1; k <= n; ++k) {
        // A and B are the first and last parts; every part between is a neighbour.
        const bool rheostat = k == 1 || k == n;
        const auto [w, h] = variant < 0 ? std::pair<float, float>{1, 1}
                                         : sizes[static_cast<size_t>(k + variant) % 6];
        std::string text;
        if (w == 1 && h == 1) {
            // At unit size, A is rheostat 1 and B rheostat 2. The suffix follows parity: an odd k
            // takes ○, an even k takes ●, so B's suffix depends on the part count.
            text = rheostat ? "变阻器" + std::to_string(k == 1 ? 1 : 2) + (k % 2 ? "○" : "●")
                            : "电阻" + std::to_string(k) + (k % 2 ? "∧" : "∨");
        } else if (rheostat) {
            // A's element uses rheostats 3 and 4 and B's uses 5 and 6, so neither collides with
            // rheostats 1 and 2 or with each other.
            const std::string base = std::to_string(k == 1 ? 3 : 5);
            text = AddPseudo(pseudo, "变阻器" + base + "○〓变阻器" + std::to_string(k == 1 ? 4 : 6) + "◎", w, h, "左+左") + "●";
        } else {
            text = Neighbour(pseudo, w, h, k);
        }
        s.texts.push_back(text);
        s.w.push_back(w);
        s.h.push_back(h);
    }
    return s;
}

// Keeps the child's fractional width and height against its whole-pixel origin.
struct Box {
    int x, y;
    float w, h;
};

// Every child inside the element's box (within the pixel that truncation may take) and
// no two children overlapping by more than a pixel.
std::string BoxFault(const RecordingSchematic& rec, int X, int Y, float W, float H) {
    // Direct children only, in drawing order; the messages number them from 1.
    std::vector<Box> boxes;
    for (const DrawnElement& e : rec.elements)
        if (e.depth == 1) boxes.push_back({e.x, e.y, e.width, e.height});
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        // One pixel of slack on every side allows for truncation of the origin.
        if (b.x < X - 1 || b.y < Y - 1 || b.x + b.w > X + W + 1 || b.y + b.h > Y + H + 1)
            return "child " + std::to_string(i + 1) + " outside";
        for (size_t j = 0; j < i; ++j) {
            const Box& o = boxes[j];
            const double across = std::min<double>(b.x + b.w, o.x + o.w) - std::max(b.x, o.x);
            const double down = std::min<double>(b.y + b.h, o.y + o.h) - std::max(b.y, o.y);
            // Boxes that share an edge pass. For example, [24, 120) and [120, 216) give across =
            // 120 − 120 = 0.
            if (across > 1 && down > 1)
                return "children " + std::to_string(j + 1) + " and " + std::to_string(i + 1) + " overlap";
        }
    }
    return std::string();
}

// All four pairs of side tags for A and B, cycled by variant so that each layout meets every
// pairing.
const char* const kTags[] = {"左+右", "右+左", "左+左", "右+右"};

// Reads a case's meaning into the expected circuit.
void PairMeaning(MeaningContext& m) {
    // Finds the case whose glyph is the one being read; if several matched, the last would win.
    const GlyphCase* c = nullptr;
    for (const GlyphCase& g : GlyphCases())
        if (GlyphOf(g.routine) == m.glyph) c = &g;
    // An unknown glyph, or a composition with too few parts, adds nothing to the expected circuit.
    if (!c || m.PartCount() < c->parts) return;
    std::map<std::string, int> nodes;
    // "<" and ">" are the element's own ends. Any other key gets a new node on first use and keeps
    // it, so every mention of "2-" joins the same node.
    auto node = [&](const std::string& key) {
        if (key == "<") return m.up;
        if (key == ">") return m.down;
        auto it = nodes.find(key);
        // The assignment both stores the new node and yields it as the lambda's result.
        return it != nodes.end() ? it->second : nodes[key] = m.Node();
    };
    for (const std::string& chain : SplitText(c->meaning, ";")) {
        int previous = -1;
        for (const std::string& token : SplitText(chain, " ")) {
            if (token.empty()) continue;
            // A bare number is a whole part: it is entered at its left end and left at its right
            // end. Any other token is one node, so its entry and exit coincide. For example, "< 1
            // 2 >" joins up to 1-, 1+ to 2-, and 2+ to down.
            const bool part = token.find_first_not_of("0123456789") == std::string::npos;
            const int entry = node(part ? token + "-" : token);
            const int exit = part ? node(token + "+") : entry;
            // Joins the previous token's exit to this token's entry. The first token of a chain
            // has nothing before it to join to.
            if (previous >= 0) m.Join(previous, entry);
            previous = exit;
        }
    }
    // After the joins, each part is declared on its left and right nodes. The end parts also use
    // their slider node.
    for (int k = 1; k <= c->parts; ++k) {
        const std::string key = std::to_string(k);
        const int left = node(key + "-"), right = node(key + "+");
        if (k == 1 || k == c->parts) {
            // tag1 belongs to part 1 and tag2 to the last part. With 左, the part's left node is
            // passed first and its right node last; otherwise the two swap, and the slider stays
            // between them.
            const bool circleLeft = (k == 1 ? m.tag1 : m.tag2) == "左";
            m.Three(m.P(k), circleLeft ? left : right, node(key + "^"), circleLeft ? right : left);
        } else {
            m.Two(m.P(k), left, right);
        }
    }
}

// Runs while this file's statics are initialised, so every pair glyph has its meaning reader
// before any test runs. The meanings test asserts the flag.
const bool kMeaningsRegistered = [] {
    for (const GlyphCase& c : GlyphCases()) RegisterGlyphMeaning(GlyphOf(c.routine), PairMeaning);
    return true;
}();

}  // namespace

// Runs seven variants for each of two size tables, so every glyph is drawn 14 times in each form.
TEST(PairLayoutsFirst, EveryGlyphFillsItsBoxInBothFormsAndMirrorsWhereItShould) {
    const float u = 96, v = 48;
    for (const GlyphCase& c : GlyphCases()) {
        const std::string glyph = GlyphOf(c.routine);
        // Unit sizes, then each part in turn taking each of the unequal sizes.
        for (const Sizes* sizes : {&kUnequal, &kSymmetric}) {
            for (int variant = -1; variant < 6; ++variant) {
                Drawing d;
                const PartSet parts = MakeParts(d.pseudo, c.parts, variant, *sizes);
                const auto [wu, hu] = c.size(parts.w, parts.h);
                // The tag cycles with the variant: −1 takes "左+右", 0 takes "右+左", and so on.
                const std::string tag = kTags[(variant + 1) % 4];
                const std::string e = AddPseudo(d.pseudo, Join(parts.texts, glyph), wu, hu, tag);
                // Units to pixels; for example, 2.5 units wide is 240 px.
                const float W = wu * u, H = hu * v;
                RecordingSchematic up(1400, 1000), down(1400, 1000);
                up.Draw(e + "∧", d.pseudo, 20, 10, W, H);
                down.Draw(e + "∨", d.pseudo, 20, 10, W, H);
                const std::string what = Readable(glyph) + " variant " + std::to_string(variant);
                EXPECT_EQ(BoxFault(up, 20, 10, W, H), "") << what << " ∧";
                EXPECT_EQ(BoxFault(down, 20, 10, W, H), "") << what << " ∨";
                int children = 0;
                for (const DrawnElement& el : up.elements) children += el.depth == 1;
                // The element must draw one direct child per part, none dropped or doubled.
                EXPECT_EQ(children, c.parts) << what;
                // The unit variant counts as symmetric in both tables, so its mirror is checked
                // twice.
                const bool symmetric = sizes == &kSymmetric || variant < 0;
                if (symmetric && (!c.mirrorWhen || c.mirrorWhen(parts.w))) {
                    EXPECT_EQ(MirrorDifference(up, down, 20, 10, W, H), "") << what;
                }
            }
        }
    }
}

TEST(PairLayoutsFirst, OtherEntriesAndMalformedCompositions) {
    // These routines draw nothing when the element is entered by a rheostat's suffix. Every other
    // routine draws just the two half-unit leads.
    const std::set<LayoutRoutine> silent = {LayoutPairTheta, LayoutPairMu, LayoutPairStairShortI,
                                            LayoutPairStairKa, LayoutPairStairEl};
    for (const GlyphCase& c : GlyphCases()) {
        const std::string glyph = GlyphOf(c.routine);
        Drawing d;
        // Unit parts only; the table passed in is not read at variant −1.
        const PartSet parts = MakeParts(d.pseudo, c.parts, -1, kUnequal);
        const auto [wu, hu] = c.size(parts.w, parts.h);
        const float W = wu * 96, H = hu * 48;
        const std::string e = AddPseudo(d.pseudo, Join(parts.texts, glyph), wu, hu, "左+右");
        // Entered by a rheostat's suffix: the leads that come before the form, or nothing.
        for (const char* suffix : {"○", "◎"}) {
            RecordingSchematic rec;
            rec.Draw(e + suffix, d.pseudo, 0, 0, W, H);
            // Only the element itself is recorded, with no children drawn under it.
            EXPECT_TRUE(rec.elements.size() == 1) << Readable(glyph);
            if (silent.count(c.routine)) {
                EXPECT_TRUE(rec.recorder.ops.empty()) << Readable(glyph);
            } else {
                // Mid-height of the box. For example, Iota at unit sizes is 240 by 96 px, so the
                // leads run at y 48 from x 0 to x 24 and from x 240 to x 216.
                const int m = static_cast<int>(H / 2);
                EXPECT_EQ(Wires(rec).size(), 2u) << Readable(glyph);
                EXPECT_EQ(MissingWires(rec, {{0, m}, {24, m}}) + MissingWires(rec, {{static_cast<int>(W), m}, {static_cast<int>(W) - 24, m}}), "")
                    << Readable(glyph);
            }
        }
        // A part short (the composition ends at the glyph), or the first part empty.
        std::vector<std::string> shorter(parts.texts.begin(), parts.texts.end() - 1);
        // Drops the last part and ends the composition at the glyph, but keeps the full size.
        const std::string cut = AddPseudo(d.pseudo, Join(shorter, glyph) + glyph, wu, hu, "左+右");
        // The first part emptied, so the composition starts with the glyph.
        std::vector<std::string> emptied = parts.texts;
        emptied[0].clear();
        const std::string empty = AddPseudo(d.pseudo, Join(emptied, glyph), wu, hu, "左+右");
        for (const std::string& bad : {cut, empty})
            for (const char* suffix : {"∧", "∨"}) {
                RecordingSchematic rec;
                rec.Draw(bad + suffix, d.pseudo, 0, 0, W, H);
                // A malformed composition draws no ops and no children in either form.
                EXPECT_TRUE(rec.recorder.ops.empty() && rec.elements.size() == 1) << Readable(glyph);
            }
    }
}

TEST(PairLayoutsFirst, PartNamingAMissingRecordDrawsNothingInItsUnitBox) {
    Drawing d;
    // 拟组件9 has no record: it counts as 1 x 1 units and draws nothing; the rest stands.
    const std::string mu = d.Pair(LayoutPairMu, {"变阻器1○", "拟组件9∧", "变阻器2●"}, 3, 1.125f, "左+左");
    RecordingSchematic rec;
    rec.Draw(mu + "∧", d.pseudo, 0, 0, 288, 54);
    EXPECT_EQ(Children(rec), "变阻器1○(0,3,96,48) 左; 拟组件9∧(96,3,96,48); 变阻器2●(192,3,96,48) 左; ");
    // The slider wire still runs from A's middle (0 + 48) to B's middle (192 + 48) across the
    // empty part.
    EXPECT_EQ(MissingWires(rec, {{48, 3}, {240, 3}}), "");
    for (const DrawnElement& e : rec.RealElements()) {
        if (e.terminal == "拟组件9∧") {
            // An element with no ops of its own records an empty span: opEnd equals opBegin.
            EXPECT_EQ(e.opEnd, e.opBegin);
        }
    }
}

TEST(PairLayoutsFirst, EveryGlyphJoinsWhatItMeansInBothForms) {
    ASSERT_TRUE(kMeaningsRegistered);
    const float u = 96, v = 48;
    for (const GlyphCase& c : GlyphCases()) {
        const std::string glyph = GlyphOf(c.routine);
        for (int variant = -1; variant < 6; ++variant) {
            for (const char* tag : kTags) {
                Drawing d;
                // Middle parts keep the variant's sizes, and the ends are replaced just below.
                PartSet parts = MakeParts(d.pseudo, c.parts, variant, kUnequal);
                // Rheostats are real here: their meaning is their own three terminals.
                parts.texts.front() = "变阻器1○";
                parts.texts.back() = "变阻器2●";
                // The end parts are now unit rheostats, so their sizes are set back to 1 before
                // the size formula reads them.
                parts.w[1] = parts.h[1] = parts.w[c.parts] = parts.h[c.parts] = 1;
                const auto [wu, hu] = c.size(parts.w, parts.h);
                const std::string e = AddPseudo(d.pseudo, Join(parts.texts, glyph), wu, hu, tag);
                for (const char* suffix : {"∧", "∨"}) {
                    RecordingSchematic rec(1400, 1000);
                    rec.Draw(e + suffix, d.pseudo, 20, 10, wu * u, hu * v);
                    // The nets read back from the drawing must equal those built from the
                    // registered meaning, for each variant, tag and form.
                    EXPECT_EQ(NetsText(DrawnNets(rec, 20, 10, wu * u, hu * v, "左端", "右端")),
                              NetsText(ExpectedNets(e + suffix, d.pseudo, "左端", "右端")))
                        << Readable(glyph) << " variant " << variant << " " << Readable(tag) << " " << Readable(suffix);
                }
            }
        }
    }
}

TEST(PairLayoutsFirst, FormDownDrawsItsChildrenInItsOwnOrder) {
    // Two neighbours share an attach node: the first drawn shows its number. Form ∨ of the
    // two-row layout draws the right neighbour first, the staircase the bottom rheostat's
    // row first, the top-wire layout B's far neighbour first.
    struct Case {
        LayoutRoutine routine;
        std::vector<std::string> parts;
        float w, h;
        std::string shared;   // the attach node
        std::string upShows, downShows;
    };
    const Case cases[] = {
        {LayoutPairRowsBe, {"变阻器1○", "电阻2∧", "电阻3∧", "变阻器2○"}, 3.5f, 2, "电阻2∧|电阻3∨",
         "电阻2", "电阻3"},
        {LayoutPairStairZhe, {"变阻器1○", "电阻2∧", "电阻3∧", "变阻器2○"}, 4.5f, 3, "电阻3∧|电阻2∨",
         "电阻3", "电阻2"},
        {LayoutPairTopU, {"变阻器1○", "电阻2∧", "电阻3∧", "变阻器2○"}, 4.5f, 2.125f, "电阻2∧|电阻3∨",
         "电阻2", "电阻3"},
    };
    for (const Case& c : cases) {
        Drawing d;
        const std::string e = d.Pair(c.routine, c.parts, c.w, c.h, "左+左");
        for (const char* suffix : {"∧", "∨"}) {
            // A list holding only the node that the two neighbours share.
            List<std::string> attach("attachNodes");
            attach.Append(c.shared);
            RecordingSchematic rec;
            // The overload that draws with an attach list.
            rec.Draw(e + suffix, d.pseudo, attach, 0, 0, c.w * 96, c.h * 48);
            std::string shows;
            // Looks through each real element's own ops for a text op that shows "1". The last
            // element found is the one kept.
            for (const DrawnElement& el : rec.RealElements())
                for (size_t i = el.opBegin; i < el.opEnd; ++i)
                    if (rec.recorder.ops[i].kind != 'L' && rec.recorder.ops[i].text == "1")
                        shows = StripTerminalSuffix(el.terminal);
            EXPECT_EQ(shows, std::string(suffix) == "∧" ? c.upShows : c.downShows)
                << Readable(GlyphOf(c.routine)) << Readable(suffix);
            EXPECT_EQ(attach[1], "");
        }
    }
}
