// The circuit model: records, component kinds, and every program global.
// Plain records without behaviour; the subroutines that work on them live beside their
// users. Pure C++ (no toolkit header) so that the solver and the file code stay apart
// from the windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/list.h"

struct ComponentRecord {
    std::string name;
    std::string kind;
    int state = 0;
    int option = 0;
    int left = 0;
    int top = 0;
    double voltage = 0.0;
    double resistance = 0.0;
    double ratedCurrent = 0.0;
    double ratedVoltage = 0.0;
    double ratedPower = 0.0;
    int valueHidden = 0;
    int plusProbeX = 0;
    int plusProbeY = 0;
    int minusProbeX = 0;
    int minusProbeY = 0;
    // Written only by the solver.
    double currentReading = 0.0;
    double voltageReading = 0.0;
    double measuredResistance = 0.0;
    int inSolvedCircuit = 0;
};

struct WireRecord {
    std::string endA;
    std::string endB;
    std::string path;
    int colour = 0;  // Windows colour value: red in the low byte
};

struct MotorRecord {
    std::string name;
    int left = 0;
    int top = 0;
    int clockwise = 0;
    int16_t frame = 0;
    int16_t period = 0;
    int16_t tick = 0;
};

struct AttachedWireItem {
    int wireIndex = 0;
    std::string endA;
    std::string endB;
    std::string path;
};

struct RheostatModeRecord {
    std::string name;
    int mode = 0;
};

// ---- Component kinds ---------------------------------------------------------------

// The thirteen kind texts.
inline constexpr const char* kKindSource = "电源";
inline constexpr const char* kKindSwitch = "开关";
inline constexpr const char* kKindLamp = "电灯";
inline constexpr const char* kKindResistor = "电阻";
inline constexpr const char* kKindResistanceBox = "电阻箱";
inline constexpr const char* kKindRheostat = "变阻器";
inline constexpr const char* kKindMotor = "电动机";
inline constexpr const char* kKindGalvanometer = "单流计";
inline constexpr const char* kKindAmmeter = "单流表";
inline constexpr const char* kKindDualAmmeter = "双流表";
inline constexpr const char* kKindVoltmeter = "单压表";
inline constexpr const char* kKindDualVoltmeter = "双压表";
inline constexpr const char* kKindMultimeter = "多用表";

// Whether a kind (or name) text is this one: lengths first, as the solve asks it of every
// component on every run.
inline bool TextIs(const std::string& text, std::string_view wanted) {
    return text.size() == wanted.size() && text.compare(0, text.size(), wanted) == 0;
}

inline constexpr const char* kSourceName = "电源1";
inline constexpr const char* kMultimeterName = "多用表1";
inline constexpr const char* kIdealPrefix = "理想";
inline constexpr const char* kPlus = "∧";   // first or positive terminal
inline constexpr const char* kMinus = "∨";  // second or negative terminal
inline constexpr const char* kRheostatCoilLeft = "左∧";
inline constexpr const char* kRheostatSlider = "左∨";
inline constexpr const char* kRheostatCoilRight = "右∨";

struct KindInfo {
    const char* kind;
    const char* toolText;   // "" when no tool places it
    const char* nameWord;   // without "理想"
    int serialSlot;         // slot of gKindSerials
    int width;              // picture box; the source's depends on its state
    int height;
    bool isMeter;
};

// One row per kind, in the order of the design's kinds table.
inline constexpr KindInfo kKinds[] = {
    {"电源", "电源", "电源", 1, 75, 110, false},
    {"开关", "开关", "开关", 2, 153, 80, false},
    {"电灯", "电灯", "电灯", 3, 153, 113, false},
    {"电阻", "电阻", "电阻", 4, 119, 24, false},
    {"变阻器", "变阻器", "变阻器", 5, 208, 74, false},
    {"电动机", "电动机", "电动机", 6, 165, 118, false},
    {"双流表", "双流表", "电流表", 7, 177, 165, true},
    {"单流表", "", "电流表", 7, 177, 165, true},
    {"双压表", "双压表", "电压表", 8, 177, 165, true},
    {"单压表", "", "电压表", 8, 177, 165, true},
    {"单流计", "单流计", "电流计", 9, 177, 165, true},
    {"电阻箱", "电阻箱", "电阻箱", 10, 175, 112, false},
    {"多用表", "多用表", "多用表", 11, 140, 251, false},
};
inline constexpr int kKindCount = 13;

