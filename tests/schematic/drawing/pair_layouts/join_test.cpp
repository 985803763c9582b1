// Rheostat pair layouts of the coils in series, of joined and linked coil ends, of the
// sliders as terminals, and of joined and crossed sliders: the sizes and places the
// layouts are defined by, every glyph in both forms at several sizes (boxes inside the
// element, no overlaps, the same circuit in both forms, mirrors), and malformed input.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/model.h"
#include "schematic/drawing/layout_check.h"
#include "platform/gbk.h"
#include "schematic/drawing/layouts.h"
#include "schematic/drawing/pair_layouts/kit_members.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/drawing/pair_layouts/join_member_tables.h"
#include "join_sizes.h"

namespace {

struct Box {
    std::string terminal;
    int x, y;
    float w, h;
    int flipped;
    std::string side;
};

std::vector<Box> Children(const RecordingSchematic& rec) {
    std::vector<Box> out;
    for (const DrawnElement& e : rec.elements)
        if (e.depth == 1) out.push_back({e.terminal, e.x, e.y, e.width, e.height, e.flipped, e.sideTag});
    return out;
}

std::string Text(const std::string& gbkOrUtf8) { return ToQString(gbkOrUtf8).toStdString(); }

std::string Describe(const std::vector<Box>& boxes) {
    std::string s;
    for (const Box& b : boxes) {
        s += b.terminal + "(" + std::to_string(b.x) + "," + std::to_string(b.y) + "," +
             std::to_string(static_cast<int>(b.w)) + "," + std::to_string(static_cast<int>(b.h));
        if (b.flipped) s += ",f";
        if (!b.side.empty()) s += "," + b.side;
        s += ") ";
    }
    return s;
}

// The layout's own wires and dots, each as "(x1,y1)-(x2,y2)" (ends in either order) or
// "dot(x,y)", sorted: the order of wires has no visible effect.
std::vector<std::string> Wires(const RecordingSchematic& rec) {
    std::vector<std::string> out;
    for (const CanvasRecordedOp& op : rec.LayoutOps()) {
        if (op.kind != 'L') continue;
        if (op.penWidth == 5) {
            out.push_back("dot(" + std::to_string(op.x1) + "," + std::to_string(op.y1) + ")");
            continue;
        }
        auto a = std::make_pair(op.x1, op.y1), b = std::make_pair(op.x2, op.y2);
        if (b < a) std::swap(a, b);
        out.push_back("(" + std::to_string(a.first) + "," + std::to_string(a.second) + ")-(" +
                      std::to_string(b.first) + "," + std::to_string(b.second) + ")");
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
    for (std::string& s : v) {
        // Normalise "(a)-(b)" so that the smaller end comes first.
        const size_t dash = s.find(")-(");
        if (dash == std::string::npos) continue;
        int x1, y1, x2, y2;
        if (sscanf(s.c_str(), "(%d,%d)-(%d,%d)", &x1, &y1, &x2, &y2) != 4) continue;
        if (std::make_pair(x2, y2) < std::make_pair(x1, y1)) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        s = "(" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" + std::to_string(x2) +
            "," + std::to_string(y2) + ")";
    }
    std::sort(v.begin(), v.end());
    return v;
}

bool Contains(const std::vector<std::string>& all, const std::vector<std::string>& some) {
    for (const std::string& s : Sorted(some))
        if (std::find(all.begin(), all.end(), s) == all.end()) return false;
    return true;
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += x + " ";
    return s;
}

// The glyph of a layout routine's rows in the glyph table, in search order.
std::vector<std::string> GlyphsOf(LayoutRoutine routine) {
    std::vector<std::string> out;
    for (int i = 0; i < GlyphLayoutCount(); ++i)
        if (GlyphLayouts()[i].draw == routine) out.push_back(GlyphLayouts()[i].glyph);
    return out;
}

const LayoutRoutine kRoutines[] = {LayoutSeriesPair,         LayoutSeriesPairReversed,
                                   LayoutColumnPair,         LayoutSliderTerminalPair,
                                   LayoutSliderTerminalCornerPair, LayoutSliderToCoilPair,
                                   LayoutJoinedSliderPair,   LayoutCrossedPair};

// Number of parts of a glyph's composition, from the family tables ("ㄑ": three).
int PartsOf(const std::string& glyph) {
    for (const auto& m : pair_tables::kSeriesMembers)
        if (glyph == m.glyph) return m.parts;
    for (const auto& m : pair_tables::kColumnMembers)
        if (glyph == m.glyph) return m.parts;
    for (const auto& m : pair_tables::kSliderTerminalMembers)
        if (glyph == m.glyph) return m.parts;
    for (const auto& m : pair_tables::kBottomCornerMembers)
        if (glyph == m.glyph) return m.parts;
    for (const auto& m : pair_tables::kSliderToCoilMembers)
        if (glyph == m.glyph) return m.parts;
    for (const auto& m : pair_tables::kJoinedSliderMembers)
        if (glyph == m.glyph) return m.parts;
    for (const auto& m : pair_tables::kCrossedMembers)
        if (glyph == m.glyph) return m.parts;
    return 3;
}

// The element's size in layout units as its record holds it, from the sizes of its parts
// w[k] and h[k] (1-based), written from what each family says of its record.
std::pair<double, double> SizeInUnits(const std::string& glyph, const double* w, const double* h) {
    using pair_sizes::Max;
    for (const auto& r : pair_sizes::kSizeRules)
        if (glyph == r.glyph) return {r.width(w, h), r.height(w, h)};
    const int n = PartsOf(glyph);
    for (const auto& m : pair_tables::kSeriesMembers)
        if (glyph == m.glyph) {
            const double width = Max({w[m.nt], w[m.nl] + w[m.a]}) + Max({w[m.nb], w[m.nm] + w[m.b] + w[m.nr]}) + 0.5;
            const double row = Max({h[m.nl], h[m.a], h[m.nm], h[m.b], h[m.nr]});
            const int bands = (m.nt ? 1 : 0) + (m.nb ? 1 : 0);
            return {width, h[m.nt] + row + h[m.nb] + (bands == 0 ? 0.25 : bands == 1 ? 0.125 : 0.0)};
        }
    for (const auto& m : pair_tables::kSliderToCoilMembers)
        if (glyph == m.glyph) {
            const double S = w[m.l] + w[1] + w[m.rt];
            return {Max({S, w[2], w[m.d]}) + w[m.q] + w[n] + 0.75,
                    Max({h[1], h[m.l], h[m.rt]}) + Max({h[2], h[m.q]}) + Max({h[m.d], h[n]}) + 0.125};
        }
    for (const auto& m : pair_tables::kJoinedSliderMembers)
        if (glyph == m.glyph) {
            const bool upper = m.upperA || m.upperB;
            return {w[1] + Max({w[m.lowerA], w[m.upperA]}) + w[2] + Max({w[m.upperB], w[m.lowerB]}) + w[n] + 0.5,
                    (upper ? Max({h[m.upperA], h[m.upperB]}) : 0.125) + h[2] +
                        Max({h[1], h[n], h[m.lowerA], h[m.lowerB]})};
        }
    for (const auto& m : pair_tables::kCrossedMembers)
        if (glyph == m.glyph)
            return {w[1] + w[m.middleA] + Max({w[2], w[m.upperA], w[m.lowerB]}) + w[m.middleB] + w[n] + 0.5,
                    Max({h[1], h[m.upperA]}) + Max({h[2], h[m.middleA], h[m.middleB]}) + Max({h[m.lowerB], h[n]})};
    // "ㄑ": the three parts in one row.
    return {w[1] + w[2] + w[3] + 0.5, Max({h[1], h[2], h[3]}) + 0.25};
}

const double kU = 96, kV = 48;

class PairJoinLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        gRheostatModes.Clear();
        for (const char* name : {"变阻器1", "变阻器2"}) {
            RheostatModeRecord r;
            r.name = name;
            r.mode = 0;
            gRheostatModes.Append(r);
        }
    }
    void TearDown() override { gRheostatModes.Clear(); }

