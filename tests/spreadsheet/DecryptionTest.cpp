// Workbooks that Excel encrypted under its default password are read as their plain copies; the others are refused,
// each with its reason.
#include "Fixtures.h"
#include "system/Files.h"

#include <gtest/gtest.h>

namespace QE
{
namespace
{
using Biff::Record;

Bytes Workbook(const char* name)
{
    return ReadWholeFile(FromAnsi((std::string(ZUP_ENCRYPTED_WORKBOOKS) + name).c_str()));
}

// Where the FilePass record's fields begin: the stream lies in one run of the file.
size_t FilePassFields(ByteView file)
{
    constexpr ByteView kFilePassAfterBof("\x10\x00\x00\x06", 4); // the end of the Bof record's head and its version
    const size_t bof = file.find(kFilePassAfterBof);
    EXPECT_NE(bof, ByteView::npos);
    const size_t filePass = bof + 2 + 16; // past the Bof record's fields
    EXPECT_EQ(file.substr(filePass, 2), ByteView("\x2F\x00", 2));
    return filePass + Biff::kRecordHeaderSize;
}

// The plain one is what LibreOffice wrote; the others are encrypted copies of it, made by LibreOffice (RC4 with MD5)
// and by the script beside them (CryptoAPI RC4 with keys of 128 bits and of 40 bits, padded).
TEST(XlsDecryption, ReadsWorkbooksUnderTheDefaultPasswordAsTheirPlainCopy)
{
    const Bytes plain = Workbook("plain.xls");
    const std::string shown = Show(plain);
    ASSERT_TRUE(shown.starts_with(
        ToUtf8(u"아이디|이름|이동전화|가입일|점수|/id001|김김철수|010-0001-5678|2024-03-01|1.25|가나다")))
        << shown.substr(0, 100);
    ASSERT_EQ(Show(plain, 1), ToUtf8(u"둘째|/|42"));
    for (const char* name : {"default-rc4.xls", "default-cryptoapi-128.xls", "default-cryptoapi-40.xls"})
    {
        const Bytes file = Workbook(name);
        EXPECT_TRUE(Show(file) == shown) << name << ": " << Show(file).substr(0, 100); // the sheet is long
        EXPECT_EQ(Show(file, 1), Show(plain, 1)) << name;
    }
}

TEST(XlsDecryption, RefusesWorkbooksUnderAnotherPasswordOrWithADamagedHeader)
{
    constexpr char kNeedsPassword[] = "the workbook needs a password";
    constexpr char kMalformed[] = "the workbook's encryption header is malformed";
    constexpr char kNotRead[] = "the workbook is encrypted in a way that is not read";
    constexpr char kXor[] = "the workbook's XOR obfuscation is not read";

    const Bytes rc4 = Workbook("default-rc4.xls");
    const Bytes cryptoApi = Workbook("default-cryptoapi-128.xls");
    const size_t rc4Fields = FilePassFields(rc4);
    const size_t cryptoApiFields = FilePassFields(cryptoApi);
    const size_t verifier = cryptoApiFields + 14 + ByteReader(cryptoApi, cryptoApiFields + 10).U32();
    const auto changed = [](Bytes file, size_t at, uint32_t value, size_t size = 4) {
        file.replace(at, size, ByteWriter().U32(value).View().substr(0, size));
        return file;
    };
    BiffWriter obfuscated;
    obfuscated.Add(Record::FilePass, ByteWriter().U16(0).U16(0x1234).U16(0x5678));
    BiffWriter cut;
    cut.Add(Record::FilePass, ByteWriter().U16(1).U16(1));

    const std::pair<Bytes, const char*> cases[] = {
        {Workbook("password-rc4.xls"), kNeedsPassword},
        {changed(rc4, rc4Fields + 6 + 16, 0x55), kNeedsPassword}, // the encrypted verifier
        {changed(cryptoApi, verifier + 4 + 16, 0x55), kNeedsPassword},
        {changed(rc4, rc4Fields + 4, 2, 2), kNotRead},                  // version 1.2
        {changed(cryptoApi, cryptoApiFields + 2, 5, 2), kNotRead},      // version 5.2
        {changed(cryptoApi, cryptoApiFields + 22, 0x660E), kMalformed}, // AES in place of RC4
        {changed(cryptoApi, cryptoApiFields + 26, 0x8003), kMalformed}, // MD5 in place of SHA-1
        {changed(cryptoApi, cryptoApiFields + 30, 41), kMalformed},     // bits of the key
        {changed(cryptoApi, cryptoApiFields + 30, 136), kMalformed},
        {changed(cryptoApi, cryptoApiFields + 10, 0xFFFF), kMalformed}, // the header's size
        {changed(cryptoApi, verifier, 15), kMalformed},                 // the salt's size
        {changed(cryptoApi, verifier + 4 + 32, 16), kMalformed},        // the verifier hash's size
        {changed(cryptoApi, cryptoApiFields, 2, 2), kMalformed},        // the kind of encryption
        {XlsOf(cut, {}), kMalformed},
        {XlsOf(obfuscated, {}), kXor},
        {XlsOf(obfuscated, {}, Excel::v95), kXor},
    };
    for (const auto& [file, reason] : cases)
        EXPECT_EQ(RefusalOf(file), reason);
}
} // namespace
} // namespace QE
