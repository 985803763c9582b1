// Circuits of the solve benchmarks: classroom circuits, ladders, bridge chains and a
// network beyond the reductions, built into the model globals.
#pragma once

#include <string>

#include "app/model.h"
#include "platform/random.h"

namespace bench_circuits {
inline void Add(const std::string& name, const char* kind, double r, int state = 0, double rated = 0) {
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    c.resistance = r;
    c.state = state;
    c.ratedVoltage = rated;
    gComponents.Append(c);
}

inline void Wire(const std::string& a, const std::string& b) { gWires.Append({a, b, "", 0}); }

inline void Source(double emf = 6, double r = 0.5) {
    InitGlobals();
    Add("电源1", kKindSource, r);
    gSourceEmf = emf;
    gSourceInternalResistance = r;
}

// A bridge of five resistors entered at r[0]'s and r[3]'s "∧" from the given terminal, left
// at r[4]'s "∨": r[2] is the bridge element between the two inner nodes.
inline void WireBridge(const std::string& from, const std::string (&r)[5]) {
    Wire(from, r[0] + "∧");
    Wire(r[0] + "∧", r[3] + "∧");
    Wire(r[0] + "∨", r[1] + "∧");
    Wire(r[1] + "∧", r[2] + "∧");
    Wire(r[2] + "∨", r[3] + "∨");
    Wire(r[3] + "∨", r[4] + "∧");
    Wire(r[1] + "∨", r[4] + "∨");
}

// Source, switch, rheostat, lamp, ammeter and a voltmeter across the lamp.
inline void Classroom5() {
    Source();
    Add("开关1", kKindSwitch, 0, 1);
    Add("变阻器1", kKindRheostat, 20, 40);
    Add("电灯1", kKindLamp, 12, 0, 6);
    Add("电流表1", kKindAmmeter, 0.1);
    Add("电压表1", kKindVoltmeter, 3000);
    Wire("电源1∧", "开关1∧");
    Wire("开关1∨", "变阻器1左∧");
    Wire("变阻器1左∨", "电流表1∧");
    Wire("电流表1∨", "电灯1∧");
    Wire("电灯1∨", "电源1∨");
    Wire("电压表1∧", "电灯1∧");
    Wire("电压表1∨", "电灯1∨");
}

// Groups of two parallel lamps in series, with an ammeter each; ends with a bridge.
inline void Classroom(int elements) {
    Source(12, 0.5);
    std::string last = "电源1∧";
    int n = 0;
    auto name = [&](const char* word) { return std::string(word) + std::to_string(++n); };
    while (n + 8 < elements) {
        std::string a = name("电灯"), b = name("电灯"), m = name("电流表");
        Add(a, kKindLamp, 12, 0, 6);
        Add(b, kKindLamp, 12, 0, 6);
        Add(m, kKindAmmeter, 0.1);
        Wire(last, a + "∧");
        Wire(a + "∧", b + "∧");
        Wire(a + "∨", b + "∨");
        Wire(b + "∨", m + "∧");
        last = m + "∨";
    }
    std::string r[5];
    for (auto& x : r) {
        x = name("电阻");
        Add(x, kKindResistor, 5 + n);
    }
    WireBridge(last, r);
    Wire(r[4] + "∨", "电源1∨");
}

// A ladder: series element and shunt element per rung, shunts to the return rail.
inline void Ladder(int elements) {
    Source(12, 0.5);
    std::string node = "电源1∧";
    for (int k = 1; k + 1 <= elements; k += 2) {
        std::string s = "电阻" + std::to_string(k), p = "电阻" + std::to_string(k + 1);
        Add(s, kKindResistor, 1 + k % 7);
        Add(p, kKindResistor, 10 + k % 13);
        Wire(node, s + "∧");
        Wire(s + "∨", p + "∧");
        Wire(p + "∨", "电源1∨");
        node = s + "∨";
    }
}

// Bridges in series, each followed by a link resistor (six elements a section): the
// bridge pattern needs outer nodes of three terminals, so bridges joined end to end
// directly are beyond the method.
inline void BridgeChain(int elements) {
    Source(12, 0.5);
    std::string a = "电源1∧";
    int n = 0;
    while (n + 6 <= elements) {
        std::string r[5];
        for (auto& x : r) {
            x = "电阻" + std::to_string(++n);
            Add(x, kKindResistor, 2 + n % 9);
        }
        WireBridge(a, r);
        std::string link = "电阻" + std::to_string(++n);
        Add(link, kKindResistor, 1);
        Wire(r[4] + "∨", link + "∧");
        a = link + "∨";
    }
    Wire(a, "电源1∨");
}

// Thirty resistors between eight nodes, every node of four or more terminals: nothing
// reduces, and the solve ends with the over-capacity message.
inline void OverCapacity() {
    Source(12, 0.5);
    SeedRandom(7);
    std::string first[8];
    auto join = [&](int node, const std::string& t) {
        if (first[node].empty()) first[node] = t; else Wire(first[node], t);
    };
    join(0, "电源1∧");
    join(1, "电源1∨");
    int n = 0;
    for (int k = 0; k < 30; ++k) {
        int a = k % 8, b = (k * 3 + 1 + k / 8) % 8;
        if (a == b) b = (b + 1) % 8;
        std::string x = "电阻" + std::to_string(++n);
        Add(x, kKindResistor, 1 + k);
        join(a, x + "∧");
        join(b, x + "∨");
    }
}


inline void Prepare(int which, int size) {
    switch (which) {
        case 0: size == 5 ? Classroom5() : Classroom(size); break;
        case 1: Ladder(size); break;
        case 2: BridgeChain(size); break;
        default: OverCapacity(); break;
    }
}

}  // namespace bench_circuits
