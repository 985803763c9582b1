// Draws the pictures of the settings panel and the instrument windows and writes them into
// the folder given on the command line (resources/pictures/panels):
//   edit_allowed.bmp, hidden_values.bmp      12 x 12 indicators of the settings panel
//   resbox_face.jpg                          500 x 330 face of the resistance box window
//   resbox_digit_0.png .. resbox_digit_9.png 100 x 100 digit rings (white on black)
//   meter_face.jpg                           420 x 612 face of the multimeter window
//   meter_selector_01.png .. _20.png         186 x 186 range selector at each position
//   meter_zero_01.png .. _10.png             50 x 50 needle zero knob at each index
//   dial_galvanometer.png, dial_ammeter.png, dial_voltmeter.png   451 x 232 dial faces
// The geometry (knob centres, needle pivots, scale angles) is the one the windows use.
// Run by hand: build with -DLAB_BUILD_TOOLS=ON, then
//   build/tools/gen_panel_pictures resources/pictures/panels
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/pictures.h"

namespace {

QString gOut;
constexpr double kPi = 3.14159265358979323846;

bool SaveJpeg(const QImage& source, const QString& name) {
    QImage img = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(img.width());
    info.image_height = static_cast<JDIMENSION>(img.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(img.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QFile f(gOut + "/" + name);
    bool ok = f.open(QIODevice::WriteOnly) &&
              f.write(reinterpret_cast<const char*>(buffer), static_cast<qint64>(size)) ==
                  static_cast<qint64>(size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return ok;
}

bool Save(const QImage& img, const QString& name, const char* format) {
    return img.save(gOut + "/" + name, format);
}

// ---- Indicators of the settings panel --------------------------------------------------

QImage EditAllowed() {
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QRgb green = qRgb(0, 160, 0);
    // A tick: a short stroke down to the right, then a long one up to the right.
    const int pts[][2] = {{2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 8}, {7, 7}, {8, 6}, {9, 4}, {10, 3}};
    for (auto& p : pts) {
        img.setPixel(p[0], p[1], green);
        img.setPixel(p[0], p[1] - 1, green);
    }
    img.setPixel(9, 5, green);
    img.setPixel(10, 2, green);
    return img;
}

QImage HiddenValues() {
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QRgb y = qRgb(255, 210, 0), o = qRgb(96, 64, 0);
    // A question mark of yellow cells with a dark outline.
    const char* rows[12] = {
        "...oooooo...",
        "..oyyyyyyo..",
        ".oyyooooyyo.",
        ".oyo....oyo.",
        "..o....oyyo.",
        "......oyyo..",
        ".....oyyo...",
        ".....oyyo...",
        "......oo....",
        ".....oooo...",
        ".....oyyo...",
        ".....oooo...",
    };
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            if (rows[r][c] == 'y') img.setPixel(c, r, y);
            if (rows[r][c] == 'o') img.setPixel(c, r, o);
        }
    return img;
}

// ---- Resistance box --------------------------------------------------------------------

struct KnobPlace {
    int left, top;
    const char16_t* label;
};
// Picture rectangles of the five knobs (thousands, hundreds, tens, units, tenths).
const KnobPlace kResKnobs[] = {
    {367, 23, u"×1000"}, {199, 23, u"×100"}, {33, 23, u"×10"}, {282, 186, u"×1"}, {116, 186, u"×0.1"},
};

void DrawKnobBezel(QPainter& p, double cx, double cy) {
    QRadialGradient g(cx - 15, cy - 15, 70);
    g.setColorAt(0, QColor(170, 170, 170));
    g.setColorAt(1, QColor(90, 90, 90));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, cy), 56, 56);
    // The knob cap inside the digit ring, with its grip bar.
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(cx, cy), 29, 29);
    p.setBrush(QColor(35, 35, 35));
    p.drawRoundedRect(QRectF(cx - 6, cy - 24, 12, 48), 4, 4);
}

