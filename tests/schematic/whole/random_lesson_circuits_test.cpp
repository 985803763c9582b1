// Seeded random circuits of the lessons' kind through the whole schematic: a source,
// switches, lamps, resistors, meters and up to three rheostats wired by two or three
// terminals. Each circuit is either drawn, and then the drawing joins exactly what the
// wires join, or refused; never an empty picture called a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "app/model.h"
#include "platform/gbk.h"
#include "platform/text.h"
#include "schematic/drawing/layouts.h"
#include "tests/schematic/drawing/layout_check.h"

namespace {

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

struct Builder {
    std::mt19937& rng;
    std::vector<std::vector<std::string>> at;  // terminals on each node
    std::map<std::string, int> serial;
    int rheostats = 0, threeWired = 0;

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    int NewNode() {
        at.emplace_back();
        return static_cast<int>(at.size()) - 1;
    }
    std::string Next(const char* word) { return word + std::to_string(++serial[word]); }

    void TwoTerminal(int a, int b) {
        struct Kind {
            const char* kind;
            const char* word;
        };
        static const Kind kinds[] = {{kKindSwitch, "开关"},   {kKindLamp, "电灯"},
                                     {kKindResistor, "电阻"}, {kKindAmmeter, "电流表"},
                                     {kKindVoltmeter, "电压表"}};
        const Kind& k = kinds[Pick(0, 4)];
        const std::string name = Next(k.word);
        PlaceComponent(name, k.kind);
        at[a].push_back(name + "∧");
        at[b].push_back(name + "∨");
    }

    // A rheostat by two of its terminals between a and b, or by all three: its coil
    // between a and b and its slider on a third node.
    void Rheostat(int a, int b, int slider) {
        const std::string name = "变阻器" + std::to_string(++rheostats);
        PlaceComponent(name, kKindRheostat);
        const std::string ends[3] = {name + kRheostatCoilLeft, name + kRheostatSlider,
                                     name + kRheostatCoilRight};
        if (slider >= 0 && slider != a && slider != b) {
            at[a].push_back(ends[0]);
            at[slider].push_back(ends[1]);
            at[b].push_back(ends[2]);
            ++threeWired;
            return;
        }
        const int skip = Pick(0, 2);
        int used = 0;
        for (int t = 0; t < 3; ++t)
            if (t != skip) at[used++ == 0 ? a : b].push_back(ends[t]);
    }

    int RandomNode() { return Pick(0, static_cast<int>(at.size()) - 1); }
    void TwoNodes(int& a, int& b) {
        a = RandomNode();
        do b = RandomNode(); while (b == a);
    }

    // A series-parallel block between a and b, with potentiometers as lessons use them: the
    // coil in the block and the slider led to a lamp, a meter or another node.
    void Block(int a, int b, int depth) {
        const int choice = depth >= 3 ? 0 : Pick(0, 5);
        if (choice <= 1) {
            if (rheostats < 5 && Pick(0, 3) == 0) {
                int slider = -1;
                if (Pick(0, 2) > 0) {
                    slider = NewNode();
                    const int target = Pick(0, 2) == 0 ? RandomNode() : (Pick(0, 1) ? a : b);
                    if (target != slider) TwoTerminal(slider, target);
                }
                Rheostat(a, b, slider);
            } else {
                TwoTerminal(a, b);
            }
        } else if (choice <= 3) {
            const int m = NewNode();
            Block(a, m, depth + 1);
            Block(m, b, depth + 1);
        } else {
            Block(a, b, depth + 1);
            Block(a, b, depth + 1);
        }
    }
};

// Builds one circuit into the model; returns how many rheostats it wires by three
// terminals. Odd rounds are lesson-like series-parallel blocks with potentiometers; even
// rounds join components between random nodes, which makes meshes and loose ends too.
int BuildRandomCircuit(std::mt19937& rng, bool lessonLike) {
    Builder b{rng, {}, {}};
    PlaceComponent("电源1", kKindSource);
    const int plus = b.NewNode(), minus = b.NewNode();
    b.at[plus].push_back("电源1∧");
    b.at[minus].push_back("电源1∨");
    if (lessonLike) {
        b.Block(plus, minus, 0);
        if (b.Pick(0, 2) == 0) {  // a voltmeter across two nodes
            int x, y;
            b.TwoNodes(x, y);
            const std::string name = b.Next("电压表");
            PlaceComponent(name, kKindVoltmeter);
            b.at[x].push_back(name + "∧");
            b.at[y].push_back(name + "∨");
        }
    } else {
        const int extra = b.Pick(1, 4);
        for (int i = 0; i < extra; ++i) b.NewNode();
        const int count = b.Pick(1, 6);
        for (int i = 0; i < count; ++i) {
            int x, y;
            b.TwoNodes(x, y);
            b.TwoTerminal(x, y);
        }
        const int rheostats = b.Pick(0, 5);
        for (int i = 0; i < rheostats; ++i) {
            int x, y;
            b.TwoNodes(x, y);
            b.Rheostat(x, y, b.Pick(0, 2) > 0 ? b.RandomNode() : -1);
        }
    }
    for (const auto& terminals : b.at)
        for (size_t k = 1; k < terminals.size(); ++k) {
            WireRecord w;
            w.endA = terminals[k - 1];
            w.endB = terminals[k];
            w.path = "0|0┇";
            gWires.Append(w);
        }
    return b.threeWired;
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

std::string Records(const SchematicResult& r) {
    std::string s;
    for (const PseudoElement& p : r.records)
        s += p.name + "=" + p.composition + " [" + p.tag + "] " + ValueToText(p.width) + "x" +
             ValueToText(p.height) + "  ";
    return ToQString(s).toStdString();
}

}  // namespace

// Set LAB_DIAGRAM_DIR to a folder to keep every picture drawn (roundN.png).
TEST(RandomLessonCircuits, DrawnWithTheWiredNetsOrRefused) {
    std::mt19937 rng(20261213);
    struct Tally {
        int drawn = 0, withFree = 0, refused = 0, noLayout = 0;
    };
    std::map<std::pair<int, int>, Tally> byRheostats;  // (lesson-like, three-wired)
    for (int round = 0; round < 4000; ++round) {
        InitGlobals();
        const int threeWired = BuildRandomCircuit(rng, round % 2 == 1);
        const DiagramCheck check = CheckWholeDiagram(
            std::getenv("LAB_DIAGRAM_DIR") ? std::string(std::getenv("LAB_DIAGRAM_DIR")) + "/round" +
                                                 std::to_string(round) + ".png"
                                           : std::string());
        Tally& tally = byRheostats[{round % 2, threeWired}];
        if (!check.drawn) {
            ++tally.refused;
            EXPECT_NE(check.result.status, kSchematicNoSource) << "round " << round;
            continue;
        }
        if (!EveryGlyphDrawn(check.result.records)) {
            ++tally.noLayout;
            continue;
        }
        EXPECT_EQ(check.unmetSliderLeads, std::vector<std::string>())
            << "round " << round << " " << Records(check.result);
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
        EXPECT_EQ(NetsText(check.drawnNets), NetsText(check.wiredNets))
            << "round " << round << " " << Records(check.result);
    }
    for (const auto& [key, t] : byRheostats)
        std::printf(
            "%s, three-terminal rheostats %d: %d drawn, %d drawn with free circuits, %d refused, "
            "%d with a glyph not laid out\n",
            key.first ? "lesson-like" : "random mesh", key.second, t.drawn, t.withFree, t.refused, t.noLayout);
}
