// The desktop around the program: opening documents with their associated program, the
// folders the program writes to, and bringing a window forward. The folders are settable
// so that tests never touch the real desktop or home folders.
#pragma once

#include <QString>
#include <vector>

class QWidget;

// Opens a file with the desktop's default program; false when that failed. While a test
// records openings (SetShellOpenRecorder), nothing is started.
bool ShellOpen(const QString& path);
// opens: the result the recorded openings give (false: as if no program could open them).
void SetShellOpenRecorder(std::vector<QString>* recorder, bool opens = true);

// The user's desktop folder (settable; default: the toolkit's desktop location).
QString DesktopFolder();
void SetDesktopFolder(const QString& folder);
// The per-user data folder of the program (settable; default: the toolkit's app data).
QString UserDataFolder();
void SetUserDataFolder(const QString& folder);

// Where the user's configuration (XDG_CONFIG_HOME) and data (XDG_DATA_HOME) lie, as the
// desktop's base-folder rules have it: a relative value is no such folder and is ignored, so
// that the default under the home folder ($HOME/.config, $HOME/.local/share) serves, for the
// program's own settings and help page, the toolkit's file-dialog history and what the program
// starts. Called first thing, before the toolkit works out its paths.
void IgnoreRelativeBaseFolders();

// Restores a minimised window and brings it to the front.
void BringWindowToFront(QWidget* window);
