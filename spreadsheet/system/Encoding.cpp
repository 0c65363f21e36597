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
} // namespace

std::optional<Text> Decode(ByteView bytes, unsigned codePage)
{
    return ToUtf16(bytes, codePage, MB_ERR_INVALID_CHARS);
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
    const int length = static_cast<int>(text.size());
    Bytes bytes(WideCharToMultiByte(CP_UTF8, 0, AsWide(text.data()), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, AsWide(text.data()), length, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    return bytes;
}
} // namespace QE
