// Rheostat pairs whose A's slider feeds B's coil (three rows, slider on the coil, slider
// link): the drawn examples, every glyph in both forms at many sizes (boxes inside the
// element and apart, the circuit drawn, the forms that are mirrors), and malformed input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "app/model.h"
#include "schematic/drawing/layout_check.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "schematic/drawing/layouts.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "tests/schematic/rheostat_pair/pair_row_fixture.h"

namespace {

using Units = std::vector<float>;  // 1-based: [k] is part k's width or height units

struct GlyphCase {
    const char* glyph;
    // The places of the parts in text order: A and B the rheostats, s the slider link,
    // a1/a2 the neighbours at A's named and other end, bs at B's slider, b2 at B's named end.
    std::vector<std::string> roles;
    std::function<float(const Units& w, const Units& h)> width, height;
    // Form ∨ is form ∧ mirrored at these sizes (always, for a form defined as the mirror).
    std::function<bool(const Units& w)> mirror;
};

float Mx(float a, float b) { return std::max(a, b); }
float Mx(float a, float b, float c) { return std::max({a, b, c}); }
bool Always(const Units&) { return true; }

const std::vector<GlyphCase>& Cases() {
    static const std::vector<GlyphCase> cases = {
        {"п", {"A", "bs", "B"},
         [](const Units& w, const Units&) { return Mx(w[1], w[2]) + w[3] + 0.5f; },
         [](const Units&, const Units& h) { return h[2] + h[3] + h[1]; }, Always},
        {"т", {"A", "a1", "bs", "B"},
         [](const Units& w, const Units&) { return Mx(w[3], w[1] + w[2]) + w[4] + 0.5f; },
         [](const Units&, const Units& h) { return h[3] + h[4] + Mx(h[1], h[2]); },
         [](const Units& w) { return w[3] <= w[1] + w[2]; }},
        {"ф", {"A", "a2", "bs", "B"},
         [](const Units& w, const Units&) { return Mx(w[1], w[3]) + Mx(w[2], w[4]) + 0.5f; },
         [](const Units&, const Units& h) { return h[3] + h[4] + Mx(h[1], h[2]); }, Always},
        {"ц", {"A", "bs", "b2", "B"},
         [](const Units& w, const Units&) { return Mx(w[1], w[2]) + w[4] + w[3] + 0.5f; },
         [](const Units&, const Units& h) { return h[2] + Mx(h[3], h[4]) + h[1]; }, Always},
        {"ч", {"A", "a1", "a2", "bs", "B"},
         [](const Units& w, const Units&) { return Mx(w[4], w[1] + w[2]) + Mx(w[3], w[5]) + 0.5f; },
         [](const Units&, const Units& h) { return h[4] + h[5] + Mx(h[1], h[2], h[3]); },
         [](const Units& w) { return w[4] <= w[1] + w[2]; }},
        {"ш", {"A", "a1", "a2", "b2", "B"},
         [](const Units& w, const Units&) { return w[2] + w[1] + Mx(w[3], w[5] + w[4]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[2], h[3]) + Mx(h[5], h[4]) + 0.125f; },
         [](const Units& w) { return w[3] <= w[4] + w[5]; }},
        {"щ", {"A", "a1", "bs", "b2", "B"},
         [](const Units& w, const Units&) { return Mx(w[2] + w[1], w[3]) + w[5] + w[4] + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[2]) + h[3] + Mx(h[5], h[4]); },
         [](const Units& w) { return w[3] <= w[1] + w[2]; }},
        {"ъ", {"A", "a2", "bs", "b2", "B"},
         [](const Units& w, const Units&) { return Mx(w[1], w[3]) + Mx(w[2], w[5] + w[4]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[2]) + h[3] + Mx(h[5], h[4]); },
         [](const Units& w) { return w[2] <= w[4] + w[5]; }},
        {"ы", {"A", "a1", "a2", "bs", "b2", "B"},
         [](const Units& w, const Units&) { return Mx(w[2] + w[1], w[4]) + Mx(w[3], w[6] + w[5]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[2], h[3]) + h[4] + Mx(h[6], h[5]); },
         [](const Units& w) { return w[3] <= w[5] + w[6] && w[4] <= w[1] + w[2]; }},
        {"ь", {"A", "s", "B"},
         [](const Units& w, const Units&) { return w[1] + w[2] + w[3] + 0.5f; },
         [](const Units&, const Units& h) { return h[1] + Mx(h[2], h[3]) + 0.125f; }, Always},
        {"э", {"A", "s", "a1", "B"},
         [](const Units& w, const Units&) { return w[3] + w[1] + w[2] + w[4] + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[3], h[1]) + Mx(h[2], h[4]) + 0.125f; }, Always},
        {"ю", {"A", "s", "a2", "B"},
         [](const Units& w, const Units&) { return w[1] + Mx(w[3], w[2] + w[4]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[3], h[1]) + Mx(h[2], h[4]) + 0.125f; },
         [](const Units& w) { return w[3] <= w[2] + w[4]; }},
        {"я", {"A", "s", "bs", "B"},
         [](const Units& w, const Units&) { return Mx(w[3], w[1]) + w[2] + w[4] + 0.5f; },
         [](const Units&, const Units& h) { return h[3] + h[1] + Mx(h[2], h[4]); }, Always},
        {"ㄅ", {"A", "s", "b2", "B"},
         [](const Units& w, const Units&) { return w[1] + w[4] + w[2] + w[3] + 0.5f; },
         [](const Units&, const Units& h) { return h[1] + Mx(h[2], h[4], h[3]) + 0.125f; }, Always},
        {"ㄉ", {"A", "s", "a1", "a2", "B"},
         [](const Units& w, const Units&) { return w[3] + w[1] + Mx(w[4], w[2] + w[5]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[3], h[1], h[4]) + Mx(h[5], h[2]) + 0.125f; },
         [](const Units& w) { return w[4] <= w[2] + w[5]; }},
        {"ˇ", {"A", "s", "a1", "bs", "B"},
         [](const Units& w, const Units&) { return Mx(w[4], w[3] + w[1]) + w[2] + w[5] + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[3], h[1]) + h[4] + Mx(h[2], h[5]); },
         [](const Units& w) { return w[4] <= w[1] + w[3]; }},
        {"ˋ", {"A", "s", "a1", "b2", "B"},
         [](const Units& w, const Units&) { return w[3] + w[1] + w[2] + w[5] + w[4] + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[3], h[1]) + Mx(h[2], h[5], h[4]) + 0.125f; }, Always},
        {"ㄓ", {"A", "s", "a2", "bs", "B"},
         [](const Units& w, const Units&) { return Mx(w[1], w[4]) + Mx(w[3], w[2] + w[5]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[3], h[1]) + h[4] + Mx(h[2], h[5]); },
         [](const Units& w) { return w[3] <= w[2] + w[5]; }},
        {"ˊ", {"A", "s", "a2", "b2", "B"},
         [](const Units& w, const Units&) { return w[1] + Mx(w[3], w[2] + w[5] + w[4]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[3]) + Mx(h[5], h[2], h[4]) + 0.125f; },
         [](const Units& w) { return w[3] <= w[2] + w[4] + w[5]; }},
        {"˙", {"A", "s", "bs", "b2", "B"},
         [](const Units& w, const Units&) { return Mx(w[1], w[3]) + w[2] + w[5] + w[4] + 0.5f; },
         [](const Units&, const Units& h) { return h[1] + h[3] + Mx(h[5], h[2], h[4]); }, Always},
        {"ㄚ", {"A", "s", "a1", "a2", "bs", "B"},
         [](const Units& w, const Units&) { return Mx(w[3] + w[1], w[5]) + Mx(w[4], w[6] + w[2]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[3], h[4]) + h[5] + Mx(h[6], h[2]); },
         [](const Units& w) { return w[4] <= w[2] + w[6] && w[5] <= w[1] + w[3]; }},
        {"ㄞ", {"A", "s", "a1", "a2", "b2", "B"},
         [](const Units& w, const Units&) { return w[3] + w[1] + Mx(w[4], w[2] + w[6] + w[5]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[3], h[4]) + Mx(h[6], h[2], h[5]) + 0.125f; },
         [](const Units& w) { return w[4] <= w[2] + w[5] + w[6]; }},
        {"ㄢ", {"A", "s", "a1", "bs", "b2", "B"},
         [](const Units& w, const Units&) { return Mx(w[3] + w[1], w[4]) + w[2] + w[6] + w[5] + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[3]) + h[4] + Mx(h[6], h[2], h[5]); },
         [](const Units& w) { return w[4] <= w[1] + w[3]; }},
        {"ㄦ", {"A", "s", "a2", "bs", "b2", "B"},
         [](const Units& w, const Units&) { return Mx(w[1], w[4]) + Mx(w[3], w[2] + w[6] + w[5]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[3]) + h[4] + Mx(h[6], h[2], h[5]); },
         [](const Units& w) { return w[3] <= w[2] + w[5] + w[6]; }},
        {"ㄆ", {"A", "s", "a1", "a2", "bs", "b2", "B"},
         [](const Units& w, const Units&) { return Mx(w[3] + w[1], w[5]) + Mx(w[4], w[2] + w[7] + w[6]) + 0.5f; },
         [](const Units&, const Units& h) { return Mx(h[1], h[3], h[4]) + h[5] + Mx(h[7], h[2], h[6]); },
         [](const Units& w) { return w[4] <= w[2] + w[6] + w[7] && w[5] <= w[1] + w[3]; }},
    };
    return cases;
}

