/*
 * Test support for schematic drawing. RecordingSchematic points the schematic canvas's recorder
 * and the drawn-element log at its own vectors, so every op and every placed element is kept.
 * DrawnNetsAt rebuilds the connectivity actually drawn: touching wires form one net, and the first
 * leads of each real component carry its terminals. ExpectationBuilder independently derives the
 * nets a composition should give from each glyph's registered meaning, so the two can be compared.
 * MirrorDifference compares a drawing with its mirror item by item, and CheckWholeDiagram runs the
 * full builder and sets drawn nets against wired ones.
 */
#include "layout_check.h"

#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "platform/text.h"
#include "schematic/drawing/layouts.h"

namespace {

// Every helper here reads and writes this one named canvas, the one the schematic drawing code
// draws on.
Canvas& Schematic() { return NamedCanvas("电路图画板"); }

// Swaps a final ∧ for ∨ and back. Any other ending, such as a three-terminal suffix, gives an
// empty string, so callers add no second label.
std::string Other(const std::string& terminal) {
    const std::string stem = LeftText(terminal, TextLength(terminal) - 2);
    if (EndsWith(terminal, "∧")) return stem + "∨";
    if (EndsWith(terminal, "∨")) return stem + "∧";
    return std::string();
}

// Node indices are handed out in order by Add; Join hangs a's root under b's root without ranks.
struct UnionFind {
    std::vector<int> parent;
    int Add() {
        parent.push_back(static_cast<int>(parent.size()));
        return static_cast<int>(parent.size()) - 1;
    }
    int Find(int a) {
        while (parent[a] != a) a = parent[a] = parent[parent[a]];
        return a;
    }
    void Join(int a, int b) { parent[Find(a)] = Find(b); }
};

struct Segment {
    long x1, y1, x2, y2;
};

// A zero cross product means the point is collinear, and the box test keeps it between the ends.
// For (5,0) on (0,0)-(10,0): cross = 10*0 - 0*5 = 0 and 0 ≤ 5 ≤ 10.
bool OnSegment(long px, long py, const Segment& s) {
    const long cross = (s.x2 - s.x1) * (py - s.y1) - (s.y2 - s.y1) * (px - s.x1);
    return cross == 0 && px >= std::min(s.x1, s.x2) && px <= std::max(s.x1, s.x2) &&
           py >= std::min(s.y1, s.y2) && py <= std::max(s.y1, s.y2);
}

// Two wires are joined where one ends on the other. A pixel is allowed only where the
// layouts' own coordinates leave one at a part's end: a component's lead runs one pixel
// past its box, and a row's middle or a box's right edge that falls between pixels puts a
// lead a pixel beside the wire meant for it; on the screen the two still run on as one
// line. `exact` (a slider lead, which the layouts meet to the pixel) allows none. Wires
// that cross are not joined unless a junction dot marks the crossing.
bool Touch(const Segment& a, const Segment& b, bool exact) {
    // An end lying anywhere on the other wire covers shared ends and T junctions alike.
    if (OnSegment(a.x1, a.y1, b) || OnSegment(a.x2, a.y2, b) || OnSegment(b.x1, b.y1, a) ||
        OnSegment(b.x2, b.y2, a))
        return true;
    if (exact) return false;
    // Ends in neighbouring pixels.
    auto adjacent = [](long x1, long y1, long x2, long y2) {
        // Diagonal neighbours count too: (97,24) and (96,25) are adjacent.
        return std::labs(x1 - x2) <= 1 && std::labs(y1 - y2) <= 1;
    };
    for (const auto& [ax, ay] : {std::pair{a.x1, a.y1}, std::pair{a.x2, a.y2}})
        for (const auto& [bx, by] : {std::pair{b.x1, b.y1}, std::pair{b.x2, b.y2}})
            if (adjacent(ax, ay, bx, by)) return true;
    // A wire that stops one pixel short of a perpendicular one, or runs one pixel past it.
    const Segment* h = a.y1 == a.y2 ? &a : b.y1 == b.y2 ? &b : nullptr;
    const Segment* v = a.x1 == a.x2 ? &a : b.x1 == b.x2 ? &b : nullptr;
    if (!h || !v || h == v) return false;
    auto near = [](long px, long py, const Segment& s) {
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
                if ((dx == 0) != (dy == 0) && OnSegment(px + dx, py + dy, s)) return true;
        return false;
    };
    return near(h->x1, h->y1, *v) || near(h->x2, h->y2, *v) || near(v->x1, v->y1, *h) ||
           near(v->x2, v->y2, *h);
}

// Junction dots are drawn as zero-length lines with a pen of width 5.
bool IsDot(const CanvasRecordedOp& op) {
    return op.kind == 'L' && op.penWidth == 5 && op.x1 == op.x2 && op.y1 == op.y2;
}

// Labels whose nodes share a root form one net. Nets are sets of sets, so drawn and expected
// results compare regardless of how nodes were numbered, and nodes without labels leave no trace.
Nets Group(UnionFind& uf, const std::vector<std::pair<std::string, int>>& labels) {
    std::map<int, Net> byRoot;
    for (const auto& [label, node] : labels) byRoot[uf.Find(node)].insert(label);
    Nets nets;
    for (auto& [root, net] : byRoot) nets.insert(net);
    return nets;
}

// Built on first use, so a registration made during static initialisation still finds the map
// constructed.
std::map<std::string, GlyphMeaning>& Meanings() {
    static std::map<std::string, GlyphMeaning> meanings;
    return meanings;
}

bool IsThreeSuffix(const std::string& terminal) {
    return EndsWith(terminal, "○") || EndsWith(terminal, "◎") || EndsWith(terminal, "●");
}

}  // namespace

