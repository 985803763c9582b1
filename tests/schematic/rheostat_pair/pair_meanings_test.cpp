// Every row's record against what its glyph means to the drawing: the circuit the layout
// is checked against (the glyph meanings registered by the layout tests) must be the
// circuit the row's own shape wires.
#include <gtest/gtest.h>

#include "app/model.h"
#include "pair_row_fixture.h"
#include "platform/text.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "schematic/schematic_services.h"
#include "tests/schematic/drawing/layout_check.h"

TEST(PairMeanings, EveryTwoTerminalRecordMeansTheShapeItReplaced) {
    int compared = 0;
    for (const PairRowCase& c : PairRowCases()) {
        if (c.ends.size() != 2) continue;  // the three-terminal result is drawn by its own unit
        SCOPED_TRACE("row " + std::to_string(c.row) + (c.alternative ? std::string(1, c.alternative) : ""));
        NodeList nodes = c.nodes;
        PseudoList records = c.records;
        int counter = c.counter;
        ASSERT_EQ(RunRheostatPairPass(nodes, records, counter), 1);
        // The wired nets of the shape: its nodes among the real terminals of the group, with
        // the new element's two ends labelled.
        Nets wired;
        for (const std::string& n : c.nodes) {
            Net net;
            for (const std::string& t : SplitText(n, "|")) {
                if (t == c.ends[0].first) net.insert("N∧");
                if (t == c.ends[1].first) net.insert("N∨");
                if (StartsWith(t, "拟电源") || StartsWith(t, "电灯")) continue;
                net.insert(t);
            }
            if (net.size() > 1) wired.insert(net);
        }
        EXPECT_EQ(NetsText(ExpectedNets(c.name + "∧", records, "N∧", "N∨")), NetsText(wired));
        ++compared;
    }
    EXPECT_EQ(compared, 561 - 4 + 5);
}
