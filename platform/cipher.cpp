#include "platform/cipher.h"

#include <nettle/des.h>

namespace {

uint8_t ReverseBits(uint8_t b) {
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (b & (1u << i)) r |= static_cast<uint8_t>(0x80u >> i);
    return r;
}

// The key in FIPS byte order (first key bit the top bit of byte 0), as nettle takes it.
DesKey StandardOrder(const DesKey& key) {
    DesKey out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = ReverseBits(key[i]);
    return out;
}

des_ctx Schedule(const DesKey& key) {
    des_ctx ctx;
    DesKey standard = StandardOrder(key);
    // nettle reports weak keys but schedules them all the same; the files' password is
    // chosen so that it never folds to one.
    (void)des_set_key(&ctx, standard.data());
    return ctx;
}

// Weak and semi-weak keys in FIPS order with the parity bit (lowest bit) cleared.
constexpr uint64_t kWeakKeys[] = {
    0x0000000000000000ull, 0xFEFEFEFEFEFEFEFEull, 0xE0E0E0E0F0F0F0F0ull, 0x1E1E1E1E0E0E0E0Eull,
    0x00FE00FE00FE00FEull, 0xFE00FE00FE00FE00ull, 0x1EE01EE00EF00EF0ull, 0xE01EE01EF00EF00Eull,
    0x00E000E000F000F0ull, 0xE000E000F000F000ull, 0x1EFE1EFE0EFE0EFEull, 0xFE1EFE1EFE0EFE0Eull,
    0x001E001E000E000Eull, 0x1E001E000E000E00ull, 0xE0FEE0FEF0FEF0FEull, 0xFEE0FEE0FEF0FEF0ull,
};

}  // namespace

void DesEncryptEcb(const DesKey& key, uint8_t* data, size_t length) {
    des_ctx ctx = Schedule(key);
    size_t whole = length - length % DES_BLOCK_SIZE;
    if (whole) des_encrypt(&ctx, whole, data, data);
}

void DesDecryptEcb(const DesKey& key, uint8_t* data, size_t length) {
    des_ctx ctx = Schedule(key);
    size_t whole = length - length % DES_BLOCK_SIZE;
    if (whole) des_decrypt(&ctx, whole, data, data);
}

bool IsWeakDesKey(const DesKey& key) {
    DesKey standard = StandardOrder(key);
    uint64_t k = 0;
    for (uint8_t b : standard) k = (k << 8) | static_cast<uint8_t>(b & 0xFE);
    for (uint64_t weak : kWeakKeys)
        if (k == weak) return true;
    return false;
}
