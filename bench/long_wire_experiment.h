// Experiments at the reader's limits: a source with a lamp on it feeding a ladder of 998
// resistors (1000 components), joined by 2000 wires. Their paths are long and random, 200
// vertices each spread at random over an area of the given size (at the designed canvas
// the file is about 3.6 MB, within what the open command reads), or hand-drawn, 60
// vertices a pixel or two apart from a random point; or overlapping: every wire going to
// and fro between 0,0 and the area's far corner, every wire on one and the same random
// path, or every vertex piled near a corner of the coordinate limit.
#pragma once

#include <algorithm>
#include <random>
#include <string>

#include "app/model.h"
#include "files/experiment_text.h"

namespace long_wires {

inline constexpr int kResistors = 998;
inline constexpr int kVertices = 200;

enum class Paths { kRandom, kHandDrawn, kZigzag, kSamePath, kCorners };

// The layouts by the names the file writer takes, in the order of Paths.
inline constexpr const char* kPathNames[] = {"random", "hand", "zigzag", "same", "corners"};

inline std::string Vertex(int x, int y) { return std::to_string(x) + "|" + std::to_string(y) + "┇"; }

inline std::string RandomPath(std::mt19937& random, int width, int height, int vertices) {
    std::uniform_int_distribution<int> x(0, width - 1), y(0, height - 1);
    std::string path;
    for (int v = 0; v < vertices; ++v) {
        const int px = x(random);
        path += Vertex(px, y(random));
    }
    return path;
}

inline std::string HandDrawnPath(std::mt19937& random, int width, int height) {
    std::uniform_int_distribution<int> x(0, width - 1), y(0, height - 1), step(-1, 3);
    int px = x(random), py = y(random);
    std::string path;
    for (int v = 0; v < 60; ++v) {
        path += Vertex(px, py);
        px = std::clamp(px + step(random), 0, width - 1);
        py = std::clamp(py + step(random), 0, height - 1);
    }
    return path;
}

inline std::string ZigzagPath(int width, int height, int vertices) {
    std::string path;
    for (int v = 0; v < vertices; ++v) path += v % 2 ? Vertex(width, height) : Vertex(0, 0);
    return path;
}

// Each vertex at a corner of the coordinate limit chosen at random, up to 15 pixels in.
inline std::string CornersPath(std::mt19937& random, int vertices) {
    std::uniform_int_distribution<int> corner(0, 3), in(0, 15);
    std::string path;
    for (int v = 0; v < vertices; ++v) {
        const int k = corner(random);
        const int x = k & 1 ? kCoordinateLimit - in(random) : -kCoordinateLimit + in(random);
        const int y = k & 2 ? kCoordinateLimit - in(random) : -kCoordinateLimit + in(random);
        path += Vertex(x, y);
    }
    return path;
}

// The experiment's text (SerializeExperimentText), the same for the same arguments.
inline std::string ExperimentText(int width, int height, unsigned seed = 1, Paths paths = Paths::kRandom,
                                  int vertices = kVertices) {
    List<ComponentRecord> components;
    List<WireRecord> wires, loose;
    components.Append(NewComponentRecord(kKindSource, "电源1", 10, 20));
    components.Append(NewComponentRecord(kKindLamp, "电灯1", 120, 20));
    for (int k = 1; k <= kResistors; ++k)
        components.Append(NewComponentRecord(kKindResistor, "电阻" + std::to_string(k),
                                       (k * 37) % std::max(1, width - 119),
                                       40 + (k * 23) % std::max(1, height - 64)));
    // Odd resistors in series along the ladder, each even one a rung from the node after
    // the odd one before it back to the source; the wires beyond the ladder's own join
    // terminals that are one node already.
    auto r = [](int k) { return "电阻" + std::to_string(k); };
    std::mt19937 random(seed);
    const std::string same = paths == Paths::kSamePath ? RandomPath(random, width, height, vertices) : "";
    const int colours[] = {0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x808080};
    int n = 0;
    auto path = [&] {
        switch (paths) {
            case Paths::kRandom: return RandomPath(random, width, height, vertices);
            case Paths::kHandDrawn: return HandDrawnPath(random, width, height);
            case Paths::kZigzag: return ZigzagPath(width, height, vertices);
            case Paths::kSamePath: return same;
            case Paths::kCorners: return CornersPath(random, vertices);
        }
        return std::string();
    };
    auto wire = [&](const std::string& a, const std::string& b) { wires.Append({a, b, path(), colours[n++ % 5]}); };
    wire("电源1∧", "电灯1∧");
    wire("电灯1∨", r(1) + "∧");
    for (int k = 1; k <= kResistors / 2; ++k) {
        if (k < kResistors / 2) wire(r(2 * k - 1) + "∨", r(2 * k + 1) + "∧");
        wire(r(2 * k - 1) + "∨", r(2 * k) + "∧");
        wire(r(2 * k) + "∨", "电源1∨");
        if (k < kResistors / 2) wire(r(2 * k) + "∧", r(2 * k + 1) + "∧");
    }
    for (int k = 1; wires.Size() < kMaxWires; ++k) wire(r(2 * k) + "∨", r(2 * k + 2) + "∨");
    return SerializeExperimentText(components, wires, loose);
}

}  // namespace long_wires
