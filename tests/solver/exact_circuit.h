// The real circuit solved exactly, for tests that judge readings: modified nodal analysis
// in rational numbers. Every double is a binary fraction, so the values the model holds
// are taken without rounding, and nothing the solve's tolerance does reaches the answer:
// each part keeps its own resistance, however small.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/model.h"
#include "solver_test_util.h"

class ExactCircuit {
public:
    // Node 0 is the source's minus. Branches of no resistance (ideal ammeters) carry a
    // current of their own as an unknown.
    int AddNode() { return nodes_++; }
    int Nodes() const { return nodes_; }
    // A branch from a to b; the index of its current.
    int AddBranch(int a, int b, double resistance) {
        branches_.push_back({a, b, mpq_class(resistance)});
        return static_cast<int>(branches_.size()) - 1;
    }
    void SetSource(int plus, double emf, double internal) {
        plus_ = plus;
        emf_ = mpq_class(emf);
        internal_ = mpq_class(internal);
    }

    // Solves; false where the source's loop is a short of no resistance (no answer).
    bool Solve() {
        // Unknowns: potentials of nodes 1..n-1, the source's internal node when it has a
        // resistance, the currents of branches of no resistance, the source's current.
        const int n = nodes_ + 1;  // node n-1 + 1: the source's inner node
        const int inner = nodes_;
        std::vector<int> zero;
        for (size_t k = 0; k < branches_.size(); ++k)
            if (branches_[k].r == 0) zero.push_back(static_cast<int>(k));
        const int unknowns = (n - 1) + static_cast<int>(zero.size()) + 1;
        auto v = [&](int node) { return node - 1; };  // column of a potential (node >= 1)
        const int sourceColumn = unknowns - 1;
        std::vector<std::vector<mpq_class>> m(static_cast<size_t>(unknowns), std::vector<mpq_class>(unknowns + 1));
        // KCL rows: node k's row is v(k); the sum of currents leaving is 0.
        auto leave = [&](int node, int column, const mpq_class& g) {
            if (node >= 1) m[v(node)][column] += g;
        };
        for (const Branch& b : branches_) {
            if (b.r == 0) continue;
            const mpq_class g = 1 / b.r;
            if (b.a >= 1) {
                m[v(b.a)][v(b.a)] += g;
                if (b.b >= 1) m[v(b.a)][v(b.b)] -= g;
            }
            if (b.b >= 1) {
                m[v(b.b)][v(b.b)] += g;
                if (b.a >= 1) m[v(b.b)][v(b.a)] -= g;
            }
        }
        int row = n - 1;
        for (size_t z = 0; z < zero.size(); ++z, ++row) {
            const Branch& b = branches_[static_cast<size_t>(zero[z])];
            const int column = n - 1 + static_cast<int>(z);
            leave(b.a, column, 1);
            leave(b.b, column, -1);
            // v(a) - v(b) = 0
            if (b.a >= 1) m[static_cast<size_t>(row)][v(b.a)] += 1;
            if (b.b >= 1) m[static_cast<size_t>(row)][v(b.b)] -= 1;
        }
        // The source: current i from its plus (through the internal resistance) out into the
        // circuit; its inner node at the EMF.
        const int drive = internal_ == 0 ? plus_ : inner;
        if (internal_ != 0) {
            const mpq_class g = 1 / internal_;
            m[v(inner)][v(inner)] += g;
            m[v(inner)][v(plus_)] -= g;
            m[v(plus_)][v(plus_)] += g;
            m[v(plus_)][v(inner)] -= g;
        } else {
            m[v(inner)][v(inner)] = 1;  // the unused inner node sits at 0
        }
        leave(drive, sourceColumn, -1);  // the source feeds the current into its plus
        m[static_cast<size_t>(row)][v(drive)] = 1;
        m[static_cast<size_t>(row)][unknowns] = emf_;
        // Gauss-Jordan elimination, exact.
        std::vector<int> pivotOf(static_cast<size_t>(unknowns), -1);
        int r = 0;
        for (int c = 0; c < unknowns && r < unknowns; ++c) {
            int p = -1;
            for (int k = r; k < unknowns && p < 0; ++k)
                if (m[k][c] != 0) p = k;
            if (p < 0) continue;
            std::swap(m[r], m[p]);
            const mpq_class lead = m[r][c];
            for (int j = c; j <= unknowns; ++j) m[r][j] /= lead;
            for (int k = 0; k < unknowns; ++k) {
                if (k == r || m[k][c] == 0) continue;
                const mpq_class f = m[k][c];
                for (int j = c; j <= unknowns; ++j) m[k][j] -= f * m[r][j];
            }
            pivotOf[static_cast<size_t>(c)] = r++;
        }
        for (int k = r; k < unknowns; ++k)
            if (m[k][unknowns] != 0) return false;  // inconsistent: a short
        // A value is determined where its row holds no free column.
        auto value = [&](int column) -> std::optional<mpq_class> {
            const int pr = pivotOf[static_cast<size_t>(column)];
            if (pr < 0) return std::nullopt;
            for (int j = 0; j < unknowns; ++j)
                if (pivotOf[static_cast<size_t>(j)] < 0 && m[pr][j] != 0) return std::nullopt;
            return m[pr][unknowns];
        };
        potentials_.assign(static_cast<size_t>(nodes_), std::nullopt);
        potentials_[0] = mpq_class(0);
        for (int k = 1; k < nodes_; ++k) potentials_[static_cast<size_t>(k)] = value(v(k));
        currents_.assign(branches_.size(), std::nullopt);
        for (size_t k = 0; k < branches_.size(); ++k) {
            const Branch& b = branches_[k];
            if (b.r == 0) {
                const auto it = std::find(zero.begin(), zero.end(), static_cast<int>(k));
                currents_[k] = value(n - 1 + static_cast<int>(it - zero.begin()));
            } else if (potentials_[static_cast<size_t>(b.a)] && potentials_[static_cast<size_t>(b.b)]) {
                currents_[k] = (*potentials_[static_cast<size_t>(b.a)] - *potentials_[static_cast<size_t>(b.b)]) / b.r;
            }
        }
        return true;
    }
    // Empty where the circuit leaves the value open (a loop of no resistance, a node the
    // source does not reach).
    const std::optional<mpq_class>& Potential(int node) const { return potentials_[static_cast<size_t>(node)]; }
    const std::optional<mpq_class>& Current(int branch) const { return currents_[static_cast<size_t>(branch)]; }

private:
    struct Branch {
        int a, b;
        mpq_class r;
    };
    int nodes_ = 1;
    std::vector<Branch> branches_;
    int plus_ = 0;
    mpq_class emf_, internal_;
    std::vector<std::optional<mpq_class>> potentials_;
    std::vector<std::optional<mpq_class>> currents_;
};

