// Random experiments at the size limit (1 000 components, 2 000 wires), built into the
// model globals from a seed: the solve benchmark times them and the solver tests compare
// kept and fresh solves on them. Rheostats, switches, lamps, resistors, meters of every
// kind, motors and resistance boxes are joined into series, parallel and bridge groups,
// potentiometers and meshes, with parts hanging by one end, islands without the source,
// parts left unwired and wires doubled within a node.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/model.h"
#include "platform/random.h"
#include "platform/text.h"

namespace limit_experiments {

struct Shape {
    int components = kMaxComponents;  // the source and the multimeter included
    int wires = kMaxWires;            // at most; doubled wires fill up to it
    int rheostats = 260;
    int switches = 140;
    int lamps = 180;
    int meters = 110;  // ammeters, voltmeters, galvanometers, a third of them ideal
    int motors = 20;
    int boxes = 20;    // resistance boxes, a few at zero; the rest are resistors
    // Elements joined between two nodes picked at random once the groups stand: each one
    // makes a mesh that series, parallel and bridge steps may no longer reduce.
    int meshes = -1;  // -1: none for two seeds in three, else one to three
    int lampDamageMode = -1;  // -1: either, as the seed falls
};

// The same mix for an experiment of that many components (twice as many wires).
inline Shape Scaled(int components) {
    Shape s;
    auto part = [&](int whole) { return whole * components / kMaxComponents; };
    s.components = components;
    s.wires = 2 * components;
    s.rheostats = part(s.rheostats), s.switches = part(s.switches), s.lamps = part(s.lamps);
    s.meters = part(s.meters), s.motors = part(s.motors), s.boxes = part(s.boxes);
    return s;
}

namespace detail {
inline int Pick(int lo, int hi) { return RandomInteger(lo, hi); }
inline bool Chance(int percent) { return RandomInteger(1, 100) <= percent; }

class Builder {
public:
    explicit Builder(const Shape& shape) : shape_(shape) {}

    void Build() {
        InitGlobals();
        gLampDamageMode = shape_.lampDamageMode >= 0 ? shape_.lampDamageMode : Pick(0, 1);
        AddSource();
        MakeParts();
        gWires.Clear();
        nodes_.assign(2, {});
        nodes_[0].push_back("电源1∧");
        nodes_[1].push_back("电源1∨");
        // Most parts go into the network beside the source: groups in series, each of
        // several branches, so that one open part rarely opens the whole loop. Some parts
        // hang, some form islands, some stay on the table; voltmeters go across parts.
        const int total = static_cast<int>(parts_.size());
        const int unwired = total / 40, islands = total / 25, hanging = total / 30;
        const int meshes = shape_.meshes >= 0 ? shape_.meshes : (Chance(67) ? 0 : Pick(1, 3));
        int inLoop = total - unwired - islands - hanging - meshes;
        const int groups = std::min(Pick(3, 6), std::max(inLoop / 2, 1));
        int from = 0;
        for (int k = 0; k < groups; ++k) {
            const int to = k + 1 == groups ? 1 : NewNode();
            const int share = inLoop / (groups - k);
            Parallel(from, to, share);
            inLoop -= share;
            from = to;
        }
        for (int left = islands; left > 0;) {
            const int n = std::min(left, Pick(3, 12));
            Network(NewNode(), NewNode(), n);
            left -= n;
        }
        for (int k = 0; k < hanging && !parts_.empty(); ++k)
            Leaf(Pick(0, static_cast<int>(nodes_.size()) - 1), Chance(50) ? NewNode() : -1);
        for (int k = 0; k < meshes && !parts_.empty(); ++k) {
            const int a = Pick(0, static_cast<int>(nodes_.size()) - 1);
            int b = Pick(0, static_cast<int>(nodes_.size()) - 2);
            if (b >= a) ++b;
            Leaf(a, b);
        }
        for (const Part& v : voltmeters_) {
            if (across_.empty()) break;
            const std::pair<int, int> at = across_[static_cast<size_t>(Pick(0, static_cast<int>(across_.size()) - 1))];
            parts_.push_back(v);
            Leaf(at.first, at.second);
        }
        WireMultimeter();
        WireNodes();
    }

private:
    struct Part {
        int index;  // in gComponents
        bool rheostat;
        bool link;  // joins its two ends: a closed switch, an ideal ammeter, a box at zero
    };

    const Shape& shape_;
    std::vector<Part> parts_;                      // not yet placed, in random order
    std::vector<Part> voltmeters_;                 // placed across parts at the end
    std::vector<std::pair<int, int>> across_;      // the two nodes of each part placed
    std::vector<std::vector<std::string>> nodes_;  // terminals joined at each node
    int serial_[16] = {};

    int NewNode() {
        nodes_.emplace_back();
        return static_cast<int>(nodes_.size()) - 1;
    }

    void Put(int node, const std::string& terminal) {
        if (node >= 0) nodes_[static_cast<size_t>(node)].push_back(terminal);
    }

    ComponentRecord& Add(const char* kind, const char* word, int slot) {
        ComponentRecord c;
        c.kind = kind;
        c.name = std::string(word) + std::to_string(++serial_[slot]);
        gKindSerials[slot] = serial_[slot];
        gComponents.Append(c);
        return gComponents.Last();
    }