// Builds the expected circuit by the meaning of each glyph, not by its layout.
struct ExpectationBuilder {
    // Held by reference; the list must outlive the builder.
    const PseudoList& pseudo;
    UnionFind uf;
    std::vector<std::pair<std::string, int>> labels;
    // Nesting depth of Walk and Walk3. Past 64, a record is treated as a plain component, which
    // ends cyclic compositions.
    int depth = 0;

    // Linear scan; the first record with the name wins.
    const PseudoElement* Record(const std::string& name) {
        for (const PseudoElement& p : pseudo)
            if (p.name == name) return &p;
        return nullptr;
    }

    void Fail(const std::string& what) {
        ADD_FAILURE() << what;
    }

    // Runs the registered meaning of a composite element.
    void Mean(MeaningContext& m, const PseudoElement& record) {
        // The glyph the layouts choose is the one whose meaning runs, so the meaning splits the
        // composition the same way the drawing does.
        const GlyphLayout* layout = ChooseLayout(record.composition);
        if (!layout) {
            Fail("no glyph in composition " + ToQString(record.composition).toStdString());
            return;
        }
        m.name = record.name;
        m.glyph = layout->glyph;
        m.composition = record.composition;
        m.parts = SplitText(record.composition, layout->glyph);
        m.tag = record.tag;
        // A tag such as 左+右 splits into tag1 左 and tag2 右; missing halves are empty.
        const auto tags = SplitText(record.tag, "+");
        m.tag1 = tags.size() > 0 ? tags[0] : std::string();
        m.tag2 = tags.size() > 1 ? tags[1] : std::string();
        m.builder = this;
        const auto it = Meanings().find(m.glyph);
        if (it == Meanings().end()) {
            Fail("no meaning registered for glyph " + ToQString(m.glyph).toStdString());
            return;
        }
        // The meaning works from up/down or circle/slider/dot, which the caller sets before Mean.
        it->second(m);
    }

