/*
 * Runs inputs with known results through the Base64 decoder, the MD5 digest and the unscrambler.
 * The tables add untidy input and lengths around a block border to the published vectors, so they
 * also fix how this code treats malformed text.
 */
#include "util/Base64.h"
#include "util/Md5.h"
#include "util/Unscramble.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace std::string_view_literals;

TEST(Base64, DecodesTheVectorsOfRfc4648AndUntidyText)
{
    // Characters outside the alphabet are skipped, and padding ends the text. An unfinished group
    // without padding is dropped: "Zm9vYm" keeps "foo". With padding it yields a byte: Z is 25,
    // shifted left by 2 it is 100, which is 'd'. The sv suffix keeps the zero bytes in the
    // expected values.
    const std::pair<ETextView, std::string_view> cases[] = {
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {"Zm9vYmE=", "fooba"},
        {"Zm9vYmFy", "foobar"},
        {"+/8A", "\xFB\xFF\0"sv},
        {"Zm\r\n9 v\xB0", "foo"},
        {"Zg==Zm9v", "f"},
        {"Zm9vYm", "foo"},
        {"Zm9v=", "foo\0"sv},
        {"Z=", "d"},
    };
    // The cases share this buffer, so a short result after a longer one also shows that the old
    // length is gone.
    EString::BufferSafe decoded;
    for (const auto& [text, bytes] : cases)
    {
        ASSERT_TRUE(EBase64Decode(decoded.m_buf, text.data(), text.Length()));
        EXPECT_EQ(decoded.View(), bytes) << text;
    }
}

TEST(Md5, MatchesTheVectorsOfRfc1321AndTheBlockBorders)
{
    // Padding takes at least 9 bytes of a 64-byte block: 55 characters just fit into one block, 56
    // need a second. An empty text gives "" here and not the digest of an empty message.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(EMd5Hex(text), digest) << text;
}

TEST(Unscramble, RestoresATextLongerThanTheKey)
{
    constexpr char kScrambled[] = "GwNNRlZQUk0SWERbTBUNUkUZWRBMVURWREFJQw4AFl9RG0xcREc=";
    constexpr char kPlain[] = "/a/page/path/that/outgrows/the/key.jsp";
    CEString text = "old";
    EXPECT_EQ(EUnscrambleString(text, kScrambled, 1), kPlain);
    // 1 and 7 lead to the same plain text, while 2 does not. Null input empties the text left by
    // the calls before.
    EXPECT_EQ(EUnscrambleString(text, kScrambled, 7), kPlain);
    EXPECT_NE(EUnscrambleString(text, kScrambled, 2), kPlain);
    EXPECT_EQ(EUnscrambleString(text, nullptr, 1), "");
}
} // namespace
