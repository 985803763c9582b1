// Layouts around one three-terminal element: elements dangling at it, elements across its
// sections, the crosswise pair, and rheostats in tandem. Boxes and wires of the worked
// pictures, the forms that are mirrors, and what the layouts draw for entries and forms
// they have no picture for.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/model.h"
#include "layout_check.h"
#include "platform/gbk.h"

namespace {

struct Box {
    std::string terminal;
    int x, y;
    float w, h;
    int flipped;
    std::string side;
    bool operator==(const Box& o) const {
        return terminal == o.terminal && x == o.x && y == o.y && w == o.w && h == o.h &&
               flipped == o.flipped && side == o.side;
    }
};

std::string Text(const Box& b) {
    return b.terminal + "(" + std::to_string(b.x) + "," +
           std::to_string(b.y) + "," + std::to_string(static_cast<int>(b.w)) + "," +
           std::to_string(static_cast<int>(b.h)) + (b.flipped ? ",flipped" : "") +
           (b.side.empty() ? "" : "," + b.side) + ")";
}

std::string Children(const RecordingSchematic& rec) {
    std::string s;
    for (const DrawnElement& e : rec.elements)
        if (e.depth == 1)
            s += Text({e.terminal, e.x, e.y, e.width, e.height, e.flipped, e.sideTag}) + " ";
    return s;
}

struct Seg {
    int x1, y1, x2, y2;
};

bool HasWire(const RecordingSchematic& rec, Seg s) {
    for (const CanvasRecordedOp& op : rec.LayoutOps()) {
        if (op.kind != 'L' || op.penWidth != 0) continue;
        if ((op.x1 == s.x1 && op.y1 == s.y1 && op.x2 == s.x2 && op.y2 == s.y2) ||
            (op.x1 == s.x2 && op.y1 == s.y2 && op.x2 == s.x1 && op.y2 == s.y1))
            return true;
    }
    return false;
}

std::vector<std::pair<int, int>> Dots(const RecordingSchematic& rec) {
    std::vector<std::pair<int, int>> dots;
    for (const CanvasRecordedOp& op : rec.LayoutOps())
        if (op.kind == 'L' && op.penWidth == 5) dots.emplace_back(op.x1, op.y1);
    std::sort(dots.begin(), dots.end());
    return dots;
}

void ExpectWires(const RecordingSchematic& rec, std::initializer_list<Seg> wires) {
    for (const Seg& s : wires)
        EXPECT_TRUE(HasWire(rec, s)) << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << ","
                                     << s.y2 << ")";
}

void Rheostats(std::initializer_list<const char*> names) {
    for (const char* n : names) gRheostatModes.Append(RheostatModeRecord{n, 0});
}

// A recording of one element drawn in one form.
struct Drawn {
    RecordingSchematic rec;
    Drawn(PseudoList& pseudo, const std::string& terminal, int x, int y, float w, float h,
          int flipped = 0, const std::string& side = "") {
        rec.Draw(terminal, pseudo, x, y, w, h, 0, flipped, side);
    }
};

struct Sample {
    const char* what;
    const char* composition;
    float width, height;
    const char* tag;
    const char* cut;  // the composition short of its last part
};

// One of each three-terminal glyph, of plain parts.
const std::vector<Sample> kThreeTerminalSamples = {
    {"whole coil", "变阻器1○┿电阻1∧", 1.5f, 2.0f, "左", "变阻器1○┿"},
    {"○ section", "变阻器1○┾电阻2∨", 2.5f, 2.375f, "左", "变阻器1○┾"},
    {"● section", "变阻器1○╆电阻3∧", 2.5f, 2.375f, "左", "变阻器1○╆"},
    {"both sections", "变阻器1○╀电阻2∨╀电阻3∧", 3.5f, 2.375f, "左", "变阻器1○╀电阻2∨"},
    {"whole coil and ○ section", "变阻器1○╁电阻1∧╁电阻2∨", 2.5f, 3.375f, "左", "变阻器1○╁电阻1∧"},
    {"whole coil and ● section", "变阻器1○╉电阻1∧╉电阻3∧", 2.5f, 3.375f, "左", "变阻器1○╉电阻1∧"},
    {"all three", "变阻器1○╂电阻1∧╂电阻2∨╂电阻3∧", 3.5f, 3.375f, "左", "变阻器1○╂电阻1∧╂电阻2∨"},
    {"crosswise pair", "变阻器1○〓变阻器2●", 1.75f, 2.375f, "左+左", "变阻器1○〓"},
    {"tandem", "变阻器1○≡变阻器2●", 2.5f, 2.25f, "≡", "变阻器1○≡"},
};

}  // namespace

