#include "files/experiment_text.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/text.h"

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
// resistance V*V/P, which may be tiny, and a saved value is rounded to 13 digits.
enum class Rule : uint8_t {
    Free,             // not used by the kind: any finite value is kept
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

struct Reader {
    ExperimentContents* out;
    std::unordered_map<std::string, const KindInfo*> kindOfName;
    // Names without "理想": making a meter ideal or not must never meet another's name.
    std::unordered_set<std::string> displayNames;

    bool ReadNumber(const std::string& field, double* value) {
        double v = TextToNumber(field);
        if (!std::isfinite(v)) return false;
        *value = v;
        return true;
    }

    bool ReadInt(const std::string& field, int* value) {
        double v = 0.0;
        if (!ReadNumber(field, &v)) return false;
        // Beyond 32 bits the number is cut to the nearest int; the fields a kind uses are
        // then brought into their range, where the change is counted.
        *value = TruncateToInt(v);
        return true;
    }

    void ClampInt(int* value, int low, int high) {
        if (*value < low) {
            *value = low;
            ++out->adjustedValues;
        } else if (*value > high) {
            *value = high;
            ++out->adjustedValues;
        }
    }

    void ClampRange(const IntRange& range, int* value) {
        if (range.used) ClampInt(value, range.low, range.high);
    }

    // False when the value makes the record unusable.
    bool Check(const ValueCheck& check, bool ideal, double* value) {
        switch (check.rule) {
            case Rule::Free:
                return true;
            case Rule::Positive:
                return *value > 0.0;
            case Rule::NonNegative:
                if (*value < 0.0) {
                    *value = 0.0;
                    ++out->adjustedValues;
                }
                return true;
            case Rule::Range:
                // Repeated knob steps of 0.1 or 0.6 may end a hair beyond the travel.
                if (*value < check.low - kTolerance || *value > check.high + kTolerance) {
                    *value = *value < check.low ? check.low : check.high;
                    ++out->adjustedValues;
                }
                return true;
            case Rule::MeterResistance:
                if (ideal) {
                    if (*value != 0.0) {
                        *value = 0.0;
                        ++out->adjustedValues;
                    }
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
        ComponentRecord c;
        c.name = f[0];
        c.kind = f[1];
        bool ok = ReadInt(f[2], &c.state) && ReadInt(f[3], &c.option) && ReadInt(f[4], &c.left) &&
                  ReadInt(f[5], &c.top) && ReadNumber(f[6], &c.voltage) &&
                  ReadNumber(f[7], &c.resistance) && ReadNumber(f[8], &c.ratedCurrent) &&
                  ReadNumber(f[9], &c.ratedVoltage) && ReadNumber(f[10], &c.ratedPower) &&
                  ReadInt(f[12], &c.plusProbeX) && ReadInt(f[13], &c.plusProbeY) &&
                  ReadInt(f[14], &c.minusProbeX) && ReadInt(f[15], &c.minusProbeY);
        c.valueHidden = f[11] == "真" ? 1 : 0;
        bool ideal = kind->isMeter && IsIdealName(c.name);
        ok = ok && Check(limits->voltage, ideal, &c.voltage) &&
             Check(limits->resistance, ideal, &c.resistance) &&
             Check(limits->ratedCurrent, ideal, &c.ratedCurrent) &&
             Check(limits->ratedVoltage, ideal, &c.ratedVoltage) &&
             Check(limits->ratedPower, ideal, &c.ratedPower);
        if (!ok) {
            ++out->skippedRecords;
            return;
        }
        ClampRange(limits->state, &c.state);
        ClampRange(limits->option, &c.option);
        ClampInt(&c.left, -kCoordinateLimit, kCoordinateLimit);
        ClampInt(&c.top, -kCoordinateLimit, kCoordinateLimit);
        if (limits->probes) {
            for (int* p : {&c.plusProbeX, &c.plusProbeY, &c.minusProbeX, &c.minusProbeY})
                ClampInt(p, -kCoordinateLimit, kCoordinateLimit);
        }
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
    bool CheckPath(std::string* path) {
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
                int clamped = v < -kCoordinateLimit ? -kCoordinateLimit
                              : v > kCoordinateLimit ? kCoordinateLimit
                                                     : v;
                if (clamped != v) {
                    changed = true;
                    ++out->adjustedValues;
                }
                part = ValueToText(clamped);
            }
            rebuilt += xy[0] + "|" + xy[1] + "┇";
        }
        if (changed) *path = rebuilt;
        return true;
    }

    // A wire record of at least 4 fields, once every component is known.
    bool Wire(const std::vector<std::string>& f, bool loose, WireRecord* w) {
        w->endA = f[0];
        w->endB = f[1];
        w->path = f[2];
        double colour = 0.0;
        if (!ReadNumber(f[3], &colour)) return false;
        // Colours are 24-bit RGB values.
        double whole = std::trunc(colour);
        if (whole < 0.0 || whole > 0xFFFFFF) {
            whole = whole < 0.0 ? 0.0 : 0xFFFFFF;
            ++out->adjustedValues;
        }
        w->colour = static_cast<int>(whole);
        if (!CheckPath(&w->path)) return false;
        if (loose) {
            // One free end and one terminal, and a drawn path.
            if (w->endA.empty() == w->endB.empty()) return false;
            const std::string& end = w->endA.empty() ? w->endB : w->endA;
            return IsTerminal(end) && !w->path.empty();
        }
        if (!IsTerminal(w->endA) || !IsTerminal(w->endB)) return false;
        // Only a probe contact has no path.
        return !w->path.empty() || IsProbeTerminal(w->endA);
    }
};

}  // namespace

ExperimentContents ReadExperimentText(const std::string& text) {
    ExperimentContents contents;
    Reader reader{&contents, {}, {}};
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
    for (const PendingWire& p : pending) {
        WireRecord w;
        if (p.fields.size() < 4 || !reader.Wire(p.fields, p.loose, &w)) {
            ++contents.skippedRecords;
            continue;
        }
        (p.loose ? contents.looseWires : contents.wires).Append(std::move(w));
    }
    return contents;
}

bool FitsExperimentLimits(const ExperimentContents& c) {
    return c.components.Size() <= kMaxComponents &&
           c.wires.Size() + c.looseWires.Size() <= kMaxWires + kMaxProbeContacts;
}

std::string ReadingNoticeText(const ExperimentContents& c) {
    std::string text;
    if (c.skippedRecords > 0)
        text += "实验文件中有" + ValueToText(c.skippedRecords) + "条记录无效（类别、名称、数值或导线端点不正确），已略去。";
    if (c.adjustedValues > 0) {
        if (!text.empty()) text += "\r\n";
        text += "实验文件中有" + ValueToText(c.adjustedValues) + "个数值超出允许范围，已改为最接近的允许值。";
    }
    return text;
}
