// Prepares the node list for the schematic: rheostat terminals get their three-terminal
// suffixes, only the source's network is kept, and every rheostat that is not wired by
// three separate terminals becomes a plain two-terminal element.
#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"

void LabelRheostatTerminals(NodeList& nodes) {
    for (std::string& node : nodes) {
        node = ReplaceText(node, "左∧", "○");
        node = ReplaceText(node, "左∨", "◎");
        node = ReplaceText(node, "右∨", "●");
    }
}

void KeepSourceConnectedNodes(NodeList& nodes) {
    std::vector<std::string> reached{"电源1"};
    auto isReached = [&](const std::string& name) {
        for (const std::string& r : reached)
            if (r == name) return true;
        return false;
    };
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
                if (!isReached(name)) reached.push_back(name);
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

}  // namespace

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
        // The coil end and slider in one node with the other coil end unwired is the
        // mirror of the slider joined to the other coil end: it hangs by its joined end.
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
        auto target = [&](const char* suffix) {
            return suffix && *suffix ? x + suffix : std::string();
        };
        auto source = [&](const char* suffix, const std::string& t) {
            return suffix ? t : std::string();
        };
        for (std::string& node : nodes)
            node = RewriteNodeText(node, source(row->circleBecomes, circle), target(row->circleBecomes),
                                   source(row->sliderBecomes, slider), target(row->sliderBecomes),
                                   source(row->dotBecomes, dot), target(row->dotBecomes));
    }
    return potentiometers;
}
