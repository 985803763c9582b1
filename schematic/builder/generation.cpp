// One schematic generation: nodes from the wires, their preparation, the reduction loop,
// the refusals, the window size and the picture.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/model_queries.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "schematic/builder/builder_records.h"
#include "schematic/builder/rheostat_section_passes.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/schematic_net.h"
#include "schematic/builder/text_passes.h"
#include "schematic/schematic_services.h"

namespace {

// Every drawing step in this file looks up the canvas by this name, so the main block, the source
// row and the free circuits all land on one canvas.
constexpr const char* kCanvasName = "电路图画板";
// Record widths and heights are counted in grid units of 96 by 48 pixels; for example, a record 3
// wide and 2 high takes 288 by 96 pixels.
constexpr int kGridWidth = 96;
constexpr int kGridHeight = 48;
// The smallest canvas; 348 is three grid columns plus the 60-pixel margin that every width formula
// below adds.
constexpr int kMinCanvasWidth = 348;
constexpr int kMinCanvasHeight = 200;

// Compares records by place, looking only at composition, width, height and tag, so a renamed
// record with unchanged contents counts as the same; the reduction loop uses this to tell whether
// a sweep really altered the records.
bool SameRecords(const PseudoList& a, const PseudoList& b) {
    if (a.Size() != b.Size()) return false;
    for (int i = 1; i <= a.Size(); ++i)
        if (a[i].composition != b[i].composition || a[i].width != b[i].width ||
            a[i].height != b[i].height || a[i].tag != b[i].tag)
            return false;
    return true;
}

// The window's client area around the canvas (the window manager's frame comes on top).
void SizeWindow(SchematicResult& r) {
    // The height also takes gLayoutOffset, which the width does not.
    r.windowWidth = r.canvasWidth + kSchematicMarginWidth;
    r.windowHeight = r.canvasHeight + gLayoutOffset + kSchematicMarginHeight;
}

// Draws each numbered free circuit in its own band: the number i at the left, a small dot, then
// the circuit from x 40, with 20 pixels between bands; y is truncated after each band. For
// example, with firstY 115 and heights 1 then 2, the first band spans 115 to 163, its number sits
// at 133, and the second band starts at 183.
void DrawFreeCircuits(SchematicResult& r, List<std::string>& attach, int headingY, int firstY) {
    if (r.numbered.Size() == 0) return;
    Canvas& canvas = NamedCanvas(kCanvasName);
    canvas.textColour = 0;
    CanvasWriteText(canvas, 30, headingY, "相关编号游离电路：");
    double y = firstY;
    std::string noTag;
    // The number written is the circuit's place in r.numbered, the same index as its node in the
    // attach list.
    for (int i = 1; i <= r.numbered.Size(); ++i) {
        const FreeCircuitRecord& item = r.numbered[i];
        double h = static_cast<double>(item.height) * kGridHeight;
        double w = static_cast<double>(item.width) * kGridWidth;
        // Colour and pen are set again for each circuit, so the number and dot are black whatever
        // the previous circuit's drawing left behind.
        canvas.textColour = 0;
        CanvasWriteText(canvas, 30, TruncateToInt(y + h / 2 - 6), ValueToText(i));
        canvas.penWidth = 0;
        canvas.penColour = 0;
        canvas.penStyle = kPenSolid;
        CanvasDrawEllipse(canvas, 36, TruncateToInt(y + h / 2 - 2), 41, TruncateToInt(y + h / 2 + 3));
        std::string entry = item.terminal;
        DrawSchematicElement(entry, attach, 1, r.records, 40, TruncateToInt(y),
                             static_cast<float>(w), static_cast<float>(h), 0, 1, 0, 1, noTag, 0);
        y = TruncateToInt(y + h + 20);
    }
}

// The leads are black one-pixel lines whatever pen the drawing left behind.
void LeadPen(Canvas& canvas) {
    canvas.penWidth = 0;
    canvas.penColour = 0;
    canvas.penStyle = kPenSolid;
}

}  // namespace

