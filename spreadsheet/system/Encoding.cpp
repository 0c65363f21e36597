#include "system/Encoding.h"

#include <windows.h>

namespace QE
{
namespace
{
std::optional<Text> ToUtf16(ByteView bytes, UINT codePage, DWORD flags)
{
    if (bytes.empty())
        return Text();

    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    Text text(length, u'\0');
    if (MultiByteToWideChar(codePage, flags, bytes.data(), size, AsWide(text.data()), length) != length)
        return std::nullopt;
    return text;
}

Bytes FromUtf16(TextView text, UINT codePage)
{
    const int length = static_cast<int>(text.size());
    Bytes bytes(WideCharToMultiByte(codePage, 0, AsWide(text.data()), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(codePage, 0, AsWide(text.data()), length, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    return bytes;
}
} // namespace

std::optional<Text> Decode(ByteView bytes, unsigned codePage)
{
    std::optional<Text> text = ToUtf16(bytes, codePage, MB_ERR_INVALID_CHARS);
    const DWORD error = text ? ERROR_SUCCESS : GetLastError();
    if (error != ERROR_INVALID_FLAGS && error != ERROR_INVALID_PARAMETER)
        return text;
    // The code pages of ISO 2022, and under Wine GB18030's, take no MB_ERR_INVALID_CHARS. Their text holds where it
    // is encoded back into the very bytes, which a byte that is no character never is.
    text = ToUtf16(bytes, codePage, 0);
    return text && FromUtf16(*text, codePage) == bytes ? text : std::nullopt;
}

Text DecodeLeniently(ByteView bytes, unsigned codePage)
{
    return ToUtf16(bytes, IsValidCodePage(codePage) ? codePage : CP_ACP, 0).value_or(Text());
}

Text FromAnsi(const char* text)
{
    return ToUtf16(text ? text : "", CP_ACP, 0).value();
}

Bytes ToUtf8(TextView text)
{
    return FromUtf16(text, CP_UTF8);
}
} // namespace QE
