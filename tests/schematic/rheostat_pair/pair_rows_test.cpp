// Every row of the rheostat-pair catalogue on the minimal node list built from its test.
#include <gtest/gtest.h>

#include <algorithm>

#include "pair_row_fixture.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "schematic/schematic_services.h"

namespace {

std::string Label(const PairRowCase& c) {
    return "row " + std::to_string(c.row) + (c.alternative ? std::string(" (") + c.alternative + ")" : "");
}

}  // namespace

TEST(PairRows, EachRowPicksItselfOnItsOwnShape) {
    int checked = 0;
    for (bool sized : {false, true})
    for (const PairRowCase& c : PairRowCases({sized})) {
        SCOPED_TRACE(Label(c) + (sized ? " with pseudo elements" : ""));
        PairRelations r;
        ComputePairRelations(c.nodes, c.a, c.b, r);
        int alternative = -1;
        const int index = FindPairRow(r, &alternative);
        EXPECT_EQ(index + 1, c.row);
        if (index + 1 == c.row && c.alternative) {
            EXPECT_EQ('a' + alternative, c.alternative);
        }
        ++checked;
    }
    EXPECT_EQ(checked, 2 * (561 + 5));  // five rows have two alternatives
}

TEST(PairRows, EachRowRewritesItsShapeIntoOneRecord) {
    for (bool sized : {false, true})
    for (const PairRowCase& c : PairRowCases({sized})) {
        SCOPED_TRACE(Label(c) + (sized ? " with pseudo elements" : ""));
        NodeList nodes = c.nodes;
        PseudoList records = c.records;
        int counter = c.counter;
        ASSERT_EQ(RunRheostatPairPass(nodes, records, counter), 1);
        ASSERT_GE(records.Size(), c.counter + 1);
        const PseudoElement& rec = records[c.counter + 1];
        EXPECT_EQ(rec.name, c.name);
        EXPECT_EQ(rec.composition, c.composition);
        EXPECT_EQ(rec.tag, c.tag);
        EXPECT_EQ(rec.resistance, 0.0);
        // One rewrite: a two-terminal result leaves no pair to try; a three-terminal one
        // leaves the new element alone.
        EXPECT_EQ(counter, c.counter + 1);
        EXPECT_EQ(records.Size(), c.counter + 1);
        EXPECT_EQ(nodes.items, c.expectedNodes.items);
        // The end-terminal search leads from each new terminal to a real terminal of the
        // node that held the end.
        for (const auto& [held, now] : c.ends) {
            if (sized) break;  // the sized parts are records without a composition
            std::vector<std::string> node;
            for (const std::string& n : c.nodes)
                for (const std::string& item : SplitText(n, "|"))
                    if (item == held) node = SplitText(n, "|");
            const std::string found = FindEndTerminal(now, records);
            EXPECT_NE(std::find(node.begin(), node.end(), found), node.end()) << now << " led to " << found;
        }
    }
}
