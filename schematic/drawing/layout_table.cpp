// The glyph table: every composition glyph in the order a composition is searched for
// them, with its layout. A glyph whose layout is not built yet draws nothing.
#include "schematic/drawing/layouts.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/drawing/rheostat_section_layouts.h"
#include "schematic/drawing/single_rheostat_layouts.h"

#include "platform/text.h"

namespace {

constexpr GlyphLayout kGlyphLayouts[] = {
    // One-rheostat layouts with neighbours on the rheostat's terminals
    {"α", LayoutRheostatSliderLoop, false},
    {"ε", LayoutRheostatSliderAbove, false},
    {"γ", LayoutRheostatSectionBridged, false},
    {"ζ", LayoutRheostatTwoNeighbours, false},
    {"β", LayoutRheostatBetweenNeighbours, false},
    // One-rheostat layouts with two elements at the slider
    {"☆", LayoutSliderForkDirect, false},
    {"△", LayoutSliderForkOneNeighbour, false},
    {"◇", LayoutSliderForkTwoNeighbours, false},
    {"★", LayoutBeyondSliderDirect, false},
    {"▲", LayoutBeyondSliderOneNeighbour, false},
    {"◆", LayoutBeyondSliderTwoNeighbours, false},
    // One-rheostat layouts with two elements at a coil end
    {"≮", LayoutCoilEndForkDirect, false},
    {"∪", LayoutCoilEndForkEndNeighbour, false},
    {"∝", LayoutCoilEndForkSliderNeighbour, false},
    {"≌", LayoutCoilEndForkTwoNeighbours, false},
    // One-rheostat layouts with two elements beyond a coil end's neighbour
    {"≯", LayoutBeyondCoilEndDirect, false},
    {"∩", LayoutBeyondCoilEndEndNeighbour, false},
    {"∞", LayoutBeyondCoilEndSliderNeighbour, false},
    {"∽", LayoutBeyondCoilEndTwoNeighbours, false},
    // Rheostat pair layouts with coil-end terminals
    {"θ", LayoutPairTheta, false},
    {"μ", LayoutPairMu, false},
    {"ν", LayoutPairNu, false},
    {"σ", LayoutPairSigma, false},
    {"ι", LayoutPairIota, false},
    {"ξ", LayoutPairXi, false},
    {"τ", LayoutPairTau, false},
    // Rheostat pair layouts entered at a slider
    {"η", LayoutPairEta, false},
    {"λ", LayoutPairLambda, false},
    {"ρ", LayoutPairRho, false},
    {"κ", LayoutPairKappa, false},
    {"π", LayoutPairPi, false},
    {"ο", LayoutPairOmicron, false},
    {"υ", LayoutPairUpsilon, false},
    // Rheostat pair layouts in two rows
    {"а", LayoutPairRowsA, false},
    {"б", LayoutPairRowsBe, false},
    {"в", LayoutPairRowsVe, false},
    {"г", LayoutPairRowsGhe, false},
    {"д", LayoutPairRowsDe, false},
    {"е", LayoutPairRowsIe, false},
    // Rheostat pair layouts in a staircase
    {"ё", LayoutPairStairYo, false},
    {"ж", LayoutPairStairZhe, false},
    {"з", LayoutPairStairZe, false},
    {"и", LayoutPairStairI, false},
    {"й", LayoutPairStairShortI, false},
    {"к", LayoutPairStairKa, false},
    {"л", LayoutPairStairEl, false},
    // Rheostat pair layouts with a top wire
    {"м", LayoutPairTopEm, false},
    {"н", LayoutPairTopEn, false},
    {"о", LayoutPairTopO, false},
    // Rheostat pair layouts in three rows
    {"п", LayoutThreeRowsPe, false},
    // Rheostat pair layouts with a top wire
    {"р", LayoutPairTopEr, false},
    {"с", LayoutPairTopEs, false},
    // Rheostat pair layouts in three rows
    {"т", LayoutThreeRowsTe, false},
    // Rheostat pair layouts with a top wire
    {"у", LayoutPairTopU, false},
    // Rheostat pair layouts in three rows
    {"ф", LayoutThreeRowsEf, false},
    // Rheostat pair layouts with a top wire
    {"х", LayoutPairTopHa, false},
    // Rheostat pair layouts in three rows
    {"ц", LayoutThreeRowsTse, false},
    {"ч", LayoutThreeRowsChe, false},
    // Rheostat pair layouts with A's slider on B's coil
    {"ш", LayoutSliderOnCoilSha, false},
    {"щ", LayoutSliderOnCoilShcha, false},
    {"ъ", LayoutSliderOnCoilHardSign, false},
    {"ы", LayoutSliderOnCoilYeru, false},
    // Rheostat pair layouts with a slider link and up to one further neighbour
    {"ь", LayoutSliderLinkSoftSign, false},
    {"э", LayoutSliderLinkE, false},
    {"ю", LayoutSliderLinkYu, false},
    {"я", LayoutSliderLinkYa, false},
    {"ㄅ", LayoutSliderLinkBo, false},
    // Rheostat pair layouts with a slider link and two further neighbours
    {"ㄉ", LayoutSliderLinkDe, false},
    {"ˇ", LayoutSliderLinkCaron, false},
    {"ˋ", LayoutSliderLinkGrave, false},
    {"ㄓ", LayoutSliderLinkZhi, false},
    {"ˊ", LayoutSliderLinkAcute, false},
    {"˙", LayoutSliderLinkDot, false},
    // Rheostat pair layouts with a slider link and three or four further neighbours
    {"ㄚ", LayoutSliderLinkA, false},
    {"ㄞ", LayoutSliderLinkAi, false},
    {"ㄢ", LayoutSliderLinkAn, false},
    {"ㄦ", LayoutSliderLinkEr, false},
    {"ㄆ", LayoutSliderLinkPo, false},
    // Rheostat pair layouts with the coils in series in one row
    {"ㄊ", LayoutSeriesPair, false},
    {"ㄍ", LayoutSeriesPair, false},
    // Rheostat pair layouts with the coils in series and the sliders at the far terminals
    {"ㄐ", LayoutSeriesPair, false},
    {"ㄔ", LayoutSeriesPair, false},
    {"ㄗ", LayoutSeriesPair, false},
    {"ㄧ", LayoutSeriesPair, false},
    {"ㄛ", LayoutSeriesPair, false},
    {"ㄣ", LayoutSeriesPair, false},
    {"ㄇ", LayoutSeriesPair, false},
    {"ㄋ", LayoutSeriesPair, false},
    {"ㄑ", LayoutSeriesPairReversed, false},
    {"ㄕ", LayoutSeriesPair, false},
    {"ㄘ", LayoutSeriesPair, false},
    {"ㄨ", LayoutSeriesPair, false},
    {"ㄜ", LayoutSeriesPair, false},
    {"ㄠ", LayoutSeriesPair, false},
    {"ㄤ", LayoutSeriesPair, false},
    {"ㄈ", LayoutSeriesPair, false},
    {"ㄌ", LayoutSeriesPair, false},
    {"ㄏ", LayoutSeriesPair, false},
    // Rheostat pair layouts with directly joined coil ends, one or two elements
    {"ㄒ", LayoutColumnPair, false},
    {"ㄖ", LayoutColumnPair, false},
    {"ㄙ", LayoutColumnPair, false},
    // Rheostat pair layouts with directly joined coil ends, two to four elements
    {"ㄩ", LayoutColumnPair, false},
    {"ㄝ", LayoutColumnPair, false},
    {"ㄡ", LayoutColumnPair, false},
    {"ㄥ", LayoutColumnPair, false},
    {"φ", LayoutColumnPair, false},
    {"ψ", LayoutColumnPair, false},
    // Rheostat pair layouts with linked coil ends, up to one element per side
    {"ω", LayoutColumnPair, false},
    {"└", LayoutColumnPair, false},
    {"┌", LayoutColumnPair, false},
    {"┕", LayoutColumnPair, false},
    {"┍", LayoutColumnPair, false},
    // Rheostat pair layouts with linked coil ends, two elements on a side
    {"┖", LayoutColumnPair, false},
    {"┎", LayoutColumnPair, false},
    {"┗", LayoutColumnPair, false},
    {"┏", LayoutColumnPair, false},
    {"┘", LayoutColumnPair, false},
    // Rheostat pair layouts with the sliders as terminals
    {"┐", LayoutSliderTerminalPair, false},
    {"┙", LayoutSliderTerminalPair, false},
    {"┑", LayoutSliderTerminalPair, false},
    // Rheostat pair layouts with the sliders as terminals and elements at B's coil ends
    {"┛", LayoutSliderTerminalCornerPair, false},
    {"┓", LayoutSliderTerminalCornerPair, false},
    // Rheostat pair layouts from A's slider to B's coil end
    {"┤", LayoutSliderToCoilPair, false},
    {"├", LayoutSliderToCoilPair, false},
    {"┥", LayoutSliderToCoilPair, false},
    {"┝", LayoutSliderToCoilPair, false},
    {"┦", LayoutSliderToCoilPair, false},
    {"┞", LayoutSliderToCoilPair, false},
    {"┧", LayoutSliderToCoilPair, false},
    {"┟", LayoutSliderToCoilPair, false},
    {"┨", LayoutSliderToCoilPair, false},
    {"┠", LayoutSliderToCoilPair, false},
    {"┩", LayoutSliderToCoilPair, false},
    {"┡", LayoutSliderToCoilPair, false},
    {"┪", LayoutSliderToCoilPair, false},
    {"┢", LayoutSliderToCoilPair, false},
    {"┫", LayoutSliderToCoilPair, false},
    {"┣", LayoutSliderToCoilPair, false},
    // Rheostat pair layouts with joined sliders
    {"┴", LayoutJoinedSliderPair, false},
    {"┬", LayoutJoinedSliderPair, false},
    {"┵", LayoutJoinedSliderPair, false},
    {"┭", LayoutJoinedSliderPair, false},
    {"┶", LayoutJoinedSliderPair, false},
    {"┮", LayoutJoinedSliderPair, false},
    {"┷", LayoutJoinedSliderPair, false},
    {"┯", LayoutJoinedSliderPair, false},
    {"┸", LayoutJoinedSliderPair, false},
    {"┰", LayoutJoinedSliderPair, false},
    // Rheostat pair layouts with crossed joins
    {"┹", LayoutCrossedPair, false},
    {"┱", LayoutCrossedPair, false},
    {"┺", LayoutCrossedPair, false},
    {"┲", LayoutCrossedPair, false},
    {"┻", LayoutCrossedPair, false},
    {"┳", LayoutCrossedPair, false},
    {"╄", LayoutCrossedPair, false},
    {"┼", LayoutCrossedPair, false},
    {"╅", LayoutCrossedPair, false},
    {"┽", LayoutCrossedPair, false},
    // Section-bridging layouts
    {"┾", LayoutFirstSectionBridge, true},
    {"╆", LayoutSecondSectionBridge, true},
    {"┿", LayoutWholeCoilBridge, true},
    // Three-row section-bridging layouts
    {"╁", LayoutWholeAndFirstBridge, true},
    {"╉", LayoutWholeAndSecondBridge, true},
    // Section-bridging layouts
    {"╀", LayoutBothSectionsBridge, true},
    // Three-row section-bridging layouts
    {"╂", LayoutAllSectionsBridge, true},
    // Three-terminal pair layout
    {"〓", LayoutThreeTerminalPair, true},
    // Tandem-rheostat layouts
    {"≡", LayoutTandemChain, true},
    {"\\", LayoutTandemFreeSliders, false},
    {"/", LayoutTandemFreeEnd, false},
    {"∴", LayoutTandemOneEnd, false},
    {"∵", LayoutTandemSlidersOnly, false},
    // Layouts of elements dangling at a rheostat
    {"$", LayoutSliderDangling, false},
    {"!", LayoutEndDangling, false},
    {"^", LayoutBothEndsDangling, false},
    {"~", LayoutSliderAndEndDangling, false},
    // Series, parallel, bridge, shorted, dangling-group and source-row layouts
    {"-", LayoutSeries, false},
    {"|", LayoutParallel, false},
    {"#", LayoutBridge, false},
    {"@", LayoutShorted, false},
    {"&", LayoutDanglingGroup, false},
    {"*", LayoutSourceRow, false},
};

}  // namespace

const GlyphLayout* GlyphLayouts() { return kGlyphLayouts; }

int GlyphLayoutCount() { return static_cast<int>(std::size(kGlyphLayouts)); }

const GlyphLayout* ChooseLayout(const std::string& composition) {
    for (const GlyphLayout& row : kGlyphLayouts)
        if (FindText(composition, row.glyph) > 0) return &row;
    return nullptr;
}