    // An element of `glyph`: A = 变阻器1 (P1), the neighbours 电阻k (Pk) and B = 变阻器2 (Pn).
    // A neighbour given a size is a pseudo element of that size: a chain of `w` resistors
    // when one unit high, else as many resistors in parallel as whole units of its height. Returns the element's name and
    // sets its size in units.
    std::string Element(PseudoList& pseudo, const std::string& glyph,
                        const std::map<int, std::pair<float, float>>& sizes = {},
                        const std::string& tag = "左+右", double* wu = nullptr,
                        double* hu = nullptr) {
        const int n = PartsOf(glyph);
        std::vector<std::string> parts;
        double w[8] = {0, 0, 0, 0, 0, 0, 0, 0}, h[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        for (int k = 1; k <= n; ++k) {
            w[k] = h[k] = 1;
            if (k == 1) {
                parts.push_back("变阻器1○");
            } else if (k == n) {
                parts.push_back("变阻器2●");
            } else if (sizes.count(k) && sizes.at(k) != std::make_pair(1.0f, 1.0f)) {
                const auto [sw, sh] = sizes.at(k);
                const std::string r = "电阻" + std::to_string(k);
                const int count = static_cast<int>(sh == 1 ? sw : sh);
                std::string c;
                for (int i = 0; i < count; ++i)
                    c += (i ? (sh == 1 ? "-" : "|") : "") + r + std::to_string(i) + "∧";
                parts.push_back(AddPseudo(pseudo, c, sw, sh) + "∧");
                w[k] = sw;
                h[k] = sh;
            } else {
                parts.push_back("电阻" + std::to_string(k) + "∧");
            }
        }
        std::string composition = parts[0];
        for (size_t k = 1; k < parts.size(); ++k) composition += glyph + parts[k];
        const auto [width, height] = SizeInUnits(glyph, w, h);
        if (wu) *wu = width;
        if (hu) *hu = height;
        return AddPseudo(pseudo, composition, static_cast<float>(width), static_cast<float>(height), tag);
    }
};

std::vector<std::string> AllGlyphs() {
    std::vector<std::string> out;
    for (LayoutRoutine r : kRoutines)
        for (const std::string& g : GlyphsOf(r)) out.push_back(g);
    return out;
}

bool FormDownIsMirror(const std::string& glyph, bool unitSizes) {
    for (LayoutRoutine r : {LayoutSeriesPairReversed, LayoutSliderTerminalPair, LayoutSliderTerminalCornerPair})
        for (const std::string& g : GlyphsOf(r))
            if (g == glyph) return false;
    // Row plans keep their groups (row 1) from the left: mirrors when nothing is widened.
    for (LayoutRoutine r : {LayoutSeriesPair, LayoutSliderToCoilPair})
        for (const std::string& g : GlyphsOf(r))
            if (g == glyph) return unitSizes;
    return true;
}

// The runs of every glyph: sizes of the neighbours by part number (1 x 1 when not given),
// the tag, the pixels per unit, and whether the forms are drawn at the sizes their units
// add up to exactly (no band or block wider than what it spans).
struct SizeRun {
    std::map<int, std::pair<float, float>> sizes;
    const char* tag;
    double u, v;
    bool unitSizes;
};
const SizeRun kRuns[] = {
    {{}, "左+右", 96, 48, true},
    {{{2, {3, 1}}, {3, {1, 2}}, {4, {2, 3}}, {5, {1, 1}}, {6, {3, 2}}}, "左+右", 96, 48, false},
    {{{2, {1, 3}}, {3, {3, 1}}, {4, {1, 1}}, {5, {2, 2}}, {6, {1, 2}}}, "右+左", 96, 48, false},
    {{{2, {2, 2}}, {3, {1, 1}}, {4, {3, 1}}, {5, {1, 3}}, {6, {2, 1}}}, "右+右", 96, 48, false},
    // Sizes of nested pair elements; and a main block given a box wider than its units
    // need, so that a width unit is not a whole number of pixels (a height unit stays 48).
    {{{2, {2.75f, 2.25f}}, {3, {1.5f, 3.125f}}, {4, {3.25f, 2}}, {5, {2, 2.5f}}, {6, {1.25f, 2.125f}}},
     "左+左", 96, 48, false},
    {{{2, {2.75f, 2.25f}}, {3, {1.5f, 3.125f}}, {4, {3.25f, 2}}, {5, {2, 2.5f}}, {6, {1.25f, 2.125f}}},
     "右+左", 131.7, 48, false},
    {{}, "右+右", 117.3, 48, true},
};

std::string BoxProblem(const std::vector<Box>& boxes, int X, int Y, double W, double H) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        if (a.x < X - 1 || a.y < Y - 1 || a.x + a.w > X + W + 1 || a.y + a.h > Y + H + 1)
            return "outside: " + Describe({a});
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            const double dx = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const double dy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (dx > 1 && dy > 1) return "overlap: " + Describe({a, b});
        }
    }
    return "";
}

