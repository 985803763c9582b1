// Parts of the meter passes that stay as they were when the passes came to work on indexes
// and per-node tables; the tests keep the passes' earlier form, built on these, as the
// reference the passes are compared with.
#pragma once

#include <string>
#include <vector>

#include "solver/reduction_cycles.h"
#include "solver/solver.h"

// ---- Ideal ammeters ----------------------------------------------------------------------

struct MeterCurrentItem {
    std::string name;
    double current = 0.0;
};

// 1 while the multimeter stands at a current range, when it counts as an ideal ammeter.
int AmmeterFlag();
bool IsIdealAmmeterName(const std::string& name);
bool IsMultimeterAtCurrent(const ComponentRecord& c);
bool IsOpenForAmmeters(const ComponentRecord& c);
// The last step of the merge of BuildNodeLists for a wire from a to b, on the texts.
void JoinLikeAWire(NodeList& nodes, const std::string& a, const std::string& b);
// 1 for a node holding g's "∧" terminal, else -1 for one holding its "∨", else 0.
double NodeSign(const std::string& node, const std::string& g);
// The reduced node list with every ideal element but g short-circuited and taken out.
void CollectIdealMeterNodes(const std::string& g, const NodeList& reduced, const PseudoList& pseudo,
                            NodeList& out);
// Hands a current down to the real meters inside an element of the pass.
void SumBranchCurrent(const std::string& element, double current, const PseudoList& pseudo,
                      std::vector<MeterCurrentItem>& items);

// ---- Ideal voltmeters --------------------------------------------------------------------

// A component whose element (or each rheostat part) joins its nodes like a wire when it
// carries no current.
bool IsVoltmeterCandidate(const ComponentRecord& c);
// An ideal voltmeter or the multimeter at a voltage range.
bool IsIdealVoltmeter(const ComponentRecord& c);
// The reading from the potentials va and vb of the meter's "∧" and "∨" nodes, found in
// the passes pa and pb (0 main solve, 1 ohmmeter); where they differ, g and f are the
// potentials of a node the passes share (shared), in each pass.
void ReadVoltmeter(ComponentRecord& c, double va, int pa, double vb, int pb, bool shared, double g, double f);

// ---- Ohmmeter ----------------------------------------------------------------------------

struct OhmRange {
    int position;
    double emf;
    double resistance;
};
// The ohm range at that selector position, nullptr for none.
const OhmRange* FindOhmRange(int state);
bool IsOpenForOhmmeter(const ComponentRecord& c);
// Lifts the probes off the network and takes their contacts out of the wires.
void LiftProbes(ComponentRecord& m);
// The status says the network between the probes is beyond the reductions.
void ReportOhmBeyondMethod();
// One attempt of the ohmmeter on its reduced network: the multimeter's reading and the
// results of the elements between the probes. False when the pass ends there (shorted,
// open, beyond the reductions, or the source found in the network by containsSource).
// With burnt the burn-out check follows the walk (WalkAndBurnOut, on net) and says whether
// lamps burnt out; without it the caller checks.
using SourceSearch = void (*)(const std::string& element, const PseudoList& pseudo, int& found);
bool ReadOhmmeter(ComponentRecord& m, const OhmRange& range, ReductionOutcome outcome, const NodeList& work,
                  const PseudoList& pseudo, ResultList& results, SourceSearch containsSource,
                  NodeIndex* net = nullptr, bool* burnt = nullptr);
