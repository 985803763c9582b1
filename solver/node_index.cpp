// The reductions on the index of terminals and nodes (see node_index.h). Each pass follows
// its text form step by step: the same scans in node order, the same choices, the same
// compositions; only where the text form splits and searches texts this one looks up.
#include "solver/node_index.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <climits>
#include <cstring>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/bridge.h"
#include "solver/component_lookup.h"
#include "solver/potential_walk.h"
#include "solver/solver.h"

namespace {
std::string PseudoName(int n) { return "拟组件" + std::to_string(n); }

// N of an element named "拟组件" + N: INT_MAX where the digits name a number above any
// counter (ten or more of them), 0 for every other name.
int PseudoNumber(const std::string& name) {
    static const std::string prefix = "拟组件";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits[0] == '0' || digits.size() > 9) return digits[0] != '0' ? INT_MAX : 0;
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    return std::stoi(digits);
}

// What OtherTerminal names for a terminal without "∧" or "∨".
const std::string& StrayOther() {
    static const std::string other = OtherTerminal("");
    return other;
}

bool MayRemoveLone(const std::string& t, int mode, int ammeterFlag) {
    switch (mode) {
        case kModeSolve: return !StartsWith(t, "电源1");
        case kModeOhmmeter: return !StartsWith(t, "多用表");
        case kModeIdealAmmeter: return IsIdealAmmeterElement(StripTerminalSuffix(t), ammeterFlag);
        default: return false;
    }
}

// Whether a composition gives the name back whole: not empty, and none of the glyphs a
// composition is split or stripped at stands in it (ContainsText of each, in one walk).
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

// The name of pseudo element n and the numbers of its "∧" and "∨" terminals.
void NodeIndex::PseudoTerminals(int n, std::string& name, int& plus, int& minus) {
    const long k = static_cast<long>(n) - slotBase_ - 1;
    lastSlot_ = -1;
    if (k < 0 || k >= 1 << 20) {  // not numbered on from the load
        name = PseudoName(n);
        plus = Intern(name + kPlus);
        minus = Intern(name + kMinus);
        return;
    }
    if (pseudoSlots_.size() <= static_cast<size_t>(k)) pseudoSlots_.resize(static_cast<size_t>(k) + 1);
    PseudoSlot& slot = pseudoSlots_[static_cast<size_t>(k)];
    if (slot.element < 0) {
        slot.element = static_cast<int>(elements_.size());
        slot.plus = static_cast<int>(terms_.size());
        slot.minus = slot.plus + 1;
        Element e;
        e.terms = {slot.plus, slot.minus};
        e.plus = slot.plus, e.minus = slot.minus;
        e.endsCounted = 2;
        elements_.push_back(std::move(e));
        for (int side : {1, 2}) {
            Term t;
            t.element = slot.element;
            t.other = side == 1 ? slot.minus : slot.plus;
            t.side = static_cast<int8_t>(side);
            t.glyph = 0;
            terms_.push_back(std::move(t));
        }
    }
    Element& e = elements_[static_cast<size_t>(slot.element)];
    if (slot.number != n) {
        // PseudoName and the terminals, written in place.
        slot.number = n;
        static const std::string prefix = "拟组件";
        char text[32];
        std::memcpy(text, prefix.data(), prefix.size());
        const size_t length = static_cast<size_t>(std::to_chars(text + prefix.size(), text + 24, n).ptr - text);
        // Mostly a number of as many digits as the slot's last one: only the digits change.
        auto put = [&](std::string& to, size_t size) {
            if (to.size() == size) std::memcpy(to.data() + prefix.size(), text + prefix.size(), length - prefix.size());
            else to.assign(text, size);
        };
        put(e.name, length);
        e.pseudoNumber = n;
        e.eligible = e.ammeter = -1;
        terms_[static_cast<size_t>(slot.plus)].lone = terms_[static_cast<size_t>(slot.minus)].lone = -1;
        for (const auto& [t, glyph] : {std::pair<int, const char*>{slot.plus, kPlus}, {slot.minus, kMinus}}) {
            std::memcpy(text + length, glyph, 2);
            put(terms_[static_cast<size_t>(t)].text, length + 2);
        }
    }
    name = e.name;
    plus = slot.plus, minus = slot.minus;
    slot.glyph = 0;
    lastSlot_ = static_cast<int>(k);
    slotsMade_ = std::max(slotsMade_, static_cast<int>(k) + 1);
}

// The composition of the pseudo element last named: its glyph and its parts' terminals.
void NodeIndex::Made(char glyph, const int* parts, size_t count) {
    if (lastSlot_ < 0) return;
    PseudoSlot& slot = pseudoSlots_[static_cast<size_t>(lastSlot_)];
    slot.parts.assign(parts, parts + count);
    slot.glyph = glyph;
    for (size_t k = 0; k < count; ++k)
        if (parts[k] < 0) slot.glyph = 0;
}

