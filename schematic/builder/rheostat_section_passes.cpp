// The builder's passes around three-terminal elements: rheostats in tandem, elements
// across a section of a rheostat, elements dangling at a rheostat, and elements dangling
// at the ends of a one-sided dangling element. The patterns of each pass are rows of one
// table; the records come from here for the passes on the index as well, and the passes
// on the node texts here are the reference the index passes are held to.
#include "schematic/builder/rheostat_section_passes.h"

#include <vector>

#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/builder_records.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/text_passes.h"

// Record names number from 1, matching the 1-based positions that `RecordIndex` reads back.
std::string PseudoName(int n) { return "拟组件" + ValueToText(n); }

// Returns 0 for any name without the prefix, or with a number outside 1..Size. Callers treat 0 as
// "not a record" before indexing `pseudo`.
int RecordIndex(const std::string& name, const PseudoList& pseudo) {
    if (!StartsWith(name, "拟组件")) return 0;
    const int n = TruncateToInt(TextToNumber(name.substr(6)));
    return n >= 1 && n <= pseudo.Size() ? n : 0;
}

namespace {

const std::string kSource = "拟电源1";

// Items are compared whole, so "R1∧" does not match "XR1∧".
bool HasItem(const std::vector<std::string>& items, const std::string& t) {
    for (const std::string& s : items)
        if (s == t) return true;
    return false;
}

// True when one node holds both terminals.
bool Together(const NodeList& nodes, const std::string& a, const std::string& b) {
    // Both terminals must be whole items of the same node. Nodes that hold only one of them do not
    // count.
    for (const std::string& node : nodes) {
        const std::vector<std::string> items = SplitText(node, "|");
        if (HasItem(items, a) && HasItem(items, b)) return true;
    }
    return false;
}

// Applies up to three old→new pairs to every node. The unused pairs default to empty texts.
void RewriteAll(NodeList& nodes, const std::string& t1, const std::string& n1,
                const std::string& t2 = "", const std::string& n2 = "",
                const std::string& t3 = "", const std::string& n3 = "") {
    for (std::string& node : nodes) node = RewriteNodeText(node, t1, n1, t2, n2, t3, n3);
}

// Drops a dangling neighbour's terminal and its element's other terminal.
void DropElement(NodeList& nodes, const std::string& terminal) {
    // Removing both terminals takes the element out of every node, which is how absorbed
    // neighbours leave the node list.
    RewriteAll(nodes, terminal, "", OtherTerminal(terminal), "");
}

// A terminal is stripped to its element name before the size lookup, so `Wide` and `High` accept
// either form.
float Wide(const std::string& terminalOrName, const PseudoList& pseudo, bool isTerminal) {
    return PseudoElementWidth(isTerminal ? StripTerminalSuffix(terminalOrName) : terminalOrName,
                              pseudo);
}
float High(const std::string& terminalOrName, const PseudoList& pseudo, bool isTerminal) {
    return PseudoElementHeight(isTerminal ? StripTerminalSuffix(terminalOrName) : terminalOrName,
                               pseudo);
}

// `counter` is raised before naming, so the new record is called "拟组件counter". Its resistance is
// always 0.
void AppendRecord(PseudoList& pseudo, int& counter, const std::string& composition,
                  double width, double height, const std::string& tag) {
    ++counter;
    PseudoElement e;
    e.name = PseudoName(counter);
    e.composition = composition;
    e.resistance = 0.0;
    e.width = static_cast<float>(width);
    e.height = static_cast<float>(height);
    e.tag = tag;
    pseudo.Append(e);
}

// ---- Tandem chains ----

// How a chain's composition and size follow from its two parts, by which of them is a
// chain already.
struct TandemRow {
    // `pseudoA` and `pseudoB` tell whether each part is already a chain record, which selects the
    // row.
    bool pseudoA, pseudoB;
    // Computes the chain's size from the two parts' sizes. Plain rheostats count as 1 × 1.
    double (*width)(double wA, double wB);
    double (*height)(double hA, double hB);
};
// For example, two plain rheostats give 2.5 × 2.25. A 2.5 × 2.25 chain plus a plain rheostat gives
// 3.5 × 3.25. Two such chains give 4.5 × 4.25.
const TandemRow kTandemRows[] = {
    {false, false, [](double, double) { return 2.5; }, [](double, double) { return 2.25; }},
    {true, false, [](double wA, double) { return wA + 1; }, [](double hA, double) { return hA + 1; }},
    {false, true, [](double, double wB) { return wB + 1; }, [](double, double hB) { return hB + 1; }},
    {true, true, [](double wA, double wB) { return wA + wB - 0.5; },
     [](double hA, double hB) { return hA + hB - 0.25; }},
};

// A chain's terminals that nothing else is connected to, and what it becomes.
enum Free { kFreeSlider = 1, kFreeFirst = 2, kFreeSecond = 4 };
// `free` uses the bit layout `CloseChain` builds: 1 for the slider, 2 for "○", 4 for "●".
struct ChainEndRow {
    int free;
    const char* glyph;
    const char* tag;
    bool grows;  // + 0.25 wide, + 0.125 high
    // New terminal texts of ◎, ○ and ● ("" where the node is emptied).
    const char* slider;
    const char* first;
    const char* second;
};
// For example, with only the slider free, the glyph "\\" is used, the slider's node is emptied,
// "○" becomes "∧" and "●" becomes "∨", leaving a two-terminal element. Masks 0 and 7 have no row.
const ChainEndRow kChainEndRows[] = {
    {kFreeSlider, "\\", "左", false, "", "∧", "∨"},
    {kFreeFirst, "/", "左", true, "∧", "", "∨"},
    {kFreeSecond, "/", "右", true, "∧", "∨", ""},
    {kFreeSlider | kFreeFirst, "∴", "右", false, "", "", "∧"},
    {kFreeSlider | kFreeSecond, "∴", "左", false, "", "∧", ""},
    {kFreeFirst | kFreeSecond, "∵", "左", true, "∧", "", ""},
};

}  // namespace

