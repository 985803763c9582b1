// DES (FIPS 46) in ECB mode over nettle, with the key order of experiment files: the bits
// of each key byte enter DES least significant first (FIPS key bits 8j+1..8j+8 are the
// bits of byte j from value 1 to value 128), so the parity bits DES ignores are the top
// bits of the key bytes. Pure C++: no toolkit header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using DesKey = std::array<uint8_t, 8>;

// Enciphers or deciphers `length` bytes in place, block by block, no chaining. `length`
// must be a multiple of 8; a trailing partial block is left untouched.
void DesEncryptEcb(const DesKey& key, uint8_t* data, size_t length);
void DesDecryptEcb(const DesKey& key, uint8_t* data, size_t length);

// One of the four weak or twelve semi-weak DES keys (parity bits ignored), in the order
// above.
bool IsWeakDesKey(const DesKey& key);
