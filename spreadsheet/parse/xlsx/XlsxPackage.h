#pragma once

#include "parse/xml/XmlReader.h"

#include <vector>

namespace QE
{
// A link from one file of the package to another.
struct Relationship
{
    Text id;
    Text kind;   // the last word of its type: "worksheet", "styles"...
    Text target; // a path from the package's root
};

// The XML files inside an .xlsx file, whose bytes must outlive it, and the links between them. A file in a code page
// that its declaration names is decoded by `decode`.
class XlsxPackage
{
public:
    XlsxPackage(ByteView file, StrictDecoder decode) : m_archive(file), m_decode(decode) {}

    [[nodiscard]] bool Has(TextView path) const { return m_archive.Find(path) != nullptr; }

    // Calls read(xml) on the file's root element.
    void Read(TextView path, auto read) const
    {
        XmlReader xml(m_archive, Get(path), m_decode);
        read(xml);
        xml.Finish();
    }

    // Calls read(xml) on a file that the cells do not need, and answers whether its XML could be read. Where it could
    // not, read(xml) has been left part of the way; a file whose packing is damaged, or whose encoding is not read, is
    // still refused.
    bool ReadIfSound(TextView path, auto read) const
    {
        try
        {
            Read(path, read);
            return true;
        }
        catch (const EncodingRefusal&)
        {
            throw;
        }
        catch (const Refusal&)
        {
            CheckPacking(path);
            return false;
        }
    }

    // The empty path stands for the package itself.
    [[nodiscard]] std::vector<Relationship> RelationshipsOf(TextView path) const;

private:
    [[nodiscard]] const ZipEntry& Get(TextView path) const;
    // Unpacks the file whole, which refuses it when its size or checksum is wrong.
    void CheckPacking(TextView path) const;

    ZipArchive m_archive;
    StrictDecoder m_decode;
};
} // namespace QE