// No terminal left alone: every net holds two labels at least.
std::string LoneTerminal(const Nets& nets) {
    for (const Net& net : nets)
        if (net.size() < 2) return NetsText({net});
    return "";
}

}  // namespace

TEST_F(PairJoinLayouts, EveryPairGlyphOfTheseFamiliesHasALayout) {
    EXPECT_EQ(AllGlyphs().size(), 80u);
    EXPECT_EQ(GlyphsOf(LayoutSeriesPairReversed).size(), 1u);
}

// Every glyph, both forms, unit and unequal sizes: each part is drawn once, in a box inside
// the element's, no two boxes overlap, no terminal is left unjoined, both forms join the
// same terminals, and a form ∨ defined as a mirror is one.
TEST_F(PairJoinLayouts, EveryGlyphInBothFormsAtSeveralSizes) {
    const int X = 30, Y = 20;
    for (const std::string& glyph : AllGlyphs()) {
        for (size_t run = 0; run < std::size(kRuns); ++run) {
            const SizeRun& r = kRuns[run];
            PseudoList pseudo = PseudoWithSource();
            double wu = 0, hu = 0;
            const std::string e = Element(pseudo, glyph, r.sizes, r.tag, &wu, &hu);
            const float W = static_cast<float>(wu * r.u), H = static_cast<float>(hu * r.v);
            const std::string what = Text(glyph) + " run " + std::to_string(run);
            RecordingSchematic up, down;
            up.Draw(e + "∧", pseudo, X, Y, W, H);
            down.Draw(e + "∨", pseudo, X, Y, W, H);
            for (const RecordingSchematic* rec : {&up, &down}) {
                const std::vector<Box> boxes = Children(*rec);
                EXPECT_EQ(static_cast<int>(boxes.size()), PartsOf(glyph)) << what;
                EXPECT_EQ(BoxProblem(boxes, X, Y, W, H), "") << what;
            }
            const Nets upNets = DrawnNets(up, X, Y, W, H, "∧端", "∨端");
            const Nets downNets = DrawnNets(down, X, Y, W, H, "∨端", "∧端");
            EXPECT_EQ(LoneTerminal(upNets), "") << what;
            EXPECT_EQ(NetsText(upNets), NetsText(downNets)) << what;
            // Truncating before and after the reflection moves a pixel here and there where
            // a width unit is not a whole number of pixels: mirrors are compared at whole ones.
            if (FormDownIsMirror(glyph, r.unitSizes) && r.u == static_cast<int>(r.u)) {
                EXPECT_EQ(MirrorDifference(up, down, X, Y, W, H), "") << what;
            }
        }
    }
}

namespace {

std::string Glyph(LayoutRoutine routine, size_t index) { return GlyphsOf(routine).at(index); }

// A part that draws nothing of its own: a record of the given size whose composition has
// no glyph. Three-terminal when `suffix` is "○", "◎" or "●".
std::string Blank(PseudoList& pseudo, float w, float h, const std::string& suffix = "∧") {
    return AddPseudo(pseudo, "空", w, h) + suffix;
}

std::string Compose(const std::string& glyph, const std::vector<std::string>& parts) {
    std::string c = parts[0];
    for (size_t k = 1; k < parts.size(); ++k) c += glyph + parts[k];
    return c;
}

struct Drawing {
    std::string children;
    std::vector<std::string> wires;
};

Drawing DrawIt(PseudoList& pseudo, const std::string& terminal, int x, int y, float w, float h) {
    RecordingSchematic rec;
    rec.Draw(terminal, pseudo, x, y, w, h);
    return {Describe(Children(rec)), Wires(rec)};
}

}  // namespace