    // `terminal` lies on node a, the element's other terminal on node b.
    void Walk(const std::string& terminal, int a, int b) {
        const std::string name = StemOf(terminal);
        const PseudoElement* record = Record(name);
        // Without a record, or past the depth limit, the terminal is a leaf: it is labelled on a
        // and its opposite on b. Depth is raised only when a record exists, so only then is it
        // lowered here.
        if (!record || ++depth > 64) {
            if (record) --depth;
            labels.emplace_back(terminal, a);
            if (!Other(terminal).empty()) labels.emplace_back(Other(terminal), b);
            return;
        }
        // After the swap, the series and bridge cases read a as the ∧ end whichever terminal
        // entered.
        if (EndsWith(terminal, "∨")) std::swap(a, b);  // a: the "∧" node from here on
        const std::string& c = record->composition;
        const GlyphLayout* layout = ChooseLayout(c);
        const std::string glyph = layout ? layout->glyph : std::string();
        if (glyph == "-") {
            const auto parts = SplitText(c, "-");
            int node = a;
            for (size_t k = 0; k < parts.size(); ++k) {
                // Fresh nodes link the parts and the last part ends on b; three parts run
                // a→n1→n2→b.
                const int next = k + 1 == parts.size() ? b : uf.Add();
                Walk(parts[k], node, next);
                node = next;
            }
        } else if (glyph == "|") {
            // Every parallel branch spans the same two nodes.
            for (const std::string& p : SplitText(c, "|")) Walk(p, a, b);
        } else if (glyph == "#") {
            const auto p = SplitText(c, "#");
            // nc and nd are the two inner corners, and part 3 is the bridge between them.
            const int nc = uf.Add(), nd = uf.Add();
            Walk(p[0], a, nc);
            Walk(p[1], nc, b);
            Walk(p[2], nc, nd);
            Walk(p[3], a, nd);
            Walk(p[4], nd, b);
        } else if (glyph == "@") {
            // The @ form shorts its ends: a and b join, and the composition without its last
            // character is walked with both terminals on a.
            uf.Join(a, b);
            Walk(LeftText(c, TextLength(c) - 1), a, a);
        } else if (glyph == "&") {
            // Each & part hangs from a to a fresh node of its own, so the parts share only that
            // one end.
            for (const std::string& p : SplitText(c, "&")) Walk(p, a, uf.Add());
        } else if (glyph == "*") {
            std::vector<std::string> row;
            // The text before the first * and after the last * flank an implied 电源1∧ in series; an
            // empty side is dropped.
            const std::string before = LeftText(c, FindText(c, "*") - 1);
            const std::string after = MidText(c, FindTextReverse(c, "*") + 1);
            if (!before.empty()) row.push_back(before);
            row.push_back("电源1∧");
            if (!after.empty()) row.push_back(after);
            int node = a;
            for (size_t k = 0; k < row.size(); ++k) {
                const int next = k + 1 == row.size() ? b : uf.Add();
                Walk(row[k], node, next);
                node = next;
            }
        } else if (layout && layout->threeTerminal) {
            Fail("three-terminal " + ToQString(name).toStdString() + " used as two-terminal");
        } else {
            MeaningContext m;
            m.up = a;
            m.down = b;
            Mean(m, *record);
        }
        --depth;
    }

    // The element `terminal` names, with its three terminals on these nodes.
    void Walk3(const std::string& terminal, int circle, int slider, int dot) {
        // The suffix is stripped only when present, so a bare name works as well as a terminal.
        const std::string name = IsThreeSuffix(terminal) || EndsWith(terminal, "∧") ||
                                         EndsWith(terminal, "∨")
                                     ? StemOf(terminal)
                                     : terminal;
        const PseudoElement* record = Record(name);
        // A leaf gets all three terminal labels on the given nodes.
        if (!record || ++depth > 64) {
            if (record) --depth;
            labels.emplace_back(name + "○", circle);
            labels.emplace_back(name + "◎", slider);
            labels.emplace_back(name + "●", dot);
            return;
        }
        const GlyphLayout* layout = ChooseLayout(record->composition);
        // A record with no glyph passes this check and fails inside Mean.
        if (layout && !layout->threeTerminal)
            Fail("two-terminal " + ToQString(name).toStdString() + " used as three-terminal");
        MeaningContext m;
        m.circle = circle;
        m.slider = slider;
        m.dot = dot;
        Mean(m, *record);
        --depth;
    }
};

