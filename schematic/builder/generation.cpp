// One schematic generation: nodes from the wires, their preparation, the reduction loop,
// the refusals, the window size and the picture.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/model_queries.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "schematic/builder/rheostat_section_passes.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/schematic_services.h"

namespace {

constexpr const char* kCanvasName = "电路图画板";
constexpr int kGridWidth = 96;
constexpr int kGridHeight = 48;
constexpr int kMinCanvasWidth = 348;
constexpr int kMinCanvasHeight = 200;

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
    r.windowWidth = r.canvasWidth + kSchematicMarginWidth;
    r.windowHeight = r.canvasHeight + gLayoutOffset + kSchematicMarginHeight;
}

void DrawFreeCircuits(SchematicResult& r, List<std::string>& attach, int headingY, int firstY) {
    if (r.numbered.Size() == 0) return;
    Canvas& canvas = NamedCanvas(kCanvasName);
    canvas.textColour = 0;
    CanvasWriteText(canvas, 30, headingY, "相关编号游离电路：");
    double y = firstY;
    std::string noTag;
    for (int i = 1; i <= r.numbered.Size(); ++i) {
        const FreeCircuitRecord& item = r.numbered[i];
        double h = static_cast<double>(item.height) * kGridHeight;
        double w = static_cast<double>(item.width) * kGridWidth;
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

int PseudoNestingDepth(const PseudoList& records) {
    std::unordered_map<std::string, int> index;
    for (int k = 1; k <= records.Size(); ++k) index.emplace(records[k].name, k);
    // The records a composition names, by their place in the list.
    auto children = [&](int k) {
        std::vector<int> found;
        const std::string& text = records[k].composition;
        for (const char* word : {"拟组件", "拟电源"}) {
            const std::string w = word;
            for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
                size_t end = at + w.size();
                while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
                auto it = index.find(text.substr(at, end - at));
                if (it != index.end()) found.push_back(it->second);
            }
        }
        return found;
    };
    // Depth-first with a stack of its own: 0 unknown, -1 on the path, else the depth.
    std::vector<int> depth(static_cast<size_t>(records.Size()) + 1, 0);
    int deepest = 0;
    for (int root = 1; root <= records.Size(); ++root) {
        if (depth[static_cast<size_t>(root)] != 0) continue;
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
            if (depth[at] != 0) continue;
            depth[at] = -1;
            stack.push_back({k, true});
            for (int c : children(k))
                if (depth[static_cast<size_t>(c)] == 0) stack.push_back({c, false});
        }
    }
    return deepest;
}

int HasBareSourceNode(const NodeList& nodes) {
    for (const std::string& node : nodes)
        if (node == "拟电源1∧|" || node == "拟电源1∨|") return 1;
    return 0;
}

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
    if (!other) return 0;
    const std::string far = OtherTerminal(entry);
    const std::vector<std::string>& o = *other;
    if ((o[0] == "拟电源1∨" && o[1] == far) || (o[1] == "拟电源1∨" && o[0] == far)) return 1;
    entry.clear();
    return 0;
}

int ReductionSweepLimit(const NodeList& nodes) {
    // Every sweep that changes something removes a terminal or an empty node.
    int measure = nodes.Size();
    for (const std::string& node : nodes) measure += static_cast<int>(SplitText(node, "|").size());
    return 2 * measure + 16;
}

namespace {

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

constexpr ReductionPass kPasses[] = {
    {1, RunSeries},          {1, RunParallel},        {1, RunTandem},
    {1, RunNeighbourPatterns}, {1, RunPairPatterns},  {1, RunShorted},
    {1, RunGroupDangling},   {1, RunAttachDangling},  {1, RunAbsorbDangling},
    {2, RunRemoveDangling},  {3, RunParallelSection}, {4, RunBridge},
};

}  // namespace

const ReductionPass* SchematicPasses(int* count) {
    *count = static_cast<int>(std::size(kPasses));
    return kPasses;
}

