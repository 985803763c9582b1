// Element sizes in layout units, from the parts' sizes w[k] and h[k]: one rule per glyph,
// first written by a script that is not kept and kept by hand now, from what each family
// says of its record, so that the tests compare the sizes the pass records with an
// account of their own.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace pair_sizes {

// Returns the largest of the listed sizes, for parts that share a row or a column; std::max of an
// initializer list needs at least one value, and every rule below passes two or more.
inline double Max(std::initializer_list<double> v) { return std::max(v); }

// One rule per glyph: the glyph's text and two functions that give the element's width and height
// in layout units. SizeInUnits looks a glyph up by text, and the first matching row wins.
struct SizeRule {
    const char* glyph;
    // Both arrays are indexed by part number from 1, so index 0 is never read. The caller's arrays
    // hold eight entries, which allows part numbers up to 7; "┘" and "┓" read index 7. Example for
    // "ㄊ" with every part 1 x 1: width 1 + 1 + 0.5 = 2.5.
    double (*width)(const double* w, const double* h);
    // Each lambda reads only one of the two arrays and casts the other to void to avoid an
    // unused-parameter warning; a lambda with no captures converts to this function pointer.
    // Example for "ㄊ" at unit sizes: Max(1, 1) + 0.25 = 1.25.
    double (*height)(const double* w, const double* h);
};

