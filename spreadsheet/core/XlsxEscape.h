// In an .xlsx text, _xHHHH_ stands for a character that XML cannot carry.
#pragma once

#include "core/Text.h"

namespace QE
{
Text UnescapeXlsx(Text text);

// Ready to stand in an element or an attribute: XML's own escapes are applied as well.
Text EscapeXlsx(TextView text);
} // namespace QE
