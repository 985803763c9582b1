// The project's solve beside the general method on the same circuits: a modified nodal
// analysis of the same component list (wires join terminals into nodes, resistors stamp
// conductances, the source stamps its internal resistance, closed switches and parts
// without resistance are short branches of their own), built inside the timed call and
// factorised by dense LU with partial pivoting and by sparse LU. Each row prints the three
// times and the ratio of the project's solve to the faster of the two, and whether the
// source currents agree. The project's solve keeps its node lists while the wiring stays
// (a slider move, a value edit); "rewired" is the solve after a change of the wiring.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <Eigen/SparseLU>
#include <chrono>
#include <cmath>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/model.h"
#include "bench/bench_circuits.h"
#include "platform/text.h"
#include "solver/solver.h"

namespace {
struct Netlist {
    int unknowns = 0;  // node potentials but the reference, then short-branch currents
    int nodes = 0;     // of them node potentials
    struct Conductance {
        int a, b;  // -1: the reference node
        double g;
    };
    struct Short {
        int a, b;
    };
    std::vector<Conductance> conductances;
    std::vector<Short> shorts;
    int plus = -1, minus = -1;
    double emf = 0, r = 0;
    std::vector<double> rhs;
};

// The component list as a netlist: terminals joined by wires into nodes, the nodes that
// the source reaches numbered, the source's "∨" node as the reference.
Netlist BuildNetlist() {
    std::unordered_map<std::string, int> ids;
    std::vector<int> parent;
    auto id = [&](const std::string& t) {
        auto [it, added] = ids.try_emplace(t, static_cast<int>(parent.size()));
        if (added) parent.push_back(it->second);
        return it->second;
    };
    auto root = [&](int x) {
        while (parent[static_cast<size_t>(x)] != x)
            x = parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        return x;
    };
    for (const WireRecord& w : gWires) {
        const int a = root(id(w.endA)), b = root(id(w.endB));
        if (a != b) parent[static_cast<size_t>(a)] = b;
    }
    struct Branch {
        int a, b;
        double r;  // 0: a short branch
    };
    std::vector<Branch> branches;
    auto part = [&](const std::string& a, const std::string& b, double r) {
        branches.push_back({id(a), id(b), r > kTolerance ? r : 0.0});
    };
    int plusTerm = -1, minusTerm = -1;
    for (const ComponentRecord& c : gComponents) {
        const std::string& n = c.name;
        if (n == kSourceName) {
            plusTerm = id(n + kPlus), minusTerm = id(n + kMinus);
            continue;
        }
        if (c.kind == kKindRheostat) {
            part(n + "左∧", n + "左∨", c.resistance * c.state / 100.0);
            part(n + "右∧", n + "右∨", c.resistance * (1.0 - c.state / 100.0));
            part(n + "左∨", n + "右∧", 0.0);
            continue;
        }
        const bool open = (c.kind == kKindSwitch && c.state == 0) ||
                          (c.kind == kKindLamp && c.state == 4) || StartsWith(n, "理想电压表") ||
                          (c.kind == kKindMultimeter && c.state <= 16);
        if (open) continue;
        const bool shorted = c.kind == kKindSwitch || StartsWith(n, "理想电流") ||
                             c.kind == kKindMultimeter;
        part(n + kPlus, n + kMinus, shorted ? 0.0 : c.resistance);
    }
    Netlist net;
    if (plusTerm < 0) return net;
    // Nodes reached from the source: the others would leave the matrix singular.
    const size_t count = parent.size();
    std::vector<std::vector<int>> adjacent(count);
    for (const Branch& b : branches) {
        const int a = root(b.a), c = root(b.b);
        adjacent[static_cast<size_t>(a)].push_back(c);
        adjacent[static_cast<size_t>(c)].push_back(a);
    }
    const int ref = root(minusTerm), top = root(plusTerm);
    adjacent[static_cast<size_t>(ref)].push_back(top);
    adjacent[static_cast<size_t>(top)].push_back(ref);
    std::vector<int> index(count, -2);
    std::vector<int> stack{ref};
    index[static_cast<size_t>(ref)] = -1;
    while (!stack.empty()) {
        const int x = stack.back();
        stack.pop_back();
        for (int y : adjacent[static_cast<size_t>(x)])
            if (index[static_cast<size_t>(y)] == -2) index[static_cast<size_t>(y)] = net.nodes++, stack.push_back(y);
    }
    for (const Branch& b : branches) {
        const int a = index[static_cast<size_t>(root(b.a))], c = index[static_cast<size_t>(root(b.b))];
        if (a == -2 || a == c) continue;
        if (b.r > 0)
            net.conductances.push_back({a, c, 1.0 / b.r});
        else
            net.shorts.push_back({a, c});
    }
    net.plus = index[static_cast<size_t>(top)];
    net.minus = -1;
    net.emf = gSourceEmf;
    net.r = gSourceInternalResistance;
    // The source: a Norton form with its internal resistance, else one more short branch
    // whose row holds the EMF.
    const bool ideal = net.r <= kTolerance;
    net.unknowns = net.nodes + static_cast<int>(net.shorts.size()) + (ideal ? 1 : 0);
    net.rhs.assign(static_cast<size_t>(net.unknowns), 0.0);
    if (ideal) {
        net.rhs.back() = net.emf;
    } else {
        net.conductances.push_back({net.plus, net.minus, 1.0 / net.r});
        if (net.plus >= 0) net.rhs[static_cast<size_t>(net.plus)] += net.emf / net.r;
    }
    return net;
}

// Calls stamp(row, column, value) for every entry of the matrix.
template <class Stamp>
void StampMatrix(const Netlist& net, Stamp stamp) {
    for (const Netlist::Conductance& c : net.conductances) {
        if (c.a >= 0) stamp(c.a, c.a, c.g);
        if (c.b >= 0) stamp(c.b, c.b, c.g);
        if (c.a >= 0 && c.b >= 0) stamp(c.a, c.b, -c.g), stamp(c.b, c.a, -c.g);
    }
    std::vector<Netlist::Short> rows = net.shorts;
    if (static_cast<int>(rows.size()) + net.nodes < net.unknowns) rows.push_back({net.plus, net.minus});
    for (size_t k = 0; k < rows.size(); ++k) {
        const int row = net.nodes + static_cast<int>(k);
        if (rows[k].a >= 0) stamp(rows[k].a, row, 1.0), stamp(row, rows[k].a, 1.0);
        if (rows[k].b >= 0) stamp(rows[k].b, row, -1.0), stamp(row, rows[k].b, -1.0);
    }
}

// The source current from the solution (from its "∨" through it to its "∧").
double SourceCurrent(const Netlist& net, const Eigen::VectorXd& x) {
    if (net.unknowns == 0) return 0.0;
    if (net.r <= kTolerance) return -x[net.unknowns - 1];
    const double up = net.plus >= 0 ? x[net.plus] : 0.0;
    return (net.emf - up) / net.r;
}

// Every branch current, as a simulator reports them.
double BranchCurrents(const Netlist& net, const Eigen::VectorXd& x) {
    double sum = 0;
    for (const Netlist::Conductance& c : net.conductances)
        sum += ((c.a >= 0 ? x[c.a] : 0.0) - (c.b >= 0 ? x[c.b] : 0.0)) * c.g;
    return sum;
}

[[gnu::noinline]] double SolveDense() {
    const Netlist net = BuildNetlist();
    if (net.unknowns == 0) return 0.0;
    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(net.unknowns, net.unknowns);
    StampMatrix(net, [&](int r, int c, double v) { a(r, c) += v; });
    const Eigen::VectorXd b = Eigen::Map<const Eigen::VectorXd>(net.rhs.data(), net.unknowns);
    const Eigen::VectorXd x = Eigen::PartialPivLU<Eigen::MatrixXd>(a).solve(b);
    benchmark::DoNotOptimize(BranchCurrents(net, x));
    return SourceCurrent(net, x);
}

[[gnu::noinline]] double SolveSparse() {
    const Netlist net = BuildNetlist();
    if (net.unknowns == 0) return 0.0;
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(net.conductances.size() * 4 + net.shorts.size() * 4 + 4);
    StampMatrix(net, [&](int r, int c, double v) { entries.emplace_back(r, c, v); });
    Eigen::SparseMatrix<double> a(net.unknowns, net.unknowns);
    a.setFromTriplets(entries.begin(), entries.end());
    Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>> lu;
    lu.analyzePattern(a);
    lu.factorize(a);
    const Eigen::VectorXd b = Eigen::Map<const Eigen::VectorXd>(net.rhs.data(), net.unknowns);
    const Eigen::VectorXd x = lu.solve(b);
    benchmark::DoNotOptimize(BranchCurrents(net, x));
    return SourceCurrent(net, x);
}

[[gnu::noinline]] double SolveProject() {
    SolveModel();
    gSolverBusy = 0;
    for (const SolverResult& r : LastSolveResults())
        if (r.name == kSourceName) return -r.current;
    return 0.0;
}

template <class F>
double TimeBatch(F f, int repeats, double* value) {
    const auto from = std::chrono::steady_clock::now();
    for (int k = 0; k < repeats; ++k) *value = f();
    const auto to = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// The same after the wiring changed: the node lists made anew.
[[gnu::noinline]] double SolveProjectRewired() {
    ForgetModelNodeLists();
    return SolveProject();
}

// (kind, elements): 0 classroom, 1 ladder, 2 bridge chain. The three solves run in
// batches one after the other in each round, so that all see the same machine.
void BM_SolveVersusNodal(benchmark::State& state) {
    bench_circuits::Prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int size = static_cast<int>(state.range(1));
    const int batch = size >= 300 ? 1 : size >= 100 ? 4 : 16;
    double project = 0, dense = 0, sparse = 0, rounds = 0;
    double ip = 0, id = 0, is = 0, iw = 0, rewired = 0;
    for (auto _ : state) {
        project += TimeBatch(SolveProject, batch, &ip);
        rewired += TimeBatch(SolveProjectRewired, batch, &iw);
        dense += TimeBatch(SolveDense, batch, &id);
        sparse += TimeBatch(SolveSparse, batch, &is);
        rounds += batch;
    }
    state.counters["project_us"] = project / rounds;
    state.counters["denseLU_us"] = dense / rounds;
    state.counters["sparseLU_us"] = sparse / rounds;
    state.counters["ratio"] = project / std::min(dense, sparse);
    state.counters["rewired_us"] = rewired / rounds;
    state.counters["rewired_ratio"] = rewired / std::min(dense, sparse);
    const double scale = std::max(1.0, std::abs(ip));
    const bool agree = std::abs(ip - id) < 1e-9 * scale && std::abs(ip - is) < 1e-9 * scale;
    state.SetLabel(agree ? "source currents agree" : "SOURCE CURRENTS DIFFER");
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {5, 10, 30}) b->Args({0, n});
    for (int n : {30, 100, 300, 1000}) b->Args({1, n});
    for (int n : {30, 100, 300, 1000}) b->Args({2, n});
    b->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_SolveVersusNodal)->Apply(Sizes);