// Collects the record indexes that a composition names: each occurrence of either word, together
// with all the digits after it, is looked up whole, so "拟组件12" is never read as "拟组件1". Names not
// in the index are skipped, a name that occurs twice is reported twice, and the results come
// grouped by word rather than by position in the text.
void NamedRecords(const std::string& composition,
                  const std::unordered_map<std::string, int>& index, std::vector<int>& found) {
    found.clear();
    for (const char* word : {"拟组件", "拟电源"}) {
        const std::string w = word;
        for (size_t at = composition.find(w); at != std::string::npos; at = composition.find(w, at + 1)) {
            size_t end = at + w.size();
            while (end < composition.size() && composition[end] >= '0' && composition[end] <= '9') ++end;
            auto it = index.find(composition.substr(at, end - at));
            if (it != index.end()) found.push_back(it->second);
        }
    }
}

// Nesting depth: a record naming nothing has depth 1, and any other has one more than its deepest
// named record. For example, if A names B, B names C and C names nothing, then C is 1, B is 2, A
// is 3, and 3 is returned. An empty list gives 0.
int PseudoNestingDepth(const PseudoList& records) {
    std::unordered_map<std::string, int> index;
    // With a duplicated name, emplace keeps the first record of that name.
    for (int k = 1; k <= records.Size(); ++k) index.emplace(records[k].name, k);
    // The records a composition names, by their place in the list.
    auto children = [&](int k) {
        std::vector<int> found;
        NamedRecords(records[k].composition, index, found);
        return found;
    };
    // Depth-first with a stack of its own: 0 unknown, -1 on the path, else the depth.
    std::vector<int> depth(static_cast<size_t>(records.Size()) + 1, 0);
    int deepest = 0;
    for (int root = 1; root <= records.Size(); ++root) {
        if (depth[static_cast<size_t>(root)] != 0) continue;
        // Each record is pushed once to expand it and again, marked expanded, beneath its
        // children, so its depth is worked out only after all of theirs (post-order).
        std::vector<std::pair<int, bool>> stack{{root, false}};
        while (!stack.empty()) {
            const auto [k, expanded] = stack.back();
            stack.pop_back();
            const size_t at = static_cast<size_t>(k);
            if (expanded) {
                int d = 1;
                for (int c : children(k))
                    if (depth[static_cast<size_t>(c)] > 0) d = std::max(d, depth[static_cast<size_t>(c)] + 1);
                depth[at] = d;
                deepest = std::max(deepest, d);
                continue;
            }
            // A record reached through two parents is expanded only once; the later pop finds it
            // already at -1 or at a depth.
            if (depth[at] != 0) continue;
            depth[at] = -1;
            stack.push_back({k, true});
            for (int c : children(k))
                if (depth[static_cast<size_t>(c)] == 0) stack.push_back({c, false});
        }
    }
    return deepest;
}

int CanvasWidthAtLeast(float width) { return FloorToInt(static_cast<double>(width) * kGridWidth + 60); }

// Returns a lower bound on the canvas height that BuildSchematic will compute, because that
// formula adds the block and the free circuits together. For example, a record of height 2, and
// free heights of 3 over two circuits, give withRecord 224 and withFree 292, so 292.
int CanvasHeightAtLeast(float recordHeight, float freeHeights, int freeCount) {
    // A record drawn in the main block or in a free circuit; the free circuits cut out.
    const int withRecord = FloorToInt((static_cast<double>(recordHeight) + 1) * kGridHeight + 80);
    const int withFree =
        FloorToInt((static_cast<double>(freeHeights) + 1) * kGridHeight + freeCount * 20 + 60);
    return std::max(withRecord, withFree);
}

