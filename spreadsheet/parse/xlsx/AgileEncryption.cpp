// The agile encryption: the package in segments of 4096 bytes, each in AES's CBC mode under a random key and a vector
// of its own. The key is kept encrypted under one that the password gives, beside a code that shows whether the package
// is whole. An XML descriptor says with which hash, how many spins and what sizes of key.
#include "core/Unicode.h"
#include "parse/xlsx/Base64.h"
#include "parse/xlsx/PackageEncryption.h"
#include "parse/xml/XmlReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace QE
{
namespace
{
using namespace PackageEncryption;

constexpr size_t kSegmentSize = 4096;
constexpr size_t kAesBlockSize = 16;
constexpr uint32_t kMaxSpins = 10'000'000; // the format's bound
constexpr size_t kMaxSaltSize = 65'536;    // the same
constexpr ByteView kPasswordEncryptor = "http://schemas.microsoft.com/office/2006/keyEncryptor/password";

// What is hashed after a spun password hash or a salt, to tell apart the keys and vectors made from it.
constexpr ByteView kVerifierInputBlock("\xFE\xA7\xD2\x76\x3B\x4B\x9E\x79", 8);
constexpr ByteView kVerifierHashBlock("\xD7\xAA\x0F\x6D\x30\x61\x34\x4E", 8);
constexpr ByteView kKeyValueBlock("\x14\x6E\x0B\xE7\xAB\xAC\xD0\xD6", 8);
constexpr ByteView kIntegrityKeyBlock("\x5F\xB2\xAD\x01\x0C\xB9\xE1\xF6", 8);
constexpr ByteView kIntegrityValueBlock("\xA0\x67\x7F\x02\xB2\x2C\x84\x33", 8);

constexpr char kPackageDamaged[] = "the encrypted package is damaged";

struct Hash
{
    ByteView name;
    HashAlgorithm algorithm;
    size_t size;
    size_t blockSize; // of its compression function, which an HMAC pads its key to
};

constexpr std::array kHashes{
    Hash{"MD5", HashAlgorithm::Md5, 16, 64},        Hash{"SHA1", HashAlgorithm::Sha1, 20, 64},
    Hash{"SHA256", HashAlgorithm::Sha256, 32, 64},  Hash{"SHA384", HashAlgorithm::Sha384, 48, 128},
    Hash{"SHA512", HashAlgorithm::Sha512, 64, 128},
};

// An element's attributes by name, kept beyond the reader's next step.
using Attributes = std::map<Bytes, Bytes, std::less<>>;

Attributes AttributesOf(XmlReader& reader)
{
    Attributes attributes;
    reader.ForEachAttribute(
        [&](ByteView name, ByteView value) { attributes.insert_or_assign(Bytes(name), Bytes(value)); });
    return attributes;
}

ByteView ValueOf(const Attributes& attributes, ByteView name)
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? ByteView() : ByteView(found->second);
}

uint32_t NumberOf(const Attributes& attributes, ByteView name)
{
    const ByteView text = ValueOf(attributes, name);
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    Require(!text.empty() && error == std::errc() && end == text.data() + text.size(), kDamaged);
    return number;
}

Bytes BinaryOf(const Attributes& attributes, ByteView name)
{
    std::optional<Bytes> bytes = DecodeBase64(ValueOf(attributes, name));
    Require(bytes && !bytes->empty(), kDamaged);
    return *std::move(bytes);
}

// How a key is made and used: the package's, or the one that the password gives.
struct KeyUse
{
    const Hash* hash;
    size_t keySize;
    Bytes salt;

    [[nodiscard]] Bytes HashOf(const Cryptography& cryptography, ByteView first, ByteView second) const
    {
        return cryptography.Hash(hash->algorithm, {first, second});
    }
};

KeyUse ReadKeyUse(const Attributes& attributes)
{
    const auto hash = std::ranges::find(kHashes, ValueOf(attributes, "hashAlgorithm"), &Hash::name);
    Require(hash != kHashes.end() && ValueOf(attributes, "cipherAlgorithm") == "AES" &&
                ValueOf(attributes, "cipherChaining") == "ChainingModeCBC",
            kUnknown);
    const uint32_t keyBits = NumberOf(attributes, "keyBits");
    Require(keyBits == 128 || keyBits == 192 || keyBits == 256, kUnknown);
    Require(NumberOf(attributes, "blockSize") == kAesBlockSize && NumberOf(attributes, "hashSize") == hash->size,
            kDamaged);
    KeyUse use{&*hash, keyBits / 8, BinaryOf(attributes, "saltValue")};
    Require(use.salt.size() == NumberOf(attributes, "saltSize") && use.salt.size() <= kMaxSaltSize, kDamaged);
    return use;
}

struct Descriptor
{
    std::optional<KeyUse> package;
    std::optional<Attributes> integrity;
    std::optional<KeyUse> password;
    Attributes passwordKey; // its spins and encrypted values
};

Descriptor ReadDescriptor(ByteView xml)
{
    if (xml.starts_with(kUtf8Mark))
        xml.remove_prefix(kUtf8Mark.size());
    Require(IsUtf8(xml), kDamaged);
    Descriptor descriptor;
    XmlReader reader(xml);
    reader.ForEachChild([&](ByteView name) {
        if (name == "keyData")
            descriptor.package = ReadKeyUse(AttributesOf(reader));
        else if (name == "dataIntegrity")
            descriptor.integrity = AttributesOf(reader);
        else if (name == "keyEncryptors")
            reader.ForEachChild("keyEncryptor", [&] {
                if (ValueOf(AttributesOf(reader), "uri") == kPasswordEncryptor)
                    reader.ForEachChild("encryptedKey", [&] {
                        descriptor.passwordKey = AttributesOf(reader);
                        descriptor.password = ReadKeyUse(descriptor.passwordKey);
                    });
            });
    });
    reader.Finish();
    Require(descriptor.package.has_value(), kDamaged);
    // Without it, the package's key is kept for a certificate alone.
    Require(descriptor.password.has_value(), kUnknown);
    return descriptor;
}

Bytes Decrypted(const Cryptography& cryptography, ByteView key, ByteView iv, ByteView encrypted)
{
    Require(!encrypted.empty() && encrypted.size() % kAesBlockSize == 0, kDamaged);
    Bytes plain(encrypted);
    cryptography.AesDecrypt(key, iv, std::span(plain));
    return plain;
}

Bytes FirstOf(Bytes bytes, size_t size)
{
    Require(bytes.size() >= size, kDamaged);
    bytes.resize(size);
    return bytes;
}

// The package's key, once the password's verifier shows that the password is the default one.
Bytes UnlockPackageKey(const Cryptography& cryptography, const Descriptor& descriptor)
{
    const KeyUse& use = *descriptor.password;
    const Attributes& values = descriptor.passwordKey;
    const uint32_t spins = NumberOf(values, "spinCount");
    Require(spins <= kMaxSpins, kDamaged);
    const Bytes spun = SpunPasswordHash(cryptography, use.hash->algorithm, use.salt, spins);
    const Bytes iv = SizedTo(use.salt, kAesBlockSize);
    const auto decrypt = [&](ByteView block, ByteView name) {
        return Decrypted(cryptography, SizedTo(use.HashOf(cryptography, spun, block), use.keySize), iv,
                         BinaryOf(values, name));
    };

    const Bytes verifier = FirstOf(decrypt(kVerifierInputBlock, "encryptedVerifierHashInput"), use.salt.size());
    const Bytes verifierHash = FirstOf(decrypt(kVerifierHashBlock, "encryptedVerifierHashValue"), use.hash->size);
    Require(cryptography.Hash(use.hash->algorithm, {verifier}) == verifierHash, kNeedsPassword);
    return FirstOf(decrypt(kKeyValueBlock, "encryptedKeyValue"), descriptor.package->keySize);
}

Bytes Hmac(const Cryptography& cryptography, const Hash& hash, ByteView key, ByteView message)
{
    Bytes inner(hash.blockSize, '\x36');
    Bytes outer(hash.blockSize, '\x5C');
    for (size_t i = 0; i < key.size(); ++i)
    {
        inner[i] = static_cast<char>(inner[i] ^ key[i]);
        outer[i] = static_cast<char>(outer[i] ^ key[i]);
    }
    return cryptography.Hash(hash.algorithm, {outer, cryptography.Hash(hash.algorithm, {inner, message})});
}

// The code is an HMAC of the whole stream as it is stored, under a key that is kept encrypted beside it. It costs a
// hash of the stream, and turns a damaged package into a refusal rather than cells of garbage.
void CheckIntegrity(const Cryptography& cryptography, const KeyUse& use, ByteView key, const Attributes& integrity,
                    ByteView stream)
{
    const auto decrypt = [&](ByteView block, ByteView name) {
        const Bytes iv = SizedTo(use.HashOf(cryptography, use.salt, block), kAesBlockSize);
        return FirstOf(Decrypted(cryptography, key, iv, BinaryOf(integrity, name)), use.hash->size);
    };
    const Bytes hmacKey = decrypt(kIntegrityKeyBlock, "encryptedHmacKey");
    const Bytes expected = decrypt(kIntegrityValueBlock, "encryptedHmacValue");
    Require(Hmac(cryptography, *use.hash, hmacKey, stream) == expected, kPackageDamaged);
}
} // namespace

Bytes PackageEncryption::DecryptAgile(ByteView info, ByteView stream, const Cryptography& cryptography)
{
    const Descriptor descriptor = ReadDescriptor(info);
    const KeyUse& use = *descriptor.package;
    const Bytes key = UnlockPackageKey(cryptography, descriptor);
    // Excel always writes the code; without one the package is read as it is.
    if (descriptor.integrity)
        CheckIntegrity(cryptography, use, key, *descriptor.integrity, stream);
    return DecryptParts(stream, kSegmentSize, [&](size_t index, std::span<char> segment) {
        const auto number = static_cast<uint32_t>(index);
        char block[sizeof number];
        std::memcpy(block, &number, sizeof number);
        const Bytes iv = SizedTo(use.HashOf(cryptography, use.salt, ByteView(block, sizeof block)), kAesBlockSize);
        cryptography.AesDecrypt(key, iv, segment);
    });
}
} // namespace QE
