// Series, parallel, bridge, shorted, dangling-group and source-row layouts.
#include "platform/text.h"
#include "schematic/drawing/layouts.h"

// Parts go left to right, each in its own width and the full box height, with the offset s summing
// the widths so far. "∧" takes parts 1..n as is, "∨" takes n..1 reversed, and any other suffix
// draws nothing. For example, with widths 20 and 30, "∧" puts part 1 at X and part 2 at X+20,
// while "∨" puts part 2 at X and part 1 at X+30.
void LayoutSeries(const LayoutContext& ctx) {
    const int n = PartCount(ctx);
    float s = 0.0f;
    if (ctx.entrySuffix == "∧") {
        for (int k = 1; k <= n; ++k) {
            const float wk = PartWidth(ctx, k);
            Child(ctx, k, Entry::AsIs, ctx.X + s, ctx.Y, wk, ctx.H);
            // Each sum is rounded through F32, so the offsets keep float precision, step by step,
            // however many parts there are.
            s = F32(s + wk);
        }
    } else if (ctx.entrySuffix == "∨") {
        // Laid from the left, so the chain starts at the box's left edge even when the
        // box is wider than the chain's units.
        for (int k = n; k >= 1; --k) {
            const float wk = PartWidth(ctx, k);
            Child(ctx, k, Entry::Reversed, ctx.X + s, ctx.Y, wk, ctx.H);
            s = F32(s + wk);
        }
    }
}

// Parts are stacked top to bottom between two rails set a quarter unit inside each side. Each rail
// runs from the first part's centre to the last part's centre and is tied to the mid-line M by a
// lead and a junction dot. The rails and leads are drawn for any suffix; only the children need
// "∧" or "∨".
void LayoutParallel(const LayoutContext& ctx) {
    const int n = PartCount(ctx);
    // Returning here keeps the rail code from asking for the height of part 1 when there are no
    // parts.
    if (n == 0) return;
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M;
    // With u = 40, q = 10: each child starts at X+10 and is W-20 wide, which leaves room for both
    // rails.
    const double q = ctx.u / 4.0;
    const bool up = ctx.entrySuffix == "∧";
    if (up || ctx.entrySuffix == "∨") {
        float s = 0.0f;
        const float width = F32(W - ctx.u / 2.0);
        for (int k = 1; k <= n; ++k) {
            const float hk = PartHeight(ctx, k);
            Child(ctx, k, up ? Entry::AsIs : Entry::Reversed, X + q, Y + s, width, hk);
            s = F32(s + hk);
        }
    }
    const double h1 = PartHeight(ctx, 1), hn = PartHeight(ctx, n);
    Wire(ctx, X, M, X + q, M);
    Wire(ctx, X + W - q, M, X + W + 1, M);
    // With Y = 0, H = 60 and parts 20 high at each end, the rail runs from y = 10 to y = 50, so it
    // meets the centre lines of both outer parts.
    Wire(ctx, X + q, Y + h1 / 2, X + q, Y + H - hn / 2);
    Wire(ctx, X + W - q, Y + h1 / 2, X + W - q, Y + H - hn / 2);
    Dot(ctx, X + q, M);
    Dot(ctx, X + W - q, M);
}

namespace {

// One of the five bridge positions: the part's terminal text and how that part is entered.
struct BridgePlace {
    std::string terminal;
    Entry entry;
};

// Places 1..5: top left, top right, the bridge element, bottom left, bottom right.
void DrawBridge(const LayoutContext& ctx, const BridgePlace (&p)[5]) {
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M;
    const double u = ctx.u, v = ctx.v;
    auto wide = [&](int i) { return UnitsWide(ctx, p[i - 1].terminal); };
    auto high = [&](int i) { return UnitsHigh(ctx, p[i - 1].terminal); };
    // Each row takes the taller of its two places and each column the wider, so the top and bottom
    // rows, and the left and right columns, line up.
    const double hT = F32(v * MaxFloat(high(1), high(2)));
    const double wL = F32(u * MaxFloat(wide(1), wide(4)));
    const double hB = F32(v * MaxFloat(high(4), high(5)));
    const double wR = F32(u * MaxFloat(wide(2), wide(5)));
    const double w3 = F32(u * wide(3));
    const double h3 = F32(v * high(3));
    // The right column ends a quarter unit inside the element's full width. With wE = 6, u = 10
    // and wR = 20, xR = X+60-2.5-20 = X+37.5.
    const double xR = X + ctx.wE * u - u / 4 - wR;
    const double yB = Y + ctx.hE * v - hB;
    // The bridge element sits half a unit below the top row's centre line. Its y and the bottom
    // row's y are truncated to whole pixels.
    const double y3 = TruncateToInt(Y + hT / 2 + v / 2);
    const double yb = TruncateToInt(yB);
    // The bridge element starts a quarter unit to the right of the left column, whose left edge is
    // X+u/4.
    const double xBridge = X + u / 2 + wL;
    const double yBottomWire = Y + ctx.hE * v - hB / 2;

    auto child = [&](int i, double x, double y, double w, double h) {
        Child(ctx, p[i - 1].terminal, p[i - 1].entry, x, y, w, h);
    };
    child(1, X + u / 4, Y, wL, hT);
    child(2, xR, Y, wR, hT);
    // The top row's connecting wire runs at its centre height; the bridge element hangs from it at
    // xBridge and drops from its right end to the bottom row's centre line.
    Wire(ctx, X + u / 4 + wL, Y + hT / 2, xR, Y + hT / 2);
    child(3, xBridge, y3, w3, h3);
    Wire(ctx, xBridge, Y + hT / 2, xBridge, y3 + h3 / 2);
    Wire(ctx, xBridge + w3, y3 + h3 / 2, xBridge + w3, yBottomWire);
    child(4, X + u / 4, yB, wL, hB);
    child(5, xR, yB, wR, hB);
    Wire(ctx, X + u / 4 + wL, yb + hB / 2, xR, yb + hB / 2);
    Wire(ctx, X, M, X + u / 4, M);
    Wire(ctx, X + W - u / 4, M, X + W, M);
    Wire(ctx, X + u / 4, Y + hT / 2, X + u / 4, Y + H - hB / 2);
    Wire(ctx, X + W - u / 4, Y + hT / 2, X + W - u / 4, Y + H - hB / 2);
    Dot(ctx, X + u / 4, M);
    Dot(ctx, X + W - u / 4, M);
    Dot(ctx, xBridge, Y + hT / 2);
    Dot(ctx, xBridge + w3, yBottomWire);
}

}  // namespace

