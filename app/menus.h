// The menu bar and the toolbar of the main window, the two settings, help and about box.
#pragma once

#include <QString>

class QDialog;
class QWidget;

void OnSaveExperimentMenu();
void OnSaveSimulationPictureMenu();
void OnDrawSchematicMenu();
void OnHideLabelsMenu();
void OnShowLabelsMenu();
void OnLampModeRealMenu();
void OnLampModeInstantMenu();
void OnHelpMenu();
void OnAboutMenu();
// index: 0-based button of "工具条1".
void OnToolbarButton(int index);

// Applies the settings read at start: labels and lamp damage mode with their ticks and the
// colour of the tool box labels.
void ApplyStartSettings();

// Toolbox label colour of each lamp damage mode (Windows colour values).
inline constexpr int kToolboxColourRealMode = 0xFF8800;
inline constexpr int kToolboxColourInstantMode = 0xC06000;

// Help document: written to the user data folder when it is missing, then opened.
inline constexpr const char* kHelpFileName = "翠岭格物坊使用帮助.html";
// Writes the help document when no file of its name exists; returns its path.
QString EnsureHelpDocument();
// Shown when the help document cannot be written or no program opens it; the path follows.
inline constexpr const char* kHelpNotOpenedText = "无法打开使用帮助文件，请检查系统中是否有打开网页文件的程序：\r\n";

// About box: created with its created handler run (OnAboutMenu shows it modal).
QDialog* CreateAboutWindow(QWidget* parent);
void OnAboutWindowCreated(QDialog* window);
void OnAboutOkButton(QDialog* window);

// Desktop launcher: created when the program runs from a path other than the one recorded.
inline constexpr const char* kShortcutFileName = "翠岭格物坊.desktop";
void CreateDesktopShortcutIfMoved(const QString& programPath);
// The launcher's text for a program path (Exec quoted for the desktop entry format).
QString DesktopEntryText(const QString& programPath);