// What a new component of each kind holds besides its name and place: placement gives it
// these, and the file reader gives them to a number field that holds no number. A meter's
// resistance is its ideal 0; the multimeter's voltage is its needle's rest angle, to which
// placement adds one of five small offsets.
struct NewComponentValues {
    const char* kind;
    int state, option;
    double voltage, resistance, ratedCurrent, ratedVoltage, ratedPower;
};

// One row per kind, in the order of the kinds table.
inline constexpr NewComponentValues kNewComponentValues[] = {
    {"电源", 0, 0, 6.0, 0, 0, 0, 0},
    {"开关", 0, 0, 0, 0, 0, 0, 0},
    {"电灯", 0, 0, 0, 10.0, 0, 6.0, 0},
    {"电阻", 0, 0, 0, 100.0, 0, 0, 0},
    {"变阻器", 50, 0, 0, 50.0, 0, 0, 0},
    {"电动机", 0, 0, 0, 18.0, 0, 6.0, 2.0},
    {"双流表", 0, 0, 0, 0, 3.0, 0, 0},
    {"单流表", 0, 0, 0, 0, 1.0, 0, 0},
    {"双压表", 0, 0, 0, 0, 0, 15.0, 0},
    {"单压表", 0, 0, 0, 0, 0, 10.0, 0},
    {"单流计", 0, 0, 0, 0, 0.001, 0, 0},
    {"电阻箱", 0, 0, 0, 10.0, 0, 0, 0},
    {"多用表", 1, 1, 225.0, 90.0, 0, 0, 0},
};

// Where a new multimeter's probe tips rest, from its left and top.
inline constexpr int kPlusProbeRestDx = -1, kMinusProbeRestDx = 77, kProbeRestDy = 348;

// The row of a kind text, or nullptr for an unknown kind.
const KindInfo* FindKind(const std::string& kind);
const NewComponentValues* FindNewComponentValues(const std::string& kind);
// A component of a known kind as placement makes it: its name, place and the kind's new values.
ComponentRecord NewComponentRecord(const std::string& kind, const std::string& name, int left, int top);
bool IsMeterKind(const std::string& kind);
// Picture box of a component (the source's box depends on its cell count).
void ComponentPictureSize(const ComponentRecord& c, int* width, int* height);
// A meter's name without "理想"; other names unchanged.
std::string DisplayName(const std::string& name);
bool IsIdealName(const std::string& name);

// ---- Limits of an experiment -------------------------------------------------------

// What one experiment may hold. Every circuit a lesson uses fits many times over, and the
// largest experiment still opens, solves and redraws at once. Placement stops here and a
// file holding more is refused.
inline constexpr int kMaxComponents = 1000;
// Drawn wires and loose wires together, at most. The wire tool counts the probe contacts
// with them (it draws no wire once gWires and gLooseWires hold kMaxWires records); the
// probes' contacts come on top, up to kMaxWires + kMaxProbeContacts records in all. A file
// is held to the same two counts, so that the contacts which earlier versions let pile up
// beside fewer wires still open.
inline constexpr int kMaxWires = 2000;
inline constexpr int kMaxProbeContacts = 2;
// Positions further out than this lie on no canvas, so that the pixel arithmetic of
// drawing and hit tests stays far inside int: a file's farther values are brought back,
// and what moves by a displacement (the paths of a dragged component's wires, a probe
// lifted off a terminal) stops here.
inline constexpr int kCoordinateLimit = 16000;
inline int WithinCoordinateLimit(int v) {
    return v < -kCoordinateLimit ? -kCoordinateLimit : v > kCoordinateLimit ? kCoordinateLimit : v;
}
// The largest serial a name may carry (nine decimal digits), so that every name placed
// reads back from a file.
inline constexpr int kMaxSerial = 999999999;

