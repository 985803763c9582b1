// The wrapper of experiment files: the text's bytes behind a 4-byte little-endian length,
// padded with zero bytes to a multiple of 8 and enciphered with DES in ECB mode under a key
// folded from a password. Pure C++: no toolkit header.
#pragma once

#include <string>

#include "platform/cipher.h"

// The built-in password, the default of its setting (files/file_commands.h). Every build
// must keep it, or earlier files become unreadable. Seven full-width symbols that do not
// fold to a weak or semi-weak DES key.
inline constexpr const char* kDefaultExperimentPassword = "★◇▲※〓§☆";

// Eight zero bytes; password byte i is XORed into key byte i mod 8.
DesKey FoldPasswordKey(const std::string& password);

// How many bytes EncryptBytes makes of data of that size (not empty).
size_t WrappedSize(size_t dataSize);
// Bytes are held in std::string. Empty data gives an empty result.
std::string EncryptBytes(const std::string& data, const std::string& password);
// The data the wrapper holds, or empty when the bytes fail the unwrapping tests (empty, not
// a multiple of 8, a length prefix below 1, past the end or with more than 7 padding bytes).
std::string DecryptBytes(const std::string& bytes, const std::string& password);
