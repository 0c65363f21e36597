#pragma once

#include "core/Text.h"

#include <optional>
#include <utility>
#include <vector>

namespace QE
{
// The pieces of a web page as a browser's tokenizer tells them apart: runs of text, and tags. Comments, declarations
// and processing instructions are passed over, and so are scripts, styles and the other elements whose content is no
// markup and is not shown; a <textarea>'s content, which is shown, is one run of text. It never looks past the page's
// end: a tag that the end cuts ends there. Views are into the page.
class HtmlScanner
{
public:
    enum class Token
    {
        End,
        Characters,
        StartTag,
        EndTag,
    };

    explicit HtmlScanner(TextView page) : m_rest(page) {}

    Token Next();

    // Of a run of text, as it is written, references and all.
    [[nodiscard]] TextView Characters() const { return m_text; }

    // Of a tag, in the case of letters that the page writes it in.
    [[nodiscard]] TextView Name() const { return m_name; }
    [[nodiscard]] bool Is(TextView lowerCaseName) const { return EqualsNoCase(m_name, lowerCaseName); }

    // Of the last start tag, as written; empty for an attribute without a value.
    [[nodiscard]] std::optional<TextView> Attribute(TextView lowerCaseName) const;

private:
    TextView Take(size_t size);
    void SkipPast(TextView end);
    TextView TakeName();
    void ReadStartTag();
    void ReadAttributes();
    void ReadEndTag();
    [[nodiscard]] size_t EndTagAt(TextView name) const;

    TextView m_rest;
    TextView m_text;
    TextView m_name;
    bool m_inTextArea = false;                               // its start tag was the last token
    std::vector<std::pair<TextView, TextView>> m_attributes; // names and values
};
} // namespace QE
