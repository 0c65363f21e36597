#include "Str.h"

#include "Module.h"

#include <algorithm>
#include <cstdio>

void CString::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::FormatV(const char* format, va_list arguments)
{
    va_list measured;
    va_copy(measured, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
    va_end(measured);

    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    m_text = std::move(text);
}

bool CString::LoadString(UINT id)
{
    // Given no room, the wide function points into the resource and tells its length.
    const wchar_t* stored = nullptr;
    const int length = ::LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<wchar_t*>(&stored), 0);
    std::string text(2 * length + 1, '\0');
    text.resize(::LoadStringA(AfxGetResourceHandle(), id, text.data(), static_cast<int>(text.size())));
    m_text = std::move(text);
    return !IsEmpty();
}

int CString::Find(std::string_view part, int start) const
{
    // The second byte of a double-byte character can look like a letter, so only whole characters may begin a match.
    for (int at = std::max(start, 0); at <= GetLength(); at += IsDBCSLeadByte(m_text[at]) ? 2 : 1)
    {
        if (View().substr(at).starts_with(part))
            return at;
    }
    return -1;
}

int CString::CompareNoCase(const char* other) const
{
    return lstrcmpiA(GetString(), other ? other : "");
}

CString CString::Mid(int first, int count) const
{
    return m_text.substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

CString& CString::Trim()
{
    constexpr std::string_view kBlanks = " \t\r\n";
    m_text.erase(m_text.find_last_not_of(kBlanks) + 1);
    m_text.erase(0, m_text.find_first_not_of(kBlanks));
    return *this;
}
