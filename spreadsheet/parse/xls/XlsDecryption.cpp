#include "parse/xls/XlsDecryption.h"

#include "core/Biff.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

namespace QE
{
namespace
{
using Biff::Record;

constexpr char kMalformed[] = "the workbook's encryption header is malformed";

constexpr uint16_t kXorObfuscation = 0;
constexpr uint16_t kRc4 = 1;

// Each block of the stream has a key of its own, made from its number.
constexpr size_t kBlockSize = 1024;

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

        const Bytes password = cryptography.Hash(HashAlgorithm::Md5, {DefaultPasswordBytes()});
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

        m_base = cryptography.Hash(HashAlgorithm::Sha1, {salt, DefaultPasswordBytes()});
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

// Undoes the encryption of a record's fields, or of the part of them that the stream holds.
class Decryptor
{
public:
    Decryptor() = default;
    virtual ~Decryptor() = default;
    Decryptor(const Decryptor&) = delete;
    Decryptor& operator=(const Decryptor&) = delete;

    // Decrypts the bytes of the stream from `from` to `to`, all within the fields of a record of `recordSize` bytes.
    virtual void Decrypt(std::span<char> stream, size_t from, size_t to, size_t recordSize) = 0;
};

// XORs bytes of the stream with the key stream at their place, which runs on through the parts left in the clear.
class Rc4Decryptor final : public Decryptor
{
public:
    Rc4Decryptor(std::unique_ptr<Keys> keys, const Cryptography& cryptography)
        : m_keys(std::move(keys)), m_cryptography(cryptography)
    {
    }

    void Decrypt(std::span<char> stream, size_t from, size_t to, size_t /*recordSize*/) override
    {
        for (size_t at = from; at < to; ++at)
        {
            const size_t block = at / kBlockSize;
            if (block != m_block)
                MakeKeyStream(block);
            stream[at] = static_cast<char>(stream[at] ^ m_keyStream[at % kBlockSize]);
        }
    }

private:
    void MakeKeyStream(size_t block)
    {
        Require(block <= UINT32_MAX, "the encrypted data is too large");
        m_keyStream.fill(0);
        m_cryptography.Rc4(m_keys->BlockKey(static_cast<uint32_t>(block)), m_keyStream);
        m_block = block;
    }

    std::unique_ptr<Keys> m_keys;
    const Cryptography& m_cryptography;
    size_t m_block = SIZE_MAX;
    std::array<char, kBlockSize> m_keyStream{};
};

// Excel 95 and 97's XOR obfuscation under the default password. The password makes a key of 16 bits and a verifier,
// and the key and the password an array of 16 bytes.
constexpr size_t kXorArraySize = 16;
using XorArray = std::array<uint8_t, kXorArraySize>;
constexpr size_t kPasswordSize = std::size(kDefaultPassword) - 1;
static_assert(kPasswordSize > 0 && kPasswordSize < kXorArraySize);

// A byte for each character of the password: its low byte, or its high one where the low one is zero.
constexpr uint8_t PasswordByte(size_t at)
{
    const char16_t c = kDefaultPassword[at];
    return static_cast<uint8_t>((c & 0xFF) != 0 ? c & 0xFF : c >> 8);
}

// Begins at the code of the password's length; each bit 0x40 of each character as it is shifted left seven times,
// from the last character on, XORs in one code of the matrix, counted back from its end.
constexpr uint16_t XorKey()
{
    constexpr std::array<uint16_t, 15> kInitialCodes = {0xE1F0, 0x1D0F, 0xCC9C, 0x84C0, 0x110C, 0x0E10, 0xF1CE, 0x313E,
                                                        0x1872, 0xE139, 0xD40F, 0x84F9, 0x280C, 0xA96A, 0x4EC3};
    constexpr std::array<uint16_t, 105> kMatrix = {
        0xAEFC, 0x4DD9, 0x9BB2, 0x2745, 0x4E8A, 0x9D14, 0x2A09, 0x7B61, 0xF6C2, 0xFDA5, 0xEB6B, 0xC6F7, 0x9DCF, 0x2BBF,
        0x4563, 0x8AC6, 0x05AD, 0x0B5A, 0x16B4, 0x2D68, 0x5AD0, 0x0375, 0x06EA, 0x0DD4, 0x1BA8, 0x3750, 0x6EA0, 0xDD40,
        0xD849, 0xA0B3, 0x5147, 0xA28E, 0x553D, 0xAA7A, 0x44D5, 0x6F45, 0xDE8A, 0xAD35, 0x4A4B, 0x9496, 0x390D, 0x721A,
        0xEB23, 0xC667, 0x9CEF, 0x29FF, 0x53FE, 0xA7FC, 0x5FD9, 0x47D3, 0x8FA6, 0x0F6D, 0x1EDA, 0x3DB4, 0x7B68, 0xF6D0,
        0xB861, 0x60E3, 0xC1C6, 0x93AD, 0x377B, 0x6EF6, 0xDDEC, 0x45A0, 0x8B40, 0x06A1, 0x0D42, 0x1A84, 0x3508, 0x6A10,
        0xAA51, 0x4483, 0x8906, 0x022D, 0x045A, 0x08B4, 0x1168, 0x76B4, 0xED68, 0xCAF1, 0x85C3, 0x1BA7, 0x374E, 0x6E9C,
        0x3730, 0x6E60, 0xDCC0, 0xA9A1, 0x4363, 0x86C6, 0x1DAD, 0x3331, 0x6662, 0xCCC4, 0x89A9, 0x0373, 0x06E6, 0x0DCC,
        0x1021, 0x2042, 0x4084, 0x8108, 0x1231, 0x2462, 0x48C4};
    constexpr unsigned kBitsUsed = 7;
    constexpr uint8_t kBit = 0x40;

    uint16_t key = kInitialCodes[kPasswordSize - 1];
    size_t element = kMatrix.size();
    for (size_t at = kPasswordSize; at-- > 0;)
    {
        uint8_t c = PasswordByte(at);
        for (unsigned bit = 0; bit < kBitsUsed; ++bit, c = static_cast<uint8_t>(c << 1))
        {
            --element;
            if ((c & kBit) != 0)
                key ^= kMatrix[element];
        }
    }
    return key;
}

// The characters from the last and then the length, each shifted into 15 bits that turn around.
constexpr uint16_t XorVerifier()
{
    constexpr uint16_t kHighBit = 0x4000;
    constexpr uint16_t kBits = 0x7FFF;
    constexpr uint16_t kMask = 0xCE4B;

    uint16_t verifier = 0;
    const auto add = [&verifier](uint8_t byte) {
        const uint16_t turned = (verifier & kHighBit) != 0 ? 1 : 0;
        verifier = static_cast<uint16_t>((turned | ((verifier << 1) & kBits)) ^ byte);
    };
    for (size_t at = kPasswordSize; at-- > 0;)
        add(PasswordByte(at));
    add(static_cast<uint8_t>(kPasswordSize));
    return verifier ^ kMask;
}

// The password and then the padding, each byte XORed with the key's high byte at an odd place and with its low byte at
// an even one, and rotated right by a bit.
constexpr XorArray MakeXorArray()
{
    constexpr std::array<uint8_t, 15> kPadding = {0xBB, 0xFF, 0xFF, 0xBA, 0xFF, 0xFF, 0xB9, 0x80,
                                                  0x00, 0xBE, 0x0F, 0x00, 0xBF, 0x0F, 0x00};
    constexpr unsigned kByte = 8;

    const uint16_t key = XorKey();
    XorArray array{};
    for (size_t at = 0; at < kXorArraySize; ++at)
    {
        const uint8_t source = at < kPasswordSize ? PasswordByte(at) : kPadding[at - kPasswordSize];
        const auto keyByte = static_cast<uint8_t>(at % 2 != 0 ? key >> kByte : key);
        array[at] = std::rotr(static_cast<uint8_t>(source ^ keyByte), 1);
    }
    return array;
}

// Each byte of a record's fields was rotated left by 5 bits and then XORed with the array at its place in the stream
// plus the record's size, modulo 16.
class XorObfuscation final : public Decryptor
{
public:
    // Takes the key and the verifier that the FilePass record holds.
    explicit XorObfuscation(ByteReader& fields)
    {
        fields.Skip(sizeof(uint16_t)); // the key, which the password gives again
        Require(fields.U16() == XorVerifier(), kNeedsPassword);
    }

