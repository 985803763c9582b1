/*
 * Builds, for each catalogue row and alternative, a node list that satisfies the row's atoms,
 * together with the result the pass should give. CaseBuilder registers terminal texts as items and
 * merges them with a union-find whose root is always the smallest index, so each node is keyed by
 * its earliest item; exact_ marks nodes that must keep exactly two items. Build runs in a fixed
 * order: pair terminals, lone neighbours, joins and meetings, three-item nodes, source ends and
 * filler lamps. Then it writes out nodes, expected nodes, records, composition and parts. Text and
 * Far read items placed earlier, so a step that reads a neighbour or third item must come after
 * the step that places it.
 */
#include "pair_row_fixture.h"

#include <algorithm>
#include <numeric>

#include "platform/text.h"
#include "schematic/rheostat_pair/pair_catalogue.h"

namespace {

// Builds the node list of one row's test: items are terminal texts; a union-find over the
// items gives the nodes.
class CaseBuilder {
public:
    // sizes_[k] is the width and height of record k + 1; entry 0 is the source at 1 by 1.
    CaseBuilder(const PairRowProgram& row, int alternative, const PairRowCaseOptions& options)
        : row_(row), alternative_(alternative), options_(options) {
        sizes_.push_back({1.0f, 1.0f});  // record 1 is the pseudo source
    }

