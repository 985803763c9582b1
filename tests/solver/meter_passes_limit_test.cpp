// The meter passes against their earlier form (meter_passes_reference.h) on random
// experiments up to the size limit: the same node lists, results, readings, lamp states,
// probe wires and status, bit for bit (but for rounding noise of zero, which the passes
// read as 0).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/random_limit_experiments.h"
#include "meter_passes_reference.h"
#include "platform/random.h"
#include "solver/component_lookup.h"
#include "solver_test_util.h"

namespace {
// What a pass may change, written so that doubles compare bit for bit.
std::string Outcome(const ResultList* results = nullptr) {
    std::ostringstream out;
    out << std::hexfloat;
    for (const ComponentRecord& c : gComponents)
        out << c.name << " " << c.state << " " << c.currentReading << " " << c.voltageReading << " "
            << c.measuredResistance << " " << c.inSolvedCircuit << " " << c.plusProbeY << " " << c.minusProbeY
            << ";";
    for (const WireRecord& w : gWires) out << w.endA << "-" << w.endB << ";";
    out << "loose " << gLooseWires.Size() << " status " << gLastStatus << ";";
    if (results)
        for (const SolverResult& r : *results)
            out << r.name << " " << r.plusPotential << " " << r.minusPotential << " " << r.current << " " << r.pass
                << ";";
    return out.str();
}

struct Model {
    std::vector<ComponentRecord> components;
    std::vector<WireRecord> wires, loose;
    std::string status;
    void Take() { components = gComponents.items, wires = gWires.items, loose = gLooseWires.items, status = gLastStatus; }
    void Restore() const {
        gComponents.items = components, gWires.items = wires, gLooseWires.items = loose, gLastStatus = status;
    }
};

// Runs the pass and its reference from the same model; both outcomes and what the model
// became after the pass (kept for what follows).
template <class Pass, class Reference>
void Compare(Pass pass, Reference reference, const std::string& what) {
    Model before;
    before.Take();
    const std::string mine = pass();
    Model after;
    after.Take();
    before.Restore();
    const std::string theirs = reference();
    EXPECT_EQ(mine, theirs) << what;
    after.Restore();
}

// Compare for the reading passes, whose earlier form left rounding noise where a current or
// voltage is zero: a reading the pass gives as 0 may be such a remainder there (below 1e-9
// in size, counted in noise); every other reading agrees bit for bit.
template <class Pass, class Reference>
void CompareReadings(Pass pass, Reference reference, const std::string& what, int* noise) {
    Model before;
    before.Take();
    pass();
    const std::string mine = Outcome();
    Model after;
    after.Take();
    before.Restore();
    reference();
    for (size_t i = 0; i < after.components.size(); ++i) {
        ComponentRecord& theirs = gComponents.items[i];
        const ComponentRecord& m = after.components[i];
        for (auto [reading, passed] : {std::pair{&theirs.currentReading, m.currentReading},
                                       std::pair{&theirs.voltageReading, m.voltageReading}}) {
            if (passed != 0.0 || *reading == 0.0 || std::fabs(*reading) >= 1e-9) continue;
            *reading = 0.0;
            ++*noise;
        }
    }
    EXPECT_EQ(mine, Outcome()) << what;
    after.Restore();
}

// The results with a random part of them marked as the ohmmeter pass's and moved to
// another potential, so that the two passes meet in some nodes and not in others.
ResultList MixedPasses(const ResultList& results) {
    ResultList mixed = results;
    const int cut = RandomInteger(1, mixed.Size());
    for (int k = cut; k <= mixed.Size(); ++k) {
        if (RandomInteger(0, 3) == 0) continue;
        mixed[k].pass = 1;
        mixed[k].plusPotential += 0.25;
        mixed[k].minusPotential -= 0.5;
    }
    return mixed;
}

void CompareMeterPasses(uint64_t seed, int size, int* noise) {
    limit_experiments::Generate(seed, limit_experiments::Scaled(size));
    const std::string where = "seed " + std::to_string(seed) + " size " + std::to_string(size);
    SCOPED_TRACE(where);
    ForgetModelNodeLists();
    SolveModel();
    gSolverBusy = 0;
    const ResultList results = LastSolveResults();
    unsigned generation = 0, ammeterGeneration = 0;
    const NodeList ammeterFree = ModelNodeList(true, &ammeterGeneration);
    const NodeList nodes = ModelNodeList(false, &generation);
    // As inside a solve, with names looked up from an index, on every other seed.
    std::unique_ptr<ComponentNameIndex> names;
    if (seed % 2 == 0) names = std::make_unique<ComponentNameIndex>();

    CompareReadings([&] { SolveIdealAmmeters(ammeterFree, results); },
                    [&] { reference_meters::SolveIdealAmmeters(ammeterFree, results); }, "ideal ammeters", noise);
    // Twice from the list named by its generation: the second call reads other currents
    // through what the first one kept.
    const ResultList other = [&] {
        ResultList o = results;
        for (SolverResult& r : o) r.current = r.current * 1.5 - 0.25;
        return o;
    }();
    for (const ResultList* r : {&results, &other})
        CompareReadings([&] { SolveIdealAmmeters(ammeterFree, *r, ammeterGeneration); },
                        [&] { reference_meters::SolveIdealAmmeters(ammeterFree, *r); }, "ideal ammeters, kept", noise);
    NodeList mine("mine"), theirs("theirs");
    CollectIdealVoltmeters(results, nodes, mine);
    reference_meters::CollectIdealVoltmeters(results, nodes, theirs);
    EXPECT_EQ(NodeTexts(mine), NodeTexts(theirs)) << "voltmeter nodes";
    // From the list named by its generation, again with the same results (the joined list
    // kept) and with half of them (made anew).
    const ResultList half = [&] {
        ResultList h = results;
        h.items.resize(h.items.size() / 2);
        return h;
    }();
    for (const ResultList* r : {&results, &results, &half, &results}) {
        NodeList kept("kept"), reference("reference");
        CollectIdealVoltmeters(*r, nodes, kept, generation);
        reference_meters::CollectIdealVoltmeters(*r, nodes, reference);
        EXPECT_EQ(NodeTexts(kept), NodeTexts(reference)) << "voltmeter nodes, kept";
    }
    for (const ResultList& r : {results, MixedPasses(results)})
        CompareReadings([&] { ResolveVoltmeterPotentials(mine, r); },
                        [&] { reference_meters::ResolveVoltmeterPotentials(theirs, r); }, "voltmeter potentials", noise);

    // The ohmmeter between two random nodes, with the source in its network and without.
    if (!gMultimeterIndex || nodes.Size() < 2) return;
    const std::vector<std::string> a = NodeTerminals(nodes[RandomInteger(1, nodes.Size())]);
    const std::vector<std::string> b = NodeTerminals(nodes[RandomInteger(1, nodes.Size())]);
    gComponents[gMultimeterIndex].state = RandomInteger(2, 6);
    AddWire("多用表1∧", a[static_cast<size_t>(RandomInteger(0, static_cast<int>(a.size()) - 1))]);
    AddWire("多用表1∨", b[static_cast<size_t>(RandomInteger(0, static_cast<int>(b.size()) - 1))]);
    Model probedModel;
    probedModel.Take();
    for (int round = 0; round < 2; ++round) {
        probedModel.Restore();
        if (round == 1)
            for (int k = gWires.Size(); k >= 1; --k)
                if (StartsWith(gWires[k].endA, kSourceName) || StartsWith(gWires[k].endB, kSourceName))
                    gWires.Remove(k);
        ForgetModelNodeLists();
        const NodeList probed = ModelNodeList(false, &generation);
        Compare([&] { ResultList r("ohm"); MeasureResistanceWithMultimeter(probed, r); return Outcome(&r); },
                [&] {
                    ResultList r("ohm");
                    reference_meters::MeasureResistanceWithMultimeter(probed, r);
                    return Outcome(&r);
                },
                round ? "ohmmeter without the source" : "ohmmeter");
    }
}
}  // namespace

