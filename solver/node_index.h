// The node list held as numbers for the reductions: every terminal text is numbered once,
// knows the node it stands in and the element it belongs to, and every rewrite keeps that
// up to date, so that a pass looks terminals up instead of splitting and searching every
// node text again. The passes give exactly the node texts, their order, the pseudo
// elements and the numbering of the text passes (text_passes.h).
#pragma once

#include <cstdint>
#include <cstddef>
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "solver/passes.h"
#include "solver/solver.h"
#include "solver/text_hash.h"

class NodeIndex {
public:
    // Takes the list (an index may be loaded again and again). False (and the caller keeps
    // to the text passes) when the texts break what the index relies on: every terminal
    // non-empty, followed by "|" and standing once in the whole list, and no pseudo element
    // numbered above the counter, whose name the next pass would give a second time.
    // generation, when not 0, names the list (ModelNodeList): the same generation and
    // counter as the last load that succeeded load the same list again from the numbers
    // kept, without reading the texts.
    bool Load(const NodeList& nodes, int counter, unsigned generation = 0);
    // Writes the held list back as texts.
    void Store(NodeList& nodes);
    // For the attempts of one solve, between which only components are cut out: Keep
    // marks the list as it stands (loaded, the open components cut, no pass run yet) as
    // the start of the next attempt, whose passes run in that mode (1 or 2); Again returns
    // to the list last kept, the pseudo elements numbering on from the counter. What the
    // attempt before knew of the components (resistances, what the mode lets into groups)
    // stays known.
    void Keep(int mode);
    void Again(int counter);
    // Empties a list of pseudo elements of an attempt before, keeping the room of its
    // compositions for those the passes write next.
    void Recycle(PseudoList& pseudo);
    // DistributePotentials for a composite that the passes made since the last load or
    // Again, its parts taken from the index instead of read from the compositions; with
    // lampsOnly the walk goes only into the parts that hold lamps, which is all the
    // burn-out check reads. False, with nothing appended, where the index cannot give the
    // parts as the texts give them (the caller then walks the texts).
    bool DistributePotentials(const PseudoList& pseudo, const std::string& element, double vp, double vm,
                              int pass, ResultList& results, double knownCurrent, const RoundingBounds& rounding,
                              const RootFeed& feed, bool lampsOnly);
    // For a composite that the passes made since the last load or Again: 1 when the real
    // element of that name stands in it at any depth, else 0, as ContainsSource finds it
    // from the compositions; -1 where the index cannot tell as the texts would.
    int HoldsElement(const std::string& composite, const std::string& name);

    int Series(int mode, int ammeterFlag, PseudoList& pseudo, int& counter);
    int Parallel(int mode, int ammeterFlag, PseudoList& pseudo, int& counter);
    int Bridge(int mode, PseudoList& pseudo, int& counter);
    int Shorted(int mode, int ammeterFlag, int& changed);
    int Dangling(int mode, int ammeterFlag, PseudoList& pseudo, FreeCircuitList& freeCircuits);

    // Takes the element's "∧" and "∨" terminals out of their nodes.
    void CutElement(const std::string& name);
    // The number of a terminal, -1 for one the list does not name; whether a node holds
    // that terminal alone.
    int TerminalNumber(const std::string& terminal) const;
    bool IsLone(int terminal) const;

private:
    struct Term {
        std::string text;
        int element = -1;
        int node = -1;    // -1: in no node
        int other = -2;   // the terminal OtherTerminal names; -2 until asked
        int pos = -1;     // its place in its node's terms
        int8_t glyph = -1;  // HasThreeTerminalGlyph, -1 until asked
        int8_t side = -1;   // 1 ends in "∧", 2 in "∨", 0 neither; -1 until asked
        int8_t lone = -1;   // may go as a lone terminal in the dangling pass, -1 until asked
    };
    struct Element {
        std::string name;
        std::vector<int> terms;  // every terminal of that name
        int8_t eligible = -1;    // IsEligibleElement in the mode of the cache, -1 until asked
        int8_t ammeter = -1;     // IsIdealAmmeterElement with the flag of the cache
        int listed = 0;          // position in the element list of a bridge pass
        int stamp = 0;
        int8_t plain = -1;       // a name that compositions give back whole, -1 until asked
        int pseudoNumber = -2;   // N of a name "拟组件" + N (0: another name), -2 until asked
        // The terminals named name + "∧" and name + "∨" (-1: none), as of endsCounted terms.
        int plus = -1, minus = -1;
        size_t endsCounted = SIZE_MAX;
        bool hasResistance = false;
        double resistance = 0.0;  // ElementResistance, once asked
        double roundoff = 0.0;    // and ElementRoundoff
        int8_t lamp = -1;         // the component of that name is a lamp, -1 until asked
    };
    // Terminals never move from node to node: a rewrite only takes one out or puts a new
    // pseudo element's terminal in its place, and nodes only lose terminals. A node found
    // without a seed keeps that answer until its own terminals change. Two nodes gain an
    // element in common, or one node both ends of an element, only where a new pseudo
    // element's two terminals are put in: a node found without parallel partners or a
    // shorted element keeps that answer but for those (the scans pass over it while the
    // pass's mode stays).
    // A terminal taken out leaves a hole (-1) in its node's terms, so that taking many out
    // of a large node costs no more than one pass over it: NodeTerms closes the holes
    // before the terms are read in order.
    struct Node {
        std::vector<int> terms;
        int holes = 0;
        std::string text;  // valid while !dirty
        bool dirty = false;
        bool alive = true;
        bool noSeed = false, noPartner = false, noShorted = false;
        std::vector<int> partners;  // with noPartner: later nodes that may still be partners
        size_t Size() const { return terms.size() - static_cast<size_t>(holes); }
    };
    const std::vector<int>& NodeTerms(int n);

