// The main window: creation, layout, first activation and the end of the program.
#pragma once

#include "platform/window_fit.h"

class QWidget;

// Creates the main window hidden with all its controls, registers it as a control root and
// runs its created handler and its first layout. The program shows it; tests drive it
// headless. The caller owns the window.
QWidget* CreateMainWindow();
// What the program does at start after making its application object: the font, a fresh
// model, the main window given its normal geometry (NormalMainWindowFrame on the primary
// screen) and shown maximised. The caller owns it.
QWidget* StartMainWindow();
// The main window's geometry when not maximised: the designed client size (the client
// area below a menu bar of the given height) where `area` holds it with the frame, else
// the area less the frame; the frame centred in the area.
FittedFrame NormalMainWindowFrame(const QRect& area, const QMargins& frame, int menuBarHeight);
// The main window created last (nullptr when none exists).
QWidget* MainWindowWidget();

// Window event handlers.
void OnMainWindowCreated();
void OnMainWindowSizeChanged();
void OnMainWindowFirstActivated();
bool OnMainWindowCanClose();
void OnMainWindowDestroyed();
// Menu item "退出" and toolbar button 10.
void OnExitMenu();

// The whole window's size as the layout rule sees it: the client area plus the frame and
// caption of the designed window (the designed 763 x 583 has a 755 x 529 client area).
inline constexpr int kDesignedWindowWidth = 763;
inline constexpr int kDesignedWindowHeight = 583;
inline constexpr int kDesignedClientWidth = 755;
inline constexpr int kDesignedClientHeight = 529;
