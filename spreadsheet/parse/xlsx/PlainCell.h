#pragma once

#include "core/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace QE
{
// What a cell's type says of its value.
enum class ValueKind
{
    Number, // or an error such as #N/A
    Shared,
    String, // a formula's or one written in the cell
    Boolean,
    Date,
};

// What a cell's attributes, other than its reference, say of its value.
struct CellType
{
    ValueKind kind = ValueKind::Number;
    uint32_t style = 0;
};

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
    // Where the cells of the kept shape that this one was read as or like keep the type they share, which is the same
    // for all of them when their first attribute is their reference, and no other is; null for a cell of no shape.
    std::optional<CellType>* shapeType = nullptr;
};

// Reads the cell at the start of the bytes, after any blanks, and answers how many bytes it took: 0 when they do not
// begin with a whole cell of that form.
size_t ReadPlainCell(ByteView bytes, PlainCell& cell);

// The markup of a plain cell that has a first attribute and a text, less the value of the one and the other: the head,
// the value, the middle, the text and the tail. Cells of its shape differ from it only there.
class CellShape
{
public:
    // Of the cell that ReadPlainCell read from the start of the bytes, in `size` of them.
    CellShape(ByteView bytes, size_t size, const PlainCell& cell);

    // As ReadPlainCell, for a cell of this shape; 0 for any other.
    size_t ReadLike(ByteView bytes, PlainCell& cell) const;

private:
    // Where an attribute's name and value stand in the markup.
    struct AttributeAt
    {
        uint32_t name;
        uint32_t nameSize;
        uint32_t value;
        uint32_t valueSize;
    };

    Bytes m_markup; // the head, the middle and the tail, one after another
    size_t m_middleAt;
    size_t m_tailAt;
    std::array<AttributeAt, PlainCell::kMaxAttributes> m_attributes; // the first's value stands in the cells
    size_t m_attributeCount;
    bool m_inlineText;
};

// Reads plain cells as ReadPlainCell does, and keeps the shape of the last one read in each column. The cells of a
// column mostly differ from the one above them in the value of their first attribute, their reference, and in their
// text alone; such a cell is read by comparing its markup with that one's, which is quicker than reading it.
class PlainCellReader
{
public:
    // As ReadPlainCell, for the cell expected in the column given. The views it hands out are good as long as the bytes
    // and the reader are, and the cell's shapeType until the next call. A shape gives way only to a cell that is the
    // second in a row not to match it, so that rows of two kinds that take turns do not make it change each time.
    QE_INLINE_PER_CELL size_t Read(ByteView bytes, size_t column, PlainCell& cell)
    {
        Column* const kept = column < m_columns.size() && m_columns[column].shape ? &m_columns[column] : nullptr;
        if (kept)
        {
            if (const size_t size = kept->shape->ReadLike(bytes, cell))
            {
                kept->missed = false;
                cell.shapeType = &kept->type;
                return size;
            }
            if (!std::exchange(kept->missed, true))
            {
                cell.shapeType = nullptr;
                return ReadPlainCell(bytes, cell);
            }
        }
        return ReadAndKeep(bytes, column, cell);
    }

private:
    // Of the first columns, where nearly every sheet has its cells.
    static constexpr size_t kMaxShapes = 256;

    struct Column
    {
        std::optional<CellShape> shape;
        std::optional<CellType> type; // of the shape's cells, once known
        bool missed = false;          // by the last cell read in the column
    };

    size_t ReadAndKeep(ByteView bytes, size_t column, PlainCell& cell);

    std::vector<Column> m_columns;
};
} // namespace QE
