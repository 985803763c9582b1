// Rows 1 to 33 of the rheostat-pair catalogue, in their order of testing.
// These rows are the source: the script that first wrote them is not kept. They stay as
// first written; a cell found wrong is corrected in pair_corrections.cpp, which names the
// cell and the text it replaces, so that each correction is reviewed on its own.
// Review a change row by row, and run the catalogue tests (tests/schematic/rheostat_pair).
// Columns: number, test, parts, composition, width, height, tag, ends.
#include "schematic/rheostat_pair/pair_catalogue.h"

// clang-format off
extern const PairCatalogueRow kPairRows001[] = {
    {1, "(a) J2(A○,B○) ∧ J2(A●,B●) ; (b) J2(A○,B●) ∧ J2(A●,B○)", "—", "A \"◎η\" B \"◎\"", "w(A)+w(B)+1", "max(h(A),h(B))+0.25", "(a) \"左+右\" (b) \"左+左\"", "A◎→N∧, B◎→N∨"},
    {2, "J2(A◎,B◎) ∧ J2(A●,B●)", "—", "A \"○θ\" B \"○\"", "w(A)+w(B)", "max(h(A),h(B))+0.125", "\"左+右\"", "A○→N∧, B○→N∨"},
    {3, "J2(A◎,B◎) ∧ J2(A○,B○)", "—", "A \"●θ\" B \"●\"", "w(A)+w(B)", "max(h(A),h(B))+0.125", "\"右+左\"", "A●→N∧, B●→N∨"},
    {4, "J2(A◎,B◎) ∧ J2(A●,B○)", "—", "A \"○θ\" B \"●\"", "w(A)+w(B)", "max(h(A),h(B))+0.125", "\"左+左\"", "A○→N∧, B●→N∨"},
    {5, "J2(A◎,B◎) ∧ J2(A○,B●)", "—", "B \"○θ\" A \"●\"", "w(A)+w(B)", "max(h(A),h(B))+0.125", "\"左+左\"", "B○→N∧, A●→N∨"},
    {6, "J2(A◎,B●) ∧ J2(A●,B◎)", "—", "A \"○ι\" B \"○\"", "w(A)+w(B)+0.5", "h(A)+h(B)", "\"左+右\"", "A○→N∧, B○→N∨"},
    {7, "J2(A◎,B○) ∧ J2(A○,B◎)", "—", "A \"●ι\" B \"●\"", "w(A)+w(B)+0.5", "h(A)+h(B)", "\"右+左\"", "A●→N∧, B●→N∨"},
    {8, "J2(A◎,B○) ∧ J2(A●,B◎)", "—", "A \"○ι\" B \"●\"", "w(A)+w(B)+0.5", "h(A)+h(B)", "\"左+左\"", "A○→N∧, B●→N∨"},
    {9, "J2(A◎,B●) ∧ J2(A○,B◎)", "—", "B \"○ι\" A \"●\"", "w(A)+w(B)+0.5", "h(A)+h(B)", "\"左+左\"", "B○→N∧, A●→N∨"},
    {10, "(a) J2(A○,B◎) ∧ J2(A●,B●) ; (b) J2(A●,B◎) ∧ J2(A○,B●)", "—", "A \"◎κ\" B \"○\"", "w(A)+w(B)+0.75", "h(B)+h(A)+0.125", "(a) \"左+右\" (b) \"右+右\"", "A◎→N∧, B○→N∨"},
    {11, "(a) J2(A○,B◎) ∧ J2(A●,B○) ; (b) J2(A●,B◎) ∧ J2(A○,B○)", "—", "A \"◎κ\" B \"●\"", "w(A)+w(B)+0.75", "h(B)+h(A)+0.125", "(a) \"右+左\" (b) \"左+左\"", "A◎→N∧, B●→N∨"},
    {12, "(a) J2(A◎,B○) ∧ J2(A●,B●) ; (b) J2(A◎,B●) ∧ J2(A●,B○)", "—", "B \"◎κ\" A \"○\"", "w(A)+w(B)+0.75", "h(B)+h(A)+0.125", "(a) \"右+右\" (b) \"左+右\"", "B◎→N∧, A○→N∨"},
    {13, "(a) J2(A◎,B○) ∧ J2(A○,B●) ; (b) J2(A◎,B●) ∧ J2(A○,B○)", "—", "B \"◎κ\" A \"●\"", "w(A)+w(B)+0.75", "h(B)+h(A)+0.125", "(a) \"右+左\" (b) \"左+左\"", "B◎→N∧, A●→N∨"},
    {14, "J2(A◎,B◎) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B○)", "p = e(N(A○))", "A \"●μ\" N(A○) \"μ\" B \"●\"", "w(A)+w(B)+w(p)", "max(h(A),h(p),h(B))+0.125", "\"右+左\"", "A●→N∧, B●→N∨"},
    {15, "J2(A◎,B◎) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B●)", "p = e(N(A○))", "A \"●μ\" N(A○) \"μ\" B \"○\"", "w(A)+w(B)+w(p)", "max(h(A),h(p),h(B))+0.125", "\"右+右\"", "A●→N∧, B○→N∨"},
    {16, "J2(A◎,B◎) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B○)", "p = e(N(A●))", "A \"○μ\" N(A●) \"μ\" B \"●\"", "w(A)+w(B)+w(p)", "max(h(A),h(p),h(B))+0.125", "\"左+左\"", "A○→N∧, B●→N∨"},
    {17, "J2(A◎,B◎) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B●)", "p = e(N(A●))", "A \"○μ\" N(A●) \"μ\" B \"○\"", "w(A)+w(B)+w(p)", "max(h(A),h(p),h(B))+0.125", "\"左+右\"", "A○→N∧, B○→N∨"},
    {18, "J2(A○,B○) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B◎)", "p = e(N(A◎))", "A \"●ν\" N(A◎) \"ν\" B \"●\"", "w(A)+w(B)+w(p)+0.5", "max(w(A),w(B))+h(p)", "\"右+左\"", "A●→N∧, B●→N∨"},
    {19, "J2(A○,B○) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B●)", "p = e(N(A◎))", "B \"◎π\" N(B●) \"π\" A \"●\"", "w(A)+w(B)+w(p)+0.75", "max(h(B),h(p))+h(A)+0.125", "\"左+左\"", "B◎→N∧, A●→N∨"},
    {20, "J2(A○,B○) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B●)", "p = e(N(A●))", "A \"◎λ\" N(A●) \"λ\" B \"◎\"", "w(A)+w(B)+w(p)+1", "max(h(A),h(B))+h(p)+0.125", "\"右+左\"", "A◎→N∧, B◎→N∨"},
    {21, "J2(A○,B○) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B◎)", "p = e(N(A●))", "A \"◎π\" N(A●) \"π\" B \"●\"", "w(A)+w(B)+w(p)+0.75", "max(h(A),h(p))+h(B)+0.125", "\"左+左\"", "A◎→N∧, B●→N∨"},
    {22, "J2(A○,B●) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B◎)", "p = e(N(A◎))", "A \"●ν\" N(A◎) \"ν\" B \"○\"", "w(A)+w(B)+w(p)+0.5", "max(w(A),w(B))+h(p)", "\"右+右\"", "A●→N∧, B○→N∨"},
    {23, "J2(A○,B●) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B○)", "p = e(N(A◎))", "B \"◎π\" N(B○) \"π\" A \"●\"", "w(A)+w(B)+w(p)+0.75", "max(h(B),h(p))+h(A)+0.125", "\"右+左\"", "B◎→N∧, A●→N∨"},
    {24, "J2(A○,B●) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B○)", "p = e(N(A●))", "A \"◎λ\" N(A●) \"λ\" B \"◎\"", "w(A)+w(B)+w(p)+1", "max(h(A),h(B))+h(p)+0.125", "\"右+右\"", "A◎→N∧, B◎→N∨"},
    {25, "J2(A○,B●) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B◎)", "p = e(N(A●))", "A \"◎π\" N(A●) \"π\" B \"○\"", "w(A)+w(B)+w(p)+0.75", "max(h(A),h(p))+h(B)+0.125", "\"左+右\"", "A◎→N∧, B○→N∨"},
    {26, "J2(A●,B●) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B◎)", "p = e(N(A◎))", "A \"○ν\" N(A◎) \"ν\" B \"○\"", "w(A)+w(B)+w(p)+0.5", "max(w(A),w(B))+h(p)", "\"左+右\"", "A○→N∧, B○→N∨"},
    {27, "J2(A●,B●) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B○)", "p = e(N(A◎))", "B \"◎π\" N(B○) \"π\" A \"○\"", "w(A)+w(B)+w(p)+0.75", "max(h(B),h(p))+h(A)+0.125", "\"右+右\"", "B◎→N∧, A○→N∨"},
    {28, "J2(A●,B●) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B○)", "p = e(N(A○))", "A \"◎λ\" N(A○) \"λ\" B \"◎\"", "w(A)+w(B)+w(p)+1", "max(h(A),h(B))+h(p)+0.125", "\"左+右\"", "A◎→N∧, B◎→N∨"},
    {29, "J2(A●,B●) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B◎)", "p = e(N(A○))", "A \"◎π\" N(A○) \"π\" B \"○\"", "w(A)+w(B)+w(p)+0.75", "max(h(A),h(p))+h(B)+0.125", "\"右+右\"", "A◎→N∧, B○→N∨"},
    {30, "J2(A●,B○) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B◎)", "p = e(N(A◎))", "A \"○ν\" N(A◎) \"ν\" B \"●\"", "w(A)+w(B)+w(p)+0.5", "max(w(A),w(B))+h(p)", "\"左+左\"", "A○→N∧, B●→N∨"},
    {31, "J2(A●,B○) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B●)", "p = e(N(A◎))", "B \"◎π\" N(B●) \"π\" A \"○\"", "w(A)+w(B)+w(p)+0.75", "max(h(B),h(p))+h(A)+0.125", "\"左+右\"", "B◎→N∧, A○→N∨"},
    {32, "J2(A●,B○) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B●)", "p = e(N(A○))", "A \"◎λ\" N(A○) \"λ\" B \"◎\"", "w(A)+w(B)+w(p)+1", "max(h(A),h(B))+h(p)+0.125", "\"左+左\"", "A◎→N∧, B◎→N∨"},
    {33, "J2(A●,B○) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B◎)", "p = e(N(A○))", "A \"◎π\" N(A○) \"π\" B \"●\"", "w(A)+w(B)+w(p)+0.75", "max(h(A),h(p))+h(B)+0.125", "\"右+左\"", "A◎→N∧, B●→N∨"},
};
// Row total of kPairRows001. It is written as a literal, not worked out from the array, so it must
// be changed by hand whenever a row is added or removed. Rows 1 to 33 give 33 - 1 + 1 = 33
// entries. The extern is needed because a const object at namespace scope would otherwise have
// internal linkage, and no other file could name it. Rows 1 to 13 need no extra part, and rows 14
// to 33 each take one part p. Rows 1 and 10 to 13 each hold two alternative tests, (a) and (b),
// with a tag for each.
extern const int kPairRows001Count = 33;
// clang-format on