// What a pair element means: A's named end on the left end (through a1), its other end
// on the right end (through a2), its slider on B's other coil end (through the link s);
// B's named end on the right end (through b2), its slider on the left end (through bs).
// A neighbour at a left-hand place is named by its far terminal, one at a right-hand
// place and the link by their terminal at the rheostat.
int RoleIndex(const GlyphCase& c, const std::string& role) {
    for (size_t k = 0; k < c.roles.size(); ++k)
        if (c.roles[k] == role) return static_cast<int>(k) + 1;
    return 0;
}

void SliderPairMeaning(MeaningContext& m) {
    const GlyphCase* c = nullptr;
    for (const GlyphCase& g : Cases())
        if (m.glyph == g.glyph) c = &g;
    if (!c || m.PartCount() < static_cast<int>(c->roles.size())) return;
    auto at = [&](const char* role) { return RoleIndex(*c, role); };
    const int left = m.up, right = m.down;
    int aNamed = left, aOther = right, bNamed = right, bSlider = left;
    const int bNear = m.Node();
    int aSlider = bNear;
    if (const int k = at("a1")) m.Two(m.P(k), left, aNamed = m.Node());
    if (const int k = at("a2")) m.Two(m.P(k), aOther = m.Node(), right);
    if (const int k = at("bs")) m.Two(m.P(k), left, bSlider = m.Node());
    if (const int k = at("b2")) m.Two(m.P(k), bNamed = m.Node(), right);
    if (const int k = at("s")) m.Two(m.P(k), aSlider = m.Node(), bNear);
    const std::string& a = m.P(at("A"));
    const std::string& b = m.P(at("B"));
    if (EndsWith(a, "○"))
        m.Three(a, aNamed, aSlider, aOther);
    else
        m.Three(a, aOther, aSlider, aNamed);
    if (EndsWith(b, "○"))
        m.Three(b, bNamed, bSlider, bNear);
    else
        m.Three(b, bNear, bSlider, bNamed);
}

