// What the solver offers beyond the shared passes of passes.h: the result record, the
// potential walk, the application of results and the meter passes. Pure C++ over the
// model globals; the only ways out to the windows are RedrawCanvas and the timer call.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "solver/passes.h"

// Half a unit in the last place: the largest relative error of one rounded operation.
inline constexpr double kUnitRoundoff = 0x1p-53;

// How far a computed potential, potential or current may lie from what exact arithmetic
// would give on the same values: bounds of the rounding (absolute, volts and amperes).
struct RoundingBounds {
    double plus = 0.0;     // of the "∧" terminal's potential
    double minus = 0.0;    // of the "∨" terminal's potential
    double current = 0.0;
};

// How far the values of a result lie from the real circuit's, where the check of a walk
// through a group of tiny resistance measured them (potential_walk.h); negative where not
// known. across: the element's own voltage, plus less minus.
struct RealDistances {
    double plus = -1.0, minus = -1.0, current = -1.0, across = -1.0;
};

struct SolverResult {
    std::string name;
    double plusPotential = 0.0;   // potential of the "∧" terminal
    double minusPotential = 0.0;  // potential of the "∨" terminal
    double current = 0.0;         // from "∧" to "∨"
    int pass = 0;                 // 0 main solve, 1 ohmmeter pass
    RoundingBounds rounding = {};  // of the three values above
    RealDistances real = {};
};
using ResultList = List<SolverResult>;

// Added to the status when the network between the multimeter's probes conducts but lies
// beyond the reductions: no resistance reading is shown then.
inline constexpr const char* kOhmBeyondMethod =
    " 提示：表笔间的电路结构超出程序目前的运算能力，无法测出电阻值。";

// ---- Node texts ----------------------------------------------------------------------

// The terminals of a node text (split at "|", the trailing empty item dropped).
std::vector<std::string> NodeTerminals(const std::string& node);
// The same as views into the text, into a buffer the caller reuses (the hot paths of the
// passes split every node in every cycle).
void NodeTerminalViews(const std::string& node, std::vector<std::string_view>& out);
// The other item of the node whose item 1 or 2 is the terminal, in a list of two nodes
// that the reductions left: searched in the order node 1 item 1, node 1 item 2, node 2
// item 1, node 2 item 2; empty when absent.
std::string BesideTerminal(const NodeList& nodes, const std::string& terminal);
// Whether one of the node's terminals equals the terminal, compared whole.
bool NodeHoldsTerminal(const std::string& node, const std::string& terminal);
// Each pair of two different terminals joined in order as a wire of BuildNodeLists joins
// them, by an index of the terminals. False, with the list unchanged, for a list holding
// a terminal twice or a text that is not its terminals each followed by "|".
bool JoinTerminalPairs(const std::vector<std::pair<std::string, std::string>>& pairs, NodeList& nodes);
// The links of the components (zero-resistance joins), in component order. Without the
// ideal ammeters, galvanometers and the multimeter at a current range when ammeterFree.
void BuildLinkList(NodeList& links, bool ammeterFree);
// BuildLinkList, then BuildNodeLists over the model's wires: kept while nothing it is made
// from changes (names, the branch each component takes in the link list, the wire ends),
// since a circuit solved again after a slider move or a value edit mostly has the same
// nodes. generation names the list: another number whenever it was made anew.
const NodeList& ModelNodeList(bool ammeterFree, unsigned* generation);
// The next ModelNodeList makes its list anew (benchmarks of a changed circuit).
void ForgetModelNodeLists();

// ---- Element classes of the reduction modes -------------------------------------------

// Terminal texts of a three-terminal element of the schematic end in one of these.
bool HasThreeTerminalGlyph(const std::string& text);
// An element (or terminal) that the ideal-ammeter pass may group or remove.
bool IsIdealAmmeterElement(const std::string& nameOrTerminal, int ammeterFlag);
// Whether a pass in this mode may take the element into a group.
bool IsEligibleElement(const std::string& element, int mode, int ammeterFlag);

// ---- Resistances and potentials -------------------------------------------------------

