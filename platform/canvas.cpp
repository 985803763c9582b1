/*
 * Implements the canvas drawing model on a QImage. Each drawing call either builds a QPainter or
 * writes scan lines directly, translating Windows colour values, pen styles and box corners into
 * the toolkit's terms. Every change goes through Touch, which raises the canvas version and calls
 * the process-wide changed hook so widgets can repaint. Line, rectangle, ellipse, arc and text
 * calls also append to an attached recorder before drawing, even when the canvas has no image.
 * Drawing on a canvas whose image is null does nothing, so CanvasCreate or CanvasResize must run
 * first.
 */
#include "platform/canvas.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QtMath>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/gbk.h"
#include "platform/pictures.h"

QColor WinColourToQColor(int w) {
    // Red is the low byte: 0x0000FF gives pure red and 0xFF0000 pure blue; bits above 24 are
    // ignored.
    return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}

int QColorToWinColour(const QColor& c) { return RgbToWinColour(c.red(), c.green(), c.blue()); }

namespace {

QPen MakePen(const Canvas& c) {
    // With pen style none, boxes and ellipses draw only their fill.
    if (c.penStyle == kPenNone) return QPen(Qt::NoPen);
    QPen pen(WinColourToQColor(c.penColour));
    // Widths below 1, including 0 and negatives, draw as 1.
    pen.setWidth(c.penWidth < 1 ? 1 : c.penWidth);
    Qt::PenStyle style = Qt::SolidLine;
    // A pen wider than one pixel draws every dashed style solid.
    if (c.penWidth <= 1) {
        switch (c.penStyle) {
            case kPenDash: style = Qt::DashLine; break;
            case kPenDot: style = Qt::DotLine; break;
            case kPenDashDot: style = Qt::DashDotLine; break;
            case kPenDashDotDot: style = Qt::DashDotDotLine; break;
            default: break;
        }
    }
    pen.setStyle(style);
    // Thin lines use square caps, which reach half a pixel past each end, so both end points are
    // covered; thicker lines are rounded.
    pen.setCapStyle(c.penWidth <= 1 ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Prepare(QPainter& p, const Canvas& c) {
    p.setRenderHint(QPainter::Antialiasing, c.antialias);
    p.setPen(MakePen(c));
    if (c.brushSolid)
        p.setBrush(WinColourToQColor(c.brushColour));
    else
        p.setBrush(Qt::NoBrush);
}

QFont MakeFont(const Canvas& c) {
    QFont f = c.fontName.empty() ? QFont() : QFont(ToQString(c.fontName));
    // A size of 0 or less falls back to 9 points.
    f.setPointSize(c.fontSize > 0 ? c.fontSize : 9);
    f.setBold(c.fontBold);
    return f;
}

// Box of the design (x1..x2-1) as the toolkit's rectangle for a one-pixel outline.
QRect BoxRect(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // Swapping first lets corners come in any order. QPainter's one-pixel outline of a rect w wide
    // covers w+1 pixels, hence the -1: corners (10,10) and (20,20) give QRect(10,10,9,9), covering
    // 10..19. Degenerate boxes keep a size of 1.
    return QRect(x1, y1, std::max(1, x2 - x1 - 1), std::max(1, y2 - y1 - 1));
}

// Shared by every canvas; null until SetCanvasChangedHook sets it.
void (*gCanvasChangedHook)() = nullptr;

void Touch(Canvas& c) {
    // The version is raised before the hook runs, so the hook sees the new version.
    ++c.version;
    if (gCanvasChangedHook) gCanvasChangedHook();
}

void Record(Canvas& c, char kind, int x1, int y1, int x2, int y2, const std::string& text = {}) {
    // Callers record before their null-image check, so a headless canvas still logs its
    // operations, with the settings in force at the time of the call.
    if (!c.recorder) return;
    CanvasRecordedOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.penWidth = c.penWidth;
    op.penColour = c.penColour;
    op.textColour = c.textColour;
    op.fontSize = c.fontSize;
    op.fontName = c.fontName;
    op.text = text;
    c.recorder->ops.push_back(std::move(op));
}

}  // namespace

void CanvasCreate(Canvas& c, int width, int height) {
    // Sizes below 1 become 1. Only the back colour fills the new image; the background picture is
    // not drawn here.
    c.image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    c.image.fill(WinColourToQColor(c.backColour));
    Touch(c);
}

void CanvasResize(Canvas& c, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // The same size returns without Touch, so repeated resizes trigger no repaints.
    if (!c.image.isNull() && c.image.width() == width && c.image.height() == height) return;
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(WinColourToQColor(c.backColour));
    if (!c.image.isNull()) {
        QPainter p(&img);
        // The old picture is drawn at the origin, so growing keeps it in the top-left corner and
        // shrinking crops its right and bottom edges.
        p.drawImage(0, 0, c.image);
    }
    c.image = img;
    Touch(c);
}

int CanvasWidth(const Canvas& c) { return c.image.width(); }
int CanvasHeight(const Canvas& c) { return c.image.height(); }

void CanvasClear(Canvas& c) {
    if (c.image.isNull()) return;
    CanvasClearRect(c, 0, 0, c.image.width(), c.image.height());
}

void CanvasClearRect(Canvas& c, int x, int y, int width, int height) {
    if (c.image.isNull()) return;
    QPainter p(&c.image);
    QRect r(x, y, width, height);
    p.fillRect(r, WinColourToQColor(c.backColour));
    // The background is drawn over the back colour only within the cleared rect, taken from the
    // same place in the background picture.
    if (!c.background.isNull()) p.drawImage(r, c.background, r);
    Touch(c);
}

void CanvasDrawLine(Canvas& c, int x1, int y1, int x2, int y2) {
    Record(c, 'L', x1, y1, x2, y2);
    if (c.image.isNull()) return;
    QPainter p(&c.image);
    Prepare(p, c);
    // Coinciding ends draw a point, so a zero-length line still covers its pixel.
    if (x1 == x2 && y1 == y2)
        p.drawPoint(x1, y1);
    else
        p.drawLine(x1, y1, x2, y2);
    Touch(c);
}

void CanvasDrawPolyline(Canvas& c, const QPoint* points, int count) {
    if (c.image.isNull() || count < 2) return;
    QPainter p(&c.image);
    Prepare(p, c);
    for (int i = 1; i < count; ++i) {
        // Repeated points are drawn as points, as CanvasDrawLine does; fewer than two points draw
        // nothing.
        if (points[i - 1] == points[i])
            p.drawPoint(points[i]);
        else
            p.drawLine(points[i - 1], points[i]);
    }
    Touch(c);
}

void CanvasDrawRectangle(Canvas& c, int x1, int y1, int x2, int y2) {
    Record(c, 'R', x1, y1, x2, y2);
    if (c.image.isNull()) return;
    QPainter p(&c.image);
    Prepare(p, c);
    p.drawRect(BoxRect(x1, y1, x2, y2));
    Touch(c);
}

void CanvasDrawEllipse(Canvas& c, int x1, int y1, int x2, int y2) {
    Record(c, 'E', x1, y1, x2, y2);
    if (c.image.isNull()) return;
    QPainter p(&c.image);
    Prepare(p, c);
    p.drawEllipse(BoxRect(x1, y1, x2, y2));
    Touch(c);
}

void CanvasDrawArc(Canvas& c, int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
    Record(c, 'A', x1, y1, x2, y2);
    if (c.image.isNull()) return;
    QRect r = BoxRect(x1, y1, x2, y2);
    // The centre comes from the raw corners, not from the trimmed rect, and the start and end rays
    // are measured from it.
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    // Screen angles measured counter-clockwise (y up) in degrees.
    double a1 = qRadiansToDegrees(std::atan2(cy - ys, xs - cx));
    double a2 = qRadiansToDegrees(std::atan2(cy - ye, xe - cx));
    double span = a2 - a1;
    while (span <= 0) span += 360.0;
    QPainter p(&c.image);
    Prepare(p, c);
    // QPainter takes angles in sixteenths of a degree.
    p.drawArc(r, qRound(a1 * 16), qRound(span * 16));
    Touch(c);
}

void CanvasSetPixel(Canvas& c, int x, int y, int winColour) {
    if (c.image.isNull() || !c.image.rect().contains(x, y)) return;
    // Points outside the image are ignored.
    c.image.setPixel(x, y, WinColourToQColor(winColour).rgb());
    Touch(c);
}

int CanvasGetPixel(const Canvas& c, int x, int y) {
    if (c.image.isNull() || !c.image.rect().contains(x, y)) return -1;
    return QColorToWinColour(QColor(c.image.pixel(x, y)));
}

void CanvasWriteText(Canvas& c, int x, int y, const std::string& gbkText) {
    Record(c, 'T', x, y, x, y, gbkText);
    if (c.image.isNull()) return;
    QPainter p(&c.image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont f = MakeFont(c);
    p.setFont(f);
    QFontMetrics fm(f);
    QString s = ToQString(gbkText);
    if (!c.textTransparent) {
        // An opaque background fills exactly the text's advance width and line height at (x, y).
        QRect box(x, y, fm.horizontalAdvance(s), fm.height());
        p.fillRect(box, WinColourToQColor(c.backColour));
    }
    p.setPen(WinColourToQColor(c.textColour));
    // The glyphs fill the line from y down as the designed font's did. The CJK fonts here
    // have a much taller ascent, which would sink a label into the picture just below it.
    const int em = QFontInfo(f).pixelSize();
    // Example: a pixel size of 16 gives (16*7+4)/8 = 14, so the baseline sits at y+14 unless the
    // font's ascent is smaller.
    p.drawText(x, y + std::min(fm.ascent(), (em * 7 + 4) / 8), s);
    Touch(c);
}

void CanvasTextSize(const Canvas& c, const std::string& gbkText, int* width, int* height) {
    QFontMetrics fm(MakeFont(c));
    QString s = ToQString(gbkText);
    // Either output pointer may be null.
    if (width) *width = fm.horizontalAdvance(s);
    if (height) *height = fm.height();
}

void CanvasDrawImage(Canvas& c, const QImage& source, int x, int y, int mode, int width,
                     int height, int transparentColour) {
    if (c.image.isNull() || source.isNull()) return;
    // 32-bit pictures (what the readers deliver) are drawn without a copy: a redraw paints
    // every picture on every mouse move of a drag. Other formats, a new size or a
    // transparent colour make one.
    const QImage::Format format = source.format();
    // Assigning a QImage shares its data, so the 32-bit path copies nothing until a later step
    // modifies img.
    QImage img = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                     ? source
                     : source.convertToFormat(QImage::Format_ARGB32);
    // Scaling needs both sizes non-negative; -1 in either keeps the picture's own size.
    if (width >= 0 && height >= 0 && (width != img.width() || height != img.height()))
        img = img.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    bool opaque = img.format() == QImage::Format_RGB32;
    if (transparentColour >= 0) {
        img = img.convertToFormat(QImage::Format_ARGB32);
        opaque = false;
        // Only RGB is compared; matching pixels become zero, fully transparent, so the loops below
        // skip them.
        QRgb key = WinColourToQColor(transparentColour).rgb() & 0xFFFFFF;
        for (int yy = 0; yy < img.height(); ++yy) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(yy));
            for (int xx = 0; xx < img.width(); ++xx)
                if ((line[xx] & 0xFFFFFF) == key) line[xx] = 0;
        }
    }
    // Copy, OR and AND per pixel; transparent source pixels leave the canvas alone.
    QRect target = QRect(x, y, img.width(), img.height()).intersected(c.image.rect());
    if (target.isEmpty()) return;
    // An opaque picture in copy mode is copied row by row, 4 bytes per pixel, clipped to the
    // target.
    if (opaque && mode == kCopy) {
        for (int yy = target.top(); yy <= target.bottom(); ++yy)
            std::memcpy(c.image.scanLine(yy) + target.left() * 4,
                        img.constScanLine(yy - y) + (target.left() - x) * 4,
                        static_cast<size_t>(target.width()) * 4);
        Touch(c);
        return;
    }
    for (int yy = target.top(); yy <= target.bottom(); ++yy) {
        const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(yy - y));
        QRgb* dst = reinterpret_cast<QRgb*>(c.image.scanLine(yy));
        for (int xx = target.left(); xx <= target.right(); ++xx) {
            // For opaque pictures the alpha byte is forced to 255, so no pixel is skipped.
            QRgb s = opaque ? (src[xx - x] | 0xFF000000u) : src[xx - x];
            if (qAlpha(s) == 0) continue;
            // Partial alpha blends only in copy mode; OR and AND treat the pixel as opaque.
            // Example: a=128 with source red 0 over white gives red (0*128+255*127)/255 = 127.
            if (qAlpha(s) < 255 && mode == kCopy) {
                // Blend soft picture edges over what is there.
                QRgb d = dst[xx];
                int a = qAlpha(s);
                dst[xx] = qRgb((qRed(s) * a + qRed(d) * (255 - a)) / 255,
                               (qGreen(s) * a + qGreen(d) * (255 - a)) / 255,
                               (qBlue(s) * a + qBlue(d) * (255 - a)) / 255);
                continue;
            }
            // The result's alpha is always 255; modes other than OR and AND copy the colour.
            if (mode == kCopyOr)
                dst[xx] = 0xFF000000u | ((dst[xx] | s) & 0xFFFFFFu);
            else if (mode == kCopyAnd)
                dst[xx] = 0xFF000000u | ((dst[xx] & s) & 0xFFFFFFu);
            else
                dst[xx] = 0xFF000000u | (s & 0xFFFFFFu);
        }
    }
    Touch(c);
}

