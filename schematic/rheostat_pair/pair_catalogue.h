// The catalogue of shapes of two three-terminal elements: one ordered table of rows held
// as texts in the notation of the shapes (one source file per block of rows), the
// explicit list of corrections applied to it, and the small interpreter that turns every
// row into a program the pass runs.
//
// Cell grammars:
//   test         atoms joined by " ∧ "; a test with alternatives reads "(a) ... ; (b) ...".
//                Atoms: J(x,y), J2(x,y) and M(X,Y) flags, "!" before a flag for its
//                negation, X ≠ "" and X = Y on texts.
//   texts        A○ ... B● (terminals), N(t), F(t), T(X,Y), O(X), where t is a terminal
//                and X, Y are terminals or F(t).
//   parts        "—" or "p = e(X), q = e(X) = e(Y), ..." (the first definition names it).
//   composition  pieces joined with nothing between them: A, B, a quoted literal, or a text.
//   width/height sums of w(L), h(L), decimal constants and max(...) of such sums, where L is
//                A, B or a letter of the parts.
//   tag          "左+右", or (a) "..." (b) "..." one per alternative.
//   ends         "X→N∧, Y→N∨" (or N○, N◎, N● for a three-terminal result).
#pragma once

#include <string>
#include <vector>

#include "schematic/rheostat_pair/pair_relations.h"
#include "solver/passes.h"

struct PairCatalogueRow {
    int number;
    const char* test;
    const char* parts;
    const char* composition;
    const char* width;
    const char* height;
    const char* tag;
    const char* ends;
};

// A correction of one cell of the table as first written.
enum PairColumn { kColumnTest, kColumnParts, kColumnComposition, kColumnWidth, kColumnHeight,
                  kColumnTag, kColumnEnds };
struct PairCorrection {
    int number;
    PairColumn column;
    const char* was;  // the cell as first written, as it must stand for the correction to apply
    const char* now;
};
extern const PairCorrection kPairCorrections[];
extern const int kPairCorrectionCount;

// ---- Programs ----

// A text of the pair: a terminal, N(t), F(t), one of the four T members, or O of a text.
struct PairText {
    enum Kind { kTerminal, kNeighbour, kFar, kThirdTT, kThirdTF, kThirdBF, kThirdFF, kOther };
    Kind kind = kTerminal;
    int t = 0;       // terminal (0..5) for kTerminal, kNeighbour, kFar
    int x = 0, y = 0;  // local indices (0 ◎, 1 ○, 2 ●) of A and B for the T members
    std::vector<PairText> inner;  // kOther: the one text it applies to
};

struct PairAtom {
    enum Kind { kJ, kJ2, kMFF, kMTF, kMFT, kNotEmpty, kEqual };
    Kind kind = kJ;
    bool negated = false;
    int x = 0, y = 0;  // local indices of A and B for the flags
    PairText left, right;
};

struct PairPart {
    char letter = 0;
    PairText text;  // the element is e(text)
};

struct PairPiece {
    enum Kind { kNameA, kNameB, kLiteral, kText };
    Kind kind = kLiteral;
    std::string literal;
    PairText text;
};

struct PairSizeSum;
struct PairSizeTerm {
    enum Kind { kConstant, kWidth, kHeight, kMax };
    Kind kind = kConstant;
    double value = 0.0;
    char letter = 0;
    std::vector<PairSizeSum> args;
};
struct PairSizeSum {
    std::vector<PairSizeTerm> terms;
};

struct PairEnd {
    PairText from;
    std::string suffix;  // "∧", "∨", "○", "◎" or "●"
};

struct PairRowProgram {
    int number = 0;
    std::string glyph;
    std::vector<std::vector<PairAtom>> alternatives;
    std::vector<std::string> tags;  // one per alternative
    std::vector<PairPart> parts;
    std::vector<PairPiece> composition;
    PairSizeSum width, height;
    std::vector<PairEnd> ends;
    std::string error;  // empty when every cell was read
};

// The table (561 rows in their order of testing), with the corrections applied or as
// first written.
std::vector<PairCatalogueRow> PairCatalogueTable(bool corrected = true);
// The rows as programs, built once.
const std::vector<PairRowProgram>& PairCatalogue();
// Reads one row; a cell that does not follow its grammar leaves a message in `error`.
PairRowProgram CompilePairRow(const PairCatalogueRow& row);

// ---- Evaluation on the relations of a pair ----

std::string EvaluatePairText(const PairText& text, const PairRelations& r);
bool EvaluatePairAtom(const PairAtom& atom, const PairRelations& r);
// The index of the first alternative that holds, or -1.
int MatchPairRow(const PairRowProgram& row, const PairRelations& r);
// Element name of a letter: A, B or a part of the row.
std::string PairLetterName(const PairRowProgram& row, char letter, const PairRelations& r);
float EvaluatePairSize(const PairRowProgram& row, const PairSizeSum& size, const PairRelations& r,
                       const PseudoList& records);
