// Hit tests of the experiment canvas: terminal boxes with their snap points, the
// whole-component picture boxes, the multimeter probes and the closeness of points.
// Pure functions of the model; no toolkit header.
#pragma once

#include <string>

#include "app/model.h"

// Which of a dual meter's two positive boxes a terminal hit lies in.
inline constexpr int kNoRangeBox = 0;
inline constexpr int kSmallRangeBox = 1;  // 0.6 A / 3 V
inline constexpr int kLargeRangeBox = 2;  // 3 A / 15 V

struct TerminalHit {
    bool found = false;
    int component = 0;     // index into gComponents
    std::string terminal;  // TerminalText
    int snapX = 0, snapY = 0;
    int rangeBox = kNoRangeBox;
};

// The terminal box of one component that contains (x, y), in the table's order; the
// component index of the result is left 0.
TerminalHit FindTerminalOfComponent(const ComponentRecord& c, int x, int y);
// The first terminal box of gComponents (lowest index first) that contains (x, y).
TerminalHit FindTerminalAt(int x, int y);

// Which caller asks: the select tool's meter box is 160 high, the others' 165.
enum class PictureBoxUse { kSelect, kDeleteOrDoubleClick };
// Width and height of the component's picture box; false for an unknown kind.
bool PictureBoxSize(const ComponentRecord& c, PictureBoxUse use, int* width, int* height);
// left <= x <= left + width and top <= y <= top + height.
bool PictureBoxContains(const ComponentRecord& c, int x, int y, PictureBoxUse use);
// The upper part of a rheostat's slider picture: left + p + 36 .. left + p + 69, top .. top + 20.
bool SliderBoxContains(const ComponentRecord& rheostat, int x, int y);

// |ax - bx| <= d and |ay - by| <= d, with the tolerance.
bool WithinDistance(int ax, int ay, int bx, int by, int d);

// 1 on the body of probe ∧, 2 on probe ∨, 0 on neither; reads only the four tip fields.
int HitTestMeterProbe(int multimeterIndex, int x, int y);
int HitTestProbeTips(const ComponentRecord& multimeter, int x, int y);

// The five terminal texts every component is tested for (only the rheostat has the last
// three).
bool IsTerminalOf(const std::string& end, const std::string& componentName);