// Fewer than five parts draws nothing, and any part after the fifth is ignored.
void LayoutBridge(const LayoutContext& ctx) {
    if (PartCount(ctx) < 5) return;
    if (ctx.entrySuffix == "∧") {
        // "∧" maps parts 1..5 straight onto places 1..5, all entered as is.
        const BridgePlace places[5] = {{Part(ctx, 1), Entry::AsIs}, {Part(ctx, 2), Entry::AsIs},
                                       {Part(ctx, 3), Entry::AsIs}, {Part(ctx, 4), Entry::AsIs},
                                       {Part(ctx, 5), Entry::AsIs}};
        DrawBridge(ctx, places);
    } else if (ctx.entrySuffix == "∨") {
        // Not a mirror: the bridge element keeps its place and its entry, so its "∧"
        // terminal joins the top row in both forms.
        const BridgePlace places[5] = {
            {Part(ctx, 2), Entry::Reversed}, {Part(ctx, 1), Entry::Reversed},
            {Part(ctx, 3), Entry::AsIs},     {Part(ctx, 5), Entry::Reversed},
            {Part(ctx, 4), Entry::Reversed}};
        DrawBridge(ctx, places);
    }
}

// The element is inset a quarter unit on the left and v/16 at top and bottom. A wire loop from the
// left rail runs down to just above the box's bottom, across, and up the right edge X+W to the
// mid-line, so it bridges the element's two ends.
void LayoutShorted(const LayoutContext& ctx) {
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M;
    const double u = ctx.u, v = ctx.v;
    // The composition is the shorted element's name, "∧" and "@".
    const std::string element = LeftText(ctx.composition, TextLength(ctx.composition) - 1);
    Child(ctx, element, Entry::AsIs, X + u / 4, Y + v / 16, F32(W - u / 4), F32(H - v / 8));
    const double bottom = Y + H - v / 32;
    Wire(ctx, X, M, X + u / 4, M);
    Wire(ctx, X + u / 4, M, X + u / 4, bottom);
    Wire(ctx, X + W, M, X + W, bottom);
    Wire(ctx, X + u / 4, bottom, X + W, bottom);
    Dot(ctx, X + u / 4, M);
}

namespace {

// This is the parallel stack with only the left rail, lead and dot: parts share the node at the
// left, and their right ends stay unjoined.
void DanglingGroupFormUp(const LayoutContext& ctx) {
    const int n = PartCount(ctx);
    if (n == 0) return;
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, H = ctx.H, M = ctx.M;
    const double q = ctx.u / 4.0;
    const float width = F32(W - q);
    float s = 0.0f;
    for (int k = 1; k <= n; ++k) {
        const float hk = PartHeight(ctx, k);
        Child(ctx, k, Entry::AsIs, X + q, Y + s, width, hk);
        s = F32(s + hk);
    }
    Wire(ctx, X, M, X + q, M);
    // The rail spans from the first part's centre to the last part's centre, as in the parallel
    // layout.
    Wire(ctx, X + q, Y + PartHeight(ctx, 1) / 2.0, X + q, Y + H - PartHeight(ctx, n) / 2.0);
    Dot(ctx, X + q, M);
}

}  // namespace

void LayoutDanglingGroup(const LayoutContext& ctx) {
    // Entered by "∨" (a chain that meets the group on its far side) the group is drawn
    // mirrored, its shared node at the right end, rather than left out of the diagram.
    DrawFormUpOrMirror(ctx, DanglingGroupFormUp);
}

// Text before the first "*" and after the last "*" become neighbours on either side of the source
// "电源1∧". A composition with no "*" (position below 1) draws nothing.
void LayoutSourceRow(const LayoutContext& ctx) {
    const std::string& c = ctx.composition;
    const int first = FindText(c, "*");
    const int last = FindTextReverse(c, "*");
    if (first < 1) return;
    const std::string before = LeftText(c, first - 1);
    const std::string after = MidText(c, last + 1);
    const std::string source = "电源1∧";
    std::vector<std::string> row;
    if (!before.empty()) row.push_back(before);
    row.push_back(source);
    if (!after.empty()) row.push_back(after);
    // With no neighbours, the source alone fills the whole box.
    if (row.size() == 1) {
        Child(ctx, source, Entry::AsIs, ctx.X, ctx.Y, ctx.W, ctx.H);
        return;
    }
    float s = 0.0f;
    for (const std::string& item : row) {
        // Each item gets exactly one unit of width, whatever its own size. With both neighbours
        // present, the items sit at X, X+u and X+2u.
        Child(ctx, item, Entry::AsIs, ctx.X + s, ctx.Y, ctx.u, ctx.H);
        s = F32(s + ctx.u);
    }
}
