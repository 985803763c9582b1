// The solve: links and nodes from the model, reductions until the source faces one
// element, potentials, lamp burn-out repeats, meter passes, results, status and redraw.
#include <cassert>
#include <chrono>
#include <unordered_set>

#include "app/services.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "solver/component_lookup.h"
#include "solver/node_index.h"
#include "solver/reduction_cycles.h"
#include "solver/solver.h"

namespace {
ResultList gLastSolveResults("lastSolveResults");

constexpr const char* kHintBox = "提示编辑框";
constexpr const char* kNoLoop = " 提示：电源没有形成回路。";
constexpr const char* kShorted = " 错误：电源正负极短接！";
constexpr const char* kBeyondMethod =
    " 提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
constexpr const char* kFlowing = " 提示：电路畅通。";

void WriteStatus(const char* text) {
    SetControlText(kHintBox, text);
    gLastStatus = text;
}

// Node and composition texts are built from names: a name holding a glyph of those texts
// or standing twice would make them ambiguous. The file reader and the panels refuse such
// names, so here it is a programming error.
[[maybe_unused]] bool NamesFitNodeTexts() {
    std::unordered_set<std::string> seen;
    for (const ComponentRecord& c : gComponents) {
        for (const char* glyph : {"|", "-", "#", "∧", "∨"})
            if (ContainsText(c.name, glyph)) return false;
        if (c.name.empty() || !seen.insert(c.name).second) return false;
    }
    return true;
}

bool IsOpenInSolve(const ComponentRecord& c) {
    return (c.state == 0 && TextIs(c.kind, kKindSwitch)) ||
           (c.state == 4 && gLampDamageMode == 0 && TextIs(c.kind, kKindLamp)) ||
           StartsWith(c.name, "理想电压表") ||
           (c.state <= 16 && TextIs(c.kind, kKindMultimeter));
}

using Outcome = ReductionOutcome;

// What the reductions made of a node list with the open components cut out. The choices
// of the passes follow the nodes, the cut components and the names alone, never a
// resistance: a list solved again with the same components open (a slider moved within
// the coil, a value edited) is reduced the same way, and only the pseudo elements'
// resistances change. They are worked out again in the order the records were made, each
// from the parts its composition names (read once, when the reduction is kept), which
// gives the values the passes give.
struct ReductionMemo {
    unsigned generation = 0;  // of the node list; 0: nothing kept
    std::vector<char> open;   // IsOpenInSolve of each component
    Outcome outcome = Outcome::Reduced;
    NodeList work{"work"};
    PseudoList pseudo{"pseudoElements"};
    ResistancePlan resistances;  // made when the reduction is first used again
    bool planned = false;
    int counter = 0;
};

ReductionMemo& Memo() {
    thread_local ReductionMemo memo;
    return memo;
}

// One index for the attempts of the solve; it keeps its storage from solve to solve.
KeptAttempts& SolveAttempts() {
    thread_local KeptAttempts attempts;
    return attempts;
}

void OpenInSolve(std::vector<char>& open) {
    open.resize(static_cast<size_t>(gComponents.Size()));
    for (int i = 1; i <= gComponents.Size(); ++i) open[static_cast<size_t>(i - 1)] = IsOpenInSolve(gComponents[i]);
}

// The first attempt of a solve: the open components cut out, then the reductions (the
// attempts after a lamp burnt out go to ReduceAttempt).
Outcome ReduceMain(const NodeList& nodes, unsigned generation, NodeList& work, PseudoList& pseudo,
                   int& counter) {
    ReductionMemo& memo = Memo();
    // Only the reduction of a list that has a generation is kept.
    const bool memorable = generation != 0;
    assert(counter == 0 && pseudo.Empty());
    thread_local std::vector<char> open;
    OpenInSolve(open);
    if (memorable && memo.generation == generation && memo.open == open) {
        pseudo.items = memo.pseudo.items;
        if (!memo.planned) memo.resistances.Make(pseudo), memo.planned = true;
        memo.resistances.Apply(pseudo);
        work.items = memo.work.items;
        counter = memo.counter;
        return memo.outcome;
    }
    memo.generation = 0;
    NodeIndex& net = SolveAttempts().net;
    if (net.Load(nodes, counter, generation)) {
        CutOpen(net, open);
        const Outcome outcome = ReduceCycles(net, kModeSolve, pseudo, counter);
        net.Store(work);
        if (memorable) {
            memo.open = open;
            memo.outcome = outcome;
            memo.work.items = work.items;
            memo.pseudo.items = pseudo.items;
            memo.planned = false;
            memo.counter = counter;
            memo.generation = generation;
        }
        return outcome;
    }
    work = nodes;
    CutOpen(work, open);
    return ReduceCycles(work, kModeSolve, pseudo, counter);
}

bool gAttemptsFromScratch = false;
SolveAttemptObserver gAttemptObserver = nullptr;

// The wait pointer of a long solve.
int gWaitDelay = 150;
std::chrono::steady_clock::time_point gSolveStart;
bool gWaiting = false;

struct WaitPointerOfSolve {
    WaitPointerOfSolve() { gSolveStart = std::chrono::steady_clock::now(); }
    ~WaitPointerOfSolve() {
        if (gWaiting) SetWaitPointer(false);
        gWaiting = false;
    }
};

}  // namespace