// Works incrementally across calls within one reduction loop. Only records appended since the last
// call are indexed and judged; one-sided records wait in pending_ until StackEndGlyph clears. Only
// free circuits past freeSeen_ are added. It returns true once any width, height or depth lower
// bound exceeds its limit.
bool FitWatch::CannotFit(const PseudoList& records, const FreeCircuitList& freeCircuits) {
    std::vector<int> children;
    auto judge = [&](int k) {
        const PseudoElement& p = records[k];
        NamedRecords(p.composition, index_, children);
        int d = 1;
        for (int c : children)
            if (c < static_cast<int>(depth_.size()) && depth_[static_cast<size_t>(c)] > 0)
                d = std::max(d, depth_[static_cast<size_t>(c)] + 1);
        depth_[static_cast<size_t>(k)] = d;
        deepest_ = std::max(deepest_, d);
        // The pseudo source is drawn in the source row, as wide as the canvas.
        if (p.name == "拟电源1") return;
        widest_ = std::max(widest_, p.width);
        tallest_ = std::max(tallest_, p.height);
    };
    // On the first call, k starts at 0 and pushes a placeholder, so that depth_[k] lines up with
    // record k.
    for (int k = static_cast<int>(depth_.size()); k <= records.Size(); ++k) {
        if (k == 0) {
            depth_.push_back(0);
            continue;
        }
        depth_.push_back(0);
        index_.emplace(records[k].name, k);
        // A one-sided record may still lose width and height to the stack-end pass: it
        // counts once it has taken its neighbour, or through the record or free circuit it
        // ends up in.
        if (StackEndGlyph(records[k])) pending_.push_back(k);
        else judge(k);
    }
    // The index advances only past entries that are kept, because erase moves the next entry into
    // slot i.
    for (size_t i = 0; i < pending_.size();) {
        const int k = pending_[i];
        if (StackEndGlyph(records[k])) {
            ++i;
            continue;
        }
        judge(k);
        pending_.erase(pending_.begin() + static_cast<long>(i));
    }
    // freeSeen_ is both the number of circuits already summed and the count passed to the height
    // bound.
    for (; freeSeen_ < freeCircuits.Size(); ++freeSeen_) {
        const FreeCircuitRecord& c = freeCircuits[freeSeen_ + 1];
        widest_ = std::max(widest_, c.width);
        freeHeights_ = freeHeights_ + c.height;
    }
    return CanvasWidthAtLeast(widest_) > kMaxSchematicCanvasWidth ||
           CanvasHeightAtLeast(tallest_, freeHeights_, freeSeen_) > kMaxSchematicCanvasHeight ||
           deepest_ > kMaxSchematicDepth;
}

// Matches only a node whose whole text is one terminal of the pseudo source, so a node sharing
// that terminal with others does not count.
int HasBareSourceNode(const NodeList& nodes) {
    for (const std::string& node : nodes)
        if (node == "拟电源1∧|" || node == "拟电源1∨|") return 1;
    return 0;
}

// Accepts only the shape of two final nodes with two terminals each: one node joins the source's
// "∧" to an entry terminal, and the other joins the source's "∨" to the terminal that
// OtherTerminal gives for that entry. Returns 1 with the entry set; otherwise it returns 0 with
// the entry empty.
int MainBlockEntry(const NodeList& finalNodes, std::string& entry) {
    entry.clear();
    if (finalNodes.Size() != 2) return 0;
    std::vector<std::string> first = SplitText(finalNodes[1], "|");
    std::vector<std::string> second = SplitText(finalNodes[2], "|");
    if (first.size() != 2 || second.size() != 2) return 0;
    const std::vector<std::string>* other = nullptr;
    if (first[0] == "拟电源1∧") entry = first[1], other = &second;
    else if (first[1] == "拟电源1∧") entry = first[0], other = &second;
    else if (second[0] == "拟电源1∧") entry = second[1], other = &first;
    else if (second[1] == "拟电源1∧") entry = second[0], other = &first;
    // The first node holding "拟电源1∧" decides the entry; if its partner node does not then match,
    // no other arrangement is tried.
    if (!other) return 0;
    const std::string far = OtherTerminal(entry);
    const std::vector<std::string>& o = *other;
    if ((o[0] == "拟电源1∨" && o[1] == far) || (o[1] == "拟电源1∨" && o[0] == far)) return 1;
    entry.clear();
    return 0;
}

// The cap grows with the size of the nodes. For example, 3 nodes whose texts split into 2, 3 and 2
// pieces give a measure of 10 and a limit of 36 sweeps.
int ReductionSweepLimit(const NodeList& nodes) {
    // Every sweep that changes something removes a terminal or an empty node.
    int measure = nodes.Size();
    for (const std::string& node : nodes) measure += static_cast<int>(SplitText(node, "|").size());
    return 2 * measure + 16;
}

