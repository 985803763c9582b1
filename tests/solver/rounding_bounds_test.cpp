// The bounds of rounding that every result carries, against the same circuit worked out in
// long double (64 bits of mantissa where the solve has 53): each potential and current the
// solve gives lies within its bound of that value, on random trees of series, parallel and
// bridge groups walked alone and on whole random experiments up to the size limit, main
// solve and ohmmeter pass alike. A reading that is zero in the circuit is therefore within
// its floor, however the circuit is built; and the bounds stay small where the circuit is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/model_queries.h"
#include "app/services.h"
#include "bench/random_limit_experiments.h"
#include "platform/random.h"
#include "solver/meter_parts.h"
#include "solver_test_util.h"

namespace {
using Exact = long double;

// The circuit as the reductions left it, read back from the compositions, and its values in
// long double.
class Reference {
public:
    explicit Reference(const PseudoList& pseudo) : pseudo_(pseudo) {}

    Exact Resistance(const std::string& name) {
        auto kept = resistances_.find(name);
        if (kept != resistances_.end()) return kept->second;
        Exact r = 0;
        if (const PseudoElement* p = FindPseudoElement(name, pseudo_)) {
            char glyph = 0;
            std::vector<std::pair<std::string, bool>> parts;
            Parts(*p, &glyph, &parts);
            std::vector<Exact> values;
            for (const auto& part : parts) values.push_back(Resistance(part.first));
            r = Joined(glyph, values);
        } else {
            r = ComponentValue(name);
        }
        resistances_[name] = r;
        return r;
    }

    struct Leaf {
        std::string name;
        Exact vp, vm, i;
    };
    // The walk of potentials, as the solve makes it, in long double.
    void Walk(const std::string& name, Exact vp, Exact vm, Exact known, std::vector<Leaf>& out) {
        const Exact r = Resistance(name);
        const Exact i = r > kTolerance ? (vp - vm) / r : known;
        const PseudoElement* p = FindPseudoElement(name, pseudo_);
        if (!p) {
            out.push_back({name, vp, vm, i});
            return;
        }
        char glyph = 0;
        std::vector<std::pair<std::string, bool>> parts;
        Parts(*p, &glyph, &parts);
        auto child = [&](size_t k, Exact a, Exact b, Exact current) {
            if (parts[k].second) Walk(parts[k].first, b, a, -current, out);
            else Walk(parts[k].first, a, b, current, out);
        };
        if (glyph == '|') {
            int zero = 0;
            for (const auto& part : parts) zero += Resistance(part.first) <= kTolerance;
            for (size_t k = 0; k < parts.size(); ++k)
                child(k, vp, vm, Resistance(parts[k].first) <= kTolerance ? i / zero : 0);
        } else if (glyph == '-') {
            Exact d = 0;
            for (size_t k = 0; k < parts.size(); ++k) {
                const Exact rk = Resistance(parts[k].first);
                // The series resistance leaves out parts not above the tolerance, but the walk
                // still drops the current times such a part's resistance across it.
                const Exact s = d + rk;
                child(k, vp - i * d, vp - i * s, i);
                d = s;
            }
        } else if (glyph == '#') {
            Exact r5[5], v[5], c[5];
            for (int k = 0; k < 5; ++k) r5[k] = Resistance(parts[static_cast<size_t>(k)].first);
            Bridge(r5, vp - vm, v, c);
            const Exact vP = vp - v[0], vQ = vp - v[3];
            const Exact pairs[5][2] = {{vp, vP}, {vP, vm}, {vP, vQ}, {vp, vQ}, {vQ, vm}};
            for (size_t k = 0; k < 5; ++k) child(k, pairs[k][0], pairs[k][1], c[k]);
        }
    }

private:
    static Exact ComponentValue(const std::string& name) {
        if (const int i = FindComponentByName(name)) return gComponents[i].resistance;
        if (name.size() > 2) {
            const std::string tail = name.substr(name.size() - 2);
            if (const int i = FindComponentByName(name.substr(0, name.size() - 2))) {
                const Exact x = static_cast<Exact>(gComponents[i].state) / 100;
                if (tail == "左") return gComponents[i].resistance * x;
                if (tail == "右") return gComponents[i].resistance * (1 - x);
            }
        }
        return 0;
    }

