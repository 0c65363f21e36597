#pragma once

#include "parse/XmlInput.h"

#include <vector>

namespace QE
{
// Walks the elements of an XML file in an archive, once and forward only. Names are local: prefixes do not matter.
// A name or a value that is handed out as a view is good until the next call.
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
            if (m_name == u"AlternateContent" || m_name == u"Fallback")
                ForEachChild(visit);
            else
                visit(m_name);
        }
    }

    void ForEachChild(TextView name, auto visit)
    {
        ForEachChild([&](TextView child) {
            if (child == name)
                visit();
        });
    }

    // Calls visit(name, value) on each attribute. Attributes are read before an element's content.
    void ForEachAttribute(auto visit)
    {
        TextView name;
        Text value;
        for (TextView rest = m_attributes; TakeAttribute(rest, name, value);)
            visit(name, TextView(value));
    }

    // Empty when the element has none of that name.
    Text Attribute(TextView name);

    // Reads the current element's text.
    Text Content();

    void Finish() { m_input.Drain(); }

private:
    static bool TakeAttribute(TextView& rest, TextView& name, Text& value);

    bool NextChild(size_t parentLevel);
    bool ReadMarkup(Text* content);
    void ReadStartTag();

    XmlInput m_input;
    std::vector<Text> m_open; // the elements whose end tag is still to come
    // Of the element last reached:
    size_t m_level = 0; // the root's is 1
    TextView m_name;
    TextView m_attributes;
};
} // namespace QE
