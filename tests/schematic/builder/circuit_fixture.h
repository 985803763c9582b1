// Small circuits for the schematic tests: components by name and wires between terminals.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "app/model.h"
#include "solver/passes.h"

// Places a component; the kind is the name less its serial digits.
inline void Place(const std::string& name) {
    ComponentRecord c;
    c.name = name;
    std::string kind = name;
    while (!kind.empty() && kind.back() >= '0' && kind.back() <= '9') kind.pop_back();
    c.kind = kind;
    if (kind == kKindSource) {
        c.voltage = 3.0;
        gSourceEmf = 3.0;
    }
    gComponents.Append(c);
}

inline void Wire(const std::string& a, const std::string& b) {
    WireRecord w;
    w.endA = a;
    w.endB = b;
    w.path = "0|0┇";
    gWires.Append(w);
}

inline void Wires(std::initializer_list<std::pair<const char*, const char*>> wires) {
    for (const auto& w : wires) Wire(w.first, w.second);
}

inline NodeList Nodes(std::initializer_list<const char*> texts) {
    NodeList nodes("test nodes");
    for (const char* t : texts) nodes.Append(t);
    return nodes;
}

inline std::vector<std::string> Texts(const NodeList& nodes) { return nodes.items; }