void CanvasDrawPicture(Canvas& c, int picture, int x, int y, int mode, int width, int height,
                       int transparentColour) {
    const QImage* img = PictureImage(picture);
    if (!img) return;
    CanvasDrawImage(c, *img, x, y, mode, width, height, transparentColour);
}

void CanvasCopy(Canvas& dst, int dx, int dy, int width, int height, const Canvas& src, int sx,
                int sy, int mode) {
    if (dst.image.isNull() || src.image.isNull()) return;
    QRect from = QRect(sx, sy, width, height).intersected(src.image.rect());
    if (from.isEmpty()) return;
    int ox = dx - sx, oy = dy - sy;
    QRect to = from.translated(ox, oy).intersected(dst.image.rect());
    if (to.isEmpty()) return;
    // Source composition overwrites destination pixels instead of blending with them.
    if (mode == kCopy && &dst != &src) {
        QPainter p(&dst.image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(to.topLeft(), src.image, to.translated(-ox, -oy));
        Touch(dst);
        return;
    }
    // Copying a canvas onto itself reads from a snapshot, so overlapping source and destination
    // areas read the original pixels.
    QImage copy = (&dst == &src) ? src.image.copy() : QImage();
    const QImage& s = (&dst == &src) ? copy : src.image;
    // One loop per mode, so that each is a plain loop the compiler vectorises: the AND
    // copy of the whole wire canvas runs on every redraw.
    for (int yy = to.top(); yy <= to.bottom(); ++yy) {
        const QRgb* sl = reinterpret_cast<const QRgb*>(s.constScanLine(yy - oy));
        QRgb* dl = reinterpret_cast<QRgb*>(dst.image.scanLine(yy));
        const int x0 = to.left(), x1 = to.right();
        if (mode == kCopyOr) {
            for (int xx = x0; xx <= x1; ++xx) dl[xx] = 0xFF000000u | (dl[xx] | sl[xx - ox]);
        } else if (mode == kCopyAnd) {
            for (int xx = x0; xx <= x1; ++xx) dl[xx] = 0xFF000000u | (dl[xx] & sl[xx - ox]);
        } else {
            // Any mode other than OR and AND copies, including a copy within one canvas.
            for (int xx = x0; xx <= x1; ++xx) dl[xx] = sl[xx - ox];
        }
    }
    Touch(dst);
}

QByteArray CanvasGetPicture(const Canvas& c) {
    QByteArray bytes;
    if (c.image.isNull()) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 makes the BMP 24 bits per pixel; the buffer writes straight into bytes.
    c.image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

void SetCanvasChangedHook(void (*hook)()) { gCanvasChangedHook = hook; }

void CanvasMarkChanged(Canvas& c) { Touch(c); }

Canvas& NamedCanvas(const char* name) {
    // Entries are created on first lookup and never removed; std::map keeps references to them
    // valid as other names are added.
    static std::map<std::string, Canvas> canvases;
    // A null name maps to the empty-string key.
    return canvases[name ? name : ""];
}
