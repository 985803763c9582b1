// Seeded random networks of two or three rheostats wired by all three terminals, reduced
// one rewrite at a time with the invariants checked after each.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "app/model_queries.h"
#include "pair_row_fixture.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "schematic/schematic_services.h"

namespace {

// Splits every node text on "|" and pools the pieces into one multiset, so node boundaries are
// lost and only which terminal texts exist, and how often, can be compared before and after a
// rewrite.
std::multiset<std::string> Items(const NodeList& nodes) {
    std::multiset<std::string> all;
    for (const std::string& n : nodes)
        for (const std::string& t : SplitText(n, "|")) all.insert(t);
    return all;
}

// Terminals spread over a few nodes at random: rheostats (○ ◎ ●), plain elements (∧ ∨) and
// the source's two ends.
NodeList RandomNetwork(std::mt19937& rng) {
    // Two or three rheostats, zero to five plain elements and three to eight nodes; for example
    // three rheostats and five plain elements give 2 + 9 + 10 = 21 terminals to scatter.
    const int rheostats = 2 + static_cast<int>(rng() % 2);
    const int plain = static_cast<int>(rng() % 6);
    const int nodeCount = 3 + static_cast<int>(rng() % 6);
    std::vector<std::string> terminals = {"拟电源1∧", "拟电源1∨"};
    for (int k = 1; k <= rheostats; ++k)
        for (const char* s : {"○", "◎", "●"}) terminals.push_back("变阻器" + std::to_string(k) + s);
    for (int k = 1; k <= plain; ++k)
        for (const char* s : {"∧", "∨"}) terminals.push_back("电阻" + std::to_string(k) + s);
    std::vector<std::string> texts(static_cast<size_t>(nodeCount));
    // Each terminal lands in a uniformly chosen node; nodes that got nothing are skipped below, so
    // the list may be shorter than nodeCount and a node may hold a single terminal.
    for (const std::string& t : terminals) texts[rng() % texts.size()] += t + "|";
    NodeList nodes("random nodes");
    for (const std::string& t : texts)
        if (!t.empty()) nodes.Append(t);
    return nodes;
}

// A row's own shape with a third rheostat and a lamp wired into it at random.
NodeList DisturbedRow(std::mt19937& rng) {
    const auto& rows = PairCatalogue();
    const PairRowProgram& row = rows[rng() % rows.size()];
    // Builds the unsized fixture case of a random catalogue row and one of its alternatives.
    PairRowCase c = PairRowCaseOf(row.number, static_cast<int>(rng() % row.alternatives.size()));
    NodeList nodes = c.nodes;
    for (const char* t : {"变阻器3○|", "变阻器3◎|", "变阻器3●|", "电灯9∧|", "电灯9∨|"}) {
        // k runs from 1 to Size() + 1; the top value appends the text as a new one-item node, and
        // any other value adds it to the existing node k, counted from 1.
        const int k = 1 + static_cast<int>(rng() % static_cast<unsigned>(nodes.Size() + 1));
        if (k > nodes.Size()) nodes.Append(t);
        else nodes[k] += t;
    }
    return nodes;
}

// Sums over all runs: networks that reached the comparison with the pass, rewrites applied, and
// rewrites whose row has three ends.
struct Totals {
    int networks = 0, rewrites = 0, threeTerminal = 0;
};

// Reduces like the pass, one rewrite at a time, checking every rewrite; then compares with
// one call of the pass itself.
void CheckReduction(const NodeList& start, Totals& totals) {
    NodeList nodes = start;
    // Records start as the fixture's do, with the pseudo source as record 1 and counter 1, so
    // counter must equal records.Size() after every rewrite.
    PseudoList records("records");
    PseudoElement source;
    source.name = "拟电源1";
    records.Append(source);
    int counter = 1;
    PseudoElement work;
    const std::multiset<std::string> original = Items(start);
    // Each source end is placed at most once, so this is 0, 1 or 2; no rewrite may change it.
    const size_t sourceEnds = original.count("拟电源1∧") + original.count("拟电源1∨");
    // At most ten rewrites; the loop also ends as soon as no pair of three-terminal elements
    // matches a row.
    for (int step = 0; step < 10; ++step) {
        List<std::string> names;
        ListThreeTerminalElements(nodes, names);
        PairRelations r;
        int row = -1, alternative = 0;
        // Tries every ordered pair (both orders), stopping at the first one FindPairRow matches,
        // so r is left holding the relations of the matched pair that ApplyPairRow then uses.
        for (int i = 1; i <= names.Size() && row < 0; ++i)
            for (int j = 1; j <= names.Size() && row < 0; ++j)
                if (i != j) {
                    ComputePairRelations(nodes, names[i], names[j], r);
                    row = FindPairRow(r, &alternative);
                }
        if (row < 0) break;
        const std::multiset<std::string> before = Items(nodes);
        const PairRowProgram& program = PairCatalogue()[static_cast<size_t>(row)];
        ApplyPairRow(program, alternative, r, nodes, records, counter, work);
        const std::multiset<std::string> after = Items(nodes);
        const PseudoElement& rec = records.Last();
        SCOPED_TRACE("row " + std::to_string(row + 1) + ": " + rec.composition);
        ++totals.rewrites;
        // The comparison adds 1 only when the row's result has three ends.
        totals.threeTerminal += program.ends.size() == 3;

        EXPECT_EQ(counter, records.Size());
        EXPECT_EQ(after.count("拟电源1∧") + after.count("拟电源1∨"), sourceEnds);
        for (const std::string& t : after) EXPECT_EQ(after.count(t), 1u) << t;
        // Names allowed to lose terminals: the pair itself and each plain part the row names,
        // resolved through r.
        std::set<std::string> group = {r.a, r.b};
        for (const PairPart& p : program.parts) group.insert(PairLetterName(program, p.letter, r));
        // Every terminal that appears is the new record's, and there is exactly one per end of the
        // row.
        int added = 0;
        for (const std::string& t : after)
            if (!before.count(t)) {
                ++added;
                EXPECT_EQ(StripTerminalSuffix(t), rec.name) << t;
            }
        EXPECT_EQ(added, static_cast<int>(program.ends.size()));
        for (const std::string& t : before)
            if (!after.count(t)) {
                EXPECT_TRUE(group.count(StripTerminalSuffix(t))) << t << " left the nodes";
            }
        for (const std::string& e : group) EXPECT_TRUE(ContainsText(rec.composition, e)) << e;
        // HasFailure covers the whole test, so after any failure this returns before the pass
        // comparison and before networks is counted.
        if (::testing::Test::HasFailure()) return;
    }

    // The same start reduced by one call of the pass with fresh records: it must report 1 exactly
    // when the nodes changed, and end with the same nodes and counter as the stepwise reduction.
    NodeList once = start;
    PseudoList onceRecords("records");
    onceRecords.Append(source);
    int onceCounter = 1;
    const int result = RunRheostatPairPass(once, onceRecords, onceCounter);
    EXPECT_EQ(result == 1, once.items != start.items);
    EXPECT_EQ(once.items, nodes.items);
    EXPECT_EQ(onceCounter, counter);
    ++totals.networks;
}

}  // namespace

TEST(PairRandomNetworks, EveryRewriteKeepsTheInvariants) {
    // A fixed seed makes all 3600 networks the same on every run.
    std::mt19937 rng(20261213);
    Totals totals;
    // Both loops stop at the first failure, so the count of 3600 networks holds only when nothing
    // failed.
    for (int k = 0; k < 3000 && !HasFailure(); ++k) CheckReduction(RandomNetwork(rng), totals);
    for (int k = 0; k < 600 && !HasFailure(); ++k) CheckReduction(DisturbedRow(rng), totals);
    EXPECT_EQ(totals.networks, 3600);
    // The seeds reach rewrites, three-terminal results among them.
    EXPECT_GT(totals.rewrites, 300);
    EXPECT_GT(totals.threeTerminal, 0);
}
