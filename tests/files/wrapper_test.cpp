// The wrapper of experiment files: framing, padding, the unwrapping tests and the golden file.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdint>
#include <string>

#include "files/experiment_text.h"
#include "files/experiment_wrapper.h"
#include "files/file_commands.h"

namespace {

const std::string kPassword = kDefaultExperimentPassword;

// Deciphers the whole buffer in place with the key folded from the password, so a test can look at
// the plain frame: a 4-byte little-endian length, then the data, then padding.
std::string Deciphered(std::string bytes) {
    DesDecryptEcb(FoldPasswordKey(kPassword), reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return bytes;
}

// A buffer of m bytes whose first four hold `length` (little-endian), enciphered.
std::string Wrapped(int32_t length, size_t m) {
    // Every byte after the length field is 'x' rather than zero, so any case below that unwraps
    // does so on its size checks alone, whatever the padding holds.
    std::string buffer(m, 'x');
    uint32_t raw = static_cast<uint32_t>(length);
    for (size_t i = 0; i < 4 && i < m; ++i) buffer[i] = static_cast<char>((raw >> (8 * i)) & 0xFF);
    // Only whole 8-byte blocks are enciphered; every call below passes a multiple of 8, so the
    // whole buffer is covered.
    DesEncryptEcb(FoldPasswordKey(kPassword), reinterpret_cast<uint8_t*>(buffer.data()), m - m % 8);
    return buffer;
}

std::string ReadFixture(const char* name) {
    QFile f(QStringLiteral(LAB_TEST_DATA_DIR "/files/data/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

}  // namespace

TEST(FilesWrapper, FramesTheLengthDataAndZeroPadding) {
    struct Case {
        std::string data;
        size_t size;
    };
    // The size is 4 + data length, rounded up to a multiple of 8: "abcde" gives 9 and becomes 16,
    // "abcdefghijkl" fits 16 exactly, and "abcdefghijklm" gives 17 and becomes 24. Empty data
    // produces an empty buffer with no header at all.
    const Case cases[] = {{"", 0}, {"abcd", 8}, {"abcde", 16}, {"abcdefghijk", 16}, {"abcdefghijkl", 16},
                          {"abcdefghijklm", 24}};
    for (const Case& c : cases) {
        std::string wrapped = EncryptBytes(c.data, kPassword);
        ASSERT_EQ(wrapped.size(), c.size) << c.data;
        if (c.size == 0) continue;
        std::string plain = Deciphered(wrapped);
        // Only the low byte of the length is compared, because every case is shorter than 256; the
        // next three bytes must then be zero.
        EXPECT_EQ(static_cast<uint8_t>(plain[0]), c.data.size());
        EXPECT_EQ(plain.substr(1, 3), std::string(3, '\0'));
        EXPECT_EQ(plain.substr(4, c.data.size()), c.data);
        EXPECT_EQ(plain.substr(4 + c.data.size()), std::string(c.size - 4 - c.data.size(), '\0'));
        EXPECT_EQ(DecryptBytes(wrapped, kPassword), c.data);
    }
}

TEST(FilesWrapper, UnwrappingRefusesMalformedBuffers) {
    struct Case {
        const char* what;
        std::string bytes;
        size_t expected;  // length of the result
    };
    // The 16-byte cases show that a frame is accepted only when 4 + length fits the buffer and
    // leaves fewer than 8 spare bytes. Length 12 fills it exactly, 5 leaves 7 spare and is
    // accepted, 4 leaves 8 and is refused, and 1 in 24 bytes is refused.
    const Case cases[] = {
        {"empty", "", 0},
        {"not a multiple of 8", std::string(15, 'a'), 0},
        {"length 0", Wrapped(0, 8), 0},
        {"negative length", Wrapped(-5, 16), 0},
        {"huge length", Wrapped(0x7FFFFFFF, 16), 0},
        {"length past the end", Wrapped(13, 16), 0},
        {"length exactly to the end", Wrapped(12, 16), 12},
        {"seven padding bytes", Wrapped(5, 16), 5},
        {"eight padding bytes", Wrapped(4, 16), 0},
        {"a whole spare block", Wrapped(1, 24), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DecryptBytes(c.bytes, kPassword).size(), c.expected) << c.what;
}

TEST(FilesWrapper, AnotherPasswordDoesNotUnwrap) {
    std::string wrapped = EncryptBytes(std::string(100, 'q'), kPassword);
    // Unwrapping with a different password returns an empty string rather than garbage.
    EXPECT_EQ(DecryptBytes(wrapped, "☆☆☆☆☆☆☆"), "");
}

TEST(FilesWrapper, GoldenFileReadsBackAndIsWrittenByteForByte) {
    // golden.aie was made by make_golden.py with openssl, not by this program.
    std::string file = ReadFixture("golden.aie");
    std::string text = ReadFixture("golden.txt");
    // The file is checked in both directions: it unwraps to the text, and wrapping the text again
    // gives back the same 680 bytes.
    ASSERT_EQ(file.size(), 680u);
    EXPECT_EQ(DecryptBytes(file, kPassword), text);
    EXPECT_EQ(EncryptBytes(text, kPassword), file);

    // The parse must skip no records and adjust nothing, and serializing the parsed parts must
    // give back the text exactly.
    ExperimentContents contents = ReadExperimentText(text);
    EXPECT_EQ(contents.skippedRecords, 0);
    EXPECT_TRUE(contents.adjustedNotes.empty());
    EXPECT_EQ(contents.components.Size(), 7);
    EXPECT_EQ(contents.wires.Size(), 4);
    EXPECT_EQ(contents.looseWires.Size(), 1);
    EXPECT_EQ(SerializeExperimentText(contents.components, contents.wires, contents.looseWires), text);
}
