/*
 * Defines every program global declared in the model header and the lookups over the constant kind
 * tables. FindKind and FindNewComponentValues search their tables in row order by exact kind text,
 * and NewComponentRecord, IsMeterKind and ComponentPictureSize build on them. InitGlobals returns
 * every global to the zero or empty value its definition gives, so a global added here needs its
 * reset added there as well.
 */
#include "app/model.h"

#include "platform/text.h"

// gComponents is read from index 1 to Size() (see FindComponentByName), so an index of 0, as in
// gSelectedComponent, stands for no component.
List<ComponentRecord> gComponents("gComponents");
List<WireRecord> gWires("gWires");
List<WireRecord> gLooseWires("gLooseWires");
List<MotorRecord> gMotors("gMotors");
// Eleven items for the eleven serialSlot values 1 to 11 of kKinds; each single and dual meter pair
// of a kind shares one slot (7 for ammeters, 8 for voltmeters).
Table<int, 11> gKindSerials("gKindSerials");
int gSelectedComponent = 0;
int gMultimeterIndex = 0;
double gSourceEmf = 0.0;
double gSourceInternalResistance = 0.0;
int gModified = 0;
std::string gLastStatus;
int gSolverBusy = 0;

int gShowLabels = 0;
int gLampDamageMode = 0;
int gWireColour = 0;
int gLayoutOffset = 0;

std::string gCurrentTool;
int gHeldProbe = 0;
int gDrawingWire = 0;
std::string gWirePath;
std::string gWireStartTerminal;
int gLastPointX = 0, gLastPointY = 0;
int gDraggingComponent = 0;
int gDraggingWireEnd = 0;
int gDraggingSlider = 0;
int gSliderStartPosition = 0;
int gDragOriginX = 0, gDragOriginY = 0;
int gFirstDragMove = 0;
int gGrabOffsetX = 0, gGrabOffsetY = 0;
int gSelectedWireIndex = 0;
std::string gSelectedWireKind;
std::string gDraggedWirePath;
List<AttachedWireItem> gWiresFromDragged("gWiresFromDragged");
List<AttachedWireItem> gWiresToDragged("gWiresToDragged");
List<AttachedWireItem> gWiresWithinDragged("gWiresWithinDragged");
List<AttachedWireItem> gLooseWiresOfDragged("gLooseWiresOfDragged");

Table<int, 31> gComponentPictures("gComponentPictures");
Table<int, 20> gMultimeterSelectorPictures("gMultimeterSelectorPictures");
Table<int, 10> gMultimeterZeroKnobPictures("gMultimeterZeroKnobPictures");
List<int16_t> gMeterNeedleTable("gMeterNeedleTable");
List<int16_t> gRedLeadCurve("gRedLeadCurve");
int16_t gRedLeadPointCount = 0;
List<int16_t> gBlackLeadCurve("gBlackLeadCurve");
int16_t gBlackLeadPointCount = 0;

int gDialWindowOpen = 0;
std::string gDialMeterName;
int gResistanceBoxWindowOpen = 0;
std::string gResistanceBoxComponent;
int gMultimeterWindowOpen = 0;
std::string gParamOperation;
int gDialFacePicture = 0;
int gPanelFacePicture = 0;
Table<int, 10> gPanelZeroKnobPictures("gPanelZeroKnobPictures");
Table<int, 20> gPanelSelectorPictures("gPanelSelectorPictures");
Table<int, 10> gResBoxDigitPictures("gResBoxDigitPictures");
Table<std::string, 20> gPanelSelectorPictureData("gPanelSelectorPictureData");
Table<std::string, 10> gPanelZeroKnobPictureData("gPanelZeroKnobPictureData");
Table<std::string, 10> gResBoxDigitPictureData("gResBoxDigitPictureData");
int gPanelSelectorPosition = 0;
int gPanelZeroKnobIndex = 0;
double gPanelZeroAngle = 0.0;
double gPanelOhmFullScale = 0.0;
int gPanelNeedlePivotX = 0, gPanelNeedlePivotY = 0, gPanelNeedleLength = 0;
int gHoverSelector = 0, gHoverSelectorUpper = 0;
int gHoverOhmKnob = 0, gHoverOhmKnobUpper = 0;
int gHoverZeroKnob = 0, gHoverZeroKnobUpper = 0;
int gResBoxKnobsDrawn = 0;
int gResBoxTenths = 0, gResBoxUnits = 0, gResBoxTens = 0, gResBoxHundreds = 0,
    gResBoxThousands = 0;
std::string gPressedResBoxKnob;
int gPressedKnobSector = 0;

int gSchematicWindowOpen = 0;
int gSchematicMinimised = 0;
List<RheostatModeRecord> gRheostatModes("gRheostatModes");

// Linear search in table order by whole-text comparison, so a component name such as "电源1" is no
// kind and yields nullptr.
const KindInfo* FindKind(const std::string& kind) {
    for (const KindInfo& k : kKinds)
        if (kind == k.kind) return &k;
    return nullptr;
}

// Same search over the new-values table; nullptr for an unknown kind.
const NewComponentValues* FindNewComponentValues(const std::string& kind) {
    for (const NewComponentValues& v : kNewComponentValues)
        if (kind == v.kind) return &v;
    return nullptr;
}