TEST_F(PairJoinLayouts, CoilsInSeriesInOneRow) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, Compose(Glyph(LayoutSeriesPair, 0), {"变阻器1○", "变阻器2●"}),
                                    2.5, 1.25, "左+右");
    Drawing up = DrawIt(pseudo, e + "∧", 30, 30, 240, 60);
    EXPECT_EQ(up.children, "变阻器1○(54,36,96,48,f,左) 变阻器2●(150,36,96,48,右) ");
    EXPECT_EQ(up.wires, Sorted({"(30,60)-(54,60)", "(270,60)-(246,60)", "(54,36)-(54,60)", "(246,84)-(246,60)",
                                "(54,36)-(198,36)", "(102,84)-(246,84)", "dot(54,60)", "dot(246,60)"}));
    Drawing down = DrawIt(pseudo, e + "∨", 30, 30, 240, 60);
    EXPECT_EQ(down.children, "变阻器2●(54,36,96,48,左) 变阻器1○(150,36,96,48,f,右) ");
    EXPECT_TRUE(Contains(down.wires, {"(54,60)-(54,84)", "(246,36)-(246,60)", "(54,84)-(198,84)", "(102,36)-(246,36)"}))
        << Join(down.wires);
    // Any other entry draws nothing, not even the leads.
    for (const char* suffix : {"○", "◎", "●"}) {
        RecordingSchematic rec;
        rec.Draw(e + suffix, pseudo, 30, 30, 240, 60);
        EXPECT_TRUE(rec.recorder.ops.empty());
    }
}

TEST_F(PairJoinLayouts, SlidersAtTheFarTerminalsWithBands) {
    PseudoList pseudo = PseudoWithSource();
    // Nb (P2) under B.
    const std::string g = Glyph(LayoutSeriesPair, 2);
    const std::string e = AddPseudo(pseudo, Compose(g, {"变阻器1○", "电阻2∧", "变阻器2●"}), 2.5, 2.125, "左+右");
    Drawing up = DrawIt(pseudo, e + "∧", 0, 0, 240, 102);
    EXPECT_EQ(up.children, "变阻器1○(24,6,96,48,f,左) 变阻器2●(120,6,96,48,右) 电阻2∧(120,54,96,48) ");
    EXPECT_EQ(up.wires, Sorted({"(0,51)-(24,51)", "(240,51)-(216,51)", "(24,6)-(24,51)", "(216,30)-(216,78)",
                                "(24,6)-(168,6)", "(72,54)-(72,78)", "(72,78)-(120,78)", "dot(24,30)",
                                "dot(216,51)"}));
    Drawing down = DrawIt(pseudo, e + "∨", 0, 0, 240, 102);
    EXPECT_EQ(down.children, "变阻器2●(24,6,96,48,左) 电阻2∨(24,54,96,48) 变阻器1○(120,6,96,48,f,右) ");
    EXPECT_EQ(down.wires, Sorted({"(0,51)-(24,51)", "(240,51)-(216,51)", "(24,30)-(24,78)", "(216,6)-(216,51)",
                                  "(72,6)-(216,6)", "(120,78)-(168,78)", "(168,78)-(168,54)", "dot(24,51)",
                                  "dot(216,30)"}));

    // Nt (P4) three units wide over Nl and A: a filler from A to the B group, which form ∨
    // keeps at the right of the A group.
    const std::string g2 = Glyph(LayoutSeriesPair, 7);
    const std::string nt = AddPseudo(pseudo, "电阻40∧-电阻41∧-电阻42∧", 3, 1) + "∧";
    const std::string e2 = AddPseudo(pseudo, Compose(g2, {"变阻器1○", "电阻2∧", "电阻3∧", nt, "变阻器2●"}),
                                     4.5, 3, "左+右");
    up = DrawIt(pseudo, e2 + "∧", 0, 0, 432, 144);
    EXPECT_EQ(up.children, nt + "(24,0,288,48) 电阻2∧(24,48,96,48) 变阻器1○(120,48,96,48,f,左) "
                                "变阻器2●(312,48,96,48,右) 电阻3∧(312,96,96,48) ");
    EXPECT_TRUE(Contains(up.wires, {"(216,72)-(312,72)", "(24,24)-(24,72)", "(408,120)-(408,72)", "dot(24,72)",
                                    "dot(408,72)", "(312,24)-(360,24)", "(360,24)-(360,48)", "(168,96)-(168,120)",
                                    "(168,120)-(312,120)"}))
        << Join(up.wires);
    down = DrawIt(pseudo, e2 + "∨", 0, 0, 432, 144);
    const std::string ntDown = nt.substr(0, nt.size() - 2) + "∨";
    EXPECT_EQ(down.children, "变阻器2●(24,48,96,48,左) 电阻3∨(24,96,96,48) " + ntDown +
                                 "(120,0,288,48) 变阻器1○(120,48,96,48,f,右) 电阻2∨(216,48,96,48) ");
    EXPECT_TRUE(Contains(down.wires, {"(312,72)-(408,72)", "(72,48)-(72,24)", "(72,24)-(120,24)",
                                      "(120,120)-(168,120)", "(168,120)-(168,96)"}))
        << Join(down.wires);

    // The same with Nb two units high: the row's middle lies above the box's.
    const std::string nb = AddPseudo(pseudo, "电阻30∧|电阻31∧", 1, 2) + "∧";
    const std::string e3 = AddPseudo(pseudo, Compose(g2, {"变阻器1○", "电阻2∧", nb, nt, "变阻器2●"}), 4.5, 4,
                                     "左+右");
    up = DrawIt(pseudo, e3 + "∧", 0, 0, 432, 192);
    EXPECT_TRUE(Contains(up.wires, {"(24,24)-(24,96)", "(408,144)-(408,72)", "dot(24,72)", "dot(408,96)"}))
        << Join(up.wires);
}

