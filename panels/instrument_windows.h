// The modeless instrument windows: resistance box, multimeter and enlarged dial. Each
// has its open flag (set by its created handler, cleared by its destroyed handler, which
// runs when the window closes by any means); the toolkit deletes the window afterwards.
#pragma once

#include <functional>
#include <string>

class QWidget;

// ---- Resistance box window ----
void LoadResistanceBoxWindow();  // created handler runs inside
void PlaceResistanceBoxWindow();
void SetResistanceBoxCaption(const std::string& caption);
void FocusResistanceBoxWindow();
void DrawResistanceBoxPanel(double resistance);
void OnResistanceBoxWindowCreated();
void OnResistanceBoxWindowDestroyed();
void OnResBoxCanvasPressed(int x, int y, int mask);
void OnResBoxCanvasReleased(int x, int y, int mask);
QWidget* ResistanceBoxWindow();

// ---- Multimeter window ----
void LoadMultimeterWindow();
void PlaceMultimeterWindow();
void FocusMultimeterWindow();
void OnMultimeterWindowCreated();
void OnMultimeterWindowDestroyed();
void DrawMultimeterWindowNeedle();
void OnMultimeterPanelPressed(int x, int y, int mask);
void OnMeterFaceCanvasMouseMove(int x, int y, int mask);
QWidget* MultimeterWindow();

// ---- Dial window ----
void LoadDialWindow();
void OnMeterDialWindowCreated();
void OnMeterDialWindowDestroyed();
QWidget* DialWindow();

// ---- Shared ----
// The main window (the one that holds "显示画板"), or nullptr when none exists.
QWidget* MainWindow();
// Makes `window` run `destroyed` once when it closes by any means (its close box, or a
// close from the program), then lets the toolkit delete it later.
void WatchWindowClose(QWidget* window, std::function<void()> destroyed);
// Clamps a window position so that its left and top are not negative.
void ClampToScreenOrigin(int* left, int* top);
