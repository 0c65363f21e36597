// What the two encryptions of an .xlsx package share, and the one entry to each.
#pragma once

#include "core/Cryptography.h"

#include <algorithm>

namespace QE::PackageEncryption
{
inline constexpr char kUnknown[] = "the workbook's encryption is unknown";
inline constexpr char kDamaged[] = "the workbook's encryption header is damaged";
inline constexpr char kCutOff[] = "the encrypted package is cut off";

// The default password's hash, salted and then hashed again and again with the count of the round before it, which is
// what makes trying passwords slow.
Bytes SpunPasswordHash(const Cryptography& cryptography, HashAlgorithm algorithm, ByteView salt, uint32_t spins);

// The first `size` bytes, or all of them and then 0x36 up to the size, as the agile encryption fits a hash to a key or
// to an initialization vector.
Bytes SizedTo(Bytes bytes, size_t size);

// The package that follows its size, decrypted in place of a copy by decrypt(index, part), a part at a time.
Bytes DecryptParts(ByteView stream, size_t partSize, const auto& decrypt)
{
    constexpr size_t kBlock = 16; // of AES
    ByteReader fields(stream);
    Require(fields.Left() >= sizeof(uint64_t), kCutOff);
    // Of the size's eight bytes the first four are read, as other readers read it, so that a workbook that they open
    // is not refused for what stands in the rest.
    const uint32_t size = fields.U32();
    fields.Skip(sizeof(uint32_t));
    Require(size <= fields.Left(), kCutOff);
    const uint64_t wholeBlocks = (uint64_t{size} + kBlock - 1) / kBlock * kBlock;
    Require(wholeBlocks <= fields.Left(), kCutOff);
    Bytes package(fields.Take(wholeBlocks));
    for (size_t at = 0, index = 0; at < package.size(); at += partSize, ++index)
        decrypt(index, std::span(package).subspan(at, std::min(partSize, package.size() - at)));
    package.resize(size);
    return package;
}

// Each takes the EncryptionInfo stream after its version, and the EncryptedPackage stream.
Bytes DecryptStandard(ByteView info, ByteView stream, const Cryptography& cryptography);
Bytes DecryptAgile(ByteView info, ByteView stream, const Cryptography& cryptography);
} // namespace QE::PackageEncryption
