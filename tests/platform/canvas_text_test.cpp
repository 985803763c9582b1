// Canvas text stays inside its line: a label written 12 pixels above a picture (the canvas
// labels of the components) does not sink into the picture with a tall-ascent CJK font.
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace {

bool Dark(int winColour) {
    int r = winColour & 0xFF, g = (winColour >> 8) & 0xFF, b = (winColour >> 16) & 0xFF;
    return r + g + b < 3 * 128;
}

TEST(CanvasText, GlyphsStayWithinTheEmBoxBelowTheTextTop) {
    // The CJK font the program's texts are shown in (its ascent is about 1.16 em).
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(9);
    if (!QFontInfo(font).family().startsWith(QStringLiteral("Noto Sans CJK")))
        GTEST_SKIP() << "no Noto Sans CJK font installed";
    const int em = QFontInfo(font).pixelSize();
    Canvas c;
    c.fontName = "Noto Sans CJK SC";
    c.fontSize = 9;
    CanvasCreate(c, 200, 80);
    CanvasClear(c);
    const int top = 20;
    CanvasWriteText(c, 10, top, "理想电流表1");
    int firstDark = -1, lastDark = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            if (Dark(CanvasGetPixel(c, x, y))) {
                if (firstDark < 0) firstDark = y;
                lastDark = y;
            }
    ASSERT_GE(firstDark, 0) << "no text drawn";
    EXPECT_GE(firstDark, top);
    EXPECT_LE(lastDark, top + em) << "em " << em;
}

}  // namespace
