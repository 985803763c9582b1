// The schematic generator: prepares the node list of the source's network, reduces it
// into a tree of pseudo elements, and finds where the free circuits hang. Everything here
// but the window and the drawing is a pure function of texts and the model.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/list.h"
#include "app/model.h"
#include "solver/passes.h"

// ---- Node functions shared by the schematic passes, the drawing and the catalogues ----

void ListThreeTerminalElements(const NodeList& nodes, List<std::string>& names);
std::string OtherTerminalOfPair(const std::string& terminal, const std::vector<std::string>& pair);
std::string FindThirdTerminal(const std::string& first, const std::string& second,
                              const std::vector<std::string>& terminals);
float MaxOfFive(float a, float b, float c = 0.0f, float d = 0.0f, float e = 0.0f);
// 1 the element's other end is free, 2 it is joined to something, 3 three-terminal.
int ClassifyFarEnd(const NodeList& nodes, const std::string& terminal);
// True when the terminal belongs to a three-terminal element ("○", "◎" or "●" in it).
bool IsThreeTerminalText(const std::string& terminal);

// ---- Net preparation ----

void LabelRheostatTerminals(NodeList& nodes);
void KeepSourceConnectedNodes(NodeList& nodes);
// Appends one record per wired rheostat; returns how many stay three-terminal (mode 0).
int ReduceRheostatWirings(NodeList& nodes, List<RheostatModeRecord>& modes);

// ---- Pseudo source ----

void BuildPseudoSource(NodeList& nodes, PseudoList& pseudo, int& counter);

// ---- The builder's own passes (node list, pseudo-element list, counter) ----

int ReduceShortedElements(NodeList& nodes, PseudoList& pseudo, int& counter);
int GroupDanglingBranches(NodeList& nodes, PseudoList& pseudo, int& counter);

// ---- End terminals and free circuits ----

std::string FindEndTerminal(const std::string& terminal, const PseudoList& records);
std::string SwapEndSuffix(const std::string& text);
void CopyFreeCircuitList(const FreeCircuitList& source, FreeCircuitList& target);
// One entry per circuit: the empty text when no prepared node holds its end.
void FindFreeCircuitAttachNets(const FreeCircuitList& circuits, const NodeList& nodes,
                               const PseudoList& records, List<std::string>& attach);

// ---- Generation as data ----

int HasBareSourceNode(const NodeList& nodes);
// 1 when two final nodes hold the main block between the source's ends (each node two
// terminals: "拟电源1∧" with one end of the block, "拟电源1∨" with the other); entry is
// the block's end beside "拟电源1∧".
int MainBlockEntry(const NodeList& finalNodes, std::string& entry);

enum SchematicStatus {
    kSchematicDrawn = 0,
    kSchematicNoSource = 1,
    kSchematicTooManyNodes = 2,  // more than two nodes remain
    kSchematicUnexpectedForm = 3,  // two nodes the picture cannot be drawn from
    kSchematicStalled = 4,       // the reduction loop stopped shrinking the network
    kSchematicTooLarge = 5,      // larger or deeper than the window can show
};

// The largest diagram the window shows: a large screen's worth at the designed scale.
inline constexpr int kMaxSchematicCanvasWidth = 3840;
inline constexpr int kMaxSchematicCanvasHeight = 2160;
// Pseudo elements nested deeper than this are refused before drawing (each level is a
// call of the recursive drawing). A diagram within the size above never nests this deep.
inline constexpr int kMaxSchematicDepth = 120;
// The window's client area around its canvas: the canvas at (4, 4) with 4 px beside it on
// either side; below it 8 px, the buttons (27 px high) and 8 px again.
inline constexpr int kSchematicMarginWidth = 4 + 4;
inline constexpr int kSchematicMarginHeight = 4 + 8 + 27 + 8;
// The buttons' top is the canvas height + 12: the canvas's top margin and the gap below it.
inline constexpr int kSchematicButtonGap = 4 + 8;
// How deeply the records nest: 1 for a record of real components only; a record that
// names itself on its own path adds nothing (the drawing skips such a cycle).
int PseudoNestingDepth(const PseudoList& records);

enum SchematicPictureKind {
    kPictureNone = 0,
    kPictureMain = 1,           // main block over the source row
    kPictureShortedSource = 2,  // the source closed on itself
    kPictureSourceAlone = 3,    // no closed path through the source
};

