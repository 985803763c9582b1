/*
 * GBK text and number helpers in which every walk over a text advances by CharLength, so searches,
 * splits, replacements and trims match only at character starts. The number reader builds an ASCII
 * copy of what it accepts, mapping full-width digits, sign, point and exponent mark to ASCII, and
 * passes that copy to std::from_chars. The rounding helpers all end in TruncateToInt.
 */
#include "platform/text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Full-width forms in GBK: digits A3B0..A3B9, '．' A3AE, '＋' A3AB, '－' A3AD, 'Ｅ' A3C5,
// 'ｅ' A3E5, space A1A1.
bool IsFullWidth(const std::string& t, size_t i, unsigned char second) {
    return i + 1 < t.size() && static_cast<unsigned char>(t[i]) == 0xA3 &&
           static_cast<unsigned char>(t[i + 1]) == second;
}

// Gives the value 0..9 of a two-byte full-width digit at i, or -1 when there is none.
int FullWidthDigit(const std::string& t, size_t i) {
    if (i + 1 < t.size() && static_cast<unsigned char>(t[i]) == 0xA3) {
        unsigned char b = static_cast<unsigned char>(t[i + 1]);
        if (b >= 0xB0 && b <= 0xB9) return b - 0xB0;
    }
    return -1;
}

// On a match *len holds the width to skip: 1 for an ASCII space or tab, 2 for the full-width
// space.
bool IsSpaceAt(const std::string& t, size_t i, size_t* len) {
    if (t[i] == ' ' || t[i] == '\t') {
        *len = 1;
        return true;
    }
    if (i + 1 < t.size() && static_cast<unsigned char>(t[i]) == 0xA1 &&
        static_cast<unsigned char>(t[i + 1]) == 0xA1) {
        *len = 2;
        return true;
    }
    return false;
}

}  // namespace

std::string ValueToText(int value) { return std::to_string(value); }

std::string ValueToText(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.13g", value);
    std::string s(buf);
    // Widen a two-digit exponent to three digits.
    size_t e = s.find('e');
    // Example: 5e-05 has its e at index 1, so the digits start at 3 and count 2; one '0' is
    // inserted, giving 5e-005. A three-digit exponent is left as it is.
    if (e != std::string::npos && e + 1 < s.size()) {
        size_t digits = e + 2;  // after the sign
        size_t count = s.size() - digits;
        if (count < 3) s.insert(digits, 3 - count, '0');
    }
    return s;
}

std::string ValueToText(bool value) { return value ? "真" : "假"; }

