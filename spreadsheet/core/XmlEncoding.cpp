/*
 * Tells an XML file's encoding from its first bytes and holds the declaration against it.
 * DeclarationOf cuts out the declaration, DeclaredEncoding finds the name in it, and CheckEncoding
 * compares that name with what XmlEncodingOf found. The views they answer point into the caller's
 * bytes, which must outlive them.
 */
#include "core/XmlEncoding.h"

#include "core/Text.h"
#include "core/Unicode.h"

#include <optional>

namespace QE
{
namespace
{
// The first four bytes of a file that are the appendix's signs of a wider or another encoding, most telling first: a
// UCS-4 mark begins as a UTF-16 one does.
struct Signature
{
    ByteView bytes;
    XmlEncoding encoding;
};
// Entries with zeros state their size, as one counted from the literal would end at the first
// zero.
constexpr Signature kSignatures[] = {
    {{"\0\0\xFE\xFF", 4}, XmlEncoding::Ucs4}, // a mark, in each of the four byte orders
    {{"\xFF\xFE\0\0", 4}, XmlEncoding::Ucs4}, {{"\0\0\xFF\xFE", 4}, XmlEncoding::Ucs4},
    {{"\xFE\xFF\0\0", 4}, XmlEncoding::Ucs4}, {{"\0\0\0<", 4}, XmlEncoding::Ucs4}, // '<' in each of them
    {{"<\0\0\0", 4}, XmlEncoding::Ucs4},      {{"\0\0<\0", 4}, XmlEncoding::Ucs4},
    {{"\0<\0\0", 4}, XmlEncoding::Ucs4},      {"\xFE\xFF", XmlEncoding::Utf16Big},
    {"\xFF\xFE", XmlEncoding::Utf16Little},   {"\x4C\x6F\xA7\x94", XmlEncoding::Ebcdic}, // "<?xm"
};

constexpr ByteView kEncodingName = "encoding";

ByteView WithoutBlanksBefore(ByteView text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

bool IsNamed(ByteView name, TextView expected)
{
    return EqualsNoCase(FromAscii(name), expected);
}

// Require would throw a plain Refusal, which a handler could not tell from damage.
void RequireEncoding(bool condition, const char* reasonIfNot)
{
    if (!condition)
        throw EncodingRefusal(reasonIfNot);
}
} // namespace

ByteView DeclarationOf(ByteView firstBytes)
{
    constexpr ByteView kStart = "<?xml";

    if (firstBytes.starts_with(kUtf8Mark))
        firstBytes.remove_prefix(kUtf8Mark.size());
    // The blank keeps "<?xml-stylesheet" from passing as a declaration, and the size test must
    // come before the index.
    if (!firstBytes.starts_with(kStart) || firstBytes.size() == kStart.size() || !IsBlank(firstBytes[kStart.size()]))
        return {};
    const ByteView declaration = firstBytes.substr(kStart.size());
    return declaration.substr(0, declaration.find("?>"));
}

std::optional<ByteView> DeclaredEncoding(ByteView declaration)
{
    size_t at = declaration.find(kEncodingName);
    // The name counts only after a blank, not as the end of a longer word. Testing for 0 first
    // keeps at - 1 from wrapping; a declaration from DeclarationOf begins with a blank, so no real
    // name is lost there.
    while (at != ByteView::npos && (at == 0 || !IsBlank(declaration[at - 1])))
        at = declaration.find(kEncodingName, at + 1);
    if (at == ByteView::npos)
        return std::nullopt;

    ByteView rest = WithoutBlanksBefore(declaration.substr(at + kEncodingName.size()));
    if (!rest.starts_with('='))
        return declaration.substr(at);
    rest = WithoutBlanksBefore(rest.substr(1));
    const char quote = rest.empty() ? '\0' : rest.front();
    const size_t end = quote == '"' || quote == '\'' ? rest.find(quote, 1) : ByteView::npos;
    // The search starts behind the opening quote, so end is the place of the closing one: for
    // "utf-8" in quotes it is 6, and the value has 5 characters. A missing or different closing
    // quote gives npos.
    return end == ByteView::npos ? declaration.substr(at) : rest.substr(1, end - 1);
}

XmlEncoding XmlEncodingOf(ByteView firstBytes)
{
    for (const auto& [bytes, encoding] : kSignatures)
        if (firstBytes.starts_with(bytes))
            return encoding;
    // '<' is 00 3C in big-endian UTF-16 and 3C 00 in little-endian. UCS-4 can also have a zero in
    // these places, so the signatures must be tried first.
    if (firstBytes.size() >= 2 && firstBytes[0] == '\0')
        return XmlEncoding::Utf16Big;
    if (firstBytes.size() >= 2 && firstBytes[1] == '\0')
        return XmlEncoding::Utf16Little;
    return XmlEncoding::Utf8;
}

std::optional<ByteView> CheckEncoding(XmlEncoding encoding, ByteView declaration)
{
    static constexpr const char* kContradicted = "the XML declares another encoding than its bytes are in";

    // These two come before the declaration is looked at, so such bytes are refused even when it
    // names UTF-8 or nothing.
    RequireEncoding(encoding != XmlEncoding::Ucs4, "the XML is in UCS-4, not UTF-8 or UTF-16");
    RequireEncoding(encoding != XmlEncoding::Ebcdic, "the XML is in EBCDIC, not UTF-8 or UTF-16");
    const std::optional<ByteView> name = DeclaredEncoding(declaration);
    if (!name || IsNamed(*name, u"utf-8"))
        return std::nullopt;
    // This name leaves the byte order open, so either order fits; the two names below each demand
    // their own.
    if (IsNamed(*name, u"utf-16"))
        RequireEncoding(encoding != XmlEncoding::Utf8, kContradicted);
    else if (IsNamed(*name, u"utf-16le"))
        RequireEncoding(encoding == XmlEncoding::Utf16Little, kContradicted);
    else if (IsNamed(*name, u"utf-16be"))
        RequireEncoding(encoding == XmlEncoding::Utf16Big, kContradicted);
    else
    {
        // A name such as "windows-1252" can hold only for bytes that show no wider encoding; with
        // UTF-16 bytes it is refused.
        RequireEncoding(encoding == XmlEncoding::Utf8, kContradicted);
        return name;
    }
    return std::nullopt;
}
} // namespace QE
