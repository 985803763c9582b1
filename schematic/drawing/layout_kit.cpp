// The layout primitives and the mirror transforms.
#include "schematic/drawing/layout_kit.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/text.h"
#include "schematic/drawing/component_symbols.h"

std::vector<DrawnElement>* gDrawnElementLog = nullptr;

namespace {

Canvas& SchematicCanvas() { return NamedCanvas("电路图画板"); }

bool IsTwoTerminalText(const std::string& terminal) {
    return EndsWith(terminal, "∧") || EndsWith(terminal, "∨");
}

// The other terminal of a two-terminal element; a text without "∧" or "∨" names no
// element, so the child it enters draws as an unknown component.
std::string ReversedTerminal(const std::string& terminal) {
    const std::string stem = LeftText(terminal, TextLength(terminal) - 2);
    if (EndsWith(terminal, "∧")) return stem + "∨";
    if (EndsWith(terminal, "∨")) return stem + "∧";
    return "※§※";
}

// The reflection is x' = 2X + W − x, so with X = 10 and W = 100 the point x = 30 lands at 90, and
// reflecting twice gives x back.
double MirrorX(const LayoutContext& ctx, double x) {
    return ctx.mirror ? 2 * ctx.X + ctx.W - x : x;
}
double MirrorY(const LayoutContext& ctx, double y) {
    return ctx.vmirror ? 2 * ctx.Y + ctx.H - y : y;
}

// The left edge and width of a part's box as the part receives it, from its box (x, w) in
// the form drawn: the edge truncated to a whole pixel, the width as given, or, for a part
// that stands against the element's right edge, the width that still reaches that edge.
struct ReceivedX {
    int x;
    float w;
};
// Example: with X = 0 and W = 100, a box x = 10.6, w = 89.4 ends at 100, so it is received as x =
// 10, w = 90 and still reaches the right edge; truncating alone would end it at 99.4.
ReceivedX Received(const LayoutContext& ctx, double x, double w) {
    const int bx = TruncateToInt(x);
    const double right = ctx.X + ctx.W;
    // The 1e-3 tolerance lets a right edge built from sums of float widths still count as touching
    // the element's edge.
    if (std::fabs(x + w - right) < 1e-3) return {bx, std::max(F32(w), F32(right - bx))};
    return {bx, F32(w)};
}

float Units(const LayoutContext& ctx, const std::string& terminal, bool wide) {
    const std::string name = LeftText(terminal, TextLength(terminal) - 2);
    if (!StartsWith(name, "拟组件") && !StartsWith(name, "拟电源")) return 1.0f;
    // The number selects the record; one that selects none counts as a component.
    const double n = TextToNumber(MidText(name, 7));
    const PseudoList& pseudo = *ctx.state->pseudo;
    // Comparisons with NaN are false, so a tail that reads as no number falls back to 1.0, as does
    // a fraction such as 2.5; records are indexed 1..Size.
    if (!(n >= 1 && n <= pseudo.Size()) || n != static_cast<int>(n)) return 1.0f;
    const PseudoElement& record = pseudo[static_cast<int>(n)];
    return wide ? record.width : record.height;
}

}  // namespace

int PartCount(const LayoutContext& ctx) { return static_cast<int>(ctx.parts.size()); }

const std::string& Part(const LayoutContext& ctx, int k) {
    // Static, so the reference returned for a missing part stays valid after the call.
    static const std::string kNone;
    if (k < 1 || k > PartCount(ctx)) return kNone;
    return ctx.parts[static_cast<size_t>(k - 1)];
}

float UnitsWide(const LayoutContext& ctx, const std::string& terminal) {
    return Units(ctx, terminal, true);
}
float UnitsHigh(const LayoutContext& ctx, const std::string& terminal) {
    return Units(ctx, terminal, false);
}
float PartWidth(const LayoutContext& ctx, int k) { return F32(ctx.u * UnitsWide(ctx, Part(ctx, k))); }
float PartHeight(const LayoutContext& ctx, int k) { return F32(ctx.v * UnitsHigh(ctx, Part(ctx, k))); }

