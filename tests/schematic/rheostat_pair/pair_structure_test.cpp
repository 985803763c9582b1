// The catalogue's own structure: its size, its corrections, the families as images of
// their first row under the symmetries of a pair, and the tags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "schematic/rheostat_pair/pair_catalogue.h"

namespace {

// A symmetry of the pair: exchange A's coil ends, B's coil ends, then A and B.
struct Symmetry {
    // The three flags give 2^3 = 8 maps, and the structure test tries each one. The order matters:
    // the swaps rename the coil ends before exchange runs, so {true, false, true} first swaps A's
    // coil ends and then moves them over to B.
    bool swapA, swapB, exchange;
    // Maps a terminal index 0..5 to its image. TerminalName reads 0..2 as A's terminals and 3..5
    // as B's. Any index that is not a coil end passes through the swaps unchanged.
    int operator()(int t) const {
        if (swapA && (t == kACircle || t == kADot)) t = t == kACircle ? kADot : kACircle;
        if (swapB && (t == kBCircle || t == kBDot)) t = t == kBCircle ? kBDot : kBCircle;
        // Adding 3 mod 6 keeps the local index. A's terminal 1 becomes B's terminal 4, and B's
        // terminal 4 becomes A's terminal 1.
        if (exchange) t = (t + 3) % 6;
        return t;
    }
};

// Example: t = 4 gives "B" plus suffix 1. The letter is always one byte, which Element and
// Composition rely on when they cut it off with substr.
std::string TerminalName(int t) { return std::string(t < 3 ? "A" : "B") + PairTerminalSuffix(t % 3); }

// Orders an unordered pair so that both orders render alike. Sorted("B1","A2") and
// Sorted("A2","B1") both give "{A2,B1}".
std::string Sorted(std::string x, std::string y) {
    if (y < x) std::swap(x, y);
    return "{" + x + "," + y + "}";
}

// Renders a row, as seen through one symmetry, as text. The text ignores the order of
// alternatives, atoms, sum terms and ends. Two rows therefore render identically exactly when they
// are the same circuit up to that symmetry. The links and third-item pairs gathered from one
// alternative decide how that row's parts are named.
class Canon {
public:
    // Only kEqual atoms fill the maps. The alternative index is used without a range check, so it
    // must lie within row.alternatives.
    Canon(const PairRowProgram& row, const Symmetry& g, int alternative) : row_(row), g_(g) {
        // Links and third-item pairs of the alternative name the elements of the row.
        for (const PairAtom& a : row.alternatives[static_cast<size_t>(alternative)]) {
            if (a.kind != PairAtom::kEqual) continue;
            // A neighbour on one side and a far end on the other form a link. Both terminals get
            // the same id, so a part later named through either terminal resolves to one element.
            const bool link = (a.left.kind == PairText::kNeighbour && a.right.kind == PairText::kFar) ||
                              (a.left.kind == PairText::kFar && a.right.kind == PairText::kNeighbour);
            if (link) {
                const std::string id = "L" + Sorted(T(a.left.t), T(a.right.t));
                linkOf_[a.left.t] = id;
                linkOf_[a.right.t] = id;
            } else if (a.left.kind == PairText::kOther) {
                const std::string id = "Q" + Sorted(Text(a.left.inner.front()), Text(a.right));
                thirdOf_[Text(a.left.inner.front())] = id;
                thirdOf_[Text(a.right)] = id;
            }
        }
    }