QImage ResistanceBoxFace() {
    QImage img(500, 330, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 330);
    bg.setColorAt(0, QColor(48, 52, 60));
    bg.setColorAt(1, QColor(28, 30, 36));
    p.fillRect(img.rect(), bg);
    p.setPen(QPen(QColor(120, 120, 130), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 492, 322), 10, 10);
    QFont f("DejaVu Sans", 11, QFont::Bold);
    p.setFont(f);
    for (const KnobPlace& k : kResKnobs) {
        double cx = k.left + 49.5, cy = k.top + 49.5;
        DrawKnobBezel(p, cx, cy);
        // The pointer below the knob marks the digit in force.
        QPolygonF tri;
        tri << QPointF(cx, cy + 58) << QPointF(cx - 7, cy + 70) << QPointF(cx + 7, cy + 70);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 60));
        p.drawPolygon(tri);
        p.setPen(QColor(235, 235, 235));
        p.drawText(QRectF(cx - 50, cy + 70, 100, 20), Qt::AlignCenter, QString::fromUtf16(k.label));
    }
    // The two terminals in the lower corners.
    for (double tx : {40.0, 460.0}) {
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.setBrush(QColor(200, 160, 60));
        p.drawEllipse(QPointF(tx, 290), 16, 16);
        p.setBrush(QColor(120, 90, 30));
        p.drawEllipse(QPointF(tx, 290), 6, 6);
    }
    p.setPen(QColor(220, 220, 220));
    p.setFont(QFont("DejaVu Sans", 10));
    p.drawText(QRectF(150, 300, 200, 20), Qt::AlignCenter, QStringLiteral("0 — 9999.9 Ω"));
    return img;
}

// Digit d in sector 0 (straight down), d + 1 in sector 1 towards the right, and so on
// counter-clockwise on the screen, on a circle of 45 pixels around the centre.
QImage DigitRing(int d) {
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont f("DejaVu Sans", 10, QFont::Bold);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::white);
    for (int k = 0; k < 10; ++k) {
        double phi = k * 36.0 * kPi / 180.0;
        double x = 49.5 + 43 * std::sin(phi), y = 49.5 + 43 * std::cos(phi);
        p.drawText(QRectF(x - 8, y - 8, 16, 16), Qt::AlignCenter, QString::number((d + k) % 10));
    }
    return img;
}

// ---- Multimeter ------------------------------------------------------------------------

constexpr double kPivotX = 209, kPivotY = 256;

QPointF Polar(double cx, double cy, double r, double degrees) {
    double a = degrees * kPi / 180.0;
    return QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
}

void ArcLine(QPainter& p, double cx, double cy, double r, double a0, double a1) {
    QPainterPath path;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        QPointF q = Polar(cx, cy, r, a0 + (a1 - a0) * i / steps);
        if (i == 0) path.moveTo(q);
        else path.lineTo(q);
    }
    p.drawPath(path);
}

void Label(QPainter& p, QPointF at, const QString& text, int w = 40, int h = 14) {
    p.drawText(QRectF(at.x() - w / 2.0, at.y() - h / 2.0, w, h), Qt::AlignCenter, text);
}

// Selector position p (1..20) points at 270 + 18 (p - 1) degrees: OFF at the top, the
// positions running clockwise.
double SelectorAngle(int position) { return 270.0 + 18.0 * (position - 1); }

const char16_t* const kSelectorLabels[20] = {
    u"OFF", u"×10k", u"×1k", u"×100", u"×10", u"×1", u"2.5~", u"10~", u"50~", u"250~",
    u"500~", u"500V", u"250V", u"50V", u"10V", u"2.5V", u"1mA", u"10mA", u"100mA", u"1000mA",
};

