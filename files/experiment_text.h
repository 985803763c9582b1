// The experiment text: components, wires and loose wires as GBK records with fixed
// separator glyphs, each record ended by "‖". Writing and checking are pure (no toolkit
// header); ParseExperimentText puts what was read into the model and tells the user.
#pragma once

#include <string>
#include <vector>

#include "app/model.h"

// Separators and the terminator of records.
inline constexpr const char* kRecordEnd = "‖";
inline constexpr const char* kComponentSeparator = "■";
inline constexpr const char* kWireSeparator = "⊙";
inline constexpr const char* kLooseWireSeparator = "◎";

inline constexpr const char* kLegacyFileText = "这是以前版本的实验文件，3.7版后不再兼容。";

std::string SerializeExperimentText(const List<ComponentRecord>& components,
                                    const List<WireRecord>& wires,
                                    const List<WireRecord>& looseWires);
// The text of the present model.
std::string SerializeExperimentText();

// What a text holds once every record has been checked.
struct ExperimentContents {
    List<ComponentRecord> components{"components"};
    List<WireRecord> wires{"wires"};
    List<WireRecord> looseWires{"looseWires"};
    int skippedRecords = 0;  // records left out: unknown kind, bad name, repeat, bad value or end
    // What each value became ("电阻1的电阻改为5e+073"), in reading order: values brought into
    // their kind's range or their quantity's bound, and number fields that held no number,
    // given the kind's default.
    std::vector<std::string> adjustedNotes, defaultedNotes;
    int legacyFile = 0;      // reading stopped at a component record of an earlier version
};

// Reads and checks every record; touches no global.
ExperimentContents ReadExperimentText(const std::string& text);

// Whether what was read stays within what one experiment may hold: kMaxComponents, at most
// kMaxWires wires and loose wires, and the probe contacts on top (model.h); a file beyond
// it is refused as a whole.
bool FitsExperimentLimits(const ExperimentContents& contents);

// The message that tells the user what a reading left out or changed; empty when nothing.
std::string ReadingNoticeText(const ExperimentContents& contents);

// Replaces gComponents, gWires and gLooseWires with the contents, appends a motor record for
// every motor, raises gKindSerials from the names, and sets the source globals and
// gMultimeterIndex. Expects a reset model.
void ApplyExperimentContents(const ExperimentContents& contents);

// The earlier-version message (plain box), else the notice of what was left out or changed
// (information box), else nothing; title "提示".
void ShowReadingMessages(const ExperimentContents& contents);

// Reads, applies and shows at most one message box: the earlier-version message, or the
// notice of records left out.
void ParseExperimentText(const std::string& text);
