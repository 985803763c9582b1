// Circuits with two rheostats wired by all three terminals, through the schematic request.
#include <gtest/gtest.h>

#include "schematic/builder/schematic_builder.h"
#include "app/model.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

// True when any record has both the given composition and tag.
bool HasRecord(const SchematicResult& r, const std::string& composition, const std::string& tag) {
    for (const PseudoElement& e : r.records)
        if (e.composition == composition && e.tag == tag) return true;
    return false;
}
}  // namespace

TEST(PairSchematic, TwoRheostatCircuitsGetTheirRecords) {
    // Each case lists extra parts, wires as terminal pairs, and the composition and tag that some
    // record must carry.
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
        // InitGlobals runs at the start of every case, before any Place or Wire, so each case
        // builds its circuit on its own.
        InitGlobals();
        Place("电源1");
        Place("变阻器1");
        Place("变阻器2");
        for (const char* p : c.parts) Place(p);
        for (const auto& w : c.wires) Wire(w.first, w.second);
        SchematicResult built;
        BuildSchematic(built);
        EXPECT_EQ(built.status, kSchematicDrawn);
        EXPECT_EQ(built.picture, kPictureMain);
        ASSERT_FALSE(built.records.Empty());
        // On failure, the last record's composition shows what was built instead.
        EXPECT_TRUE(HasRecord(built, c.composition, c.tag)) << built.records.Last().composition;
        // The whole network became one block between the source's two ends.
        std::string entry;
        // A result of 1 means the final nodes form a single main block; its entry terminal must
        // then trace back through the records to 变阻器1○.
        EXPECT_EQ(MainBlockEntry(built.finalNodes, entry), 1);
        EXPECT_EQ(FindEndTerminal(entry, built.records), "变阻器1○");
    }
}
