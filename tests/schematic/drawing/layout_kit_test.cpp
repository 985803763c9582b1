// The layout kit's mirror transforms, on a small form with a two-terminal and a
// three-terminal child, as the later layouts will use them.
#include <gtest/gtest.h>

#include "app/model.h"
#include "layout_check.h"
#include "platform/gbk.h"

namespace {

void SampleForm(const LayoutContext& ctx) {
    const double X = ctx.X, Y = ctx.Y, W = ctx.W, M = ctx.M, u = ctx.u, v = ctx.v;
    Child(ctx, 1, Entry::AsIs, X + u / 4, Y, u, v);
    Child(ctx, 2, Entry::AsIs, X + u / 4 + u, Y + v, u, v, 0, "左");
    Child(ctx, 3, Entry::Reversed, X + u / 4, Y + v, u / 2, v);
    Polyline(ctx, {{X, M}, {X + u / 4, M}, {X + u / 4, Y + v / 2}});
    Wire(ctx, X + u / 4 + 2 * u, Y + v / 2, X + W, M);
    Dot(ctx, X + u / 4, M);
}

struct Sample {
    PseudoList pseudo = PseudoWithSource();
    List<std::string> attach{"attachNodes"};
    SchematicDrawState state;
    LayoutContext ctx;
    Sample() {
        state.attachNodes = &attach;
        state.pseudo = &pseudo;
        state.onPath.assign(2, 0);
        ctx.state = &state;
        ctx.X = 13;
        ctx.Y = 7;
        ctx.W = 250;
        ctx.H = 97;
        ctx.M = ctx.Y + ctx.H / 2;
        ctx.u = 96.5f;
        ctx.v = 48.5f;
        ctx.entrySuffix = "∧";
        ctx.parts = {"电阻1∧", "变阻器1◎", "电灯1∨"};
        RheostatModeRecord r;
        r.name = "变阻器1";
        gRheostatModes.Append(r);
    }
};

}  // namespace

TEST(SchematicLayoutKit, MirrorsReflectBoxesEntriesSideTagsAndFlips) {
    Sample s;
    RecordingSchematic original;
    SampleForm(s.ctx);
    ASSERT_EQ(original.RealElements().size(), 3u);
    RecordingSchematic mirrored;
    SampleForm(Mirrored(s.ctx));
    EXPECT_EQ(MirrorDifference(original, mirrored, 13, 7, 250, 97), "");
    const auto m = mirrored.RealElements();
    EXPECT_EQ(m[0].terminal, "电阻1∨");
    EXPECT_EQ(m[1].terminal, "变阻器1◎");
    EXPECT_EQ(m[1].sideTag, "右");
    EXPECT_EQ(m[2].terminal, "电灯1∨");  // reversed in the form, as is in its mirror
    RecordingSchematic flippedOver;
    SampleForm(VerticallyMirrored(s.ctx));
    EXPECT_EQ(MirrorDifference(original, flippedOver, 13, 7, 250, 97, true), "");
    EXPECT_EQ(flippedOver.RealElements()[1].flipped, 1);
    EXPECT_EQ(flippedOver.RealElements()[1].sideTag, "左");
    // A mirrored form is not its own mirror: the checker tells them apart.
    EXPECT_NE(MirrorDifference(original, original, 13, 7, 250, 97), "");
    // Both mirrors at once undo each other twice over.
    RecordingSchematic both;
    SampleForm(Mirrored(Mirrored(s.ctx)));
    EXPECT_EQ(MirrorDifference(mirrored, both, 13, 7, 250, 97), "");
}

TEST(SchematicLayoutKit, PrimitivesSetTheirOwnPen) {
    Sample s;
    RecordingSchematic rec;
    Canvas& canvas = NamedCanvas("电路图画板");
    canvas.penWidth = 3;
    canvas.penColour = 0xFF;
    Wire(s.ctx, 20.9, 30.2, 40.99, 30.7);
    Dot(s.ctx, 20.5, 30.5);
    ASSERT_EQ(rec.recorder.ops.size(), 2u);
    const CanvasRecordedOp& wire = rec.recorder.ops[0];
    EXPECT_TRUE(wire.x1 == 20 && wire.y1 == 30 && wire.x2 == 40 && wire.y2 == 30);
    EXPECT_EQ(wire.penWidth, 0);
    EXPECT_EQ(wire.penColour, 0);
    EXPECT_EQ(rec.recorder.ops[1].penWidth, 5);
    EXPECT_EQ(canvas.penWidth, 0);
}

