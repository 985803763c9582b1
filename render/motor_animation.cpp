#include "render/motor_animation.h"

#include "app/services.h"
#include "platform/canvas.h"
#include "render/meter_pictures.h"

std::vector<int> AdvanceMotorFrames(List<MotorRecord>& motors) {
    std::vector<int> moved;
    for (int i = 1; i <= motors.Size(); ++i) {
        MotorRecord& m = motors[i];
        if (m.period < 1) continue;
        m.tick = static_cast<int16_t>(m.tick + 1);
        if (m.tick != m.period) continue;
        m.tick = 0;
        if (m.clockwise == 1) {
            m.frame = static_cast<int16_t>(m.frame + 1);
            if (m.frame > 4) m.frame = 1;
        } else {
            m.frame = static_cast<int16_t>(m.frame - 1);
            if (m.frame < 1) m.frame = 4;
        }
        moved.push_back(i);
    }
    return moved;
}

// Handler of the motor timer's tick. It pumps no messages of its own: the toolkit's
// event loop delivers them between ticks, and a handler run inside the tick could end
// the program or reset the model under it.
void OnMotorTimer() {
    if (gSolverBusy == 1) return;
    std::vector<int> moved = AdvanceMotorFrames(gMotors);
    if (moved.empty()) return;

    Canvas& parts = NamedCanvas("元件画板");
    for (int i : moved) {
        const MotorRecord& m = gMotors[i];
        if (m.frame >= 1 && m.frame <= 4)
            CanvasDrawPicture(parts, gComponentPictures[12 + m.frame], m.left, m.top, kCopy, 165,
                              118);
    }
    const Canvas& wires = NamedCanvas("导线画板");
    CanvasCopy(parts, 0, 0, CanvasWidth(wires), CanvasHeight(wires), wires, 0, 0, kCopyAnd);
    if (gMultimeterIndex > 0) DrawMultimeter();
    Canvas& display = NamedCanvas("显示画板");
    CanvasCopy(display, 0, 0, CanvasWidth(parts), CanvasHeight(parts), parts, 0, 0, kCopy);
}
