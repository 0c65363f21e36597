// The system's cryptography against the published test vectors of each algorithm.
#include "system/SystemCryptography.h"

#include <gtest/gtest.h>

#include <string>

namespace QE
{
namespace
{
// Takes two digits at a time, so an odd last digit would be dropped. An empty text gives empty
// bytes, which the AES cases without a vector rely on.
Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    return bytes;
}

// The digests of the hash standards' and MD5's own examples. A message given in parts is hashed as one.
TEST(Cryptography, HashesThePublishedExamples)
{
    // These 56 bytes fit one 64-byte block, but not together with the padding and length that
    // SHA-1 and SHA-256 append, so a second block is needed.
    constexpr std::string_view kTwoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // Eight of these make 80 bytes, and the seventh runs from byte 60 to 70, across the end of
    // MD5's first block.
    constexpr std::string_view kDigits = "1234567890";
    const struct
    {
        HashAlgorithm algorithm;
        // The arrays behind these lists live as long as cases because the struct is an aggregate.
        // With a constructor they would be gone once the table is built, and the loop would read
        // dangling lists.
        std::initializer_list<ByteView> parts;
        std::string_view digest;
    } cases[] = {
        {HashAlgorithm::Md5, {""}, "d41d8cd98f00b204e9800998ecf8427e"},
        {HashAlgorithm::Md5, {"a", "bc"}, "900150983cd24fb0d6963f7d28e17f72"},
        {HashAlgorithm::Md5,
         {kDigits, kDigits, kDigits, kDigits, kDigits, kDigits, kDigits, kDigits},
         "57edf4a22be3c955ac49da2e2107b67a"},
        {HashAlgorithm::Sha1, {"abc"}, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashAlgorithm::Sha1,
         {kTwoBlocks.substr(0, 50), kTwoBlocks.substr(50)},
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {HashAlgorithm::Sha256, {"abc"}, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {HashAlgorithm::Sha256, {kTwoBlocks}, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {HashAlgorithm::Sha384,
         {"abc"},
         "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        {HashAlgorithm::Sha512,
         {"a", "", "bc"},
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce"
         "80e2"
         "a9ac94fa54ca49f"},
    };
    // However a message is cut, the digest must be that of the joined parts; the empty part in the
    // SHA-512 case must change nothing.
    for (const auto& [algorithm, parts, digest] : cases)
        EXPECT_EQ(SystemCryptography().Hash(algorithm, parts), FromHex(digest)) << digest;
}

// The key streams of 40-, 128- and 256-bit keys at their start and 4080 bytes in, which the 1024-byte blocks of an
// encrypted workbook never reach without re-keying.
TEST(Cryptography, Rc4GivesThePublishedKeyStreams)
{
    const struct
    {
        std::string_view key;
        size_t offset;
        std::string_view stream;
    } cases[] = {
        {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
        {"0102030405", 4080, "068326a2118416d21f9d04b2cd1ca050"},
        {"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
        {"0102030405060708090a0b0c0d0e0f10", 4080, "ff38265c1642c1abe8d3c2fe5e572bf8"},
        {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 0, "eaa6bd25880bf93d3f5d1e4ca2611d91"},
    };
    for (const auto& [key, offset, stream] : cases)
    {
        // RC4 combines its key stream with the data by exclusive or, so zeros come out as the
        // stream itself. Two hex digits make a byte: at offset 4080 the 32 digits need 4096 bytes
        // in all, and the earlier ones must be run through because the stream cannot be entered
        // midway.
        Bytes data(offset + stream.size() / 2, '\0');
        SystemCryptography().Rc4(FromHex(key), data);
        EXPECT_EQ(data.substr(offset), FromHex(stream)) << key << ' ' << offset;
    }
}

// The cipher standard's example for each key size in ECB, and the modes recommendation's four-block CBC examples.
TEST(Cryptography, AesDecryptsThePublishedExamples)
{
    constexpr std::string_view kPlain = "00112233445566778899aabbccddeeff";
    // Four blocks show the chaining: only the first is combined with the vector, each later one
    // with the cipher block before it.
    constexpr std::string_view kChainPlain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                             "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
    constexpr std::string_view kVector = "000102030405060708090a0b0c0d0e0f";
    const struct
    {
        std::string_view key;
        // Empty for ECB; otherwise the 16 bytes that CBC starts from.
        std::string_view iv;
        std::string_view cipher;
        std::string_view plain;
    } cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "", "69c4e0d86a7b0430d8cdb78070b4c55a", kPlain},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "", "dda97ca4864cdfe06eaf70a0ec0d7191", kPlain},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "", "8ea2b7ca516745bfeafc49904b496089",
         kPlain},
        {"2b7e151628aed2a6abf7158809cf4f3c", kVector,
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7",
         kChainPlain},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", kVector,
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd",
         kChainPlain},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", kVector,
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b",
         kChainPlain},
    };
    for (const auto& [key, iv, cipher, plain] : cases)
    {
        // Decryption works in place, so each case needs its own copy of the cipher text.
        Bytes data = FromHex(cipher);
        const Bytes vector = FromHex(iv);
        SystemCryptography().AesDecrypt(FromHex(key), vector, data);
        EXPECT_EQ(data, FromHex(plain)) << key;
        // Chaining puts each cipher block in the vector's place for the next one, so doing that in
        // the caller's buffer would show here.
        EXPECT_EQ(vector, FromHex(iv)) << "the caller's vector is left as it was";
    }
}

TEST(Cryptography, RefusesMalformedKeysAndPartBlocks)
{
    // The cases hold views of this block, so it must outlive them. They slice a ByteView of it
    // because substr on the Bytes would give a temporary copy, and the view would dangle.
    const Bytes block(16, '\0');
    const struct
    {
        ByteView key;
        ByteView iv;
        size_t size;
        // Each row has one thing wrong, a key of 15 bytes, a vector of 8 or data of 20, so the
        // reason tells which check refused it.
        const char* reason;
    } cases[] = {
        {ByteView(block).substr(0, 15), "", 16, "the encryption key is malformed"},
        {block, ByteView(block).substr(0, 8), 16, "the encryption header is malformed"},
        {block, block, 20, "the encrypted data is malformed"},
    };
    for (const auto& [key, iv, size, reason] : cases)
    {
        Bytes data(size, '\0');
        try
        {
            SystemCryptography().AesDecrypt(key, iv, data);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << reason;
        }
        catch (const Refusal& refusal)
        {
            EXPECT_STREQ(refusal.what(), reason);
        }
    }
    Bytes data(4, '\0');
    // RC4 takes keys of many lengths, but its key schedule repeats the key's bytes and so needs at
    // least one.
    EXPECT_THROW(SystemCryptography().Rc4("", data), Refusal);
}
} // namespace
} // namespace QE
