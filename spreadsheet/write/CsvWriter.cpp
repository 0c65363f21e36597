#include "core/Unicode.h"
#include "system/Encoding.h"
#include "write/Writers.h"

namespace QE
{
namespace
{
// A tab or a leading '<' is quoted too, lest a reader take it for the separator or for a web page.
void AppendField(Text& line, TextView text)
{
    if (text.find_first_of(u",\"\r\n\t") == TextView::npos && !text.starts_with(u'<'))
    {
        line += text;
        return;
    }

    line += u'"';
    for (const char16_t c : text)
        line.append(c == u'"' ? 2 : 1, c);
    line += u'"';
}
} // namespace

Bytes WriteCsv(const Draft& draft)
{
    Bytes file(kUtf8Mark);
    for (uint32_t row = 0; row < draft.Cells().Rows(); ++row)
    {
        Text line;
        for (const DraftCell& cell : draft.Cells().Row(row))
        {
            AppendField(line, cell.text);
            line += u',';
        }
        line.pop_back();
        file += ToUtf8(line) + "\r\n";
    }
    return file;
}
} // namespace QE
