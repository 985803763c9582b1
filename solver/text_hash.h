// A hash for the short texts the solver looks up (terminal and component names, a few
// dozen bytes): eight bytes at a time, cheaper than the library's hash on such texts.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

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

// Texts to numbers by open addressing with that hash: a table that keeps its storage from
// use to use allocates nothing per text. The texts are views that the caller keeps alive.
class ShortTextTable {
public:
    // Empty, with room for about this many texts.
    void Reset(size_t expected) {
        size_t capacity = 16;
        while (capacity < expected * 2) capacity *= 2;
        if (slots_.size() < capacity) slots_.resize(capacity);
        for (Slot& s : slots_) s.id = -1;
        mask_ = slots_.size() - 1;
        count_ = 0;
    }
    // The number of the text, or -1 with its slot remembered for Add.
    int Find(std::string_view text) {
        size_t i = ShortTextHash(text) & mask_;
        while (slots_[i].id >= 0 && slots_[i].text != text) i = (i + 1) & mask_;
        last_ = i;
        return slots_[i].id;
    }
    // After a Find of the same text that gave -1.
    void Add(std::string_view text, int id) {
        if ((count_ + 1) * 2 > slots_.size()) {
            std::vector<Slot> old;
            old.swap(slots_);
            slots_.assign(old.size() * 2, Slot{});
            mask_ = slots_.size() - 1;
            for (const Slot& s : old)
                if (s.id >= 0) {
                    Find(s.text);
                    slots_[last_] = s;
                }
            Find(text);
        }
        slots_[last_] = {text, id};
        ++count_;
    }

private:
    struct Slot {
        std::string_view text;
        int id = -1;
    };
    std::vector<Slot> slots_;
    size_t mask_ = 0, last_ = 0, count_ = 0;
};