const bool kMeaningsRegistered = [] {
    for (const GlyphCase& c : Cases()) RegisterGlyphMeaning(c.glyph, SliderPairMeaning);
    return true;
}();

void ExpectConnected(const RecordingSchematic& rec, const std::string& terminal,
                     const PseudoList& pseudo, int x, int y, float w, float h,
                     const std::string& what) {
    EXPECT_EQ(NetsText(DrawnNets(rec, x, y, w, h, "左端", "右端")),
              NetsText(ExpectedNets(terminal, pseudo, "左端", "右端")))
        << what << terminal.substr(terminal.size() - 3);
}

// A neighbour's shape: a resistor, or a record of resistors in series (wide) or in
// parallel (tall), some of sizes that are no whole units, as nested pair elements have.
enum class Shape { Unit, Wide2, Wide3, Tall, Odd, OddWide };

float ShapeWidth(Shape s) {
    switch (s) {
    case Shape::Wide2: return 2;
    case Shape::Wide3: return 3;
    case Shape::Tall: return 1.5f;
    case Shape::Odd: return 2.75f;
    case Shape::OddWide: return 1.25f;
    default: return 1;
    }
}
float ShapeHeight(Shape s) {
    return s == Shape::Tall ? 2 : s == Shape::Odd ? 2.25f : s == Shape::OddWide ? 2.125f : 1;
}

struct Built {
    std::string name;  // the pair element
    float wu = 0, hu = 0;
};

// The pair element of `c` with its neighbours in these shapes (one per part that is not a
// rheostat, in text order); A is entered by "○" or "●" as `aNamed` says, B by `bNamed`.
Built BuildPair(PseudoList& pseudo, const GlyphCase& c, const std::vector<Shape>& shapes,
                const std::string& aNamed, const std::string& bNamed) {
    const int n = static_cast<int>(c.roles.size());
    Units w(n + 1, 1.0f), h(n + 1, 1.0f);
    std::string composition;
    size_t next = 0;
    for (int k = 1; k <= n; ++k) {
        const std::string& role = c.roles[k - 1];
        std::string part;
        if (role == "A") {
            part = "变阻器1" + aNamed;
        } else if (role == "B") {
            part = "变阻器2" + bNamed;
        } else {
            const Shape shape = next < shapes.size() ? shapes[next] : Shape::Unit;
            ++next;
            const std::string r = "电阻" + std::to_string(k);
            switch (shape) {
            case Shape::Unit: part = r + "∧"; break;
            case Shape::Wide2:
                part = AddPseudo(pseudo, r + "1∧-" + r + "2∨", 2, 1) + "∧";
                break;
            case Shape::Wide3:
                part = AddPseudo(pseudo, r + "1∧-" + r + "2∨-" + r + "3∧", 3, 1) + "∨";
                break;
            case Shape::Tall:
            case Shape::Odd:
            case Shape::OddWide:
                part = AddPseudo(pseudo, r + "1∧|" + r + "2∧", ShapeWidth(shape), ShapeHeight(shape)) + "∧";
                break;
            }
            w[k] = ShapeWidth(shape);
            h[k] = ShapeHeight(shape);
        }
        composition += (k > 1 ? std::string(c.glyph) : std::string()) + part;
    }
    // The tags put each rheostat's named end where its layout needs it: A's at the left
    // of its box, B's at the right.
    const std::string tag = std::string(aNamed == "○" ? "左" : "右") + "+" +
                            (bNamed == "●" ? "左" : "右");
    Built b;
    b.wu = c.width(w, h);
    b.hu = c.height(w, h);
    b.name = AddPseudo(pseudo, composition, b.wu, b.hu, tag);
    return b;
}

Units WidthsOf(const GlyphCase& c, const std::vector<Shape>& shapes) {
    Units w(c.roles.size() + 1, 1.0f);
    size_t next = 0;
    for (size_t k = 1; k <= c.roles.size(); ++k) {
        if (c.roles[k - 1] == "A" || c.roles[k - 1] == "B") continue;
        const Shape s = next < shapes.size() ? shapes[next] : Shape::Unit;
        ++next;
        w[k] = ShapeWidth(s);
    }
    return w;
}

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
        s += b.terminal + "(" + std::to_string(b.x) + "," +
             std::to_string(b.y) + "," + std::to_string(static_cast<int>(b.w)) + "," +
             std::to_string(static_cast<int>(b.h)) + ")" +
             b.side + " ";
    return s;
}

// Every line the layout drew itself, as "(x1,y1)-(x2,y2)" or "dot(x,y)".
std::vector<std::string> Lines(const RecordingSchematic& rec) {
    std::vector<std::string> out;
    for (const CanvasRecordedOp& op : rec.LayoutOps()) {
        if (op.kind != 'L') continue;
        if (op.penWidth == 5)
            out.push_back("dot(" + std::to_string(op.x1) + "," + std::to_string(op.y1) + ")");
        else
            out.push_back("(" + std::to_string(op.x1) + "," + std::to_string(op.y1) + ")-(" +
                          std::to_string(op.x2) + "," + std::to_string(op.y2) + ")");
    }
    return out;
}

