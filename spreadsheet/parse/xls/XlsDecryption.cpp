#include "parse/xls/XlsDecryption.h"

#include "core/Biff.h"

#include <algorithm>
#include <array>
#include <memory>

namespace QE
{
namespace
{
using Biff::Record;

// The password with which Excel encrypts a workbook that the user gave none, to keep its protections from a casual
// editor, and opens it without asking. It is a constant of the file format that every reader uses, not a secret.
constexpr char16_t kDefaultPassword[] = u"VelvetSweatshop";

constexpr char kMalformed[] = "the workbook's encryption header is malformed";
constexpr char kNeedsPassword[] = "the workbook needs a password";

constexpr uint16_t kXorObfuscation = 0;
constexpr uint16_t kRc4 = 1;

// Each block of the stream has a key of its own, made from its number.
constexpr size_t kBlockSize = 1024;

ByteView PasswordBytes()
{
    return {reinterpret_cast<const char*>(kDefaultPassword), sizeof kDefaultPassword - sizeof(char16_t)};
}

Bytes BlockNumber(uint32_t block)
{
    return ByteWriter().U32(block).Release();
}

// Makes the key of each block, and knows whether the password is the one the workbook was encrypted with.
class Keys
{
public:
    explicit Keys(const Cryptography& cryptography) : m_cryptography(cryptography) {}
    virtual ~Keys() = default;
    Keys(const Keys&) = delete;
    Keys& operator=(const Keys&) = delete;

    [[nodiscard]] virtual Bytes BlockKey(uint32_t block) const = 0;

protected:
    // The verifier and its hash, encrypted one after the other with the first block's key, agree when the password is
    // right.
    [[nodiscard]] bool Verifies(ByteView encryptedVerifier, ByteView encryptedHash, HashAlgorithm algorithm) const
    {
        Bytes verifier = Bytes(encryptedVerifier) + Bytes(encryptedHash);
        m_cryptography.Rc4(BlockKey(0), verifier);
        const ByteView decrypted(verifier);
        const ByteView hash = decrypted.substr(encryptedVerifier.size());
        return m_cryptography.Hash(algorithm, {decrypted.substr(0, encryptedVerifier.size())}) == hash;
    }

    const Cryptography& m_cryptography;
};

// RC4 of version 1.1: keys of 128 bits from MD5 and a salt.
class Md5Keys final : public Keys
{
public:
    Md5Keys(ByteReader& header, const Cryptography& cryptography) : Keys(cryptography)
    {
        constexpr size_t kSaltSize = 16;
        constexpr size_t kTruncated = 5; // bytes of each hash that go on
        constexpr size_t kRepeats = 16;

        const ByteView salt = header.Take(kSaltSize);
        const ByteView encryptedVerifier = header.Take(kSaltSize);
        const ByteView encryptedHash = header.Take(kSaltSize);

        const Bytes password = cryptography.Hash(HashAlgorithm::Md5, {PasswordBytes()});
        Bytes salted;
        for (size_t i = 0; i < kRepeats; ++i)
            salted += password.substr(0, kTruncated) + Bytes(salt);
        m_base = cryptography.Hash(HashAlgorithm::Md5, {salted}).substr(0, kTruncated);
        Require(Verifies(encryptedVerifier, encryptedHash, HashAlgorithm::Md5), kNeedsPassword);
    }

    [[nodiscard]] Bytes BlockKey(uint32_t block) const override
    {
        return m_cryptography.Hash(HashAlgorithm::Md5, {m_base, BlockNumber(block)});
    }

private:
    Bytes m_base;
};

// RC4 through CryptoAPI: keys of 40 to 128 bits from SHA-1, as the header's key size says.
class Sha1Keys final : public Keys
{
public:
    Sha1Keys(ByteReader& header, const Cryptography& cryptography) : Keys(cryptography)
    {
        constexpr uint32_t kRc4Algorithm = 0x6801;
        constexpr uint32_t kSha1Algorithm = 0x8004;
        constexpr uint32_t kDefaultHash = 0;    // SHA-1 for RC4
        constexpr size_t kFixedHeaderSize = 32; // before the name of the provider
        constexpr uint32_t kSaltSize = 16;
        constexpr uint32_t kVerifierHashSize = 20;

        header.Skip(4); // flags, which repeat the header's
        ByteReader fields(header.Take(header.U32()));
        Require(fields.Left() >= kFixedHeaderSize, kMalformed);
        fields.Skip(8); // flags and the size of nothing extra
        const uint32_t algorithm = fields.U32();
        const uint32_t hash = fields.U32();
        m_keySize = KeySizeInBytes(fields.U32());
        Require(algorithm == kRc4Algorithm && (hash == kSha1Algorithm || hash == kDefaultHash), kMalformed);

        Require(header.U32() == kSaltSize, kMalformed);
        const ByteView salt = header.Take(kSaltSize);
        const ByteView encryptedVerifier = header.Take(kSaltSize);
        Require(header.U32() == kVerifierHashSize, kMalformed);
        const ByteView encryptedHash = header.Take(kVerifierHashSize);

        m_base = cryptography.Hash(HashAlgorithm::Sha1, {salt, PasswordBytes()});
        Require(Verifies(encryptedVerifier, encryptedHash, HashAlgorithm::Sha1), kNeedsPassword);
    }

