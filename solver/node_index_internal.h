// Helpers on names that the files of the index share (node_index.cpp and the files of its
// passes, kept attempts and potentials); not for use outside them.
#pragma once

#include <string>

namespace node_index {
// N of an element named "拟组件" + N: INT_MAX where the digits name a number above any
// counter (ten or more of them), 0 for every other name.
int PseudoNumber(const std::string& name);

// Whether a composition gives the name back whole: not empty, and none of the glyphs a
// composition is split or stripped at stands in it (ContainsText of each, in one walk).
bool PlainName(const std::string& name);
}  // namespace node_index