// Whether the layout drew this wire (in either direction) or dot.
bool Drew(const RecordingSchematic& rec, const std::string& line) {
    const std::vector<std::string> lines = Lines(rec);
    if (std::find(lines.begin(), lines.end(), line) != lines.end()) return true;
    const size_t dash = line.find(")-(");
    if (dash == std::string::npos) return false;
    const std::string swapped = line.substr(dash + 2) + "-" + line.substr(0, dash + 1);
    return std::find(lines.begin(), lines.end(), swapped) != lines.end();
}

std::string AllLines(const RecordingSchematic& rec) {
    std::string s;
    for (const std::string& l : Lines(rec)) s += l + " ";
    return s;
}

void ExpectDrew(const RecordingSchematic& rec, std::initializer_list<const char*> lines) {
    for (const char* l : lines) EXPECT_TRUE(Drew(rec, l)) << l << " not in " << AllLines(rec);
}

// The boxes of the children lie inside the element's box and apart from each other
// (a pixel of truncation allowed), and every part is drawn once.
void ExpectBoxesApart(const RecordingSchematic& rec, int x, int y, float w, float h,
                      size_t parts, const std::string& what) {
    const std::vector<Box> boxes = Children(rec);
    EXPECT_EQ(boxes.size(), parts) << what << Describe(boxes);
    for (const Box& b : boxes) {
        EXPECT_GE(b.x, x) << what << Describe({b});
        EXPECT_GE(b.y, y) << what << Describe({b});
        EXPECT_LE(b.x + b.w, x + w + 1) << what << Describe({b});
        EXPECT_LE(b.y + b.h, y + h + 1) << what << Describe({b});
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            const double across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const double down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            EXPECT_FALSE(across > 1 && down > 1) << what << Describe({a, b});
        }
}

class PairSliderLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"变阻器1", "变阻器2"}) {
            RheostatModeRecord r;
            r.name = name;
            r.mode = 0;
            gRheostatModes.Append(r);
        }
    }
};

}  // namespace

// ---- The drawn examples ----

TEST_F(PairSliderLayouts, ThreeRowsPeInUnitSizes) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "变阻器1○п电阻1∧п变阻器2●", 2.5f, 3, "左+左");
    RecordingSchematic rec;
    rec.Draw(e + "∧", pseudo, 0, 0, 240, 144);
    EXPECT_EQ(Describe(Children(rec)),
              "变阻器1○(24,96,96,48)左 变阻器2●(120,48,96,48)左 电阻1∧(24,0,96,48) ");
    ExpectDrew(rec, {"(216,72)-(216,120)", "dot(216,72)", "(24,24)-(24,120)", "(120,120)-(216,120)",
                     "(72,72)-(72,96)", "(72,72)-(120,72)", "(120,24)-(168,24)", "(168,24)-(168,48)",
                     "dot(24,72)", "(0,72)-(24,72)", "(240,72)-(216,72)"});
}

TEST_F(PairSliderLayouts, ThreeRowsRailsFollowATallTopRow) {
    // The top neighbour three units high puts B's row below the element's middle: the
    // rail on B's side starts at the middle and its dot meets B's far end.
    PseudoList pseudo = PseudoWithSource();
    const std::string tall = AddPseudo(pseudo, "电阻1∧|电阻2∧|电阻3∧", 1, 3);
    const std::string e = AddPseudo(pseudo, "变阻器1○ц" + tall + "∧ц电阻4∧ц变阻器2●", 3.5f, 5, "左+左");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 0, 0, 336, 240);
    down.Draw(e + "∨", pseudo, 0, 0, 336, 240);
    // M = 120, B's row's middle 168, A's row's middle 216.
    ExpectDrew(up, {"(312,120)-(312,216)", "dot(312,168)", "dot(24,120)"});
    ExpectDrew(down, {"(24,216)-(24,120)", "dot(24,168)", "dot(312,120)"});
}

TEST_F(PairSliderLayouts, ThreeRowsTeAndCheCloseTheBottomRowUnderAWideTopNeighbour) {
    PseudoList pseudo = PseudoWithSource();
    const std::string top = AddPseudo(pseudo, "电阻5∧-电阻6∧-电阻7∧", 3, 1);
    // "т": cL = 3 units, A and its neighbour 2.
    const std::string te = AddPseudo(pseudo, "变阻器1○т电阻2∧т" + top + "∧т变阻器2●", 4.5f, 3, "左+左");
    RecordingSchematic up, down;
    up.Draw(te + "∧", pseudo, 0, 0, 432, 144);
    down.Draw(te + "∨", pseudo, 0, 0, 432, 144);
    // Form ∧: A right of its neighbour, closed from A's right end to the right rail.
    ExpectDrew(up, {"(216,120)-(408,120)"});
    // Form ∨: B at the left rail, A and its neighbour right after B's column, the
    // neighbour's far end closed to the right rail and the left rail joined to A.
    EXPECT_EQ(Describe(Children(down)),
              "变阻器2●(24,48,96,48)右 " + top + "∨(120,0,288,48) 变阻器1○(120,96,96,48)右 电阻2∨(216,96,96,48) ");
    ExpectDrew(down, {"(312,120)-(408,120)", "(24,120)-(120,120)", "(120,72)-(168,72)",
                      "(168,72)-(168,96)"});
    // "ч": the closing wire ends where P3's column begins.
    const std::string che = AddPseudo(pseudo, "变阻器1○ч电阻2∧ч电阻3∧ч" + top + "∧ч变阻器2●", 4.5f, 3, "左+左");
    RecordingSchematic cheUp, cheDown;
    cheUp.Draw(che + "∧", pseudo, 0, 0, 432, 144);
    cheDown.Draw(che + "∨", pseudo, 0, 0, 432, 144);
    ExpectDrew(cheUp, {"(216,120)-(312,120)"});
    ExpectDrew(cheDown, {"(312,120)-(408,120)"});
    ASSERT_FALSE(Children(cheDown).empty());
    EXPECT_EQ(Describe({Children(cheDown)[0]}), "电阻3∨(24,96,96,48) ");
}

