/*
 * Gives the parsers one shared object for hashing, RC4 and AES decryption, with OpenSSL behind the
 * hashes and AES. AesDecrypt refuses a malformed key, IV or data length with an exception before
 * OpenSSL works on it; after that, a failing OpenSSL call stops the process in Check. The contexts
 * belong to smart pointers, so they are also freed when an exception passes through.
 */
#include "OpenSslCryptography.h"

#include "core/Rc4.h"

#include <openssl/evp.h>

#include <array>
#include <climits>
#include <memory>

namespace QE
{
namespace
{
// The function to call is a template argument, so the deleter holds no state and the pointers need
// only the context.
template <auto Free>
struct Freer
{
    void operator()(auto* object) const { Free(object); }
};

using UniqueDigest = std::unique_ptr<EVP_MD_CTX, Freer<EVP_MD_CTX_free>>;
using UniqueCipher = std::unique_ptr<EVP_CIPHER_CTX, Freer<EVP_CIPHER_CTX_free>>;

constexpr size_t kAesBlock = 16;

void Check(int result)
{
    if (result != 1)
        __builtin_trap(); // only a fault of ours makes OpenSSL fail on sizes checked beforehand
}

const EVP_MD* Digest(HashAlgorithm algorithm)
{
    switch (algorithm)
    {
    case HashAlgorithm::Md5:
        return EVP_md5();
    case HashAlgorithm::Sha1:
        return EVP_sha1();
    case HashAlgorithm::Sha256:
        return EVP_sha256();
    case HashAlgorithm::Sha384:
        return EVP_sha384();
    case HashAlgorithm::Sha512:
        return EVP_sha512();
    }
    __builtin_trap();
}

const EVP_CIPHER* Aes(size_t keySize, bool chained)
{
    switch (keySize)
    {
    case 16:
        return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24:
        return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32:
        return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default:
        throw Refusal("the encryption key is malformed");
    }
}

const unsigned char* Unsigned(ByteView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

class OpenSsl final : public Cryptography
{
public:
    // The parts are digested as one run of bytes: "ab" and "c" hash as "abc" does. The buffer
    // starts at the size of the largest digest and is cut to what was written, 20 bytes for SHA-1.
    [[nodiscard]] Bytes Hash(HashAlgorithm algorithm, std::initializer_list<ByteView> parts) const override
    {
        const UniqueDigest context(EVP_MD_CTX_new());
        Check(EVP_DigestInit_ex(context.get(), Digest(algorithm), nullptr));
        for (const ByteView part : parts)
            Check(EVP_DigestUpdate(context.get(), part.data(), part.size()));
        Bytes digest(EVP_MAX_MD_SIZE, '\0');
        unsigned size = 0;
        Check(EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(digest.data()), &size));
        digest.resize(size);
        return digest;
    }

    // Needs the qualifier, since inside the class a bare Rc4 names this member, which hides the
    // function.
    void Rc4(ByteView key, std::span<char> data) const override { QE::Rc4(key, data); }

    // Overwrites data with its plain text. An empty IV selects ECB, a 16-byte one CBC.
    void AesDecrypt(ByteView key, ByteView iv, std::span<char> data) const override
    {
        const EVP_CIPHER* const cipher = Aes(key.size(), !iv.empty());
        Require(iv.empty() || iv.size() == kAesBlock, "the encryption header is malformed");
        Require(data.size() % kAesBlock == 0, "the encrypted data is malformed");
        Require(data.size() <= INT_MAX, "the encrypted data is too large");

        const UniqueCipher context(EVP_CIPHER_CTX_new());
        Check(EVP_DecryptInit_ex(context.get(), cipher, nullptr, Unsigned(key), iv.empty() ? nullptr : Unsigned(iv)));
        // Without padding, every block is data: 48 bytes in give 48 out, and the final call adds
        // none. Any filler is left for the caller to cut.
        Check(EVP_CIPHER_CTX_set_padding(context.get(), 0));
        auto* const bytes = reinterpret_cast<unsigned char*>(data.data());
        int written = 0;
        Check(EVP_DecryptUpdate(context.get(), bytes, &written, bytes, static_cast<int>(data.size())));
        int last = 0;
        Check(EVP_DecryptFinal_ex(context.get(), bytes + written, &last));
    }
};
} // namespace

const Cryptography& OpenSslCryptography()
{
    static const OpenSsl cryptography;
    return cryptography;
}
} // namespace QE