namespace {

// Adapters that give every pass one signature; only RemoveDangling uses the free-circuit list.
int RunSeries(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return ReduceSeries(n, kModeSchematic, 0, p, c);
}
int RunParallel(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return ReduceParallel(n, kModeSchematic, 0, p, c);
}
int RunTandem(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return ReduceTandemRheostats(n, p, c);
}
int RunNeighbourPatterns(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return ReduceRheostatNeighbourPatterns(n, p, c);
}
int RunPairPatterns(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return ReduceRheostatPairPatterns(n, p, c);
}
int RunShorted(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return ReduceShortedElements(n, p, c);
}
int RunGroupDangling(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return GroupDanglingBranches(n, p, c);
}
int RunAttachDangling(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return AttachDanglingToRheostat(n, p, c);
}
int RunAbsorbDangling(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return AbsorbDanglingAtStackEnds(n, p, c);
}
int RunRemoveDangling(NodeList& n, PseudoList& p, int& c, FreeCircuitList& f) {
    return RemoveDanglingElements(n, kModeSchematic, 0, p, c, f);
}
int RunParallelSection(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return ReduceRheostatParallelSection(n, p, c);
}
int RunBridge(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return ReduceBridge(n, kModeSchematic, 0, p, c);
}

// Each entry holds a tier, a pass and an onNet flag. Order matters, because within a sweep the
// later passes see what the earlier ones changed. A change by a pass without onNet marks the
// loop's NetSession untrusted.
constexpr ReductionPass kPasses[] = {
    {1, RunSeries},
    {1, RunParallel},
    {1, RunTandem, true},
    {1, RunNeighbourPatterns, true},
    {1, RunPairPatterns, true},
    {1, RunShorted, true},
    {1, RunGroupDangling, true},
    {1, RunAttachDangling, true},
    {1, RunAbsorbDangling, true},
    {2, RunRemoveDangling},
    {3, RunParallelSection, true},
    {4, RunBridge},
};

int TextTandem(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return text_passes::ReduceTandemRheostats(n, p, c);
}
int TextNeighbourPatterns(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return text_passes::ReduceNeighbourPatterns(n, p, c, {});
}
int TextPairPatterns(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return text_passes::RunRheostatPairPass(n, p, c);
}
int TextShorted(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return text_passes::ReduceShortedElements(n, p, c);
}
int TextGroupDangling(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return text_passes::GroupDanglingBranches(n, p, c);
}
int TextAttachDangling(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return text_passes::AttachDanglingToRheostat(n, p, c);
}
int TextAbsorbDangling(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return text_passes::AbsorbDanglingAtStackEnds(n, p, c);
}
int TextParallelSection(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) {
    return text_passes::ReduceRheostatParallelSection(n, p, c);
}

// The same order and tiers, but the text versions carry no onNet flag, so every change here marks
// the session untrusted. The static_assert checks only that the counts agree.
constexpr ReductionPass kTextPasses[] = {
    {1, RunSeries},          {1, RunParallel},        {1, TextTandem},
    {1, TextNeighbourPatterns}, {1, TextPairPatterns}, {1, TextShorted},
    {1, TextGroupDangling},  {1, TextAttachDangling}, {1, TextAbsorbDangling},
    {2, RunRemoveDangling},  {3, TextParallelSection}, {4, RunBridge},
};
static_assert(std::size(kTextPasses) == std::size(kPasses));

}  // namespace

const ReductionPass* SchematicPasses(int* count) {
    *count = static_cast<int>(std::size(kPasses));
    return kPasses;
}

const ReductionPass* TextSchematicPasses(int* count) {
    *count = static_cast<int>(std::size(kTextPasses));
    return kTextPasses;
}

// Sweeps the passes until a sweep changes nothing (kLoopDone). It stops early with kLoopStalled
// when the sweep cap is reached or a claimed change alters nothing, and with kLoopCannotFit when
// refuseEarly is set and the growing records already exceed a limit. In both early cases the nodes
// stay as partly reduced.
int RunReductionLoop(const ReductionPass* passes, int passCount, NodeList& nodes,
                     PseudoList& pseudo, int& counter, FreeCircuitList& freeCircuits,
                     int* sweeps, const ReductionOptions& options) {
    const int limit = ReductionSweepLimit(nodes);
    NetSession session(nodes);
    FitWatch watch;
    int count = 0;
    int changed = 1;
    int outcome = kLoopDone;
    // Kept from sweep to sweep, so that each copy reuses the texts' storage.
    NodeList nodesBefore;
    PseudoList recordsBefore;
    while (changed) {
        // The cap is checked before each sweep, so a graph still changing on sweep `limit` ends as
        // stalled.
        if (count >= limit) {
            outcome = kLoopStalled;
            break;
        }
        ++count;
        nodesBefore.items = nodes.items;
        const int counterBefore = counter;
        recordsBefore.items = pseudo.items;
        changed = 0;
        // Tier 1 runs whole in every sweep; a later tier only while nothing has changed.
        for (int i = 0; i < passCount; ++i) {
            // Once anything has changed this sweep, the remaining tier-1 passes still run, but the
            // first pass of a higher tier ends the sweep.
            if (passes[i].tier > 1 && changed) break;
            if (!passes[i].run(nodes, pseudo, counter, freeCircuits)) continue;
            changed = 1;
            if (!passes[i].onNet) session.Untrusted();
            // The watch lives for this one loop, so its incremental figures cover exactly the
            // records built here.
            if (options.refuseEarly && watch.CannotFit(pseudo, freeCircuits)) {
                outcome = kLoopCannotFit;
                break;
            }
        }
        if (outcome != kLoopDone) break;
        // A pass that reports a change it did not make would repeat for ever.
        if (changed && counter == counterBefore && nodes.items == nodesBefore.items &&
            SameRecords(pseudo, recordsBefore)) {
            outcome = kLoopStalled;
            break;
        }
        if (options.afterSweep) options.afterSweep(count, nodes, pseudo, counter, freeCircuits);
    }
    // The count includes the final sweep, the one that changed nothing.
    if (sweeps) *sweeps = count;
    return outcome;
}

