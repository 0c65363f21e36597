#pragma once

#include "core/Bytes.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace QE
{
// A cell of a sheet as nearly every program writes it, read straight from its bytes:
//   <c r="A1" s="2" t="inlineStr"><is><t>text</t></is></c>   <c r="B1" t="n"><v>12</v></c>   <c r="C1" s="1"/>
// The XML reader reads such a cell the same way, only more slowly. A cell in any other form is left to it: one with
// other children or markup, blanks other than one space before each attribute, an attribute with a prefix, a single
// quote, a reference or a '>' in its value, or one that the bytes cut off.
struct PlainCell
{
    static constexpr size_t kMaxAttributes = 4;

    struct Attribute
    {
        ByteView name;
        ByteView value;
    };

    std::array<Attribute, kMaxAttributes> attributes;
    size_t attributeCount = 0;
    std::optional<ByteView> text; // as it stands between the tags; none for a cell without a value
    bool inlineText = false;      // in <is><t>, not in <v>
    // Cells read like the same kept shape, which is never 0, differ only in their first attribute's value and their
    // text.
    uint32_t shape = 0;
};

// Reads the cell at the start of the bytes, after any blanks, and answers how many bytes it took: 0 when they do not
// begin with a whole cell of that form.
size_t ReadPlainCell(ByteView bytes, PlainCell& cell);

// Reads plain cells as ReadPlainCell does, and keeps the markup of the last one read in each column. The cells of a
// column mostly differ from the one above them in the value of their first attribute, their reference, and in their
// text alone; such a cell is read by comparing its markup with that one's, which is quicker than reading it.
class PlainCellReader
{
public:
    // As ReadPlainCell, for the cell expected in the column given. The views it hands out are good as long as the bytes
    // and the reader are. A shape gives way only to a cell that is the second in a row not to match it, so that rows of
    // two kinds that take turns do not make it change each time.
    QE_VIEWS_IN_REGISTERS size_t Read(ByteView bytes, size_t column, PlainCell& cell)
    {
        Shape* const shape = column < m_shapes.size() && !m_shapes[column].markup.empty() ? &m_shapes[column] : nullptr;
        if (shape)
        {
            if (const size_t size = ReadLike(bytes, *shape, cell))
            {
                shape->missed = false;
                return size;
            }
            if (!std::exchange(shape->missed, true))
                return ReadPlainCell(bytes, cell);
        }
        return ReadAndKeep(bytes, column, cell);
    }

private:
    // Of the first columns, where nearly every sheet has its cells.
    static constexpr size_t kMaxShapes = 256;

    // A plain cell with a first attribute and a text, less the value of the one and the other: its markup is the head,
    // the value, the middle, the text and the tail.
    struct Shape
    {
        Bytes markup; // the head, the middle and the tail, one after another, which these view
        ByteView head;
        ByteView middle;
        ByteView tail;
        PlainCell cell;      // with views of its attributes into the markup, and the shape's number
        bool missed = false; // by the last cell read in its column
    };

    size_t ReadLike(ByteView bytes, const Shape& shape, PlainCell& cell) const;
    size_t ReadAndKeep(ByteView bytes, size_t column, PlainCell& cell);
    void Keep(ByteView bytes, size_t size, const PlainCell& cell, Shape& shape);

    std::vector<Shape> m_shapes; // by column; an empty markup for none
    uint32_t m_kept = 0;         // shapes, which are numbered from 1
};
} // namespace QE
