// Which encoding an XML file is in, as its first bytes and its declaration tell. UTF-8 and UTF-16 are read; every other
// encoding is refused by name.
#pragma once

#include "core/Bytes.h"

namespace QE
{
enum class XmlEncoding
{
    Utf8,
    Utf16Little,
    Utf16Big,
    Ucs4,
    Ebcdic,
};

// Thrown for XML in an encoding that is not read. That is no damage, so a reader that passes over a damaged file which
// it can do without still refuses such a file, for what it would show without it is not what the file says.
class EncodingRefusal : public Refusal
{
public:
    using Refusal::Refusal;
};

// What the first bytes say, read as the XML standard's appendix on detecting an encoding reads them: a byte-order mark,
// or the zero bytes that a wider encoding gives '<' and every other character that may begin a file. As no XML holds a
// zero, a zero in the first two bytes tells UTF-16 and its byte order also without the declaration that the appendix
// looks for. Any other start is UTF-8, or an encoding that only the declaration names. Four bytes tell, fewer only
// when the file is shorter.
[[nodiscard]] XmlEncoding XmlEncodingOf(ByteView firstBytes);

// Refuses bytes in UCS-4 or EBCDIC, and a declaration that names another encoding than UTF-8 or UTF-16 or contradicts
// the first bytes. The declaration is what stands between "<?xml" and "?>" at the start of the file, in UTF-8 if the
// file was not. UTF-16 declared as UTF-8 is read, as other readers read it: tools that convert a file's bytes leave its
// declaration as it was, and the first bytes leave no doubt.
void CheckEncoding(XmlEncoding encoding, ByteView declaration);
} // namespace QE
