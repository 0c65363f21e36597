#include "parse/text/TextEncoding.h"

#include "core/Unicode.h"
#include "core/XmlEncoding.h"

#include <algorithm>
#include <string>

namespace QE
{
namespace
{
struct Charset
{
    TextView label;
    unsigned codePage; // kUndeclared for an encoding that is not read
    const char* encoding;
};

constexpr Charset kCharsets[] = {
#include "parse/text/CharsetLabels.inc"
};

constexpr bool LabelBefore(TextView a, TextView b)
{
    return std::ranges::lexicographical_compare(a, b);
}
static_assert(std::ranges::is_sorted(kCharsets, LabelBefore, &Charset::label));

// The name of the encoding that a code page of the table holds.
const char* EncodingOf(unsigned codePage)
{
    const auto* const found = std::ranges::find(kCharsets, codePage, &Charset::codePage);
    return found == std::end(kCharsets) ? "a code page" : found->encoding;
}

// As much of the label as a reason needs, and in ASCII, for it is the file's and may be anything.
std::string Named(TextView label)
{
    constexpr size_t kShownLength = 40;
    return "\"" + ToAscii(label.substr(0, kShownLength)) + (label.size() > kShownLength ? "...\"" : "\"");
}
} // namespace

unsigned CodePageOfCharset(TextView label)
{
    label = Trimmed(label);
    Text lowered(label);
    std::ranges::transform(lowered, lowered.begin(), LowerAscii);
    const auto* const found = std::ranges::lower_bound(kCharsets, lowered, LabelBefore, &Charset::label);
    if (found == std::end(kCharsets) || found->label != lowered)
        throw EncodingRefusal("the text is declared in " + Named(label) + ", which names no known encoding");
    if (found->codePage == kUndeclared)
        throw EncodingRefusal("the text is declared in " + Named(label) + ", which is " + found->encoding +
                              ", an encoding that is not read");
    return found->codePage;
}

Text DecodeTextFile(ByteView file, unsigned declaredCodePage, StrictDecoder decode)
{
    if (const std::optional<std::endian> order = Utf16Order(file))
        return DecodeUtf16(file.substr(sizeof(char16_t)), *order);
    if (declaredCodePage == kUtf16LittleCodePage || declaredCodePage == kUtf16BigCodePage)
    {
        Require(file.size() % sizeof(char16_t) == 0, "the text is cut off inside a character");
        return DecodeUtf16(file, declaredCodePage == kUtf16BigCodePage ? std::endian::big : std::endian::little);
    }

    const bool marked = file.starts_with(kUtf8Mark);
    std::optional<Text> text;
    if (marked || declaredCodePage == kUtf8CodePage)
        text = DecodeUtf8(file.substr(marked ? kUtf8Mark.size() : 0));
    else if (declaredCodePage != kUndeclared)
        text = decode(file, declaredCodePage);
    else
    {
        text = DecodeUtf8(file);
        if (!text)
            text = decode(file, kKoreanCodePage);
    }
    if (!text && declaredCodePage != kUndeclared && !marked)
    {
        // Every code page here holds ASCII, so one that does not read it is one that the system does not know.
        if (!decode("a", declaredCodePage))
            throw EncodingRefusal("the text is in " + std::string(EncodingOf(declaredCodePage)) +
                                  ", which the system does not read");
        throw EncodingRefusal("the text is not in " + std::string(EncodingOf(declaredCodePage)) +
                              ", which it declares");
    }
    Require(text.has_value(), "not a text");
    return *std::move(text);
}
} // namespace QE
