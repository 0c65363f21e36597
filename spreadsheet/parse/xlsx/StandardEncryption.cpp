// The standard encryption: AES in ECB mode, under a key that a SHA-1 hash of the password spun 50,000 times gives.
#include "parse/xlsx/PackageEncryption.h"

#include <algorithm>
#include <array>

namespace QE
{
namespace
{
using namespace PackageEncryption;

// Of the flags: the header is CryptoAPI's, the cipher AES, and the key kept outside the file.
constexpr uint32_t kCryptoApi = 0x04;
constexpr uint32_t kAes = 0x20;
constexpr uint32_t kExternal = 0x10;

constexpr uint32_t kSha1 = 0x8004;
constexpr uint32_t kDefaultHash = 0; // which is SHA-1

struct Cipher
{
    uint32_t id;
    uint32_t keyBits;
};

constexpr std::array kCiphers{Cipher{0x660E, 128}, Cipher{0x660F, 192}, Cipher{0x6610, 256}};

constexpr uint32_t kSpins = 50'000;
constexpr size_t kSaltSize = 16;
constexpr size_t kVerifierSize = 16;
constexpr size_t kSha1Size = 20;
constexpr size_t kVerifierHashSize = 32; // the SHA-1 hash in whole AES blocks

struct Verifier
{
    ByteView salt;
    ByteView encryptedVerifier;
    ByteView encryptedHash;
};

// Answers the key's size in bytes.
size_t ReadHeader(ByteReader& info)
{
    Require(info.Left() >= 2 * sizeof(uint32_t), kDamaged);
    const uint32_t flags = info.U32();
    Require((flags & (kCryptoApi | kAes)) == (kCryptoApi | kAes) && !(flags & kExternal), kUnknown);
    const uint32_t headerSize = info.U32();
    Require(headerSize <= info.Left(), kDamaged);
    ByteReader header(info.Take(headerSize));
    Require(header.Left() >= 5 * sizeof(uint32_t), kDamaged);
    header.Skip(2 * sizeof(uint32_t)); // the flags again, and a size that must be 0
    const uint32_t cipherId = header.U32();
    const uint32_t hashId = header.U32();
    const uint32_t keyBits = header.U32();

    const auto cipher = std::ranges::find(kCiphers, cipherId, &Cipher::id);
    Require(cipher != kCiphers.end() && (hashId == kSha1 || hashId == kDefaultHash), kUnknown);
    Require(keyBits == cipher->keyBits, kDamaged);
    return keyBits / 8;
}

Verifier ReadVerifier(ByteReader& info)
{
    Require(info.Left() >= sizeof(uint32_t) && info.U32() == kSaltSize, kDamaged);
    Require(info.Left() >= kSaltSize + kVerifierSize + sizeof(uint32_t), kDamaged);
    Verifier verifier{};
    verifier.salt = info.Take(kSaltSize);
    verifier.encryptedVerifier = info.Take(kVerifierSize);
    Require(info.U32() == kSha1Size && info.Left() >= kVerifierHashSize, kDamaged);
    verifier.encryptedHash = info.Take(kVerifierHashSize);
    return verifier;
}

// The spun hash is hashed once more with the block number 0, then stretched as CryptoAPI derives a key: the key is the
// start of the hashes of two 64-byte fills, of 0x36 and of 0x5C, each XORed with that hash.
Bytes DeriveKey(const Cryptography& cryptography, ByteView salt, size_t keySize)
{
    constexpr size_t kPadSize = 64;
    constexpr char kBlock[4] = {};
    const Bytes final =
        cryptography.Hash(HashAlgorithm::Sha1, {SpunPasswordHash(cryptography, HashAlgorithm::Sha1, salt, kSpins),
                                                ByteView(kBlock, sizeof kBlock)});
    Bytes derived;
    for (const char fill : {'\x36', '\x5C'})
    {
        Bytes pad(kPadSize, fill);
        for (size_t i = 0; i < final.size(); ++i)
            pad[i] = static_cast<char>(pad[i] ^ final[i]);
        derived += cryptography.Hash(HashAlgorithm::Sha1, {pad});
    }
    derived.resize(keySize);
    return derived;
}

bool Verifies(const Cryptography& cryptography, ByteView key, const Verifier& verifier)
{
    Bytes plain(verifier.encryptedVerifier);
    cryptography.AesDecrypt(key, {}, std::span(plain));
    Bytes hash(verifier.encryptedHash);
    cryptography.AesDecrypt(key, {}, std::span(hash));
    return cryptography.Hash(HashAlgorithm::Sha1, {plain}) == ByteView(hash).substr(0, kSha1Size);
}
} // namespace

Bytes PackageEncryption::DecryptStandard(ByteView info, ByteView stream, const Cryptography& cryptography)
{
    ByteReader fields(info);
    const size_t keySize = ReadHeader(fields);
    const Verifier verifier = ReadVerifier(fields);
    const Bytes key = DeriveKey(cryptography, verifier.salt, keySize);
    Require(Verifies(cryptography, key, verifier), kNeedsPassword);
    return DecryptParts(stream, stream.size(),
                        [&](size_t, std::span<char> part) { cryptography.AesDecrypt(key, {}, part); });
}
} // namespace QE