TEST(SchematicSectionLayouts, FirstSectionWorkedPicture) {
    Rheostats({"变阻器1"});
    PseudoList pseudo = PseudoWithSource();
    // AddPseudo registers the composition with its size in units and tag and returns the element's
    // name; the name plus "○" is the entry drawn. The box is 2.5 × 96 = 240 by 2.375 × 48 = 114
    // pixels, so the end leads run at y 57, half of 114.
    const std::string e = AddPseudo(pseudo, "变阻器1○┾电阻1∧", 2.5f, 2.375f, "左");
    Drawn d(pseudo, e + "○", 0, 0, 240, 114, 0, "左");
    EXPECT_EQ(Children(d.rec), "电阻1∧(24,18,96,48) 变阻器1○(120,66,96,48,左) ");
    ExpectWires(d.rec, {{168, 12, 168, 66}, {120, 0, 120, 12}, {120, 12, 168, 12}, {0, 57, 24, 57},
                        {240, 57, 216, 57}, {24, 42, 24, 90}, {120, 42, 168, 42}});
    // The two junctions are where the left lead meets the left bus at (24, 57), and where the
    // resistor's lower wire at y 42 meets W's slider column at x 168.
    EXPECT_EQ(Dots(d.rec), (std::vector<std::pair<int, int>>{{24, 57}, {168, 42}}));
    // "╆" in form (0, 右) takes the same boxes, its element entered at W's "●" end.
    const std::string g = AddPseudo(pseudo, "变阻器1○╆电阻1∨", 2.5f, 2.375f, "左");
    Drawn mirrored(pseudo, g + "○", 0, 0, 240, 114, 0, "右");
    EXPECT_EQ(Children(mirrored.rec), "电阻1∧(24,18,96,48) 变阻器1○(120,66,96,48,右) ");
}

TEST(SchematicSectionLayouts, WholeAndSectionWorkedPicture) {
    Rheostats({"变阻器1"});
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "变阻器1○╁电阻1∧╁电阻2∧", 2.5f, 3.375f, "左");
    // The height is 3.375 × 48 = 162, so the end leads and M lie at y 81. Entry "◎" is used here
    // where the other picture used "○".
    Drawn d(pseudo, e + "◎", 0, 0, 240, 162, 0, "左");
    EXPECT_EQ(Children(d.rec),
              "电阻2∧(24,18,96,48) 变阻器1○(120,66,96,48,左) 电阻1∧(24,114,192,48) ");
    // W's centre line (y 90) lies below M (81): the right bus starts at M.
    ExpectWires(d.rec, {{216, 81, 216, 138}, {24, 42, 24, 138}, {24, 90, 120, 90}});
    // The right bus has no zero-length wire at W's centre line (216, 90); the expected dots
    // include a dot at that point.
    EXPECT_FALSE(HasWire(d.rec, {216, 90, 216, 90}));
    EXPECT_EQ(Dots(d.rec),
              (std::vector<std::pair<int, int>>{{24, 81}, {24, 90}, {168, 42}, {216, 90}}));
}

