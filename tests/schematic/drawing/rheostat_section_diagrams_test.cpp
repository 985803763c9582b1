// Whole diagrams of circuits with rheostats in tandem, an element across a rheostat's
// coil and elements hanging at a rheostat: generated, drawn, and the drawing's nets read
// back against the wired circuit.
#include <gtest/gtest.h>

#include "app/model.h"
#include "layout_check.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

// One case: the components placed by name, the wires joined pairwise between their terminal names,
// and what the drawing check expects of the records.
struct Circuit {
    const char* what;
    std::vector<const char*> components;
    // Each pair becomes one Wire call, and a terminal may recur across pairs; in the first case
    // 变阻器1左∧ appears in the first two wires.
    std::vector<std::pair<const char*, const char*>> wires;
    // An empty glyph has a zero first character, so the glyph expectation in the test is skipped
    // for that case.
    const char* glyph;  // built by the rheostat passes of this circuit, or "" to leave open
    // The reductions around one rheostat may find this circuit before the section pass
    // does, so only the drawing is asserted, not the glyph.
    bool finishedByNeighbourPatterns = false;
};

// Scans the records in order and stops at the first composition containing glyph; with no records
// it returns false.
bool AnyRecordHolds(const SchematicResult& r, const char* glyph) {
    for (const PseudoElement& p : r.records)
        if (ContainsText(p.composition, glyph)) return true;
    return false;
}

// Joins every record as "name composition; " into one string, which is streamed into failure
// messages to show what the passes built.
std::string Compositions(const SchematicResult& r) {
    std::string s;
    for (const PseudoElement& p : r.records) s += ToQString(p.name + " " + p.composition + "; ").toStdString();
    return s;
}

}  // namespace

// Each circuit is built, drawn whole and read back, and the drawn nets must match the wired nets.
TEST(SchematicSectionDiagrams, DrawnNetsAreTheWiredNets) {
    const std::vector<Circuit> circuits = {
        {"two rheostats in tandem, sliders joined to nothing else",
         {"电源1", "变阻器1", "变阻器2", "电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "变阻器2左∧"}, {"变阻器1右∨", "变阻器2右∨"},
          {"变阻器2右∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"变阻器1左∨", "变阻器2左∨"}},
         "\\"},
        {"two rheostats in tandem, crossed",
         {"电源1", "变阻器1", "变阻器2", "电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "变阻器2右∨"}, {"变阻器1右∨", "变阻器2左∧"},
          {"变阻器2左∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"变阻器1左∨", "变阻器2左∨"}},
         "\\"},
        {"tandem with one pair of ends joined to nothing else",
         {"电源1", "变阻器1", "变阻器2", "电灯1"},
         {{"电源1∧", "变阻器1左∨"}, {"变阻器1左∨", "变阻器2左∨"}, {"变阻器1右∨", "变阻器2右∨"},
          {"变阻器2右∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"变阻器1左∧", "变阻器2左∧"}},
         "/"},
        {"tandem hanging by its sliders at a third rheostat's slider",
         {"电源1", "变阻器1", "变阻器2", "变阻器3", "电灯1"},
         {{"电源1∧", "变阻器3左∧"}, {"变阻器3右∨", "电灯1∧"}, {"电灯1∨", "电源1∨"},
          {"变阻器3左∨", "变阻器1左∨"}, {"变阻器1左∨", "变阻器2左∨"},
          {"变阻器1左∧", "变阻器2左∧"}, {"变阻器1右∨", "变阻器2右∨"}},
         "∵"},
        {"a resistor at a coil end, the slider and the other end in the loop",
         {"电源1", "变阻器1", "电阻1", "电灯1"},
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "变阻器1左∨"}, {"变阻器1右∨", "电源1∨"},
          {"变阻器1左∧", "电阻1∧"}},
         ""},
        {"a lamp at the slider",
         {"电源1", "变阻器1", "电灯1", "电阻1"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电阻1∧"}, {"电阻1∨", "电源1∨"},
          {"变阻器1左∨", "电灯1∧"}},
         ""},
        {"lamps at both coil ends of a rheostat hanging at another's slider",
         {"电源1", "变阻器1", "变阻器2", "电灯1", "电灯2"},
         {{"电源1∧", "变阻器2左∧"}, {"变阻器2右∨", "电源1∨"}, {"变阻器2左∨", "变阻器1左∨"},
          {"变阻器1左∧", "电灯1∧"}, {"变阻器1右∨", "电灯2∨"}},
         ""},
        {"a resistor across the whole coil",
         {"电源1", "变阻器1", "电阻1", "电灯1", "电灯2"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "电阻1∧"}, {"变阻器1右∨", "电阻1∨"},
          {"电阻1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"变阻器1左∨", "电灯2∧"},
          {"电灯2∨", "电源1∨"}},
         "┿", true},
    };
    for (const Circuit& c : circuits) {
        SCOPED_TRACE(c.what);
        // Runs before every case, so each circuit is placed and wired starting from freshly
        // initialised globals.
        InitGlobals();
        for (const char* name : c.components) Place(name);
        for (const auto& [a, b] : c.wires) Wire(a, b);
        const DiagramCheck check = CheckWholeDiagram();
        // Checked only for a non-empty glyph whose case is not flagged; the last case names "┿"
        // but is flagged, so only its drawing is checked.
        if (*c.glyph && !c.finishedByNeighbourPatterns) {
            // EXPECT rather than ASSERT, so a missing glyph still lets the drawing checks of this
            // case run.
            EXPECT_TRUE(AnyRecordHolds(check.result, c.glyph)) << Compositions(check.result);
        }
        // A fatal failure here returns from the whole test, so the circuits after this one are not
        // checked.
        ASSERT_TRUE(check.drawn);
        EXPECT_EQ(check.result.picture, kPictureMain);
        EXPECT_FALSE(check.freeCircuits);
        // Both net sets are rendered to text before comparing, so a mismatch prints both sides
        // along with the record compositions.
        EXPECT_EQ(NetsText(check.drawnNets), NetsText(check.wiredNets)) << Compositions(check.result);
    }
}
