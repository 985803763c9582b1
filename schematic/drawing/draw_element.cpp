// Drawing one element of the pseudo-element tree: the look-up, a real component with its
// leads, slider lead and free-circuit numbers, and the choice of a composite's layout.
#include <cmath>

#include "app/model.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "schematic/drawing/component_symbols.h"
#include "schematic/drawing/layout_kit.h"
#include "schematic/drawing/layouts.h"
#include "schematic/schematic_services.h"

namespace {

constexpr int kMarkerGrey = 0xC0C0C0;

// The drawing of one free-circuit marker relative to its anchor point (xm, ym).
struct MarkerShape {
    bool tick;
    int lx2, ly2;          // tick from the anchor to here
    int ex1, ey1, ex2, ey2;  // ring, by two opposite corners
    int tx, ty;            // top-left corner of the number
    bool grey;
};
constexpr MarkerShape kTickUp = {true, 0, -10, -2, -13, 3, -8, -2, -24, true};
constexpr MarkerShape kRingOnLead = {false, 0, 0, -2, -2, 3, 3, -2, -14, false};
constexpr MarkerShape kSliderTick = {true, 10, 0, 8, -2, 13, 3, 15, 0, true};
constexpr MarkerShape kEndTickDown = {true, 0, 10, -2, 13, 3, 8, 4, 2, true};
constexpr MarkerShape kEndTickUp = {true, 0, -10, -2, -13, 3, -8, 4, -16, true};

struct RealComponent {
    std::string name;
    std::string entrySuffix;
    bool slider;  // a rheostat wired by all three terminals
    int cx, cy;
    float width, height;
    int markerMode, flipped;
    std::string sideTag;
};

void DrawMarker(Canvas& canvas, const MarkerShape& shape, int xm, int ym, int number) {
    const int colour = shape.grey ? kMarkerGrey : 0;
    canvas.penWidth = 0;
    canvas.penColour = colour;
    canvas.textColour = colour;
    if (shape.tick) CanvasDrawLine(canvas, xm, ym, xm + shape.lx2, ym + shape.ly2);
    CanvasDrawEllipse(canvas, xm + shape.ex1, ym + shape.ey1, xm + shape.ex2, ym + shape.ey2);
    CanvasWriteText(canvas, xm + shape.tx, ym + shape.ty, ValueToText(number));
    canvas.penColour = 0;
    canvas.textColour = 0;
}

// Where the marker of `terminal` stands on this component, if any row of the marker
// table holds for it.
bool PlaceMarker(const RealComponent& c, const std::string& terminal, const MarkerShape** shape,
                 int* xm, int* ym) {
    const double cx = c.cx, cy = c.cy;
    *ym = c.cy;
    *xm = c.cx;
    if (!c.slider) {
        const bool up = terminal == c.name + "∧";
        if (!up && terminal != c.name + "∨") return false;
        // The terminal entered by stands at the left end of the box.
        const bool left = c.entrySuffix == (up ? "∧" : "∨");
        const double side = left ? -1.0 : 1.0;
        if (c.markerMode == 0) {
            *xm = FloorToInt(cx + side * c.width * 0.125 * 3);
            *shape = &kTickUp;
            return true;
        }
        if (c.markerMode == 1) {
            *xm = FloorToInt(cx + side * c.width * 0.5);
            *shape = &kRingOnLead;
            return true;
        }
        return false;
    }
    const bool leftSide = c.sideTag == "左";
    const bool rightSide = c.sideTag == "右";
    if (terminal == c.name + "◎") {
        if (c.flipped != 0 && c.flipped != 1) return false;
        *ym = FloorToInt(cy + (c.flipped == 0 ? -1.0 : 1.0) * c.height / 3);
        *shape = &kSliderTick;
        return true;
    }
    const bool first = terminal == c.name + "○";
    if (!first && terminal != c.name + "●") return false;
    if (!leftSide && !rightSide) return false;
    // "○" stands at the end named by the side tag, "●" at the other.
    const bool atLeft = first == leftSide;
    *xm = FloorToInt(cx + (atLeft ? -1.0 : 1.0) * c.width * 0.125 * 3);
    *shape = atLeft ? &kEndTickDown : &kEndTickUp;
    return true;
}

void DrawFreeCircuitNumbers(Canvas& canvas, const RealComponent& c,
                            List<std::string>& attachNodes) {
    for (int k = 1; k <= attachNodes.Size(); ++k) {
        if (attachNodes[k].empty()) continue;
        for (const std::string& terminal : SplitText(attachNodes[k], "|")) {
            const MarkerShape* shape = nullptr;
            int xm = 0, ym = 0;
            if (!PlaceMarker(c, terminal, &shape, &xm, &ym)) continue;
            DrawMarker(canvas, *shape, xm, ym, k);
            attachNodes[k].clear();
            break;
        }
    }
}

bool HasSliderLead(const std::string& name) {
    if (!StartsWith(name, "变阻器")) return false;
    for (const RheostatModeRecord& r : gRheostatModes)
        if (r.name == name) return r.mode == 0;
    return false;
}

void DrawRealComponent(SchematicDrawState& state, const std::string& terminal,
                       const std::string& name, int x, int y, float width, float height,
                       int markerMode, int flipped, const std::string& sideTag) {
    Canvas& canvas = NamedCanvas("电路图画板");
    RealComponent c;
    c.name = name;
    c.entrySuffix = RightText(terminal, 2);
    c.slider = HasSliderLead(name);
    c.cx = FloorToInt(x + width * 0.5);
    c.cy = FloorToInt(y + height * 0.5);
    c.width = width;
    c.height = height;
    c.markerMode = markerMode;
    c.flipped = flipped;
    c.sideTag = sideTag;

    canvas.penColour = 0;
    canvas.penWidth = 0;
    CanvasDrawLine(canvas, x, c.cy, c.cx - 15, c.cy);
    CanvasDrawLine(canvas, c.cx + 15, c.cy, TruncateToInt(x + static_cast<double>(width) + 1), c.cy);
    if (c.slider) {
        if (flipped == 0)
            CanvasDrawLine(canvas, c.cx, y, c.cx, c.cy - 10);
        else if (flipped == 1)
            CanvasDrawLine(canvas, c.cx, TruncateToInt(y + static_cast<double>(height)), c.cx,
                           c.cy + 10);
    }
    DrawComponentSymbol(terminal, c.cx, c.cy, flipped);
    DrawFreeCircuitNumbers(canvas, c, *state.attachNodes);
}

int FindRecord(const PseudoList& pseudo, const std::string& name) {
    for (int k = 1; k <= pseudo.Size(); ++k)
        if (pseudo[k].name == name) return k;
    return 0;
}

bool UsableUnits(float units) { return std::isfinite(units) && units > 0; }

}  // namespace

