// The attempts of a solve and of the ohmmeter pass that repeat after lamps burn out, each
// on what the attempt before kept, against attempts from scratch (every one on an index of
// its own, the pseudo elements of all attempts in one list), on random cascades: the same
// attempts in the same order, each with the same pseudo elements (numbers going on from
// the attempt before, compositions, resistances) and results, and the same lamps, readings,
// probe wires and status at the end, bit for bit.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/model_queries.h"
#include "bench/cascade_circuits.h"
#include "bench/random_limit_experiments.h"
#include "solver_test_util.h"

namespace {

// Doubles as their bytes: compared bit for bit, written fast (the attempts at the limits
// hold a thousand results each).
void Put(std::string& out, double v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }

// Each attempt as its records and its results, and as its records and the results the
// burn-out check reads (the source's and the lamps'): an attempt that another follows
// needs no more, and the kept attempts walk only as far as the lamps there.
struct Attempt {
    std::string all, lamps;
};
std::vector<Attempt> gAttempts;
std::unordered_set<std::string> gLamps;

std::string Short(const std::string& head, const std::string& text) {
    return head + (text.size() <= 2000 ? text : "digest " + std::to_string(std::hash<std::string>()(text)));
}

void RecordAttempt(int mode, int counterBefore, const PseudoList& pseudo, const ResultList& results) {
    const std::string head = "mode " + std::to_string(mode) + " after " + std::to_string(counterBefore) + ":";
    std::string records;
    // The attempt's records: those numbered above the counter before it, at the end (the
    // list from scratch keeps the earlier attempts' before them).
    auto number = [](const PseudoElement& p) { return std::stoi(p.name.substr(std::string("拟组件").size())); };
    size_t first = pseudo.items.size();
    while (first > 0 && number(pseudo.items[first - 1]) > counterBefore) --first;
    for (size_t k = first; k < pseudo.items.size(); ++k) {
        const PseudoElement& p = pseudo.items[k];
        records += " " + p.name + "=" + p.composition + " " + p.tag + " ";
        Put(records, p.resistance);
        Put(records, p.roundoff);
    }
    std::string all = records, lamps = records;
    for (const SolverResult& r : results) {
        std::string text = " " + r.name + " " + std::to_string(r.pass);
        Put(text, r.plusPotential);
        Put(text, r.minusPotential);
        Put(text, r.current);
        Put(text, r.rounding.plus);
        Put(text, r.rounding.minus);
        Put(text, r.rounding.current);
        for (double d : {r.real.plus, r.real.minus, r.real.current, r.real.across}) Put(text, d);
        all += text;
        if (&r == &results.items.front() || gLamps.count(r.name)) lamps += text;
    }
    gAttempts.push_back({Short(head, all), Short(head, lamps)});
}

// What the solve leaves in the model, doubles written bit for bit.
std::string Outcome() {
    std::ostringstream out;
    out << std::hexfloat;
    for (const ComponentRecord& c : gComponents)
        out << c.name << " " << c.state << " " << c.currentReading << " " << c.voltageReading << " "
            << c.measuredResistance << " " << c.inSolvedCircuit << " " << c.plusProbeY << " " << c.minusProbeY << ";";
    for (const WireRecord& w : gWires) out << w.endA << "-" << w.endB << ";";
    out << "status " << gLastStatus << ";";
    for (const SolverResult& r : LastSolveResults())
        out << r.name << " " << r.plusPotential << " " << r.minusPotential << " " << r.current << " " << r.pass << ";";
    return out.str();
}

struct Model {
    std::vector<ComponentRecord> components;
    std::vector<WireRecord> wires, loose;
    int multimeter = 0, damage = 0;
    double emf = 0, r = 0;
    void Take() {
        components = gComponents.items, wires = gWires.items, loose = gLooseWires.items;
        multimeter = gMultimeterIndex, damage = gLampDamageMode, emf = gSourceEmf, r = gSourceInternalResistance;
    }
    void Restore() const {
        gComponents.items = components, gWires.items = wires, gLooseWires.items = loose;
        gMultimeterIndex = multimeter, gLampDamageMode = damage, gSourceEmf = emf, gSourceInternalResistance = r;
    }
};

struct Tally {
    int circuits = 0, cascades = 0, attempts = 0, ohmmeterAttempts = 0, longest = 0;
};

struct Run {
    std::vector<std::string> attempts;
    std::string outcome;
};

// The attempts of a solve: the last of the solve and the last of the ohmmeter pass with
// all their results, the others with those the burn-out check reads.
Run Solve(bool fromScratch, bool forget) {
    gAttempts.clear();
    gLamps.clear();
    for (const ComponentRecord& c : gComponents)
        if (TextIs(c.kind, kKindLamp)) gLamps.insert(c.name);
    SolveAttemptsFromScratch(fromScratch);
    if (forget) ForgetModelNodeLists();
    SolveModel();
    gSolverBusy = 0;
    SolveAttemptsFromScratch(false);
    Run run{{}, Outcome()};
    for (size_t k = 0; k < gAttempts.size(); ++k) {
        const bool last = k + 1 == gAttempts.size() || gAttempts[k + 1].all.compare(0, 6, gAttempts[k].all, 0, 6) != 0;
        run.attempts.push_back(last ? gAttempts[k].all : gAttempts[k].lamps);
    }
    return run;
}

void ExpectSame(const Run& mine, const Run& reference, const std::string& what) {
    ASSERT_EQ(mine.attempts.size(), reference.attempts.size()) << what;
    for (size_t k = 0; k < mine.attempts.size(); ++k)
        ASSERT_EQ(mine.attempts[k], reference.attempts[k]) << what << ", attempt " << k + 1;
    EXPECT_EQ(mine.outcome, reference.outcome) << what;
}

// The model's circuit solved with kept attempts, as an opened file and again after its
// lamps were mended (the lists and the first reduction then kept from the solve before),
// each against attempts from scratch.
void Compare(const std::string& what, Tally& tally) {
    Model model;
    model.Take();
    ObserveSolveAttempts(RecordAttempt);
    const Run reference = Solve(true, true);
    model.Restore();
    const Run opened = Solve(false, true);
    model.Restore();
    const Run again = Solve(false, false);
    ObserveSolveAttempts(nullptr);
    ExpectSame(opened, reference, what + " (opened)");
    ExpectSame(again, reference, what + " (solved again)");
    ++tally.circuits;
    int main = 0;
    for (const std::string& a : reference.attempts) {
        main += a.rfind("mode 1", 0) == 0;
        tally.ohmmeterAttempts += a.rfind("mode 2", 0) == 0;
    }
    tally.attempts += static_cast<int>(reference.attempts.size());
    tally.cascades += reference.attempts.size() > 2 || main == 2;
    tally.longest = std::max(tally.longest, static_cast<int>(reference.attempts.size()));
}

void Report(const Tally& t, const char* what) {
    std::printf("%s: %d circuits, %d with a burn-out repeat, %d attempts compared (%d of the ohmmeter), "
                "longest %d\n",
                what, t.circuits, t.cascades, t.attempts, t.ohmmeterAttempts, t.longest);
}

}  // namespace