    static void Parts(const PseudoElement& p, char* glyph, std::vector<std::pair<std::string, bool>>* parts) {
        const std::string& c = p.composition;
        *glyph = ContainsText(c, "|") ? '|' : ContainsText(c, "-") ? '-' : ContainsText(c, "#") ? '#' : 0;
        if (!*glyph) return;
        for (const std::string& part : SplitText(c, std::string(1, *glyph)))
            parts->push_back({StripTerminalSuffix(part), EndsWith(part, kMinus)});
    }

    static Exact Joined(char glyph, const std::vector<Exact>& r) {
        Exact sum = 0;
        if (glyph == '-') {
            for (Exact x : r) sum += x > kTolerance ? x : 0;
            return sum;
        }
        if (glyph == '|') {
            for (Exact x : r) {
                if (x <= kTolerance) return 0;
                sum += 1 / x;
            }
            return 1 / sum;
        }
        Exact v[5], c[5];
        return Bridge(r.data(), 1, v, c);
    }

    // The bridge of five arms a to e under the voltage u, as the solve works it out: where
    // the formula gives no number (arms of no resistance on both sides of an inner node),
    // with those arms at the tiny value the solve takes for them.
    static Exact Bridge(const Exact* a, Exact u, Exact* v, Exact* i) {
        const Exact r = BridgeFormula(a, u, v, i);
        bool finite = std::isfinite(r);
        for (int k = 0; k < 5; ++k) finite = finite && std::isfinite(v[k]) && std::isfinite(i[k]);
        if (finite) return r;
        Exact safe[5];
        for (int k = 0; k < 5; ++k) safe[k] = a[k] > 1e-9 ? a[k] : static_cast<Exact>(1e-9);
        return BridgeFormula(safe, u, v, i);
    }
    static Exact BridgeFormula(const Exact* a, Exact u, Exact* v, Exact* i) {
        const Exact A = a[0], B = a[1], C = a[2], D = a[3], E = a[4];
        const Exact d1 = D * D * (A * B + A * E + A * C + B * E + B * C) + E * E * (A * B + A * D + A * C + B * D + B * C) +
                         2 * (A * B * D * E + B * C * D * E + A * C * D * E);
        const Exact n1 = D * D * (B + E + C) + E * E * (D + C) + 2 * C * D * E + B * D * E;
        const Exact n2 = E * E * (A + D + C) + D * D * (E + C) + 2 * C * D * E + A * D * E;
        const Exact d2 = A * A * (D * E + B * D + C * D + B * E + C * E) + B * B * (D * E + A * D + C * D + A * E + C * E) +
                         2 * (A * B * D * E + A * B * C * E + A * B * C * D);
        const Exact n4 = A * A * (E + B + C) + B * B * (A + C) + 2 * A * B * C + A * B * E;
        const Exact n5 = B * B * (D + A + C) + A * A * (B + C) + 2 * A * B * C + A * B * D;
        i[0] = n1 * u / d1, i[1] = n2 * u / d1, i[2] = i[0] - i[1], i[3] = n4 * u / d2, i[4] = n5 * u / d2;
        for (int k = 0; k < 5; ++k) v[k] = a[k] * i[k];
        return 1 / (n1 / d1 + n4 / d2);
    }

    const PseudoList& pseudo_;
    std::map<std::string, Exact> resistances_;
};

// How far each value of the results lies from the exact one, in units of its bound: every
// one must be at most 1 (the bounds are of the first order: a little room for the second).
struct Check {
    double worst = 0;  // the largest error over its bound
    int values = 0;
    std::string where;

