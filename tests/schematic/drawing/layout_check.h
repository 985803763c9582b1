// Test helpers for schematic layouts: a recording schematic canvas, and two checkers.
//  - Connectivity: from the recorded wires, junction dots and the leads of the real
//    components drawn, which terminals are joined; compared with the circuit that the
//    element stands for (ExpectedNets, computed from the compositions independently of
//    the layouts).
//  - Mirror: a form that is defined as the mirror of another equals it mirrored.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/canvas.h"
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

// The nets as readable UTF-8, for failure messages.
std::string NetsText(const Nets& nets);

// The circuit a terminal text stands for: every real terminal with the terminal at which
// the element is entered labelled leftLabel and its other terminal rightLabel.
Nets ExpectedNets(const std::string& terminal, const PseudoList& pseudo,
                  const std::string& leftLabel, const std::string& rightLabel);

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
