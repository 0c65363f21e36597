// Workbooks that Excel encrypted or obfuscated under its default password are read as their plain copies; the others
// are refused, each with its reason.
#include "Fixtures.h"
#include "parse/xls/CompoundFile.h"
#include "parse/xls/XlsParser.h"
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

// Where the FilePass record's fields begin: the stream lies in one run of the file, and begins with the Bof record of
// Excel 97 or of Excel 95.
size_t FilePassFields(ByteView file)
{
    size_t bof = file.find(ByteView("\x09\x08\x10\x00\x00\x06", 6));
    if (bof == ByteView::npos)
        bof = file.find(ByteView("\x09\x08\x08\x00\x00\x05", 6));
    EXPECT_NE(bof, ByteView::npos);
    const size_t filePass = bof + Biff::kRecordHeaderSize + ByteReader(file, bof + 2).U16();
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

// Obfuscated by the script beside them, from LibreOffice's plain workbook and from an Excel 95 one that Gnumeric wrote
// in code page 949, and kept once LibreOffice read them to the cells of their plain copies.
TEST(XlsDecryption, ReadsXorObfuscationUnderTheDefaultPasswordAsThePlainCopy)
{
    for (const auto& [name, plainName] :
         {std::pair("default-xor.xls", "plain.xls"), {"default-xor-95.xls", "plain-95.xls"}})
    {
        const Bytes plain = Workbook(plainName);
        const Bytes file = Workbook(name);
        ASSERT_NE(Show(plain), kRefused) << plainName;
        EXPECT_TRUE(Show(file) == Show(plain)) << name << ": " << Show(file).substr(0, 100);
        EXPECT_EQ(Show(file, 1), Show(plain, 1)) << name;
    }
    EXPECT_TRUE(Show(Workbook("plain-95.xls"))
                    .starts_with(ToUtf8(u"아이디|이름|점수|가입일|/id001|김김영희|0.5|2024-03-01|가나다")));
    EXPECT_EQ(Show(Workbook("plain-95.xls"), 1), ToUtf8(u"둘째|/|42"));
}

// The system's cryptography is asked for only by a workbook encrypted by RC4, so that where it cannot be opened, every
// other workbook is still read.
TEST(XlsDecryption, OpensTheCryptographyOnlyForRc4)
{
    static int opened = 0;
    const CryptographySource unavailable = []() -> const Cryptography& {
        ++opened;
        throw Refusal("the system cannot decrypt the workbook");
    };
    const auto read = [&](const char* name) {
        const Bytes file = Workbook(name);
        const CompoundStream stream = ReadCompoundStream(file, {Biff::kStreamName, Biff::kOldStreamName});
        try
        {
            return std::to_string(ParseXls(stream.View(), 0, DecodeLeniently, unavailable).Rows());
        }
        catch (const Refusal& refusal)
        {
            return std::string(refusal.what());
        }
    };
    for (const auto& [name, rows] : {std::pair("plain.xls", "160"),
                                     {"default-xor.xls", "160"},
                                     {"plain-95.xls", "120"},
                                     {"default-xor-95.xls", "120"}})
        EXPECT_EQ(read(name), rows) << name;
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(read("default-rc4.xls"), "the system cannot decrypt the workbook");
    EXPECT_EQ(opened, 1);
}

TEST(XlsDecryption, RefusesWorkbooksUnderAnotherPasswordOrWithADamagedHeader)
{
    constexpr char kNeedsPassword[] = "the workbook needs a password";
    constexpr char kMalformed[] = "the workbook's encryption header is malformed";
    constexpr char kNotRead[] = "the workbook is encrypted in a way that is not read";

    const Bytes rc4 = Workbook("default-rc4.xls");
    const Bytes cryptoApi = Workbook("default-cryptoapi-128.xls");
    const size_t rc4Fields = FilePassFields(rc4);
    const size_t cryptoApiFields = FilePassFields(cryptoApi);
    const size_t verifier = cryptoApiFields + 14 + ByteReader(cryptoApi, cryptoApiFields + 10).U32();
    const auto changed = [](Bytes file, size_t at, uint32_t value, size_t size = 4) {
        file.replace(at, size, ByteWriter().U32(value).View().substr(0, size));
        return file;
    };
    const auto filePass = [](const ByteWriter& fields) {
        BiffWriter records;
        records.Add(Record::FilePass, fields);
        return records;
    };
    const Bytes xor97 = Workbook("default-xor.xls");
    const Bytes xor95 = Workbook("default-xor-95.xls");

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
        {XlsOf(filePass(ByteWriter().U16(1).U16(1)), {}), kMalformed},
        {Workbook("password-xor.xls"), kNeedsPassword},
        {changed(xor97, FilePassFields(xor97) + 4, 0x1234, 2), kNeedsPassword}, // the verifier
        {changed(xor95, FilePassFields(xor95) + 2, 0x1234, 2), kNeedsPassword},
        {XlsOf(filePass(ByteWriter().U16(0).U16(0x1234).U16(0x5678)), {}), kNeedsPassword},
        {XlsOf(filePass(ByteWriter().U16(0x1234).U16(0x5678)), {}, Excel::v95), kNeedsPassword},
        {XlsOf(filePass(ByteWriter().U16(0).U16(0x1234)), {}), kMalformed}, // cut off
        {XlsOf(filePass(ByteWriter().U16(0x1234)), {}, Excel::v95), kMalformed},
    };
    for (const auto& [file, reason] : cases)
        EXPECT_EQ(RefusalOf(file), reason);
}
} // namespace
} // namespace QE