// Lamps behind blocks of resistors and rheostats and in branches, driven by the source or
// by the ohmmeter, rated so that every attempt burns out one more.
TEST(BurnOutAttempts, KeptAttemptsEqualAttemptsFromScratchOnGradedCascades) {
    Tally tally;
    std::mt19937 rng(33);
    for (int round = 0; round < 400; ++round) {
        const int shape = round % cascade_circuits::kShapeCount;
        const int lamps = std::uniform_int_distribution<int>(2, 30)(rng);
        const bool ohmmeter = round % 4 == 3;
        const int others = std::uniform_int_distribution<int>(1, 60)(rng);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(cascade_circuits::Build(shape, lamps, static_cast<unsigned>(round + 1), true, ohmmeter, others));
        Compare(std::string(cascade_circuits::ShapeName(shape)) + (ohmmeter ? " ohmmeter" : "") + " " +
                    std::to_string(lamps) + " lamps, seed " + std::to_string(round + 1),
                tally);
        if (HasFatalFailure()) return;
    }
    Report(tally, "graded cascades");
    EXPECT_GT(tally.cascades, 350);
}

// Random experiments (meters of every kind, the ohmmeter, switches, meshes, parts hanging
// and shorted, the source between the probes) with their lamps rated for a cascade, and
// the lesson-like circuits of the schematic's comparisons.
TEST(BurnOutAttempts, KeptAttemptsEqualAttemptsFromScratchOnRandomExperiments) {
    Tally tally;
    std::mt19937 rng(3301);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round % 2 == 0) {
            limit_experiments::Shape shape = limit_experiments::Scaled(40 + round % 7 * 30);
            shape.lampDamageMode = 0;
            limit_experiments::Generate(static_cast<uint64_t>(round + 1), shape);
            // The multimeter at an ohm range in every other one: the ohmmeter's attempts.
            if (round % 4 == 0 && gMultimeterIndex) gComponents[gMultimeterIndex].state = 2 + round / 4 % 5;
        } else {
            limit_circuits::BuildRandom(rng, round % 4 == 1, 1 + round % 9);
            gLampDamageMode = 0;
        }
        cascade_circuits::RateForCascade();
        Compare("round " + std::to_string(round), tally);
        if (HasFatalFailure()) return;
    }
    Report(tally, "random experiments");
    EXPECT_GT(tally.cascades, 100);
}

