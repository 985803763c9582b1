// The file commands of the menus, toolbar and exit path (declared in app/services.h), and
// what they share with their tests.
#pragma once

#include <QString>
#include <string>

#include "files/experiment_wrapper.h"

// The password of experiment files is the default of a setting, so that a deployment can
// change it (kDefaultExperimentPassword, files/experiment_wrapper.h).
inline constexpr const char* kExperimentSettingsPath = "Software\\Orvandel\\tobrenvix";
inline constexpr const char* kExperimentPasswordSetting = "ExperimentFileKey";
// The setting's value, or the default when it is missing or empty.
std::string ExperimentPassword();

// Experiment files are a few kilobytes; anything beyond this is not one of ours.
inline constexpr qint64 kMaxExperimentFileSize = 4 * 1024 * 1024;

inline constexpr const char* kSaveQuestionText = "当前实验已经被修改，请问是否保存？";
inline constexpr const char* kSaveFailedText =
    "实验文件保存失败，实验没有保存。请检查保存位置是否可写、磁盘是否已满。";
inline constexpr const char* kOpenUnreadableText = "无法读取所选文件，当前实验保持不变。";
inline constexpr const char* kOpenNotRegularText =
    "所选文件不是普通文件或大于4MB，不是实验文件，当前实验保持不变。";
inline constexpr const char* kOpenMalformedText = "所选文件不是有效的实验文件，当前实验保持不变。";
inline constexpr const char* kOpenTooLargeText =
    "所选实验文件中的元件或导线过多（程序最多支持1000个元件、2000条导线），当前实验保持不变。";
inline constexpr const char* kPictureSavedQuestion = "成功保存模拟图片，是否查看？";
inline constexpr const char* kPictureFailedText = "模拟图片保存失败，请检查保存位置是否可写。";
// Followed by the file's path; the picture stays saved.
inline constexpr const char* kPictureNotOpenedText =
    "图片已保存，但无法打开查看，请检查系统中是否有查看图片的程序：\r\n";

// Opens a saved picture (the experiment's or the schematic's) with the desktop's program
// for it; when none could be started, says so and names the file.
void ViewSavedPicture(const QString& path);

enum class SaveOutcome { Saved, Cancelled, Failed };
// The save dialog and the write; SaveExperimentAs gives 1 only for Saved.
SaveOutcome SaveExperimentWithDialog();
// Writes the experiment into a file; false (with nothing changed) when that failed.
bool WriteExperimentFile(const QString& path);
