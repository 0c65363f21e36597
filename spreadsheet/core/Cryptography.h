// What the readers of encrypted workbooks need of cryptography. The parsers call nothing of the system, so the caller
// hands an implementation in: the system's in the library, another where the parsers are built natively.
#pragma once

#include "core/Bytes.h"

#include <initializer_list>
#include <span>

namespace QE
{
enum class HashAlgorithm
{
    Md5,
    Sha1,
    Sha256,
    Sha384,
    Sha512,
};

class Cryptography
{
public:
    // The digest of the parts, hashed one after another as though they were one run of bytes.
    [[nodiscard]] virtual Bytes Hash(HashAlgorithm algorithm, std::initializer_list<ByteView> parts) const = 0;

    // XORs the data with RC4's key stream for this key, from the stream's start.
    virtual void Rc4(ByteView key, std::span<char> data) const = 0;

    // Decrypts whole AES blocks in place, with a key of 16, 24 or 32 bytes: ECB where `iv` is empty, else CBC from
    // that 16-byte vector.
    virtual void AesDecrypt(ByteView key, ByteView iv, std::span<char> data) const = 0;

protected:
    ~Cryptography() = default;
};

// Gives the cryptography when a workbook turns out to need it, so that opening it (the system's may fail) never
// stands in the way of a workbook that is not encrypted.
using CryptographySource = const Cryptography& (*)();

// Excel encrypts a workbook under this password where it must encrypt but the user has given none, to keep its
// protections from a casual editor, and opens such a workbook without asking. Every reader of the formats knows it: it
// is a constant of the formats, not a secret. No other password is tried, and nothing asks the user for one.
inline constexpr char16_t kDefaultPassword[] = u"VelvetSweatshop";

inline constexpr char kNeedsPassword[] = "the workbook needs a password";

// The default password in UTF-16, little-endian as this processor is, without its end.
inline ByteView DefaultPasswordBytes()
{
    return {reinterpret_cast<const char*>(kDefaultPassword), sizeof kDefaultPassword - sizeof(char16_t)};
}
} // namespace QE
