// Classroom circuits of two potentiometers where one slider feeds the other's coil,
// through the whole schematic: the picture joins what the wires join.
#include <gtest/gtest.h>

#include <cstdlib>

#include "schematic/drawing/layout_check.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

// Joins each record's composition and tag, each pair ended by "; ", so a failed expectation lists
// every record the schematic produced.
std::string Compositions(const SchematicResult& r) {
    std::string s;
    for (const PseudoElement& e : r.records) s += e.composition + " " + e.tag + "; ";
    return s;
}

// Returns true as soon as any record's composition contains the glyph as a substring, and false
// when there are no records.
bool AnyRecordHolds(const SchematicResult& r, const std::string& glyph) {
    for (const PseudoElement& e : r.records)
        if (e.composition.find(glyph) != std::string::npos) return true;
    return false;
}

}  // namespace

// Each circuit is built from scratch and checked as a whole diagram: some record must hold the
// case's glyph, the drawing must be the main picture with no free circuits, and the drawn nets
// must equal the wired ones.
TEST(PairSliderDiagrams, OneSliderFeedingTheOtherCoilDrawsTheWiredCircuit) {
    struct Circuit {
        const char* what;
        std::vector<const char*> components;
        std::vector<std::pair<const char*, const char*>> wires;
        const char* glyph;
    };
    // Each wire joins two terminals, written as a component name plus its end; the glyph is the
    // pair layout that wiring is expected to produce.
    const std::vector<Circuit> circuits = {
        {"the first slider on the second coil, its slider fed through a resistor",
         {"电源1", "变阻器1", "变阻器2", "电阻1"},
         {{"电源1∧", "变阻器1左∧"}, {"电源1∨", "变阻器1右∨"}, {"变阻器1左∨", "变阻器2左∧"},
          {"变阻器2左∨", "电阻1∧"}, {"电阻1∨", "电源1∧"}, {"变阻器2右∨", "电源1∨"}},
         "п"},
        {"a lamp from the first slider to the second coil, the second slider at the source",
         {"电源1", "变阻器1", "变阻器2", "电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"电源1∧", "变阻器2左∨"}, {"变阻器1右∨", "电源1∨"},
          {"变阻器2右∨", "电源1∨"}, {"变阻器1左∨", "电灯1∧"}, {"电灯1∨", "变阻器2左∧"}},
         "ь"},
        {"as before, a resistor after the second coil",
         {"电源1", "变阻器1", "变阻器2", "电灯1", "电阻1"},
         {{"电源1∧", "变阻器1左∧"}, {"电源1∧", "变阻器2左∨"}, {"变阻器1右∨", "电源1∨"},
          {"变阻器2右∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}, {"变阻器1左∨", "电灯1∧"},
          {"电灯1∨", "变阻器2左∧"}},
         "ㄅ"},
        {"as before, the second slider fed through a resistor",
         {"电源1", "变阻器1", "变阻器2", "电灯1", "电阻1"},
         {{"电源1∧", "变阻器1左∧"}, {"电源1∧", "电阻1∧"}, {"电阻1∨", "变阻器2左∨"},
          {"变阻器1右∨", "电源1∨"}, {"变阻器2右∨", "电源1∨"}, {"变阻器1左∨", "电灯1∧"},
          {"电灯1∨", "变阻器2左∧"}},
         "я"},
        {"the first slider on the second coil, a resistor at each coil end",
         {"电源1", "变阻器1", "变阻器2", "电阻1", "电阻2", "电阻3"},
         {{"电源1∧", "电阻1∧"}, {"电阻1∨", "变阻器1左∧"}, {"变阻器1右∨", "电阻2∧"},
          {"电阻2∨", "电源1∨"}, {"变阻器1左∨", "变阻器2左∧"}, {"变阻器2右∨", "电阻3∧"},
          {"电阻3∨", "电源1∨"}, {"变阻器2左∨", "电源1∧"}},
         "ш"},
    };
    int n = 0;
    for (const Circuit& c : circuits) {
        SCOPED_TRACE(c.what);
        // Resets the shared state first, so the previous circuit's components and wires don't
        // carry into this one.
        InitGlobals();
        for (const char* name : c.components) Place(name);
        for (const auto& [a, b] : c.wires) Wire(a, b);
        // When PAIR_DIAGRAM_PNG is set, the pictures go there as slider1.png, slider2.png and so
        // on; otherwise an empty path is passed.
        const char* dir = std::getenv("PAIR_DIAGRAM_PNG");
        const DiagramCheck check =
            CheckWholeDiagram(dir ? std::string(dir) + "/slider" + std::to_string(++n) + ".png" : "");
        EXPECT_TRUE(AnyRecordHolds(check.result, c.glyph)) << Compositions(check.result);
        // A failed ASSERT ends the whole test and skips the remaining circuits, because the checks
        // after it read the drawing.
        ASSERT_TRUE(check.drawn);
        EXPECT_EQ(check.result.picture, kPictureMain);
        EXPECT_FALSE(check.freeCircuits);
        EXPECT_EQ(NetsText(check.drawnNets), NetsText(check.wiredNets)) << Compositions(check.result);
    }
}