TEST_F(PairSliderLayouts, SliderOnCoilShaInBothForms) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e =
        AddPseudo(pseudo, "变阻器1○ш电阻2∨ш电阻3∧ш电阻4∧ш变阻器2●", 4.5f, 2.125f, "左+左");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 30, 30, 432, 102);
    EXPECT_EQ(Describe(Children(up)),
              "电阻2∨(54,84,96,48) 变阻器1○(150,84,96,48)左 电阻3∧(246,84,192,48) "
              "变阻器2●(246,36,96,48)左 电阻4∧(342,36,96,48) ");
    ExpectDrew(up, {"(30,81)-(54,81)", "(462,81)-(438,81)", "(54,36)-(54,108)", "(438,60)-(438,108)",
                    "(198,60)-(198,84)", "(198,60)-(246,60)", "(54,36)-(294,36)", "dot(54,81)",
                    "dot(438,81)"});
    down.Draw(e + "∨", pseudo, 30, 30, 432, 102);
    EXPECT_EQ(Describe(Children(down)),
              "电阻3∨(54,84,192,48) 电阻4∨(54,36,96,48) 变阻器2●(150,36,96,48)右 "
              "变阻器1○(246,84,96,48)右 电阻2∧(342,84,96,48) ");
    ExpectDrew(down, {"(54,60)-(54,108)", "(438,36)-(438,108)", "(198,36)-(438,36)",
                      "(246,60)-(294,60)", "(294,60)-(294,84)"});
    EXPECT_EQ(MirrorDifference(up, down, 30, 30, 432, 102), "");
}

TEST_F(PairSliderLayouts, SliderOnCoilShaWithAWideNeighbourAtA) {
    PseudoList pseudo = PseudoWithSource();
    const std::string wide = AddPseudo(pseudo, "电阻5∧-电阻6∧-电阻7∧", 3, 1);
    const std::string e = AddPseudo(
        pseudo, "变阻器1○ш电阻2∨ш" + wide + "∧ш电阻4∧ш变阻器2●", 5.5f, 2.125f, "左+左");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 30, 30, 528, 102);
    down.Draw(e + "∨", pseudo, 30, 30, 528, 102);
    const std::vector<Box> a = Children(up), b = Children(down);
    ASSERT_EQ(a.size(), 5u);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(a[3].x, 246);  // B
    EXPECT_EQ(a[4].x, 342);  // its neighbour
    ExpectDrew(up, {"(438,60)-(534,60)"});
    EXPECT_EQ(b[1].x, 54);   // B's neighbour
    EXPECT_EQ(b[2].x, 150);  // B
    EXPECT_EQ(b[3].x, 342);  // A
    ExpectDrew(down, {"(246,60)-(390,60)"});
    EXPECT_NE(MirrorDifference(up, down, 30, 30, 528, 102), "");
}

TEST_F(PairSliderLayouts, SliderOnCoilShchaRailByTheTopRow) {
    PseudoList pseudo = PseudoWithSource();
    const std::string tall = AddPseudo(pseudo, "电阻5∧|电阻6∧|电阻7∧", 1, 3);
    const std::string e = AddPseudo(
        pseudo, "变阻器1○щ电阻2∨щ" + tall + "∨щ电阻4∧щ变阻器2●", 4.5f, 5, "左+左");
    RecordingSchematic rec;
    rec.Draw(e + "∧", pseudo, 30, 30, 432, 240);
    ExpectDrew(rec, {"(438,246)-(438,150)", "dot(438,198)"});
    const std::string unit =
        AddPseudo(pseudo, "变阻器1○щ电阻2∨щ电阻3∨щ电阻4∧щ变阻器2●", 4.5f, 3, "左+左");
    rec.Reset();
    rec.Draw(unit + "∧", pseudo, 30, 30, 432, 144);
    ExpectDrew(rec, {"(438,102)-(438,150)", "dot(438,102)"});
}

TEST_F(PairSliderLayouts, SliderLinkSoftSignInBothForms) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "变阻器1○ь电阻1∧ь变阻器2●", 3.5f, 2.125f, "左+左");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 30, 30, 336, 102);
    EXPECT_EQ(Describe(Children(up)),
              "变阻器1○(54,84,96,48)左 电阻1∧(150,36,96,48) 变阻器2●(246,36,96,48)左 ");
    ExpectDrew(up, {"(30,81)-(54,81)", "(366,81)-(342,81)", "(54,36)-(54,108)", "(342,60)-(342,108)",
                    "(150,108)-(342,108)", "(102,60)-(102,84)", "(102,60)-(150,60)",
                    "(54,36)-(294,36)", "dot(54,81)", "dot(342,81)"});
    down.Draw(e + "∨", pseudo, 30, 30, 336, 102);
    // The mirror, children in the order B, link, A.
    EXPECT_EQ(Describe(Children(down)),
              "变阻器2●(54,36,96,48)右 电阻1∨(150,36,96,48) 变阻器1○(246,84,96,48)右 ");
    EXPECT_EQ(MirrorDifference(up, down, 30, 30, 336, 102), "");
}