// The record a pseudo element's name means (nullptr: none): record N for "拟组件" + N, or in
// a list that keeps only the records of a solve's latest attempt the one its numbering
// from the first record gives, else the first of that name.
const PseudoElement* FindPseudoElement(std::string_view name, const PseudoList& pseudo);
// Resistance by name: pseudo element, rheostat part, component; 0 when nothing matches.
double ElementResistance(const std::string& name, const PseudoList& pseudo);
// The bound of the rounding in that resistance, relative to it: a pseudo element's
// roundoff, what working out a rheostat part's share of its coil rounds, 0 for a component's
// own value.
double ElementRoundoff(const std::string& name, const PseudoList& pseudo);
double ComputeEquivalentResistance(const PseudoList& pseudo, const std::string& composition);
// The record's resistance (ComputeEquivalentResistance of its composition) and the roundoff
// that goes with it (JoinedRoundoff of the parts), from one reading of the composition.
void SetEquivalentResistance(const PseudoList& pseudo, PseudoElement& rec);
// ComputeEquivalentResistance (and its roundoff) of every record of a list, in list order, worked out once
// into what its parts are (earlier records, components, rheostat parts), so that the
// resistances can be found again from new values without reading the compositions. Valid
// while the component names stand as they did when it was made.
class ResistancePlan {
public:
    ResistancePlan();
    ~ResistancePlan();
    void Make(const PseudoList& pseudo);
    // Every record's resistance from the records before it and the components as they are.
    void Apply(PseudoList& pseudo) const;

private:
    struct Part;
    struct Record {
        char glyph = 0;  // '-', '|', '#', or 0 for a text of no single kind
        size_t first = 0, last = 0;
    };
    std::vector<Record> records_;
    std::vector<Part> parts_;
};
// What drives the root of a walk of potentials, for the check of its currents against the
// real circuit: a battery of this EMF, counted in the direction of the root's current (from
// its "∧" to its "∨"), behind its internal resistance, and the place of the battery's own
// record among the results (its current is the loop's, counted either way round; none:
// past the end). Without one (given false) the root's voltage stands as the walk is given it.
struct RootFeed {
    bool given = false;
    double emf = 0.0;
    double internal = 0.0;
    size_t battery = static_cast<size_t>(-1);
};
// Where a walk meets a group of tiny resistance in a series, its currents are checked
// against the real circuit and those inside the group take bounds that say how far they
// are from it (potential_walk.h). Off, they keep the bounds of the arithmetic alone: for
// the tests that compare.
void CheckTinyGroups(bool on);
bool CheckingTinyGroups();
// How the check of the last walk went, for tests and reports.
enum class TinyGroupCheck {
    NoTinyGroup,    // the walk met none: nothing to check
    Off,            // CheckTinyGroups(false)
    TakenAsLinks,   // ModelTakesTinyPartsAsLinks
    CannotGive,     // the real currents are beyond the check (see potential_walk::RealCurrents)
    OffTheReal,     // a current of the walk lies off its real one
    Vouched,        // the bounds are drawn from the real currents
};
TinyGroupCheck LastTinyGroupCheck();
void NoteTinyGroupCheck(TinyGroupCheck outcome);
// Whether a component the nodes join as a link has some resistance all the same (a
// resistance box at or below the tolerance): the reduced circuit is then not the real one.
bool ModelTakesTinyPartsAsLinks();
void ComputeSourceCurrent(double emf, double internalResistance, const std::string& element,
                          const PseudoList& pseudo, double* current, double* drop);
// knownCurrent: the current from the element's "∧" to its "∨" when the caller knows it;
// it stands in for (vp - vm) / R where R is zero, so that no division by zero happens.
// rounding: the bounds of vp, vm and knownCurrent (none for exact values). feed: the
// battery behind the element (none: vp - vm stands as given).
void DistributePotentials(const PseudoList& pseudo, const std::string& element, double vp,
                          double vm, int pass, ResultList& results,
                          double knownCurrent = 0.0, const RoundingBounds& rounding = {},
                          const RootFeed& feed = {});
