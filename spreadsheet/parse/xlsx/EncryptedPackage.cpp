#include "parse/xlsx/EncryptedPackage.h"

#include "parse/xlsx/PackageEncryption.h"

namespace QE
{
namespace
{
constexpr char16_t kEncryptionInfo[] = u"EncryptionInfo";

// Versions of the EncryptionInfo stream. Excel 2007 writes the standard encryption as 3.2, later ones as 4.2 when
// asked for it, and 2010 and later the agile one.
constexpr uint16_t kStandardMinor = 2;
constexpr uint16_t kAgileMajor = 4;
constexpr uint16_t kAgileMinor = 4;
constexpr uint32_t kAgileReserved = 0x40;

bool IsStandard(uint16_t major, uint16_t minor)
{
    return major >= 2 && major <= 4 && minor == kStandardMinor;
}
} // namespace

using namespace PackageEncryption;

Bytes PackageEncryption::SpunPasswordHash(const Cryptography& cryptography, HashAlgorithm algorithm, ByteView salt,
                                          uint32_t spins)
{
    Bytes hash = cryptography.Hash(algorithm, {salt, DefaultPasswordBytes()});
    for (uint32_t round = 0; round < spins; ++round)
    {
        char count[sizeof round];
        std::memcpy(count, &round, sizeof round);
        hash = cryptography.Hash(algorithm, {ByteView(count, sizeof count), hash});
    }
    return hash;
}

Bytes PackageEncryption::SizedTo(Bytes bytes, size_t size)
{
    constexpr char kFill = 0x36;
    bytes.resize(size, kFill);
    return bytes;
}

Bytes DecryptPackage(const CompoundFile& file, const Cryptography& cryptography)
{
    Require(file.Has(kEncryptionInfo), "the workbook is encrypted");
    const CompoundStream infoStream = file.Read({kEncryptionInfo});
    const CompoundStream packageStream = file.Read({kEncryptedPackage});

    ByteReader info(infoStream.View());
    Require(info.Left() >= 2 * sizeof(uint16_t), kDamaged);
    const uint16_t major = info.U16();
    const uint16_t minor = info.U16();
    if (IsStandard(major, minor))
        return DecryptStandard(info.Take(info.Left()), packageStream.View(), cryptography);
    Require(major == kAgileMajor && minor == kAgileMinor, kUnknown);
    Require(info.Left() >= sizeof kAgileReserved && info.U32() == kAgileReserved, kDamaged);
    return DecryptAgile(info.Take(info.Left()), packageStream.View(), cryptography);
}
} // namespace QE