ComponentRecord NewComponentRecord(const std::string& kind, const std::string& name, int left, int top) {
    ComponentRecord c;
    c.name = name;
    c.kind = kind;
    c.left = left;
    c.top = top;
    // Dereferenced at once, so the kind must have a row in kNewComponentValues. valueHidden, the
    // probe positions and the solver's readings keep their zero defaults. Example: a new "变阻器"
    // gets state 50 and resistance 50, a new "电阻" resistance 100 and all else 0.
    const NewComponentValues& v = *FindNewComponentValues(kind);
    c.state = v.state;
    c.option = v.option;
    c.voltage = v.voltage;
    c.resistance = v.resistance;
    c.ratedCurrent = v.ratedCurrent;
    c.ratedVoltage = v.ratedVoltage;
    c.ratedPower = v.ratedPower;
    return c;
}

// False for an unknown kind and for "多用表", whose row has isMeter false; true for the five ammeter,
// voltmeter and galvanometer kinds.
bool IsMeterKind(const std::string& kind) {
    const KindInfo* k = FindKind(kind);
    return k && k->isMeter;
}

void ComponentPictureSize(const ComponentRecord& c, int* width, int* height) {
    const KindInfo* k = FindKind(c.kind);
    *width = k ? k->width : 0;
    *height = k ? k->height : 0;
    // Only a source with state 1 to 4 overrides its table box of 75 by 110, widening by 72 per
    // step: state 3 gives 216 by 34. Any other state, the new source's 0 included, keeps the table
    // box, and an unknown kind gives 0 by 0.
    if (c.kind == kKindSource && c.state >= 1 && c.state <= 4) {
        *width = 72 * c.state;
        *height = 34;
    }
}

bool IsIdealName(const std::string& name) { return StartsWith(name, kIdealPrefix); }

std::string DisplayName(const std::string& name) {
    // Cuts the prefix by its byte length, so "理想电流表1" becomes "电流表1"; a name without the prefix
    // comes back whole.
    return IsIdealName(name) ? name.substr(std::string(kIdealPrefix).size()) : name;
}

// Resets in the same groups and order as the definitions above; lists are cleared, while fixed
// tables keep their size and have each item overwritten.
void InitGlobals() {
    gComponents.Clear();
    gWires.Clear();
    gLooseWires.Clear();
    gMotors.Clear();
    gKindSerials.Fill(0);
    gSelectedComponent = 0;
    gMultimeterIndex = 0;
    gSourceEmf = 0.0;
    gSourceInternalResistance = 0.0;
    gModified = 0;
    gLastStatus.clear();
    gSolverBusy = 0;

    gShowLabels = 0;
    gLampDamageMode = 0;
    gWireColour = 0;
    gLayoutOffset = 0;

    gCurrentTool.clear();
    gHeldProbe = 0;
    gDrawingWire = 0;
    gWirePath.clear();
    gWireStartTerminal.clear();
    gLastPointX = gLastPointY = 0;
    gDraggingComponent = 0;
    gDraggingWireEnd = 0;
    gDraggingSlider = 0;
    gSliderStartPosition = 0;
    gDragOriginX = gDragOriginY = 0;
    gFirstDragMove = 0;
    gGrabOffsetX = gGrabOffsetY = 0;
    gSelectedWireIndex = 0;
    gSelectedWireKind.clear();
    gDraggedWirePath.clear();
    gWiresFromDragged.Clear();
    gWiresToDragged.Clear();
    gWiresWithinDragged.Clear();
    gLooseWiresOfDragged.Clear();

    gComponentPictures.Fill(0);
    gMultimeterSelectorPictures.Fill(0);
    gMultimeterZeroKnobPictures.Fill(0);
    gMeterNeedleTable.Clear();
    gRedLeadCurve.Clear();
    gRedLeadPointCount = 0;
    gBlackLeadCurve.Clear();
    gBlackLeadPointCount = 0;

    gDialWindowOpen = 0;
    gDialMeterName.clear();
    gResistanceBoxWindowOpen = 0;
    gResistanceBoxComponent.clear();
    gMultimeterWindowOpen = 0;
    gParamOperation.clear();
    gDialFacePicture = 0;
    gPanelFacePicture = 0;
    gPanelZeroKnobPictures.Fill(0);
    gPanelSelectorPictures.Fill(0);
    gResBoxDigitPictures.Fill(0);
    // These three tables hold texts, so they take the empty text where the picture-handle tables
    // take 0.
    gPanelSelectorPictureData.Fill("");
    gPanelZeroKnobPictureData.Fill("");
    gResBoxDigitPictureData.Fill("");
    gPanelSelectorPosition = 0;
    gPanelZeroKnobIndex = 0;
    gPanelZeroAngle = 0.0;
    gPanelOhmFullScale = 0.0;
    gPanelNeedlePivotX = gPanelNeedlePivotY = gPanelNeedleLength = 0;
    gHoverSelector = gHoverSelectorUpper = 0;
    gHoverOhmKnob = gHoverOhmKnobUpper = 0;
    gHoverZeroKnob = gHoverZeroKnobUpper = 0;
    gResBoxKnobsDrawn = 0;
    gResBoxTenths = gResBoxUnits = gResBoxTens = gResBoxHundreds = gResBoxThousands = 0;
    gPressedResBoxKnob.clear();
    gPressedKnobSector = 0;

    gSchematicWindowOpen = 0;
    gSchematicMinimised = 0;
    gRheostatModes.Clear();
}
