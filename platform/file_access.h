// Whole-file reading and writing: the experiment files and pictures, the help document and
// the desktop launcher. Paths stay QString from the dialog to the file call.
#pragma once

#include <QString>
#include <string>

enum class FileReadResult { Ok, NotRegularFile, TooLarge, Unreadable };

// Reads a whole regular file of at most maxSize bytes.
FileReadResult ReadWholeFile(const QString& path, qint64 maxSize, std::string* bytes);

// Writes through a temporary file that replaces the target only when every byte is on disk,
// so a failed write leaves the old file as it was. False on any failure, and when the
// target exists but is not a regular file (then it is not touched).
bool WriteWholeFile(const QString& path, const std::string& bytes);

// Under a limit on the size of files (ulimit -f, an fsize line of limits.conf) a write past
// it ends the process with SIGXFSZ, unless that signal is handled: then the write fails
// (EFBIG) like any other, and whatever wrote says so. Called first thing in main.
void LetWritesFailAtTheFileSizeLimit();