double TextToNumberEx(const std::string& t, bool* found, size_t* consumed) {
    // A plain decimal integer of up to 15 digits (a path's coordinates, every value of the
    // program's own) is exact in a double: read at once, the value the general reading gives.
    {
        // Takes only a text that is an optional '-' followed by 1 to 15 ASCII digits and nothing
        // else; leading spaces, a '+', a point or a 16th digit go on to the general reading.
        const size_t start = !t.empty() && t[0] == '-' ? 1 : 0;
        size_t k = start;
        long long whole = 0;
        while (k < t.size() && k - start < 16 && t[k] >= '0' && t[k] <= '9') whole = whole * 10 + (t[k++] - '0');
        if (k == t.size() && k > start && k - start <= 15) {
            if (found) *found = true;
            if (consumed) *consumed = k;
            const double value = static_cast<double>(whole);
            return start ? -value : value;
        }
    }
    size_t i = 0, len = 0;
    while (i < t.size() && IsSpaceAt(t, i, &len)) i += len;
    std::string ascii;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ascii += t[i];
        ++i;
    } else if (IsFullWidth(t, i, 0xAB) || IsFullWidth(t, i, 0xAD)) {
        ascii += static_cast<unsigned char>(t[i + 1]) == 0xAB ? '+' : '-';
        i += 2;
    }
    size_t mantissaDigits = 0;
    bool point = false;
    size_t end = i;
    // Only the first point is taken, and a second one ends the mantissa, so "1.2.3" reads as 1.2
    // with 3 bytes consumed.
    while (i < t.size()) {
        int d = -1;
        size_t step = 1;
        if (t[i] >= '0' && t[i] <= '9') {
            d = t[i] - '0';
        } else if ((d = FullWidthDigit(t, i)) >= 0) {
            step = 2;
        } else if (!point && t[i] == '.') {
            point = true;
            ascii += '.';
            ++i;
            continue;
        } else if (!point && IsFullWidth(t, i, 0xAE)) {
            point = true;
            ascii += '.';
            i += 2;
            continue;
        } else {
            break;
        }
        ascii += static_cast<char>('0' + d);
        ++mantissaDigits;
        i += step;
        end = i;
    }
    // No digit at all, as for "", "." or "-", gives 0 with found false and consumed 0, even when
    // spaces or a sign were skipped.
    if (mantissaDigits == 0) {
        if (found) *found = false;
        if (consumed) *consumed = 0;
        return 0.0;
    }
    if (point && ascii.back() == '.') end = i;  // "5." reads as 5 and takes the point
    // Optional exponent: e or E (or full-width), sign, digits.
    size_t j = end;
    bool eMark = false;
    if (j < t.size() && (t[j] == 'e' || t[j] == 'E')) {
        eMark = true;
        ++j;
    } else if (IsFullWidth(t, j, 0xC5) || IsFullWidth(t, j, 0xE5)) {
        eMark = true;
        j += 2;
    }
    if (eMark) {
        std::string exp = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            exp += t[j];
            ++j;
        } else if (IsFullWidth(t, j, 0xAB) || IsFullWidth(t, j, 0xAD)) {
            exp += static_cast<unsigned char>(t[j + 1]) == 0xAB ? '+' : '-';
            j += 2;
        }
        size_t expDigits = 0;
        while (j < t.size()) {
            int d;
            if (t[j] >= '0' && t[j] <= '9') {
                exp += t[j];
                ++j;
            } else if ((d = FullWidthDigit(t, j)) >= 0) {
                exp += static_cast<char>('0' + d);
                j += 2;
            } else {
                break;
            }
            ++expDigits;
        }
        if (expDigits > 0) {
            ascii += exp;
            end = j;
        }
    }
    double value = 0.0;
    const char* first = ascii.data();
    if (*first == '+') ++first;
    auto res = std::from_chars(first, ascii.data() + ascii.size(), value);
    // On out of range, from_chars leaves value unchanged, so it is set here. Example: "1e999"
    // gives HUGE_VAL, "-1e999" gives -HUGE_VAL and "1e-999" gives 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large: keep the sign and the overflow so callers can refuse it; too small: 0.
        bool negative = ascii[0] == '-';
        size_t ePos = ascii.find('e');
        bool hugeExponent = ePos != std::string::npos && ascii[ePos + 1] != '-';
        value = hugeExponent ? (negative ? -HUGE_VAL : HUGE_VAL) : 0.0;
    }
    if (found) *found = true;
    if (consumed) *consumed = end;
    return value;
}

double TextToNumber(const std::string& text) { return TextToNumberEx(text, nullptr, nullptr); }

int TruncateToInt(double value) {
    if (!std::isfinite(value)) return 0;
    double t = std::trunc(value);
    // Clamps before the cast, since converting a double outside the int range is undefined; 3e9
    // gives INT_MAX.
    if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(t);
}

int FloorToInt(double value) {
    if (!std::isfinite(value)) return 0;
    double r = std::round(value);
    // A value within 1e-12 of an integer is snapped onto it before the floor, so 2.9999999999995
    // gives 3, not 2.
    if (std::fabs(value - r) <= 1e-12) value = r;
    return TruncateToInt(std::floor(value));
}

int RoundToInt(double value) {
    if (!std::isfinite(value)) return 0;
    // Rounds the magnitude half up and restores the sign: 2.5 gives 3, -2.5 gives -3, and
    // 0.4999999999995 is lifted by the 1e-12 to give 1.
    double m = std::fabs(value) + 1e-12;
    double r = std::floor(m + 0.5);
    return TruncateToInt(value < 0 ? -r : r);
}

