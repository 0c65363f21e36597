#include "parse/xlsx/PlainCell.h"

#include "core/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace QE
{
namespace
{
bool IsLetter(char c)
{
    constexpr unsigned kAlphabet = 26;
    return static_cast<unsigned char>((c | 0x20) - 'a') < kAlphabet;
}

// What an attribute's value may hold for the XML reader to hand it out as it stands.
constexpr auto kPlainValue = [] {
    std::array<bool, 256> plain{};
    plain.fill(true);
    for (const char c : {'"', '<', '>', '&', '\r'})
        plain[static_cast<uint8_t>(c)] = false;
    return plain;
}();

bool IsPlainValue(char c)
{
    return kPlainValue[static_cast<uint8_t>(c)];
}

// Passes over the text where the bytes go on with it.
QE_INLINE_PER_CELL bool Accept(ByteView bytes, size_t& at, ByteView text)
{
    if (!ContinuesWith(bytes, at, text))
        return false;
    at += text.size();
    return true;
}
} // namespace

size_t ReadPlainCell(ByteView bytes, PlainCell& cell)
{
    size_t at = 0;
    while (at < bytes.size() && IsBlank(bytes[at]))
        ++at;
    if (!Accept(bytes, at, "<c"))
        return 0;

    cell.attributeCount = 0;
    while (at < bytes.size() && bytes[at] == ' ')
    {
        const size_t name = ++at;
        while (at < bytes.size() && IsLetter(bytes[at]))
            ++at;
        const size_t nameEnd = at;
        if (name == nameEnd || cell.attributeCount == PlainCell::kMaxAttributes || !Accept(bytes, at, "=\""))
            return 0;
        const size_t value = at;
        while (at < bytes.size() && IsPlainValue(bytes[at]))
            ++at;
        const size_t valueEnd = at;
        if (!Accept(bytes, at, "\""))
            return 0;
        cell.attributes[cell.attributeCount++] = {bytes.substr(name, nameEnd - name),
                                                  bytes.substr(value, valueEnd - value)};
    }

    cell.text.reset();
    cell.inlineText = false;
    if (Accept(bytes, at, "/>"))
        return at;
    if (!Accept(bytes, at, ">"))
        return 0;
    if (Accept(bytes, at, "</c>"))
        return at;
    cell.inlineText = Accept(bytes, at, "<is><t>");
    if (!cell.inlineText && !Accept(bytes, at, "<v>"))
        return 0;
    const size_t text = at;
    at = FindByte(bytes, '<', at);
    if (at == ByteView::npos)
        return 0;
    cell.text = bytes.substr(text, at - text);
    const bool closed = cell.inlineText ? Accept(bytes, at, "</t></is></c>") : Accept(bytes, at, "</v></c>");
    return closed ? at : 0;
}

// A cell of a column that has no shape yet, or whose shape it is the second in a row to miss, becomes its shape.
size_t PlainCellReader::ReadAndKeep(ByteView bytes, size_t column, PlainCell& cell)
{
    cell.shapeType = nullptr;
    const size_t size = ReadPlainCell(bytes, cell);
    if (size > 0 && cell.attributeCount > 0 && cell.text && column < kMaxShapes)
    {
        if (column >= m_columns.size())
            m_columns.resize(column + 1);
        Column& kept = m_columns[column];
        kept = {CellShape(bytes, size, cell), std::nullopt, false};
        cell.shapeType = &kept.type;
    }
    return size;
}

// The cell begins with "<c " and its first attribute's name, after any blanks. Its attributes and text are views of
// the bytes.
CellShape::CellShape(ByteView bytes, size_t size, const PlainCell& cell)
    : m_attributeCount(cell.attributeCount), m_inlineText(cell.inlineText)
{
    constexpr size_t kNameAt = ByteView("<c ").size();

    const auto offset = [&](ByteView part) { return static_cast<size_t>(part.data() - bytes.data()); };
    const size_t value = offset(cell.attributes[0].value);
    const size_t valueEnd = value + cell.attributes[0].value.size();
    const size_t text = offset(*cell.text);
    const size_t textEnd = text + cell.text->size();
    const size_t start = offset(cell.attributes[0].name) - kNameAt;

    m_markup.assign(bytes.substr(start, value - start));
    m_middleAt = m_markup.size();
    m_markup.append(bytes.substr(valueEnd, text - valueEnd));
    m_tailAt = m_markup.size();
    m_markup.append(bytes.substr(textEnd, size - textEnd));

    // The first attribute's name stands in the head, the others in the middle.
    const auto at = [](size_t place, ByteView part) {
        return std::pair(static_cast<uint32_t>(place), static_cast<uint32_t>(part.size()));
    };
    const auto [firstName, firstNameSize] = at(kNameAt, cell.attributes[0].name);
    m_attributes[0] = {firstName, firstNameSize, 0, 0};
    for (size_t i = 1; i < m_attributeCount; ++i)
    {
        const auto moved = [&](ByteView part) { return at(m_middleAt + offset(part) - valueEnd, part); };
        const auto [name, nameSize] = moved(cell.attributes[i].name);
        const auto [valueAt, valueSize] = moved(cell.attributes[i].value);
        m_attributes[i] = {name, nameSize, valueAt, valueSize};
    }
}

// The first attribute's value ends where the middle begins, with its closing quote, for it holds no quote.
size_t CellShape::ReadLike(ByteView bytes, PlainCell& cell) const
{
    const char* const markup = m_markup.data();
    const ByteView head(markup, m_middleAt);
    const ByteView middle(markup + m_middleAt, m_tailAt - m_middleAt);
    const ByteView tail(markup + m_tailAt, m_markup.size() - m_tailAt);
    size_t at = 0;
    while (at < bytes.size() && IsBlank(bytes[at]))
        ++at;
    if (!ContinuesWith(bytes, at, head))
        return 0;
    const size_t value = at += head.size();
    while (at < bytes.size() && IsPlainValue(bytes[at]))
        ++at;
    const size_t valueEnd = at;
    if (!ContinuesWith(bytes, at, middle))
        return 0;
    const size_t text = at += middle.size();
    at = FindByte(bytes, '<', at);
    if (at == ByteView::npos || !ContinuesWith(bytes, at, tail))
        return 0;

    const auto view = [&](uint32_t place, uint32_t size) { return ByteView(markup + place, size); };
    cell.attributeCount = m_attributeCount;
    cell.attributes[0] = {view(m_attributes[0].name, m_attributes[0].nameSize), bytes.substr(value, valueEnd - value)};
    for (size_t i = 1; i < m_attributeCount; ++i)
    {
        const AttributeAt& kept = m_attributes[i];
        cell.attributes[i] = {view(kept.name, kept.nameSize), view(kept.value, kept.valueSize)};
    }
    cell.text = bytes.substr(text, at - text);
    cell.inlineText = m_inlineText;
    return at + tail.size();
}
} // namespace QE