void SetSolveWaitDelay(int milliseconds) { gWaitDelay = milliseconds; }

void SolveAttemptStarts() {
    if (gWaiting || std::chrono::steady_clock::now() - gSolveStart < std::chrono::milliseconds(gWaitDelay)) return;
    gWaiting = true;
    SetWaitPointer(true);
}

void SolveAttemptsFromScratch(bool on) { gAttemptsFromScratch = on; }
bool SolvingAttemptsFromScratch() { return gAttemptsFromScratch; }
void ObserveSolveAttempts(SolveAttemptObserver observer) { gAttemptObserver = observer; }
void ObservedAttempt(int mode, int counterBefore, const PseudoList& pseudo, const ResultList& results) {
    if (gAttemptObserver) gAttemptObserver(mode, counterBefore, pseudo, results);
}

const ResultList& LastSolveResults() { return gLastSolveResults; }

bool BurnOutLamps(const ResultList& results) {
    if (gLampDamageMode != 0) return false;
    bool burned = false;
    if (ComponentNamesIndexedUnique()) {
        // Each lamp against the first result of its name, found from the results' side.
        thread_local std::vector<char> seen;
        seen.assign(static_cast<size_t>(gComponents.Size()) + 1, 0);
        for (const SolverResult& r : results) {
            const int i = ComponentByName(r.name);
            if (!i || seen[static_cast<size_t>(i)]) continue;
            seen[static_cast<size_t>(i)] = 1;
            ComponentRecord& c = gComponents[i];
            if (!TextIs(c.kind, kKindLamp) || c.state == 4) continue;
            if (AbsoluteValue(r.plusPotential - r.minusPotential) - 1.2 * c.ratedVoltage > kTolerance) {
                c.state = 4;
                burned = true;
            }
        }
        return burned;
    }
    for (ComponentRecord& c : gComponents) {
        if (c.kind != kKindLamp || c.state == 4) continue;
        for (const SolverResult& r : results) {
            if (r.name != c.name) continue;
            if (AbsoluteValue(r.plusPotential - r.minusPotential) - 1.2 * c.ratedVoltage > kTolerance) {
                c.state = 4;
                burned = true;
            }
            break;
        }
    }
    return burned;
}


void SolveCircuit() {
    const int afterSolve = SolveModel();
    RedrawCanvas(afterSolve, afterSolve);
    gSolverBusy = 0;
}

