// Per-user settings store over QSettings. Values live under a key path such as
// "Software\\Orvandel\\tobrenvix" with a value name. Tests point the store at a file of
// their own so that nothing touches the real user settings.
//
// A write is all or nothing: killed at any moment, on a full disk or under a limit on the
// size of files, the settings stay as they were or take the new value whole, and nothing
// of the write is left beside them once the next write is done (and nothing else: a folder of
// the user's named like the write's own is left whole, and so is what a live write of another
// settings file beside them uses). Copies of the program that write one file at the same time
// take turns on the folder that holds it, whatever path of links leads each there, and keep
// each other's values; nothing is made for that. One that holds its turn for more than ten
// seconds without writing anything makes a write give up. A settings file with lines the
// toolkit cannot read (a comment written by hand) takes writes and keeps every setting it can
// read; one the user may not write stays as it is. A settings path through links (a linked
// configuration folder, relative links) is written at the very file the system reads through
// it, every link left a link; one the system follows to no file (a loop of links) stays as it
// is.
#pragma once

#include <QString>
#include <string>

// Empty path: the toolkit's native per-user store. Otherwise an INI file at that path.
void SetSettingsFile(const QString& iniPath);
std::string ReadSettingText(const std::string& keyPath, const std::string& valueName,
                            const std::string& defaultValue = "");
void WriteSettingText(const std::string& keyPath, const std::string& valueName,
                      const std::string& value);
bool HasSetting(const std::string& keyPath, const std::string& valueName);

// The call that takes the writers' turn on the lock file (flock's form); null: flock itself.
// Tests stand in one that fails as a file system without such locks does.
using SettingsLockCall = int (*)(int fd, int operation);
void SetSettingsLockCall(SettingsLockCall call);
