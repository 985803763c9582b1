// Text and number kernel. Texts are GBK byte strings: lengths and positions count bytes,
// positions are 1-based, and searching, splitting and replacing step over double-byte
// characters as units (a trail byte may equal an ASCII delimiter such as '|' or '@').
// Pure C++: no toolkit header, so the solver and the file code can use it freely.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every comparison of electrical values and canvas positions uses this tolerance.
inline constexpr double kTolerance = 1e-7;
// An infinite resistance (negated for the opposite sign).
inline constexpr double kInfinity = 91929394959.0;

inline bool IsZero(double x) { return x <= kTolerance && x >= -kTolerance; }
// x exceeds t: x - t > 1e-7.
inline bool Exceeds(double x, double t) { return x - t > kTolerance; }
// x lies below t: t - x > 1e-7.
inline bool Below(double x, double t) { return t - x > kTolerance; }
inline bool NearlyEqual(double a, double b) { return IsZero(a - b); }

// "%d"
std::string ValueToText(int value);
// "%.13g" with a three-digit exponent ("5e-005", "1e+013"); non-finite values give "0".
std::string ValueToText(double value);
// "真" or "假"
std::string ValueToText(bool value);
// A text is passed through unchanged (so that generic code can write any field).
inline std::string ValueToText(const std::string& text) { return text; }
inline std::string ValueToText(const char* text) { return text; }

// Reads the number at the start of a text: leading ASCII and full-width spaces skipped,
// full-width digits, sign and point accepted, an optional exponent; reading stops at the
// first character that does not fit. No number gives 0; nan, inf and hex forms are no
// numbers; an overflowing exponent gives +-infinity (callers that store it refuse it).
double TextToNumber(const std::string& text);
// As TextToNumber, and tells whether the text held a number at all and where it ended
// (count of bytes consumed, spaces included).
double TextToNumberEx(const std::string& text, bool* found, size_t* consumed);

int TruncateToInt(double value);       // toward zero; non-finite gives 0; clamped to int
int FloorToInt(double value);          // floor after snapping within 1e-12 of an integer
int RoundToInt(double value);          // halves away from zero after adding 1e-12
inline double AbsoluteValue(double x) { return x < 0 ? -x : x; }

// Byte length of the character that starts at byte offset i (0-based): 1, 2 or 4.
// (Inline: every walk over a text calls it once a character.)
inline size_t CharLength(std::string_view t, size_t i) {
    const unsigned char b = static_cast<unsigned char>(t[i]);
    if (b < 0x81 || b == 0xFF || i + 1 >= t.size()) return 1;
    const unsigned char b2 = static_cast<unsigned char>(t[i + 1]);
    if (b2 >= 0x30 && b2 <= 0x39 && i + 3 < t.size()) return 4;  // GB18030 four-byte form
    return 2;
}
inline size_t CharLength(const std::string& t, size_t i) { return CharLength(std::string_view(t), i); }

// 1-based byte position of `needle` in `text` from byte position `start`, or -1. Only
// character boundaries count. The empty needle gives `start` in a text that is not empty.
int FindText(const std::string& text, const std::string& needle, int start = 1);
// As FindText, the last occurrence.
int FindTextReverse(const std::string& text, const std::string& needle);
bool ContainsText(const std::string& text, const std::string& needle);
bool StartsWith(const std::string& text, const std::string& prefix);
inline bool StartsWith(const std::string& text, const char* prefix) {
    const size_t n = std::char_traits<char>::length(prefix);
    return text.size() >= n && text.compare(0, n, prefix, n) == 0;
}
bool EndsWith(const std::string& text, const std::string& suffix);

// Splits at `delimiter`, keeps inner empty items and drops one empty item after a final
// delimiter. The empty text gives no items.
std::vector<std::string> SplitText(const std::string& text, const std::string& delimiter);
// Every occurrence, left to right, at character boundaries.
std::string ReplaceText(const std::string& text, const std::string& oldText,
                        const std::string& newText);
// ASCII and full-width spaces alike.
std::string TrimText(const std::string& text);
std::string RemoveSpaces(const std::string& text);

// Byte slices (1-based, clamped to the text).
std::string LeftText(const std::string& text, int count);
std::string RightText(const std::string& text, int count);
std::string MidText(const std::string& text, int start, int count = -1);
inline int TextLength(const std::string& text) { return static_cast<int>(text.size()); }