// Each mask has at most one row. With no row the record stays unchanged and `becomes` is not
// filled. Otherwise `becomes` holds the new suffixes in the order slider, "○", "●".
bool CloseChainRecord(PseudoElement& record, int free, const char* becomes[3]) {
    for (const ChainEndRow& row : kChainEndRows) {
        if (row.free != free) continue;
        record.composition = ReplaceText(record.composition, "≡", row.glyph);
        if (row.grows) {
            record.width = static_cast<float>(record.width + 0.25);
            record.height = static_cast<float>(record.height + 0.125);
        }
        record.tag = row.tag;
        becomes[0] = row.slider;
        becomes[1] = row.first;
        becomes[2] = row.second;
        return true;
    }
    return false;
}

namespace {

// Turns a chain of this call whose terminals are partly unconnected into a two- or
// one-terminal element.
void CloseChain(NodeList& nodes, PseudoList& pseudo, const std::string& name) {
    // A name that is not a record is left alone.
    const int index = RecordIndex(name, pseudo);
    if (index == 0) return;
    const std::string suffixes[3] = {"◎", "○", "●"};
    int free = 0;
    int nodeOf[3] = {0, 0, 0};
    // Node indices run from 1. `nodeOf` keeps the last node whose text contains each terminal.
    for (int k = 1; k <= nodes.Size(); ++k) {
        for (int s = 0; s < 3; ++s) {
            const std::string terminal = name + suffixes[s];
            if (!ContainsText(nodes[k], terminal)) continue;
            nodeOf[s] = k;
            // A terminal is free when its node holds nothing else. For example, a node of exactly
            // "拟组件3◎|" sets bit 1.
            if (nodes[k] == terminal + "|") free |= 1 << s;
        }
    }
    const char* becomes[3];
    // A chain already absorbed into a later chain has no terminals left, so `free` is 0, no row
    // matches, and it is skipped here.
    if (!CloseChainRecord(pseudo[index], free, becomes)) return;
    for (int s = 0; s < 3; ++s) {
        if (free & (1 << s)) {
            // A free terminal's node is emptied in place rather than removed, so the node
            // positions stay as they are.
            if (nodeOf[s]) nodes[nodeOf[s]].clear();
        } else {
            // Kept terminals keep the chain's name and take the row's new suffix. For example,
            // "拟组件3○" becomes "拟组件3∧".
            RewriteAll(nodes, name + suffixes[s], name + becomes[s]);
        }
    }
}

// ---- Elements across a section ----

enum Slot { kWhole = 1, kFirstSection = 2, kSecondSection = 4 };
struct Sizes {
    // W is the rheostat. E lies across the whole, F across the "○"–slider section, and G across
    // the slider–"●" section.
    double wW, hW, wE, hE, wF, hF, wG, hG;
};
// Both values are compared as floats, so table sizes pass through float precision.
float MaxOf(double a, double b) { return MaxFloat(static_cast<float>(a), static_cast<float>(b)); }
struct SectionRow {
    int slots;
    const char* glyph;
    double (*width)(const Sizes&);
    double (*height)(const Sizes&);
};
// For example, one element across the whole of a 1 × 1 rheostat, itself 1 × 1, gives max(1, 1) +
// 0.5 = 1.5 wide and 1 + 1 = 2 high.
const SectionRow kSectionRows[] = {
    {kWhole, "┿", [](const Sizes& s) { return MaxOf(s.wW, s.wE) + 0.5; },
     [](const Sizes& s) { return s.hW + s.hE; }},
    {kFirstSection, "┾", [](const Sizes& s) { return s.wW + s.wF + 0.5; },
     [](const Sizes& s) { return s.hW + s.hF + 0.375; }},
    {kSecondSection, "╆", [](const Sizes& s) { return s.wW + s.wG + 0.5; },
     [](const Sizes& s) { return s.hW + s.hG + 0.375; }},
    {kFirstSection | kSecondSection, "╀", [](const Sizes& s) { return s.wW + s.wF + s.wG + 0.5; },
     [](const Sizes& s) { return s.hW + MaxOf(s.hF, s.hG) + 0.375; }},
    {kWhole | kFirstSection, "╁", [](const Sizes& s) { return MaxOf(s.wE, s.wW + s.wF) + 0.5; },
     [](const Sizes& s) { return s.hW + s.hE + s.hF + 0.375; }},
    {kWhole | kSecondSection, "╉", [](const Sizes& s) { return MaxOf(s.wE, s.wW + s.wG) + 0.5; },
     [](const Sizes& s) { return s.hW + s.hE + s.hG + 0.375; }},
    {kWhole | kFirstSection | kSecondSection, "╂",
     [](const Sizes& s) { return MaxOf(s.wE, s.wW + s.wF + s.wG) + 0.5; },
     [](const Sizes& s) { return s.hW + s.hE + MaxOf(s.hF, s.hG) + 0.375; }},
};

}  // namespace

