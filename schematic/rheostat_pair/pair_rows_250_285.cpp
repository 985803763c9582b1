// Rows 250 to 285 of the rheostat-pair catalogue, in their order of testing.
// These rows are the source: the script that first wrote them is not kept. They stay as
// first written; a cell found wrong is corrected in pair_corrections.cpp, which names the
// cell and the text it replaces, so that each correction is reviewed on its own.
// Review a change row by row, and run the catalogue tests (tests/schematic/rheostat_pair).
// Columns: number, test, parts, composition, width, height, tag, ends.
#include "schematic/rheostat_pair/pair_catalogue.h"

// clang-format off
extern const PairCatalogueRow kPairRows250[] = {
    {250, "N(A◎) ≠ \"\" ∧ N(B○) ≠ \"\" ∧ N(A◎) = F(B○) ∧ M(A○,F(B◎)) ∧ M(F(A●),F(B●))", "p = e(N(A◎)) = e(N(B○)), q = e(N(A●)), r = e(N(B◎)), s = e(N(B●))", "A \"○ㄦ\" N(A◎) \"ㄦ\" N(A●) \"ㄦ\" F(B◎) \"ㄦ\" N(B●) \"ㄦ\" B \"●\"", "max(w(A),w(r))+max(w(q),w(p)+w(B)+w(s))+0.5", "max(h(A),h(q))+h(r)+max(h(B),h(p),h(s))", "\"左+左\"", "A○→N∧, F(A●)→N∨"},
    {251, "N(A◎) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ N(A◎) = F(B●) ∧ M(A○,F(B◎)) ∧ M(F(A●),F(B○))", "p = e(N(A◎)) = e(N(B●)), q = e(N(A●)), r = e(N(B◎)), s = e(N(B○))", "A \"○ㄦ\" N(A◎) \"ㄦ\" N(A●) \"ㄦ\" F(B◎) \"ㄦ\" N(B○) \"ㄦ\" B \"○\"", "max(w(A),w(r))+max(w(q),w(p)+w(B)+w(s))+0.5", "max(h(A),h(q))+h(r)+max(h(B),h(p),h(s))", "\"左+右\"", "A○→N∧, F(A●)→N∨"},
    {252, "N(A◎) ≠ \"\" ∧ N(B○) ≠ \"\" ∧ N(A◎) = F(B○) ∧ M(A●,F(B◎)) ∧ M(F(A○),F(B●))", "p = e(N(A◎)) = e(N(B○)), q = e(N(A○)), r = e(N(B◎)), s = e(N(B●))", "A \"●ㄦ\" N(A◎) \"ㄦ\" N(A○) \"ㄦ\" F(B◎) \"ㄦ\" N(B●) \"ㄦ\" B \"●\"", "max(w(A),w(r))+max(w(q),w(p)+w(B)+w(s))+0.5", "max(h(A),h(q))+h(r)+max(h(B),h(p),h(s))", "\"右+左\"", "A●→N∧, F(A○)→N∨"},
    {253, "N(A◎) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ N(A◎) = F(B●) ∧ M(A●,F(B◎)) ∧ M(F(A○),F(B○))", "p = e(N(A◎)) = e(N(B●)), q = e(N(A○)), r = e(N(B◎)), s = e(N(B○))", "A \"●ㄦ\" N(A◎) \"ㄦ\" N(A○) \"ㄦ\" F(B◎) \"ㄦ\" N(B○) \"ㄦ\" B \"○\"", "max(w(A),w(r))+max(w(q),w(p)+w(B)+w(s))+0.5", "max(h(A),h(q))+h(r)+max(h(B),h(p),h(s))", "\"右+右\"", "A●→N∧, F(A○)→N∨"},
    {254, "N(A◎) ≠ \"\" ∧ N(B○) ≠ \"\" ∧ N(A◎) = F(B○) ∧ M(F(A○),F(B◎)) ∧ M(F(A●),F(B●))", "p = e(N(A◎)) = e(N(B○)), q = e(N(A○)), r = e(N(A●)), s = e(N(B◎)), u = e(N(B●))", "A \"○ㄆ\" N(A◎) \"ㄆ\" F(A○) \"ㄆ\" N(A●) \"ㄆ\" F(B◎) \"ㄆ\" N(B●) \"ㄆ\" B \"●\"", "max(w(q)+w(A),w(s))+max(w(r),w(p)+w(B)+w(u))+0.5", "max(h(A),h(q),h(r))+h(s)+max(h(B),h(p),h(u))", "\"左+左\"", "F(A○)→N∧, F(A●)→N∨"},
    {255, "N(A◎) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ N(A◎) = F(B●) ∧ M(F(A○),F(B◎)) ∧ M(F(A●),F(B○))", "p = e(N(A◎)) = e(N(B●)), q = e(N(A○)), r = e(N(A●)), s = e(N(B◎)), u = e(N(B○))", "A \"○ㄆ\" N(A◎) \"ㄆ\" F(A○) \"ㄆ\" N(A●) \"ㄆ\" F(B◎) \"ㄆ\" N(B○) \"ㄆ\" B \"○\"", "max(w(q)+w(A),w(s))+max(w(r),w(p)+w(B)+w(u))+0.5", "max(h(A),h(q),h(r))+h(s)+max(h(B),h(p),h(u))", "\"左+右\"", "F(A○)→N∧, F(A●)→N∨"},
    {256, "N(A◎) ≠ \"\" ∧ N(B○) ≠ \"\" ∧ N(A◎) = F(B○) ∧ M(F(A●),F(B◎)) ∧ M(F(A○),F(B●))", "p = e(N(A◎)) = e(N(B○)), q = e(N(A●)), r = e(N(A○)), s = e(N(B◎)), u = e(N(B●))", "A \"●ㄆ\" N(A◎) \"ㄆ\" F(A●) \"ㄆ\" N(A○) \"ㄆ\" F(B◎) \"ㄆ\" N(B●) \"ㄆ\" B \"●\"", "max(w(q)+w(A),w(s))+max(w(r),w(p)+w(B)+w(u))+0.5", "max(h(A),h(r),h(q))+h(s)+max(h(B),h(p),h(u))", "\"右+左\"", "F(A●)→N∧, F(A○)→N∨"},
    {257, "N(A◎) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ N(A◎) = F(B●) ∧ M(F(A●),F(B◎)) ∧ M(F(A○),F(B○))", "p = e(N(A◎)) = e(N(B●)), q = e(N(A●)), r = e(N(A○)), s = e(N(B◎)), u = e(N(B○))", "A \"●ㄆ\" N(A◎) \"ㄆ\" F(A●) \"ㄆ\" N(A○) \"ㄆ\" F(B◎) \"ㄆ\" N(B○) \"ㄆ\" B \"○\"", "max(w(q)+w(A),w(s))+max(w(r),w(p)+w(B)+w(u))+0.5", "max(h(A),h(r),h(q))+h(s)+max(h(B),h(p),h(u))", "\"右+右\"", "F(A●)→N∧, F(A○)→N∨"},
    {258, "J2(A●,B○) ∧ M(F(A○),B◎) ∧ J(A◎,B●)", "p = e(N(A○))", "A \"○ㄍ\" F(A○) \"ㄍ\" B \"●\"", "w(p)+w(A)+w(B)+0.5", "max(h(p),h(A),h(B))+0.25", "\"左+左\"", "F(A○)→N∧, A◎→N∨"},
    {259, "J2(A●,B●) ∧ M(F(A○),B◎) ∧ J(A◎,B○)", "p = e(N(A○))", "A \"○ㄍ\" F(A○) \"ㄍ\" B \"○\"", "w(p)+w(A)+w(B)+0.5", "max(h(p),h(A),h(B))+0.25", "\"左+右\"", "F(A○)→N∧, A◎→N∨"},
    {260, "J2(A○,B○) ∧ M(F(A●),B◎) ∧ J(A◎,B●)", "p = e(N(A●))", "A \"●ㄍ\" F(A●) \"ㄍ\" B \"●\"", "w(p)+w(A)+w(B)+0.5", "max(h(p),h(A),h(B))+0.25", "\"右+左\"", "F(A●)→N∧, A◎→N∨"},
    {261, "J2(A○,B●) ∧ M(F(A●),B◎) ∧ J(A◎,B○)", "p = e(N(A●))", "A \"●ㄍ\" F(A●) \"ㄍ\" B \"○\"", "w(p)+w(A)+w(B)+0.5", "max(h(p),h(A),h(B))+0.25", "\"右+右\"", "F(A●)→N∧, A◎→N∨"},
    {262, "J2(A●,B○) ∧ J(A○,B◎) ∧ M(F(A◎),B●)", "p = e(N(A◎))", "A \"○ㄐ\" N(A◎) \"ㄐ\" B \"●\"", "w(A)+max(w(p),w(B))+0.5", "max(h(A),h(B))+h(p)+0.125", "\"左+左\"", "A○→N∧, F(A◎)→N∨"},
    {263, "J2(A●,B●) ∧ J(A○,B◎) ∧ M(F(A◎),B○)", "p = e(N(A◎))", "A \"○ㄐ\" N(A◎) \"ㄐ\" B \"○\"", "w(A)+max(w(p),w(B))+0.5", "max(h(A),h(B))+h(p)+0.125", "\"左+右\"", "A○→N∧, F(A◎)→N∨"},
    {264, "J2(A○,B○) ∧ J(A●,B◎) ∧ M(F(A◎),B●)", "p = e(N(A◎))", "A \"●ㄐ\" N(A◎) \"ㄐ\" B \"●\"", "w(A)+max(w(p),w(B))+0.5", "max(h(A),h(B))+h(p)+0.125", "\"右+左\"", "A●→N∧, F(A◎)→N∨"},
    {265, "J2(A○,B●) ∧ J(A●,B◎) ∧ M(F(A◎),B○)", "p = e(N(A◎))", "A \"●ㄐ\" N(A◎) \"ㄐ\" B \"○\"", "w(A)+max(w(p),w(B))+0.5", "max(h(A),h(B))+h(p)+0.125", "\"右+右\"", "A●→N∧, F(A◎)→N∨"},
    {266, "J2(A●,B○) ∧ M(F(A○),B◎) ∧ M(F(A◎),B●)", "p = e(N(A○)), q = e(N(A◎))", "A \"○ㄔ\" F(A○) \"ㄔ\" N(A◎) \"ㄔ\" B \"●\"", "w(p)+w(A)+max(w(q),w(B))+0.5", "max(h(p),h(A),h(B))+h(q)+0.125", "\"左+左\"", "F(A○)→N∧, F(A◎)→N∨"},
    {267, "J2(A●,B●) ∧ M(F(A○),B◎) ∧ M(F(A◎),B○)", "p = e(N(A○)), q = e(N(A◎))", "A \"○ㄔ\" F(A○) \"ㄔ\" N(A◎) \"ㄔ\" B \"○\"", "w(p)+w(A)+max(w(q),w(B))+0.5", "max(h(p),h(A),h(B))+h(q)+0.125", "\"左+右\"", "F(A○)→N∧, F(A◎)→N∨"},
    {268, "J2(A○,B○) ∧ M(F(A●),B◎) ∧ M(F(A◎),B●)", "p = e(N(A●)), q = e(N(A◎))", "A \"●ㄔ\" F(A●) \"ㄔ\" N(A◎) \"ㄔ\" B \"●\"", "w(p)+w(A)+max(w(q),w(B))+0.5", "max(h(p),h(A),h(B))+h(q)+0.125", "\"右+左\"", "F(A●)→N∧, F(A◎)→N∨"},
    {269, "J2(A○,B●) ∧ M(F(A●),B◎) ∧ M(F(A◎),B○)", "p = e(N(A●)), q = e(N(A◎))", "A \"●ㄔ\" F(A●) \"ㄔ\" N(A◎) \"ㄔ\" B \"○\"", "w(p)+w(A)+max(w(q),w(B))+0.5", "max(h(p),h(A),h(B))+h(q)+0.125", "\"右+右\"", "F(A●)→N∧, F(A◎)→N∨"},
    {270, "J2(A●,B○) ∧ M(F(A○),F(B◎)) ∧ J(A◎,B●)", "p = e(N(A○)), q = e(N(B◎))", "A \"○ㄗ\" F(A○) \"ㄗ\" F(B◎) \"ㄗ\" B \"●\"", "max(w(p)+w(A),w(q))+w(B)+0.5", "max(h(p),h(A),h(B))+h(q)+0.125", "\"左+左\"", "F(A○)→N∧, A◎→N∨"},
    {271, "J2(A●,B●) ∧ M(F(A○),F(B◎)) ∧ J(A◎,B○)", "p = e(N(A○)), q = e(N(B◎))", "A \"○ㄗ\" F(A○) \"ㄗ\" F(B◎) \"ㄗ\" B \"○\"", "max(w(p)+w(A),w(q))+w(B)+0.5", "max(h(p),h(A),h(B))+h(q)+0.125", "\"左+右\"", "F(A○)→N∧, A◎→N∨"},
    {272, "J2(A○,B○) ∧ M(F(A●),F(B◎)) ∧ J(A◎,B●)", "p = e(N(A●)), q = e(N(B◎))", "A \"●ㄗ\" F(A●) \"ㄗ\" F(B◎) \"ㄗ\" B \"●\"", "max(w(p)+w(A),w(q))+w(B)+0.5", "max(h(p),h(A),h(B))+h(q)+0.125", "\"右+左\"", "F(A●)→N∧, A◎→N∨"},
    {273, "J2(A○,B●) ∧ M(F(A●),F(B◎)) ∧ J(A◎,B○)", "p = e(N(A●)), q = e(N(B◎))", "A \"●ㄗ\" F(A●) \"ㄗ\" F(B◎) \"ㄗ\" B \"○\"", "max(w(p)+w(A),w(q))+w(B)+0.5", "max(h(p),h(A),h(B))+h(q)+0.125", "\"右+右\"", "F(A●)→N∧, A◎→N∨"},
    {274, "J2(A●,B○) ∧ M(F(A○),B◎) ∧ M(A◎,F(B●))", "p = e(N(A○)), q = e(N(B●))", "A \"○ㄧ\" F(A○) \"ㄧ\" N(B●) \"ㄧ\" B \"●\"", "w(p)+w(A)+w(B)+w(q)+0.5", "max(h(p),h(A),h(B),h(q))+0.25", "\"左+左\"", "F(A○)→N∧, F(B●)→N∨"},
    {275, "J2(A●,B●) ∧ M(F(A○),B◎) ∧ M(A◎,F(B○))", "p = e(N(A○)), q = e(N(B○))", "A \"○ㄧ\" F(A○) \"ㄧ\" N(B○) \"ㄧ\" B \"○\"", "w(p)+w(A)+w(B)+w(q)+0.5", "max(h(p),h(A),h(B),h(q))+0.25", "\"左+右\"", "F(A○)→N∧, F(B○)→N∨"},
    {276, "J2(A○,B○) ∧ M(F(A●),B◎) ∧ M(A◎,F(B●))", "p = e(N(A●)), q = e(N(B●))", "A \"●ㄧ\" F(A●) \"ㄧ\" N(B●) \"ㄧ\" B \"●\"", "w(p)+w(A)+w(B)+w(q)+0.5", "max(h(p),h(A),h(B),h(q))+0.25", "\"右+左\"", "F(A●)→N∧, F(B●)→N∨"},
    {277, "J2(A○,B●) ∧ M(F(A●),B◎) ∧ M(A◎,F(B○))", "p = e(N(A●)), q = e(N(B○))", "A \"●ㄧ\" F(A●) \"ㄧ\" N(B○) \"ㄧ\" B \"○\"", "w(p)+w(A)+w(B)+w(q)+0.5", "max(h(p),h(A),h(B),h(q))+0.25", "\"右+右\"", "F(A●)→N∧, F(B○)→N∨"},
    {278, "J2(A●,B○) ∧ M(A○,F(B◎)) ∧ M(F(A◎),B●)", "p = e(N(A◎)), q = e(N(B◎))", "A \"○ㄛ\" N(A◎) \"ㄛ\" F(B◎) \"ㄛ\" B \"●\"", "max(w(p),w(B))+max(w(q),w(A))+0.5", "max(h(A),h(B))+h(p)+h(q)", "\"左+左\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {279, "J2(A●,B●) ∧ M(A○,F(B◎)) ∧ M(F(A◎),B○)", "p = e(N(A◎)), q = e(N(B◎))", "A \"○ㄛ\" N(A◎) \"ㄛ\" F(B◎) \"ㄛ\" B \"○\"", "max(w(p),w(B))+max(w(q),w(A))+0.5", "max(h(A),h(B))+h(p)+h(q)", "\"左+右\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {280, "J2(A○,B○) ∧ M(A●,F(B◎)) ∧ M(F(A◎),B●)", "p = e(N(A◎)), q = e(N(B◎))", "A \"●ㄛ\" N(A◎) \"ㄛ\" F(B◎) \"ㄛ\" B \"●\"", "max(w(p),w(B))+max(w(q),w(A))+0.5", "max(h(A),h(B))+h(p)+h(q)", "\"右+左\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {281, "J2(A○,B●) ∧ M(A●,F(B◎)) ∧ M(F(A◎),B○)", "p = e(N(A◎)), q = e(N(B◎))", "A \"●ㄛ\" N(A◎) \"ㄛ\" F(B◎) \"ㄛ\" B \"○\"", "max(w(p),w(B))+max(w(q),w(A))+0.5", "max(h(A),h(B))+h(p)+h(q)", "\"右+右\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {282, "J2(A●,B○) ∧ M(F(A○),F(B◎)) ∧ M(F(A◎),B●)", "p = e(N(A○)), q = e(N(A◎)), r = e(N(B◎))", "A \"○ㄣ\" F(A○) \"ㄣ\" N(A◎) \"ㄣ\" F(B◎) \"ㄣ\" B \"●\"", "max(w(q),w(B))+max(w(r),w(A)+w(p))+0.5", "max(h(p),h(A),h(B))+h(q)+h(r)", "\"左+左\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {283, "J2(A●,B●) ∧ M(F(A○),F(B◎)) ∧ M(F(A◎),B○)", "p = e(N(A○)), q = e(N(A◎)), r = e(N(B◎))", "A \"○ㄣ\" F(A○) \"ㄣ\" N(A◎) \"ㄣ\" F(B◎) \"ㄣ\" B \"○\"", "max(w(q),w(B))+max(w(r),w(A)+w(p))+0.5", "max(h(p),h(A),h(B))+h(q)+h(r)", "\"左+右\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {284, "J2(A○,B○) ∧ M(F(A●),F(B◎)) ∧ M(F(A◎),B●)", "p = e(N(A●)), q = e(N(A◎)), r = e(N(B◎))", "A \"●ㄣ\" F(A●) \"ㄣ\" N(A◎) \"ㄣ\" F(B◎) \"ㄣ\" B \"●\"", "max(w(q),w(B))+max(w(r),w(A)+w(p))+0.5", "max(h(p),h(A),h(B))+h(q)+h(r)", "\"右+左\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {285, "J2(A○,B●) ∧ M(F(A●),F(B◎)) ∧ M(F(A◎),B○)", "p = e(N(A●)), q = e(N(A◎)), r = e(N(B◎))", "A \"●ㄣ\" F(A●) \"ㄣ\" N(A◎) \"ㄣ\" F(B◎) \"ㄣ\" B \"○\"", "max(w(q),w(B))+max(w(r),w(A)+w(p))+0.5", "max(h(p),h(A),h(B))+h(q)+h(r)", "\"右+右\"", "F(B◎)→N∧, F(A◎)→N∨"},
};
// Without extern, a namespace-scope const int has internal linkage in C++, so no other file could
// name this count. The value is written by hand and has to match the initializer above: rows 250
// to 285 give 285 − 250 + 1 = 36 entries. They form nine groups of four, and within each group the
// shapes of the test, width and height stay fixed while A's and B's ○/● terminals and the tag run
// through 左+左, 左+右, 右+左, 右+右. Adding or removing a row above means changing this number with it.
extern const int kPairRows250Count = 36;
// clang-format on
