// Rows 68 to 97 of the rheostat-pair catalogue, in their order of testing.
// These rows are the source: the script that first wrote them is not kept. They stay as
// first written; a cell found wrong is corrected in pair_corrections.cpp, which names the
// cell and the text it replaces, so that each correction is reviewed on its own.
// Review a change row by row, and run the catalogue tests (tests/schematic/rheostat_pair).
// Columns: number, test, parts, composition, width, height, tag, ends.
#include "schematic/rheostat_pair/pair_catalogue.h"

// clang-format off
extern const PairCatalogueRow kPairRows068[] = {
    {68, "J(A○,B◎) ∧ J(A●,B●) ∧ J2(A◎,B○)", "—", "A \"○м\" B \"●\"", "w(A) + w(B) + 0.5", "h(A) + h(B) + 0.125", "\"左+左\"", "A○→N∧, A●→N∨"},
    {69, "J(A○,B◎) ∧ J(A●,B○) ∧ J2(A◎,B●)", "—", "A \"○м\" B \"○\"", "w(A) + w(B) + 0.5", "h(A) + h(B) + 0.125", "\"左+右\"", "A○→N∧, A●→N∨"},
    {70, "J(A●,B◎) ∧ J(A○,B○) ∧ J2(A◎,B●)", "—", "A \"●м\" B \"○\"", "w(A) + w(B) + 0.5", "h(A) + h(B) + 0.125", "\"右+右\"", "A●→N∧, A○→N∨"},
    {71, "J(A●,B◎) ∧ J(A○,B●) ∧ J2(A◎,B○)", "—", "A \"●м\" B \"●\"", "w(A) + w(B) + 0.5", "h(A) + h(B) + 0.125", "\"右+左\"", "A●→N∧, A○→N∨"},
    {72, "J(A◎,B○) ∧ J(A●,B●) ∧ J2(A○,B◎)", "—", "B \"○м\" A \"●\"", "w(B) + w(A) + 0.5", "h(B) + h(A) + 0.125", "\"左+左\"", "B○→N∧, B●→N∨"},
    {73, "J(A◎,B○) ∧ J(A○,B●) ∧ J2(A●,B◎)", "—", "B \"○м\" A \"○\"", "w(B) + w(A) + 0.5", "h(B) + h(A) + 0.125", "\"左+右\"", "B○→N∧, B●→N∨"},
    {74, "J(A◎,B●) ∧ J(A○,B○) ∧ J2(A●,B◎)", "—", "B \"●м\" A \"○\"", "w(B) + w(A) + 0.5", "h(B) + h(A) + 0.125", "\"右+右\"", "B●→N∧, B○→N∨"},
    {75, "J(A◎,B●) ∧ J(A●,B○) ∧ J2(A○,B◎)", "—", "B \"●м\" A \"●\"", "w(B) + w(A) + 0.5", "h(B) + h(A) + 0.125", "\"右+左\"", "B●→N∧, B○→N∨"},
    {76, "J(A○,B◎) ∧ J(A◎,B●) ∧ J2(A●,B○)", "—", "A \"○ㄊ\" B \"●\"", "w(A) + w(B) + 0.5", "max(h(A), h(B)) + 0.25", "\"左+左\"", "A○→N∧, A◎→N∨"},
    {77, "J(A○,B◎) ∧ J(A◎,B○) ∧ J2(A●,B●)", "—", "A \"○ㄊ\" B \"○\"", "w(A) + w(B) + 0.5", "max(h(A), h(B)) + 0.25", "\"左+右\"", "A○→N∧, A◎→N∨"},
    {78, "J(A●,B◎) ∧ J(A◎,B●) ∧ J2(A○,B○)", "—", "A \"●ㄊ\" B \"●\"", "w(A) + w(B) + 0.5", "max(h(A), h(B)) + 0.25", "\"右+左\"", "A●→N∧, A◎→N∨"},
    {79, "J(A●,B◎) ∧ J(A◎,B○) ∧ J2(A○,B●)", "—", "A \"●ㄊ\" B \"○\"", "w(A) + w(B) + 0.5", "max(h(A), h(B)) + 0.25", "\"右+右\"", "A●→N∧, A◎→N∨"},
    {80, "N(A◎) ≠ \"\" ∧ J(A○,B○) ∧ J(A●,B●) ∧ F(A◎) = N(B◎)", "s = e(N(A◎))", "A \"○ё\" N(A◎) \"ё\" B \"●\"", "w(A) + w(s) + w(B) + 0.5", "h(A) + h(s) + h(B)", "\"左+左\"", "A○→N∧, A●→N∨"},
    {81, "N(A◎) ≠ \"\" ∧ J(A○,B●) ∧ J(A●,B○) ∧ F(A◎) = N(B◎)", "s = e(N(A◎))", "A \"○ё\" N(A◎) \"ё\" B \"○\"", "w(A) + w(s) + w(B) + 0.5", "h(A) + h(s) + h(B)", "\"左+右\"", "A○→N∧, A●→N∨"},
    {82, "N(A◎) ≠ \"\" ∧ J(A○,B◎) ∧ J(A●,B●) ∧ F(A◎) = N(B○)", "s = e(N(A◎))", "A \"○ь\" N(A◎) \"ь\" B \"●\"", "w(A) + w(s) + w(B) + 0.5", "h(A) + max(h(s), h(B)) + 0.125", "\"左+左\"", "A○→N∧, A●→N∨"},
    {83, "N(A◎) ≠ \"\" ∧ J(A○,B◎) ∧ J(A●,B○) ∧ F(A◎) = N(B●)", "s = e(N(A◎))", "A \"○ь\" N(A◎) \"ь\" B \"○\"", "w(A) + w(s) + w(B) + 0.5", "h(A) + max(h(s), h(B)) + 0.125", "\"左+右\"", "A○→N∧, A●→N∨"},
    {84, "N(A◎) ≠ \"\" ∧ J(A●,B◎) ∧ J(A○,B●) ∧ F(A◎) = N(B○)", "s = e(N(A◎))", "A \"●ь\" N(A◎) \"ь\" B \"●\"", "w(A) + w(s) + w(B) + 0.5", "h(A) + max(h(s), h(B)) + 0.125", "\"右+左\"", "A●→N∧, A○→N∨"},
    {85, "N(A◎) ≠ \"\" ∧ J(A●,B◎) ∧ J(A○,B○) ∧ F(A◎) = N(B●)", "s = e(N(A◎))", "A \"●ь\" N(A◎) \"ь\" B \"○\"", "w(A) + w(s) + w(B) + 0.5", "h(A) + max(h(s), h(B)) + 0.125", "\"右+右\"", "A●→N∧, A○→N∨"},
    {86, "N(B◎) ≠ \"\" ∧ J(A◎,B○) ∧ J(A●,B●) ∧ F(B◎) = N(A○)", "s = e(N(B◎))", "B \"○ь\" N(B◎) \"ь\" A \"●\"", "w(B) + w(s) + w(A) + 0.5", "h(B) + max(h(s), h(A)) + 0.125", "\"左+左\"", "B○→N∧, B●→N∨"},
    {87, "N(B◎) ≠ \"\" ∧ J(A◎,B○) ∧ J(A○,B●) ∧ F(B◎) = N(A●)", "s = e(N(B◎))", "B \"○ь\" N(B◎) \"ь\" A \"○\"", "w(B) + w(s) + w(A) + 0.5", "h(B) + max(h(s), h(A)) + 0.125", "\"左+右\"", "B○→N∧, B●→N∨"},
    {88, "N(B◎) ≠ \"\" ∧ J(A◎,B●) ∧ J(A●,B○) ∧ F(B◎) = N(A○)", "s = e(N(B◎))", "B \"●ь\" N(B◎) \"ь\" A \"●\"", "w(B) + w(s) + w(A) + 0.5", "h(B) + max(h(s), h(A)) + 0.125", "\"右+左\"", "B●→N∧, B○→N∨"},
    {89, "N(B◎) ≠ \"\" ∧ J(A◎,B●) ∧ J(A○,B○) ∧ F(B◎) = N(A●)", "s = e(N(B◎))", "B \"●ь\" N(B◎) \"ь\" A \"○\"", "w(B) + w(s) + w(A) + 0.5", "h(B) + max(h(s), h(A)) + 0.125", "\"右+右\"", "B●→N∧, B○→N∨"},
    {90, "N(A○) ≠ \"\" ∧ J(A◎,B○) ∧ J(A●,B◎) ∧ F(A○) = N(B●)", "p = e(N(A○))", "A \"◎ㄑ\" F(A○) \"ㄑ\" B \"◎\"", "w(A) + w(p) + w(B) + 0.5", "max(h(A), h(p), h(B)) + 0.25", "\"左+左\"", "A◎→N∧, A●→N∨"},
    {91, "N(A○) ≠ \"\" ∧ J(A◎,B●) ∧ J(A●,B◎) ∧ F(A○) = N(B○)", "p = e(N(A○))", "A \"◎ㄑ\" F(A○) \"ㄑ\" B \"◎\"", "w(A) + w(p) + w(B) + 0.5", "max(h(A), h(p), h(B)) + 0.25", "\"左+右\"", "A◎→N∧, A●→N∨"},
    {92, "N(A●) ≠ \"\" ∧ J(A◎,B○) ∧ J(A○,B◎) ∧ F(A●) = N(B●)", "q = e(N(A●))", "A \"◎ㄑ\" F(A●) \"ㄑ\" B \"◎\"", "w(A) + w(q) + w(B) + 0.5", "max(h(A), h(q), h(B)) + 0.25", "\"右+左\"", "A◎→N∧, A○→N∨"},
    {93, "N(A●) ≠ \"\" ∧ J(A◎,B●) ∧ J(A○,B◎) ∧ F(A●) = N(B○)", "q = e(N(A●))", "A \"◎ㄑ\" F(A●) \"ㄑ\" B \"◎\"", "w(A) + w(q) + w(B) + 0.5", "max(h(A), h(q), h(B)) + 0.25", "\"右+右\"", "A◎→N∧, A○→N∨"},
    {94, "N(A○) ≠ \"\" ∧ J(A◎,B◎) ∧ J(A●,B●) ∧ F(A○) = N(B○)", "p = e(N(A○))", "A \"◎ω\" N(A○) \"ω\" B \"●\"", "max(w(A), w(p)) + w(B) + 0.75", "h(A) + max(h(p), h(B)) + 0.25", "\"左+左\"", "A◎→N∧, A●→N∨"},
    {95, "N(A●) ≠ \"\" ∧ J(A◎,B◎) ∧ J(A○,B○) ∧ F(A●) = N(B●)", "q = e(N(A●))", "A \"◎ω\" N(A●) \"ω\" B \"○\"", "max(w(A), w(q)) + w(B) + 0.75", "h(A) + max(h(q), h(B)) + 0.25", "\"右+右\"", "A◎→N∧, A○→N∨"},
    {96, "N(A○) ≠ \"\" ∧ J(A◎,B◎) ∧ J(A●,B○) ∧ F(A○) = N(B●)", "p = e(N(A○))", "A \"◎ω\" N(A○) \"ω\" B \"○\"", "max(w(A), w(p)) + w(B) + 0.75", "h(A) + max(h(p), h(B)) + 0.25", "\"左+右\"", "A◎→N∧, A●→N∨"},
    {97, "N(A●) ≠ \"\" ∧ J(A◎,B◎) ∧ J(A○,B●) ∧ F(A●) = N(B○)", "q = e(N(A●))", "A \"◎ω\" N(A●) \"ω\" B \"●\"", "max(w(A), w(q)) + w(B) + 0.75", "h(A) + max(h(q), h(B)) + 0.25", "\"右+左\"", "A◎→N∧, A○→N∨"},
};
// Row total of kPairRows068, a literal that must stay equal to the entries above: rows 68 to 97
// give 97 - 68 + 1 = 30. extern keeps this const visible from other files. In these rows the ends
// column names two terminals of one element, such as A○ and A●, where rows 1 to 67 name one
// terminal of A and one of B. Rows 68 to 79 need no part and rows 80 to 89 take s. Rows 90 to 97
// take p when they read N(A○) and q when they read N(A●). The formula texts here have spaces
// around + and after commas, unlike the other row files.
extern const int kPairRows068Count = 30;
// clang-format on