// The bounds of a battery's current emf / (r + R) (in current) and of its terminal voltage
// emf - drop, the drop r·I (in plus), for the loop's resistance R whose rounding is
// roundoff of it.
RoundingBounds SourceRounding(double emf, double internalResistance, double resistance, double roundoff,
                              double current, double drop);
// The voltages v and currents i of the five arms of a bridge of resistances r under the
// voltage u, and its equivalent resistance; a bridge whose formula gives no number (arms of
// zero resistance on both sides of an inner node) is taken with those arms at a tiny value.
// used: the arms' resistances as the formula took them (nullptr: not wanted).
double SolveBridge(const double r[5], double u, double v[5], double i[5], double used[5] = nullptr);
double BridgeResistance(double r1, double r2, double r3, double r4, double r5, double u,
                        double* v1, double* v2, double* v3, double* v4, double* v5);
// Bounds of the rounding in SolveBridge's currents i (into e), for arms whose resistances
// carry roundoff of themselves at most and a voltage u whose bound is eu.
void BridgeRounding(const double r[5], double roundoff, double u, double eu, const double i[5], double e[5]);

// The resistance of parts joined by one glyph, from the parts' resistances value(0) to
// value(count - 1): "-" adds the parts above the tolerance; "|" gives 0 when a part is not
// above it, else the reciprocal of the sum of the reciprocals; "#" is the bridge of five.
template <class Value>
double JoinedResistance(char glyph, size_t count, Value value) {
    if (glyph == '-') {
        double sum = 0.0;
        for (size_t k = 0; k < count; ++k) {
            const double r = value(k);
            if (r > kTolerance) sum += r;
        }
        return sum;
    }
    if (glyph == '|') {
        double conductance = 0.0;
        for (size_t k = 0; k < count; ++k) {
            const double r = value(k);
            if (r <= kTolerance) return 0.0;  // a part without resistance shorts the group
            conductance += 1.0 / r;
        }
        return conductance > 0.0 ? 1.0 / conductance : 0.0;
    }
    double v[5];
    return BridgeResistance(value(0), value(1), value(2), value(3), value(4), 0.0, &v[0], &v[1], &v[2], &v[3],
                            &v[4]);
}

// The bound of the rounding in JoinedResistance, relative to it, from the parts'
// resistances value(k) and their bounds roundoff(k). The exact resistance of parts joined
// in series, in parallel or as a bridge grows with each part by at most the part's own
// share, so the parts' bounds pass on as their largest; the arithmetic adds a unit per
// operation (a bridge's formula is some hundred operations on positive terms).
template <class Value, class Roundoff>
double JoinedRoundoff(char glyph, size_t count, Value value, Roundoff roundoff) {
    double largest = 0.0;
    size_t operations = 0;
    for (size_t k = 0; k < count; ++k) {
        const double r = value(k);
        if (glyph == '|' && r <= kTolerance) return 0.0;  // shorted: no resistance to round
        if (glyph == '-' && r <= kTolerance) continue;
        largest = std::max(largest, roundoff(k));
        ++operations;
    }
    if (glyph == '|') operations += 1;  // the reciprocals, and the last one
    else if (glyph == '#') operations = 128;
    return largest + static_cast<double>(operations) * kUnitRoundoff;
}

// ---- Results ---------------------------------------------------------------------------