// The box is 1.75 × 96 = 168 by 2.375 × 48 = 114. The loop shows the pair draws the same boxes,
// wires and nets whether it is entered by "○", "◎" or "●".
TEST(SchematicSectionLayouts, CrosswisePairRunsAroundTheFirstElementsEnd) {
    Rheostats({"变阻器1", "变阻器2"});
    PseudoList pseudo = PseudoWithSource();
    const std::string p = AddPseudo(pseudo, "变阻器1○〓变阻器2●", 1.75f, 2.375f, "左+左");
    for (const char* entry : {"○", "◎", "●"}) {
        Drawn d(pseudo, p + entry, 0, 0, 168, 114, 0, "左");
        EXPECT_EQ(Children(d.rec), "变阻器1○(24,12,96,48,左) 变阻器2●(24,60,96,48,flipped,左) ");
        ExpectWires(d.rec, {{84, 0, 84, 12}, {72, 12, 120, 12}, {144, 36, 144, 108},
                            {72, 108, 144, 108}, {120, 12, 132, 12}, {132, 12, 132, 84},
                            {132, 84, 120, 84}});
        // A's right end at (120, 12) does not drop straight to B's at (120, 84); the link detours
        // through x 132, leaving x 144 for the bus.
        EXPECT_FALSE(HasWire(d.rec, {120, 12, 120, 84}));
        // A's slider reaches B's "●" end; A's "●" end reaches B's slider; neither meets
        // the other.
        EXPECT_EQ(NetsText(DrawnNets(d.rec, 0, 0, 168, 114, "左端", "右端")),
                  NetsText(Nets{{"左端", "变阻器1○", "变阻器2○"},
                                {"右端", "变阻器1●", "变阻器2◎"},
                                {"变阻器1◎", "变阻器2●"}}));
    }
}

TEST(SchematicSectionLayouts, FormsThatAreMirrors) {
    Rheostats({"变阻器1", "变阻器2"});
    for (const Sample& s : kThreeTerminalSamples) {
        SCOPED_TRACE(s.what);
        // A tandem chain keeps its boxes in every form; only its parts' sides change.
        if (std::string(s.tag) == "≡") continue;
        PseudoList pseudo = PseudoWithSource();
        const std::string e = AddPseudo(pseudo, s.composition, s.width, s.height, s.tag) + "○";
        // The odd offsets 17 and 9 test the mirror about a box that is not at the origin. A mirror
        // error that only cancels out at zero would show here.
        const int x = 17, y = 9;
        const float w = s.width * 96, h = s.height * 48;
        Drawn left(pseudo, e, x, y, w, h, 0, "左"), right(pseudo, e, x, y, w, h, 0, "右");
        Drawn leftUp(pseudo, e, x, y, w, h, 1, "左"), rightUp(pseudo, e, x, y, w, h, 1, "右");
        // With these plain parts every form (0, 右) is the mirror of form (0, 左), and the
        // flipped forms are the vertical mirrors of the others.
        EXPECT_EQ(MirrorDifference(left.rec, right.rec, x, y, w, h), "");
        EXPECT_EQ(MirrorDifference(leftUp.rec, rightUp.rec, x, y, w, h), "");
        // The trailing true is passed only in the two comparisons between unflipped and flipped
        // forms.
        EXPECT_EQ(MirrorDifference(left.rec, leftUp.rec, x, y, w, h, true), "");
        EXPECT_EQ(MirrorDifference(right.rec, rightUp.rec, x, y, w, h, true), "");
    }
}

// The lead runs from W's slider at y 102 down to y 115, while the box ends at 0 + 114. With
// flipped set to 1, W moves to the top row at y 0 and the resistor goes below it at y 48.
TEST(SchematicSectionLayouts, FlippedSliderLeadReachesOnePixelBeyondTheEdge) {
    Rheostats({"变阻器1"});
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "变阻器1○┾电阻1∧", 2.5f, 2.375f, "左");
    Drawn d(pseudo, e + "○", 0, 0, 240, 114, 1, "左");
    ExpectWires(d.rec, {{120, 102, 120, 115}});
    EXPECT_EQ(Children(d.rec), "变阻器1○(120,0,96,48,flipped,左) 电阻1∧(24,48,96,48) ");
}

