// The attempts of one solve on one index: the list kept from one attempt for the next, and
// the room of the compositions carried over.
#include "solver/node_index.h"

#include <algorithm>
#include <cassert>

#include "solver/node_index_internal.h"

using node_index::PseudoNumber;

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
