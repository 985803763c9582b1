// Node texts, pseudo elements and the shared reduction passes. The solver runs them in
// reduction modes 1 to 3; the schematic builder runs the same passes in mode 4.
// Pure functions of texts: no toolkit header.
#pragma once

#include <string>

#include "app/list.h"
#include "app/model.h"

// Reduction modes
inline constexpr int kModeSolve = 1;
inline constexpr int kModeOhmmeter = 2;
inline constexpr int kModeIdealAmmeter = 3;
inline constexpr int kModeSchematic = 4;

struct PseudoElement {
    std::string name;         // "拟组件" + number, or "拟电源1"
    std::string composition;  // parts joined by one kind glyph
    double resistance = 0.0;  // modes 1 and 2 only
    float width = 0.0f;       // mode 4 only, grid units
    float height = 0.0f;
    std::string tag;
    double roundoff = 0.0;    // bound of the rounding in resistance, relative to it
};

struct FreeCircuitRecord {
    std::string terminal;  // element name + "∧" or "∨": the end it hangs by
    float width = 0.0f;
    float height = 0.0f;
};

using NodeList = List<std::string>;
using PseudoList = List<PseudoElement>;
using FreeCircuitList = List<FreeCircuitRecord>;

void BuildNodeLists(const List<WireRecord>& wires, NodeList& nodes);
// Pairs whose old text is empty never match; an empty new text removes the terminal.
std::string RewriteNodeText(const std::string& node, const std::string& t1,
                            const std::string& new1, const std::string& t2 = "",
                            const std::string& new2 = "", const std::string& t3 = "",
                            const std::string& new3 = "");
std::string OtherTerminal(const std::string& terminal);
void ListElements(const NodeList& nodes, List<std::string>& elements);

float PseudoElementWidth(const std::string& name, const PseudoList& pseudo);
float PseudoElementHeight(const std::string& name, const PseudoList& pseudo);
float MaxFloat(float a, float b);
std::string FirstOfChain(const std::string& composition);
std::string LastOfChain(const std::string& composition);

int ReduceSeries(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter);
int ReduceParallel(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter);
int ReduceBridge(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo, int& counter);
int RemoveShortedElements(NodeList& nodes, int mode, int ammeterFlag, int& changed);
int RemoveDanglingElements(NodeList& nodes, int mode, int ammeterFlag, PseudoList& pseudo,
                           int& counter, FreeCircuitList& freeCircuits);
