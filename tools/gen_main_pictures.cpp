// Paints the pictures of the main window and of the experiment canvas: the component
// pictures, the canvas multimeter's selector and zero-adjuster pictures, the tool button
// pictures, the toolbar strip, the colour bar, the two cursors and the program icon.
//
// Run by hand after a change, then commit the output:
//   build/tools/gen_main_pictures resources
// The meter faces take their scale marks from the needle geometry the canvas draws with,
// so that a needle at step s points at mark s.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {

// Output root for every picture, set once in main from the first argument or "resources" before
// any painting function runs. Save, DrawToolPicture, ToolbarStrip, both cursors and the icon all
// build their paths from it, so a painter called before main sets it would write relative to the
// working folder.
QString gOut;

// Every caption and label goes through Font(), which asks for this one family. If the family is
// not installed, Qt's font matching substitutes another one, so glyph shapes and widths in the
// output depend on the fonts of the machine that runs the tool.
const QString kFontFamily = QStringLiteral("Noto Sans CJK SC");

// Needle geometry of the canvas meters by step -1..61: x1, x2, y2 (y1 is 54 in every row).
constexpr int kNeedle[63][3] = {
    {68, 57, 30},  {71, 62, 27},  {72, 64, 27},  {73, 66, 27},  {74, 67, 26},  {74, 68, 26},
    {75, 70, 26},  {76, 71, 25},  {77, 72, 24},  {77, 74, 24},  {78, 75, 23},  {79, 76, 21},
    {79, 78, 21},  {80, 79, 22},  {81, 80, 21},  {82, 82, 21},  {83, 83, 20},  {84, 85, 20},
    {85, 86, 19},  {85, 87, 19},  {86, 89, 19},  {86, 90, 17},  {87, 92, 17},  {88, 93, 18},
    {88, 94, 18},  {89, 96, 18},  {90, 97, 18},  {90, 98, 18},  {91, 99, 18},  {92, 101, 17},
    {92, 102, 17}, {93, 103, 18}, {93, 105, 18}, {94, 106, 18}, {94, 107, 18}, {95, 108, 18},
    {96, 110, 18}, {96, 111, 18}, {97, 112, 19}, {98, 113, 18}, {98, 115, 18}, {99, 117, 17},
    {100, 117, 19}, {100, 118, 20}, {101, 119, 20}, {102, 121, 19}, {103, 121, 21}, {103, 123, 21},
    {104, 124, 21}, {104, 125, 21}, {104, 126, 22}, {105, 127, 22}, {106, 128, 23}, {106, 128, 24},
    {107, 129, 25}, {108, 130, 25}, {109, 131, 26}, {109, 132, 26}, {111, 133, 27}, {111, 134, 28},
    {112, 135, 28}, {112, 138, 27}, {118, 143, 30},
};
// The inner end of the needle has the same y at every step, which is why each table row holds only
// three numbers. NeedleInner pairs this y with column 0 of the row.
constexpr int kNeedleInnerY = 54;

// The pixel size is rounded and clamped to at least 1, so fractional sizes passed by callers
// become whole pixels: 6.5 and 7.5 round away from zero to 7 and 8. A pixel size rather than a
// point size keeps the text the same size whatever the screen's dots per inch, and full hinting
// snaps glyph outlines to the pixel grid for small captions.
QFont Font(double pixelSize, bool bold = false) {
    QFont f(kFontFamily);
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The image is 32-bit with alpha so painters can blend into it, and it is filled so that untouched
// pixels carry the background colour. Opaque white is the default. The knob pictures pass
// kMeterPanel so they match the multimeter panel, and the tool buttons pass a fully transparent
// colour.
QImage NewPicture(int w, int h, QColor background = Qt::white) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(background);
    return img;
}

// Render hints belong to the painter, not to the image, so each picture function calls this right
// after opening its QPainter. Without it, edges, text and scaled pixmaps would be drawn aliased.
void Begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The path is gOut plus the caller's relative path, and mkpath creates any missing folder in it. A
// picture under a new subfolder therefore needs no change in main.
void Save(const QImage& img, const QString& relative) {
    QString path = gOut + "/" + relative;
    QDir().mkpath(QFileInfo(path).path());
    // Pictures of the canvas are opaque; cursors keep their alpha.
    QImage out = relative.startsWith("cursors/") || relative.startsWith("icons/")
                     ? img
                     : img.convertToFormat(QImage::Format_RGB32);
    // QImage::save picks the file format from the ".png" suffix. A failed write (for example an
    // unwritable folder) is only reported on stderr, and the run goes on with the next picture.
    if (!out.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Font and pen are set between save and restore, so a label never changes the pen or font the
// caller uses for its next shape. The text is laid out inside r with the given alignment, centred
// by default.
void Text(QPainter& p, const QRectF& r, const QString& s, double size, QColor c, bool bold = false,
          int align = Qt::AlignCenter) {
    p.save();
    p.setFont(Font(size, bold));
    p.setPen(c);
    p.drawText(r, align, s);
    p.restore();
}

// A soft shadow on the bench under an object.
void Shadow(QPainter& p, const QRectF& r, int alpha = 70) {
    // In ObjectMode the gradient's coordinates are fractions of the bounding rectangle of whatever
    // shape is filled. Centre (0.5, 0.5) with radius 0.5 therefore stretches the fade over any
    // ellipse r, wide or tall, and the centre passed to the constructor is replaced by setCenter.
    // Opacity runs from alpha at the middle to 0 at the rim.
    QRadialGradient g(r.center(), 0.5);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setCenter(0.5, 0.5);
    g.setFocalPoint(0.5, 0.5);
    g.setRadius(0.5);
    g.setColorAt(0, QColor(0, 0, 0, alpha));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    p.restore();
}

// The gradient runs from r's top edge to its bottom edge in the painter's coordinates. A brush
// built for one rectangle but used on another shape shades by the first rectangle's span, and
// beyond that span the end colours are repeated.
QLinearGradient Vertical(const QRectF& r, QColor top, QColor bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A rounded block with a top light and a darker lower edge.
void Block(QPainter& p, const QRectF& r, QColor base, double radius = 4, QColor edge = QColor()) {
    // Four stops shade the block: lighter(135) at the top, lighter(115) at 12 %, the base colour
    // from 85 %, and darker(125) at the bottom. An invalid default edge colour is replaced by
    // base.darker(170).
    p.save();
    QLinearGradient g = Vertical(r, base.lighter(135), base.darker(125));
    g.setColorAt(0.12, base.lighter(115));
    g.setColorAt(0.85, base);
    p.setBrush(g);
    p.setPen(QPen(edge.isValid() ? edge : base.darker(170), 1));
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

// A binding post seen from above: knurled brass ring, coloured cap, screw slot.
void Post(QPainter& p, QPointF c, QColor cap, double r = 7.5) {
    // Layers are painted in order (shadow, ring, knurl ticks, cap, screw hole), and each later
    // layer covers the earlier one. The shadow rectangle is shifted down by 2: for r 7.5 at (21,
    // 6) it spans x 12.5 to 31.5 and y 0.5 to 18.5.
    p.save();
    Shadow(p, QRectF(c.x() - r - 1, c.y() - r + 2, 2 * r + 4, 2 * r + 3), 90);
    // knurled metal ring
    QRadialGradient ring(c + QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    ring.setColorAt(0, QColor(250, 236, 180));
    ring.setColorAt(0.6, QColor(190, 150, 70));
    ring.setColorAt(1, QColor(110, 80, 30));
    p.setBrush(ring);
    p.setPen(QPen(QColor(80, 60, 25), 0.8));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(120, 90, 40, 160), 0.6));
    // There are 16 ticks, pi/8 (22.5 degrees) apart, from 0.78 r to r - 0.4. They start outside
    // the cap's radius of 0.68 r, so the cap does not hide them. For r 8 the ticks run from 6.24
    // to 7.6 and the cap ends at 5.44.
    for (int i = 0; i < 16; i++) {
        double a = i * M_PI / 8;
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * (r * 0.78), c + QPointF(qCos(a), qSin(a)) * (r - 0.4));
    }
    // cap
    double cr = r * 0.68;
    // The cap's highlight is offset to the upper left, like the ring's, so both parts look lit
    // from the same side.
    QRadialGradient g(c + QPointF(-cr * 0.35, -cr * 0.4), cr * 1.4);
    g.setColorAt(0, cap.lighter(190));
    g.setColorAt(0.45, cap);
    g.setColorAt(1, cap.darker(190));
    p.setBrush(g);
    p.setPen(QPen(cap.darker(220), 0.7));
    p.drawEllipse(c, cr, cr);
    // screw hole
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30, 200));
    // The hole's radius is 0.28 of the cap's: for r 8, the cap is 5.44 and the hole is about 1.52.
    p.drawEllipse(c, cr * 0.28, cr * 0.28);
    p.restore();
}

// Cap colours shared by all pictures: red marks the positive terminals, black the negative ones,
// and brass the terminals of components without a polarity.
const QColor kRedCap(205, 30, 30);
const QColor kBlackCap(45, 45, 48);
const QColor kBrassCap(200, 160, 60);

// ---------------------------------------------------------------------------------------
// Power sources

void GeneralSource(bool plusLeft, const QString& file) {
    // The picture is 75 by 110, with both posts on the top face at (21, 6) and (54, 6). plusLeft
    // only swaps the cap colours and the sign labels, so the two source pictures share every
    // coordinate.
    QImage img = NewPicture(75, 110);
    QPainter p(&img);
    Begin(p);
    Shadow(p, QRectF(2, 96, 73, 14), 80);
    QRectF body(3, 12, 69, 92);
    Block(p, body, QColor(70, 110, 160), 5);
    // top face of the case, where the posts stand
    QPainterPath top;
    top.addRoundedRect(QRectF(3, 0, 69, 20), 4, 4);
    p.setPen(QPen(QColor(40, 65, 100), 1));
    p.setBrush(Vertical(QRectF(3, 0, 69, 20), QColor(150, 180, 215), QColor(95, 135, 185)));
    p.drawPath(top);
    // front panel
    QRectF panel(8, 26, 59, 72);
    p.setBrush(Vertical(panel, QColor(235, 238, 240), QColor(200, 205, 210)));
    p.setPen(QPen(QColor(120, 125, 130), 1));
    p.drawRoundedRect(panel, 3, 3);
    Text(p, QRectF(8, 27, 59, 15), QStringLiteral("直流电源"), 11, QColor(30, 50, 90), true);
    // voltage display
    QRectF lcd(14, 44, 47, 16);
    p.setBrush(Vertical(lcd, QColor(30, 60, 40), QColor(15, 35, 20)));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawRoundedRect(lcd, 2, 2);
    Text(p, lcd.adjusted(0, 0, -3, 0), QStringLiteral("DC V"), 10, QColor(120, 255, 140), true,
         Qt::AlignRight | Qt::AlignVCenter);
    // knob
    QPointF k(37, 79);
    QRadialGradient kg(k + QPointF(-4, -4), 14);
    kg.setColorAt(0, QColor(110, 110, 115));
    kg.setColorAt(1, QColor(20, 20, 22));
    p.setBrush(kg);
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.drawEllipse(k, 11, 11);
    p.setPen(QPen(QColor(240, 240, 240), 2, Qt::SolidLine, Qt::RoundCap));
    // The pointer mark on the knob is drawn in a fixed upper-left direction in both pictures.
    p.drawLine(k + QPointF(-4, -6), k + QPointF(-6, -9));
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    // Seven ticks start at 135 degrees and step by 45 degrees to 405. With y growing downward, 135
    // is lower left, 270 is straight up and 405 (45) is lower right, leaving the bottom of the
    // knob without marks.
    for (int i = 0; i <= 6; i++) {
        double a = qDegreesToRadians(135.0 + i * 45.0);
        p.drawLine(k + QPointF(qCos(a), qSin(a)) * 13, k + QPointF(qCos(a), qSin(a)) * 15.5);
    }
    // posts at the snap points
    Post(p, QPointF(21, 6), plusLeft ? kRedCap : kBlackCap);
    Post(p, QPointF(54, 6), plusLeft ? kBlackCap : kRedCap);
    Text(p, QRectF(9, 12, 24, 14), plusLeft ? "+" : QStringLiteral("−"), 13, plusLeft ? QColor(220, 30, 30) : QColor(20, 20, 20), true);
    Text(p, QRectF(42, 12, 24, 14), plusLeft ? QStringLiteral("−") : "+", 13, plusLeft ? QColor(20, 20, 20) : QColor(220, 30, 30), true);
    p.end();
    Save(img, file);
}