TEST_F(PairJoinLayouts, CoilsInSeriesWithBAtTheLeft) {
    PseudoList pseudo = PseudoWithSource();
    const std::string g = Glyph(LayoutSeriesPairReversed, 0);
    const std::string e = AddPseudo(pseudo, Compose(g, {"变阻器1◎", "电阻2∧", "变阻器2◎"}), 3.5, 1.25, "左+右");
    Drawing up = DrawIt(pseudo, e + "∧", 0, 0, 336, 60);
    EXPECT_EQ(up.children, "变阻器1◎(216,6,96,48,左) 电阻2∧(120,6,96,48) 变阻器2◎(24,6,96,48,f,右) ");
    const std::vector<std::string> wires =
        Sorted({"(0,30)-(24,30)", "(336,30)-(312,30)", "(24,6)-(24,30)", "(312,54)-(312,30)", "(24,6)-(264,6)",
                "(312,54)-(72,54)", "dot(24,30)", "dot(312,30)"});
    EXPECT_EQ(up.wires, wires);
    Drawing down = DrawIt(pseudo, e + "∨", 0, 0, 336, 60);
    EXPECT_EQ(down.children, "变阻器2◎(216,6,96,48,左) 电阻2∨(120,6,96,48) 变阻器1◎(24,6,96,48,f,右) ");
    EXPECT_EQ(down.wires, wires);
}

TEST_F(PairJoinLayouts, DirectlyJoinedCoilEnds) {
    PseudoList pseudo = PseudoWithSource();
    // A's slider through P2 to the left bus; the joined coil ends at the left of A and B.
    const std::string g = Glyph(LayoutColumnPair, 0);
    const std::string e = AddPseudo(pseudo, Compose(g, {"变阻器1○", "电阻2∨", "变阻器2●"}), 2.5, 3.125, "左+右");
    Drawing up = DrawIt(pseudo, e + "∧", 0, 0, 240, 150);
    EXPECT_EQ(up.children, "电阻2∨(24,0,96,48) 变阻器1○(120,48,96,48,左) 变阻器2●(120,96,96,48,f,右) ");
    EXPECT_EQ(up.wires, Sorted({"(0,75)-(24,75)", "(240,75)-(216,75)", "(24,24)-(24,144)", "(216,72)-(216,120)",
                                "(120,24)-(168,24)", "(168,24)-(168,48)", "(120,72)-(120,120)", "(24,144)-(168,144)",
                                "dot(24,75)", "dot(216,75)"}));
    Drawing down = DrawIt(pseudo, e + "∨", 0, 0, 240, 150);
    EXPECT_EQ(down.children, "变阻器1○(24,48,96,48,右) 变阻器2●(24,96,96,48,f,左) 电阻2∧(120,0,96,48) ");
    EXPECT_TRUE(Contains(down.wires, {"(24,72)-(24,120)", "(216,24)-(216,144)", "dot(216,75)", "dot(24,75)"}));

    // P2 two units high: A's middle lies below the box's, so the bus runs from M down.
    const std::string tall = Blank(pseudo, 1, 2);
    const std::string e2 = AddPseudo(pseudo, Compose(g, {"变阻器1○", tall, "变阻器2●"}), 2.5, 4.125, "左+右");
    up = DrawIt(pseudo, e2 + "∧", 0, 0, 240, 198);
    EXPECT_TRUE(Contains(up.wires, {"(216,99)-(216,168)", "dot(216,120)"})) << Join(up.wires);

    // Both sliders led from the left bus; the joined ends a quarter unit right of it.
    const std::string e3 = AddPseudo(pseudo, Compose(Glyph(LayoutColumnPair, 1), {"变阻器1○", "电阻2∧", "变阻器2●"}),
                                     2.75, 2.25, "左+右");
    up = DrawIt(pseudo, e3 + "∧", 0, 0, 264, 108);
    EXPECT_EQ(up.children, "变阻器1○(48,6,96,48,左) 电阻2∧(144,6,96,48) 变阻器2●(48,54,96,48,f,右) ");
    EXPECT_EQ(up.wires, Sorted({"(0,54)-(24,54)", "(264,54)-(240,54)", "(24,6)-(24,102)", "(240,30)-(240,78)",
                                "(24,6)-(96,6)", "(24,102)-(96,102)", "(48,30)-(48,78)", "(144,78)-(240,78)",
                                "dot(24,54)", "dot(240,54)"}));

    // Elements at A's slider and A's free coil end.
    const std::string e4 = AddPseudo(
        pseudo, Compose(Glyph(LayoutColumnPair, 2), {"变阻器1○", "电阻2∨", "电阻3∧", "变阻器2●"}), 3.5, 3.125, "左+右");
    up = DrawIt(pseudo, e4 + "∧", 0, 0, 336, 150);
    EXPECT_TRUE(Contains(up.wires, {"(216,120)-(312,120)"}));
    down = DrawIt(pseudo, e4 + "∨", 0, 0, 336, 150);
    EXPECT_EQ(down.children, "电阻3∨(24,48,96,48) 变阻器1○(120,48,96,48,右) 变阻器2●(120,96,96,48,f,左) "
                             "电阻2∧(216,0,96,48) ");
    EXPECT_TRUE(Contains(down.wires, {"(24,120)-(120,120)"}));
}

