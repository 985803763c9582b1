/*
 * Runs BuildSchematic on small circuits built with the fixture's Place and Wire, and tests the
 * pieces it relies on: MainBlockEntry, PseudoNestingDepth, RunReductionLoop with its sweep guard,
 * and FitWatch. A circuit test places parts in the model's global lists, generates, and checks the
 * status, the picture kind, the prepared and final nodes, the pseudo-element records, the free
 * circuits with their attach nodes, and the canvas sizes. Tests with several circuits in one loop
 * call InitGlobals before each, so earlier parts and wires do not remain. The two size tests run
 * one full reduction with early refusal off and compare it with the default request, which may
 * stop sooner.
 */
#include <gtest/gtest.h>

#include "platform/text.h"
#include "app/model_queries.h"
#include "schematic/builder/schematic_builder.h"
#include "solver/solver.h"
#include "tests/schematic/builder/circuit_fixture.h"

using Strings = std::vector<std::string>;

namespace {

// Each call starts from a fresh result, so two calls in one test compare independent runs over the
// same globals.
SchematicResult Generate() {
    SchematicResult r;
    BuildSchematic(r);
    return r;
}

// Keeps list order, so the comparisons below also check the numbering order.
Strings FreeTerminals(const FreeCircuitList& list) {
    Strings out;
    for (const FreeCircuitRecord& c : list) out.push_back(c.terminal);
    return out;
}

}  // namespace

TEST(SchematicGeneration, NoSourceIsRefused) {
    Place("电灯1");
    Wire("电灯1∧", "电灯1∨");
    SchematicResult r = Generate();
    EXPECT_EQ(r.status, kSchematicNoSource);
}

// The source alone gives one record and no final nodes; its window is 8 wider and 47 taller than
// its canvas.
TEST(SchematicGeneration, SourceAloneAndShortedSource) {
    Place("电源1");
    SchematicResult alone = Generate();
    EXPECT_EQ(alone.status, kSchematicDrawn);
    EXPECT_EQ(alone.picture, kPictureSourceAlone);
    EXPECT_EQ(alone.finalNodes.Size(), 0);
    ASSERT_EQ(alone.records.Size(), 1);
    EXPECT_EQ(alone.records[1].composition, "*电源1∧*");
    EXPECT_EQ(alone.canvasWidth, 348);
    EXPECT_EQ(alone.canvasHeight, 200);
    EXPECT_EQ(alone.windowWidth, 356);
    EXPECT_EQ(alone.windowHeight, 247);

    // The source stays placed from above; this wire shorts it, and the offset of 10 lifts the
    // window height from 247 to 257.
    Wire("电源1∧", "电源1∨");
    gLayoutOffset = 10;
    SchematicResult shorted = Generate();
    EXPECT_EQ(shorted.status, kSchematicDrawn);
    EXPECT_EQ(shorted.picture, kPictureShortedSource);
    EXPECT_EQ(Texts(shorted.finalNodes), (Strings{"拟电源1∧|拟电源1∨|"}));
    EXPECT_EQ(shorted.windowHeight, 257);
}

