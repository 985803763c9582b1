// The pass around two three-terminal elements: for every ordered pair of them it tests the
// catalogue rows in order and replaces the group of the first row that holds by one new
// pseudo element, then starts again from the rewritten nodes.
#include <unordered_set>

#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/rheostat_pair/pair_catalogue.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "schematic/schematic_services.h"

void ApplyPairRow(const PairRowProgram& row, int alternative, const PairRelations& r,
                  NodeList& nodes, PseudoList& records, int& counter, PseudoElement& work) {
    ++counter;
    const std::string name = "拟组件" + ValueToText(counter);
    work.name = name;
    work.width = EvaluatePairSize(row, row.width, r, records);
    work.height = EvaluatePairSize(row, row.height, r, records);
    std::string composition;
    for (const PairPiece& piece : row.composition) {
        switch (piece.kind) {
            case PairPiece::kNameA: composition += r.a; break;
            case PairPiece::kNameB: composition += r.b; break;
            case PairPiece::kLiteral: composition += piece.literal; break;
            case PairPiece::kText: composition += EvaluatePairText(piece.text, r); break;
        }
    }
    work.composition = composition;
    work.tag = row.tags[static_cast<size_t>(alternative)];
    records.Append(work);

    // The ends take the new names; every other terminal of A, B and the parts leaves.
    std::vector<std::pair<std::string, std::string>> renamed;
    for (const PairEnd& end : row.ends)
        renamed.emplace_back(EvaluatePairText(end.from, r), name + end.suffix);
    std::unordered_set<std::string> removed(std::begin(r.terminal), std::end(r.terminal));
    for (const PairPart& part : row.parts) {
        const std::string element = PairLetterName(row, part.letter, r);
        removed.insert(element + "∧");
        removed.insert(element + "∨");
    }
    for (std::string& node : nodes) {
        std::string rewritten;
        for (const std::string& item : SplitText(node, "|")) {
            std::string kept = item;
            bool isEnd = false;
            for (const auto& [from, to] : renamed)
                if (item == from) {
                    kept = to;
                    isEnd = true;
                    break;
                }
            if (!isEnd && removed.count(item)) kept.clear();
            if (!kept.empty()) rewritten += kept + "|";
        }
        node = rewritten;
    }
}

int FindPairRow(const PairRelations& r, int* alternative) {
    const std::vector<PairRowProgram>& rows = PairCatalogue();
    for (size_t k = 0; k < rows.size(); ++k) {
        if (!rows[k].error.empty()) continue;
        const int alt = MatchPairRow(rows[k], r);
        if (alt >= 0) {
            *alternative = alt;
            return static_cast<int>(k);
        }
    }
    return -1;
}

int RunRheostatPairPass(NodeList& nodes, PseudoList& records, int& counter) {
    PseudoElement work;
    PairRelations relations;
    int changed = 0;
    for (;;) {
        List<std::string> names("three-terminal elements");
        ListThreeTerminalElements(nodes, names);
        if (names.Size() < 2) break;
        bool rewrote = false;
        for (int i = 1; i <= names.Size() && !rewrote; ++i)
            for (int j = 1; j <= names.Size() && !rewrote; ++j) {
                if (i == j) continue;
                ComputePairRelations(nodes, names[i], names[j], relations);
                int alternative = 0;
                const int row = FindPairRow(relations, &alternative);
                if (row < 0) continue;
                ApplyPairRow(PairCatalogue()[static_cast<size_t>(row)], alternative, relations,
                             nodes, records, counter, work);
                changed = 1;
                rewrote = true;
            }
        if (!rewrote) break;
    }
    return changed;
}

int ReduceRheostatPairPatterns(NodeList& nodes, PseudoList& records, int& counter) {
    return RunRheostatPairPass(nodes, records, counter);
}