// A bridge of tiny arms with an ideal ammeter between them (its readings checked against
// the real circuit), after a feed and before lamps beside a resistor that burn out in the
// first attempt, on a source with an internal resistance: the attempt after the burn-out
// walks the kept index, and its results and their distances to the real circuit are those
// of a walk from scratch, the ohmmeter's too.
TEST(BurnOutAttempts, KeptAttemptsEqualAttemptsFromScratchBesideTinyGroups) {
    Tally tally;
    for (const double emf : {12.0, 220.0, 1e77}) {
        for (const bool ohmmeter : {false, true}) {
            InitGlobals();
            gLampDamageMode = 0;
            AddComponent("电源1", kKindSource, 0.5);
            gSourceEmf = emf;
            gSourceInternalResistance = 0.5;
            auto add = [](const char* name, const char* kind, double r) { AddComponent(name, kind, r); };
            add("电阻1", kKindResistor, 1);
            add("电阻2", kKindResistor, 1e-8);
            add("电阻3", kKindResistor, 1e-8);
            add("电阻4", kKindResistor, 1e6);
            add("电阻5", kKindResistor, 7);
            add("电阻6", kKindResistor, 1e12);
            add("电阻7", kKindResistor, 20);
            AddComponent("理想电流表1", kKindAmmeter).ratedCurrent = 3;
            for (const char* lamp : {"电灯1", "电灯2"}) {
                AddComponent(lamp, kKindLamp, 10).ratedVoltage = emf / 16;
                AddWire(std::string(lamp) + "∧", "电阻7∧");
                AddWire(std::string(lamp) + "∨", "电阻7∨");
            }
            const char* chain[] = {"电源1∧", "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "理想电流表1∧", "理想电流表1∨",
                                   "电阻3∧", "电阻3∨", "电阻7∧", "电阻7∨", "电源1∨", "电阻1∨", "电阻4∧", "电阻4∨",
                                   "电阻5∧", "电阻5∨", "电阻7∧", "电阻3∧", "电阻6∧", "电阻6∨", "电阻4∨"};
            for (size_t k = 0; k + 1 < std::size(chain); k += 2) AddWire(chain[k], chain[k + 1]);
            if (ohmmeter) {
                // Its probes across the feed, at an ohm range.
                AddComponent("多用表1", kKindMultimeter, 90, 2);
                gMultimeterIndex = gComponents.Size();
                AddWire("多用表1∧", "电阻1∧");
                AddWire("多用表1∨", "电阻1∨");
            }
            const std::string what = std::to_string(emf) + " V" + (ohmmeter ? ", ohmmeter" : "");
            Compare(what, tally);
            if (HasFatalFailure()) return;
            EXPECT_EQ(gComponents[FindComponentByName("电灯1")].state, 4) << what;
        }
    }
    Report(tally, "beside tiny groups");
    EXPECT_EQ(tally.cascades, tally.circuits);
}

// At the limits: each attempt burns out one more of 499 lamps, behind a block and in
// branches.
TEST(BurnOutAttempts, KeptAttemptsEqualAttemptsFromScratchAtTheLimits) {
    Tally tally;
    for (int shape : {cascade_circuits::kBankBehindBlock, cascade_circuits::kBranches}) {
        ASSERT_TRUE(cascade_circuits::Build(shape));
        Compare(cascade_circuits::ShapeName(shape), tally);
        if (HasFatalFailure()) return;
    }
    Report(tally, "at the limits");
    EXPECT_EQ(tally.attempts, 2 * 500);
}

// A solve whose attempts repeat for longer than a moment shows the wait pointer from the
// attempt that finds it so until it ends, the ohmmeter's attempts too; within the moment,
// and in a solve of one attempt, nothing shows.
TEST(BurnOutAttempts, WaitPointerWhileTheAttemptsRunLongerThanAMoment) {
    static std::vector<int> waiting;  // by attempt: the wait pointer shown
    ObserveSolveAttempts([](int, int, const PseudoList&, const ResultList&) {
        const QCursor* c = QGuiApplication::overrideCursor();
        waiting.push_back(c && c->shape() == Qt::WaitCursor);
    });
    struct Case {
        bool ohmmeter;
        int delay;
        std::vector<int> expected;
    };
    const std::vector<int> none(4, 0);
    for (const Case& c : {Case{false, 0, {0, 1, 1, 1}}, Case{true, 0, {0, 1, 1, 1}}, Case{false, 60000, none}}) {
        SCOPED_TRACE(std::string(c.ohmmeter ? "ohmmeter" : "source") + ", delay " + std::to_string(c.delay));
        ASSERT_TRUE(cascade_circuits::Build(cascade_circuits::kBranches, 3, 1, true, c.ohmmeter, 3));
        SetSolveWaitDelay(c.delay);
        waiting.clear();
        SolveModel();
        gSolverBusy = 0;
        EXPECT_EQ(waiting, c.expected);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Solved again: the lamps stay burnt out, one attempt.
        waiting.clear();
        SolveModel();
        gSolverBusy = 0;
        EXPECT_EQ(waiting, std::vector<int>{0});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    SetSolveWaitDelay(150);
    ObserveSolveAttempts(nullptr);
}
