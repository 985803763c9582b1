// Equivalent resistances, the source current and the walk of potentials down the tree of
// pseudo elements.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/model_queries.h"
#include "platform/text.h"
#include "solver/component_lookup.h"
#include "solver/potential_walk.h"
#include "solver/solver.h"

namespace {
// EndsWith of a two-byte glyph, the glyph starting on a character boundary.
bool EndsWithGlyph(std::string_view t, std::string_view glyph) {
    if (t.size() < glyph.size() || t.substr(t.size() - glyph.size()) != glyph) return false;
    const size_t at = t.size() - glyph.size();
    size_t i = 0;
    while (i < at) i += CharLength(t, i);
    return i == at;
}

// StripTerminalSuffix.
std::string_view Stripped(std::string_view t) { return t.size() <= 2 ? std::string_view() : t.substr(0, t.size() - 2); }

// SplitText at a one-byte glyph, as views into the text; false when the glyph is absent.
bool SplitViews(const std::string& text, char glyph, std::vector<std::string_view>& out) {
    out.clear();
    bool found = false;
    size_t from = 0, i = 0;
    while (i < text.size()) {
        if (text[i] == glyph) {
            out.emplace_back(text.data() + from, i - from);
            from = ++i;
            found = true;
        } else {
            i += CharLength(text, i);
        }
    }
    if (from < text.size()) out.emplace_back(text.data() + from, text.size() - from);
    return found;
}

constexpr std::string_view kPseudoPrefix = "拟组件";

// N of a name "拟组件" + N (digits as TextToNumber reads them where they are not plain);
// 0 for another name.
int PseudoNumberOf(std::string_view name) {
    if (name.size() < kPseudoPrefix.size() || name.substr(0, kPseudoPrefix.size()) != kPseudoPrefix) return 0;
    const std::string_view digits = name.substr(kPseudoPrefix.size());
    int n = 0;
    bool plain = !digits.empty() && digits.size() <= 9;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            plain = false;
            break;
        }
        n = n * 10 + (c - '0');
    }
    return plain ? n : TruncateToInt(TextToNumber(std::string(digits)));
}

}  // namespace

const PseudoElement* FindPseudoElement(std::string_view name, const PseudoList& pseudo) {
    if (name.size() < kPseudoPrefix.size() || name.substr(0, kPseudoPrefix.size()) != kPseudoPrefix) return nullptr;
    // Record N is named "拟组件" + N; look there first, then where a list that holds only
    // the records of a solve's latest attempt has it (numbered on from its first record),
    // then anywhere.
    const int n = PseudoNumberOf(name);
    if (n >= 1 && n <= pseudo.Size() && pseudo[n].name == name) return &pseudo[n];
    if (!pseudo.Empty()) {
        const long k = static_cast<long>(n) - PseudoNumberOf(pseudo.items.front().name) + 1;
        if (k >= 1 && k <= pseudo.Size() && pseudo[static_cast<int>(k)].name == name) return &pseudo[static_cast<int>(k)];
    }
    for (const PseudoElement& p : pseudo)
        if (p.name == name) return &p;
    return nullptr;
}