namespace {

// One comparable thing in a drawing: a wire or dot with its ends, or a real element whose origin
// is stored in both points along with its size, flip and side.
struct Item {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    double w = 0, h = 0;
    int flipped = 0;
    std::string side;
};

std::string Describe(const Item& i) {
    return i.text + " (" + std::to_string(i.x1) + ", " + std::to_string(i.y1) + ", " +
           std::to_string(i.x2) + ", " + std::to_string(i.y2) + ")";
}

// Truncating before and after the reflection can each lose most of a pixel.
bool Near(double a, double b) { return std::fabs(a - b) < 2.0; }

// Text, flip, side and size must agree. A wire may be drawn in either direction, so it also
// matches with its ends swapped; elements must match point for point.
bool SameItem(const Item& a, const Item& b, bool segment) {
    if (a.text != b.text || a.flipped != b.flipped || a.side != b.side) return false;
    if (!Near(a.w, b.w) || !Near(a.h, b.h)) return false;
    const bool direct = Near(a.x1, b.x1) && Near(a.y1, b.y1) && Near(a.x2, b.x2) && Near(a.y2, b.y2);
    const bool swapped = segment && Near(a.x1, b.x2) && Near(a.y1, b.y2) && Near(a.x2, b.x1) &&
                         Near(a.y2, b.y1);
    return direct || swapped;
}

// Wires and dots come only from layout ops, so strokes inside a real symbol are not compared as
// wires.
std::vector<Item> Items(const RecordingSchematic& rec) {
    std::vector<Item> items;
    for (const CanvasRecordedOp& op : rec.LayoutOps())
        if (op.kind == 'L') {
            Item i;
            i.x1 = op.x1;
            i.y1 = op.y1;
            i.x2 = op.x2;
            i.y2 = op.y2;
            i.text = IsDot(op) ? "dot" : "wire";
            items.push_back(i);
        }
    for (const DrawnElement& e : rec.RealElements()) {
        Item i;
        i.x1 = i.x2 = e.x;
        i.y1 = i.y2 = e.y;
        i.text = e.terminal;
        i.w = e.width;
        i.h = e.height;
        i.flipped = e.flipped;
        i.side = e.sideTag;
        items.push_back(i);
    }
    return items;
}

}  // namespace

// Resets the canvas to a blank white one of the given size and installs this object's recorder and
// element log. Drawing is recorded only while the object is alive and installed.
RecordingSchematic::RecordingSchematic(int width, int height) {
    Canvas& c = Schematic();
    c = Canvas();
    c.backColour = 0xFFFFFF;
    c.brushSolid = true;
    c.brushColour = 0xFFFFFF;
    c.textTransparent = true;
    c.fontName = "Arial";
    c.penWidth = 0;
    c.penColour = 0;
    CanvasCreate(c, width, height);
    c.recorder = &recorder;
    gDrawnElementLog = &elements;
}

RecordingSchematic::~RecordingSchematic() {
    // Detaches only if still installed, since a newer recording may have taken the canvas over.
    if (Schematic().recorder == &recorder) Schematic().recorder = nullptr;
    if (gDrawnElementLog == &elements) gDrawnElementLog = nullptr;
}

// Clears both logs and the canvas but leaves the recorder installed.
void RecordingSchematic::Reset() {
    recorder.ops.clear();
    elements.clear();
    CanvasClear(Schematic());
}

// Draws with an empty attach-node list, so no markers are numbered.
void RecordingSchematic::Draw(const std::string& terminal, PseudoList& pseudo, int x, int y,
                              float width, float height, int markerMode, int flipped,
                              const std::string& sideTag) {
    List<std::string> attach;
    Draw(terminal, pseudo, attach, x, y, width, height, markerMode, flipped, sideTag);
}

void RecordingSchematic::Draw(const std::string& terminal, PseudoList& pseudo,
                              List<std::string>& attachNodes, int x, int y, float width,
                              float height, int markerMode, int flipped,
                              const std::string& sideTag) {
    // Copies are made because DrawSchematicElement takes the terminal and side by non-const
    // reference.
    std::string t = terminal, side = sideTag;
    // Several recordings may be alive at once; the one that draws records.
    Schematic().recorder = &recorder;
    gDrawnElementLog = &elements;
    DrawSchematicElement(t, attachNodes, 1, pseudo, x, y, width, height, markerMode, 1,
                         flipped, 1, side, 0);
}