QImage MultimeterFace() {
    QImage img(420, 612, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Case
    p.fillRect(img.rect(), QColor(40, 40, 44));
    p.setPen(QPen(QColor(20, 20, 20), 3));
    p.setBrush(QColor(58, 58, 64));
    p.drawRoundedRect(QRectF(3, 3, 414, 606), 18, 18);
    // Scale window (above the needle foot row 218)
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(250, 248, 235));
    p.drawRoundedRect(QRectF(18, 18, 384, 214), 10, 10);
    // Ohm scale: resistance R sits at 225 + 90 * 20 / (R + 20) degrees (rest 225, full 90).
    p.setPen(QPen(Qt::black, 1.5));
    ArcLine(p, kPivotX, kPivotY, 190, 225, 315);
    QFont small("DejaVu Sans", 7);
    p.setFont(small);
    const double ohms[] = {0, 5, 10, 20, 50, 100, 200, 500};
    for (double r : ohms) {
        double a = 225 + 90.0 * 20.0 / (r + 20.0);
        p.drawLine(Polar(kPivotX, kPivotY, 190, a), Polar(kPivotX, kPivotY, 199, a));
        Label(p, Polar(kPivotX, kPivotY, 207, a), QString::number(r));
    }
    Label(p, Polar(kPivotX, kPivotY, 207, 225), QStringLiteral("∞"));
    p.drawText(QRectF(30, 30, 30, 14), Qt::AlignLeft, QStringLiteral("Ω"));
    // DC volts and milliamperes: a linear scale from 225 to 315 degrees.
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    ArcLine(p, kPivotX, kPivotY, 168, 225, 315);
    for (int i = 0; i <= 50; ++i) {
        double a = 225 + 90.0 * i / 50;
        double len = i % 10 == 0 ? 9 : (i % 5 == 0 ? 6 : 3);
        p.drawLine(Polar(kPivotX, kPivotY, 168, a), Polar(kPivotX, kPivotY, 168 - len, a));
    }
    const int rows[3][6] = {{0, 50, 100, 150, 200, 250}, {0, 10, 20, 30, 40, 50}, {0, 2, 4, 6, 8, 10}};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 6; ++i)
            Label(p, Polar(kPivotX, kPivotY, 150 - 12 * r, 225 + 18.0 * i), QString::number(rows[r][i]));
    p.setPen(QColor(180, 0, 0));
    p.drawText(QRectF(180, 200, 60, 14), Qt::AlignCenter, QStringLiteral("V  mA"));
    // Below the window: the body carries the knobs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(75, 75, 82));
    p.drawEllipse(QPointF(207, 287), 27, 27);  // needle zero knob bezel
    p.drawEllipse(QPointF(210, 476), 88, 88);  // selector bezel
    // Ohm zero knob: drawn on the face, it only turns the full scale.
    QRadialGradient g(325, 361, 45);
    g.setColorAt(0, QColor(200, 200, 200));
    g.setColorAt(1, QColor(90, 90, 90));
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawEllipse(QPointF(335, 371), 33, 33);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(331, 343, 8, 56), 3, 3);
    p.setPen(QColor(230, 230, 230));
    p.setFont(QFont("DejaVu Sans", 8));
    p.drawText(QRectF(300, 408, 70, 14), Qt::AlignCenter, QStringLiteral("Ω ADJ"));
    // Range labels around the selector.
    for (int pos = 1; pos <= 20; ++pos) {
        QPointF at = Polar(210, 476, 108, SelectorAngle(pos));
        p.setPen(pos >= 2 && pos <= 6 ? QColor(120, 230, 120)
                 : pos >= 7 && pos <= 11 ? QColor(150, 150, 150)
                 : pos >= 17 ? QColor(255, 200, 80) : QColor(240, 240, 240));
        p.setFont(QFont("DejaVu Sans", 7));
        Label(p, at, QString::fromUtf16(kSelectorLabels[pos - 1]), 44, 12);
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.drawLine(Polar(210, 476, 89, SelectorAngle(pos)), Polar(210, 476, 95, SelectorAngle(pos)));
    }
    // Probe sockets in the lower corners.
    for (double sx : {40.0, 380.0}) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(sx < 200 ? QColor(200, 40, 40) : QColor(30, 30, 30));
        p.drawEllipse(QPointF(sx, 580), 12, 12);
    }
    p.setPen(QColor(240, 240, 240));
    p.drawText(QRectF(20, 552, 40, 12), Qt::AlignCenter, "+");
    p.drawText(QRectF(360, 552, 40, 12), Qt::AlignCenter, "COM");
    return img;
}

// The knob pictures carry the face around them (cut from the face as the program decodes
// it), so that drawing them in plain copy mode leaves no seam.
QImage Selector(const QImage& face, int position) {
    QImage img = face.copy(117, 384, 186, 186).convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(75, 75, 120);
    g.setColorAt(0, QColor(90, 90, 96));
    g.setColorAt(1, QColor(20, 20, 24));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(g);
    p.drawEllipse(QPointF(93, 92), 82, 82);
    // The grip bar along the pointing direction, with its white pointer end.
    p.save();
    p.translate(93, 92);
    p.rotate(SelectorAngle(position));
    p.setBrush(QColor(35, 35, 40));
    p.drawRoundedRect(QRectF(-78, -16, 156, 32), 14, 14);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    QPolygonF tip;
    tip << QPointF(78, 0) << QPointF(56, -9) << QPointF(56, 9);
    p.drawPolygon(tip);
    p.restore();
    return img;
}

