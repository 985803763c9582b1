// The potentials of the parts of a composite that the index's passes made, walked from the
// parts the index holds instead of read from the compositions.
#include "solver/node_index.h"

#include "app/model.h"
#include "solver/component_lookup.h"
#include "solver/node_index_internal.h"
#include "solver/potential_walk.h"
#include "solver/solver.h"

using node_index::PlainName;
using node_index::PseudoNumber;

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
                                     const RoundingBounds& rounding, const RootFeed& feed, bool lampsOnly) {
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
    // The burn-out check reads the potentials alone, which the check of the currents leaves.
    if (lampsOnly) potential_walk::Walk(source, top);
    else potential_walk::WalkBounded(source, top, results, feed);
    if (source.failed) results.items.resize(before);
    return !source.failed;
}
