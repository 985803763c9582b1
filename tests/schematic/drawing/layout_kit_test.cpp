// The layout kit's mirror transforms, on a small form with a two-terminal and a
// three-terminal child, as the later layouts will use them.
#include <gtest/gtest.h>

#include "app/model.h"
#include "layout_check.h"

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