// Every sample is drawn here with sides it has no picture for and with an out-of-range flip value.
// Each sample is also cut short of its last part.
TEST(SchematicSectionLayouts, UnknownFormsAndShortCompositions) {
    Rheostats({"变阻器1", "变阻器2"});
    for (const Sample& s : kThreeTerminalSamples) {
        SCOPED_TRACE(s.what);
        PseudoList pseudo = PseudoWithSource();
        const std::string e = AddPseudo(pseudo, s.composition, s.width, s.height, s.tag) + "○";
        const float w = s.width * 96, h = s.height * 48;
        const bool tandem = std::string(s.tag) == "≡";
        // Without a known side only the end leads are drawn; a tandem chain still draws
        // its rheostats, without side tags.
        for (auto [flipped, side] : {std::pair{0, ""}, std::pair{1, "上"}}) {
            Drawn d(pseudo, e, 0, 0, w, h, flipped, side);
            if (tandem)
                EXPECT_EQ(d.rec.RealElements().size(), 2u);
            else
                EXPECT_EQ(Children(d.rec), "");
            for (const DrawnElement& r : d.rec.RealElements()) EXPECT_EQ(r.sideTag, "");
        }
        // A flip value of 2 is outside 0 and 1, and the expected result is that no child is drawn.
        Drawn badFlip(pseudo, e, 0, 0, w, h, 2, "左");
        EXPECT_EQ(Children(badFlip.rec), "");
        // A composition cut short of its parts draws nothing at all.
        const std::string cut = AddPseudo(pseudo, s.cut, s.width, s.height, s.tag) + "○";
        Drawn d(pseudo, cut, 0, 0, w, h, 0, "左");
        EXPECT_TRUE(d.rec.recorder.ops.empty());
    }
}

// No rheostat is registered here; the composition joins a part named after pseudo record 7 in
// series with a resistor.
TEST(SchematicSectionLayouts, MissingRecordDrawsNothing) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "拟组件7∧-电阻1∧", 2, 1, "-");
    Drawn d(pseudo, e + "∧", 0, 0, 192, 48);
    // Only the resistor is drawn; the part named after record 7, which does not exist, is
    // left out rather than drawn as a component without a kind.
    ASSERT_EQ(d.rec.RealElements().size(), 2u);
    EXPECT_EQ(d.rec.RealElements()[1].terminal, "电阻1∧");
    // The missing part still takes a slot in RealElements, at index 0, but no ops are recorded
    // between its begin and end.
    EXPECT_EQ(d.rec.RealElements()[0].opBegin, d.rec.RealElements()[0].opEnd);
}

// The box is 2.5 × 96 = 240 by 2.25 × 48 = 108, so the end leads run at y 54. Dots mark both buses
// at that height and the shared slider bar at (120, 12).
TEST(SchematicTandemLayouts, TwoRheostatWorkedPictures) {
    Rheostats({"变阻器1", "变阻器2"});
    PseudoList pseudo = PseudoWithSource();
    const std::string chain = AddPseudo(pseudo, "变阻器1○≡变阻器2○", 2.5f, 2.25f, "≡");
    Drawn d(pseudo, chain + "◎", 0, 0, 240, 108, 0, "左");
    EXPECT_EQ(Children(d.rec), "变阻器1○(24,12,96,48,左) 变阻器2○(120,60,96,48,左) ");
    ExpectWires(d.rec, {{120, 0, 120, 12}, {72, 12, 168, 12}, {24, 36, 24, 84}, {216, 36, 216, 84},
                        {0, 54, 24, 54}, {240, 54, 216, 54}});
    EXPECT_EQ(Dots(d.rec), (std::vector<std::pair<int, int>>{{24, 54}, {120, 12}, {216, 54}}));
    // Side "右": a part ending in "○" takes "右", one ending in "●" takes "左".
    const std::string crossed = AddPseudo(pseudo, "变阻器1○≡变阻器2●", 2.5f, 2.25f, "≡");
    Drawn right(pseudo, crossed + "◎", 0, 0, 240, 108, 0, "右");
    EXPECT_EQ(Children(right.rec), "变阻器1○(24,12,96,48,右) 变阻器2●(120,60,96,48,左) ");

    // With "/" and entry "∧", both rheostats sit 24 pixels further right than in "≡". The left
    // lead climbs from (24, 57) to y 6, crosses to x 144 and drops onto the slider bar at y 18.
    const std::string freeEnd = AddPseudo(pseudo, "变阻器1○/变阻器2○", 2.75f, 2.375f, "左");
    Drawn slash(pseudo, freeEnd + "∧", 0, 0, 264, 114);
    EXPECT_EQ(Children(slash.rec), "变阻器1○(48,18,96,48,左) 变阻器2○(144,66,96,48,左) ");
    ExpectWires(slash.rec, {{24, 57, 24, 6}, {24, 6, 144, 6}, {144, 6, 144, 18}, {96, 18, 192, 18}});
}

