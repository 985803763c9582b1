// The program's remembered settings: keys, defaults and the calls that read and write them.
// Nothing else in the program touches the settings store.
#pragma once

#include <QString>

// Key path and value names of the settings store.
inline constexpr const char* kSettingsKeyPath = "Software\\Orvandel\\tobrenvix";
inline constexpr const char* kShowLabelsValue = "V3.77XSYJBQ";    // "Z": labels shown
inline constexpr const char* kLampModeValue = "V3.77BMNHH";       // "Z": damage mode 1
inline constexpr const char* kProgramPathValue = "ProgramPath";   // where the last start ran from
inline constexpr const char* kExperimentFolderValue = "ExperimentFolder";  // of the file dialogs
inline constexpr const char* kPictureFolderValue = "PictureFolder";

// Any non-empty text counts as on; missing or empty is the default, off.
int ReadShowLabelsSetting();
void WriteShowLabelsSetting(int showLabels);
int ReadLampDamageModeSetting();
void WriteLampDamageModeSetting(int mode);

// The program path recorded at the previous start (empty when none).
QString ReadRecordedProgramPath();
void WriteRecordedProgramPath(const QString& path);

// The folder a file dialog of this kind (kExperimentFolderValue, kPictureFolderValue) last
// ended in; until one was used, or when it is gone, the user's documents folder, or the home
// folder where there is no documents folder.
QString ReadDialogFolder(const char* value);
// Remembers the folder of a path that a dialog of this kind gave.
void RememberDialogFolder(const char* value, const QString& chosenPath);