// Marks the op ranges of real elements and keeps the rest: the wires and dots the layouts drew.
// The size check guards a range that runs past the recorded ops.
std::vector<CanvasRecordedOp> RecordingSchematic::LayoutOps() const {
    std::vector<char> inLeaf(recorder.ops.size(), 0);
    for (const DrawnElement& e : elements)
        if (e.real)
            for (size_t i = e.opBegin; i < e.opEnd && i < inLeaf.size(); ++i) inLeaf[i] = 1;
    std::vector<CanvasRecordedOp> ops;
    for (size_t i = 0; i < recorder.ops.size(); ++i)
        if (!inLeaf[i]) ops.push_back(recorder.ops[i]);
    return ops;
}

std::vector<DrawnElement> RecordingSchematic::RealElements() const {
    std::vector<DrawnElement> out;
    for (const DrawnElement& e : elements)
        if (e.real) out.push_back(e);
    return out;
}

bool RecordingSchematic::SavePng(const std::string& path) const {
    return Schematic().image.save(QString::fromStdString(path), "PNG");
}

// Each wire and each real component's lead becomes a node. Touching wires are joined, and dots
// join every wire through them. Labelled points join the wires passing through them, and the
// labels are then grouped by root.
Nets DrawnNetsAt(const RecordingSchematic& rec, const std::vector<LabelledPoint>& points) {
    UnionFind uf;
    std::vector<Segment> segments;
    std::vector<char> sliderLead;  // joined only where it is met exactly
    std::vector<int> nodes;
    std::vector<std::pair<std::string, int>> labels;
    auto addSegment = [&](const CanvasRecordedOp& op, bool slider = false) {
        segments.push_back({op.x1, op.y1, op.x2, op.y2});
        sliderLead.push_back(slider);
        nodes.push_back(uf.Add());
        return nodes.back();
    };
    std::vector<std::pair<long, long>> dots;
    for (const CanvasRecordedOp& op : rec.LayoutOps()) {
        if (op.kind != 'L') continue;
        if (IsDot(op))
            dots.emplace_back(op.x1, op.y1);
        else
            addSegment(op);
    }
    // The leads of each real component carry its terminals.
    for (const DrawnElement& e : rec.RealElements()) {
        std::vector<const CanvasRecordedOp*> leads;
        // A component's first three line ops are taken as its leads: left, right, then the slider
        // when there is one.
        for (size_t i = e.opBegin; i < e.opEnd && leads.size() < 3; ++i)
            if (rec.recorder.ops[i].kind == 'L') leads.push_back(&rec.recorder.ops[i]);
        // A symbol that drew fewer than two lines, such as a label-only one, adds no terminals.
        if (leads.size() < 2) continue;
        const std::string name = LeftText(e.terminal, TextLength(e.terminal) - 2);
        std::string left = e.terminal, right = Other(e.terminal);
        if (e.threeTerminal) {
            // The side tag 右 mirrors a three-terminal element, putting ● on the left and ○ on the
            // right.
            left = name + (e.sideTag == "右" ? "●" : "○");
            right = name + (e.sideTag == "右" ? "○" : "●");
            // Only flipped 0 and 1 have a slider lead; it is marked so Touch allows it no pixel of
            // slack.
            if (leads.size() == 3 && (e.flipped == 0 || e.flipped == 1))
                labels.emplace_back(name + "◎", addSegment(*leads[2], true));
        }
        labels.emplace_back(left, addSegment(*leads[0]));
        if (!right.empty()) labels.emplace_back(right, addSegment(*leads[1]));
    }
    // Every pair of segments is tested, so the cost grows with the square of the wire count.
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t j = i + 1; j < segments.size(); ++j)
            if (Touch(segments[i], segments[j], sliderLead[i] || sliderLead[j]))
                uf.Join(nodes[i], nodes[j]);
    auto joinAt = [&](long px, long py, int node) {
        for (size_t i = 0; i < segments.size(); ++i)
            if (OnSegment(px, py, segments[i])) uf.Join(nodes[i], node);
    };
    // Each dot gets its own node joined to every wire through it; crossing wires join only this
    // way.
    for (const auto& [dx, dy] : dots) joinAt(dx, dy, uf.Add());
    // Points under one label are one terminal: a wire at any of them joins it.
    std::map<std::string, int> pointNodes;
    for (const LabelledPoint& p : points) {
        if (p.label.empty()) continue;
        auto [it, added] = pointNodes.emplace(p.label, 0);
        if (added) {
            it->second = uf.Add();
            labels.emplace_back(p.label, it->second);
        }
        joinAt(p.x, p.y, it->second);
    }
    return Group(uf, labels);
}

