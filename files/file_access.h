// Whole-file reading and writing for the file commands. Paths stay QString from the dialog
// to the file call.
#pragma once

#include <QString>
#include <string>

// Experiment files are a few kilobytes; anything beyond this is not one of ours.
inline constexpr qint64 kMaxExperimentFileSize = 4 * 1024 * 1024;

enum class FileReadResult { Ok, NotRegularFile, TooLarge, Unreadable };

// Reads a whole regular file of at most maxSize bytes.
FileReadResult ReadWholeFile(const QString& path, qint64 maxSize, std::string* bytes);

// Writes through a temporary file that replaces the target only when every byte is on disk,
// so a failed write leaves the old file as it was. False on any failure, and when the
// target exists but is not a regular file (then it is not touched).
bool WriteWholeFile(const QString& path, const std::string& bytes);
