// The members of the join family of rheostat-pair layouts (coils in series, joined and
// linked coil ends, sliders as terminals, joined and crossed sliders): which part stands
// in which place and in which order the parts are drawn. Data only. These rows are the
// source (the script that first wrote them is not kept): review a change row by row
// against the member's layout, and run the join layout tests, which draw every member in
// both forms and compare the circuit drawn with what its glyph means.
#pragma once

#include <cstdint>

namespace pair_tables {

// A row: A and B in one row, each slider led to the far terminal; neighbours Nl, Nm,
// Nr in the row, Nt above the A group, Nb below the B group. 0: a direct join.
struct SeriesMember {
    const char* glyph;
    int8_t parts, a, b, nl, nm, nr, nt, nb;
    int8_t orderUp[7], orderDown[7];  // children in drawing order, 0-terminated
};
inline constexpr SeriesMember kSeriesMembers[] = {
    {"ㄊ", 2, 1, 2, 0, 0, 0, 0, 0, {1, 2}, {2, 1}},
    {"ㄍ", 3, 1, 3, 2, 0, 0, 0, 0, {2, 1, 3}, {3, 1, 2}},
    {"ㄐ", 3, 1, 3, 0, 0, 0, 0, 2, {1, 3, 2}, {3, 2, 1}},
    {"ㄔ", 4, 1, 4, 2, 0, 0, 0, 3, {2, 1, 4, 3}, {4, 3, 1, 2}},
    {"ㄗ", 4, 1, 4, 2, 0, 0, 3, 0, {3, 2, 1, 4}, {4, 1, 2, 3}},
    {"ㄧ", 4, 1, 4, 2, 0, 3, 0, 0, {2, 1, 4, 3}, {3, 4, 1, 2}},
    {"ㄛ", 4, 1, 4, 0, 0, 0, 3, 2, {3, 1, 4, 2}, {4, 2, 3, 1}},
    {"ㄣ", 5, 1, 5, 2, 0, 0, 4, 3, {4, 2, 1, 5, 3}, {5, 3, 4, 1, 2}},
    {"ㄇ", 5, 1, 5, 2, 0, 4, 0, 3, {2, 1, 5, 4, 3}, {4, 5, 3, 1, 2}},
    {"ㄋ", 6, 1, 6, 2, 0, 5, 4, 3, {4, 2, 1, 6, 5, 3}, {5, 6, 3, 4, 1, 2}},
    {"ㄕ", 4, 1, 4, 3, 2, 0, 0, 0, {3, 1, 2, 4}, {4, 2, 1, 3}},
    {"ㄘ", 4, 1, 4, 0, 2, 0, 0, 3, {1, 2, 4, 3}, {4, 2, 3, 1}},
    {"ㄨ", 5, 1, 5, 3, 2, 0, 0, 4, {3, 1, 2, 5, 4}, {5, 2, 4, 1, 3}},
    {"ㄜ", 5, 1, 5, 3, 2, 0, 4, 0, {4, 3, 1, 2, 5}, {5, 2, 1, 3, 4}},
    {"ㄠ", 5, 1, 5, 3, 2, 4, 0, 0, {3, 1, 2, 5, 4}, {4, 5, 2, 1, 3}},
    {"ㄤ", 5, 1, 5, 0, 2, 0, 4, 3, {4, 1, 2, 5, 3}, {5, 2, 3, 4, 1}},
    {"ㄈ", 6, 1, 6, 3, 2, 0, 5, 4, {5, 3, 1, 2, 6, 4}, {6, 2, 4, 5, 1, 3}},
    {"ㄌ", 6, 1, 6, 3, 2, 5, 0, 4, {3, 1, 2, 6, 5, 4}, {5, 6, 2, 4, 1, 3}},
    {"ㄏ", 7, 1, 7, 3, 2, 6, 5, 4, {5, 3, 1, 2, 7, 6, 4}, {6, 7, 2, 4, 5, 1, 3}},
};

// Columns: A above B, slider-side elements at the left (top: at A's slider, bottom: at
// B's slider), the link element in B's row, coil-side elements at the right of A's row
// (coilA) and of B's row (coilB). 0: not present.
struct ColumnMember {
    const char* glyph;
    int8_t parts, top, bottom, link, coilA, coilB;
    int8_t orderUp[7], orderDown[7];
};
inline constexpr ColumnMember kColumnMembers[] = {
    {"ㄒ", 3, 2, 0, 0, 0, 0, {2, 1, 3}, {1, 3, 2}},
    {"ㄖ", 3, 0, 0, 0, 2, 0, {1, 2, 3}, {2, 1, 3}},
    {"ㄙ", 4, 2, 0, 0, 3, 0, {2, 1, 3, 4}, {3, 1, 4, 2}},
    {"ㄩ", 4, 2, 3, 0, 0, 0, {2, 3, 1, 4}, {1, 4, 2, 3}},
    {"ㄝ", 4, 2, 0, 0, 0, 3, {2, 1, 4, 3}, {3, 4, 1, 2}},
    {"ㄡ", 4, 0, 0, 0, 2, 3, {1, 2, 4, 3}, {2, 3, 1, 4}},
    {"ㄥ", 5, 2, 4, 0, 3, 0, {2, 4, 1, 3, 5}, {3, 1, 5, 2, 4}},
    {"φ", 5, 2, 0, 0, 3, 4, {2, 1, 3, 5, 4}, {3, 4, 1, 5, 2}},
    {"ψ", 6, 2, 4, 0, 3, 5, {2, 4, 1, 3, 6, 5}, {3, 5, 1, 6, 2, 4}},
    {"ω", 3, 0, 0, 2, 0, 0, {1, 2, 3}, {1, 2, 3}},
    {"└", 4, 3, 0, 2, 0, 0, {3, 2, 1, 4}, {1, 4, 2, 3}},
    {"┌", 4, 0, 0, 2, 3, 0, {2, 1, 3, 4}, {3, 1, 4, 2}},
    {"┕", 5, 3, 0, 2, 4, 0, {3, 2, 1, 4, 5}, {4, 1, 5, 2, 3}},
    {"┍", 5, 3, 4, 2, 0, 0, {3, 4, 2, 1, 5}, {1, 5, 2, 3, 4}},
    {"┖", 5, 3, 0, 2, 0, 4, {3, 2, 1, 5, 4}, {4, 5, 2, 1, 3}},
    {"┎", 5, 0, 0, 2, 3, 4, {1, 3, 2, 5, 4}, {3, 4, 1, 5, 2}},
    {"┗", 6, 3, 5, 2, 4, 0, {3, 5, 1, 4, 2, 6}, {4, 1, 6, 2, 3, 5}},
    {"┏", 6, 3, 0, 2, 4, 5, {3, 1, 4, 2, 6, 5}, {4, 5, 1, 6, 2, 3}},
    {"┘", 7, 3, 5, 2, 4, 6, {3, 5, 1, 4, 2, 7, 6}, {4, 6, 1, 7, 2, 3, 5}},
};

// Sliders as terminals: A, the cross element and B in one column; elements at A's left
// and right coil ends (0: none).
struct SliderTerminalMember {
    const char* glyph;
    int8_t parts, left, right;
};
inline constexpr SliderTerminalMember kSliderTerminalMembers[] = {
    {"┐", 3, 0, 0},
    {"┙", 4, 3, 0},
    {"┑", 5, 3, 4},
};
// Sliders as terminals with elements at B's coil ends: the glyphs, by the number of parts.
struct BottomCornerMember {
    const char* glyph;
    int8_t parts;
};
inline constexpr BottomCornerMember kBottomCornerMembers[] = {
    {"┛", 6},
    {"┓", 7},
};

// From A's slider to B's coil end: A with L and Rt in row 1, P2 and Q in row 2, D and B
// in row 3. The lower ends of the node wire and of the row-3 wire in form ∧ and form ∨:
// 0 at m3, 1 at m3' (from the box's bottom), 2 no row-3 wire.
struct SliderToCoilMember {
    const char* glyph;
    int8_t parts, l, rt, d, q;
    int8_t orderUp[7], orderDown[7];
    int8_t nodeUp, rowUp, nodeDown, rowDown;
    bool stubsForOtherEntries;  // any other entry still draws the two leads
};
inline constexpr SliderToCoilMember kSliderToCoilMembers[] = {
    {"┤", 3, 0, 0, 0, 0, {1, 2, 3}, {3, 1, 2}, 0, 0, 0, 0, false},
    {"├", 4, 3, 0, 0, 0, {3, 1, 2, 4}, {4, 1, 3, 2}, 0, 0, 1, 0, false},
    {"┥", 4, 0, 3, 0, 0, {1, 3, 2, 4}, {4, 3, 1, 2}, 0, 0, 1, 0, false},
    {"┝", 4, 0, 0, 3, 0, {1, 2, 3, 4}, {4, 3, 1, 2}, 1, 2, 1, 2, false},
    {"┦", 4, 0, 0, 0, 3, {1, 2, 3, 4}, {4, 3, 1, 2}, 1, 0, 0, 0, false},
    {"┞", 5, 3, 4, 0, 0, {3, 1, 4, 2, 5}, {5, 4, 1, 3, 2}, 1, 0, 1, 0, false},
    {"┧", 5, 3, 0, 4, 0, {3, 1, 2, 4, 5}, {5, 4, 1, 3, 2}, 1, 2, 1, 2, false},
    {"┟", 5, 3, 0, 0, 4, {3, 1, 2, 4, 5}, {5, 4, 1, 3, 2}, 1, 0, 1, 0, false},
    {"┨", 5, 0, 3, 4, 0, {1, 3, 2, 4, 5}, {5, 4, 3, 1, 2}, 1, 2, 1, 2, false},
    {"┠", 5, 0, 3, 0, 4, {1, 3, 2, 4, 5}, {5, 4, 3, 1, 2}, 1, 0, 1, 0, false},
    {"┩", 5, 0, 0, 3, 4, {1, 2, 3, 4, 5}, {5, 3, 4, 1, 2}, 1, 1, 1, 1, false},
    {"┡", 6, 3, 4, 5, 0, {3, 1, 4, 2, 5, 6}, {6, 5, 4, 1, 3, 2}, 1, 2, 1, 2, false},
    {"┪", 6, 3, 4, 0, 5, {3, 1, 4, 2, 5, 6}, {6, 5, 4, 1, 3, 2}, 1, 1, 1, 1, false},
    {"┢", 6, 3, 0, 4, 5, {3, 1, 2, 5, 4, 6}, {6, 4, 5, 1, 3, 2}, 1, 0, 1, 1, true},
    {"┫", 6, 0, 3, 4, 5, {1, 3, 2, 5, 4, 6}, {6, 4, 5, 3, 1, 2}, 1, 0, 1, 1, true},
    {"┣", 7, 3, 4, 5, 6, {3, 1, 4, 2, 6, 5, 7}, {7, 5, 6, 4, 1, 3, 2}, 1, 1, 1, 1, true},
};

// Steps after the two stubs: a child (a part number) or a named wire or dot.
constexpr int8_t P(int k) { return static_cast<int8_t>(k); }

namespace joined {
enum : int8_t {
    kRiserL = -1,
    kRiserR = -2,
    kSliderA = -3,
    kSliderB = -4,
    kBridgeL = -5,
    kBridgeR = -6,
    kTop1 = -7,
    kTop2 = -8,
    kTop3 = -9,
    kBottomRail = -10,
    kDotT = -11,
    kDotB = -12,
};
}  // namespace joined
// Joined sliders: further elements lower-A, upper-A, upper-B, lower-B (0: none).
struct JoinedSliderMember {
    const char* glyph;
    int8_t parts, lowerA, upperA, upperB, lowerB;
    int8_t stepsUp[20], stepsDown[20];  // 0-terminated
};
inline constexpr JoinedSliderMember kJoinedSliderMembers[] = {
    {"┴", 3, 0, 0, 0, 0,
     {joined::kRiserL, joined::kRiserR, P(1), joined::kSliderA, P(3), joined::kSliderB, P(2), joined::kBridgeL, joined::kBridgeR, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(3), joined::kSliderB, P(1), joined::kSliderA, P(2), joined::kBridgeL, joined::kBridgeR, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB}},
    {"┬", 4, 3, 0, 0, 0,
     {joined::kRiserL, joined::kRiserR, P(1), joined::kSliderA, P(3), P(4), joined::kSliderB, P(2), joined::kBridgeL, joined::kBridgeR, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(4), joined::kSliderB, P(3), P(1), joined::kSliderA, P(2), joined::kBridgeL, joined::kBridgeR, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB}},
    {"┵", 4, 0, 3, 0, 0,
     {joined::kRiserL, joined::kRiserR, P(3), P(1), joined::kSliderA, P(4), joined::kSliderB, P(2), joined::kBridgeL, joined::kBridgeR, joined::kTop1, joined::kTop2, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(4), joined::kSliderB, P(3), P(1), joined::kSliderA, P(2), joined::kBridgeL, joined::kBridgeR, joined::kTop2, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB}},
    {"┭", 5, 3, 4, 0, 0,
     {joined::kRiserL, joined::kRiserR, P(1), joined::kSliderA, joined::kTop1, P(3), P(4), P(5), joined::kSliderB, P(2), joined::kBridgeL, joined::kBridgeR, joined::kTop2, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(5), joined::kSliderB, P(2), joined::kBridgeL, joined::kBridgeR, P(4), P(3), P(1), joined::kSliderA, joined::kTop2, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB}},
    {"┶", 5, 3, 0, 4, 0,
     {joined::kRiserL, joined::kRiserR, P(1), joined::kSliderA, joined::kTop1, P(3), P(2), joined::kBridgeL, joined::kBridgeR, P(4), P(5), joined::kSliderB, joined::kTop2, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(5), joined::kSliderB, joined::kTop2, P(4), P(2), joined::kBridgeL, joined::kBridgeR, P(3), P(1), joined::kSliderA, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB}},
    {"┮", 5, 3, 0, 0, 4,
     {joined::kRiserL, joined::kRiserR, P(1), joined::kSliderA, P(3), P(2), joined::kBridgeL, joined::kBridgeR, P(4), P(5), joined::kSliderB, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(5), joined::kSliderB, P(4), P(2), joined::kBridgeL, joined::kBridgeR, P(3), P(1), joined::kSliderA, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB}},
    {"┷", 5, 0, 3, 4, 0,
     {joined::kRiserL, joined::kRiserR, P(1), joined::kSliderA, joined::kTop1, P(3), P(2), joined::kBridgeL, joined::kBridgeR, P(4), joined::kTop2, P(5), joined::kSliderB, joined::kTop3, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(5), joined::kSliderB, joined::kTop3, P(4), P(2), joined::kBridgeL, joined::kBridgeR, P(3), joined::kTop2, P(1), joined::kSliderA, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB}},
    {"┯", 6, 3, 4, 5, 0,
     {joined::kRiserL, joined::kRiserR, P(1), joined::kSliderA, joined::kTop1, P(3), P(4), P(2), joined::kBridgeL, joined::kBridgeR, P(5), joined::kTop2, P(6), joined::kSliderB, joined::kTop3, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(6), joined::kSliderB, joined::kTop3, P(5), P(2), joined::kBridgeL, joined::kBridgeR, P(4), joined::kTop2, P(3), P(1), joined::kSliderA, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB}},
    {"┸", 6, 3, 4, 0, 5,
     {joined::kRiserL, joined::kRiserR, P(1), joined::kSliderA, joined::kTop1, P(3), P(4), P(2), joined::kBridgeL, joined::kBridgeR, P(5), P(6), joined::kSliderB, joined::kTop2, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(6), joined::kSliderB, P(5), P(2), joined::kBridgeL, joined::kBridgeR, P(4), P(3), P(1), joined::kSliderA, joined::kTop1, joined::kTop2, joined::kBottomRail, joined::kDotT, joined::kDotB}},
    {"┰", 7, 3, 4, 5, 6,
     {joined::kRiserL, joined::kRiserR, P(1), joined::kSliderA, joined::kTop1, P(3), P(4), P(2), joined::kBridgeL, joined::kBridgeR, P(5), joined::kTop2, P(6), P(7), joined::kSliderB, joined::kTop3, joined::kBottomRail, joined::kDotT, joined::kDotB},
     {joined::kRiserR, joined::kRiserL, P(7), joined::kSliderB, joined::kTop3, P(6), P(5), P(2), joined::kBridgeL, joined::kBridgeR, P(4), joined::kTop2, P(3), P(1), joined::kSliderA, joined::kTop1, joined::kBottomRail, joined::kDotT, joined::kDotB}},
};

namespace crossed {
enum : int8_t {
    kRiserL = -1,
    kRiserR = -2,
    kSliderA = -3,
    kLinkA = -4,
    kDropL = -5,
    kTop1 = -6,
    kTop2 = -7,
    kDropU = -8,
    kLinkB = -9,
    kSliderB = -10,
    kBottomRail = -11,
    kDotL = -12,
    kDotU = -13,
};
}  // namespace crossed
// Crossed joins: further elements upper-A, middle-A, middle-B, lower-B (0: none).
struct CrossedMember {
    const char* glyph;
    int8_t parts, upperA, middleA, middleB, lowerB;
    int8_t stepsUp[20], stepsDown[20];  // 0-terminated
};
inline constexpr CrossedMember kCrossedMembers[] = {
    {"┹", 3, 0, 0, 0, 0,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, crossed::kTop1, P(2), crossed::kLinkA, crossed::kLinkB, P(3), crossed::kSliderB, crossed::kBottomRail, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(3), crossed::kSliderB, crossed::kBottomRail, P(2), crossed::kLinkB, crossed::kLinkA, P(1), crossed::kSliderA, crossed::kTop1, crossed::kDotU, crossed::kDotL}},
    {"┱", 4, 3, 0, 0, 0,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, P(3), crossed::kTop1, P(2), crossed::kLinkA, crossed::kLinkB, P(4), crossed::kSliderB, crossed::kBottomRail, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(4), crossed::kSliderB, crossed::kBottomRail, P(2), crossed::kLinkB, crossed::kLinkA, P(3), P(1), crossed::kSliderA, crossed::kTop1, crossed::kDotU, crossed::kDotL}},
    {"┺", 4, 0, 3, 0, 0,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, crossed::kTop1, crossed::kLinkA, P(3), P(2), crossed::kDropL, crossed::kLinkB, P(4), crossed::kSliderB, crossed::kBottomRail, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(4), crossed::kSliderB, crossed::kBottomRail, P(2), crossed::kLinkB, crossed::kDropL, P(3), crossed::kLinkA, P(1), crossed::kSliderA, crossed::kTop1, crossed::kDotU, crossed::kDotL}},
    {"┲", 5, 3, 4, 0, 0,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, crossed::kTop1, crossed::kLinkA, P(3), crossed::kTop2, P(4), P(2), crossed::kDropL, crossed::kLinkB, P(5), crossed::kSliderB, crossed::kBottomRail, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(5), crossed::kSliderB, crossed::kBottomRail, crossed::kTop2, P(2), crossed::kLinkB, crossed::kDropL, P(3), crossed::kTop1, P(4), crossed::kLinkA, P(1), crossed::kSliderA, crossed::kDotU, crossed::kDotL}},
    {"┻", 5, 3, 0, 0, 4,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, P(3), crossed::kTop1, P(2), crossed::kLinkA, crossed::kLinkB, P(4), crossed::kBottomRail, P(5), crossed::kSliderB, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(5), crossed::kSliderB, P(4), crossed::kBottomRail, P(2), crossed::kLinkB, crossed::kLinkA, P(3), P(1), crossed::kSliderA, crossed::kTop1, crossed::kDotU, crossed::kDotL}},
    {"┳", 5, 3, 0, 4, 0,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, P(3), crossed::kDropU, P(2), crossed::kLinkA, P(4), crossed::kLinkB, P(5), crossed::kSliderB, crossed::kBottomRail, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(5), crossed::kSliderB, crossed::kBottomRail, P(4), crossed::kLinkB, P(2), crossed::kLinkA, P(3), crossed::kDropU, P(1), crossed::kSliderA, crossed::kDotU, crossed::kDotL}},
    {"╄", 5, 0, 3, 4, 0,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, crossed::kTop1, crossed::kLinkA, P(3), P(2), crossed::kDropL, P(4), crossed::kDropU, crossed::kLinkB, P(5), crossed::kSliderB, crossed::kBottomRail, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(5), crossed::kSliderB, crossed::kBottomRail, P(4), crossed::kLinkB, crossed::kDropU, P(2), crossed::kDropL, P(3), crossed::kLinkA, P(1), crossed::kSliderA, crossed::kTop1, crossed::kDotU, crossed::kDotL}},
    {"┼", 6, 3, 4, 0, 5,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, crossed::kTop1, crossed::kLinkA, P(3), crossed::kTop2, P(4), P(2), crossed::kDropL, crossed::kLinkB, P(5), P(6), crossed::kSliderB, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(6), crossed::kSliderB, crossed::kTop2, P(5), P(2), crossed::kLinkB, crossed::kDropL, P(3), crossed::kTop1, P(4), crossed::kLinkA, P(1), crossed::kSliderA, crossed::kDotU, crossed::kDotL}},
    {"╅", 6, 3, 4, 5, 0,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, crossed::kTop1, crossed::kLinkA, P(3), P(4), P(2), crossed::kDropL, P(5), crossed::kDropU, crossed::kLinkB, P(6), crossed::kSliderB, crossed::kBottomRail, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(6), crossed::kSliderB, crossed::kBottomRail, P(5), crossed::kLinkB, crossed::kDropU, P(2), crossed::kDropL, P(3), P(4), crossed::kLinkA, P(1), crossed::kSliderA, crossed::kTop1, crossed::kDotU, crossed::kDotL}},
    {"┽", 7, 3, 4, 6, 5,
     {crossed::kRiserL, crossed::kRiserR, P(1), crossed::kSliderA, crossed::kTop1, crossed::kLinkA, P(3), P(4), P(2), crossed::kDropL, P(5), P(6), crossed::kDropU, crossed::kLinkB, P(7), crossed::kSliderB, crossed::kBottomRail, crossed::kDotL, crossed::kDotU},
     {crossed::kRiserR, crossed::kRiserL, P(7), crossed::kSliderB, crossed::kBottomRail, P(6), crossed::kLinkB, crossed::kDropU, P(5), P(2), crossed::kDropL, P(3), P(4), crossed::kLinkA, P(1), crossed::kSliderA, crossed::kTop1, crossed::kDotU, crossed::kDotL}},
};

}  // namespace pair_tables
