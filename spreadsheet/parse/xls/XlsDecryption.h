// The encryption of an .xls stream, which a FilePass record announces: the XOR obfuscation of Excel 95 and 97, RC4
// with keys from MD5, as Excel 97 to 2002 wrote it, and RC4 with keys from SHA-1 through CryptoAPI, as Excel 2002 to
// 2016 write it. Only Excel's default password is tried; nothing asks the user for another.
#pragma once

#include "core/Bytes.h"
#include "core/Cryptography.h"

namespace QE
{
// A copy of the stream with every record after the FilePass record decrypted, from `encryptedFrom`, where the record
// after it begins. `filePass` holds the FilePass record's fields, as Excel 95 or a later one wrote them. Only RC4 asks
// `cryptography` for the system's.
[[nodiscard]] Bytes DecryptXls(ByteView stream, size_t encryptedFrom, ByteView filePass, bool excel95,
                               CryptographySource cryptography);
} // namespace QE
