// What the glyphs around one three-terminal element mean, as the reductions build them,
// and the nets their layouts draw in every form against that meaning.
#include <gtest/gtest.h>

#include "app/model.h"
#include "layout_check.h"
#include "platform/gbk.h"
#include "platform/text.h"

namespace {

bool EndsIn(const std::string& terminal, const char* suffix) { return EndsWith(terminal, suffix); }

// A three-terminal part given by one of its coil ends, that end on `at` and the other on
// `other`.
void CoilEndAt(MeaningContext& m, const std::string& part, int at, int slider, int other) {
    if (EndsIn(part, "●"))
        m.Three(part, other, slider, at);
    else
        m.Three(part, at, slider, other);
}

// The composite keeps W's three terminals; the bridging elements lie across the whole
// coil (given at "○"), the "○" section (given at "○") and the "●" section (given at the
// slider).
void WholeCoil(MeaningContext& m, const std::string& e) { m.Two(e, m.circle, m.dot); }
void FirstSection(MeaningContext& m, const std::string& f) { m.Two(f, m.circle, m.slider); }
void SecondSection(MeaningContext& m, const std::string& g) { m.Two(g, m.slider, m.dot); }
void W(MeaningContext& m) { m.Three(m.P(1), m.circle, m.slider, m.dot); }

const bool kSections =
    RegisterGlyphMeaning("┿", [](MeaningContext& m) { W(m), WholeCoil(m, m.P(2)); }) &&
    RegisterGlyphMeaning("┾", [](MeaningContext& m) { W(m), FirstSection(m, m.P(2)); }) &&
    RegisterGlyphMeaning("╆", [](MeaningContext& m) { W(m), SecondSection(m, m.P(2)); }) &&
    RegisterGlyphMeaning("╀", [](MeaningContext& m) {
        W(m), FirstSection(m, m.P(2)), SecondSection(m, m.P(3));
    }) &&
    RegisterGlyphMeaning("╁", [](MeaningContext& m) {
        W(m), WholeCoil(m, m.P(2)), FirstSection(m, m.P(3));
    }) &&
    RegisterGlyphMeaning("╉", [](MeaningContext& m) {
        W(m), WholeCoil(m, m.P(2)), SecondSection(m, m.P(3));
    }) &&
    RegisterGlyphMeaning("╂", [](MeaningContext& m) {
        W(m), WholeCoil(m, m.P(2)), FirstSection(m, m.P(3)), SecondSection(m, m.P(4));
    });

// "〓": A given by the end that becomes the pair's "○", its slider the pair's slider and
// its other end the pair's "●"; B given by its end joined to A's slider, its slider joined
// to the pair's "●" and its other end to the pair's "○".
const bool kPair = RegisterGlyphMeaning("〓", [](MeaningContext& m) {
    CoilEndAt(m, m.P(1), m.circle, m.slider, m.dot);
    CoilEndAt(m, m.P(2), m.slider, m.dot, m.circle);
});

// Rheostats in tandem: every slider on one node; a part ending in "○" has its "○" end on
// the chain's "○" node, one ending in "●" its "●" end there.
void Tandem(MeaningContext& m, int circle, int slider, int dot) {
    for (int k = 1; k <= m.PartCount(); ++k) CoilEndAt(m, m.P(k), circle, slider, dot);
}
const bool kTandem =
    RegisterGlyphMeaning("≡", [](MeaningContext& m) { Tandem(m, m.circle, m.slider, m.dot); }) &&
    // Sliders free; "∧" the "○" end, "∨" the "●" end.
    RegisterGlyphMeaning("\\", [](MeaningContext& m) { Tandem(m, m.up, m.Node(), m.down); }) &&
    // One end free; "∧" the sliders, "∨" the other end.
    RegisterGlyphMeaning("/", [](MeaningContext& m) {
        if (m.tag == "右")
            Tandem(m, m.down, m.up, m.Node());
        else
            Tandem(m, m.Node(), m.up, m.down);
    }) &&
    // Sliders and one end free; "∧" the connected end.
    RegisterGlyphMeaning("∴", [](MeaningContext& m) {
        if (m.tag == "右")
            Tandem(m, m.Node(), m.Node(), m.up);
        else
            Tandem(m, m.up, m.Node(), m.Node());
    }) &&
    // Both ends free; "∧" the sliders.
    RegisterGlyphMeaning("∵", [](MeaningContext& m) { Tandem(m, m.Node(), m.up, m.Node()); });

// Elements hanging at W by one terminal, their other ends free.
void Hanging(MeaningContext& m, const std::string& part, int at) { m.Two(part, at, m.Node()); }
const bool kDangling =
    // W○$Z: "∧" W's "○", "∨" W's "●", Z at the slider.
    RegisterGlyphMeaning("$", [](MeaningContext& m) {
        const int slider = m.Node();
        m.Three(m.P(1), m.up, slider, m.down);
        Hanging(m, m.P(2), slider);
    }) &&
    // W◎!X: "∧" the slider; X at "○" (tag 左) or "●" (tag 右), "∨" the other end.
    RegisterGlyphMeaning("!", [](MeaningContext& m) {
        const int end = m.Node();
        if (m.tag == "右")
            m.Three(m.P(1), m.down, m.up, end);
        else
            m.Three(m.P(1), end, m.up, m.down);
        Hanging(m, m.P(2), end);
    }) &&
    // W◎^X^Y: only the slider "∧"; X at "○", Y at "●".
    RegisterGlyphMeaning("^", [](MeaningContext& m) {
        const int circle = m.Node(), dot = m.Node();
        m.Three(m.P(1), circle, m.up, dot);
        Hanging(m, m.P(2), circle);
        Hanging(m, m.P(3), dot);
    }) &&
    // W○~Z~Y or W●~Z~X: only W's written end "∧"; Z at the slider, the last part at W's
    // other end.
    RegisterGlyphMeaning("~", [](MeaningContext& m) {
        const int slider = m.Node(), far = m.Node();
        CoilEndAt(m, m.P(1), m.up, slider, far);
        Hanging(m, m.P(2), slider);
        Hanging(m, m.P(3), far);
    });

struct Sample {
    const char* composition;
    float width, height;
    const char* tag;
};

std::string Show(const std::string& gbk) { return ToQString(gbk).toStdString(); }

// Parts of other sizes: 拟组件2 a row of three (3 x 1), 拟组件3 a parallel pair (1.5 x 2),
// 拟组件4 W with an element across its coil (1.5 x 2), 拟组件5 a slider-and-end stack whose
// last part is three units wide (4.25 x 2).
PseudoList Parts() {
    PseudoList pseudo = PseudoWithSource();
    AddPseudo(pseudo, "电阻7∧-电阻8∧-电阻9∧", 3, 1, "-");
    AddPseudo(pseudo, "电灯8∧|电灯9∧", 1.5f, 2, "|");
    AddPseudo(pseudo, "变阻器3○┿电阻6∧", 1.5f, 2, "左");
    AddPseudo(pseudo, "变阻器4○~电灯7∧~拟组件2∧", 4.25f, 2, "左");
    return pseudo;
}

// Pixels per width and height unit: the builder's own, and stretched boxes whose units are
// not whole numbers of pixels.
struct Units {
    float u, v;
};
constexpr Units kUnits[] = {{96, 48}, {107.3f, 53.65f}, {99.5f, 47.3f}, {115.2f, 57.6f}};

void Potentiometers() {
    for (const char* n : {"变阻器1", "变阻器2", "变阻器3", "变阻器4", "变阻器5"})
        gRheostatModes.Append(RheostatModeRecord{n, 0});
}

}  // namespace