void Child(const LayoutContext& ctx, const std::string& terminal, Entry entry, double x,
           double y, double w, double h, int flipped, const std::string& sideTag) {
    const bool twoTerminal = IsTwoTerminalText(terminal);
    std::string side = sideTag;
    // The box's right edge is reflected to give its new left edge: with X = 0 and W = 100, the box
    // x = 10, w = 30 becomes x = 60. A two-terminal child is entered from its other terminal
    // instead; any other child swaps its side tag.
    if (ctx.mirror) {
        x = 2 * ctx.X + ctx.W - x - w;
        if (twoTerminal)
            entry = entry == Entry::AsIs ? Entry::Reversed : Entry::AsIs;
        else
            side = FlipSide(side);
    }
    if (ctx.vmirror) {
        y = 2 * ctx.Y + ctx.H - y - h;
        // Only a part that is not two-terminal carries a slider edge, so only it turns over.
        if (!twoTerminal) flipped = flipped == 0 ? 1 : 0;
    }
    // The entry is read after the mirror toggled it, so a reversed child in a mirrored context is
    // drawn as is.
    const std::string text = entry == Entry::AsIs ? terminal : ReversedTerminal(terminal);
    const ReceivedX box = Received(ctx, x, w);
    DrawElement(*ctx.state, text, box.x, TruncateToInt(y), box.w, F32(h), ctx.markerMode,
                flipped, side);
}

void Wire(const LayoutContext& ctx, double x1, double y1, double x2, double y2) {
    Canvas& canvas = SchematicCanvas();
    canvas.penWidth = 0;
    canvas.penColour = 0;
    // Points are reflected in double precision and only then truncated to pixels.
    CanvasDrawLine(canvas, TruncateToInt(MirrorX(ctx, x1)), TruncateToInt(MirrorY(ctx, y1)),
                   TruncateToInt(MirrorX(ctx, x2)), TruncateToInt(MirrorY(ctx, y2)));
}

// n points give n − 1 wires; zero or one point draws nothing.
void Polyline(const LayoutContext& ctx, std::initializer_list<Point> points) {
    const Point* previous = nullptr;
    for (const Point& p : points) {
        if (previous) Wire(ctx, previous->x, previous->y, p.x, p.y);
        previous = &p;
    }
}

void Dot(const LayoutContext& ctx, double x, double y) {
    Canvas& canvas = SchematicCanvas();
    const int px = TruncateToInt(MirrorX(ctx, x));
    const int py = TruncateToInt(MirrorY(ctx, y));
    canvas.penColour = 0;
    canvas.penWidth = 5;
    CanvasDrawLine(canvas, px, py, px, py);
    canvas.penWidth = 0;
}

double SliderX(const LayoutContext& ctx, double x, double w) {
    const double axis = 2 * ctx.X + ctx.W;
    // The box is reflected first, so the receiving edge and width are worked out as the part gets
    // them in the drawn form. Example, unmirrored: x = 10.4, w = 21 gives edge 10 and middle
    // floor(20.5) + 0.5 = 20.5.
    const ReceivedX box = Received(ctx, ctx.mirror ? axis - x - w : x, w);
    const double pixel = FloorToInt(box.x + static_cast<double>(box.w) * 0.5) + 0.5;
    return ctx.mirror ? axis - pixel : pixel;
}

double SliderY(const LayoutContext& ctx, double y, double h, int flipped) {
    const double axis = 2 * ctx.Y + ctx.H;
    const double boxY = TruncateToInt(ctx.vmirror ? axis - y - h : y);
    // A vertical mirror turns the part over.
    const bool bottom = (flipped == 1) != ctx.vmirror;
    const double pixel = (bottom ? TruncateToInt(boxY + static_cast<double>(F32(h))) : boxY) + 0.5;
    return ctx.vmirror ? axis - pixel : pixel;
}

bool SamePixel(const LayoutContext& ctx, Point a, Point b) {
    // Points are compared after reflection and truncation, because a reflection can split one
    // pixel: about axis 100.5, x = 10.2 and 10.8 become 90.3 and 89.7.
    return TruncateToInt(MirrorX(ctx, a.x)) == TruncateToInt(MirrorX(ctx, b.x)) &&
           TruncateToInt(MirrorY(ctx, a.y)) == TruncateToInt(MirrorY(ctx, b.y));
}

LayoutContext Mirrored(const LayoutContext& ctx) {
    LayoutContext m = ctx;
    // The flag is toggled, not set, so mirroring a mirrored context restores the original
    // orientation.
    m.mirror = !m.mirror;
    return m;
}

LayoutContext VerticallyMirrored(const LayoutContext& ctx) {
    LayoutContext m = ctx;
    m.vmirror = !m.vmirror;
    return m;
}

// Form ∨ runs the same routine on a toggled copy, so an already mirrored context entered at ∨
// draws unmirrored.
void DrawFormUpOrMirror(const LayoutContext& ctx, LayoutRoutine formUp) {
    if (ctx.entrySuffix == "∧")
        formUp(ctx);
    else if (ctx.entrySuffix == "∨")
        formUp(Mirrored(ctx));
}
