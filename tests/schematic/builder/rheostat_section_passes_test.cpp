// The passes around three-terminal elements: tandem chains and what becomes of their
// unconnected terminals, elements across a section, elements dangling at a rheostat, and
// elements dangling at the ends of a one-sided dangling element.
#include <gtest/gtest.h>

#include "schematic/builder/rheostat_section_passes.h"
#include "schematic/builder/schematic_builder.h"
#include "tests/schematic/builder/circuit_fixture.h"

using Strings = std::vector<std::string>;

namespace {

// Every test starts from this list, whose one record is the source 拟电源1 (1 x 1, tag "*"). Record 1
// therefore always exists, and starting the counter at 1 keeps counter and list size in step.
PseudoList WithSource() {
    PseudoList pseudo("pseudo elements");
    pseudo.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    return pseudo;
}

// Appends record N = pseudo.Size() + 1 of the given size; the counter follows.
std::string AddRecord(PseudoList& pseudo, int& counter, const std::string& composition,
                      float width, float height, const std::string& tag) {
    // The counter is raised before it names the record. With the counter at 1, the first record
    // added is 拟组件2. Records added here always carry resistance 0.0.
    ++counter;
    const std::string name = "拟组件" + std::to_string(counter);
    pseudo.Append(PseudoElement{name, composition, 0.0, width, height, tag});
    return name;
}

// Each string is one node's text, made of terminals each ended by "|". Order is kept, so
// Texts(nodes) can be compared index by index with the expected strings.
NodeList NodesOf(const Strings& texts) {
    NodeList nodes("nodes");
    for (const std::string& t : texts) nodes.Append(t);
    return nodes;
}

}  // namespace

// ---- Tandem chains ----

TEST(SchematicTandemRheostats, TwoRheostatsStraightAndCrossed) {
    // One row per wiring of two rheostats that share all three nodes; after is the expected text
    // of every node once the pair is joined.
    struct Case {
        const char* what;
        Strings nodes;
        const char* composition;
        Strings after;
    };
    // The chain is written from 变阻器1's "○" and then from whichever terminal of 变阻器2 shares that
    // node. In the crossed row that terminal is 变阻器2●, so the composition reads 变阻器1○≡变阻器2●.
    const std::vector<Case> cases = {
        {"straight",
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|电灯1∧|", "变阻器1●|变阻器2●|电灯1∨|拟电源1∨|"},
         "变阻器1○≡变阻器2○",
         {"拟电源1∧|拟组件4○|", "拟组件4◎|电灯1∧|", "拟组件4●|电灯1∨|拟电源1∨|"}},
        {"crossed",
         {"拟电源1∧|变阻器1○|变阻器2●|", "变阻器1◎|变阻器2◎|电灯1∧|", "变阻器2○|变阻器1●|电灯1∨|拟电源1∨|"},
         "变阻器1○≡变阻器2●",
         {"拟电源1∧|拟组件4○|", "拟组件4◎|电灯1∧|", "拟组件4●|电灯1∨|拟电源1∨|"}},
        {"all four coil ends in one node: straight",
         {"拟电源1∧|变阻器1○|变阻器2●|变阻器2○|变阻器1●|", "变阻器1◎|变阻器2◎|电灯1∧|"},
         "变阻器1○≡变阻器2○",
         {"拟电源1∧|拟组件4○|拟组件4●|", "拟组件4◎|电灯1∧|"}},
    };
    // The two filler records 拟组件2 and 拟组件3 raise the counter to 3, so the chain must be named
    // 拟组件4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        AddRecord(pseudo, counter, "电灯5∧-电灯6∧", 2, 1, "-");
        AddRecord(pseudo, counter, "电灯7∧-电灯8∧", 2, 1, "-");
        NodeList nodes = NodesOf(c.nodes);
        // A return of 1 reports that the nodes changed; 0 reports that nothing was joined.
        EXPECT_EQ(ReduceTandemRheostats(nodes, pseudo, counter), 1);
        ASSERT_EQ(counter, 4);
        ASSERT_EQ(pseudo.Size(), 4);
        EXPECT_EQ(pseudo[4].name, "拟组件4");
        EXPECT_EQ(pseudo[4].composition, c.composition);
        // A chain of n rheostats measures n + 0.5 by n + 0.25. For two rheostats that is 2.5 x
        // 2.25; the three- and four-part tests below keep the same rule.
        EXPECT_EQ(pseudo[4].width, 2.5f);
        EXPECT_EQ(pseudo[4].height, 2.25f);
        EXPECT_EQ(pseudo[4].tag, "≡");
        EXPECT_EQ(pseudo[4].resistance, 0.0);
        // In every node the two rheostat terminals give way to one terminal of 拟组件4. When all four
        // coil ends share a node, both coil ends of 拟组件4 land in that one node.
        EXPECT_EQ(Texts(nodes), c.after);
    }
}