// Rounding noise. A current or voltage that is zero in the circuit comes out of the doubles
// as a remainder of the values it was computed from; meters, lamps and motors take such a
// remainder as 0. What rounding can leave is known for each value: every result carries
// bounds of the rounding in its potentials and current (RoundingBounds), which grow with
// the operations that made them. A reading within twice the bounds of the values it is
// computed from is noise; any larger value is real, however small against the EMF.
inline constexpr double kNoiseMargin = 2.0;
// The floor of a voltage that is the difference of two potentials with these bounds.
inline double VoltageNoiseFloor(double plusBound, double minusBound) { return kNoiseMargin * (plusBound + minusBound); }
// How close to the real circuit a reading is that its values' distances to the real ones
// let through, relative to itself (SolverResult::real); and how close each current of a
// walk must lie to its real one for the currents to take their distances.
inline constexpr double kOmissionLimit = 1e-6;
// The bound a result's current brings to a sum: none for the infinite current, which stands
// for no number; where its distance to the real current is known, that distance over half
// the share a reading may lie off the real one (kOmissionLimit) and the noise margin, so
// that a sum shown lies that close to the real sum; else the bound of its rounding.
double CurrentBound(const SolverResult& result);
// The bound of a potential that a meter reads (its rounding, and its distance to the real
// one, negative where not known): the distance over kOmissionLimit and the noise margin
// where that is the nearer, so that a voltage shown between two such potentials is the
// real one to kOmissionLimit of itself.
double ReadingBound(double rounding, double real);
// The floor of the voltage across a result's own element, for a meter's reading and for
// the state a lamp or a motor shows: the rounding of its potentials, or where nearer its
// distance to the real voltage over kOmissionLimit, so that a voltage shown is the real one
// to that share of itself (a state from a voltage further off could be another).
double AcrossFloor(const SolverResult& result);
// 0 for a value within its floor (also for -0), else the value itself.
inline double WithoutNoise(double value, double floor) { return AbsoluteValue(value) <= floor ? 0.0 : value; }

void ApplyResults(const ResultList& results);
// In lamp-damage mode 0: every lamp driven more than 1.2 times its rated voltage by the
// first result of its name is burnt out (state 4). Whether one was.
bool BurnOutLamps(const ResultList& results);
int LampBrightness(double ratedVoltage, double plusPotential, double minusPotential, int state);
void SetMotorSpeed(const std::string& name, int left, int top, double ratedVoltage,
                   double plusPotential, double minusPotential);
void UpdateMotorTimer();

// SolveCircuit without its closing redraw: gives the redraw's argument (0 after the
// over-capacity message, else 1) and leaves gSolverBusy set for the caller to clear.
int SolveModel();

// A solve that runs longer than a moment (milliseconds, 150 unless set) shows the wait
// pointer until it ends; the attempts that repeat after lamps burnt out look at the clock
// (SolveAttemptStarts), a single attempt never does.
void SetSolveWaitDelay(int milliseconds);
void SolveAttemptStarts();

// The result list of the last solve as it stood when the solve ended (for tests and
// benchmarks; the model holds everything the program itself uses).
const ResultList& LastSolveResults();

// Each attempt of a solve or of the ohmmeter pass after a lamp burnt out reduces only
// what is left to reduce on what the attempt before kept. With fromScratch every attempt
// starts from the node list alone on an index of its own, and the pseudo elements of all
// attempts stay in the list: the reference the tests compare with.
void SolveAttemptsFromScratch(bool fromScratch);
bool SolvingAttemptsFromScratch();
// For those tests: called at the end of every attempt (mode 1 the solve, 2 the ohmmeter
// pass) with the counter before it, the list of pseudo elements (whose records numbered
// above that counter are the attempt's) and the attempt's results.
using SolveAttemptObserver = void (*)(int mode, int counterBefore, const PseudoList& pseudo,
                                      const ResultList& results);
void ObserveSolveAttempts(SolveAttemptObserver observer);
void ObservedAttempt(int mode, int counterBefore, const PseudoList& pseudo, const ResultList& results);

// ---- Meter passes ----------------------------------------------------------------------

// generation, when not 0, names the list (ModelNodeList): what the pass makes of it before
// it reads the results is kept for the next call with the same list, the same open and
// ideal components and the same multimeter range.
void SolveIdealAmmeters(const NodeList& ammeterFreeNodes, const ResultList& results,
                        unsigned generation = 0);
// generation, when not 0, names the list (ModelNodeList): the joined list is kept for the
// next call with the same list and the same elements joined.
void CollectIdealVoltmeters(const ResultList& results, const NodeList& nodes,
                            NodeList& voltmeterNodes, unsigned generation = 0);
void ResolveVoltmeterPotentials(const NodeList& voltmeterNodes, const ResultList& results);
void MeasureResistanceWithMultimeter(const NodeList& nodes, ResultList& results);
// Sets found to 1 when the element is the source or a pseudo element holding it.
void ContainsSource(const std::string& element, const PseudoList& pseudo, int& found);