// Fills r from the wires in a fixed order: the no-source check, node preparation, reduction on a
// copy, the status checks, free-circuit numbering, then sizing. Every refusal returns with its
// status and no size. A null pass table means the default kPasses.
void BuildSchematic(SchematicResult& r, const ReductionPass* passes, int passCount,
                    const ReductionOptions& options) {
    r = SchematicResult();
    if (IsZero(gSourceEmf)) {
        r.status = kSchematicNoSource;
        return;
    }

    NodeList nodes("nodes");
    BuildNodeLists(gWires, nodes);
    LabelRheostatTerminals(nodes);
    KeepSourceConnectedNodes(nodes);
    gRheostatModes.Clear();
    ReduceRheostatWirings(nodes, gRheostatModes);
    // The prepared nodes, kept before the pseudo source is added, are where free circuits look for
    // the node they hang on.
    r.prepared.items = nodes.items;

    NodeList working("working nodes");
    working.items = nodes.items;
    BuildPseudoSource(working, r.records, r.counter);
    if (!passes) passes = SchematicPasses(&passCount);
    const int outcome = RunReductionLoop(passes, passCount, working, r.records, r.counter,
                                         r.freeCircuits, &r.sweeps, options);
    r.finalNodes.items = working.items;
    if (outcome != kLoopDone) {
        r.status = outcome == kLoopCannotFit ? kSchematicTooLarge : kSchematicStalled;
        return;
    }
    if (r.finalNodes.Size() > 2) {
        r.status = kSchematicTooManyNodes;
        return;
    }

    // Numbering reverses the cut-out list, and the attach list is built in that same numbered
    // order.
    CopyFreeCircuitList(r.freeCircuits, r.numbered);
    FindFreeCircuitAttachNets(r.numbered, r.prepared, r.records, r.attach);
    const int nFree = r.numbered.Size();
    for (const FreeCircuitRecord& c : r.numbered) {
        if (c.width > r.maxFreeWidth) r.maxFreeWidth = c.width;
        r.sumFreeHeight = r.sumFreeHeight + c.height;
    }

    // The main picture needs exactly two nodes with no bare source terminal; every other end state
    // draws the source row alone.
    if (HasBareSourceNode(r.finalNodes) == 0 && r.finalNodes.Size() == 2) {
        std::string t;
        // Only a block between the two ends of the source can be drawn; anything else
        // would be an empty diagram that looks like a success.
        if (!MainBlockEntry(r.finalNodes, t)) {
            r.status = kSchematicUnexpectedForm;
            return;
        }
        r.picture = kPictureMain;
        r.entryTerminal = t;
        const std::string name = StripTerminalSuffix(t);
        r.blockWidth = PseudoElementWidth(name, r.records);
        r.blockHeight = PseudoElementHeight(name, r.records);
        // For example, a block 3 wide with free circuits up to 2 wide gives 3 × 96 + 60 = 348.
        r.canvasWidth = FloorToInt(
            static_cast<double>(MaxFloat(r.blockWidth, r.maxFreeWidth)) * kGridWidth + 60);
        if (r.canvasWidth < kMinCanvasWidth) r.canvasWidth = kMinCanvasWidth;
        // For example, a block 2 high, free heights summing to 1.5, and 2 circuits give 4.5 × 48 +
        // 40 + 80 = 336.
        r.canvasHeight = FloorToInt(
            (static_cast<double>(r.blockHeight) + r.sumFreeHeight + 1) * kGridHeight +
            nFree * 20 + 80);
        if (r.canvasHeight < kMinCanvasHeight) r.canvasHeight = kMinCanvasHeight;
        // The block box fills the canvas less 30 pixels on each side, and it is only as tall as
        // the block itself.
        r.boxWidth = r.canvasWidth - 60;
        r.boxHeight = TruncateToInt(static_cast<double>(r.blockHeight) * kGridHeight);
    } else {
        r.canvasWidth = FloorToInt(static_cast<double>(r.maxFreeWidth) * kGridWidth + 60);
        if (r.canvasWidth < kMinCanvasWidth) r.canvasWidth = kMinCanvasWidth;
        r.canvasHeight = FloorToInt((static_cast<double>(r.sumFreeHeight) + 1) * kGridHeight +
                                    nFree * 20 + 60);
        if (r.canvasHeight < kMinCanvasHeight) r.canvasHeight = kMinCanvasHeight;
        // The source counts as shorted when the first node holds both of its terminals, in either
        // order.
        const bool shorted = r.finalNodes.Size() >= 1 &&
                             (r.finalNodes[1] == "拟电源1∧|拟电源1∨|" ||
                              r.finalNodes[1] == "拟电源1∨|拟电源1∧|");
        r.picture = shorted ? kPictureShortedSource : kPictureSourceAlone;
    }
    // Refused before anything is allocated or drawn.
    if (r.canvasWidth > kMaxSchematicCanvasWidth || r.canvasHeight > kMaxSchematicCanvasHeight ||
        PseudoNestingDepth(r.records) > kMaxSchematicDepth) {
        r.status = kSchematicTooLarge;
        return;
    }
    SizeWindow(r);
    r.status = kSchematicDrawn;
}

