#include "util/EString.h"

#include <utility>

namespace
{
EString::_Buffer* Share(EString::_Buffer* record)
{
    if (record)
        ++record->shares;
    return record;
}
} // namespace

// Runs a buffer operation on the record, which is made when missing, and refreshes m_str and m_len.
template <class Operation>
CEString& CEString::Change(Operation operation)
{
    EString::_Buffer* record = m_buf ? m_buf : EString::Alloc(0, false);
    if (record)
        operation(record);
    Adopt(record);
    return *this;
}

void CEString::Adopt(EString::_Buffer* record)
{
    m_buf = record;
    m_str = record ? record->data : nullptr;
    m_len = record ? record->length : 0;
}

EString::_Buffer* CEString::Detach()
{
    EString::_Buffer* record = m_buf;
    Adopt(nullptr);
    return record;
}

// Only then may the record change hands: other holders, and the owner of a fixed array, expect it to stay.
bool CEString::IsSoleOwner() const
{
    return !m_buf || (m_buf->shares == 0 && !m_buf->fixed);
}

CEString::CEString() : CEString(EString::Alloc(0, false)) {}

CEString::CEString(EString::_Buffer* record)
{
    Adopt(record ? record : EString::Alloc(0, false));
}

CEString::CEString(const char* text, int length)
{
    Assign(text, length);
}

CEString::CEString(int64_t value, int radix, int width) : CEString(EString::Alloc(width, true))
{
    Change([&](auto* record) { EString::AppendInteger(record, radix, value, width); });
}

CEString::CEString(const CEString& other)
{
    *this = other;
}

CEString::CEString(CEString&& other) noexcept
{
    *this = std::move(other);
}

CEString& CEString::operator=(const CEString& other)
{
    if (this == &other)
        return *this;
    Assign(other.View());
    if (m_buf && other.m_buf)
        m_buf->flags = other.m_buf->flags;
    return *this;
}

CEString& CEString::operator=(CEString&& other) noexcept
{
    if (this == &other || !IsSoleOwner() || !other.IsSoleOwner())
        return *this = other;
    EString::Release(m_buf);
    Adopt(other.Detach());
    return *this;
}

CEString::~CEString()
{
    EString::Release(m_buf);
}

CEString CEString::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    CEString text = FormatV(format, arguments);
    va_end(arguments);
    return text;
}

CEString CEString::FormatV(const char* format, va_list arguments)
{
    CEString text;
    text.Change([&](auto* record) { EString::FormatV(record, 0, format, arguments); });
    return text;
}

CEString CEString::UrlEncode(ETextView text)
{
    CEString encoded;
    encoded.Change([&](auto* record) { EString::UrlEncode(record, text.data(), text.Length()); });
    return encoded;
}

CEString CEString::UrlEncode(const char* text, int length)
{
    return UrlEncode(ETextView::Counted(text, length));
}

bool CEString::IsEqual(const CEString& a, const CEString& b)
{
    return a.m_buf && EString::IsEqual(a.m_buf, b.c_str(), b.GetLength(), true);
}

CEString& CEString::Assign(ETextView text)
{
    if (text.empty())
        return Change(EString::Empty);
    return Change([&](auto* record) { EString::Set(record, text.data(), text.Length()); });
}

CEString& CEString::Assign(const char* text, int length)
{
    return Assign(ETextView::Counted(text, length));
}

CEString& CEString::Append(ETextView text)
{
    return Change([&](auto* record) { EString::Append(record, text.data(), text.Length()); });
}

CEString& CEString::AppendChar(char c)
{
    if (!m_buf)
        return Assign(&c, 1);
    return Change([&](auto* record) { EString::AppendChar(record, c); });
}

CEString CEString::Mid(int start, int end) const
{
    return View().Range(start, end);
}

void CEString::Delete(int start, int end)
{
    Change([&](auto* record) { EString::Delete(record, start, end); });
}

CEString CEString::Cut()
{
    CEString text = View();
    Change([](auto* record) { EString::Set(record, nullptr, 0); });
    return text;
}

const char* CEString::Trim()
{
    Change(EString::Trim);
    return IsEmpty() ? nullptr : m_str;
}

int CEString::Find(ETextView pattern) const
{
    return EString::Search(c_str(), GetLength(), pattern.data(), pattern.Length());
}

int CEString::ReverseFind(const char* pattern, int patternLength, int endOffset) const
{
    const ETextView wanted = ETextView::Counted(pattern, patternLength);
    if (wanted.empty() || endOffset > 0 || endOffset < -GetLength())
        return -1;
    const size_t at = View().Range(0, GetLength() + endOffset).rfind(wanted);
    return at == ETextView::npos ? -1 : static_cast<int>(at);
}

CEStringPtr::CEStringPtr(EString::_Buffer* shared) : CEString(Share(shared))
{
    if (!shared)
        EString::Release(m_buf);
}

CEString EStrCutTail(CEString& text, ETextView separator, bool keepSeparator)
{
    const int at = separator.empty() ? -1 : text.ReverseFind(separator.data(), separator.Length());
    if (at < 0)
        return {};
    CEString tail = text.Mid(at + separator.Length());
    text.Delete(keepSeparator ? at + separator.Length() : at, -1);
    return tail;
}

CEString EStrCutHead(CEString& text, ETextView separator, bool keepSeparator)
{
    const int at = text.Find(separator);
    if (at < 0)
        return {};
    CEString head = text.Mid(0, at);
    text.Delete(0, keepSeparator ? at : at + separator.Length());
    return head;
}
