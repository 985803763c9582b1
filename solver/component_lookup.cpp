#include "solver/component_lookup.h"

#include <unordered_map>

#include "app/model.h"

namespace {
ComponentNameIndex* gActive = nullptr;
std::unordered_map<std::string, int> gPositions;  // of the active index
}  // namespace

ComponentNameIndex::ComponentNameIndex() : outer_(gActive) {
    if (!outer_) {
        gPositions.clear();
        for (int i = gComponents.Size(); i >= 1; --i) gPositions[gComponents[i].name] = i;
    }
    gActive = this;
}

ComponentNameIndex::~ComponentNameIndex() {
    gActive = outer_;
    if (!gActive) gPositions.clear();
}

int ComponentByName(const std::string& name) {
    if (gActive) {
        auto it = gPositions.find(name);
        return it == gPositions.end() ? 0 : it->second;
    }
    for (int i = 1; i <= gComponents.Size(); ++i)
        if (gComponents[i].name == name) return i;
    return 0;
}