    void AddSource() {
        ComponentRecord& s = Add(kKindSource, "电源", 1);
        s.name = kSourceName;
        s.state = Pick(1, 8);  // cells
        s.voltage = s.state * 3.0;
        s.resistance = Pick(0, 4) * 0.25;
        gSourceEmf = s.voltage;
        gSourceInternalResistance = s.resistance;
    }

    void MakeParts() {
        const Shape& s = shape_;
        std::vector<int> kinds;
        auto some = [&](int kind, int count) { kinds.insert(kinds.end(), static_cast<size_t>(std::max(count, 0)), kind); };
        const int fixed = s.rheostats + s.switches + s.lamps + s.meters + s.motors + s.boxes;
        some(0, s.rheostats), some(1, s.switches), some(2, s.lamps), some(3, s.meters);
        some(4, s.motors), some(5, s.boxes), some(6, s.components - 2 - fixed);
        for (size_t k = kinds.size(); k > 1; --k) std::swap(kinds[k - 1], kinds[static_cast<size_t>(Pick(0, static_cast<int>(k) - 1))]);
        static const double kRated[] = {0.5, 1.5, 2.5, 3.8, 6.0};
        for (int kind : kinds) {
            switch (kind) {
                case 0: {
                    ComponentRecord& c = Add(kKindRheostat, "变阻器", 5);
                    c.resistance = Pick(1, 20) * 5.0;
                    // A third of the sliders at an end, where the slider joins a coil end.
                    c.state = Chance(33) ? (Chance(50) ? 0 : 100) : Pick(1, 99);
                    break;
                }
                case 1: Add(kKindSwitch, "开关", 2).state = Chance(85) ? 1 : 0; break;
                case 2: {
                    ComponentRecord& c = Add(kKindLamp, "电灯", 3);
                    c.ratedVoltage = kRated[Pick(0, 4)];
                    c.resistance = c.ratedVoltage * Pick(1, 6);
                    c.state = Chance(5) ? 4 : 0;  // burnt out before
                    break;
                }
                case 3: AddMeter(); break;
                case 4: {
                    ComponentRecord& c = Add(kKindMotor, "电动机", 6);
                    c.resistance = Pick(2, 30);
                    c.ratedVoltage = 6.0;
                    gMotors.Append({c.name, 0, 0, 0, 1, 0, 0});
                    break;
                }
                case 5: Add(kKindResistanceBox, "电阻箱", 10).resistance = Chance(20) ? 0.0 : Pick(1, 9999) / 10.0; break;
                default: Add(kKindResistor, "电阻", 4).resistance = Pick(1, 500) / (Chance(30) ? 10.0 : 1.0); break;
            }
            const ComponentRecord& c = gComponents.Last();
            const bool link = (TextIs(c.kind, kKindSwitch) && c.state == 1) ||
                              StartsWith(c.name, "理想电流") ||
                              (TextIs(c.kind, kKindResistanceBox) && c.resistance == 0.0);
            const bool voltmeter = TextIs(c.kind, kKindVoltmeter) || TextIs(c.kind, kKindDualVoltmeter);
            (voltmeter ? voltmeters_ : parts_).push_back({gComponents.Size(), kind == 0, link});
        }
        ComponentRecord& m = Add(kKindMultimeter, "多用表", 11);
        m.name = kMultimeterName;
        m.state = Pick(1, 20);
        m.option = Pick(1, 10);
        gMultimeterIndex = gComponents.Size();
    }

    void AddMeter() {
        const bool ideal = Chance(33);
        switch (Pick(0, 4)) {
            case 0:
            case 1: {
                ComponentRecord& c = Add(Chance(50) ? kKindAmmeter : kKindDualAmmeter, ideal ? "理想电流表" : "电流表", 7);
                c.resistance = ideal ? 0.0 : Pick(1, 50) / 100.0;
                c.ratedCurrent = 3.0;
                break;
            }
            case 2:
            case 3: {
                ComponentRecord& c = Add(Chance(50) ? kKindVoltmeter : kKindDualVoltmeter, ideal ? "理想电压表" : "电压表", 8);
                c.resistance = ideal ? 0.0 : Pick(1, 30) * 1000.0;
                c.ratedVoltage = 15.0;
                break;
            }
            default: {
                ComponentRecord& c = Add(kKindGalvanometer, ideal ? "理想电流计" : "电流计", 9);
                c.resistance = ideal ? 0.0 : Pick(10, 100);
                c.ratedCurrent = 0.001;
            }
        }
    }

