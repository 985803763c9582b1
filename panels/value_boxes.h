// The handlers of the settings panel's value boxes and of the hidden-value switch.
#pragma once

void OnVoltageEditBoxPressed();
void OnResistanceEditBoxPressed();
void OnRatedVoltageEditBoxPressed();
void OnRatedCurrentEditBoxPressed();
void OnContactEditBoxReleased();
void OnUnknownValueBoxDoubleClick();
void OnNameEditBoxFocused();
void OnCategoryEditGotFocus();
