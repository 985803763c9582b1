#include "files/experiment_text.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/text.h"
#include "solver/value_bounds.h"

// ---- Writing ------------------------------------------------------------------------

namespace {

void AppendWire(std::string& text, const WireRecord& w, const char* separator) {
    text += w.endA;
    text += separator;
    text += w.endB;
    text += separator;
    text += w.path;
    text += separator;
    text += ValueToText(w.colour);
    text += kRecordEnd;
}

}  // namespace

std::string SerializeExperimentText(const List<ComponentRecord>& components,
                                    const List<WireRecord>& wires,
                                    const List<WireRecord>& looseWires) {
    std::string text;
    for (const ComponentRecord& c : components) {
        const std::string fields[16] = {
            c.name,
            c.kind,
            ValueToText(c.state),
            ValueToText(c.option),
            ValueToText(c.left),
            ValueToText(c.top),
            ValueToText(c.voltage),
            ValueToText(c.resistance),
            ValueToText(c.ratedCurrent),
            ValueToText(c.ratedVoltage),
            ValueToText(c.ratedPower),
            ValueToText(c.valueHidden != 0),
            ValueToText(c.plusProbeX),
            ValueToText(c.plusProbeY),
            ValueToText(c.minusProbeX),
            ValueToText(c.minusProbeY),
        };
        for (int i = 0; i < 16; ++i) {
            if (i > 0) text += kComponentSeparator;
            text += fields[i];
        }
        text += kRecordEnd;
    }
    for (const WireRecord& w : wires) AppendWire(text, w, kWireSeparator);
    for (const WireRecord& w : looseWires) AppendWire(text, w, kLooseWireSeparator);
    return text;
}

std::string SerializeExperimentText() {
    return SerializeExperimentText(gComponents, gWires, gLooseWires);
}

// ---- Reading and checking -------------------------------------------------------------