// The slot mask comes from the non-empty arguments. With all slots empty the mask is 0 and no row
// matches, so the function returns false without adding a record.
bool AppendSectionRecord(PseudoList& pseudo, int& counter, const std::string& w,
                         const std::string& whole, const std::string& first,
                         const std::string& second) {
    const int slots = (whole.empty() ? 0 : kWhole) | (first.empty() ? 0 : kFirstSection) |
                      (second.empty() ? 0 : kSecondSection);
    for (const SectionRow& row : kSectionRows) {
        if (row.slots != slots) continue;
        // The composition is W○, the glyph, then the filled slots joined by the same glyph in the
        // order whole, first, second. For example, "W○╁R1∧╁L1∨".
        std::string composition = w + "○" + row.glyph;
        bool more = false;
        for (const std::string* slot : {&whole, &first, &second}) {
            if (slot->empty()) continue;
            if (more) composition += row.glyph;
            composition += *slot;
            more = true;
        }
        // W is sized by its name, and the slot terminals by their element.
        Sizes s{Wide(w, pseudo, false), High(w, pseudo, false), 0, 0, 0, 0, 0, 0};
        if (!whole.empty()) s.wE = Wide(whole, pseudo, true), s.hE = High(whole, pseudo, true);
        if (!first.empty()) s.wF = Wide(first, pseudo, true), s.hF = High(first, pseudo, true);
        if (!second.empty()) s.wG = Wide(second, pseudo, true), s.hG = High(second, pseudo, true);
        // Every section record gets the tag "左".
        AppendRecord(pseudo, counter, composition, row.width(s), row.height(s), "左");
        return true;
    }
    return false;
}