// The right bus spans the middles of A's and B's rows, or reaches M from one of them,
// with its junction dot where the element's terminal meets it.
TEST_F(PairJoinLayouts, RightBusCases) {
    struct Case {
        size_t glyph;                      // in the column family
        std::map<int, float> heights;      // parts other than 1 x 1
        std::vector<std::string> parts;    // texts, "" for a blank of the height given
        double wu, hu;
        const char* wire;
        const char* dot;
    };
    // Offsets in units from the box's top, at u = 96 and v = 48.
    const Case cases[] = {
        // ㄩ-like: four unit parts, yA above M, yB below.
        {3, {}, {"变阻器1○", "电阻2∨", "电阻3∨", "变阻器2●"}, 2.5, 4, "(216,72)-(216,120)", "dot(216,96)"},
        // P2 and A three units high: ya = 4.5 > 4, so from M down to yB, dot at yA.
        {3, {{1, 3}, {2, 3}}, {"", "", "电阻3∨", "变阻器2●"}, 2.5, 8, "(216,192)-(216,312)", "dot(216,216)"},
        // P2 and A two units high: ya = H/2 within the tolerance: from M down, dot at M.
        {3, {{1, 2}, {2, 2}}, {"", "", "电阻3∨", "变阻器2●"}, 2.5, 6, "(216,144)-(216,216)", "dot(216,144)"},
        // P3 five units high: both above M, from yA down to M, dot at yB.
        {3, {{3, 5}}, {"变阻器1○", "电阻2∨", "", "变阻器2●"}, 2.5, 8, "(216,72)-(216,192)", "dot(216,120)"},
        // Two-case bus with every part 1 x 1 unit: ya = 1.5 < 1.5625.
        {4, {}, {"变阻器1○", "电阻2∨", "电阻3∧", "变阻器2●"}, 3.5, 3.125, "(312,72)-(312,120)", "dot(312,75)"},
        // └ with the top element two units high: ya = 2.5 > 2.0625.
        {10, {{3, 2}}, {"变阻器1○", "电阻2∧", "", "变阻器2●"}, 3.5, 4.125, "(312,99)-(312,168)", "dot(312,120)"},
        // ┍ with the bottom element five units high: both above M.
        {13, {{4, 5}}, {"变阻器1○", "电阻2∧", "电阻3∨", "", "变阻器2●"}, 3.5, 8, "(312,72)-(312,192)",
         "dot(312,120)"},
        // ┘ with the top element four units high: ya = 4.5 >= 3.5.
        {18, {{3, 4}}, {"变阻器1○", "电阻2∧", "", "电阻4∧", "电阻5∨", "电阻6∧", "变阻器2●"}, 4.5, 7,
         "(408,168)-(408,264)", "dot(408,216)"},
    };
    for (const Case& c : cases) {
        PseudoList pseudo = PseudoWithSource();
        std::vector<std::string> parts = c.parts;
        for (size_t k = 0; k < parts.size(); ++k) {
            if (!parts[k].empty()) continue;
            const bool rheostat = k == 0 || k + 1 == parts.size();
            parts[k] = Blank(pseudo, 1, c.heights.at(static_cast<int>(k + 1)),
                             rheostat ? (k == 0 ? "○" : "●") : "∧");
        }
        const std::string g = Glyph(LayoutColumnPair, c.glyph);
        const std::string e = AddPseudo(pseudo, Compose(g, parts), static_cast<float>(c.wu),
                                        static_cast<float>(c.hu), "左+右");
        const Drawing up = DrawIt(pseudo, e + "∧", 0, 0, static_cast<float>(c.wu * kU), static_cast<float>(c.hu * kV));
        EXPECT_TRUE(Contains(up.wires, {c.wire, c.dot})) << Text(g) << ": " << Join(up.wires);
    }
}

TEST_F(PairJoinLayouts, LinkedCoilEnds) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, Compose(Glyph(LayoutColumnPair, 9), {"变阻器1◎", "电阻2∧", "变阻器2●"}),
                                    2.75, 2.25, "左+右");
    const Drawing up = DrawIt(pseudo, e + "∧", 0, 0, 264, 108);
    EXPECT_EQ(up.children, "变阻器1◎(48,6,96,48,左) 电阻2∧(48,54,96,48) 变阻器2●(144,54,96,48,f,右) ");
    EXPECT_EQ(up.wires, Sorted({"(0,54)-(24,54)", "(264,54)-(240,54)", "(24,6)-(24,102)", "(240,30)-(240,78)",
                                "(24,6)-(96,6)", "(144,30)-(240,30)", "(48,30)-(48,78)", "(24,102)-(192,102)",
                                "dot(24,54)", "dot(240,54)"}));
}

TEST_F(PairJoinLayouts, SlidersAsTerminalsKeepTheirBoxesInBothForms) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, Compose(Glyph(LayoutSliderTerminalPair, 0), {"变阻器1○", "电阻2∧", "变阻器2●"}),
                                    2, 3.25, "左+右");
    const std::string boxes = "变阻器1○(48,6,96,48,左) 电阻2∧(48,54,96,48) 变阻器2●(48,102,96,48,f,右) ";
    const std::vector<std::string> inner = {"(48,30)-(48,126)", "(144,30)-(144,126)", "dot(48,78)", "dot(144,78)",
                                            "(0,78)-(24,78)", "(192,78)-(168,78)"};
    Drawing up = DrawIt(pseudo, e + "∧", 0, 0, 192, 156);
    EXPECT_EQ(up.children, boxes);
    std::vector<std::string> wires = inner;
    for (const char* w : {"(24,6)-(24,78)", "(168,150)-(168,78)", "(24,6)-(96,6)", "(168,150)-(96,150)"}) wires.push_back(w);
    EXPECT_EQ(up.wires, Sorted(wires));
    // Form ∨: A's slider to the right end, B's to the left; nothing else changes.
    Drawing down = DrawIt(pseudo, e + "∨", 0, 0, 192, 156);
    EXPECT_EQ(down.children, boxes);
    wires = inner;
    for (const char* w : {"(24,150)-(24,78)", "(168,6)-(168,78)", "(168,6)-(96,6)", "(24,150)-(96,150)"}) wires.push_back(w);
    EXPECT_EQ(down.wires, Sorted(wires));

    // Elements at B's coil ends: three rows and three columns.
    const std::string e2 = AddPseudo(
        pseudo, Compose(Glyph(LayoutSliderTerminalCornerPair, 0), {"变阻器1○", "电阻2∧", "电阻3∧", "电阻4∧", "电阻5∧", "变阻器2●"}),
        4, 3.25, "左+右");
    up = DrawIt(pseudo, e2 + "∧", 0, 0, 384, 156);
    EXPECT_EQ(up.children, "电阻3∧(48,6,96,48) 变阻器1○(144,6,96,48,左) 电阻4∧(240,6,96,48) 电阻2∧(144,54,96,48) "
                           "电阻5∧(48,102,96,48) 变阻器2●(144,102,96,48,f,右) ");
    EXPECT_EQ(up.wires, Sorted({"(0,78)-(24,78)", "(384,78)-(360,78)", "(24,6)-(24,78)", "(360,150)-(360,78)",
                                "(24,6)-(192,6)", "(360,150)-(192,150)", "(48,30)-(48,126)", "(336,30)-(336,126)",
                                "(48,78)-(144,78)", "(336,78)-(240,78)", "(336,126)-(240,126)", "dot(48,78)",
                                "dot(336,78)"}));
    down = DrawIt(pseudo, e2 + "∨", 0, 0, 384, 156);
    EXPECT_EQ(down.children, up.children);
    EXPECT_TRUE(Contains(down.wires, {"(24,150)-(24,78)", "(360,6)-(360,78)", "(360,6)-(192,6)", "(24,150)-(192,150)"}));
}

