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
