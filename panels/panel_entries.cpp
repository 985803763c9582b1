// Placeholders until the settings panel and instrument windows land.
#include "app/model.h"
#include "app/services.h"

// Records which component was asked for; no panel is shown.
void ShowComponentSettings(int index) { gSelectedComponent = index; }
void DrawEnlargedDial(const std::string&, double, double) {}
void RedrawMultimeterWindow() {}
// The flag and the dial's meter name are cleared together.
void CloseDialWindow() {
    gDialWindowOpen = 0;
    gDialMeterName.clear();
}
// The flag and the box's component name are cleared together.
void CloseResistanceBoxWindow() {
    gResistanceBoxWindowOpen = 0;
    gResistanceBoxComponent.clear();
}
void CloseMultimeterWindow() { gMultimeterWindowOpen = 0; }
void OnCanvasRightUp(int, int, int) {}
void BindSettingsPanel(QWidget*) {}
