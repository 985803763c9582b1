// The pseudo elements the passes of the index make: their names and terminals, numbered
// into slots from the load, the parts of their compositions and their resistances.
#include "solver/node_index.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "solver/node_index_internal.h"
#include "solver/solver.h"

using node_index::PlainName;

namespace {
std::string PseudoName(int n) { return "拟组件" + std::to_string(n); }
}  // namespace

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

// ComputeEquivalentResistance and its roundoff of the record's composition of these parts
// (terminals, in the order the composition names them), from resistances looked up once
// per element. Parts whose names the composition text would not give back whole take the
// text's way.
void NodeIndex::Equivalent(const std::vector<int>& parts, char glyph, const PseudoList& pseudo, PseudoElement& rec) {
    for (int t : parts) {
        Element& e = elements_[static_cast<size_t>(terms_[static_cast<size_t>(t)].element)];
        if (e.plain < 0) e.plain = PlainName(e.name) ? 1 : 0;
        if (!e.plain || !Side(t)) return SetEquivalentResistance(pseudo, rec);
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