namespace {

// Builds one section element for W when something lies across a section of it.
bool AbsorbAcrossSections(NodeList& nodes, PseudoList& pseudo, int& counter,
                          const std::string& w, const List<std::string>& elements) {
    const std::string wFirst = w + "○", wSlider = w + "◎", wSecond = w + "●";
    std::string whole, first, second;
    // The source and W itself are skipped. Each other element fills at most one slot, by the first
    // matching pattern. A later element overwrites an earlier one in the same slot.
    for (const std::string& x : elements) {
        if (x == kSource || x == w) continue;
        const std::string up = x + "∧", down = x + "∨";
        const bool firstUp = Together(nodes, wFirst, up), firstDown = Together(nodes, wFirst, down);
        const bool secondUp = Together(nodes, wSecond, up),
                   secondDown = Together(nodes, wSecond, down);
        const bool sliderUp = Together(nodes, wSlider, up),
                   sliderDown = Together(nodes, wSlider, down);
        // "whole" means the element spans "○" to "●". For example, x∧ shares a node with W○ and x∨
        // shares a node with W●.
        if (firstUp && secondDown) whole = up;
        else if (firstDown && secondUp) whole = down;
        else if (firstUp && sliderDown) first = up;
        else if (firstDown && sliderUp) first = down;
        else if (secondUp && sliderDown) second = down;
        else if (secondDown && sliderUp) second = up;
    }
    // Only after the record exists are W's terminals renamed to the new record and the absorbed
    // elements removed, so a failed match changes no node.
    if (!AppendSectionRecord(pseudo, counter, w, whole, first, second)) return false;
    const std::string n = PseudoName(counter);
    RewriteAll(nodes, wFirst, n + "○", wSecond, n + "●", wSlider, n + "◎");
    for (const std::string* slot : {&whole, &first, &second})
        if (!slot->empty()) DropElement(nodes, *slot);
    return true;
}

// ---- Dangling elements at a rheostat ----

// The two-terminal element hanging alone at `terminal` with its other end free, or "".
// A terminal of the pseudo source ends the look at that node.
std::string DanglingNeighbour(const NodeList& nodes, const std::string& terminal) {
    // Only two-item nodes count. When several nodes qualify, the last one in list order wins.
    std::string found;
    for (const std::string& node : nodes) {
        if (!ContainsText(node, terminal)) continue;
        const std::vector<std::string> items = SplitText(node, "|");
        if (items.size() != 2) continue;
        for (const std::string& item : items) {
            if (item == terminal) continue;
            // A pseudo-source terminal stops the search in this node only. Later nodes are still
            // examined.
            if (StripTerminalSuffix(item) == kSource) break;
            // Class 1 means the neighbour's other terminal is free, or alone in its node.
            if (ClassifyFarEnd(nodes, item) == 1) {
                found = item;
                break;
            }
        }
    }
    return found;
}

// Sizes of W and its neighbours Z (slider), X ("○" end) and Y ("●" end).
struct Hanging {
    // W is the rheostat, X hangs at "○", Y at "●" and Z at the slider.
    double wW, hW, wX, hX, wY, hY, wZ, hZ;
};
enum Neighbour { kAtSlider = 1, kAtFirst = 2, kAtSecond = 4 };
struct DanglingRow {
    int present;
    const char* head;       // after W: W's terminal and the glyph
    const char* glyph;      // between the neighbours
    int order[2];           // neighbours in the composition
    double (*width)(const Hanging&);
    double (*height)(const Hanging&);
    const char* tag;
    // New texts of W◎, W○ and W● (N + suffix; "" drops the terminal).
    const char* slider;
    const char* first;
    const char* second;
};
// For example, with only X present at 1 × 1 and a 1 × 1 W, the width is max(1, 1) + 1 = 2 and the
// height is 1 + 1 + 0.25 = 2.25. "○" is removed and the slider and "●" become "∧" and "∨". All
// three present, or none, has no row.
const DanglingRow kDanglingRows[] = {
    {kAtFirst, "◎!", "", {kAtFirst, 0}, [](const Hanging& s) { return MaxOf(s.wW, s.wX) + 1.0; },
     [](const Hanging& s) { return s.hW + s.hX + 0.25; }, "左", "∧", "", "∨"},
    {kAtSecond, "◎!", "", {kAtSecond, 0}, [](const Hanging& s) { return MaxOf(s.wW, s.wY) + 1.0; },
     [](const Hanging& s) { return s.hW + s.hY + 0.25; }, "右", "∧", "∨", ""},
    {kAtSlider, "○$", "", {kAtSlider, 0}, [](const Hanging& s) { return s.wW + s.wZ + 0.75; },
     [](const Hanging& s) { return s.hW + s.hZ; }, "左", "", "∧", "∨"},
    {kAtFirst | kAtSecond, "◎^", "^", {kAtFirst, kAtSecond},
     [](const Hanging& s) { return MaxOf(s.wX, s.wW + s.wY) + 0.5; },
     [](const Hanging& s) { return s.hX + MaxOf(s.hY, s.hW) + 0.125; }, "左", "∧", "", ""},
    {kAtSlider | kAtSecond, "○~", "~", {kAtSlider, kAtSecond},
     [](const Hanging& s) { return MaxOf(s.wZ, s.wY) + s.wW + 0.25; },
     [](const Hanging& s) { return s.hZ + MaxOf(s.hY, s.hW); }, "左", "", "∧", ""},
    {kAtSlider | kAtFirst, "●~", "~", {kAtSlider, kAtFirst},
     [](const Hanging& s) { return MaxOf(s.wZ, s.wX) + s.wW + 0.25; },
     [](const Hanging& s) { return s.hZ + MaxOf(s.hX, s.hW); }, "右", "", "", "∧"},
};

}  // namespace

