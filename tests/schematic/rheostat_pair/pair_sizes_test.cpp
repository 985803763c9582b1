// Sizes of the rheostat-pair records: every family with plain parts, parts of unequal
// sizes, and the rounding of sums to 32-bit reals.
#include <gtest/gtest.h>

#include <map>

#include "pair_row_fixture.h"
#include "schematic/rheostat_pair/pair_catalogue.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "schematic/schematic_services.h"

namespace {

struct Size {
    float width, height;
};

// Width by height of every family's record when A, B and all parts are 1 by 1.
const struct {
    const char* glyph;
    float width, height;
} kPlainFamilySizes[] = {
    {"м", 2.5, 2.125},
    {"ㄊ", 2.5, 1.25},
    {"ё", 3.5, 3.0},
    {"ь", 3.5, 2.125},
    {"ㄑ", 3.5, 1.25},
    {"ω", 2.75, 2.25},
    {"а", 2.5, 2.0},
    {"б", 3.5, 2.0},
    {"в", 2.5, 2.0},
    {"г", 3.5, 2.0},
    {"д", 3.5, 2.0},
    {"е", 3.5, 2.0},
    {"ж", 4.5, 3.0},
    {"з", 4.5, 3.0},
    {"и", 4.5, 3.0},
    {"й", 5.5, 3.0},
    {"к", 4.5, 3.0},
    {"л", 5.5, 3.0},
    {"н", 3.5, 2.125},
    {"о", 2.5, 2.125},
    {"п", 2.5, 3.0},
    {"р", 3.5, 2.125},
    {"с", 3.5, 2.125},
    {"т", 3.5, 3.0},
    {"у", 4.5, 2.125},
    {"ф", 2.5, 3.0},
    {"х", 3.5, 2.125},
    {"ц", 3.5, 3.0},
    {"ч", 3.5, 3.0},
    {"ш", 4.5, 2.125},
    {"щ", 4.5, 3.0},
    {"ъ", 3.5, 3.0},
    {"ы", 4.5, 3.0},
    {"э", 4.5, 2.125},
    {"ю", 3.5, 2.125},
    {"я", 3.5, 3.0},
    {"ㄅ", 4.5, 2.125},
    {"ㄉ", 4.5, 2.125},
    {"ˇ", 4.5, 3.0},
    {"ˋ", 5.5, 2.125},
    {"ㄓ", 3.5, 3.0},
    {"ˊ", 4.5, 2.125},
    {"˙", 4.5, 3.0},
    {"ㄚ", 4.5, 3.0},
    {"ㄞ", 5.5, 2.125},
    {"ㄢ", 5.5, 3.0},
    {"ㄦ", 4.5, 3.0},
    {"ㄆ", 5.5, 3.0},
    {"ㄍ", 3.5, 1.25},
    {"ㄐ", 2.5, 2.125},
    {"ㄔ", 3.5, 2.125},
    {"ㄗ", 3.5, 2.125},
    {"ㄧ", 4.5, 1.25},
    {"ㄛ", 2.5, 3.0},
    {"ㄣ", 3.5, 3.0},
    {"ㄇ", 4.5, 2.125},
    {"ㄋ", 4.5, 3},
    {"ㄕ", 4.5, 1.25},
    {"ㄘ", 3.5, 2.125},
    {"ㄨ", 4.5, 2.125},
    {"ㄜ", 4.5, 2.125},
    {"ㄠ", 5.5, 1.25},
    {"ㄤ", 3.5, 3},
    {"ㄈ", 4.5, 3},
    {"ㄌ", 5.5, 2.125},
    {"ㄏ", 5.5, 3},
    {"ㄒ", 2.5, 3.125},
    {"ㄖ", 2.75, 2.25},
    {"ㄙ", 3.5, 3.125},
    {"ㄩ", 2.5, 4},
    {"ㄝ", 3.5, 3.125},
    {"ㄡ", 2.75, 2.25},
    {"ㄥ", 3.5, 4},
    {"┝", 2.75, 3.125},
    {"┦", 3.75, 3.125},
    {"┞", 4.75, 3.125},
    {"┧", 3.75, 3.125},
    {"┟", 4.75, 3.125},
    {"┨", 3.75, 3.125},
    {"┠", 4.75, 3.125},
    {"┩", 3.75, 3.125},
    {"┡", 4.75, 3.125},
    {"┪", 5.75, 3.125},
    {"┢", 4.75, 3.125},
    {"┫", 4.75, 3.125},
    {"┣", 5.75, 3.125},
    {"┴", 3.5, 2.125},
    {"┬", 4.5, 2.125},
    {"┵", 4.5, 3},
    {"┭", 4.5, 3},
    {"┶", 5.5, 3},
    {"┮", 5.5, 2.125},
    {"┷", 5.5, 3},
    {"┯", 5.5, 3},
    {"┸", 5.5, 3},
    {"┰", 5.5, 3},
    {"┹", 3.5, 3},
    {"┱", 3.5, 3},
    {"┺", 4.5, 3},
    {"┲", 4.5, 3},
    {"┻", 3.5, 3},
    {"┳", 4.5, 3},
    {"╄", 5.5, 3},
    {"┼", 4.5, 3},
    {"╅", 5.5, 3},
    {"┽", 5.5, 3},
    {"〓", 1.75, 2.375},
};

// Families with no size of their own above, by a row of theirs.
const struct {
    int row;
    float width, height;
} kPlainRowSizes[] = {
    {1, 3.0f, 1.25f},    {358, 3.5f, 3.125f}, {366, 3.5f, 3.125f}, {382, 4.5f, 3.125f},
    {386, 3.75f, 2.25f}, {398, 4.5f, 4.0f},   {402, 2.0f, 3.25f},  {408, 4.0f, 3.25f},
    {413, 4.0f, 3.25f},  {414, 2.75f, 3.125f}, {425, 3.75f, 3.125f},
};

PseudoElement Reduced(PairRowCase c) {
    RunRheostatPairPass(c.nodes, c.records, c.counter);
    return c.records.Last();
}

// The record of a row whose elements are pseudo elements 1 by 1 except those given, by the
// letters of the row (A, B, p, q ...).
Size SizedRow(int row, const std::map<char, Size>& sizes) {
    PairRowCase c = PairRowCaseOf(row, 0, {true});
    for (int k = 2; k <= c.records.Size(); ++k) c.records[k].width = c.records[k].height = 1.0f;
    for (const auto& [letter, size] : sizes) {
        const std::string name = letter == 'A' ? c.a : letter == 'B' ? c.b : c.parts.at(letter);
        for (PseudoElement& e : c.records)
            if (e.name == name) e.width = size.width, e.height = size.height;
    }
    const PseudoElement e = Reduced(c);
    EXPECT_EQ(e.name, c.name) << "row " << row;
    return {e.width, e.height};
}

}  // namespace

