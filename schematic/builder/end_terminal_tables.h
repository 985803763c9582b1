// The rules by which the end-terminal search reads compositions: for each end ("∧", "∨",
// "◎", "○", "●") the order in which the kind glyphs are tested, and for each glyph the part
// of the composition, and the change to it, that leads to the same end one level down.
// Glyphs are written as texts separated by one space (no glyph is or holds a space byte).
#pragma once

#include <iterator>

enum EndChange {
    kEndTake,            // the part as it stands
    kEndOther,           // the part's other terminal ("∧" and "∨" exchanged)
    kEndMadeSlider,      // every "○" and then every "●" made "◎"
    kEndSliderToDot,     // every "◎" made "●"
    kEndSliderToCircle,  // every "◎" made "○"
    kEndCircleToDot,     // every "○" made "●"
    kEndSwapped,         // the coil-end suffix exchanged
    kEndNameCircle,      // the part's name + "○"
    kEndNameSlider,      // the part's name + "◎"
    kEndNameDot,         // the part's name + "●"
};

struct EndRule {
    const char* glyphs;
    int part;            // 1-based part; 0 is the last part
    bool byTag;          // the change depends on the record's tag
    EndChange change;    // without a tag, or with the tag "左"
    EndChange rightChange;  // with the tag "右"
};

struct EndRuleList {
    const char* suffix;     // the end this list serves
    const char* testOrder;  // glyphs in the order they are tested
    const EndRule* rules;
    int ruleCount;
};

inline constexpr EndRule kUpRules[] = {
    {"- # & @ α γ ε β ζ η ι θ κ μ ν λ ο π ξ τ σ ρ υ ! $ ^ ~ ё м о п р х ц ъ ь ю я ㄅ ˊ ㄦ ㄊ "
     "ㄐ ㄑ ㄘ ω ┴ ┬ ┵ ┭ ┶ ┮ ┷ ┯ ┸ ┰ ┹ ┱ ┺ ┲ ┻ ┳ ╄ ┼ ╅ ┽ |",
     1, false, kEndTake, kEndTake},
    {"∵ ㄖ ㄡ ┌ ┎ ┐ ┙ ┑ ┛ ┓ ┤ ├ ┥ ┝ ┦ ┞ ┧ ┟ ┨ ┠ ┩ ┡ ┪ ┫ ┣", 1, false, kEndMadeSlider,
     kEndMadeSlider},
    {"а б в г д е н с т у ч ш щ ы ㄍ ㄔ ㄗ ㄧ ㄣ ㄇ ㄋ ㄒ ㄙ ㄩ ㄝ ㄥ φ ψ ☆ △ ◇ ≮ ∪ ≌", 2, false,
     kEndTake, kEndTake},
    {"ж з и й к л ф э ㄉ ˇ ˋ ˙ ㄚ ㄞ ㄢ ㄆ ㄛ ㄕ ㄨ ㄜ ㄠ ㄈ ㄌ ㄏ └ ┕ ┍ ┖ ┗ ┏ ┘ ★ ▲ ◆ ∝ ≯ ∩ ∽", 3,
     false, kEndTake, kEndTake},
    {"ㄓ ㄤ ∞", 4, false, kEndTake, kEndTake},
    {"∴", 1, true, kEndTake, kEndSwapped},
};

