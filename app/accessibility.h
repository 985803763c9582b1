// What assistive software (screen readers, automation) sees of the program's own widgets:
// the tool buttons as whole radio buttons whose action chooses the tool; the colour bar with
// a name and one named, pressable swatch per colour; the program's secondary windows as
// windows named by their captions; and nothing of the widgets that only serve its workings
// (the focus box, the canvases behind the experiment canvas, the toolbar's separators).
#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

// Installs the interfaces with the toolkit's accessibility (once; later calls do nothing).
void InstallAccessibleInterfaces();

// One colour of the colour bar: where it lies on the bar and what it is called.
struct ColourSwatch {
    QRect rect;  // in the bar's pixels
    QRgb colour;
    QString name;
};
// The named colours found on the bar's picture, left to right and top to bottom.
std::vector<ColourSwatch> ColourBarSwatches();