TEST_F(PairSliderLayouts, SliderLinkYuWithAWideNeighbourAtA) {
    PseudoList pseudo = PseudoWithSource();
    const std::string wide = AddPseudo(pseudo, "电阻5∧-电阻6∧-电阻7∧", 3, 1);
    const std::string e =
        AddPseudo(pseudo, "变阻器1○ю电阻1∧ю" + wide + "∧ю变阻器2●", 4.5f, 2.125f, "左+左");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 30, 30, 432, 102);
    down.Draw(e + "∨", pseudo, 30, 30, 432, 102);
    const std::vector<Box> a = Children(up), b = Children(down);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(a[2].x, 150);  // the link
    EXPECT_EQ(a[3].x, 246);  // B
    ExpectDrew(up, {"(342,60)-(438,60)"});
    EXPECT_EQ(b[1].x, 54);   // B
    EXPECT_EQ(b[2].x, 150);  // the link
    EXPECT_EQ(b[3].x, 342);  // A
    ExpectDrew(down, {"(246,60)-(390,60)"});
}

TEST_F(PairSliderLayouts, SliderLinkYaRailByTheTopRow) {
    PseudoList pseudo = PseudoWithSource();
    const std::string tall = AddPseudo(pseudo, "电阻5∧|电阻6∧|电阻7∧", 1, 3);
    const std::string e =
        AddPseudo(pseudo, "变阻器1○я电阻1∧я" + tall + "∨я变阻器2●", 3.5f, 5, "左+左");
    RecordingSchematic rec;
    rec.Draw(e + "∧", pseudo, 0, 0, 336, 240);
    // M = 120; B's row's middle 168; A's row's middle 216.
    ExpectDrew(rec, {"(312,216)-(312,120)", "dot(312,168)"});
    const std::string unit =
        AddPseudo(pseudo, "变阻器1○я电阻1∧я电阻3∨я变阻器2●", 3.5f, 3, "左+左");
    rec.Reset();
    rec.Draw(unit + "∧", pseudo, 0, 0, 336, 144);
    ExpectDrew(rec, {"(312,72)-(312,120)", "dot(312,72)"});
}

TEST_F(PairSliderLayouts, SliderLinkDeWithAndWithoutAGap) {
    PseudoList pseudo = PseudoWithSource();
    const std::string unit = AddPseudo(
        pseudo, "变阻器1○ㄉ电阻1∧ㄉ电阻3∨ㄉ电阻4∧ㄉ变阻器2●", 4.5f, 2.125f, "左+左");
    RecordingSchematic rec;
    rec.Draw(unit + "∧", pseudo, 30, 30, 432, 102);
    EXPECT_EQ(Describe(Children(rec)),
              "电阻3∨(54,84,96,48) 变阻器1○(150,84,96,48)左 电阻4∧(246,84,192,48) "
              "电阻1∧(246,36,96,48) 变阻器2●(342,36,96,48)左 ");
    ExpectDrew(rec, {"(198,60)-(198,84)", "(198,60)-(246,60)", "(54,36)-(390,36)"});
    for (const std::string& l : Lines(rec)) EXPECT_EQ(l.find("-(438,60)"), std::string::npos) << l;

    const std::string four = AddPseudo(pseudo, "电阻5∧-电阻6∧-电阻7∧-电阻8∧", 4, 1);
    const std::string wide = AddPseudo(
        pseudo, "变阻器1○ㄉ电阻1∧ㄉ电阻3∨ㄉ" + four + "∧ㄉ变阻器2●", 6.5f, 2.125f, "左+左");
    RecordingSchematic up, down;
    up.Draw(wide + "∧", pseudo, 30, 30, 624, 102);
    down.Draw(wide + "∨", pseudo, 30, 30, 624, 102);
    ExpectDrew(up, {"(438,60)-(630,60)"});
    const std::vector<Box> b = Children(down);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[1].x, 54);   // B
    EXPECT_EQ(b[2].x, 150);  // the link
    EXPECT_EQ(b[3].x, 438);  // A
    ExpectDrew(down, {"(246,60)-(486,60)", "(486,60)-(486,84)"});
}

TEST_F(PairSliderLayouts, SliderLinkCaronUnderAWideTopRow) {
    PseudoList pseudo = PseudoWithSource();
    const std::string four = AddPseudo(pseudo, "电阻5∧-电阻6∧-电阻7∧-电阻8∧", 4, 1);
    const std::string e = AddPseudo(
        pseudo, "变阻器1○ˇ电阻1∧ˇ电阻3∨ˇ" + four + "∨ˇ变阻器2●", 6.5f, 3, "左+左");
    RecordingSchematic up, down;
    up.Draw(e + "∧", pseudo, 30, 30, 624, 144);
    down.Draw(e + "∨", pseudo, 30, 30, 624, 144);
    const std::vector<Box> a = Children(up), b = Children(down);
    ASSERT_EQ(a.size(), 5u);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(a[2].x, 438);  // the link starts B's row
    EXPECT_EQ(b[3].x, 246);  // A in form ∨
    ExpectDrew(down, {"(54,150)-(246,150)", "(438,150)-(630,150)"});
}

TEST_F(PairSliderLayouts, SliderLinkDotRowEndsOnTheRail) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(
        pseudo, "变阻器1○˙电阻1∧˙电阻3∨˙电阻4∧˙变阻器2●", 4.5f, 3, "左+左");
    RecordingSchematic rec;
    rec.Draw(e + "∧", pseudo, 30, 30, 432, 144);
    const std::vector<Box> a = Children(rec);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(Describe({a[1], a[2], a[3]}),
              "电阻1∧(150,78,96,48) 变阻器2●(246,78,96,48)左 电阻4∧(342,78,96,48) ");
}

