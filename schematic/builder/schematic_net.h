// The builder's node list held as numbers for its passes: every terminal text is numbered
// once and knows its element and the node it stands in, every node knows its terminals in
// order, and every rewrite keeps that up to date, so that a pass looks a terminal up
// instead of splitting and searching every node text again.
//
// Within one generation the index lives on from pass to pass (NetSession): a pass of the
// builder writes back only the node texts it changed, and after a pass that works on the
// texts the index reads back only the texts that differ. Each terminal carries a stamp of
// the last change to its context (its node, and for a node of up to three terminals that
// node's terminals in order), so that a pass can keep the tests that found nothing and
// take them up again only where something they read has changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "solver/passes.h"
#include "solver/text_hash.h"

class SchematicNet {
public:
    // Terminal suffixes: "∧", "∨", "○", "◎", "●".
    enum Suffix { kUp, kDown, kCircle, kSlider, kDot, kSuffixCount };
    static const char* const kSuffixText[kSuffixCount];

    // Takes the list. False when the texts break what the index relies on, so that a
    // search for a terminal in a node text finds exactly that terminal among the node's
    // items: every item ends in one of the five suffixes and stands once in the whole list,
    // no element name holds a suffix or "※", no element name ends in another element's
    // name or in a pseudo element's name, and no pseudo element is numbered above the
    // counter. The caller then keeps to the passes on the texts.
    bool Load(const NodeList& nodes, int counter);
    // Reads back the texts after a pass that worked on them; false when they no longer fit
    // the index (the caller loads again).
    bool Sync(const NodeList& nodes, int counter);
    // Writes the node texts changed since the last store.
    void Store(NodeList& nodes);

    // ---- Terminals and elements ----
    // The number of a terminal text (one is given to a text no node holds yet).
    int Term(std::string_view text);
    int TermOf(int element, int suffix);
    // The element's terminal with that suffix when it has a number already, else -1.
    int FindTerm(int element, int suffix) const {
        return elements_[static_cast<size_t>(element)].terms[suffix];
    }
    const std::string& Text(int term) const { return terms_[static_cast<size_t>(term)].text; }
    int ElementOf(int term) const { return terms_[static_cast<size_t>(term)].element; }
    int SuffixOf(int term) const { return terms_[static_cast<size_t>(term)].suffix; }
    bool IsThreeTerminal(int term) const {
        const int s = SuffixOf(term);
        return s == kCircle || s == kSlider || s == kDot;
    }
    // OtherTerminal: the element's opposite "∧"/"∨" terminal, or the text "※§※".
    int Other(int term);
    int Element(std::string_view name);
    const std::string& Name(int element) const { return elements_[static_cast<size_t>(element)].name; }
    bool IsSource(int element) const { return element == source_; }
    // The node holding the terminal, -1 for none; noted in the read set while one is open.
    int NodeOf(int term) {
        if (reading_) reading_->push_back(term);
        return terms_[static_cast<size_t>(term)].node;
    }
    int Position(int term) const { return terms_[static_cast<size_t>(term)].pos; }
    int ElementCount() const { return static_cast<int>(elements_.size()); }
    bool Present(int element) const { return elements_[static_cast<size_t>(element)].present > 0; }

    // ---- Nodes (numbered in list order; a node keeps its number while it lives) ----
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    // The living nodes in list order.
    const std::vector<int>& Nodes() const { return aliveOrder_; }
    bool Alive(int node) const { return nodes_[static_cast<size_t>(node)].alive; }
    const std::vector<int>& Items(int node) const { return nodes_[static_cast<size_t>(node)].items; }
    int Size(int node) const { return static_cast<int>(Items(node).size()); }
    std::vector<std::string> ItemTexts(int node) const;
    int TotalItems() const;

    // ---- Rewrites ----
    void Rename(int term, int to);
    void Remove(int term);
    // Removes the terminal when a node holds it.
    void Drop(int term) {
        if (terms_[static_cast<size_t>(term)].node >= 0) Remove(term);
    }

    // ---- Orders of the text functions ----
    // The three-terminal elements in the order of their first such terminal in the nodes
    // (ListThreeTerminalElements).
    const std::vector<int>& ThreeTerminalElements();
    // Where an element first stands in the nodes (the order of ListElements): node, then
    // place in the node; UINT64_MAX for an element in no node.
    uint64_t FirstPlace(int element) const;