// ---- Program globals ---------------------------------------------------------------

// Model
extern List<ComponentRecord> gComponents;
extern List<WireRecord> gWires;
extern List<WireRecord> gLooseWires;
extern List<MotorRecord> gMotors;
extern Table<int, 11> gKindSerials;
extern int gSelectedComponent;
extern int gMultimeterIndex;
extern double gSourceEmf;
extern double gSourceInternalResistance;
extern int gModified;
extern std::string gLastStatus;
extern int gSolverBusy;

// Settings
extern int gShowLabels;
extern int gLampDamageMode;
extern int gWireColour;
extern int gLayoutOffset;

// Tools and editing state
extern std::string gCurrentTool;
extern int gHeldProbe;
extern int gDrawingWire;
extern std::string gWirePath;
extern std::string gWireStartTerminal;
extern int gLastPointX, gLastPointY;
extern int gDraggingComponent;
extern int gDraggingWireEnd;
extern int gDraggingSlider;
extern int gSliderStartPosition;
extern int gDragOriginX, gDragOriginY;
extern int gFirstDragMove;
extern int gGrabOffsetX, gGrabOffsetY;
extern int gSelectedWireIndex;
extern std::string gSelectedWireKind;
extern std::string gDraggedWirePath;
extern List<AttachedWireItem> gWiresFromDragged;
extern List<AttachedWireItem> gWiresToDragged;
extern List<AttachedWireItem> gWiresWithinDragged;
extern List<AttachedWireItem> gLooseWiresOfDragged;

// Pictures and tables loaded at the first activation of the main window.
// A picture handle is a number from the picture store (platform/pictures.h); 0 is none.
extern Table<int, 31> gComponentPictures;
extern Table<int, 20> gMultimeterSelectorPictures;
extern Table<int, 10> gMultimeterZeroKnobPictures;
extern List<int16_t> gMeterNeedleTable;
extern List<int16_t> gRedLeadCurve;
extern int16_t gRedLeadPointCount;
extern List<int16_t> gBlackLeadCurve;
extern int16_t gBlackLeadPointCount;

// Instrument windows
extern int gDialWindowOpen;
extern std::string gDialMeterName;
extern int gResistanceBoxWindowOpen;
extern std::string gResistanceBoxComponent;
extern int gMultimeterWindowOpen;
extern std::string gParamOperation;
extern int gDialFacePicture;
extern int gPanelFacePicture;
extern Table<int, 10> gPanelZeroKnobPictures;
extern Table<int, 20> gPanelSelectorPictures;
extern Table<int, 10> gResBoxDigitPictures;
extern Table<std::string, 20> gPanelSelectorPictureData;
extern Table<std::string, 10> gPanelZeroKnobPictureData;
extern Table<std::string, 10> gResBoxDigitPictureData;
extern int gPanelSelectorPosition;
extern int gPanelZeroKnobIndex;
extern double gPanelZeroAngle;
extern double gPanelOhmFullScale;
extern int gPanelNeedlePivotX, gPanelNeedlePivotY, gPanelNeedleLength;
extern int gHoverSelector, gHoverSelectorUpper;
extern int gHoverOhmKnob, gHoverOhmKnobUpper;
extern int gHoverZeroKnob, gHoverZeroKnobUpper;
extern int gResBoxKnobsDrawn;
extern int gResBoxTenths, gResBoxUnits, gResBoxTens, gResBoxHundreds, gResBoxThousands;
extern std::string gPressedResBoxKnob;
extern int gPressedKnobSector;

// Schematic window
extern int gSchematicWindowOpen;
extern int gSchematicMinimised;
extern List<RheostatModeRecord> gRheostatModes;

// Creates every list empty and every fixed table with all items 0, and sets every other
// global to zero or the empty text (a fresh program state; tests call it between cases).
void InitGlobals();
