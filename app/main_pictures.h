// The pictures of the main window and of the experiment canvas, carried in the resources
// (resources/main.qrc), and the tables that map them to the model's picture slots.
#pragma once

#include <QImage>
#include <QString>

// Resource path of component picture slot 1..31, of selector picture 1..20 and of
// zero-adjuster picture 1..10.
QString ComponentPicturePath(int slot);
QString SelectorPicturePath(int position);
QString ZeroKnobPicturePath(int index);

// Fills gComponentPictures (31 slots), gMultimeterSelectorPictures (20) and
// gMultimeterZeroKnobPictures (10) from the resources, in the order of the first
// activation; a slot already loaded keeps its picture.
void LoadComponentPictures();

// Toolbar picture strip, pictures 0..7.
QImage ToolbarPicture(int index);
// The colour bar of the settings box (130 x 24).
QImage ColourBarPicture();
// The picture of a tool button (71 x 23) by the button's layout name; null when unknown.
QImage ToolButtonPicture(const char* buttonName);
// Registers the paint brush and the eraser as the pointers kPointerBrush, kPointerEraser.
void RegisterToolCursors();
