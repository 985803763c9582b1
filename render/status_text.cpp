/*
 * Builds the hint-box text for the meters from their solved readings. MeterStatusPiece and
 * MultimeterStatusPiece each give one piece per meter: a reading, a warning about reversed sign or
 * exceeded range, an unconnected message for a wired meter outside a solved circuit, or nothing.
 * StatusWithMeterReadings appends the pieces to the previous status: voltmeters, then
 * galvanometers, then ammeters, then the multimeter. It also stores the pieces and the result in
 * gComposed. ComponentReadingText returns one stored piece only while gLastStatus still equals
 * that composed status.
 */
#include "render/status_text.h"

#include "solver/solver.h"

#include "app/model_queries.h"
#include "app/services.h"
#include "platform/text.h"

#include <vector>

namespace {

constexpr const char* kSpaces = "   ";
constexpr const char* kUnconnected = "某端空接或者与无效电路连接。";

// A reading within kTolerance of kInfinity counts as infinite.
bool IsInfinite(double r) { return AbsoluteValue(r - kInfinity) <= kTolerance; }

enum class Group { None, Volt, Galvano, Amp };

Group GroupOf(const std::string& kind) {
    if (kind == kKindVoltmeter || kind == kKindDualVoltmeter) return Group::Volt;
    if (kind == kKindGalvanometer) return Group::Galvano;
    if (kind == kKindAmmeter || kind == kKindDualAmmeter) return Group::Amp;
    return Group::None;
}

// The checks run in order: sign or range first, then the reading itself. The galvanometer reads
// both directions, so a negative current is out of range only below -range, or when it is near
// -kInfinity.
std::string SolvedMessage(Group g, double r, double range) {
    switch (g) {
        case Group::Volt:
            if (r < -kTolerance) return "负极电势大于正极电势，无法测出电压值！";
            if (Exceeds(r, range)) return "两端电压超出了测量范围！";
            return "两端实际电压为" + ValueToText(r) + "伏特";
        case Group::Galvano:
            if (r + range < -kTolerance || AbsoluteValue(r + kInfinity) <= kTolerance)
                return "实际电流超出测量范围！";
            if (Exceeds(r, range) || IsInfinite(r)) return "实际电流超出了测量范围！";
            return "实际电流为" + ValueToText(r) + "安培";
        case Group::Amp:
            if (r < -kTolerance) return "的电流方向与默认方向相反，无法测出电流值！";
            if (Exceeds(r, range) || IsInfinite(r)) return "实际电流超出了测量范围！";
            return "实际电流为" + ValueToText(r) + "安培";
        case Group::None:
            break;
    }
    return std::string();
}

// Indexed by multimeter state. States 12 to 16 map to kVoltFullScale[0..4], so state 14 gives 50
// V. States 17 to 20 map to kAmpFullScale[0..3], so state 20 gives 1 A.
constexpr double kVoltFullScale[] = {500, 250, 50, 10, 2.5};
constexpr double kAmpFullScale[] = {0.001, 0.01, 0.1, 1};

}  // namespace

// The result is empty for a non-meter and for an unwired meter outside a solved circuit. Otherwise
// it starts with kSpaces, which ComponentReadingText strips again.
std::string MeterStatusPiece(const ComponentRecord& m, bool wired) {
    Group g = GroupOf(m.kind);
    if (g == Group::None) return std::string();
    std::string message;
    if (m.inSolvedCircuit == 1) {
        // Voltmeters compare their voltage with ratedVoltage; galvanometers and ammeters compare
        // their current with ratedCurrent.
        double r = g == Group::Volt ? m.voltageReading : m.currentReading;
        double range = g == Group::Volt ? m.ratedVoltage : m.ratedCurrent;
        message = SolvedMessage(g, r, range);
    } else if (wired) {
        message = kUnconnected;
    } else {
        return std::string();
    }
    return kSpaces + ReplaceText(m.name, kIdealPrefix, "") + message;
}

