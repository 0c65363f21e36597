#pragma once

#include "core/Bytes.h"

namespace QE
{
// What web servers send with a workbook's name: a page with a table, or a workbook in Excel 2003's XML.
enum class MarkupKind
{
    None,
    HtmlPage,
    XmlSpreadsheet,
};

// Tells them by what stands before their first element and by its start tag, in whatever encoding the file is.
MarkupKind MarkupKindOf(ByteView file);
} // namespace QE