inline constexpr EndRule kDownRules[] = {
    {"- # |", 0, false, kEndOther, kEndOther},
    {"α", 1, true, kEndNameCircle, kEndNameDot},
    {"γ", 1, false, kEndNameSlider, kEndNameSlider},
    {"ε", 1, true, kEndNameDot, kEndNameCircle},
    {"!", 1, true, kEndSliderToDot, kEndSliderToCircle},
    {"$", 1, false, kEndCircleToDot, kEndCircleToDot},
    {"η ι κ θ м ㄊ", 2, false, kEndTake, kEndTake},
    {"ζ р ф х ъ ㄖ ㄡ", 2, false, kEndOther, kEndOther},
    // The one-rheostat catalogue writes the far terminal of the neighbour at the "○" as
    // part 2 and makes exactly that terminal the "∨" end, so it is taken as it stands.
    {"β", 2, false, kEndTake, kEndTake},
    {"μ ν λ ο π ξ а ё н о п ь ㄍ ㄐ ㄑ ㄒ ω ┤ ┴ ┹", 3, false, kEndTake, kEndTake},
    {"б г д е с у ц ч ш ы ㄅ ㄓ ˊ ㄦ ㄧ ㄇ ㄋ ㄙ ㄝ ㄥ φ ψ ┌ ┎ ☆ ≮", 3, false, kEndOther, kEndOther},
    {"┐", 3, false, kEndMadeSlider, kEndMadeSlider},
    {"τ σ ρ υ в ж т э ю я ㄔ ㄗ ㄛ ㄕ ㄘ ㄩ └ ├ ┥ ┝ ┦ ┬ ┵ ┱ ┺", 4, false, kEndTake, kEndTake},
    {"з й к л щ ㄉ ˋ ˙ ㄚ ㄞ ㄆ ㄠ ㄌ ㄏ ┕ ┖ ┗ ┏ ┘ △ ★ ◆ ∪ ∝ ≯", 4, false, kEndOther, kEndOther},
    {"┙", 4, false, kEndMadeSlider, kEndMadeSlider},
    {"и ˇ ㄣ ㄨ ㄜ ㄤ ┍ ┞ ┧ ┟ ┨ ┠ ┩ ┭ ┶ ┮ ┷ ┲ ┻ ┳ ╄", 5, false, kEndTake, kEndTake},
    {"ㄢ ◇ ▲ ≌ ∩ ∞", 5, false, kEndOther, kEndOther},
    {"┑", 5, false, kEndMadeSlider, kEndMadeSlider},
    {"ㄈ ┡ ┪ ┫ ┯ ┸ ┼ ╅", 6, false, kEndTake, kEndTake},
    {"∽", 6, false, kEndOther, kEndOther},
    {"┛", 6, false, kEndMadeSlider, kEndMadeSlider},
    {"┣ ┰ ┽", 7, false, kEndTake, kEndTake},
    {"┓", 7, false, kEndMadeSlider, kEndMadeSlider},
};

inline constexpr EndRule kSliderRules[] = {
    {"≡ ┾ ╆ ┿ ╁ ╉ ╀ ╂ 〓", 1, false, kEndMadeSlider, kEndMadeSlider},
};
inline constexpr EndRule kCircleRules[] = {
    {"≡ ┾ ╆ ┿ ╀ ╁ ╉ ╂ 〓", 1, false, kEndTake, kEndTake},
};
inline constexpr EndRule kDotRules[] = {
    {"≡ 〓", 1, false, kEndSwapped, kEndSwapped},
    {"┾ ╆ ┿ ╀ ╁ ╉ ╂", 1, false, kEndCircleToDot, kEndCircleToDot},
};

// Three glyphs that the passes write but the lists above leave out. Tested after a list's
// own glyphs, so that their free circuits are numbered at the right node instead of at
// the first node: "\" and "/" are tandem chains that kept two terminals (reached through
// the chain's first part as "≡" is), "┢" a pair pattern whose ends are the first rheostat's
// slider and the last part.
inline constexpr EndRule kUpExtraRules[] = {
    {"\\", 1, false, kEndTake, kEndTake},
    {"/ ┢", 1, false, kEndMadeSlider, kEndMadeSlider},
};
inline constexpr EndRule kDownExtraRules[] = {
    {"\\", 1, false, kEndSwapped, kEndSwapped},
    {"/", 1, true, kEndSwapped, kEndTake},
    {"┢", 0, false, kEndTake, kEndTake},
};

