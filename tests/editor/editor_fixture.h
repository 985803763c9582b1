// Small circuits for the canvas-editing tests, built straight into the model.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/model.h"
#include "app/services.h"
#include "editor/editor.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

namespace editor_test {

// A component record as placement would leave it, at (left, top).
inline ComponentRecord Part(const std::string& kind, const std::string& name, int left, int top,
                            int state = 0) {
    // Only kind, name, position and state are set. Every other field keeps its ComponentRecord
    // default.
    ComponentRecord c;
    c.kind = kind;
    c.name = name;
    c.left = left;
    c.top = top;
    c.state = state;
    return c;
}

// Appends the record together with the side effects placement has: a multimeter sets
// gMultimeterIndex and serial 11, a source sets serial 1, and a motor also gets a MotorRecord at
// frame 1. Returns the record's 1-based index, which is the new size.
inline int Add(const ComponentRecord& c) {
    gComponents.Append(c);
    if (c.kind == kKindMultimeter) {
        // gMultimeterIndex is the 1-based index of the most recently added multimeter.
        gMultimeterIndex = gComponents.Size();
        gKindSerials[11] = 1;
    }
    if (c.kind == kKindSource) gKindSerials[1] = 1;
    if (c.kind == kKindMotor) {
        MotorRecord m;
        m.name = c.name;
        m.left = c.left;
        m.top = c.top;
        m.frame = 1;
        gMotors.Append(m);
    }
    return gComponents.Size();
}

// A multimeter with its probes at rest below its body.
inline ComponentRecord Multimeter(int left, int top) {
    // The probe tips rest 348 below the top, at left − 1 and left + 77. For example,
    // Multimeter(300, 0) puts them at (299, 348) and (377, 348).
    ComponentRecord m = Part(kKindMultimeter, kMultimeterName, left, top, 1);
    m.option = 1;
    m.voltage = 225.0;
    m.resistance = 90.0;
    m.plusProbeX = left - 1;
    m.plusProbeY = top + 348;
    m.minusProbeX = left + 77;
    m.minusProbeY = top + 348;
    m.measuredResistance = 91929394959.0;
    return m;
}

inline void Wire(const std::string& a, const std::string& b, const std::string& path,
                 int colour = 0) {
    gWires.Append(WireRecord{a, b, path, colour});
}
inline void Loose(const std::string& a, const std::string& b, const std::string& path,
                  int colour = 0) {
    gLooseWires.Append(WireRecord{a, b, path, colour});
}

// These call the canvas handlers directly with a zero flag argument, so no widget or event takes
// part.
inline void Press(int x, int y) { OnDisplayCanvasLeftDown(x, y, 0); }
inline void Move(int x, int y) { OnDisplayCanvasMouseMove(x, y, 0); }
inline void Release(int x, int y) { OnDisplayCanvasLeftUp(x, y, 0); }

// The three canvases of the experiment area at their designed size, white.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // All three canvases are created at 534 by 432 and cleared before each test.
        for (const char* name : {"元件画板", "导线画板", "显示画板"}) {
            Canvas& c = NamedCanvas(name);
            CanvasCreate(c, 534, 432);
            CanvasClear(c);
        }
        InstallDialogScript(&dialogs);
    }
    void TearDown() override { InstallDialogScript(nullptr); }
    DialogScript dialogs;
};

}  // namespace editor_test