    // ---- Tests kept while what they read stays ----
    // Terminals looked up between OpenReading and CloseReading are the test's read set;
    // the test still holds while none of them has a newer stamp.
    void OpenReading(std::vector<int>* terms) {
        terms->clear();
        reading_ = terms;
    }
    void CloseReading() { reading_ = nullptr; }
    uint32_t Clock() const { return clock_; }
    bool Unchanged(const std::vector<int>& readSet, uint32_t since) const {
        for (int t : readSet)
            if (terms_[static_cast<size_t>(t)].stamp > since) return false;
        return true;
    }

    // Flags of the pseudo-element records one pass keeps (which hold "!" or "$"), by
    // record number; the pass that changes a record in place says so.
    std::vector<int8_t>& RecordFlags() { return recordFlags_; }

    // Kept tests of the passes, by element (one-rheostat pass) and by pair (pair pass).
    struct Kept {
        uint32_t stamp = 0;
        bool valid = false;
        std::vector<int> reads;
    };
    std::vector<Kept>& KeptByElement() { return keptByElement_; }
    std::unordered_map<uint64_t, Kept>& KeptByPair() { return keptByPair_; }

private:
    struct TermRecord {
        std::string text;
        int element = -1;
        int8_t suffix = -1;
        int node = -1;
        int pos = -1;
        int other = -2;  // the number Other gives; -2 until asked
        uint32_t stamp = 0;
    };
    struct ElementRecord {
        std::string name;
        int terms[kSuffixCount] = {-1, -1, -1, -1, -1};
        int present = 0;       // terminals in a node
        int threePresent = 0;  // of them "○", "◎" or "●"
    };
    struct NodeRecord {
        std::vector<int> items;
        std::string text;  // as last read or stored
        bool alive = true;
        bool dirty = false;
        int listIndex = 0;  // 1-based place in the node list
    };
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return ShortTextHash(s); }
    };

    void Reset();
    void Place(int term, int node, int pos);
    void Unplace(int term);
    // Stamps the terminals whose context a change of the node from `before` to its
    // present items touched.
    void Touched(int node, const std::vector<int>& before);
    bool ParseNode(std::string_view text, std::vector<int>& items);
    // The rules of Load for the names of elements from number `from` on.
    bool RegularNames(size_t from) const;
    void MarkDirty(int node);

    std::vector<TermRecord> terms_;
    std::vector<ElementRecord> elements_;
    std::vector<NodeRecord> nodes_;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> termIds_;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> elementIds_;
    std::vector<int> dirty_;
    std::vector<uint32_t> mark_;  // scratch of Touched
    std::vector<int> aliveOrder_;  // living nodes in list order
    int source_ = -1;
    int counter_ = 0;
    uint32_t clock_ = 0;
    std::vector<int>* reading_ = nullptr;
    uint32_t threeVersion_ = 1, threeListVersion_ = 0;
    std::vector<int> threeList_;
    std::vector<int8_t> recordFlags_;
    std::vector<Kept> keptByElement_;
    std::unordered_map<uint64_t, Kept> keptByPair_;
};

// ClassifyFarEnd on the index: 1 the element's other end is in no node or alone in its
// node, 2 it is joined to something, 3 the terminal is a three-terminal element's.
int FarEnd(SchematicNet& net, int term);

// One generation's reduction: while it lives, the passes of the builder called on `nodes`
// share one index. A pass that works on the texts tells it so (Untrusted) after a change.
class NetSession {
public:
    explicit NetSession(const NodeList& nodes);
    ~NetSession();
    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;
    void Untrusted() { trusted_ = false; }

private:
    friend class NetUse;
    const NodeList* nodes_;
    NetSession* outer_;
    SchematicNet net_;
    int state_ = 0;  // 0 not loaded, 1 loaded, -1 the texts do not fit the index
    bool trusted_ = false;
};

// The index for one pass call on `nodes`: the session's when one is open on that list,
// else one loaded for the call. Empty (false) when the texts do not fit an index; the
// pass then works on the texts. Store writes the changed node texts back.
class NetUse {
public:
    NetUse(NodeList& nodes, int counter);
    explicit operator bool() const { return net_ != nullptr; }
    SchematicNet& operator*() { return *net_; }
    SchematicNet* operator->() { return net_; }
    NodeList& Nodes() { return nodes_; }
    void Store() { net_->Store(nodes_); }

private:
    NodeList& nodes_;
    SchematicNet* net_ = nullptr;
};