TEST_F(PairJoinLayouts, FromASliderToBCoilEnd) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, Compose(Glyph(LayoutSliderToCoilPair, 0), {"变阻器1○", "电阻2∧", "变阻器2●"}),
                                    2.75, 3.125, "左+右");
    const Drawing up = DrawIt(pseudo, e + "∧", 0, 0, 264, 150);
    EXPECT_EQ(up.children, "变阻器1○(48,6,96,48,左) 电阻2∧(48,54,96,48) 变阻器2●(144,102,96,48,右) ");
    EXPECT_EQ(up.wires, Sorted({"(0,75)-(24,75)", "(264,75)-(240,75)", "(24,6)-(24,75)", "(24,6)-(96,6)",
                                "(240,126)-(240,75)", "(48,30)-(48,126)", "(144,30)-(192,30)", "(192,30)-(192,102)",
                                "(144,78)-(192,78)", "(48,126)-(144,126)", "dot(48,78)", "dot(192,78)"}));

    // P2 three units wide, wider than L and A: row 1 keeps its place from the left of its
    // span in both forms, and a wire bridges the rest.
    const std::string wide = AddPseudo(pseudo, "电阻20∧-电阻21∧-电阻22∧", 3, 1) + "∧";
    const std::string e2 = AddPseudo(
        pseudo, Compose(Glyph(LayoutSliderToCoilPair, 1), {"变阻器1○", wide, "电阻3∧", "变阻器2●"}), 4.75, 3.125, "左+右");
    const Drawing up2 = DrawIt(pseudo, e2 + "∧", 0, 0, 456, 150);
    EXPECT_EQ(up2.children, "电阻3∧(48,6,96,48) 变阻器1○(144,6,96,48,左) " + wide + "(48,54,288,48) 变阻器2●(336,102,96,48,右) ");
    EXPECT_TRUE(Contains(up2.wires, {"(240,30)-(384,30)"})) << Join(up2.wires);
    const Drawing down2 = DrawIt(pseudo, e2 + "∨", 0, 0, 456, 150);
    EXPECT_EQ(down2.children, "变阻器2●(24,102,96,48,左) 变阻器1○(120,6,96,48,右) 电阻3∨(216,6,96,48) " +
                                  wide.substr(0, wide.size() - 2) + "∨(120,54,288,48) ");
    EXPECT_TRUE(Contains(down2.wires, {"(312,30)-(408,30)", "(72,30)-(120,30)"})) << Join(down2.wires);

    // Any other entry: three members still draw the two leads, the others nothing.
    int withLeads = 0;
    for (const std::string& g : GlyphsOf(LayoutSliderToCoilPair)) {
        PseudoList p = PseudoWithSource();
        double wu = 0, hu = 0;
        const std::string x = Element(p, g, {}, "左+右", &wu, &hu);
        RecordingSchematic rec;
        rec.Draw(x + "◎", p, 0, 0, static_cast<float>(wu * kU), 144);
        EXPECT_TRUE(Children(rec).empty());
        if (!rec.recorder.ops.empty()) {
            ++withLeads;
            const int W = static_cast<int>(wu * kU);
            EXPECT_EQ(Wires(rec), Sorted({"(0,72)-(24,72)", "(" + std::to_string(W) + ",72)-(" +
                                                                  std::to_string(W - 24) + ",72)"}))
                << Text(g);
        }
    }
    EXPECT_EQ(withLeads, 3);
}

TEST_F(PairJoinLayouts, JoinedSliders) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, Compose(Glyph(LayoutJoinedSliderPair, 0), {"变阻器1○", "电阻2∧", "变阻器2●"}),
                                    3.5, 2.125, "左+右");
    const Drawing up = DrawIt(pseudo, e + "∧", 30, 30, 336, 102);
    EXPECT_EQ(up.children, "变阻器1○(54,84,96,48,左) 变阻器2●(246,84,96,48,右) 电阻2∧(150,36,96,48) ");
    EXPECT_EQ(up.wires, Sorted({"(30,81)-(54,81)", "(366,81)-(342,81)", "(54,108)-(54,81)", "(342,108)-(342,81)",
                                "(102,36)-(102,84)", "(294,36)-(294,84)", "(150,36)-(150,60)", "(246,108)-(246,60)",
                                "(102,36)-(294,36)", "(150,108)-(246,108)", "dot(150,36)", "dot(246,108)"}));
    const Drawing down = DrawIt(pseudo, e + "∨", 30, 30, 336, 102);
    EXPECT_EQ(down.children, "变阻器2●(54,84,96,48,左) 变阻器1○(246,84,96,48,右) 电阻2∨(150,36,96,48) ");
    EXPECT_TRUE(Contains(down.wires, {"dot(246,36)", "dot(150,108)"}));
    RecordingSchematic other;
    other.Draw(e + "●", pseudo, 30, 30, 336, 102);
    EXPECT_EQ(Wires(other), Sorted({"(30,81)-(54,81)", "(366,81)-(342,81)"}));
    EXPECT_TRUE(Children(other).empty());
}

