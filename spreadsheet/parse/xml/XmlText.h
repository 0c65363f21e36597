#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

namespace QE
{
// Appends the text that stands between two pieces of markup, or in an attribute, as XML reads it: its references
// resolved, and every kind of line end as a line feed. The text of a CDATA section keeps its references as they stand.
// The raw bytes are UTF-8 that has been checked.
void AppendXmlText(Text& out, ByteView raw, bool resolveReferences = true);
void AppendXmlText(Bytes& out, ByteView raw, bool resolveReferences = true);

// Writes the text of an element into room for as many characters as it has bytes, and answers where it ends. Tells
// whether it wrote a '_', which the escapes of an .xlsx text begin with.
char16_t* WriteXmlText(char16_t* out, ByteView raw, bool& wroteUnderscore);
} // namespace QE
