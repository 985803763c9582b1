/*
 * Pins the text helpers to fixed cases: formatting numbers and booleans, reading the leading
 * number of a text, converting doubles to int, and searching, splitting, replacing and trimming by
 * byte position without splitting two-byte characters. The 1e-7 tolerance used by IsZero and
 * Exceeds is checked at its edge.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text.h"

TEST(ValueToText, FormatsLikeTheFileFormat) {
    struct Case { double v; const char* text; };
    // At most 13 significant digits are kept and exponents take three digits: 1/3 gives thirteen
    // 3s, 91929394959 (11 digits) stays in fixed form, while 123456789012345 (15 digits) switches
    // to 1.234567890123e+014.
    const Case cases[] = {
        {6.0, "6"}, {0.6, "0.6"}, {5e-5, "5e-005"}, {1e13, "1e+013"}, {1e-100, "1e-100"},
        {-2.5, "-2.5"}, {1.0 / 3.0, "0.3333333333333"}, {91929394959.0, "91929394959"},
        {0.0, "0"}, {123456789012345.0, "1.234567890123e+014"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueToText(c.v), c.text) << c.v;
    EXPECT_EQ(ValueToText(42), "42");
    EXPECT_EQ(ValueToText(true), "真");
    EXPECT_EQ(ValueToText(false), "假");
}

TEST(TextToNumber, ReadsTheLeadingNumber) {
    struct Case { const char* text; double v; };
    // Reading stops at the first character that cannot continue a number, so "3.5V" gives 3.5 and
    // "1e" keeps 1. The words nan and inf and the 0x prefix yield 0, and full-width digits, point,
    // space and minus read as their ASCII forms.
    const Case cases[] = {
        {"12", 12}, {"  3.5V", 3.5}, {"-0.25", -0.25}, {"1e3", 1000}, {"1e", 1},
        {"", 0}, {"abc", 0}, {"nan", 0}, {"inf", 0}, {"0x10", 0}, {".5", 0.5},
        {"１２．５", 12.5}, {"　７", 7}, {"－３", -3}, {"5e-005", 5e-5}, {"+4", 4},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.v) << c.text;
    // found starts true, so the check shows that the call clears it. A null consumed pointer is
    // accepted.
    bool found = true;
    TextToNumberEx("未知", &found, nullptr);
    EXPECT_FALSE(found);
}

// Plain integers are read without the general reading, to the same bits and extent: the
// longest such integer, one digit more, -0 and texts that only begin like one.
TEST(TextToNumber, PlainIntegersReadAsTheGeneralReadingDoes) {
    struct Case { const char* text; double v; size_t consumed; };
    const Case cases[] = {
        {"0", 0.0, 1}, {"-0", -0.0, 2}, {"16000", 16000, 5}, {"-16000", -16000, 6},
        {"999999999999999", 999999999999999.0, 15}, {"9999999999999999", 1e16, 16},
        {"-12345678901234567", -12345678901234567.0, 18}, {"12|", 12, 2}, {"12.5", 12.5, 4},
        {"1e3", 1000, 3}, {"-", 0, 0}, {"007", 7, 3},
    };
    for (const Case& c : cases) {
        bool found = false;
        // 99 is a sentinel: a call that did not write consumed would leave it, and the check for
        // "-" would fail.
        size_t consumed = 99;
        const double v = TextToNumberEx(c.text, &found, &consumed);
        // -0.0 == 0.0 holds, so only signbit shows that "-0" keeps its sign.
        EXPECT_EQ(std::signbit(v), std::signbit(c.v)) << c.text;
        EXPECT_EQ(v, c.v) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
        EXPECT_EQ(found, c.consumed > 0) << c.text;
    }
}

TEST(IntegerConversions, TruncateFloorRound) {
    EXPECT_EQ(TruncateToInt(2.9), 2);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    // Out-of-range values clamp to the int limit, and NaN gives 0.
    EXPECT_EQ(TruncateToInt(1e300), 2147483647);
    EXPECT_EQ(TruncateToInt(0.0 / 0.0), 0);
    EXPECT_EQ(FloorToInt(2.9999999999999), 3);
    EXPECT_EQ(FloorToInt(-0.5), -1);
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(2.4999999999995), 3);  // 1e-12 nudges it over the half
    EXPECT_EQ(RoundToInt(2.49), 2);
}

TEST(FindText, BytePositionsAtCharacterBoundaries) {
    // "涓" is GBK 0xE4 0x7C: its trail byte is '|'. It must never match a delimiter.
    const std::string tricky = "\xE4\x7C" "a|b";
    EXPECT_EQ(FindText(tricky, "|"), 4);
    // Positions are 1-based byte offsets, and 9 counts each Chinese character as two bytes.
    EXPECT_EQ(FindText("电源1∧|电灯1∨|", "电灯1"), 9);
    EXPECT_EQ(FindText("abc", "x"), -1);
    EXPECT_EQ(FindText("abc", ""), 1);
    EXPECT_EQ(FindText("", ""), -1);
    EXPECT_EQ(FindText("a|b|c", "|", 3), 4);
    EXPECT_EQ(FindTextReverse("a|b|c", "|"), 4);
}

TEST(SplitText, KeepsInnerEmptiesDropsOneTrailing) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitText("a|b|", "|"), (V{"a", "b"}));
    EXPECT_EQ(SplitText("a||b", "|"), (V{"a", "", "b"}));
    EXPECT_EQ(SplitText("a||", "|"), (V{"a", ""}));
    EXPECT_EQ(SplitText("", "|"), V{});
    EXPECT_EQ(SplitText("|", "|"), V{""});
    const std::string tricky = "\xE4\x7C" "|x";
    EXPECT_EQ(SplitText(tricky, "|"), (V{"\xE4\x7C", "x"}));
}

TEST(ReplaceAndTrim, CharacterBoundariesAndFullWidthSpaces) {
    EXPECT_EQ(ReplaceText("电源1∧|电源1∨|", "电源1", "拟电源1"), "拟电源1∧|拟电源1∨|");
    EXPECT_EQ(ReplaceText("\xE4\x7C|", "|", "#"), "\xE4\x7C#");
    EXPECT_EQ(TrimText("　 12 　"), "12");
    EXPECT_EQ(RemoveSpaces(" 1 2　3"), "123");
}

TEST(Tolerance, ComparesWithinOneTenMillionth) {
    EXPECT_TRUE(IsZero(1e-7));
    EXPECT_FALSE(IsZero(1.1e-7));
    EXPECT_TRUE(Exceeds(1.0 + 2e-7, 1.0));
    EXPECT_FALSE(Exceeds(1.0 + 1e-8, 1.0));
}
