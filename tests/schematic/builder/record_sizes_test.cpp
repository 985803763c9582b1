// The box of every record holds the boxes of its parts in both dimensions, for every glyph
// the passes make: the early refusal of a diagram that cannot fit relies on it. Part sizes
// are random multiples of 1/8 from 1 up (a real element is 1 x 1, and a record is at least
// as large as its parts).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/model_queries.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "schematic/builder/builder_records.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/rheostat_pair/pair_catalogue.h"
#include "schematic/single_rheostat/neighbour_patterns.h"
#include "solver/bridge.h"

namespace {

std::mt19937 gRng(2929);

float RandomSize() { return 1.0f + 0.125f * static_cast<float>(gRng() % 97); }

// Records 1 to n: the pseudo source, then "拟组件2" ... of random sizes.
PseudoList RandomRecords(int n) {
    PseudoList records("records");
    records.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    for (int k = 2; k <= n; ++k)
        records.Append(PseudoElement{PseudoName(k), "电阻1∧-电阻2∧", 0.0, RandomSize(), RandomSize(), "-"});
    return records;
}

// Whether the box holds every part's box; `parts` are element names or terminals.
::testing::AssertionResult Holds(float width, float height, const std::vector<std::string>& parts,
                                 const PseudoList& records) {
    for (std::string part : parts) {
        if (!StartsWith(part, "拟组件") && !StartsWith(part, "变阻器")) continue;
        if (EndsWith(part, "∧") || EndsWith(part, "∨")) part = StripTerminalSuffix(part);
        const float w = PseudoElementWidth(part, records), h = PseudoElementHeight(part, records);
        if (width < w || height < h)
            return ::testing::AssertionFailure() << width << " x " << height << " does not hold "
                                                 << ToQString(part).toStdString() << " " << w << " x " << h;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult LastHolds(const PseudoList& records, const std::vector<std::string>& parts) {
    return Holds(records[records.Size()].width, records[records.Size()].height, parts, records);
}

}  // namespace

TEST(RecordSizes, SeriesParallelAndBridgeHoldTheirParts) {
    for (int trial = 0; trial < 200; ++trial) {
        PseudoList records = RandomRecords(4);
        int counter = 4;
        NodeList chain("nodes");
        for (const char* n : {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟组件3∧|", "拟组件3∨|拟组件4∧|", "拟组件4∨|拟电源1∨|"})
            chain.Append(n);
        ASSERT_EQ(ReduceSeries(chain, kModeSchematic, 0, records, counter), 1);
        EXPECT_TRUE(LastHolds(records, {"拟组件2", "拟组件3", "拟组件4"}));

        records = RandomRecords(4);
        counter = 4;
        NodeList group("nodes");
        for (const char* n : {"拟电源1∧|拟组件2∧|拟组件3∧|拟组件4∧|", "拟组件2∨|拟组件3∨|拟组件4∨|拟电源1∨|"})
            group.Append(n);
        ASSERT_EQ(ReduceParallel(group, kModeSchematic, 0, records, counter), 1);
        EXPECT_TRUE(LastHolds(records, {"拟组件2", "拟组件3", "拟组件4"}));

        float w[5], h[5], width = 0, height = 0;
        for (int k = 0; k < 5; ++k) w[k] = RandomSize(), h[k] = RandomSize();
        BridgeSize(w, h, &width, &height);
        for (int k = 0; k < 5; ++k) EXPECT_TRUE(width >= w[k] && height >= h[k]) << trial;
    }
}

TEST(RecordSizes, BuildersOwnRecordsHoldTheirParts) {
    const std::string a = "拟组件2", b = "拟组件3", c = "拟组件4", d = "拟组件5";
    for (int trial = 0; trial < 200; ++trial) {
        PseudoList records = RandomRecords(5);
        int counter = 5;
        AppendShortedRecord(records, counter, a);
        EXPECT_TRUE(LastHolds(records, {a}));
        AppendGroupRecord(records, counter, {a + "∧", b + "∨", c + "∧"});
        EXPECT_TRUE(LastHolds(records, {a, b, c}));

        // Tandem chains of rheostats and of chains, straight and crossed.
        records = RandomRecords(5);
        records[2].tag = records[3].tag = "≡";
        records[2].composition = "变阻器1○≡变阻器2○";
        records[3].composition = "变阻器3○≡变阻器4●";
        counter = 5;
        for (const auto& [x, y] : {std::pair{"变阻器5", "变阻器6"}, {"拟组件2", "变阻器6"},
                                   {"变阻器5", "拟组件3"}, {"拟组件2", "拟组件3"}})
            for (bool straight : {true, false}) {
                AppendTandemRecord(records, counter, x, y, straight);
                EXPECT_TRUE(LastHolds(records, {x, y}));
                for (int free = 1; free < 7; ++free) {
                    PseudoElement chain = records[records.Size()];
                    const char* becomes[3];
                    if (!CloseChainRecord(chain, free, becomes)) continue;
                    EXPECT_TRUE(Holds(chain.width, chain.height, {x, y}, records)) << free;
                }
            }

        // Elements across the sections of W, in every combination of filled.
        records = RandomRecords(5);
        counter = 5;
        for (int filled = 1; filled < 8; ++filled) {
            const std::string whole = filled & 1 ? b + "∧" : "", first = filled & 2 ? c + "∨" : "",
                              second = filled & 4 ? d + "∧" : "";
            ASSERT_TRUE(AppendSectionRecord(records, counter, a, whole, first, second));
            EXPECT_TRUE(LastHolds(records, {a, whole, first, second})) << filled;
        }

        // Dangling neighbours at W's slider, "○" and "●", one or two of them.
        for (int present = 1; present < 7; ++present) {
            const std::string z = present & 1 ? b + "∧" : "", x = present & 2 ? c + "∨" : "",
                              y = present & 4 ? d + "∧" : "";
            const char* becomes[3];
            std::vector<std::string> dropped;
            ASSERT_TRUE(AppendDanglingRecord(records, counter, a, z, x, y, becomes, dropped));
            EXPECT_TRUE(LastHolds(records, {a, z, x, y})) << present;

            // A one-sided record that takes a neighbour at its other end: the rewritten
            // record still holds W, B and the neighbour (not, in general, its own old box).
            const char* glyph = StackEndGlyph(records[records.Size()]);
            if (!glyph) continue;
            for (bool atDown : {true, false}) {
                PseudoList copy = records;
                if (!RewriteStackEndRecord(copy, copy.Size(), glyph, "拟组件2∨", atDown)) continue;
                EXPECT_TRUE(LastHolds(copy, {a, z, x, y, "拟组件2"})) << present << atDown;
            }
        }
    }
}

TEST(RecordSizes, OneRheostatRowsHoldTheirParts) {
    int count = 0;
    const NeighbourPattern* rows = NeighbourPatterns(&count);
    const std::string w = "拟组件2";
    const std::string neighbours[5] = {"拟组件3∧", "拟组件4∨", "拟组件5∧", "拟组件6∨", "拟组件7∧"};
    for (int trial = 0; trial < 100; ++trial) {
        const PseudoList records = RandomRecords(7);
        for (int k = 0; k < count; ++k) {
            // The parts are W and the neighbours the composition names.
            std::vector<std::string> parts = {w};
            for (const std::string& token : SplitText(rows[k].composition, " "))
                for (int n = 0; n < 5; ++n)
                    if (token == std::string(1, "OPQRS"[n]) || token == std::string("far(") + "OPQRS"[n] + ")")
                        parts.push_back(neighbours[n]);
            float width = 0, height = 0;
            NeighbourRowSize(rows[k], records, w, neighbours, &width, &height);
            EXPECT_TRUE(Holds(width, height, parts, records)) << "case " << rows[k].caseNumber;
        }
    }
}

TEST(RecordSizes, PairRowsHoldTheirParts) {
    // Every relation text names an element of its own.
    PairRelations r;
    r.a = "拟组件2";
    r.b = "拟组件3";
    int next = 4;
    for (int t = 0; t < 6; ++t) {
        r.terminal[t] = (t < 3 ? r.a : r.b) + PairTerminalSuffix(t % 3);
        r.n[t] = PseudoName(next++) + "∧";
        r.far[t] = OtherTerminal(r.n[t]);
    }
    for (auto* member : {&r.tTT, &r.tTF, &r.tBF, &r.tFF})
        for (auto& row : *member)
            for (std::string& text : row) text = PseudoName(next++) + "∧";
    const std::vector<PairRowProgram>& rows = PairCatalogue();
    for (int trial = 0; trial < 50; ++trial) {
        const PseudoList records = RandomRecords(next);
        for (const PairRowProgram& row : rows) {
            std::vector<std::string> parts = {r.a, r.b};
            for (const PairPart& part : row.parts) parts.push_back(PairLetterName(row, part.letter, r));
            const float width = EvaluatePairSize(row, row.width, r, records);
            const float height = EvaluatePairSize(row, row.height, r, records);
            EXPECT_TRUE(Holds(width, height, parts, records)) << "row " << row.number;
        }
    }
}

// What a row takes out of the nodes lives on in its composition, so that every record a
// reduction makes is drawn in the end (or the diagram is refused anyway): each neighbour a
// one-rheostat row drops, and each part of a pair row, is named in the composition.
TEST(RecordSizes, RowsNameEveryElementTheyTakeOut) {
    int count = 0;
    const NeighbourPattern* rows = NeighbourPatterns(&count);
    for (int k = 0; k < count; ++k) {
        const std::vector<std::string> tokens = SplitText(rows[k].composition, " ");
        for (const char* letter : {"O", "P", "Q", "R", "S"}) {
            const std::string far = std::string("far(") + letter + ")";
            if (!ContainsText(rows[k].rewrite, std::string(letter) + ">") &&
                !ContainsText(rows[k].rewrite, far + ">"))
                continue;
            bool named = false;
            for (const std::string& t : tokens) named = named || t == letter || t == far;
            EXPECT_TRUE(named) << "case " << rows[k].caseNumber << " " << letter;
        }
    }
    // The element a relation text belongs to: A, B, the neighbour at a terminal (N and F
    // of it), or a third item; a row's equalities join elements.
    std::function<int(const PairText&)> elementOf = [&](const PairText& t) -> int {
        switch (t.kind) {
            case PairText::kTerminal: return t.t < 3 ? 0 : 1;
            case PairText::kNeighbour:
            case PairText::kFar: return 2 + t.t;
            case PairText::kThirdTT: return 8 + 3 * t.x + t.y;
            case PairText::kThirdTF: return 17 + 3 * t.x + t.y;
            case PairText::kThirdBF: return 26 + 3 * t.x + t.y;
            case PairText::kThirdFF: return 35 + 3 * t.x + t.y;
            case PairText::kOther: return elementOf(t.inner.front());
        }
        return -1;
    };
    for (const PairRowProgram& row : PairCatalogue()) {
        for (const std::vector<PairAtom>& alternative : row.alternatives) {
            std::vector<int> joined(44);
            for (int k = 0; k < 44; ++k) joined[static_cast<size_t>(k)] = k;
            std::function<int(int)> find = [&](int k) {
                return joined[static_cast<size_t>(k)] == k ? k : find(joined[static_cast<size_t>(k)]);
            };
            for (const PairAtom& atom : alternative)
                if (atom.kind == PairAtom::kEqual)
                    joined[static_cast<size_t>(find(elementOf(atom.left)))] = find(elementOf(atom.right));
            std::vector<int> named;
            for (const PairPiece& piece : row.composition) {
                if (piece.kind == PairPiece::kNameA) named.push_back(find(0));
                if (piece.kind == PairPiece::kNameB) named.push_back(find(1));
                if (piece.kind == PairPiece::kText) named.push_back(find(elementOf(piece.text)));
            }
            for (const PairPart& part : row.parts)
                EXPECT_NE(std::find(named.begin(), named.end(), find(elementOf(part.text))), named.end())
                    << "row " << row.number << " part " << part.letter;
        }
    }
}
