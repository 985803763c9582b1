// Every slider lead of the rheostat-pair catalogue met to the pixel: wherever a real
// rheostat is drawn with its slider lead, the lead's outer end lies exactly on a layout
// wire (no pixel of tolerance), at whole and at fractional units, in every form, with parts
// of their own sizes. The single-rheostat patterns and the section and tandem glyphs get
// the same check beside their nets, and so do whole diagrams.
#include <gtest/gtest.h>

#include "app/model.h"
#include "schematic/drawing/layout_check.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "schematic/drawing/layouts.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "tests/schematic/rheostat_pair/pair_row_fixture.h"

namespace {

std::string Readable(const std::string& gbk) { return ToQString(gbk).toStdString(); }

std::string Joined(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items) s += i + "; ";
    return s;
}

// Pixels per width and per height unit: the builder's own, and boxes stretched so that
// neither divides into whole pixels (a diagram 2.5 units wide stretched to 288 px gives
// 115.2; nested shares give the others).
struct Units {
    float u, v;
};
constexpr Units kUnits[] = {{96, 48}, {107.3f, 53.65f}, {101.7f, 48}, {99.5f, 47.3f}, {115.2f, 57.6f}};

void SlidersDrawn(const std::vector<std::string>& names) {
    gRheostatModes.Clear();
    for (const std::string& n : names) gRheostatModes.Append(RheostatModeRecord{n, 0});
}

// Draws `name` in every form its glyph has at every size of kUnits; returns the leads no
// wire meets, each with where it was drawn.
std::vector<std::string> UnmetInEveryForm(const std::string& name, PseudoList& records,
                                          const PseudoElement& e) {
    const GlyphLayout* layout = ChooseLayout(e.composition);
    std::vector<std::string> unmet;
    for (const Units& units : kUnits) {
        const float W = e.width * units.u, H = e.height * units.v;
        auto check = [&](const std::string& terminal, int flipped, const std::string& side,
                         const std::vector<std::pair<long, long>>& ends) {
            RecordingSchematic rec(static_cast<int>(W) + 20, static_cast<int>(H) + 20);
            rec.Draw(terminal, records, 10, 10, W, H, 0, flipped, side);
            for (const std::string& miss : UnmetSliderLeads(rec, ends))
                unmet.push_back(miss + " in " + Readable(RightText(terminal, 2) + side) +
                                (flipped ? " flipped" : "") + " at " + std::to_string(units.u));
        };
        if (layout && layout->threeTerminal) {
            for (int flipped : {0, 1})
                for (const char* side : {"左", "右"})
                    check(name + "◎", flipped, side, {SliderTerminalPoint(10, 10, W, H, flipped)});
        } else {
            for (const char* suffix : {"∧", "∨"}) check(name + suffix, 0, "", {});
        }
    }
    return unmet;
}

// Every row of the rheostat-pair catalogue (each alternative), reduced by the pair pass
// from its minimal node list and drawn in every form at every size.
void ExpectEveryPairRowMet(PairRowCaseOptions::Pair pair) {
    PairRowCaseOptions options;
    options.sized = pair != PairRowCaseOptions::Pair::Empty;
    options.pair = pair;
    int rows = 0;
    for (PairRowCase& c : PairRowCases(options)) {
        const std::string what = "row " + std::to_string(c.row) +
                                 (c.alternative ? std::string(1, c.alternative) : "") + " " +
                                 Readable(c.glyph);
        SlidersDrawn(c.rheostats);
        ASSERT_EQ(RunRheostatPairPass(c.nodes, c.records, c.counter), 1) << what;
        const PseudoElement& e = c.records.Last();
        ASSERT_EQ(e.name, c.name) << what;
        ++rows;
        const std::vector<std::string> unmet = UnmetInEveryForm(e.name, c.records, e);
        EXPECT_TRUE(unmet.empty()) << what << " " << Readable(e.composition) << ": " << Joined(unmet);
    }
    EXPECT_GE(rows, 561);
    gRheostatModes.Clear();
}

}  // namespace

TEST(SliderLeadContact, PairCatalogueRowsOfRealRheostats) {
    ExpectEveryPairRowMet(PairRowCaseOptions::Pair::Empty);
}

// Parts of their own sizes, A across its whole coil and B two rheostats in tandem, and the
// other way round: the sliders stand a level deeper, and an element across a whole coil
// has no slider lead of its own.
TEST(SliderLeadContact, PairCatalogueRowsOfWholeCoilAndTandem) {
    ExpectEveryPairRowMet(PairRowCaseOptions::Pair::WholeCoilAndTandem);
}

TEST(SliderLeadContact, PairCatalogueRowsOfTandemAndWholeCoil) {
    ExpectEveryPairRowMet(PairRowCaseOptions::Pair::TandemAndWholeCoil);
}
