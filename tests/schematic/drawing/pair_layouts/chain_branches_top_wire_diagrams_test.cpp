// Whole diagrams of classroom circuits with two potentiometers that reduce to the pair
// layouts with coil-end terminals, entered at a slider, in two rows, in a staircase or
// with a top wire: generated, drawn, and the drawing's nets read back against the wires.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/model.h"
#include "schematic/drawing/layout_check.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "schematic/drawing/layouts.h"
#include "schematic/drawing/pair_layouts/layouts.h"
#include "schematic/rheostat_pair/pair_pass.h"
#include "tests/schematic/builder/circuit_fixture.h"

namespace {

std::string GlyphOf(LayoutRoutine routine) {
    for (int i = 0; i < GlyphLayoutCount(); ++i)
        if (GlyphLayouts()[i].draw == routine) return GlyphLayouts()[i].glyph;
    return std::string();
}

std::string Compositions(const SchematicResult& r) {
    std::string s;
    for (const PseudoElement& p : r.records)
        s += ToQString(p.name + " " + p.composition + " " + p.tag + "; ").toStdString();
    return s;
}

struct Circuit {
    const char* what;
    std::vector<const char*> components;
    std::vector<std::pair<const char*, const char*>> wires;
    LayoutRoutine layout;  // the pair layout the diagram must use
};

}  // namespace

TEST(PairLayoutsFirstDiagrams, ClassroomCircuitsDrawTheirWiredNets) {
    // A rheostat's terminals: 左∧ and 右∨ the coil's ends, 左∨ the slider.
    const std::vector<Circuit> circuits = {
        {"two potentiometers across the source, a lamp between the sliders",
         {"电源1", "变阻器1", "变阻器2", "电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"电源1∧", "变阻器2左∧"}, {"电源1∨", "变阻器1右∨"},
          {"电源1∨", "变阻器2右∨"}, {"变阻器1左∨", "电灯1∧"}, {"电灯1∨", "变阻器2左∨"}},
         LayoutPairStairYo},
        {"the coils in series across the source, a lamp between the sliders",
         {"电源1", "变阻器1", "变阻器2", "电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "变阻器2左∧"}, {"变阻器2右∨", "电源1∨"},
          {"变阻器1左∨", "电灯1∧"}, {"电灯1∨", "变阻器2左∨"}},
         LayoutPairNu},
        {"the coils in series across the source, the sliders joined",
         {"电源1", "变阻器1", "变阻器2"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "变阻器2左∧"}, {"变阻器2右∨", "电源1∨"},
          {"变阻器1左∨", "变阻器2左∨"}},
         LayoutPairTheta},
        {"the coils in series through a lamp, the sliders joined",
         {"电源1", "变阻器1", "变阻器2", "电灯1"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电灯1∧"}, {"电灯1∨", "变阻器2左∧"},
          {"变阻器2右∨", "电源1∨"}, {"变阻器1左∨", "变阻器2左∨"}},
         LayoutPairMu},
        {"the first coil's ends on the second's slider and end, fed at the first slider",
         {"电源1", "变阻器1", "变阻器2", "电灯1"},
         {{"电源1∧", "变阻器1左∨"}, {"变阻器1左∧", "变阻器2左∨"}, {"变阻器1右∨", "变阻器2右∨"},
          {"变阻器2左∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}},
         LayoutPairKappa},
        {"two potentiometers across the source, a lamp before the first, the sliders joined",
         {"电源1", "变阻器1", "变阻器2", "电灯1"},
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "变阻器1左∧"}, {"电源1∧", "变阻器2左∧"},
          {"电源1∨", "变阻器1右∨"}, {"电源1∨", "变阻器2右∨"}, {"变阻器1左∨", "变阻器2左∨"}},
         LayoutPairRowsA},
        // The wire onto the second slider, inside the element across the whole coil, once
        // stopped two pixels short of the slider's lead.
        {"the first slider on the second coil, the first coil's end on the second slider, a "
         "lamp across the whole second coil",
         {"电源1", "变阻器1", "变阻器2", "电阻1", "电阻2", "电阻3", "电灯1", "电灯2"},
         {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "电阻3∧"}, {"电源1∨", "电阻3∨"},
          {"电源1∨", "电阻2∨"}, {"变阻器1左∨", "变阻器2左∧"}, {"变阻器2左∧", "电阻1∨"},
          {"电阻1∨", "电灯2∨"}, {"变阻器2右∨", "电阻2∧"}, {"电阻2∧", "电灯2∧"},
          {"电阻1∧", "电灯1∧"}, {"变阻器1右∨", "变阻器2左∨"}, {"变阻器2左∨", "电灯1∨"}},
         LayoutPairIota},
    };
    for (const Circuit& c : circuits) {
        SCOPED_TRACE(c.what);
        InitGlobals();
        for (const char* name : c.components) Place(name);
        for (const auto& [a, b] : c.wires) Wire(a, b);
        const char* pictures = std::getenv("PAIR_DIAGRAM_PNG");
        const DiagramCheck check =
            CheckWholeDiagram(pictures ? std::string(pictures) + "/" + c.what + ".png" : std::string());
        bool used = false;
        for (const PseudoElement& p : check.result.records)
            used = used || ContainsText(p.composition, GlyphOf(c.layout));
        EXPECT_TRUE(used) << Compositions(check.result);
        ASSERT_TRUE(check.drawn) << Compositions(check.result);
        EXPECT_FALSE(check.freeCircuits);
        EXPECT_EQ(NetsText(check.drawnNets), NetsText(check.wiredNets)) << Compositions(check.result);
        EXPECT_EQ(check.unmetSliderLeads, std::vector<std::string>()) << Compositions(check.result);
    }
}
