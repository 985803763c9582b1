#include "solver/component_lookup.h"

#include <cstring>
#include <vector>

#include "app/model.h"
#include "solver/text_hash.h"

namespace {
ComponentNameIndex* gActive = nullptr;

// Name -> position of its first component, open addressing over the names it was made
// from (kept in order). Kept from solve to solve: a circuit solved again and again has the
// same names, and comparing them costs less than filling the table anew.
struct Slot {
    int position = 0;  // 0: empty
};
std::vector<std::string> gIndexedNames;
std::vector<Slot> gSlots;
size_t gMask = 0;
size_t gDistinct = 0;
bool gMade = false;

bool PositionsCurrent() {
    if (!gMade || gIndexedNames.size() != static_cast<size_t>(gComponents.Size())) return false;
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (gIndexedNames[static_cast<size_t>(i - 1)] != gComponents[i].name) return false;
    return true;
}

// The slot holding the name, or the empty slot where it would go.
size_t SlotOf(std::string_view name) {
    size_t i = ShortTextHash(name) & gMask;
    for (;;) {
        const int p = gSlots[i].position;
        if (p == 0) return i;
        const std::string& held = gIndexedNames[static_cast<size_t>(p - 1)];
        if (held.size() == name.size() && std::memcmp(held.data(), name.data(), name.size()) == 0) return i;
        i = (i + 1) & gMask;
    }
}

void MakePositions() {
    const size_t count = static_cast<size_t>(gComponents.Size());
    gIndexedNames.resize(count);
    for (size_t i = 0; i < count; ++i) gIndexedNames[i] = gComponents[static_cast<int>(i) + 1].name;
    size_t capacity = 16;
    while (capacity < count * 2 + 2) capacity *= 2;
    gSlots.assign(capacity, Slot{});
    gMask = capacity - 1;
    gDistinct = 0;
    for (size_t i = 0; i < count; ++i) {
        Slot& s = gSlots[SlotOf(gIndexedNames[i])];
        if (s.position == 0) {  // the first component of a name keeps it
            s.position = static_cast<int>(i) + 1;
            ++gDistinct;
        }
    }
    gMade = true;
}
}  // namespace

ComponentNameIndex::ComponentNameIndex() : outer_(gActive) {
    if (!outer_ && !PositionsCurrent()) MakePositions();
    gActive = this;
}

ComponentNameIndex::~ComponentNameIndex() { gActive = outer_; }

int ComponentByName(std::string_view name) {
    if (gActive) return gSlots[SlotOf(name)].position;
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (gComponents[i].name == name) return i;
    return 0;
}

bool ComponentNamesIndexedUnique() {
    return gActive && gDistinct == static_cast<size_t>(gComponents.Size());
}
