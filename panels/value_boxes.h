// The handlers of the settings panel's value boxes (the hidden-value switch's double click,
// OnUnknownValueBoxDoubleClick, is one of the entry points of app/services.h).
#pragma once

void OnVoltageEditBoxPressed();
void OnResistanceEditBoxPressed();
void OnRatedVoltageEditBoxPressed();
void OnRatedCurrentEditBoxPressed();
void OnContactEditBoxReleased();
void OnNameEditBoxFocused();
void OnCategoryEditGotFocus();
