/*
 * Hashes and decrypts AES through CNG, and passes RC4 on to the library's own routine. The one
 * instance opens its providers in its constructor and only reads them afterwards, while each hash
 * or decryption makes a short-lived object of its own, so concurrent calls share no changing
 * state. Failed CNG calls and sizes beyond 32 bits are turned into errors by two small helpers,
 * and handles get an owner as soon as they exist, so that an error on the way releases them.
 */
#include "system/SystemCryptography.h"

#include "core/Rc4.h"
#include "system/Owners.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>
#include <array>
#include <limits>

namespace QE
{
namespace
{
// Closer passes nothing but the handle, and this CNG function also wants flags.
void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm)
{
    BCryptCloseAlgorithmProvider(algorithm, 0);
}

using UniqueAlgorithm = std::unique_ptr<void, Closer<CloseAlgorithm>>;
using UniqueHash = std::unique_ptr<void, Closer<BCryptDestroyHash>>;
using UniqueKey = std::unique_ptr<void, Closer<BCryptDestroyKey>>;

constexpr size_t kAesBlock = 16;

void Check(NTSTATUS status)
{
    Require(BCRYPT_SUCCESS(status), "the system cannot decrypt the workbook");
}

// Without the check, a 64-bit size of exactly 4 GiB would be narrowed to 0.
ULONG Size(size_t size)
{
    Require(size <= std::numeric_limits<ULONG>::max(), "the encrypted data is too large");
    return static_cast<ULONG>(size);
}

UniqueAlgorithm Open(const wchar_t* name, const wchar_t* chainingMode = nullptr)
{
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    Check(BCryptOpenAlgorithmProvider(&algorithm, name, nullptr, 0));
    // Owned before the property is set, so a failure there still closes the provider.
    UniqueAlgorithm owned(algorithm);
    // A property of the provider, so it is set here, before any thread shares the handle.
    if (chainingMode)
    {
        const auto* mode = reinterpret_cast<const UCHAR*>(chainingMode);
        // In bytes and with the terminating null: "ChainingModeECB" has 15 characters, which gives
        // 32.
        const ULONG modeSize = static_cast<ULONG>((wcslen(chainingMode) + 1) * sizeof(wchar_t));
        Check(BCryptSetProperty(algorithm, BCRYPT_CHAINING_MODE, const_cast<UCHAR*>(mode), modeSize, 0));
    }
    return owned;
}

class Cng final : public Cryptography
{
public:
    Cng()
    {
        // Hash uses the enum's value as the index, so the order must be that of HashAlgorithm. The
        // assertion proves only the count.
        constexpr std::array kNames = {BCRYPT_MD5_ALGORITHM, BCRYPT_SHA1_ALGORITHM, BCRYPT_SHA256_ALGORITHM,
                                       BCRYPT_SHA384_ALGORITHM, BCRYPT_SHA512_ALGORITHM};
        static_assert(kNames.size() == kHashes);
        for (size_t i = 0; i < kHashes; ++i)
        {
            m_hashes[i] = Open(kNames[i]);
            ULONG got = 0;
            Check(BCryptGetProperty(m_hashes[i].get(), BCRYPT_HASH_LENGTH, reinterpret_cast<UCHAR*>(&m_digestSizes[i]),
                                    sizeof m_digestSizes[i], &got, 0));
        }
        // The chaining mode belongs to the provider, so each mode needs a provider of its own.
        m_aesEcb = Open(BCRYPT_AES_ALGORITHM, BCRYPT_CHAIN_MODE_ECB);
        m_aesCbc = Open(BCRYPT_AES_ALGORITHM, BCRYPT_CHAIN_MODE_CBC);
    }

    // The parts are fed in one after another, so the digest is that of their concatenation,
    // without a joined copy being made.
    [[nodiscard]] Bytes Hash(HashAlgorithm algorithm, std::initializer_list<ByteView> parts) const override
    {
        const auto index = static_cast<size_t>(algorithm);
        BCRYPT_HASH_HANDLE hash = nullptr;
        // Without a buffer of ours, CNG keeps the hash's state itself.
        Check(BCryptCreateHash(m_hashes[index].get(), &hash, nullptr, 0, nullptr, 0, 0));
        const UniqueHash owned(hash);
        for (const ByteView part : parts)
            Check(BCryptHashData(hash, Input(part), Size(part.size()), 0));
        Bytes digest(m_digestSizes[index], '\0');
        Check(BCryptFinishHash(hash, Output(digest), Size(digest.size()), 0));
        return digest;
    }

    void Rc4(ByteView key, std::span<char> data) const override { QE::Rc4(key, data); }

    // Decrypts in place. An empty iv selects ECB, one of 16 bytes CBC. Padding is not removed, so
    // the data keeps its length and the caller must know where the content ends.
    void AesDecrypt(ByteView key, ByteView iv, std::span<char> data) const override
    {
        Require(key.size() == 16 || key.size() == 24 || key.size() == 32, "the encryption key is malformed");
        Require(iv.empty() || iv.size() == kAesBlock, "the encryption header is malformed");
        Require(data.size() % kAesBlock == 0, "the encrypted data is malformed");
        // Zero is a multiple of the block size and passes the checks, so empty data ends here,
        // before a key is made.
        if (data.empty())
            return;

        BCRYPT_KEY_HANDLE handle = nullptr;
        const BCRYPT_ALG_HANDLE algorithm = (iv.empty() ? m_aesEcb : m_aesCbc).get();
        Check(BCryptGenerateSymmetricKey(algorithm, &handle, nullptr, 0, Input(key), Size(key.size()), 0));
        const UniqueKey owned(handle);
        // CNG writes the last block back into the vector, so it gets a copy.
        std::array<UCHAR, kAesBlock> vector{};
        // Fits, as the iv was checked to be empty or one block long. An empty one leaves zeros,
        // which are not passed on.
        std::ranges::copy(iv, vector.begin());
        auto* const bytes = reinterpret_cast<UCHAR*>(data.data());
        ULONG written = 0;
        Check(BCryptDecrypt(handle, bytes, Size(data.size()), nullptr, iv.empty() ? nullptr : vector.data(),
                            iv.empty() ? 0 : Size(vector.size()), bytes, Size(data.size()), &written, 0));
        Require(written == data.size(), "the system cannot decrypt the workbook");
    }

private:
    // Holds only while Sha512 is the last enumerator.
    static constexpr size_t kHashes = static_cast<size_t>(HashAlgorithm::Sha512) + 1;

    // CNG takes its input through pointers that are not const, and does not write through them.
    static UCHAR* Input(ByteView bytes) { return reinterpret_cast<UCHAR*>(const_cast<char*>(bytes.data())); }
    static UCHAR* Output(Bytes& bytes) { return reinterpret_cast<UCHAR*>(bytes.data()); }

    std::array<UniqueAlgorithm, kHashes> m_hashes;
    std::array<ULONG, kHashes> m_digestSizes{};
    UniqueAlgorithm m_aesEcb;
    UniqueAlgorithm m_aesCbc;
};
} // namespace

const Cryptography& SystemCryptography()
{
    // Initialised once even when several threads arrive together. If the constructor throws, the
    // next call tries again.
    static const Cng cryptography;
    return cryptography;
}
} // namespace QE