    // Every name passes through g_, so the whole rendering is that of the row's image.
    std::string T(int t) const { return TerminalName(g_(t)); }
    std::string End(int t, bool far) const { return far ? "F(" + T(t) + ")" : T(t); }
    std::string Text(const PairText& x) const {
        switch (x.kind) {
            case PairText::kTerminal: return T(x.t);
            case PairText::kNeighbour: return "N(" + T(x.t) + ")";
            case PairText::kFar: return "F(" + T(x.t) + ")";
            // For the third-item kinds, x is A's local index and y is B's, hence 3 + y. kThirdBF
            // reverses which end is far: B's end stays near and A's end is far.
            case PairText::kThirdTT: return "T" + Sorted(End(x.x, false), End(3 + x.y, false));
            case PairText::kThirdTF: return "T" + Sorted(End(x.x, false), End(3 + x.y, true));
            case PairText::kThirdBF: return "T" + Sorted(End(3 + x.y, false), End(x.x, true));
            case PairText::kThirdFF: return "T" + Sorted(End(x.x, true), End(3 + x.y, true));
            case PairText::kOther: return "O(" + Text(x.inner.front()) + ")";
        }
        // Reached only for a kind outside the switch.
        return "?";
    }
    // Returns a set, so alternatives holding the same atoms in another order, or with a repeated
    // atom, compare equal.
    std::set<std::string> Test(int alternative) const {
        std::set<std::string> out;
        for (const PairAtom& a : row_.alternatives[static_cast<size_t>(alternative)]) {
            const std::string neg = a.negated ? "!" : "";
            // Atom ends are local indexes, so y is moved into B's range 3..5.
            const int x = a.x, y = 3 + a.y;
            switch (a.kind) {
                case PairAtom::kJ: out.insert(neg + "J" + Sorted(T(x), T(y))); break;
                case PairAtom::kJ2: out.insert(neg + "J2" + Sorted(T(x), T(y))); break;
                // The three M kinds differ only in which end is far. Because of Sorted, a kMTF
                // atom seen under exchange renders the same as the matching kMFT atom.
                case PairAtom::kMFF: out.insert(neg + "M" + Sorted(End(x, true), End(y, true))); break;
                case PairAtom::kMTF: out.insert(neg + "M" + Sorted(End(x, false), End(y, true))); break;
                case PairAtom::kMFT: out.insert(neg + "M" + Sorted(End(x, true), End(y, false))); break;
                case PairAtom::kNotEmpty: out.insert("NE " + Text(a.left)); break;
                case PairAtom::kEqual:
                    if (a.left.kind == PairText::kOther) {
                        out.insert("Q" + Sorted(Text(a.left.inner.front()), Text(a.right)));
                    } else {
                        // N(x) = F(y) and F(x) = N(y) both say one element hangs at x and y.
                        out.insert("L" + Sorted(T(a.left.t), T(a.right.t)));
                        out.insert("NE N(" + T(a.left.t) + ")");
                        out.insert("NE N(" + T(a.right.t) + ")");
                    }
                    break;
            }
        }
        return out;
    }
    // Names an element by its letter. A and B become the letter of their slider's image, so under
    // exchange A renders as "B". A letter absent from row_.parts gives "?".
    std::string Element(char letter) const {
        if (letter == 'A' || letter == 'B') return T(letter == 'A' ? kASlider : kBSlider).substr(0, 1);
        for (const PairPart& p : row_.parts) {
            if (p.letter != letter) continue;
            // A neighbour or far part takes the link id when the constructor found one, so the
            // element reads alike whichever terminal names it. When there is no link, both kinds
            // fall back to N(...).
            if (p.text.kind == PairText::kNeighbour || p.text.kind == PairText::kFar) {
                auto it = linkOf_.find(p.text.t);
                return it != linkOf_.end() ? it->second : "N(" + T(p.text.t) + ")";
            }
            // Any other part takes the Q id when its text is one side of a third-item pair.
            const std::string t = Text(p.text);
            auto it = thirdOf_.find(t);
            return it != thirdOf_.end() ? it->second : t;
        }
        return "?";
    }
    // Terms and max arguments are sorted as strings, so a+b and b+a render alike, and so do
    // max(a,b) and max(b,a). Each term keeps a trailing separator: w(A) and w(B) give
    // "w(A)+w(B)+".
    std::string Size(const PairSizeSum& sum) const {
        std::vector<std::string> terms;
        for (const PairSizeTerm& t : sum.terms) {
            switch (t.kind) {
                case PairSizeTerm::kConstant: terms.push_back(std::to_string(t.value)); break;
                case PairSizeTerm::kWidth: terms.push_back("w(" + Element(t.letter) + ")"); break;
                case PairSizeTerm::kHeight: terms.push_back("h(" + Element(t.letter) + ")"); break;
                case PairSizeTerm::kMax: {
                    std::vector<std::string> args;
                    for (const PairSizeSum& a : t.args) args.push_back(Size(a));
                    std::sort(args.begin(), args.end());
                    std::string m = "max(";
                    for (const auto& a : args) m += a + ",";
                    terms.push_back(m + ")");
                    break;
                }
            }
        }
        std::sort(terms.begin(), terms.end());
        std::string s;
        for (const auto& t : terms) s += t + "+";
        return s;
    }
    // Unlike tests, ends and sums, the composition keeps its order, because its pieces form a
    // sequence.
    std::string Composition() const {
        std::string s;
        // lastName holds A or B only for the piece right after a name. Any text or literal piece
        // clears it.
        char lastName = 0;
        for (const PairPiece& p : row_.composition) {
            switch (p.kind) {
                case PairPiece::kNameA:
                case PairPiece::kNameB:
                    lastName = p.kind == PairPiece::kNameA ? 'A' : 'B';
                    s += Element(lastName) + " ";
                    break;
                case PairPiece::kText: s += Text(p.text) + " "; lastName = 0; break;
                case PairPiece::kLiteral: {
                    std::string lit = p.literal;
                    // A literal after a name opens with the suffix of that element's terminal.
                    for (int k = 0; lastName && k < 3; ++k)
                        if (lit.compare(0, std::strlen(PairTerminalSuffix(k)), PairTerminalSuffix(k)) == 0) {
                            // The literal's leading suffix is replaced by the suffix of the image
                            // terminal. T returns the letter plus the suffix, and substr(1) drops
                            // the one-byte letter. Only the first suffix that matches is replaced.
                            const std::string t = T((lastName == 'A' ? 0 : 3) + k);
                            lit = t.substr(1) + lit.substr(std::strlen(PairTerminalSuffix(k)));
                            break;
                        }
                    // Quoting keeps literal text apart from element names in the joined string.
                    s += "\"" + lit + "\" ";
                    lastName = 0;
                    break;
                }
            }
        }
        return s;
    }
    // A set, so the order of ends is ignored and duplicate ends collapse.
    std::set<std::string> Ends() const {
        std::set<std::string> out;
        for (const PairEnd& e : row_.ends) out.insert(Text(e.from) + "->" + e.suffix);
        return out;
    }
    std::string Whole() const {
        std::string s;
        std::set<std::set<std::string>> tests;
        // Each alternative gets its own Canon, because links and Q ids come from that
        // alternative's equalities.
        for (size_t k = 0; k < row_.alternatives.size(); ++k) {
            Canon c(row_, g_, static_cast<int>(k));
            tests.insert(c.Test(static_cast<int>(k)));
        }
        // The set of sets ignores both the order and any repeats of alternatives.
        for (const auto& t : tests) {
            s += "[";
            for (const auto& a : t) s += a + " ";
            s += "] ";
        }
        // Composition, width and height use this object's maps, which were built from the
        // alternative given to the constructor; Image passes 0.
        s += "| " + Composition() + "| " + Size(row_.width) + " | " + Size(row_.height) + " |";
        for (const auto& e : Ends()) s += " " + e;
        return s;
    }

private:
    // Held by reference, so a Canon must not outlive the row it renders.
    const PairRowProgram& row_;
    Symmetry g_;
    // Maps a terminal index, taken before the symmetry, to its link id.
    std::map<int, std::string> linkOf_;
    // Maps a rendered text, taken after the symmetry, to its Q id.
    std::map<std::string, std::string> thirdOf_;
};

std::string Image(const PairRowProgram& row, const Symmetry& g) { return Canon(row, g, 0).Whole(); }

}  // namespace

