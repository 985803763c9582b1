// Rows 146 to 181 of the rheostat-pair catalogue, in their order of testing.
// These rows are the source: the script that first wrote them is not kept. They stay as
// first written; a cell found wrong is corrected in pair_corrections.cpp, which names the
// cell and the text it replaces, so that each correction is reviewed on its own.
// Review a change row by row, and run the catalogue tests (tests/schematic/rheostat_pair).
// Columns: number, test, parts, composition, width, height, tag, ends.
#include "schematic/rheostat_pair/pair_catalogue.h"

// clang-format off
extern const PairCatalogueRow kPairRows146[] = {
    {146, "J2(A◎,B○) ∧ M(A○,F(B◎)) ∧ J(A●,B●)", "p = e(N(B◎))", "A \"○п\" F(B◎) \"п\" B \"●\"", "max(w(p),w(A))+w(B)+0.5", "h(p)+h(A)+h(B)", "\"左+左\"", "A○→N∧, A●→N∨"},
    {147, "J2(A◎,B●) ∧ M(A○,F(B◎)) ∧ J(A●,B○)", "p = e(N(B◎))", "A \"○п\" F(B◎) \"п\" B \"○\"", "max(w(p),w(A))+w(B)+0.5", "h(p)+h(A)+h(B)", "\"左+右\"", "A○→N∧, A●→N∨"},
    {148, "J2(A◎,B○) ∧ M(A●,F(B◎)) ∧ J(A○,B●)", "p = e(N(B◎))", "A \"●п\" F(B◎) \"п\" B \"●\"", "max(w(p),w(A))+w(B)+0.5", "h(p)+h(A)+h(B)", "\"右+左\"", "A●→N∧, A○→N∨"},
    {149, "J2(A◎,B●) ∧ M(A●,F(B◎)) ∧ J(A○,B○)", "p = e(N(B◎))", "A \"●п\" F(B◎) \"п\" B \"○\"", "max(w(p),w(A))+w(B)+0.5", "h(p)+h(A)+h(B)", "\"右+右\"", "A●→N∧, A○→N∨"},
    {150, "J2(A◎,B○) ∧ J(A○,B◎) ∧ M(A●,F(B●))", "p = e(N(B●))", "A \"○р\" N(B●) \"р\" B \"●\"", "w(A)+w(B)+w(p)+0.5", "h(A)+max(h(p),h(B))+0.125", "\"左+左\"", "A○→N∧, A●→N∨"},
    {151, "J2(A◎,B●) ∧ J(A○,B◎) ∧ M(A●,F(B○))", "p = e(N(B○))", "A \"○р\" N(B○) \"р\" B \"○\"", "w(A)+w(B)+w(p)+0.5", "h(A)+max(h(p),h(B))+0.125", "\"左+右\"", "A○→N∧, A●→N∨"},
    {152, "J2(A◎,B○) ∧ J(A●,B◎) ∧ M(A○,F(B●))", "p = e(N(B●))", "A \"●р\" N(B●) \"р\" B \"●\"", "w(A)+w(B)+w(p)+0.5", "h(A)+max(h(p),h(B))+0.125", "\"右+左\"", "A●→N∧, A○→N∨"},
    {153, "J2(A◎,B●) ∧ J(A●,B◎) ∧ M(A○,F(B○))", "p = e(N(B○))", "A \"●р\" N(B○) \"р\" B \"○\"", "w(A)+w(B)+w(p)+0.5", "h(A)+max(h(p),h(B))+0.125", "\"右+右\"", "A●→N∧, A○→N∨"},
    {154, "J2(A◎,B○) ∧ M(F(A○),B◎) ∧ M(F(A●),B●)", "p = e(N(A○)), q = e(N(A●))", "A \"○с\" F(A○) \"с\" N(A●) \"с\" B \"●\"", "w(p)+w(A)+max(w(q),w(B))+0.5", "max(h(p),h(A),h(q))+h(B)+0.125", "\"左+左\"", "F(A○)→N∧, F(A●)→N∨"},
    {155, "J2(A◎,B●) ∧ M(F(A○),B◎) ∧ M(F(A●),B○)", "p = e(N(A○)), q = e(N(A●))", "A \"○с\" F(A○) \"с\" N(A●) \"с\" B \"○\"", "w(p)+w(A)+max(w(q),w(B))+0.5", "max(h(p),h(A),h(q))+h(B)+0.125", "\"左+右\"", "F(A○)→N∧, F(A●)→N∨"},
    {156, "J2(A◎,B○) ∧ M(F(A●),B◎) ∧ M(F(A○),B●)", "p = e(N(A●)), q = e(N(A○))", "A \"●с\" F(A●) \"с\" N(A○) \"с\" B \"●\"", "w(p)+w(A)+max(w(q),w(B))+0.5", "max(h(q),h(A),h(p))+h(B)+0.125", "\"右+左\"", "F(A●)→N∧, F(A○)→N∨"},
    {157, "J2(A◎,B●) ∧ M(F(A●),B◎) ∧ M(F(A○),B○)", "p = e(N(A●)), q = e(N(A○))", "A \"●с\" F(A●) \"с\" N(A○) \"с\" B \"○\"", "w(p)+w(A)+max(w(q),w(B))+0.5", "max(h(q),h(A),h(p))+h(B)+0.125", "\"右+右\"", "F(A●)→N∧, F(A○)→N∨"},
    {158, "J2(A◎,B○) ∧ M(F(A○),F(B◎)) ∧ J(A●,B●)", "p = e(N(A○)), q = e(N(B◎))", "A \"○т\" F(A○) \"т\" F(B◎) \"т\" B \"●\"", "max(w(q),w(p)+w(A))+w(B)+0.5", "max(h(p),h(A))+h(q)+h(B)", "\"左+左\"", "F(A○)→N∧, A●→N∨"},
    {159, "J2(A◎,B●) ∧ M(F(A○),F(B◎)) ∧ J(A●,B○)", "p = e(N(A○)), q = e(N(B◎))", "A \"○т\" F(A○) \"т\" F(B◎) \"т\" B \"○\"", "max(w(q),w(p)+w(A))+w(B)+0.5", "max(h(p),h(A))+h(q)+h(B)", "\"左+右\"", "F(A○)→N∧, A●→N∨"},
    {160, "J2(A◎,B○) ∧ M(F(A●),F(B◎)) ∧ J(A○,B●)", "p = e(N(A●)), q = e(N(B◎))", "A \"●т\" F(A●) \"т\" F(B◎) \"т\" B \"●\"", "max(w(q),w(p)+w(A))+w(B)+0.5", "max(h(p),h(A))+h(q)+h(B)", "\"右+左\"", "F(A●)→N∧, A○→N∨"},
    {161, "J2(A◎,B●) ∧ M(F(A●),F(B◎)) ∧ J(A○,B○)", "p = e(N(A●)), q = e(N(B◎))", "A \"●т\" F(A●) \"т\" F(B◎) \"т\" B \"○\"", "max(w(q),w(p)+w(A))+w(B)+0.5", "max(h(p),h(A))+h(q)+h(B)", "\"右+右\"", "F(A●)→N∧, A○→N∨"},
    {162, "J2(A◎,B○) ∧ M(F(A○),B◎) ∧ M(A●,F(B●))", "p = e(N(A○)), q = e(N(B●))", "A \"○у\" F(A○) \"у\" N(B●) \"у\" B \"●\"", "w(p)+w(A)+w(B)+w(q)+0.5", "max(h(p),h(A))+max(h(q),h(B))+0.125", "\"左+左\"", "F(A○)→N∧, A●→N∨"},
    {163, "J2(A◎,B●) ∧ M(F(A○),B◎) ∧ M(A●,F(B○))", "p = e(N(A○)), q = e(N(B○))", "A \"○у\" F(A○) \"у\" N(B○) \"у\" B \"○\"", "w(p)+w(A)+w(B)+w(q)+0.5", "max(h(p),h(A))+max(h(q),h(B))+0.125", "\"左+右\"", "F(A○)→N∧, A●→N∨"},
    {164, "J2(A◎,B○) ∧ M(F(A●),B◎) ∧ M(A○,F(B●))", "p = e(N(A●)), q = e(N(B●))", "A \"●у\" F(A●) \"у\" N(B●) \"у\" B \"●\"", "w(p)+w(A)+w(B)+w(q)+0.5", "max(h(p),h(A))+max(h(q),h(B))+0.125", "\"右+左\"", "F(A●)→N∧, A○→N∨"},
    {165, "J2(A◎,B●) ∧ M(F(A●),B◎) ∧ M(A○,F(B○))", "p = e(N(A●)), q = e(N(B○))", "A \"●у\" F(A●) \"у\" N(B○) \"у\" B \"○\"", "w(p)+w(A)+w(B)+w(q)+0.5", "max(h(p),h(A))+max(h(q),h(B))+0.125", "\"右+右\"", "F(A●)→N∧, A○→N∨"},
    {166, "J2(A◎,B○) ∧ M(A○,F(B◎)) ∧ M(F(A●),B●)", "p = e(N(A●)), q = e(N(B◎))", "A \"○ф\" N(A●) \"ф\" F(B◎) \"ф\" B \"●\"", "max(w(A),w(q))+max(w(p),w(B))+0.5", "max(h(p),h(A))+h(q)+h(B)", "\"左+左\"", "A○→N∧, F(A●)→N∨"},
    {167, "J2(A◎,B●) ∧ M(A○,F(B◎)) ∧ M(F(A●),B○)", "p = e(N(A●)), q = e(N(B◎))", "A \"○ф\" N(A●) \"ф\" F(B◎) \"ф\" B \"○\"", "max(w(A),w(q))+max(w(p),w(B))+0.5", "max(h(p),h(A))+h(q)+h(B)", "\"左+右\"", "A○→N∧, F(A●)→N∨"},
    {168, "J2(A◎,B○) ∧ M(A●,F(B◎)) ∧ M(F(A○),B●)", "p = e(N(A○)), q = e(N(B◎))", "A \"●ф\" N(A○) \"ф\" F(B◎) \"ф\" B \"●\"", "max(w(A),w(q))+max(w(p),w(B))+0.5", "max(h(p),h(A))+h(q)+h(B)", "\"右+左\"", "A●→N∧, F(A○)→N∨"},
    {169, "J2(A◎,B●) ∧ M(A●,F(B◎)) ∧ M(F(A○),B○)", "p = e(N(A○)), q = e(N(B◎))", "A \"●ф\" N(A○) \"ф\" F(B◎) \"ф\" B \"○\"", "max(w(A),w(q))+max(w(p),w(B))+0.5", "max(h(p),h(A))+h(q)+h(B)", "\"右+右\"", "A●→N∧, F(A○)→N∨"},
    {170, "J2(A◎,B○) ∧ J(A○,B◎) ∧ M(F(A●),F(B●))", "p = e(N(A●)), q = e(N(B●))", "A \"○х\" N(A●) \"х\" N(B●) \"х\" B \"●\"", "w(A)+max(w(p),w(B)+w(q))+0.5", "max(h(A),h(p))+max(h(B),h(q))+0.125", "\"左+左\"", "A○→N∧, F(A●)→N∨"},
    {171, "J2(A◎,B●) ∧ J(A○,B◎) ∧ M(F(A●),F(B○))", "p = e(N(A●)), q = e(N(B○))", "A \"○х\" N(A●) \"х\" N(B○) \"х\" B \"○\"", "w(A)+max(w(p),w(B)+w(q))+0.5", "max(h(A),h(p))+max(h(B),h(q))+0.125", "\"左+右\"", "A○→N∧, F(A●)→N∨"},
    {172, "J2(A◎,B○) ∧ J(A●,B◎) ∧ M(F(A○),F(B●))", "p = e(N(A○)), q = e(N(B●))", "A \"●х\" N(A○) \"х\" N(B●) \"х\" B \"●\"", "w(A)+max(w(p),w(B)+w(q))+0.5", "max(h(A),h(p))+max(h(B),h(q))+0.125", "\"右+左\"", "A●→N∧, F(A○)→N∨"},
    {173, "J2(A◎,B●) ∧ J(A●,B◎) ∧ M(F(A○),F(B○))", "p = e(N(A○)), q = e(N(B○))", "A \"●х\" N(A○) \"х\" N(B○) \"х\" B \"○\"", "w(A)+max(w(p),w(B)+w(q))+0.5", "max(h(A),h(p))+max(h(B),h(q))+0.125", "\"右+右\"", "A●→N∧, F(A○)→N∨"},
    {174, "J2(A◎,B○) ∧ M(A○,F(B◎)) ∧ M(A●,F(B●))", "p = e(N(B◎)), q = e(N(B●))", "A \"○ц\" F(B◎) \"ц\" N(B●) \"ц\" B \"●\"", "max(w(A),w(p))+w(B)+w(q)+0.5", "h(A)+h(p)+max(h(B),h(q))", "\"左+左\"", "A○→N∧, A●→N∨"},
    {175, "J2(A◎,B●) ∧ M(A○,F(B◎)) ∧ M(A●,F(B○))", "p = e(N(B◎)), q = e(N(B○))", "A \"○ц\" F(B◎) \"ц\" N(B○) \"ц\" B \"○\"", "max(w(A),w(p))+w(B)+w(q)+0.5", "h(A)+h(p)+max(h(B),h(q))", "\"左+右\"", "A○→N∧, A●→N∨"},
    {176, "J2(A◎,B○) ∧ M(A●,F(B◎)) ∧ M(A○,F(B●))", "p = e(N(B◎)), q = e(N(B●))", "A \"●ц\" F(B◎) \"ц\" N(B●) \"ц\" B \"●\"", "max(w(A),w(p))+w(B)+w(q)+0.5", "h(A)+h(p)+max(h(B),h(q))", "\"右+左\"", "A●→N∧, A○→N∨"},
    {177, "J2(A◎,B●) ∧ M(A●,F(B◎)) ∧ M(A○,F(B○))", "p = e(N(B◎)), q = e(N(B○))", "A \"●ц\" F(B◎) \"ц\" N(B○) \"ц\" B \"○\"", "max(w(A),w(p))+w(B)+w(q)+0.5", "h(A)+h(p)+max(h(B),h(q))", "\"右+右\"", "A●→N∧, A○→N∨"},
    {178, "J2(A◎,B○) ∧ M(F(A○),F(B◎)) ∧ M(F(A●),B●)", "p = e(N(A○)), q = e(N(A●)), r = e(N(B◎))", "A \"○ч\" F(A○) \"ч\" N(A●) \"ч\" F(B◎) \"ч\" B \"●\"", "max(w(p)+w(A),w(r))+max(w(B),w(q))+0.5", "max(h(A),h(p),h(q))+h(r)+h(B)", "\"左+左\"", "F(A○)→N∧, F(A●)→N∨"},
    {179, "J2(A◎,B●) ∧ M(F(A○),F(B◎)) ∧ M(F(A●),B○)", "p = e(N(A○)), q = e(N(A●)), r = e(N(B◎))", "A \"○ч\" F(A○) \"ч\" N(A●) \"ч\" F(B◎) \"ч\" B \"○\"", "max(w(p)+w(A),w(r))+max(w(B),w(q))+0.5", "max(h(A),h(p),h(q))+h(r)+h(B)", "\"左+右\"", "F(A○)→N∧, F(A●)→N∨"},
    {180, "J2(A◎,B○) ∧ M(F(A●),F(B◎)) ∧ M(F(A○),B●)", "p = e(N(A●)), q = e(N(A○)), r = e(N(B◎))", "A \"●ч\" F(A●) \"ч\" N(A○) \"ч\" F(B◎) \"ч\" B \"●\"", "max(w(p)+w(A),w(r))+max(w(B),w(q))+0.5", "max(h(A),h(q),h(p))+h(r)+h(B)", "\"右+左\"", "F(A●)→N∧, F(A○)→N∨"},
    {181, "J2(A◎,B●) ∧ M(F(A●),F(B◎)) ∧ M(F(A○),B○)", "p = e(N(A●)), q = e(N(A○)), r = e(N(B◎))", "A \"●ч\" F(A●) \"ч\" N(A○) \"ч\" F(B◎) \"ч\" B \"○\"", "max(w(p)+w(A),w(r))+max(w(B),w(q))+0.5", "max(h(A),h(q),h(p))+h(r)+h(B)", "\"右+右\"", "F(A●)→N∧, F(A○)→N∨"},
};
// Row total of kPairRows146, a literal that must stay equal to the entries above: rows 146 to 181
// give 181 - 146 + 1 = 36. extern gives this const external linkage, as it does the array. Every
// test opens with J2(A◎,B○) in even rows or J2(A◎,B●) in odd rows, so rows come in pairs that
// differ in that cell and in B's terminal in the composition. Rows 146 to 153 take one part p,
// rows 154 to 177 take p and q, and rows 178 to 181 take p, q and r. Several ends cells name a far
// end F(...) rather than a terminal of A or B.
extern const int kPairRows146Count = 36;
// clang-format on