TEST(SchematicTandemLayouts, EntriesAndTags) {
    Rheostats({"变阻器1", "变阻器2", "变阻器3"});
    PseudoList pseudo = PseudoWithSource();
    // The three parts alternate "○", "●", "○", so entries "∧" and "∨" give them alternating side
    // tags in opposite orders. Entry "○" keeps the boxes but drops the tags.
    const std::string s = AddPseudo(pseudo, "变阻器1○\\变阻器2●\\变阻器3○", 3.5f, 3.25f, "左");
    Drawn up(pseudo, s + "∧", 0, 0, 336, 156), down(pseudo, s + "∨", 0, 0, 336, 156),
        other(pseudo, s + "○", 0, 0, 336, 156);
    EXPECT_EQ(Children(up.rec),
              "变阻器1○(24,12,96,48,左) 变阻器2●(120,60,96,48,右) 变阻器3○(216,108,96,48,左) ");
    EXPECT_EQ(Children(down.rec),
              "变阻器1○(24,12,96,48,右) 变阻器2●(120,60,96,48,左) 变阻器3○(216,108,96,48,右) ");
    EXPECT_EQ(Children(other.rec),
              "变阻器1○(24,12,96,48) 变阻器2●(120,60,96,48) 变阻器3○(216,108,96,48) ");
    // The inner part is joined to the three buses by dots.
    EXPECT_EQ(Dots(up.rec), (std::vector<std::pair<int, int>>{
                                {24, 78}, {24, 84}, {168, 12}, {168, 12}, {312, 78}, {312, 84}}));

    // Forms without a picture of their own: "∴" and "∵" entered by "∨" are the mirrors of
    // their form ∧; "/" has no third form.
    for (const char* glyph : {"∴", "∵"}) {
        SCOPED_TRACE(ToQString(glyph).toStdString());
        // "∴" is drawn in 240 × 108 (2.5 × 2.25 units) and "∵" in 264 × 114 (2.75 × 2.375).
        // Dividing by 96 and 48 gives those unit sizes back for AddPseudo.
        const float w = std::string(glyph) == "∴" ? 240 : 264, h = std::string(glyph) == "∴" ? 108 : 114;
        const std::string t =
            AddPseudo(pseudo, std::string("变阻器1○") + glyph + "变阻器2○", w / 96, h / 48, "右");
        Drawn a(pseudo, t + "∧", 5, 5, w, h), v(pseudo, t + "∨", 5, 5, w, h),
            none(pseudo, t + "○", 5, 5, w, h);
        EXPECT_NE(Children(a.rec), "");
        EXPECT_EQ(MirrorDifference(a.rec, v.rec, 5, 5, w, h), "");
        // Entry "○" is no form of "∴" or "∵", so nothing is recorded.
        EXPECT_TRUE(none.rec.recorder.ops.empty());
    }
    const std::string slash = AddPseudo(pseudo, "变阻器1○/变阻器2○", 2.75f, 2.375f, "左");
    Drawn none(pseudo, slash + "◎", 0, 0, 264, 114);
    EXPECT_TRUE(none.rec.recorder.ops.empty());
}

