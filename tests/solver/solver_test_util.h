// Small builders shared by the solver tests.
#pragma once

#include <initializer_list>
#include <string>

#include "app/model.h"
#include "platform/text.h"
#include "solver/solver.h"

// Keeps the texts in the given order, in a list named "nodes" as the tests build by hand.
inline NodeList MakeNodes(std::initializer_list<const char*> texts) {
    NodeList nodes("nodes");
    for (const char* t : texts) nodes.Append(t);
    return nodes;
}

// Copies the texts in list order, so a test can compare them with one EXPECT_EQ.
inline std::vector<std::string> NodeTexts(const NodeList& nodes) {
    return std::vector<std::string>(nodes.begin(), nodes.end());
}

// State defaults to 0. The returned reference is the stored record, so later edits reach
// gComponents.
inline ComponentRecord& AddComponent(const std::string& name, const std::string& kind,
                                     double resistance = 0.0, int state = 0) {
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    c.resistance = resistance;
    c.state = state;
    gComponents.Append(c);
    return gComponents.Last();
}

// End names are stored as given, without checking that the terminals exist.
inline void AddWire(const std::string& a, const std::string& b) {
    WireRecord w;
    w.endA = a;
    w.endB = b;
    gWires.Append(w);
}
