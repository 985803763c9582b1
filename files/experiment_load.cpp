// Puts a checked experiment into the model.
#include "files/experiment_text.h"

#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

// Which slot of gKindSerials a name raises and where its serial stands. The tests are made
// in this order and the first that holds decides.
enum class SerialAt : unsigned char { Presence, AfterPrefix, AfterFirst };

// One pattern of component name. RaiseKindSerial tests the rows in table order and stops at the
// first row whose word matches.
struct SerialRow {
    const char* word;
    bool anywhere;  // the word may stand anywhere in the name (meters, also after "理想")
    int slot;
    SerialAt at;
    const char* after;  // AfterFirst: the serial follows the first occurrence of this
};

// "电阻箱" must come before "电阻": a resistance-box name also starts with "电阻" and would otherwise
// raise slot 4.
constexpr SerialRow kSerialRows[] = {
    {"电源", false, 1, SerialAt::Presence, ""},
    {"开关", false, 2, SerialAt::AfterPrefix, ""},
    {"电灯", false, 3, SerialAt::AfterPrefix, ""},
    {"电阻箱", false, 10, SerialAt::AfterPrefix, ""},
    {"电阻", false, 4, SerialAt::AfterPrefix, ""},
    {"变阻器", false, 5, SerialAt::AfterPrefix, ""},
    {"电动机", false, 6, SerialAt::AfterPrefix, ""},
    {"电流表", true, 7, SerialAt::AfterFirst, "表"},
    {"电压表", true, 8, SerialAt::AfterFirst, "表"},
    {"电流计", true, 9, SerialAt::AfterFirst, "计"},
    {"多用表", false, 11, SerialAt::Presence, ""},
};

// Keeps gKindSerials[slot] at the highest serial seen. Worked example: with slot 3 at 1, "电灯3"
// sets it to 3, and a later "电灯2" leaves it at 3. Presence rows always set their slot to 1, and a
// name matching no row changes nothing.
void RaiseKindSerial(const std::string& name) {
    for (const SerialRow& row : kSerialRows) {
        const std::string word = row.word;
        bool holds = row.anywhere ? ContainsText(name, word) : StartsWith(name, word);
        if (!holds) continue;
        int serial = 1;
        if (row.at == SerialAt::AfterPrefix) {
            serial = TruncateToInt(TextToNumber(name.substr(word.size())));
        } else if (row.at == SerialAt::AfterFirst) {
            // Reads what follows the first occurrence of the row's marker. For "理想电流表4" that is
            // the text after "表", giving 4.
            int at = FindText(name, row.after);
            serial = TruncateToInt(TextToNumber(MidText(name, at + TextLength(row.after))));
        }
        if (row.at == SerialAt::Presence || serial > gKindSerials[row.slot])
            gKindSerials[row.slot] = serial;
        return;
    }
}

}  // namespace

void ApplyExperimentContents(const ExperimentContents& contents) {
    // gMotors is only appended to here, so motor records from an earlier model stay unless it was
    // reset first.
    gComponents.Clear();
    gWires.Clear();
    gLooseWires.Clear();
    for (const ComponentRecord& c : contents.components) {
        RaiseKindSerial(c.name);
        gComponents.Append(c);
        if (c.kind == kKindSource) {
            gSourceEmf = c.voltage;
            gSourceInternalResistance = c.resistance;
        } else if (c.kind == kKindMultimeter) {
            // Taken after the append, so this is the multimeter's 1-based place. As the third
            // component it gives 3.
            gMultimeterIndex = gComponents.Size();
        } else if (c.kind == kKindMotor) {
            // A motor starts at rest at its component's position: frame 1, with period and tick at
            // 0.
            MotorRecord m;
            m.name = c.name;
            m.left = c.left;
            m.top = c.top;
            m.clockwise = 0;
            m.frame = 1;
            m.period = 0;
            m.tick = 0;
            gMotors.Append(m);
        }
    }
    for (const WireRecord& w : contents.wires) gWires.Append(w);
    for (const WireRecord& w : contents.looseWires) gLooseWires.Append(w);
}

void ShowReadingMessages(const ExperimentContents& contents) {
    // Components read before reading stopped have already been applied; only the notice of changes
    // is left out.
    if (contents.legacyFile) {
        ShowMessageBox(kLegacyFileText, "提示", kStylePlain);
        return;
    }
    std::string notice = ReadingNoticeText(contents);
    if (!notice.empty()) ShowMessageBox(notice, "提示", kStyleInformation);
}

// The model is replaced before any message box is shown.
void ParseExperimentText(const std::string& text) {
    ExperimentContents contents = ReadExperimentText(text);
    ApplyExperimentContents(contents);
    ShowReadingMessages(contents);
}
