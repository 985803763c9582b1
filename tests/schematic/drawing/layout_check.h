// Test helpers for schematic layouts: a recording schematic canvas, and two checkers.
//  - Connectivity: from the recorded wires, junction dots and the leads of the real
//    components drawn, which terminals are joined; compared with the circuit that the
//    element stands for (ExpectedNets, computed from the compositions independently of
//    the layouts). At the ends of parts a pixel between a lead and its wire still joins
//    (the layouts' own coordinates leave one there); a slider lead joins only what meets
//    it exactly, and UnmetSliderLeads says which do not.
//  - Mirror: a form that is defined as the mirror of another equals it mirrored.
//  - Whole diagrams: the nets of a generated and drawn schematic against the nets of the
//    wired circuit.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/drawing/layout_kit.h"
#include "schematic/schematic_services.h"
#include "solver/passes.h"

using Net = std::set<std::string>;
using Nets = std::set<Net>;

// Sets up a fresh "电路图画板" as the schematic window's layout does (white, white solid
// brush, transparent text, Arial) and records on it: the operations drawn and the element
// calls made. Draw() makes this recording the active one; it detaches when it goes.
struct RecordingSchematic {
    CanvasRecorder recorder;
    std::vector<DrawnElement> elements;
    RecordingSchematic(int width = 800, int height = 600);
    ~RecordingSchematic();
    void Reset();  // forget what was drawn so far
    // Draws as the schematic builder does.
    void Draw(const std::string& terminal, PseudoList& pseudo, int x, int y, float width,
              float height, int markerMode = 0, int flipped = 0, const std::string& sideTag = "");
    void Draw(const std::string& terminal, PseudoList& pseudo, List<std::string>& attachNodes,
              int x, int y, float width, float height, int markerMode = 0, int flipped = 0,
              const std::string& sideTag = "");
    // Recorded operations made outside every real component: the layouts' wires and dots.
    std::vector<CanvasRecordedOp> LayoutOps() const;
    std::vector<DrawnElement> RealElements() const;
    bool SavePng(const std::string& path) const;
};

// Which labelled terminals the drawing joins. The element's own ends are the points
// (x, y + h/2) and (x + w, y + h/2) labelled leftLabel and rightLabel (an empty label
// places none).
Nets DrawnNets(const RecordingSchematic& rec, int x, int y, float width, float height,
               const std::string& leftLabel, const std::string& rightLabel);

// A labelled point of the drawing: every wire through it joins the label's net.
struct LabelledPoint {
    std::string label;
    long x = 0, y = 0;
};
// Which labelled terminals the drawing joins, with labels at any points (the real
// components' leads are always labelled by their terminals).
Nets DrawnNetsAt(const RecordingSchematic& rec, const std::vector<LabelledPoint>& points);
// A three-terminal element drawn in (x, y, w, h): its "○", "◎" and "●" labelled at the
// places the flipped value and side tag give them ("◎" at the middle of the top edge for
// flipped 0, of the bottom edge for 1; "○" at the left end for "左", at the right for
// "右").
Nets DrawnNets3(const RecordingSchematic& rec, int x, int y, float width, float height,
                int flipped, const std::string& sideTag, const std::string& circleLabel,
                const std::string& sliderLabel, const std::string& dotLabel);

// Real rheostats drawn with a slider lead whose outer end (its pixel on the edge of the
// rheostat's box) lies on no layout wire and no lead of another component, with no pixel
// of tolerance: each described as "name at (x, y)". A lead may also end at one of `ends`,
// the drawn element's own terminals.
std::vector<std::string> UnmetSliderLeads(const RecordingSchematic& rec,
                                          const std::vector<std::pair<long, long>>& ends = {});
// The point at which a layout meets the slider terminal of a three-terminal element drawn
// in (x, y, w, h): the middle of its top edge (bottom edge when flipped) as a real
// rheostat in that box places its slider lead.
std::pair<long, long> SliderTerminalPoint(int x, int y, float width, float height, int flipped);

// The nets as readable UTF-8, for failure messages.
std::string NetsText(const Nets& nets);

// The circuit a terminal text stands for: every real terminal with the terminal at which
// the element is entered labelled leftLabel and its other terminal rightLabel.
Nets ExpectedNets(const std::string& terminal, const PseudoList& pseudo,
                  const std::string& leftLabel, const std::string& rightLabel);

