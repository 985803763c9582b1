// Walks the tree of pseudo elements down from one end of an element to the terminal of
// a real element at the same end, by the rules of end_terminal_tables.h.
#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/end_terminal_tables.h"
#include "schematic/builder/schematic_builder.h"

namespace {

// Tests the rules in table order and splits each rule's glyph text on single spaces, so a glyph
// matches only as a whole entry; the first rule listing it wins, and nullptr means no rule lists
// it.
const EndRule* FindRule(const EndRule* rules, int count, const std::string& glyph) {
    for (int i = 0; i < count; ++i)
        for (const std::string& g : SplitText(rules[i].glyphs, " "))
            if (g == glyph) return &rules[i];
    return nullptr;
}

// The first glyph of the order that occurs in the composition, and its rule.
const EndRule* SelectRule(const EndRuleList& list, const EndRule* extra, int extraCount,
                          const std::string& composition, std::string* glyph) {
    // An empty composition, as StepDown gets for a name with no record, selects nothing.
    if (composition.empty()) return nullptr;
    // The first glyph of the test order found in the composition decides, and its FindRule result
    // is returned as is, so the extra rules are not tried once an ordered glyph occurs.
    for (const std::string& g : SplitText(list.testOrder, " ")) {
        if (!ContainsText(composition, g)) continue;
        *glyph = g;
        return FindRule(list.rules, list.ruleCount, g);
    }
    // The extra rules are reached only when no glyph of the test order occurs.
    for (int i = 0; i < extraCount; ++i)
        for (const std::string& g : SplitText(extra[i].glyphs, " "))
            if (ContainsText(composition, g)) {
                *glyph = g;
                return &extra[i];
            }
    return nullptr;
}

// Maps one part of a composition to the terminal at the same end, for example kEndNameDot on "X○"
// gives "X●".
std::string ApplyChange(EndChange change, const std::string& part) {
    switch (change) {
        case kEndTake: return part;
        case kEndOther: return OtherTerminal(part);
        case kEndMadeSlider: return ReplaceText(ReplaceText(part, "○", "◎"), "●", "◎");
        case kEndSliderToDot: return ReplaceText(part, "◎", "●");
        case kEndSliderToCircle: return ReplaceText(part, "◎", "○");
        case kEndCircleToDot: return ReplaceText(part, "○", "●");
        case kEndSwapped: return SwapEndSuffix(part);
        case kEndNameCircle: return StripTerminalSuffix(part) + "○";
        case kEndNameSlider: return StripTerminalSuffix(part) + "◎";
        case kEndNameDot: return StripTerminalSuffix(part) + "●";
    }
    return std::string();
}

// One step down: the terminal of the part at the same end, or "" when no rule holds.
std::string StepDown(const std::string& terminal, const PseudoList& records) {
    // Takes the composition and tag of the first record with the terminal's name.
    const std::string name = StripTerminalSuffix(terminal);
    std::string composition, tag;
    for (const PseudoElement& r : records)
        if (r.name == name) {
            composition = r.composition;
            tag = r.tag;
            break;
        }

    // The end suffix selects the rule list, and a suffix of no list stops the walk.
    const std::string suffix = RightText(terminal, 2);
    const EndRuleList* list = nullptr;
    for (const EndRuleList& l : kEndRuleLists)
        if (suffix == l.suffix) {
            list = &l;
            break;
        }
    if (!list) return std::string();
    const EndRule* extra = nullptr;
    int extraCount = 0;
    // Only the "∧" and "∨" ends have extra rules.
    if (suffix == "∧") {
        extra = kUpExtraRules;
        extraCount = static_cast<int>(std::size(kUpExtraRules));
    } else if (suffix == "∨") {
        extra = kDownExtraRules;
        extraCount = static_cast<int>(std::size(kDownExtraRules));
    }

    std::string glyph;
    const EndRule* rule = SelectRule(*list, extra, extraCount, composition, &glyph);
    if (!rule) return std::string();
    EndChange change = rule->change;
    // For a tag-dependent rule, "左" keeps change, "右" uses rightChange, and any other tag stops
    // the walk.
    if (rule->byTag) {
        if (tag == "左")
            change = rule->change;
        else if (tag == "右")
            change = rule->rightChange;
        else
            return std::string();
    }
    // Splitting on the chosen glyph gives the parts; for example parts {"A", "B"} with part 2 give
    // "B", and part 0 gives the last, "B".
    std::vector<std::string> parts = SplitText(composition, glyph);
    std::string part;
    if (rule->part == 0) {
        if (parts.empty()) return std::string();
        part = parts.back();
    } else {
        if (rule->part > static_cast<int>(parts.size())) return std::string();
        part = parts[static_cast<size_t>(rule->part - 1)];
    }
    return ApplyChange(change, part);
}

}  // namespace

// Steps down while the text still names a pseudo element, and returns the first real terminal, or
// "" when a step finds no rule.
std::string FindEndTerminal(const std::string& terminal, const PseudoList& records) {
    std::string at = terminal;
    // Each step descends to an earlier record; more steps than records means a loop.
    for (int depth = 0; LeftText(at, 6) == "拟组件"; ++depth) {
        // Allows at most records.Size() + 1 steps before giving up.
        if (depth > records.Size()) return std::string();
        at = StepDown(at, records);
        if (at.empty()) return std::string();
    }
    return at;
}

// Exchanges a final "○" and "●"; any other ending gives "".
std::string SwapEndSuffix(const std::string& text) {
    if (EndsWith(text, "○")) return text.substr(0, text.size() - 2) + "●";
    if (EndsWith(text, "●")) return text.substr(0, text.size() - 2) + "○";
    return std::string();
}