// The composition is W, the row's head, the first neighbour, and for two-neighbour rows the glyph
// and the second neighbour. For example, "W◎^X^Y". On success, `dropped` holds the neighbours to
// remove, in composition order.
bool AppendDanglingRecord(PseudoList& pseudo, int& counter, const std::string& w,
                          const std::string& z, const std::string& x, const std::string& y,
                          const char* becomes[3], std::vector<std::string>& dropped) {
    const int present = (z.empty() ? 0 : kAtSlider) | (x.empty() ? 0 : kAtFirst) |
                        (y.empty() ? 0 : kAtSecond);
    for (const DanglingRow& row : kDanglingRows) {
        if (row.present != present) continue;
        // Maps a row's neighbour bit back to the caller's terminal text. A zero in `order` is
        // never looked up.
        auto terminalOf = [&](int which) -> const std::string& {
            return which == kAtSlider ? z : which == kAtFirst ? x : y;
        };
        std::string composition = w + row.head + terminalOf(row.order[0]);
        if (row.order[1]) composition += row.glyph + terminalOf(row.order[1]);
        Hanging s{Wide(w, pseudo, false), High(w, pseudo, false), 0, 0, 0, 0, 0, 0};
        if (!x.empty()) s.wX = Wide(x, pseudo, true), s.hX = High(x, pseudo, true);
        if (!y.empty()) s.wY = Wide(y, pseudo, true), s.hY = High(y, pseudo, true);
        if (!z.empty()) s.wZ = Wide(z, pseudo, true), s.hZ = High(z, pseudo, true);
        AppendRecord(pseudo, counter, composition, row.width(s), row.height(s), row.tag);
        becomes[0] = row.slider;
        becomes[1] = row.first;
        becomes[2] = row.second;
        dropped.clear();
        for (int which : row.order)
            if (which) dropped.push_back(terminalOf(which));
        return true;
    }
    return false;
}