void DrawElement(SchematicDrawState& state, const std::string& terminal, int x, int y,
                 float width, float height, int markerMode, int flipped,
                 const std::string& sideTag) {
    const std::string name = LeftText(terminal, TextLength(terminal) - 2);
    const int record = FindRecord(*state.pseudo, name);
    // A state set up by hand may predate records appended since.
    if (state.onPath.size() <= static_cast<size_t>(record))
        state.onPath.resize(static_cast<size_t>(record) + 1, 0);

    DrawnElement* logged = nullptr;
    size_t logIndex = 0;
    if (gDrawnElementLog) {
        DrawnElement e;
        e.terminal = terminal;
        e.x = x;
        e.y = y;
        e.width = width;
        e.height = height;
        e.markerMode = markerMode;
        e.flipped = flipped;
        e.sideTag = sideTag;
        e.real = record == 0;
        e.threeTerminal = record == 0 && HasSliderLead(name);
        int depth = 0;
        for (char on : state.onPath) depth += on;
        e.depth = depth;
        const CanvasRecorder* recorder = NamedCanvas("电路图画板").recorder;
        e.opBegin = recorder ? recorder->ops.size() : 0;
        gDrawnElementLog->push_back(e);
        logIndex = gDrawnElementLog->size() - 1;
        logged = &gDrawnElementLog->back();
    }

    if (record == 0) {
        // A pseudo element's name whose number selects no record names nothing to draw;
        // drawn as a component it would show a symbol without a kind.
        if (!StartsWith(name, "拟组件"))
            DrawRealComponent(state, terminal, name, x, y, width, height, markerMode, flipped,
                              sideTag);
    } else if (!state.onPath[static_cast<size_t>(record)]) {
        const PseudoElement& element = (*state.pseudo)[record];
        const GlyphLayout* layout = ChooseLayout(element.composition);
        // Sizes of no units would divide by zero: such a record has nothing to draw.
        if (layout && layout->draw && UsableUnits(element.width) && UsableUnits(element.height)) {
            if (logged) logged->threeTerminal = layout->threeTerminal;
            LayoutContext ctx;
            ctx.state = &state;
            ctx.name = name;
            ctx.entrySuffix = RightText(terminal, 2);
            ctx.composition = element.composition;
            ctx.tag = element.tag;
            const std::vector<std::string> tags = SplitText(element.tag, "+");
            ctx.tag1 = tags.size() > 0 ? tags[0] : std::string();
            ctx.tag2 = tags.size() > 1 ? tags[1] : std::string();
            ctx.markerMode = markerMode;
            ctx.flipped = flipped;
            ctx.sideTag = sideTag;
            ctx.X = x;
            ctx.Y = y;
            ctx.W = width;
            ctx.H = height;
            ctx.M = y + static_cast<double>(height) / 2;
            ctx.wE = element.width;
            ctx.hE = element.height;
            ctx.u = F32(width / element.width);
            ctx.v = F32(height / element.height);
            ctx.parts = SplitText(element.composition, layout->glyph);
            state.onPath[static_cast<size_t>(record)] = 1;
            layout->draw(ctx);
            state.onPath[static_cast<size_t>(record)] = 0;
        }
    }

    if (gDrawnElementLog) {
        const CanvasRecorder* recorder = NamedCanvas("电路图画板").recorder;
        (*gDrawnElementLog)[logIndex].opEnd = recorder ? recorder->ops.size() : 0;
    }
}

void DrawSchematicElement(std::string& entryTerminal, List<std::string>& attachNodes, int,
                          PseudoList& pseudo, int x, int y, float width, float height,
                          int optionA, int, int optionB, int, std::string& parentTag, int) {
    // Option A is the marker mode and option B the flipped flag; a caller that leaves
    // one out passes 0 for it, which is also its default.
    SchematicDrawState state;
    state.attachNodes = &attachNodes;
    state.pseudo = &pseudo;
    state.onPath.assign(static_cast<size_t>(pseudo.Size()) + 1, 0);
    DrawElement(state, entryTerminal, x, y, width, height, optionA, optionB, parentTag);
}