inline constexpr const char* kUpTestOrder =
    "- | # & @ α γ ε β ζ η ι θ κ μ ν λ ο π ξ τ σ ρ υ ! $ ^ ~ ∴ ∵ а б в г д е ё ж з и й к л м н "
    "о п р с т у ф х ц ч ш щ ъ ы ь э ю я ㄅ ㄉ ˇ ˋ ㄓ ˊ ˙ ㄚ ㄞ ㄢ ㄦ ㄆ ㄊ ㄍ ㄐ ㄔ ㄗ ㄧ ㄛ ㄣ ㄇ "
    "ㄋ ㄑ ㄕ ㄘ ㄨ ㄜ ㄠ ㄤ ㄈ ㄌ ㄏ ㄒ ㄖ ㄙ ㄩ ㄝ ㄡ ㄥ φ ψ ω └ ┌ ┕ ┍ ┖ ┎ ┗ ┏ ┘ ☆ △ ◇ ★ ▲ ◆ ≮ "
    "∪ ∝ ≌ ≯ ∩ ∞ ∽ ┐ ┙ ┑ ┛ ┓ ┤ ├ ┥ ┝ ┦ ┞ ┧ ┟ ┨ ┠ ┩ ┡ ┪ ┫ ┣ ┴ ┬ ┵ ┭ ┶ ┮ ┷ ┯ ┸ ┰ ┹ ┱ ┺ "
    "┲ ┻ ┳ ╄ ┼ ╅ ┽";
inline constexpr const char* kDownTestOrder =
    "- | # α γ ε β ζ η ι κ θ μ ν λ ο π ξ τ σ ρ υ ! $ а б в г д е ё ж з и й к л м н о п р с т "
    "у ф х ц ч ш щ ъ ы ь э ю я ㄅ ㄉ ˇ ˋ ㄓ ˊ ˙ ㄚ ㄞ ㄢ ㄦ ㄆ ㄊ ㄍ ㄐ ㄔ ㄗ ㄧ ㄛ ㄣ ㄇ ㄋ ㄑ ㄕ "
    "ㄘ ㄨ ㄜ ㄠ ㄤ ㄈ ㄌ ㄏ ㄒ ㄖ ㄙ ㄩ ㄝ ㄡ ㄥ φ ψ ω └ ┌ ┕ ┍ ┖ ┎ ┗ ┏ ┘ ☆ △ ◇ ★ ▲ ◆ ≮ ∪ ∝ ≌ "
    "≯ ∩ ∞ ∽ ┐ ┙ ┑ ┛ ┓ ┤ ├ ┥ ┝ ┦ ┞ ┧ ┟ ┨ ┠ ┩ ┡ ┪ ┫ ┣ ┴ ┬ ┵ ┭ ┶ ┮ ┷ ┯ ┸ ┰ ┹ ┱ ┺ ┲ ┻ ┳ "
    "╄ ┼ ╅ ┽";
inline constexpr const char* kSliderTestOrder = "≡ ┾ ╆ ┿ ╁ ╉ ╀ ╂ 〓";
inline constexpr const char* kCircleTestOrder = "≡ ┾ ╆ ┿ ╀ ╁ ╉ ╂ 〓";
inline constexpr const char* kDotTestOrder = "≡ ┾ ╆ ┿ ╀ ╁ ╉ ╂ 〓";

// The lists in the order the ends are tested.
inline constexpr EndRuleList kEndRuleLists[] = {
    {"∧", kUpTestOrder, kUpRules, static_cast<int>(std::size(kUpRules))},
    {"∨", kDownTestOrder, kDownRules, static_cast<int>(std::size(kDownRules))},
    {"◎", kSliderTestOrder, kSliderRules, static_cast<int>(std::size(kSliderRules))},
    {"○", kCircleTestOrder, kCircleRules, static_cast<int>(std::size(kCircleRules))},
    {"●", kDotTestOrder, kDotRules, static_cast<int>(std::size(kDotRules))},
};