int RunReductionLoop(const ReductionPass* passes, int passCount, NodeList& nodes,
                     PseudoList& pseudo, int& counter, FreeCircuitList& freeCircuits,
                     int* sweeps) {
    const int limit = ReductionSweepLimit(nodes);
    int count = 0;
    int changed = 1;
    int guard = 0;
    while (changed) {
        if (count >= limit) {
            guard = 1;
            break;
        }
        ++count;
        const NodeList nodesBefore = nodes;
        const int counterBefore = counter;
        const PseudoList recordsBefore = pseudo;
        changed = 0;
        // Tier 1 runs whole in every sweep; a later tier only while nothing has changed.
        for (int i = 0; i < passCount; ++i) {
            if (passes[i].tier > 1 && changed) break;
            if (passes[i].run(nodes, pseudo, counter, freeCircuits)) changed = 1;
        }
        // A pass that reports a change it did not make would repeat for ever.
        if (changed && counter == counterBefore && nodes.items == nodesBefore.items &&
            SameRecords(pseudo, recordsBefore)) {
            guard = 1;
            break;
        }
    }
    if (sweeps) *sweeps = count;
    return guard;
}

void BuildSchematic(SchematicResult& r) {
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
    r.prepared.items = nodes.items;

    NodeList working("working nodes");
    working.items = nodes.items;
    BuildPseudoSource(working, r.records, r.counter);
    int passCount = 0;
    const ReductionPass* passes = SchematicPasses(&passCount);
    int stalled = RunReductionLoop(passes, passCount, working, r.records, r.counter,
                                   r.freeCircuits, &r.sweeps);
    r.finalNodes.items = working.items;
    if (stalled) {
        r.status = kSchematicStalled;
        return;
    }
    if (r.finalNodes.Size() > 2) {
        r.status = kSchematicTooManyNodes;
        return;
    }

    CopyFreeCircuitList(r.freeCircuits, r.numbered);
    FindFreeCircuitAttachNets(r.numbered, r.prepared, r.records, r.attach);
    const int nFree = r.numbered.Size();
    for (const FreeCircuitRecord& c : r.numbered) {
        if (c.width > r.maxFreeWidth) r.maxFreeWidth = c.width;
        r.sumFreeHeight = r.sumFreeHeight + c.height;
    }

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
        r.canvasWidth = FloorToInt(
            static_cast<double>(MaxFloat(r.blockWidth, r.maxFreeWidth)) * kGridWidth + 60);
        if (r.canvasWidth < kMinCanvasWidth) r.canvasWidth = kMinCanvasWidth;
        r.canvasHeight = FloorToInt(
            (static_cast<double>(r.blockHeight) + r.sumFreeHeight + 1) * kGridHeight +
            nFree * 20 + 80);
        if (r.canvasHeight < kMinCanvasHeight) r.canvasHeight = kMinCanvasHeight;
        r.boxWidth = r.canvasWidth - 60;
        r.boxHeight = TruncateToInt(static_cast<double>(r.blockHeight) * kGridHeight);
    } else {
        r.canvasWidth = FloorToInt(static_cast<double>(r.maxFreeWidth) * kGridWidth + 60);
        if (r.canvasWidth < kMinCanvasWidth) r.canvasWidth = kMinCanvasWidth;
        r.canvasHeight = FloorToInt((static_cast<double>(r.sumFreeHeight) + 1) * kGridHeight +
                                    nFree * 20 + 60);
        if (r.canvasHeight < kMinCanvasHeight) r.canvasHeight = kMinCanvasHeight;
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

void DrawSchematicPicture(SchematicResult& r) {
    if (r.status != kSchematicDrawn) return;
    Canvas& canvas = NamedCanvas(kCanvasName);
    // A picture put back after a minimise must not show through the new diagram.
    canvas.background = QImage();
    CanvasClear(canvas);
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
        CanvasDrawLine(canvas, 30, 54, 30, 74);
        CanvasDrawLine(canvas, CanvasWidth(canvas) - 30, 54, r.canvasWidth - 30, 74);
        CanvasDrawLine(canvas, 30, 74, r.canvasWidth - 30, 74);
    }
    DrawFreeCircuits(r, attach, 90, 115);
}
