// Pseudo elements: numbering, layout sizes and the element classes of the modes.
#include "platform/text.h"
#include "solver/solver.h"

namespace {
// Record N of the list for "拟组件" + N or "拟电源" + N; nullptr for any other name.
const PseudoElement* SizedRecord(const std::string& name, const PseudoList& pseudo) {
    if (!StartsWith(name, "拟组件") && !StartsWith(name, "拟电源")) return nullptr;
    int n = TruncateToInt(TextToNumber(name.substr(6)));
    // A number without a record does not arise while list and counter stay together;
    // such a name then counts as a unit element.
    if (n < 1 || n > pseudo.Size()) return nullptr;
    return &pseudo[n];
}
}  // namespace

float PseudoElementWidth(const std::string& name, const PseudoList& pseudo) {
    const PseudoElement* p = SizedRecord(name, pseudo);
    return p ? p->width : 1.0f;
}

float PseudoElementHeight(const std::string& name, const PseudoList& pseudo) {
    const PseudoElement* p = SizedRecord(name, pseudo);
    return p ? p->height : 1.0f;
}

float MaxFloat(float a, float b) { return a >= b ? a : b; }

std::string FirstOfChain(const std::string& composition) {
    int at = FindText(composition, "-");
    return at < 0 ? composition : composition.substr(0, static_cast<size_t>(at - 1));
}

std::string LastOfChain(const std::string& composition) {
    int at = FindTextReverse(composition, "-");
    return at < 0 ? composition : composition.substr(static_cast<size_t>(at));
}

bool HasThreeTerminalGlyph(const std::string& text) {
    return ContainsText(text, "○") || ContainsText(text, "●") || ContainsText(text, "◎");
}

bool IsIdealAmmeterElement(const std::string& name, int ammeterFlag) {
    return StartsWith(name, "理想电流计") || StartsWith(name, "理想电流表") ||
           StartsWith(name, "拟组件") || (ammeterFlag == 1 && StartsWith(name, "多用表"));
}

bool IsEligibleElement(const std::string& element, int mode, int ammeterFlag) {
    switch (mode) {
        case kModeSolve: return element != kSourceName;
        case kModeOhmmeter: return element != kMultimeterName;
        case kModeIdealAmmeter: return IsIdealAmmeterElement(element, ammeterFlag);
        case kModeSchematic: return element != "拟电源1";
        default: return false;
    }
}
