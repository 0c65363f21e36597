#pragma once

#include "core/Bytes.h"

#include <array>
#include <optional>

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
};

// Reads the cell at the start of the bytes, after any blanks, and answers how many bytes it took: 0 when they do not
// begin with a whole cell of that form.
size_t ReadPlainCell(ByteView bytes, PlainCell& cell);
} // namespace QE