// Reports slider leads whose starting point lies on no other segment and in none of the given
// ends.
std::vector<std::string> UnmetSliderLeads(const RecordingSchematic& rec,
                                          const std::vector<std::pair<long, long>>& ends) {
    std::vector<Segment> segments;
    for (const CanvasRecordedOp& op : rec.LayoutOps())
        if (op.kind == 'L' && !IsDot(op)) segments.push_back({op.x1, op.y1, op.x2, op.y2});
    struct Lead {
        std::string name;
        size_t segment;
    };
    std::vector<Lead> sliderLeads;
    for (const DrawnElement& e : rec.RealElements()) {
        std::vector<const CanvasRecordedOp*> leads;
        for (size_t i = e.opBegin; i < e.opEnd && leads.size() < 3; ++i)
            if (rec.recorder.ops[i].kind == 'L') leads.push_back(&rec.recorder.ops[i]);
        for (size_t k = 0; k < leads.size(); ++k) {
            segments.push_back({leads[k]->x1, leads[k]->y1, leads[k]->x2, leads[k]->y2});
            // The third lead of a three-terminal element with flipped 0 or 1 is its slider, as in
            // DrawnNetsAt.
            if (k == 2 && e.threeTerminal && (e.flipped == 0 || e.flipped == 1))
                sliderLeads.push_back({StemOf(e.terminal), segments.size() - 1});
        }
    }
    std::vector<std::string> unmet;
    for (const Lead& lead : sliderLeads) {
        // The lead is drawn from the box's edge towards the symbol: its first point.
        const long x = segments[lead.segment].x1, y = segments[lead.segment].y1;
        bool met = false;
        for (const auto& [ex, ey] : ends) met = met || (ex == x && ey == y);
        for (size_t i = 0; i < segments.size() && !met; ++i)
            met = i != lead.segment && OnSegment(x, y, segments[i]);
        if (!met)
            unmet.push_back(ToQString(lead.name).toStdString() + " at (" + std::to_string(x) +
                            ", " + std::to_string(y) + ")");
    }
    return unmet;
}

// The middle of the box, rounded down, on the bottom edge when flipped is 1 and on the top edge
// otherwise. Box (0,0,96,48) with flipped 1 gives (48,48).
std::pair<long, long> SliderTerminalPoint(int x, int y, float width, float height, int flipped) {
    const long sx = FloorToInt(x + width * 0.5);
    return {sx, flipped == 1 ? TruncateToInt(y + static_cast<double>(height)) : y};
}

// Places the two labels at the box's left and right edges on the middle line: (0,0,96,48) gives
// (0,24) and (96,24).
Nets DrawnNets(const RecordingSchematic& rec, int x, int y, float width, float height,
               const std::string& leftLabel, const std::string& rightLabel) {
    const long m = TruncateToInt(y + height / 2.0);
    return DrawnNetsAt(rec, {{leftLabel, x, m},
                             {rightLabel, TruncateToInt(x + static_cast<double>(width)), m}});
}

