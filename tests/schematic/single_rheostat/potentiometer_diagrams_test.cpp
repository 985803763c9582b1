// Whole diagrams of the lessons' potentiometer circuits: each is reduced around its
// rheostat and drawn, and the drawing joins exactly what the wires join.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/model.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "tests/schematic/builder/circuit_fixture.h"
#include "tests/schematic/drawing/layout_check.h"

// Five fixed circuits, each with one rheostat named 变阻器1, are built and drawn in turn; every check
// below runs once per circuit under its own trace.
TEST(PotentiometerDiagrams, DrawnWithTheWiredNets) {
    struct Circuit {
        const char* what;
        std::vector<const char*> components;
        std::vector<std::pair<const char*, const char*>> wires;
        // The character looked for in the composition of the record made for 变阻器1: ε for the first
        // three circuits, β for the fourth and α for the fifth.
        const char* glyph;  // of the element built around the rheostat
    };
    const std::vector<Circuit> circuits = {
        {"a potentiometer feeding a lamp",
         {"电源1", "变阻器1", "电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1左∨", "电灯1∧"},
          {"电灯1∨", "变阻器1右∨"}},
         "ε"},
        {"the same with an ammeter and a voltmeter on the lamp",
         {"电源1", "开关1", "变阻器1", "电灯1", "电流表1", "电压表1"},
         {{"电源1∧", "开关1∧"}, {"开关1∨", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"},
          {"变阻器1左∨", "电流表1∧"}, {"电流表1∨", "电灯1∧"}, {"电灯1∨", "变阻器1右∨"},
          {"电压表1∧", "电灯1∧"}, {"电压表1∨", "电灯1∨"}},
         "ε"},
        {"a voltmeter across part of the coil",
         {"电源1", "变阻器1", "电压表1"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"电压表1∧", "变阻器1左∧"},
          {"电压表1∨", "变阻器1左∨"}},
         "ε"},
        {"two lamps, one per coil section, the slider to the source",
         {"电源1", "变阻器1", "电灯1", "电灯2"},
         {{"电源1∧", "变阻器1左∨"}, {"变阻器1左∧", "电灯1∧"}, {"电灯1∨", "电源1∨"},
          {"变阻器1右∨", "电灯2∧"}, {"电灯2∨", "电源1∨"}},
         "β"},
        {"a resistor across the whole coil, the slider as output",
         {"电源1", "变阻器1", "电阻1", "电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "电阻1∧"}, {"电阻1∨", "变阻器1右∨"},
          {"变阻器1左∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}},
         "α"},
    };
    // Counts pictures only: ++index runs only when dir is set, so the files are potentiometer1.png
    // to potentiometer5.png in table order.
    int index = 0;
    for (const Circuit& c : circuits) {
        SCOPED_TRACE(c.what);
        // Called before each circuit's Place and Wire calls, so every circuit is built from the
        // same starting model.
        InitGlobals();
        for (const char* name : c.components) Place(name);
        for (const auto& [a, b] : c.wires) Wire(a, b);
        // Set LAB_DIAGRAM_DIR to keep the pictures (potentiometerN.png).
        const char* dir = std::getenv("LAB_DIAGRAM_DIR");
        const DiagramCheck check = CheckWholeDiagram(
            dir ? std::string(dir) + "/potentiometer" + std::to_string(++index) + ".png" : std::string());
        // ASSERT ends the whole test at the first circuit that is not drawn, so the circuits after
        // it go unchecked; the status text says why.
        ASSERT_TRUE(check.drawn) << check.result.status;
        EXPECT_EQ(check.result.picture, kPictureMain);
        EXPECT_FALSE(check.freeCircuits);
        bool built = false;
        // For circuit one, built turns true only if some record's composition starts with 变阻器1 and
        // contains ε.
        for (const PseudoElement& p : check.result.records)
            built = built || (StartsWith(p.composition, "变阻器1") && ContainsText(p.composition, c.glyph));
        EXPECT_TRUE(built);
        // Nets are compared as text, so a mismatch prints both the drawn and the wired joins.
        EXPECT_EQ(NetsText(check.drawnNets), NetsText(check.wiredNets));
        // The slider's net is drawn: the rheostat is used by all three terminals.
        bool slider = false;
        // Net supports count, so this looks for the slider terminal 变阻器1◎ in any drawn net.
        for (const Net& n : check.drawnNets) slider = slider || n.count("变阻器1◎");
        EXPECT_TRUE(slider);
    }
}
