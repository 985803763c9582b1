// What assistive software (screen readers, automation) sees of the program's own widgets:
// the experiment canvas with one child per component (name, kind, reading, place), kept
// current as the experiment changes; the tool buttons as whole radio buttons whose action
// chooses the tool; the colour bar with a name and one named, pressable swatch per colour;
// the settings panel's hidden-value switch, named and pressed as it is double-clicked;
// the program's secondary windows as windows named by their captions; and nothing of the
// widgets that only serve its workings (the focus box, the canvases behind the experiment
// canvas, the toolbar's separators).
#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

class QAccessibleEvent;

// Installs the interfaces with the toolkit's accessibility (once; later calls do nothing).
void InstallAccessibleInterfaces();
// Tests receive here the change events that the experiment canvas sends to readers, as if
// a reader listened (the toolkit drops them while none is active); nullptr restores the
// toolkit's way.
void SetAccessibleEventRecorder(void (*record)(QAccessibleEvent*));

// One colour of the colour bar: where it lies on the bar and what it is called.
struct ColourSwatch {
    QRect rect;  // in the bar's pixels
    QRgb colour;
    QString name;
};
// The named colours found on the bar's picture, left to right and top to bottom.
std::vector<ColourSwatch> ColourBarSwatches();
