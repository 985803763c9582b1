// Corrections applied to the rows of the rheostat-pair catalogue as first written (by a
// script that is not kept). Each entry names the row, the cell, the text it replaces and
// the text that holds; the table is read only after these changes.
#include "schematic/rheostat_pair/pair_catalogue.h"

// clang-format off
extern const PairCorrection kPairCorrections[] = {
    // Glyph ν draws A and B side by side below p, so its box is as high as p plus the
    // taller of A and B. The rows as first written took the widths of A and B, so a tall part
    // spilled out of the box into its neighbours.
    {18, kColumnHeight, "max(w(A),w(B))+h(p)", "max(h(A),h(B))+h(p)"},
    {22, kColumnHeight, "max(w(A),w(B))+h(p)", "max(h(A),h(B))+h(p)"},
    {26, kColumnHeight, "max(w(A),w(B))+h(p)", "max(h(A),h(B))+h(p)"},
    {30, kColumnHeight, "max(w(A),w(B))+h(p)", "max(h(A),h(B))+h(p)"},
    // Glyph κ: the tags of the two wirings were exchanged, so the layout joined B's slider
    // to the wrong coil end of A. B◎ at A○ ((a)) is drawn "右+右", B◎ at A● ((b)) "左+右",
    // as in rows 11 to 13.
    {10, kColumnTag, "(a) \"左+右\" (b) \"右+右\"", "(a) \"右+右\" (b) \"左+右\""},
};
extern const int kPairCorrectionCount =
    static_cast<int>(sizeof(kPairCorrections) / sizeof(kPairCorrections[0]));
// clang-format on