// The same for a three-terminal element: `name` is the element's name, its "○", "◎" and
// "●" are labelled with the three labels.
Nets ExpectedNets3(const std::string& name, const PseudoList& pseudo,
                   const std::string& circleLabel, const std::string& sliderLabel,
                   const std::string& dotLabel);

// ---- What each glyph means ----
// The expected nets of a composite element follow from what its glyph means: which
// terminals of its parts and of the element itself each node joins. The six basic glyphs
// ("-" "|" "#" "@" "&" "*") are known here; every other glyph is registered by the tests
// of its layouts, once, from what the reduction that builds it means:
//     const bool kRegistered = RegisterGlyphMeaning("α", [](MeaningContext& m) { ... });
// A composition is read by the glyph that the drawing would choose for it (search order of
// the glyph table); a glyph with no meaning registered fails the test that meets it.
struct ExpectationBuilder;
struct MeaningContext {
    std::string name;         // the element's name
    std::string glyph;        // the glyph that selects its layout
    std::string composition;
    std::vector<std::string> parts;  // the composition split at the glyph: P1 is parts[0]
    std::string tag, tag1, tag2;     // the tag, and its two items split at "+"
    // The nodes of the element's own terminals: up ("∧") and down ("∨") for a
    // two-terminal element, circle ("○"), slider ("◎") and dot ("●") for a three-terminal
    // one; the others are -1.
    int up = -1, down = -1, circle = -1, slider = -1, dot = -1;

    // Pk (1-based); the empty text for a part the composition does not have.
    const std::string& P(int k) const;
    int PartCount() const { return static_cast<int>(parts.size()); }
    // A new node inside the element.
    int Node();
    void Join(int a, int b);
    // A two-terminal part: the terminal as written on node `atTerminal`, its other
    // terminal on node `atOther`.
    void Two(const std::string& part, int atTerminal, int atOther);
    // A three-terminal part (any of its terminal texts, or its name): its "○", "◎" and "●"
    // on these nodes.
    void Three(const std::string& part, int circleNode, int sliderNode, int dotNode);
    // A terminal of a real component (or the end of a part) joined to a node by a name
    // that the part itself does not describe, e.g. one terminal of a part drawn by a
    // single lead: labels `terminal` on `node`.
    void Label(const std::string& terminal, int node);

    ExpectationBuilder* builder = nullptr;
};
using GlyphMeaning = void (*)(MeaningContext&);
// Registers what `glyph` means (true, for a static initialiser). Registering one glyph
// twice aborts the test binary: two tests must not disagree on a meaning.
bool RegisterGlyphMeaning(const std::string& glyph, GlyphMeaning meaning);
// The terminal's element name (the text less its 2-byte suffix).
std::string StemOf(const std::string& terminal);

// ---- Whole diagrams ----
struct DiagramCheck {
    SchematicResult result;
    bool drawn = false;        // the generation drew a picture
    bool freeCircuits = false; // the picture has free circuits (drawn apart, by numbers)
    Nets drawnNets;            // nets of the whole picture among real terminals
    Nets wiredNets;            // nets of the wired circuit as the diagram names its terminals
    Net drawnTerminals;        // every terminal the picture labels, joined or not
    std::vector<std::string> unmetSliderLeads;  // UnmetSliderLeads of the picture
    std::string pngPath;       // where the picture was saved, when asked
};
// Generates the schematic of the model's circuit (gComponents, gWires, gSourceEmf), draws
// it on a recording canvas of the generated size and reads both nets. The wired nets are
// the prepared nodes (the wired circuit with rheostat terminals named as the diagram names
// them); nets of one terminal are left out on both sides. Saves a PNG when `png` is given.
DiagramCheck CheckWholeDiagram(const std::string& png = std::string());

// Empty when `mirrored` equals `original` reflected about the box's vertical centre line
// (vertical = false) or horizontal centre line (vertical = true); otherwise what differs.
std::string MirrorDifference(const RecordingSchematic& original,
                             const RecordingSchematic& mirrored, int x, int y, float width,
                             float height, bool vertical = false);

// A pseudo-element list with the pseudo source as record 1, as a generation starts it.
PseudoList PseudoWithSource();
// Appends "拟组件N" with this composition and size; returns its name.
std::string AddPseudo(PseudoList& pseudo, const std::string& composition, float width,
                      float height, const std::string& tag = "");