int FindText(const std::string& text, const std::string& needle, int start) {
    if (start < 1) start = 1;
    if (text.empty()) return -1;
    size_t i = 0;
    // Walk to the first character boundary at or after `start`.
    while (i < text.size() && static_cast<int>(i) + 1 < start) i += CharLength(text, i);
    if (needle.empty()) return i < text.size() ? static_cast<int>(i) + 1 : -1;
    const char first = needle[0];
    while (i < text.size()) {
        if (text[i] == first && text.size() - i >= needle.size() &&
            std::memcmp(text.data() + i, needle.data(), needle.size()) == 0)
            return static_cast<int>(i) + 1;
        i += CharLength(text, i);
    }
    return -1;
}

int FindTextReverse(const std::string& text, const std::string& needle) {
    int last = -1;
    int pos = FindText(text, needle, 1);
    while (pos > 0) {
        last = pos;
        if (needle.empty()) break;
        // The next search starts after the whole occurrence, so occurrences do not overlap: "aaa"
        // with "aa" gives 1.
        pos = FindText(text, needle, pos + static_cast<int>(needle.size()));
    }
    return last;
}

bool ContainsText(const std::string& text, const std::string& needle) {
    return FindText(text, needle, 1) > 0;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    if (text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    // The suffix must start on a character boundary.
    size_t at = text.size() - suffix.size();
    size_t i = 0;
    while (i < at) i += CharLength(text, i);
    return i == at;
}

std::vector<std::string> SplitText(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> items;
    if (text.empty()) return items;
    if (delimiter.empty()) {
        items.push_back(text);
        return items;
    }
    size_t from = 0;
    size_t i = 0;
    while (i < text.size()) {
        // Example: "a||b" split at "|" gives "a", "", "b", while "a|" gives only "a" because from
        // equals the size at the end.
        if (text.size() - i >= delimiter.size() &&
            std::memcmp(text.data() + i, delimiter.data(), delimiter.size()) == 0) {
            items.push_back(text.substr(from, i - from));
            i += delimiter.size();
            from = i;
        } else {
            i += CharLength(text, i);
        }
    }
    if (from < text.size()) items.push_back(text.substr(from));
    return items;
}

std::string ReplaceText(const std::string& text, const std::string& oldText,
                        const std::string& newText) {
    if (oldText.empty()) return text;
    std::string out;
    out.reserve(text.size());
    size_t i = 0, kept = 0;  // text[kept, i) is yet to be copied unchanged
    while (i < text.size()) {
        if (text[i] == oldText[0] && text.size() - i >= oldText.size() &&
            std::memcmp(text.data() + i, oldText.data(), oldText.size()) == 0) {
            out.append(text, kept, i - kept);
            out += newText;
            i += oldText.size();
            kept = i;
        } else {
            i += CharLength(text, i);
        }
    }
    out.append(text, kept, std::string::npos);
    return out;
}

std::string TrimText(const std::string& text) {
    size_t i = 0, len = 0;
    while (i < text.size() && IsSpaceAt(text, i, &len)) i += len;
    // Find the end of the last non-space character.
    size_t end = i, j = i;
    // end moves past each non-space character only, so trailing ASCII and full-width spaces fall
    // outside the result; an all-space text gives an empty one.
    while (j < text.size()) {
        if (IsSpaceAt(text, j, &len)) {
            j += len;
        } else {
            j += CharLength(text, j);
            end = j;
        }
    }
    return text.substr(i, end - i);
}

std::string RemoveSpaces(const std::string& text) {
    std::string out;
    size_t i = 0, len = 0;
    while (i < text.size()) {
        if (IsSpaceAt(text, i, &len)) {
            i += len;
        } else {
            size_t n = CharLength(text, i);
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

std::string LeftText(const std::string& text, int count) {
    if (count <= 0) return "";
    // substr clamps the count to the text, so a count past its length gives the whole text; counts
    // are bytes, not characters.
    return text.substr(0, static_cast<size_t>(count));
}

std::string RightText(const std::string& text, int count) {
    if (count <= 0) return "";
    if (static_cast<size_t>(count) >= text.size()) return text;
    return text.substr(text.size() - static_cast<size_t>(count));
}

std::string MidText(const std::string& text, int start, int count) {
    if (start < 1) start = 1;
    // A start past the end gives an empty text before substr could throw; a negative count takes
    // the rest of the text.
    if (static_cast<size_t>(start) > text.size()) return "";
    if (count < 0) return text.substr(static_cast<size_t>(start - 1));
    return text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}
