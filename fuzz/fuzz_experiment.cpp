// libFuzzer target for what an experiment file goes through before it reaches the model:
// unwrapping under the built-in password, then reading and checking the text. Random bytes
// rarely pass the unwrapping, so the bytes are also read as a text directly.
//
// Besides crashes and sanitizer reports it checks that whatever the reader keeps is
// written and read back unchanged, with nothing skipped or adjusted the second time: the
// reader only lets through what this program itself could have written. It fits the
// limits of an experiment when read back as it did when first read. What the reader
// keeps is then put into the model and solved as opening the file would, so that a
// circuit the solver cannot take (too deep, too large) shows up here too.
//
// Then the schematic is reduced from the model as a request would (without the drawing):
// as the request runs it, which stops as soon as the diagram can no longer fit the window,
// and to its end. A diagram that the whole reduction draws must come out of the request
// unchanged, and one it refuses must be refused by the request too, the same way or as too
// large before the end. Where it is cheap (ReferenceWork below: small nets, which is where
// faults of the passes on the index show), the reduction is also run to its end with the
// builder's passes on the node texts, the reference of the passes on the index, and must
// give the same, field for field. No reduction may stall.
//
// The request runs on every input; the checks beyond it keep within budgets of work
// (below), so that inputs up to the limits of a file take seconds, not minutes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/experiment_text.h"
#include "files/experiment_wrapper.h"
#include "schematic/builder/schematic_builder.h"
#include "schematic/builder/text_passes.h"
#include "solver/solver.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_experiment: %s\n", what);
    std::abort();
}

// The model reset that opening a file makes, less the windows.
void ResetModel() {
    gComponents.Clear();
    gWires.Clear();
    gLooseWires.Clear();
    gMotors.Clear();
    gKindSerials.Fill(0);
    gMultimeterIndex = 0;
    gSourceEmf = 0.0;
    gSourceInternalResistance = 0.0;
    gLastStatus.clear();
}

bool SameRecords(const PseudoList& a, const PseudoList& b) {
    if (a.Size() != b.Size()) return false;
    for (int i = 1; i <= a.Size(); ++i)
        if (a[i].name != b[i].name || a[i].composition != b[i].composition || a[i].tag != b[i].tag ||
            a[i].width != b[i].width || a[i].height != b[i].height || a[i].resistance != b[i].resistance ||
            a[i].roundoff != b[i].roundoff)
            return false;
    return true;
}

bool SameFree(const FreeCircuitList& a, const FreeCircuitList& b) {
    if (a.Size() != b.Size()) return false;
    for (int i = 1; i <= a.Size(); ++i)
        if (a[i].terminal != b[i].terminal || a[i].width != b[i].width || a[i].height != b[i].height)
            return false;
    return true;
}

bool SameResult(const SchematicResult& a, const SchematicResult& b) {
    return a.status == b.status && a.picture == b.picture && a.counter == b.counter &&
           a.sweeps == b.sweeps && a.prepared.items == b.prepared.items &&
           a.finalNodes.items == b.finalNodes.items && SameRecords(a.records, b.records) &&
           SameFree(a.freeCircuits, b.freeCircuits) && SameFree(a.numbered, b.numbered) &&
           a.attach.items == b.attach.items && a.entryTerminal == b.entryTerminal &&
           a.canvasWidth == b.canvasWidth && a.canvasHeight == b.canvasHeight &&
           a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight &&
           a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight;
}

// Terminals and nodes of a node list.
long long NetMeasure(const NodeList& nodes) {
    long long measure = nodes.Size();
    for (const std::string& node : nodes)
        for (char c : node) measure += c == '|';
    return measure;
}

// What the passes on the node texts cost. They scan the node texts for every terminal and,
// for every rheostat of the net, again across its sections: their time grows with the
// square of the net's terminals and nodes and with its rheostats. Measured in this build
// over ladders and random meshes of up to 30 rheostats: 0.6 to 27 us a unit.
long long ReferenceWork(const NodeList& prepared, int rheostats) {
    const long long measure = NetMeasure(prepared);
    return measure * measure * (rheostats + 1);
}
// The passes on the texts are compared up to this, under a second at worst (every seed is
// below 13 000); beyond it they would take seconds to many minutes at the limits of a
// file, so there only the program's own reductions run.
constexpr long long kReferenceWorkLimit = 30000;

// The passes on the index take time with the net in each sweep. A request stops as soon as
// the diagram cannot fit, but the reduction to its end that checks it can go on for
// hundreds of sweeps at the limits (20 s for a ladder of 499 rungs on a busy machine); it
// is checked as far as this many sweeps times terminals and nodes (a few seconds at most).
constexpr long long kWholeWorkLimit = 200000;
struct BeyondBudget {};

