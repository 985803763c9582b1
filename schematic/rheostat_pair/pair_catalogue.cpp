// The rheostat-pair catalogue as programs: the blocks of rows in order, the
// corrections, and the interpreter of the cell grammars (see pair_catalogue.h).
#include "schematic/rheostat_pair/pair_catalogue.h"

#include <cstring>

#include "app/model_queries.h"
#include "schematic/builder/schematic_builder.h"

// Declares the row array and its count for each block of rows, each block kept in its own source
// file, so that kBlocks can list them; the number in the macro argument is pasted into both
// identifiers.
#define PAIR_BLOCK(first)                           \
    extern const PairCatalogueRow kPairRows##first[]; \
    extern const int kPairRows##first##Count;
PAIR_BLOCK(001)
PAIR_BLOCK(034)
PAIR_BLOCK(068)
PAIR_BLOCK(098)
PAIR_BLOCK(146)
PAIR_BLOCK(182)
PAIR_BLOCK(218)
PAIR_BLOCK(250)
PAIR_BLOCK(286)
PAIR_BLOCK(322)
PAIR_BLOCK(358)
PAIR_BLOCK(390)
PAIR_BLOCK(426)
PAIR_BLOCK(462)
PAIR_BLOCK(494)
PAIR_BLOCK(530)
#undef PAIR_BLOCK

namespace {

// One block of rows. The count is held by address and read each time the table is built, not
// copied when this array is set up.
struct Block {
    const PairCatalogueRow* rows;
    const int* count;
};

// Blocks in the order their rows are tested. PairCatalogueTable joins them in exactly this order,
// so moving an entry changes which row matches first.
const Block kBlocks[] = {
    {kPairRows001, &kPairRows001Count}, {kPairRows034, &kPairRows034Count},
    {kPairRows068, &kPairRows068Count}, {kPairRows098, &kPairRows098Count},
    {kPairRows146, &kPairRows146Count}, {kPairRows182, &kPairRows182Count},
    {kPairRows218, &kPairRows218Count}, {kPairRows250, &kPairRows250Count},
    {kPairRows286, &kPairRows286Count}, {kPairRows322, &kPairRows322Count},
    {kPairRows358, &kPairRows358Count}, {kPairRows390, &kPairRows390Count},
    {kPairRows426, &kPairRows426Count}, {kPairRows462, &kPairRows462Count},
    {kPairRows494, &kPairRows494Count}, {kPairRows530, &kPairRows530Count},
};

// Returns a reference to the cell's pointer so a correction can replace it in place. kColumnEnds
// and any value outside the enum both fall through to the ends cell.
const char*& Cell(PairCatalogueRow& row, PairColumn column) {
    switch (column) {
        case kColumnTest: return row.test;
        case kColumnParts: return row.parts;
        case kColumnComposition: return row.composition;
        case kColumnWidth: return row.width;
        case kColumnHeight: return row.height;
        case kColumnTag: return row.tag;
        case kColumnEnds: break;
    }
    return row.ends;
}

// ---- Reading the cells ----

struct Reader {
    // Refers to the caller's text, so a Reader must not outlive the string it was built on.
    const std::string& s;
    size_t pos = 0;
    // Only the first failure is kept. Fail does nothing once a message is set, and the readers go
    // on consuming input after a failure.
    std::string error;