TEST(SchematicSectionNets, ThreeTerminalGlyphsInEveryForm) {
    Potentiometers();
    const std::vector<Sample> samples = {
        {"变阻器1○┿电阻1∧", 1.5f, 2, "左"},
        {"变阻器1○┿拟组件2∨", 3.5f, 2, "左"},
        {"变阻器1○┾电阻2∨", 2.5f, 2.375f, "左"},
        {"拟组件4○┾电阻2∨", 3, 3.375f, "左"},
        {"变阻器1○╆电阻3∧", 2.5f, 2.375f, "左"},
        {"拟组件4○╆拟组件3∨", 3.5f, 4.375f, "左"},
        {"变阻器1○╀电阻2∨╀电阻3∧", 3.5f, 2.375f, "左"},
        {"变阻器1○╀拟组件3∨╀电阻3∧", 4, 3.375f, "左"},
        {"变阻器1○╁电阻1∧╁电阻2∨", 2.5f, 3.375f, "左"},
        {"变阻器1○╁拟组件2∧╁电阻2∨", 3.5f, 3.375f, "左"},
        {"拟组件4○╁电阻1∨╁拟组件3∧", 3.5f, 5.375f, "左"},
        {"变阻器1○╉电阻1∧╉电阻3∧", 2.5f, 3.375f, "左"},
        {"变阻器1○╉拟组件2∨╉电阻3∨", 3.5f, 3.375f, "左"},
        {"变阻器1○╂电阻1∧╂电阻2∨╂电阻3∧", 3.5f, 3.375f, "左"},
        {"变阻器1○╂拟组件3∧╂电阻2∨╂电阻3∧", 3.5f, 4.375f, "左"},
        {"变阻器1○╂拟组件2∧╂电阻2∨╂电灯3∧", 3.5f, 3.375f, "左"},
        {"变阻器1○〓变阻器2●", 1.75f, 2.375f, "左+左"},
        {"变阻器1●〓变阻器2○", 1.75f, 2.375f, "右+右"},
        {"变阻器1○〓变阻器2○", 1.75f, 2.375f, "左+右"},
        {"变阻器1○≡变阻器2●", 2.5f, 2.25f, "≡"},
        {"变阻器1○≡变阻器2○≡变阻器5●", 3.5f, 3.25f, "≡"},
    };
    for (const Sample& s : samples) {
        PseudoList pseudo = Parts();
        const std::string name = AddPseudo(pseudo, s.composition, s.width, s.height, s.tag);
        for (const Units& units : kUnits) {
            const float w = s.width * units.u, h = s.height * units.v;
            for (int flipped : {0, 1})
                for (const char* side : {"左", "右"}) {
                    SCOPED_TRACE(Show(std::string(s.composition) + " " + side) +
                                 (flipped ? " flipped" : "") + " at " + std::to_string(units.u));
                    RecordingSchematic rec;
                    rec.Draw(name + "◎", pseudo, 20, 10, w, h, 0, flipped, side);
                    EXPECT_EQ(NetsText(DrawnNets3(rec, 20, 10, w, h, flipped, side, "C", "S", "D")),
                              NetsText(ExpectedNets3(name, pseudo, "C", "S", "D")));
                    EXPECT_EQ(UnmetSliderLeads(rec, {SliderTerminalPoint(20, 10, w, h, flipped)}),
                              std::vector<std::string>());
                }
        }
    }
}

