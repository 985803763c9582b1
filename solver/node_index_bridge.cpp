// The bridge pass on the index (see node_index.h), following its text form step by step.
#include "solver/node_index.h"

#include <string>
#include <utility>
#include <vector>

#include "solver/bridge.h"
#include "solver/passes.h"

// GCC 12 inlines the string assignments of this small file and then warns, falsely, that
// assigning a one-character literal to a string may overlap (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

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