TEST(SchematicDanglingLayouts, BoxesOfEachGlyph) {
    Rheostats({"变阻器1"});
    PseudoList pseudo = PseudoWithSource();
    struct Case {
        const char* composition;
        float w, h;
        const char* tag;
        const char* entry;
        const char* children;
    };
    // Each case gives a composition, its size in units, its tag, the entry suffix and the expected
    // children. The box is w × 96 by h × 48 pixels, and an empty string means no child was drawn.
    // For "$" entered by "◎", only the lamp is drawn. For "^" and "~" entered by "∨", the other
    // elements are written with "∨". The last case gives "~" only two parts and draws no child.
    const std::vector<Case> cases = {
        {"变阻器1○$电灯1∧", 2.75f, 2, "左", "∧", "变阻器1○(24,48,96,48,左) 电灯1∧(120,0,96,48) "},
        {"变阻器1○$电灯1∧", 2.75f, 2, "左", "∨", "变阻器1○(24,48,96,48,右) 电灯1∧(120,0,96,48) "},
        {"变阻器1○$电灯1∧", 2.75f, 2, "左", "◎", "电灯1∧(120,0,96,48) "},
        {"变阻器1◎!电阻1∧", 2, 2.25f, "右", "∧", "变阻器1◎(48,6,96,48,右) 电阻1∧(48,54,96,48) "},
        {"变阻器1◎!电阻1∧", 2, 2.25f, "右", "∨", "变阻器1◎(48,6,96,48,左) 电阻1∧(48,60,96,48) "},
        {"变阻器1◎!电阻1∧", 2, 2.25f, "右", "○", ""},
        {"变阻器1◎^电阻1∧^电灯1∧", 2.5f, 2.125f, "左", "∧",
         "变阻器1◎(48,6,96,48,左) 电灯1∧(144,6,96,48) 电阻1∧(48,54,192,48) "},
        {"变阻器1◎^电阻1∧^电灯1∧", 2.5f, 2.125f, "左", "∨",
         "变阻器1◎(96,6,96,48,右) 电灯1∨(0,6,96,48) 电阻1∨(0,54,192,48) "},
        {"变阻器1○~电灯1∧~电阻1∧", 2.25f, 2, "左", "∧",
         "变阻器1○(24,48,96,48,左) 电灯1∧(120,0,96,48) 电阻1∧(120,48,96,48) "},
        {"变阻器1●~电灯1∧~电阻1∧", 2.25f, 2, "右", "∨",
         "变阻器1●(96,48,96,48,左) 电灯1∨(0,0,96,48) 电阻1∨(0,48,96,48) "},
        {"变阻器1●~电灯1∧~电阻1∧", 2.25f, 2, "右", "◎", ""},
        {"变阻器1●~电灯1∧", 2.25f, 2, "右", "∧", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToQString(std::string(c.composition) + " " + c.entry).toStdString());
        const std::string e = AddPseudo(pseudo, c.composition, c.w, c.h, c.tag);
        Drawn d(pseudo, e + c.entry, 0, 0, c.w * 96, c.h * 48);
        EXPECT_EQ(Children(d.rec), c.children);
    }
}

TEST(SchematicDanglingLayouts, MirroredFormsOfOneSidedElements) {
    Rheostats({"变阻器1"});
    PseudoList pseudo = PseudoWithSource();
    // Each composition is drawn with entries "∧" and "∨" at offset (3, 4). The two recordings must
    // be mirrors within the box, so no side-specific adjustment may break symmetry.
    for (auto [composition, w, h] : {std::tuple{"变阻器1◎^电阻1∧^电灯1∧", 2.5f, 2.125f},
                                     std::tuple{"变阻器1○~电灯1∧~电阻1∧", 2.25f, 2.0f}}) {
        const std::string e = AddPseudo(pseudo, composition, w, h, "左");
        Drawn up(pseudo, e + "∧", 3, 4, w * 96, h * 48), down(pseudo, e + "∨", 3, 4, w * 96, h * 48);
        EXPECT_EQ(MirrorDifference(up.rec, down.rec, 3, 4, w * 96, h * 48), "");
    }
}
