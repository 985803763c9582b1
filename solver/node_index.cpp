// The index of terminals and nodes (see node_index.h): numbering, lookups, loading and
// storing the list, and the rewrites the passes make. The passes themselves, the pseudo
// elements they make, the kept attempts and the potentials are in the node_index_*.cpp
// files beside this one.
#include "solver/node_index.h"

#include <algorithm>
#include <cassert>
#include <climits>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/node_index_internal.h"
#include "solver/solver.h"

namespace node_index {
int PseudoNumber(const std::string& name) {
    static const std::string prefix = "拟组件";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits[0] == '0' || digits.size() > 9) return digits[0] != '0' ? INT_MAX : 0;
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    return std::stoi(digits);
}

bool PlainName(const std::string& name) {
    if (name.empty()) return false;
    const std::string plus = kPlus, minus = kMinus;
    for (size_t i = 0; i < name.size(); i += CharLength(name, i)) {
        const char c = name[i];
        if (c == '-' || c == '|' || c == '#') return false;
        if (name.compare(i, plus.size(), plus) == 0 || name.compare(i, minus.size(), minus) == 0)
            return false;
    }
    return true;
}
}  // namespace node_index

using node_index::PseudoNumber;

namespace {
// What OtherTerminal names for a terminal without "∧" or "∨".
const std::string& StrayOther() {
    static const std::string other = OtherTerminal("");
    return other;
}
}  // namespace

// ---- The index ------------------------------------------------------------------------

int NodeIndex::Intern(std::string_view text) {
    auto found = termIds_.find(text);
    if (found != termIds_.end()) return found->second;
    const int id = static_cast<int>(terms_.size());
    Term t;
    t.text = std::string(text);
    // StripTerminalSuffix
    t.element = ElementId(text.size() <= 2 ? std::string_view() : text.substr(0, text.size() - 2));
    termIds_.emplace(t.text, id);
    if (t.text == StrayOther()) strayOther_ = id;
    terms_.push_back(std::move(t));
    elements_[static_cast<size_t>(terms_.back().element)].terms.push_back(id);
    return id;
}

int NodeIndex::ElementId(std::string_view name) {
    auto found = elementIds_.find(name);
    if (found != elementIds_.end()) return found->second;
    const int id = static_cast<int>(elements_.size());
    Element e;
    e.name = std::string(name);
    elementIds_.emplace(e.name, id);
    elements_.push_back(std::move(e));
    return id;
}

int NodeIndex::Side(int t) {
    Term& term = terms_[static_cast<size_t>(t)];
    if (term.side < 0) term.side = EndsWith(term.text, kPlus) ? 1 : EndsWith(term.text, kMinus) ? 2 : 0;
    return term.side;
}

// OtherTerminal as a number. Every terminal of an element is its name and two bytes, so
// the other one, when it is known, is among the element's terminals.
int NodeIndex::Other(int t) {
    if (terms_[static_cast<size_t>(t)].other != -2) return terms_[static_cast<size_t>(t)].other;
    int o = -1;
    const int side = Side(t);
    if (side) {
        const Term& term = terms_[static_cast<size_t>(t)];
        const char* want = side == 1 ? kMinus : kPlus;
        for (int u : elements_[static_cast<size_t>(term.element)].terms) {
            const std::string& text = terms_[static_cast<size_t>(u)].text;
            if (text.size() == term.text.size() && text.compare(text.size() - 2, 2, want) == 0) {
                o = u;
                break;
            }
        }
    }
    if (o < 0) o = Intern(OtherTerminal(terms_[static_cast<size_t>(t)].text));
    terms_[static_cast<size_t>(t)].other = o;
    return o;
}

// The element's name with "∧" and with "∨" among the terminals of that name, found again
// only when the element has gained terminals.
void NodeIndex::EndTerminals(int element, int& plus, int& minus) {
    Element& e = elements_[static_cast<size_t>(element)];
    if (e.endsCounted != e.terms.size()) {
        e.plus = e.minus = -1;
        for (int t : e.terms) {
            const std::string& text = terms_[static_cast<size_t>(t)].text;
            if (text.size() != e.name.size() + 2) continue;
            if (text.compare(e.name.size(), 2, kPlus, 2) == 0) e.plus = t;
            else if (text.compare(e.name.size(), 2, kMinus, 2) == 0) e.minus = t;
        }
        e.endsCounted = e.terms.size();
    }
    plus = e.plus, minus = e.minus;
}

bool NodeIndex::Glyph(int t) {
    Term& term = terms_[static_cast<size_t>(t)];
    if (term.glyph < 0) term.glyph = HasThreeTerminalGlyph(term.text) ? 1 : 0;
    return term.glyph == 1;
}

bool NodeIndex::NodeHasGlyph(int n) {
    for (int t : NodeTerms(n))
        if (Glyph(t)) return true;
    return false;
}

