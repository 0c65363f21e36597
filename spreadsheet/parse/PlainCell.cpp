#include "parse/PlainCell.h"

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
QE_VIEWS_IN_REGISTERS bool Accept(ByteView bytes, size_t& at, ByteView text)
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
    cell.shape = 0;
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
    const size_t size = ReadPlainCell(bytes, cell);
    if (size > 0 && cell.attributeCount > 0 && cell.text && column < kMaxShapes)
    {
        // Room for every shape at once, so that none moves: its views point into its own markup.
        m_shapes.reserve(kMaxShapes);
        if (column >= m_shapes.size())
            m_shapes.resize(column + 1);
        Keep(bytes, size, cell, m_shapes[column]);
    }
    return size;
}

// The first attribute's value ends where the middle begins, with its closing quote, for it holds no quote.
size_t PlainCellReader::ReadLike(ByteView bytes, const Shape& shape, PlainCell& cell) const
{
    const ByteView head = shape.head;
    const ByteView middle = shape.middle;
    const ByteView tail = shape.tail;
    const PlainCell& kept = shape.cell;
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

    cell.attributeCount = kept.attributeCount;
    cell.attributes[0] = {kept.attributes[0].name, bytes.substr(value, valueEnd - value)};
    for (size_t i = 1; i < cell.attributeCount; ++i)
        cell.attributes[i] = kept.attributes[i];
    cell.text = bytes.substr(text, at - text);
    cell.inlineText = kept.inlineText;
    cell.shape = kept.shape;
    return at + tail.size();
}

// The cell begins with "<c " and its first attribute's name, after any blanks.
void PlainCellReader::Keep(ByteView bytes, size_t size, const PlainCell& cell, Shape& shape)
{
    constexpr size_t kNameAt = ByteView("<c ").size();

    const auto offset = [&](ByteView part) { return static_cast<size_t>(part.data() - bytes.data()); };
    const size_t value = offset(cell.attributes[0].value);
    const size_t valueEnd = value + cell.attributes[0].value.size();
    const size_t text = offset(*cell.text);
    const size_t textEnd = text + cell.text->size();
    const size_t start = offset(cell.attributes[0].name) - kNameAt;

    shape.markup.assign(bytes.substr(start, value - start));
    shape.markup.append(bytes.substr(valueEnd, text - valueEnd));
    shape.markup.append(bytes.substr(textEnd, size - textEnd));
    const ByteView markup = shape.markup;
    shape.head = markup.substr(0, value - start);
    shape.middle = markup.substr(shape.head.size(), text - valueEnd);
    shape.tail = markup.substr(shape.head.size() + shape.middle.size());
    shape.missed = false;
    // The views of the attributes are moved into the markup: the first's name stands in the head, the others in the
    // middle.
    shape.cell = cell;
    shape.cell.shape = ++m_kept;
    shape.cell.attributes[0].name = ByteView(shape.markup).substr(kNameAt, cell.attributes[0].name.size());
    const size_t middleAt = shape.head.size();
    for (size_t i = 1; i < cell.attributeCount; ++i)
    {
        PlainCell::Attribute& attribute = shape.cell.attributes[i];
        const auto moved = [&](ByteView part) {
            return ByteView(shape.markup).substr(middleAt + offset(part) - valueEnd, part.size());
        };
        attribute = {moved(attribute.name), moved(attribute.value)};
    }
}
} // namespace QE
