// Component symbols as stroke tables: every shared part and every kind's drawing is a list
// of strokes relative to the symbol's centre, run by one small routine.
#include "schematic/drawing/component_symbols.h"

#include <span>

#include "app/model.h"
#include "platform/canvas.h"
#include "platform/text.h"

namespace {

// Pen and Font draw nothing; they set canvas state, and their value travels in x1.
enum class Op : char { Line, Rect, Ellipse, Text, Pen, Font };

// Coordinates are offsets from the symbol's centre. A Text stroke uses only x1 and y1, as the
// text's position.
struct Stroke {
    Op op;
    int x1, y1, x2, y2;
    const char* text;
};

// The builders are constexpr, so every table below is a constant array fixed at compile time.
constexpr Stroke L(int x1, int y1, int x2, int y2) { return {Op::Line, x1, y1, x2, y2, nullptr}; }
constexpr Stroke R(int x1, int y1, int x2, int y2) { return {Op::Rect, x1, y1, x2, y2, nullptr}; }
constexpr Stroke E(int x1, int y1, int x2, int y2) { return {Op::Ellipse, x1, y1, x2, y2, nullptr}; }
constexpr Stroke T(int x, int y, const char* text) { return {Op::Text, x, y, 0, 0, text}; }
constexpr Stroke Pen(int width) { return {Op::Pen, width, 0, 0, 0, nullptr}; }
constexpr Stroke Font(int size) { return {Op::Font, size, 0, 0, 0, nullptr}; }

using Strokes = std::span<const Stroke>;

// Parts that several kinds share.
constexpr Stroke kResistorBody[] = {L(-15, 0, -8, 0), L(8, 0, 15, 0), R(-10, -4, 10, 5)};
// The shaft and head meet just above the body's top edge (y = -4); the below variant mirrors this
// onto the bottom edge (y = 5).
constexpr Stroke kArrowAbove[] = {L(0, -10, 0, -4), L(-2, -7, 0, -5), L(2, -7, 0, -5)};
constexpr Stroke kArrowBelow[] = {L(0, 10, 0, 4), L(-2, 7, 0, 5), L(2, 7, 0, 5)};
// A radius-8 ring whose leads end at ±15, like every symbol's leads.
constexpr Stroke kMeterBody[] = {L(-15, 0, -8, 0), L(8, 0, 15, 0), E(-8, -8, 8, 8)};
// The vertical bar makes a plus sign. The up form puts plus at the left end, where the "∧"
// terminal stands, and minus at the right; the down form swaps them.
constexpr Stroke kPolarityUp[] = {L(-17, -5, -13, -5), L(-15, -7, -15, -2), L(13, -5, 18, -5)};
constexpr Stroke kPolarityDown[] = {L(-17, -5, -12, -5), L(13, -5, 17, -5), L(15, -7, 15, -2)};
constexpr Stroke kTextG[] = {Font(10), T(-5, -8, "G")};
constexpr Stroke kTextOhm[] = {Font(10), T(-5, -8, "Ω")};
constexpr Stroke kLetterA[] = {L(-5, 4, 0, -6), L(0, -5, 4, 4), L(-2, 1, 2, 1)};
constexpr Stroke kLetterV[] = {L(-5, -4, 0, 5), L(0, 5, 4, -5)};

// Power source by number of dry cells (0: the general DC source, drawn as one cell):
// leads, thin plates left to right, thick pen, thick plates left to right.
constexpr Stroke kSourceOne[] = {L(-15, 0, -4, 0), L(4, 0, 15, 0), L(-4, -10, -4, 11),
                                 Pen(3), L(2, -5, 2, 5)};
// In the three- and four-cell forms, the outer plates sit at ±15 and serve as the ends, so those
// tables have no separate leads.
constexpr Stroke kSourceTwo[] = {L(-15, 0, -10, 0), L(10, 0, 15, 0), L(-10, -10, -10, 11),
                                 L(2, -10, 2, 11), Pen(3), L(-4, -5, -4, 5), L(8, -5, 8, 5)};
constexpr Stroke kSourceThree[] = {L(-15, -10, -15, 11), L(-3, -10, -3, 11), L(9, -10, 9, 11),
                                   Pen(3), L(-9, -5, -9, 5), L(3, -5, 3, 5), L(15, -5, 15, 5)};
constexpr Stroke kSourceFour[] = {L(-15, -10, -15, 11), L(-7, -10, -7, 11), L(1, -10, 1, 11),
                                  L(9, -10, 9, 11), Pen(2), L(-10, -5, -10, 5),
                                  L(-2, -5, -2, 5), L(6, -5, 6, 5), L(14, -5, 14, 5)};

// Two small rings with leads. The lever is drawn afterwards with pen 3, and the pen returns to 0.
constexpr Stroke kSwitchContacts[] = {L(-15, 0, -8, 0), E(-10, -3, -4, 3), L(9, 0, 15, 0),
                                      E(4, -3, 10, 3)};
// The open lever rises steeply away from the right ring. The closed one lies nearly flat and
// reaches the right ring's span (x 4..10).
constexpr Stroke kSwitchOpen[] = {Pen(3), L(-5, -3, 5, -10), Pen(0)};
constexpr Stroke kSwitchClosed[] = {Pen(3), L(-5, -2, 8, -6), Pen(0)};

// A ring with a cross inside it.
constexpr Stroke kLamp[] = {L(-15, 0, -8, 0), L(8, 0, 15, 0), E(-8, -8, 8, 8),
                            L(-4, 3, 4, -5), L(-4, -4, 4, 4)};
// A diagonal arrow across the resistor body.
constexpr Stroke kBoxArrow[] = {L(-8, 8, 9, -9), L(6, -8, 9, -8), L(8, -6, 8, -9)};

// Rheostat strokes after the body and arrow, by mode (and suffix where it matters).
constexpr Stroke kRheostatBridgeBoth[] = {L(-15, -10, 15, -10), L(-15, -10, -15, 0),
                                          L(15, -10, 15, 0)};
constexpr Stroke kRheostatBridgeLeft[] = {L(0, -10, -15, -10), L(-15, -10, -15, 0)};
constexpr Stroke kRheostatBridgeRight[] = {L(0, -10, 15, -10), L(15, -10, 15, 0)};
// An upright body with the arrow pointing into it from the free side. The down form is the up form
// mirrored left to right.
constexpr Stroke kRheostatUprightUp[] = {
    L(4, 0, 15, 0),       L(4, 0, 7, -3),       L(4, 0, 7, 3),          R(-4, -7, 4, 7),
    L(0, -10, 0, -7),     L(0, 10, 0, 6),       L(0, -10, -15, -10),    L(0, 10, -15, 10),
    L(-15, -10, -15, 11)};
constexpr Stroke kRheostatUprightDown[] = {
    L(-15, 0, -4, 0),     L(-5, 0, -8, -3),     L(-5, 0, -8, 3),        R(-4, -7, 4, 7),
    L(0, -10, 0, -7),     L(0, 10, 0, 6),       L(0, -10, 15, -10),     L(0, 10, 15, 10),
    L(15, -10, 15, 11)};
// Only one lead is drawn, so the slider bar supplies the other connection, running from the
// arrow's top to the free end.
constexpr Stroke kRheostatSliderEndUp[] = {L(8, 0, 15, 0), R(-10, -4, 10, 5)};
constexpr Stroke kRheostatSliderEndDown[] = {L(-15, 0, -8, 0), R(-10, -4, 10, 5)};
constexpr Stroke kRheostatSliderBarUp[] = {L(0, -10, -15, -10), L(-15, -10, -15, 1)};
constexpr Stroke kRheostatSliderBarDown[] = {L(0, -10, 15, -10), L(15, -10, 15, 1)};

constexpr Stroke kMotor[] = {
    L(-15, 0, -9, 0), L(-9, 5, -9, -6),  L(-8, 5, -8, -6),  L(-7, -3, -7, -6), L(-7, 3, -7, 6),
    L(-6, -5, -7, -6), L(-6, 5, -7, 6),  L(9, 0, 15, 0),    L(9, 5, 9, -6),    L(8, 5, 8, -6),
    L(7, -3, 7, -6),  L(7, 3, 7, 6),     L(6, -5, 7, -6),   L(6, 5, 7, 6),     E(-7, -7, 8, 8),
    L(-3, -3, -3, 4), L(3, -3, 3, 4),    L(-3, -3, 1, 1),   L(3, -3, -1, 1)};

enum class Kind { None, Source, Switch, Lamp, Resistor, ResistanceBox, Rheostat, Motor,
                  Galvanometer, Ammeter, Voltmeter, Multimeter };

// The kind table: tested in order on the terminal text's leading bytes; the first row that
// matches decides.
struct KindRow {
    const char* prefix;
    const char* notPrefix;  // a row does not match when this prefix does
    Kind kind;
    int labelX;
};
// The "电阻" row refuses names starting with "电阻箱", so those fall through to the next row. The "理想"
// names need their own rows because their leading bytes differ. labelX is the name label's x
// offset.
constexpr KindRow kKindRows[] = {
    {"电源", nullptr, Kind::Source, -15},
    {"开关", nullptr, Kind::Switch, -13},
    {"电灯", nullptr, Kind::Lamp, -15},
    {"电阻", "电阻箱", Kind::Resistor, -15},
    {"电阻箱", nullptr, Kind::ResistanceBox, -15},
    {"变阻器", nullptr, Kind::Rheostat, -15},
    {"电动机", nullptr, Kind::Motor, -20},
    {"电流计", nullptr, Kind::Galvanometer, -20},
    {"理想电流计", nullptr, Kind::Galvanometer, -20},
    {"电流表", nullptr, Kind::Ammeter, -20},
    {"理想电流表", nullptr, Kind::Ammeter, -20},
    {"电压表", nullptr, Kind::Voltmeter, -20},
    {"理想电压表", nullptr, Kind::Voltmeter, -20},
    {"多用表", nullptr, Kind::Multimeter, -20},
};

// Mirroring negates only the x offsets; y offsets are always added as they stand.
struct Runner {
    Canvas& canvas;
    int x, y;
    bool mirrored;  // x offsets negated (a power source entered by its negative end)