// SizeInUnits searches these rows before the formulas it derives from the family tables, so a
// glyph listed here takes its size only from this rule. Sizes that sit side by side are summed,
// and sizes that share a band take their Max. For "ㄖ" with w[2] = 3 and every other part 1 x 1:
// width 3 + Max(1, 1) + 0.75 = 4.75, height Max(1, 1) + 1 + 0.25 = 2.25. Being an inline variable,
// the table has a single definition in every translation unit that includes it.
inline const SizeRule kSizeRules[] = {
    {"ㄊ", [](const double* w, const double* h) { (void)h; return w[1] + w[2] + 0.5; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[2]}) + 0.25; }},
    {"ㄍ", [](const double* w, const double* h) { (void)h; return w[2] + w[1] + w[3] + 0.5; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[2], h[3]}) + 0.25; }},
    {"ㄒ", [](const double* w, const double* h) { (void)h; return w[2] + Max({w[1], w[3]}) + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[2] + h[1] + h[3] + 0.125; }},
    {"ㄖ", [](const double* w, const double* h) { (void)h; return w[2] + Max({w[1], w[3]}) + 0.75; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[2]}) + h[3] + 0.25; }},
    {"ㄙ", [](const double* w, const double* h) { (void)h; return w[2] + Max({w[1], w[4]}) + w[3] + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[2] + Max({h[1], h[3]}) + h[4] + 0.125; }},
    {"ㄩ", [](const double* w, const double* h) { (void)h; return Max({w[2], w[3]}) + Max({w[1], w[4]}) + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[2] + h[1] + h[4] + h[3]; }},
    {"ㄝ", [](const double* w, const double* h) { (void)h; return w[2] + Max({w[1], w[4]}) + w[3] + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[2] + h[1] + Max({h[3], h[4]}) + 0.125; }},
    {"ㄡ", [](const double* w, const double* h) { (void)h; return Max({w[2], w[3]}) + Max({w[1], w[4]}) + 0.75; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[2]}) + Max({h[3], h[4]}) + 0.25; }},
    {"ㄥ", [](const double* w, const double* h) { (void)h; return Max({w[2], w[4]}) + Max({w[1], w[5]}) + w[3] + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[2] + Max({h[1], h[3]}) + h[5] + h[4]; }},
    {"φ", [](const double* w, const double* h) { (void)h; return w[2] + Max({w[1], w[5]}) + Max({w[3], w[4]}) + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[2] + Max({h[1], h[3]}) + Max({h[4], h[5]}) + 0.125; }},
    {"ψ", [](const double* w, const double* h) { (void)h; return Max({w[2], w[4]}) + Max({w[1], w[6]}) + Max({w[3], w[5]}) + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[2] + Max({h[1], h[3]}) + Max({h[5], h[6]}) + h[4]; }},
    {"ω", [](const double* w, const double* h) { (void)h; return Max({w[1], w[2]}) + w[3] + 0.75; },
     [](const double* w, const double* h) { (void)w; return h[1] + Max({h[2], h[3]}) + 0.25; }},
    {"└", [](const double* w, const double* h) { (void)h; return w[3] + w[2] + Max({w[1], w[4]}) + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[3] + h[1] + Max({h[2], h[4]}) + 0.125; }},
    {"┌", [](const double* w, const double* h) { (void)h; return w[3] + w[2] + Max({w[1], w[4]}) + 0.75; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[3]}) + Max({h[2], h[4]}) + 0.25; }},
    {"┕", [](const double* w, const double* h) { (void)h; return w[3] + w[2] + Max({w[1], w[5]}) + w[4] + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[3] + Max({h[1], h[4]}) + Max({h[2], h[5]}) + 0.125; }},
    {"┍", [](const double* w, const double* h) { (void)h; return Max({w[3], w[4]}) + w[2] + Max({w[1], w[5]}) + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[3] + h[1] + Max({h[2], h[5]}) + h[4]; }},
    {"┖", [](const double* w, const double* h) { (void)h; return w[3] + w[2] + Max({w[1], w[5]}) + w[4] + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[3] + h[1] + Max({h[2], h[4], h[5]}) + 0.125; }},
    {"┎", [](const double* w, const double* h) { (void)h; return w[2] + Max({w[3], w[4]}) + Max({w[1], w[5]}) + 0.75; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[3]}) + Max({h[2], h[4], h[5]}) + 0.25; }},
    {"┗", [](const double* w, const double* h) { (void)h; return Max({w[3], w[5]}) + Max({w[1], w[6]}) + w[4] + w[2] + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[3] + Max({h[1], h[4]}) + Max({h[2], h[6]}) + h[5]; }},
    {"┏", [](const double* w, const double* h) { (void)h; return w[3] + Max({w[1], w[6]}) + Max({w[4], w[5]}) + w[2] + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[3] + Max({h[1], h[4]}) + Max({h[2], h[5], h[6]}) + 0.125; }},
    {"┘", [](const double* w, const double* h) { (void)h; return Max({w[3], w[5]}) + Max({w[1], w[7]}) + Max({w[4], w[6]}) + w[2] + 0.5; },
     [](const double* w, const double* h) { (void)w; return h[3] + Max({h[1], h[4]}) + Max({h[2], h[6], h[7]}) + h[5]; }},
    {"┐", [](const double* w, const double* h) { (void)h; return Max({w[1], w[2], w[3]}) + 1.0; },
     [](const double* w, const double* h) { (void)w; return h[1] + h[2] + h[3] + 0.25; }},
    {"┙", [](const double* w, const double* h) { (void)h; return w[3] + Max({w[1], w[2], w[4]}) + 1.0; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[3]}) + h[2] + h[4] + 0.25; }},
    {"┑", [](const double* w, const double* h) { (void)h; return w[3] + Max({w[1], w[2], w[5]}) + w[4] + 1.0; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[3], h[4]}) + h[2] + h[5] + 0.25; }},
    {"┛", [](const double* w, const double* h) { (void)h; return Max({w[3], w[5]}) + Max({w[1], w[2], w[6]}) + w[4] + 1; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[3], h[4]}) + h[2] + Max({h[5], h[6]}) + 0.25; }},
    {"┓", [](const double* w, const double* h) { (void)h; return Max({w[3], w[5]}) + Max({w[1], w[2], w[7]}) + Max({w[4], w[6]}) + 1; },
     [](const double* w, const double* h) { (void)w; return Max({h[1], h[3], h[4]}) + h[2] + Max({h[5], h[6], h[7]}) + 0.25; }},
};

}  // namespace pair_sizes
