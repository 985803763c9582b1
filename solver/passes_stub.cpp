// Placeholders until the reduction passes land.
#include "solver/passes.h"

// Leaves the node list untouched for any wires.
void BuildNodeLists(const List<WireRecord>&, NodeList&) {}
std::string RewriteNodeText(const std::string& node, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&,
                            const std::string&) {
    // Gives the node text back unchanged, whatever rewrite pairs are passed.
    return node;
}
std::string OtherTerminal(const std::string&) { return "※§※"; }
// Empties the output list, so callers see no elements.
void ListElements(const NodeList&, List<std::string>& elements) { elements.Clear(); }
float PseudoElementWidth(const std::string&, const PseudoList&) { return 1.0f; }
float PseudoElementHeight(const std::string&, const PseudoList&) { return 1.0f; }
// Ties and NaN fall to a: MaxFloat(2, NaN) gives 2, MaxFloat(NaN, 2) gives NaN.
float MaxFloat(float a, float b) { return b > a ? b : a; }
// The whole composition serves as both first and last of the chain.
std::string FirstOfChain(const std::string& c) { return c; }
std::string LastOfChain(const std::string& c) { return c; }
// Each reduction returns 0 and leaves its lists and counter as they were.
int ReduceSeries(NodeList&, int, int, PseudoList&, int&) { return 0; }
int ReduceParallel(NodeList&, int, int, PseudoList&, int&) { return 0; }
int ReduceBridge(NodeList&, int, int, PseudoList&, int&) { return 0; }
int RemoveShortedElements(NodeList&, int, int, int&) { return 0; }
int RemoveDanglingElements(NodeList&, int, int, PseudoList&, int&, FreeCircuitList&) { return 0; }