TEST_F(PairJoinLayouts, CrossedJoins) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, Compose(Glyph(LayoutCrossedPair, 0), {"变阻器1○", "电阻2∧", "变阻器2●"}),
                                    3.5, 3, "左+右");
    const Drawing up = DrawIt(pseudo, e + "∧", 30, 30, 336, 144);
    EXPECT_EQ(up.children, "变阻器1○(54,30,96,48,f,左) 电阻2∧(150,78,96,48) 变阻器2●(246,126,96,48,右) ");
    EXPECT_EQ(up.wires, Sorted({"(30,102)-(54,102)", "(366,102)-(342,102)", "(54,54)-(54,102)", "(342,150)-(342,102)",
                                "(102,78)-(102,150)", "(150,54)-(294,54)", "(102,102)-(150,102)", "(246,102)-(294,102)",
                                "(294,54)-(294,126)", "(102,150)-(246,150)", "dot(102,102)", "dot(294,102)"}));
    const Drawing down = DrawIt(pseudo, e + "∨", 30, 30, 336, 144);
    EXPECT_EQ(down.children, "变阻器2●(54,126,96,48,左) 电阻2∨(150,78,96,48) 变阻器1○(246,30,96,48,f,右) ");
    EXPECT_TRUE(Contains(down.wires, {"(54,150)-(54,102)", "(342,54)-(342,102)", "(102,54)-(102,126)",
                                      "(150,150)-(294,150)", "(294,78)-(294,150)", "(102,54)-(246,54)",
                                      "dot(294,102)", "dot(102,102)"}))
        << Join(down.wires);
}

// A composition with a part too few, or with a part that names a pseudo element without a
// record, draws nothing at all.
TEST_F(PairJoinLayouts, MalformedCompositions) {
    for (const std::string& g : AllGlyphs()) {
        PseudoList pseudo = PseudoWithSource();
        const int n = PartsOf(g);
        // One neighbour too few, or (two parts) B left out after the glyph.
        std::vector<std::string> parts = {"变阻器1○"};
        for (int k = 2; k < n - 1; ++k) parts.push_back("电阻" + std::to_string(k) + "∧");
        parts.push_back(n > 2 ? "变阻器2●" : "");
        const std::string e = AddPseudo(pseudo, Compose(g, parts), 4, 4, "左+右");
        // Every part in place, but the last one names a record that is not there.
        parts = {"变阻器1○"};
        for (int k = 2; k < n; ++k) parts.push_back("电阻" + std::to_string(k) + "∧");
        parts.push_back("拟组件99●");
        const std::string missing = AddPseudo(pseudo, Compose(g, parts), 4, 4, "左+右");
        for (const std::string& element : {e, missing})
            for (const char* suffix : {"∧", "∨"}) {
                RecordingSchematic rec;
                rec.Draw(element + suffix, pseudo, 0, 0, 384, 192);
                EXPECT_TRUE(rec.recorder.ops.empty()) << Text(g);
            }
    }
}

// The children's order decides which child shows a free-circuit number of a node that two
// of them share: A is drawn before B in both forms of this member.
TEST_F(PairJoinLayouts, FirstChildDrawnShowsASharedNumber) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(
        pseudo, Compose(Glyph(LayoutColumnPair, 3), {"变阻器1○", "电阻2∨", "电阻3∨", "变阻器2●"}), 2.5, 4, "左+右");
    for (const char* suffix : {"∧", "∨"}) {
        RecordingSchematic rec;
        List<std::string> attach("attachNodes");
        // The free coil ends: A's "●" and B's "○".
        attach.Append("变阻器2○|变阻器1●|");
        rec.Draw(e + suffix, pseudo, attach, 0, 0, 240, 192);
        EXPECT_EQ(attach[1], "");
        for (const DrawnElement& d : rec.elements) {
            if (d.depth != 1 || d.terminal.find("变阻器") != 0) continue;
            bool marker = false;
            for (size_t i = d.opBegin; i < d.opEnd; ++i)
                marker |= rec.recorder.ops[i].kind == 'T' && rec.recorder.ops[i].text == "1";
            EXPECT_EQ(marker, d.terminal == "变阻器1○") << suffix;
        }
    }
}

// The drawing joins the terminals that the glyph's meaning joins, in both forms, at every
// size of the runs above and with every tag.
TEST_F(PairJoinLayouts, EveryGlyphDrawsTheCircuitItMeans) {
    const int X = 30, Y = 20;
    for (const std::string& glyph : AllGlyphs()) {
        for (const SizeRun& r : kRuns) {
            for (const char* tag : {"左+右", "右+左", "左+左", "右+右"}) {
                PseudoList pseudo = PseudoWithSource();
                double wu = 0, hu = 0;
                const std::string e = Element(pseudo, glyph, r.sizes, tag, &wu, &hu);
                const float W = static_cast<float>(wu * r.u), H = static_cast<float>(hu * r.v);
                for (const char* suffix : {"∧", "∨"}) {
                    RecordingSchematic rec;
                    rec.Draw(e + suffix, pseudo, X, Y, W, H);
                    EXPECT_EQ(NetsText(DrawnNets(rec, X, Y, W, H, "左端", "右端")),
                              NetsText(ExpectedNets(e + suffix, pseudo, "左端", "右端")))
                        << Text(glyph) << suffix << " " << tag;
                }
            }
        }
    }
}