// Dry cells in a holder; the positive ends point left or right.
void DryCells(int n, bool plusLeft, const QString& file) {
    // Each cell takes 72 pixels, so main's counts of 1 to 4 give pictures 72 to 288 wide. Cell i
    // is drawn from x0 = 72 i, with its jacket spanning x0 + 8 to x0 + 64.
    int w = 72 * n;
    QImage img = NewPicture(w, 34);
    QPainter p(&img);
    Begin(p);
    // holder tray
    QRectF tray(1, 2, w - 2, 30);
    p.setBrush(Vertical(tray, QColor(90, 90, 95), QColor(35, 35, 40)));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawRoundedRect(tray, 3, 3);
    for (int i = 0; i < n; i++) {
        double x0 = 72.0 * i;
        QRectF cell(x0 + 8, 5, 56, 24);
        // jacket
        QLinearGradient jacket = Vertical(cell, QColor(60, 150, 70), QColor(20, 70, 30));
        jacket.setColorAt(0.25, QColor(140, 220, 150));
        jacket.setColorAt(0.45, QColor(60, 160, 75));
        p.setBrush(jacket);
        p.setPen(QPen(QColor(15, 50, 20), 0.8));
        p.drawRoundedRect(cell, 3, 3);
        // metal ends
        QRectF plusCap = plusLeft ? QRectF(x0 + 3, 11, 6, 12) : QRectF(x0 + 63, 11, 6, 12);
        QRectF minusEnd = plusLeft ? QRectF(cell.right() - 4, 6, 4, 22) : QRectF(cell.left(), 6, 4, 22);
        QLinearGradient metal = Vertical(plusCap, QColor(240, 240, 240), QColor(120, 120, 125));
        metal.setColorAt(0.35, QColor(255, 255, 255));
        p.setBrush(metal);
        p.setPen(QPen(QColor(90, 90, 90), 0.7));
        p.drawRoundedRect(plusCap, 1.5, 1.5);
        p.setBrush(Vertical(minusEnd, QColor(220, 220, 220), QColor(110, 110, 115)));
        p.drawRect(minusEnd);
        // label band
        QRectF band(cell.left() + 14, cell.top() + 1, 28, cell.height() - 2);
        QLinearGradient bg = Vertical(band, QColor(250, 235, 120), QColor(170, 130, 20));
        bg.setColorAt(0.3, QColor(255, 245, 170));
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawRect(band);
        Text(p, band.adjusted(0, 0, 0, -9), QStringLiteral("1.5V"), 8, QColor(120, 20, 20), true);
        Text(p, band.adjusted(0, 10, 0, 0), QStringLiteral("1号"), 8, QColor(40, 40, 40), true);
        Text(p, plusLeft ? QRectF(cell.left() + 1, 5, 12, 24) : QRectF(cell.right() - 13, 5, 12, 24), "+", 11,
             QColor(255, 255, 255), true);
        Text(p, plusLeft ? QRectF(cell.right() - 15, 5, 12, 24) : QRectF(cell.left() + 3, 5, 12, 24), QStringLiteral("−"), 11,
             QColor(255, 255, 255), true);
        // contact spring between cells
        if (i > 0) {
            p.setPen(QPen(QColor(200, 200, 205), 1.2));
            for (int k = 0; k < 3; k++) p.drawLine(QPointF(x0 - 1 + 2 * k, 10), QPointF(x0 + 2 * k, 24));
        }
    }
    // end lugs where the wires snap (the picture's left and right edges)
    auto lug = [&](double cx, QColor cap) {
        QRectF r(cx - 5, 10, 10, 14);
        p.setBrush(Vertical(r, QColor(245, 225, 150), QColor(150, 110, 40)));
        p.setPen(QPen(QColor(90, 65, 20), 0.8));
        p.drawRoundedRect(r, 2, 2);
        p.setBrush(cap);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(cx, 17), 2.4, 2.4);
    };
    lug(4, plusLeft ? kRedCap : kBlackCap);
    lug(w - 4, plusLeft ? kBlackCap : kRedCap);
    p.end();
    Save(img, file);
}

// ---------------------------------------------------------------------------------------
// Switch, lamp, resistor

// The wooden or bakelite base plate that most components stand on.
void BasePlate(QPainter& p, const QRectF& r, QColor top = QColor(196, 150, 96)) {
    // The function opens no save/restore, so the grain pen and the gradient brush stay set when it
    // returns, and callers set their own pen and brush before the next shape. The side strip is
    // the bottom 6 pixels and the face stops 5 pixels above the bottom, so the face overlaps the
    // strip by one pixel and hides the seam.
    Shadow(p, r.adjusted(-2, r.height() * 0.4, 4, 6), 80);
    QRectF side(r.left(), r.bottom() - 6, r.width(), 6);
    p.setPen(QPen(top.darker(200), 1));
    p.setBrush(Vertical(side, top.darker(130), top.darker(170)));
    p.drawRoundedRect(side, 2, 2);
    QRectF face = r.adjusted(0, 0, 0, -5);
    QLinearGradient g = Vertical(face, top.lighter(118), top.darker(108));
    p.setBrush(g);
    p.drawRoundedRect(face, 3, 3);
    // a little wood grain
    p.setPen(QPen(QColor(120, 80, 40, 40), 0.8));
    // Four grain curves sit at 1/5 to 4/5 of the face's height. Each one bends 2 pixels up and
    // then 2 down between 4 pixels in from either side.
    for (int i = 1; i < 5; i++) {
        double y = face.top() + face.height() * i / 5.0;
        QPainterPath grain(QPointF(face.left() + 4, y));
        grain.cubicTo(face.left() + face.width() * 0.3, y - 2, face.left() + face.width() * 0.6, y + 2,
                      face.right() - 4, y);
        p.drawPath(grain);
    }
}

