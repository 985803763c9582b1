// The builder's own passes on the index of the node list: shorted elements, dangling
// groups, tandem chains, elements across a section, elements dangling at a rheostat and at
// a stack's ends. Each takes the same steps in the same order as its pass on the texts
// (text_passes.h) and makes its records with the same functions (builder_records.h); only
// where that one scans and splits every node text, this one looks the terminal up.
#include <algorithm>
#include <unordered_map>

#include "app/model_queries.h"
#include "schematic/builder/builder_records.h"
#include "schematic/builder/rheostat_section_passes.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/schematic_net.h"
#include "schematic/builder/text_passes.h"

using Net = SchematicNet;

namespace {

int NewTerm(Net& net, int counter, const char* suffix) {
    return net.Term(PseudoName(counter) + suffix);
}

// Renames the terminal where a node holds it; an empty new text removes it.
void RenameOrDrop(Net& net, int term, const std::string& to) {
    if (net.NodeOf(term) < 0) return;
    if (to.empty()) net.Remove(term);
    else net.Rename(term, net.Term(to));
}

// Takes a neighbour's terminal and its element's other terminal out of the nodes.
void DropElement(Net& net, const std::string& terminal) {
    const int t = net.Term(terminal);
    net.Drop(t);
    net.Drop(net.Other(t));
}

// The pass on the index when the texts fit one, else the pass on the texts.
template <class Pass>
int OnNet(NodeList& nodes, PseudoList& pseudo, int& counter,
          int (*onTexts)(NodeList&, PseudoList&, int&), Pass pass) {
    NetUse net(nodes, counter);
    if (!net) return onTexts(nodes, pseudo, counter);
    const int result = pass(*net, pseudo, counter);
    net.Store();
    return result;
}

// Tries `build` on the three-terminal elements in their order, and after each element it
// built on again from the first of the new list, until none builds; 1 when any did.
template <class Build>
int EachThreeTerminal(Net& net, Build build) {
    int changed = 0;
    for (bool again = true; again;) {
        again = false;
        const std::vector<int> names = net.ThreeTerminalElements();
        for (int w : names) {
            if (!build(w)) continue;
            changed = 1;
            again = true;
            break;
        }
    }
    return changed;
}

// ---- Shorted elements and dangling groups ----

int Shorted(Net& net, PseudoList& pseudo, int& counter) {
    // Elements with both ends in one node, in the order of their first terminal.
    std::vector<std::pair<uint64_t, int>> found;
    for (int e = 0; e < net.ElementCount(); ++e) {
        if (!net.Present(e) || net.IsSource(e)) continue;
        const int up = net.FindTerm(e, Net::kUp), down = net.FindTerm(e, Net::kDown);
        if (up < 0 || down < 0) continue;
        const int node = net.NodeOf(up);
        if (node >= 0 && node == net.NodeOf(down)) found.emplace_back(net.FirstPlace(e), e);
    }
    std::sort(found.begin(), found.end());
    for (const auto& [place, e] : found) {
        AppendShortedRecord(pseudo, counter, net.Name(e));
        net.Rename(net.FindTerm(e, Net::kUp), NewTerm(net, counter, "∧"));
        net.Remove(net.FindTerm(e, Net::kDown));
    }
    return found.empty() ? 0 : 1;
}

int Group(Net& net, PseudoList& pseudo, int& counter) {
    int changed = 0;
    for (bool again = true; again;) {
        again = false;
        for (int node : net.Nodes()) {
            if (net.Size(node) <= 2) continue;
            std::vector<int> members;
            for (int t : net.Items(node)) {
                if (net.IsSource(net.ElementOf(t)) || net.IsThreeTerminal(t)) continue;
                if (FarEnd(net, t) == 1) members.push_back(t);
            }
            if (members.size() < 2) continue;
            std::vector<std::string> texts;
            for (int t : members) texts.push_back(net.Text(t));
            AppendGroupRecord(pseudo, counter, texts);
            net.Rename(members[0], NewTerm(net, counter, "∧"));
            net.Drop(net.Other(members[0]));
            for (size_t i = 1; i < members.size(); ++i) {
                net.Drop(members[i]);
                net.Drop(net.Other(members[i]));
            }
            changed = 1;
            again = true;
            break;
        }
    }
    return changed;
}

// ---- Tandem chains ----

const int kSliderFirstSecond[3] = {Net::kSlider, Net::kCircle, Net::kDot};

void CloseChain(Net& net, PseudoList& pseudo, const std::string& name) {
    const int index = RecordIndex(name, pseudo);
    if (index == 0) return;
    const int chain = net.Element(name);
    int terms[3];
    int free = 0;
    for (int s = 0; s < 3; ++s) {
        terms[s] = net.TermOf(chain, kSliderFirstSecond[s]);
        const int node = net.NodeOf(terms[s]);
        if (node >= 0 && net.Size(node) == 1) free |= 1 << s;
    }
    const char* becomes[3];
    if (!CloseChainRecord(pseudo[index], free, becomes)) return;
    std::vector<int8_t>& flags = net.RecordFlags();
    if (index < static_cast<int>(flags.size())) flags[static_cast<size_t>(index)] = StackEndGlyph(pseudo[index]) ? 1 : 0;
    for (int s = 0; s < 3; ++s) {
        // Every row gives a terminal that is not free a new suffix.
        if (free & (1 << s)) net.Remove(terms[s]);
        else RenameOrDrop(net, terms[s], *becomes[s] ? name + becomes[s] : std::string());
    }
}

bool Together(Net& net, int a, int b) {
    const int node = net.NodeOf(a);
    return node >= 0 && node == net.NodeOf(b);
}

int Tandem(Net& net, PseudoList& pseudo, int& counter) {
    std::vector<std::string> built;
    for (;;) {
        const std::vector<int> names = net.ThreeTerminalElements();
        // Only elements whose sliders share a node can be in tandem.
        std::unordered_map<int, std::vector<int>> bySlider;
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const int slider = net.NodeOf(net.TermOf(names[static_cast<size_t>(i)], Net::kSlider));
            if (slider >= 0) bySlider[slider].push_back(i);
        }
        int foundA = -1, foundB = -1;
        bool asStraight = false;
        for (int i = 0; i < static_cast<int>(names.size()) && foundA < 0; ++i) {
            const int a = names[static_cast<size_t>(i)];
            const int slider = net.NodeOf(net.TermOf(a, Net::kSlider));
            if (slider < 0 || !TandemPart(net.Name(a), pseudo)) continue;
            for (int j : bySlider[slider]) {
                if (j <= i) continue;
                const int b = names[static_cast<size_t>(j)];
                if (!TandemPart(net.Name(b), pseudo)) continue;
                const int aFirst = net.TermOf(a, Net::kCircle), aSecond = net.TermOf(a, Net::kDot);
                const int bFirst = net.TermOf(b, Net::kCircle), bSecond = net.TermOf(b, Net::kDot);
                const bool straight = Together(net, aFirst, bFirst) && Together(net, aSecond, bSecond);
                const bool crossed = Together(net, aFirst, bSecond) && Together(net, aSecond, bFirst);
                if (!straight && !crossed) continue;
                foundA = a;
                foundB = b;
                asStraight = Together(net, aFirst, bFirst);
                break;
            }
        }
        if (foundA < 0) break;
        AppendTandemRecord(pseudo, counter, net.Name(foundA), net.Name(foundB), asStraight);
        const std::string n = PseudoName(counter);
        built.push_back(n);
        for (int s = 0; s < 3; ++s) {
            const int suffix = kSliderFirstSecond[s];
            RenameOrDrop(net, net.TermOf(foundA, suffix), n + Net::kSuffixText[suffix]);
            net.Drop(net.TermOf(foundB, suffix));
        }
    }
    for (const std::string& name : built) CloseChain(net, pseudo, name);
    return built.empty() ? 0 : 1;
}

