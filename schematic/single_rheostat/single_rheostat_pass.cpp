// The pass around one three-terminal element: sweeps over the three-terminal elements,
// gathers each one's single neighbours, and tries every node against the pattern table in
// its order. The first pattern found is rewritten, and the sweep starts again. The pass
// runs on the index of the node list; the pass on the texts is the reference it is held
// to and serves the node lists the index cannot hold.
#include <algorithm>
#include <cstdlib>

#include "app/model_queries.h"
#include "platform/text.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/schematic_net.h"
#include "schematic/builder/text_passes.h"
#include "schematic/schematic_services.h"
#include "schematic/single_rheostat/neighbour_patterns.h"

namespace {

constexpr NeighbourPattern kPatterns[] = {
#include "schematic/single_rheostat/neighbour_pattern_table.inc"
};

const char* const kPseudoSource = "拟电源1";

// The values of the symbols for one element and one node under test.
struct Scope {
    std::string W, O, P, Q, R, S;
    std::string up, down;  // N∧ and N∨ once the counter is raised
    const PseudoList* pseudo = nullptr;
};

std::string Value(const Scope& s, const std::string& symbol) {
    if (symbol == "W") return s.W;
    if (symbol == "W○" || symbol == "W◎" || symbol == "W●") return s.W + symbol.substr(1);
    if (symbol == "O") return s.O;
    if (symbol == "P") return s.P;
    if (symbol == "Q") return s.Q;
    if (symbol == "R") return s.R;
    if (symbol == "S") return s.S;
    if (symbol == "N∧") return s.up;
    if (symbol == "N∨") return s.down;
    if (StartsWith(symbol, "far(") && EndsWith(symbol, ")"))
        return OtherTerminal(Value(s, symbol.substr(4, symbol.size() - 5)));
    // A symbol the table does not define is a fault of the table, never of the circuit.
    std::abort();
}

// Size formulas: terms joined by " + ", a term being a number, w(x), h(x) or max(a, b).
// Sums are formed left to right in double precision; w, h and max are 32-bit floats.
struct SizeReader {
    const Scope& scope;
    const std::string& text;
    size_t at = 0;

    void Skip() {
        while (at < text.size() && text[at] == ' ') ++at;
    }
    bool Take(const char* literal) {
        Skip();
        const std::string l(literal);
        if (text.compare(at, l.size(), l) != 0) return false;
        at += l.size();
        return true;
    }
    std::string Operand() {
        Skip();
        size_t start = at;
        while (at < text.size() && text[at] != ')') ++at;
        return text.substr(start, at - start);
    }
    float Size(char kind, const std::string& symbol) {
        // W is named by itself; every other symbol is a terminal of its element.
        const std::string name = symbol == "W" ? scope.W : StripTerminalSuffix(Value(scope, symbol));
        return kind == 'w' ? PseudoElementWidth(name, *scope.pseudo)
                           : PseudoElementHeight(name, *scope.pseudo);
    }
    double Term() {
        if (Take("max(")) {
            const float a = static_cast<float>(Term());
            if (!Take(",")) std::abort();
            const float b = static_cast<float>(Term());
            if (!Take(")")) std::abort();
            return MaxFloat(a, b);
        }
        for (const char* kind : {"w(", "h("}) {
            if (!Take(kind)) continue;
            const float v = Size(kind[0], Operand());
            if (!Take(")")) std::abort();
            return v;
        }
        Skip();
        size_t start = at;
        while (at < text.size() && (text[at] == '.' || (text[at] >= '0' && text[at] <= '9'))) ++at;
        if (at == start) std::abort();
        return std::strtod(text.substr(start, at - start).c_str(), nullptr);
    }
    double Sum() {
        double sum = Term();
        while (Take("+")) sum += Term();
        return sum;
    }
};

float Evaluate(const Scope& s, const char* formula) {
    const std::string text(formula);
    SizeReader reader{s, text};
    return static_cast<float>(reader.Sum());
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (const std::string& w : SplitText(text, " "))
        if (!w.empty()) words.push_back(w);
    return words;
}

bool IsSymbol(const std::string& word) {
    static const char* const kSymbols[] = {"W", "W○", "W◎", "W●", "O", "P", "Q", "R", "S", "N∧", "N∨"};
    for (const char* s : kSymbols)
        if (word == s) return true;
    return StartsWith(word, "far(");
}

std::string Composition(const Scope& s, const char* tokens) {
    std::string text;
    for (const std::string& word : Words(tokens)) text += IsSymbol(word) ? Value(s, word) : word;
    return text;
}

bool LiesIn(const std::string& node, const std::string& text) {
    return !text.empty() && FindText(node, text) > 0;
}

bool Meet(const NodeList& nodes, const std::string& x, const std::string& y) {
    for (const std::string& node : nodes)
        if (LiesIn(node, x) && LiesIn(node, y)) return true;
    return false;
}

bool AcceptsBranch(const std::string& item) {
    return !item.empty() && StripTerminalSuffix(item) != kPseudoSource && !IsThreeTerminalText(item);
}

// The branches of a fork node of three items: the first item equal to the anchor is taken
// out and the other two, in node order, are R and S.
bool TakeBranches(std::vector<std::string> items, const std::string& anchor, Scope& s) {
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k] == anchor) {
            items.erase(items.begin() + static_cast<long>(k));
            break;
        }
    if (!AcceptsBranch(items[0]) || !AcceptsBranch(items[1])) return false;
    s.R = items[0];
    s.S = items[1];
    return true;
}

