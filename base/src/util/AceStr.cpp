#include "util/AceStr.h"

#include "util/Encoding.h"
#include "util/Number.h"
#include "util/Path.h"
#include "util/PercentEscape.h"
#include "util/QuarnLog.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace
{
constexpr size_t kMinCapacity = 10;
constexpr size_t kTooLarge = INT_MAX;

bool IsLeadByte(char c)
{
    return static_cast<unsigned char>(c) >= 0x80;
}
} // namespace

CAceStr::CAceStr(const char* text, int length, ETextView fromCharset, ETextView toCharset)
{
    Convert(text, length, fromCharset, toCharset);
}

CAceStr::CAceStr(const CAceStr& other) : AObject(other)
{
    *this = other;
}

CAceStr::CAceStr(CAceStr&& other) noexcept
{
    *this = std::move(other);
}

CAceStr& CAceStr::operator=(const CAceStr& other)
{
    if (this == &other)
        return *this;
    EraseText();
    return other.HasArray() ? Append(other.View()) : *this;
}

CAceStr& CAceStr::operator=(CAceStr&& other) noexcept
{
    if (this == &other)
        return *this;
    if (!other.HasArray())
        return *this = other;
    CAceStr::Clear();
    m_array = std::exchange(other.m_array, {});
    m_len = std::exchange(other.m_len, 0);
    m_size = std::exchange(other.m_size, 0);
    return *this;
}

CAceStr::~CAceStr()
{
    CAceStr::Clear();
}

void CAceStr::Debug(int indent) const
{
    ELogPrint("%s%s", ELogIndent(indent).c_str(), c_str());
}

void CAceStr::Clear()
{
    if (!IsShort())
        std::free(m_array.outside);
    m_array = {};
    m_len = 0;
    m_size = 0;
}

bool CAceStr::IsEqual(const CAceStr& a, const CAceStr& b)
{
    return a.HasArray() && b.HasArray() && a == b;
}

void CAceStr::EraseText()
{
    std::fill_n(Array(), std::exchange(m_len, 0), '\0');
}

// Keeps the text.
bool CAceStr::Grow(size_t capacity)
{
    capacity = std::clamp(capacity, kMinCapacity, kTooLarge);
    if (capacity > kShortCapacity)
    {
        char* const old = IsShort() ? nullptr : m_array.outside;
        auto* array = static_cast<char*>(capacity < kTooLarge ? std::realloc(old, capacity + 1) : nullptr);
        if (!array)
        {
            ELogPrint("MEM FAIL[%d]", static_cast<int>(capacity));
            CAceStr::Clear();
            return false;
        }
        if (IsShort())
            std::copy_n(m_array.inside, m_len, array);
        std::fill(array + m_len, array + capacity + 1, '\0');
        m_array.outside = array;
    }
    m_size = static_cast<int>(capacity);
    return true;
}

bool CAceStr::Malloc(int size, bool keepContent)
{
    if (!IsEmpty() && size <= m_size)
    {
        EraseText();
        return true;
    }
    if (IsEmpty() || !keepContent)
        CAceStr::Clear();
    return Grow(static_cast<size_t>(std::max(size, 0)));
}

bool CAceStr::Reserve(size_t extra)
{
    if (HasArray() && extra <= static_cast<size_t>(m_size - m_len))
        return true;
    return Grow(static_cast<size_t>(m_len) + std::min(extra, kTooLarge));
}

CAceStr& CAceStr::Append(ETextView text)
{
    // Growing may move the array, and `text` with it.
    const uintptr_t distance = reinterpret_cast<uintptr_t>(text.data()) - reinterpret_cast<uintptr_t>(c_str());
    const bool ownText = distance < static_cast<uintptr_t>(m_len);
    if (Reserve(text.size()))
    {
        std::copy_n(ownText ? Array() + distance : text.data(), text.size(), Array() + m_len);
        m_len += text.Length();
    }
    return *this;
}

CAceStr& CAceStr::Append(const char* text, int length)
{
    return text ? Append(ETextView::Counted(text, length)) : *this;
}

CAceStr& CAceStr::AppendChar(char c)
{
    constexpr size_t kFirstCapacity = 512;
    if (IsEmpty() && !Reserve(kFirstCapacity))
        return *this;
    return Append(&c, 1);
}

CAceStr& CAceStr::AppendF(int maxLength, const char* format, ...)
{
    const auto room = static_cast<size_t>(std::max(maxLength, 0));
    const std::unique_ptr<char[]> text(new (std::nothrow) char[room + 1]());
    if (!text)
    {
        ELogPrint("MEM FAIL");
        return *this;
    }
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.get(), room, format, arguments);
    va_end(arguments);
    return Append(text.get());
}

void CAceStr::Convert(const char* text, int length, ETextView fromCharset, ETextView toCharset)
{
    const ETextView source = ETextView::Counted(text, length);
    if (!source.empty())
        *this = ERecode(source, CodePage(fromCharset), CodePage(toCharset)).c_str();
}

CAceStr CAceStr::Trim() const
{
    CAceStr trimmed;
    if (HasArray())
        trimmed.Append(View().Trimmed());
    return trimmed;
}

CAceStr CAceStr::Mid(int start, int end) const
{
    return View().Range(start, end);
}

int CAceStr::Find(const char* pattern, int patternLength, int start) const
{
    if (IsEmpty() || !pattern || start < 0)
        return -1;
    const size_t at = View().find(ETextView::Counted(pattern, patternLength), static_cast<size_t>(start));
    return at == ETextView::npos ? -1 : static_cast<int>(at);
}

int64_t CAceStr::ToInt64(const char* text, int length, int defaultValue)
{
    if (!text)
        return defaultValue;
    ETextView digits = std::string_view(text, length > 0 ? strnlen(text, static_cast<size_t>(length)) : strlen(text));
    const bool minus = digits.starts_with('-');
    if (minus)
        digits.remove_prefix(1);
    return EParseDigits(digits, minus).value_or(defaultValue);
}

const char* CAceStr::Int64ToText(int64_t value)
{
    static std::array<char, 33> text;
    std::snprintf(text.data(), text.size(), "%lld", value);
    return text.data();
}

unsigned CAceStr::CodePage(ETextView charset)
{
    if (charset.EqualsNoCase("UTF-8"))
        return kUtf8CodePage;
    return charset.EqualsNoCase("UTF-7") ? kUtf7CodePage : kAnsiCodePage;
}

CAceStr CAceStr::UrlEncode(ETextView text)
{
    text = text.substr(0, text.find('\0'));
    std::string encoded;
    encoded.reserve(text.size() * kPercentEscapeLength);
    bool trailByte = false;
    for (const char c : text)
    {
        if (trailByte)
            AppendPercentEscape(encoded, c);
        else
            AppendFormEncoded(encoded, c);
        trailByte = !trailByte && IsLeadByte(c);
    }
    return encoded;
}

bool AceStrEqualNoCase(const char* a, const char* b, int count)
{
    if (!a || !b)
        return false;
    if (count < 1)
        return ETextView(a).EqualsNoCase(b);
    const auto size = static_cast<size_t>(count);
    return strnlen(a, size) == size && strnlen(b, size) == size &&
           ETextView::Counted(a, count).EqualsNoCase(ETextView::Counted(b, count));
}

bool AceIsFile(ETextView path)
{
    return path.EqualsNoCase("RURUVIDOZ") || (EPathExists(path) && !EPathIsFolder(path));
}