    explicit Reader(const std::string& text) : s(text) {}
    bool Failed() const { return !error.empty(); }
    void Fail(const std::string& what) {
        if (error.empty()) error = what + " at byte " + std::to_string(pos) + " of: " + s;
    }
    void Spaces() {
        while (pos < s.size() && s[pos] == ' ') ++pos;
    }
    // Compares the literal with the text at pos without moving. Accept advances past it only on a
    // match, and Expect records a failure instead of returning false.
    bool At(const char* lit) const { return s.compare(pos, std::strlen(lit), lit) == 0; }
    bool Accept(const char* lit) {
        if (!At(lit)) return false;
        pos += std::strlen(lit);
        return true;
    }
    void Expect(const char* lit) {
        if (!Accept(lit)) Fail(std::string("expected ") + lit);
    }
    bool End() const { return pos >= s.size(); }
};

// A○ ... B●: returns 0..5, or -1 without consuming anything.
int ReadTerminal(Reader& in) {
    if (in.pos >= in.s.size()) return -1;
    const char element = in.s[in.pos];
    if (element != 'A' && element != 'B') return -1;
    for (int k = 0; k < 3; ++k) {
        const char* suffix = PairTerminalSuffix(k);
        if (in.s.compare(in.pos + 1, std::strlen(suffix), suffix) == 0) {
            in.pos += 1 + std::strlen(suffix);
            // A terminals take 0..2 and B terminals 3..5. For example "B○" matches suffix index 1
            // and gives 3 + 1 = 4; an unknown suffix leaves pos unmoved.
            return (element == 'A' ? 0 : 3) + k;
        }
    }
    return -1;
}

int ExpectTerminal(Reader& in) {
    int t = ReadTerminal(in);
    if (t < 0) in.Fail("expected a terminal");
    // On failure returns terminal 0 so callers can still build a value; the Reader's error marks
    // the result as unusable.
    return t < 0 ? 0 : t;
}

// t or F(t): the terminal, and whether it was a far end.
int ReadEndpoint(Reader& in, bool* far) {
    *far = in.Accept("F(");
    int t = ExpectTerminal(in);
    if (*far) in.Expect(")");
    return t;
}

// The prefix picks the form: N(, F(, O( and T( give the wrapped forms, and anything else must be a
// bare terminal. O recurses, so O(O(A○)) is accepted.
PairText ReadText(Reader& in) {
    PairText text;
    if (in.Accept("N(")) {
        text.kind = PairText::kNeighbour;
        text.t = ExpectTerminal(in);
        in.Expect(")");
    } else if (in.Accept("F(")) {
        text.kind = PairText::kFar;
        text.t = ExpectTerminal(in);
        in.Expect(")");
    } else if (in.Accept("O(")) {
        text.kind = PairText::kOther;
        text.inner.push_back(ReadText(in));
        in.Expect(")");
    } else if (in.Accept("T(")) {
        bool f1 = false, f2 = false;
        const int t1 = ReadEndpoint(in, &f1);
        in.Expect(",");
        const int t2 = ReadEndpoint(in, &f2);
        in.Expect(")");
        // T needs one A endpoint and one B endpoint. x always gets A's local index and y gets B's,
        // and the written order and far marks pick one of four members. For example T(B◎,F(A●))
        // has t1 = 3 and t2 = 2, giving kThirdBF with x = 2 and y = 0. Any other combination, such
        // as both plain with B first, fails.
        const bool a1 = t1 < 3, a2 = t2 < 3;
        if (a1 && !a2 && !f1 && !f2) {
            text.kind = PairText::kThirdTT, text.x = t1, text.y = t2 - 3;
        } else if (a1 && !a2 && !f1 && f2) {
            text.kind = PairText::kThirdTF, text.x = t1, text.y = t2 - 3;
        } else if (!a1 && a2 && !f1 && f2) {
            text.kind = PairText::kThirdBF, text.x = t2, text.y = t1 - 3;
        } else if (a1 && !a2 && f1 && f2) {
            text.kind = PairText::kThirdFF, text.x = t1, text.y = t2 - 3;
        } else {
            in.Fail("no such third item");
        }
    } else {
        text.kind = PairText::kTerminal;
        text.t = ExpectTerminal(in);
    }
    return text;
}

PairAtom ReadAtom(Reader& in) {
    PairAtom atom;
    atom.negated = in.Accept("!");
    // Parses "x,y)" for a flag. The first endpoint must be an A terminal and the second a B
    // terminal, each with the far marking passed in, and x and y receive their local indices.
    // Every call here passes true for needA and needB.
    auto flagArgs = [&](bool needA, bool farA, bool needB, bool farB) {
        bool f1 = false, f2 = false;
        const int t1 = ReadEndpoint(in, &f1);
        in.Expect(",");
        const int t2 = ReadEndpoint(in, &f2);
        in.Expect(")");
        if (!(t1 < 3 && t2 >= 3) || f1 != farA || f2 != farB || !needA || !needB)
            in.Fail("flag arguments");
        atom.x = t1;
        atom.y = t2 - 3;
    };
    if (in.Accept("J2(")) {
        atom.kind = PairAtom::kJ2;
        flagArgs(true, false, true, false);
    } else if (in.Accept("J(")) {
        atom.kind = PairAtom::kJ;
        flagArgs(true, false, true, false);
    } else if (in.Accept("M(")) {
        // M is read twice. A look-ahead over both endpoints learns which are far and picks the
        // member, then pos is rewound so flagArgs parses them again against that pattern. M with
        // neither endpoint far fails.
        const size_t start = in.pos;
        bool f1 = false, f2 = false;
        ReadEndpoint(in, &f1);
        in.Expect(",");
        ReadEndpoint(in, &f2);
        in.pos = start;
        if (f1 && f2) atom.kind = PairAtom::kMFF;
        else if (!f1 && f2) atom.kind = PairAtom::kMTF;
        else if (f1 && !f2) atom.kind = PairAtom::kMFT;
        else in.Fail("M needs a far end");
        flagArgs(true, f1, true, f2);
    } else {
        // A comparison is a text followed by either ≠ and the empty quoted string, or = and a
        // second text. A "!" is allowed only before the flags above.
        if (atom.negated) in.Fail("only flags are negated");
        atom.left = ReadText(in);
        in.Spaces();
        if (in.Accept("≠")) {
            in.Spaces();
            in.Expect("\"\"");
            atom.kind = PairAtom::kNotEmpty;
        } else if (in.Accept("=")) {
            in.Spaces();
            atom.kind = PairAtom::kEqual;
            atom.right = ReadText(in);
        } else {
            in.Fail("expected a comparison");
        }
    }
    return atom;
}

// Reads one alternative: atoms separated by ∧ with optional spaces. It stops at the end of the
// text or at the first failure and returns the atoms read so far.
std::vector<PairAtom> ReadConjunction(const std::string& text, std::string& error) {
    std::vector<PairAtom> atoms;
    Reader in(text);
    while (!in.Failed()) {
        in.Spaces();
        atoms.push_back(ReadAtom(in));
        in.Spaces();
        if (in.End()) break;
        in.Expect("∧");
    }
    if (in.Failed() && error.empty()) error = in.error;
    return atoms;
}

// Splits "(a) X ; (b) Y" into X and Y; a text without "(a)" is one alternative.
std::vector<std::string> SplitAlternatives(const std::string& text, std::string& error) {
    // The offsets follow the exact spelling: 4 skips "(a) " and 7 skips " ; (b) ". For "(a)
    // J(A○,B○) ; (b) J(A●,B○)" the parts are "J(A○,B○)" and "J(A●,B○)".
    if (text.compare(0, 3, "(a)") != 0) return {text};
    std::vector<std::string> parts;
    const size_t semicolon = text.find(" ; (b)");
    if (semicolon == std::string::npos) {
        error = "alternative (b) missing: " + text;
        return parts;
    }
    parts.push_back(text.substr(4, semicolon - 4));
    parts.push_back(text.substr(semicolon + 7));
    return parts;
}

// Without "(a)", exactly one quoted tag is read. With it, each further tag follows a "(b)" until
// the text ends. Text left after the last tag fails, and CompilePairRow checks the count against
// the alternatives.
std::vector<std::string> ReadTags(const std::string& text, std::string& error) {
    std::vector<std::string> tags;
    Reader in(text);
    const bool alternatives = in.Accept("(a)");
    for (;;) {
        in.Spaces();
        in.Expect("\"");
        const size_t close = in.s.find('"', in.pos);
        if (in.Failed() || close == std::string::npos) {
            in.Fail("tag");
            break;
        }
        tags.push_back(in.s.substr(in.pos, close - in.pos));
        in.pos = close + 1;
        in.Spaces();
        if (!alternatives || in.End()) break;
        in.Expect("(b)");
        if (in.Failed()) break;
    }
    if (!in.End()) in.Fail("text after the tag");
    if (in.Failed() && error.empty()) error = in.error;
    return tags;
}

// Each part is a lowercase letter followed by one or more "= e(text)". Only the first definition
// is stored; later ones are parsed just to check them, and a letter with no definition fails.
std::vector<PairPart> ReadParts(const std::string& text, std::string& error) {
    std::vector<PairPart> parts;
    if (text == "—") return parts;
    Reader in(text);
    while (!in.Failed()) {
        in.Spaces();
        PairPart part;
        if (in.End() || in.s[in.pos] < 'a' || in.s[in.pos] > 'z') {
            in.Fail("expected a letter");
            break;
        }
        part.letter = in.s[in.pos++];
        bool first = true;
        while (!in.Failed()) {
            in.Spaces();
            if (!in.Accept("=")) break;
            in.Spaces();
            in.Expect("e(");
            PairText t = ReadText(in);
            in.Expect(")");
            if (first) part.text = t;
            first = false;
        }
        if (first) in.Fail("part without definition");
        parts.push_back(part);
        if (in.End()) break;
        in.Expect(",");
    }
    if (in.Failed() && error.empty()) error = in.error;
    return parts;
}

// Pieces are read back to back. A or B counts as the element name only when a space follows it or
// it is the last byte, so "A ..." is a name while "A○" falls through to a terminal text.
std::vector<PairPiece> ReadComposition(const std::string& text, std::string& error) {
    std::vector<PairPiece> pieces;
    Reader in(text);
    for (;;) {
        in.Spaces();
        if (in.End() || in.Failed()) break;
        PairPiece piece;
        if (in.Accept("\"")) {
            const size_t close = in.s.find('"', in.pos);
            if (close == std::string::npos) {
                in.Fail("open literal");
                break;
            }
            piece.kind = PairPiece::kLiteral;
            piece.literal = in.s.substr(in.pos, close - in.pos);
            in.pos = close + 1;
        } else if ((in.At("A ") || in.At("B ") || in.pos + 1 == in.s.size()) &&
                   (in.s[in.pos] == 'A' || in.s[in.pos] == 'B')) {
            piece.kind = in.s[in.pos] == 'A' ? PairPiece::kNameA : PairPiece::kNameB;
            ++in.pos;
        } else {
            piece.kind = PairPiece::kText;
            piece.text = ReadText(in);
        }
        pieces.push_back(piece);
    }
    if (in.Failed() && error.empty()) error = in.error;
    return pieces;
}

PairSizeSum ReadSum(Reader& in);

PairSizeTerm ReadTerm(Reader& in) {
    PairSizeTerm term;
    in.Spaces();
    // max takes comma-separated sums, so max(w(A)+2,h(p)) has two arguments. Fewer than two or
    // more than five fail, matching the five slots TermValue fills.
    if (in.Accept("max(")) {
        term.kind = PairSizeTerm::kMax;
        do {
            term.args.push_back(ReadSum(in));
            in.Spaces();
        } while (!in.Failed() && in.Accept(","));
        in.Expect(")");
        if (term.args.size() < 2 || term.args.size() > 5) in.Fail("max takes two to five values");
    } else if (in.At("w(") || in.At("h(")) {
        term.kind = in.s[in.pos] == 'w' ? PairSizeTerm::kWidth : PairSizeTerm::kHeight;
        in.pos += 2;
        if (in.End()) {
            in.Fail("size letter");
            return term;
        }
        term.letter = in.s[in.pos++];
        in.Expect(")");
    } else {
        // A constant is a run of digits and dots converted with std::stod; for example "12.5"
        // gives 12.5.
        const size_t start = in.pos;
        while (!in.End() && ((in.s[in.pos] >= '0' && in.s[in.pos] <= '9') || in.s[in.pos] == '.'))
            ++in.pos;
        if (in.pos == start) {
            in.Fail("expected a size term");
            return term;
        }
        term.kind = PairSizeTerm::kConstant;
        term.value = std::stod(in.s.substr(start, in.pos - start));
    }
    return term;
}

// A sum is one or more terms joined by "+", with spaces skipped around each term.
PairSizeSum ReadSum(Reader& in) {
    PairSizeSum sum;
    do {
        sum.terms.push_back(ReadTerm(in));
        in.Spaces();
    } while (!in.Failed() && in.Accept("+"));
    return sum;
}

// The whole cell must be one sum; trailing text fails.
PairSizeSum ReadSize(const std::string& text, std::string& error) {
    Reader in(text);
    PairSizeSum sum = ReadSum(in);
    in.Spaces();
    if (!in.End()) in.Fail("text after the size");
    if (in.Failed() && error.empty()) error = in.error;
    return sum;
}

// Each end is a text, then "→N", then a suffix from the list, and a missing suffix fails. Ends are
// separated by commas.
std::vector<PairEnd> ReadEnds(const std::string& text, std::string& error) {
    std::vector<PairEnd> ends;
    Reader in(text);
    while (!in.Failed()) {
        in.Spaces();
        PairEnd end;
        end.from = ReadText(in);
        in.Expect("→N");
        for (const char* s : {"∧", "∨", "○", "◎", "●"})
            if (in.Accept(s)) end.suffix = s;
        if (end.suffix.empty()) in.Fail("end suffix");
        ends.push_back(end);
        if (in.End()) break;
        in.Expect(",");
    }
    if (in.Failed() && error.empty()) error = in.error;
    return ends;
}

// Walks the sum recursively through max arguments. A and B are always accepted, and any other
// width or height letter must belong to some part, else the unknown letter is reported.
bool LetterUsed(const PairSizeSum& sum, const std::vector<PairPart>& parts, std::string& error) {
    for (const PairSizeTerm& t : sum.terms) {
        if (t.kind == PairSizeTerm::kMax) {
            for (const PairSizeSum& a : t.args)
                if (!LetterUsed(a, parts, error)) return false;
        } else if (t.kind != PairSizeTerm::kConstant && t.letter != 'A' && t.letter != 'B') {
            bool known = false;
            for (const PairPart& p : parts) known = known || p.letter == t.letter;
            if (!known) {
                error = std::string("size letter without part: ") + t.letter;
                return false;
            }
        }
    }
    return true;
}

double SumValue(const PairRowProgram& row, const PairSizeSum& sum, const PairRelations& r,
                const PseudoList& records);

double TermValue(const PairRowProgram& row, const PairSizeTerm& term, const PairRelations& r,
                 const PseudoList& records) {
    switch (term.kind) {
        case PairSizeTerm::kConstant: return term.value;
        case PairSizeTerm::kWidth:
            // A width or height term reads the record of the element that the letter names for
            // this pair, found through PairLetterName.
            return PseudoElementWidth(PairLetterName(row, term.letter, r), records);
        case PairSizeTerm::kHeight:
            return PseudoElementHeight(PairLetterName(row, term.letter, r), records);
        case PairSizeTerm::kMax: break;
    }
    // Every argument of max is stored as a 32-bit real before the comparison.
    float v[5] = {};
    const size_t n = term.args.size();
    for (size_t k = 0; k < n && k < 5; ++k)
        v[k] = static_cast<float>(SumValue(row, term.args[k], r, records));
    // Two arguments go to MaxFloat. Three to five go to MaxOfFive with unused slots left at 0.0f,
    // so max(a,b,c) compares a, b, c, 0 and 0.
    if (n == 2) return MaxFloat(v[0], v[1]);
    return MaxOfFive(v[0], v[1], v[2], v[3], v[4]);
}

double SumValue(const PairRowProgram& row, const PairSizeSum& sum, const PairRelations& r,
                const PseudoList& records) {
    // Terms are added in double; only EvaluatePairSize narrows the total to float.
    double total = 0.0;
    for (const PairSizeTerm& t : sum.terms) total += TermValue(row, t, r, records);
    return total;
}

}  // namespace

