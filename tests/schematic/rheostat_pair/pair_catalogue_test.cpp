#include <gtest/gtest.h>

#include <set>

#include "schematic/rheostat_pair/pair_catalogue.h"

TEST(PairCatalogue, EveryRowIsReadInOrder) {
    const auto& rows = PairCatalogue();
    ASSERT_EQ(rows.size(), 561u);
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].number, static_cast<int>(k) + 1);
        EXPECT_EQ(rows[k].error, "");
    }
}

// The pair pass tries only pairs that meet near each other, and renames every end once.
// Every alternative of every row needs a direct wire between A and B (J2), the third item
// of a node of three (a T text), an element between them (N of one side equal to F of the
// other), or a coil end of B at A's slider (J(A◎,B○) or J(A◎,B●)); each such shape puts a
// node of two or three terminals, or A's slider node, between them.
TEST(PairCatalogue, EveryRowNeedsThePairToMeetNearby) {
    auto third = [](const PairText& t) {
        return t.kind == PairText::kThirdTT || t.kind == PairText::kThirdTF ||
               t.kind == PairText::kThirdBF || t.kind == PairText::kThirdFF;
    };
    auto neighbourSide = [](const PairText& t) {
        if (t.kind != PairText::kNeighbour && t.kind != PairText::kFar) return -1;
        return t.t < 3 ? 0 : 1;
    };
    for (const PairRowProgram& row : PairCatalogue()) {
        std::set<std::string> suffixes;
        for (const PairEnd& end : row.ends) EXPECT_TRUE(suffixes.insert(end.suffix).second) << row.number;
        for (const std::vector<PairAtom>& alternative : row.alternatives) {
            bool meets = false;
            for (const PairAtom& atom : alternative) {
                if (atom.negated) continue;
                if (atom.kind == PairAtom::kJ2) meets = true;
                if (atom.kind == PairAtom::kJ && atom.x == kASlider && atom.y != 0) meets = true;
                if (atom.kind == PairAtom::kNotEmpty && third(atom.left)) meets = true;
                if (atom.kind == PairAtom::kEqual && neighbourSide(atom.left) >= 0 &&
                    neighbourSide(atom.right) >= 0 && neighbourSide(atom.left) != neighbourSide(atom.right))
                    meets = true;
            }
            EXPECT_TRUE(meets) << "row " << row.number;
        }
    }
}