TEST(PairSizes, EveryFamilyWithPlainParts) {
    std::map<std::string, Size> byGlyph;
    for (const auto& s : kPlainFamilySizes) byGlyph[s.glyph] = {s.width, s.height};
    for (const auto& s : kPlainRowSizes) byGlyph[PairCatalogue()[s.row - 1].glyph] = {s.width, s.height};
    int checked = 0;
    for (const PairRowCase& c : PairRowCases()) {
        auto it = byGlyph.find(c.glyph);
        if (it == byGlyph.end()) continue;
        const PseudoElement e = Reduced(c);
        EXPECT_EQ(e.width, it->second.width) << "row " << c.row;
        EXPECT_EQ(e.height, it->second.height) << "row " << c.row;
        ++checked;
    }
    EXPECT_GT(checked, 450);
}

TEST(PairSizes, PartsOfUnequalSize) {
    struct Case {
        int row;
        std::map<char, Size> sizes;
        Size expected;
    };
    const std::vector<Case> cases = {
        // A tall A: glyph ν stacks p over A and B, so the height takes the heights.
        {18, {{'A', {2.5f, 1.5f}}}, {5.0f, 2.5f}},
        {146, {{'A', {2.0f, 1.5f}}}, {3.5f, 3.5f}},
        {207, {{'p', {2.0f, 0.5f}}}, {4.5f, 3.0f}},
        {286, {{'B', {2.5f, 1.5f}}}, {6.0f, 2.625f}},
        {358, {{'p', {2.5f, 2.25f}}}, {5.0f, 4.375f}},
        {402, {{'p', {2.5f, 2.25f}}}, {3.5f, 4.5f}},
        {403, {{'p', {2.5f, 2.25f}}}, {3.5f, 4.5f}},
        {408, {{'p', {2.5f, 2.25f}}}, {5.5f, 4.5f}},
        {409, {{'p', {2.5f, 2.25f}}}, {5.5f, 4.5f}},
        {426, {{'q', {2.5f, 1.25f}}}, {4.25f, 3.375f}},
        {490, {{'p', {2.0f, 1.5f}}}, {5.5f, 3.5f}},
        {554,
         {{'B', {2.5f, 2.0f}}, {'p', {2.0f, 1.5f}}, {'q', {3.0f, 1.25f}}, {'s', {1.5f, 1.0f}},
          {'u', {1.0f, 2.25f}}},
         {9.0f, 5.75f}},
        {555, {{'s', {1.0f, 3.0f}}}, {5.5f, 5.0f}},
    };
    for (const Case& c : cases) {
        const Size s = SizedRow(c.row, c.sizes);
        EXPECT_EQ(s.width, c.expected.width) << "row " << c.row;
        EXPECT_EQ(s.height, c.expected.height) << "row " << c.row;
    }
}

TEST(PairSizes, SumsAreStoredAsSinglePrecisionAndRoundedInsideMax) {
    // Row 58: max(w(A)+w(B)+w(p), w(q)) + 1. With w(A) = 2^24 the sum inside max,
    // 2^24 + 1, is stored as 2^24 before the comparison, so the width is 2^24 + 1 stored
    // as 2^24; summed in double throughout it would have been 2^24 + 2.
    const Size s = SizedRow(58, {{'A', {16777216.0f, 1.0f}}, {'B', {0.5f, 1.0f}}, {'p', {0.5f, 1.0f}}});
    EXPECT_EQ(s.width, 16777216.0f);
}