// Copies every block's rows in kBlocks order. It then applies each correction, in list order, to
// every row with its number; with corrected false the rows stay as first written.
std::vector<PairCatalogueRow> PairCatalogueTable(bool corrected) {
    std::vector<PairCatalogueRow> rows;
    for (const Block& b : kBlocks) rows.insert(rows.end(), b.rows, b.rows + *b.count);
    for (int k = 0; corrected && k < kPairCorrectionCount; ++k) {
        const PairCorrection& c = kPairCorrections[k];
        for (PairCatalogueRow& row : rows) {
            if (row.number != c.number) continue;
            // The match is on the cell's current text, so a later correction of the same cell must
            // name the text an earlier one left.
            const char*& cell = Cell(row, c.column);
            // A correction applies only to the cell it was written for.
            if (std::strcmp(cell, c.was) == 0) cell = c.now;
        }
    }
    return rows;
}

// Every cell is read even after a failure. Each reader sets error only while it is empty, so the
// first message survives. The cross-cell checks run only while there is no error, and any message
// gets the row number prefixed, as in "row 10: ...".
PairRowProgram CompilePairRow(const PairCatalogueRow& row) {
    PairRowProgram p;
    p.number = row.number;
    std::string& error = p.error;
    for (const std::string& alt : SplitAlternatives(row.test, error))
        p.alternatives.push_back(ReadConjunction(alt, error));
    p.tags = ReadTags(row.tag, error);
    p.parts = ReadParts(row.parts, error);
    p.composition = ReadComposition(row.composition, error);
    p.width = ReadSize(row.width, error);
    p.height = ReadSize(row.height, error);
    p.ends = ReadEnds(row.ends, error);
    if (error.empty() && p.tags.size() != p.alternatives.size())
        error = "one tag per alternative";
    // The second piece must be a literal of at least four bytes; the glyph is that literal without
    // its first two bytes.
    if (error.empty() && (p.composition.size() < 2 || p.composition[1].kind != PairPiece::kLiteral ||
                          p.composition[1].literal.size() < 4))
        error = "the composition opens with a name and a suffix with the glyph";
    if (error.empty()) p.glyph = p.composition[1].literal.substr(2);
    // A row must yield two or three ends.
    if (error.empty() && p.ends.size() != 2 && p.ends.size() != 3) error = "two or three ends";
    if (error.empty()) LetterUsed(p.width, p.parts, error);
    if (error.empty()) LetterUsed(p.height, p.parts, error);
    if (!error.empty()) error = "row " + std::to_string(row.number) + ": " + error;
    return p;
}