namespace {

bool AttachAt(NodeList& nodes, PseudoList& pseudo, int& counter, const std::string& w) {
    const std::string wSlider = w + "◎", wFirst = w + "○", wSecond = w + "●";
    std::string z, x, y;
    // Nodes in list order; within a node the slider first, then the ends.
    for (const std::string& node : nodes) {
        const std::vector<std::string> items = SplitText(node, "|");
        if (items.size() != 2) continue;
        for (auto [terminal, neighbour] :
             {std::pair{&wSlider, &z}, std::pair{&wFirst, &x}, std::pair{&wSecond, &y}}) {
            if (!ContainsText(node, *terminal)) continue;
            for (const std::string& item : items) {
                if (item == *terminal) continue;
                // A neighbour that is the pseudo source is never absorbed. The search for that
                // terminal in this node stops there.
                if (item == kSource + "∧" || item == kSource + "∨") break;
                if (ClassifyFarEnd(nodes, item) == 1) {
                    *neighbour = item;
                    break;
                }
            }
        }
    }
    const char* becomes[3];
    std::vector<std::string> dropped;
    if (!AppendDanglingRecord(pseudo, counter, w, z, x, y, becomes, dropped)) return false;
    const std::string n = PseudoName(counter);
    // An empty suffix yields "", which removes W's terminal instead of renaming it.
    auto to = [&](const char* suffix) { return *suffix ? n + suffix : std::string(); };
    RewriteAll(nodes, wSlider, to(becomes[0]), wFirst, to(becomes[1]), wSecond, to(becomes[2]));
    // The absorbed neighbours are removed after W's terminals are renamed, and each neighbour's
    // far terminal goes with it.
    for (const std::string& t : dropped) DropElement(nodes, t);
    return true;
}

// ---- Dangling elements at the ends of a one-sided element ----

struct EndSizes {
    // W and B are the parts already in the record's composition, and N is the element being added.
    double wW, hW, wB, hB, wN, hN;  // N: the new neighbour
};
struct StackEndRow {
    bool atDown;        // the neighbour hangs at P∨ (else at P∧)
    const char* glyph;  // of the record: "!" or "$"
    const char* tag;    // of the record
    const char* suffix; // W's terminal in the new composition
    const char* joint;  // the new glyph
    bool newFirst;      // the new neighbour comes before B
    double (*width)(const EndSizes&);
    double (*height)(const EndSizes&);
    const char* newTag;
};
// The "~" widths carry the quarter unit by which their drawing stands in from the left,
// as the same shapes do when they are built at once.
const StackEndRow kStackEndRows[] = {
    {true, "!", "左", "◎", "^", false,
     [](const EndSizes& s) { return MaxOf(s.wB, s.wW + s.wN) + 0.5; },
     [](const EndSizes& s) { return s.hB + MaxOf(s.hN, s.hW) + 0.125; }, "左"},
    {true, "!", "右", "◎", "^", true,
     [](const EndSizes& s) { return MaxOf(s.wN, s.wW + s.wB) + 0.5; },
     [](const EndSizes& s) { return s.hN + MaxOf(s.hB, s.hW) + 0.125; }, "左"},
    {true, "$", "左", "○", "~", false,
     [](const EndSizes& s) { return MaxOf(s.wB, s.wN) + s.wW + 0.25; },
     [](const EndSizes& s) { return s.hB + MaxOf(s.hN, s.hW); }, "左"},
    {false, "!", "左", "●", "~", true,
     [](const EndSizes& s) { return MaxOf(s.wN, s.wB) + s.wW + 0.25; },
     [](const EndSizes& s) { return s.hN + MaxOf(s.hB, s.hW); }, "右"},
    {false, "!", "右", "○", "~", true,
     [](const EndSizes& s) { return MaxOf(s.wN, s.wB) + s.wW + 0.25; },
     [](const EndSizes& s) { return s.hN + MaxOf(s.hB, s.hW); }, "左"},
    {false, "$", "左", "●", "~", false,
     [](const EndSizes& s) { return MaxOf(s.wB, s.wN) + s.wW + 0.25; },
     [](const EndSizes& s) { return s.hB + MaxOf(s.hN, s.hW); }, "右"},
};

}  // namespace

// "!" is checked before "$". A composition with neither is not a one-sided stack.
const char* StackEndGlyph(const PseudoElement& record) {
    return ContainsText(record.composition, "!") ? "!"
           : ContainsText(record.composition, "$") ? "$" : nullptr;
}