TEST_F(PairSliderLayouts, SliderLinkPoInUnitSizes) {
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(
        pseudo, "变阻器1○ㄆ电阻1∧ㄆ电阻3∨ㄆ电阻4∧ㄆ电阻5∨ㄆ电阻6∧ㄆ变阻器2●", 5.5f, 3,
        "左+左");
    RecordingSchematic rec;
    rec.Draw(e + "∧", pseudo, 30, 30, 528, 144);
    EXPECT_EQ(Describe(Children(rec)),
              "电阻3∨(54,126,96,48) 变阻器1○(150,126,96,48)左 电阻4∧(246,126,288,48) "
              "电阻1∧(246,78,96,48) 变阻器2●(342,78,96,48)左 电阻5∨(54,30,192,48) "
              "电阻6∧(438,78,96,48) ");
    ExpectDrew(rec, {"(534,102)-(534,150)", "dot(534,102)"});
    EXPECT_FALSE(Drew(rec, "(534,102)-(534,102)"));
}

TEST_F(PairSliderLayouts, SliderLinkAAndAiGapWires) {
    PseudoList pseudo = PseudoWithSource();
    const std::string wide = AddPseudo(pseudo, "电阻5∧-电阻6∧-电阻7∧", 3, 1);
    // "ㄚ" with the top-row part wider than P3 and A together.
    const std::string a = AddPseudo(
        pseudo, "变阻器1○ㄚ电阻1∧ㄚ电阻3∨ㄚ电阻4∧ㄚ" + wide + "∨ㄚ变阻器2●", 5.5f, 3,
        "左+左");
    RecordingSchematic up, down;
    up.Draw(a + "∧", pseudo, 0, 0, 528, 144);
    down.Draw(a + "∨", pseudo, 0, 0, 528, 144);
    // A's row's middle 120; A ends at 216, P4's box begins at 312.
    ExpectDrew(up, {"(216,120)-(312,120)"});
    ExpectDrew(down, {"(408,120)-(504,120)"});
    // "ㄞ" with P4 wider than the link, B and P5 together.
    const std::string four = AddPseudo(pseudo, "电阻5∧-电阻6∧-电阻7∧-电阻8∧", 4, 1);
    const std::string ai = AddPseudo(
        pseudo, "变阻器1○ㄞ电阻1∧ㄞ电阻3∨ㄞ" + four + "∧ㄞ电阻5∧ㄞ变阻器2●", 6.5f, 2.125f,
        "左+左");
    RecordingSchematic aiUp, aiDown;
    aiUp.Draw(ai + "∧", pseudo, 0, 0, 624, 102);
    aiDown.Draw(ai + "∨", pseudo, 0, 0, 624, 102);
    ExpectDrew(aiUp, {"(504,30)-(600,30)"});
    for (const std::string& l : Lines(aiDown)) EXPECT_EQ(l.find(",30)-(600,30)"), std::string::npos) << l;
}

// ---- Every glyph, both forms, many sizes ----

TEST_F(PairSliderLayouts, EveryGlyphFitsItsBoxJoinsItsCircuitAndMirrorsWhereItShould) {
    for (const GlyphCase& c : Cases()) {
        const size_t neighbours = c.roles.size() - 2;
        std::vector<std::vector<Shape>> patterns = {{}};
        const Shape cycleA[] = {Shape::Wide3, Shape::Tall, Shape::Wide2, Shape::Unit, Shape::Tall};
        const Shape cycleB[] = {Shape::Tall, Shape::Wide2, Shape::Unit, Shape::Wide3, Shape::Wide2};
        std::vector<Shape> a, b;
        for (size_t i = 0; i < neighbours; ++i) {
            a.push_back(cycleA[i % 5]);
            b.push_back(cycleB[i % 5]);
        }
        patterns.push_back(a);
        patterns.push_back(b);
        std::vector<Shape> odd;
        for (size_t i = 0; i < neighbours; ++i) odd.push_back(i % 2 ? Shape::OddWide : Shape::Odd);
        patterns.push_back(odd);
        for (size_t i = 0; i < neighbours; ++i) {
            std::vector<Shape> one(neighbours, Shape::Unit);
            one[i] = Shape::Wide3;
            patterns.push_back(one);
            one[i] = Shape::Tall;
            patterns.push_back(one);
        }
        int variant = 0;
        // A main block gets a box wider than its units need: a width unit of a fraction
        // of pixels. There a chain of parts in series may end a pixel short of the wire
        // that continues it (each of its boxes is truncated on its own), which the
        // checker reads as apart; the runs of that width take parts in parallel instead.
        // A mirror is exact before truncation, so it is compared at whole pixels only.
        for (const double unitWidth : {96.0, 131.7})
        for (std::vector<Shape> shapes : patterns) {
            ++variant;
            const bool wholePixels = unitWidth == 96.0;
            if (!wholePixels)
                for (Shape& s : shapes)
                    if (s == Shape::Wide2 || s == Shape::Wide3) s = s == Shape::Wide2 ? Shape::OddWide : Shape::Odd;
            const std::string aNamed = variant % 2 ? "○" : "●";
            const std::string bNamed = variant % 3 ? "●" : "○";
            PseudoList pseudo = PseudoWithSource();
            const Built e = BuildPair(pseudo, c, shapes, aNamed, bNamed);
            const int x = 20, y = 10;
            const float w = F32(e.wu * unitWidth), h = e.hu * 48;
            const std::string what = std::string(c.glyph) + " variant " + std::to_string(variant) + ": ";
            RecordingSchematic up(3200, 1200), down(3200, 1200);
            up.Draw(e.name + "∧", pseudo, x, y, w, h);
            down.Draw(e.name + "∨", pseudo, x, y, w, h);
            ExpectBoxesApart(up, x, y, w, h, c.roles.size(), what + "∧ ");
            ExpectBoxesApart(down, x, y, w, h, c.roles.size(), what + "∨ ");
            ExpectConnected(up, e.name + "∧", pseudo, x, y, w, h, what);
            ExpectConnected(down, e.name + "∨", pseudo, x, y, w, h, what);
            if (!wholePixels) continue;
            const std::string difference = MirrorDifference(up, down, x, y, w, h);
            if (c.mirror(WidthsOf(c, shapes)))
                EXPECT_EQ(difference, "") << what;
            else
                EXPECT_NE(difference, "") << what;
        }
    }
}

