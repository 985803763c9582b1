// The index of the builder's node list (see schematic_net.h).
#include "schematic/builder/schematic_net.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text.h"

namespace {

// Names of pseudo elements are this prefix followed by a count; RegularNames compares those digits
// with the counter.
const std::string kPseudoPrefix = "拟组件";
// Other gives this text as the partner of any terminal outside an ∧/∨ pair. It carries no suffix,
// so it never gets an element, and RegularNames refuses every name that holds "※".
const std::string kNoTerminal = "※§※";

// The suffix a text ends in (its last character), -1 for none.
int SuffixIndex(std::string_view text) {
    // A suffix takes the text's last two bytes, so a text of two bytes or fewer has no name before
    // it and counts as unsuffixed.
    if (text.size() <= 2) return -1;
    const std::string_view last = text.substr(text.size() - 2);
    for (int s = 0; s < SchematicNet::kSuffixCount; ++s)
        if (last == SchematicNet::kSuffixText[s]) return s;
    return -1;
}

// The empty text is not all digits, so a bare prefix such as "组件" passes this test.
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// When the index's own bookkeeping breaks, the process ends at once; malformed texts only make
// Load or Sync return false.
[[noreturn]] void NetFault(const char* what) {
    std::fprintf(stderr, "schematic index: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// The innermost NetSession of this thread. Each session keeps the one it hides and puts it back
// when it is destroyed.
thread_local NetSession* gSession = nullptr;

}  // namespace

// The suffix numbers in TermRecord and in ElementRecord::terms are places in this table.
const char* const SchematicNet::kSuffixText[kSuffixCount] = {"∧", "∨", "○", "◎", "●"};

// Bumping threeVersion_ instead of zeroing it stops a three-terminal list cached before the reset
// from matching again.
void SchematicNet::Reset() {
    terms_.clear();
    elements_.clear();
    nodes_.clear();
    termIds_.clear();
    elementIds_.clear();
    dirty_.clear();
    aliveOrder_.clear();
    source_ = -1;
    clock_ = 1;
    reading_ = nullptr;
    ++threeVersion_;
    threeList_.clear();
    recordFlags_.clear();
    keptByElement_.clear();
    keptByPair_.clear();
}

// Interns element names: the first mention creates the record, and the element named "拟电源1" is
// kept as source_.
int SchematicNet::Element(std::string_view name) {
    auto found = elementIds_.find(name);
    if (found != elementIds_.end()) return found->second;
    const int id = static_cast<int>(elements_.size());
    ElementRecord e;
    e.name = std::string(name);
    elementIds_.emplace(e.name, id);
    if (e.name == "拟电源1") source_ = id;
    elements_.push_back(std::move(e));
    return id;
}

// Interns terminal texts. A suffixed text also finds or creates its element and fills that
// element's slot for the suffix; an unsuffixed text is linked to no element.
int SchematicNet::Term(std::string_view text) {
    auto found = termIds_.find(text);
    if (found != termIds_.end()) return found->second;
    const int id = static_cast<int>(terms_.size());
    TermRecord t;
    t.text = std::string(text);
    t.suffix = static_cast<int8_t>(SuffixIndex(text));
    if (t.suffix >= 0) {
        t.element = Element(text.substr(0, text.size() - 2));
        elements_[static_cast<size_t>(t.element)].terms[t.suffix] = id;
    }
    termIds_.emplace(t.text, id);
    terms_.push_back(std::move(t));
    return id;
}

// If that suffix has not been seen yet, the terminal text is built from the element's name, so
// every element can reach all its suffixes.
int SchematicNet::TermOf(int element, int suffix) {
    const int t = elements_[static_cast<size_t>(element)].terms[suffix];
    if (t >= 0) return t;
    return Term(elements_[static_cast<size_t>(element)].name + kSuffixText[suffix]);
}

// The partner of ∧ is the same element's ∨, and the reverse; every other terminal gets the
// kNoTerminal term. The answer is cached in `other`, where -2 means not looked up yet.
int SchematicNet::Other(int term) {
    TermRecord& t = terms_[static_cast<size_t>(term)];
    if (t.other != -2) return t.other;
    int other;
    if (t.suffix == kUp) other = TermOf(t.element, kDown);
    else if (t.suffix == kDown) other = TermOf(t.element, kUp);
    else other = Term(kNoTerminal);
    // Indexes terms_ again instead of reusing t, because TermOf or Term may have appended to
    // terms_ and moved its records.
    terms_[static_cast<size_t>(term)].other = other;
    return other;
}

std::vector<std::string> SchematicNet::ItemTexts(int node) const {
    std::vector<std::string> texts;
    for (int t : Items(node)) texts.push_back(Text(t));
    return texts;
}

int SchematicNet::TotalItems() const {
    int n = 0;
    for (int node : aliveOrder_) n += Size(node);
    return n;
}

// Key of the earliest place among the element's terminals: node id in the high 32 bits, position
// in the low 32. Node 2 position 5 gives (2<<32)|5, which sorts before any place in node 3.
// UINT64_MAX means no terminal stands.
uint64_t SchematicNet::FirstPlace(int element) const {
    uint64_t first = UINT64_MAX;
    for (int t : elements_[static_cast<size_t>(element)].terms) {
        if (t < 0) continue;
        const TermRecord& r = terms_[static_cast<size_t>(t)];
        if (r.node < 0) continue;
        first = std::min(first, (static_cast<uint64_t>(r.node) << 32) | static_cast<uint32_t>(r.pos));
    }
    return first;
}

// Elements with a ○, ◎ or ● terminal placed, ordered by where the first of those stands, with ties
// broken by element id. The list is rebuilt only after Place, Unplace or Reset has changed
// threeVersion_.
const std::vector<int>& SchematicNet::ThreeTerminalElements() {
    if (threeListVersion_ == threeVersion_) return threeList_;
    std::vector<std::pair<uint64_t, int>> keyed;
    for (int e = 0; e < ElementCount(); ++e) {
        const ElementRecord& r = elements_[static_cast<size_t>(e)];
        if (r.threePresent == 0) continue;
        uint64_t first = UINT64_MAX;
        for (int s : {kCircle, kSlider, kDot}) {
            const int t = r.terms[s];
            if (t < 0 || terms_[static_cast<size_t>(t)].node < 0) continue;
            const TermRecord& tr = terms_[static_cast<size_t>(t)];
            first = std::min(first, (static_cast<uint64_t>(tr.node) << 32) | static_cast<uint32_t>(tr.pos));
        }
        keyed.emplace_back(first, e);
    }
    std::sort(keyed.begin(), keyed.end());
    threeList_.clear();
    for (const auto& k : keyed) threeList_.push_back(k.second);
    threeListVersion_ = threeVersion_;
    return threeList_;
}

// ---- Placing terminals ----

void SchematicNet::Place(int term, int node, int pos) {
    // Precondition: the terminal stands nowhere. present and threePresent count an element's
    // placed terminals; RegularNames and ThreeTerminalElements read them.
    TermRecord& t = terms_[static_cast<size_t>(term)];
    if (t.node >= 0) NetFault("a terminal would stand twice");
    t.node = node;
    t.pos = pos;
    if (t.element < 0) NetFault("a node item without an element");
    ElementRecord& e = elements_[static_cast<size_t>(t.element)];
    ++e.present;
    if (IsThreeTerminal(term)) {
        ++e.threePresent;
        ++threeVersion_;
    }
}

// Undoes Place's counts. Callers take the terminal out of the node's items themselves, as Rename
// and Remove do.
void SchematicNet::Unplace(int term) {
    TermRecord& t = terms_[static_cast<size_t>(term)];
    t.node = -1;
    t.pos = -1;
    ElementRecord& e = elements_[static_cast<size_t>(t.element)];
    --e.present;
    if (IsThreeTerminal(term)) {
        --e.threePresent;
        ++threeVersion_;
    }
}

// Each dirty node is listed once, for Store to write back.
void SchematicNet::MarkDirty(int node) {
    NodeRecord& n = nodes_[static_cast<size_t>(node)];
    if (n.dirty) return;
    n.dirty = true;
    dirty_.push_back(node);
}

// `before` holds the node's items from before a change. Every terminal whose membership may have
// changed gets the new clock_ value as its stamp.
void SchematicNet::Touched(int node, const std::vector<int>& before) {
    const std::vector<int>& after = Items(node);
    ++clock_;
    // A node of up to three terminals is read whole; a larger one only for whether it
    // holds a terminal.
    if (before.size() <= 3 || after.size() <= 3) {
        for (int t : before) terms_[static_cast<size_t>(t)].stamp = clock_;
        for (int t : after) terms_[static_cast<size_t>(t)].stamp = clock_;
        return;
    }
    // Terminals gone or come: the ones before that stand elsewhere or nowhere now, and the
    // ones now here that were not (marked by the clock while `before` is walked).
    if (mark_.size() < terms_.size()) mark_.resize(terms_.size(), 0);
    for (int t : before) {
        mark_[static_cast<size_t>(t)] = clock_;
        if (terms_[static_cast<size_t>(t)].node != node) terms_[static_cast<size_t>(t)].stamp = clock_;
    }
    for (int t : after)
        if (mark_[static_cast<size_t>(t)] != clock_) terms_[static_cast<size_t>(t)].stamp = clock_;
}

// Puts `to` at term's position. `to` must stand nowhere, or Place aborts. A node of up to three
// items stamps them all, a larger node only `to`; the old terminal is stamped in both cases.
void SchematicNet::Rename(int term, int to) {
    const int node = terms_[static_cast<size_t>(term)].node;
    if (node < 0) NetFault("renaming a terminal in no node");
    const int pos = terms_[static_cast<size_t>(term)].pos;
    NodeRecord& n = nodes_[static_cast<size_t>(node)];
    Unplace(term);
    Place(to, node, pos);
    n.items[static_cast<size_t>(pos)] = to;
    ++clock_;
    if (n.items.size() <= 3) {
        for (int t : n.items) terms_[static_cast<size_t>(t)].stamp = clock_;
    } else {
        terms_[static_cast<size_t>(to)].stamp = clock_;
    }
    terms_[static_cast<size_t>(term)].stamp = clock_;
    MarkDirty(node);
}

void SchematicNet::Remove(int term) {
    const int node = terms_[static_cast<size_t>(term)].node;
    if (node < 0) NetFault("removing a terminal in no node");
    const int pos = terms_[static_cast<size_t>(term)].pos;
    NodeRecord& n = nodes_[static_cast<size_t>(node)];
    Unplace(term);
    n.items.erase(n.items.begin() + pos);
    // Later items shift one place left. Removing b at position 1 of [a, b, c] moves c from 2 to 1.
    for (size_t k = static_cast<size_t>(pos); k < n.items.size(); ++k)
        terms_[static_cast<size_t>(n.items[k])].pos = static_cast<int>(k);
    ++clock_;
    if (n.items.size() <= 3)
        for (int t : n.items) terms_[static_cast<size_t>(t)].stamp = clock_;
    terms_[static_cast<size_t>(term)].stamp = clock_;
    MarkDirty(node);
}

// ---- Texts ----

bool SchematicNet::ParseNode(std::string_view text, std::vector<int>& items) {
    // A node text is a run of items, each closed by '|': "甲∧|乙○|" gives two items. Terms are
    // interned as they are read, even when a later item turns out malformed.
    items.clear();
    size_t start = 0, i = 0, lastChar = 0;
    while (i < text.size()) {
        if (text[i] == '|') {
            // Each item is a name followed by one of the suffixes, its last character.
            if (i == start || i - lastChar != 2 || SuffixIndex(text.substr(start, i - start)) < 0)
                return false;
            items.push_back(Term(text.substr(start, i - start)));
            start = ++i;
            continue;
        }
        lastChar = i;
        i += CharLength(text, i);
    }
    // The text must end in '|', so a trailing item without one fails; the empty text parses as a
    // node with no items.
    return start == text.size();
}

// Checks only elements from id `from` on that have a placed terminal, refusing names that could be
// mistaken for another name when a pass searches texts for how a name ends.
bool SchematicNet::RegularNames(size_t from) const {
    for (size_t id = from; id < elements_.size(); ++id) {
        const ElementRecord& e = elements_[id];
        if (e.present == 0) continue;
        const std::string& name = e.name;
        // A future pseudo element's name ends in this one.
        std::string_view tail = name;
        // Stripping "组件" or "件" makes "组件12", "件12" and "12" all refused, since each is an ending
        // of "拟组件12".
        if (tail.substr(0, 4) == "组件") tail.remove_prefix(4);
        else if (tail.substr(0, 2) == "件") tail.remove_prefix(2);
        if (AllDigits(tail)) return false;
        if (name.compare(0, kPseudoPrefix.size(), kPseudoPrefix) == 0) {
            const std::string_view digits = std::string_view(name).substr(kPseudoPrefix.size());
            // With counter_ 5, "拟组件3" passes and "拟组件7" is refused; more than nine digits are
            // refused before strtol reads them.
            if (AllDigits(digits) &&
                (digits.size() > 9 || std::strtol(std::string(digits).c_str(), nullptr, 10) > counter_))
                return false;
        }
        for (size_t i = 0; i < name.size(); i += CharLength(name, i)) {
            const std::string_view c = std::string_view(name).substr(i, CharLength(name, i));
            if (c == "※") return false;
            for (const char* s : kSuffixText)
                if (c == s) return false;
            if (i == 0) continue;
            // Ends in another name that a pass may search for.
            const std::string_view rest = std::string_view(name).substr(i);
            if (rest.substr(0, kPseudoPrefix.size()) == kPseudoPrefix ||
                rest.substr(0, 6) == "拟电源")
                return false;
            // For each later starting character, the rest of the name must not begin a pseudo or
            // source name, nor be the name of another present element.
            auto other = elementIds_.find(rest);
            if (other != elementIds_.end() && elements_[static_cast<size_t>(other->second)].present > 0)
                return false;
        }
    }
    return true;
}

// Rebuilds the index with one node per list entry, in list order (the list counts from 1). It
// returns false on a malformed text, a terminal in two nodes or an irregular name, leaving only
// what was read so far.
bool SchematicNet::Load(const NodeList& nodes, int counter) {
    Reset();
    counter_ = counter;
    std::vector<int> items;
    for (int k = 1; k <= nodes.Size(); ++k) {
        const int id = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
        nodes_.back().text = nodes[k];
        nodes_.back().listIndex = k;
        aliveOrder_.push_back(id);
        if (!ParseNode(nodes[k], items)) return false;
        for (size_t p = 0; p < items.size(); ++p) {
            // Checked here so that a repeated terminal in the texts fails the load instead of
            // aborting in Place.
            if (terms_[static_cast<size_t>(items[p])].node >= 0) return false;  // stands twice
            Place(items[p], id, static_cast<int>(p));
            nodes_.back().items.push_back(items[p]);
        }
    }
    return RegularNames(0);
}

// Reads the texts back after a pass changed them, keeping the ids of nodes that remain. Every
// index change must already be stored, and the list may lose nodes but never gain them; false
// means the caller has to Load.
bool SchematicNet::Sync(const NodeList& nodes, int counter) {
    counter_ = counter;
    if (!dirty_.empty()) NetFault("texts read back over unstored changes");
    const int oldCount = static_cast<int>(aliveOrder_.size());
    if (nodes.Size() > oldCount) return false;
    std::vector<int> items, before;
    std::vector<int> survivors;
    const size_t elementsBefore = elements_.size();
    int j = 1;
    // Example: old texts A, B, C, D and new texts A, C', D. A matches A; B fails because C' begins
    // with one of C's terminals; C takes C' at listIndex 2; D matches D.
    for (int k = 0; k < oldCount; ++k) {
        const int node = aliveOrder_[static_cast<size_t>(k)];
        NodeRecord& n = nodes_[static_cast<size_t>(node)];
        bool survives = false;
        if (j <= nodes.Size()) {
            const std::string& text = nodes[j];
            // With an unchanged count, nodes match by position. Otherwise an old node takes the
            // next text only if the text is equal, or if the text's first terminal stands in that
            // node now.
            if (nodes.Size() == oldCount || text == n.text) {
                survives = true;
            } else if (!text.empty()) {
                // Nodes are only ever dropped when empty, and terminals never move: the
                // node that holds one of this node's terminals is its successor.
                const size_t bar = text.find('|');
                auto first = termIds_.find(std::string_view(text).substr(0, bar));
                survives = first != termIds_.end() && terms_[static_cast<size_t>(first->second)].node == node;
            }
        }
        if (!survives) {
            before = n.items;
            for (int t : before) Unplace(t);
            n.items.clear();
            n.alive = false;
            Touched(node, before);
            continue;
        }
        const std::string& text = nodes[j];
        n.listIndex = j++;
        survivors.push_back(node);
        if (text == n.text) continue;
        if (!ParseNode(text, items)) return false;
        for (int t : items) {
            const int at = terms_[static_cast<size_t>(t)].node;
            // A terminal standing in another node would mean the texts moved it, which this
            // matching cannot follow.
            if (at >= 0 && at != node) return false;
        }
        before = n.items;
        for (int t : before) Unplace(t);
        n.items = items;
        for (size_t p = 0; p < items.size(); ++p) {
            if (terms_[static_cast<size_t>(items[p])].node >= 0) return false;  // twice in one node
            Place(items[p], node, static_cast<int>(p));
        }
        n.text = text;
        Touched(node, before);
    }
    // Every new text must have been matched to an old node.
    if (j != nodes.Size() + 1) return false;
    aliveOrder_ = survivors;
    // Names a pass on the texts brought in keep to the rules of Load. (Those are pseudo
    // elements' names, which no earlier name ends in, as Load made sure.)
    return RegularNames(elementsBefore);
}

// Writes each dirty node's text, rebuilt from its items, into that node's list entry. The list
// must still hold one entry per live node.
void SchematicNet::Store(NodeList& nodes) {
    if (dirty_.empty()) return;
    if (nodes.Size() != static_cast<int>(aliveOrder_.size())) NetFault("node list changed under the index");
    for (int node : dirty_) {
        NodeRecord& n = nodes_[static_cast<size_t>(node)];
        std::string text;
        for (int t : n.items) {
            text += Text(t);
            text += '|';
        }
        n.text = text;
        n.dirty = false;
        nodes[n.listIndex] = std::move(text);
    }
    dirty_.clear();
}

// Returns 3 for a terminal of a three-terminal element. Otherwise it returns 1 when the element's
// other end stands nowhere or alone in its node, and 2 when that end shares a node.
int FarEnd(SchematicNet& net, int term) {
    if (net.IsThreeTerminal(term)) return 3;
    const int node = net.NodeOf(net.Other(term));
    return node < 0 || net.Size(node) == 1 ? 1 : 2;
}

// ---- Sessions ----

NetSession::NetSession(const NodeList& nodes) : nodes_(&nodes), outer_(gSession) { gSession = this; }

NetSession::~NetSession() { gSession = outer_; }

// Inside a session for this same list, the session's index is reused: loaded on first use, read
// back with Sync while not trusted, and fully reloaded when Sync fails. A failed Load marks the
// session so later uses get no index. Outside such a session, a per-thread scratch index is loaded
// each time and is used only if Load succeeds.
NetUse::NetUse(NodeList& nodes, int counter) : nodes_(nodes) {
    NetSession* s = gSession;
    if (s && s->nodes_ == &nodes) {
        if (s->state_ < 0) return;
        if (s->state_ == 0 || (!s->trusted_ && !s->net_.Sync(nodes, counter))) {
            if (!s->net_.Load(nodes, counter)) {
                s->state_ = -1;
                return;
            }
            s->state_ = 1;
        }
        s->trusted_ = true;
        net_ = &s->net_;
        return;
    }
    thread_local SchematicNet scratch;
    if (scratch.Load(nodes, counter)) net_ = &scratch;
}
