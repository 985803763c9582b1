// The rheostat-pair catalogue against the pair layouts of the coils in series, of joined
// and linked coil ends, of the sliders as terminals and of joined and crossed sliders:
// every row whose record one of these layouts draws is built as its minimal node list,
// reduced by the rheostat-pair pass, and drawn in both forms; the drawing joins exactly what the nodes
// that the pass replaced joined. No expectation is typed by hand.
#include <gtest/gtest.h>

#include <set>

#include "app/model.h"
#include "schematic/drawing/layout_check.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "schematic/drawing/layouts.h"
#include "schematic/drawing/pair_layouts/kit_members.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "schematic/schematic_services.h"
#include "tests/schematic/rheostat_pair/pair_row_fixture.h"

namespace {

std::string Text(const std::string& gbk) { return ToQString(gbk).toStdString(); }

bool DrawnHere(const std::string& composition) {
    const GlyphLayout* layout = ChooseLayout(composition);
    if (!layout) return false;
    for (LayoutRoutine r : {LayoutSeriesPair, LayoutSeriesPairReversed, LayoutColumnPair,
                            LayoutSliderTerminalPair, LayoutSliderTerminalCornerPair,
                            LayoutSliderToCoilPair, LayoutJoinedSliderPair, LayoutCrossedPair})
        if (layout->draw == r) return true;
    return false;
}

const PseudoElement* RecordOf(const PseudoList& records, const std::string& name) {
    for (const PseudoElement& e : records)
        if (e.name == name) return &e;
    return nullptr;
}

// The nets of the nodes that the pass replaced: each node's terminals that belong to the
// group (those that no node keeps after the rewrite), and the label of the element's
// terminal that took the node's place.
Nets ReplacedNets(const PairRowCase& c, const std::string& upLabel, const std::string& downLabel) {
    std::set<std::string> kept;
    for (const std::string& node : c.expectedNodes)
        for (const std::string& t : SplitText(node, "|"))
            if (!t.empty()) kept.insert(t);
    Nets nets;
    for (const std::string& node : c.nodes) {
        Net net;
        for (const std::string& t : SplitText(node, "|")) {
            if (t.empty()) continue;
            for (const auto& [held, replacement] : c.ends)
                if (t == held) net.insert(EndsWith(replacement, "∧") ? upLabel : downLabel);
            if (!kept.count(t)) net.insert(t);
        }
        if (!net.empty()) nets.insert(net);
    }
    return nets;
}

struct Box {
    int x, y;
    float w, h;
};

std::string BoxProblem(const RecordingSchematic& rec, int X, int Y, double W, double H) {
    std::vector<Box> boxes;
    for (const DrawnElement& e : rec.elements)
        if (e.depth == 1) boxes.push_back({e.x, e.y, e.width, e.height});
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        if (a.x < X - 1 || a.y < Y - 1 || a.x + a.w > X + W + 1 || a.y + a.h > Y + H + 1)
            return "a child outside the element";
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            const double dx = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const double dy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (dx > 1 && dy > 1) return "two children overlapping";
        }
    }
    return "";
}

class PairJoinCatalogue : public ::testing::Test {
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
};

}  // namespace

TEST_F(PairJoinCatalogue, EveryRowDrawsTheNodesItReplacedInBothForms) {
    std::set<std::string> glyphs;
    int rows = 0;
    for (PairRowCase& c : PairRowCases()) {
        const std::string what = "row " + std::to_string(c.row) + (c.alternative ? std::string(1, c.alternative) : "");
        PairRowCase before = c;
        ASSERT_EQ(RunRheostatPairPass(c.nodes, c.records, c.counter), 1) << what;
        const PseudoElement* e = RecordOf(c.records, c.name);
        ASSERT_NE(e, nullptr) << what;
        if (!DrawnHere(e->composition)) continue;
        ++rows;
        glyphs.insert(ChooseLayout(e->composition)->glyph);
        const float W = e->width * 96, H = e->height * 48;
        for (const char* suffix : {"∧", "∨"}) {
            const bool up = std::string(suffix) == "∧";
            RecordingSchematic rec;
            rec.Draw(c.name + suffix, c.records, 30, 30, W, H);
            EXPECT_EQ(BoxProblem(rec, 30, 30, W, H), "") << what << suffix;
            EXPECT_EQ(NetsText(DrawnNets(rec, 30, 30, W, H, up ? "∧端" : "∨端", up ? "∨端" : "∧端")),
                      NetsText(ReplacedNets(before, "∧端", "∨端")))
                << what << " " << Text(e->composition) << suffix;
        }
    }
    EXPECT_EQ(glyphs.size(), 80u);
    EXPECT_GT(rows, 0);
}

// With parts of unequal sizes, the record's size holds the layout: every child inside the
// element's box and no two overlapping.
TEST_F(PairJoinCatalogue, EveryRowWithPartsOfUnequalSizesFitsItsBox) {
    PairRowCaseOptions sized;
    sized.sized = true;
    for (PairRowCase& c : PairRowCases(sized)) {
        const std::string what = "row " + std::to_string(c.row) + (c.alternative ? std::string(1, c.alternative) : "");
        ASSERT_EQ(RunRheostatPairPass(c.nodes, c.records, c.counter), 1) << what;
        const PseudoElement* e = RecordOf(c.records, c.name);
        ASSERT_NE(e, nullptr) << what;
        if (!DrawnHere(e->composition)) continue;
        const float W = e->width * 96, H = e->height * 48;
        for (const char* suffix : {"∧", "∨"}) {
            RecordingSchematic rec;
            rec.Draw(c.name + suffix, c.records, 30, 30, W, H);
            EXPECT_EQ(BoxProblem(rec, 30, 30, W, H), "") << what << suffix;
        }
    }
}
