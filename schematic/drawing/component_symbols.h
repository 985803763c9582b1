// Circuit symbols of the components on the schematic canvas "电路图画板".
#pragma once

#include <string>

// Draws the symbol of the component named by `terminal` (name + 2-byte suffix) centred at
// (x, y): its leads end at x - 15 and x + 15 on the line y, the name stands above it. The
// suffix names the terminal at the left end and so places the polarity signs; for a
// rheostat wired by all three terminals variant 1 brings the slider arrow from below.
// Leaves pen and text black and the pen width at 0 (3, or 2 for four dry cells, after a
// power source).
void DrawComponentSymbol(const std::string& terminal, int x, int y, int variant);

// "右" for "左", "左" for "右", the empty text for anything else.
std::string FlipSide(const std::string& side);