// Built on the first call as a function-local static, which C++ initialises once. Rows that fail
// to compile stay in the vector with their error set, so indices still match the table.
const std::vector<PairRowProgram>& PairCatalogue() {
    static const std::vector<PairRowProgram> programs = [] {
        std::vector<PairRowProgram> all;
        for (const PairCatalogueRow& row : PairCatalogueTable()) all.push_back(CompilePairRow(row));
        return all;
    }();
    return programs;
}

// Maps a compiled text onto the relations of one pair. kThirdBF indexes its table B first, as
// ComputePairRelations fills tBF, and kOther applies OtherTerminal to its one inner text.
std::string EvaluatePairText(const PairText& text, const PairRelations& r) {
    switch (text.kind) {
        case PairText::kTerminal: return r.terminal[text.t];
        case PairText::kNeighbour: return r.n[text.t];
        case PairText::kFar: return r.far[text.t];
        case PairText::kThirdTT: return r.tTT[text.x][text.y];
        case PairText::kThirdTF: return r.tTF[text.x][text.y];
        case PairText::kThirdBF: return r.tBF[text.y][text.x];
        case PairText::kThirdFF: return r.tFF[text.x][text.y];
        case PairText::kOther: return OtherTerminal(EvaluatePairText(text.inner.front(), r));
    }
    return std::string();
}