TEST(MeterPassesAtTheLimit, AgreeWithTheirEarlierForm) {
    struct Batch {
        int size, seeds;
    };
    int noise = 0;
    for (const Batch& b : {Batch{40, 150}, Batch{200, 40}, Batch{1000, 6}})
        for (int seed = 1; seed <= b.seeds && !HasFailure(); ++seed)
            CompareMeterPasses(static_cast<uint64_t>(seed), b.size, &noise);
    gLampDamageMode = 0;
    EXPECT_GT(noise, 0);  // the experiments meet zero currents and voltages
}

// The source found inside pseudo elements nested in every way the reductions nest them.
TEST(MeterPassesAtTheLimit, SourceFoundAsBefore) {
    for (int seed = 1; seed <= 30 && !HasFailure(); ++seed) {
        limit_experiments::Generate(static_cast<uint64_t>(seed), limit_experiments::Scaled(200));
        ForgetModelNodeLists();
        SolveModel();
        gSolverBusy = 0;
        // The pseudo elements of the solve are gone with it: make some whose parts name
        // components, rheostat parts, the source and each other.
        PseudoList pseudo("pseudo");
        std::vector<std::string> names = {kSourceName, "变阻器1左", "变阻器2右", "无此元件"};
        for (const ComponentRecord& c : gComponents) names.push_back(c.name);
        for (int k = 1; k <= 60; ++k) {
            const char* glyphs[] = {"-", "|", "#"};
            const std::string glyph = glyphs[RandomInteger(0, 2)];
            std::string composition;
            const int parts = glyph == "#" ? 5 : RandomInteger(2, 4);
            for (int p = 0; p < parts; ++p) {
                composition += names[static_cast<size_t>(RandomInteger(0, static_cast<int>(names.size()) - 1))];
                composition += RandomInteger(0, 1) ? "∧" : "∨";
                if (p + 1 < parts || glyph == "|") composition += glyph;
            }
            pseudo.Append({"拟组件" + std::to_string(k), composition, 0, 0, 0, glyph});
            names.push_back("拟组件" + std::to_string(k));
            if (k % 7 == 0) names.erase(names.begin());  // the source less often as the list grows
        }
        for (int k = 1; k <= pseudo.Size(); ++k) {
            int mine = 0, theirs = 0;
            ContainsSource(pseudo[k].name, pseudo, mine);
            reference_meters::ContainsSource(pseudo[k].name, pseudo, theirs);
            EXPECT_EQ(mine, theirs) << pseudo[k].name << " seed " << seed;
        }
    }
}
