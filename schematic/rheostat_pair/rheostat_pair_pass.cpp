// The pass around two three-terminal elements: for every ordered pair of them it tests the
// catalogue rows in order and replaces the group of the first row that holds by one new
// pseudo element, then starts again from the rewritten nodes. The pass runs on the index
// of the node list; the pass on the texts is the reference it is held to and serves the
// node lists the index cannot hold.
#include <algorithm>
#include <unordered_set>

#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/schematic_net.h"
#include "schematic/builder/text_passes.h"
#include "schematic/rheostat_pair/pair_catalogue.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "schematic/schematic_services.h"

namespace {

// Raises the counter and appends the row's record; gives its name.
std::string AppendPairRecord(const PairRowProgram& row, int alternative, const PairRelations& r,
                             PseudoList& records, int& counter, PseudoElement& work) {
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
    return name;
}

// Every other terminal of A, B and the parts leaves the nodes.
std::unordered_set<std::string> RemovedTerminals(const PairRowProgram& row, const PairRelations& r) {
    std::unordered_set<std::string> removed(std::begin(r.terminal), std::end(r.terminal));
    for (const PairPart& part : row.parts) {
        const std::string element = PairLetterName(row, part.letter, r);
        removed.insert(element + "∧");
        removed.insert(element + "∨");
    }
    return removed;
}

// The row on the index: the ends take the new names, the other terminals of the group leave.
void ApplyPairRow(const PairRowProgram& row, int alternative, const PairRelations& r,
                  SchematicNet& net, PseudoList& records, int& counter, PseudoElement& work) {
    const std::string name = AppendPairRecord(row, alternative, r, records, counter, work);
    std::vector<std::pair<int, int>> renamed;
    for (const PairEnd& end : row.ends) {
        const std::string from = EvaluatePairText(end.from, r);
        if (from.empty()) continue;
        const int t = net.Term(from);
        if (net.NodeOf(t) < 0) continue;
        bool taken = false;  // the first end that names an item renames it
        for (const auto& [old, to] : renamed) taken = taken || old == t;
        if (!taken) renamed.emplace_back(t, net.Term(name + end.suffix));
    }
    std::vector<int> removed;
    for (const std::string& text : RemovedTerminals(row, r)) {
        const int t = net.Term(text);
        bool isEnd = false;
        for (const auto& [old, to] : renamed) isEnd = isEnd || old == t;
        if (!isEnd && net.NodeOf(t) >= 0) removed.push_back(t);
    }
    for (const auto& [old, to] : renamed) net.Rename(old, to);
    for (int t : removed) net.Remove(t);
}

// The elements that may form a row with A: every row needs B to meet A in a node of two
// or three terminals near A (a node of A's terminals, or of the far end of an element
// hanging alone at one), by a terminal of its own or a far end of its own, or needs a coil
// end of B at A's slider (rows 558 to 561). The catalogue test holds every row to that.
std::vector<int> PairPartners(SchematicNet& net, int a) {
    std::vector<int> near;
    auto small = [&](int node) { return node >= 0 && (net.Size(node) == 2 || net.Size(node) == 3); };
    for (int suffix : {SchematicNet::kSlider, SchematicNet::kCircle, SchematicNet::kDot}) {
        const int node = net.NodeOf(net.TermOf(a, suffix));
        if (node < 0) continue;
        if (small(node)) near.push_back(node);
        if (net.Size(node) != 2) continue;
        for (int c : net.Items(node)) {
            if (net.ElementOf(c) == a || net.IsThreeTerminal(c) || net.IsSource(net.ElementOf(c)))
                continue;
            const int farNode = net.NodeOf(net.Other(c));
            if (small(farNode)) near.push_back(farNode);
        }
    }
    std::vector<int> partners;
    for (int node : near)
        for (int y : net.Items(node)) {
            if (net.IsThreeTerminal(y)) {
                partners.push_back(net.ElementOf(y));
                continue;
            }
            const int far = net.Other(y);
            const int farNode = net.NodeOf(far);
            if (farNode < 0 || net.Size(farNode) != 2) continue;
            for (int z : net.Items(farNode))
                if (z != far && net.IsThreeTerminal(z)) partners.push_back(net.ElementOf(z));
        }
    const int slider = net.NodeOf(net.TermOf(a, SchematicNet::kSlider));
    if (slider >= 0)
        for (int y : net.Items(slider))
            if (net.SuffixOf(y) == SchematicNet::kCircle || net.SuffixOf(y) == SchematicNet::kDot)
                partners.push_back(net.ElementOf(y));
    return partners;
}

int PairPassOnNet(SchematicNet& net, PseudoList& records, int& counter) {
    PseudoElement work;
    PairRelations relations;
    std::unordered_map<uint64_t, SchematicNet::Kept>& kept = net.KeptByPair();
    std::vector<int> placeOf;
    int changed = 0;
    for (;;) {
        const std::vector<int> names = net.ThreeTerminalElements();
        if (names.size() < 2) break;
        placeOf.assign(static_cast<size_t>(net.ElementCount()), -1);
        for (size_t i = 0; i < names.size(); ++i) placeOf[static_cast<size_t>(names[i])] = static_cast<int>(i);
        bool rewrote = false;
        for (size_t i = 0; i < names.size() && !rewrote; ++i) {
            const int a = names[i];
            std::vector<int> order;
            for (int b : PairPartners(net, a))
                if (b != a && b < static_cast<int>(placeOf.size()) && placeOf[static_cast<size_t>(b)] >= 0)
                    order.push_back(placeOf[static_cast<size_t>(b)]);
            std::sort(order.begin(), order.end());
            order.erase(std::unique(order.begin(), order.end()), order.end());
            for (int j : order) {
                const int b = names[static_cast<size_t>(j)];
                SchematicNet::Kept& k = kept[(static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b)];
                // A pair that matched no row is tried again only when what it read changed.
                if (k.valid && net.Unchanged(k.reads, k.stamp)) continue;
                k.stamp = net.Clock();
                net.OpenReading(&k.reads);
                ComputePairRelations(net, a, b, relations);
                net.CloseReading();
                int alternative = 0;
                const int row = FindPairRow(relations, &alternative);
                k.valid = row < 0;
                if (row < 0) continue;
                ApplyPairRow(PairCatalogue()[static_cast<size_t>(row)], alternative, relations, net,
                             records, counter, work);
                changed = 1;
                rewrote = true;
                break;
            }
        }
        if (!rewrote) break;
    }
    return changed;
}

}  // namespace

void ApplyPairRow(const PairRowProgram& row, int alternative, const PairRelations& r,
                  NodeList& nodes, PseudoList& records, int& counter, PseudoElement& work) {
    const std::string name = AppendPairRecord(row, alternative, r, records, counter, work);
    // The ends take the new names; every other terminal of A, B and the parts leaves.
    std::vector<std::pair<std::string, std::string>> renamed;
    for (const PairEnd& end : row.ends)
        renamed.emplace_back(EvaluatePairText(end.from, r), name + end.suffix);
    const std::unordered_set<std::string> removed = RemovedTerminals(row, r);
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

namespace text_passes {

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

}  // namespace text_passes

int RunRheostatPairPass(NodeList& nodes, PseudoList& records, int& counter) {
    NetUse net(nodes, counter);
    if (!net) return text_passes::RunRheostatPairPass(nodes, records, counter);
    const int result = PairPassOnNet(*net, records, counter);
    net.Store();
    return result;
}

int ReduceRheostatPairPatterns(NodeList& nodes, PseudoList& records, int& counter) {
    return RunRheostatPairPass(nodes, records, counter);
}