namespace {

// How a double field of a kind is checked. A value the program can never have written
// (zero or less where a typed value must be positive, a non-ideal meter without
// resistance) makes the record unusable; a value merely beyond a knob's travel is brought
// back. "Positive" is tested against 0, not the tolerance: a rated power makes a motor's
// resistance V*V/P, which may be tiny, and a saved value is rounded to 13 digits. Every
// field is also held within its quantity's bound (value_bounds.h), used by the kind or not.
enum class Rule : uint8_t {
    Free,             // not used by the kind: any value within the bound is kept
    Positive,         // must exceed 0, else the record is skipped
    NonNegative,      // a negative value becomes 0
    Range,            // brought into [low, high]
    MeterResistance,  // ideal ("理想" name): 0; otherwise must exceed 0
};

struct ValueCheck {
    Rule rule = Rule::Free;
    double low = 0.0;
    double high = 0.0;
};

struct IntRange {
    bool used = false;
    int low = 0;
    int high = 0;
};

struct KindLimits {
    const char* kind;
    IntRange state;
    IntRange option;
    ValueCheck voltage, resistance, ratedCurrent, ratedVoltage, ratedPower;
    bool probes;  // the probe tips are positions
};

constexpr IntRange kNoInt{};
constexpr ValueCheck kFree{};
constexpr ValueCheck kPositive{Rule::Positive};
constexpr ValueCheck kNonNegative{Rule::NonNegative};
constexpr ValueCheck kMeter{Rule::MeterResistance};

// One row per kind, in the order of the kinds table.
constexpr KindLimits kLimits[] = {
    {"电源", {true, 0, 4}, {true, 0, 1}, kPositive, kNonNegative, kFree, kFree, kFree, false},
    {"开关", {true, 0, 1}, kNoInt, kFree, kFree, kFree, kFree, kFree, false},
    {"电灯", {true, 0, 4}, kNoInt, kFree, kPositive, kFree, kPositive, kFree, false},
    {"电阻", kNoInt, kNoInt, kFree, kPositive, kFree, kFree, kFree, false},
    {"变阻器", {true, 0, 100}, kNoInt, kFree, kPositive, kFree, kFree, kFree, false},
    {"电动机", kNoInt, kNoInt, kFree, kPositive, kFree, kPositive, kFree, false},
    {"双流表", {true, 0, 2}, kNoInt, kFree, kMeter, kPositive, kFree, kFree, false},
    {"单流表", kNoInt, kNoInt, kFree, kMeter, kPositive, kFree, kFree, false},
    {"双压表", {true, 0, 2}, kNoInt, kFree, kMeter, kFree, kPositive, kFree, false},
    {"单压表", kNoInt, kNoInt, kFree, kMeter, kFree, kPositive, kFree, false},
    {"单流计", kNoInt, kNoInt, kFree, kMeter, kPositive, kFree, kFree, false},
    {"电阻箱", kNoInt, kNoInt, kFree, {Rule::Range, 0.0, 9999.9}, kFree, kFree, kFree, false},
    {"多用表", {true, 1, 20}, {true, 1, 10}, {Rule::Range, 219.0, 231.0},
     {Rule::Range, 84.0, 96.0}, kFree, kFree, kFree, true},
};

// What the notice calls the fields of a component record.
struct FieldCaptions {
    const char* state;
    const char* option;
    const char* voltage;
    const char* resistance;
};

FieldCaptions CaptionsOf(const std::string& kind) {
    if (kind == kKindSource) return {"电池节数", "极性", "电压", "内阻"};
    if (kind == kKindRheostat) return {"触点位置", "选项", "电压", "电阻"};
    if (kind == kKindMultimeter) return {"档位", "选项", "指针零位", "欧姆调零"};
    return {"状态", "选项", "电压", "电阻"};
}

// Every kind read has the values of a new component to fall back on.
constexpr bool EveryKindHasNewValues() {
    for (const KindLimits& row : kLimits) {
        bool found = false;
        for (const NewComponentValues& v : kNewComponentValues) found = found || std::string_view(row.kind) == v.kind;
        if (!found) return false;
    }
    return true;
}
static_assert(EveryKindHasNewValues());

const KindLimits* FindLimits(const std::string& kind) {
    for (const KindLimits& row : kLimits)
        if (kind == row.kind) return &row;
    return nullptr;
}

const KindInfo* FindKindRow(const std::string& kind) {
    for (const KindInfo& row : kKinds)
        if (kind == row.kind) return &row;
    return nullptr;
}

bool IsSingleton(const KindInfo& k) { return k.serialSlot == 1 || k.serialSlot == 11; }

// The serial of a name made of the kind's word and a decimal serial without leading zeros
// ("理想" may stand before a meter's word); 0 when the name has any other form. Such a name
// cannot hold a glyph of the node and composition texts.
int NameSerial(const std::string& name, const KindInfo& kind) {
    std::string rest = name;
    if (kind.isMeter && StartsWith(rest, kIdealPrefix))
        rest = rest.substr(std::string(kIdealPrefix).size());
    const std::string word = kind.nameWord;
    if (!StartsWith(rest, word)) return 0;
    std::string digits = rest.substr(word.size());
    if (digits.empty() || digits.size() > 9 || digits[0] == '0') return 0;
    int serial = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return 0;
        serial = serial * 10 + (ch - '0');
    }
    if (IsSingleton(kind) && serial != 1) return 0;
    return serial;
}

// A number field as the program writes it: the whole text one number (ValueToText writes
// nothing else). False for a field that holds none ("nan", "inf", "12abc", an empty field);
// an overflowing exponent reads as an infinity, which the bounds bring back.
bool ReadField(const std::string& field, double* value) {
    bool found = false;
    size_t consumed = 0;
    const double v = TextToNumberEx(field, &found, &consumed);
    if (!found || consumed != field.size()) return false;
    *value = v;
    return true;
}

struct Reader {
    ExperimentContents* out;
    std::unordered_map<std::string, const KindInfo*> kindOfName;
    // Names without "理想": making a meter ideal or not must never meet another's name.
    std::unordered_set<std::string> displayNames;
    // What the record being read had adjusted and given its default, told only when the
    // record is kept.
    std::vector<std::string> adjusted, defaulted;

    void Note(bool byDefault, const std::string& owner, const char* caption, const std::string& value) {
        (byDefault ? defaulted : adjusted).push_back(owner + "的" + caption + "改为" + value);
    }

    void Keep() {
        out->adjustedNotes.insert(out->adjustedNotes.end(), adjusted.begin(), adjusted.end());
        out->defaultedNotes.insert(out->defaultedNotes.end(), defaulted.begin(), defaulted.end());
    }