// A circuit built into the model and, part for part, into an ExactCircuit: each node is a
// number, and the terminals laid on it are wired to the first one there.
class TwinCircuit {
public:
    explicit TwinCircuit(double emf, double internal = 0) {
        plus_ = exact_.AddNode();
        anchors_.resize(2);
        AddComponent("电源1", kKindSource, internal);
        gSourceEmf = emf;
        gSourceInternalResistance = internal;
        Lay(plus_, "电源1∧");
        Lay(0, "电源1∨");
        exact_.SetSource(plus_, emf, internal);
    }
    int Plus() const { return plus_; }
    int Node() {
        anchors_.emplace_back();
        return exact_.AddNode();
    }
    // A two-terminal part of the kind with the resistance, "∧" at a and "∨" at b; the
    // index of its branch.
    int Part(const std::string& name, const char* kind, int a, int b, double resistance) {
        AddComponent(name, kind, resistance);
        return Join(name, a, b, resistance);
    }
    // A motor set by its rated voltage and power, as the parameter dialog sets one.
    int Motor(const std::string& name, int a, int b, double voltage, double power) {
        ComponentRecord& m = AddComponent(name, kKindMotor, voltage * voltage / power);
        m.ratedVoltage = voltage;
        m.ratedPower = power;
        gMotors.Append(MotorRecord{m.name, 0, 0, 0, 1, 0, 0});
        return Join(name, a, b, m.resistance);
    }
    // An ideal ammeter or galvanometer (a branch of no resistance) or an ideal voltmeter
    // (no branch) between a and b.
    int Meter(const std::string& name, int a, int b) {
        const bool voltmeter = name.find("电压表") != std::string::npos;
        const char* kind = voltmeter                                  ? kKindVoltmeter
                           : name.find("电流计") != std::string::npos ? kKindGalvanometer
                                                                       : kKindAmmeter;
        ComponentRecord& c = AddComponent(name, kind, 0);
        if (voltmeter) c.ratedVoltage = 1e77;
        else c.ratedCurrent = 1e77;
        Lay(a, name + "∧");
        Lay(b, name + "∨");
        return voltmeter ? -1 : exact_.AddBranch(a, b, 0);
    }
    ExactCircuit& Exact() { return exact_; }

private:
    int Join(const std::string& name, int a, int b, double resistance) {
        Lay(a, name + "∧");
        Lay(b, name + "∨");
        return exact_.AddBranch(a, b, resistance);
    }
    void Lay(int node, const std::string& terminal) {
        std::string& anchor = anchors_[static_cast<size_t>(node)];
        if (anchor.empty()) anchor = terminal;
        else AddWire(anchor, terminal);
    }
    ExactCircuit exact_;
    int plus_ = 0;
    std::vector<std::string> anchors_;
};
