// The pair layouts with coil-end terminals, entered at a slider, in two rows, in a
// staircase and with a top wire, driven by the rheostat-pair catalogue: for every row
// whose glyph they draw, the row's minimal circuit is reduced by the pass and the new
// element drawn in both forms; the drawing must join the group's terminals as the
// original nodes did, with the element's ends where the row puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/model.h"
#include "app/model_queries.h"
#include "schematic/drawing/layout_check.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "schematic/drawing/layouts.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "tests/schematic/rheostat_pair/pair_row_fixture.h"

namespace {

std::set<std::string> DrawnHere() {
    const LayoutRoutine routines[] = {
        LayoutPairTheta, LayoutPairMu, LayoutPairNu, LayoutPairSigma, LayoutPairIota,
        LayoutPairXi, LayoutPairTau, LayoutPairEta, LayoutPairLambda, LayoutPairRho,
        LayoutPairKappa, LayoutPairPi, LayoutPairOmicron, LayoutPairUpsilon, LayoutPairRowsA,
        LayoutPairRowsBe, LayoutPairRowsVe, LayoutPairRowsGhe, LayoutPairRowsDe,
        LayoutPairRowsIe, LayoutPairStairYo, LayoutPairStairZhe, LayoutPairStairZe,
        LayoutPairStairI, LayoutPairStairShortI, LayoutPairStairKa, LayoutPairStairEl,
        LayoutPairTopEm, LayoutPairTopEn, LayoutPairTopO, LayoutPairTopEr, LayoutPairTopEs,
        LayoutPairTopU, LayoutPairTopHa};
    std::set<std::string> glyphs;
    for (LayoutRoutine r : routines)
        for (int i = 0; i < GlyphLayoutCount(); ++i)
            if (GlyphLayouts()[i].draw == r) glyphs.insert(GlyphLayouts()[i].glyph);
    return glyphs;
}

std::string Readable(const std::string& text) { return ToQString(text).toStdString(); }

void RheostatWiredByAllThree(const std::string& name) {
    for (const RheostatModeRecord& r : gRheostatModes)
        if (r.name == name) return;
    RheostatModeRecord r;
    r.name = name;
    r.mode = 0;
    gRheostatModes.Append(r);
}

std::string What(const PairRowCase& c) {
    return "row " + std::to_string(c.row) + (c.alternative ? std::string(1, c.alternative) : "") +
           " " + Readable(c.glyph);
}

// The original nodes, each kept to the terminals of the group (A, B and the row's plain
// parts); the node that held an end of the row also gets that end's label.
Nets WiredNets(const PairRowCase& c, const std::string& upLabel, const std::string& downLabel) {
    std::set<std::string> group = {c.a, c.b};
    for (const auto& [letter, element] : c.parts) group.insert(element);
    Nets nets;
    for (const std::string& node : c.nodes) {
        Net net;
        for (const std::string& t : SplitText(node, "|")) {
            for (const auto& [held, becomes] : c.ends)
                if (t == held) net.insert(EndsWith(becomes, "∧") ? upLabel : downLabel);
            if (group.count(StripTerminalSuffix(t))) net.insert(t);
        }
        if (!net.empty()) nets.insert(net);
    }
    return nets;
}

// Empty when every child of the element lies in its box (within the pixel truncation may
// take) and no two children overlap by more than a pixel.
std::string BoxFault(const RecordingSchematic& rec, int X, int Y, float W, float H) {
    std::vector<const DrawnElement*> boxes;
    for (const DrawnElement& e : rec.elements)
        if (e.depth == 1) boxes.push_back(&e);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const DrawnElement& b = *boxes[i];
        if (b.x < X - 1 || b.y < Y - 1 || b.x + b.width > X + W + 1 || b.y + b.height > Y + H + 1)
            return Readable(b.terminal) + " outside";
        for (size_t j = 0; j < i; ++j) {
            const DrawnElement& o = *boxes[j];
            const double across = std::min<double>(b.x + b.width, o.x + o.width) - std::max(b.x, o.x);
            const double down = std::min<double>(b.y + b.height, o.y + o.height) - std::max(b.y, o.y);
            if (across > 1 && down > 1) return Readable(o.terminal) + " and " + Readable(b.terminal) + " overlap";
        }
    }
    return std::string();
}

}  // namespace

TEST(PairLayoutsFirstRows, EveryRowDrawsTheCircuitItReplaces) {
    const std::set<std::string> glyphs = DrawnHere();
    ASSERT_EQ(glyphs.size(), 34u);
    std::set<std::string> met;
    for (const PairRowCase& row : PairRowCases()) {
        if (!glyphs.count(row.glyph) || row.ends.size() != 2) continue;
        PairRowCase c = row;
        RheostatWiredByAllThree(c.a);
        RheostatWiredByAllThree(c.b);
        NodeList nodes = c.nodes;
        RunRheostatPairPass(nodes, c.records, c.counter);
        ASSERT_EQ(c.records.Size(), row.counter + 1) << What(c);
        const PseudoElement& e = c.records.Last();
        ASSERT_EQ(e.name, c.name) << What(c);
        met.insert(row.glyph);
        const float w = e.width * 96, h = e.height * 48;
        const Nets wired = WiredNets(c, "∧端", "∨端");
        for (const char* suffix : {"∧", "∨"}) {
            RecordingSchematic rec(2000, 1400);
            rec.Draw(e.name + suffix, c.records, 10, 10, w, h);
            const bool up = std::string(suffix) == "∧";
            const Nets drawn = DrawnNets(rec, 10, 10, w, h, up ? "∧端" : "∨端", up ? "∨端" : "∧端");
            EXPECT_EQ(NetsText(drawn), NetsText(wired))
                << What(c) << " " << Readable(e.composition) << " " << Readable(e.tag) << " "
                << Readable(suffix);
        }
    }
    EXPECT_EQ(met, glyphs);
}

TEST(PairLayoutsFirstRows, EveryRowWithPartsOfTheirOwnSizesFillsItsBox) {
    // Every element of the shape has a record of a size of its own, so the sizes the
    // pass records must be those the layouts place their parts by.
    const std::set<std::string> glyphs = DrawnHere();
    PairRowCaseOptions sized;
    sized.sized = true;
    for (const PairRowCase& row : PairRowCases(sized)) {
        if (!glyphs.count(row.glyph) || row.ends.size() != 2) continue;
        PairRowCase c = row;
        NodeList nodes = c.nodes;
        RunRheostatPairPass(nodes, c.records, c.counter);
        ASSERT_EQ(c.records.Size(), row.counter + 1) << What(c);
        const PseudoElement& e = c.records.Last();
        const float w = e.width * 96, h = e.height * 48;
        for (const char* suffix : {"∧", "∨"}) {
            RecordingSchematic rec(3000, 2000);
            rec.Draw(e.name + suffix, c.records, 10, 10, w, h);
            int children = 0;
            for (const DrawnElement& d : rec.elements) children += d.depth == 1;
            EXPECT_EQ(children, static_cast<int>(SplitText(e.composition, row.glyph).size())) << What(c);
            EXPECT_EQ(BoxFault(rec, 10, 10, w, h), "") << What(c) << " " << Readable(suffix);
        }
    }
}