    int Intern(std::string_view text);
    void PseudoTerminals(int n, std::string& name, int& plus, int& minus);
    // The pseudo elements made since the load, by the order they were made in: the k-th
    // takes slot k, its element and terminals renamed where its number differs from the
    // slot's last one (a solve repeated after a lamp burnt out numbers on from the attempt
    // before). Slots stay out of the tables of texts: a list read from texts names no
    // number above the counter it was loaded with, and the slots only numbers above it.
    struct PseudoSlot {
        int number = 0;
        int element = -1, plus = -1, minus = -1;
        // The composition as the pass wrote it: its glyph (0: none the walk may read) and
        // its parts' terminals in its order; whether a lamp is among the parts, at any depth.
        char glyph = 0;
        std::vector<int> parts;
        bool holds = false, readable = false;  // as MarkHolding found them
    };
    std::vector<PseudoSlot> pseudoSlots_;
    int slotBase_ = 0;   // the counter of the last load
    int slotsMade_ = 0;  // slots given out since the load
    int lastSlot_ = -1;  // the slot of the last pseudo element named, -1 for none
    bool emptyAtLoad_ = false;  // the list of pseudo elements held none before the first made
    void Made(char glyph, const int* parts, size_t count);
    int MadeSlot(int element);
    bool Lamp(int element);
    template <class Leaf>
    void MarkHolding(Leaf leaf);
    int ElementId(std::string_view name);
    void KnownResistance(int plus, const PseudoList& pseudo, int counter);
    int Other(int t);
    void EndTerminals(int element, int& plus, int& minus);
    int Side(int t);
    void Equivalent(const std::vector<int>& parts, char glyph, const PseudoList& pseudo, PseudoElement& rec);
    void LookUpResistance(Element& e, const PseudoList& pseudo);
    bool Glyph(int t);
    bool NodeHasGlyph(int n);
    bool Eligible(int t, int mode, int ammeterFlag);
    bool Ammeter(int element, int ammeterFlag);
    void UseModeCache(int mode, int ammeterFlag);
    void Replace(int t, int with);
    void Placed(int plus, int minus);
    bool Takes(int t, int mode, int ammeterFlag);
    template <class Take>
    bool WalkLinks(int i, int j, int mode, int ammeterFlag, Take take);
    void Links(int i, int j, int mode, int ammeterFlag, std::vector<int>& out);
    bool JoinedTwice(int i, int j, int mode, int ammeterFlag);
    void Remove(int t);
    void Kill(int n);
    const std::vector<int>& ElementList();

    std::vector<Term> terms_;
    std::vector<Element> elements_;
    std::vector<Node> nodes_;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return ShortTextHash(s); }
    };
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> termIds_;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> elementIds_;
    std::vector<int> elementList_;  // what ElementList gives
    std::vector<int> bridgeList_, bridgePlus_, bridgeMinus_;  // scratch of the bridge pass
    std::vector<Node> spareNodes_;  // nodes of earlier loads, their storage kept
    Node& NewNode();
    // The terminals of every node as the last load that succeeded left them, and what
    // that load was given.
    std::vector<std::vector<int>> loadedTerms_;
    std::vector<std::vector<int>> keptTerms_;  // by node, as Keep found them
    std::vector<char> keptShortless_;          // by node: no element by both ends (see Keep)
    int keptMode_ = -1;
    unsigned loadedGeneration_ = 0;
    int loadedCounter_ = 0;
    std::vector<int> mark_;  // per node or terminal scratch, compared with stamp_
    std::vector<int> count_;
    std::vector<int> links_;
    std::vector<int> chainBefore_, chainAfter_, groupParts_;  // scratch of the series and parallel passes
    std::vector<std::string> spareTexts_;                     // see Recycle
    std::string SpareText();
    // Nodes the scans must look at, in list order; the others hold, as their flags say, no
    // seed, no parallel partner, no shorted element.
    // A set of node numbers as bits, walked in order; erasing gives the next member.
    class WorkSet {
    public:
        struct iterator {
            const WorkSet* set;
            int at;  // -1: the end
            int operator*() const { return at; }
            iterator& operator++() {
                at = set->Next(at + 1);
                return *this;
            }
            bool operator!=(const iterator& o) const { return at != o.at; }
            bool operator==(const iterator& o) const { return at == o.at; }
        };
        iterator begin() const { return {this, Next(0)}; }
        iterator end() const { return {this, -1}; }
        iterator erase(iterator it) {
            words_[static_cast<size_t>(it.at) >> 6] &= ~(uint64_t{1} << (it.at & 63));
            return {this, Next(it.at + 1)};
        }
        void insert(int i) {
            const size_t w = static_cast<size_t>(i) >> 6;
            if (w >= words_.size()) words_.resize(w + 1, 0);
            words_[w] |= uint64_t{1} << (i & 63);
        }
        void clear() { std::fill(words_.begin(), words_.end(), 0); }
        // The first member at or after from, -1 when none.
        int Next(int from) const {
            size_t w = static_cast<size_t>(from) >> 6;
            if (w >= words_.size()) return -1;
            uint64_t bits = words_[w] & (~uint64_t{0} << (from & 63));
            while (!bits) {
                if (++w >= words_.size()) return -1;
                bits = words_[w];
            }
            return static_cast<int>(w * 64 + static_cast<size_t>(__builtin_ctzll(bits)));
        }

    private:
        std::vector<uint64_t> words_;
    };
    WorkSet seedWork_, partnerWork_, shortWork_;
    void AllToWork();
    int strayOther_ = -1;  // the terminal OtherTerminal names for one without "∧" or "∨", once there
    int stamp_ = 0;
    int cacheMode_ = -1, cacheFlag_ = -1;
};
