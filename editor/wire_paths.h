// Wire path texts: every vertex is "x|y┇" with x and y as decimal integers.
// Pure text operations; no toolkit header.
#pragma once

#include <string>
#include <vector>

struct PathVertex {
    int x = 0;
    int y = 0;
};

// path := path + x "|" y "┇", in place.
void AppendWirePoint(std::string& path, int x, int y);
// The vertices of a path, each coordinate read as a number and truncated toward zero.
std::vector<PathVertex> ParseWirePath(const std::string& path);
std::string FormatWirePath(const std::vector<PathVertex>& vertices);
// First and last vertex. A path without a vertex (a probe contact, or a wire whose
// vertices were all trimmed away) has no ends: false, and the outputs are 0.
bool GetWirePathEnds(const std::string& path, int* x1, int* y1, int* x2, int* y2);

// Reshaping from a copy, by the displacement (dx, dy) since the press; no coordinate moves
// beyond kCoordinateLimit (a file's far vertex may lie at it).
std::string TranslatePath(const std::string& path, int dx, int dy);
// The first vertex moves by the whole displacement, the last one stays. A path of one
// vertex moves by the whole displacement (its only vertex is the moved end).
std::string StretchFromFirst(const std::string& path, int dx, int dy);
// The first vertex stays, the last one moves by the whole displacement.
std::string StretchFromLast(const std::string& path, int dx, int dy);

// The path without the vertices within r of (x, y) (closed square).
std::string TrimPathNearPoint(const std::string& path, int x, int y, int r);
// Whether some vertex lies within d of (x, y).
bool PathHasVertexNear(const std::string& path, int x, int y, int d);

// 1 when a wire of gWires joins a and b (either direction), else 0.
int WireExistsBetween(const std::string& a, const std::string& b);
