#pragma once

#include "parse/XmlInput.h"

#include <vector>

namespace QE
{
// Walks the elements of an XML file in an archive, once and forward only. Names are local: prefixes do not matter.
// They are handed out in UTF-8, and values in UTF-16. A name or a value that is handed out as a view is good until
// the next call.
//
// The system's XmlLite would do on Windows, but Wine's garbles a Korean character that straddles two reads, turns
// "&#10;" into a blank and crashes on a file that ends inside a comment.
class XmlReader
{
public:
    // Starts on the root element.
    XmlReader(const ZipArchive& archive, const ZipEntry& entry);

    // Calls visit(name) on each child of the current element. What the visitor leaves unread is skipped.
    // A program may offer a child twice, in its own dialect and as a fallback; the fallback then counts as the child.
    void ForEachChild(const auto& visit)
    {
        for (const size_t level = m_level; NextChild(level);)
        {
            if (m_name == "AlternateContent" || m_name == "Fallback")
                ForEachChild(visit);
            else
                visit(m_name);
        }
    }

    void ForEachChild(ByteView name, auto visit)
    {
        ForEachChild([&](ByteView child) {
            if (child == name)
                visit();
        });
    }

    // Calls visit(name, value) on each attribute. Attributes are read before an element's content.
    void ForEachAttribute(auto visit)
    {
        ByteView name;
        for (ByteView rest = m_attributes; TakeAttribute(rest, name, m_value);)
            visit(name, TextView(m_value));
    }

    // Empty when the element has none of that name.
    Text Attribute(ByteView name);

    // Reads the current element's text.
    TextView Content();

    void Finish() { m_input.Drain(); }

private:
    static bool TakeAttribute(ByteView& rest, ByteView& name, Text& value);

    bool NextChild(size_t parentLevel);
    bool ReadMarkup(Text* content);
    void ReadStartTag();

    XmlInput m_input;
    std::vector<Bytes> m_open; // the elements whose end tag is still to come
    // Of the element last reached:
    size_t m_level = 0; // the root's is 1
    ByteView m_name;
    ByteView m_attributes;
    // What was last handed out, kept to be filled again without allocating.
    Text m_value;
    Text m_content;
};
} // namespace QE
