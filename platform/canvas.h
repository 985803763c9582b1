// Drawing canvases with an off-screen bitmap, after the drawing model the design assumes:
// a pen (style, width, colour), a brush, a font and text colour, and copies between
// canvases in the modes 1 copy, 4 OR and 5 AND.
//
// Pixel rules, fixed once for the whole program:
// - A line covers both of its end points.
// - A box (rectangle, ellipse, arc) given by corners (x1, y1) and (x2, y2) covers the
//   pixels x1..x2-1 and y1..y2-1, as the design's box arguments assume.
// - No anti-aliasing on canvases unless `antialias` is set, so that white stays pure white
//   for the AND composition.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <string>
#include <vector>

// Copy modes
inline constexpr int kCopy = 1;
inline constexpr int kCopyOr = 4;
inline constexpr int kCopyAnd = 5;

// Pen styles (as the design numbers them)
inline constexpr int kPenSolid = 0;
inline constexpr int kPenDash = 1;
inline constexpr int kPenDot = 2;
inline constexpr int kPenDashDot = 3;
inline constexpr int kPenDashDotDot = 4;
inline constexpr int kPenNone = 5;
inline constexpr int kPenInsideFrame = 6;

// Windows colour value (red in the low byte) <-> toolkit colour.
QColor WinColourToQColor(int winColour);
int QColorToWinColour(const QColor& colour);
inline int RgbToWinColour(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// One drawing operation as a canvas received it, with the settings it was drawn with.
// Kinds: 'L' line, 'R' rectangle, 'E' ellipse, 'A' arc, 'T' text (x1, y1 its corner).
struct CanvasRecordedOp {
    char kind = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int penWidth = 0;
    int penColour = 0;
    int textColour = 0;
    int fontSize = 0;
    std::string fontName;
    std::string text;
};

// Optional log of what is drawn on a canvas, for checks that need the strokes rather than
// the pixels. Costs nothing while no recorder is attached.
struct CanvasRecorder {
    std::vector<CanvasRecordedOp> ops;
};

struct Canvas {
    QImage image;                 // RGB32
    QImage background;            // when set, clearing restores it
    int backColour = 0xFFFFFF;    // Windows colour value
    int penStyle = kPenSolid;
    int penWidth = 1;
    int penColour = 0;
    bool brushSolid = false;      // false: boxes and ellipses are not filled
    int brushColour = 0xFFFFFF;
    std::string fontName;         // GBK; empty: the program's default font
    int fontSize = 9;             // points
    bool fontBold = false;
    int textColour = 0;
    bool textTransparent = true;  // text drawn without a background box
    bool antialias = false;
    long long version = 0;        // raised by every change, so a widget knows to repaint
    CanvasRecorder* recorder = nullptr;  // when set, every drawing call is logged here
};

void CanvasCreate(Canvas& c, int width, int height);
// New size, keeping what fits of the old picture; new area in the back colour.
void CanvasResize(Canvas& c, int width, int height);
int CanvasWidth(const Canvas& c);
int CanvasHeight(const Canvas& c);

void CanvasClear(Canvas& c);
void CanvasClearRect(Canvas& c, int x, int y, int width, int height);
void CanvasDrawLine(Canvas& c, int x1, int y1, int x2, int y2);
// A line from each point to the next, each drawn as CanvasDrawLine draws it, with one
// painter for all (wire paths and probe leads have hundreds of vertices).
void CanvasDrawPolyline(Canvas& c, const QPoint* points, int count);
void CanvasDrawRectangle(Canvas& c, int x1, int y1, int x2, int y2);
void CanvasDrawEllipse(Canvas& c, int x1, int y1, int x2, int y2);
// Arc on the ellipse inscribed in the box, counter-clockwise on the screen from the ray
// through (xs, ys) to the ray through (xe, ye).
void CanvasDrawArc(Canvas& c, int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye);
void CanvasSetPixel(Canvas& c, int x, int y, int winColour);
// Windows colour value of a pixel; -1 outside the canvas.
int CanvasGetPixel(const Canvas& c, int x, int y);
// Text with its top-left corner at (x, y).
void CanvasWriteText(Canvas& c, int x, int y, const std::string& gbkText);
void CanvasTextSize(const Canvas& c, const std::string& gbkText, int* width, int* height);

// Draws a loaded picture (platform/pictures.h) with its top-left corner at (x, y), in
// width x height (-1: the picture's own size), with a copy mode; transparentColour >= 0
// leaves the pixels of that Windows colour out.
void CanvasDrawPicture(Canvas& c, int picture, int x, int y, int mode = kCopy,
                       int width = -1, int height = -1, int transparentColour = -1);
void CanvasDrawImage(Canvas& c, const QImage& image, int x, int y, int mode = kCopy,
                     int width = -1, int height = -1, int transparentColour = -1);
// Copies the source rectangle (sx, sy, width, height) of src onto dst at (dx, dy).
void CanvasCopy(Canvas& dst, int dx, int dy, int width, int height, const Canvas& src,
                int sx, int sy, int mode = kCopy);
// The canvas picture as the bytes of a BMP file (24 bits per pixel).
QByteArray CanvasGetPicture(const Canvas& c);

// The canvases of every window by their layout names ("元件画板", "导线画板", "显示画板",
// "电路图画板", ...). A canvas exists from its first use, headless or not; the widget that
// shows it (platform/canvas_widget.h) paints this bitmap.
Canvas& NamedCanvas(const char* name);

// Called after every change of any canvas; the widget layer sets it so that changed canvases
// are repainted without every drawing caller asking for it.
void SetCanvasChangedHook(void (*hook)());
// For code that writes a canvas's pixels directly.
void CanvasMarkChanged(Canvas& c);
