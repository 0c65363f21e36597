#pragma once

#include "util/Object.h"
#include "util/TextView.h"

#include <cstdint>

// The byte string of the XML tree and the form client. Any text converts to it, and it converts to std::string_view.
// Its array grows to the exact need, so build a long text in few appends. When memory runs out it logs that and
// becomes empty.
class CAceStr : public AObject
{
public:
    CAceStr() = default;
    // An empty text gives a string without an array.
    template <ETextLike T>
    CAceStr(const T& text)
    {
        if (const ETextView view(text); !view.empty())
            Append(view);
    }
    // See Convert.
    CAceStr(const char* text, int length, ETextView fromCharset, ETextView toCharset);

    CAceStr(const CAceStr& other);
    CAceStr(CAceStr&& other) noexcept;
    CAceStr& operator=(const CAceStr& other);
    CAceStr& operator=(CAceStr&& other) noexcept;
    ~CAceStr() override;

    void Debug(int indent) const override;
    // Frees the array.
    void Clear() override;
    // Null without an array.
    [[nodiscard]] virtual const char* GetString() const { return HasArray() ? c_str() : nullptr; }

    // Never null.
    [[nodiscard]] const char* c_str() const { return IsShort() ? m_array.inside : m_array.outside; }
    [[nodiscard]] ETextView View() const { return std::string_view(c_str(), static_cast<size_t>(m_len)); }
    operator std::string_view() const { return View(); }
    [[nodiscard]] int GetLength() const { return m_len; }
    [[nodiscard]] int GetCapacity() const { return m_size; }
    [[nodiscard]] bool IsEmpty() const { return m_len == 0; }

    // Plain equality of the bytes.
    template <ETextLike T>
    bool operator==(const T& other) const
    {
        return View().compare(ETextView(other)) == 0;
    }
    // Like ==, except that a string without an array equals nothing.
    [[nodiscard]] static bool IsEqual(const CAceStr& a, const CAceStr& b);

    // Prepares a zero-filled array of at least `size` bytes. The text survives only when `keepContent` is set and the
    // array has to grow.
    bool Malloc(int size, bool keepContent);
    // Makes room for `extra` more bytes and keeps the text.
    bool Reserve(size_t extra);

    CAceStr& Append(ETextView text);
    // A length below 1 means up to the NUL; a null text does nothing.
    CAceStr& Append(const char* text, int length);
    CAceStr& AppendChar(char c);
    // Appends at most maxLength - 1 bytes of formatted text.
    E_PRINTF(3, 4) CAceStr& AppendF(int maxLength, const char* format, ...);
    CAceStr& operator+=(ETextView text) { return Append(text); }

    // Replaces this string by `text` in another charset (see CodePage). A length of -1 means up to the NUL.
    // An empty text changes nothing.
    void Convert(const char* text, int length, ETextView fromCharset, ETextView toCharset);

    [[nodiscard]] CAceStr Trim() const;
    // From `start` up to, not including, `end`: see ETextView::Range.
    [[nodiscard]] CAceStr Mid(int start, int end = -1) const;
    // The first occurrence at or after `start`, or -1.
    [[nodiscard]] int Find(const char* pattern, int patternLength, int start) const;

    // An optional "-" and digits, nothing else. A length of 0 means up to the NUL; an empty text is 0.
    [[nodiscard]] static int64_t ToInt64(const char* text, int length, int defaultValue);
    // Valid until the next call.
    [[nodiscard]] static const char* Int64ToText(int64_t value);
    // "UTF-8" and "UTF-7" in any case; "EUC-KR" and every other name mean the ANSI code page, 0.
    [[nodiscard]] static unsigned CodePage(ETextView charset);
    // Form encoding. Unlike CEString::UrlEncode it also escapes "~" and both bytes of every two-byte character.
    [[nodiscard]] static CAceStr UrlEncode(ETextView text);

private:
    static constexpr int kShortCapacity = 15;

    [[nodiscard]] bool HasArray() const { return m_size > 0; }
    [[nodiscard]] bool IsShort() const { return m_size <= kShortCapacity; }
    char* Array() { return IsShort() ? m_array.inside : m_array.outside; }
    void EraseText();
    bool Grow(size_t capacity);

    // m_size + 1 bytes, all zero after the text. A short array lies inside the object, which spares an XML tree two of
    // its three allocations per element.
    union
    {
        char inside[kShortCapacity + 1];
        char* outside;
    } m_array{};
    int m_len = 0;
    int m_size = 0; // 0 without an array
};

// Compares `count` bytes, or the whole texts when it is below 1. False for a null text or one shorter than `count`.
[[nodiscard]] bool AceStrEqualNoCase(const char* a, const char* b, int count = 0);
// True for an existing file, and for the marker "RURUVIDOZ" that stands in for one.
[[nodiscard]] bool AceIsFile(ETextView path);