    // The next part between nodes a and b (b -1: its second end unwired). A rheostat is
    // wired by both coil ends, or by one end and the slider with the rest hanging.
    void Leaf(int a, int b, bool branch = false) {
        if (parts_.empty()) return;
        // A branch of its own beside others is no link, which would short them.
        for (size_t k = parts_.size(); branch && k-- > 0;)
            if (!parts_[k].link) {
                std::swap(parts_[k], parts_.back());
                break;
            }
        const Part p = parts_.back();
        if (a >= 0 && b >= 0) across_.push_back({a, b});
        parts_.pop_back();
        const std::string& n = gComponents[p.index].name;
        if (Chance(50)) std::swap(a, b);
        if (!p.rheostat) {
            Put(a, n + "∧");
            Put(b, n + "∨");
            return;
        }
        switch (Pick(0, 3)) {
            case 0: Put(a, n + "左∧"), Put(b, n + "左∨"); break;
            case 1: Put(a, n + "左∨"), Put(b, n + "右∨"); break;
            default: Put(a, n + "左∧"), Put(b, n + "右∨"); break;
        }
    }

    // A network of count parts between nodes a and b. Inner: a and b are joints of a
    // chain that nothing else meets.
    void Network(int a, int b, int count, bool branch = false, bool inner = false) {
        if (count <= 0 || parts_.empty()) return;
        if (count == 1) {
            Leaf(a, b, branch);
            return;
        }
        const int roll = Pick(1, 100);
        // A bridge of five groups inside a chain: its outer nodes must hold three terminals
        // each for the bridge step to find it.
        if (count >= 5 && roll <= 6 && inner) {
            const int p = NewNode(), q = NewNode();
            int shares[5];
            Split(count, 5, shares);
            Network(a, p, shares[0]);
            Network(p, b, shares[1]);
            Network(p, q, shares[2]);
            Network(a, q, shares[3]);
            Network(q, b, shares[4]);
            return;
        }
        if (roll <= 16 && parts_.back().rheostat) {  // a potentiometer: the slider feeds a group
            const Part r = parts_.back();
            parts_.pop_back();
            const std::string& n = gComponents[r.index].name;
            const int slider = NewNode();
            Put(a, n + "左∧");
            Put(b, n + "右∨");
            Put(slider, n + "左∨");
            Network(slider, Chance(50) ? a : b, count - 1);
            return;
        }
        if (roll > 60) {
            Parallel(a, b, count);
            return;
        }
        const int groups = std::min(count, Pick(2, 5));
        int shares[5];
        Split(count, groups, shares);
        int from = a;
        for (int k = 0; k < groups; ++k) {
            const int to = k + 1 == groups ? b : NewNode();
            Network(from, to, shares[k], false, k > 0 && k + 1 < groups);
            from = to;
        }
    }

    void Parallel(int a, int b, int count) {
        const int groups = std::min(count, Pick(2, 5));
        int shares[5];
        Split(count, groups, shares);
        for (int k = 0; k < groups; ++k) Network(a, b, shares[k], true);
    }

    // count split into groups shares of at least one each.
    static void Split(int count, int groups, int* shares) {
        for (int k = 0; k < groups; ++k) shares[k] = 1;
        for (int left = count - groups; left > 0; --left) ++shares[Pick(0, groups - 1)];
    }

    void WireMultimeter() {
        if (nodes_.size() < 2) return;
        const int a = Pick(0, static_cast<int>(nodes_.size()) - 1);
        int b = Pick(0, static_cast<int>(nodes_.size()) - 2);
        if (b >= a) ++b;
        if (Chance(80)) Put(a, "多用表1∧");
        if (Chance(80)) Put(b, "多用表1∨");
    }

    // Each node's terminals joined by a tree of wires in random order; wires doubled
    // within a node fill up to the limit.
    void WireNodes() {
        std::vector<WireRecord> wires;
        std::vector<const std::vector<std::string>*> joined;
        for (std::vector<std::string>& n : nodes_) {
            for (size_t k = n.size(); k > 1; --k) std::swap(n[k - 1], n[static_cast<size_t>(Pick(0, static_cast<int>(k) - 1))]);
            for (size_t k = 1; k < n.size(); ++k)
                wires.push_back({n[static_cast<size_t>(Pick(0, static_cast<int>(k) - 1))], n[k], "", 0});
            if (n.size() >= 2) joined.push_back(&n);
        }
        while (static_cast<int>(wires.size()) > shape_.wires) wires.pop_back();
        while (static_cast<int>(wires.size()) < shape_.wires && !joined.empty()) {
            const std::vector<std::string>& n = *joined[static_cast<size_t>(Pick(0, static_cast<int>(joined.size()) - 1))];
            const int x = Pick(0, static_cast<int>(n.size()) - 1);
            int y = Pick(0, static_cast<int>(n.size()) - 2);
            if (y >= x) ++y;
            wires.push_back({n[static_cast<size_t>(x)], n[static_cast<size_t>(y)], "", 0});
        }
        for (size_t k = wires.size(); k > 1; --k) std::swap(wires[k - 1], wires[static_cast<size_t>(Pick(0, static_cast<int>(k) - 1))]);
        for (WireRecord& w : wires) {
            if (Chance(50)) std::swap(w.endA, w.endB);
            gWires.Append(std::move(w));
        }
    }
};
}  // namespace detail

// Builds the experiment of this seed into the model globals (InitGlobals first).
inline void Generate(uint64_t seed, const Shape& shape = {}) {
    SeedRandom(seed);
    detail::Builder(shape).Build();
}

}  // namespace limit_experiments