// The composition must split on the glyph into exactly two parts, W with its suffix and B. A row
// is picked by the hanging side, the old tag and the old glyph together. For example, "W◎!B" with
// tag "左" and `atDown` becomes "W◎^B^N" with width max(wB, wW + wN) + 0.5.
bool RewriteStackEndRecord(PseudoList& pseudo, int index, const char* glyph,
                           const std::string& neighbour, bool atDown) {
    PseudoElement& p = pseudo[index];
    const std::vector<std::string> parts = SplitText(p.composition, glyph);
    if (parts.size() != 2) return false;
    for (const StackEndRow& row : kStackEndRows) {
        if (row.atDown != atDown || p.tag != row.tag || std::string(glyph) != row.glyph) continue;
        const std::string w = StripTerminalSuffix(parts[0]);
        const std::string& b = parts[1];
        const EndSizes s{Wide(w, pseudo, false), High(w, pseudo, false), Wide(b, pseudo, true),
                         High(b, pseudo, true), Wide(neighbour, pseudo, true),
                         High(neighbour, pseudo, true)};
        p.composition = w + row.suffix + row.joint +
                        (row.newFirst ? neighbour + row.joint + b : b + row.joint + neighbour);
        p.width = static_cast<float>(row.width(s));
        p.height = static_cast<float>(row.height(s));
        p.tag = row.newTag;
        return true;
    }
    return false;
}

namespace {

// A neighbour is absorbed only when exactly one end has a dangling neighbour.
bool AbsorbAtEnd(NodeList& nodes, PseudoList& pseudo, int index) {
    const char* glyph = StackEndGlyph(pseudo[index]);
    if (!glyph) return false;
    const std::string up = pseudo[index].name + "∧", down = pseudo[index].name + "∨";
    const std::string d = DanglingNeighbour(nodes, up);
    const std::string e = DanglingNeighbour(nodes, down);
    if (d.empty() == e.empty()) return false;
    const bool atDown = !e.empty();
    const std::string& neighbour = atDown ? e : d;
    if (!RewriteStackEndRecord(pseudo, index, glyph, neighbour, atDown)) return false;
    // The end where the neighbour hung, and both of the neighbour's terminals, are removed.
    RewriteAll(nodes, atDown ? down : up, "", neighbour, "", OtherTerminal(neighbour), "");
    // When the neighbour hung at "∧", the remaining "∨" end is renamed "∧", so the record again
    // has an "∧" terminal.
    if (!atDown) RewriteAll(nodes, down, up);
    return true;
}

}  // namespace

// The swap goes through placeholder glyphs so that the second replacement does not undo the first.
// For example, "R1○≡R2●" becomes "R1●≡R2○".
std::string MirrorOuterSuffixes(const std::string& text) {
    std::string t = ReplaceText(text, "○", "★");
    t = ReplaceText(t, "●", "☆");
    t = ReplaceText(t, "★", "●");
    return ReplaceText(t, "☆", "○");
}

// Plain names always qualify. Records qualify only when tagged "≡".
bool TandemPart(const std::string& name, const PseudoList& pseudo) {
    // Only a tandem chain joins a chain; a three-terminal element of another pass is left
    // to the passes that know its shape.
    if (!StartsWith(name, "拟组件")) return true;
    const int index = RecordIndex(name, pseudo);
    return index != 0 && pseudo[index].tag == "≡";
}

// A plain first part adds "a○". A plain second part adds "b○" when straight and "b●" when crossed.
// A chain as second part is mirrored when crossed. For example, plain R1 and R2 crossed give
// "R1○≡R2●", 2.5 × 2.25.
void AppendTandemRecord(PseudoList& pseudo, int& counter, const std::string& a,
                        const std::string& b, bool asStraight) {
    const int indexA = RecordIndex(a, pseudo), indexB = RecordIndex(b, pseudo);
    const bool pseudoA = StartsWith(a, "拟组件"), pseudoB = StartsWith(b, "拟组件");
    const std::string partA = pseudoA ? pseudo[indexA].composition : a + "○";
    std::string partB;
    if (pseudoB)
        partB = asStraight ? pseudo[indexB].composition
                           : MirrorOuterSuffixes(pseudo[indexB].composition);
    else
        partB = b + (asStraight ? "○" : "●");
    double width = 0, height = 0;
    // The four rows cover every pair of flags, so exactly one row sets the size.
    for (const TandemRow& row : kTandemRows) {
        if (row.pseudoA != pseudoA || row.pseudoB != pseudoB) continue;
        // A plain part counts as 1 × 1.
        const double wA = pseudoA ? pseudo[indexA].width : 1.0;
        const double wB = pseudoB ? pseudo[indexB].width : 1.0;
        const double hA = pseudoA ? pseudo[indexA].height : 1.0;
        const double hB = pseudoB ? pseudo[indexB].height : 1.0;
        width = row.width(wA, wB);
        height = row.height(hA, hB);
    }
    AppendRecord(pseudo, counter, partA + "≡" + partB, width, height, "≡");
}