void NodeIndex::UseModeCache(int mode, int ammeterFlag) {
    if (mode == cacheMode_ && ammeterFlag == cacheFlag_) return;
    cacheMode_ = mode, cacheFlag_ = ammeterFlag;
    for (Element& e : elements_) e.eligible = e.ammeter = -1;
    for (Term& t : terms_) t.lone = -1;
    for (Node& n : nodes_) {
        n.noSeed = n.noPartner = n.noShorted = false;
        n.partners.clear();
    }
    AllToWork();
}

void NodeIndex::AllToWork() {
    for (WorkSet* work : {&seedWork_, &partnerWork_, &shortWork_}) {
        work->clear();
        for (size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].alive) work->insert(static_cast<int>(i));
    }
}

bool NodeIndex::Eligible(int t, int mode, int ammeterFlag) {
    Element& e = elements_[static_cast<size_t>(terms_[static_cast<size_t>(t)].element)];
    if (e.eligible < 0) e.eligible = IsEligibleElement(e.name, mode, ammeterFlag) ? 1 : 0;
    return e.eligible == 1;
}

bool NodeIndex::Ammeter(int element, int ammeterFlag) {
    Element& e = elements_[static_cast<size_t>(element)];
    if (e.ammeter < 0) e.ammeter = IsIdealAmmeterElement(e.name, ammeterFlag) ? 1 : 0;
    return e.ammeter == 1;
}

NodeIndex::Node& NodeIndex::NewNode() {
    if (spareNodes_.empty()) {
        nodes_.emplace_back();
    } else {
        nodes_.push_back(std::move(spareNodes_.back()));
        spareNodes_.pop_back();
        Node& reused = nodes_.back();
        reused.terms.clear();
        reused.holes = 0;
        reused.partners.clear();
        reused.dirty = false;
        reused.alive = true;
        reused.noSeed = reused.noPartner = reused.noShorted = false;
    }
    return nodes_.back();
}

bool NodeIndex::Load(const NodeList& nodes, int counter, unsigned generation) {
    size_t bytes = 0;
    for (const std::string& text : nodes) bytes += text.size();
    // Terminal and element numbers stay from load to load (a circuit solved again and again
    // names the same terminals, and what a number knows depends on its text alone); what
    // depends on the list, the pseudo elements or the components is cleared. Tables grown
    // far beyond the list start afresh.
    if (terms_.size() > bytes + 4096) {
        terms_.clear();
        elements_.clear();
        termIds_.clear();
        elementIds_.clear();
        strayOther_ = -1;
        loadedGeneration_ = 0;
        pseudoSlots_.clear();
    }
    for (Term& t : terms_) t.node = -1;
    for (Element& e : elements_) e.hasResistance = false, e.lamp = -1;
    for (Node& n : nodes_) spareNodes_.push_back(std::move(n));
    nodes_.clear();
    cacheMode_ = cacheFlag_ = -1;
    slotBase_ = counter;
    slotsMade_ = 0;
    emptyAtLoad_ = false;
    keptShortless_.clear();
    nodes_.reserve(static_cast<size_t>(nodes.Size()));
    // A list that held no pseudo element numbered above the counter holds none above a
    // higher one (a solve repeated after a lamp burnt out).
    if (generation != 0 && generation == loadedGeneration_ && counter >= loadedCounter_ &&
        loadedTerms_.size() == static_cast<size_t>(nodes.Size())) {
        for (size_t k = 0; k < loadedTerms_.size(); ++k) {
            Node& node = NewNode();
            node.text = nodes.items[k];
            node.terms = loadedTerms_[k];
            for (size_t p = 0; p < node.terms.size(); ++p) {
                Term& term = terms_[static_cast<size_t>(node.terms[p])];
                term.node = static_cast<int>(k);
                term.pos = static_cast<int>(p);
            }
        }
        return true;
    }
    loadedGeneration_ = 0;
    // Room for the terminals, the others they name and the pseudo elements' terminals.
    terms_.reserve(bytes / 4 + 16);
    elements_.reserve(bytes / 8 + 16);
    termIds_.reserve(bytes / 4 + 16);
    elementIds_.reserve(bytes / 8 + 16);
    std::vector<std::string_view> views;
    for (const std::string& text : nodes) {
        const int n = static_cast<int>(nodes_.size());
        NewNode().text = text;
        NodeTerminalViews(text, views);
        size_t length = 0;
        for (std::string_view v : views) {
            if (v.empty()) return false;
            length += v.size() + 1;
            const int t = Intern(v);
            Term& term = terms_[static_cast<size_t>(t)];
            if (term.node >= 0) return false;
            Element& e = elements_[static_cast<size_t>(term.element)];
            if (e.pseudoNumber == -2) e.pseudoNumber = PseudoNumber(e.name);
            if (e.pseudoNumber != 0 && e.pseudoNumber > counter) return false;
            term.node = n;
            term.pos = static_cast<int>(nodes_.back().terms.size());
            nodes_.back().terms.push_back(t);
        }
        if (length != text.size()) return false;
    }
    if (generation != 0) {
        loadedTerms_.resize(nodes_.size());
        for (size_t k = 0; k < nodes_.size(); ++k) loadedTerms_[k] = nodes_[k].terms;
        loadedGeneration_ = generation;
        loadedCounter_ = counter;
    }
    return true;  // the first pass's mode fills the work lists
}