// Draws nothing unless BuildSchematic reported kSchematicDrawn. In the main picture the block sits
// at (30, 30), and the source row, 48 high, sits at boxHeight + 50, so its middle is boxHeight +
// 74, where the two side leads end. The free circuits follow from boxHeight + 90.
void DrawSchematicPicture(SchematicResult& r) {
    if (r.status != kSchematicDrawn) return;
    Canvas& canvas = NamedCanvas(kCanvasName);
    // A picture put back after a minimise must not show through the new diagram.
    canvas.background = QImage();
    CanvasClear(canvas);
    // Drawing uses a copy, so r.attach stays as BuildSchematic left it for a later redraw.
    List<std::string> attach = r.attach;
    std::string noTag;
    if (r.picture == kPictureMain) {
        std::string entry = r.entryTerminal;
        DrawSchematicElement(entry, attach, 1, r.records, 30, 30, static_cast<float>(r.boxWidth),
                             static_cast<float>(r.boxHeight), 0, 1, 0, 1, noTag, 0);
        LeadPen(canvas);
        const int midY = TruncateToInt(30 + r.boxHeight / 2.0);
        CanvasDrawLine(canvas, 30, midY, 30, r.boxHeight + 74);
        CanvasDrawLine(canvas, r.canvasWidth - 30, midY, r.canvasWidth - 30, r.boxHeight + 74);
        std::string source = "拟电源1∧";
        DrawSchematicElement(source, attach, 1, r.records, 30, r.boxHeight + 50,
                             static_cast<float>(r.canvasWidth - 60), 48.0f, 0, 1, 0, 1, noTag, 0);
        DrawFreeCircuits(r, attach, r.boxHeight + 90, r.boxHeight + 115);
        return;
    }
    std::string source = "拟电源1∧";
    const int optionA = r.picture == kPictureShortedSource ? 0 : 1;
    DrawSchematicElement(source, attach, 1, r.records, 30, 30,
                         static_cast<float>(r.canvasWidth - 60), 48.0f, optionA, 1, 0, 1, noTag, 0);
    if (r.picture == kPictureShortedSource) {
        LeadPen(canvas);
        // The source row starts at y 30 and is 48 high, so its middle is 54; the leads run down
        // from there to y 74 and are joined under the row.
        CanvasDrawLine(canvas, 30, 54, 30, 74);
        CanvasDrawLine(canvas, CanvasWidth(canvas) - 30, 54, r.canvasWidth - 30, 74);
        CanvasDrawLine(canvas, 30, 74, r.canvasWidth - 30, 74);
    }
    // With no main block, the free-circuit list starts right below the source row.
    DrawFreeCircuits(r, attach, 90, 115);
}
