// Prepares the node list for the schematic: rheostat terminals get their three-terminal
// suffixes, only the source's network is kept, and every rheostat that is not wired by
// three separate terminals becomes a plain two-terminal element.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/text_passes.h"

void LabelRheostatTerminals(NodeList& nodes) {
    for (std::string& node : nodes) {
        node = ReplaceText(node, "左∧", "○");
        node = ReplaceText(node, "左∨", "◎");
        node = ReplaceText(node, "右∨", "●");
    }
}

void KeepSourceConnectedNodes(NodeList& nodes) {
    // Only whether a name is reached counts, never in which order.
    std::unordered_set<std::string> reached{"电源1"};
    auto isReached = [&](const std::string& name) { return reached.count(name) > 0; };
    NodeList result(nodes.listName);
    std::vector<std::string> remaining(nodes.begin(), nodes.end());
    bool any = true;
    while (any) {
        any = false;
        std::vector<std::string> kept;
        for (const std::string& node : remaining) {
            std::vector<std::string> terminals = SplitText(node, "|");
            bool hit = false;
            for (const std::string& t : terminals) hit = hit || isReached(StripTerminalSuffix(t));
            if (!hit) {
                kept.push_back(node);
                continue;
            }
            any = true;
            result.Append(node);
            for (const std::string& t : terminals) {
                std::string name = StripTerminalSuffix(t);
                reached.insert(name);
            }
        }
        remaining.swap(kept);
    }
    nodes = result;
}

namespace {

// One row of the wiring table. The new texts are suffixes: "" removes the terminal,
// nullptr leaves it alone (it is not wired).
struct WiringRow {
    int mode;
    const char* circleBecomes;
    const char* sliderBecomes;
    const char* dotBecomes;
};

constexpr WiringRow kJoinAll{1, "∧", "", ""};
constexpr WiringRow kJoinCircleSlider{2, "∧", "", "∨"};
constexpr WiringRow kJoinSliderDot{2, "∨", "", "∧"};
constexpr WiringRow kJoinCircleDot{3, "∧", "∨", ""};
constexpr WiringRow kCoilEnds{4, "∧", nullptr, "∨"};
constexpr WiringRow kCircleAndSlider{5, "∨", "∧", nullptr};
constexpr WiringRow kSliderAndDot{5, nullptr, "∧", "∨"};
constexpr WiringRow kSliderOnly{6, nullptr, "∧", nullptr};
constexpr WiringRow kCircleOnly{4, "∧", nullptr, nullptr};
constexpr WiringRow kDotOnly{4, nullptr, nullptr, "∧"};

// Where a rheostat's three terminals first stand (node number from 0, or -1), and the row
// of the wiring table that follows; false for a rheostat without a record.
bool ClassifyWiring(int circleAt, int sliderAt, int dotAt, bool* potentiometer,
                    const WiringRow** row) {
    const bool foundCircle = circleAt >= 0, foundSlider = sliderAt >= 0, foundDot = dotAt >= 0;
    // Terminals first found in one node are joined there.
    const bool joinAll = foundCircle && circleAt == sliderAt && sliderAt == dotAt;
    const bool joinCircleSlider = !joinAll && foundCircle && circleAt == sliderAt;
    const bool joinCircleDot = !joinAll && foundCircle && circleAt == dotAt;
    const bool joinSliderDot = !joinAll && foundSlider && sliderAt == dotAt;
    *potentiometer = false;
    *row = nullptr;
    if (foundCircle && foundSlider && foundDot && !joinAll && !joinCircleSlider &&
        !joinCircleDot && !joinSliderDot)
        *potentiometer = true;
    else if (joinAll)
        *row = &kJoinAll;
    // The coil end and slider in one node with the other coil end unwired is the mirror
    // of the slider joined to the other coil end: it hangs by its joined end.
    else if (joinCircleSlider)
        *row = &kJoinCircleSlider;
    else if (joinSliderDot)
        *row = &kJoinSliderDot;
    else if (joinCircleDot)
        *row = &kJoinCircleDot;
    else if (foundCircle && foundDot && !foundSlider)
        *row = &kCoilEnds;
    else if (foundCircle && foundSlider && !foundDot)
        *row = &kCircleAndSlider;
    else if (foundSlider && foundDot && !foundCircle)
        *row = &kSliderAndDot;
    else if (foundSlider)
        *row = &kSliderOnly;
    else if (foundCircle)
        *row = &kCircleOnly;
    else if (foundDot)
        *row = &kDotOnly;
    return *potentiometer || *row;
}

// Rewrites one node for the rheostat's row.
std::string RewriteForRow(const std::string& node, const WiringRow& row, const std::string& x,
                          const std::string& circle, const std::string& slider,
                          const std::string& dot) {
    auto target = [&](const char* suffix) { return suffix && *suffix ? x + suffix : std::string(); };
    auto source = [&](const char* suffix, const std::string& t) { return suffix ? t : std::string(); };
    return RewriteNodeText(node, source(row.circleBecomes, circle), target(row.circleBecomes),
                           source(row.sliderBecomes, slider), target(row.sliderBecomes),
                           source(row.dotBecomes, dot), target(row.dotBecomes));
}

}  // namespace