    // An int field: no number gives the fallback; beyond 32 bits the number is cut to the
    // nearest int, and a used field is brought into its range; either change is told.
    void ReadInt(const std::string& field, const std::string& owner, const char* caption, int fallback,
                 int low, int high, bool ranged, int* value) {
        double v = 0.0;
        if (!ReadField(field, &v)) {
            *value = ranged ? (fallback < low ? low : fallback > high ? high : fallback) : fallback;
            Note(true, owner, caption, ValueToText(*value));
            return;
        }
        if (std::isinf(v)) v = v > 0 ? DBL_MAX : -DBL_MAX;
        const double whole = std::trunc(v);
        *value = TruncateToInt(whole);
        if (ranged) *value = *value < low ? low : *value > high ? high : *value;
        if (static_cast<double>(*value) != whole) Note(false, owner, caption, ValueToText(*value));
    }

    // A double field of a quantity: no number gives the fallback; then the value is held
    // within the quantity's bound and checked by the rule. False when the value makes the
    // record unusable.
    bool ReadDouble(const std::string& field, const std::string& owner, const char* caption, double fallback,
                    Quantity quantity, const ValueCheck& check, bool ideal, double* value) {
        double read = 0.0;
        const bool byDefault = !ReadField(field, &read);
        double v = byDefault ? fallback : read;
        const double bound = LargestValue(quantity);
        if (v > bound) v = bound;
        if (v < -bound) v = -bound;
        if (!Check(check, ideal, &v)) return false;
        *value = v;
        if (byDefault || v != read) Note(byDefault, owner, caption, ValueToText(v));
        return true;
    }

    // False when the value makes the record unusable.
    static bool Check(const ValueCheck& check, bool ideal, double* value) {
        switch (check.rule) {
            case Rule::Free:
                return true;
            case Rule::Positive:
                return *value > 0.0;
            case Rule::NonNegative:
                if (*value < 0.0) *value = 0.0;
                return true;
            case Rule::Range:
                // Repeated knob steps of 0.1 or 0.6 may end a hair beyond the travel.
                if (*value < check.low - kTolerance || *value > check.high + kTolerance)
                    *value = *value < check.low ? check.low : check.high;
                return true;
            case Rule::MeterResistance:
                if (ideal) {
                    *value = 0.0;
                    return true;
                }
                return *value > 0.0;
        }
        return false;
    }

    // A component record of at least 16 fields.
    void Component(const std::vector<std::string>& f) {
        const KindInfo* kind = FindKindRow(f[1]);
        const KindLimits* limits = FindLimits(f[1]);
        if (!kind || !limits || NameSerial(f[0], *kind) == 0 || displayNames.count(DisplayName(f[0]))) {
            ++out->skippedRecords;
            return;
        }
        adjusted.clear();
        defaulted.clear();
        ComponentRecord c;
        c.name = f[0];
        c.kind = f[1];
        const std::string& n = c.name;
        // A field that holds no number becomes what a new component of the kind has (a
        // meter's resistance is its ideal 0, which a non-ideal meter cannot take: such a
        // record stays unusable).
        const NewComponentValues& d = *FindNewComponentValues(c.kind);
        const FieldCaptions captions = CaptionsOf(c.kind);
        const bool ideal = kind->isMeter && IsIdealName(c.name);
        ReadInt(f[2], n, captions.state, d.state, limits->state.low, limits->state.high, limits->state.used,
                &c.state);
        ReadInt(f[3], n, captions.option, d.option, limits->option.low, limits->option.high, limits->option.used,
                &c.option);
        ReadInt(f[4], n, "左边位置", 0, -kCoordinateLimit, kCoordinateLimit, true, &c.left);
        ReadInt(f[5], n, "上边位置", 0, -kCoordinateLimit, kCoordinateLimit, true, &c.top);
        bool ok = ReadDouble(f[6], n, captions.voltage, d.voltage, Quantity::Voltage, limits->voltage, ideal,
                             &c.voltage) &&
                  ReadDouble(f[7], n, captions.resistance, d.resistance, Quantity::Resistance, limits->resistance,
                             ideal, &c.resistance) &&
                  ReadDouble(f[8], n, "额定电流", d.ratedCurrent, Quantity::Current, limits->ratedCurrent, ideal,
                             &c.ratedCurrent) &&
                  ReadDouble(f[9], n, "额定电压", d.ratedVoltage, Quantity::Voltage, limits->ratedVoltage, ideal,
                             &c.ratedVoltage) &&
                  ReadDouble(f[10], n, "额定功率", d.ratedPower, Quantity::Power, limits->ratedPower, ideal,
                             &c.ratedPower);
        c.valueHidden = f[11] == "真" ? 1 : 0;
        if (!ok) {
            ++out->skippedRecords;
            return;
        }
        const bool probes = limits->probes;
        const int limit = probes ? kCoordinateLimit : 0;
        ReadInt(f[12], n, "正表笔横坐标", probes ? c.left + kPlusProbeRestDx : 0, -limit, limit, probes,
                &c.plusProbeX);
        ReadInt(f[13], n, "正表笔纵坐标", probes ? c.top + kProbeRestDy : 0, -limit, limit, probes, &c.plusProbeY);
        ReadInt(f[14], n, "负表笔横坐标", probes ? c.left + kMinusProbeRestDx : 0, -limit, limit, probes,
                &c.minusProbeX);
        ReadInt(f[15], n, "负表笔纵坐标", probes ? c.top + kProbeRestDy : 0, -limit, limit, probes,
                &c.minusProbeY);
        Keep();
        kindOfName.emplace(c.name, kind);
        displayNames.insert(DisplayName(c.name));
        out->components.Append(std::move(c));
    }