// The fork rule: the anchor lies in a node of exactly three items.
bool FindFork(const std::string& node, const std::string& anchor, Scope& s) {
    if (!LiesIn(node, anchor)) return false;
    std::vector<std::string> items = SplitText(node, "|");
    return items.size() == 3 && TakeBranches(std::move(items), anchor, s);
}

// The element alone with `t` in a node of two terminals, the last such node winning.
void GatherNeighbours(const NodeList& nodes, Scope& s) {
    s.O.clear();
    s.P.clear();
    s.Q.clear();
    for (const std::string& node : nodes) {
        for (auto [t, neighbour] : {std::pair{s.W + "◎", &s.O}, std::pair{s.W + "○", &s.P},
                                    std::pair{s.W + "●", &s.Q}}) {
            if (!LiesIn(node, t)) continue;
            const std::vector<std::string> items = SplitText(node, "|");
            if (items.size() != 2) continue;
            const std::string other = OtherTerminalOfPair(t, items);
            if (StripTerminalSuffix(other) == kPseudoSource || IsThreeTerminalText(other)) continue;
            *neighbour = other;
        }
    }
}

bool Holds(const NodeList& nodes, const std::string& node, const NeighbourPattern& row,
           const Scope& s) {
    for (const std::string& needed : Words(row.needs))
        if (Value(s, needed).empty()) return false;
    if (row.inNode[0]) {
        for (const std::string& x : Words(row.inNode))
            if (!LiesIn(node, Value(s, x))) return false;
        return true;
    }
    for (const std::string& pair : SplitText(row.meets, ",")) {
        const std::vector<std::string> xy = Words(pair);
        if (xy.size() != 2 || !Meet(nodes, Value(s, xy[0]), Value(s, xy[1]))) return false;
    }
    return true;
}

