// In an .xlsx text, _xHHHH_ stands for a character that XML cannot carry.
#pragma once

#include "core/Text.h"

namespace QE
{
void AppendUnescapedXlsx(Text& text, TextView escaped);

// Resolves the escapes of the text where it stands, and answers where it then ends.
char16_t* UnescapeXlsx(char16_t* text, char16_t* end);

inline Text UnescapeXlsx(TextView escaped)
{
    Text text;
    AppendUnescapedXlsx(text, escaped);
    return text;
}

// Ready to stand in an element or an attribute: XML's own escapes are applied as well.
Text EscapeXlsx(TextView text);
} // namespace QE
