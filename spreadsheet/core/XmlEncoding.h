// Which encoding an XML file is in, as its first bytes and its declaration tell. UTF-8 and UTF-16 are read here; an
// encoding that only the declaration names is its reader's to look up.
#pragma once

#include "core/Bytes.h"

#include <memory>
#include <optional>
#include <string>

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

    // A reason that names the encoding as the file names it, which is no literal.
    explicit EncodingRefusal(std::string reason)
        : Refusal(""), m_reason(std::make_shared<const std::string>(std::move(reason)))
    {
    }

    [[nodiscard]] const char* what() const noexcept override { return m_reason ? m_reason->c_str() : Refusal::what(); }

private:
    std::shared_ptr<const std::string> m_reason; // shared, as an exception's copy must not throw
};

// What the first bytes say, read as the XML standard's appendix on detecting an encoding reads them: a byte-order mark,
// or the zero bytes that a wider encoding gives '<' and every other character that may begin a file. As no XML holds a
// zero, a zero in the first two bytes tells UTF-16 and its byte order also without the declaration that the appendix
// looks for. Any other start is UTF-8, or an encoding that only the declaration names. Four bytes tell, fewer only
// when the file is shorter.
[[nodiscard]] XmlEncoding XmlEncodingOf(ByteView firstBytes);

// What stands between "<?xml" and "?>" at the start of a file in UTF-8 or in an encoding that keeps ASCII, after a
// byte-order mark; empty when the file begins with no declaration, and all that follows "<?xml" when the "?>" is not
// among the bytes.
[[nodiscard]] ByteView DeclarationOf(ByteView firstBytes);

// The value of the declaration's encoding, or nothing when it names none. The declaration is what DeclarationOf
// answers, in UTF-8 if the file was not. A value that is not quoted is answered from
// the name on, which names no encoding.
[[nodiscard]] std::optional<ByteView> DeclaredEncoding(ByteView declaration);

// Refuses bytes in UCS-4 or EBCDIC, and a declaration that contradicts the first bytes. Answers the name of another
// encoding than UTF-8 and UTF-16 that the declaration gives bytes which are neither: it is the caller's to read them
// in it, or to refuse them. UTF-16 declared as UTF-8 is read, as other readers read it: tools that convert a file's
// bytes leave its declaration as it was, and the first bytes leave no doubt.
[[nodiscard]] std::optional<ByteView> CheckEncoding(XmlEncoding encoding, ByteView declaration);
} // namespace QE
