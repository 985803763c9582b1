// The series and parallel passes on the index (see node_index.h). Each pass follows its
// text form step by step: the same scans in node order, the same choices, the same
// compositions; only where the text form splits and searches texts this one looks up.
#include "solver/node_index.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "solver/passes.h"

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