QImage ZeroKnob(const QImage& face, int index) {
    QImage img = face.copy(182, 262, 50, 50).convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(170, 170, 170));
    p.drawEllipse(QPointF(25, 25), 21, 21);
    // The screw slot turns by 18 degrees per index.
    p.translate(25, 25);
    p.rotate(18.0 * (index - 1));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(-18, -3, 36, 6));
    return img;
}

// ---- Enlarged dials --------------------------------------------------------------------

constexpr double kDialX = 227, kDialY = 273, kZero = 220.6, kSpan = 99;

void DialTicks(QPainter& p, double r, int divisions, bool outward, int major = 10) {
    for (int i = 0; i <= divisions; ++i) {
        double a = kZero + kSpan * i / divisions;
        double len = i % major == 0 ? 14 : (i % (major / 2) == 0 ? 9 : 5);
        p.drawLine(Polar(kDialX, kDialY, r, a), Polar(kDialX, kDialY, outward ? r + len : r - len, a));
    }
}

QImage DialFace(char kind) {
    QImage img(451, 232, QImage::Format_RGB32);
    img.fill(QColor(252, 250, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.drawRect(QRectF(1.5, 1.5, 448, 229));
    p.setPen(QPen(Qt::black, 2));
    ArcLine(p, kDialX, kDialY, 200, kZero, kZero + kSpan);
    QFont f("DejaVu Sans", 10, QFont::Bold);
    p.setFont(f);
    if (kind == 'G') {
        DialTicks(p, 200, 30, true, 5);
        for (int i = -3; i <= 3; ++i)
            Label(p, Polar(kDialX, kDialY, 228, kZero + 49.5 + 49.5 * i / 3.0), QString::number(std::abs(i)));
        p.setFont(QFont("DejaVu Sans", 18, QFont::Bold));
        Label(p, Polar(kDialX, kDialY, 175, kZero + 6), "-", 30, 30);
        Label(p, Polar(kDialX, kDialY, 175, kZero + kSpan - 6), "+", 30, 30);
        p.setFont(QFont("DejaVu Sans", 26, QFont::Bold));
        Label(p, QPointF(227, 170), "G", 60, 40);
    } else {
        DialTicks(p, 200, 30, true);
        DialTicks(p, 200, 30, false);
        const bool amps = kind == 'A';
        const char* upper[] = {"0", "1", "2", "3"};
        const char* lowerA[] = {"0", "0.2", "0.4", "0.6"};
        const char* upperV[] = {"0", "5", "10", "15"};
        const char* lowerV[] = {"0", "1", "2", "3"};
        for (int i = 0; i <= 3; ++i) {
            double a = kZero + kSpan * i / 3.0;
            Label(p, Polar(kDialX, kDialY, 226, a), amps ? upper[i] : upperV[i], 44, 16);
            Label(p, Polar(kDialX, kDialY, 172, a), amps ? lowerA[i] : lowerV[i], 44, 16);
        }
        p.setFont(QFont("DejaVu Sans", 26, QFont::Bold));
        Label(p, QPointF(227, 170), amps ? "A" : "V", 60, 40);
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_panel_pictures <output folder>\n");
        return 2;
    }
    gOut = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(gOut);
    bool ok = Save(EditAllowed(), "edit_allowed.bmp", "BMP") &&
              Save(HiddenValues(), "hidden_values.bmp", "BMP") &&
              SaveJpeg(ResistanceBoxFace(), "resbox_face.jpg") &&
              SaveJpeg(MultimeterFace(), "meter_face.jpg") &&
              Save(DialFace('G'), "dial_galvanometer.png", "PNG") &&
              Save(DialFace('A'), "dial_ammeter.png", "PNG") &&
              Save(DialFace('V'), "dial_voltmeter.png", "PNG");
    for (int d = 0; d < 10 && ok; ++d)
        ok = Save(DigitRing(d), QString("resbox_digit_%1.png").arg(d), "PNG");
    const QImage face = DecodeJpeg(ReadResourceBytes(gOut + "/meter_face.jpg"));
    ok = ok && !face.isNull();
    for (int i = 1; i <= 20 && ok; ++i)
        ok = Save(Selector(face, i), QString("meter_selector_%1.png").arg(i, 2, 10, QChar('0')), "PNG");
    for (int i = 1; i <= 10 && ok; ++i)
        ok = Save(ZeroKnob(face, i), QString("meter_zero_%1.png").arg(i, 2, 10, QChar('0')), "PNG");
    if (!ok) {
        std::fprintf(stderr, "could not write the pictures\n");
        return 1;
    }
    return 0;
}
