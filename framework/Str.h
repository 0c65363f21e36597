#pragma once

#include <windows.h>

#include <cstdarg>
#include <string>
#include <string_view>

// Text in the ANSI code page. Lengths and positions count bytes; searches and case rules respect double-byte
// characters. A null pointer stands for the empty text.
class CString
{
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(std::string text) : m_text(std::move(text)) {}
    explicit CString(std::string_view text) : m_text(text) {}

    operator const char*() const { return m_text.c_str(); }
    [[nodiscard]] const char* GetString() const { return m_text.c_str(); }
    [[nodiscard]] std::string_view View() const { return m_text; }
    [[nodiscard]] int GetLength() const { return static_cast<int>(m_text.size()); }
    [[nodiscard]] bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    // The arguments may point into this string.
    [[gnu::format(gnu_printf, 2, 3)]] void Format(const char* format, ...);
    [[gnu::format(gnu_printf, 2, 0)]] void FormatV(const char* format, va_list arguments);
    // From the string table of the resource module; false, and empty, when it is not there.
    bool LoadString(UINT id);

    // -1 when not found.
    [[nodiscard]] int Find(std::string_view part, int start = 0) const;
    [[nodiscard]] int CompareNoCase(const char* other) const;
    // Ranges are cut to the text.
    [[nodiscard]] CString Mid(int first, int count = INT_MAX) const;
    [[nodiscard]] CString Left(int count) const { return Mid(0, count); }
    CString& Trim();

    CString& operator+=(const CString& tail)
    {
        m_text += tail.m_text;
        return *this;
    }
    friend CString operator+(CString head, const CString& tail) { return std::move(head += tail); }
    friend bool operator==(const CString& a, const CString& b) = default;
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }

private:
    std::string m_text;
};
