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

// The largest experiment file the open takes. Experiments are a few kilobytes; the reader is
// never given more than this, and a save that would go beyond it is refused, so that the
// program never writes a file that its own open refuses.
inline constexpr qint64 kMaxExperimentFileSize = 4 * 1024 * 1024;

inline constexpr const char* kSaveQuestionText = "当前实验已经被修改，请问是否保存？";
inline constexpr const char* kSaveFailedText =
    "实验文件保存失败，实验没有保存。请检查保存位置是否可写、磁盘是否已满。";
inline constexpr const char* kSaveTooLargeText =
    "实验文件太大（大于4MB），保存后将无法打开，实验没有保存。请删除部分导线或元件后再保存。";
inline constexpr const char* kOpenUnreadableText = "无法读取所选文件，当前实验保持不变。";
inline constexpr const char* kOpenNotRegularText = "所选文件不是普通文件，不是实验文件，当前实验保持不变。";
inline constexpr const char* kOpenFileTooLargeText =
    "所选文件太大（大于4MB），无法作为实验文件打开，当前实验保持不变。";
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
// The save dialog and the write; SaveExperimentAs gives 1 only for Saved. A failed save
// (the write failed, or the file would be too large to open) says why and changes nothing.
SaveOutcome SaveExperimentWithDialog();