// Appends the row's record for the element under test and gives the node rewrite calls
// (three pairs of old and new text each), every text worked out before the first node
// changes.
std::vector<std::vector<std::string>> FireRecord(PseudoList& pseudo, int& counter,
                                                 const NeighbourPattern& row, Scope& s) {
    ++counter;
    const std::string name = "拟组件" + ValueToText(counter);
    s.up = name + "∧";
    s.down = name + "∨";
    PseudoElement record;
    record.name = name;
    record.composition = Composition(s, row.composition);
    record.width = Evaluate(s, row.width);
    record.height = Evaluate(s, row.height);
    record.tag = row.tag;
    record.resistance = 0.0;

    std::vector<std::vector<std::string>> calls;
    for (const std::string& call : SplitText(row.rewrite, ";")) {
        std::vector<std::string> args;
        for (const std::string& pair : Words(call)) {
            const std::vector<std::string> tr = SplitText(pair, ">");
            args.push_back(Value(s, tr[0]));
            args.push_back(tr[1] == "-" ? std::string() : Value(s, tr[1]));
        }
        args.resize(6);
        calls.push_back(std::move(args));
    }
    pseudo.Append(record);
    return calls;
}

void Fire(NodeList& nodes, PseudoList& pseudo, int& counter, const NeighbourPattern& row,
          Scope& s) {
    const std::vector<std::vector<std::string>> calls = FireRecord(pseudo, counter, row, s);
    for (std::string& node : nodes)
        for (const std::vector<std::string>& a : calls)
            node = RewriteNodeText(node, a[0], a[1], a[2], a[3], a[4], a[5]);
}

// The first row that holds at one node, or nullptr: `findFork(anchor)` looks for the fork
// at the node, `holds(row)` tests the row's other conditions there.
template <class FindForkAt, class HoldsAt>
const NeighbourPattern* FirstRowAt(Scope& s, FindForkAt findFork, HoldsAt holds) {
    std::string anchorTried;
    bool forkFound = false;
    for (const NeighbourPattern& row : kPatterns) {
        if (row.anchor[0]) {
            // The rows of one fork block stand together; R and S are found once per block.
            if (anchorTried != row.anchor) {
                anchorTried = row.anchor;
                const std::string symbol(row.anchor);
                // Beyond a neighbour that does not exist there is no fork.
                const bool beyond = StartsWith(symbol, "far(");
                forkFound = !(beyond && Value(s, symbol.substr(4, symbol.size() - 5)).empty()) &&
                            findFork(Value(s, symbol));
            }
            if (!forkFound) continue;
        }
        if (holds(row)) return &row;
    }
    return nullptr;
}

// Tries every row at one node; true when one fired.
bool TryNode(NodeList& nodes, PseudoList& pseudo, int& counter, int j, Scope& s,
             const PatternObserver& onRewrite) {
    const std::string node = nodes[j];
    const NeighbourPattern* row = FirstRowAt(
        s, [&](const std::string& anchor) { return FindFork(node, anchor, s); },
        [&](const NeighbourPattern& r) { return Holds(nodes, node, r, s); });
    if (!row) return false;
    Fire(nodes, pseudo, counter, *row, s);
    if (onRewrite) onRewrite(row->caseNumber, nodes, pseudo);
    return true;
}

// ---- The same steps on the index ----

bool LiesIn(SchematicNet& net, int node, const std::string& text) {
    return !text.empty() && net.NodeOf(net.Term(text)) == node;
}

bool Meet(SchematicNet& net, const std::string& x, const std::string& y) {
    if (x.empty() || y.empty()) return false;
    const int node = net.NodeOf(net.Term(x));
    return node >= 0 && node == net.NodeOf(net.Term(y));
}

bool FindFork(SchematicNet& net, int node, const std::string& anchor, Scope& s) {
    return LiesIn(net, node, anchor) && net.Size(node) == 3 && TakeBranches(net.ItemTexts(node), anchor, s);
}

void GatherNeighbours(SchematicNet& net, Scope& s) {
    s.O.clear();
    s.P.clear();
    s.Q.clear();
    for (auto [t, neighbour] : {std::pair{s.W + "◎", &s.O}, std::pair{s.W + "○", &s.P},
                                std::pair{s.W + "●", &s.Q}}) {
        const int node = net.NodeOf(net.Term(t));
        if (node < 0 || net.Size(node) != 2) continue;
        const std::string other = OtherTerminalOfPair(t, net.ItemTexts(node));
        if (StripTerminalSuffix(other) == kPseudoSource || IsThreeTerminalText(other)) continue;
        *neighbour = other;
    }
}

