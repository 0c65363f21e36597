#include "util/Encoding.h"

#include <windows.h>

#include <algorithm>

static_assert(kAnsiCodePage == CP_ACP && kUtf7CodePage == CP_UTF7 && kUtf8CodePage == CP_UTF8);

namespace
{
bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

// A reply is mostly markup, which needs no conversion. Taking the other runs one by one also spares a UTF-16 copy of
// the whole text.
std::string Utf8ToAnsi(ETextView text)
{
    std::string ansi;
    ansi.reserve(text.size());
    for (const auto* at = text.begin(); at != text.end();)
    {
        const auto* run = std::find_if_not(at, text.end(), IsAscii);
        ansi.append(at, run);
        at = std::find_if(run, text.end(), IsAscii);
        ansi += EFromWide(EToWide(std::string_view(run, at), kUtf8CodePage));
    }
    return ansi;
}
} // namespace

std::wstring EToWide(ETextView text, unsigned codePage)
{
    if (text.empty())
        return {};
    // No code page makes more UTF-16 units than it has bytes, which saves the pass that measures.
    std::wstring wide(text.size(), L'\0');
    const int count = MultiByteToWideChar(codePage, 0, text.data(), text.Length(), wide.data(), text.Length());
    wide.resize(static_cast<size_t>(count));
    return wide;
}

std::string EFromWide(std::wstring_view text, unsigned codePage)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int count = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(count), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, narrow.data(), count, nullptr, nullptr);
    return narrow;
}

std::string ERecode(ETextView text, unsigned fromCodePage, unsigned toCodePage)
{
    if (fromCodePage == kUtf8CodePage && toCodePage == kAnsiCodePage)
        return Utf8ToAnsi(text);
    return EFromWide(EToWide(text, fromCodePage), toCodePage);
}
