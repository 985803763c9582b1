// Controls by their layout names. Program code reads and writes the state of windows'
// controls through these calls with the names the layouts give ("提示编辑框",
// "单选框_电源"); names are GBK texts like every text of the program.
//
// Every write is kept in a state table as well, so the logic runs headless: with no window
// registered (tests of pure logic) the table is what later reads return. With a window
// registered, writes go to its widget and reads come from the widget.
#pragma once

#include <string>

class QWidget;
class QObject;
class QCursor;

// Windows register their root widget when created and unregister it when destroyed;
// names are looked up in every registered window, newest first.
void RegisterControlRoot(QWidget* root);
void UnregisterControlRoot(QWidget* root);
// Finds a registered control (widget, or a timer or action by object name); nullptr if none.
QObject* FindControl(const char* name);
// Forget the headless state table (tests call it between cases).
void ResetControlTable();

void SetControlText(const char* name, const std::string& text);
std::string GetControlText(const char* name);
void SetControlEnabled(const char* name, bool enabled);
bool IsControlEnabled(const char* name);
void SetControlChecked(const char* name, bool checked);
bool IsControlChecked(const char* name);
void SetControlVisible(const char* name, bool visible);
// Text colour of an edit or label (Windows colour value).
void SetControlTextColour(const char* name, int winColour);
int GetControlTextColour(const char* name);
// Picture of a picture box (handle of the picture store, 0 none). A picture box with the
// property below set true is a Tab stop while it shows a picture, and no stop while empty.
inline constexpr const char* kTabStopWhileShownProperty = "tabStopWhileShown";
void SetControlPicture(const char* name, int picture);
int GetControlPicture(const char* name);
// Mouse pointer of a control: kPointerDefault, kPointerCross, ... or a custom cursor
// registered under that number by the main window.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerArrow = 2;
inline constexpr int kPointerCross = 3;
inline constexpr int kPointerHand = 4;
inline constexpr int kPointerSizeAll = 5;
inline constexpr int kPointerBrush = 100;
inline constexpr int kPointerEraser = 101;
// The main window registers its own cursors (brush, eraser) under their numbers.
void RegisterCustomPointer(int pointer, const QCursor& cursor);
void SetControlPointer(const char* name, int pointer);
int GetControlPointer(const char* name);
// The wait pointer over every window of the program while on (the application's override
// pointer; without an application nothing shows). Switching it on twice shows it once.
void SetWaitPointer(bool on);
void SetControlFocus(const char* name);
// Timer period in milliseconds; 0 stops the timer.
void SetTimerPeriod(const char* name, int milliseconds);
int GetTimerPeriod(const char* name);
// Menu item tick.
void SetMenuTicked(const char* name, bool ticked);
bool IsMenuTicked(const char* name);
