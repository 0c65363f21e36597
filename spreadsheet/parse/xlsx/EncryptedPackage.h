// An .xlsx workbook that Excel 2007 or later has encrypted: a compound file whose `EncryptedPackage` stream holds the
// package and whose `EncryptionInfo` stream says how it is encrypted.
#pragma once

#include "core/Cryptography.h"
#include "parse/xls/CompoundFile.h"

namespace QE
{
inline constexpr char16_t kEncryptedPackage[] = u"EncryptedPackage";

// The package, decrypted under Excel's default password in the standard or the agile encryption. Any other password
// is refused as needed, and a header that says anything else or cannot be read is refused as it is: nothing is guessed.
Bytes DecryptPackage(const CompoundFile& file, const Cryptography& cryptography);
} // namespace QE
