/*
 * Builds, reads and reshapes wire path texts. Every operation except TrimPathNearPoint parses the
 * text into PathVertex values and formats them back, so its output holds integer text; trimming
 * keeps each surviving vertex's text as it was. The ends of a path are only its first and last
 * vertex, and a path with no vertex is treated as having none.
 */
#include "editor/wire_paths.h"

#include "app/model.h"
#include "editor/hit_tests.h"
#include "platform/text.h"

namespace {
constexpr const char* kVertexEnd = "┇";
constexpr const char* kCoordinateSeparator = "|";

// A missing coordinate stays 0: the part "12" reads as (12, 0).
PathVertex ParseVertex(const std::string& part) {
    std::vector<std::string> xy = SplitText(part, kCoordinateSeparator);
    PathVertex v;
    if (!xy.empty()) v.x = TruncateToInt(TextToNumber(xy[0]));
    if (xy.size() >= 2) v.y = TruncateToInt(TextToNumber(xy[1]));
    return v;
}

enum class Anchor { kFirst, kLast };

// Each vertex moves by share/(s-1) of the displacement, floored. For three vertices moved from the
// first with dx = 10, the shares 2, 1 and 0 give moves of 10, 5 and 0; with dx = -5 they give -5,
// -3 and 0.
std::string Stretch(const std::string& path, int dx, int dy, Anchor moved) {
    std::vector<PathVertex> v = ParseWirePath(path);
    const int s = static_cast<int>(v.size());
    // The loop below would divide by zero for one vertex, so that vertex takes the whole move. An
    // empty path skips the loop and gives an empty text.
    if (s == 1) {
        v[0].x = WithinCoordinateLimit(v[0].x + dx);
        v[0].y = WithinCoordinateLimit(v[0].y + dy);
        return FormatWirePath(v);
    }
    for (int k = 1; k <= s; ++k) {
        int share = moved == Anchor::kFirst ? s - k : k - 1;
        v[k - 1].x = WithinCoordinateLimit(v[k - 1].x + FloorToInt(static_cast<double>(dx) * share / (s - 1)));
        v[k - 1].y = WithinCoordinateLimit(v[k - 1].y + FloorToInt(static_cast<double>(dy) * share / (s - 1)));
    }
    return FormatWirePath(v);
}
}  // namespace

void AppendWirePoint(std::string& path, int x, int y) {
    path += ValueToText(x);
    path += kCoordinateSeparator;
    path += ValueToText(y);
    path += kVertexEnd;
}

std::vector<PathVertex> ParseWirePath(const std::string& path) {
    std::vector<PathVertex> vertices;
    for (const std::string& part : SplitText(path, kVertexEnd)) vertices.push_back(ParseVertex(part));
    return vertices;
}

std::string FormatWirePath(const std::vector<PathVertex>& vertices) {
    std::string path;
    for (const PathVertex& v : vertices) AppendWirePoint(path, v.x, v.y);
    return path;
}

// Only the first and last parts are parsed, so no middle vertex is read.
bool GetWirePathEnds(const std::string& path, int* x1, int* y1, int* x2, int* y2) {
    std::vector<std::string> parts = SplitText(path, kVertexEnd);
    *x1 = *y1 = *x2 = *y2 = 0;
    if (parts.empty()) return false;
    PathVertex first = ParseVertex(parts.front()), last = ParseVertex(parts.back());
    *x1 = first.x;
    *y1 = first.y;
    *x2 = last.x;
    *y2 = last.y;
    return true;
}

std::string TranslatePath(const std::string& path, int dx, int dy) {
    std::vector<PathVertex> v = ParseWirePath(path);
    for (PathVertex& p : v) {
        p.x = WithinCoordinateLimit(p.x + dx);
        p.y = WithinCoordinateLimit(p.y + dy);
    }
    return FormatWirePath(v);
}

std::string StretchFromFirst(const std::string& path, int dx, int dy) {
    return Stretch(path, dx, dy, Anchor::kFirst);
}

std::string StretchFromLast(const std::string& path, int dx, int dy) {
    return Stretch(path, dx, dy, Anchor::kLast);
}

// A trim can leave the empty text, which GetWirePathEnds then reports as having no ends.
std::string TrimPathNearPoint(const std::string& path, int x, int y, int r) {
    std::string result;
    for (const std::string& part : SplitText(path, kVertexEnd)) {
        PathVertex v = ParseVertex(part);
        if (WithinDistance(v.x, v.y, x, y, r)) continue;
        result += part;
        result += kVertexEnd;
    }
    return result;
}

bool PathHasVertexNear(const std::string& path, int x, int y, int d) {
    for (const PathVertex& v : ParseWirePath(path))
        if (WithinDistance(v.x, v.y, x, y, d)) return true;
    return false;
}

// Only gWires is searched, so a loose wire never counts as joining two terminals.
int WireExistsBetween(const std::string& a, const std::string& b) {
    for (const WireRecord& w : gWires)
        if ((w.endA == a && w.endB == b) || (w.endA == b && w.endB == a)) return 1;
    return 0;
}
