#include "solver/component_lookup.h"

#include <unordered_map>
#include <vector>

#include "app/model.h"
#include "solver/text_hash.h"

namespace {
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return ShortTextHash(s); }
};
ComponentNameIndex* gActive = nullptr;
// Name -> position of its first component, and the names it was made from, in order.
// Kept from solve to solve: a circuit solved again and again has the same names, and
// comparing them costs less than filling the table anew.
std::unordered_map<std::string, int, TextHash, std::equal_to<>> gPositions;
std::vector<std::string> gIndexedNames;
bool gMade = false;

bool PositionsCurrent() {
    if (!gMade || gIndexedNames.size() != static_cast<size_t>(gComponents.Size())) return false;
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (gIndexedNames[static_cast<size_t>(i - 1)] != gComponents[i].name) return false;
    return true;
}
}  // namespace

ComponentNameIndex::ComponentNameIndex() : outer_(gActive) {
    if (!outer_ && !PositionsCurrent()) {
        gPositions.clear();
        for (int i = gComponents.Size(); i >= 1; --i) gPositions[gComponents[i].name] = i;
        gIndexedNames.resize(static_cast<size_t>(gComponents.Size()));
        for (int i = 1; i <= gComponents.Size(); ++i) gIndexedNames[static_cast<size_t>(i - 1)] = gComponents[i].name;
        gMade = true;
    }
    gActive = this;
}

ComponentNameIndex::~ComponentNameIndex() { gActive = outer_; }

int ComponentByName(std::string_view name) {
    if (gActive) {
        auto it = gPositions.find(name);
        return it == gPositions.end() ? 0 : it->second;
    }
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (gComponents[i].name == name) return i;
    return 0;
}

bool ComponentNamesIndexedUnique() {
    return gActive && gPositions.size() == static_cast<size_t>(gComponents.Size());
}
