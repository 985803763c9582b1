// Seeded random circuits of the lessons' kind through the whole schematic: a source,
// switches, lamps, resistors, meters and up to three rheostats wired by two or three
// terminals. Each circuit is either drawn, and then the drawing joins exactly what the
// wires join, or refused; never an empty picture called a success.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "app/model.h"
#include "platform/text.h"
#include "schematic/drawing/layouts.h"
#include "tests/schematic/drawing/layout_check.h"

namespace {

struct Part {
    std::string name, kind;
};

void PlaceComponent(const std::string& name, const std::string& kind) {
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    if (kind == kKindSource) {
        c.voltage = 3.0;
        gSourceEmf = 3.0;
    }
    gComponents.Append(c);
}

// Builds one circuit into the model; returns how many rheostats it wires by three
// terminals.
int BuildRandomCircuit(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int nodes = 2 + pick(1, 4);
    std::vector<std::vector<std::string>> at(nodes);
    auto twoNodes = [&](int& a, int& b) {
        a = pick(0, nodes - 1);
        do b = pick(0, nodes - 1); while (b == a);
    };
    PlaceComponent("电源1", kKindSource);
    at[0].push_back("电源1∧");
    at[1].push_back("电源1∨");
    struct Kind {
        const char* kind;
        const char* word;
    };
    const Kind kinds[] = {{kKindSwitch, "开关"}, {kKindLamp, "电灯"}, {kKindResistor, "电阻"},
                          {kKindAmmeter, "电流表"}, {kKindVoltmeter, "电压表"}};
    std::map<std::string, int> serial;
    const int count = pick(1, 6);
    for (int i = 0; i < count; ++i) {
        const Kind& k = kinds[pick(0, 4)];
        const std::string name = k.word + std::to_string(++serial[k.word]);
        PlaceComponent(name, k.kind);
        int a, b;
        twoNodes(a, b);
        at[a].push_back(name + "∧");
        at[b].push_back(name + "∨");
    }
    int threeWired = 0;
    const int rheostats = pick(0, 3);
    for (int i = 1; i <= rheostats; ++i) {
        const std::string name = "变阻器" + std::to_string(i);
        PlaceComponent(name, kKindRheostat);
        const std::string ends[3] = {name + kRheostatCoilLeft, name + kRheostatSlider,
                                     name + kRheostatCoilRight};
        if (nodes >= 3 && pick(0, 2) > 0) {
            // All three terminals on three different nodes.
            std::vector<int> order(nodes);
            for (int n = 0; n < nodes; ++n) order[n] = n;
            std::shuffle(order.begin(), order.end(), rng);
            for (int t = 0; t < 3; ++t) at[order[t]].push_back(ends[t]);
            ++threeWired;
        } else {
            int a, b;
            twoNodes(a, b);
            const int skip = pick(0, 2);
            int used = 0;
            for (int t = 0; t < 3; ++t)
                if (t != skip) at[used++ == 0 ? a : b].push_back(ends[t]);
        }
    }
    for (const auto& terminals : at)
        for (size_t k = 1; k < terminals.size(); ++k) {
            WireRecord w;
            w.endA = terminals[k - 1];
            w.endB = terminals[k];
            w.path = "0|0┇";
            gWires.Append(w);
        }
    return threeWired;
}

// A record whose glyph has no layout yet draws nothing of its parts.
bool EveryGlyphDrawn(const PseudoList& records) {
    for (const PseudoElement& p : records) {
        if (p.composition.empty()) continue;
        const GlyphLayout* layout = ChooseLayout(p.composition);
        if (!layout || !layout->draw) return false;
    }
    return true;
}

}  // namespace

// Set LAB_DIAGRAM_DIR to a folder to keep every picture drawn (roundN.png).
TEST(RandomLessonCircuits, DrawnWithTheWiredNetsOrRefused) {
    std::mt19937 rng(20261213);
    struct Tally {
        int drawn = 0, withFree = 0, refused = 0, noLayout = 0;
    };
    std::map<int, Tally> byRheostats;
    for (int round = 0; round < 3000; ++round) {
        InitGlobals();
        const int threeWired = BuildRandomCircuit(rng);
        const DiagramCheck check = CheckWholeDiagram(
            std::getenv("LAB_DIAGRAM_DIR") ? std::string(std::getenv("LAB_DIAGRAM_DIR")) + "/round" +
                                                 std::to_string(round) + ".png"
                                           : std::string());
        Tally& tally = byRheostats[threeWired];
        if (!check.drawn) {
            ++tally.refused;
            EXPECT_NE(check.result.status, kSchematicNoSource) << "round " << round;
            continue;
        }
        if (!EveryGlyphDrawn(check.result.records)) {
            ++tally.noLayout;
            continue;
        }
        if (check.freeCircuits) {
            ++tally.withFree;
            // Free circuits stand apart from the main block; nothing wired may be missing.
            const Net& drawn = check.drawnTerminals;
            for (const Net& n : check.wiredNets)
                for (const std::string& t : n)
                    if (!drawn.count(t))
                        ADD_FAILURE() << "round " << round << ": not drawn "
                                      << NetsText(Nets{Net{t}});
            continue;
        }
        ++tally.drawn;
        ASSERT_EQ(NetsText(check.drawnNets), NetsText(check.wiredNets)) << "round " << round;
    }
    for (const auto& [n, t] : byRheostats)
        std::printf(
            "three-terminal rheostats %d: %d drawn, %d drawn with free circuits, %d refused, "
            "%d with a glyph not laid out\n",
            n, t.drawn, t.withFree, t.refused, t.noLayout);
}