    PairRowCase Build();

private:
    // Returns the index of an existing text, else adds a singleton node with exact_ false; indices
    // never change, so they double as union-find ids.
    int Item(const std::string& text) {
        for (size_t k = 0; k < items_.size(); ++k)
            if (items_[k] == text) return static_cast<int>(k);
        items_.push_back(text);
        parent_.push_back(static_cast<int>(parent_.size()));
        exact_.push_back(false);
        return static_cast<int>(items_.size()) - 1;
    }
    // Path compression: every item passed on the way is pointed straight at the root.
    int Root(int k) { return parent_[k] == k ? k : parent_[k] = Root(parent_[k]); }
    // The smaller index becomes the root, so a node's root is its first-made item, and the node
    // keeps the exact flag if either side had it.
    void Join(int x, int y) {
        x = Root(x), y = Root(y);
        if (x == y) return;
        if (y < x) std::swap(x, y);
        parent_[y] = x;
        exact_[x] = exact_[x] || exact_[y];
    }
    // Sized plain parts take the next record number: with only the source recorded, sizes_.size()
    // is 1, giving "拟组件2" sized 2 by 4.25. Otherwise a real resistor or lamp numbered by its own
    // counter; lamps are never sized.
    std::string NewElement(bool plainPart) {
        if (options_.sized && plainPart) {
            const int number = static_cast<int>(sizes_.size()) + 1;
            sizes_.push_back(SizeOf(number));
            return "拟组件" + ValueToText(number);
        }
        return (plainPart ? "电阻" : "电灯") + ValueToText(plainPart ? ++resistors_ : ++lamps_);
    }
    // The record `number` (A's or B's) as a drawn three-terminal element of real rheostats.
    void DrawnPairPart(int number, bool wholeCoil, std::vector<std::string>& rheostats) {
        // Drawn rheostats are numbered from 11 upward, one for a whole coil and two for a tandem.
        const std::string first = "变阻器" + ValueToText(++drawnRheostats_);
        rheostats.push_back(first);
        if (wholeCoil) {
            compositions_[number] = first + "○┿电阻" + ValueToText(++resistors_) + "∧";
            // Overwrites the size NewElement gave record `number`, so A and B must already exist
            // as records 2 and 3.
            sizes_[static_cast<size_t>(number - 1)] = {1.5f, 2.0f};
            return;
        }
        const std::string second = "变阻器" + ValueToText(++drawnRheostats_);
        rheostats.push_back(second);
        compositions_[number] = first + "○≡" + second + "●";
        sizes_[static_cast<size_t>(number - 1)] = {2.5f, 2.25f};
    }
    // Widths rise by 0.5 with each number, while heights cycle with period five, through 2n mod 5:
    // number 3 gives 2.5 by 2.0 and number 4 gives 3.0 by 3.5.
    static std::pair<float, float> SizeOf(int number) {
        // Different widths and heights for every record: 1.5, 2, 2.5 ... by 1.25, 2.75, 2 ...
        return {1.0f + 0.5f * static_cast<float>(number),
                1.25f + 0.75f * static_cast<float>((number * 2) % 5)};
    }
    // The plain element hanging alone at terminal t (made on first use).
    void NeedNeighbour(int t) {
        // Runs once per terminal: a plain element whose ∧ shares an exact two-item node with pair
        // terminal t, and whose ∨ starts as a node of its own until a meeting joins it.
        if (!neighbour_[t].empty()) return;
        const std::string e = NewElement(true);
        neighbour_[t] = e + "∧";
        const int near = Item(neighbour_[t]);
        Join(near, Item(pair_[t]));
        exact_[Root(near)] = true;
        Item(e + "∨");
    }
    // Indices 0 to 2 are A's terminals and 3 to 5 are B's, so a B index y is used as 3 + y; kOther
    // asks for whatever its inner text needs.
    void NeighbourUses(const PairText& text) {
        switch (text.kind) {
            case PairText::kNeighbour:
            case PairText::kFar: NeedNeighbour(text.t); break;
            case PairText::kThirdTF: NeedNeighbour(3 + text.y); break;
            case PairText::kThirdBF: NeedNeighbour(text.x); break;
            case PairText::kThirdFF:
                NeedNeighbour(text.x);
                NeedNeighbour(3 + text.y);
                break;
            case PairText::kOther: NeighbourUses(text.inner.front()); break;
            default: break;
        }
    }
    std::string Far(int t) const { return OtherTerminal(neighbour_[t]); }
    std::string Endpoint(int t, bool far) const { return far ? Far(t) : pair_[t]; }
    // The two texts a T member joins.
    std::pair<std::string, std::string> ThirdArgs(const PairText& text) const {
        switch (text.kind) {
            case PairText::kThirdTT: return {pair_[text.x], pair_[3 + text.y]};
            case PairText::kThirdTF: return {pair_[text.x], Far(3 + text.y)};
            case PairText::kThirdBF: return {pair_[3 + text.y], Far(text.x)};
            default: return {Far(text.x), Far(3 + text.y)};
        }
    }
    // Kind and both indices, so T members of different kinds on the same terminals stay apart in
    // third_.
    static std::string ThirdKey(const PairText& text) {
        return std::to_string(text.kind) + "/" + std::to_string(text.x) + "/" +
               std::to_string(text.y);
    }
    // T kinds yield the third item placed for them, or an empty string when none was placed.
    std::string Text(const PairText& text) const {
        switch (text.kind) {
            case PairText::kTerminal: return pair_[text.t];
            case PairText::kNeighbour: return neighbour_[text.t];
            case PairText::kFar: return Far(text.t);
            case PairText::kOther: return OtherTerminal(Text(text.inner.front()));
            default: {
                auto it = third_.find(ThirdKey(text));
                return it == third_.end() ? std::string() : it->second;
            }
        }
    }

