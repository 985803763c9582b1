/*
 * Frames a byte string and runs it through DES in ECB mode under a key built from a password, and
 * undoes that framing. EncryptBytes writes the data length as four little-endian bytes, copies the
 * data after it, zero-pads to a multiple of 8 and encrypts in place. DecryptBytes decrypts a copy,
 * reads the length back and returns the data only when the length fits the padding rule.
 */
#include "files/experiment_wrapper.h"

#include <cstdint>
#include <cstring>
#include <limits>

// Each password byte is XORed into slot i modulo the key size, so bytes past the key length fold
// onto earlier slots.
DesKey FoldPasswordKey(const std::string& password) {
    DesKey key{};
    for (size_t i = 0; i < password.size(); ++i)
        key[i % key.size()] ^= static_cast<uint8_t>(password[i]);
    return key;
}

// Worked example: 5 data bytes give (4 + 5 + 7) / 8 * 8 = 16; 4 data bytes give 8.
size_t WrappedSize(size_t dataSize) { return (4 + dataSize + 7) / 8 * 8; }

std::string EncryptBytes(const std::string& data, const std::string& password) {
    // The length field is 32 bits wide; larger data cannot be framed.
    if (data.empty() || data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - 12)
        return std::string();
    const size_t total = WrappedSize(data.size());
    std::string buffer(total, '\0');
    uint32_t n = static_cast<uint32_t>(data.size());
    for (int i = 0; i < 4; ++i) buffer[static_cast<size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
    std::memcpy(buffer.data() + 4, data.data(), data.size());
    DesEncryptEcb(FoldPasswordKey(password), reinterpret_cast<uint8_t*>(buffer.data()), total);
    return buffer;
}

std::string DecryptBytes(const std::string& bytes, const std::string& password) {
    size_t m = bytes.size();
    if (m == 0 || m % 8 != 0) return std::string();
    std::string buffer = bytes;
    DesDecryptEcb(FoldPasswordKey(password), reinterpret_cast<uint8_t*>(buffer.data()), m);
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i)
        raw |= static_cast<uint32_t>(static_cast<uint8_t>(buffer[static_cast<size_t>(i)])) << (8 * i);
    // The length is read as a signed 32-bit value, so a top bit set yields a negative length,
    // which is refused.
    int64_t length = static_cast<int32_t>(raw);
    if (length <= 0) return std::string();
    if (length > static_cast<int64_t>(m) - 4) return std::string();
    // The padding must be under 8 bytes. With m = 16, only lengths 5 through 12 pass.
    if (static_cast<int64_t>(m) >= length + 12) return std::string();
    return buffer.substr(4, static_cast<size_t>(length));
}