// The slot of a pseudo element made since the load; -1 for another element.
int NodeIndex::MadeSlot(int element) {
    Element& e = elements_[static_cast<size_t>(element)];
    if (e.pseudoNumber == -2) e.pseudoNumber = PseudoNumber(e.name);
    const long k = static_cast<long>(e.pseudoNumber) - slotBase_ - 1;
    if (k < 0 || k >= slotsMade_ || pseudoSlots_[static_cast<size_t>(k)].element != element) return -1;
    return static_cast<int>(k);
}

bool NodeIndex::Lamp(int element) {
    Element& e = elements_[static_cast<size_t>(element)];
    if (e.lamp < 0) {
        const int c = ComponentByName(e.name);
        e.lamp = c && TextIs(gComponents[c].kind, kKindLamp) ? 1 : 0;
    }
    return e.lamp == 1;
}

// A pseudo element just made: where its record, the last of the list, is the one
// ElementResistance finds by its name, the resistance is known. So it is where record N is
// item N, and where the list, empty at the load, holds the records made since, numbered on
// from the counter of the load (as after a lamp burnt out).
void NodeIndex::KnownResistance(int plus, const PseudoList& pseudo, int counter) {
    if (pseudo.Empty()) return;
    Element& e = elements_[static_cast<size_t>(terms_[static_cast<size_t>(plus)].element)];
    const PseudoElement& made = pseudo.items.back();
    if (pseudo.Size() == 1 && counter == slotBase_ + 1) emptyAtLoad_ = true;
    if (pseudo.Size() != counter &&
        (!emptyAtLoad_ || slotBase_ <= 0 || pseudo.Size() != counter - slotBase_ || made.name != e.name))
        return;
    e.resistance = made.resistance;
    e.roundoff = made.roundoff;
    e.hasResistance = true;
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

// ComputeEquivalentResistance and its roundoff of the record's composition of these parts
// (terminals, in the order the composition names them), from resistances looked up once
// per element. Parts whose names the composition text would not give back whole take the
// text's way.
void NodeIndex::Equivalent(const std::vector<int>& parts, char glyph, const PseudoList& pseudo, PseudoElement& rec) {
    for (int t : parts) {
        Element& e = elements_[static_cast<size_t>(terms_[static_cast<size_t>(t)].element)];
        if (e.plain < 0) e.plain = PlainName(e.name) ? 1 : 0;
        if (!e.plain || !Side(t)) {
            rec.resistance = ComputeEquivalentResistance(pseudo, rec.composition);
            rec.roundoff = ComputeEquivalentRoundoff(pseudo, rec.composition);
            return;
        }
    }
    auto element = [&](size_t k) -> Element& {
        Element& e = elements_[static_cast<size_t>(terms_[static_cast<size_t>(parts[k])].element)];
        if (!e.hasResistance) LookUpResistance(e, pseudo);
        return e;
    };
    rec.resistance = JoinedResistance(glyph, parts.size(), [&](size_t k) { return element(k).resistance; });
    rec.roundoff = JoinedRoundoff(glyph, parts.size(), [&](size_t k) { return element(k).resistance; },
                                  [&](size_t k) { return element(k).roundoff; });
}

void NodeIndex::LookUpResistance(Element& e, const PseudoList& pseudo) {
    e.resistance = ElementResistance(e.name, pseudo);
    e.roundoff = ElementRoundoff(e.name, pseudo);
    e.hasResistance = true;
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

void NodeIndex::Recycle(PseudoList& pseudo) {
    // As many as the next attempt will want at the most.
    for (PseudoElement& p : pseudo)
        if (spareTexts_.size() < pseudo.items.size()) spareTexts_.push_back(std::move(p.composition));
    pseudo.Clear();
}

// An empty text that keeps the room of a composition of an attempt before.
std::string NodeIndex::SpareText() {
    if (spareTexts_.empty()) return {};
    std::string text = std::move(spareTexts_.back());
    spareTexts_.pop_back();
    text.clear();
    return text;
}

void NodeIndex::Keep(int mode) {
    keptTerms_.resize(nodes_.size());
    for (size_t k = 0; k < nodes_.size(); ++k) {
        assert(nodes_[k].alive);
        keptTerms_[k] = NodeTerms(static_cast<int>(k));
    }
    // Which kept nodes hold no element by both ends, for the first scan of the shorted
    // pass: a node that held none holds none once more is cut out of it.
    if (keptMode_ != mode || keptShortless_.size() != nodes_.size()) {
        keptMode_ = mode;
        keptShortless_.assign(nodes_.size(), 0);
        mark_.resize(std::max(mark_.size(), terms_.size()));
        for (size_t k = 0; k < nodes_.size(); ++k) {
            ++stamp_;
            for (int t : keptTerms_[k]) mark_[static_cast<size_t>(t)] = stamp_;
            bool shorted = false;
            for (int t : keptTerms_[k]) {
                const int o = Other(t);
                shorted = shorted || (static_cast<size_t>(o) < mark_.size() && mark_[static_cast<size_t>(o)] == stamp_);
            }
            keptShortless_[k] = !shorted;
        }
    }
}

void NodeIndex::Again(int counter) {
    assert(keptTerms_.size() == nodes_.size());
    for (Term& t : terms_) t.node = -1;
    // A pseudo element's resistance is its record's, and the records are the next attempt's.
    for (Element& e : elements_) {
        if (e.pseudoNumber == -2) e.pseudoNumber = PseudoNumber(e.name);
        if (e.pseudoNumber != 0) e.hasResistance = false;
    }
    seedWork_.clear(), partnerWork_.clear(), shortWork_.clear();
    for (size_t k = 0; k < nodes_.size(); ++k) {
        Node& node = nodes_[k];
        node.terms = keptTerms_[k];
        node.holes = 0;
        node.partners.clear();
        node.dirty = true;  // Store writes the text from the terminals
        node.alive = true;
        node.noSeed = node.noPartner = false;
        node.noShorted = keptShortless_[k];
        for (size_t p = 0; p < node.terms.size(); ++p) {
            Term& term = terms_[static_cast<size_t>(node.terms[p])];
            term.node = static_cast<int>(k);
            term.pos = static_cast<int>(p);
        }
        seedWork_.insert(static_cast<int>(k));
        partnerWork_.insert(static_cast<int>(k));
        if (!node.noShorted) shortWork_.insert(static_cast<int>(k));
    }
    // The passes run in the mode of the attempt before: what the elements and terminals
    // know in that mode stays.
    cacheMode_ = keptMode_, cacheFlag_ = 0;
    slotBase_ = counter;
    slotsMade_ = 0;
    emptyAtLoad_ = false;
}

// Whether each composite made since the load holds a real element that leaf accepts, at
// any depth, and whether its parts are what its composition text gives: each holds only
// parts made before it.
template <class Leaf>
void NodeIndex::MarkHolding(Leaf leaf) {
    for (int k = 0; k < slotsMade_; ++k) {
        PseudoSlot& slot = pseudoSlots_[static_cast<size_t>(k)];
        slot.holds = false;
        slot.readable = slot.glyph != 0;
        for (size_t p = 0; p < slot.parts.size(); ++p) {
            const int t = slot.parts[static_cast<size_t>(p)];
            const int e = terms_[static_cast<size_t>(t)].element;
            Element& element = elements_[static_cast<size_t>(e)];
            if (element.plain < 0) element.plain = PlainName(element.name) ? 1 : 0;
            const int made = MadeSlot(e);
            if (made >= 0) {
                const PseudoSlot& part = pseudoSlots_[static_cast<size_t>(made)];
                slot.holds = slot.holds || part.holds;
                slot.readable = slot.readable && made < k && part.readable;
            } else {
                slot.holds = slot.holds || leaf(e);
                // A name "拟组件" + N not made here could name a record of the list.
                slot.readable = slot.readable && element.pseudoNumber == 0;
            }
            slot.readable = slot.readable && element.plain && Side(t);
        }
    }
}

int NodeIndex::HoldsElement(const std::string& composite, const std::string& name) {
    const long k = static_cast<long>(PseudoNumber(composite)) - slotBase_ - 1;
    if (k < 0 || k >= slotsMade_) return -1;
    const PseudoSlot& slot = pseudoSlots_[static_cast<size_t>(k)];
    if (elements_[static_cast<size_t>(slot.element)].name != composite) return -1;
    MarkHolding([&](int e) { return elements_[static_cast<size_t>(e)].name == name && ComponentByName(name); });
    return slot.readable ? slot.holds : -1;
}

bool NodeIndex::DistributePotentials(const PseudoList& pseudo, const std::string& element, double vp,
                                     double vm, int pass, ResultList& results, double knownCurrent,
                                     const RoundingBounds& rounding, bool lampsOnly) {
    const long root = static_cast<long>(PseudoNumber(element)) - slotBase_ - 1;
    if (root < 0 || root >= slotsMade_) return false;
    const int rootElement = pseudoSlots_[static_cast<size_t>(root)].element;
    if (elements_[static_cast<size_t>(rootElement)].name != element) return false;
    if (lampsOnly) MarkHolding([&](int e) { return Lamp(e); });
    using potential_walk::Item;
    struct Source {
        using Handle = int;  // the element, or the slot of a composite
        NodeIndex& net;
        const PseudoList& pseudo;
        int pass;
        ResultList& results;
        bool lampsOnly;
        bool failed = false;

        // What FindPseudoElement and ElementResistance give for the element of a part,
        // given as the composition writes it (false where the text would give another).
        bool Look(int term, Item<int>& item) {
            const Term& t = net.terms_[static_cast<size_t>(term)];
            Element& e = net.elements_[static_cast<size_t>(t.element)];
            if (e.plain < 0) e.plain = PlainName(e.name) ? 1 : 0;
            if (!e.plain || !net.Side(term)) return false;
            return LookName(t.element, item);
        }
        bool LookName(int element, Item<int>& item) {
            Element& e = net.elements_[static_cast<size_t>(element)];
            item.element = e.name;
            const int slot = net.MadeSlot(element);
            if (slot >= 0) {
                const PseudoElement* record = FindPseudoElement(e.name, pseudo);
                if (!record) return false;
                item.handle = slot;
                item.composite = true;
                item.resistance = record->resistance;
                item.roundoff = record->roundoff;
                return true;
            }
            if (e.pseudoNumber == -2) e.pseudoNumber = PseudoNumber(e.name);
            if (e.pseudoNumber != 0) return false;  // a record not made here could have the name
            if (!e.hasResistance) net.LookUpResistance(e, pseudo);
            item.handle = element;
            item.composite = false;
            item.resistance = e.resistance;
            item.roundoff = e.roundoff;
            return true;
        }
        char Parts(const Item<int>& item, std::vector<potential_walk::Part<int>>& parts) {
            const PseudoSlot& slot = net.pseudoSlots_[static_cast<size_t>(item.handle)];
            if (!slot.glyph) failed = true;
            for (size_t p = 0; p < slot.parts.size() && !failed; ++p) {
                potential_walk::Part<int> part;
                failed = !Look(slot.parts[p], part.item);
                part.minus = net.Side(slot.parts[p]) == 2;
                parts.push_back(part);
            }
            return failed ? 0 : slot.glyph;
        }
        bool Enter(const Item<int>& item) {
            if (!lampsOnly) return true;
            return item.composite ? net.pseudoSlots_[static_cast<size_t>(item.handle)].holds : net.Lamp(item.handle);
        }
        void Leaf(const Item<int>& item, double i, const RoundingBounds& rounding) {
            results.Append(SolverResult{std::string(item.element), item.vp, item.vm, i, pass, rounding});
        }
    };
    Source source{*this, pseudo, pass, results, lampsOnly};
    Item<int> top;
    if (!source.LookName(rootElement, top)) return false;
    top.vp = vp, top.vm = vm, top.known = knownCurrent, top.rounding = rounding;
    const size_t before = results.items.size();
    potential_walk::Walk(source, top);
    if (source.failed) results.items.resize(before);
    return !source.failed;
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

// The terminals of node i that a parallel group takes toward node j, handed to take as
// they are found until it says stop (false); true where they come in i's order. The
// smaller node is walked: every terminal with "∧" or "∨" is the other of its other.
template <class Take>
bool NodeIndex::WalkLinks(int i, int j, int mode, int ammeterFlag, Take take) {
    const bool strayInJ = strayOther_ >= 0 && terms_[static_cast<size_t>(strayOther_)].node == j;
    // Only the node walked has its holes closed: a large node that loses a terminal in
    // every cycle is not swept for a small partner. Places with holes keep their order.
    if (nodes_[static_cast<size_t>(i)].Size() <= nodes_[static_cast<size_t>(j)].Size() || strayInJ) {
        for (int t : NodeTerms(i))
            if (Takes(t, mode, ammeterFlag) && terms_[static_cast<size_t>(Other(t))].node == j && !take(t)) break;
        return true;
    }
    for (int s : NodeTerms(j)) {
        const int t = Other(s);
        if (terms_[static_cast<size_t>(t)].node == i && Other(t) == s && Takes(t, mode, ammeterFlag) && !take(t))
            break;
    }
    return false;
}

// The terminals of node i that a parallel group takes toward node j, in i's order.
void NodeIndex::Links(int i, int j, int mode, int ammeterFlag, std::vector<int>& out) {
    out.clear();
    const bool inOrder = WalkLinks(i, j, mode, ammeterFlag, [&out](int t) {
        out.push_back(t);
        return true;
    });
    if (inOrder || out.size() < 2) return;
    thread_local std::vector<std::pair<long, int>> placed;
    placed.clear();
    for (int t : out) placed.push_back({terms_[static_cast<size_t>(t)].pos, t});
    std::sort(placed.begin(), placed.end());
    for (size_t k = 0; k < placed.size(); ++k) out[k] = placed[k].second;
}

// Whether Links of i and j gives two terminals or more, found as soon as it does.
bool NodeIndex::JoinedTwice(int i, int j, int mode, int ammeterFlag) {
    int found = 0;
    WalkLinks(i, j, mode, ammeterFlag, [&found](int) { return ++found < 2; });
    return found >= 2;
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

// ---- Series chains ----------------------------------------------------------------------

int NodeIndex::Series(int mode, int ammeterFlag, PseudoList& pseudo, int& counter) {
    UseModeCache(mode, ammeterFlag);
    const bool layout = mode == kModeSchematic;
    auto eligible = [&](int t) { return Eligible(t, mode, ammeterFlag); };
    auto width = [&](int t) {
        return PseudoElementWidth(elements_[static_cast<size_t>(terms_[static_cast<size_t>(t)].element)].name, pseudo);
    };
    auto height = [&](int t) {
        return PseudoElementHeight(elements_[static_cast<size_t>(terms_[static_cast<size_t>(t)].element)].name, pseudo);
    };
    auto text = [&](int t) -> const std::string& { return terms_[static_cast<size_t>(t)].text; };
    int result = 0;
    for (;;) {
        int seed = -1;
        for (auto it = seedWork_.begin(); it != seedWork_.end() && seed < 0;) {
            const int i = *it;
            Node& n = nodes_[static_cast<size_t>(i)];
            bool fits = n.alive && !n.noSeed && n.Size() == 2 && !(layout && NodeHasGlyph(i));
            if (fits) {
                const std::vector<int>& ts = NodeTerms(i);
                fits = terms_[static_cast<size_t>(ts[0])].element != terms_[static_cast<size_t>(ts[1])].element &&
                       eligible(ts[0]) && eligible(ts[1]);
            }
            if (fits) {
                seed = i;
            } else {
                n.noSeed = true;
                it = seedWork_.erase(it);
            }
        }
        if (seed < 0) return result;

        const int t0 = NodeTerms(seed)[0];
        const int t1 = NodeTerms(seed)[1];
        PseudoElement rec;
        rec.composition = SpareText();
        int start = Other(t0), end = Other(t1);
        // The chain: before reversed, then after; its text is written once it stands (each
        // part written in front as it joined would copy the whole text every time).
        std::vector<int>& before = chainBefore_;
        std::vector<int>& after = chainAfter_;
        before.assign(1, start);
        after.assign(1, t1);
        if (layout) {
            rec.width = width(t0) + width(t1);
            rec.height = MaxFloat(height(t0), height(t1));
        }
        Kill(seed);

        // One sweep in node order: a node joins the chain when it holds one of the chain's
        // outer terminals as it stands when the sweep reaches the node. Nodes holding
        // neither are passed over unchanged, so the sweep visits only the holders.
        int at = -1;
        for (;;) {
            const int a = terms_[static_cast<size_t>(start)].node;
            const int b = terms_[static_cast<size_t>(end)].node;
            int next = INT_MAX;
            if (a > at) next = a;
            if (b > at && b < next) next = b;
            if (next == INT_MAX) break;
            at = next;
            if (nodes_[static_cast<size_t>(next)].Size() != 2 || (layout && NodeHasGlyph(next))) continue;
            const int u1 = NodeTerms(next)[0], u2 = NodeTerms(next)[1];
            int added;
            if (start == u1 && eligible(u2)) {
                start = Other(u2);
                before.push_back(start);
                added = u2;
            } else if (start == u2 && eligible(u1)) {
                start = Other(u1);
                before.push_back(start);
                added = u1;
            } else if (end == u1 && eligible(u2)) {
                after.push_back(u2);
                end = Other(u2);
                added = u2;
            } else if (end == u2 && eligible(u1)) {
                after.push_back(u1);
                end = Other(u1);
                added = u1;
            } else {
                continue;
            }
            if (layout) {
                rec.width = rec.width + width(added);
                rec.height = MaxFloat(rec.height, height(added));
            }
            Kill(next);
        }

        std::reverse(before.begin(), before.end());
        before.insert(before.end(), after.begin(), after.end());
        for (size_t p = 0; p < before.size(); ++p) {
            if (p) rec.composition += '-';
            rec.composition += text(before[p]);
        }
        if (mode == kModeSolve || mode == kModeOhmmeter)
            Equivalent(before, '-', pseudo, rec);
        ++counter;
        rec.tag = "-";
        int plus, minus;
        PseudoTerminals(counter, rec.name, plus, minus);
        Made('-', before.data(), before.size());
        pseudo.Append(std::move(rec));
        KnownResistance(plus, pseudo, counter);
        Replace(start, plus);
        if (end != start) Replace(end, minus);
        Placed(plus, minus);
        result = 1;
    }
}

// ---- Parallel groups --------------------------------------------------------------------

int NodeIndex::Parallel(int mode, int ammeterFlag, PseudoList& pseudo, int& counter) {
    UseModeCache(mode, ammeterFlag);
    const bool layout = mode == kModeSchematic;
    auto takes = [&](int t) { return Takes(t, mode, ammeterFlag); };
    mark_.resize(std::max(mark_.size(), nodes_.size()));
    count_.resize(std::max(count_.size(), nodes_.size()));
    int result = 0;
    for (;;) {
        // The first pair of nodes (i, j), j after i, both of three or more terminals,
        // joined by two or more elements that i's side lets into a group.
        int pi = -1, pj = -1;
        for (auto it = partnerWork_.begin(); it != partnerWork_.end() && pi < 0;) {
            const size_t i = static_cast<size_t>(*it);
            Node& n = nodes_[i];
            // Nodes never gain terminals: one of two or fewer never takes part again.
            if (!n.alive || n.Size() <= 2 || (n.noPartner && n.partners.empty())) {
                n.partners.clear();
                it = partnerWork_.erase(it);
                continue;
            }
            int best = INT_MAX;
            auto partner = [&](int j) {
                return j > static_cast<int>(i) && nodes_[static_cast<size_t>(j)].alive &&
                       nodes_[static_cast<size_t>(j)].Size() > 2;
            };
            if (!n.noPartner) {
                // Every later node joined to this one by two or more elements.
                ++stamp_;
                n.partners.clear();
                for (int t : NodeTerms(static_cast<int>(i))) {
                    if (!takes(t)) continue;
                    const int j = terms_[static_cast<size_t>(Other(t))].node;
                    if (!partner(j)) continue;
                    if (mark_[static_cast<size_t>(j)] != stamp_)
                        mark_[static_cast<size_t>(j)] = stamp_, count_[static_cast<size_t>(j)] = 0;
                    if (++count_[static_cast<size_t>(j)] == 2) n.partners.push_back(j);
                }
                n.noPartner = true;
            } else {
                // Only the nodes it may have gained as partners since.
                size_t kept = 0;
                for (size_t k = 0; k < n.partners.size(); ++k) {
                    const int j = n.partners[k];
                    if (!partner(j)) continue;
                    if (JoinedTwice(static_cast<int>(i), j, mode, ammeterFlag)) n.partners[kept++] = j;
                }
                n.partners.resize(kept);
            }
            for (int j : n.partners) best = std::min(best, j);
            if (best != INT_MAX)
                pi = static_cast<int>(i), pj = best;
            else
                it = partnerWork_.erase(it);
        }
        if (pi < 0) return result;

        ++counter;
        PseudoElement rec;
        rec.composition = SpareText();
        rec.tag = "|";
        int plus, minus;
        PseudoTerminals(counter, rec.name, plus, minus);
        int k = 0;
        std::vector<int>& parts = groupParts_;  // in the order the loop meets them: the text's reverse
        parts.clear();
        Links(pi, pj, mode, ammeterFlag, links_);
        const std::vector<int>& group = links_;
        for (int t : group) {
            const int s = Other(t);
            ++k;
            parts.push_back(t);
            if (layout) {
                const std::string& e = elements_[static_cast<size_t>(terms_[static_cast<size_t>(t)].element)].name;
                rec.width = MaxFloat(PseudoElementWidth(e, pseudo), rec.width) + 0.5f;
                rec.height = rec.height + PseudoElementHeight(e, pseudo);
            }
            if (k == 1) {
                Replace(t, plus);
                Replace(s, minus);
            } else {
                Remove(t);
                Remove(s);
            }
        }
        Placed(plus, minus);
        std::reverse(parts.begin(), parts.end());  // the newest part in front
        Made('|', parts.data(), parts.size());
        for (int t : parts) {
            rec.composition += terms_[static_cast<size_t>(t)].text;
            rec.composition += '|';
        }
        if (mode == kModeSolve || mode == kModeOhmmeter)
            Equivalent(parts, '|', pseudo, rec);
        pseudo.Append(std::move(rec));
        KnownResistance(plus, pseudo, counter);
        result = 1;
    }
}

// ---- Shorted and dangling elements ------------------------------------------------------

int NodeIndex::Shorted(int mode, int ammeterFlag, int& changed) {
    UseModeCache(mode, ammeterFlag);
    mark_.resize(std::max(mark_.size(), terms_.size()));
    count_.resize(std::max(count_.size(), terms_.size()));
    std::vector<int> ts;
    for (auto it = shortWork_.begin(); it != shortWork_.end();) {
        const size_t i = static_cast<size_t>(*it);
        if (!nodes_[i].alive || nodes_[i].noShorted || nodes_[i].Size() < 2) {
            nodes_[i].noShorted = true;  // fewer than two terminals stay fewer
            it = shortWork_.erase(it);
            continue;
        }
        ts = NodeTerms(static_cast<int>(i));  // the scan goes over the node as it stood
        ++stamp_;
        bool any = false;
        for (size_t k = 0; k < ts.size(); ++k) {
            mark_[static_cast<size_t>(ts[k])] = stamp_;
            count_[static_cast<size_t>(ts[k])] = static_cast<int>(k);
        }
        for (size_t j = 0; j < ts.size(); ++j) {
            const int t = ts[j];
            const int o = Other(t);
            if (static_cast<size_t>(o) >= mark_.size() || mark_[static_cast<size_t>(o)] != stamp_ ||
                count_[static_cast<size_t>(o)] <= static_cast<int>(j))
                continue;
            any = true;
            const std::string& text = terms_[static_cast<size_t>(t)].text;
            if (mode == kModeSolve && (text == "电源1∧" || text == "电源1∨")) return 1;
            if (mode == kModeOhmmeter && (text == "多用表1∧" || text == "多用表1∨")) return 1;
            if (mode == kModeIdealAmmeter &&
                !Ammeter(terms_[static_cast<size_t>(t)].element, ammeterFlag))
                continue;
            if (terms_[static_cast<size_t>(t)].node == static_cast<int>(i)) Remove(t);
            if (terms_[static_cast<size_t>(o)].node == static_cast<int>(i)) Remove(o);
            changed = 1;
        }
        if (!any) {
            nodes_[i].noShorted = true;
            it = shortWork_.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}

int NodeIndex::Dangling(int mode, int ammeterFlag, PseudoList& pseudo,
                        FreeCircuitList& freeCircuits) {
    UseModeCache(mode, ammeterFlag);
    int changed = 0;
    // 1. Lone terminals (the schematic keeps them).
    if (mode != kModeSchematic) {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (!nodes_[i].alive || nodes_[i].Size() != 1) continue;
            const int t = NodeTerms(static_cast<int>(i))[0];
            Term& term = terms_[static_cast<size_t>(t)];
            if (term.lone < 0) term.lone = MayRemoveLone(term.text, mode, ammeterFlag) ? 1 : 0;
            if (term.lone == 0) continue;
            const int o = Other(t);
            Remove(t);
            Remove(o);
            changed = 1;
        }
    }
    // 2. Elements with one of their two terminals left. The schematic keeps lone nodes,
    // so there a terminal alone in its node (as the pass found it) hangs in the air as much
    // as a missing one: a parallel group hanging by one end becomes a free circuit.
    std::vector<char> lone(nodes_.size(), 0);
    if (mode == kModeSchematic)
        for (size_t i = 0; i < nodes_.size(); ++i) lone[i] = nodes_[i].alive && nodes_[i].Size() == 1;
    auto standing = [&](int t) {
        if (t < 0) return false;
        const int n = terms_[static_cast<size_t>(t)].node;
        return n >= 0 && !lone[static_cast<size_t>(n)];
    };
    for (int e : ElementList()) {
        Element& element = elements_[static_cast<size_t>(e)];
        if (element.eligible < 0)
            element.eligible = IsEligibleElement(element.name, mode, ammeterFlag) ? 1 : 0;
        if (!element.eligible) continue;
        int plus, minus;
        EndTerminals(e, plus, minus);
        const std::string& name = element.name;
        const bool hasPlus = standing(plus);
        const bool hasMinus = standing(minus);
        if (hasPlus == hasMinus) continue;
        if (mode == kModeSchematic)
            freeCircuits.Append(FreeCircuitRecord{hasPlus ? name + kPlus : name + kMinus,
                                                  PseudoElementWidth(name, pseudo),
                                                  PseudoElementHeight(name, pseudo)});
        Remove(hasPlus ? plus : minus);
        const int far = hasPlus ? minus : plus;  // alone in its node, if anywhere
        if (far >= 0 && terms_[static_cast<size_t>(far)].node >= 0) Remove(far);
        changed = 1;
    }
    // 3. Empty nodes leave the list.
    for (Node& n : nodes_) {
        if (n.alive && n.Size() == 0) {
            n.alive = false;
            changed = 1;
        }
    }
    return changed;
}

// ---- Bridges ----------------------------------------------------------------------------

int NodeIndex::Bridge(int mode, PseudoList& pseudo, int& counter) {
    // A bridge takes four nodes of three terminals: its element's two ends and the two
    // nodes its outer arms meet in (each holding two arms and a third terminal). Where
    // fewer stand, the search below cannot find one.
    int alive = 0, triple = 0;
    for (const Node& n : nodes_) {
        alive += n.alive ? 1 : 0;
        triple += n.alive && n.Size() == 3 ? 1 : 0;
    }
    if (alive < 4 || triple < 4) return 0;
    std::vector<int>& list = bridgeList_;  // fixed for the whole pass
    list = ElementList();
    for (Element& e : elements_) e.listed = 0;
    const std::string excluded = BridgeExcludedElement(mode);
    for (size_t k = 0; k < list.size(); ++k) {
        Element& e = elements_[static_cast<size_t>(list[k])];
        if (e.name != excluded) e.listed = static_cast<int>(k) + 1;
    }
    const size_t known = elements_.size();  // elements made later are in no list
    auto tri = [&](int n) { return n >= 0 && nodes_[static_cast<size_t>(n)].Size() == 3; };
    // The list position of the element a terminal gives an arm to (0: none).
    auto owner = [&](int t) {
        if (mode == kModeSchematic && Glyph(t)) return 0;
        const size_t e = static_cast<size_t>(terms_[static_cast<size_t>(t)].element);
        return e < known ? elements_[e].listed : 0;
    };
    // Whether two listed elements have terminals in one three-terminal node.
    auto share = [&](int x, int y) {
        const Element& ex = elements_[static_cast<size_t>(list[static_cast<size_t>(x - 1)])];
        const Element& ey = elements_[static_cast<size_t>(list[static_cast<size_t>(y - 1)])];
        for (int a : ex.terms) {
            const int n = terms_[static_cast<size_t>(a)].node;
            if (!tri(n) || !owner(a)) continue;
            for (int b : ey.terms)
                if (terms_[static_cast<size_t>(b)].node == n && owner(b)) return true;
        }
        return false;
    };
    struct Arms {
        int x, y, tx, ty;
    };
    auto armsAt = [&](int terminal, int bridge, std::vector<Arms>& arms) {
        arms.clear();
        if (terminal < 0) return;
        const int n = terms_[static_cast<size_t>(terminal)].node;
        if (!tri(n)) return;
        std::pair<int, int> others[3];
        int count = 0;
        for (int t : NodeTerms(n)) {
            const int o = owner(t);
            if (o && o != bridge) others[count++] = {o, t};
        }
        for (int f = 0; f < count; ++f)
            for (int g = 0; g < count; ++g)
                if (others[f].first != others[g].first)
                    arms.push_back({others[f].first, others[g].first, others[f].second, others[g].second});
        // A stable insertion sort: at most six arms.
        for (size_t a = 1; a < arms.size(); ++a) {
            const Arms held = arms[a];
            size_t b = a;
            for (; b > 0 && (arms[b - 1].x != held.x ? held.x < arms[b - 1].x : held.y < arms[b - 1].y); --b)
                arms[b] = arms[b - 1];
            arms[b] = held;
        }
    };

    // The "∧" and "∨" terminals of the listed elements, looked up once.
    std::vector<int>& plusOf = bridgePlus_;
    std::vector<int>& minusOf = bridgeMinus_;
    plusOf.resize(list.size());
    minusOf.resize(list.size());
    for (size_t k = 0; k < list.size(); ++k) EndTerminals(list[k], plusOf[k], minusOf[k]);
    int result = 0;
    size_t from = 1;
    thread_local std::vector<Arms> atP, atQ;
    for (;;) {
        if (result) {
            // After a rewrite: the four nodes of three terminals may be gone.
            int alive = 0, triple = 0;
            for (const Node& n : nodes_) {
                alive += n.alive ? 1 : 0;
                triple += n.alive && n.Size() == 3 ? 1 : 0;
            }
            if (alive < 4 || triple < 4) return result;
        }
        bool found = false;
        int e[5] = {0, 0, 0, 0, 0};
        int j = -1, k = -1, l = -1, m = -1;
        // A replacement only takes terminals out of the bridge's four nodes, and the two
        // that get the new element's terminals fall from three terminals to two: where no
        // node is left holding three, no choice before the last one found can hold now, and
        // the search goes on from there.
        for (size_t e1 = from; e1 <= list.size() && !found; ++e1) {
            if (elements_[static_cast<size_t>(list[e1 - 1])].listed == 0) continue;  // excluded
            armsAt(plusOf[e1 - 1], static_cast<int>(e1), atP);
            if (atP.empty()) continue;
            armsAt(minusOf[e1 - 1], static_cast<int>(e1), atQ);
            for (const Arms& p : atP) {
                for (const Arms& q : atQ) {
                    if (q.x == p.x || q.x == p.y || q.y == p.x || q.y == p.y) continue;
                    if (!share(p.x, q.x) || !share(p.y, q.y)) continue;
                    found = true;
                    e[0] = static_cast<int>(e1), e[1] = p.x, e[2] = p.y, e[3] = q.x, e[4] = q.y;
                    j = p.tx, k = p.ty, l = q.tx, m = q.ty;
                    break;
                }
                if (found) break;
            }
        }
        if (!found) return result;
        from = static_cast<size_t>(e[0]);

        auto name = [&](int position) -> const std::string& {
            return elements_[static_cast<size_t>(list[static_cast<size_t>(position - 1)])].name;
        };
        const std::string e1 = name(e[0]);
        // e1's "∧" terminal stands in a node of three (its arms were found there).
        const int e1Plus = plusOf[static_cast<size_t>(e[0] - 1)];
        const int e1Minus = minusOf[static_cast<size_t>(e[0] - 1)];
        PseudoElement rec;
        rec.composition = SpareText();
        ++counter;
        rec.tag = "#";
        const int oj = Other(j), ok = Other(k), ol = Other(l), om = Other(m);
        const std::string* parts[5] = {&terms_[static_cast<size_t>(oj)].text, &terms_[static_cast<size_t>(k)].text,
                                       &e1, &terms_[static_cast<size_t>(ol)].text,
                                       &terms_[static_cast<size_t>(m)].text};
        for (int a = 0; a < 5; ++a) {
            if (a > 0) rec.composition += '#';
            rec.composition += *parts[a];
            if (a == 2) rec.composition += kPlus;
        }
        if (mode == kModeSolve || mode == kModeOhmmeter)
            Equivalent({oj, k, e1Plus, ol, m}, '#', pseudo, rec);
        if (mode == kModeSchematic) {
            float w[5], h[5];
            for (int a = 0; a < 5; ++a) {
                w[a] = PseudoElementWidth(name(e[a]), pseudo);
                h[a] = PseudoElementHeight(name(e[a]), pseudo);
            }
            BridgeSize(w, h, &rec.width, &rec.height);
        }
        int plus, minus;
        PseudoTerminals(counter, rec.name, plus, minus);
        const int made[5] = {oj, k, e1Plus, ol, m};
        Made('#', made, 5);
        pseudo.Append(std::move(rec));
        KnownResistance(plus, pseudo, counter);
        int touched[10], count = 0;
        for (int t : {oj, ok, j, k, l, m, ol, om, e1Plus, e1Minus})
            if (t >= 0 && terms_[static_cast<size_t>(t)].node >= 0) touched[count++] = terms_[static_cast<size_t>(t)].node;
        Replace(oj, plus);
        if (ok != oj) Replace(ok, minus);
        for (int t : {j, k, l, m, ol, om, e1Plus, e1Minus})
            if (t >= 0) Remove(t);
        Placed(plus, minus);
        for (int c = 0; c < count; ++c)
            if (tri(touched[c])) from = 1;  // not the usual pattern: search from the start
        result = 1;
    }
}