namespace {

// The first component in list order that the name means: the component of that name, or
// a rheostat part ("左" or "右" after the rheostat's name).
struct ComponentPart {
    enum From : char { kNothing, kWhole, kLeft, kRight } from = kNothing;
    int index = 0;  // in gComponents
};
ComponentPart FindComponentPart(std::string_view name) {
    const int whole = ComponentByName(name);
    int part = 0;
    std::string_view tail;
    if (name.size() > 2) {
        tail = name.substr(name.size() - 2);
        if (tail == "左" || tail == "右") part = ComponentByName(name.substr(0, name.size() - 2));
    }
    if (part && (!whole || part < whole)) return {tail == "左" ? ComponentPart::kLeft : ComponentPart::kRight, part};
    if (whole) return {ComponentPart::kWhole, whole};
    return {};
}

double PartResistance(const ComponentPart& part) {
    if (part.from == ComponentPart::kNothing) return 0.0;
    const ComponentRecord& c = gComponents[part.index];
    switch (part.from) {
        case ComponentPart::kLeft: return c.resistance * c.state / 100.0;
        case ComponentPart::kRight: return c.resistance * (1.0 - c.state / 100.0);
        default: return c.resistance;
    }
}

// The rounding of a part's share of its coil against the exact share: the position over 100
// and the product round once each; the rest of the coil (1 - x) also takes the rounding of
// x, large against a small rest.
double PartRoundoff(const ComponentPart& part) {
    if (part.from != ComponentPart::kLeft && part.from != ComponentPart::kRight) return 0.0;
    if (part.from == ComponentPart::kLeft) return 2 * kUnitRoundoff;
    const double x = gComponents[part.index].state / 100.0;
    return 1.0 - x > 0.0 ? (3 + AbsoluteValue(x) / (1.0 - x)) * kUnitRoundoff : 0.0;
}

// ElementResistance and ElementRoundoff with the pseudo element the name means (nullptr:
// none).
struct PartLookup {
    const PseudoElement* pseudo;
    double resistance;
    double roundoff;
};
PartLookup LookUp(std::string_view name, const PseudoList& pseudo) {
    if (const PseudoElement* p = FindPseudoElement(name, pseudo)) return {p, p->resistance, p->roundoff};
    const ComponentPart part = FindComponentPart(name);
    return {nullptr, PartResistance(part), PartRoundoff(part)};
}

double ResistanceOf(std::string_view name, const PseudoList& pseudo) { return LookUp(name, pseudo).resistance; }

// The parts of composites read from their composition texts.
struct TextSource {
    using Handle = const PseudoElement*;
    const PseudoList& pseudo;
    int pass;
    ResultList& results;
    std::vector<std::string_view>& names;  // views into the compositions, which stay put
    bool failed = false;                    // (the texts give every part)

    static potential_walk::Item<Handle> Looked(std::string_view element, const PseudoList& pseudo) {
        const PartLookup f = LookUp(element, pseudo);
        potential_walk::Item<Handle> item{element, f.pseudo, f.pseudo != nullptr, f.resistance};
        item.roundoff = f.roundoff;
        return item;
    }
    char Parts(const potential_walk::Item<Handle>& item, std::vector<potential_walk::Part<Handle>>& parts) {
        const std::string& comp = item.handle->composition;
        // ContainsText of "|", then "-", then "#", in one walk.
        bool bar = false, dash = false, hash = false;
        for (size_t k = 0; k < comp.size(); k += CharLength(comp, k)) {
            bar = bar || comp[k] == '|';
            dash = dash || comp[k] == '-';
            hash = hash || comp[k] == '#';
        }
        const char glyph = bar ? '|' : dash ? '-' : hash ? '#' : 0;
        if (!glyph) return 0;
        SplitViews(comp, glyph, names);
        if (glyph == '#' && names.size() != 5) return 0;
        for (std::string_view part : names) parts.push_back({Looked(Stripped(part), pseudo), EndsWithGlyph(part, kMinus)});
        return glyph;
    }
    bool Enter(const potential_walk::Item<Handle>&) const { return true; }
    void Leaf(const potential_walk::Item<Handle>& item, double i, const RoundingBounds& rounding) {
        results.Append(SolverResult{std::string(item.element), item.vp, item.vm, i, pass, rounding});
    }
};
}  // namespace

namespace {
bool gCheckTinyGroups = true;
thread_local TinyGroupCheck gLastTinyGroupCheck = TinyGroupCheck::NoTinyGroup;
}  // namespace

void CheckTinyGroups(bool on) { gCheckTinyGroups = on; }
bool CheckingTinyGroups() { return gCheckTinyGroups; }

TinyGroupCheck LastTinyGroupCheck() { return gLastTinyGroupCheck; }
void NoteTinyGroupCheck(TinyGroupCheck outcome) { gLastTinyGroupCheck = outcome; }

