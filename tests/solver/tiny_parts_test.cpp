// Readings beside parts of no more resistance than the tolerance, against the real circuit
// solved exactly (every part at its own resistance): a meter there reads the real value to
// 1e-6 of itself, or 0 where the solve cannot vouch for its value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/model_queries.h"
#include "app/services.h"
#include "exact_circuit.h"
#include "meter_passes_reference.h"
#include "solver_test_util.h"

// The check's outcome by name in a failure's message.
static void PrintTo(TinyGroupCheck check, std::ostream* out) {
    static const char* const kNames[] = {"NoTinyGroup", "Off", "TakenAsLinks", "CannotGive", "OffTheReal", "Vouched"};
    *out << kNames[static_cast<int>(check)];
}

namespace {
ComponentRecord& Component(const std::string& name) { return gComponents[FindComponentByName(name)]; }

// A meter of the twin circuit and what the real circuit gives for it.
struct Judged {
    std::string name;
    double reading = 0;
    std::optional<mpq_class> exact;  // empty: the circuit leaves it open
};

// The readings of the meters after a solve, each with the exact value: a current for the
// ammeters, the voltage between the nodes for the voltmeters.
struct MeterAt {
    std::string name;
    int branch = -1;  // ammeters
    int a = 0, b = 0;  // voltmeters
};
std::vector<Judged> Judge(TwinCircuit& twin, const std::vector<MeterAt>& meters) {
    std::vector<Judged> out;
    if (!twin.Exact().Solve()) return out;
    for (const MeterAt& m : meters) {
        Judged j{m.name, 0, std::nullopt};
        const ComponentRecord& c = Component(m.name);
        if (m.branch >= 0) {
            j.reading = c.currentReading;
            j.exact = twin.Exact().Current(m.branch);
        } else {
            j.reading = c.voltageReading;
            const auto& pa = twin.Exact().Potential(m.a);
            const auto& pb = twin.Exact().Potential(m.b);
            if (pa && pb) j.exact = *pa - *pb;
        }
        out.push_back(j);
    }
    return out;
}

// The reading is 0 or the real value to 1e-6 of itself.
::testing::AssertionResult RealOrZero(const Judged& j) {
    if (j.reading == 0.0) return ::testing::AssertionSuccess();
    if (!j.exact) return ::testing::AssertionFailure() << j.name << " reads " << j.reading << " where the circuit leaves it open";
    const mpq_class error = abs(mpq_class(j.reading) - *j.exact);
    if (error <= mpq_class(1e-6) * abs(mpq_class(j.reading))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << j.name << " reads " << j.reading << " where the circuit gives "
                                         << j.exact->get_d();
}
}  // namespace

// A bridge of motors set by rated voltage and power (values the dialogs accept) after 7
// ohm on 6 V: one arm an ideal galvanometer in series with a motor of 1e-7 ohm that has an
// ordinary part across it. The solve takes that pair as shorted by the motor, so the arm
// enters the bridge with no resistance, while its real 1e-7 ohm weighs heavily against
// arms of 1e-12 to 1e-8 ohm: the walk's currents there are some 35 % off the real ones, and
// the galvanometer read 0.2987 A where the circuit gives 0.0075 A.
TEST(SolverTinyParts, GroupShortedByATinyPartInsideATinyBridge) {
    enum class Across { Resistor, Voltmeter, Lamp, Nothing };
    struct Case {
        Across across;
        double feed = 7;
        bool ammeterInTheMiddle = false;
    };
    const Case cases[] = {{Across::Resistor},          {Across::Voltmeter}, {Across::Lamp},
                          {Across::Resistor, 0.001},   {Across::Resistor, 7, true},
                          {Across::Nothing}};
    for (const Case& c : cases) {
        InitGlobals();
        TwinCircuit twin(6);
        const int p = twin.Node(), P = twin.Node(), Q = twin.Node(), X = twin.Node();
        twin.Part("电阻1", kKindResistor, twin.Plus(), p, c.feed);
        twin.Motor("电动机1", p, P, 0.0003, 100);
        twin.Motor("电动机2", P, 0, 0.0001, 10000);
        int middle = -1;
        if (c.ammeterInTheMiddle) {
            const int M = twin.Node();
            middle = twin.Meter("理想电流表1", P, M);
            twin.Motor("电动机3", M, Q, 0.001, 100);
        } else {
            twin.Motor("电动机3", P, Q, 0.001, 100);
        }
        twin.Motor("电动机4", Q, 0, 0.00045, 100);
        const int arm = twin.Meter("理想电流计1", p, X);
        twin.Motor("电动机5", X, Q, 0.001, 10);
        if (c.across == Across::Resistor) twin.Part("电阻2", kKindResistor, X, Q, 1000);
        if (c.across == Across::Voltmeter) twin.Part("电压表1", kKindVoltmeter, X, Q, 15000);
        if (c.across == Across::Lamp) {
            twin.Part("电灯1", kKindLamp, X, Q, 1000);
            Component("电灯1").ratedVoltage = 6;
        }
        SolveCircuit();
        std::vector<MeterAt> meters{{"理想电流计1", arm}};
        if (middle >= 0) meters.push_back({"理想电流表1", middle});
        const std::vector<Judged> judged = Judge(twin, meters);
        ASSERT_EQ(judged.size(), meters.size());
        for (const Judged& j : judged) EXPECT_TRUE(RealOrZero(j)) << static_cast<int>(c.across) << " " << c.feed;
    }
}

// Parts of no more resistance than the tolerance from a to b and from c to the minus (two
// resistors of 1e-8 ohm), an ideal ammeter from b to c, 1 Mohm from a to d, 7 ohm from d to
// the minus, 1e12 ohm from c to d, after a feed from the source's plus to a. The solve
// leaves the bridge these arms make out of the feed's series: after 0.05 ohm that moves the
// current by 4e-7 of itself, and the ammeter reads it to that share; after 0.001 ohm by
// 2e-5, and it reads 0.
TEST(SolverTinyParts, ReadsWhereLeavingPartsOutCostsWithinTheLimit) {
    for (const double feed : {0.05, 0.001}) {
        InitGlobals();
        TwinCircuit twin(6);
        const int a = twin.Node(), b = twin.Node(), c = twin.Node(), d = twin.Node();
        twin.Part("电阻1", kKindResistor, twin.Plus(), a, feed);
        twin.Part("电阻2", kKindResistor, a, b, 1e-8);
        const int meter = twin.Meter("理想电流表1", b, c);
        twin.Part("电阻3", kKindResistor, c, 0, 1e-8);
        twin.Part("电阻4", kKindResistor, a, d, 1e6);
        twin.Part("电阻5", kKindResistor, d, 0, 7);
        twin.Part("电阻6", kKindResistor, c, d, 1e12);
        SolveCircuit();
        const std::vector<Judged> judged = Judge(twin, {{"理想电流表1", meter}});
        ASSERT_EQ(judged.size(), 1u);
        EXPECT_TRUE(RealOrZero(judged[0])) << feed;
        EXPECT_EQ(judged[0].reading != 0.0, feed == 0.05) << feed;
    }
}

// Arms of no resistance at all on both sides of an inner node of a tiny bridge: the formula
// gives no number, and the solve takes stand-ins for them, which give the other arms a
// current. The real circuit leaves them none: the ammeter reads 0, and the check does not
// vouch for the stand-ins' currents.
TEST(SolverTinyParts, BridgeWithStandInsIsNotVouchedFor) {
    InitGlobals();
    TwinCircuit twin(6);
    const int p = twin.Node(), P = twin.Node(), Q = twin.Node(), X = twin.Node();
    twin.Part("电阻1", kKindResistor, twin.Plus(), p, 7);
    twin.Part("电阻2", kKindResistor, p, P, 0);
    twin.Part("电阻3", kKindResistor, P, 0, 0);
    twin.Part("电阻4", kKindResistor, P, Q, 1e-8);
    const int meter = twin.Meter("理想电流表1", p, X);
    twin.Part("电阻5", kKindResistor, X, Q, 1e-8);
    twin.Part("电阻6", kKindResistor, Q, 0, 1e-8);
    SolveCircuit();
    EXPECT_EQ(LastTinyGroupCheck(), TinyGroupCheck::CannotGive);
    const std::vector<Judged> judged = Judge(twin, {{"理想电流表1", meter}});
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_TRUE(RealOrZero(judged[0]));
}

// Readings that the rules of the solve make before a tiny bridge stay as they are: two parts
// of 1e-7 ohm or less side by side share the current equally (1e-8 and 3e-8 ohm, which
// really share it 3 : 1), and of a rheostat of 1e-6 ohm at slider 1 with both its sections
// side by side the section of 1e-8 ohm, counted as none, takes the whole current (really
// 99 %). The ammeters in series with each read the same with the check and without it.
// So do two such parts nearly equal, whose real split lies 1.5e-6 and 3e-6 of the current
// off the equal one: a little beyond the 1e-6 within which the check takes the walk's
// currents for the real ones (taken, the distances would make both readings 0).
TEST(SolverTinyParts, ReadingsOfTheRulesStay) {
    struct Case {
        const char* what;
        bool rheostat = false;
        double second = 3e-8;  // the part beside the one of 1e-8 ohm
    };
    const Case cases[] = {{"3 : 1"},
                          {"rheostat", true},
                          {"1.5e-6 off equal", false, 1e-8 * (1 + 6e-6)},
                          {"3e-6 off equal", false, 1e-8 * (1 + 1.2e-5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool rheostat = c.rheostat;
        std::vector<double> readings[2];
        for (const bool on : {false, true}) {
            InitGlobals();
            TwinCircuit twin(6);
            const int s = twin.Node(), x = twin.Node(), y = twin.Node(), t = twin.Node(), P = twin.Node(),
                      Q = twin.Node();
            twin.Part("电阻1", kKindResistor, twin.Plus(), s, 7);
            twin.Meter("理想电流表1", s, x);
            twin.Meter("理想电流表2", s, y);
            if (rheostat) {
                AddComponent("变阻器1", kKindRheostat, 1e-6, 1);
                AddWire("理想电流表1∨", "变阻器1左∧");
                AddWire("理想电流表2∨", "变阻器1右∨");
                AddWire("变阻器1左∨", "电阻2∧");
            } else {
                twin.Part("电阻7", kKindResistor, x, t, 1e-8);
                twin.Part("电阻8", kKindResistor, y, t, c.second);
            }
            // The tiny bridge from t to the minus.
            twin.Part("电阻2", kKindResistor, t, P, 1e-8);
            twin.Part("电阻3", kKindResistor, P, Q, 1e-8);
            twin.Part("电阻4", kKindResistor, Q, 0, 1e-8);
            twin.Part("电阻5", kKindResistor, P, 0, 2e-8);
            twin.Part("电阻6", kKindResistor, t, Q, 3e-8);
            CheckTinyGroups(on);
            SolveCircuit();
            CheckTinyGroups(true);
            EXPECT_EQ(LastTinyGroupCheck(), on ? TinyGroupCheck::OffTheReal : TinyGroupCheck::Off) << rheostat;
            for (const char* name : {"理想电流表1", "理想电流表2"}) readings[on].push_back(Component(name).currentReading);
            EXPECT_NE(readings[on][0], 0.0) << rheostat << on;
        }
        EXPECT_EQ(readings[1], readings[0]) << rheostat;
    }
}

namespace {
// How a tiny bridge is laid: each part wired the other way round; the source the other way
// round, and every meter with it so that each reads as before (the walk is then rooted at
// its minus end); the feed, and the source's internal resistance behind it. A resistance
// box of the value in series with the feed, in the middle arm, or on its own.
struct Laid {
    bool partsTurned = false;
    bool sourceTurned = false;
    double feed = 0.501, internal = 0;
    enum class Box { None, Feed, Arm, Alone } box = Box::None;
    double boxOhm = 0;
};

// A bridge of arms of 1e-8 to 3e-8 ohm after a resistor of 1e-8 ohm beside the source,
// then the feed to the source's other end (laid last, so that the series the walk drops its
// potentials along starts beside the source). In the arms: an ammeter of 2e-8 ohm, an ideal
// galvanometer in the middle arm and an ideal ammeter in another, each in series with a
// tiny part; an ideal voltmeter across an arm. The walk's potentials after the resistor,
// which its series sums as none, carry its whole drop as error: only their distances to
// the real ones let that voltmeter read. Gives the meters.
std::vector<MeterAt> LayTinyBridge(TwinCircuit& twin, const Laid& laid) {
    const int near = laid.sourceTurned ? 0 : twin.Plus(), far = laid.sourceTurned ? twin.Plus() : 0;
    auto part = [&](const std::string& name, const char* kind, int a, int b, double ohm) {
        return laid.partsTurned ? twin.Part(name, kind, b, a, ohm) : twin.Part(name, kind, a, b, ohm);
    };
    std::vector<MeterAt> meters;
    // A meter from a to b, turned with the source.
    auto meter = [&](const std::string& name, int a, int b) {
        if (laid.sourceTurned) std::swap(a, b);
        if (name.find("理想") != 0) {
            meters.push_back({name, twin.Part(name, kKindAmmeter, a, b, 2e-8)});
            gComponents.Last().ratedCurrent = 1e77;
        } else if (name.find("电压表") != std::string::npos) {
            twin.Meter(name, a, b);
            meters.push_back({name, -1, a, b});
        } else {
            meters.push_back({name, twin.Meter(name, a, b)});
        }
    };
    const int t = twin.Node(), P = twin.Node(), Q = twin.Node(), M = twin.Node(), N = twin.Node(), b = twin.Node();
    part("电阻7", kKindResistor, near, t, 1e-8);
    part("电阻2", kKindResistor, t, P, 1e-8);
    meter("电流表1", P, b);
    meter("理想电流计1", P, M);
    int m = M;
    if (laid.box == Laid::Box::Arm) {
        m = twin.Node();
        part("电阻箱1", kKindResistanceBox, M, m, laid.boxOhm);
    }
    part("电阻3", kKindResistor, m, Q, 1e-8);
    meter("理想电流表1", t, N);
    part("电阻6", kKindResistor, N, Q, 3e-8);
    part("电阻4", kKindResistor, Q, b, 1e-8);
    meter("理想电压表1", t, P);
    int f = b;
    if (laid.box == Laid::Box::Feed) {
        f = twin.Node();
        part("电阻箱1", kKindResistanceBox, b, f, laid.boxOhm);
    }
    part("电阻1", kKindResistor, f, far, laid.feed);
    if (laid.box == Laid::Box::Alone) AddComponent("电阻箱1", kKindResistanceBox, laid.boxOhm);
    return meters;
}
}  // namespace

// The same tiny bridge reads the same however it is laid, each reading the real circuit's
// to 1e-6 of itself: parts wired the other way round, the source and the meters turned
// (the walk rooted at its minus end), 0.5 ohm of internal resistance behind a feed of
// 0.001 ohm in place of a feed of 0.501 ohm. Every current is shown; the voltage across
// the arm too, except where the walk starts its potentials at the plus behind an internal
// resistance: its terminal voltage there is off the real one by the internal drop of what
// leaving the tiny parts out moves the current, more than the arm's own voltage.
TEST(SolverTinyParts, ATinyBridgeReadsTheSameHoweverItIsLaid) {
    struct Case {
        const char* what;
        Laid laid;
        bool voltage = true;
    };
    const Case cases[] = {
        {"as laid", {}},
        {"parts turned", {true}},
        {"source and meters turned", {false, true}},
        {"parts, source and meters turned", {true, true}},
        {"internal resistance", {false, false, 0.001, 0.5}, false},
        {"internal resistance, source and meters turned", {false, true, 0.001, 0.5}},
        {"internal resistance, all turned", {true, true, 0.001, 0.5}},
    };
    std::vector<double> first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitGlobals();
        TwinCircuit twin(6, c.laid.internal);
        const std::vector<MeterAt> meters = LayTinyBridge(twin, c.laid);
        SolveCircuit();
        EXPECT_EQ(LastTinyGroupCheck(), TinyGroupCheck::Vouched);
        const std::vector<Judged> judged = Judge(twin, meters);
        ASSERT_EQ(judged.size(), meters.size());
        for (size_t k = 0; k < judged.size(); ++k) {
            const Judged& j = judged[k];
            EXPECT_TRUE(RealOrZero(j));
            if (meters[k].branch >= 0 || c.voltage) {
                EXPECT_NE(j.reading, 0.0) << j.name;
            }
            if (first.size() < judged.size()) {
                first.push_back(j.reading);
            } else if (j.reading != 0.0) {
                EXPECT_NEAR(j.reading, first[k], 1e-6 * std::fabs(first[k])) << j.name;
            }
        }
    }
}

// The check stands aside where a resistance box at or below the tolerance is joined as a
// link (the nodes leave its resistance out of the circuit the walk solves), but a box at
// exactly 0 ohm is one: in the feed, in an arm of the tiny bridge or on its own, the
// bridge reads as without it. A box of 1e-8 ohm in an arm turns the check aside, and the
// readings are the real ones or 0 all the same.
TEST(SolverTinyParts, AResistanceBoxOfNoResistanceLeavesTheCheckOn) {
    using Box = Laid::Box;
    struct Case {
        const char* what;
        Box box;
        double ohm;
        TinyGroupCheck check;
    };
    const Case cases[] = {{"0 ohm in the feed", Box::Feed, 0, TinyGroupCheck::Vouched},
                          {"0 ohm in an arm", Box::Arm, 0, TinyGroupCheck::Vouched},
                          {"0 ohm on its own", Box::Alone, 0, TinyGroupCheck::Vouched},
                          {"1e-8 ohm in an arm", Box::Arm, 1e-8, TinyGroupCheck::TakenAsLinks}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitGlobals();
        TwinCircuit twin(6);
        Laid laid;
        laid.box = c.box, laid.boxOhm = c.ohm;
        const std::vector<MeterAt> meters = LayTinyBridge(twin, laid);
        SolveCircuit();
        EXPECT_EQ(LastTinyGroupCheck(), c.check);
        const std::vector<Judged> judged = Judge(twin, meters);
        ASSERT_EQ(judged.size(), meters.size());
        for (const Judged& j : judged) {
            EXPECT_TRUE(RealOrZero(j));
            if (c.check == TinyGroupCheck::Vouched) {
                EXPECT_NE(j.reading, 0.0) << j.name;
            }
        }
    }
}

// An ammeter of 1e-8·(1 + 2s) ohm beside a resistor of 1e-8 ohm: the walk shares their
// current equally, s of the reading more than the ammeter really takes. They lie in the
// tiny path of the bridge of ReadsWhereLeavingPartsOutCostsWithinTheLimit, before an ideal
// ammeter and an ammeter of 1e-8 ohm, after a feed chosen so that the walk, leaving the
// path's 1.5e-8 ohm out, takes m more current than the real circuit. Of the 1e-6 of itself
// that a reading may lie off the real one, half is for m (every current alike), half for a
// current's own distance. Every current shown is the real one to 1e-6 of itself; within
// both halves all are shown; past the ammeter's own half the others still are, as long as
// no current of the walk lies further than 1e-6 of the root's current from the real one.
TEST(SolverTinyParts, ACurrentBesideANearlyEqualTinyArmIsTheRealOne) {
    struct Case {
        const char* what;
        double m, s;
        bool shown[3];  // 电流表1 beside the resistor, 理想电流表1 after the pair, 电流表2
    };
    const Case cases[] = {
        {"the share near its half", 4.5e-7, 1e-8, {true, true, true}},
        {"the ammeter's own distance near its half", 5e-8, 4e-7, {true, true, true}},
        {"the own distance past its half, the share near its", 4.5e-7, 7e-7, {false, false, true}},
        {"the share past its half", 8e-7, 3e-7, {false, false, false}},
        {"the pair 7.5e-7 of the root's current off", 5e-8, 1.5e-6, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitGlobals();
        TwinCircuit twin(6);
        const int a = twin.Node(), b = twin.Node(), cc = twin.Node(), d = twin.Node();
        twin.Part("电阻1", kKindResistor, twin.Plus(), a, 1.5e-8 / c.m);
        std::vector<MeterAt> meters;
        meters.push_back({"电流表1", twin.Part("电流表1", kKindAmmeter, a, b, 1e-8 * (1 + 2 * c.s))});
        gComponents.Last().ratedCurrent = 1e77;
        twin.Part("电阻2", kKindResistor, a, b, 1e-8);
        meters.push_back({"理想电流表1", twin.Meter("理想电流表1", b, cc)});
        meters.push_back({"电流表2", twin.Part("电流表2", kKindAmmeter, cc, 0, 1e-8)});
        gComponents.Last().ratedCurrent = 1e77;
        twin.Part("电阻4", kKindResistor, a, d, 1e6);
        twin.Part("电阻5", kKindResistor, d, 0, 7);
        twin.Part("电阻6", kKindResistor, cc, d, 1e12);
        SolveCircuit();
        const std::vector<Judged> judged = Judge(twin, meters);
        ASSERT_EQ(judged.size(), meters.size());
        for (size_t k = 0; k < judged.size(); ++k) {
            EXPECT_TRUE(RealOrZero(judged[k]));
            if (c.shown[k]) {
                EXPECT_NE(judged[k].reading, 0.0) << judged[k].name;
            }
        }
    }
}

namespace {
// Random circuits of the shapes where parts of tiny resistance meet, after a feed from the
// source's plus: a bridge of tiny arms; a bridge balanced or not with arms at and just
// above the tolerance; tiny parallel groups; two tiny groups in series; each either straight
// to the minus or before an ordinary tail. The arms hold resistors, boxes and motors (set by
// rated voltage and power) at, below and just above the tolerance, ordinary parts shorted
// by tiny ones, two tiny parts side by side, ideal ammeters and galvanometers in series
// with tiny parts and ammeters of tiny resistance; ideal voltmeters go across and between
// them.
class TinyFamily {
public:
    static constexpr int kShapes = 5;
    static constexpr const char* kShapeNames[kShapes] = {"tiny bridge", "bridge at the tolerance", "tiny parallel group",
                                                         "tiny groups in series", "tiny bridge, tail"};

    TinyFamily(unsigned seed, TwinCircuit& twin, double emf) : rng_(seed), twin_(twin), emf_(emf) {}

    // Builds a circuit of the shape into the model and the twin; the meters to judge.
    std::vector<MeterAt> Build(int shape) {
        const double feeds[] = {0.001, 0.05, 7, 1000};
        const int p = Node();
        twin_.Part("电阻900", kKindResistor, twin_.Plus(), p, feeds[Pick(4)]);
        int end = 0;
        if (shape == 4) {
            end = Node();
            twin_.Part("电阻901", kKindResistor, end, 0, 7);
        }
        switch (shape) {
            case 0:
            case 4: Bridge(p, end, false); break;
            case 1: Bridge(p, end, true); break;
            case 2: Parallel(p, end); break;
            default: {
                const int m = Node();
                Bridge(p, m, false);
                Parallel(m, end);
                break;
            }
        }
        for (int k = 1 + Pick(2); k > 0; --k) {
            const int a = nodes_[static_cast<size_t>(Pick(static_cast<int>(nodes_.size())))];
            const int b = nodes_[static_cast<size_t>(Pick(static_cast<int>(nodes_.size())))];
            if (a == b) continue;
            const std::string name = "理想电压表" + std::to_string(++voltmeters_);
            twin_.Meter(name, a, b);
            meters_.push_back({name, -1, a, b});
        }
        return meters_;
    }
    // What the meter is in: the letter of the part it reads or meets.
    const std::string& Arms() const { return arms_; }
    // The lamps, each across its nodes.
    const std::vector<MeterAt>& Lamps() const { return lampsAt_; }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int Node() {
        const int n = twin_.Node();
        nodes_.push_back(n);
        return n;
    }
    void Bridge(int a, int b, bool atTolerance) {
        const int P = Node(), Q = Node();
        const int ends[5][2] = {{a, P}, {P, b}, {P, Q}, {a, Q}, {Q, b}};
        if (!atTolerance) {
            for (const auto& e : ends) Arm(e[0], e[1]);
            return;
        }
        // Arms of k·x and k·y on each side (balanced when the two k agree), the middle a
        // galvanometer with a tiny part or none.
        static const double values[] = {5e-8, 1e-7, 1.0000001e-7, 1.5e-7, 2e-7};
        const double x = values[Pick(5)], y = values[Pick(5)];
        const double k = Pick(2) ? 1 : 2, l = Pick(2) ? k : 3;
        const char* kinds[] = {kKindResistor, kKindResistanceBox};
        Resistor(a, P, x, kinds[Pick(2)]);
        Resistor(P, b, y, kinds[Pick(2)]);
        Resistor(a, Q, x * l / k, kinds[Pick(2)]);
        Resistor(Q, b, y * l / k, kinds[Pick(2)]);
        const int m = Node();
        meters_.push_back({"理想电流计" + std::to_string(++galvanometers_),
                           twin_.Meter("理想电流计" + std::to_string(galvanometers_), P, m)});
        Resistor(m, Q, Pick(2) ? 1e-9 : values[Pick(5)], kKindResistor);
        arms_ += "G";
    }
    void Parallel(int a, int b) {
        for (int k = 2 + Pick(2); k > 0; --k) {
            if (Pick(2)) {
                const int m = Node();
                Arm(a, m);
                Arm(m, b);
            } else {
                Arm(a, b);
            }
        }
    }
    void Resistor(int a, int b, double r, const char* kind) {
        const bool box = kind == kKindResistanceBox;
        twin_.Part((box ? "电阻箱" : "电阻") + std::to_string(box ? ++boxes_ : ++resistors_), kind, a, b, r);
    }
    double Tiny() {
        static const double tiny[] = {1e-12, 1e-10, 9e-10, 1e-9, 1e-8, 5e-8, 1e-7, 1.0000001e-7, 1.5e-7, 2e-7, 1e-6};
        return tiny[Pick(11)];
    }
    void Arm(int a, int b) {
        static const double rated[][2] = {{0.001, 100}, {0.0003, 100}, {0.0001, 10000}, {0.00045, 100}, {0.001, 10}};
        static const double ordinary[] = {1, 1000, 1e12};
        switch (Pick(10)) {
            case 0:
            case 1:
                Resistor(a, b, Tiny(), kKindResistor);
                break;
            case 2: {
                const auto& m = rated[Pick(5)];
                twin_.Motor("电动机" + std::to_string(++motors_), a, b, m[0], m[1]);
                break;
            }
            case 3:
                Resistor(a, b, Tiny(), kKindResistanceBox);
                break;
            case 4:  // an ordinary part shorted by a tiny one
                Resistor(a, b, Tiny(), kKindResistor);
                Resistor(a, b, ordinary[Pick(3)], kKindResistor);
                break;
            case 5: {  // an ideal ammeter or galvanometer in series with a tiny part
                const bool g = Pick(2);
                const std::string name = (g ? "理想电流计" : "理想电流表") + std::to_string(g ? ++galvanometers_ : ++ammeters_);
                const int m = Node();
                meters_.push_back({name, twin_.Meter(name, a, m)});
                Pick(3) ? Resistor(m, b, Tiny(), kKindResistor) : Arm(m, b);
                arms_ += g ? "G" : "A";
                break;
            }
            case 6: {  // an ammeter of tiny resistance
                const std::string name = "电流表" + std::to_string(++real_);
                meters_.push_back({name, twin_.Part(name, kKindAmmeter, a, b, Tiny())});
                gComponents.Last().ratedCurrent = 1e77;
                arms_ += "a";
                break;
            }
            case 7: {  // a voltmeter across a tiny part
                Resistor(a, b, Tiny(), kKindResistor);
                const std::string name = "电压表" + std::to_string(++voltmeters_);
                twin_.Part(name, kKindVoltmeter, a, b, 15000);
                gComponents.Last().ratedVoltage = 1e77;
                meters_.push_back({name, -1, a, b});
                arms_ += "v";
                break;
            }
            case 8: {  // a lamp, rated for the voltages tiny parts take, across a tiny part
                Resistor(a, b, Tiny(), kKindResistor);
                const std::string name = "电灯" + std::to_string(++lamps_);
                twin_.Part(name, kKindLamp, a, b, 10);
                static const double shares[] = {1e-10, 1e-9, 1e-8, 1e-7};
                gComponents.Last().ratedVoltage = emf_ * shares[Pick(4)];
                lampsAt_.push_back({name, -1, a, b});
                arms_ += "L";
                break;
            }
            default:  // two tiny parts side by side
                Resistor(a, b, Tiny(), kKindResistor);
                Resistor(a, b, Tiny(), kKindResistor);
                break;
        }
    }

    std::mt19937 rng_;
    TwinCircuit& twin_;
    std::vector<MeterAt> meters_, lampsAt_;
    std::vector<int> nodes_;
    double emf_ = 0;
    std::string arms_;
    int resistors_ = 0, boxes_ = 0, motors_ = 0, ammeters_ = 0, galvanometers_ = 0, voltmeters_ = 0, real_ = 0,
        lamps_ = 0;
};

// What an ammeter reads before its floor takes it for noise.
double RawCurrent(const std::string& name) {
    const std::vector<ComponentRecord> kept = gComponents.items;
    double raw = 0.0;
    if (name.find("理想") == 0) {
        unsigned generation = 0;
        reference_meters::SolveIdealAmmeters(ModelNodeList(true, &generation), LastSolveResults());
        raw = Component(name).currentReading;
    } else {
        for (const SolverResult& r : LastSolveResults())
            if (r.name == name) raw = r.current;
    }
    gComponents.items = kept;
    return raw;
}

// How far a reading lies from the real value.
enum class Class { Exact, Close, Far, RealZero, Open, Count };
Class Classify(const Judged& j) {
    if (!j.exact) return Class::Open;
    if (*j.exact == 0) return Class::RealZero;
    const mpq_class error = abs(mpq_class(j.reading) - *j.exact) / abs(*j.exact);
    if (error <= mpq_class(1e-6)) return Class::Exact;
    if (error <= mpq_class(0.1)) return Class::Close;
    return Class::Far;
}
}  // namespace

// Over the families, sources from 1e-3 to 1e77 V: every reading that the check of the
// currents changed (0 without it) is the real circuit's to 1e-6 of itself. With
// LAB_TINY_REPORT set it runs longer and prints the readings changed by how far they lie
// from the real circuit, and the currents that read 0 where the real one is not
// negligible, by shape.
TEST(SolverTinyParts, ReadingsTheCheckChangedAreTheRealOnes) {
    const double emfs[] = {1e-3, 1.5, 6, 220, 1e4, 1e77};
    const bool report = std::getenv("LAB_TINY_REPORT") != nullptr;
    const int rounds = report ? 40000 : 2500;
    int changed[static_cast<int>(Class::Count)] = {}, withdrawn[static_cast<int>(Class::Count)] = {}, judged = 0,
        lampsChanged = 0;
    std::map<std::string, int> zeros;
    for (int round = 0; round < rounds; ++round) {
        InitGlobals();
        const double emf = emfs[round % 6];
        TwinCircuit twin(emf, round % 5 == 4 ? 0.5 : 0);
        TinyFamily family(static_cast<unsigned>(round + 1), twin, emf);
        const int shape = round / 6 % TinyFamily::kShapes;
        const std::vector<MeterAt> meters = family.Build(shape);
        CheckTinyGroups(false);
        SolveCircuit();
        std::vector<double> without;
        for (const MeterAt& m : meters) {
            const ComponentRecord& c = Component(m.name);
            without.push_back(m.branch >= 0 ? c.currentReading : c.voltageReading);
        }
        std::vector<int> statesWithout;
        for (const MeterAt& l : family.Lamps()) statesWithout.push_back(Component(l.name).state);
        CheckTinyGroups(true);
        SolveCircuit();
        const TinyGroupCheck check = LastTinyGroupCheck();
        const std::vector<Judged> all = Judge(twin, meters);
        // A lamp whose state the check changed shows the state of its real voltage (one
        // within 1e-6 of a step between states could show either).
        for (size_t k = 0; k < family.Lamps().size(); ++k) {
            const MeterAt& l = family.Lamps()[k];
            const ComponentRecord& c = Component(l.name);
            if (c.state == statesWithout[k]) continue;
            const auto& pa = twin.Exact().Potential(l.a);
            const auto& pb = twin.Exact().Potential(l.b);
            ASSERT_TRUE(pa && pb) << round;
            const double volts = std::fabs(mpq_class(*pa - *pb).get_d()), rated = c.ratedVoltage;
            bool nearStep = false;
            for (double step : {rated / 4, rated / 2, rated * 3 / 4, rated * 1.2})
                nearStep = nearStep || std::fabs(volts - step) <= 1e-6 * step;
            ++lampsChanged;
            if (!nearStep) {
                EXPECT_EQ(c.state, LampBrightness(rated, volts, 0, 0)) << "round " << round << " " << c.name;
            }
        }
        double scale = 0;  // the largest real current of a meter
        for (size_t k = 0; k < all.size(); ++k)
            if (meters[k].branch >= 0 && all[k].exact) scale = std::max(scale, std::fabs(all[k].exact->get_d()));
        for (size_t k = 0; k < all.size(); ++k) {
            const Judged& j = all[k];
            ++judged;
            const std::string what = "round " + std::to_string(round) + ", " + TinyFamily::kShapeNames[shape] + " " +
                                     family.Arms() + ", " + ::testing::PrintToString(emf) + " V, " + j.name;
            if (j.reading != without[k] && j.reading == 0.0) {
                // Withdrawn: the check could not vouch for it to kOmissionLimit.
                ++withdrawn[static_cast<int>(Classify(Judged{j.name, without[k], j.exact}))];
            } else if (j.reading != without[k]) {
                EXPECT_EQ(without[k], 0.0) << what;
                ++changed[static_cast<int>(Classify(j))];
                EXPECT_TRUE(RealOrZero(j)) << what;
            } else if (report && j.reading == 0.0 && meters[k].branch >= 0 && j.exact &&
                       std::fabs(j.exact->get_d()) > 1e-6 * scale) {
                // Whether the walk's own value is the real one: where it is not, no bound
                // can show it.
                const Class raw = Classify(Judged{j.name, RawCurrent(j.name), j.exact});
                static const char* kChecks[] = {"no tiny group in a series", "off", "a tiny box joined as a link",
                                                "beyond the check", "a current of the walk off the real one",
                                                "vouched, reading within its floor"};
                ++zeros[std::string(TinyFamily::kShapeNames[shape]) + ", " + j.name.substr(0, j.name.size() - 1) +
                        (raw == Class::Exact ? ", the walk's value within 1e-6: " : ", the walk's value off: ") +
                        kChecks[static_cast<int>(check)]];
            }
        }
    }
    int total = 0;
    for (int n : changed) total += n;
    EXPECT_GT(total, 20);
    EXPECT_GT(lampsChanged, 0);
    if (report) {
        std::printf("%d readings judged; changed by the check: %d within 1e-6, %d to 10 %%, %d beyond, %d where the "
                    "real value is 0, %d open\n",
                    judged, changed[0], changed[1], changed[2], changed[3], changed[4]);
        std::printf("withdrawn by the check (0 with it): %d were within 1e-6, %d to 10 %%, %d beyond, %d where the real "
                    "value is 0, %d open\n",
                    withdrawn[0], withdrawn[1], withdrawn[2], withdrawn[3], withdrawn[4]);
        std::printf("lamps whose state the check changed: %d\n", lampsChanged);
        for (const auto& [where, n] : zeros) std::printf("  reads 0: %s x%d\n", where.c_str(), n);
    }
}