std::string MultimeterStatusPiece(const ComponentRecord& m, bool wired) {
    const std::string head = std::string(kSpaces) + kMultimeterName;
    const int s = m.state;
    // Any state outside these three ranges, such as 0 or 7 to 11, yields no piece.
    const bool ohms = s >= 2 && s <= 6, volts = s >= 12 && s <= 16, amps = s >= 17 && s <= 20;
    if (m.inSolvedCircuit != 1) {
        if (!wired) return std::string();
        if (volts || amps) return head + kUnconnected;
        if (ohms) return head + "某端空接。";
        return std::string();
    }
    if (ohms) {
        // The resistance reading has no sign check; only its closeness to kInfinity picks between
        // a number and the infinite text.
        if (AbsoluteValue(m.measuredResistance - kInfinity) > kTolerance)
            return head + "两表笔之间元件的实际电阻为：" + ValueToText(m.measuredResistance) +
                   "欧姆";
        return head + "两表笔之间元件的实际电阻为无穷大";
    }
    if (volts) {
        const double v = m.voltageReading, f = kVoltFullScale[s - 12];
        if (v < -kTolerance) return head + "负极电势大于正极电势，无法测出电压值！";
        if (Exceeds(v, f)) return head + "两端电压超出了当前档位测量范围！";
        return head + "两端实际电压为" + ValueToText(v) + "伏特";
    }
    if (amps) {
        const double a = m.currentReading, f = kAmpFullScale[s - 17];
        if (a < -kTolerance) return head + "的电流方向与默认方向相反，无法测出电流值！";
        if (Exceeds(a, f) || IsInfinite(a)) return head + "实际电流超出了当前档位测量范围！";
        return head + "实际电流为" + ValueToText(a) + "安培";
    }
    return std::string();
}

namespace {

// The pieces of the last composed status by component index, and that status: each piece
// is what the hint box says of its component for as long as the status stays (a redraw
// without a solve keeps it; a solve composes anew; a reset or a solve beyond the method
// leaves another text).
struct ComposedReadings {
    std::string status;
    std::vector<std::string> pieces;  // [0] unused
};
ComposedReadings gComposed;

}  // namespace

std::string StatusWithMeterReadings(const std::string& previous) {
    std::vector<std::string>& pieces = gComposed.pieces;
    // The vector is sized Size()+1 so that 1-based component indices index it directly. Every
    // piece from the previous compose is cleared.
    pieces.assign(static_cast<size_t>(gComponents.Size()) + 1, std::string());
    std::string v, g, a, m;
    for (int i = 1; i <= gComponents.Size(); ++i) {
        const ComponentRecord& c = gComponents[i];
        Group group = GroupOf(c.kind);
        if (group == Group::None) continue;
        // Only an unsolved meter's message depends on its wires.
        bool wired = c.inSolvedCircuit != 1 && IsComponentWired(c) == 1;
        std::string& piece = pieces[static_cast<size_t>(i)];
        piece = MeterStatusPiece(c, wired);
        if (group == Group::Volt) v += piece;
        if (group == Group::Galvano) g += piece;
        if (group == Group::Amp) a += piece;
    }
    // When the index is out of range, m stays empty and no piece is stored.
    if (gMultimeterIndex >= 1 && gMultimeterIndex <= gComponents.Size()) {
        const ComponentRecord& mm = gComponents[gMultimeterIndex];
        // The ohmmeter pass has already said why it shows no reading; "某端空接" would be wrong.
        if (!ContainsText(previous, kOhmBeyondMethod))
            m = MultimeterStatusPiece(mm, mm.inSolvedCircuit != 1 && IsComponentWired(mm) == 1);
        // The piece is stored even when it is empty, so ComponentReadingText then gives nothing
        // for the multimeter.
        pieces[static_cast<size_t>(gMultimeterIndex)] = m;
    }
    std::string status = previous + v + g + a + m;
    // The prefix is added only to a non-empty status that carries neither marker, so a previous
    // status that already has one is not prefixed twice.
    if (!status.empty() && !ContainsText(status, "提示：") && !ContainsText(status, "错误："))
        status = "提示：" + status;
    // Kept so that ComponentReadingText can tell whether the hint box still shows this
    // composition.
    gComposed.status = status;
    return status;
}

std::string ComponentReadingText(int index) {
    // After a reset or any other status text, every index yields empty. Index 0 is never filled.
    if (gLastStatus != gComposed.status || index < 1 ||
        index >= static_cast<int>(gComposed.pieces.size()))
        return std::string();
    const std::string& piece = gComposed.pieces[static_cast<size_t>(index)];
    // Drops the leading separator that each piece carries for joining into the status.
    return StartsWith(piece, kSpaces) ? piece.substr(std::string(kSpaces).size()) : piece;
}
