/*
 * Maps a press point to a component terminal, a component's picture box, a rheostat slider or a
 * multimeter probe, always reading component positions from gComponents. Terminal lookup walks the
 * constant table kTerminalBoxes: each row is filtered by kind and source state, its box is offset
 * by the component's left and top, and the first row containing the point yields the terminal text
 * and snap point. Every range test goes through InRange, so edges count as inside unless a row
 * marks an edge open.
 */
#include "editor/hit_tests.h"

#include <cmath>

#include "app/services.h"
#include "platform/text.h"

namespace {

// How a row's terminal suffix is chosen.
enum class Suffix {
    kSourceFirst,   // "∧" with option 0, "∨" otherwise
    kSourceSecond,  // "∨" with option 0, "∧" otherwise
    // These two ignore the component's option, unlike the two source suffixes above.
    kPlus,
    kMinus,
    kCoilLeft,      // 左∧
    kSlider,        // 左∨
    kCoilRight,     // 右∨
};

// Which states of the source a row applies to.
enum class SourceState { kAny, kGeneral, kDryCells, kOneToFourCells };

// One terminal box: x from L + x1 to L + x2, y from T + y1 to T + y2, snap (L + sx, T + sy).
// perCellX adds 72 n (n = the number of dry cells) to x1, x2 and sx. An open edge holds
// only the points strictly beyond it.
struct TerminalBox {
    // Up to three kind texts share one row; unused entries stay null and are skipped.
    const char* kinds[3];
    SourceState source;
    Suffix suffix;
    int x1, x2, y1, y2, sx, sy;
    bool perCellX;
    bool openLeft;
    bool openTop;
    // Copied unchanged into TerminalHit::rangeBox so the caller knows which positive box of a dual
    // meter was hit.
    int rangeBox;
};

// Shorthand for rows that hold whatever the component's state.
constexpr SourceState kA = SourceState::kAny;

// In the order in which the rows of a kind are tested.
constexpr TerminalBox kTerminalBoxes[] = {
    {{"电源"}, SourceState::kGeneral, Suffix::kSourceFirst, 1, 37, -15, 25, 21, 5, false, false, false, kNoRangeBox},
    {{"电源"}, SourceState::kGeneral, Suffix::kSourceSecond, 38, 74, -15, 25, 54, 5, false, false, false, kNoRangeBox},
    {{"电源"}, SourceState::kDryCells, Suffix::kSourceFirst, -20, 20, -3, 37, 0, 17, false, false, false, kNoRangeBox},
    {{"电源"}, SourceState::kOneToFourCells, Suffix::kSourceSecond, -20, 20, -3, 37, 0, 17, true, false, false, kNoRangeBox},
    {{"开关"}, kA, Suffix::kPlus, 3, 43, 42, 82, 23, 62, false, false, false, kNoRangeBox},
    {{"开关"}, kA, Suffix::kMinus, 109, 149, 42, 82, 129, 62, false, false, false, kNoRangeBox},
    {{"电灯"}, kA, Suffix::kPlus, 2, 42, 76, 116, 22, 96, false, false, false, kNoRangeBox},
    {{"电灯"}, kA, Suffix::kMinus, 108, 148, 76, 116, 128, 96, false, false, false, kNoRangeBox},
    {{"电阻"}, kA, Suffix::kPlus, -19, 21, -8, 32, 1, 12, false, false, false, kNoRangeBox},
    {{"电阻"}, kA, Suffix::kMinus, 98, 138, -10, 30, 118, 10, false, false, false, kNoRangeBox},
    {{"电阻箱"}, kA, Suffix::kPlus, 0, 40, 28, 68, 20, 48, false, false, false, kNoRangeBox},
    {{"电阻箱"}, kA, Suffix::kMinus, 134, 174, 28, 68, 154, 48, false, false, false, kNoRangeBox},
    {{"变阻器"}, kA, Suffix::kCoilLeft, 39, 79, 20, 60, 59, 40, false, false, false, kNoRangeBox},
    {{"变阻器"}, kA, Suffix::kSlider, 180, 220, -8, 32, 200, 12, false, false, false, kNoRangeBox},
    {{"变阻器"}, kA, Suffix::kCoilRight, 144, 184, 20, 60, 164, 40, false, false, true, kNoRangeBox},
    {{"电动机"}, kA, Suffix::kMinus, 8, 48, 69, 109, 28, 89, false, false, false, kNoRangeBox},
    {{"电动机"}, kA, Suffix::kPlus, 84, 124, 83, 123, 104, 103, false, false, false, kNoRangeBox},
    {{"单流计", "单流表", "单压表"}, kA, Suffix::kMinus, 18, 58, 108, 151, 38, 131, false, false, false, kNoRangeBox},
    {{"单流计", "单流表", "单压表"}, kA, Suffix::kPlus, 77, 117, 108, 151, 97, 131, false, false, false, kNoRangeBox},
    {{"双流表", "双压表"}, kA, Suffix::kMinus, 18, 52, 108, 151, 38, 131, false, false, false, kNoRangeBox},
    {{"双流表", "双压表"}, kA, Suffix::kPlus, 53, 82, 108, 151, 67, 131, false, false, false, kSmallRangeBox},
    {{"双流表", "双压表"}, kA, Suffix::kPlus, 82, 117, 108, 151, 97, 131, false, true, false, kLargeRangeBox},
};

// For a source, state 0 means the general source and state n >= 1 means n dry cells; other kinds
// ignore state.
bool RowAppliesTo(const TerminalBox& row, const ComponentRecord& c) {
    bool kindMatches = false;
    for (const char* k : row.kinds)
        if (k && c.kind == k) kindMatches = true;
    if (!kindMatches) return false;
    switch (row.source) {
        case SourceState::kAny: return true;
        case SourceState::kGeneral: return c.state == 0;
        case SourceState::kDryCells: return c.state >= 1;
        // With five or more cells no second-terminal row applies, so only the first terminal is
        // found.
        case SourceState::kOneToFourCells: return c.state >= 1 && c.state <= 4;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// The option swaps a source's polarity: with option 0 the left box is kPlus, otherwise kMinus.
const char* SuffixText(Suffix s, int option) {
    switch (s) {
        case Suffix::kSourceFirst: return option == 0 ? kPlus : kMinus;
        case Suffix::kSourceSecond: return option == 0 ? kMinus : kPlus;
        case Suffix::kPlus: return kPlus;
        case Suffix::kMinus: return kMinus;
        case Suffix::kCoilLeft: return kRheostatCoilLeft;
        case Suffix::kSlider: return kRheostatSlider;
        case Suffix::kCoilRight: return kRheostatCoilRight;
    }
    return kPlus;
}

// lo <= v <= hi with the tolerance; an open lower bound needs v - lo > 1e-7.
bool InRange(int v, int lo, int hi, bool openLow) {
    // Coordinates are integers, so an open low edge in effect needs v >= lo + 1, while a closed
    // one accepts v == lo.
    double low = static_cast<double>(v) - lo;
    bool aboveLow = openLow ? low > kTolerance : low >= -kTolerance;
    return aboveLow && static_cast<double>(hi) - v >= -kTolerance;
}

}  // namespace

// Rows are tried in table order and the first hit wins, which settles overlaps. A dual meter's x =
// 82 goes to the small-range box because that row comes first and the large row's left edge is
// open. The rheostat slider row precedes the right coil row where their boxes meet.
TerminalHit FindTerminalOfComponent(const ComponentRecord& c, int x, int y) {
    TerminalHit hit;
    for (const TerminalBox& row : kTerminalBoxes) {
        if (!RowAppliesTo(row, c)) continue;
        // Example with two dry cells: cell = 144, so the second terminal box spans left + 124 to
        // left + 164 and snaps at (left + 144, top + 17).
        int cell = row.perCellX ? 72 * c.state : 0;
        if (!InRange(x, c.left + row.x1 + cell, c.left + row.x2 + cell, row.openLeft)) continue;
        if (!InRange(y, c.top + row.y1, c.top + row.y2, row.openTop)) continue;
        hit.found = true;
        hit.terminal = c.name + SuffixText(row.suffix, c.option);
        hit.snapX = c.left + row.sx + cell;
        hit.snapY = c.top + row.sy;
        hit.rangeBox = row.rangeBox;
        return hit;
    }
    return hit;
}

// Where boxes of several components overlap, the lowest index wins; the result's component is set
// here, not by FindTerminalOfComponent.
TerminalHit FindTerminalAt(int x, int y) {
    for (int k = 1; k <= gComponents.Size(); ++k) {
        TerminalHit hit = FindTerminalOfComponent(gComponents[k], x, y);
        if (hit.found) {
            hit.component = k;
            return hit;
        }
    }
    return TerminalHit{};
}

bool PictureBoxSize(const ComponentRecord& c, PictureBoxUse use, int* width, int* height) {
    const KindInfo* info = FindKind(c.kind);
    if (!info) return false;
    // A dry-cell source is 72 pixels wide per cell, so two cells give 144 by 34.
    if (c.kind == kKindSource && c.state >= 1) {
        *width = 72 * c.state;
        *height = 34;
    } else {
        *width = info->width;
        *height = info->height;
    }
    // Only the height changes for meters under the select tool; the width stays the kind's width.
    if (info->isMeter && use == PictureBoxUse::kSelect) *height = 160;
    return true;
}

// The index must lie in 1..gComponents.Size(); it is not checked here.
bool ComponentPictureSize(int index, int* width, int* height) {
    return PictureBoxSize(gComponents[index], PictureBoxUse::kDeleteOrDoubleClick, width, height);
}

bool PictureBoxContains(const ComponentRecord& c, int x, int y, PictureBoxUse use) {
    int w = 0, h = 0;
    if (!PictureBoxSize(c, use, &w, &h)) return false;
    return InRange(x, c.left, c.left + w, false) && InRange(y, c.top, c.top + h, false);
}

// state is the slider position; at 50 the box spans x from left + 86 to left + 119.
bool SliderBoxContains(const ComponentRecord& r, int x, int y) {
    return InRange(x, r.left + r.state + 36, r.left + r.state + 69, false) &&
           InRange(y, r.top, r.top + 20, false);
}

// A square test, not a circle: with d = 10, (0, 0) and (10, -10) are within distance.
bool WithinDistance(int ax, int ay, int bx, int by, int d) {
    return AbsoluteValue(static_cast<double>(ax) - bx) - d <= kTolerance &&
           AbsoluteValue(static_cast<double>(ay) - by) - d <= kTolerance;
}

namespace {
// The strip between corners A (far end) and B (near end): (y - A.y) >= |x - A.x| and
// (B.y - y) >= |x - B.x|, each side as two linear comparisons with the tolerance.
bool OnProbeStrip(int ax, int ay, int bx, int by, int x, int y) {
    // The first pair of tests is a wedge opening downward from A, the second a wedge opening
    // upward from B; their overlap is a diagonal band.
    double dyA = static_cast<double>(y) - ay, dxA = static_cast<double>(x) - ax;
    double dyB = static_cast<double>(by) - y, dxB = static_cast<double>(x) - bx;
    return dyA - dxA >= -kTolerance && dyA + dxA >= -kTolerance && dyB - dxB >= -kTolerance &&
           dyB + dxB >= -kTolerance;
}
}  // namespace

int HitTestProbeTips(const ComponentRecord& m, int x, int y) {
    // e is about 3.54 pixels; it pushes the band's corners outward so presses slightly off the
    // drawn probe still hit.
    const double e = 5.0 * std::cos(0.785398163375);
    int px = m.plusProbeX, py = m.plusProbeY;
    // The ∧ probe runs up and to the right of its tip, the ∨ probe up and to the left. ∧ is tested
    // first, so it wins where both probes overlap.
    if (OnProbeStrip(FloorToInt(px + 80 - e), FloorToInt(py - 80 - e), FloorToInt(px + 12 + e),
                     FloorToInt(py - 12 + e), x, y))
        return 1;
    int qx = m.minusProbeX, qy = m.minusProbeY;
    if (OnProbeStrip(FloorToInt(qx - 80 + e), FloorToInt(qy - 80 - e), FloorToInt(qx - 12 - e),
                     FloorToInt(qy - 12 + e), x, y))
        return 2;
    return 0;
}

int HitTestMeterProbe(int multimeterIndex, int x, int y) {
    if (multimeterIndex < 1 || multimeterIndex > gComponents.Size()) return 0;
    return HitTestProbeTips(gComponents[multimeterIndex], x, y);
}

// Requires an exact match of name plus suffix; an empty end matches only if name plus some suffix
// is empty.
bool IsTerminalOf(const std::string& end, const std::string& name) {
    for (const char* suffix : {kPlus, kMinus, kRheostatCoilLeft, kRheostatSlider, kRheostatCoilRight})
        if (end == name + suffix) return true;
    return false;
}