// The side tag 右 swaps the circle and dot points, and any other tag keeps the circle on the left.
// The slider point follows SliderTerminalPoint but truncates x instead of flooring it.
Nets DrawnNets3(const RecordingSchematic& rec, int x, int y, float width, float height,
                int flipped, const std::string& sideTag, const std::string& circleLabel,
                const std::string& sliderLabel, const std::string& dotLabel) {
    const long m = TruncateToInt(y + height / 2.0);
    const long left = x, right = TruncateToInt(x + static_cast<double>(width));
    const bool circleLeft = sideTag != "右";
    const long sx = TruncateToInt(x + width / 2.0);
    const long sy = flipped == 1 ? TruncateToInt(y + static_cast<double>(height)) : y;
    return DrawnNetsAt(rec, {{circleLabel, circleLeft ? left : right, m},
                             {dotLabel, circleLeft ? right : left, m},
                             {sliderLabel, sx, sy}});
}

// Renders one brace group per net for failure messages, passing each terminal through ToQString.
std::string NetsText(const Nets& nets) {
    std::string out;
    for (const Net& net : nets) {
        out += "{";
        for (const std::string& t : net) out += " " + ToQString(t).toStdString();
        out += " } ";
    }
    return out;
}

// Nodes a and b stand for the two ends; an empty label is not added, so that end joins no net by
// name.
Nets ExpectedNets(const std::string& terminal, const PseudoList& pseudo,
                  const std::string& leftLabel, const std::string& rightLabel) {
    ExpectationBuilder e{pseudo, {}, {}};
    const int a = e.uf.Add(), b = e.uf.Add();
    if (!leftLabel.empty()) e.labels.emplace_back(leftLabel, a);
    if (!rightLabel.empty()) e.labels.emplace_back(rightLabel, b);
    e.Walk(terminal, a, b);
    return Group(e.uf, e.labels);
}

Nets ExpectedNets3(const std::string& name, const PseudoList& pseudo,
                   const std::string& circleLabel, const std::string& sliderLabel,
                   const std::string& dotLabel) {
    ExpectationBuilder e{pseudo, {}, {}};
    const int c = e.uf.Add(), s = e.uf.Add(), d = e.uf.Add();
    if (!circleLabel.empty()) e.labels.emplace_back(circleLabel, c);
    if (!sliderLabel.empty()) e.labels.emplace_back(sliderLabel, s);
    if (!dotLabel.empty()) e.labels.emplace_back(dotLabel, d);
    e.Walk3(name, c, s, d);
    return Group(e.uf, e.labels);
}

// Parts are numbered from 1; a number out of range gives a shared empty string.
const std::string& MeaningContext::P(int k) const {
    static const std::string kNone;
    return k >= 1 && k <= PartCount() ? parts[k - 1] : kNone;
}

// Meanings create inner nodes through these wrappers, so all nodes live in the builder's one
// union-find.
int MeaningContext::Node() { return builder->uf.Add(); }

void MeaningContext::Join(int a, int b) { builder->uf.Join(a, b); }

void MeaningContext::Two(const std::string& part, int atTerminal, int atOther) {
    builder->Walk(part, atTerminal, atOther);
}

void MeaningContext::Three(const std::string& part, int circleNode, int sliderNode,
                           int dotNode) {
    builder->Walk3(part, circleNode, sliderNode, dotNode);
}

void MeaningContext::Label(const std::string& terminal, int node) {
    builder->labels.emplace_back(terminal, node);
}

// A glyph registered twice aborts the run instead of keeping one meaning silently.
bool RegisterGlyphMeaning(const std::string& glyph, GlyphMeaning meaning) {
    if (!Meanings().emplace(glyph, meaning).second) {
        std::fprintf(stderr, "glyph meaning registered twice\n");
        std::abort();
    }
    return true;
}

// Drops the last two bytes of the terminal, its suffix character, as Other does.
std::string StemOf(const std::string& terminal) {
    return LeftText(terminal, TextLength(terminal) - 2);
}