    int X(int dx) const { return x + (mirrored ? -dx : dx); }

    void Run(Strokes strokes) const {
        for (const Stroke& s : strokes) {
            switch (s.op) {
                case Op::Line: CanvasDrawLine(canvas, X(s.x1), y + s.y1, X(s.x2), y + s.y2); break;
                case Op::Rect: CanvasDrawRectangle(canvas, X(s.x1), y + s.y1, X(s.x2), y + s.y2); break;
                case Op::Ellipse: CanvasDrawEllipse(canvas, X(s.x1), y + s.y1, X(s.x2), y + s.y2); break;
                case Op::Text: CanvasWriteText(canvas, X(s.x1), y + s.y1, s.text); break;
                // Pen and font changes stay on the canvas after Run returns, so a table that ends
                // on a thick pen leaves it set.
                case Op::Pen: canvas.penWidth = s.x1; break;
                case Op::Font: canvas.fontSize = s.x1; break;
            }
        }
    }
};

// Scans gComponents for the first record with this name. An unknown name gives 0: one cell for a
// source, an open switch.
int StateByName(const std::string& name) {
    for (const ComponentRecord& c : gComponents)
        if (c.name == name) return c.state;
    return 0;
}

// The first matching mode wins, and an unknown rheostat falls back to mode 0.
int RheostatModeByName(const std::string& name) {
    for (const RheostatModeRecord& r : gRheostatModes)
        if (r.name == name) return r.mode;
    return 0;
}

// Indices run from 1 to Size. Any index outside that gives position 0, which draws no letter.
int MultimeterPosition() {
    if (gMultimeterIndex < 1 || gMultimeterIndex > gComponents.Size()) return 0;
    return gComponents[gMultimeterIndex].state;
}

// Zero cells and one cell share a drawing. Any count outside 0..4 gives an empty list, so only the
// label shows.
Strokes SourceStrokes(int cells) {
    switch (cells) {
        case 0:
        case 1: return kSourceOne;
        case 2: return kSourceTwo;
        case 3: return kSourceThree;
        case 4: return kSourceFour;
        default: return {};
    }
}

// Modes 5 and 6 draw the same way, and a mode outside 0..6 draws nothing. In mode 0, variant 1
// moves the arrow below the body.
void DrawRheostat(const Runner& r, int mode, bool downSuffix, int variant) {
    switch (mode) {
        case 0:
            r.Run(kResistorBody);
            r.Run(variant == 1 ? Strokes(kArrowBelow) : Strokes(kArrowAbove));
            break;
        case 1:
            r.Run(kResistorBody);
            r.Run(kArrowAbove);
            r.Run(kRheostatBridgeBoth);
            break;
        case 2:
            r.Run(kResistorBody);
            r.Run(kArrowAbove);
            r.Run(downSuffix ? Strokes(kRheostatBridgeRight) : Strokes(kRheostatBridgeLeft));
            break;
        case 3:
            r.Run(downSuffix ? Strokes(kRheostatUprightDown) : Strokes(kRheostatUprightUp));
            break;
        case 4:
            r.Run(kResistorBody);
            r.Run(kArrowAbove);
            break;
        case 5:
        case 6:
            r.Run(downSuffix ? Strokes(kRheostatSliderEndDown) : Strokes(kRheostatSliderEndUp));
            r.Run(kArrowAbove);
            r.Run(downSuffix ? Strokes(kRheostatSliderBarDown) : Strokes(kRheostatSliderBarUp));
            break;
        default: break;
    }
}

}  // namespace

