// Rows 322 to 357 of the rheostat-pair catalogue, in their order of testing.
// These rows are the source: the script that first wrote them is not kept. They stay as
// first written; a cell found wrong is corrected in pair_corrections.cpp, which names the
// cell and the text it replaces, so that each correction is reviewed on its own.
// Review a change row by row, and run the catalogue tests (tests/schematic/rheostat_pair).
// Columns: number, test, parts, composition, width, height, tag, ends.
#include "schematic/rheostat_pair/pair_catalogue.h"

// clang-format off
extern const PairCatalogueRow kPairRows322[] = {
    {322, "N(A●) ≠ \"\" ∧ N(B○) ≠ \"\" ∧ N(A●) = F(B○) ∧ M(F(A○),B◎) ∧ M(F(A◎),F(B●))", "p = e(N(A●)) = e(N(B○)), q = e(N(A○)), r = e(N(A◎)), s = e(N(B●))", "A \"○ㄌ\" N(A●) \"ㄌ\" F(A○) \"ㄌ\" N(A◎) \"ㄌ\" N(B●) \"ㄌ\" B \"●\"", "w(A)+w(q)+max(w(r),w(p)+w(B)+w(s))+0.5", "max(h(q),h(A),h(p),h(B),h(s))+h(r)+0.125", "\"左+左\"", "F(A○)→N∧, F(A◎)→N∨"},
    {323, "N(A●) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ N(A●) = F(B●) ∧ M(F(A○),B◎) ∧ M(F(A◎),F(B○))", "p = e(N(A●)) = e(N(B●)), q = e(N(A○)), r = e(N(A◎)), s = e(N(B○))", "A \"○ㄌ\" N(A●) \"ㄌ\" F(A○) \"ㄌ\" N(A◎) \"ㄌ\" N(B○) \"ㄌ\" B \"○\"", "w(A)+w(q)+max(w(r),w(p)+w(B)+w(s))+0.5", "max(h(q),h(A),h(p),h(B),h(s))+h(r)+0.125", "\"左+右\"", "F(A○)→N∧, F(A◎)→N∨"},
    {324, "N(A○) ≠ \"\" ∧ N(B○) ≠ \"\" ∧ N(A○) = F(B○) ∧ M(F(A●),B◎) ∧ M(F(A◎),F(B●))", "p = e(N(A○)) = e(N(B○)), q = e(N(A●)), r = e(N(A◎)), s = e(N(B●))", "A \"●ㄌ\" N(A○) \"ㄌ\" F(A●) \"ㄌ\" N(A◎) \"ㄌ\" N(B●) \"ㄌ\" B \"●\"", "w(A)+w(q)+max(w(r),w(p)+w(B)+w(s))+0.5", "max(h(q),h(A),h(p),h(B),h(s))+h(r)+0.125", "\"右+左\"", "F(A●)→N∧, F(A◎)→N∨"},
    {325, "N(A○) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ N(A○) = F(B●) ∧ M(F(A●),B◎) ∧ M(F(A◎),F(B○))", "p = e(N(A○)) = e(N(B●)), q = e(N(A●)), r = e(N(A◎)), s = e(N(B○))", "A \"●ㄌ\" N(A○) \"ㄌ\" F(A●) \"ㄌ\" N(A◎) \"ㄌ\" N(B○) \"ㄌ\" B \"○\"", "w(A)+w(q)+max(w(r),w(p)+w(B)+w(s))+0.5", "max(h(q),h(A),h(p),h(B),h(s))+h(r)+0.125", "\"右+右\"", "F(A●)→N∧, F(A◎)→N∨"},
    {326, "N(A●) ≠ \"\" ∧ N(B○) ≠ \"\" ∧ N(A●) = F(B○) ∧ M(F(A○),F(B◎)) ∧ M(F(A◎),F(B●))", "p = e(N(A●)) = e(N(B○)), q = e(N(A○)), r = e(N(A◎)), s = e(N(B◎)), u = e(N(B●))", "A \"○ㄏ\" N(A●) \"ㄏ\" F(A○) \"ㄏ\" N(A◎) \"ㄏ\" F(B◎) \"ㄏ\" N(B●) \"ㄏ\" B \"●\"", "max(w(s),w(A)+w(q))+max(w(r),w(p)+w(B)+w(u))+0.5", "max(h(q),h(A),h(p),h(B),h(u))+h(r)+h(s)", "\"左+左\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {327, "N(A●) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ N(A●) = F(B●) ∧ M(F(A○),F(B◎)) ∧ M(F(A◎),F(B○))", "p = e(N(A●)) = e(N(B●)), q = e(N(A○)), r = e(N(A◎)), s = e(N(B◎)), u = e(N(B○))", "A \"○ㄏ\" N(A●) \"ㄏ\" F(A○) \"ㄏ\" N(A◎) \"ㄏ\" F(B◎) \"ㄏ\" N(B○) \"ㄏ\" B \"○\"", "max(w(s),w(A)+w(q))+max(w(r),w(p)+w(B)+w(u))+0.5", "max(h(q),h(A),h(p),h(B),h(u))+h(r)+h(s)", "\"左+右\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {328, "N(A○) ≠ \"\" ∧ N(B○) ≠ \"\" ∧ N(A○) = F(B○) ∧ M(F(A●),F(B◎)) ∧ M(F(A◎),F(B●))", "p = e(N(A○)) = e(N(B○)), q = e(N(A●)), r = e(N(A◎)), s = e(N(B◎)), u = e(N(B●))", "A \"●ㄏ\" N(A○) \"ㄏ\" F(A●) \"ㄏ\" N(A◎) \"ㄏ\" F(B◎) \"ㄏ\" N(B●) \"ㄏ\" B \"●\"", "max(w(s),w(A)+w(q))+max(w(r),w(p)+w(B)+w(u))+0.5", "max(h(q),h(A),h(p),h(B),h(u))+h(r)+h(s)", "\"右+左\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {329, "N(A○) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ N(A○) = F(B●) ∧ M(F(A●),F(B◎)) ∧ M(F(A◎),F(B○))", "p = e(N(A○)) = e(N(B●)), q = e(N(A●)), r = e(N(A◎)), s = e(N(B◎)), u = e(N(B○))", "A \"●ㄏ\" N(A○) \"ㄏ\" F(A●) \"ㄏ\" N(A◎) \"ㄏ\" F(B◎) \"ㄏ\" N(B○) \"ㄏ\" B \"○\"", "max(w(s),w(A)+w(q))+max(w(r),w(p)+w(B)+w(u))+0.5", "max(h(q),h(A),h(p),h(B),h(u))+h(r)+h(s)", "\"右+右\"", "F(B◎)→N∧, F(A◎)→N∨"},
    {330, "J2(A○,B○) ∧ J(A●,B●) ∧ M(F(A◎),B◎)", "p = e(N(A◎))", "A \"○ㄒ\" F(A◎) \"ㄒ\" B \"●\"", "w(p)+max(w(A),w(B))+0.5", "h(p)+h(A)+h(B)+0.125", "\"左+左\"", "F(A◎)→N∧, A●→N∨"},
    {331, "J2(A○,B●) ∧ J(A●,B○) ∧ M(F(A◎),B◎)", "p = e(N(A◎))", "A \"○ㄒ\" F(A◎) \"ㄒ\" B \"○\"", "w(p)+max(w(A),w(B))+0.5", "h(p)+h(A)+h(B)+0.125", "\"左+右\"", "F(A◎)→N∧, A●→N∨"},
    {332, "J2(A●,B○) ∧ J(A○,B●) ∧ M(F(A◎),B◎)", "p = e(N(A◎))", "A \"●ㄒ\" F(A◎) \"ㄒ\" B \"●\"", "w(p)+max(w(A),w(B))+0.5", "h(p)+h(A)+h(B)+0.125", "\"右+左\"", "F(A◎)→N∧, A○→N∨"},
    {333, "J2(A●,B●) ∧ J(A○,B○) ∧ M(F(A◎),B◎)", "p = e(N(A◎))", "A \"●ㄒ\" F(A◎) \"ㄒ\" B \"○\"", "w(p)+max(w(A),w(B))+0.5", "h(p)+h(A)+h(B)+0.125", "\"右+右\"", "F(A◎)→N∧, A○→N∨"},
    {334, "J2(A○,B○) ∧ J(A◎,B◎) ∧ M(F(A●),B●)", "p = e(N(A●))", "A \"○ㄖ\" N(A●) \"ㄖ\" B \"●\"", "w(p)+max(w(A),w(B))+0.75", "max(h(p),h(A))+h(B)+0.25", "\"左+左\"", "A◎→N∧, F(A●)→N∨"},
    {335, "J2(A○,B●) ∧ J(A◎,B◎) ∧ M(F(A●),B○)", "p = e(N(A●))", "A \"○ㄖ\" N(A●) \"ㄖ\" B \"○\"", "w(p)+max(w(A),w(B))+0.75", "max(h(p),h(A))+h(B)+0.25", "\"左+右\"", "A◎→N∧, F(A●)→N∨"},
    {336, "J2(A●,B○) ∧ J(A◎,B◎) ∧ M(F(A○),B●)", "p = e(N(A○))", "A \"●ㄖ\" N(A○) \"ㄖ\" B \"●\"", "w(p)+max(w(A),w(B))+0.75", "max(h(p),h(A))+h(B)+0.25", "\"右+左\"", "A◎→N∧, F(A○)→N∨"},
    {337, "J2(A●,B●) ∧ J(A◎,B◎) ∧ M(F(A○),B○)", "p = e(N(A○))", "A \"●ㄖ\" N(A○) \"ㄖ\" B \"○\"", "w(p)+max(w(A),w(B))+0.75", "max(h(p),h(A))+h(B)+0.25", "\"右+右\"", "A◎→N∧, F(A○)→N∨"},
    {338, "J2(A○,B○) ∧ M(F(A◎),B◎) ∧ M(F(A●),B●)", "p = e(N(A◎)), q = e(N(A●))", "A \"○ㄙ\" F(A◎) \"ㄙ\" N(A●) \"ㄙ\" B \"●\"", "w(p)+max(w(A),w(B))+w(q)+0.5", "h(p)+max(h(A),h(q))+h(B)+0.125", "\"左+左\"", "F(A◎)→N∧, F(A●)→N∨"},
    {339, "J2(A○,B●) ∧ M(F(A◎),B◎) ∧ M(F(A●),B○)", "p = e(N(A◎)), q = e(N(A●))", "A \"○ㄙ\" F(A◎) \"ㄙ\" N(A●) \"ㄙ\" B \"○\"", "w(p)+max(w(A),w(B))+w(q)+0.5", "h(p)+max(h(A),h(q))+h(B)+0.125", "\"左+右\"", "F(A◎)→N∧, F(A●)→N∨"},
    {340, "J2(A●,B○) ∧ M(F(A◎),B◎) ∧ M(F(A○),B●)", "p = e(N(A◎)), q = e(N(A○))", "A \"●ㄙ\" F(A◎) \"ㄙ\" N(A○) \"ㄙ\" B \"●\"", "w(p)+max(w(A),w(B))+w(q)+0.5", "h(p)+max(h(A),h(q))+h(B)+0.125", "\"右+左\"", "F(A◎)→N∧, F(A○)→N∨"},
    {341, "J2(A●,B●) ∧ M(F(A◎),B◎) ∧ M(F(A○),B○)", "p = e(N(A◎)), q = e(N(A○))", "A \"●ㄙ\" F(A◎) \"ㄙ\" N(A○) \"ㄙ\" B \"○\"", "w(p)+max(w(A),w(B))+w(q)+0.5", "h(p)+max(h(A),h(q))+h(B)+0.125", "\"右+右\"", "F(A◎)→N∧, F(A○)→N∨"},
    {342, "J2(A○,B○) ∧ J(A●,B●) ∧ M(F(A◎),F(B◎))", "p = e(N(A◎)), q = e(N(B◎))", "A \"○ㄩ\" F(A◎) \"ㄩ\" F(B◎) \"ㄩ\" B \"●\"", "max(w(p),w(q))+max(w(A),w(B))+0.5", "h(p)+h(A)+h(B)+h(q)", "\"左+左\"", "F(A◎)→N∧, A●→N∨"},
    {343, "J2(A○,B●) ∧ J(A●,B○) ∧ M(F(A◎),F(B◎))", "p = e(N(A◎)), q = e(N(B◎))", "A \"○ㄩ\" F(A◎) \"ㄩ\" F(B◎) \"ㄩ\" B \"○\"", "max(w(p),w(q))+max(w(A),w(B))+0.5", "h(p)+h(A)+h(B)+h(q)", "\"左+右\"", "F(A◎)→N∧, A●→N∨"},
    {344, "J2(A●,B○) ∧ J(A○,B●) ∧ M(F(A◎),F(B◎))", "p = e(N(A◎)), q = e(N(B◎))", "A \"●ㄩ\" F(A◎) \"ㄩ\" F(B◎) \"ㄩ\" B \"●\"", "max(w(p),w(q))+max(w(A),w(B))+0.5", "h(p)+h(A)+h(B)+h(q)", "\"右+左\"", "F(A◎)→N∧, A○→N∨"},
    {345, "J2(A●,B●) ∧ J(A○,B○) ∧ M(F(A◎),F(B◎))", "p = e(N(A◎)), q = e(N(B◎))", "A \"●ㄩ\" F(A◎) \"ㄩ\" F(B◎) \"ㄩ\" B \"○\"", "max(w(p),w(q))+max(w(A),w(B))+0.5", "h(p)+h(A)+h(B)+h(q)", "\"右+右\"", "F(A◎)→N∧, A○→N∨"},
    {346, "J2(A○,B○) ∧ M(F(A◎),B◎) ∧ M(A●,F(B●))", "p = e(N(A◎)), q = e(N(B●))", "A \"○ㄝ\" F(A◎) \"ㄝ\" N(B●) \"ㄝ\" B \"●\"", "w(p)+max(w(A),w(B))+w(q)+0.5", "h(p)+h(A)+max(h(B),h(q))+0.125", "\"左+左\"", "F(A◎)→N∧, A●→N∨"},
    {347, "J2(A○,B●) ∧ M(F(A◎),B◎) ∧ M(A●,F(B○))", "p = e(N(A◎)), q = e(N(B○))", "A \"○ㄝ\" F(A◎) \"ㄝ\" N(B○) \"ㄝ\" B \"○\"", "w(p)+max(w(A),w(B))+w(q)+0.5", "h(p)+h(A)+max(h(B),h(q))+0.125", "\"左+右\"", "F(A◎)→N∧, A●→N∨"},
    {348, "J2(A●,B○) ∧ M(F(A◎),B◎) ∧ M(A○,F(B●))", "p = e(N(A◎)), q = e(N(B●))", "A \"●ㄝ\" F(A◎) \"ㄝ\" N(B●) \"ㄝ\" B \"●\"", "w(p)+max(w(A),w(B))+w(q)+0.5", "h(p)+h(A)+max(h(B),h(q))+0.125", "\"右+左\"", "F(A◎)→N∧, A○→N∨"},
    {349, "J2(A●,B●) ∧ M(F(A◎),B◎) ∧ M(A○,F(B○))", "p = e(N(A◎)), q = e(N(B○))", "A \"●ㄝ\" F(A◎) \"ㄝ\" N(B○) \"ㄝ\" B \"○\"", "w(p)+max(w(A),w(B))+w(q)+0.5", "h(p)+h(A)+max(h(B),h(q))+0.125", "\"右+右\"", "F(A◎)→N∧, A○→N∨"},
    {350, "J2(A○,B○) ∧ J(A◎,B◎) ∧ M(F(A●),F(B●))", "p = e(N(A●)), q = e(N(B●))", "A \"○ㄡ\" N(A●) \"ㄡ\" N(B●) \"ㄡ\" B \"●\"", "max(w(p),w(q))+max(w(A),w(B))+0.75", "max(h(p),h(A))+max(h(q),h(B))+0.25", "\"左+左\"", "A◎→N∧, F(A●)→N∨"},
    {351, "J2(A○,B●) ∧ J(A◎,B◎) ∧ M(F(A●),F(B○))", "p = e(N(A●)), q = e(N(B○))", "A \"○ㄡ\" N(A●) \"ㄡ\" N(B○) \"ㄡ\" B \"○\"", "max(w(p),w(q))+max(w(A),w(B))+0.75", "max(h(p),h(A))+max(h(q),h(B))+0.25", "\"左+右\"", "A◎→N∧, F(A●)→N∨"},
    {352, "J2(A●,B○) ∧ J(A◎,B◎) ∧ M(F(A○),F(B●))", "p = e(N(A○)), q = e(N(B●))", "A \"●ㄡ\" N(A○) \"ㄡ\" N(B●) \"ㄡ\" B \"●\"", "max(w(p),w(q))+max(w(A),w(B))+0.75", "max(h(p),h(A))+max(h(q),h(B))+0.25", "\"右+左\"", "A◎→N∧, F(A○)→N∨"},
    {353, "J2(A●,B●) ∧ J(A◎,B◎) ∧ M(F(A○),F(B○))", "p = e(N(A○)), q = e(N(B○))", "A \"●ㄡ\" N(A○) \"ㄡ\" N(B○) \"ㄡ\" B \"○\"", "max(w(p),w(q))+max(w(A),w(B))+0.75", "max(h(p),h(A))+max(h(q),h(B))+0.25", "\"右+右\"", "A◎→N∧, F(A○)→N∨"},
    {354, "J2(A○,B○) ∧ M(F(A◎),F(B◎)) ∧ M(F(A●),B●)", "p = e(N(A◎)), q = e(N(A●)), r = e(N(B◎))", "A \"○ㄥ\" F(A◎) \"ㄥ\" N(A●) \"ㄥ\" F(B◎) \"ㄥ\" B \"●\"", "max(w(p),w(r))+max(w(A),w(B))+w(q)+0.5", "h(p)+max(h(A),h(q))+h(B)+h(r)", "\"左+左\"", "F(A◎)→N∧, F(A●)→N∨"},
    {355, "J2(A○,B●) ∧ M(F(A◎),F(B◎)) ∧ M(F(A●),B○)", "p = e(N(A◎)), q = e(N(A●)), r = e(N(B◎))", "A \"○ㄥ\" F(A◎) \"ㄥ\" N(A●) \"ㄥ\" F(B◎) \"ㄥ\" B \"○\"", "max(w(p),w(r))+max(w(A),w(B))+w(q)+0.5", "h(p)+max(h(A),h(q))+h(B)+h(r)", "\"左+右\"", "F(A◎)→N∧, F(A●)→N∨"},
    {356, "J2(A●,B○) ∧ M(F(A◎),F(B◎)) ∧ M(F(A○),B●)", "p = e(N(A◎)), q = e(N(A○)), r = e(N(B◎))", "A \"●ㄥ\" F(A◎) \"ㄥ\" N(A○) \"ㄥ\" F(B◎) \"ㄥ\" B \"●\"", "max(w(p),w(r))+max(w(A),w(B))+w(q)+0.5", "h(p)+max(h(A),h(q))+h(B)+h(r)", "\"右+左\"", "F(A◎)→N∧, F(A○)→N∨"},
    {357, "J2(A●,B●) ∧ M(F(A◎),F(B◎)) ∧ M(F(A○),B○)", "p = e(N(A◎)), q = e(N(A○)), r = e(N(B◎))", "A \"●ㄥ\" F(A◎) \"ㄥ\" N(A○) \"ㄥ\" F(B◎) \"ㄥ\" B \"○\"", "max(w(p),w(r))+max(w(A),w(B))+w(q)+0.5", "h(p)+max(h(A),h(q))+h(B)+h(r)", "\"右+右\"", "F(A◎)→N∧, F(A○)→N∨"},
};
// The count is kept by hand beside the array and has to equal the number of initializers above:
// rows 322 to 357 give 357 − 322 + 1 = 36. The rows run in nine groups of four. The first two
// groups test a shared name such as N(A●) = F(B○), and the other seven open with J2. Within each
// group only the ○/● choice and the tag 左+左, 左+右, 右+左, 右+右 change. extern gives this const
// external linkage, so other files can read it beside kPairRows322.
extern const int kPairRows322Count = 36;
// clang-format on