    void Value(double computed, Exact exact, double bound, const std::string& what) {
        const double error = static_cast<double>(std::fabs(static_cast<Exact>(computed) - exact));
        ++values;
        // Within a unit of the long double, the two agree exactly.
        if (error <= 1e-18 * static_cast<double>(std::fabs(exact))) return;
        // (an exact value that is no number is a difference of its own)
        const double ratio = bound > 0 && !std::isnan(error) ? error / bound : HUGE_VAL;
        if (ratio > worst) worst = ratio, where = what;
    }
    void Results(const std::vector<Reference::Leaf>& exact, const ResultList& results, int first,
                 const std::string& what) {
        ASSERT_EQ(exact.size(), static_cast<size_t>(results.Size() - first + 1)) << what;
        for (size_t k = 0; k < exact.size(); ++k) {
            const SolverResult& r = results[first + static_cast<int>(k)];
            ASSERT_EQ(r.name, exact[k].name) << what;
            Value(r.plusPotential, exact[k].vp, r.rounding.plus, what + " " + r.name + " plus");
            Value(r.minusPotential, exact[k].vm, r.rounding.minus, what + " " + r.name + " minus");
            Value(r.current, exact[k].i, CurrentBound(r), what + " " + r.name + " current");
        }
    }
};

std::string PartName(const std::string& name, bool minus) { return name + (minus ? "∨" : "∧"); }

// A random tree over resistors of 1e-2 to 1e8 ohm, parts of no resistance (resistors of 0
// ohm, rheostat parts whose slider stands at their end: they short a parallel group they
// lie in), resistors of 1e-10 to 1e-6 ohm (those not above the tolerance count as none in
// a series sum, yet have the current's drop across them) and rheostat parts: groups of two
// to four in series or parallel and bridges of five, nested until one is left.
std::string RandomTree(PseudoList& pseudo) {
    std::vector<std::string> pool;
    const int resistors = RandomInteger(2, 24), rheostats = RandomInteger(0, 4);
    for (int k = 1; k <= resistors; ++k) {
        const std::string name = "电阻" + std::to_string(k);
        const int kind = RandomInteger(1, 12);
        const double r = kind == 1   ? 0.0
                         : kind == 2 ? std::pow(10.0, RandomInteger(-1000, -600) / 100.0)
                                     : std::pow(10.0, RandomInteger(-200, 800) / 100.0);
        AddComponent(name, kKindResistor, r);
        pool.push_back(name);
    }
    for (int k = 1; k <= rheostats; ++k) {
        const std::string name = "变阻器" + std::to_string(k);
        const int slider = RandomInteger(1, 8) == 1 ? 100 * RandomInteger(0, 1) : RandomInteger(1, 99);
        AddComponent(name, kKindRheostat, RandomInteger(1, 2000) / 10.0, slider);
        pool.push_back(name + "左");
        pool.push_back(name + "右");
    }
    int counter = 0;
    while (pool.size() > 1) {
        const bool bridge = pool.size() >= 5 && RandomInteger(1, 4) == 1;
        const char glyph = bridge ? '#' : RandomInteger(0, 1) ? '-' : '|';
        const size_t count = bridge ? 5 : static_cast<size_t>(RandomInteger(2, std::min<int>(4, static_cast<int>(pool.size()))));
        PseudoElement rec;
        for (size_t k = 0; k < count; ++k) {
            const size_t at = static_cast<size_t>(RandomInteger(0, static_cast<int>(pool.size()) - 1));
            if (k && glyph != '|') rec.composition += glyph;
            rec.composition += PartName(pool[at], RandomInteger(0, 1) == 1);
            if (glyph == '|') rec.composition += '|';
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
        rec.name = "拟组件" + std::to_string(++counter);
        rec.tag = std::string(1, glyph);
        SetEquivalentResistance(pseudo, rec);
        pseudo.Append(rec);
        pool.push_back(rec.name);
    }
    return pool[0];
}

// The last attempt of each pass of a solve: its pseudo elements and results.
struct Attempt {
    PseudoList pseudo{"pseudo"};
    ResultList results{"results"};
    bool seen = false;
};
Attempt gAttempts[3];
void KeepAttempt(int mode, int, const PseudoList& pseudo, const ResultList& results) {
    gAttempts[mode].pseudo.items = pseudo.items;
    gAttempts[mode].results.items = results.items;
    gAttempts[mode].seen = true;
}

// The walk of an attempt against the exact one, from the battery's record (the first
// result) and the element the walk started from: the composite whose leaves are the other
// results in their order, or the one real element.
void CheckAttempt(const Attempt& a, int mode, Check& check, const std::string& what) {
    const ResultList& results = a.results;
    if (results.Size() < 2) return;
    const SolverResult& battery = results[1];
    Reference reference(a.pseudo);
    // The battery and its loop: the source with its internal resistance, or the ohmmeter's.
    double emf = gSourceEmf, internal = gSourceInternalResistance;
    if (mode == kModeOhmmeter) {
        const OhmRange* range = FindOhmRange(gComponents[gMultimeterIndex].state);
        ASSERT_NE(range, nullptr);
        emf = range->emf, internal = range->resistance;
    }
    const double terminal = mode == kModeOhmmeter ? battery.minusPotential : battery.plusPotential;
    const double current = mode == kModeOhmmeter ? battery.current : -battery.current;
    if (current == 0.0 || std::fabs(current) == kInfinity) return;  // an open or shorted loop
    std::vector<std::string> roots;
    if (results.Size() == 2) roots.push_back(results[2].name);
    for (int k = a.pseudo.Size(); k >= 1 && roots.size() < 8; --k) roots.push_back(a.pseudo[k].name);
    for (const std::string& root : roots) {
        const Exact r = reference.Resistance(root);
        const Exact i = emf / (internal + r), u = emf - (IsZero(internal) ? 0 : internal * i);
        for (bool plusFirst : {true, false}) {
            std::vector<Reference::Leaf> exact;
            reference.Walk(root, plusFirst ? u : 0, plusFirst ? 0 : u, plusFirst ? i : -i, exact);
            if (exact.size() != static_cast<size_t>(results.Size() - 1)) break;
            bool same = true;
            for (size_t k = 0; k < exact.size() && same; ++k) same = exact[k].name == results[static_cast<int>(k) + 2].name;
            if (!same) break;
            // The side the battery's high end meets: the first result's potentials tell.
            const SolverResult& first = results[2];
            const Exact off = std::fabs(first.plusPotential - exact[0].vp) + std::fabs(first.minusPotential - exact[0].vm);
            std::vector<Reference::Leaf> other;
            reference.Walk(root, plusFirst ? 0 : u, plusFirst ? u : 0, plusFirst ? -i : i, other);
            const Exact otherOff =
                std::fabs(first.plusPotential - other[0].vp) + std::fabs(first.minusPotential - other[0].vm);
            const std::vector<Reference::Leaf>& walked = off <= otherOff ? exact : other;
            check.Value(terminal, u, mode == kModeOhmmeter ? battery.rounding.minus : battery.rounding.plus,
                        what + " terminal voltage");
            check.Value(current, i, CurrentBound(battery), what + " battery current");
            check.Results(walked, results, 2, what);
            return;
        }
    }
    ADD_FAILURE() << what << ": the walk's root was not found";
}
}  // namespace

TEST(SolverRoundingBounds, RandomTreesLieWithinTheirBounds) {
    SeedRandom(5);
    Check check;
    for (int trial = 0; trial < 2000; ++trial) {
        InitGlobals();
        PseudoList pseudo("pseudoElements");
        const std::string root = RandomTree(pseudo);
        const double u = RandomInteger(15, 100000) / 10.0;
        ResultList results("results");
        DistributePotentials(pseudo, root, u, 0, 0, results);
        Reference reference(pseudo);
        // Every group's resistance within its roundoff of the exact one.
        for (const PseudoElement& p : pseudo)
            check.Value(p.resistance, reference.Resistance(p.name), p.roundoff * p.resistance,
                        "tree " + std::to_string(trial) + " " + p.name + " resistance");
        std::vector<Reference::Leaf> exact;
        reference.Walk(root, u, 0, 0, exact);
        check.Results(exact, results, 1, "tree " + std::to_string(trial));
    }
    EXPECT_GT(check.values, 10000);
    EXPECT_LE(check.worst, 1.0) << check.where;
}

TEST(SolverRoundingBounds, RandomExperimentsLieWithinTheirBounds) {
    ObserveSolveAttempts(KeepAttempt);
    Check check;
    int attempts = 0;
    for (int size : {12, 60, 250, 1000}) {
        for (int seed = 1; seed <= (size == 1000 ? 6 : 20); ++seed) {
            limit_experiments::Generate(static_cast<uint64_t>(seed), limit_experiments::Scaled(size));
            // Resistors of 0 ohm, and of some resistance not above the tolerance, which the
            // reductions take as parts of no resistance.
            for (ComponentRecord& c : gComponents) {
                if (!TextIs(c.kind, kKindResistor)) continue;
                const int kind = RandomInteger(1, 16);
                if (kind <= 2) c.resistance = 0.0;
                if (kind == 3) c.resistance = std::pow(10.0, RandomInteger(-1000, -700) / 100.0);
            }
            for (Attempt& a : gAttempts) a.seen = false;
            SolveCircuit();
            for (int mode : {kModeSolve, kModeOhmmeter}) {
                if (!gAttempts[mode].seen) continue;
                ++attempts;
                CheckAttempt(gAttempts[mode], mode, check,
                             "size " + std::to_string(size) + " seed " + std::to_string(seed) + " mode " +
                                 std::to_string(mode));
            }
        }
    }
    ObserveSolveAttempts(nullptr);
    EXPECT_GT(attempts, 60);
    EXPECT_GT(check.values, 10000);
    EXPECT_LE(check.worst, 1.0) << check.where;
}
