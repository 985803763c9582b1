// Circuits with two rheostats wired by all three terminals, through the schematic request.
#include <gtest/gtest.h>

#include "schematic/builder/schematic_builder.h"
#include "app/model.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

bool HasRecord(const SchematicResult& r, const std::string& composition, const std::string& tag) {
    for (const PseudoElement& e : r.records)
        if (e.composition == composition && e.tag == tag) return true;
    return false;
}

int RunPair(NodeList& n, PseudoList& p, int& c, FreeCircuitList&) { return RunRheostatPairPass(n, p, c); }

// The generation's steps up to the end of its reduction loop, with the pair pass in the
// loop whether or not the schematic runs it yet.
void ReduceWithThePairPass(SchematicResult& r) {
    NodeList nodes("nodes");
    BuildNodeLists(gWires, nodes);
    LabelRheostatTerminals(nodes);
    KeepSourceConnectedNodes(nodes);
    gRheostatModes.Clear();
    ReduceRheostatWirings(nodes, gRheostatModes);
    r.prepared.items = nodes.items;
    NodeList working("working nodes");
    working.items = nodes.items;
    BuildPseudoSource(working, r.records, r.counter);
    int count = 0;
    const ReductionPass* passes = SchematicPasses(&count);
    std::vector<ReductionPass> withPair(passes, passes + count);
    withPair.push_back({1, RunPair});
    EXPECT_EQ(RunReductionLoop(withPair.data(), static_cast<int>(withPair.size()), working, r.records,
                               r.counter, r.freeCircuits, &r.sweeps),
              0);
    r.finalNodes.items = working.items;
}

}  // namespace

TEST(PairSchematic, TwoRheostatCircuitsGetTheirRecords) {
    struct Case {
        const char* what;
        std::vector<const char*> parts;
        std::vector<std::pair<const char*, const char*>> wires;
        const char* composition;
        const char* tag;
    };
    const std::vector<Case> cases = {
        {"two potentiometers across the source, a lamp between the sliders",
         {"电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"电源1∧", "变阻器2左∧"}, {"电源1∨", "变阻器1右∨"},
          {"电源1∨", "变阻器2右∨"}, {"变阻器1左∨", "电灯1∧"}, {"电灯1∨", "变阻器2左∨"}},
         "变阻器1○ё电灯1∧ё变阻器2●", "左+左"},
        {"coils in series across the source, a lamp between the sliders",
         {"电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "变阻器2左∧"}, {"变阻器2右∨", "电源1∨"},
          {"变阻器1左∨", "电灯1∧"}, {"电灯1∨", "变阻器2左∨"}},
         "变阻器1○ν电灯1∧ν变阻器2●", "左+左"},
        {"coils in series across the source, the sliders joined",
         {},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "变阻器2左∧"}, {"变阻器2右∨", "电源1∨"},
          {"变阻器1左∨", "变阻器2左∨"}},
         "变阻器1○θ变阻器2●", "左+左"},
        {"a chain from the first slider to the second coil",
         {"电阻1"},
         {{"电源1∧", "变阻器1左∧"}, {"电源1∨", "变阻器1右∨"}, {"变阻器1左∨", "变阻器2左∧"},
          {"变阻器2左∨", "电阻1∧"}, {"电阻1∨", "电源1∧"}, {"变阻器2右∨", "电源1∨"}},
         "变阻器1○п电阻1∨п变阻器2●", "左+左"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitGlobals();
        Place("电源1");
        Place("变阻器1");
        Place("变阻器2");
        for (const char* p : c.parts) Place(p);
        for (const auto& w : c.wires) Wire(w.first, w.second);
        SchematicResult r;
        ReduceWithThePairPass(r);
        EXPECT_TRUE(HasRecord(r, c.composition, c.tag)) << r.records.Last().composition;
        // The whole network became one block between the source's two ends.
        std::string entry;
        EXPECT_EQ(MainBlockEntry(r.finalNodes, entry), 1);
        EXPECT_EQ(FindEndTerminal(entry, r.records), "变阻器1○");
        // Through the schematic request itself.
        SchematicResult built;
        BuildSchematic(built);
        EXPECT_EQ(built.status, kSchematicDrawn);
        EXPECT_EQ(built.picture, kPictureMain);
        EXPECT_TRUE(HasRecord(built, c.composition, c.tag));
    }
}