bool EvaluatePairAtom(const PairAtom& atom, const PairRelations& r) {
    bool value = false;
    switch (atom.kind) {
        case PairAtom::kJ: value = r.j[atom.x][atom.y] != 0; break;
        case PairAtom::kJ2: value = r.j2[atom.x][atom.y] != 0; break;
        case PairAtom::kMFF: value = r.mFF[atom.x][atom.y] != 0; break;
        case PairAtom::kMTF: value = r.mTF[atom.x][atom.y] != 0; break;
        case PairAtom::kMFT: value = r.mFT[atom.x][atom.y] != 0; break;
        case PairAtom::kNotEmpty: value = !EvaluatePairText(atom.left, r).empty(); break;
        case PairAtom::kEqual: {
            // An empty relation text never equals anything.
            const std::string left = EvaluatePairText(atom.left, r);
            value = !left.empty() && left == EvaluatePairText(atom.right, r);
            break;
        }
    }
    // Compares with negated, so a flag written with "!" holds when the flag is 0.
    return value != atom.negated;
}

// Tests alternatives in order, stopping each at its first false atom, and returns the first index
// whose atoms all hold. A row with no alternatives never matches.
int MatchPairRow(const PairRowProgram& row, const PairRelations& r) {
    for (size_t k = 0; k < row.alternatives.size(); ++k) {
        bool holds = true;
        for (const PairAtom& atom : row.alternatives[k])
            if (!EvaluatePairAtom(atom, r)) {
                holds = false;
                break;
            }
        if (holds) return static_cast<int>(k);
    }
    return -1;
}

// A and B map to the pair's names. A part letter evaluates its first definition and strips the
// terminal suffix to give an element name; an unknown letter gives an empty name.
std::string PairLetterName(const PairRowProgram& row, char letter, const PairRelations& r) {
    if (letter == 'A') return r.a;
    if (letter == 'B') return r.b;
    for (const PairPart& p : row.parts)
        if (p.letter == letter) return StripTerminalSuffix(EvaluatePairText(p.text, r));
    return std::string();
}

// Evaluates the sum in double, then narrows the result to float.
float EvaluatePairSize(const PairRowProgram& row, const PairSizeSum& size, const PairRelations& r,
                       const PseudoList& records) {
    return static_cast<float>(SumValue(row, size, r, records));
}