// ---- Elements across a section ----

bool AcrossSections(Net& net, PseudoList& pseudo, int& counter, int w) {
    const int wFirst = net.TermOf(w, Net::kCircle), wSlider = net.TermOf(w, Net::kSlider);
    const int wSecond = net.TermOf(w, Net::kDot);
    // Only an element with a terminal beside W can lie across a section; they are taken in
    // the order of ListElements.
    std::vector<std::pair<uint64_t, int>> candidates;
    for (int t : {wFirst, wSlider, wSecond}) {
        const int node = net.NodeOf(t);
        if (node < 0) continue;
        for (int item : net.Items(node)) {
            const int x = net.ElementOf(item);
            if (x == w || net.IsSource(x)) continue;
            candidates.emplace_back(net.FirstPlace(x), x);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::string whole, first, second;
    for (const auto& [place, x] : candidates) {
        const int up = net.TermOf(x, Net::kUp), down = net.TermOf(x, Net::kDown);
        const bool firstUp = Together(net, wFirst, up), firstDown = Together(net, wFirst, down);
        const bool secondUp = Together(net, wSecond, up), secondDown = Together(net, wSecond, down);
        const bool sliderUp = Together(net, wSlider, up), sliderDown = Together(net, wSlider, down);
        if (firstUp && secondDown) whole = net.Text(up);
        else if (firstDown && secondUp) whole = net.Text(down);
        else if (firstUp && sliderDown) first = net.Text(up);
        else if (firstDown && sliderUp) first = net.Text(down);
        else if (secondUp && sliderDown) second = net.Text(down);
        else if (secondDown && sliderUp) second = net.Text(up);
    }
    if (!AppendSectionRecord(pseudo, counter, net.Name(w), whole, first, second)) return false;
    RenameOrDrop(net, wFirst, PseudoName(counter) + "○");
    RenameOrDrop(net, wSecond, PseudoName(counter) + "●");
    RenameOrDrop(net, wSlider, PseudoName(counter) + "◎");
    for (const std::string* slot : {&whole, &first, &second})
        if (!slot->empty()) DropElement(net, *slot);
    return true;
}

int Section(Net& net, PseudoList& pseudo, int& counter) {
    return EachThreeTerminal(net, [&](int w) { return AcrossSections(net, pseudo, counter, w); });
}

// ---- Dangling elements at a rheostat ----

// The element hanging alone at the terminal with its other end free, -1 for none;
// `sourceByName` tells whether a terminal of the pseudo source is known by its element
// (any suffix) or only by its "∧" and "∨" terminals.
int DanglingNeighbour(Net& net, int term, bool sourceByName) {
    const int node = net.NodeOf(term);
    if (node < 0 || net.Size(node) != 2) return -1;
    for (int item : net.Items(node)) {
        if (item == term) continue;
        if (net.IsSource(net.ElementOf(item)) &&
            (sourceByName || net.SuffixOf(item) == Net::kUp || net.SuffixOf(item) == Net::kDown))
            return -1;
        if (FarEnd(net, item) == 1) return item;
    }
    return -1;
}

bool AttachAt(Net& net, PseudoList& pseudo, int& counter, int w) {
    std::string found[3];  // at "◎", "○", "●"
    for (int s = 0; s < 3; ++s) {
        const int n = DanglingNeighbour(net, net.TermOf(w, kSliderFirstSecond[s]), false);
        if (n >= 0) found[s] = net.Text(n);
    }
    const char* becomes[3];
    std::vector<std::string> dropped;
    if (!AppendDanglingRecord(pseudo, counter, net.Name(w), found[0], found[1], found[2], becomes,
                              dropped))
        return false;
    for (int s = 0; s < 3; ++s)
        RenameOrDrop(net, net.TermOf(w, kSliderFirstSecond[s]),
                     *becomes[s] ? PseudoName(counter) + becomes[s] : std::string());
    for (const std::string& t : dropped) DropElement(net, t);
    return true;
}

int Attach(Net& net, PseudoList& pseudo, int& counter) {
    return EachThreeTerminal(net, [&](int w) { return AttachAt(net, pseudo, counter, w); });
}

// ---- Dangling elements at the ends of a one-sided element ----

bool AbsorbAt(Net& net, PseudoList& pseudo, int index) {
    const char* glyph = StackEndGlyph(pseudo[index]);
    if (!glyph) return false;
    const int up = net.Term(pseudo[index].name + "∧"), down = net.Term(pseudo[index].name + "∨");
    const int d = DanglingNeighbour(net, up, true), e = DanglingNeighbour(net, down, true);
    if ((d < 0) == (e < 0)) return false;
    const bool atDown = e >= 0;
    const int neighbour = atDown ? e : d;
    if (!RewriteStackEndRecord(pseudo, index, glyph, net.Text(neighbour), atDown)) return false;
    net.RecordFlags()[static_cast<size_t>(index)] = StackEndGlyph(pseudo[index]) ? 1 : 0;
    net.Drop(atDown ? down : up);
    net.Drop(neighbour);
    net.Drop(net.Other(neighbour));
    if (!atDown && net.NodeOf(down) >= 0) net.Rename(down, up);
    return true;
}

int Absorb(Net& net, PseudoList& pseudo, int&) {
    std::vector<int8_t>& flags = net.RecordFlags();
    int changed = 0;
    for (bool again = true; again;) {
        again = false;
        // Records with "!" or "$", known from when they were appended or last rewritten.
        if (flags.empty()) flags.push_back(0);
        while (static_cast<int>(flags.size()) <= pseudo.Size())
            flags.push_back(StackEndGlyph(pseudo[static_cast<int>(flags.size())]) ? 1 : 0);
        for (int k = 1; k <= pseudo.Size(); ++k) {
            if (!flags[static_cast<size_t>(k)] || !AbsorbAt(net, pseudo, k)) continue;
            changed = 1;
            again = true;
            break;
        }
    }
    return changed;
}

}  // namespace

int ReduceShortedElements(NodeList& nodes, PseudoList& pseudo, int& counter) {
    return OnNet(nodes, pseudo, counter, text_passes::ReduceShortedElements, Shorted);
}

int GroupDanglingBranches(NodeList& nodes, PseudoList& pseudo, int& counter) {
    return OnNet(nodes, pseudo, counter, text_passes::GroupDanglingBranches, Group);
}

int ReduceTandemRheostats(NodeList& nodes, PseudoList& pseudo, int& counter) {
    return OnNet(nodes, pseudo, counter, text_passes::ReduceTandemRheostats, Tandem);
}

int ReduceRheostatParallelSection(NodeList& nodes, PseudoList& pseudo, int& counter) {
    return OnNet(nodes, pseudo, counter, text_passes::ReduceRheostatParallelSection, Section);
}

int AttachDanglingToRheostat(NodeList& nodes, PseudoList& pseudo, int& counter) {
    return OnNet(nodes, pseudo, counter, text_passes::AttachDanglingToRheostat, Attach);
}

int AbsorbDanglingAtStackEnds(NodeList& nodes, PseudoList& pseudo, int& counter) {
    return OnNet(nodes, pseudo, counter, text_passes::AbsorbDanglingAtStackEnds, Absorb);
}