TEST_F(PairSliderLayouts, OtherEntriesDrawTheLeadsAndMalformedInputNothing) {
    for (const GlyphCase& c : Cases()) {
        PseudoList pseudo = PseudoWithSource();
        const Built e = BuildPair(pseudo, c, {}, "○", "●");
        const float w = e.wu * 96, h = e.hu * 48;
        for (const char* suffix : {"○", "◎", "●"}) {
            RecordingSchematic rec;
            rec.Draw(e.name + suffix, pseudo, 0, 0, w, h);
            EXPECT_TRUE(Children(rec).empty()) << c.glyph;
            const int m = static_cast<int>(h / 2);
            EXPECT_EQ(AllLines(rec), "(0," + std::to_string(m) + ")-(24," + std::to_string(m) + ") (" +
                                         std::to_string(static_cast<int>(w)) + "," + std::to_string(m) +
                                         ")-(" + std::to_string(static_cast<int>(w) - 24) + "," +
                                         std::to_string(m) + ") ")
                << c.glyph;
        }
        // One part too few: nothing at all.
        const std::string composition = pseudo[pseudo.Size()].composition;
        const std::string tag = pseudo[pseudo.Size()].tag;
        const int cut = FindTextReverse(composition, c.glyph);
        const std::string shorter = AddPseudo(pseudo, LeftText(composition, cut - 1), e.wu, e.hu, tag);
        for (const char* suffix : {"∧", "∨"}) {
            RecordingSchematic rec;
            rec.Draw(shorter + suffix, pseudo, 0, 0, w, h);
            EXPECT_TRUE(rec.recorder.ops.empty()) << c.glyph;
        }
    }
    // A part that names a pseudo element without a record counts one unit and is drawn as
    // a component; the pair element without a record is a component itself.
    PseudoList pseudo = PseudoWithSource();
    const std::string e = AddPseudo(pseudo, "变阻器1○ь拟组件99∧ь变阻器2●", 3.5f, 2.125f, "左+左");
    RecordingSchematic rec;
    rec.Draw(e + "∧", pseudo, 30, 30, 336, 102);
    EXPECT_EQ(Describe(Children(rec)),
              "变阻器1○(54,84,96,48)左 拟组件99∧(150,36,96,48) 变阻器2●(246,36,96,48)左 ");
    rec.Reset();
    rec.Draw("拟组件98∧", pseudo, 30, 30, 336, 102);
    EXPECT_TRUE(Children(rec).empty());
}

// ---- Every catalogue row of these glyphs ----

// For each row of the pair catalogue whose glyph is drawn here: the row's minimal circuit,
// reduced by the pair pass, is drawn in both forms; the drawing joins the terminals of A,
// B and the row's parts as the circuit did, and its ends stand where the new element took
// the place of the circuit's terminals.
TEST_F(PairSliderLayouts, EveryCatalogueRowDrawsTheCircuitItReplaces) {
    std::set<std::string> glyphs;
    for (const GlyphCase& c : Cases()) glyphs.insert(c.glyph);
    std::set<std::string> covered;
    for (const PairRowCase& c : PairRowCases()) {
        if (!glyphs.count(c.glyph)) continue;
        const std::string what = "row " + std::to_string(c.row) +
                                 (c.alternative ? std::string(1, c.alternative) : std::string()) + ": ";
        for (const std::string& rheostat : {c.a, c.b}) {
            RheostatModeRecord r;
            r.name = rheostat;
            r.mode = 0;
            gRheostatModes.Append(r);
        }
        NodeList nodes = c.nodes;
        PseudoList records = c.records;
        int counter = c.counter;
        ASSERT_EQ(RunRheostatPairPass(nodes, records, counter), 1) << what;
        const PseudoElement* e = nullptr;
        for (int k = 1; k <= records.Size(); ++k)
            if (records[k].name == c.name) e = &records[k];
        ASSERT_NE(e, nullptr) << what;
        ASSERT_EQ(ChooseLayout(e->composition)->glyph, c.glyph) << what;
        covered.insert(c.glyph);

        std::set<std::string> members = {c.a, c.b};
        for (const auto& [letter, part] : c.parts) members.insert(part);
        Nets original;
        for (const std::string& node : c.nodes) {
            Net net;
            for (const std::string& t : SplitText(node, "|"))
                if (members.count(StemOf(t))) net.insert(t);
            if (!net.empty()) original.insert(net);
        }
        std::string upEnd, downEnd;
        for (const auto& [held, terminal] : c.ends) {
            if (terminal == c.name + "∧") upEnd = held;
            if (terminal == c.name + "∨") downEnd = held;
        }
        const int x = 20, y = 10;
        const float w = e->width * 96, h = e->height * 48;
        for (const bool up : {true, false}) {
            RecordingSchematic rec(3200, 1600);
            rec.Draw(c.name + (up ? "∧" : "∨"), records, x, y, w, h);
            EXPECT_EQ(NetsText(DrawnNets(rec, x, y, w, h, up ? upEnd : downEnd, up ? downEnd : upEnd)),
                      NetsText(original))
                << what << e->composition << " " << e->tag << (up ? " up" : " down");
        }
    }
    EXPECT_EQ(covered.size(), glyphs.size());
}