int SolveModel() {
    assert(NamesFitNodeTexts());
    const WaitPointerOfSolve wait;
    const ComponentNameIndex names;  // resistances are looked up by name throughout
    gLastSolveResults.Clear();
    gSolverBusy = 1;
    SetControlText(kHintBox, "");
    gLastStatus.clear();
    SetTimerPeriod("电机时钟", 0);
    for (MotorRecord& m : gMotors) m.period = 0;

    bool sourcePresent = false, ammeterFlag = false, voltmeterFlag = false, ohmFlag = false;
    for (ComponentRecord& c : gComponents) {
        c.inSolvedCircuit = 0;
        c.currentReading = 0;
        c.voltageReading = 0;
        c.measuredResistance = kInfinity;
        const bool multimeter = TextIs(c.kind, kKindMultimeter);
        sourcePresent = sourcePresent || TextIs(c.name, kSourceName);
        ammeterFlag = ammeterFlag || StartsWith(c.name, "理想电流表") ||
                      StartsWith(c.name, "理想电流计") ||
                      (multimeter && c.state >= 17 && c.state <= 20);
        voltmeterFlag = voltmeterFlag || StartsWith(c.name, "理想电压表") ||
                        (multimeter && c.state >= 12 && c.state <= 16);
        ohmFlag = ohmFlag || (multimeter && c.state >= 2 && c.state <= 6);
    }

    if (gWires.Empty()) return 1;

    bool sourcePlus = false, sourceMinus = false, probePlus = false, probeMinus = false;
    for (const WireRecord& w : gWires) {
        for (const std::string* end : {&w.endA, &w.endB}) {
            sourcePlus = sourcePlus || TextIs(*end, "电源1∧");
            sourceMinus = sourceMinus || TextIs(*end, "电源1∨");
            if (ohmFlag) {
                probePlus = probePlus || TextIs(*end, "多用表1∧");
                probeMinus = probeMinus || TextIs(*end, "多用表1∨");
            }
        }
    }
    const bool ohmScheduled = probePlus && probeMinus;

    static const NodeList kNone("nodes");
    const NodeList* nodeList = &kNone;
    const NodeList* ammeterFreeList = &kNone;
    unsigned generation = 0, ammeterFreeGeneration = 0;
    if (ohmScheduled || (sourcePlus && sourceMinus)) {
        nodeList = &ModelNodeList(false, &generation);
        if (ammeterFlag) ammeterFreeList = &ModelNodeList(true, &ammeterFreeGeneration);
    }
    const NodeList& nodes = *nodeList;
    const NodeList& ammeterFreeNodes = *ammeterFreeList;
    if (ohmScheduled && gMultimeterIndex >= 1 && gMultimeterIndex <= gComponents.Size())
        gComponents[gMultimeterIndex].inSolvedCircuit = 1;

    ResultList results("results");
    results.items.reserve(static_cast<size_t>(gComponents.Size()) + 2);
    auto idealMeterPasses = [&] {
        if (ammeterFlag) SolveIdealAmmeters(ammeterFreeNodes, results, ammeterFreeGeneration);
        if (voltmeterFlag) {
            NodeList voltmeterNodes("voltmeterNodes");
            CollectIdealVoltmeters(results, nodes, voltmeterNodes, generation);
            ResolveVoltmeterPotentials(voltmeterNodes, results);
        }
    };
    auto finish = [&] {
        if (ohmScheduled) {
            ResultList ohm("ohmResults");
            MeasureResistanceWithMultimeter(nodes, ohm);
            for (const SolverResult& r : ohm) results.Append(r);
        }
        ApplyResults(results);
        idealMeterPasses();
        gLastSolveResults.items = std::move(results.items);
        UpdateMotorTimer();
        return 1;
    };

    if (!sourcePresent || !(sourcePlus && sourceMinus)) {
        if (sourcePresent) WriteStatus(kNoLoop);
        if (ohmScheduled) {
            MeasureResistanceWithMultimeter(nodes, results);
            ApplyResults(results);
            idealMeterPasses();
            gLastSolveResults = results;
        }
        UpdateMotorTimer();
        return 1;
    }

    const double emf = gSourceEmf, r = gSourceInternalResistance;
    PseudoList pseudo("pseudoElements");
    pseudo.items.reserve(static_cast<size_t>(gComponents.Size()) * 2);  // at most one a part
    int counter = 0, attempt = 0;
    thread_local std::vector<char> open;
    for (;;) {
        results.Clear();
        gLastStatus.clear();
        // Nothing reads the records of an attempt before again: the list keeps the latest
        // attempt's, numbered on from the ones before.
        if (!gAttemptsFromScratch) SolveAttempts().net.Recycle(pseudo);
        const int made = counter;
        if (++attempt > 1) SolveAttemptStarts();
        NodeList work("work");
        Outcome outcome;
        if (attempt == 1 && !gAttemptsFromScratch) {
            outcome = ReduceMain(nodes, generation, work, pseudo, counter);
            SolveAttempts().kept = false;
        } else {
            OpenInSolve(open);
            outcome = gAttemptsFromScratch
                          ? ReduceFromScratch(nodes, open, kModeSolve, pseudo, counter, work)
                          : ReduceAttempt(SolveAttempts(), nodes, generation, open, kModeSolve, pseudo, counter, work);
        }
        auto observe = [&] { ObservedAttempt(kModeSolve, made, pseudo, results); };
        if (outcome == Outcome::Shorted) {
            WriteStatus(kShorted);
            const double shorted = IsZero(r) ? -kInfinity : -emf / r;
            results.Append({kSourceName, 0, 0, shorted, 0, {0, 0, kUnitRoundoff * AbsoluteValue(shorted)}});
            observe();
            return finish();
        }
        if (outcome == Outcome::NoLoop) {
            WriteStatus(kNoLoop);
            results.Append({kSourceName, emf, 0, 0, 0});
            observe();
            return finish();
        }
        // Two nodes are what the passes leave for a solvable circuit; anything else is
        // beyond the method.
        if (work.Size() != 2) {
            WriteStatus(kBeyondMethod);
            observe();
            UpdateMotorTimer();
            return 0;  // no results: the instrument windows are not repainted
        }
        std::string bare = ReplaceText(ReplaceText(ReplaceText(work[1], "电源1∧", ""), "电源1∨", ""),
                                       "|", "");
        const std::string element = bare.size() >= 2 ? bare.substr(0, bare.size() - 2) : "";
        double current = 0, drop = 0;
        ComputeSourceCurrent(emf, r, element, pseudo, &current, &drop);
        const double u = emf - drop;
        const RoundingBounds rounding = SourceRounding(emf, r, ElementResistance(element, pseudo),
                                                       ElementRoundoff(element, pseudo), current, drop);
        results.Append({kSourceName, u, 0, -current, 0, rounding});
        const std::string beside = BesideTerminal(work, "电源1∧");
        const bool plus = EndsWith(beside, kPlus);
        // After a burn-out the reduction is the kept index's (see ReduceAttempt).
        NodeIndex* net = attempt > 1 && !gAttemptsFromScratch && SolveAttempts().kept ? &SolveAttempts().net : nullptr;
        const bool burnt = plus || EndsWith(beside, kMinus)
                               ? WalkAndBurnOut(net, pseudo, element, plus ? u : 0, plus ? 0 : u, 0, results,
                                                plus ? current : -current,
                                                plus ? rounding : RoundingBounds{0, rounding.plus, rounding.current},
                                                RootFeed{true, plus ? emf : -emf, r, results.items.size() - 1})
                               : BurnOutLamps(results);
        observe();
        if (!burnt) break;
    }
    gLastStatus = kFlowing;
    return finish();
}
