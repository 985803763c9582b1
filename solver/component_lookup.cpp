#include "solver/component_lookup.h"

#include <unordered_map>

#include "app/model.h"
#include "solver/text_hash.h"

namespace {
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return ShortTextHash(s); }
};
ComponentNameIndex* gActive = nullptr;
// Name -> position of its first component. Kept from solve to solve: a circuit solved
// again and again has the same names, and checking them costs less than filling it anew.
std::unordered_map<std::string, int, TextHash, std::equal_to<>> gPositions;

// Whether the table holds exactly the first position of every name of the list.
bool PositionsCurrent() {
    size_t firsts = 0;
    for (int i = 1; i <= gComponents.Size(); ++i) {
        const std::string& name = gComponents[i].name;
        auto it = gPositions.find(name);
        if (it == gPositions.end() || it->second > i || it->second < 1 ||
            gComponents[it->second].name != name)
            return false;
        if (it->second == i) ++firsts;
    }
    return firsts == gPositions.size();
}
}  // namespace

ComponentNameIndex::ComponentNameIndex() : outer_(gActive) {
    if (!outer_ && !PositionsCurrent()) {
        gPositions.clear();
        for (int i = gComponents.Size(); i >= 1; --i) gPositions[gComponents[i].name] = i;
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
