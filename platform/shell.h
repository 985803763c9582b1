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

// Restores a minimised window and brings it to the front.
void BringWindowToFront(QWidget* window);