// Three rheostats are joined in two steps: 变阻器1 and 变阻器2 become 拟组件2, and that chain with 变阻器3
// becomes 拟组件3. A single return of 1 still covers both joins.
TEST(SchematicTandemRheostats, ThreeRheostatsMakeOneChainOfThree) {
    struct Case {
        const char* what;
        Strings nodes;
        const char* composition;
    };
    const std::vector<Case> cases = {
        {"straight",
         {"拟电源1∧|变阻器1○|变阻器2○|变阻器3○|", "变阻器1◎|变阻器2◎|变阻器3◎|电灯1∧|",
          "变阻器1●|变阻器2●|变阻器3●|电灯1∨|"},
         "变阻器1○≡变阻器2○≡变阻器3○"},
        {"the middle one crossed",
         {"拟电源1∧|变阻器1○|变阻器2●|变阻器3○|", "变阻器1◎|变阻器2◎|变阻器3◎|电灯1∧|",
          "变阻器1●|变阻器2○|变阻器3●|电灯1∨|"},
         "变阻器1○≡变阻器2●≡变阻器3○"},
        {"the last one crossed",
         {"拟电源1∧|变阻器1○|变阻器2○|变阻器3●|", "变阻器1◎|变阻器2◎|变阻器3◎|电灯1∧|",
          "变阻器1●|变阻器2●|变阻器3○|电灯1∨|"},
         "变阻器1○≡变阻器2○≡变阻器3●"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        NodeList nodes = NodesOf(c.nodes);
        // One call performs both joins, which is why the list grows by two records.
        EXPECT_EQ(ReduceTandemRheostats(nodes, pseudo, counter), 1);
        ASSERT_EQ(pseudo.Size(), 3);
        // The first chain stays in the list, untouched by the closing stage.
        EXPECT_EQ(pseudo[2].tag, "≡");
        EXPECT_EQ(pseudo[3].composition, c.composition);
        // Three rheostats give 3 + 0.5 by 3 + 0.25.
        EXPECT_EQ(pseudo[3].width, 3.5f);
        EXPECT_EQ(pseudo[3].height, 3.25f);
        EXPECT_EQ(pseudo[3].tag, "≡");
        EXPECT_EQ(Texts(nodes), (Strings{"拟电源1∧|拟组件3○|", "拟组件3◎|电灯1∧|", "拟组件3●|电灯1∨|"}));
    }
}

// A crossed partner that is itself a chain has ○ and ● swapped in every part before it is
// appended. 拟组件3 (变阻器7○≡变阻器8○) crossed therefore enters as 变阻器7●≡变阻器8●, and four rheostats give
// 4.5 x 4.25.
TEST(SchematicTandemRheostats, ChainsJoinChainsAndCrossedPartsAreMirrored) {
    struct Case {
        const char* what;
        Strings nodes;
        const char* composition;
        float width, height;
    };
    // 拟组件2 is the chain 变阻器5○≡变阻器6●; 拟组件3 the chain 变阻器7○≡变阻器8○.
    const std::vector<Case> cases = {
        {"rheostat, then a chain, crossed",
         {"a|变阻器1○|拟组件2●|", "变阻器1◎|拟组件2◎|b|", "变阻器1●|拟组件2○|c|"},
         "变阻器1○≡变阻器5●≡变阻器6○", 3.5f, 3.25f},
        {"chain, then a rheostat, straight",
         {"a|拟组件2○|变阻器1○|", "拟组件2◎|变阻器1◎|b|", "拟组件2●|变阻器1●|c|"},
         "变阻器5○≡变阻器6●≡变阻器1○", 3.5f, 3.25f},
        {"chain, then a rheostat, crossed",
         {"a|拟组件2○|变阻器1●|", "拟组件2◎|变阻器1◎|b|", "拟组件2●|变阻器1○|c|"},
         "变阻器5○≡变阻器6●≡变阻器1●", 3.5f, 3.25f},
        {"two chains, crossed",
         {"a|拟组件2○|拟组件3●|", "拟组件2◎|拟组件3◎|b|", "拟组件2●|拟组件3○|c|"},
         "变阻器5○≡变阻器6●≡变阻器7●≡变阻器8●", 4.5f, 4.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        // 拟组件2 and 拟组件3 are stored as ≡ chains, so the pass treats them as chains and not as plain
        // two-terminal elements.
        AddRecord(pseudo, counter, "变阻器5○≡变阻器6●", 2.5f, 2.25f, "≡");
        AddRecord(pseudo, counter, "变阻器7○≡变阻器8○", 2.5f, 2.25f, "≡");
        NodeList nodes = NodesOf(c.nodes);
        EXPECT_EQ(ReduceTandemRheostats(nodes, pseudo, counter), 1);
        ASSERT_EQ(pseudo.Size(), 4);
        EXPECT_EQ(pseudo[4].composition, c.composition);
        EXPECT_EQ(pseudo[4].width, c.width);
        EXPECT_EQ(pseudo[4].height, c.height);
    }
}

// The filler 拟组件2 carries a ┿ composition with tag 左, so it is a three-terminal record that is not
// a chain. None of these rows may change the nodes, the counter or the list.
TEST(SchematicTandemRheostats, PairsThatAreNotInTandem) {
    struct Case {
        const char* what;
        Strings nodes;
    };
    const std::vector<Case> cases = {
        {"one three-terminal element", {"a|变阻器1○|", "变阻器1◎|b|", "变阻器1●|c|"}},
        {"sliders joined, only the ○ ends joined",
         {"a|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|b|", "变阻器1●|c|", "变阻器2●|d|"}},
        {"coil ends joined, sliders apart",
         {"a|变阻器1○|变阻器2○|", "变阻器1◎|b|", "变阻器2◎|c|", "变阻器1●|变阻器2●|d|"}},
        {"crossed on one side only",
         {"a|变阻器1○|变阻器2●|", "变阻器1◎|变阻器2◎|b|", "变阻器1●|c|", "变阻器2○|d|"}},
        // A three-terminal element of another pass is no chain: joining it to one would
        // lose its shape, so the pair is left to the passes that know it, in either order.
        {"a section element in tandem with a rheostat",
         {"a|拟组件2○|变阻器1○|", "拟组件2◎|变阻器1◎|b|", "拟组件2●|变阻器1●|c|"}},
        {"a rheostat in tandem with a section element",
         {"a|变阻器1○|拟组件2○|", "变阻器1◎|拟组件2◎|b|", "变阻器1●|拟组件2●|c|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        AddRecord(pseudo, counter, "变阻器5○┿电阻1∧", 1.5f, 2, "左");
        NodeList nodes = NodesOf(c.nodes);
        // Zero means nothing matched; the counter stays at 2 and the list keeps its two records.
        EXPECT_EQ(ReduceTandemRheostats(nodes, pseudo, counter), 0);
        EXPECT_EQ(counter, 2);
        EXPECT_EQ(pseudo.Size(), 2);
        EXPECT_EQ(Texts(nodes), c.nodes);
    }
}

// A free terminal is one whose shared node holds nothing but the two rheostats. Which terminals
// are free decides the joining sign, the tag and the size. A free slider keeps 2.5 x 2.25, while a
// free coil end gives 2.75 x 2.375.
TEST(SchematicTandemRheostats, ChainWithUnconnectedTerminals) {
    struct Case {
        const char* what;
        bool sliderFree, firstFree, secondFree;
        const char* composition;
        const char* tag;
        float width, height;
        Strings after;
    };
    // When one terminal is free, the chain becomes a two-terminal element (∧ and ∨) and the free
    // node is emptied to "". When all three are free, or none is, it stays a three-terminal ≡
    // chain.
    const std::vector<Case> cases = {
        {"slider free", true, false, false, "变阻器1○\\变阻器2○", "左", 2.5f, 2.25f,
         {"", "拟组件2∧|a|", "拟组件2∨|b|"}},
        {"○ end free", false, true, false, "变阻器1○/变阻器2○", "左", 2.75f, 2.375f,
         {"拟组件2∧|c|", "", "拟组件2∨|b|"}},
        {"● end free", false, false, true, "变阻器1○/变阻器2○", "右", 2.75f, 2.375f,
         {"拟组件2∧|c|", "拟组件2∨|a|", ""}},
        {"slider and ○ end free", true, true, false, "变阻器1○∴变阻器2○", "右", 2.5f, 2.25f,
         {"", "", "拟组件2∧|b|"}},
        {"slider and ● end free", true, false, true, "变阻器1○∴变阻器2○", "左", 2.5f, 2.25f,
         {"", "拟组件2∧|a|", ""}},
        {"both ends free", false, true, true, "变阻器1○∵变阻器2○", "左", 2.75f, 2.375f,
         {"拟组件2∧|c|", "", ""}},
        {"all free", true, true, true, "变阻器1○≡变阻器2○", "≡", 2.5f, 2.25f,
         {"拟组件2◎|", "拟组件2○|", "拟组件2●|"}},
        {"none free", false, false, false, "变阻器1○≡变阻器2○", "≡", 2.5f, 2.25f,
         {"拟组件2◎|c|", "拟组件2○|a|", "拟组件2●|b|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        // The three nodes are, in order, the slider node, the "○" node and the "●" node. A free
        // terminal's node simply lacks its outside terminal c, a or b.
        NodeList nodes = NodesOf({std::string("变阻器1◎|变阻器2◎|") + (c.sliderFree ? "" : "c|"),
                                  std::string("变阻器1○|变阻器2○|") + (c.firstFree ? "" : "a|"),
                                  std::string("变阻器1●|变阻器2●|") + (c.secondFree ? "" : "b|")});
        EXPECT_EQ(ReduceTandemRheostats(nodes, pseudo, counter), 1);
        ASSERT_EQ(pseudo.Size(), 2);
        EXPECT_EQ(counter, 2);
        EXPECT_EQ(pseudo[2].composition, c.composition);
        EXPECT_EQ(pseudo[2].tag, c.tag);
        EXPECT_EQ(pseudo[2].width, c.width);
        EXPECT_EQ(pseudo[2].height, c.height);
        EXPECT_EQ(Texts(nodes), c.after);
    }
}

// The slider node holds only the three sliders, so the finished chain of three closes as a
// two-terminal "\" element with tag 左, and every ≡ in its composition becomes "\".
TEST(SchematicTandemRheostats, ClosingRenamesEveryPartOfALongChain) {
    PseudoList pseudo = WithSource();
    int counter = 1;
    NodeList nodes = NodesOf({"变阻器1◎|变阻器2◎|变阻器3◎|", "a|变阻器1○|变阻器2●|变阻器3○|",
                              "变阻器1●|变阻器2○|变阻器3●|b|"});
    EXPECT_EQ(ReduceTandemRheostats(nodes, pseudo, counter), 1);
    EXPECT_EQ(pseudo[3].composition, "变阻器1○\\变阻器2●\\变阻器3○");
    EXPECT_EQ(pseudo[3].tag, "左");
    EXPECT_EQ(pseudo[3].width, 3.5f);
    // The first chain was absorbed and is found in no node: it stays as it was.
    EXPECT_EQ(pseudo[2].composition, "变阻器1○≡变阻器2●");
    // The emptied slider node is left as "" rather than removed, so node positions stay fixed.
    EXPECT_EQ(Texts(nodes), (Strings{"", "a|拟组件3∧|", "拟组件3∨|b|"}));
}

TEST(SchematicTandemRheostats, MirrorOuterSuffixes) {
    // In each part of a composition, "○" and "●" trade places. A composition with neither sign
    // comes back as it went in.
    EXPECT_EQ(MirrorOuterSuffixes("变阻器1○≡变阻器2●≡变阻器3○"), "变阻器1●≡变阻器2○≡变阻器3●");
    EXPECT_EQ(MirrorOuterSuffixes("电灯1∧-电阻1∨"), "电灯1∧-电阻1∨");
    // Pins the output for a string made of marks alone.
    EXPECT_EQ(MirrorOuterSuffixes("★☆○"), "●○●");
}

// ---- Elements across a section ----

TEST(SchematicSectionElements, WholeCoilWorkedCase) {
    // Five fillers take the counter to 6, so the absorbed element must become 拟组件7.
    PseudoList pseudo = WithSource();
    int counter = 1;
    for (int k = 2; k <= 6; ++k) AddRecord(pseudo, counter, "电灯8∧-电灯9∧", 2, 1, "-");
    // 电阻1 runs from the "○" node to the "●" node, across the whole coil of 变阻器1. The lamp hangs
    // from the slider.
    NodeList nodes = NodesOf({"拟电源1∧|变阻器1○|电阻1∧|", "变阻器1◎|电灯1∧|", "变阻器1●|电阻1∨|",
                              "电灯1∨|拟电源1∨|"});
    EXPECT_EQ(ReduceRheostatParallelSection(nodes, pseudo, counter), 1);
    ASSERT_EQ(counter, 7);
    EXPECT_EQ(pseudo[7].name, "拟组件7");
    EXPECT_EQ(pseudo[7].composition, "变阻器1○┿电阻1∧");
    EXPECT_EQ(pseudo[7].width, 1.5f);
    EXPECT_EQ(pseudo[7].height, 2.0f);
    EXPECT_EQ(pseudo[7].tag, "左");
    // 电阻1's terminals leave both nodes, so the "●" node keeps only 拟组件7●. Its size is 1.5 x 2 and
    // its tag is 左.
    EXPECT_EQ(Texts(nodes), (Strings{"拟电源1∧|拟组件7○|", "拟组件7◎|电灯1∧|", "拟组件7●|",
                                     "电灯1∨|拟电源1∨|"}));
}

TEST(SchematicSectionElements, TheSevenRows) {
    // W is 变阻器1; E (拟组件2, 3 x 1.5) lies across the whole coil, F (拟组件3, 1.5 x 2)
    // across the ○ section, G (拟组件4, 2 x 1.25) across the ● section. A narrow E is the
    // resistor 电阻2 (1 x 1), narrower than W and a section element together. Reversed, each
    // element lies the other way round: the composition names it by its other terminal.
    struct Case {
        bool e, f, g;
        const char* composition;
        float width, height;
        bool narrowE = false, reversed = false;
    };
    const std::vector<Case> cases = {
        {true, false, false, "变阻器1○┿拟组件2∧", 3.5f, 2.5f},
        {false, true, false, "变阻器1○┾拟组件3∨", 3.0f, 3.375f},
        {false, false, true, "变阻器1○╆拟组件4∧", 3.5f, 2.625f},
        {false, true, true, "变阻器1○╀拟组件3∨╀拟组件4∧", 5.0f, 3.375f},
        {true, true, false, "变阻器1○╁拟组件2∧╁拟组件3∨", 3.5f, 4.875f},
        {true, false, true, "变阻器1○╉拟组件2∧╉拟组件4∧", 3.5f, 4.125f},
        {true, true, true, "变阻器1○╂拟组件2∧╂拟组件3∨╂拟组件4∧", 5.0f, 4.875f},
        {true, true, false, "变阻器1○╁电阻2∧╁拟组件3∨", 3.0f, 4.375f, true},
        {true, false, true, "变阻器1○╉电阻2∧╉拟组件4∧", 3.5f, 3.625f, true},
        {true, false, false, "变阻器1○┿拟组件2∨", 3.5f, 2.5f, false, true},
        {false, true, false, "变阻器1○┾拟组件3∧", 3.0f, 3.375f, false, true},
        {false, false, true, "变阻器1○╆拟组件4∨", 3.5f, 2.625f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composition);
        PseudoList pseudo = WithSource();
        int counter = 1;
        // The three fillers are E (拟组件2), F (拟组件3) and G (拟组件4), with the sizes named in the
        // comment above.
        AddRecord(pseudo, counter, "电灯1∧-电灯2∧-电灯3∧", 3, 1.5f, "-");
        AddRecord(pseudo, counter, "电灯4∧|电灯5∧", 1.5f, 2, "|");
        AddRecord(pseudo, counter, "电灯6∧-电灯7∧", 2, 1.25f, "-");
        // The base wiring joins W's "○" to the source, its slider to 电阻1 and its "●" to nothing
        // else. Each case adds only E, F or G terminals to these three nodes.
        std::string first = "拟电源1∧|变阻器1○|", slider = "变阻器1◎|电阻1∧|",
                    second = "变阻器1●|";
        const std::string e = c.narrowE ? "电阻2" : "拟组件2";
        // Reversing swaps which terminal of each element sits at which node. The composition then
        // names the element by its ∨ terminal where it named the ∧ one before, and the reverse.
        const char* up = c.reversed ? "∨|" : "∧|";
        const char* down = c.reversed ? "∧|" : "∨|";
        // E joins the "○" node to the "●" node, spanning the whole coil.
        if (c.e) first += e + up, second += e + down;
        // F and G are given by their terminal at W's "○" and at W's slider.
        if (c.f) first += std::string("拟组件3") + down, slider += std::string("拟组件3") + up;
        // G spans the section between the slider and the "●" end.
        if (c.g) slider += std::string("拟组件4") + up, second += std::string("拟组件4") + down;
        NodeList nodes = NodesOf({first, slider, second, "电阻1∨|拟电源1∨|"});
        EXPECT_EQ(ReduceRheostatParallelSection(nodes, pseudo, counter), 1);
        // All chosen elements go into one new record, 拟组件5. Records 2 to 4 stay in the list even
        // though no node names them any more.
        ASSERT_EQ(pseudo.Size(), 5);
        EXPECT_EQ(pseudo[5].composition, c.composition);
        EXPECT_EQ(pseudo[5].width, c.width);
        EXPECT_EQ(pseudo[5].height, c.height);
        EXPECT_EQ(pseudo[5].tag, "左");
        // Whatever mix of E, F and G is present, the nodes end up alike: every absorbed terminal
        // is gone and W's place is taken by 拟组件5.
        EXPECT_EQ(Texts(nodes), (Strings{"拟电源1∧|拟组件5○|", "拟组件5◎|电阻1∧|", "拟组件5●|",
                                         "电阻1∨|拟电源1∨|"}));
    }
}

TEST(SchematicSectionElements, TwoElementsAcrossOneSection) {
    PseudoList pseudo = WithSource();
    int counter = 1;
    // 电阻1 and 电阻2 both span the whole coil, in opposite directions.
    NodeList nodes = NodesOf({"拟电源1∧|变阻器1○|电阻1∧|电阻2∨|", "变阻器1◎|电灯1∧|",
                              "变阻器1●|电阻1∨|电阻2∧|", "电灯1∨|拟电源1∨|"});
    EXPECT_EQ(ReduceRheostatParallelSection(nodes, pseudo, counter), 1);
    ASSERT_EQ(pseudo.Size(), 3);
    // The later element of the list is taken first; the other lies across the new element.
    EXPECT_EQ(pseudo[2].composition, "变阻器1○┿电阻2∨");
    EXPECT_EQ(pseudo[3].composition, "拟组件2○┿电阻1∧");
    // The second record wraps the first, so its 2.0 x 3.0 is built on 拟组件2's 1.5 x 2.
    EXPECT_EQ(pseudo[3].width, 2.0f);
    EXPECT_EQ(pseudo[3].height, 3.0f);
    EXPECT_EQ(Texts(nodes), (Strings{"拟电源1∧|拟组件3○|", "拟组件3◎|电灯1∧|", "拟组件3●|",
                                     "电灯1∨|拟电源1∨|"}));
}

// Each row lacks something an absorbable element needs: no rheostat at all, a source whose own
// terminals span the coil, a second rheostat, or an element whose far end leaves W.
TEST(SchematicSectionElements, WhatIsNeverAbsorbed) {
    struct Case {
        const char* what;
        Strings nodes;
    };
    const std::vector<Case> cases = {
        {"no three-terminal element", {"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"the source across the whole coil",
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电灯1∧|", "变阻器1●|拟电源1∨|", "电灯1∨|"}},
        {"a second rheostat across the coil",
         {"a|变阻器1○|变阻器2○|", "变阻器1◎|b|", "变阻器1●|变阻器2●|c|", "变阻器2◎|d|"}},
        {"an element from a coil end to elsewhere",
         {"a|变阻器1○|电阻1∧|", "变阻器1◎|b|", "变阻器1●|c|", "电阻1∨|d|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        NodeList nodes = NodesOf(c.nodes);
        // Zero also means the counter never moved, so no record name was used up.
        EXPECT_EQ(ReduceRheostatParallelSection(nodes, pseudo, counter), 0);
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(Texts(nodes), c.nodes);
    }
}

// ---- Elements dangling at a rheostat ----

TEST(SchematicDanglingAtRheostat, WorkedCase) {
    // 电阻1 hangs from the "○" end, and its other terminal sits alone in a node. The pass folds it
    // into the rheostat and leaves a two-terminal element.
    PseudoList pseudo = WithSource();
    int counter = 1;
    NodeList nodes = NodesOf({"拟电源1∧|变阻器1◎|", "变阻器1○|电阻1∧|", "电阻1∨|",
                              "变阻器1●|拟电源1∨|"});
    EXPECT_EQ(AttachDanglingToRheostat(nodes, pseudo, counter), 1);
    ASSERT_EQ(pseudo.Size(), 2);
    EXPECT_EQ(pseudo[2].name, "拟组件2");
    // The composition starts from the slider, which stays connected along with "●". The "!" joins
    // the dangling element, named by the terminal that touched W.
    EXPECT_EQ(pseudo[2].composition, "变阻器1◎!电阻1∧");
    EXPECT_EQ(pseudo[2].width, 2.0f);
    EXPECT_EQ(pseudo[2].height, 2.25f);
    EXPECT_EQ(pseudo[2].tag, "左");
    // The new ∧ takes the slider's place and ∨ takes "●"'s place. Both the "○" node and the
    // dangling node become "".
    EXPECT_EQ(Texts(nodes), (Strings{"拟电源1∧|拟组件2∧|", "", "", "拟组件2∨|拟电源1∨|"}));
}

// W here is itself a section record, so the pass also works on rheostats that earlier passes
// built.
TEST(SchematicDanglingAtRheostat, TheSixCases) {
    // W is the section element 拟组件2 (1.5 x 2); the neighbours are 拟组件3 (2 x 1) at its
    // "○" end, 拟组件4 (1 x 1.5) at its "●" end and 拟组件5 (2.5 x 1.25) at its slider.
    struct Case {
        const char* what;
        Strings nodes;
        const char* composition;
        float width, height;
        const char* tag;
        Strings after;
    };
    // With one neighbour at a coil end, the join is "!" and starts at the slider; the tag is 左 for
    // "○" and 右 for "●". At the slider alone, the join is "$" from "○". At both coil ends, it is
    // "^". At the slider and one end, it is "~", starting from the opposite end, with the tag
    // naming that end's side.
    const std::vector<Case> cases = {
        {"at ○ only", {"拟电源1∧|拟组件2◎|", "拟组件2○|拟组件3∧|", "拟组件3∨|", "拟组件2●|拟电源1∨|"},
         "拟组件2◎!拟组件3∧", 3.0f, 3.25f, "左", {"拟电源1∧|拟组件6∧|", "", "", "拟组件6∨|拟电源1∨|"}},
        {"at ● only", {"拟电源1∧|拟组件2◎|", "拟组件2○|拟电源1∨|", "拟组件2●|拟组件4∧|"},
         "拟组件2◎!拟组件4∧", 2.5f, 3.75f, "右", {"拟电源1∧|拟组件6∧|", "拟组件6∨|拟电源1∨|", ""}},
        {"at the slider only", {"拟组件2◎|拟组件5∧|", "拟组件5∨|", "拟电源1∧|拟组件2○|", "拟组件2●|拟电源1∨|"},
         "拟组件2○$拟组件5∧", 4.75f, 3.25f, "左", {"", "", "拟电源1∧|拟组件6∧|", "拟组件6∨|拟电源1∨|"}},
        {"at both ends", {"拟电源1∧|拟组件2◎|", "拟组件2○|拟组件3∧|", "拟组件2●|拟组件4∧|", "拟组件3∨|"},
         "拟组件2◎^拟组件3∧^拟组件4∧", 3.0f, 3.125f, "左", {"拟电源1∧|拟组件6∧|", "", "", ""}},
        {"at the slider and ●", {"拟组件2◎|拟组件5∧|", "拟电源1∧|拟组件2○|", "拟组件2●|拟组件4∨|"},
         "拟组件2○~拟组件5∧~拟组件4∨", 4.25f, 3.25f, "左", {"", "拟电源1∧|拟组件6∧|", ""}},
        {"at the slider and ○", {"拟组件2◎|拟组件5∨|", "拟组件2○|拟组件3∧|", "拟组件2●|拟电源1∧|"},
         "拟组件2●~拟组件5∨~拟组件3∧", 4.25f, 3.25f, "右", {"", "", "拟组件6∧|拟电源1∧|"}},
        // The element at the coil end wider than the one at the slider.
        {"at the slider and a wider one at ●", {"拟组件2◎|拟组件4∧|", "拟电源1∧|拟组件2○|", "拟组件2●|拟组件3∨|"},
         "拟组件2○~拟组件4∧~拟组件3∨", 3.75f, 3.5f, "左", {"", "拟电源1∧|拟组件6∧|", ""}},
        {"at the slider and a wider one at ○", {"拟组件2◎|拟组件4∨|", "拟组件2○|拟组件3∧|", "拟组件2●|拟电源1∧|"},
         "拟组件2●~拟组件4∨~拟组件3∧", 3.75f, 3.5f, "右", {"", "", "拟组件6∧|拟电源1∧|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        // Four fillers: W (拟组件2) and its neighbours 拟组件3, 4 and 5. The counter ends at 5, so the
        // result is 拟组件6.
        AddRecord(pseudo, counter, "变阻器1○┿电阻9∧", 1.5f, 2, "左");
        AddRecord(pseudo, counter, "电灯1∧-电灯2∧", 2, 1, "-");
        AddRecord(pseudo, counter, "电灯3∧|电灯4∧", 1, 1.5f, "|");
        AddRecord(pseudo, counter, "电灯5∧|电灯6∧", 2.5f, 1.25f, "|");
        NodeList nodes = NodesOf(c.nodes);
        EXPECT_EQ(AttachDanglingToRheostat(nodes, pseudo, counter), 1);
        // One record is added per absorbed rheostat; the neighbours' records stay in the list.
        ASSERT_EQ(pseudo.Size(), 6);
        EXPECT_EQ(counter, 6);
        EXPECT_EQ(pseudo[6].composition, c.composition);
        EXPECT_EQ(pseudo[6].width, c.width);
        EXPECT_EQ(pseudo[6].height, c.height);
        EXPECT_EQ(pseudo[6].tag, c.tag);
        EXPECT_EQ(pseudo[6].resistance, 0.0);
        EXPECT_EQ(Texts(nodes), c.after);
    }
}

// Each row breaks one condition of a dangling neighbour. It may have no free end, or every
// terminal may be busy, or its node may hold a third terminal. It may be the source, touch both
// coil ends, or be another rheostat.
TEST(SchematicDanglingAtRheostat, WhatIsNoDanglingNeighbour) {
    struct Case {
        const char* what;
        Strings nodes;
    };
    const std::vector<Case> cases = {
        {"no neighbours", {"拟电源1∧|变阻器1◎|", "变阻器1○|电灯1∧|", "电灯1∨|变阻器1●|拟电源1∨|"}},
        {"neighbours at all three terminals",
         {"变阻器1◎|电灯1∧|", "变阻器1○|电灯2∧|", "变阻器1●|电灯3∧|", "拟电源1∧|拟电源1∨|"}},
        {"the neighbour shares its node with a third terminal",
         {"拟电源1∧|变阻器1◎|", "变阻器1○|电灯1∧|电灯2∧|", "电灯2∨|拟电源1∨|", "变阻器1●|拟电源1∨|"}},
        {"the source at a terminal", {"拟电源1∧|变阻器1◎|", "变阻器1○|拟电源1∨|", "变阻器1●|"}},
        {"an element joined at both coil ends",
         {"拟电源1∧|变阻器1◎|", "变阻器1○|电阻1∧|", "变阻器1●|电阻1∨|"}},
        {"two rheostats joined directly",
         {"拟电源1∧|变阻器1◎|", "变阻器1○|变阻器2○|", "变阻器1●|拟电源1∨|变阻器2◎|变阻器2●|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        NodeList nodes = NodesOf(c.nodes);
        // Nothing may change: the counter, the list size and every node text stay as given.
        EXPECT_EQ(AttachDanglingToRheostat(nodes, pseudo, counter), 0);
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(pseudo.Size(), 1);
        EXPECT_EQ(Texts(nodes), c.nodes);
    }
}

TEST(SchematicDanglingAtRheostat, TwoRheostatsInOneCall) {
    PseudoList pseudo = WithSource();
    int counter = 1;
    // 变阻器2's "●" and 变阻器1's slider share a node, and each rheostat has one dangling lamp at its
    // "○" end.
    NodeList nodes = NodesOf({"拟电源1∧|变阻器2◎|", "变阻器2●|变阻器1◎|", "变阻器2○|电灯2∧|",
                              "变阻器1○|电灯1∨|", "变阻器1●|拟电源1∨|"});
    // Both rheostats are reduced in the same call, yet the return is still 1.
    EXPECT_EQ(AttachDanglingToRheostat(nodes, pseudo, counter), 1);
    ASSERT_EQ(pseudo.Size(), 3);
    // 变阻器2, the rheostat met first in the node list, takes 拟组件2. The shared node then holds 拟组件2∨
    // and 拟组件3∧.
    EXPECT_EQ(pseudo[2].composition, "变阻器2◎!电灯2∧");
    EXPECT_EQ(pseudo[3].composition, "变阻器1◎!电灯1∨");
    EXPECT_EQ(Texts(nodes), (Strings{"拟电源1∧|拟组件2∧|", "拟组件2∨|拟组件3∧|", "", "",
                                     "拟组件3∨|拟电源1∨|"}));
}

// ---- Elements dangling at the ends of a one-sided element ----

TEST(SchematicDanglingAtStackEnds, TheSixCases) {
    // P (拟组件5) holds W (拟组件2, 1.5 x 2) and B (拟组件3, 2 x 1); the new neighbour is
    // 拟组件4 (1 x 1.5).
    const Strings atDown = {"拟电源1∧|拟组件5∧|", "拟组件5∨|拟组件4∧|", "拟组件4∨|"};
    // In atDown, 拟组件4 dangles from P's ∨ end while P's ∧ reaches the source. In atUp, it dangles
    // from P's ∧ end and the source sits at P's ∨.
    const Strings atUp = {"拟组件5∧|拟组件4∨|", "拟电源1∧|拟组件5∨|"};
    struct Case {
        const char* what;
        const char* composition;
        const char* tag;
        Strings nodes;
        const char* newComposition;
        float width, height;
        const char* newTag;
        Strings after;
    };
    // P's old composition and tag decide the new form. Rows 1 and 2 differ only in the tag, which
    // flips the order of 拟组件3 and 拟组件4 and the size. Row 1 matches the rheostat pass's "at both
    // ends" result for the same three records, and row 4 its "wider one at ○" result.
    const std::vector<Case> cases = {
        {"1", "拟组件2◎!拟组件3∧", "左", atDown, "拟组件2◎^拟组件3∧^拟组件4∧", 3.0f, 3.125f, "左",
         {"拟电源1∧|拟组件5∧|", "", ""}},
        {"2", "拟组件2◎!拟组件3∧", "右", atDown, "拟组件2◎^拟组件4∧^拟组件3∧", 4.0f, 3.625f, "左",
         {"拟电源1∧|拟组件5∧|", "", ""}},
        {"3", "拟组件2○$拟组件3∧", "左", atDown, "拟组件2○~拟组件3∧~拟组件4∧", 3.75f, 3.0f, "左",
         {"拟电源1∧|拟组件5∧|", "", ""}},
        {"4", "拟组件2◎!拟组件3∧", "左", atUp, "拟组件2●~拟组件4∨~拟组件3∧", 3.75f, 3.5f, "右",
         {"", "拟电源1∧|拟组件5∧|"}},
        {"5", "拟组件2◎!拟组件3∧", "右", atUp, "拟组件2○~拟组件4∨~拟组件3∧", 3.75f, 3.5f, "左",
         {"", "拟电源1∧|拟组件5∧|"}},
        {"6", "拟组件2○$拟组件3∧", "左", atUp, "拟组件2●~拟组件3∧~拟组件4∨", 3.75f, 3.0f, "右",
         {"", "拟电源1∧|拟组件5∧|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("case ") + c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        AddRecord(pseudo, counter, "变阻器1○┿电阻9∧", 1.5f, 2, "左");
        AddRecord(pseudo, counter, "电灯1∧-电灯2∧", 2, 1, "-");
        AddRecord(pseudo, counter, "电灯3∧|电灯4∧", 1, 1.5f, "|");
        // P is stored at 9 x 9, and the expected sizes come from W, 拟组件3 and 拟组件4.
        AddRecord(pseudo, counter, c.composition, 9, 9, c.tag);
        NodeList nodes = NodesOf(c.nodes);
        // The record is rewritten in place: it keeps the name 拟组件5, and the counter stays at 5.
        EXPECT_EQ(AbsorbDanglingAtStackEnds(nodes, pseudo, counter), 1);
        EXPECT_EQ(counter, 5);
        ASSERT_EQ(pseudo.Size(), 5);
        EXPECT_EQ(pseudo[5].name, "拟组件5");
        EXPECT_EQ(pseudo[5].composition, c.newComposition);
        EXPECT_EQ(pseudo[5].width, c.width);
        EXPECT_EQ(pseudo[5].height, c.height);
        EXPECT_EQ(pseudo[5].tag, c.newTag);
        // The neighbour and its lone node empty to "", while the source node keeps 拟组件5∧.
        EXPECT_EQ(Texts(nodes), c.after);
    }
}

// Each row must return 0 and leave P's composition and every node text as they were. The rows
// cover a neighbour at each end, the source beside P, a neighbour wired onward, a composition that
// is not a "!"/"$" record, and a tag the cases do not cover.
TEST(SchematicDanglingAtStackEnds, WhatIsLeftAlone) {
    struct Case {
        const char* what;
        const char* composition;
        const char* tag;
        Strings nodes;
    };
    const std::vector<Case> cases = {
        {"neighbours at both ends", "变阻器1◎!电阻1∧", "左",
         {"拟组件2∧|电灯1∧|", "拟组件2∨|电灯2∧|", "拟电源1∧|拟电源1∨|"}},
        {"the source beside P", "变阻器1◎!电阻1∧", "左", {"拟组件2∧|拟电源1∨|", "拟组件2∨|"}},
        {"a neighbour joined further", "变阻器1◎!电阻1∧", "左",
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|电灯1∧|", "电灯1∨|拟电源1∨|"}},
        {"a record of another pass", "变阻器1◎^电阻1∧^电阻2∧", "左",
         {"拟组件2∧|电灯1∧|", "拟电源1∧|拟电源1∨|"}},
        {"a tag that fits no case", "变阻器1○$电阻1∧", "右", {"拟电源1∧|拟组件2∧|", "拟组件2∨|电灯1∧|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PseudoList pseudo = WithSource();
        int counter = 1;
        // P is 拟组件2 here, so the node texts name it by that number.
        AddRecord(pseudo, counter, c.composition, 2, 2.25f, c.tag);
        NodeList nodes = NodesOf(c.nodes);
        EXPECT_EQ(AbsorbDanglingAtStackEnds(nodes, pseudo, counter), 0);
        EXPECT_EQ(pseudo[2].composition, c.composition);
        EXPECT_EQ(Texts(nodes), c.nodes);
    }
}
