/*
 * Maps the program's picture slots and tool button layout names to resource paths of the form
 * ":/main/pictures/<name>.png", and loads them through LoadPicture into the global slot arrays.
 * The component, selector and zero-knob tables are indexed from 1, and a slot left at 0 counts as
 * not loaded. Toolbar pictures are cut out of one strip. The two tool cursors are registered under
 * the pointer ids that the controls layer uses.
 */
#include "app/main_pictures.h"

#include <QCursor>
#include <QPixmap>
#include <cstring>

#include "app/model.h"
#include "platform/controls.h"
#include "platform/pictures.h"

namespace {

// Component picture slots, in the order of the model's slot table.
constexpr const char* kComponentPictureFiles[31] = {
    "source_plus_left",   // 1  general DC source, positive terminal on the left
    "source_plus_right",  // 2  general DC source, positive terminal on the right
    "switch_open",        // 3
    "switch_closed",      // 4
    "lamp_dark",          // 5
    "lamp_red",           // 6  filament glowing red
    "lamp_dim",           // 7
    "lamp_bright",        // 8
    "lamp_damaged",       // 9
    "resistor",           // 10
    "rheostat_body",      // 11
    "rheostat_slider",    // 12
    "motor_1",            // 13 motor frames 1..4
    "motor_2",            // 14
    "motor_3",            // 15
    "motor_4",            // 16
    "galvanometer",       // 17
    "ammeter_single",     // 18
    "voltmeter_single",   // 19
    "ammeter_dual",       // 20
    "voltmeter_dual",     // 21
    "cells_1_plus_left",  // 22 dry cells, positive end on the left
    "cells_2_plus_left",  // 23
    "cells_3_plus_left",  // 24
    "cells_4_plus_left",  // 25
    "cells_1_plus_right", // 26 dry cells, positive end on the right
    "cells_2_plus_right", // 27
    "cells_3_plus_right", // 28
    "cells_4_plus_right", // 29
    "resistance_box",     // 30
    "multimeter",         // 31
};

// One row per tool radio button: its layout name and the file stem of its picture.
struct ToolPictureRow {
    const char* button;
    const char* file;
};
constexpr ToolPictureRow kToolPictures[] = {
    {"单选框_选择", "tool_select"},      {"单选框_删除", "tool_delete"},
    {"单选框_导线", "tool_wire"},        {"单选框_电源", "tool_source"},
    {"单选框_开关", "tool_switch"},      {"单选框_电灯", "tool_lamp"},
    {"单选框_电阻", "tool_resistor"},    {"单选框_电阻箱", "tool_resistance_box"},
    {"单选框_变阻器", "tool_rheostat"},  {"单选框_电动机", "tool_motor"},
    {"单选框_电流计", "tool_galvanometer"}, {"单选框_电流表", "tool_ammeter"},
    {"单选框_电压表", "tool_voltmeter"}, {"单选框_多用表", "tool_multimeter"},
};

// For example, "motor_1" gives ":/main/pictures/motor_1.png".
QString PicturePath(const QString& file) { return QStringLiteral(":/main/pictures/") + file + ".png"; }

// The handle that LoadComponentPictures stores; 0 is taken as not loaded, so a failed load is
// tried again on the next call.
int Load(const QString& path) { return LoadPicture(path); }

}  // namespace

// Slots outside 1..31 give an empty path. Slot 13 reads entry 12, "motor_1".
QString ComponentPicturePath(int slot) {
    if (slot < 1 || slot > 31) return {};
    return PicturePath(QString::fromLatin1(kComponentPictureFiles[slot - 1]));
}

// Two digits, zero-padded, with no range check: position 7 gives "selector_07".
QString SelectorPicturePath(int position) {
    return PicturePath(QStringLiteral("selector_%1").arg(position, 2, 10, QChar('0')));
}

QString ZeroKnobPicturePath(int index) {
    return PicturePath(QStringLiteral("zero_knob_%1").arg(index, 2, 10, QChar('0')));
}

// A single pass over 1..31 also covers the 20 selector pictures and the 10 zero-knob pictures.
// Only slots still holding 0 are loaded, so a second call loads only what failed before.
void LoadComponentPictures() {
    for (int i = 1; i <= 31; i++) {
        if (gComponentPictures[i] == 0) gComponentPictures[i] = Load(ComponentPicturePath(i));
        if (i <= 20 && gMultimeterSelectorPictures[i] == 0)
            gMultimeterSelectorPictures[i] = Load(SelectorPicturePath(i));
        if (i <= 10 && gMultimeterZeroKnobPictures[i] == 0)
            gMultimeterZeroKnobPictures[i] = Load(ZeroKnobPicturePath(i));
    }
}

// The strip is loaded once, on the first call. If it is null, every later call returns an empty
// image.
QImage ToolbarPicture(int index) {
    static const QImage strip(PicturePath(QStringLiteral("toolbar_strip")));
    if (index < 0 || index > 7 || strip.isNull()) return {};
    // The pictures are squares with side equal to the strip's height. With a height of 16, index 3
    // copies x 48..63.
    int size = strip.height();
    return strip.copy(index * size, 0, size, size);
}

QImage ColourBarPicture() { return QImage(PicturePath(QStringLiteral("colour_bar"))); }

// Linear search by exact byte comparison of the layout name; buttonName must not be null.
QImage ToolButtonPicture(const char* buttonName) {
    for (const auto& row : kToolPictures)
        if (std::strcmp(row.button, buttonName) == 0) return QImage(PicturePath(QString::fromLatin1(row.file)));
    return {};
}

void RegisterToolCursors() {
    // Hot spots: the brush's tip and the eraser's edge.
    RegisterCustomPointer(kPointerBrush, QCursor(QPixmap(QStringLiteral(":/main/cursors/brush.png")), 11, 26));
    RegisterCustomPointer(kPointerEraser, QCursor(QPixmap(QStringLiteral(":/main/cursors/eraser.png")), 6, 13));
}