    void Decrypt(std::span<char> stream, size_t from, size_t to, size_t recordSize) override
    {
        static constexpr XorArray kArray = MakeXorArray();
        constexpr int kRotation = 5;

        for (size_t at = from; at < to; ++at)
        {
            const auto obfuscated =
                static_cast<uint8_t>(static_cast<uint8_t>(stream[at]) ^ kArray[(at + recordSize) % kXorArraySize]);
            stream[at] = static_cast<char>(std::rotr(obfuscated, kRotation));
        }
    }
};

// Excel 95's FilePass record holds the key and the verifier of its XOR obfuscation alone; from Excel 97 on they follow
// the kind of encryption.
std::unique_ptr<Decryptor> ReadDecryptor(ByteView filePass, bool excel95, CryptographySource cryptography)
{
    try
    {
        ByteReader header(filePass);
        if (excel95)
            return std::make_unique<XorObfuscation>(header);
        const uint16_t type = header.U16();
        if (type == kXorObfuscation)
            return std::make_unique<XorObfuscation>(header);
        Require(type == kRc4, kMalformed);
        const uint16_t major = header.U16();
        const uint16_t minor = header.U16();
        const Cryptography& system = cryptography();
        if (major == 1 && minor == 1)
            return std::make_unique<Rc4Decryptor>(std::make_unique<Md5Keys>(header, system), system);
        Require(major >= 2 && major <= 4 && minor == 2, "the workbook is encrypted in a way that is not read");
        return std::make_unique<Rc4Decryptor>(std::make_unique<Sha1Keys>(header, system), system);
    }
    catch (const Refusal& refusal)
    {
        // A header cut short says only that it is malformed.
        if (refusal.Kind() == RefusalKind::CutOff)
            throw Refusal(kMalformed);
        throw;
    }
}
} // namespace

Bytes DecryptXls(ByteView stream, size_t encryptedFrom, ByteView filePass, bool excel95,
                 CryptographySource cryptography)
{
    constexpr size_t kSheetPositionSize = 4; // where a BoundSheet record's sheet begins

    const std::unique_ptr<Decryptor> decryptor = ReadDecryptor(filePass, excel95, cryptography);
    Bytes copy(stream);
    // The record heads are in the clear. A record cut off at the end is decrypted as far as it goes, and the parser
    // refuses it if it needs what is missing.
    for (size_t at = encryptedFrom; at + Biff::kRecordHeaderSize <= copy.size();)
    {
        ByteReader head(copy, at);
        const uint16_t record = head.U16();
        const uint16_t size = head.U16();
        const size_t begin = at + Biff::kRecordHeaderSize;
        const size_t end = std::min(copy.size(), begin + size);
        if (record == static_cast<uint16_t>(Record::BoundSheet))
            decryptor->Decrypt(copy, std::min(end, begin + kSheetPositionSize), end, size);
        else if (!StaysClear(record))
            decryptor->Decrypt(copy, begin, end, size);
        at = end;
    }
    return copy;
}
} // namespace QE
