// Components by name while a solve runs: the passes look resistances up by name for
// every part of every pseudo element, which a scan of the component list makes grow with
// the square of the circuit. Names do not change during a solve.
#pragma once

#include <string>
#include <string_view>

// While one lives, ComponentByName answers from an index of the component list as it
// stood when it was made; the solve keeps one for its whole run.
class ComponentNameIndex {
public:
    ComponentNameIndex();
    ~ComponentNameIndex();
    ComponentNameIndex(const ComponentNameIndex&) = delete;
    ComponentNameIndex& operator=(const ComponentNameIndex&) = delete;

private:
    ComponentNameIndex* outer_;
};

// The position (1-based) of the first component of that name, 0 when none has it.
// Whether an index is active and every component has a name of its own.
bool ComponentNamesIndexedUnique();
int ComponentByName(std::string_view name);
