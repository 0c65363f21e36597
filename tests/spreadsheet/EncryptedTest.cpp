// Encrypted .xlsx workbooks that encrypted/make_encrypted_xlsx.py wrote, as msoffcrypto-tool decrypts them.
#include "Fixtures.h"
#include "system/Files.h"

#include <gtest/gtest.h>

namespace QE
{
namespace
{
using namespace std::literals;

Bytes Workbook(const char* name)
{
    return ReadWholeFile(FromAscii(ZUP_ENCRYPTED_WORKBOOKS + std::string(name)));
}

// What openpyxl reads in the package that msoffcrypto-tool decrypts each of them to.
const std::string kCells = ToUtf8(u"아이디|이름|이동전화/007|홍길동|010-1234-5678/=1+2||끝");

TEST(EncryptedXlsx, ReadsTheStandardAndTheAgileEncryptionUnderTheDefaultPassword)
{
    for (const char* name : {"standard.xlsx", "agile.xlsx"})
        EXPECT_EQ(Show(Workbook(name)), kCells) << name;
}

struct Damage
{
    const char* workbook;
    ByteView after; // the first place that holds it, or the file's start
    size_t offset;
    ByteView bytes; // that stand there instead, as many as before, so that no stream moves
    const char* reason;
};

// The standard header's fields follow the version and flags; its verifier follows the name of the provider.
constexpr ByteView kStandardVersion("\x03\x00\x02\x00\x24\x00\x00\x00", 8);
constexpr ByteView kAes128WithSha1("\x0E\x66\x00\x00\x04\x80\x00\x00\x80\x00\x00\x00", 12);
constexpr ByteView kProviderEnd("P\0r\0o\0v\0i\0d\0e\0r\0\0\0", 18);

constexpr char kNeedsPassword[] = "the workbook needs a password";
constexpr char kUnknown[] = "the workbook's encryption is unknown";
constexpr char kDamaged[] = "the workbook's encryption header is damaged";
constexpr char kPackageDamaged[] = "the encrypted package is damaged";

TEST(EncryptedXlsx, RefusesAnotherPasswordAndAnyHeaderItCannotReadWithTheirReasons)
{
    EXPECT_EQ(RefusalOf(Workbook("agile-password.xlsx")), kNeedsPassword);

    const Damage damages[] = {
        {"standard.xlsx", kStandardVersion, 2, "\x03", kUnknown},             // 3.3, the extensible encryption
        {"standard.xlsx", kStandardVersion, 4, "\x04", kUnknown},             // not AES
        {"standard.xlsx", kStandardVersion, 8, "\xFF\xFF", kDamaged},         // a header beyond the stream
        {"standard.xlsx", kAes128WithSha1, 0, "\x10", kDamaged},              // AES-256 of 128 bits
        {"standard.xlsx", kAes128WithSha1, 4, "\x03", kUnknown},              // MD5
        {"standard.xlsx", kProviderEnd, 18, "\x0F", kDamaged},                // a salt of 15 bytes
        {"standard.xlsx", kProviderEnd, 18 + 4 + 16, "\0"sv, kNeedsPassword}, // the verifier
        {"agile.xlsx", "hashAlgorithm=\"SHA512\"", 20, "1", kUnknown},        // SHA511
        {"agile.xlsx", "keyBits=\"256\"", 9, "100", kUnknown},                // a key of 100 bits
        {"agile.xlsx", "ChainingModeCBC", 12, "CFB", kUnknown},               // another chaining
        {"agile.xlsx", "saltSize=\"16\"", 10, "17", kDamaged},                // beside a salt of 16
        {"agile.xlsx", "encryptedKeyValue=\"", 19, "!", kDamaged},            // not Base64
        {"agile.xlsx", "keyEncryptor/password\">", 20, "e", kUnknown},        // for a certificate alone
        {"agile.xlsx", "spinCount=\"100000\"", 11, "099999", kNeedsPassword}, // a spin fewer
        {"agile.xlsx", "encryptedHmacValue=\"", 20, "A", kPackageDamaged},    // the integrity code
        {"agile.xlsx", "", 512 + 1000, "\0"sv, kPackageDamaged},              // a byte of the package
        {"agile.xlsx", "</encryption>", 2, "x", "the tags do not match"},
    };
    for (const auto& [workbook, after, offset, bytes, reason] : damages)
    {
        Bytes file = Workbook(workbook);
        const size_t at = file.find(after);
        ASSERT_NE(at, Bytes::npos) << workbook;
        Bytes changed = file;
        changed.replace(at + offset, bytes.size(), bytes);
        ASSERT_NE(changed, file) << workbook << " at " << at + offset;
        EXPECT_EQ(RefusalOf(changed), reason) << workbook << " at " << at + offset;
    }
}
} // namespace
} // namespace QE