// Every rheostat's terminals are looked up in an index of the nodes' items, and only the
// nodes that hold them are rewritten: the first rewrite of the text passes drops the empty
// items of every node, and from then on a rewrite changes no node without those terminals.
int ReduceRheostatWirings(NodeList& nodes, List<RheostatModeRecord>& modes) {
    std::unordered_map<std::string, std::vector<int>> at;  // item: nodes that hold it, in order
    for (int k = 0; k < nodes.Size(); ++k)
        for (const std::string& item : SplitText(nodes[k + 1], "|")) at[item].push_back(k);
    auto first = [&](const std::string& t) {
        auto it = at.find(t);
        return it == at.end() || it->second.empty() ? -1 : it->second.front();
    };
    int potentiometers = 0;
    bool rewritten = false;
    for (const ComponentRecord& c : gComponents) {
        if (c.kind != kKindRheostat) continue;
        const std::string x = c.name;
        const std::string circle = x + "○", slider = x + "◎", dot = x + "●";
        bool potentiometer = false;
        const WiringRow* row = nullptr;
        if (!ClassifyWiring(first(circle), first(slider), first(dot), &potentiometer, &row)) continue;
        if (potentiometer) {
            modes.Append(RheostatModeRecord{x, 0});
            ++potentiometers;
            continue;
        }
        modes.Append(RheostatModeRecord{x, row->mode});
        std::vector<int> touched;
        for (const std::string* t : {&circle, &slider, &dot}) {
            auto it = at.find(*t);
            if (it != at.end()) touched.insert(touched.end(), it->second.begin(), it->second.end());
        }
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        if (!rewritten) {
            for (std::string& node : nodes) node = RewriteNodeText(node, "", "");
            rewritten = true;
        }
        for (int k : touched) {
            std::string& node = nodes[k + 1];
            for (const std::string& item : SplitText(node, "|")) {
                std::vector<int>& holders = at[item];
                holders.erase(std::find(holders.begin(), holders.end(), k));
            }
            node = RewriteForRow(node, *row, x, circle, slider, dot);
            for (const std::string& item : SplitText(node, "|")) {
                std::vector<int>& holders = at[item];
                holders.insert(std::upper_bound(holders.begin(), holders.end(), k), k);
            }
        }
    }
    return potentiometers;
}

namespace text_passes {

int ReduceRheostatWirings(NodeList& nodes, List<RheostatModeRecord>& modes) {
    int potentiometers = 0;
    for (const ComponentRecord& c : gComponents) {
        if (c.kind != kKindRheostat) continue;
        const std::string x = c.name;
        const std::string circle = x + "○", slider = x + "◎", dot = x + "●";
        bool foundCircle = false, foundSlider = false, foundDot = false;
        bool joinAll = false, joinCircleSlider = false, joinCircleDot = false,
             joinSliderDot = false;
        for (const std::string& node : nodes) {
            std::vector<std::string> terminals = SplitText(node, "|");
            auto has = [&](const std::string& t) {
                for (const std::string& s : terminals)
                    if (s == t) return true;
                return false;
            };
            bool newCircle = !foundCircle && has(circle);
            bool newSlider = !foundSlider && has(slider);
            bool newDot = !foundDot && has(dot);
            foundCircle = foundCircle || newCircle;
            foundSlider = foundSlider || newSlider;
            foundDot = foundDot || newDot;
            if (newCircle && newSlider && newDot)
                joinAll = true;
            else if (newCircle && newSlider)
                joinCircleSlider = true;
            else if (newCircle && newDot)
                joinCircleDot = true;
            else if (newSlider && newDot)
                joinSliderDot = true;
            if (foundCircle && foundSlider && foundDot) break;
        }

        const WiringRow* row = nullptr;
        bool potentiometer = false;
        if (foundCircle && foundSlider && foundDot && !joinAll && !joinCircleSlider &&
            !joinCircleDot && !joinSliderDot)
            potentiometer = true;
        else if (joinAll)
            row = &kJoinAll;
        else if (joinCircleSlider)
            row = &kJoinCircleSlider;
        else if (joinSliderDot)
            row = &kJoinSliderDot;
        else if (joinCircleDot)
            row = &kJoinCircleDot;
        else if (foundCircle && foundDot && !foundSlider)
            row = &kCoilEnds;
        else if (foundCircle && foundSlider && !foundDot)
            row = &kCircleAndSlider;
        else if (foundSlider && foundDot && !foundCircle)
            row = &kSliderAndDot;
        else if (foundSlider)
            row = &kSliderOnly;
        else if (foundCircle)
            row = &kCircleOnly;
        else if (foundDot)
            row = &kDotOnly;

        if (potentiometer) {
            modes.Append(RheostatModeRecord{x, 0});
            ++potentiometers;
            continue;
        }
        if (!row) continue;
        modes.Append(RheostatModeRecord{x, row->mode});
        for (std::string& node : nodes) node = RewriteForRow(node, *row, x, circle, slider, dot);
    }
    return potentiometers;
}

}  // namespace text_passes