TEST(SchematicSectionNets, TwoTerminalGlyphsInEachEntry) {
    Potentiometers();
    const std::vector<Sample> samples = {
        {"变阻器1○$电灯1∧", 2.75f, 2, "左"},
        {"拟组件4○$拟组件3∨", 3.75f, 4, "左"},
        {"变阻器1◎!电阻1∧", 2, 2.25f, "左"},
        {"变阻器1◎!电阻1∨", 2, 2.25f, "右"},
        {"拟组件4◎!拟组件2∧", 4, 3.25f, "左"},
        // The dangling element's own free end stays clear of the right bus.
        {"变阻器1◎!拟组件5∧", 5.25f, 3.25f, "右"},
        {"变阻器1◎^电阻1∧^电灯1∨", 2.5f, 2.125f, "左"},
        {"拟组件4◎^拟组件2∧^电灯1∨", 3.5f, 3.125f, "左"},
        {"变阻器1○~电灯1∧~电阻1∧", 2.25f, 2, "左"},
        {"变阻器1●~电灯1∧~电阻1∨", 2.25f, 2, "右"},
        {"变阻器1○~电灯1∧~拟组件2∧", 4.25f, 2, "左"},
        {"拟组件4●~拟组件3∧~电阻1∧", 3.25f, 4, "右"},
        {"变阻器1○\\变阻器2●", 2.5f, 2.25f, "左"},
        {"变阻器1○\\变阻器2○\\变阻器5●", 3.5f, 3.25f, "左"},
        {"变阻器1○/变阻器2●", 2.75f, 2.375f, "左"},
        {"变阻器1○/变阻器2○/变阻器5●", 3.75f, 3.375f, "右"},
        {"变阻器1○∴变阻器2●", 2.5f, 2.25f, "左"},
        {"变阻器1○∴变阻器2○", 2.5f, 2.25f, "右"},
        {"变阻器1○∵变阻器2●∵变阻器5○", 3.75f, 3.375f, "左"},
    };
    for (const Sample& s : samples) {
        PseudoList pseudo = Parts();
        const std::string name = AddPseudo(pseudo, s.composition, s.width, s.height, s.tag);
        for (const Units& units : kUnits) {
            const float w = s.width * units.u, h = s.height * units.v;
            for (const char* entry : {"∧", "∨"}) {
                SCOPED_TRACE(Show(std::string(s.composition) + " " + entry) + " at " +
                             std::to_string(units.u));
                RecordingSchematic rec;
                rec.Draw(name + entry, pseudo, 20, 10, w, h);
                EXPECT_EQ(NetsText(DrawnNets(rec, 20, 10, w, h, "L", "R")),
                          NetsText(ExpectedNets(name + entry, pseudo, "L", "R")));
                EXPECT_EQ(UnmetSliderLeads(rec), std::vector<std::string>());
            }
        }
    }
}
