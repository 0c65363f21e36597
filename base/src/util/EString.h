#pragma once

#include "util/EStringBuffer.h"

// The main byte string, in the ANSI code page. Any text converts to it, and it converts to std::string_view.
// A copy never shares. A string that cannot get memory stays as it was.
class CEString
{
public:
    CEString();
    // Adopts the record; null makes an empty one.
    explicit CEString(EString::_Buffer* record);
    template <ETextLike T>
    CEString(const T& text)
    {
        Assign(ETextView(text));
    }
    // A length below 1 means up to the NUL.
    CEString(const char* text, int length);
    // The text of a number, as EString::AppendInteger writes it.
    CEString(int64_t value, int radix, int width);

    CEString(const CEString& other);
    CEString(CEString&& other) noexcept;
    CEString& operator=(const CEString& other);
    CEString& operator=(CEString&& other) noexcept;
    virtual ~CEString();

    E_PRINTF(1, 2) [[nodiscard]] static CEString Format(const char* format, ...);
    E_PRINTF(1, 0) [[nodiscard]] static CEString FormatV(const char* format, va_list arguments);
    // Form encoding: a blank becomes "+", all but letters, digits and "-._~" become %XX.
    [[nodiscard]] static CEString UrlEncode(ETextView text);
    [[nodiscard]] static CEString UrlEncode(const char* text, int length);

    // Never null, unlike m_str.
    [[nodiscard]] const char* c_str() const { return View().data(); }
    [[nodiscard]] ETextView View() const { return m_buf ? m_buf->View() : ETextView(""); }
    operator std::string_view() const { return View(); }
    [[nodiscard]] int GetLength() const { return View().Length(); }
    [[nodiscard]] bool IsEmpty() const { return View().empty(); }

    // Plain equality of the bytes.
    template <ETextLike T>
    bool operator==(const T& other) const
    {
        return View().compare(ETextView(other)) == 0;
    }
    // Like ==, except that an empty string equals nothing, not even another empty one.
    [[nodiscard]] static bool IsEqual(const CEString& a, const CEString& b);

    // An empty text gives the array back.
    CEString& Assign(ETextView text);
    CEString& Assign(const char* text, int length);
    CEString& Append(ETextView text);
    CEString& AppendChar(char c);
    CEString& operator+=(ETextView text) { return Append(text); }
    CEString& operator+=(char c) { return AppendChar(c); }
    void Empty() { Assign({}); }

    // Ranges run from `start` up to, not including, `end`: see ETextView::Range.
    [[nodiscard]] CEString Mid(int start, int end = -1) const;
    void Delete(int start, int end);
    // Moves the whole text out; this string keeps its array.
    CEString Cut();
    // Trims in place. Null when nothing is left.
    const char* Trim();

    // -1 when the pattern is empty or absent.
    [[nodiscard]] int Find(ETextView pattern) const;
    // The last occurrence in the text less its last -endOffset bytes. A length below 1 means up to the NUL.
    [[nodiscard]] int ReverseFind(const char* pattern, int patternLength = 0, int endOffset = 0) const;

    // Hands the record over to the caller, who releases it.
    [[nodiscard]] EString::_Buffer* Detach();

    // For reading only. m_str and m_len mirror the record; m_str is null for a string without an array.
    const char* m_str = nullptr;
    int m_len = 0;
    EString::_Buffer* m_buf = nullptr;

private:
    template <class Operation>
    CEString& Change(Operation operation);
    void Adopt(EString::_Buffer* record);
    [[nodiscard]] bool IsSoleOwner() const;
};

[[nodiscard]] inline CEString operator+(CEString left, ETextView right)
{
    left.Append(right);
    return left;
}

// A second holder of a record: what is written through it changes the text for every holder.
class CEStringPtr : public CEString
{
public:
    // Null gives an empty string without a record.
    explicit CEStringPtr(EString::_Buffer* shared);
    CEStringPtr(const CEStringPtr& other) : CEStringPtr(other.m_buf) {}
    // It could mean "point there" as well as "write that"; Assign says the latter.
    CEStringPtr& operator=(const CEStringPtr&) = delete;
};

// Returns the text after the last separator and cuts it off `text`. Without a separator nothing is returned or cut.
CEString EStrCutTail(CEString& text, ETextView separator, bool keepSeparator);
// The same for the text before the first separator.
CEString EStrCutHead(CEString& text, ETextView separator, bool keepSeparator);
