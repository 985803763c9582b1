// Rows 34 to 67 of the rheostat-pair catalogue, in their order of testing.
// These rows are the source: the script that first wrote them is not kept. They stay as
// first written; a cell found wrong is corrected in pair_corrections.cpp, which names the
// cell and the text it replaces, so that each correction is reviewed on its own.
// Review a change row by row, and run the catalogue tests (tests/schematic/rheostat_pair).
// Columns: number, test, parts, composition, width, height, tag, ends.
#include "schematic/rheostat_pair/pair_catalogue.h"

// clang-format off
extern const PairCatalogueRow kPairRows034[] = {
    {34, "J2(A◎,B○) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B●)", "p = e(N(A○))", "B \"◎ο\" N(B●) \"ο\" A \"●\"", "w(A)+w(B)+w(p)+0.75", "max(h(A),h(p))+h(B)+0.125", "\"右+左\"", "B◎→N∧, A●→N∨"},
    {35, "J2(A◎,B○) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B◎)", "p = e(N(A○))", "A \"●ξ\" N(A○) \"ξ\" B \"●\"", "w(A)+w(B)+w(p)+0.5", "max(h(A),h(p))+h(B)", "\"右+左\"", "A●→N∧, B●→N∨"},
    {36, "J2(A◎,B○) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B●)", "p = e(N(A●))", "B \"◎ο\" N(B●) \"ο\" A \"○\"", "w(A)+w(B)+w(p)+0.75", "max(h(A),h(p))+h(B)+0.125", "\"右+右\"", "B◎→N∧, A○→N∨"},
    {37, "J2(A◎,B○) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B◎)", "p = e(N(A●))", "A \"○ξ\" N(A●) \"ξ\" B \"●\"", "w(A)+w(B)+w(p)+0.5", "max(h(A),h(p))+h(B)", "\"左+左\"", "A○→N∧, B●→N∨"},
    {38, "J2(A◎,B●) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B○)", "p = e(N(A○))", "B \"◎ο\" N(B○) \"ο\" A \"●\"", "w(A)+w(B)+w(p)+0.75", "max(h(A),h(p))+h(B)+0.125", "\"左+左\"", "B◎→N∧, A●→N∨"},
    {39, "J2(A◎,B●) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B◎)", "p = e(N(A○))", "A \"●ξ\" N(A○) \"ξ\" B \"○\"", "w(A)+w(B)+w(p)+0.5", "max(h(A),h(p))+h(B)", "\"右+右\"", "A●→N∧, B○→N∨"},
    {40, "J2(A◎,B●) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B○)", "p = e(N(A●))", "B \"◎ο\" N(B○) \"ο\" A \"○\"", "w(A)+w(B)+w(p)+0.75", "max(h(A),h(p))+h(B)+0.125", "\"左+右\"", "B◎→N∧, A○→N∨"},
    {41, "J2(A◎,B●) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B◎)", "p = e(N(A●))", "A \"○ξ\" N(A●) \"ξ\" B \"○\"", "w(A)+w(B)+w(p)+0.5", "max(h(A),h(p))+h(B)", "\"左+右\"", "A○→N∧, B○→N∨"},
    {42, "J2(A○,B◎) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B●)", "p = e(N(A●))", "A \"◎ο\" N(A●) \"ο\" B \"○\"", "w(A)+w(B)+w(p)+0.75", "max(h(B),h(p))+h(A)+0.125", "\"右+右\"", "A◎→N∧, B○→N∨"},
    {43, "J2(A○,B◎) ∧ N(A●) ≠ \"\" ∧ N(A●) = F(B○)", "p = e(N(A●))", "A \"◎ο\" N(A●) \"ο\" B \"●\"", "w(A)+w(B)+w(p)+0.75", "max(h(B),h(p))+h(A)+0.125", "\"右+左\"", "A◎→N∧, B●→N∨"},
    {44, "J2(A○,B◎) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B●)", "p = e(N(A◎))", "B \"○ξ\" N(B●) \"ξ\" A \"●\"", "w(A)+w(B)+w(p)+0.5", "max(h(B),h(p))+h(A)", "\"左+左\"", "B○→N∧, A●→N∨"},
    {45, "J2(A○,B◎) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B○)", "p = e(N(A◎))", "B \"●ξ\" N(B○) \"ξ\" A \"●\"", "w(A)+w(B)+w(p)+0.5", "max(h(B),h(p))+h(A)", "\"右+左\"", "B●→N∧, A●→N∨"},
    {46, "J2(A●,B◎) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B●)", "p = e(N(A○))", "A \"◎ο\" N(A○) \"ο\" B \"○\"", "w(A)+w(B)+w(p)+0.75", "max(h(B),h(p))+h(A)+0.125", "\"左+右\"", "A◎→N∧, B○→N∨"},
    {47, "J2(A●,B◎) ∧ N(A○) ≠ \"\" ∧ N(A○) = F(B○)", "p = e(N(A○))", "A \"◎ο\" N(A○) \"ο\" B \"●\"", "w(A)+w(B)+w(p)+0.75", "max(h(B),h(p))+h(A)+0.125", "\"左+左\"", "A◎→N∧, B●→N∨"},
    {48, "J2(A●,B◎) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B●)", "p = e(N(A◎))", "B \"○ξ\" N(B●) \"ξ\" A \"○\"", "w(A)+w(B)+w(p)+0.5", "max(h(B),h(p))+h(A)", "\"左+右\"", "B○→N∧, A○→N∨"},
    {49, "J2(A●,B◎) ∧ N(A◎) ≠ \"\" ∧ N(A◎) = F(B○)", "p = e(N(A◎))", "B \"●ξ\" N(B○) \"ξ\" A \"○\"", "w(A)+w(B)+w(p)+0.5", "max(h(B),h(p))+h(A)", "\"右+右\"", "B●→N∧, A○→N∨"},
    {50, "N(A◎) ≠ \"\" ∧ N(A○) ≠ \"\" ∧ F(A◎) = N(B◎) ∧ F(A○) = N(B○)", "p = e(N(A◎)), q = e(N(A○))", "A \"●σ\" N(A◎) \"σ\" N(A○) \"σ\" B \"●\"", "w(A)+w(B)+max(w(p),w(q))+0.5", "max(h(A),h(B),h(q))+h(p)", "\"右+左\"", "A●→N∧, B●→N∨"},
    {51, "N(A◎) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A◎) = N(B◎) ∧ F(A●) = N(B●)", "p = e(N(A◎)), q = e(N(A●))", "A \"○σ\" N(A◎) \"σ\" N(A●) \"σ\" B \"○\"", "w(A)+w(B)+max(w(p),w(q))+0.5", "max(h(A),h(B),h(q))+h(p)", "\"左+右\"", "A○→N∧, B○→N∨"},
    {52, "N(A◎) ≠ \"\" ∧ N(A○) ≠ \"\" ∧ F(A◎) = N(B◎) ∧ F(A○) = N(B●)", "p = e(N(A◎)), q = e(N(A○))", "A \"●σ\" N(A◎) \"σ\" N(A○) \"σ\" B \"○\"", "w(A)+w(B)+max(w(p),w(q))+0.5", "max(h(A),h(B),h(q))+h(p)", "\"右+右\"", "A●→N∧, B○→N∨"},
    {53, "N(A◎) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A◎) = N(B◎) ∧ F(A●) = N(B○)", "p = e(N(A◎)), q = e(N(A●))", "A \"○σ\" N(A◎) \"σ\" N(A●) \"σ\" B \"●\"", "w(A)+w(B)+max(w(p),w(q))+0.5", "max(h(A),h(B),h(q))+h(p)", "\"左+左\"", "A○→N∧, B●→N∨"},
    {54, "N(A◎) ≠ \"\" ∧ N(A○) ≠ \"\" ∧ F(A◎) = N(B○) ∧ F(A○) = N(B◎)", "p = e(N(A○)), q = e(N(A◎))", "A \"●τ\" N(A○) \"τ\" N(A◎) \"τ\" B \"●\"", "w(A)+w(B)+max(w(p),w(q))+0.5", "max(h(A),h(p))+max(h(B),h(q))", "\"右+左\"", "A●→N∧, B●→N∨"},
    {55, "N(A◎) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A◎) = N(B○) ∧ F(A●) = N(B◎)", "p = e(N(A●)), q = e(N(A◎))", "A \"○τ\" N(A●) \"τ\" N(A◎) \"τ\" B \"●\"", "w(A)+w(B)+max(w(p),w(q))+0.5", "max(h(A),h(p))+max(h(B),h(q))", "\"左+左\"", "A○→N∧, B●→N∨"},
    {56, "N(A◎) ≠ \"\" ∧ N(A○) ≠ \"\" ∧ F(A◎) = N(B●) ∧ F(A○) = N(B◎)", "p = e(N(A○)), q = e(N(A◎))", "A \"●τ\" N(A○) \"τ\" N(A◎) \"τ\" B \"○\"", "w(A)+w(B)+max(w(p),w(q))+0.5", "max(h(A),h(p))+max(h(B),h(q))", "\"右+右\"", "A●→N∧, B○→N∨"},
    {57, "N(A◎) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A◎) = N(B●) ∧ F(A●) = N(B◎)", "p = e(N(A●)), q = e(N(A◎))", "A \"○τ\" N(A●) \"τ\" N(A◎) \"τ\" B \"○\"", "w(A)+w(B)+max(w(p),w(q))+0.5", "max(h(A),h(p))+max(h(B),h(q))", "\"左+右\"", "A○→N∧, B○→N∨"},
    {58, "N(A○) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A○) = N(B○) ∧ F(A●) = N(B●)", "p = e(N(A●)), q = e(N(A○))", "A \"◎ρ\" N(A●) \"ρ\" N(A○) \"ρ\" B \"◎\"", "max(w(A)+w(B)+w(p),w(q))+1", "max(h(A),h(B),h(p))+h(q)+0.125", "\"左+右\"", "A◎→N∧, B◎→N∨"},
    {59, "N(A○) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A○) = N(B●) ∧ F(A●) = N(B○)", "p = e(N(A●)), q = e(N(A○))", "A \"◎ρ\" N(A●) \"ρ\" N(A○) \"ρ\" B \"◎\"", "max(w(A)+w(B)+w(p),w(q))+1", "max(h(A),h(B),h(p))+h(q)+0.125", "\"左+左\"", "A◎→N∧, B◎→N∨"},
    {60, "N(A○) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A○) = N(B◎) ∧ F(A●) = N(B●)", "p = e(N(A○)), q = e(N(A●))", "A \"◎υ\" N(A○) \"υ\" N(A●) \"υ\" B \"○\"", "max(w(A)+w(p),w(q))+w(B)+0.75", "max(h(A),h(p))+max(h(q),h(B))+0.125", "\"右+右\"", "A◎→N∧, B○→N∨"},
    {61, "N(A○) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A○) = N(B◎) ∧ F(A●) = N(B○)", "p = e(N(A○)), q = e(N(A●))", "A \"◎υ\" N(A○) \"υ\" N(A●) \"υ\" B \"●\"", "max(w(A)+w(p),w(q))+w(B)+0.75", "max(h(A),h(p))+max(h(q),h(B))+0.125", "\"右+左\"", "A◎→N∧, B●→N∨"},
    {62, "N(A○) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A○) = N(B●) ∧ F(A●) = N(B◎)", "p = e(N(A●)), q = e(N(A○))", "A \"◎υ\" N(A●) \"υ\" N(A○) \"υ\" B \"○\"", "max(w(A)+w(p),w(q))+w(B)+0.75", "max(h(A),h(p))+max(h(q),h(B))+0.125", "\"左+右\"", "A◎→N∧, B○→N∨"},
    {63, "N(A○) ≠ \"\" ∧ N(A●) ≠ \"\" ∧ F(A○) = N(B○) ∧ F(A●) = N(B◎)", "p = e(N(A●)), q = e(N(A○))", "A \"◎υ\" N(A●) \"υ\" N(A○) \"υ\" B \"●\"", "max(w(A)+w(p),w(q))+w(B)+0.75", "max(h(A),h(p))+max(h(q),h(B))+0.125", "\"左+左\"", "A◎→N∧, B●→N∨"},
    {64, "N(B○) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ F(B○) = N(A◎) ∧ F(B●) = N(A●)", "p = e(N(B○)), q = e(N(B●))", "B \"◎υ\" N(B○) \"υ\" N(B●) \"υ\" A \"○\"", "max(w(B)+w(p),w(q))+w(A)+0.75", "max(h(B),h(p))+max(h(q),h(A))+0.125", "\"右+右\"", "B◎→N∧, A○→N∨"},
    {65, "N(B○) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ F(B○) = N(A◎) ∧ F(B●) = N(A○)", "p = e(N(B○)), q = e(N(B●))", "B \"◎υ\" N(B○) \"υ\" N(B●) \"υ\" A \"●\"", "max(w(B)+w(p),w(q))+w(A)+0.75", "max(h(B),h(p))+max(h(q),h(A))+0.125", "\"右+左\"", "B◎→N∧, A●→N∨"},
    {66, "N(B○) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ F(B○) = N(A●) ∧ F(B●) = N(A◎)", "p = e(N(B●)), q = e(N(B○))", "B \"◎υ\" N(B●) \"υ\" N(B○) \"υ\" A \"○\"", "max(w(B)+w(p),w(q))+w(A)+0.75", "max(h(B),h(p))+max(h(q),h(A))+0.125", "\"左+右\"", "B◎→N∧, A○→N∨"},
    {67, "N(B○) ≠ \"\" ∧ N(B●) ≠ \"\" ∧ F(B○) = N(A○) ∧ F(B●) = N(A◎)", "p = e(N(B●)), q = e(N(B○))", "B \"◎υ\" N(B●) \"υ\" N(B○) \"υ\" A \"●\"", "max(w(B)+w(p),w(q))+w(A)+0.75", "max(h(B),h(p))+max(h(q),h(A))+0.125", "\"左+左\"", "B◎→N∧, A●→N∨"},
};
// Row total of kPairRows034. It is a literal kept by hand and must match the entries above: rows
// 34 to 67 give 67 - 34 + 1 = 34. As with the array, extern gives this const external linkage so
// other files can read it. Rows 34 to 49 each open with J2 between one terminal of A and one of B,
// and take one part p. Rows 50 to 67 take two parts, p and q. Rows 50 to 63 test N and F at A's
// terminals, while rows 64 to 67 test them at B's and put B first in the composition.
extern const int kPairRows034Count = 34;
// clang-format on