// Runs the whole schematic build, returning only the result when nothing was drawn. The recording
// is created at the computed canvas size before the picture is drawn, so it captures that drawing.
// drawnTerminals collects every labelled terminal, even one standing alone. Single-terminal nets
// are dropped on both sides, so only connections are compared.
DiagramCheck CheckWholeDiagram(const std::string& png) {
    DiagramCheck check;
    BuildSchematic(check.result);
    SchematicResult& r = check.result;
    if (r.status != kSchematicDrawn) return check;
    check.drawn = true;
    check.freeCircuits = r.numbered.Size() > 0;
    RecordingSchematic rec(r.canvasWidth, r.canvasHeight);
    DrawSchematicPicture(r);
    if (!png.empty() && rec.SavePng(png)) check.pngPath = png;
    auto withoutSingles = [](const Nets& nets) {
        Nets out;
        for (const Net& n : nets)
            if (n.size() > 1) out.insert(n);
        return out;
    };
    check.unmetSliderLeads = UnmetSliderLeads(rec);
    const Nets all = DrawnNetsAt(rec, {});
    for (const Net& n : all) check.drawnTerminals.insert(n.begin(), n.end());
    check.drawnNets = withoutSingles(all);
    Nets wired;
    for (const std::string& node : r.prepared) {
        Net net;
        // Each prepared node is a "|"-separated terminal list; empty pieces, such as the one after
        // a trailing "|", are skipped.
        for (const std::string& t : SplitText(node, "|"))
            if (!t.empty()) net.insert(t);
        wired.insert(net);
    }
    check.wiredNets = withoutSingles(wired);
    return check;
}

// Reflects each original item across the box and looks for it in the mirrored drawing.
// Horizontally, x' = 2x + width - x1 - w, with w 0 for wires, so an element at 0 of width 96 in a
// 192 box lands at 96. A horizontal mirror also swaps ∧/∨ of two-terminal elements and 左/右 of the
// others. A vertical one sets flipped 0 to 1 and any other value to 0. Matching is greedy; the
// first missing or extra item is reported, and an empty text means the drawings agree.
std::string MirrorDifference(const RecordingSchematic& original,
                             const RecordingSchematic& mirrored, int x, int y, float width,
                             float height, bool vertical) {
    std::vector<Item> expected = Items(original);
    for (Item& i : expected) {
        const bool element = i.text != "wire" && i.text != "dot";
        if (!vertical) {
            i.x1 = 2.0 * x + width - i.x1 - i.w;
            i.x2 = 2.0 * x + width - i.x2 - i.w;
        } else {
            i.y1 = 2.0 * y + height - i.y1 - i.h;
            i.y2 = 2.0 * y + height - i.y2 - i.h;
        }
        if (!element) continue;
        const bool twoTerminal = EndsWith(i.text, "∧") || EndsWith(i.text, "∨");
        if (!vertical) {
            if (twoTerminal)
                i.text = Other(i.text);
            else
                i.side = i.side == "左" ? "右" : i.side == "右" ? "左" : "";
        } else if (!twoTerminal) {
            i.flipped = i.flipped == 0 ? 1 : 0;
        }
    }
    std::vector<Item> actual = Items(mirrored);
    std::vector<char> used(actual.size(), 0);
    for (const Item& want : expected) {
        const bool segment = want.text == "wire";
        bool found = false;
        for (size_t k = 0; k < actual.size() && !found; ++k)
            if (!used[k] && SameItem(want, actual[k], segment)) used[k] = found = true;
        if (!found) return "missing " + Describe(want);
    }
    for (size_t k = 0; k < actual.size(); ++k)
        if (!used[k]) return "extra " + Describe(actual[k]);
    return std::string();
}

// The list starts with one 1 by 1 record, so the names AddPseudo gives begin at 拟组件2.
PseudoList PseudoWithSource() {
    PseudoList pseudo("pseudoElements");
    PseudoElement source;
    source.name = "拟电源1";
    source.width = 1;
    source.height = 1;
    pseudo.Append(source);
    return pseudo;
}

// The name's number is the list size plus one, the position the record takes when appended.
std::string AddPseudo(PseudoList& pseudo, const std::string& composition, float width,
                      float height, const std::string& tag) {
    PseudoElement e;
    e.name = "拟组件" + std::to_string(pseudo.Size() + 1);
    e.composition = composition;
    e.width = width;
    e.height = height;
    e.tag = tag;
    pseudo.Append(e);
    return e.name;
}
