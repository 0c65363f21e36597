#pragma once

#include "core/Sheet.h"
#include "parse/text/TextEncoding.h"

namespace QE
{
// Reads the first table of a web page into a sheet, each cell as a browser shows its text, and refuses a page without
// one. The page is decoded as its byte order mark, else the charset of its <meta>, else its bytes say; a charset that
// is not read refuses it.
Sheet ParseHtmlTable(ByteView page, StrictDecoder decode);
} // namespace QE