void CheckSchematic() {
    // The request first, as the program makes it.
    SchematicResult request;
    BuildSchematic(request);
    if (request.status == kSchematicStalled) Fail("a schematic reduction stalled");
    // Both reductions start from the same prepared list.
    const long long measure = NetMeasure(request.prepared);
    ReductionOptions toTheEnd;
    toTheEnd.refuseEarly = false;
    toTheEnd.afterSweep = [measure](int sweep, const NodeList&, const PseudoList&, int,
                                    const FreeCircuitList&) {
        if (sweep * measure > kWholeWorkLimit) throw BeyondBudget{};
    };
    SchematicResult whole;
    try {
        BuildSchematic(whole, nullptr, 0, toTheEnd);
    } catch (const BeyondBudget&) {
        return;
    }
    if (whole.status == kSchematicStalled) Fail("a schematic reduction stalled");
    if (whole.status == kSchematicDrawn) {
        if (!SameResult(request, whole)) Fail("the request differs from the whole reduction of a drawn diagram");
    } else if (request.status == kSchematicDrawn) {
        Fail("the request draws a diagram that the whole reduction refuses");
    } else if (!SameResult(request, whole) &&
               (request.status != kSchematicTooLarge || request.sweeps > whole.sweeps)) {
        Fail("the request refuses otherwise than the whole reduction");
    }
    // gRheostatModes: the rheostats the net holds, as the reduction just found them.
    if (ReferenceWork(whole.prepared, gRheostatModes.Size()) > kReferenceWorkLimit) return;
    int count = 0;
    const ReductionPass* onTexts = TextSchematicPasses(&count);
    toTheEnd.afterSweep = nullptr;
    SchematicResult reference;
    BuildSchematic(reference, onTexts, count, toTheEnd);
    if (reference.status == kSchematicStalled) Fail("a schematic reduction on the texts stalled");
    if (!SameResult(whole, reference)) Fail("the schematic passes on the index differ from those on the texts");
}

void Solve(const ExperimentContents& contents) {
    // Opening refuses what is beyond the limits of an experiment before the model sees it.
    if (!FitsExperimentLimits(contents)) return;
    ResetModel();
    ApplyExperimentContents(contents);
    SolveModel();
    gSolverBusy = 0;
    CheckSchematic();
}

void CheckText(const std::string& text) {
    ExperimentContents read = ReadExperimentText(text);
    Solve(read);
    std::string written = SerializeExperimentText(read.components, read.wires, read.looseWires);
    ExperimentContents again = ReadExperimentText(written);
    if (again.skippedRecords != 0 || !again.adjustedNotes.empty() || !again.defaultedNotes.empty() || again.legacyFile != 0)
        Fail("a kept record does not read back cleanly");
    if (again.components.Size() != read.components.Size() || again.wires.Size() != read.wires.Size() ||
        again.looseWires.Size() != read.looseWires.Size())
        Fail("a kept record was lost when read back");
    if (SerializeExperimentText(again.components, again.wires, again.looseWires) != written)
        Fail("writing what was read back gives another text");
    // The limits count the records without a path as probe contacts, on top of the wires:
    // the reader keeps no other record without one, and what it keeps is counted alike
    // when it is read back.
    const std::string plusProbe = std::string(kMultimeterName) + kPlus, minusProbe = std::string(kMultimeterName) + kMinus;
    for (const WireRecord& w : read.wires)
        if (w.path.empty() && w.endA != plusProbe && w.endA != minusProbe) Fail("a record without a path is kept");
    for (const WireRecord& w : read.looseWires)
        if (w.path.empty()) Fail("a loose wire without a path is kept");
    if (FitsExperimentLimits(again) != FitsExperimentLimits(read)) Fail("what was read back fits the limits otherwise");
    if (!written.empty() && DecryptBytes(EncryptBytes(written, kDefaultExperimentPassword),
                                         kDefaultExperimentPassword) != written)
        Fail("the wrapper does not give the text back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The sources were recoded to GBK for clang, which cannot recode literals itself.
    if (std::string(kKindSource) != "\xB5\xE7\xD4\xB4") Fail("texts are not GBK in this build");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string unwrapped = DecryptBytes(bytes, kDefaultExperimentPassword);
    if (!unwrapped.empty()) {
        if (unwrapped.size() > size - 4 || size - 4 - unwrapped.size() > 7) Fail("unwrapped length out of bounds");
        CheckText(unwrapped.substr(0, unwrapped.find('\0')));
    }
    CheckText(bytes.substr(0, bytes.find('\0')));
    // The same bytes as a deciphered buffer, so that the length tests meet every prefix.
    if (size % 8 == 0 && size > 0) {
        std::string enciphered = bytes;
        DesEncryptEcb(FoldPasswordKey(kDefaultExperimentPassword),
                      reinterpret_cast<uint8_t*>(enciphered.data()), size);
        std::string inner = DecryptBytes(enciphered, kDefaultExperimentPassword);
        int32_t length = static_cast<int32_t>(static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                                              static_cast<uint32_t>(data[2]) << 16 |
                                              static_cast<uint32_t>(data[3]) << 24);
        bool fits = length > 0 && static_cast<int64_t>(length) <= static_cast<int64_t>(size) - 4 &&
                    static_cast<int64_t>(size) < static_cast<int64_t>(length) + 12;
        if (fits != !inner.empty() || (fits && inner != bytes.substr(4, static_cast<size_t>(length))))
            Fail("unwrapping disagrees with the length tests");
    }
    return 0;
}