TEST(PairStructure, FamiliesAreImagesOfTheirFirstRowUnderThePairsSymmetries) {
    const auto& rows = PairCatalogue();
    std::map<std::string, size_t> firstOf;  // glyph → first row of its family
    // emplace leaves an existing key unchanged, so each glyph keeps the index of its first row.
    for (size_t k = 0; k < rows.size(); ++k) firstOf.emplace(rows[k].glyph, k);
    EXPECT_EQ(firstOf.size(), 140u);
    for (size_t k = 0; k < rows.size(); ++k) {
        const PairRowProgram& first = rows[firstOf[rows[k].glyph]];
        const std::string wanted = Image(rows[k], {false, false, false});
        bool found = false;
        // The three bits of m pick swapA, swapB and exchange, covering all 8 symmetries. A
        // family's first row matches itself at m = 0.
        for (int m = 0; m < 8 && !found; ++m)
            found = Image(first, {(m & 1) != 0, (m & 2) != 0, (m & 4) != 0}) == wanted;
        EXPECT_TRUE(found) << "row " << rows[k].number << " is no image of row " << first.number
                           << "\n  row:   " << wanted
                           << "\n  first: " << Image(first, {false, false, false});
    }
}

TEST(PairStructure, CorrectionsReplaceTheCellsTheyNameAndNothingElse) {
    // Passing false asks for the table as written, without corrections; the default applies them.
    const std::vector<PairCatalogueRow> asWritten = PairCatalogueTable(false);
    const std::vector<PairCatalogueRow> corrected = PairCatalogueTable();
    ASSERT_EQ(asWritten.size(), 561u);
    ASSERT_EQ(corrected.size(), 561u);
    std::set<int> touched;
    for (int k = 0; k < kPairCorrectionCount; ++k) {
        const PairCorrection& c = kPairCorrections[k];
        touched.insert(c.number);
        const PairCatalogueRow& g = asWritten[static_cast<size_t>(c.number - 1)];
        // The column field indexes these seven cells in this order, so a correction with column 3
        // names the width cell.
        const char* cells[] = {g.test, g.parts, g.composition, g.width, g.height, g.tag, g.ends};
        EXPECT_STREQ(cells[c.column], c.was) << "row " << c.number;
    }
    // The corrections touch exactly these five rows, and several corrections may name the same
    // row.
    EXPECT_EQ(touched, (std::set<int>{10, 18, 22, 26, 30}));
    for (size_t k = 0; k < 561; ++k) {
        const PairCatalogueRow& g = asWritten[k];
        const PairCatalogueRow& c = corrected[k];
        // Any one differing cell marks the row as changed.
        const int changed = std::strcmp(g.test, c.test) != 0 || std::strcmp(g.parts, c.parts) != 0 ||
                            std::strcmp(g.composition, c.composition) != 0 ||
                            std::strcmp(g.width, c.width) != 0 || std::strcmp(g.height, c.height) != 0 ||
                            std::strcmp(g.tag, c.tag) != 0 || std::strcmp(g.ends, c.ends) != 0;
        // count on a set gives 0 or 1, so a row must differ exactly when some correction names it.
        EXPECT_EQ(changed, static_cast<int>(touched.count(g.number))) << "row " << g.number;
    }
}