double SolveBridge(const double r[5], double u, double v[5], double i[5], double used[5]) {
    auto attempt = [&](const double* a) {
        const double A = a[0], B = a[1], C = a[2], D = a[3], E = a[4];
        const double d1 = D * D * (A * B + A * E + A * C + B * E + B * C) +
                          E * E * (A * B + A * D + A * C + B * D + B * C) +
                          2 * (A * B * D * E + B * C * D * E + A * C * D * E);
        const double n1 = D * D * (B + E + C) + E * E * (D + C) + 2 * C * D * E + B * D * E;
        const double n2 = E * E * (A + D + C) + D * D * (E + C) + 2 * C * D * E + A * D * E;
        const double d2 = A * A * (D * E + B * D + C * D + B * E + C * E) +
                          B * B * (D * E + A * D + C * D + A * E + C * E) +
                          2 * (A * B * D * E + A * B * C * E + A * B * C * D);
        const double n4 = A * A * (E + B + C) + B * B * (A + C) + 2 * A * B * C + A * B * E;
        const double n5 = B * B * (D + A + C) + A * A * (B + C) + 2 * A * B * C + A * B * D;
        i[0] = n1 * u / d1;
        i[1] = n2 * u / d1;
        i[2] = i[0] - i[1];
        i[3] = n4 * u / d2;
        i[4] = n5 * u / d2;
        v[0] = A * i[0];
        v[1] = B * i[1];
        v[2] = C * i[2];
        v[3] = D * i[3];
        v[4] = E * i[4];
        return 1.0 / (n1 / d1 + n4 / d2);
    };
    double req = attempt(r);
    bool finite = std::isfinite(req);
    for (int k = 0; k < 5; ++k) finite = finite && std::isfinite(v[k]) && std::isfinite(i[k]);
    if (finite) {
        if (used) std::copy(r, r + 5, used);
        return req;
    }
    double safe[5];
    for (int k = 0; k < 5; ++k) safe[k] = r[k] > 1e-9 ? r[k] : 1e-9;
    if (used) std::copy(safe, safe + 5, used);
    return attempt(safe);
}

double ElementResistance(const std::string& name, const PseudoList& pseudo) {
    return ResistanceOf(name, pseudo);
}

double ElementRoundoff(const std::string& name, const PseudoList& pseudo) { return LookUp(name, pseudo).roundoff; }

void BridgeRounding(const double r[5], double roundoff, double u, double eu, const double i[5], double e[5]) {
    // The outer arms' currents are u times a conductance of the arms (a ratio of positive
    // terms of degrees 3 and 4, which the arms' rounding moves by at most 7 times theirs);
    // the formula takes some sixty operations.
    double g[5];
    if (u != 0.0) {
        for (int k = 0; k < 5; ++k) g[k] = i[k] / u;
    } else {
        double v[5];
        SolveBridge(r, 1.0, v, g);
    }
    for (int k : {0, 1, 3, 4})
        e[k] = AbsoluteValue(i[k]) * (7 * roundoff + 64 * kUnitRoundoff) + eu * AbsoluteValue(g[k]);
    e[2] = e[0] + e[1] + kUnitRoundoff * AbsoluteValue(i[2]);
}

double BridgeResistance(double r1, double r2, double r3, double r4, double r5, double u,
                        double* v1, double* v2, double* v3, double* v4, double* v5) {
    const double r[5] = {r1, r2, r3, r4, r5};
    double v[5], i[5];
    double req = SolveBridge(r, u, v, i);
    *v1 = v[0], *v2 = v[1], *v3 = v[2], *v4 = v[3], *v5 = v[4];
    return req;
}

namespace {
// The element names of a composition of exactly one kind, and its glyph: '-', '|' or '#'
// (a bridge of five); 0 for any other text.
char CompositionNames(const std::string& composition, std::vector<std::string>& names) {
    const bool series = ContainsText(composition, "-");
    const bool parallel = ContainsText(composition, "|");
    const bool bridge = ContainsText(composition, "#");
    if (series + parallel + bridge != 1) return 0;
    const std::string bare = ReplaceText(ReplaceText(composition, kPlus, ""), kMinus, "");
    const char glyph = series ? '-' : parallel ? '|' : '#';
    names = SplitText(bare, std::string(1, glyph));
    return glyph == '#' && names.size() != 5 ? 0 : glyph;
}
}  // namespace

double ComputeEquivalentResistance(const PseudoList& pseudo, const std::string& composition) {
    std::vector<std::string> names;
    const char glyph = CompositionNames(composition, names);
    if (!glyph) return -1.0;
    return JoinedResistance(glyph, names.size(), [&](size_t k) { return ElementResistance(names[k], pseudo); });
}

