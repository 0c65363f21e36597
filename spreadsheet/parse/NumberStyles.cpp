/*
 * Finds a cell's number format in two steps: the style's position in m_formatIdOfStyle gives a
 * format id, and the id gives the parsed format in m_formats. The constructor enters the built-in
 * formats, which DefineFormat can replace and DefineDefault restores. AddStyle has to be called in
 * the order in which cells number the styles, since a style is known by its index alone.
 */
#include "parse/NumberStyles.h"

#include "core/Refusal.h"

namespace QE
{
namespace
{
constexpr size_t kMaxFormats = 0x10000;
constexpr size_t kMaxStyles = 0x100000;

// Files do not spell out the built-in formats. Only their kind matters here; 27 to 36 and 50 to 58 are East Asian.
struct BuiltInFormats
{
    uint32_t firstId;
    uint32_t lastId;
    TextView code;
};

// One letter is enough for NumberFormat to tell the kind: y makes a date, h or s a time, and [h] a
// duration, so 1.5 under id 46 shows as 36:00:00.
constexpr BuiltInFormats kBuiltIn[] = {
    {14, 17, u"y"}, {18, 21, u"h"}, {22, 22, u"y"},   {27, 31, u"y"}, {32, 33, u"h"},
    {34, 36, u"y"}, {45, 45, u"s"}, {46, 46, u"[h]"}, {47, 47, u"s"}, {50, 58, u"y"},
};
const BuiltInFormats* BuiltInOf(uint32_t formatId)
{
    for (const BuiltInFormats& formats : kBuiltIn)
        if (formats.firstId <= formatId && formatId <= formats.lastId)
            return &formats;
    return nullptr;
}
} // namespace

NumberStyles::NumberStyles()
{
    for (const auto& [firstId, lastId, code] : kBuiltIn)
        for (uint32_t id = firstId; id <= lastId; ++id)
            DefineFormat(id, code);
}

void NumberStyles::DefineDefault(uint32_t formatId)
{
    // Without an entry, FormatOf finds nothing and Show falls back to PlainNumber.
    if (const BuiltInFormats* const builtIn = BuiltInOf(formatId))
        DefineFormat(formatId, builtIn->code);
    else
        m_formats.erase(formatId);
}

void NumberStyles::DefineFormat(uint32_t formatId, TextView code)
{
    Require(m_formats.size() < kMaxFormats, "too many number formats");
    m_formats[formatId] = NumberFormat(code);
}

void NumberStyles::AddStyle(uint32_t formatId)
{
    Require(m_formatIdOfStyle.size() < kMaxStyles, "too many styles");
    m_formatIdOfStyle.push_back(formatId);
}

Text NumberStyles::Show(double value, uint32_t style) const
{
    const NumberFormat* const format = FormatOf(style);
    return format ? format->Apply(value, m_dates) : PlainNumber(value);
}

const NumberFormat* NumberStyles::FormatOf(uint32_t style) const
{
    const auto format = style < m_formatIdOfStyle.size() ? m_formats.find(m_formatIdOfStyle[style]) : m_formats.end();
    return format == m_formats.end() ? nullptr : &format->second;
}
} // namespace QE