// The first half of a tag is "左" when the composition opens with a "○" end and "右" with a
// "●" end; the second half "左" when it closes with "●" and "右" with "○". Rows entered at a
// slider follow the coil end that the slider meets instead.
TEST(PairStructure, TagsFollowTheEndsOfTheComposition) {
    int followed = 0;
    for (const PairRowProgram& row : PairCatalogue()) {
        // The composition must have at least two pieces, because the first end is read from piece
        // 1.
        const std::string first = row.composition[1].literal.substr(0, 2);
        const std::string last = row.composition.back().literal;
        // Rows with a ◎ at either end follow the slider rule instead, and 43 rows are skipped
        // here.
        if (first == "◎" || last == "◎") continue;
        const std::string expected = std::string(first == "○" ? "左" : "右") + "+" + (last == "●" ? "左" : "右");
        for (const std::string& tag : row.tags) EXPECT_EQ(tag, expected) << "row " << row.number;
        ++followed;
    }
    EXPECT_EQ(followed, 561 - 43);

    // Glyph κ: the slider of one element meets both coil ends of the other in turn; the
    // first half says which coil end the slider meets ("右" at the circle, "左" at the dot),
    // the second follows the composition's last end.
    for (int number = 10; number <= 13; ++number) {
        const PairRowProgram& row = PairCatalogue()[static_cast<size_t>(number - 1)];
        // Each κ row has one tag per alternative, matched by index.
        ASSERT_EQ(row.alternatives.size(), 2u);
        for (size_t alt = 0; alt < 2; ++alt) {
            int sliderMeets = -1;  // local index of the coil end at the other element's slider
            // The kJ2 atom with exactly one local index equal to 0 ties the slider to a coil end,
            // and the other index names that end. A later matching atom overwrites an earlier one.
            // If no atom matches, the value stays -1 and the expected first half is 左.
            for (const PairAtom& a : row.alternatives[alt])
                if (a.kind == PairAtom::kJ2 && (a.x == 0) != (a.y == 0)) sliderMeets = a.x == 0 ? a.y : a.x;
            const std::string last = row.composition.back().literal;
            // Example: sliderMeets = 1 with a last literal ● gives "右+左".
            const std::string expected =
                std::string(sliderMeets == 1 ? "右" : "左") + "+" + (last == "●" ? "左" : "右");
            EXPECT_EQ(row.tags[alt], expected) << "row " << number << " alternative " << alt;
        }
    }
}