void NodeIndex::Store(NodeList& nodes) {
    nodes.Clear();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node& n = nodes_[i];
        if (!n.alive) continue;
        if (n.dirty) {
            n.text.clear();
            for (int t : NodeTerms(static_cast<int>(i))) {
                n.text += terms_[static_cast<size_t>(t)].text;
                n.text += '|';
            }
            n.dirty = false;
        }
        nodes.Append(n.text);
    }
}

void NodeIndex::Replace(int t, int with) {
    const int n = terms_[static_cast<size_t>(t)].node;
    if (n < 0) return;
    assert(terms_[static_cast<size_t>(with)].node < 0);
    Node& node = nodes_[static_cast<size_t>(n)];
    const int pos = terms_[static_cast<size_t>(t)].pos;
    node.terms[static_cast<size_t>(pos)] = with;
    terms_[static_cast<size_t>(with)].pos = pos;
    node.dirty = true;
    node.noSeed = false;
    seedWork_.insert(n);
    terms_[static_cast<size_t>(t)].node = -1;
    terms_[static_cast<size_t>(with)].node = n;
}

// A new pseudo element's terminals are in their nodes: the one place where a node may
// gain a shorted element or a parallel partner.
void NodeIndex::Placed(int plus, int minus) {
    const int a = terms_[static_cast<size_t>(plus)].node, b = terms_[static_cast<size_t>(minus)].node;
    if (a < 0 || b < 0) return;
    if (a == b) {
        nodes_[static_cast<size_t>(a)].noShorted = false;
        shortWork_.insert(a);
        return;
    }
    Node& first = nodes_[static_cast<size_t>(std::min(a, b))];
    if (first.noPartner) first.partners.push_back(std::max(a, b));
    partnerWork_.insert(std::min(a, b));
}

bool NodeIndex::Takes(int t, int mode, int ammeterFlag) {
    return !(mode == kModeSchematic && Glyph(t)) && Eligible(t, mode, ammeterFlag);
}

void NodeIndex::Remove(int t) {
    const int n = terms_[static_cast<size_t>(t)].node;
    if (n < 0) return;
    Node& node = nodes_[static_cast<size_t>(n)];
    node.terms[static_cast<size_t>(terms_[static_cast<size_t>(t)].pos)] = -1;
    ++node.holes;
    node.dirty = true;
    node.noSeed = false;  // two terminals may be left
    seedWork_.insert(n);
    terms_[static_cast<size_t>(t)].node = -1;
}

void NodeIndex::Kill(int n) {
    Node& node = nodes_[static_cast<size_t>(n)];
    for (int t : node.terms)
        if (t >= 0) terms_[static_cast<size_t>(t)].node = -1;
    node.terms.clear();
    node.holes = 0;
    node.alive = false;
}

const std::vector<int>& NodeIndex::NodeTerms(int n) {
    Node& node = nodes_[static_cast<size_t>(n)];
    if (node.holes) {
        size_t kept = 0;
        for (int t : node.terms) {
            if (t < 0) continue;
            terms_[static_cast<size_t>(t)].pos = static_cast<int>(kept);
            node.terms[kept++] = t;
        }
        node.terms.resize(kept);
        node.holes = 0;
    }
    return node.terms;
}

// Elements in the order their first terminal stands in the node list (ListElements).
const std::vector<int>& NodeIndex::ElementList() {
    ++stamp_;
    std::vector<int>& list = elementList_;
    list.clear();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (!nodes_[i].alive) continue;
        for (int t : NodeTerms(static_cast<int>(i))) {
            const Term& term = terms_[static_cast<size_t>(t)];
            if (term.text.size() <= 2) continue;  // no element name
            Element& e = elements_[static_cast<size_t>(term.element)];
            if (e.stamp == stamp_) continue;
            e.stamp = stamp_;
            list.push_back(term.element);
        }
    }
    return list;
}

void NodeIndex::CutElement(const std::string& name) {
    auto it = elementIds_.find(name);
    if (it == elementIds_.end()) return;  // no terminal of that name
    int plus, minus;
    EndTerminals(it->second, plus, minus);
    if (plus >= 0) Remove(plus);
    if (minus >= 0) Remove(minus);
}

int NodeIndex::TerminalNumber(const std::string& terminal) const {
    auto it = termIds_.find(terminal);
    return it == termIds_.end() ? -1 : it->second;
}

bool NodeIndex::IsLone(int terminal) const {
    if (terminal < 0) return false;
    const int n = terms_[static_cast<size_t>(terminal)].node;
    return n >= 0 && nodes_[static_cast<size_t>(n)].Size() == 1;
}
