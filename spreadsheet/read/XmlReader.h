#pragma once

#include "core/Text.h"
#include "parse/ZipArchive.h"
#include "system/Owners.h"

#include <xmllite.h>

namespace QE
{
// Walks the elements of an XML file in an archive, once and forward only. Names are local: prefixes do not matter.
// A name or a value that is handed out as a view is good until the next call.
class XmlReader
{
public:
    // Starts on the root element.
    XmlReader(const ZipArchive& archive, const ZipEntry& entry);
    ~XmlReader();

    // Calls visit(name) on each child of the current element. What the visitor leaves unread is skipped.
    void ForEachChild(auto visit)
    {
        for (const size_t level = m_level; NextChild(level);)
            visit(LocalName());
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
        for (HRESULT moved = m_reader->MoveToFirstAttribute(); moved == S_OK; moved = m_reader->MoveToNextAttribute())
            visit(LocalName(), Value());
    }

    // Empty when the element has none of that name.
    Text Attribute(TextView name);

    // Reads the current element's text.
    Text Content();

    // Reads what is left, for only then is the file's checksum known to be right.
    void Finish();

private:
    class Source;

    XmlNodeType ReadNode();
    bool NextChild(size_t parentLevel);
    TextView LocalName();
    TextView Value();

    UniqueModule m_library;
    std::unique_ptr<Source> m_source;
    ComPtr<IXmlReader> m_reader;
    size_t m_level = 0; // of the element last reached; the root's is 1
    size_t m_open = 0;  // elements whose end tag is still to come
};
} // namespace QE