// A row's conditions split into their symbols once.
struct RowSymbols {
    std::vector<std::string> needs, inNode;
    std::vector<std::vector<std::string>> meets;
};

const RowSymbols& SymbolsOf(const NeighbourPattern& row) {
    static const std::vector<RowSymbols> all = [] {
        std::vector<RowSymbols> rows;
        for (const NeighbourPattern& r : kPatterns) {
            RowSymbols symbols{Words(r.needs), Words(r.inNode), {}};
            for (const std::string& pair : SplitText(r.meets, ",")) symbols.meets.push_back(Words(pair));
            rows.push_back(std::move(symbols));
        }
        return rows;
    }();
    return all[static_cast<size_t>(&row - kPatterns)];
}

bool Holds(SchematicNet& net, int node, const NeighbourPattern& row, const Scope& s) {
    const RowSymbols& symbols = SymbolsOf(row);
    for (const std::string& needed : symbols.needs)
        if (Value(s, needed).empty()) return false;
    if (row.inNode[0]) {
        for (const std::string& x : symbols.inNode)
            if (!LiesIn(net, node, Value(s, x))) return false;
        return true;
    }
    for (const std::vector<std::string>& xy : symbols.meets)
        if (xy.size() != 2 || !Meet(net, Value(s, xy[0]), Value(s, xy[1]))) return false;
    return true;
}

// The rewrite calls in order; within a call each old terminal is looked up before any of
// them changes, as RewriteNodeText rewrites every item at most once.
void Apply(SchematicNet& net, const std::vector<std::vector<std::string>>& calls) {
    for (const std::vector<std::string>& a : calls) {
        std::vector<std::pair<int, const std::string*>> changes;
        for (int k = 0; k < 6; k += 2) {
            if (a[static_cast<size_t>(k)].empty()) continue;
            const int t = net.Term(a[static_cast<size_t>(k)]);
            if (net.NodeOf(t) >= 0) changes.emplace_back(t, &a[static_cast<size_t>(k + 1)]);
        }
        for (const auto& [t, to] : changes) {
            if (net.NodeOf(t) < 0) continue;
            if (to->empty()) net.Remove(t);
            else net.Rename(t, net.Term(*to));
        }
    }
}

bool TryNode(SchematicNet& net, NodeList& nodes, PseudoList& pseudo, int& counter, int node,
             Scope& s, const PatternObserver& onRewrite) {
    const NeighbourPattern* row = FirstRowAt(
        s, [&](const std::string& anchor) { return FindFork(net, node, anchor, s); },
        [&](const NeighbourPattern& r) { return Holds(net, node, r, s); });
    if (!row) return false;
    net.CloseReading();
    Apply(net, FireRecord(pseudo, counter, *row, s));
    if (onRewrite) {
        net.Store(nodes);
        onRewrite(row->caseNumber, nodes, pseudo);
    }
    return true;
}

// The texts whose node a row needs to be the node under test: the fork anchors and the
// first text of a direct row. No other node can hold a row.
const std::vector<std::string>& NodeSymbols() {
    static const std::vector<std::string> symbols = [] {
        std::vector<std::string> all;
        for (const NeighbourPattern& row : kPatterns) {
            const std::vector<std::string> words = Words(row.inNode);
            // A direct row that needs nothing in its node would hold at any node.
            if (!row.anchor[0] && words.empty()) std::abort();
            const std::string symbol = row.anchor[0] ? std::string(row.anchor) : words.front();
            if (std::find(all.begin(), all.end(), symbol) == all.end()) all.push_back(symbol);
        }
        return all;
    }();
    return symbols;
}