namespace text_passes {

// The loop repeats until no pair merges. The name list is rebuilt after each merge, because the
// new chain replaces the first part and removes the second.
int ReduceTandemRheostats(NodeList& nodes, PseudoList& pseudo, int& counter) {
    std::vector<std::string> built;
    bool found = true;
    while (found) {
        found = false;
        List<std::string> names("three-terminal elements");
        ListThreeTerminalElements(nodes, names);
        for (int i = 1; i <= names.Size() && !found; ++i) {
            for (int j = i + 1; j <= names.Size() && !found; ++j) {
                const std::string& a = names[i];
                const std::string& b = names[j];
                if (!TandemPart(a, pseudo) || !TandemPart(b, pseudo)) continue;
                // The sliders must share a node. The ends must then meet either straight (○ with ○
                // and ● with ●) or crossed.
                if (!Together(nodes, a + "◎", b + "◎")) continue;
                const bool straight = Together(nodes, a + "○", b + "○") &&
                                      Together(nodes, a + "●", b + "●");
                const bool crossed = Together(nodes, a + "○", b + "●") &&
                                     Together(nodes, a + "●", b + "○");
                if (!straight && !crossed) continue;
                // Straight whenever the "○" ends meet.
                const bool asStraight = Together(nodes, a + "○", b + "○");
                const std::string sliderA = a + "◎", firstA = a + "○", secondA = a + "●";
                const std::string sliderB = b + "◎", firstB = b + "○", secondB = b + "●";
                AppendTandemRecord(pseudo, counter, a, b, asStraight);
                const std::string n = PseudoName(counter);
                built.push_back(n);
                // The new chain takes the first part's terminals. The second part's terminals are
                // removed, since they already sit in the same nodes.
                RewriteAll(nodes, sliderA, n + "◎", sliderB, "");
                RewriteAll(nodes, firstA, n + "○", firstB, "");
                RewriteAll(nodes, secondA, n + "●", secondB, "");
                found = true;
            }
        }
    }
    // Chains are closed only after all merging. Chains absorbed into later ones are left alone by
    // `CloseChain`.
    for (const std::string& name : built) CloseChain(nodes, pseudo, name);
    return built.empty() ? 0 : 1;
}

// Each absorption restarts with fresh lists of names and elements, because the nodes have changed.
// The result is 1 if anything was absorbed.
int ReduceRheostatParallelSection(NodeList& nodes, PseudoList& pseudo, int& counter) {
    int changed = 0;
    bool again = true;
    while (again) {
        again = false;
        List<std::string> names("three-terminal elements");
        ListThreeTerminalElements(nodes, names);
        if (names.Empty()) break;
        List<std::string> elements("elements");
        ListElements(nodes, elements);
        for (const std::string& w : names) {
            if (AbsorbAcrossSections(nodes, pseudo, counter, w, elements)) {
                changed = 1;
                again = true;
                break;
            }
        }
    }
    return changed;
}

// As above, each attachment renames terminals, so the search restarts from the first
// three-terminal element.
int AttachDanglingToRheostat(NodeList& nodes, PseudoList& pseudo, int& counter) {
    int changed = 0;
    bool again = true;
    while (again) {
        again = false;
        List<std::string> names("three-terminal elements");
        ListThreeTerminalElements(nodes, names);
        for (const std::string& w : names) {
            if (AttachAt(nodes, pseudo, counter, w)) {
                changed = 1;
                again = true;
                break;
            }
        }
    }
    return changed;
}

// Records are scanned from the first one after each change. The counter is not used, because this
// pass only rewrites existing records.
int AbsorbDanglingAtStackEnds(NodeList& nodes, PseudoList& pseudo, int&) {
    int changed = 0;
    bool again = true;
    while (again) {
        again = false;
        for (int k = 1; k <= pseudo.Size(); ++k) {
            if (AbsorbAtEnd(nodes, pseudo, k)) {
                changed = 1;
                again = true;
                break;
            }
        }
    }
    return changed;
}

}  // namespace text_passes
