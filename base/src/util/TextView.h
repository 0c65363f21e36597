#pragma once

#include <cstdio>
#include <string_view>
#include <type_traits>

// Lets the compiler check the arguments of a printf-style function. In a member function `this` is argument 1.
#define E_PRINTF(formatIndex, firstArgument) [[gnu::format(__MINGW_PRINTF_FORMAT, formatIndex, firstArgument)]]

// Anything that reads as a byte string: a C string, std::string, std::string_view, CString, CEString, CAceStr.
template <class T>
concept ETextLike = std::is_convertible_v<const T&, std::string_view> || std::is_convertible_v<const T&, const char*>;

// The type of text parameters: a std::string_view that also takes a null pointer, as the empty text.
class ETextView : public std::string_view
{
public:
    constexpr ETextView() = default;

    template <ETextLike T>
    constexpr ETextView(const T& text) : std::string_view(ViewOf(text))
    {
    }

    [[nodiscard]] constexpr int Length() const { return static_cast<int>(size()); }

    // `length` bytes of `text`, or all up to its NUL when `length` is below 1.
    static constexpr ETextView Counted(const char* text, int length)
    {
        return text && length > 0 ? std::string_view(text, static_cast<size_t>(length)) : ViewOf(text);
    }

    // Without leading and trailing blanks, tabs, CR and LF.
    [[nodiscard]] constexpr ETextView Trimmed() const
    {
        std::string_view rest = *this;
        while (!rest.empty() && IsSpace(rest.front()))
            rest.remove_prefix(1);
        while (!rest.empty() && IsSpace(rest.back()))
            rest.remove_suffix(1);
        return rest;
    }

    // The bytes from `start` up to, not including, `end`, kept inside the text.
    // A negative start counts from the end; an end of -1 is the end of the text, -2 one byte before it.
    [[nodiscard]] constexpr ETextView Range(int start, int end) const
    {
        const int first = Clamp(start < 0 ? start + Length() : start);
        const int last = Clamp(end < 0 ? end + 1 + Length() : end);
        return substr(static_cast<size_t>(first), static_cast<size_t>(last > first ? last - first : 0));
    }

    // Only the ASCII letters have a case.
    [[nodiscard]] constexpr bool EqualsNoCase(ETextView other) const
    {
        if (size() != other.size())
            return false;
        for (size_t i = 0; i < size(); ++i)
        {
            if (ToLower((*this)[i]) != ToLower(other[i]))
                return false;
        }
        return true;
    }

    static constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static constexpr bool IsLetter(char c) { return ToLower(c) >= 'a' && ToLower(c) <= 'z'; }
    static constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

private:
    template <class T>
    static constexpr std::string_view ViewOf(const T& text)
    {
        if constexpr (std::is_class_v<T> && std::is_convertible_v<const T&, std::string_view>)
        {
            return text;
        }
        else
        {
            const char* pointer = text;
            return pointer ? pointer : "";
        }
    }

    [[nodiscard]] constexpr int Clamp(int position) const
    {
        if (position < 0)
            return 0;
        return position < Length() ? position : Length();
    }
};