struct SchematicResult {
    int status = kSchematicNoSource;
    int picture = kPictureNone;
    NodeList prepared{"prepared nodes"};
    NodeList finalNodes{"final nodes"};
    PseudoList records{"pseudo elements"};
    int counter = 0;
    int sweeps = 0;
    FreeCircuitList freeCircuits{"free circuits"};  // in the order they were cut out
    FreeCircuitList numbered{"numbered free circuits"};  // last cut out first
    List<std::string> attach{"attach nodes"};
    std::string entryTerminal;  // main picture: the end beside "拟电源1∧"
    float blockWidth = 0.0f;    // grid units of the main block
    float blockHeight = 0.0f;
    float maxFreeWidth = 0.0f;
    float sumFreeHeight = 0.0f;
    int canvasWidth = 0;
    int canvasHeight = 0;
    int windowWidth = 0;   // the window's client size: canvas plus the margins of its layout
    int windowHeight = 0;
    int boxWidth = 0;      // main block's box in pixels
    int boxHeight = 0;
};

// Upper bound of reduction sweeps for a network of this size.
int ReductionSweepLimit(const NodeList& nodes);
// One pass of the reduction loop. Tier 1 passes run in every sweep; a pass of tier k > 1
// runs only while no earlier pass of the sweep changed anything.
struct ReductionPass {
    int tier;
    int (*run)(NodeList& nodes, PseudoList& pseudo, int& counter, FreeCircuitList& freeCircuits);
    // The pass keeps the index of the node list up to date (schematic_net.h); after any
    // other pass that changed something the index reads the texts back.
    bool onNet = false;
};
// The generator's passes in the order a sweep runs them.
const ReductionPass* SchematicPasses(int* count);
// What the diagram needs at least, from the records and free circuits made so far; true
// once that is more than the window can show. A record's box holds the boxes of its parts,
// and no pass makes a record smaller later, but for the one-sided "!" and "$" records,
// which the stack-end pass rewrites: those count once they no longer hold "!" or "$", or
// through the record or free circuit that takes them in. Every record made is drawn in
// the end unless the diagram is refused anyway, so a record too large for the window
// means a refusal.
class FitWatch {
public:
    bool CannotFit(const PseudoList& records, const FreeCircuitList& freeCircuits);

private:
    std::unordered_map<std::string, int> index_;  // record names
    std::vector<int> depth_;                      // nesting depth by record, 0 not yet
    std::vector<int> pending_;                    // "!" and "$" records not yet counted
    int deepest_ = 0, freeSeen_ = 0;
    float widest_ = 0.0f, tallest_ = 0.0f, freeHeights_ = 0.0f;
};
// The least canvas a diagram takes with a record of that width, or height, and the free
// circuits cut out.
int CanvasWidthAtLeast(float width);
int CanvasHeightAtLeast(float recordHeight, float freeHeights, int freeCount);
// The records a composition names, by their place in the list (`index` maps names).
void NamedRecords(const std::string& composition,
                  const std::unordered_map<std::string, int>& index, std::vector<int>& found);

enum ReductionOutcome {
    kLoopDone = 0,       // a sweep changed nothing
    kLoopStalled = 1,    // the guard stopped it
    kLoopCannotFit = 2,  // what was made can no longer fit the window
};
struct ReductionOptions {
    bool refuseEarly = true;
    // Called after every sweep that ended with a change or at the end.
    std::function<void(int sweep, const NodeList& nodes, const PseudoList& pseudo, int counter,
                       const FreeCircuitList& freeCircuits)>
        afterSweep;
};
// Runs sweeps of the passes on the working list until one changes nothing, or until the
// guard stops it: a sweep that claims a change without making one, or more sweeps than a
// network of this size can need; with refuseEarly, also once the diagram cannot fit.
int RunReductionLoop(const ReductionPass* passes, int passCount, NodeList& nodes,
                     PseudoList& pseudo, int& counter, FreeCircuitList& freeCircuits,
                     int* sweeps, const ReductionOptions& options = {});
// Every stage of a generation but the drawing: reads gWires, gComponents, gSourceEmf and
// gLayoutOffset; rebuilds gRheostatModes. The reduction runs the given passes (the
// generator's own when none are given).
void BuildSchematic(SchematicResult& result, const ReductionPass* passes = nullptr,
                    int passCount = 0, const ReductionOptions& options = {});
// Draws a result with status kSchematicDrawn on the canvas "电路图画板" (already sized).
void DrawSchematicPicture(SchematicResult& result);

// Messages of the refusals.
inline constexpr const char* kNoSourceMessage =
    "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
inline constexpr const char* kBeyondDrawingMessage =
    "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
