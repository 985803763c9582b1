// A hash for the short texts the solver looks up (terminal and component names, a few
// dozen bytes): eight bytes at a time, cheaper than the library's hash on such texts.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

inline size_t ShortTextHash(std::string_view s) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t h = s.size() * kMultiplier;
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = (h ^ w) * kMultiplier;
        h ^= h >> 29;
    }
    if (i < s.size()) {
        uint64_t w = 0;
        std::memcpy(&w, s.data() + i, s.size() - i);
        h = (h ^ w) * kMultiplier;
        h ^= h >> 29;
    }
    h *= kMultiplier;
    return static_cast<size_t>(h ^ (h >> 32));
}
