// The modeless instrument windows: resistance box, multimeter and enlarged dial. Each
// has its open flag (set by its created handler, cleared by its destroyed handler, which
// runs when the window closes by any means); the toolkit deletes the window afterwards.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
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

// Client sizes of the instrument windows: their faces and status bars, nothing more (the
// designed outer sizes held a frame that the toolkit does not count).
// The multimeter's status bar is never written to: the window is its face alone, without
// the empty band the bar would leave under it.
inline constexpr int kMultimeterClientWidth = 420;
inline constexpr int kMultimeterClientHeight = 612;
inline constexpr int kDialClientWidth = 4 + 451 + 4;
inline constexpr int kDialClientHeight = 4 + 232 + 4;
inline constexpr int kResBoxClientWidth = 500;
inline constexpr int kResBoxClientHeight = 361;      // the status bar's bottom

// ---- Shared ----
// The main window (the one that holds "显示画板"), or nullptr when none exists.
QWidget* MainWindow();
// What the instrument windows are placed by: the main window's frame on the screen and the
// experiment canvas within the main window; false when there is no main window.
bool MainWindowPlaces(QRect* mainFrame, QRect* canvas);
// A new instrument window, hidden: a window of the main window, which the window manager
// keeps above the main window and minimises with it; modeless, its title bar asking for a
// close button only.
QWidget* NewInstrumentWindow();
// Makes `window` run `destroyed` once when it closes by any means (its close box, or a
// close from the program), then lets the toolkit delete it later.
void WatchWindowClose(QWidget* window, std::function<void()> destroyed);
// Where a window's frame (title bar and borders included) goes, given the frame's size.
using FramePlacement = std::function<QPoint(const QSize& frame)>;
// Puts the frame of `window` where `placement` says and shows the window. The frame is
// known only once the window manager has framed the shown window: until then the toolkit
// asks for the frame's position with the client size standing in for the frame, and the
// placement runs again with the real frame when the window is first exposed.
void PlaceWindowFrame(QWidget* window, FramePlacement placement);
// Clamps a window position so that its left and top are not negative.
void ClampToScreenOrigin(int* left, int* top);
// Clamps the position of a frame of the given size so that the whole frame lies on the
// screen that holds the point (as far as the screen is large enough), then at least its
// top-left.
void ClampFrameToScreen(const QSize& frame, int* left, int* top);