int NeighbourPatternsOnNet(SchematicNet& net, NodeList& nodes, PseudoList& pseudo, int& counter,
                           const PatternObserver& onRewrite) {
    int result = 0;
    std::vector<SchematicNet::Kept>& kept = net.KeptByElement();
    for (size_t bound = 1 + static_cast<size_t>(net.TotalItems()); bound > 0; --bound) {
        const std::vector<int> elements = net.ThreeTerminalElements();
        bool fired = false;
        for (int w : elements) {
            if (kept.size() <= static_cast<size_t>(w)) kept.resize(static_cast<size_t>(net.ElementCount()));
            SchematicNet::Kept& k = kept[static_cast<size_t>(w)];
            // An element that matched nothing is tried again only when what it read changed.
            if (k.valid && net.Unchanged(k.reads, k.stamp)) continue;
            Scope s;
            s.W = net.Name(w);
            s.pseudo = &pseudo;
            const uint32_t stamp = net.Clock();
            net.OpenReading(&k.reads);
            GatherNeighbours(net, s);
            std::vector<int> candidates;
            for (const std::string& symbol : NodeSymbols()) {
                const std::string v = Value(s, symbol);
                if (v.empty()) continue;
                const int node = net.NodeOf(net.Term(v));
                if (node >= 0) candidates.push_back(node);
            }
            std::sort(candidates.begin(), candidates.end());
            candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
            for (int node : candidates)
                if ((fired = TryNode(net, nodes, pseudo, counter, node, s, onRewrite))) break;
            net.CloseReading();
            k.valid = !fired;
            k.stamp = stamp;
            if (fired) break;
        }
        if (!fired) return result;
        result = 1;
    }
    return result;
}

}  // namespace

const NeighbourPattern* NeighbourPatterns(int* count) {
    *count = static_cast<int>(std::size(kPatterns));
    return kPatterns;
}

void NeighbourRowSize(const NeighbourPattern& row, const PseudoList& pseudo, const std::string& w,
                      const std::string (&neighbours)[5], float* width, float* height) {
    Scope s;
    s.W = w;
    s.O = neighbours[0];
    s.P = neighbours[1];
    s.Q = neighbours[2];
    s.R = neighbours[3];
    s.S = neighbours[4];
    s.pseudo = &pseudo;
    *width = Evaluate(s, row.width);
    *height = Evaluate(s, row.height);
}

namespace text_passes {

int ReduceNeighbourPatterns(NodeList& nodes, PseudoList& pseudo, int& counter,
                            const PatternObserver& onRewrite) {
    int result = 0;
    // Every rewrite takes away more terminals than it adds, so the sweeps end; the bound
    // only keeps a malformed node list from holding the window for ever.
    size_t bound = 1;
    for (const std::string& node : nodes) bound += SplitText(node, "|").size();
    for (; bound > 0; --bound) {
        List<std::string> elements("three-terminal elements");
        ListThreeTerminalElements(nodes, elements);
        bool fired = false;
        for (const std::string& w : elements) {
            Scope s;
            s.W = w;
            s.pseudo = &pseudo;
            GatherNeighbours(nodes, s);
            for (int j = 1; j <= nodes.Size() && !fired; ++j)
                fired = TryNode(nodes, pseudo, counter, j, s, onRewrite);
            if (fired) break;
        }
        if (!fired) return result;
        result = 1;
    }
    return result;
}

}  // namespace text_passes

int ReduceNeighbourPatterns(NodeList& nodes, PseudoList& pseudo, int& counter,
                            const PatternObserver& onRewrite) {
    NetUse net(nodes, counter);
    if (!net) return text_passes::ReduceNeighbourPatterns(nodes, pseudo, counter, onRewrite);
    const int result = NeighbourPatternsOnNet(*net, nodes, pseudo, counter, onRewrite);
    net.Store();
    return result;
}

int ReduceRheostatNeighbourPatterns(NodeList& nodes, PseudoList& pseudo, int& counter) {
    return ReduceNeighbourPatterns(nodes, pseudo, counter, {});
}