    const PairRowProgram& row_;
    int alternative_;
    PairRowCaseOptions options_;
    std::vector<std::string> items_;
    std::vector<int> parent_;
    std::vector<bool> exact_;  // the node must keep exactly two items
    // A's three terminals, then B's, each name plus PairTerminalSuffix(k).
    std::string pair_[6];
    // The near terminal text of the lone element at each pair terminal; empty until made.
    std::string neighbour_[6];
    std::map<std::string, std::string> third_;  // T member → third item placed for it
    std::vector<std::pair<float, float>> sizes_;
    int resistors_ = 0, lamps_ = 0;
    // Records drawn as something (by number); the others hold only their own name.
    std::map<int, std::string> compositions_;
    int drawnRheostats_ = 10;
};

PairRowCase CaseBuilder::Build() {
    PairRowCase c;
    c.row = row_.number;
    // A letter only when the row has alternatives, so single-test rows leave alternative at 0.
    c.alternative = row_.alternatives.size() > 1 ? static_cast<char>('a' + alternative_) : 0;
    c.glyph = row_.glyph;
    c.a = "变阻器1", c.b = "变阻器2";
    c.rheostats = {c.a, c.b};
    if (options_.sized) {
        // With only the source recorded, these become records 2 and 3 ("拟组件2", "拟组件3"), and
        // DrawnPairPart relies on those numbers.
        c.a = NewElement(true), c.b = NewElement(true);
        c.rheostats.clear();
        using Pair = PairRowCaseOptions::Pair;
        if (options_.pair != Pair::Empty) {
            // WholeCoilAndTandem gives A (record 2) the whole coil and B the tandem; the other
            // order swaps them. c.rheostats lists the drawn rheostats in the order made.
            const bool wholeCoilFirst = options_.pair == Pair::WholeCoilAndTandem;
            DrawnPairPart(wholeCoilFirst ? 2 : 3, true, c.rheostats);
            DrawnPairPart(wholeCoilFirst ? 3 : 2, false, c.rheostats);
        }
    }
    for (int k = 0; k < 3; ++k) {
        pair_[k] = c.a + PairTerminalSuffix(k);
        pair_[3 + k] = c.b + PairTerminalSuffix(k);
    }
    // The pair's terminals come first, so that A leads the list of three-terminal elements.
    for (int order : {kACircle, kASlider, kADot, kBCircle, kBSlider, kBDot}) Item(pair_[order]);
    const std::vector<PairAtom>& atoms = row_.alternatives[static_cast<size_t>(alternative_)];

    // Elements that hang alone between two terminals: N(x) = F(y) or F(x) = N(y).
    for (const PairAtom& atom : atoms) {
        if (atom.kind != PairAtom::kEqual) continue;
        const PairText &l = atom.left, &r = atom.right;
        const bool nf = l.kind == PairText::kNeighbour && r.kind == PairText::kFar;
        const bool fn = l.kind == PairText::kFar && r.kind == PairText::kNeighbour;
        if (!nf && !fn) continue;
        // One element serves both terminals; it is skipped if either terminal already has a
        // neighbour.
        if (!neighbour_[l.t].empty() || !neighbour_[r.t].empty()) continue;
        const std::string e = NewElement(true);
        neighbour_[l.t] = e + "∧";
        neighbour_[r.t] = e + "∨";
        for (int t : {l.t, r.t}) {
            const int near = Item(neighbour_[t]);
            Join(near, Item(pair_[t]));
            exact_[Root(near)] = true;
        }
    }
    // Other neighbours the test reads.
    for (const PairAtom& atom : atoms) {
        NeighbourUses(atom.left);
        NeighbourUses(atom.right);
        // A meeting that reads a far end needs the neighbour there: x for an A side, 3 + y for a B
        // side.
        if (atom.kind == PairAtom::kMFF || atom.kind == PairAtom::kMFT) NeedNeighbour(atom.x);
        if (atom.kind == PairAtom::kMFF || atom.kind == PairAtom::kMTF) NeedNeighbour(3 + atom.y);
    }
    // Joins and meetings.
    std::vector<int> notExact;
    for (const PairAtom& atom : atoms) {
        const int x = atom.x, y = 3 + atom.y;
        switch (atom.kind) {
            case PairAtom::kJ2:
                // A negated J2 only notes x's item; its node may later get a filler lamp even when
                // it holds a source end.
                if (atom.negated) {
                    notExact.push_back(Item(pair_[x]));
                } else {
                    // A true J2 puts the two terminals in one node that must stay at two items, so
                    // no filler lamp is added there.
                    Join(Item(pair_[x]), Item(pair_[y]));
                    exact_[Root(Item(pair_[x]))] = true;
                }
                break;
            case PairAtom::kJ: Join(Item(pair_[x]), Item(pair_[y])); break;
            case PairAtom::kMFF: Join(Item(Far(x)), Item(Far(y))); break;
            case PairAtom::kMTF: Join(Item(pair_[x]), Item(Far(y))); break;
            case PairAtom::kMFT: Join(Item(Far(x)), Item(pair_[y])); break;
            default: break;
        }
    }
    // Three-item nodes: the two texts of a T member share a node with one terminal of an
    // element q; O(T1) = T2 puts q's other terminal in the node of T2.
    std::vector<int> threeItemNodes;
    // Puts both texts of the T member and the given item in one node, remembers the item for Text,
    // and keeps the node out of the filler search.
    auto placeThird = [&](const PairText& t, const std::string& item) {
        auto [x, y] = ThirdArgs(t);
        Join(Item(x), Item(y));
        Join(Item(x), Item(item));
        third_[ThirdKey(t)] = item;
        threeItemNodes.push_back(Item(item));
    };
    for (const PairAtom& atom : atoms) {
        if (atom.kind != PairAtom::kEqual || atom.left.kind != PairText::kOther) continue;
        const PairText& t1 = atom.left.inner.front();
        const PairText& t2 = atom.right;
        // An element q bridges the two T members, ∧ at T1's node and ∨ at T2's; it is skipped if
        // either already has a third item.
        if (third_.count(ThirdKey(t1)) || third_.count(ThirdKey(t2))) continue;
        const std::string q = NewElement(true);
        placeThird(t1, q + "∧");
        placeThird(t2, q + "∨");
    }
    // A T member that need only be non-empty gets an element whose ∧ alone is placed there.
    for (const PairAtom& atom : atoms)
        if (atom.kind == PairAtom::kNotEmpty && atom.left.kind >= PairText::kThirdTT &&
            atom.left.kind <= PairText::kThirdFF && !third_.count(ThirdKey(atom.left)))
            placeThird(atom.left, NewElement(true) + "∧");

    // The source's ends at the row's ends (a three-terminal result keeps a lamp at its slider).
    std::vector<std::string> endTexts;
    // Must follow every placement above, since Text reads neighbours and third items.
    for (const PairEnd& end : row_.ends) endTexts.push_back(Text(end.from));
    std::vector<std::pair<int, std::string>> foreign;
    if (endTexts.size() == 2) {
        foreign = {{Item(endTexts[0]), "拟电源1∧"}, {Item(endTexts[1]), "拟电源1∨"}};
    } else {
        const std::string lamp = NewElement(false);
        foreign = {{Item(endTexts[0]), "拟电源1∧"},
                   {Item(endTexts[1]), lamp + "∧"},
                   {Item(endTexts[2]), "拟电源1∨"},
                   {Item(endTexts[0]), lamp + "∨"}};
    }
    std::vector<bool> isForeign(items_.size(), false);
    for (const auto& [at, text] : foreign) {
        Join(at, Item(text));
        // Grows with each Item call so the new text's index is in range; foreign items are copied
        // unchanged into the expected nodes.
        isForeign.resize(items_.size(), false);
        isForeign[static_cast<size_t>(Item(text))] = true;
    }

    // A node that joins two terminals of the shape without being asked to hold exactly two
    // items, and holds nothing else, gets a lamp of its own.
    auto nodeSize = [&](int root) {
        int n = 0;
        for (size_t k = 0; k < items_.size(); ++k) n += Root(static_cast<int>(k)) == root;
        return n;
    };
    std::vector<int> fillerRoots;
    for (size_t k = 0; k < items_.size(); ++k) {
        const int root = Root(static_cast<int>(k));
        if (root != static_cast<int>(k) || exact_[static_cast<size_t>(root)]) continue;
        bool third = false;
        for (int t : threeItemNodes) third = third || Root(t) == root;
        bool negated = false;
        for (int t : notExact) negated = negated || Root(t) == root;
        bool hasForeign = false;
        for (size_t m = 0; m < isForeign.size(); ++m)
            hasForeign = hasForeign || (isForeign[m] && Root(static_cast<int>(m)) == root);
        // A filler goes only to a root node that is not exact and not a three-item node, with
        // exactly two items, and either no foreign item or a negated J2 on it.
        if (!third && nodeSize(root) == 2 && (!hasForeign || negated)) fillerRoots.push_back(root);
    }
    std::vector<std::string> loose;
    for (int root : fillerRoots) {
        const std::string lamp = NewElement(false);
        Join(root, Item(lamp + "∧"));
        // The lamp's ∨ stays alone and is emitted after all other nodes, in both the nodes and the
        // expected nodes.
        loose.push_back(lamp + "∨");
        isForeign.resize(items_.size(), false);
        isForeign[static_cast<size_t>(Item(lamp + "∧"))] = true;
    }

    // Nodes in the order of their first item; items in the order they were made.
    for (size_t k = 0; k < items_.size(); ++k) {
        if (Root(static_cast<int>(k)) != static_cast<int>(k)) continue;
        std::string node, expected;
        for (size_t m = 0; m < items_.size(); ++m) {
            if (Root(static_cast<int>(m)) != static_cast<int>(k)) continue;
            node += items_[m] + "|";
            std::string after;
            // A row end's terminal becomes "@" plus the end's suffix, and "@" is later replaced by
            // the new name; a foreign item overrides this, and any other item is dropped, being
            // consumed by the rewrite.
            for (size_t e = 0; e < endTexts.size(); ++e)
                if (items_[m] == endTexts[e]) after = "@" + row_.ends[e].suffix;
            if (m < isForeign.size() && isForeign[m]) after = items_[m];
            if (!after.empty()) expected += after + "|";
        }
        c.nodes.Append(node);
        c.expectedNodes.Append(expected);
    }
    for (const std::string& l : loose) {
        c.nodes.Append(l + "|");
        c.expectedNodes.Append(l + "|");
    }

    // Records: the pseudo source, then every sized element.
    PseudoElement source;
    source.name = "拟电源1";
    source.width = 1.0f;
    source.height = 1.0f;
    c.records.Append(source);
    // Unsized cases recorded nothing past the source, so they get one record, counter 1 and name
    // "拟组件2".
    for (size_t k = 1; k < sizes_.size(); ++k) {
        PseudoElement e;
        e.name = "拟组件" + ValueToText(static_cast<int>(k) + 1);
        const auto drawn = compositions_.find(static_cast<int>(k) + 1);
        // Undrawn records use their own name as composition.
        e.composition = drawn == compositions_.end() ? e.name : drawn->second;
        e.width = sizes_[k].first;
        e.height = sizes_[k].second;
        c.records.Append(e);
    }
    // The pass numbers its new record counter + 1.
    c.counter = c.records.Size();
    c.name = "拟组件" + ValueToText(c.counter + 1);
    for (std::string& n : c.expectedNodes) n = ReplaceText(n, "@", c.name);
    for (size_t e = 0; e < endTexts.size(); ++e)
        c.ends.emplace_back(endTexts[e], c.name + row_.ends[e].suffix);

    for (const PairPiece& piece : row_.composition) {
        switch (piece.kind) {
            case PairPiece::kNameA: c.composition += c.a; break;
            case PairPiece::kNameB: c.composition += c.b; break;
            case PairPiece::kLiteral: c.composition += piece.literal; break;
            case PairPiece::kText: c.composition += Text(piece.text); break;
        }
    }
    c.tag = row_.tags[static_cast<size_t>(alternative_)];
    for (const PairPart& part : row_.parts) {
        std::string t = Text(part.text);
        c.parts[part.letter] = t.size() > 2 ? t.substr(0, t.size() - 2) : std::string();
    }
    return c;
}

}  // namespace

// Rows count from 1, the catalogue from 0.
PairRowCase PairRowCaseOf(int row, int alternative, const PairRowCaseOptions& options) {
    return CaseBuilder(PairCatalogue()[static_cast<size_t>(row - 1)], alternative, options).Build();
}

// One case per row and alternative, in catalogue order.
std::vector<PairRowCase> PairRowCases(const PairRowCaseOptions& options) {
    std::vector<PairRowCase> cases;
    for (const PairRowProgram& row : PairCatalogue())
        for (size_t alt = 0; alt < row.alternatives.size(); ++alt)
            cases.push_back(CaseBuilder(row, static_cast<int>(alt), options).Build());
    return cases;
}
