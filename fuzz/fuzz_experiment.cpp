// libFuzzer target for what an experiment file goes through before it reaches the model:
// unwrapping under the built-in password, then reading and checking the text. Random bytes
// rarely pass the unwrapping, so the bytes are also read as a text directly.
//
// Besides crashes and sanitizer reports it checks that whatever the reader keeps is
// written and read back unchanged, with nothing skipped or adjusted the second time: the
// reader only lets through what this program itself could have written. What the reader
// keeps is then put into the model and solved as opening the file would, so that a
// circuit the solver cannot take (too deep, too large) shows up here too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/experiment_text.h"
#include "files/experiment_wrapper.h"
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

void Solve(const ExperimentContents& contents) {
    // Opening refuses what is beyond the limits of an experiment before the model sees it.
    if (!FitsExperimentLimits(contents)) return;
    ResetModel();
    ApplyExperimentContents(contents);
    SolveModel();
    gSolverBusy = 0;
}

void CheckText(const std::string& text) {
    ExperimentContents read = ReadExperimentText(text);
    Solve(read);
    std::string written = SerializeExperimentText(read.components, read.wires, read.looseWires);
    ExperimentContents again = ReadExperimentText(written);
    if (again.skippedRecords != 0 || again.adjustedValues != 0 || again.legacyFile != 0)
        Fail("a kept record does not read back cleanly");
    if (again.components.Size() != read.components.Size() || again.wires.Size() != read.wires.Size() ||
        again.looseWires.Size() != read.looseWires.Size())
        Fail("a kept record was lost when read back");
    if (SerializeExperimentText(again.components, again.wires, again.looseWires) != written)
        Fail("writing what was read back gives another text");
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
