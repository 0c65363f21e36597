// The encryption of an .xls stream, which a FilePass record announces: RC4 with keys from MD5, as Excel 97 to 2002
// wrote it, and RC4 with keys from SHA-1 through CryptoAPI, as Excel 2002 to 2016 write it. Only Excel's default
// password is tried; nothing asks the user for another.
#pragma once

#include "core/Bytes.h"
#include "core/Cryptography.h"

namespace QE
{
// Excel 95 and 97's XOR obfuscation, whose keys come from the password through tables of their own.
inline constexpr char kXorObfuscationRefusal[] = "the workbook's XOR obfuscation is not read";

// A copy of the stream with every record after the FilePass record decrypted, from `encryptedFrom`, where the record
// after it begins. `filePass` holds the FilePass record's fields.
[[nodiscard]] Bytes DecryptXls(ByteView stream, size_t encryptedFrom, ByteView filePass,
                               const Cryptography& cryptography);
} // namespace QE