TEST(SchematicLayoutKit, FormUpOrMirrorByEntrySuffix) {
    Sample s;
    for (const char* suffix : {"○", "◎", ""}) {
        RecordingSchematic rec;
        s.ctx.entrySuffix = suffix;
        DrawFormUpOrMirror(s.ctx, SampleForm);
        EXPECT_TRUE(rec.recorder.ops.empty());
    }
    RecordingSchematic up;
    s.ctx.entrySuffix = "∧";
    DrawFormUpOrMirror(s.ctx, SampleForm);
    RecordingSchematic down;
    s.ctx.entrySuffix = "∨";
    DrawFormUpOrMirror(s.ctx, SampleForm);
    EXPECT_EQ(MirrorDifference(up, down, 13, 7, 250, 97), "");
}

TEST(SchematicLayoutKit, PartSizesLookUpRecordsByNumberWithinTheList) {
    Sample s;
    AddPseudo(s.pseudo, "电阻1∧-电阻2∧", 2, 1);
    AddPseudo(s.pseudo, "电阻1∧|电阻2∧", 1.5f, 2);
    s.ctx.parts = {"拟组件2∧", "拟组件3∨", "拟组件4∧", "电阻1∧", "拟电源1∧", "拟组件", ""};
    const float wide[] = {2, 1.5f, 1, 1, 1, 1, 1};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FLOAT_EQ(PartWidth(s.ctx, k), s.ctx.u * wide[k - 1]) << k;
    }
    EXPECT_FLOAT_EQ(PartHeight(s.ctx, 2), s.ctx.v * 2);
    EXPECT_EQ(Part(s.ctx, 8), "");
    EXPECT_EQ(Part(s.ctx, 0), "");
}

// A part's box starts on a whole pixel, so a box that starts between pixels loses a
// fraction of one, and nested boxes lose one at each level: a part against its element's
// right edge still reaches that edge, so the wire or bus that meets the element meets the
// part, at any width and in both forms.
TEST(SchematicLayoutKit, PartsAgainstTheRightEdgeReachItAtAnyWidth) {
    for (const char* n : {"变阻器2", "变阻器3"}) gRheostatModes.Append(RheostatModeRecord{n, 0});
    PseudoList pseudo = PseudoWithSource();
    const std::string inner = AddPseudo(pseudo, "电压表1∧-电阻1∧-开关2∧-电流表3∧", 4, 1);
    const std::string middle = AddPseudo(pseudo, "开关1∧-" + inner + "∧", 5, 1);
    const std::string outer = AddPseudo(pseudo, "电流表1∧-" + middle + "∧", 6, 1);
    const std::string section = AddPseudo(pseudo, "变阻器2○╀电压表4∧╀电压表5∨", 3.5f, 2.375f, "左");
    const std::string pair = AddPseudo(pseudo, section + "●μ电灯1∧μ变阻器3○", 5.5f, 2.5f, "右+右");
    struct Case {
        const char* what;
        std::string group;
        float height;
    };
    const Case cases[] = {
        {"chains nested three deep, beside a meter",
         AddPseudo(pseudo, outer + "∧|电压表2∨", 6.5f, 2), 96},
        {"a pair whose end part is an element across a section, beside a resistor",
         AddPseudo(pseudo, pair + "∧|电阻2∧", 6, 3.5f), 168},
    };
    for (const Case& c : cases)
        for (const char* entry : {"∧", "∨"}) {
            SCOPED_TRACE(c.what);
            const Nets expected = ExpectedNets(c.group + entry, pseudo, "左端", "右端");
            int apart = 0;
            for (float width = 624; width < 720; width += 0.37f) {
                RecordingSchematic rec(780, 220);
                rec.Draw(c.group + entry, pseudo, 13, 10, width, c.height);
                apart += NetsText(DrawnNets(rec, 13, 10, width, c.height, "左端", "右端")) != NetsText(expected);
            }
            EXPECT_EQ(apart, 0) << ToQString(entry).toStdString();
        }
    gRheostatModes.Clear();
}