    // A terminal of a component read from this text: its name and a suffix of its kind.
    bool IsTerminal(const std::string& t) const {
        static const char* const kTwoEnds[] = {"∧", "∨"};
        static const char* const kRheostatEnds[] = {"左∧", "左∨", "右∨"};
        for (const char* suffix : kRheostatEnds) {
            if (!EndsWith(t, suffix)) continue;
            auto it = kindOfName.find(t.substr(0, t.size() - std::string(suffix).size()));
            if (it != kindOfName.end() && std::string(it->second->kind) == kKindRheostat) return true;
        }
        for (const char* suffix : kTwoEnds) {
            if (!EndsWith(t, suffix)) continue;
            auto it = kindOfName.find(t.substr(0, t.size() - std::string(suffix).size()));
            if (it != kindOfName.end() && std::string(it->second->kind) != kKindRheostat) return true;
        }
        return false;
    }

    static bool IsProbeTerminal(const std::string& t) {
        return t == std::string(kMultimeterName) + kPlus || t == std::string(kMultimeterName) + kMinus;
    }

    // Every vertex "x|y┇" with decimal integers; far coordinates are brought back.
    bool CheckPath(const std::string& owner, std::string* path) {
        if (path->empty()) return true;
        if (!EndsWith(*path, "┇")) return false;
        std::string rebuilt;
        bool changed = false;
        for (const std::string& vertex : SplitText(*path, "┇")) {
            std::vector<std::string> xy = SplitText(vertex, "|");
            if (xy.size() != 2) return false;
            for (std::string& part : xy) {
                if (part.empty()) return false;
                size_t start = part[0] == '-' ? 1 : 0;
                if (part.size() <= start || part.size() - start > 9) return false;
                for (size_t i = start; i < part.size(); ++i)
                    if (part[i] < '0' || part[i] > '9') return false;
                int v = std::stoi(part);
                const int clamped = WithinCoordinateLimit(v);
                if (clamped != v) {
                    changed = true;
                    Note(false, owner, "路径坐标", ValueToText(clamped));
                }
                part = ValueToText(clamped);
            }
            rebuilt += xy[0] + "|" + xy[1] + "┇";
        }
        if (changed) *path = rebuilt;
        return true;
    }

