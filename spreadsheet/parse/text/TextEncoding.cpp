#include "parse/text/TextEncoding.h"

#include "core/Unicode.h"

#include <algorithm>

namespace QE
{
unsigned CodePageOfCharset(TextView name)
{
    // As browsers name them, and the names that Windows programs write.
    constexpr TextView kUtf8[] = {u"utf-8",         u"utf8",          u"unicode-1-1-utf-8",
                                  u"unicode11utf8", u"unicode20utf8", u"x-unicode20utf8"};
    constexpr TextView kKorean[] = {u"euc-kr",         u"euckr",     u"cseuckr",     u"ks_c_5601-1987",
                                    u"ks_c_5601-1989", u"ks_c_5601", u"ksc5601",     u"ksc_5601",
                                    u"csksc56011987",  u"korean",    u"iso-ir-149",  u"cp949",
                                    u"ms949",          u"uhc",       u"windows-949", u"x-windows-949"};

    name = Trimmed(name);
    const auto isName = [name](TextView known) { return EqualsNoCase(name, known); };
    if (std::ranges::any_of(kUtf8, isName))
        return kUtf8CodePage;
    return std::ranges::any_of(kKorean, isName) ? kKoreanCodePage : kUndeclared;
}

Text DecodeTextFile(ByteView file, unsigned declaredCodePage, StrictDecoder decode)
{
    if (const std::optional<std::endian> order = Utf16Order(file))
        return DecodeUtf16(file.substr(sizeof(char16_t)), *order);

    const bool marked = file.starts_with(kUtf8Mark);
    std::optional<Text> text;
    if (!marked && declaredCodePage != kUndeclared && declaredCodePage != kUtf8CodePage)
        text = decode(file, declaredCodePage);
    if (!text)
        text = DecodeUtf8(file.substr(marked ? kUtf8Mark.size() : 0));
    if (!text && !marked)
        text = decode(file, kKoreanCodePage);
    Require(text.has_value(), "not a text");
    return *std::move(text);
}
} // namespace QE
