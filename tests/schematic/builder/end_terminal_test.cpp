/*
 * Tests the end-rule tables and the lookup that walks a pseudo-element's terminal down through its
 * records to a real component terminal. The table test checks, for each suffix list, how many
 * glyphs its test order holds, how many glyphs each rule row holds, that every glyph of the order
 * has exactly one rule, and where the "∧" and "∨" orders differ. The lookup tests build record
 * lists with Records, ask FindEndTerminal for terminals, and expect an empty string wherever no
 * end can be traced. SwapEndSuffix is checked on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/text.h"
#include "schematic/builder/end_terminal_tables.h"
#include "schematic/builder/schematic_builder.h"

namespace {

// The tables keep their glyphs as text separated by single spaces, so one split gives the glyph
// list.
std::vector<std::string> Glyphs(const char* text) { return SplitText(text, " "); }

// The source record always goes first, as in a generated list, so the records given follow it in
// order.
PseudoList Records(std::initializer_list<PseudoElement> items) {
    PseudoList list;
    list.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    for (const PseudoElement& p : items) list.Append(p);
    return list;
}

}  // namespace

TEST(SchematicEndTerminalTables, CountsAndOneRulePerGlyph) {
    struct Expect {
        const char* suffix;
        int testOrder;
        std::vector<int> rowSizes;
    };
    // Each row-size list sums to its test order's length, e.g. 67 + 25 + 34 + 38 + 3 + 1 = 168 for
    // "∧"; with the one-rule-per-glyph check below, the rules cover exactly the glyphs of the
    // order.
    const std::vector<Expect> expected = {
        {"∧", 168, {67, 25, 34, 38, 3, 1}},
        {"∨", 162, {3, 1, 1, 1, 1, 1, 6, 7, 1, 20, 26, 1, 25, 25, 1, 21, 6, 1, 8, 1, 1, 3, 1}},
        {"◎", 9, {9}},
        {"○", 9, {9}},
        {"●", 9, {2, 7}},
    };
    // The lists are compared by position, so kEndRuleLists must keep this suffix order.
    ASSERT_EQ(std::size(kEndRuleLists), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const EndRuleList& list = kEndRuleLists[i];
        SCOPED_TRACE(list.suffix);
        EXPECT_EQ(std::string(list.suffix), expected[i].suffix);
        std::vector<std::string> order = Glyphs(list.testOrder);
        EXPECT_EQ(static_cast<int>(order.size()), expected[i].testOrder);
        // A set the size of the vector means no glyph appears twice in a test order.
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), order.size());
        // Asserted, not expected, because the loop below indexes rowSizes by rule number and would
        // read past its end.
        ASSERT_EQ(list.ruleCount, static_cast<int>(expected[i].rowSizes.size()));
        std::map<std::string, int> ruleOf;
        for (int r = 0; r < list.ruleCount; ++r) {
            std::vector<std::string> glyphs = Glyphs(list.rules[r].glyphs);
            EXPECT_EQ(static_cast<int>(glyphs.size()), expected[i].rowSizes[static_cast<size_t>(r)])
                << "row " << r + 1;
            for (const std::string& g : glyphs) ++ruleOf[g];
        }
        // Every glyph of the test order has exactly one rule, and no rule serves another.
        EXPECT_EQ(ruleOf.size(), order.size());
        // operator[] inserts a zero for a glyph no rule names, so a missing glyph fails here as a
        // count of 0.
        for (const std::string& g : order) EXPECT_EQ(ruleOf[g], 1);
    }
    // The two orders differ where the lists say: six glyphs only at "∧", "κ" before "θ".
    std::vector<std::string> up = Glyphs(kUpTestOrder), down = Glyphs(kDownTestOrder);
    // The glyphs of the "∧" order that the "∨" order lacks; the reverse difference is not checked.
    std::set<std::string> onlyUp;
    for (const std::string& g : up)
        if (std::find(down.begin(), down.end(), g) == down.end()) onlyUp.insert(g);
    EXPECT_EQ(onlyUp, (std::set<std::string>{"&", "@", "^", "~", "∴", "∵"}));
    EXPECT_LT(std::find(down.begin(), down.end(), "κ"), std::find(down.begin(), down.end(), "θ"));
    EXPECT_LT(std::find(up.begin(), up.end(), "θ"), std::find(up.begin(), up.end(), "κ"));
}

// Rheostat records carry "左", "右" or "左+右" as tag, and the answer for a part depends on that tag
// as well as on the glyph.
TEST(SchematicEndTerminal, WalksDownToARealTerminal) {
    const PseudoList records = Records({
        {"拟组件2", "电灯1∧-电阻1∧", 0.0, 2.0f, 1.0f, "-"},
        {"拟组件3", "拟组件2∧@", 0.0, 2.25f, 1.125f, "@"},
        {"拟组件4", "变阻器1◎!电阻1∧", 0.0, 1.0f, 1.0f, "左"},
        {"拟组件5", "变阻器1○≡变阻器2●", 0.0, 1.0f, 1.0f, "≡"},
        {"拟组件6", "电阻2∧|电阻1∧|", 0.0, 2.0f, 2.0f, "|"},
        {"拟组件7", "变阻器1◎!电阻1∧", 0.0, 1.0f, 1.0f, "右"},
        {"拟组件8", "变阻器1◎!电阻1∧", 0.0, 1.0f, 1.0f, "左+右"},
        {"拟组件9", "电灯1∧&电阻3∧&", 0.0, 1.25f, 2.0f, "&"},
        {"拟组件10", "电阻2∧|电灯1∧-电灯3∧", 0.0, 1.0f, 1.0f, "-"},
        {"拟组件11", "变阻器1○\\变阻器2●", 0.0, 1.0f, 1.0f, "\\"},
        {"拟组件12", "变阻器1○/变阻器2●", 0.0, 1.0f, 1.0f, "左"},
        {"拟组件13", "变阻器1○/变阻器2●", 0.0, 1.0f, 1.0f, "右"},
    });
    struct Case {
        const char* terminal;
        const char* end;
    };
    // In a series record "A∧-B∧" the "∨" end is found in the last part, so "拟组件2∨" gives "电阻1∨";
    // in a parallel record "|" the "∧" end is the first part, so "拟组件6∧" gives "电阻2∧".
    const std::vector<Case> cases = {
        {"电阻1∧", "电阻1∧"},
        {"拟电源1∨", "拟电源1∨"},
        {"拟组件3∧", "电灯1∧"},  // through two levels
        {"拟组件2∨", "电阻1∨"},
        {"拟组件6∧", "电阻2∧"},
        {"拟组件6∨", "电阻1∨"},
        {"拟组件4∧", "变阻器1◎"},
        {"拟组件4∨", "变阻器1●"},
        {"拟组件7∨", "变阻器1○"},
        {"拟组件8∨", ""},  // a tag the rule does not name
        {"拟组件5○", "变阻器1○"},
        {"拟组件5◎", "变阻器1◎"},
        {"拟组件5●", "变阻器1●"},
        {"拟组件3∨", ""},  // "@" and "&" keep only their "∧" end
        {"拟组件9∨", ""},
        {"拟组件9∧", "电灯1∧"},
        {"拟组件5∧", ""},  // two-terminal end of a three-terminal element
        {"拟组件2◎", ""},
        {"拟组件99∧", ""},  // no record
        {"拟组件10∨", "电灯3∨"},  // "-" comes before "|" in the order
        {"拟组件11∧", "变阻器1○"},
        {"拟组件11∨", "变阻器1●"},
        {"拟组件12∧", "变阻器1◎"},
        {"拟组件12∨", "变阻器1●"},
        {"拟组件13∨", "变阻器1○"},
    };
    // Each case is traced separately, so one wrong answer names its terminal and the loop goes on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminal);
        EXPECT_EQ(FindEndTerminal(c.terminal, records), c.end);
    }
}

// A rheostat part can yield a terminal other than the one written: for "拟组件4", tagged "右+左",
// "变阻器1●" gives "变阻器1◎" and "变阻器2○" gives "变阻器2◎".
TEST(SchematicEndTerminal, PartRulesOfTheCatalogueGlyphs) {
    // A pair composition A○θB○ has the ends A○ ("∧", first part) and B○ ("∨", part 2).
    const PseudoList records = Records({
        {"拟组件2", "变阻器1○θ变阻器2○", 0.0, 1.0f, 1.0f, "左+左"},
        {"拟组件3", "变阻器1○ζ电阻1∨", 0.0, 1.0f, 1.0f, "左"},
        {"拟组件4", "变阻器1●┙电阻1∧┙电阻2∧┙变阻器2○┙电阻3∧", 0.0, 1.0f, 1.0f, "右+左"},
        {"拟组件5", "变阻器1○β电阻1∧β电阻2∧", 0.0, 1.0f, 1.0f, "左"},
    });
    EXPECT_EQ(FindEndTerminal("拟组件2∧", records), "变阻器1○");
    EXPECT_EQ(FindEndTerminal("拟组件2∨", records), "变阻器2○");
    EXPECT_EQ(FindEndTerminal("拟组件3∨", records), "电阻1∧");
    EXPECT_EQ(FindEndTerminal("拟组件4∧", records), "变阻器1◎");
    EXPECT_EQ(FindEndTerminal("拟组件4∨", records), "变阻器2◎");
    EXPECT_EQ(FindEndTerminal("拟组件5∨", records), "电阻1∧");
}

// Only "○" and "●" swap with each other; any other suffix, and the empty string, give an empty
// result.
TEST(SchematicEndTerminal, SwapEndSuffix) {
    EXPECT_EQ(SwapEndSuffix("变阻器1○"), "变阻器1●");
    EXPECT_EQ(SwapEndSuffix("拟组件7●"), "拟组件7○");
    EXPECT_EQ(SwapEndSuffix("电阻1∧"), "");
    EXPECT_EQ(SwapEndSuffix(""), "");
}
