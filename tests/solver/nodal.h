// An independent nodal analysis for the property tests: resistors and ideal sources with
// internal resistance between numbered nodes, solved by Gaussian elimination.
#pragma once

#include <cmath>
#include <vector>

struct NodalBranch {
    int a, b;       // current counted from a to b
    double r;       // resistance (> 0)
};

struct NodalNetwork {
    int nodeCount = 0;
    std::vector<NodalBranch> resistors;
    // The source: EMF e from node minus to node plus, internal resistance r (0 allowed).
    int plus = 0, minus = 0;
    double e = 0, r = 0;
    // Potentials with the source's minus node at 0; nodes not reached from the source get 0.
    std::vector<double> Solve(std::vector<bool>* reached = nullptr) const {
        std::vector<std::vector<int>> adj(static_cast<size_t>(nodeCount));
        for (const NodalBranch& br : resistors) {
            adj[br.a].push_back(br.b);
            adj[br.b].push_back(br.a);
        }
        adj[plus].push_back(minus);
        adj[minus].push_back(plus);
        std::vector<bool> seen(static_cast<size_t>(nodeCount), false);
        std::vector<int> stack{minus};
        seen[minus] = true;
        while (!stack.empty()) {
            int n = stack.back();
            stack.pop_back();
            for (int m : adj[n])
                if (!seen[m]) seen[m] = true, stack.push_back(m);
        }
        if (reached) *reached = seen;
        // Unknowns: every reached node but the reference (and plus when r is 0).
        std::vector<int> index(static_cast<size_t>(nodeCount), -1);
        int n = 0;
        for (int k = 0; k < nodeCount; ++k)
            if (seen[k] && k != minus && !(r == 0 && k == plus)) index[k] = n++;
        std::vector<std::vector<double>> m(static_cast<size_t>(n), std::vector<double>(n + 1, 0.0));
        std::vector<double> fixed(static_cast<size_t>(nodeCount), 0.0);
        if (r == 0) fixed[plus] = e;
        auto stamp = [&](int a, int b, double g) {
            int ia = index[a], ib = index[b];
            if (ia >= 0) {
                m[ia][ia] += g;
                if (ib >= 0) m[ia][ib] -= g; else m[ia][n] += g * fixed[b];
            }
            if (ib >= 0) {
                m[ib][ib] += g;
                if (ia >= 0) m[ib][ia] -= g; else m[ib][n] += g * fixed[a];
            }
        };
        for (const NodalBranch& br : resistors)
            if (seen[br.a] && br.a != br.b) stamp(br.a, br.b, 1.0 / br.r);
        if (r > 0) {
            stamp(plus, minus, 1.0 / r);
            if (index[plus] >= 0) m[index[plus]][n] += e / r;
            if (index[minus] >= 0) m[index[minus]][n] -= e / r;
        }
        for (int c = 0; c < n; ++c) {
            int p = c;
            for (int k = c + 1; k < n; ++k)
                if (std::fabs(m[k][c]) > std::fabs(m[p][c])) p = k;
            std::swap(m[c], m[p]);
            for (int k = 0; k < n; ++k) {
                if (k == c || m[c][c] == 0) continue;
                double f = m[k][c] / m[c][c];
                for (int j = c; j <= n; ++j) m[k][j] -= f * m[c][j];
            }
        }
        std::vector<double> v = fixed;
        for (int k = 0; k < nodeCount; ++k)
            if (index[k] >= 0) v[k] = m[index[k]][n] / m[index[k]][index[k]];
        return v;
    }
};

// Resistance between nodes a and b of a network without a source: the inverse of the
// current that 1 V between them drives; 0 when no current flows (kept apart by caller).
inline double NodalEquivalentResistance(int nodeCount, const std::vector<NodalBranch>& resistors,
                                        int a, int b) {
    NodalNetwork net;
    net.nodeCount = nodeCount;
    net.resistors = resistors;
    net.plus = a;
    net.minus = b;
    net.e = 1.0;
    net.r = 0.0;
    const std::vector<double> v = net.Solve();
    double current = 0.0;
    for (const NodalBranch& br : resistors) {
        if (br.a == br.b) continue;
        if (br.a == a) current += (v[br.a] - v[br.b]) / br.r;
        if (br.b == a) current += (v[br.b] - v[br.a]) / br.r;
    }
    return current;  // the conductance
}