void SetEquivalentResistance(const PseudoList& pseudo, PseudoElement& rec) {
    std::vector<std::string> names;
    const char glyph = CompositionNames(rec.composition, names);
    if (!glyph) {
        rec.resistance = -1.0, rec.roundoff = 0.0;
        return;
    }
    std::vector<PartLookup> parts;
    for (const std::string& n : names) parts.push_back(LookUp(n, pseudo));
    auto value = [&](size_t k) { return parts[k].resistance; };
    rec.resistance = JoinedResistance(glyph, parts.size(), value);
    rec.roundoff = JoinedRoundoff(glyph, parts.size(), value, [&](size_t k) { return parts[k].roundoff; });
}

// The parts of a record: an earlier record or a component part.
struct ResistancePlan::Part {
    int record = -1;  // 0-based, -1: a component part
    ComponentPart component;
};

ResistancePlan::ResistancePlan() = default;
ResistancePlan::~ResistancePlan() = default;

void ResistancePlan::Make(const PseudoList& pseudo) {
    records_.clear();
    parts_.clear();
    for (const PseudoElement& p : pseudo) {
        Record record;
        record.first = parts_.size();
        std::vector<std::string> names;
        record.glyph = CompositionNames(p.composition, names);
        if (record.glyph) {
            for (const std::string& n : names) {
                Part part;
                if (const PseudoElement* found = FindPseudoElement(n, pseudo))
                    part.record = static_cast<int>(found - pseudo.items.data());
                else
                    part.component = FindComponentPart(n);
                parts_.push_back(part);
            }
        }
        record.last = parts_.size();
        records_.push_back(record);
    }
}

void ResistancePlan::Apply(PseudoList& pseudo) const {
    for (size_t k = 0; k < records_.size(); ++k) {
        const Record& record = records_[k];
        const Part* parts = parts_.data() + record.first;
        auto value = [&](size_t p) {
            return parts[p].record >= 0 ? pseudo.items[static_cast<size_t>(parts[p].record)].resistance
                                        : PartResistance(parts[p].component);
        };
        auto roundoff = [&](size_t p) {
            return parts[p].record >= 0 ? pseudo.items[static_cast<size_t>(parts[p].record)].roundoff
                                        : PartRoundoff(parts[p].component);
        };
        const size_t count = record.last - record.first;
        pseudo.items[k].resistance = record.glyph ? JoinedResistance(record.glyph, count, value) : -1.0;
        pseudo.items[k].roundoff = record.glyph ? JoinedRoundoff(record.glyph, count, value, roundoff) : 0.0;
    }
}

void ComputeSourceCurrent(double emf, double internalResistance, const std::string& element,
                          const PseudoList& pseudo, double* current, double* drop) {
    const double total = internalResistance + ElementResistance(element, pseudo);
    // A loop without any resistance carries the infinite current.
    if (total <= kTolerance)
        *current = emf > 0 ? kInfinity : emf < 0 ? -kInfinity : 0.0;
    else
        *current = emf / total;
    *drop = IsZero(internalResistance) ? 0.0 : internalResistance * *current;
}

RoundingBounds SourceRounding(double emf, double internalResistance, double resistance, double roundoff,
                              double current, double drop) {
    if (AbsoluteValue(AbsoluteValue(current) - kInfinity) <= kTolerance) return {};  // no number
    constexpr double u = kUnitRoundoff;
    const double total = AbsoluteValue(internalResistance + resistance);
    const double ei = total > 0.0 ? AbsoluteValue(current) * ((roundoff * AbsoluteValue(resistance) + u * total) / total + u) : 0.0;
    if (drop == 0.0) return {0.0, 0.0, ei};  // the terminal voltage is the EMF itself
    const double edrop = AbsoluteValue(internalResistance) * ei + u * AbsoluteValue(drop);
    return {edrop + u * AbsoluteValue(emf - drop), 0.0, ei};
}

void DistributePotentials(const PseudoList& pseudo, const std::string& element, double vp,
                          double vm, int pass, ResultList& results, double knownCurrent,
                          const RoundingBounds& rounding, const RootFeed& feed) {
    thread_local std::vector<std::string_view> names;
    TextSource source{pseudo, pass, results, names};
    potential_walk::Item<TextSource::Handle> root = TextSource::Looked(element, pseudo);
    root.vp = vp, root.vm = vm, root.known = knownCurrent, root.rounding = rounding;
    potential_walk::WalkBounded(source, root, results, feed);
}