// The real source appears in the prepared nodes and its "拟电源1" record in the final nodes; a lamp
// needs no pseudo-element, so the entry is the lamp's own terminal.
TEST(SchematicGeneration, OneLampAcrossTheSource) {
    Place("电源1");
    Place("电灯1");
    Wires({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
    SchematicResult r = Generate();
    EXPECT_EQ(r.status, kSchematicDrawn);
    EXPECT_EQ(r.picture, kPictureMain);
    EXPECT_EQ(Texts(r.prepared), (Strings{"电源1∧|电灯1∧|", "电灯1∨|电源1∨|"}));
    EXPECT_EQ(Texts(r.finalNodes), (Strings{"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}));
    EXPECT_EQ(r.entryTerminal, "电灯1∧");
    EXPECT_EQ(r.blockWidth, 1.0f);
    EXPECT_EQ(r.canvasWidth, 348);
    EXPECT_EQ(r.canvasHeight, 200);
    EXPECT_EQ(r.boxWidth, 288);
    // A block of height 1 gives a box height of 1 × 48 = 48.
    EXPECT_EQ(r.boxHeight, 48);
    EXPECT_EQ(r.numbered.Size(), 0);
    EXPECT_EQ(r.attach.Size(), 0);
}

// Each case reduces to one main block between the two source nodes; the last record is that block.
TEST(SchematicGeneration, SeriesParallelNestedAndBridge) {
    struct Case {
        const char* what;
        std::vector<const char*> parts;
        std::vector<std::pair<const char*, const char*>> wires;
        const char* lastComposition;  // of the main block's record
        const char* lastTag;
        float width, height;
        int canvasHeight;
    };
    // In the parallel case the record lists "电灯2" before "电灯1". The bridge case checks only the
    // "#" tag, as its null composition skips the size checks.
    const std::vector<Case> cases = {
        {"series", {"电灯1", "电灯2"},
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电灯2∧"}, {"电灯2∨", "电源1∨"}},
         "电灯1∧-电灯2∧", "-", 2.0f, 1.0f, 200},
        {"parallel", {"电灯1", "电灯2"},
         {{"电源1∧", "电灯1∧"}, {"电源1∧", "电灯2∧"}, {"电灯1∨", "电源1∨"}, {"电灯2∨", "电源1∨"}},
         "电灯2∧|电灯1∧|", "|", 2.0f, 2.0f, 224},
        {"lamp in series with a parallel pair", {"电灯1", "电灯2", "电灯3"},
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电灯2∧"}, {"电灯1∨", "电灯3∧"}, {"电灯2∨", "电灯3∨"},
          {"电灯3∨", "电源1∨"}},
         "电灯1∧-拟组件2∧", "-", 3.0f, 2.0f, 224},
        {"bridge", {"电阻1", "电阻2", "电阻3", "电阻4", "电阻5"},
         {{"电源1∧", "电阻1∧"}, {"电源1∧", "电阻2∧"}, {"电阻1∨", "电阻3∧"}, {"电阻1∨", "电阻5∧"},
          {"电阻2∨", "电阻4∧"}, {"电阻2∨", "电阻5∨"}, {"电阻3∨", "电源1∨"}, {"电阻4∨", "电源1∨"}},
         nullptr, "#", 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitGlobals();
        Place("电源1");
        for (const char* p : c.parts) Place(p);
        for (const auto& w : c.wires) Wire(w.first, w.second);
        SchematicResult r = Generate();
        ASSERT_EQ(r.status, kSchematicDrawn);
        EXPECT_EQ(r.picture, kPictureMain);
        ASSERT_EQ(r.finalNodes.Size(), 2);
        // The last counter value names the main block, e.g. "拟组件3" when the counter ends at 3.
        const std::string block = "拟组件" + ValueToText(r.counter);
        EXPECT_EQ(r.entryTerminal, block + "∧");
        EXPECT_EQ(Texts(r.finalNodes), (Strings{"拟电源1∧|" + block + "∧|", block + "∨|拟电源1∨|"}));
        // One record per counter value, the source record at 1, so records 2 onward are named
        // 拟组件2, 拟组件3 and so on.
        ASSERT_EQ(r.records.Size(), r.counter);
        for (int i = 2; i <= r.records.Size(); ++i) EXPECT_EQ(r.records[i].name, "拟组件" + ValueToText(i));
        const PseudoElement& last = r.records[r.counter];
        EXPECT_EQ(last.tag, c.lastTag);
        if (!c.lastComposition) continue;
        EXPECT_EQ(last.composition, c.lastComposition);
        EXPECT_EQ(r.blockWidth, c.width);
        EXPECT_EQ(r.blockHeight, c.height);
        EXPECT_EQ(r.canvasWidth, 348);
        EXPECT_EQ(r.canvasHeight, c.canvasHeight);
        // The box height is the block height times 48, e.g. 2 × 48 = 96 for the parallel case.
        EXPECT_EQ(r.boxHeight, static_cast<int>(c.height * 48));
    }
}

// The wire from "电灯2∧" to "电灯2∨" shorts lamp 2: it becomes the "@" record 拟组件2, of width 1.25 and
// height 1.125, cut out as a free circuit while lamp 1 alone forms the main loop.
TEST(SchematicGeneration, ShortedLampBecomesAFreeCircuit) {
    Place("电源1");
    Place("电灯1");
    Place("电灯2");
    Wires({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电灯2∧"}, {"电灯2∧", "电灯2∨"}, {"电灯2∨", "电源1∨"}});
    SchematicResult r = Generate();
    ASSERT_EQ(r.status, kSchematicDrawn);
    EXPECT_EQ(r.picture, kPictureMain);
    EXPECT_EQ(r.entryTerminal, "电灯1∧");
    ASSERT_EQ(r.records.Size(), 2);
    EXPECT_EQ(r.records[2].composition, "电灯2∧@");
    EXPECT_EQ(FreeTerminals(r.numbered), (Strings{"拟组件2∧"}));
    EXPECT_EQ(r.maxFreeWidth, 1.25f);
    EXPECT_EQ(r.sumFreeHeight, 1.125f);
    EXPECT_EQ(r.canvasWidth, 348);
    EXPECT_EQ(r.canvasHeight, 250);  // (1 + 1.125 + 1) x 48 + 20 + 80
    // Numbered at the prepared node of the lamp's terminals.
    ASSERT_EQ(r.attach.Size(), 1);
    // prepared[2] is the node where lamp 1's "∨" meets lamp 2's "∧", so the free circuit hangs
    // where the lamp was wired.
    EXPECT_EQ(r.attach[1], r.prepared[2]);
    EXPECT_NE(r.attach[1].find("电灯2∧"), std::string::npos);
}

// Each element touches only one source terminal, so both are cut out and only the source remains:
// the picture is the source alone.
TEST(SchematicGeneration, DanglingElementsAreNumberedLastCutFirst) {
    Place("电源1");
    Place("电灯1");
    Place("电阻1");
    Wires({{"电源1∧", "电灯1∧"}, {"电源1∨", "电阻1∧"}});
    SchematicResult r = Generate();
    ASSERT_EQ(r.status, kSchematicDrawn);
    EXPECT_EQ(r.picture, kPictureSourceAlone);
    EXPECT_EQ(Texts(r.finalNodes), (Strings{"拟电源1∧|", "拟电源1∨|"}));
    EXPECT_EQ(FreeTerminals(r.freeCircuits), (Strings{"电灯1∧", "电阻1∧"}));
    // Numbering reverses the cut order, and the attach nodes follow the numbering, so the
    // resistor's node comes first.
    EXPECT_EQ(FreeTerminals(r.numbered), (Strings{"电阻1∧", "电灯1∧"}));
    EXPECT_EQ(r.attach.items, (Strings{"电源1∨|电阻1∧|", "电源1∧|电灯1∧|"}));
    EXPECT_EQ(r.canvasWidth, 348);
    EXPECT_EQ(r.canvasHeight, 244);
}

// Lamps 2 and 3 share only their "∧" end, with the source's "∧": they become one "&" record of
// height 2, hung on the first prepared node.
TEST(SchematicGeneration, DanglingGroupHangsOnTheSourceNode) {
    Place("电源1");
    for (const char* p : {"电灯1", "电灯2", "电灯3"}) Place(p);
    Wires({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电源1∧", "电灯2∧"}, {"电源1∧", "电灯3∧"}});
    SchematicResult r = Generate();
    ASSERT_EQ(r.status, kSchematicDrawn);
    EXPECT_EQ(r.picture, kPictureMain);
    EXPECT_EQ(r.entryTerminal, "电灯1∧");
    ASSERT_EQ(r.numbered.Size(), 1);
    EXPECT_EQ(r.records[2].composition, "电灯2∧&电灯3∧&");
    EXPECT_EQ(r.numbered[1].terminal, "拟组件2∧");
    EXPECT_EQ(r.numbered[1].height, 2.0f);
    EXPECT_EQ(r.attach[1], r.prepared[1]);
    EXPECT_EQ(r.canvasHeight, 292);  // (1 + 2 + 1) x 48 + 20 + 80
}

// Three lamps joined at both ends, one end on the source's "∧" and the other on nothing:
// the group reduces to one element whose far end is alone in its node, and hangs there as
// a free circuit beside the working loop.
TEST(SchematicGeneration, ParallelGroupHangingByOneEndIsAFreeCircuit) {
    Place("电源1");
    for (const char* p : {"电灯1", "电灯2", "电灯3", "电灯4"}) Place(p);
    Wires({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电源1∧", "电灯2∧"}, {"电灯2∧", "电灯3∧"},
           {"电灯3∧", "电灯4∧"}, {"电灯2∨", "电灯3∨"}, {"电灯3∨", "电灯4∨"}});
    SchematicResult r = Generate();
    ASSERT_EQ(r.status, kSchematicDrawn);
    EXPECT_EQ(r.picture, kPictureMain);
    EXPECT_EQ(r.entryTerminal, "电灯1∧");
    ASSERT_EQ(r.numbered.Size(), 1);
    // The group's record number depends on the reduction, so its record is found by the name from
    // the numbered terminal.
    const std::string group = StripTerminalSuffix(r.numbered[1].terminal);
    bool found = false;
    for (const PseudoElement& e : r.records) {
        if (e.name != group) continue;
        found = true;
        for (const char* lamp : {"电灯2", "电灯3", "电灯4"}) EXPECT_NE(FindText(e.composition, lamp), -1);
        // Three lamps in parallel give a height of 3.
        EXPECT_EQ(e.height, 3.0f);
    }
    EXPECT_TRUE(found) << r.numbered[1].terminal;
    EXPECT_TRUE(NodeHoldsTerminal(r.attach[1], "电源1∧")) << r.attach[1];
}

// One rheostat wired by two of its terminals; the case decides the recorded mode and whether the
// entry is its "∧" or "∨" terminal.
TEST(SchematicGeneration, RheostatUsedByTwoTerminals) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        int mode;
        const char* entry;
    };
    const std::vector<Case> cases = {
        {"both coil ends", "变阻器1左∧", "变阻器1右∨", 4, "变阻器1∧"},
        {"slider and a coil end", "变阻器1右∨", "变阻器1左∨", 5, "变阻器1∨"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitGlobals();
        Place("电源1");
        Place("变阻器1");
        Wires({{"电源1∧", c.first}, {c.second, "电源1∨"}});
        SchematicResult r = Generate();
        ASSERT_EQ(r.status, kSchematicDrawn);
        EXPECT_EQ(r.entryTerminal, c.entry);
        // gRheostatModes is global and is read after generation; InitGlobals at the top of each
        // case leaves exactly one entry.
        ASSERT_EQ(gRheostatModes.Size(), 1);
        EXPECT_EQ(gRheostatModes[1].mode, c.mode);
    }
}

TEST(SchematicGeneration, CoilEndAndSliderOnOneNodeHangByTheirEnd) {
    // The other coil end unwired: drawn as a free circuit on the lamp's node, never an
    // empty diagram.
    Place("电源1");
    Place("电灯1");
    Place("变阻器1");
    Wires({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电灯1∧", "变阻器1左∧"},
           {"变阻器1左∨", "变阻器1左∧"}});
    SchematicResult r = Generate();
    ASSERT_EQ(r.status, kSchematicDrawn);
    EXPECT_EQ(r.picture, kPictureMain);
    ASSERT_EQ(gRheostatModes.Size(), 1);
    // The coil end and the slider share a node here, and the mode recorded differs from both cases
    // of the test above.
    EXPECT_EQ(gRheostatModes[1].mode, 2);
    EXPECT_EQ(FreeTerminals(r.numbered), (Strings{"变阻器1∧"}));
    EXPECT_EQ(r.attach[1], r.prepared[1]);
}

// MainBlockEntry gives 1 and the entry terminal only for two nodes that each join one source end
// to one end of the same element.
TEST(SchematicGeneration, MainBlockNeedsTwoNodesBetweenTheSourceEnds) {
    struct Case {
        std::vector<const char*> nodes;
        int ok;
        const char* entry;
    };
    // Node order does not matter (the second case); a third terminal in a node, two different
    // rheostat ends, two different lamps, or no source each give 0.
    const std::vector<Case> cases = {
        {{"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}, 1, "电灯1∧"},
        {{"拟组件3∨|拟电源1∨|", "拟组件3∧|拟电源1∧|"}, 1, "拟组件3∧"},
        {{"拟电源1∧|变阻器1○|变阻器1◎|", "变阻器1●|拟电源1∨|"}, 0, ""},
        {{"拟电源1∧|变阻器1○|", "变阻器1●|拟电源1∨|"}, 0, ""},
        {{"拟电源1∧|电灯1∧|", "电灯2∨|拟电源1∨|"}, 0, ""},
        {{"电灯2∧|电灯1∧|", "电灯1∨|电灯2∨|"}, 0, ""},
    };
    for (const Case& c : cases) {
        NodeList nodes("nodes");
        for (const char* n : c.nodes) nodes.Append(n);
        // The entry starts as "x", so an empty expected entry shows the call clears it on refusal.
        std::string entry = "x";
        EXPECT_EQ(MainBlockEntry(nodes, entry), c.ok) << c.nodes[0];
        EXPECT_EQ(entry, c.entry);
    }
}

TEST(SchematicGeneration, IrreducibleNetworkIsBeyondTheDrawing) {
    // Four nodes all joined to each other, with a lamp beside the source: no series,
    // parallel or bridge step applies.
    Place("电源1");
    for (const char* p : {"电阻1", "电阻2", "电阻3", "电阻4", "电阻5", "电灯1"}) Place(p);
    Wires({{"电源1∧", "电阻1∧"}, {"电源1∧", "电阻2∧"}, {"电源1∧", "电灯1∧"}, {"电阻1∨", "电阻3∧"},
           {"电阻1∨", "电阻5∧"}, {"电阻2∨", "电阻4∧"}, {"电阻2∨", "电阻5∨"}, {"电阻3∨", "电源1∨"},
           {"电阻4∨", "电源1∨"}, {"电灯1∨", "电源1∨"}});
    SchematicResult r = Generate();
    // The reduction stops with more than the two source nodes left, and that is reported as too
    // many nodes.
    EXPECT_EQ(r.status, kSchematicTooManyNodes);
    EXPECT_GT(r.finalNodes.Size(), 2);
}

// A diagram larger than a large screen is refused before anything is drawn; up to that
// size it is drawn. Resistors in series grow the width, in parallel the height.
TEST(SchematicGeneration, DiagramBeyondTheLargestCanvasIsRefused) {
    for (const bool parallel : {false, true}) {
        bool refusedOnce = false;
        // From 30 to 50 resistors the sizes pass the largest canvas in both layouts; refusedOnce
        // checks the range does cross it.
        for (int n = 30; n <= 50; ++n) {
            InitGlobals();
            Place("电源1");
            std::string last = "电源1∧";
            for (int k = 1; k <= n; ++k) {
                const std::string r = "电阻" + std::to_string(k);
                Place(r);
                if (parallel) {
                    Wire("电源1∧", r + "∧");
                    Wire(r + "∨", "电源1∨");
                } else {
                    Wire(last, r + "∧");
                    last = r + "∨";
                }
            }
            // Closing the chain on the source's "∨" makes it one series loop.
            if (!parallel) Wire(last, "电源1∨");
            // The whole reduction gives the sizes; the request stops as soon as they are
            // sure to be too large, with the same outcome.
            SchematicResult whole;
            ReductionOptions noEarlyRefusal;
            noEarlyRefusal.refuseEarly = false;
            // The full reduction computes the sizes, to be compared with the canvas limits.
            BuildSchematic(whole, nullptr, 0, noEarlyRefusal);
            const bool fits = whole.canvasWidth <= kMaxSchematicCanvasWidth &&
                              whole.canvasHeight <= kMaxSchematicCanvasHeight;
            EXPECT_EQ(whole.status, fits ? kSchematicDrawn : kSchematicTooLarge) << n;
            // The default request may stop early, but must reach the same status.
            EXPECT_EQ(Generate().status, whole.status) << n;
            refusedOnce = refusedOnce || !fits;
        }
        EXPECT_TRUE(refusedOnce) << (parallel ? "parallel" : "series");
    }
}

// Lamps hanging at the nodes of a ring of resistors on the source's "∧": the lamps are cut
// out as free circuits, then the ring, closed on itself, under the source alone. Thirty
// free circuits still fit the largest canvas and are drawn; thirty-one do not, and the
// request refuses them as soon as they are cut out.
TEST(SchematicGeneration, ThirtyFreeCircuitsAreStillDrawn) {
    // With 29 lamps there are 30 free circuits, the lamps and the ring; with 30 lamps there are
    // 31.
    for (const int lamps : {29, 30}) {
        InitGlobals();
        Place("电源1");
        std::string last = "电源1∧";
        for (int k = 1; k <= lamps + 1; ++k) {
            const std::string r = "电阻" + std::to_string(k);
            Place(r);
            Wire(last, r + "∧");
            last = r + "∨";
            if (k > lamps) continue;
            const std::string lamp = "电灯" + std::to_string(k);
            Place(lamp);
            Wire(last, lamp + "∧");
        }
        // Closing the ring on the source's "∧" leaves the resistors without the "∨" end, so it is
        // cut out rather than drawn as the main block.
        Wire(last, "电源1∧");
        SchematicResult whole;
        ReductionOptions noEarlyRefusal;
        noEarlyRefusal.refuseEarly = false;
        BuildSchematic(whole, nullptr, 0, noEarlyRefusal);
        ASSERT_EQ(whole.numbered.Size(), lamps + 1);
        const SchematicResult request = Generate();
        if (lamps == 29) {
            // 29 lamps of height 1 and the ring of height 1.125 (closed on itself):
            // 31.125 x 48 + 30 x 20 + 60 = 2154.
            EXPECT_EQ(whole.status, kSchematicDrawn);
            EXPECT_EQ(whole.picture, kPictureSourceAlone);
            EXPECT_EQ(whole.canvasHeight, 2154);
            EXPECT_EQ(request.status, kSchematicDrawn);
            EXPECT_EQ(request.canvasHeight, 2154);
            // Below the limit early refusal never fires, so the request runs as many sweeps as the
            // full reduction.
            EXPECT_EQ(request.sweeps, whole.sweeps);
        } else {
            EXPECT_EQ(whole.status, kSchematicTooLarge);
            // 31 free circuits: 32.125 × 48 + 31 × 20 + 60 = 2222, above the largest canvas.
            EXPECT_EQ(whole.canvasHeight, 2222);
            EXPECT_EQ(request.status, kSchematicTooLarge);
            // Fewer sweeps show the request stopped as soon as the free circuits no longer fit.
            EXPECT_LT(request.sweeps, whole.sweeps);
        }
    }
}

TEST(SchematicGeneration, NestingDepthOfTheRecords) {
    PseudoList records;
    records.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    records.Append(PseudoElement{"拟组件2", "电阻1∧-电阻2∧", 0.0, 2.0f, 1.0f, "-"});
    records.Append(PseudoElement{"拟组件3", "拟组件2∧|电阻3∧|", 0.0, 2.25f, 2.0f, "|"});
    records.Append(PseudoElement{"拟组件4", "拟组件3∧-拟组件2∨", 0.0, 4.25f, 2.0f, "-"});
    // 拟组件4 names 拟组件3, which names 拟组件2, which names only resistors: a depth of 3.
    EXPECT_EQ(PseudoNestingDepth(records), 3);
    // Numbers are read whole: "拟组件21" is not "拟组件2".
    records.Append(PseudoElement{"拟组件5", "拟组件21∧-电阻8∧", 0.0, 1.0f, 1.0f, "-"});
    EXPECT_EQ(PseudoNestingDepth(records), 3);
    // Records that name each other (none is ever made) end the count, never loop.
    records.Append(PseudoElement{"拟组件6", "拟组件7∧-拟组件4∧", 0.0, 1.0f, 1.0f, "-"});
    records.Append(PseudoElement{"拟组件7", "拟组件6∧-电阻9∧", 0.0, 1.0f, 1.0f, "-"});
    // Only a bound is checked: the count ends even on a cycle between records.
    EXPECT_GE(PseudoNestingDepth(records), 4);
}

TEST(SchematicGeneration, RepeatedGenerationsAgree) {
    Place("电源1");
    Place("开关1");
    for (const char* p : {"电灯1", "电灯2", "电阻1"}) Place(p);
    Wires({{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电灯2∧"}, {"电灯1∨", "电阻1∧"},
           {"电灯2∨", "电阻1∨"}, {"电阻1∨", "电源1∨"}});
    SchematicResult a = Generate();
    SchematicResult b = Generate();
    ASSERT_EQ(a.status, kSchematicDrawn);
    EXPECT_EQ(a.records[1].composition, "开关1∨*电源1∧*");
    EXPECT_EQ(a.records[1].width, 2.0f);
    EXPECT_EQ(a.counter, b.counter);
    ASSERT_EQ(a.records.Size(), b.records.Size());
    for (int i = 1; i <= a.records.Size(); ++i) {
        EXPECT_EQ(a.records[i].name, b.records[i].name);
        EXPECT_EQ(a.records[i].composition, b.records[i].composition);
    }
    EXPECT_EQ(Texts(a.finalNodes), Texts(b.finalNodes));
}

namespace {
// Returns a change without touching anything.
int ClaimsAChange(NodeList&, PseudoList&, int&, FreeCircuitList&) { return 1; }
// Renames one terminal back and forth: a change every sweep that never ends.
int Flips(NodeList& nodes, PseudoList&, int&, FreeCircuitList&) {
    // With no node there is nothing to flip, so no change is reported.
    if (nodes.Size() == 0) return 0;
    nodes[1] = nodes[1] == "甲∧|" ? "乙∧|" : "甲∧|";
    return 1;
}
int NeverChanges(NodeList&, PseudoList&, int&, FreeCircuitList&) { return 0; }
}  // namespace

TEST(SchematicGeneration, ReductionLoopGuard) {
    struct Case {
        const char* what;
        std::vector<ReductionPass> passes;
        int guard;
        int sweeps;
    };
    NodeList start = Nodes({"甲∧|", "丙∧|丁∧|"});
    // The expected 26 is written as 2 × (2 + 3) + 16, for a start of two nodes holding three
    // terminals.
    const int limit = ReductionSweepLimit(start);
    EXPECT_EQ(limit, 2 * (2 + 3) + 16);
    // The guard is 1 when the loop had to be stopped: once after a claimed change that left the
    // nodes as they were, once at the sweep limit; a pass of tier 2 runs only in a sweep where
    // tier 1 changed nothing.
    const std::vector<Case> cases = {
        {"a pass that claims a change it did not make", {{1, NeverChanges}, {1, ClaimsAChange}}, 1, 1},
        {"a pass that never stops changing", {{1, Flips}}, 1, limit},
        {"later tiers run only without a change", {{1, NeverChanges}, {2, NeverChanges}}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NodeList nodes = start;
        PseudoList pseudo;
        FreeCircuitList free;
        int counter = 0, sweeps = 0;
        EXPECT_EQ(RunReductionLoop(c.passes.data(), static_cast<int>(c.passes.size()), nodes,
                                   pseudo, counter, free, &sweeps),
                  c.guard);
        EXPECT_EQ(sweeps, c.sweeps);
    }

    // The generator's own table ends a plain circuit well inside the limit.
    int count = 0;
    // The generator's own pass table, with its count returned through the pointer.
    const ReductionPass* passes = SchematicPasses(&count);
    EXPECT_EQ(count, 12);
    NodeList nodes = Nodes({"拟电源1∧|电灯1∧|", "电灯1∨|电灯2∧|", "电灯2∨|拟电源1∨|"});
    PseudoList pseudo;
    pseudo.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    FreeCircuitList free;
    int counter = 1, sweeps = 0;
    // Two lamps in series: one sweep joins them and a second finds nothing left, with the guard
    // clear.
    EXPECT_EQ(RunReductionLoop(passes, count, nodes, pseudo, counter, free, &sweeps), 0);
    EXPECT_EQ(sweeps, 2);
}

// CannotFit reports once the records or free circuits given are sure to exceed the largest canvas.
TEST(SchematicGeneration, FitWatchCountsWhatMustBeDrawn) {
    PseudoList records;
    records.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 3.0f, 1.0f, "*"});
    FreeCircuitList free;
    FitWatch watch;
    EXPECT_FALSE(watch.CannotFit(records, free));
    // 39.375 units make 3840 px with the margins.
    records.Append(PseudoElement{"拟组件2", "电阻1∧-电阻2∧", 0.0, 39.375f, 1.0f, "-"});
    // 39.375 units still fit the width, at 3840 px with the margins.
    EXPECT_FALSE(watch.CannotFit(records, free));
    // A one-sided record may still shrink: it counts once it has taken its neighbour.
    records.Append(PseudoElement{"拟组件3", "变阻器1◎!拟组件2∧", 0.0, 40.375f, 45.0f, "左"});
    // A one-sided "左" record of width 40.375 is not counted yet, since it may still shrink.
    EXPECT_FALSE(watch.CannotFit(records, free));
    records[3].composition = "变阻器1◎^拟组件2∧^电灯1∧";
    records[3].width = 39.875f;
    records[3].height = 2.0f;
    // Once it has taken its neighbour, its width of 39.875 exceeds the limit.
    EXPECT_TRUE(watch.CannotFit(records, free));

    // Heights: a record with the leads and the source row, or the free circuits listed.
    FitWatch tall;
    records.Clear();
    records.Append(PseudoElement{"拟组件2", "电阻1∧|电阻2∧|", 0.0, 1.5f, 42.0f, "|"});
    EXPECT_FALSE(tall.CannotFit(records, free));  // (42 + 1) x 48 + 80 = 2144
    records.Append(PseudoElement{"拟组件3", "电阻3∧|电阻4∧|", 0.0, 1.5f, 42.5f, "|"});
    // (42.5 + 1) × 48 + 80 = 2168 exceeds the height that 2144 still fits.
    EXPECT_TRUE(tall.CannotFit(records, free));
    FitWatch listed;
    records.Clear();
    for (int k = 0; k < 24; ++k) free.Append(FreeCircuitRecord{"电灯1∧", 1.0f, 1.0f});
    EXPECT_FALSE(listed.CannotFit(records, free));  // 25 x 48 + 24 x 20 + 60 = 1740
    for (int k = 0; k < 6; ++k) free.Append(FreeCircuitRecord{"电灯1∧", 1.0f, 1.0f});
    EXPECT_FALSE(listed.CannotFit(records, free));  // 31 x 48 + 30 x 20 + 60 = 2148
    free.Append(FreeCircuitRecord{"电灯1∧", 1.0f, 1.0f});
    EXPECT_TRUE(listed.CannotFit(records, free));  // 32 x 48 + 31 x 20 + 60 = 2216

    // Nesting: a chain of records each naming the one before.
    FitWatch deep;
    free.Clear();
    records.Clear();
    records.Append(PseudoElement{"拟电源1", "*电源1∧*", 0.0, 1.0f, 1.0f, "*"});
    // Record k names record k − 1, and 拟组件1 is no record, so record k stands at depth k − 1.
    for (int k = 2; k <= kMaxSchematicDepth + 2; ++k) {
        records.Append(PseudoElement{"拟组件" + std::to_string(k),
                                     "拟组件" + std::to_string(k - 1) + "∧-电阻1∧", 0.0, 2.0f, 1.0f, "-"});
        // Refusal begins exactly when that depth passes kMaxSchematicDepth.
        EXPECT_EQ(deep.CannotFit(records, free), k - 1 > kMaxSchematicDepth) << k;
    }
    // The last record, k = kMaxSchematicDepth + 2, gives the depth of kMaxSchematicDepth + 1.
    EXPECT_EQ(PseudoNestingDepth(records), kMaxSchematicDepth + 1);
}