    // A wire record of at least 4 fields, once every component is known; ordinal: its
    // place among the file's wire records, which names it in the notice.
    bool Wire(const std::vector<std::string>& f, bool loose, int ordinal, WireRecord* w) {
        adjusted.clear();
        defaulted.clear();
        const std::string owner = "第" + ValueToText(ordinal) + "条导线";
        w->endA = f[0];
        w->endB = f[1];
        w->path = f[2];
        double colour = 0.0;
        if (ReadField(f[3], &colour)) {
            // Colours are 24-bit RGB values.
            double whole = std::trunc(colour);
            if (whole < 0.0 || whole > 0xFFFFFF) {
                whole = whole < 0.0 ? 0.0 : 0xFFFFFF;
                Note(false, owner, "颜色", ValueToText(static_cast<int>(whole)));
            }
            w->colour = static_cast<int>(whole);
        } else {
            w->colour = 0;  // black, the colour of a new wire
            Note(true, owner, "颜色", ValueToText(w->colour));
        }
        if (!CheckPath(owner, &w->path)) return false;
        if (loose) {
            // One free end and one terminal, and a drawn path.
            if (w->endA.empty() == w->endB.empty()) return false;
            const std::string& end = w->endA.empty() ? w->endB : w->endA;
            if (!IsTerminal(end) || w->path.empty()) return false;
        } else {
            if (!IsTerminal(w->endA) || !IsTerminal(w->endB)) return false;
            // Only a probe contact has no path.
            if (w->path.empty() && !IsProbeTerminal(w->endA)) return false;
        }
        Keep();
        return true;
    }
};

}  // namespace

ExperimentContents ReadExperimentText(const std::string& text) {
    ExperimentContents contents;
    Reader reader{&contents, {}, {}, {}, {}};
    struct PendingWire {
        std::vector<std::string> fields;
        bool loose;
    };
    std::vector<PendingWire> pending;
    for (const std::string& record : SplitText(text, kRecordEnd)) {
        if (ContainsText(record, kComponentSeparator)) {
            std::vector<std::string> fields = SplitText(record, kComponentSeparator);
            if (fields.size() < 16) {
                contents.legacyFile = 1;
                break;
            }
            reader.Component(fields);
        } else if (ContainsText(record, kWireSeparator) || ContainsText(record, kLooseWireSeparator)) {
            bool loose = !ContainsText(record, kWireSeparator);
            pending.push_back({SplitText(record, loose ? kLooseWireSeparator : kWireSeparator), loose});
        } else if (!record.empty()) {
            ++contents.skippedRecords;
        }
    }
    // Wires are checked against every component read, in their own order.
    int ordinal = 0;
    for (const PendingWire& p : pending) {
        WireRecord w;
        ++ordinal;
        if (p.fields.size() < 4 || !reader.Wire(p.fields, p.loose, ordinal, &w)) {
            ++contents.skippedRecords;
            continue;
        }
        (p.loose ? contents.looseWires : contents.wires).Append(std::move(w));
    }
    return contents;
}

bool FitsExperimentLimits(const ExperimentContents& c) {
    // The reader keeps no record without a path but a probe contact.
    int contacts = 0;
    for (const WireRecord& w : c.wires) contacts += w.path.empty() ? 1 : 0;
    const int records = c.wires.Size() + c.looseWires.Size();
    return c.components.Size() <= kMaxComponents && records - contacts <= kMaxWires &&
           records <= kMaxWires + kMaxProbeContacts;
}

namespace {

// The first few of the notes, in brackets: what the values were changed to.
std::string NoteList(const std::vector<std::string>& notes) {
    constexpr size_t kShown = 5;
    std::string text = "（";
    for (size_t k = 0; k < notes.size() && k < kShown; ++k) {
        if (k > 0) text += "，";
        text += notes[k];
    }
    if (notes.size() > kShown) text += "等";
    return text + "）";
}

}  // namespace

std::string ReadingNoticeText(const ExperimentContents& c) {
    std::string text;
    auto line = [&text](const std::string& sentence) {
        if (!text.empty()) text += "\r\n";
        text += sentence;
    };
    if (c.skippedRecords > 0)
        line("实验文件中有" + ValueToText(c.skippedRecords) + "条记录无效（类别、名称、数值或导线端点不正确），已略去。");
    if (!c.adjustedNotes.empty())
        line("实验文件中有" + ValueToText(static_cast<int>(c.adjustedNotes.size())) + "个数值超出允许范围，已改为最接近的允许值" +
             NoteList(c.adjustedNotes) + "。");
    if (!c.defaultedNotes.empty())
        line("实验文件中有" + ValueToText(static_cast<int>(c.defaultedNotes.size())) + "个数值不是有效的数字，已改为默认值" +
             NoteList(c.defaultedNotes) + "。");
    return text;
}