void DrawComponentSymbol(const std::string& terminal, int x, int y, int variant) {
    Canvas& canvas = NamedCanvas("电路图画板");
    // The last two length units are the terminal suffix. A text shorter than two leaves the suffix
    // empty.
    const std::string name = LeftText(terminal, TextLength(terminal) - 2);
    const std::string suffix = TextLength(terminal) >= 2 ? RightText(terminal, 2) : std::string();
    const bool downSuffix = suffix == "∨";

    // Colours and font are set on every call, whatever an earlier drawing left behind.
    canvas.penColour = 0;
    canvas.textColour = 0;
    canvas.fontName = "Arial";

    const KindRow* row = nullptr;
    // The first row in table order wins if its prefix matches and its notPrefix, when present,
    // does not.
    for (const KindRow& k : kKindRows) {
        if (!StartsWith(terminal, k.prefix)) continue;
        if (k.notPrefix && StartsWith(terminal, k.notPrefix)) continue;
        row = &k;
        break;
    }
    // A name of no known kind draws nothing, not even its label.
    if (!row) return;

    const Runner r{canvas, x, y, false};
    const int rheostatMode = row->kind == Kind::Rheostat ? RheostatModeByName(name) : 0;
    int labelX = row->labelX;
    // A mode-0 rheostat whose arrow comes from above has its name moved to x-46, away from the
    // centre column.
    if (row->kind == Kind::Rheostat && rheostatMode == 0 && variant != 1) labelX = -46;
    const bool meter = row->kind == Kind::Galvanometer || row->kind == Kind::Ammeter ||
                       row->kind == Kind::Voltmeter || row->kind == Kind::Multimeter;

    canvas.penWidth = 0;
    canvas.fontSize = 9;
    // Meter names lose "理想", so ideal and ordinary meters carry the same label, 24 above the
    // centre line.
    CanvasWriteText(canvas, x + labelX, y - 24, meter ? ReplaceText(name, "理想", "") : name);

    // Polarity signs stand at the end of the "∧" terminal; another suffix shows none.
    const Strokes polarity = suffix == "∧"  ? Strokes(kPolarityUp)
                             : downSuffix ? Strokes(kPolarityDown)
                                          : Strokes();
    switch (row->kind) {
        case Kind::Source:
            // Always entered by its positive end in practice; entered by the negative end
            // the cells are mirrored so that the thin (positive) plates face the right end.
            Runner{canvas, x, y, downSuffix}.Run(SourceStrokes(StateByName(name)));
            break;
        case Kind::Switch: {
            const int state = StateByName(name);
            // A switch state other than 0 or 1 leaves only the label.
            if (state != 0 && state != 1) break;
            r.Run(kSwitchContacts);
            r.Run(state == 1 ? Strokes(kSwitchClosed) : Strokes(kSwitchOpen));
            break;
        }
        case Kind::Lamp: r.Run(kLamp); break;
        case Kind::Resistor: r.Run(kResistorBody); break;
        case Kind::ResistanceBox:
            r.Run(kResistorBody);
            r.Run(kBoxArrow);
            break;
        case Kind::Rheostat: DrawRheostat(r, rheostatMode, downSuffix, variant); break;
        case Kind::Motor:
            r.Run(polarity);
            r.Run(kMotor);
            break;
        case Kind::Galvanometer:
        case Kind::Ammeter:
        case Kind::Voltmeter:
        case Kind::Multimeter: {
            r.Run(polarity);
            r.Run(kMeterBody);
            Strokes letter;
            if (row->kind == Kind::Galvanometer) letter = kTextG;
            else if (row->kind == Kind::Ammeter) letter = kLetterA;
            else if (row->kind == Kind::Voltmeter) letter = kLetterV;
            else {
                const int position = MultimeterPosition();
                // Positions 2..6 show Ω, 7..16 V and 17..20 A. Any other position leaves the
                // letter empty, so only the ring is drawn.
                if (position >= 2 && position <= 6) letter = kTextOhm;
                else if (position >= 7 && position <= 16) letter = kLetterV;
                else if (position >= 17 && position <= 20) letter = kLetterA;
            }
            r.Run(letter);
            break;
        }
        case Kind::None: break;
    }
}

std::string FlipSide(const std::string& side) {
    if (side == "左") return "右";
    if (side == "右") return "左";
    return std::string();
}