    // A 40-bit key is given to RC4 as 128 bits, the 40 followed by zeros, as CryptoAPI did.
    [[nodiscard]] Bytes BlockKey(uint32_t block) const override
    {
        constexpr size_t kPaddedSize = 16;

        Bytes key = m_cryptography.Hash(HashAlgorithm::Sha1, {m_base, BlockNumber(block)}).substr(0, m_keySize);
        if (m_keySize == kShortestKey)
            key.resize(kPaddedSize, '\0');
        return key;
    }

private:
    static constexpr size_t kShortestKey = 40 / 8;

    // The header gives bits: 40 to 128 in steps of 8, or 0 for 40.
    static size_t KeySizeInBytes(uint32_t bits)
    {
        constexpr uint32_t kLongestKeyBits = 128;

        if (bits == 0)
            return kShortestKey;
        Require(bits % 8 == 0 && bits / 8 >= kShortestKey && bits <= kLongestKeyBits, kMalformed);
        return bits / 8;
    }

    Bytes m_base;
    size_t m_keySize = 0;
};

std::unique_ptr<Keys> ReadKeys(ByteView filePass, const Cryptography& cryptography)
{
    try
    {
        ByteReader header(filePass);
        const uint16_t type = header.U16();
        Require(type != kXorObfuscation, kXorObfuscationRefusal);
        Require(type == kRc4, kMalformed);
        const uint16_t major = header.U16();
        const uint16_t minor = header.U16();
        if (major == 1 && minor == 1)
            return std::make_unique<Md5Keys>(header, cryptography);
        Require(major >= 2 && major <= 4 && minor == 2, "the workbook is encrypted in a way that is not read");
        return std::make_unique<Sha1Keys>(header, cryptography);
    }
    catch (const Refusal& refusal)
    {
        // A header cut short says only that it is malformed.
        if (refusal.what() == std::string_view("data is cut off"))
            throw Refusal(kMalformed);
        throw;
    }
}

// The records whose fields stay in the clear.
bool StaysClear(uint16_t record)
{
    constexpr uint16_t kInterfaceHeader = 0x00E1;
    constexpr uint16_t kRevisionsHeader = 0x0138;
    constexpr uint16_t kExclusiveUser = 0x0194;
    constexpr uint16_t kFileLock = 0x0195;
    constexpr uint16_t kRevisionsInfo = 0x0196;

    switch (record)
    {
    case static_cast<uint16_t>(Record::Bof):
    case static_cast<uint16_t>(Record::FilePass):
    case kInterfaceHeader:
    case kRevisionsHeader:
    case kExclusiveUser:
    case kFileLock:
    case kRevisionsInfo:
        return true;
    default:
        return false;
    }
}

// XORs bytes of the stream with the key stream at their place, which runs on through the parts left in the clear.
class Decryptor
{
public:
    Decryptor(const Keys& keys, const Cryptography& cryptography, std::span<char> stream)
        : m_keys(keys), m_cryptography(cryptography), m_stream(stream)
    {
    }

    void Decrypt(size_t from, size_t to)
    {
        for (size_t at = from; at < to; ++at)
        {
            const size_t block = at / kBlockSize;
            if (block != m_block)
                MakeKeyStream(block);
            m_stream[at] = static_cast<char>(m_stream[at] ^ m_keyStream[at % kBlockSize]);
        }
    }

private:
    void MakeKeyStream(size_t block)
    {
        Require(block <= UINT32_MAX, "the encrypted data is too large");
        m_keyStream.fill(0);
        m_cryptography.Rc4(m_keys.BlockKey(static_cast<uint32_t>(block)), m_keyStream);
        m_block = block;
    }

    const Keys& m_keys;
    const Cryptography& m_cryptography;
    std::span<char> m_stream;
    size_t m_block = SIZE_MAX;
    std::array<char, kBlockSize> m_keyStream{};
};
} // namespace

Bytes DecryptXls(ByteView stream, size_t encryptedFrom, ByteView filePass, const Cryptography& cryptography)
{
    constexpr size_t kSheetPositionSize = 4; // where a BoundSheet record's sheet begins

    const std::unique_ptr<Keys> keys = ReadKeys(filePass, cryptography);
    Bytes copy(stream);
    Decryptor decryptor(*keys, cryptography, copy);
    // The record heads are in the clear. A record cut off at the end is decrypted as far as it goes, and the parser
    // refuses it if it needs what is missing.
    for (size_t at = encryptedFrom; at + Biff::kRecordHeaderSize <= copy.size();)
    {
        ByteReader head(copy, at);
        const uint16_t record = head.U16();
        const size_t begin = at + Biff::kRecordHeaderSize;
        const size_t end = std::min(copy.size(), begin + head.U16());
        if (record == static_cast<uint16_t>(Record::BoundSheet))
            decryptor.Decrypt(std::min(end, begin + kSheetPositionSize), end);
        else if (!StaysClear(record))
            decryptor.Decrypt(begin, end);
        at = end;
    }
    return copy;
}
} // namespace QE