// The picture is 153 by 80 on a dark plate. The blade turns about the hinge pivot, and only its
// angle differs between the open and the closed picture.
void Switch(bool closed, const QString& file) {
    QImage img = NewPicture(153, 80);
    QPainter p(&img);
    Begin(p);
    BasePlate(p, QRectF(2, 44, 149, 34), QColor(60, 60, 66));
    // metal strips from the posts to the clip and the hinge
    p.setPen(QPen(QColor(110, 90, 40), 1));
    p.setBrush(Vertical(QRectF(20, 56, 40, 12), QColor(240, 215, 140), QColor(170, 130, 50)));
    p.drawRect(QRectF(22, 57, 30, 10));
    p.drawRect(QRectF(100, 57, 32, 10));
    // clip (left) and hinge (right)
    QRectF clip(44, 47, 10, 18), hinge(102, 47, 10, 18);
    for (QRectF r : {clip, hinge}) {
        p.setBrush(Vertical(r, QColor(250, 235, 180), QColor(160, 120, 45)));
        p.drawRoundedRect(r, 2, 2);
    }
    Post(p, QPointF(23, 62), kBrassCap.darker(110), 8);
    Post(p, QPointF(129, 62), kBrassCap.darker(110), 8);
    // blade: from the hinge pivot to the handle
    QPointF pivot(107, 52);
    // The angle is measured counter-clockwise from the +x axis as on paper. At 180 the blade lies
    // flat to the left and ends at x 35, past the clip at 44 to 54. At 153 its end is raised to
    // about (42.8, 19.3).
    double angle = closed ? 180.0 : 153.0;  // degrees, screen coordinates
    double len = 72;
    // This is the end of the blade's axis, the point the rotated rectangle below reaches. The sine
    // is negated because screen y grows downward.
    QPointF tip = pivot + QPointF(qCos(qDegreesToRadians(angle)), -qSin(qDegreesToRadians(angle))) * len;
    p.save();
    p.translate(pivot);
    // QPainter::rotate turns clockwise on screen, so the angle is negated to match the
    // counter-clockwise convention of the tip formula. The blade is then drawn along local +x from
    // the pivot.
    p.rotate(-angle);
    QRectF blade(0, -3.5, len, 7);
    QLinearGradient bg(0, -3.5, 0, 3.5);
    bg.setColorAt(0, QColor(255, 240, 190));
    bg.setColorAt(0.4, QColor(220, 180, 90));
    bg.setColorAt(1, QColor(130, 95, 30));
    p.setBrush(bg);
    p.setPen(QPen(QColor(100, 70, 20), 0.8));
    p.drawRoundedRect(blade, 2, 2);
    // insulating handle at the free end
    QRectF handle(len - 4, -6, 18, 12);
    QLinearGradient hg(0, -6, 0, 6);
    hg.setColorAt(0, QColor(230, 70, 60));
    hg.setColorAt(0.4, QColor(190, 25, 20));
    hg.setColorAt(1, QColor(100, 10, 10));
    p.setBrush(hg);
    p.setPen(QPen(QColor(80, 10, 10), 0.8));
    p.drawRoundedRect(handle, 5, 5);
    p.restore();
    Q_UNUSED(tip);
    // hinge pin
    p.setBrush(QColor(90, 90, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(pivot, 2.2, 2.2);
    p.end();
    Save(img, file);
}

// There are five looks of one bulb. The glow appears only for kDim and kBright, the hot spot for
// kRed, kDim and kBright, the rays only for kBright, and the broken coil and soot only for
// kDamaged.
enum LampState { kDark, kRed, kDim, kBright, kDamaged };

void Lamp(LampState state, const QString& file) {
    QImage img = NewPicture(153, 113);
    QPainter p(&img);
    Begin(p);
    QPointF bulb(76, 34);
    // glow behind the bulb
    if (state == kDim || state == kBright) {
        QRadialGradient glow(bulb, state == kBright ? 58 : 40);
        glow.setColorAt(0, QColor(255, 245, 160, state == kBright ? 230 : 150));
        glow.setColorAt(0.5, QColor(255, 230, 110, state == kBright ? 120 : 60));
        glow.setColorAt(1, QColor(255, 230, 110, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(bulb, 70, 60);
    }
    BasePlate(p, QRectF(2, 78, 149, 34));
    Post(p, QPointF(22, 96), kBrassCap, 8);
    Post(p, QPointF(128, 96), kBrassCap, 8);
    // strips from the posts to the holder
    p.setPen(QPen(QColor(120, 90, 40), 0.8));
    p.setBrush(Vertical(QRectF(28, 92, 30, 8), QColor(240, 215, 140), QColor(170, 130, 50)));
    p.drawRect(QRectF(29, 92, 33, 7));
    p.drawRect(QRectF(91, 92, 31, 7));
    // lamp holder (porcelain base with a brass screw socket)
    QRectF holder(58, 80, 37, 20);
    p.setBrush(Vertical(holder, QColor(250, 250, 245), QColor(190, 190, 180)));
    p.setPen(QPen(QColor(140, 140, 130), 1));
    p.drawRoundedRect(holder, 5, 5);
    QRectF socket(63, 58, 27, 24);
    QLinearGradient sg(socket.topLeft(), socket.topRight());
    sg.setColorAt(0, QColor(150, 115, 45));
    sg.setColorAt(0.35, QColor(250, 230, 160));
    sg.setColorAt(1, QColor(120, 90, 30));
    p.setBrush(sg);
    p.setPen(QPen(QColor(100, 75, 25), 0.8));
    p.drawRect(socket);
    p.setPen(QPen(QColor(110, 80, 30, 180), 1));
    // Each thread line slants 2 pixels upward from the socket's left edge at x 63 to its right
    // edge at x 90.
    for (int i = 1; i < 5; i++) p.drawLine(QPointF(63, 58 + i * 5), QPointF(90, 56 + i * 5));
    // glass
    QColor glassTint, glassEdge;
    // Every enumerator has a case, so the tint and edge colours are always set before the glass is
    // drawn.
    switch (state) {
        case kDark: glassTint = QColor(235, 240, 245, 150); glassEdge = QColor(120, 130, 140); break;
        case kRed: glassTint = QColor(250, 225, 215, 170); glassEdge = QColor(150, 110, 100); break;
        case kDim: glassTint = QColor(255, 240, 170, 210); glassEdge = QColor(190, 160, 80); break;
        case kBright: glassTint = QColor(255, 252, 225, 245); glassEdge = QColor(230, 200, 110); break;
        case kDamaged: glassTint = QColor(70, 65, 60, 200); glassEdge = QColor(40, 35, 30); break;
    }
    // The outline is symmetric about x 76.5 (66 with 87, and 50 with 103, both sum to 153). The
    // neck ends at y 60, over the top of the socket at 58.
    QPainterPath glass;
    glass.moveTo(66, 60);
    glass.cubicTo(66, 52, 50, 46, 50, 31);
    glass.cubicTo(50, 14, 62, 5, 76.5, 5);
    glass.cubicTo(91, 5, 103, 14, 103, 31);
    glass.cubicTo(103, 46, 87, 52, 87, 60);
    glass.closeSubpath();
    QRadialGradient gg(QPointF(70, 24), 34);
    gg.setColorAt(0, glassTint.lighter(115));
    gg.setColorAt(1, glassTint);
    p.setBrush(gg);
    p.setPen(QPen(glassEdge, 1.2));
    p.drawPath(glass);
    // support wires and filament
    QColor wire = state == kDamaged ? QColor(30, 30, 30) : QColor(110, 110, 110);
    p.setPen(QPen(wire, 1));
    p.drawLine(QPointF(71, 58), QPointF(68, 30));
    p.drawLine(QPointF(82, 58), QPointF(85, 30));
    // The outer supports end at (68, 30) and (85, 30), the two ends of the coil. The inner pair
    // stops at y 44, below the coil.
    p.drawLine(QPointF(74, 58), QPointF(76, 44));
    p.drawLine(QPointF(79, 58), QPointF(77, 44));
    QColor filament;
    double width = 1.2;
    switch (state) {
        case kDark: filament = QColor(90, 90, 90); break;
        case kRed: filament = QColor(230, 40, 20); width = 1.6; break;
        case kDim: filament = QColor(255, 170, 40); width = 1.8; break;
        case kBright: filament = QColor(255, 255, 235); width = 2.2; break;
        case kDamaged: filament = QColor(20, 20, 20); break;
    }
    // The hot spot's gradient radius is 22 for a bright lamp and 12 otherwise, inside a 24-by-16
    // ellipse around the coil's middle.
    if (state == kRed || state == kDim || state == kBright) {
        QRadialGradient hot(QPointF(76.5, 29), state == kBright ? 22 : 12);
        QColor c = state == kRed ? QColor(255, 60, 20, 120) : QColor(255, 220, 80, 200);
        hot.setColorAt(0, c);
        hot.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(hot);
        p.drawEllipse(QPointF(76.5, 29), 24, 16);
    }
    QPainterPath coil;
    coil.moveTo(68, 30);
    if (state == kDamaged) {
        // burned through: two drooping ends
        coil.cubicTo(70, 25, 72, 33, 74, 29);
        coil.moveTo(85, 30);
        coil.cubicTo(83, 34, 81, 27, 79, 33);
    } else {
        // Six arcs of 2.85 each take the coil from x 68 to 68 + 6 × 2.85 = 85.1, ending at the
        // right support at (85, 30). Each arc peaks at y 25.
        for (int i = 0; i < 6; i++) {
            double x = 68 + i * 2.85;
            coil.cubicTo(x + 0.7, 25, x + 2.1, 25, x + 2.85, 30);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(filament, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(coil);
    if (state == kBright) {
        p.setPen(QPen(QColor(255, 200, 40, 170), 1.4, Qt::SolidLine, Qt::RoundCap));
        // Ten rays are spaced 24 degrees apart, from -200 to +16 degrees, which covers the upper
        // half of the bulb and a little more. They run 36 to 46 pixels from the bulb's centre,
        // outside the glass.
        for (int i = 0; i < 10; i++) {
            double a = qDegreesToRadians(-200.0 + i * 24.0);
            QPointF d(qCos(a), qSin(a));
            p.drawLine(bulb + d * 36, bulb + d * 46);
        }
    }
    if (state == kDamaged) {
        // soot
        QRadialGradient soot(QPointF(76, 22), 22);
        soot.setColorAt(0, QColor(20, 15, 10, 150));
        soot.setColorAt(1, QColor(20, 15, 10, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(soot);
        p.drawPath(glass);
    }
    // highlight on the glass
    p.setPen(QPen(QColor(255, 255, 255, state == kDamaged ? 90 : 200), 2.2, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes angles in sixteenths of a degree, so this arc starts at 110 degrees and runs
    // 60 degrees counter-clockwise, along the glass's upper left.
    p.drawArc(QRectF(56, 11, 30, 36), 110 * 16, 60 * 16);
    p.end();
    Save(img, file);
}

// The picture is 119 by 24. The leads are drawn before the lugs and the body, so the lugs at (5.5,
// 12) and (113.5, 10) and the body cover the lead ends.
void Resistor(const QString& file) {
    QImage img = NewPicture(119, 24);
    QPainter p(&img);
    Begin(p);
    Shadow(p, QRectF(26, 14, 70, 10), 60);
    // leads, bent down to lugs at both ends
    p.setPen(QPen(QColor(150, 150, 155), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 12), QPointF(30, 12));
    p.drawLine(QPointF(88, 11), QPointF(113, 10));
    auto lug = [&](QPointF c) {
        p.setBrush(Vertical(QRectF(c.x() - 6, c.y() - 6, 12, 12), QColor(250, 230, 160), QColor(160, 120, 45)));
        p.setPen(QPen(QColor(100, 75, 25), 0.8));
        p.drawEllipse(c, 5.5, 5.5);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 2, 2);
    };
    lug(QPointF(5.5, 12));
    lug(QPointF(113.5, 10));
    // body
    QRectF body(28, 3, 62, 17);
    QLinearGradient g = Vertical(body, QColor(225, 200, 150), QColor(140, 110, 70));
    g.setColorAt(0.3, QColor(245, 228, 190));
    p.setBrush(g);
    p.setPen(QPen(QColor(110, 85, 50), 0.9));
    p.drawRoundedRect(body, 7, 7);
    // colour bands
    const QColor bands[] = {QColor(150, 80, 20), QColor(20, 20, 20), QColor(200, 30, 30), QColor(210, 170, 40)};
    // Each band's left edge is given by the matching xs entry. Every band is 5 wide and sits half
    // a pixel inside the body's top and bottom.
    const double xs[] = {38, 47, 56, 76};
    for (int i = 0; i < 4; i++) {
        QRectF b(xs[i], 3.5, 5, 16);
        QLinearGradient bg = Vertical(b, bands[i].lighter(150), bands[i].darker(140));
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawRect(b);
    }
    p.end();
    Save(img, file);
}

// ---------------------------------------------------------------------------------------
// Rheostat

void RheostatBody(const QString& file) {
    // The picture is 208 by 74. There are two brass posts at the coil ends, (59, 40) and (164,
    // 40), and a smaller one at (200, 12) on the end of the rod.
    QImage img = NewPicture(208, 74);
    QPainter p(&img);
    Begin(p);
    Shadow(p, QRectF(10, 58, 196, 16), 80);
    // end stands
    for (double x : {26.0, 180.0}) {
        QRectF stand(x, 6, 16, 62);
        p.setBrush(Vertical(stand, QColor(90, 95, 105), QColor(40, 42, 48)));
        p.setPen(QPen(QColor(25, 25, 30), 1));
        p.drawRoundedRect(stand, 3, 3);
    }
    // ceramic tube with the resistance wire wound on it
    QRectF tube(40, 27, 142, 28);
    QLinearGradient tg = Vertical(tube, QColor(245, 240, 225), QColor(160, 150, 130));
    tg.setColorAt(0.35, QColor(255, 252, 240));
    p.setBrush(tg);
    p.setPen(QPen(QColor(120, 110, 90), 1));
    p.drawRoundedRect(tube, 6, 6);
    QRectF coil(48, 28, 126, 26);
    // One slanted stroke is drawn every 2 pixels from x 48 up to the last x below 174, which gives
    // 63 windings (48, 50, ..., 172). Each stroke has its own vertical gradient so every winding
    // looks round.
    for (double x = coil.left(); x < coil.right(); x += 2.0) {
        QLinearGradient wg(QPointF(x, coil.top()), QPointF(x, coil.bottom()));
        wg.setColorAt(0, QColor(150, 110, 60));
        wg.setColorAt(0.35, QColor(235, 200, 150));
        wg.setColorAt(1, QColor(90, 60, 30));
        p.setPen(QPen(QBrush(wg), 1.3));
        p.drawLine(QPointF(x, coil.top() + 0.5), QPointF(x + 1.2, coil.bottom() - 0.5));
    }
    // the bare track the slider rubs along
    p.setPen(QPen(QColor(250, 230, 190, 200), 2));
    p.drawLine(QPointF(50, 30), QPointF(172, 30));
    // slider bar (square rod) across the top, with its post on the right
    QRectF rod(28, 9, 176, 6);
    p.setBrush(Vertical(rod, QColor(235, 235, 240), QColor(110, 110, 120)));
    p.setPen(QPen(QColor(80, 80, 90), 0.8));
    p.drawRect(rod);
    // base rail
    QRectF rail(18, 62, 180, 8);
    p.setBrush(Vertical(rail, QColor(120, 125, 135), QColor(50, 52, 58)));
    p.setPen(QPen(QColor(30, 30, 35), 1));
    p.drawRoundedRect(rail, 2, 2);
    Post(p, QPointF(59, 40), kBrassCap, 8);
    Post(p, QPointF(164, 40), kBrassCap, 8);
    Post(p, QPointF(200, 12), kBrassCap, 7);
    p.end();
    Save(img, file);
}

// The slider: white is its transparent colour on the canvas, so its edge is kept hard and
// no inner pixel is pure white.
void RheostatSlider(const QString& file) {
    // The slider is painted on a transparent layer first and then copied onto a white picture. A
    // pixel is copied only if its alpha is at least 110, and then with full alpha, so the copy has
    // no half-transparent edge. For example, an edge pixel at alpha 80 stays white and one at 200
    // becomes opaque in its own colour.
    QImage layer(33, 32, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    Begin(p);
    // contact spring reaching down to the coil
    p.setPen(QPen(QColor(150, 110, 50), 2.2));
    p.drawLine(QPointF(14, 18), QPointF(16, 31));
    p.drawLine(QPointF(19, 18), QPointF(17, 31));
    // block around the rod
    QRectF block(4, 3, 25, 16);
    p.setBrush(Vertical(block, QColor(70, 120, 200), QColor(20, 50, 110)));
    p.setPen(QPen(QColor(10, 30, 70), 1));
    p.drawRoundedRect(block, 3, 3);
    // handle knob on top
    QRectF knob(10, 0, 13, 7);
    p.setBrush(Vertical(knob, QColor(80, 80, 85), QColor(15, 15, 18)));
    p.setPen(QPen(QColor(5, 5, 5), 0.8));
    p.drawRoundedRect(knob, 3, 3);
    p.setPen(QPen(QColor(200, 220, 255), 1));
    p.drawLine(QPointF(7, 6), QPointF(26, 6));
    p.end();
    QImage img = NewPicture(33, 32);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 33; x++) {
            QRgb c = layer.pixel(x, y);
            if (qAlpha(c) < 110) continue;
            QColor col = QColor::fromRgba(c);
            col.setAlpha(255);
            // A painted pixel that comes out pure white is moved to 254, so no part of the slider
            // takes the white that the existing comment names as the transparent colour.
            if (col.red() == 255 && col.green() == 255 && col.blue() == 255) col = QColor(254, 254, 254);
            img.setPixelColor(x, y, col);
        }
    Save(img, file);
}

// ---------------------------------------------------------------------------------------
// Motor with a fan; the frames turn the fan by a quarter of the blade spacing each.

void Motor(int frame, const QString& file) {
    // main calls this with frames 1 to 4. The fan's angle is (frame - 1) × 22.5, so it is 0, 22.5,
    // 45 and 67.5. With four blades 90 degrees apart, a fifth step would look the same as frame 1,
    // so the four frames loop.
    QImage img = NewPicture(165, 118);
    QPainter p(&img);
    Begin(p);
    BasePlate(p, QRectF(2, 76, 136, 40), QColor(70, 110, 70));
    // motor housing, a cylinder lying on its side
    QRectF body(16, 26, 76, 48);
    QLinearGradient hg = Vertical(body, QColor(200, 60, 50), QColor(90, 15, 10));
    hg.setColorAt(0.3, QColor(245, 130, 110));
    hg.setColorAt(0.5, QColor(200, 50, 40));
    p.setBrush(hg);
    p.setPen(QPen(QColor(70, 10, 10), 1));
    p.drawRoundedRect(body, 6, 6);
    // end cap and bearing
    QRectF cap(86, 30, 14, 40);
    p.setBrush(Vertical(cap, QColor(235, 235, 240), QColor(110, 110, 120)));
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.drawEllipse(cap);
    // cooling slots and label
    p.setPen(QPen(QColor(60, 10, 10, 160), 1.2));
    for (int i = 0; i < 5; i++) p.drawLine(QPointF(24 + i * 5, 31), QPointF(24 + i * 5, 40));
    Text(p, QRectF(40, 44, 44, 16), QStringLiteral("电动机"), 10, QColor(255, 240, 230), true);
    // feet on the base
    p.setBrush(Vertical(QRectF(24, 70, 60, 10), QColor(60, 60, 65), QColor(25, 25, 28)));
    p.setPen(QPen(QColor(15, 15, 15), 1));
    p.drawRect(QRectF(26, 70, 56, 9));
    // shaft
    p.setBrush(Vertical(QRectF(98, 47, 30, 6), QColor(240, 240, 245), QColor(110, 110, 115)));
    p.setPen(QPen(QColor(90, 90, 95), 0.8));
    p.drawRect(QRectF(98, 47, 30, 6));
    // fan seen from the front at an angle: blades in a squashed circle
    QPointF hub(132, 50);
    // The fan is an ellipse 26 wide and 44 tall to suggest seeing it at an angle. Every blade
    // point is scaled by these two radii.
    double rx = 26, ry = 44;
    double base = (frame - 1) * 22.5;  // 4 blades, 90 degrees apart
    for (int b = 0; b < 4; b++) {
        double a0 = qDegreesToRadians(base + b * 90.0);
        QPainterPath blade;
        // This lambda gives a point at fraction r of the ellipse's radius and angle a in radians.
        // Each blade's root is at 0.18 and ±0.25 rad, and its tip is at the full radius on a0.
        auto at = [&](double r, double a) { return hub + QPointF(qCos(a) * rx * r, qSin(a) * ry * r); };
        blade.moveTo(at(0.18, a0 - 0.25));
        blade.cubicTo(at(0.7, a0 - 0.55), at(1.0, a0 - 0.35), at(1.0, a0));
        blade.cubicTo(at(1.0, a0 + 0.35), at(0.7, a0 + 0.45), at(0.18, a0 + 0.25));
        blade.closeSubpath();
        // The brightness follows sin(a0) from 0 to 1, giving an HSV value from 0.55 to 0.95. With
        // y growing downward, a blade pointing straight down (90 degrees) is the lightest.
        double light = 0.5 + 0.5 * qSin(a0);
        QColor c = QColor::fromHsvF(0.58, 0.55, 0.55 + 0.4 * light);
        QRadialGradient bg(hub, ry);
        bg.setColorAt(0, c.darker(120));
        bg.setColorAt(1, c.lighter(120));
        p.setBrush(bg);
        p.setPen(QPen(QColor(20, 50, 90), 0.9));
        p.drawPath(blade);
    }
    QRadialGradient hubg(hub + QPointF(-2, -3), 8);
    hubg.setColorAt(0, QColor(250, 250, 250));
    hubg.setColorAt(1, QColor(100, 100, 110));
    p.setBrush(hubg);
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.drawEllipse(hub, 5.5, 7);
    // terminals
    Post(p, QPointF(28, 89), kBlackCap, 8);
    Post(p, QPointF(104, 103), kRedCap, 8);
    Text(p, QRectF(38, 82, 14, 14), QStringLiteral("−"), 13, QColor(20, 20, 20), true);
    Text(p, QRectF(112, 90, 14, 14), "+", 13, QColor(200, 20, 20), true);
    p.end();
    Save(img, file);
}

// ---------------------------------------------------------------------------------------
// Meters. The scale marks sit where the needle table puts the needle's tip.

struct ScaleLabel {
    // step is a needle step from 0 to 60, which selects the table row the label is placed by.
    int step;
    QString text;
};

// Each kind is painted once in main into its own picture, and the kind chooses the labels, the
// unit, the name and the terminals.
enum class MeterKind { Galvanometer, Ammeter, Voltmeter, DualAmmeter, DualVoltmeter };

QPointF NeedleTip(int step) {
    // The row is step + 1 because row 0 holds step -1, and columns 1 and 2 are the tip's x and y.
    // The 0.5 moves to the pixel's centre: step 0 reads row {71, 62, 27} and gives (62.5, 27.5).
    const int* r = kNeedle[step + 1];
    return QPointF(r[1] + 0.5, r[2] + 0.5);
}
// Column 0 is paired with the shared inner y: step 0 gives (71.5, 54.5).
QPointF NeedleInner(int step) { return QPointF(kNeedle[step + 1][0] + 0.5, kNeedleInnerY + 0.5); }

// Unit vector from the needle's inner end to its tip, smoothed over neighbouring steps so
// that the one-pixel steps of the table do not make the marks wobble.
QPointF NeedleDirection(int step) {
    QPointF sum;
    // The window is steps s - 2 to s + 2, clamped to 0..60. Step 0 averages steps 0 to 2 and step
    // 30 averages 28 to 32. The rows for steps -1 and 61 are never used here.
    for (int s = qMax(0, step - 2); s <= qMin(60, step + 2); s++) {
        QPointF d = NeedleTip(s) - NeedleInner(s);
        sum += d / std::hypot(d.x(), d.y());
    }
    return sum / std::hypot(sum.x(), sum.y());
}

// The picture is 177 by 165. It is painted in layers: case, dial window, pivot mask, scale arc,
// ticks, labels, zero screw, name plate and terminal strip.
void Meter(MeterKind kind, const QString& file) {
    QImage img = NewPicture(177, 165);
    QPainter p(&img);
    Begin(p);
    Shadow(p, QRectF(6, 140, 170, 24), 90);
    // case
    QRectF shell(3, 2, 171, 156);
    QLinearGradient cg(shell.topLeft(), shell.bottomRight());
    cg.setColorAt(0, QColor(90, 95, 105));
    cg.setColorAt(0.5, QColor(45, 48, 55));
    cg.setColorAt(1, QColor(20, 22, 26));
    p.setBrush(cg);
    p.setPen(QPen(QColor(10, 10, 12), 1.2));
    p.drawRoundedRect(shell, 9, 9);
    p.setPen(QPen(QColor(150, 155, 165, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(shell.adjusted(2, 2, -2, -2), 8, 8);
    // dial window
    QRectF window(36, 5, 136, 56);
    p.setBrush(QColor(15, 15, 18));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(window.adjusted(-2, -1, 2, 2), 6, 6);
    QLinearGradient face = Vertical(window, QColor(255, 255, 250), QColor(236, 232, 218));
    p.setBrush(face);
    p.setPen(QPen(QColor(90, 90, 95), 1));
    p.drawRoundedRect(window, 5, 5);
    // lower edge of the window hides the needle's pivot
    QRectF mask(56, 55, 80, 6);
    p.setBrush(Vertical(mask, QColor(70, 72, 80), QColor(30, 30, 35)));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(mask, 2, 2);

    // scale marks
    bool dual = kind == MeterKind::DualAmmeter || kind == MeterKind::DualVoltmeter;
    bool galvo = kind == MeterKind::Galvanometer;
    QPainterPath arc;
    // The arc passes through each step's tip pulled 1 pixel inward along its smoothed direction.
    // Its 61 points are joined by straight segments, and the ticks below start on it.
    for (int s = 0; s <= 60; s++) {
        QPointF d = NeedleDirection(s);
        QPointF on = NeedleTip(s) - d * 1.0;
        if (s == 0) arc.moveTo(on); else arc.lineTo(on);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), 0.9));
    p.drawPath(arc);
    // a red band at the end of the scale where the needle is pressed against the stop
    for (int s = 0; s <= 60; s++) {
        QPointF d = NeedleDirection(s);
        QPointF tip = NeedleTip(s);
        double len;
        double width = 0.8;
        // Steps that are multiples of 10 get 6.5-pixel marks 1.1 wide, other multiples of 5 get
        // 4.5, other even steps get 3.0, and odd steps get none. For example, step 15 gets 4.5 and
        // step 7 gets nothing.
        if (s % 10 == 0) { len = 6.5; width = 1.1; }
        else if (s % 5 == 0) len = 4.5;
        else if (s % 2 == 0) len = 3.0;
        else continue;
        p.setPen(QPen(QColor(15, 15, 15), width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(tip - d * 1.0, tip - d * (1.0 + len));
        Q_UNUSED(galvo);
    }
    QList<ScaleLabel> outer, inner;
    QString unit;
    switch (kind) {
        case MeterKind::Galvanometer:
            // The galvanometer scale is centre-zero: step 30 reads 0 and the labels rise to 3
            // toward both ends.
            outer = {{0, "3"}, {10, "2"}, {20, "1"}, {30, "0"}, {40, "1"}, {50, "2"}, {60, "3"}};
            unit = "G";
            break;
        case MeterKind::Ammeter:
            // These single-range scales run 60 steps for 10 units, so a label every 12 steps marks
            // 2 units.
            outer = {{0, "0"}, {12, "2"}, {24, "4"}, {36, "6"}, {48, "8"}, {60, "10"}};
            unit = "A";
            break;
        case MeterKind::Voltmeter:
            outer = {{0, "0"}, {12, "2"}, {24, "4"}, {36, "6"}, {48, "8"}, {60, "10"}};
            unit = "V";
            break;
        case MeterKind::DualAmmeter:
            // Dual scales label every 20 steps, which already fall on the 6.5-pixel marks. The
            // inner list is the second range read on the same marks.
            outer = {{0, "0"}, {20, "1"}, {40, "2"}, {60, "3"}};
            inner = {{0, "0"}, {20, "0.2"}, {40, "0.4"}, {60, "0.6"}};
            unit = "A";
            break;
        case MeterKind::DualVoltmeter:
            outer = {{0, "0"}, {20, "5"}, {40, "10"}, {60, "15"}};
            inner = {{0, "0"}, {20, "1"}, {40, "2"}, {60, "3"}};
            unit = "V";
            break;
    }
    // single-range scales have 12-step marks; add them so that their labels sit on marks
    if (kind == MeterKind::Ammeter || kind == MeterKind::Voltmeter) {
        // The tick loop above gives steps 12, 24, 36 and 48 only the 3-pixel even-step mark. These
        // lines draw 6.5-pixel ones over them, as long as the multiples of 10.
        for (int s : {12, 24, 36, 48}) {
            QPointF d = NeedleDirection(s), tip = NeedleTip(s);
            p.setPen(QPen(QColor(15, 15, 15), 1.1, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(tip - d * 1.0, tip - d * 7.5);
        }
    }
    for (const auto& l : outer) {
        // Outer labels sit 6 pixels beyond the tip, outside the arc. Inner labels sit 13 pixels
        // inside it, below the longest tick.
        QPointF at = NeedleTip(l.step) + NeedleDirection(l.step) * 6.0;
        Text(p, QRectF(at.x() - 12, at.y() - 6, 24, 12), l.text, 9, QColor(10, 10, 10), true);
    }
    for (const auto& l : inner) {
        QPointF at = NeedleTip(l.step) - NeedleDirection(l.step) * 13.0;
        Text(p, QRectF(at.x() - 12, at.y() - 5, 24, 10), l.text, 8, QColor(170, 20, 20), true);
    }
    if (galvo) {
        // centre zero mark
        QPointF d = NeedleDirection(30), tip = NeedleTip(30);
        p.setPen(QPen(QColor(200, 20, 20), 1.4));
        p.drawLine(tip - d * 1.0, tip - d * 9.0);
    }
    Text(p, QRectF(40, 36, 22, 18), unit, 15, QColor(20, 20, 20), true);
    if (dual) {
        // The dual-range caption sits at the right of the dial window, beside the unit letter
        // placed at the left.
        QRectF r(140, 36, 30, 16);
        Text(p, r, kind == MeterKind::DualAmmeter ? QStringLiteral("0~3A") : QStringLiteral("0~15V"), 7,
             QColor(60, 60, 60));
    }
    // zero adjuster screw
    QPointF zero(150, 80);
    QRadialGradient zg(zero + QPointF(-2, -2), 9);
    zg.setColorAt(0, QColor(220, 220, 225));
    zg.setColorAt(1, QColor(70, 70, 75));
    p.setBrush(zg);
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.drawEllipse(zero, 6, 6);
    p.setPen(QPen(QColor(30, 30, 30), 1.4));
    p.drawLine(zero + QPointF(-4, 0), zero + QPointF(4, 0));
    // name plate
    QString name;
    switch (kind) {
        case MeterKind::Galvanometer: name = QStringLiteral("灵敏电流计"); break;
        case MeterKind::Ammeter: name = QStringLiteral("电流表"); break;
        case MeterKind::Voltmeter: name = QStringLiteral("电压表"); break;
        case MeterKind::DualAmmeter: name = QStringLiteral("双量程电流表"); break;
        case MeterKind::DualVoltmeter: name = QStringLiteral("双量程电压表"); break;
    }
    QRectF plate(14, 68, 118, 20);
    p.setBrush(Vertical(plate, QColor(215, 220, 228), QColor(150, 155, 165)));
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.drawRoundedRect(plate, 3, 3);
    Text(p, plate, name, 11, QColor(20, 30, 60), true);
    // terminal strip
    QRectF strip(12, 94, 126, 56);
    p.setBrush(Vertical(strip, QColor(60, 62, 70), QColor(28, 29, 33)));
    p.setPen(QPen(QColor(100, 105, 115), 0.8));
    p.drawRoundedRect(strip, 4, 4);
    struct Terminal {
        double x;
        QString label;
        QColor cap;
    };
    QList<Terminal> terminals;
    // Terminals stand at x 38, 67 and 97, and only the dual meters use the middle one. Each label
    // above its post is drawn light grey for the minus sign and light red for the others.
    if (kind == MeterKind::DualAmmeter)
        terminals = {{38, QStringLiteral("−"), kBlackCap}, {67, "0.6", kRedCap}, {97, "3", kRedCap}};
    else if (kind == MeterKind::DualVoltmeter)
        terminals = {{38, QStringLiteral("−"), kBlackCap}, {67, "3", kRedCap}, {97, "15", kRedCap}};
    else
        terminals = {{38, QStringLiteral("−"), kBlackCap}, {97, "+", kRedCap}};
    for (const auto& t : terminals) {
        Text(p, QRectF(t.x - 14, 99, 28, 14), t.label, 11, t.label == QStringLiteral("−") ? QColor(240, 240, 240) : QColor(255, 110, 100),
             true);
        Post(p, QPointF(t.x, 131), t.cap, 9);
    }
    p.end();
    Save(img, file);
}

// ---------------------------------------------------------------------------------------
// Resistance box

void ResistanceBox(const QString& file) {
    // The picture is 175 by 112: a wooden block, a dark panel, five decade knobs and two brass
    // posts at (20, 48) and (154, 48).
    QImage img = NewPicture(175, 112);
    QPainter p(&img);
    Begin(p);
    Shadow(p, QRectF(4, 96, 170, 16), 90);
    QRectF box(2, 4, 171, 102);
    Block(p, box, QColor(150, 95, 50), 5);
    QRectF panel(8, 9, 159, 90);
    p.setBrush(Vertical(panel, QColor(50, 52, 58), QColor(22, 23, 27)));
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.drawRoundedRect(panel, 3, 3);
    Text(p, QRectF(40, 10, 95, 13), QStringLiteral("电阻箱"), 10, QColor(240, 220, 150), true);
    struct Knob {
        QPointF c;
        QString factor;
    };
    // The knobs stand as in the resistance box window: tens, hundreds, thousands above,
    // tenths and units below.
    const Knob knobs[] = {{{58, 38}, QStringLiteral("×10")}, {{88, 38}, QStringLiteral("×100")}, {{118, 38}, QStringLiteral("×1000")},
                          {{73, 75}, QStringLiteral("×0.1")}, {{103, 75}, QStringLiteral("×1")}};
    for (const auto& k : knobs) {
        // dial ring with ten marks
        p.setBrush(QColor(235, 235, 230));
        p.setPen(QPen(QColor(120, 120, 120), 0.7));
        p.drawEllipse(k.c, 12.5, 12.5);
        p.setPen(QPen(QColor(30, 30, 30), 0.7));
        // Ten marks are spaced 36 degrees apart, starting at -90, the top in screen coordinates,
        // one for each digit of the knob.
        for (int i = 0; i < 10; i++) {
            double a = qDegreesToRadians(-90.0 + i * 36.0);
            QPointF d(qCos(a), qSin(a));
            p.drawLine(k.c + d * 10.5, k.c + d * 12.5);
        }
        QRadialGradient g(k.c + QPointF(-3, -3), 11);
        g.setColorAt(0, QColor(110, 110, 115));
        g.setColorAt(1, QColor(15, 15, 18));
        p.setBrush(g);
        p.setPen(QPen(QColor(5, 5, 5), 0.8));
        p.drawEllipse(k.c, 8.5, 8.5);
        p.setPen(QPen(QColor(255, 255, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
        // The white pointer always points straight up, so every knob in the picture shows the same
        // position.
        p.drawLine(k.c, k.c + QPointF(0, -7));
        Text(p, QRectF(k.c.x() - 15, k.c.y() + 12, 30, 10), k.factor, 7.5, QColor(230, 230, 230));
    }
    Post(p, QPointF(20, 48), kBrassCap, 9);
    Post(p, QPointF(154, 48), kBrassCap, 9);
    p.end();
    Save(img, file);
}

// ---------------------------------------------------------------------------------------
// Multimeter: body, selector pictures and zero-adjuster pictures. The body's panel behind
// the two knobs is one flat colour, so that their pictures sit on it seamlessly.

const QColor kMeterPanel(44, 47, 54);

// Selector positions run clockwise from off (position 1 at the top).
double SelectorAngle(int position) { return -90.0 + (position - 1) * 18.0; }

// Position 1 is off, 2 to 6 are resistance, 7 to 11 alternating voltage, 12 to 16 direct voltage,
// and 17 to 20 direct current. The body picture's group labels call this with one position from
// each group.
QColor SelectorGroupColour(int position) {
    if (position == 1) return QColor(200, 200, 200);           // off
    if (position <= 6) return QColor(90, 200, 90);             // resistance
    if (position <= 11) return QColor(230, 190, 60);           // alternating voltage
    if (position <= 16) return QColor(240, 90, 80);            // direct voltage
    return QColor(90, 170, 240);                               // direct current
}

// The picture is 65 by 64 on the panel colour, so it blends into the body. All 20 range dots are
// drawn in every picture, and only the grip bar turns with the position.
void SelectorPicture(int position, const QString& file) {
    QImage img = NewPicture(65, 64, kMeterPanel);
    QPainter p(&img);
    Begin(p);
    QPointF c(32.5, 32);
    // the range dots around the knob
    for (int i = 1; i <= 20; i++) {
        // SelectorAngle puts position 1 at -90 degrees (the top, as y grows downward) and adds 18
        // degrees per position clockwise. Position 6 is at 0 (right), 11 at 90 (bottom), 16 at 180
        // and 20 at 252.
        double a = qDegreesToRadians(SelectorAngle(i));
        p.setPen(Qt::NoPen);
        p.setBrush(SelectorGroupColour(i));
        // The dots sit on a radius of 28.5 around the centre, inside the picture's half-width of
        // 32.5 and outside the knob's radius of 23.
        p.drawEllipse(c + QPointF(qCos(a), qSin(a)) * 28.5, 1.6, 1.6);
    }
    // knob
    QRadialGradient g(c + QPointF(-6, -7), 26);
    g.setColorAt(0, QColor(120, 122, 128));
    g.setColorAt(0.7, QColor(40, 41, 45));
    g.setColorAt(1, QColor(15, 15, 18));
    p.setBrush(g);
    p.setPen(QPen(QColor(5, 5, 5), 1));
    p.drawEllipse(c, 23, 23);
    // grip bar with a pointer
    p.save();
    p.translate(c);
    // The arrow is drawn pointing toward local -y, which is -90 degrees, so adding 90 makes
    // position 1 a zero rotation. Position 6 turns the bar 90 degrees clockwise, so it points
    // right at that position's dot.
    p.rotate(SelectorAngle(position) + 90.0);
    // The bar runs from -21 to 21, across nearly the whole 46-pixel knob, and the arrow's point at
    // -22 sticks just past its end.
    QRectF bar(-5.5, -21, 11, 42);
    QLinearGradient bg(bar.topLeft(), bar.topRight());
    bg.setColorAt(0, QColor(30, 30, 33));
    bg.setColorAt(0.4, QColor(95, 97, 103));
    bg.setColorAt(1, QColor(20, 20, 22));
    p.setBrush(bg);
    p.setPen(QPen(QColor(5, 5, 5), 0.8));
    p.drawRoundedRect(bar, 4, 4);
    QPainterPath arrow;
    arrow.moveTo(0, -22);
    arrow.lineTo(-3.5, -13);
    arrow.lineTo(3.5, -13);
    arrow.closeSubpath();
    p.setBrush(QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    p.drawPath(arrow);
    p.restore();
    p.end();
    Save(img, file);
}

// There are ten pictures of a small screw on the panel colour; only the slot's angle changes.
void ZeroKnobPicture(int index, const QString& file) {
    QImage img = NewPicture(17, 16, kMeterPanel);
    QPainter p(&img);
    Begin(p);
    QPointF c(8.5, 8);
    QRadialGradient g(c + QPointF(-2, -2), 8);
    g.setColorAt(0, QColor(235, 235, 240));
    g.setColorAt(1, QColor(90, 90, 95));
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.drawEllipse(c, 6.8, 6.8);
    // the slot turns by 18 degrees a step: ten steps make half a turn
    double a = qDegreesToRadians((index - 1) * 18.0);
    QPointF d(qCos(a), qSin(a));
    p.setPen(QPen(QColor(25, 25, 25), 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - d * 5.5, c + d * 5.5);
    p.end();
    Save(img, file);
}

// The picture is 140 by 251: a rubber holster, a flat panel in kMeterPanel, a dial window with
// three scales, and fixed places for the selector and zero-knob pictures.
void MultimeterBody(const QString& file) {
    QImage img = NewPicture(140, 251);
    QPainter p(&img);
    Begin(p);
    // yellow rubber holster around a dark panel
    QRectF shell(1, 1, 138, 249);
    QLinearGradient sg(shell.topLeft(), shell.topRight());
    sg.setColorAt(0, QColor(200, 150, 20));
    sg.setColorAt(0.15, QColor(250, 200, 50));
    sg.setColorAt(0.85, QColor(235, 180, 30));
    sg.setColorAt(1, QColor(170, 120, 10));
    p.setBrush(sg);
    p.setPen(QPen(QColor(110, 75, 0), 1.2));
    p.drawRoundedRect(shell, 12, 12);
    QRectF panel(7, 7, 126, 237);
    p.setBrush(kMeterPanel);
    p.setPen(QPen(QColor(15, 15, 18), 1));
    p.drawRoundedRect(panel, 8, 8);
    // dial window; the needle pivots at (69, 85), only its part above y 73 is drawn
    QPointF pivot(69.5, 85.5);
    QPainterPath window;
    window.addRoundedRect(QRectF(11, 11, 118, 63), 6, 6);
    p.setBrush(Vertical(QRectF(11, 11, 118, 63), QColor(255, 255, 250), QColor(232, 230, 215)));
    p.setPen(QPen(QColor(15, 15, 15), 1.2));
    p.drawPath(window);
    p.save();
    // The clip keeps marks and labels that reach past the rounded window from being drawn on the
    // panel. The restore after the red arc removes it before the knobs and labels below the window
    // are painted.
    p.setClipPath(window);
    auto polar = [&](double r, double deg) {
        double a = qDegreesToRadians(deg);
        return pivot + QPointF(qCos(a), qSin(a)) * r;
    };
    // Each arc is a polyline in 1-degree steps. The 0.01 keeps the last angle from being skipped
    // when the floating-point sum lands just above it.
    auto scaleArc = [&](double r, QColor c, double from = 225, double to = 315) {
        QPainterPath path(polar(r, from));
        for (double d = from; d <= to + 0.01; d += 1.0) path.lineTo(polar(r, d));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, 0.9));
        p.drawPath(path);
    };
    // ohm scale (green, outermost): the needle swings by 90 * M / (R + M) degrees, so the
    // middle of the scale is R = M; the marks are those of the x1 range (M = 20)
    scaleArc(62, QColor(20, 120, 40));
    const double ohms[] = {0, 2, 5, 10, 15, 20, 30, 40, 50, 100, 200, 500};
    for (double r : ohms) {
        // With M 20: r 0 gives 315 (right end), 10 gives 285, 20 gives 270 (straight up), 50 gives
        // about 250.7, 200 about 233.2 and 500 about 228.5. Large resistances crowd toward 225.
        double deg = 225 + 90.0 * 20 / (r + 20);
        bool major = r == 0 || r == 10 || r == 20 || r == 50 || r == 200;
        p.setPen(QPen(QColor(20, 120, 40), major ? 1.1 : 0.8));
        // Ticks are drawn inward from radius 62: major values get 5 pixels and the others 3. The
        // labels at radius 68 sit outside the arc.
        p.drawLine(polar(62, deg), polar(major ? 57 : 59, deg));
    }
    for (auto [r, t] : {std::pair{0.0, "0"}, {10.0, "10"}, {20.0, "20"}, {50.0, "50"}, {200.0, "200"}}) {
        double deg = 225 + 90.0 * 20 / (r + 20);
        QPointF at = polar(68, deg);
        Text(p, QRectF(at.x() - 9, at.y() - 4, 18, 8), t, 6.5, QColor(20, 120, 40), true);
    }
    {
        // Infinity has no place in the formula, so its sign is placed at 226 degrees, just inside
        // the arc's open end.
        QPointF at = polar(68, 226);
        Text(p, QRectF(at.x() - 6, at.y() - 5, 12, 9), QStringLiteral("∞"), 8, QColor(20, 120, 40), true);
        Text(p, QRectF(14, 60, 14, 10), QStringLiteral("Ω"), 8, QColor(20, 120, 40), true);
    }
    // direct voltage and current scale (black): linear, 50 divisions
    scaleArc(50, QColor(20, 20, 20));
    for (int i = 0; i <= 50; i++) {
        // The scale is linear, so i = 25 lands at 270 degrees, straight up. Ticks go outward from
        // radius 50: 5 pixels every 10 divisions, 3.5 every 5, and 2.2 otherwise.
        double deg = 225 + 90.0 * i / 50;
        double len = i % 10 == 0 ? 5 : (i % 5 == 0 ? 3.5 : 2.2);
        p.setPen(QPen(QColor(20, 20, 20), i % 10 == 0 ? 1.0 : 0.7));
        p.drawLine(polar(50, deg), polar(50 + len, deg));
    }
    for (int i = 0; i <= 5; i++) {
        double deg = 225 + 90.0 * i / 5;
        // Labels 0, 50, ..., 250 stand on every 10th division at radius 44, inside the black arc.
        QPointF at = polar(44, deg);
        Text(p, QRectF(at.x() - 9, at.y() - 4, 18, 8), QString::number(i * 50), 6, QColor(20, 20, 20), true);
    }
    Text(p, QRectF(98, 62, 28, 9), QStringLiteral("V·mA"), 6, QColor(20, 20, 20), true);
    // alternating voltage scale (red)
    scaleArc(36, QColor(190, 30, 30), 232, 308);
    p.restore();
    // mirror band and window frame shadow
    p.setPen(QPen(QColor(0, 0, 0, 60), 2));
    p.setBrush(Qt::NoBrush);
    // The shadow line sits just above the window's bottom edge at 74, inside the frame and outside
    // the clip.
    p.drawLine(QPointF(14, 73.5), QPointF(126, 73.5));
    // zero adjuster is a picture at (61, 88); Ω adjuster knob on the right
    QPointF ohmKnob(112, 100);
    QRadialGradient kg(ohmKnob + QPointF(-3, -3), 11);
    kg.setColorAt(0, QColor(120, 120, 125));
    kg.setColorAt(1, QColor(15, 15, 18));
    p.setBrush(kg);
    p.setPen(QPen(QColor(5, 5, 5), 0.8));
    p.drawEllipse(ohmKnob, 8, 8);
    p.setPen(QPen(QColor(255, 255, 255), 1.2));
    p.drawLine(ohmKnob, ohmKnob + QPointF(0, -6));
    Text(p, QRectF(100, 108, 24, 10), QStringLiteral("Ω调零"), 6.5, QColor(220, 220, 220));
    Text(p, QRectF(12, 96, 48, 14), QStringLiteral("多用表"), 10, QColor(235, 235, 235), true);
    // range groups around the selector (the selector picture sits at (37, 126))
    QPointF sel(37 + 32.5, 126 + 32);
    struct Group {
        double deg;
        QString text;
        QColor colour;
    };
    // each group's label outside the selector picture's box
    const Group groups[] = {{-90, "OFF", SelectorGroupColour(1)},
                            {-40, QStringLiteral("Ω"), SelectorGroupColour(3)},
                            {30, QStringLiteral("V~"), SelectorGroupColour(8)},
                            {150, "V", SelectorGroupColour(13)},
                            {200, "mA", SelectorGroupColour(18)}};
    for (const auto& g : groups) {
        double a = qDegreesToRadians(g.deg);
        // The labels lie on an ellipse 46 wide and 44 tall around the selector's centre, outside
        // the 65-by-64 picture box that covers the middle.
        QPointF at = sel + QPointF(qCos(a) * 46, qSin(a) * 44);
        Text(p, QRectF(at.x() - 12, at.y() - 6, 24, 12), g.text, 8.5, g.colour, true);
    }
    // sockets for the leads: black at (41, 211), red at (98, 211)
    auto socket = [&](QPointF c, QColor ring, const QString& label) {
        QRadialGradient rg(c, 8);
        rg.setColorAt(0, ring.lighter(140));
        rg.setColorAt(1, ring.darker(160));
        p.setBrush(rg);
        p.setPen(QPen(QColor(10, 10, 10), 0.8));
        p.drawEllipse(c, 7.5, 7.5);
        p.setBrush(QColor(5, 5, 5));
        p.drawEllipse(c, 3, 3);
        Text(p, QRectF(c.x() - 16, c.y() + 8, 32, 11), label, 8, QColor(230, 230, 230), true);
    };
    socket(QPointF(41, 211), QColor(60, 60, 65), QStringLiteral("COM"));
    socket(QPointF(98, 211), QColor(200, 30, 30), QStringLiteral("+"));
    p.end();
    Save(img, file);
}

// ---------------------------------------------------------------------------------------
// Tool buttons (71 x 23): a circuit symbol and a caption.

using SymbolPainter = void (*)(QPainter&, const QRectF&);

// The button is 71 by 23 with alpha. The symbol gets a 24-by-19 box at (2, 2), and the caption is
// left-aligned from x 27. The file goes straight under gOut/pictures without Save, so it keeps its
// transparency, and main creates that folder first.
void DrawToolPicture(const QString& file, const QString& caption, SymbolPainter symbol) {
    QImage img = NewPicture(71, 23, QColor(0, 0, 0, 0));
    img.fill(Qt::transparent);
    QPainter p(&img);
    Begin(p);
    QRectF box(2, 2, 24, 19);
    // This pen (1.3 wide, round caps and joins) is set before the symbol painter runs, so symbols
    // that set no pen of their own draw with it.
    p.setPen(QPen(QColor(20, 20, 20), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    symbol(p, box);
    Text(p, QRectF(27, 0, 44, 23), caption, 13, QColor(10, 10, 10), false, Qt::AlignLeft | Qt::AlignVCenter);
    p.end();
    QString path = gOut + "/pictures/" + file;
    img.save(path);
}

void SymArrow(QPainter& p, const QRectF& b) {
    QPainterPath a;
    // The pointer's outline is given relative to o, 7 pixels in from the box's left and 1 down,
    // and it is filled white with a black edge.
    QPointF o(b.left() + 7, b.top() + 1);
    a.moveTo(o);
    a.lineTo(o + QPointF(0, 15));
    a.lineTo(o + QPointF(4, 11.5));
    a.lineTo(o + QPointF(7, 17));
    a.lineTo(o + QPointF(9.5, 16));
    a.lineTo(o + QPointF(6.5, 10.5));
    a.lineTo(o + QPointF(11.5, 10.5));
    a.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.1));
    p.drawPath(a);
}

void SymEraser(QPainter& p, const QRectF& b) {
    p.save();
    // The eraser is turned 35 degrees counter-clockwise about the box's centre. The pink rubber
    // (12 wide) and the blue sleeve (9 wide) meet at local x 2.
    p.translate(b.center());
    p.rotate(-35);
    p.setBrush(QColor(240, 130, 150));
    p.setPen(QPen(QColor(120, 40, 60), 1));
    p.drawRoundedRect(QRectF(-10, -5, 12, 10), 2, 2);
    p.setBrush(QColor(90, 140, 230));
    p.drawRoundedRect(QRectF(2, -5, 9, 10), 2, 2);
    p.restore();
}

void SymWire(QPainter& p, const QRectF& b) {
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(b.left() + 3, b.bottom() - 4), 2, 2);
    p.drawEllipse(QPointF(b.right() - 3, b.top() + 4), 2, 2);
    p.setBrush(Qt::NoBrush);
    QPainterPath w(QPointF(b.left() + 3, b.bottom() - 4));
    w.cubicTo(b.left() + 12, b.bottom() - 4, b.left() + 10, b.top() + 4, b.right() - 3, b.top() + 4);
    p.drawPath(w);
}

void SymBattery(QPainter& p, const QRectF& b) {
    // The two leads stop 3 pixels either side of the centre. The left plate is long and thin (±8,
    // pen 1.4) and the right one short and thick (±4, pen 3).
    double y = b.center().y(), x = b.center().x();
    p.drawLine(QPointF(b.left(), y), QPointF(x - 3, y));
    p.drawLine(QPointF(x + 3, y), QPointF(b.right(), y));
    p.setPen(QPen(Qt::black, 1.4));
    p.drawLine(QPointF(x - 3, y - 8), QPointF(x - 3, y + 8));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(x + 3, y - 4), QPointF(x + 3, y + 4));
}

void SymSwitch(QPainter& p, const QRectF& b) {
    // The line is 4 below the centre. The lever rises from the left contact toward, but not onto,
    // the right one, which shows an open switch. Both contacts are white-filled dots.
    double y = b.center().y() + 4;
    p.drawLine(QPointF(b.left(), y), QPointF(b.left() + 6, y));
    p.drawLine(QPointF(b.right() - 6, y), QPointF(b.right(), y));
    p.drawLine(QPointF(b.left() + 6, y), QPointF(b.right() - 7, y - 8));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(b.left() + 6, y), 1.6, 1.6);
    p.drawEllipse(QPointF(b.right() - 6, y), 1.6, 1.6);
}

void SymLamp(QPainter& p, const QRectF& b) {
    QPointF c = b.center();
    p.drawLine(QPointF(b.left(), c.y()), QPointF(c.x() - 7, c.y()));
    p.drawLine(QPointF(c.x() + 7, c.y()), QPointF(b.right(), c.y()));
    p.drawEllipse(c, 7, 7);
    p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
    p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
}

void SymResistor(QPainter& p, const QRectF& b) {
    QPointF c = b.center();
    p.drawLine(QPointF(b.left(), c.y()), QPointF(c.x() - 8, c.y()));
    p.drawLine(QPointF(c.x() + 8, c.y()), QPointF(b.right(), c.y()));
    p.drawRect(QRectF(c.x() - 8, c.y() - 3.5, 16, 7));
}

void SymResistanceBox(QPainter& p, const QRectF& b) {
    SymResistor(p, b);
    QPointF c = b.center();
    // The diagonal crosses the resistor from lower left to upper right, and a filled head at (8,
    // -7) from the centre makes it an arrow.
    p.drawLine(c + QPointF(-8, 7), c + QPointF(8, -7));
    QPainterPath head;
    head.moveTo(c + QPointF(8, -7));
    head.lineTo(c + QPointF(3.5, -6));
    head.lineTo(c + QPointF(7, -2.5));
    head.closeSubpath();
    p.setBrush(Qt::black);
    p.drawPath(head);
}

void SymRheostat(QPainter& p, const QRectF& b) {
    // The body is moved 3 down to leave room above it. The wiper falls from 12 above the centre to
    // an arrowhead whose point touches the body's top at -3.5, and a line leads right from the
    // wiper's top.
    QPointF c = b.center() + QPointF(0, 3);
    p.drawLine(QPointF(b.left(), c.y()), QPointF(c.x() - 8, c.y()));
    p.drawLine(QPointF(c.x() + 8, c.y()), QPointF(b.right(), c.y()));
    p.drawRect(QRectF(c.x() - 8, c.y() - 3.5, 16, 7));
    p.drawLine(c + QPointF(0, -12), c + QPointF(0, -4));
    QPainterPath head;
    head.moveTo(c + QPointF(0, -3.5));
    head.lineTo(c + QPointF(-2.5, -7.5));
    head.lineTo(c + QPointF(2.5, -7.5));
    head.closeSubpath();
    p.setBrush(Qt::black);
    p.drawPath(head);
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(0, -12), c + QPointF(10, -12));
}

void CircleLetter(QPainter& p, const QRectF& b, const QString& letter) {
    QPointF c = b.center();
    // The leads stop at the circle's radius of 7.5, and the letter is centred in a 14-by-15 box
    // inside the circle.
    p.drawLine(QPointF(b.left(), c.y()), QPointF(c.x() - 7.5, c.y()));
    p.drawLine(QPointF(c.x() + 7.5, c.y()), QPointF(b.right(), c.y()));
    p.drawEllipse(c, 7.5, 7.5);
    Text(p, QRectF(c.x() - 7, c.y() - 7.5, 14, 15), letter, 10, Qt::black, true);
}
void SymMotor(QPainter& p, const QRectF& b) { CircleLetter(p, b, "M"); }
void SymGalvanometer(QPainter& p, const QRectF& b) { CircleLetter(p, b, "G"); }
void SymAmmeter(QPainter& p, const QRectF& b) { CircleLetter(p, b, "A"); }
void SymVoltmeter(QPainter& p, const QRectF& b) { CircleLetter(p, b, "V"); }
void SymMultimeter(QPainter& p, const QRectF& b) {
    // The yellow body is the symbol box narrowed by 2 at each side. Its outline uses the pen
    // preset by DrawToolPicture.
    QRectF r = b.adjusted(2, 0, -2, 0);
    p.setBrush(QColor(250, 200, 50));
    p.drawRoundedRect(r, 2, 2);
    Text(p, r, QStringLiteral("AVΩ"), 8, Qt::black, true);
}

// ---------------------------------------------------------------------------------------
// Toolbar strip: 8 pictures of 20 x 20.

void ToolbarStrip() {
    // Picture i occupies x 20 i to 20 i + 19 of one 160-by-20 transparent image. The numbered
    // comments below give the order of the eight pictures in the strip.
    const int s = 20;
    QImage img(8 * s, s, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Begin(p);
    auto at = [&](int i) { return QRectF(i * s, 0, s, s); };
    // 0 open: a folder
    {
        QRectF r = at(0).adjusted(1, 4, -1, -2);
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.setBrush(Vertical(r, QColor(255, 225, 120), QColor(220, 170, 40)));
        QPainterPath f;
        f.moveTo(r.left(), r.top() + 2);
        f.lineTo(r.left() + 6, r.top() + 2);
        f.lineTo(r.left() + 8, r.top());
        f.lineTo(r.right() - 2, r.top());
        f.lineTo(r.right() - 2, r.bottom());
        f.lineTo(r.left(), r.bottom());
        f.closeSubpath();
        p.drawPath(f);
        p.setBrush(Vertical(r, QColor(255, 240, 170), QColor(235, 190, 60)));
        QPainterPath front;
        front.moveTo(r.left() + 3, r.top() + 5);
        front.lineTo(r.right() + 1, r.top() + 5);
        front.lineTo(r.right() - 2, r.bottom());
        front.lineTo(r.left(), r.bottom());
        front.closeSubpath();
        p.drawPath(front);
    }
    // 1 schematic: a small circuit diagram
    {
        QRectF r = at(1).adjusted(2, 3, -2, -3);
        p.setPen(QPen(QColor(20, 60, 160), 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.setBrush(Qt::white);
        // A white-filled rectangle on the top wire and a circle on the left wire stand for
        // components. The two short bars at the bottom make a cell.
        p.drawRect(QRectF(r.center().x() - 4, r.top() - 2, 8, 4));
        p.drawEllipse(QPointF(r.left(), r.center().y()), 3, 3);
        p.setPen(QPen(QColor(20, 60, 160), 1.5));
        p.drawLine(QPointF(r.center().x() - 1, r.bottom() - 4), QPointF(r.center().x() - 1, r.bottom() + 4));
        p.drawLine(QPointF(r.center().x() + 2, r.bottom() - 2), QPointF(r.center().x() + 2, r.bottom() + 2));
    }
    // 2 exit: a door and an arrow
    {
        QRectF r = at(2);
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.setBrush(Vertical(r, QColor(190, 130, 70), QColor(130, 80, 40)));
        p.drawRect(QRectF(r.left() + 3, r.top() + 2, 9, 16));
        p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(r.left() + 9, r.top() + 10), QPointF(r.right() - 2, r.top() + 10));
        p.drawLine(QPointF(r.right() - 6, r.top() + 6), QPointF(r.right() - 2, r.top() + 10));
        p.drawLine(QPointF(r.right() - 6, r.top() + 14), QPointF(r.right() - 2, r.top() + 10));
    }
    // 3 start: a green play triangle
    {
        QRectF r = at(3).adjusted(4, 3, -3, -3);
        QPainterPath t;
        t.moveTo(r.topLeft());
        t.lineTo(r.right(), r.center().y());
        t.lineTo(r.bottomLeft());
        t.closeSubpath();
        p.setPen(QPen(QColor(20, 100, 30), 1));
        p.setBrush(Vertical(r, QColor(130, 230, 120), QColor(30, 150, 40)));
        p.drawPath(t);
    }
    // 4 new: a blank sheet with a folded corner
    {
        QRectF r = at(4).adjusted(4, 2, -4, -2);
        QPainterPath sheet;
        sheet.moveTo(r.topLeft());
        sheet.lineTo(r.right() - 4, r.top());
        sheet.lineTo(r.right(), r.top() + 4);
        sheet.lineTo(r.bottomRight());
        sheet.lineTo(r.bottomLeft());
        sheet.closeSubpath();
        p.setPen(QPen(QColor(90, 90, 100), 1));
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        // These two lines draw the fold: a 4-by-4 corner cut from the sheet's upper right.
        p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
        p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
    }
    // 5 simulation picture: a framed landscape
    {
        QRectF r = at(5).adjusted(2, 4, -2, -4);
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.setBrush(Vertical(r, QColor(170, 215, 255), QColor(120, 180, 240)));
        p.drawRect(r);
        QPainterPath hill;
        hill.moveTo(r.left(), r.bottom());
        hill.lineTo(r.left() + 5, r.top() + 5);
        hill.lineTo(r.left() + 9, r.bottom() - 3);
        hill.lineTo(r.left() + 12, r.top() + 7);
        hill.lineTo(r.right(), r.bottom());
        hill.closeSubpath();
        p.setBrush(QColor(60, 150, 60));
        p.setPen(Qt::NoPen);
        p.drawPath(hill);
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(QPointF(r.right() - 3, r.top() + 3), 1.8, 1.8);
    }
    // 6 help: a question mark in a blue disc
    {
        QRectF r = at(6).adjusted(1.5, 1.5, -1.5, -1.5);
        QRadialGradient g(r.center() + QPointF(-3, -3), 10);
        g.setColorAt(0, QColor(120, 170, 255));
        g.setColorAt(1, QColor(20, 70, 180));
        p.setBrush(g);
        p.setPen(QPen(QColor(10, 40, 120), 1));
        p.drawEllipse(r);
        // The question mark uses the shared Text helper, so it is centred in the disc.
        Text(p, r, "?", 14, Qt::white, true);
    }
    // 7 save: a floppy disk
    {
        QRectF r = at(7).adjusted(2, 2, -2, -2);
        p.setPen(QPen(QColor(20, 30, 70), 1));
        p.setBrush(Vertical(r, QColor(80, 100, 190), QColor(30, 45, 120)));
        p.drawRoundedRect(r, 1.5, 1.5);
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(r.left() + 3, r.top(), r.width() - 6, 6));
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRectF(r.left() + 2.5, r.bottom() - 6, r.width() - 5, 6));
    }
    p.end();
    // The strip is saved straight under gOut/pictures without Save, so it keeps its transparent
    // background.
    img.save(gOut + "/pictures/toolbar_strip.png");
}

// ---------------------------------------------------------------------------------------
// Colour bar (130 x 24): flat swatches, so that a press picks a clean wire colour.

void ColourBar() {
    // The picture is 130 by 24 with 16 swatches in two rows of eight. Swatch row * 8 + i takes
    // colours[row * 8 + i], top row first.
    QImage img = NewPicture(130, 24, QColor(212, 208, 200));
    QPainter p(&img);
    const QColor colours[] = {
        QColor(0, 0, 0),       QColor(128, 128, 128), QColor(128, 0, 0),   QColor(255, 0, 0),
        QColor(255, 128, 0),   QColor(255, 255, 0),   QColor(0, 128, 0),   QColor(0, 255, 0),
        QColor(0, 128, 128),   QColor(0, 255, 255),   QColor(0, 0, 128),   QColor(0, 0, 255),
        QColor(128, 0, 128),   QColor(255, 0, 255),   QColor(128, 64, 0),  QColor(255, 128, 192),
    };
    // two rows of eight swatches inside a thin sunken frame
    int n = 8;
    double w = 128.0 / n;
    for (int row = 0; row < 2; row++)
        for (int i = 0; i < n; i++) {
            // The width 128 / 8 is exactly 16, so each swatch is 16 wide and 11 tall. Swatch 3 of
            // the second row starts at x 49, y 12. The rows cover y 1 to 22, leaving row 23 for
            // the frame.
            QRect r(1 + qRound(i * w), 1 + row * 11, qRound((i + 1) * w) - qRound(i * w), 11);
            p.fillRect(r, colours[row * n + i]);
        }
    // Grey top and left edges with white bottom and right edges give the sunken look. Each line is
    // drawn after the swatches, so it lies over their outer pixels.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, 129, 0);
    p.drawLine(0, 0, 0, 23);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, 23, 129, 23);
    p.drawLine(129, 1, 129, 23);
    p.end();
    Save(img, "pictures/colour_bar.png");
}

// ---------------------------------------------------------------------------------------
// Cursors (32 x 32 with alpha): the brush's tip at (11, 26), the eraser's edge at (6, 13).

void BrushCursor() {
    // The brush cursor is 32 by 32 with alpha.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Begin(p);
    // The origin is moved to the hotspot (11, 26), so the bristles' tip drawn at (0, 0) lands
    // exactly there whatever the rotation.
    p.translate(11, 26);
    p.rotate(40);  // the handle rises to the upper right of the tip
    // bristles from the tip (0, 0) up, ferrule, handle
    QPainterPath bristles;
    bristles.moveTo(0, 0);
    bristles.cubicTo(-4, -3, -4, -8, -3.5, -10);
    bristles.lineTo(3.5, -10);
    bristles.cubicTo(4, -8, 4, -3, 0, 0);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 60));
    p.drawPath(bristles);
    p.setBrush(QColor(200, 200, 210));
    // Going up from the tip: bristles to -10, a grey ferrule from -10 to -15, and a handle from
    // -15 to -30, all drawn along local -y before the rotation turns them.
    p.drawRect(QRectF(-3.5, -15, 7, 5));
    p.setBrush(QColor(200, 120, 40));
    p.drawRoundedRect(QRectF(-2.5, -30, 5, 15), 2, 2);
    p.end();
    img.save(gOut + "/cursors/brush.png");
}

// The eraser cursor is 32 by 32 with alpha, and it is not rotated.
void EraserCursor() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Begin(p);
    // the rubbing edge is the block's left side, centred on (6, 13)
    QRectF rubber(6, 6, 11, 14), sleeve(17, 6, 11, 14);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 150, 170));
    p.drawRoundedRect(rubber, 2, 2);
    p.setBrush(QColor(70, 120, 220));
    p.drawRoundedRect(sleeve, 2, 2);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(19, 9), QPointF(26, 9));
    p.end();
    img.save(gOut + "/cursors/eraser.png");
}

// The program's icon: a lit lamp over a cell.
void ProgramIcon() {
    // Each size is painted with the same 128-unit coordinates scaled by size / 128. For 48 the
    // factor is 0.375, so the 120-unit background becomes 45 pixels. The file name carries the
    // size.
    for (int size : {48, 128}) {
        QImage img(size, size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        Begin(p);
        p.scale(size / 128.0, size / 128.0);
        QRectF bg(4, 4, 120, 120);
        p.setBrush(Vertical(bg, QColor(40, 110, 200), QColor(15, 50, 120)));
        p.setPen(QPen(QColor(10, 30, 80), 2));
        p.drawRoundedRect(bg, 22, 22);
        QRadialGradient glow(QPointF(64, 52), 46);
        glow.setColorAt(0, QColor(255, 250, 190, 255));
        glow.setColorAt(0.5, QColor(255, 220, 80, 150));
        glow.setColorAt(1, QColor(255, 220, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(64, 52), 46, 46);
        p.setBrush(QColor(255, 250, 215));
        p.setPen(QPen(QColor(200, 160, 60), 2));
        p.drawEllipse(QPointF(64, 50), 24, 24);
        p.setBrush(Vertical(QRectF(52, 72, 24, 18), QColor(240, 215, 140), QColor(150, 110, 40)));
        p.drawRect(QRectF(52, 72, 24, 16));
        p.setPen(QPen(QColor(230, 60, 20), 3));
        p.drawLine(QPointF(56, 52), QPointF(72, 52));
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 104), QPointF(104, 104));
        p.end();
        img.save(gOut + QStringLiteral("/icons/circuitlab_%1.png").arg(size));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A QGuiApplication must exist before QFont and QPainter can lay out text; the tool opens no
    // window.
    QGuiApplication app(argc, argv);
    // Without an argument, output goes to "resources" relative to the working folder. The argument
    // is decoded with the local 8-bit encoding.
    gOut = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    // The three subfolders are created before anything is painted, because DrawToolPicture,
    // ToolbarStrip, the cursors and the icon save without creating folders as Save does.
    for (const char* sub : {"pictures", "cursors", "icons"}) QDir().mkpath(gOut + "/" + sub);

    GeneralSource(true, "pictures/source_plus_left.png");
    GeneralSource(false, "pictures/source_plus_right.png");
    Switch(false, "pictures/switch_open.png");
    Switch(true, "pictures/switch_closed.png");
    Lamp(kDark, "pictures/lamp_dark.png");
    Lamp(kRed, "pictures/lamp_red.png");
    Lamp(kDim, "pictures/lamp_dim.png");
    Lamp(kBright, "pictures/lamp_bright.png");
    Lamp(kDamaged, "pictures/lamp_damaged.png");
    Resistor("pictures/resistor.png");
    RheostatBody("pictures/rheostat_body.png");
    RheostatSlider("pictures/rheostat_slider.png");
    // Frames 1 to 4 give motor_1 to motor_4, the four fan angles described at Motor.
    for (int f = 1; f <= 4; f++) Motor(f, QStringLiteral("pictures/motor_%1.png").arg(f));
    Meter(MeterKind::Galvanometer, "pictures/galvanometer.png");
    Meter(MeterKind::Ammeter, "pictures/ammeter_single.png");
    Meter(MeterKind::Voltmeter, "pictures/voltmeter_single.png");
    Meter(MeterKind::DualAmmeter, "pictures/ammeter_dual.png");
    Meter(MeterKind::DualVoltmeter, "pictures/voltmeter_dual.png");
    // For each count of 1 to 4 cells, one picture is made with the positive ends to the left and
    // one with them to the right, eight in all.
    for (int n = 1; n <= 4; n++) {
        DryCells(n, true, QStringLiteral("pictures/cells_%1_plus_left.png").arg(n));
        DryCells(n, false, QStringLiteral("pictures/cells_%1_plus_right.png").arg(n));
    }
    ResistanceBox("pictures/resistance_box.png");
    MultimeterBody("pictures/multimeter.png");
    // Numbers are padded to two digits, selector_01 to selector_20, so the file names sort in
    // position order.
    for (int i = 1; i <= 20; i++) SelectorPicture(i, QStringLiteral("pictures/selector_%1.png").arg(i, 2, 10, QChar('0')));
    // zero_knob_01 to zero_knob_10, padded the same way as the selector pictures.
    for (int i = 1; i <= 10; i++) ZeroKnobPicture(i, QStringLiteral("pictures/zero_knob_%1.png").arg(i, 2, 10, QChar('0')));

    // Each button pairs a file under pictures with its caption and symbol painter. Only the symbol
    // function differs between the buttons.
    DrawToolPicture("tool_select.png", QStringLiteral("选择"), SymArrow);
    DrawToolPicture("tool_delete.png", QStringLiteral("删除"), SymEraser);
    DrawToolPicture("tool_wire.png", QStringLiteral("导线"), SymWire);
    DrawToolPicture("tool_source.png", QStringLiteral("电源"), SymBattery);
    DrawToolPicture("tool_switch.png", QStringLiteral("开关"), SymSwitch);
    DrawToolPicture("tool_lamp.png", QStringLiteral("电灯"), SymLamp);
    DrawToolPicture("tool_resistor.png", QStringLiteral("电阻"), SymResistor);
    DrawToolPicture("tool_resistance_box.png", QStringLiteral("电阻箱"), SymResistanceBox);
    DrawToolPicture("tool_rheostat.png", QStringLiteral("变阻器"), SymRheostat);
    DrawToolPicture("tool_motor.png", QStringLiteral("电动机"), SymMotor);
    DrawToolPicture("tool_galvanometer.png", QStringLiteral("电流计"), SymGalvanometer);
    DrawToolPicture("tool_ammeter.png", QStringLiteral("电流表"), SymAmmeter);
    DrawToolPicture("tool_voltmeter.png", QStringLiteral("电压表"), SymVoltmeter);
    DrawToolPicture("tool_multimeter.png", QStringLiteral("多用表"), SymMultimeter);

    // The strip, colour bar, cursors and icon come last and take no arguments: each one builds its
    // own path from gOut.
    ToolbarStrip();
    ColourBar();
    BrushCursor();
    EraserCursor();
    ProgramIcon();
    return 0;
}
