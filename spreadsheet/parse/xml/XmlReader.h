#pragma once

#include "parse/xml/XmlInput.h"

#include <vector>

namespace QE
{
// Walks the elements of an XML file in an archive or in memory, once and forward only. Names are local: prefixes do not
// matter. Names and attribute values are handed out in UTF-8 and texts in UTF-16, as views that are good until the next
// call.
//
// The system's XmlLite would do on Windows, but Wine's garbles a Korean character that straddles two reads, turns
// "&#10;" into a blank and crashes on a file that ends inside a comment.
class XmlReader
{
public:
    // Starts on the root element. A file in a code page is decoded by `decode`.
    XmlReader(const ZipArchive& archive, const ZipEntry& entry, StrictDecoder decode);
    // Of UTF-8 that has been checked, which must outlive the reader.
    explicit XmlReader(ByteView document);

    // Calls visit(name) on each child of the current element. What the visitor leaves unread is skipped.
    // A program may offer a child twice, in its own dialect and as a fallback; the fallback then counts as the child.
    void ForEachChild(const auto& visit)
    {
        ReadChildren(visit, [](ByteView) { return size_t{0}; });
    }

    // As ForEachChild, but first offers the unpacked bytes that follow to readPlain(bytes), which may read whole
    // children straight from them, and answers how many bytes it read. The children that it leaves are visited.
    void ReadChildren(const auto& visit, const auto& readPlain)
    {
        for (const size_t level = m_level;;)
        {
            m_input.Take(readPlain(m_input.Rest()));
            if (!NextChild(level))
                return;
            if (m_name == "AlternateContent" || m_name == "Fallback")
                ReadChildren(visit, readPlain);
            else
                visit(m_name);
        }
    }

    void ForEachChild(ByteView name, auto visit)
    {
        ForEachChild([&](ByteView child) {
            if (child.size() == name.size() && ContinuesWith(child, 0, name))
                visit();
        });
    }

    // Calls visit(name, value) on each attribute. Attributes are read before an element's content.
    void ForEachAttribute(auto visit)
    {
        for (const RawAttribute& attribute : m_attributes)
            visit(m_tag.substr(attribute.name, attribute.nameSize), Value(attribute));
        Require(!m_malformed, "an attribute is not quoted");
    }

    // Empty when the element has none of that name.
    Text Attribute(ByteView name);

    // Reads the current element's text.
    TextView Content();

    // Work between the pieces of a large file, for whichever thread is ahead; see WorkBetweenPieces.
    void BetweenPieces(std::function<void()> work) { m_input.BetweenPieces(std::move(work)); }

    void Finish() { m_input.Drain(); }

private:
    // Where its local name and its value stand in the tag. A tag may go on past a '>' that stands in a value, and is
    // then unpacked further, which may move it.
    struct RawAttribute
    {
        size_t name;
        size_t nameSize;
        size_t value;
        size_t valueSize;
        bool plain; // holds no reference and no line end
    };

    ByteView Value(const RawAttribute& attribute);
    void ReadToRoot();
    bool NextChild(size_t parentLevel);
    bool ReadMarkup(Text* content);
    void ReadEndTag();
    void ReadStartTag();
    size_t SkipMalformedAttributes(size_t at);

    XmlInput m_input;
    // The qualified names of the elements whose end tag is still to come, one after another, and their sizes.
    Bytes m_openNames;
    std::vector<size_t> m_openSizes;
    // Of the element last reached:
    size_t m_level = 0; // the root's is 1
    ByteView m_tag;     // what follows '<', through the '>' that ends the tag
    ByteView m_name;
    std::vector<RawAttribute> m_attributes;
    bool m_malformed = false; // what follows these attributes cannot be read as attributes
    // What was last handed out, kept to be filled again without allocating.
    Bytes m_value;
    Text m_content;
};
} // namespace QE
