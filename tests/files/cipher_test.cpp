// DES under the key order of experiment files, its weak-key table and the password.
#include <gtest/gtest.h>
#include <nettle/des.h>

#include <string>

#include "files/experiment_wrapper.h"
#include "files/file_commands.h"
#include "platform/cipher.h"

namespace {

uint64_t Bits(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return v;
}

void Put(uint64_t v, uint8_t* p) {
    for (int i = 7; i >= 0; --i, v >>= 8) p[i] = static_cast<uint8_t>(v & 0xFF);
}

uint8_t Reverse(uint8_t b) {
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (b & (1u << i)) r |= static_cast<uint8_t>(0x80u >> i);
    return r;
}

// A key written in FIPS order (first key bit the top bit of the first byte), given in the
// order the files use: each byte least significant bit first.
DesKey FileOrderKey(uint64_t fipsKey) {
    uint8_t standard[8];
    Put(fipsKey, standard);
    DesKey key{};
    for (int i = 0; i < 8; ++i) key[static_cast<size_t>(i)] = Reverse(standard[i]);
    return key;
}

struct KnownAnswer {
    uint64_t key, plain, cipher;
};
// FIPS 46 validation vectors (NBS SP 500-20 substitution-table test; the FIPS 81 example).
constexpr KnownAnswer kVectors[] = {
    {0x7CA110454A1A6E57ull, 0x01A1D6D039776742ull, 0x690F5B0D9A26939Bull},
    {0x0131D9619DC1376Eull, 0x5CD54CA83DEF57DAull, 0x7A389D10354BD271ull},
    {0x0123456789ABCDEFull, 0x4E6F772069732074ull, 0x3FA40E8A984D4815ull},
};

}  // namespace

TEST(FilesCipher, KnownAnswersThroughTheFileKeyOrder) {
    for (const KnownAnswer& v : kVectors) {
        uint8_t block[8];
        Put(v.plain, block);
        DesEncryptEcb(FileOrderKey(v.key), block, 8);
        EXPECT_EQ(Bits(block), v.cipher) << std::hex << v.key;
        DesDecryptEcb(FileOrderKey(v.key), block, 8);
        EXPECT_EQ(Bits(block), v.plain) << std::hex << v.key;
    }
}

TEST(FilesCipher, KnownAnswerThroughThePasswordFold) {
    // An 8-byte password folds to itself, so the file's own key path meets the vector.
    const KnownAnswer& v = kVectors[0];
    DesKey fileKey = FileOrderKey(v.key);
    std::string password(fileKey.begin(), fileKey.end());
    uint8_t block[16];
    Put(v.plain, block);
    Put(v.plain, block + 8);
    DesEncryptEcb(FoldPasswordKey(password), block, 16);
    EXPECT_EQ(Bits(block), v.cipher);
    EXPECT_EQ(Bits(block + 8), v.cipher);  // ECB: no chaining
}

TEST(FilesCipher, ParityBitsAreTheTopBitsOfTheKeyBytes) {
    DesKey key = FileOrderKey(kVectors[0].key);
    DesKey flipped = key, flippedLow = key;
    for (auto& b : flipped) b ^= 0x80;
    flippedLow[0] ^= 0x01;
    uint8_t a[8] = {1, 2, 3, 4, 5, 6, 7, 8}, b[8] = {1, 2, 3, 4, 5, 6, 7, 8}, c[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    DesEncryptEcb(key, a, 8);
    DesEncryptEcb(flipped, b, 8);
    DesEncryptEcb(flippedLow, c, 8);
    EXPECT_EQ(Bits(a), Bits(b));
    EXPECT_NE(Bits(a), Bits(c));
}

TEST(FilesCipher, WeakKeyTableAgreesWithNettle) {
    // Every weak and semi-weak key with and without parity, and some ordinary keys.
    const uint64_t keys[] = {
        0x0101010101010101ull, 0xFEFEFEFEFEFEFEFEull, 0xE0E0E0E0F1F1F1F1ull, 0x1F1F1F1F0E0E0E0Eull,
        0x011F011F010E010Eull, 0x1F011F010E010E01ull, 0x01E001E001F101F1ull, 0xE001E001F101F101ull,
        0x01FE01FE01FE01FEull, 0xFE01FE01FE01FE01ull, 0x1FE01FE00EF10EF1ull, 0xE01FE01FF10EF10Eull,
        0x1FFE1FFE0EFE0EFEull, 0xFE1FFE1FFE0EFE0Eull, 0xE0FEE0FEF1FEF1FEull, 0xFEE0FEE0FEF1FEF1ull,
        0x0000000000000000ull, 0xFFFFFFFFFFFFFFFFull, 0x7CA110454A1A6E57ull, 0x0123456789ABCDEFull,
        0x0101010101010100ull, 0x1F1F1F1F0E0E0E0Full,
    };
    int weak = 0;
    for (uint64_t k : keys) {
        uint8_t standard[8];
        Put(k, standard);
        des_ctx ctx;
        bool nettleWeak = des_set_key(&ctx, standard) == 0;
        EXPECT_EQ(IsWeakDesKey(FileOrderKey(k)), nettleWeak) << std::hex << k;
        weak += nettleWeak;
    }
    EXPECT_EQ(weak, 20);
}

TEST(FilesCipher, PasswordFoldsByteIIntoKeyByteIMod8) {
    std::string password = kDefaultExperimentPassword;
    ASSERT_EQ(password.size(), 14u);
    for (unsigned char ch : password) EXPECT_GE(ch, 0xA1);  // seven full-width GBK symbols
    DesKey key = FoldPasswordKey(password);
    for (size_t i = 0; i < 8; ++i) {
        uint8_t expected = static_cast<uint8_t>(password[i]);
        if (i + 8 < password.size()) expected ^= static_cast<uint8_t>(password[i + 8]);
        EXPECT_EQ(key[i], expected) << i;
    }
    EXPECT_EQ(FoldPasswordKey(""), DesKey{});
    EXPECT_EQ(FoldPasswordKey("\x01\x02\x03\x04\x05\x06\x07\x08\x10"),
              (DesKey{0x11, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(FilesCipher, DefaultPasswordIsNoWeakKey) {
    DesKey key = FoldPasswordKey(kDefaultExperimentPassword);
    EXPECT_FALSE(IsWeakDesKey(key));
    DesKey standard{};
    for (size_t i = 0; i < 8; ++i) standard[i] = Reverse(key[i]);
    des_ctx ctx;
    EXPECT_EQ(des_set_key(&ctx, standard.data()), 1);
}
