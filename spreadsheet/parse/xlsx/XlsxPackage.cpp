/*
 * Looks up files in the package's archive and follows the links between them. RelationshipsOf
 * turns a file's path into that of its link list, reads the list through Read, and resolves each
 * target against the folder of the file that holds the link. Get stands between a path and its
 * entry, refusing a missing or oversized file by its declared size before anything is unpacked.
 */
#include "parse/xlsx/XlsxPackage.h"

namespace QE
{
namespace
{
// Room for the XML of the largest sheet that is accepted.
constexpr uint64_t kMaxUnpackedSize = uint64_t{512} * 1024 * 1024;
// Relationships are kept in memory whole.
constexpr uint64_t kMaxRelationshipsSize = uint64_t{4} * 1024 * 1024;
constexpr size_t kMaxRelationships = 10'000; // each sheet searches them
constexpr size_t kMaxPathSize = 260;

// With its closing slash; empty at the root.
TextView FolderOf(TextView path)
{
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the folder is empty.
    return path.substr(0, path.rfind(u'/') + 1);
}

Text Resolve(TextView folder, TextView target)
{
    if (target.starts_with(u'/'))
        return Text(target.substr(1));
    while (target.starts_with(u"./") || target.starts_with(u"../"))
    {
        // From "xl/worksheets/", "../media/a.xml" gives "xl/media/a.xml". At the root the size
        // wraps to npos and the folder stays empty.
        if (target.starts_with(u"../"))
            folder = FolderOf(folder.substr(0, folder.size() - 1));
        target.remove_prefix(target.find(u'/') + 1);
    }
    return Text(folder).append(target);
}
} // namespace

std::vector<Relationship> XlsxPackage::RelationshipsOf(TextView path) const
{
    const TextView folder = FolderOf(path);
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty path gives
    // "_rels/.rels".
    const Text listPath = Text(folder) + u"_rels/" + Text(path.substr(folder.size())) + u".rels";
    if (!Has(listPath))
        return {};
    Require(path.size() <= kMaxPathSize && Get(listPath).size <= kMaxRelationshipsSize, "too many relationships");

    std::vector<Relationship> relationships;
    Read(listPath, [&](XmlReader& xml) {
        xml.ForEachChild("Relationship", [&] {
            Require(relationships.size() < kMaxRelationships, "too many relationships");
            const Text type = xml.Attribute("Type");
            relationships.push_back(
                {xml.Attribute("Id"), type.substr(FolderOf(type).size()), Resolve(folder, xml.Attribute("Target"))});
        });
    });
    return relationships;
}

void XlsxPackage::CheckPacking(TextView path) const
{
    constexpr size_t kPieceSize = 16 * 1024;

    ZipStream stream(m_archive, Get(path));
    std::vector<char> piece(kPieceSize);
    // The checksum is compared with the last piece, so stopping sooner would let damage pass.
    while (stream.Read(piece) > 0)
    {
    }
}

const ZipEntry& XlsxPackage::Get(TextView path) const
{
    const ZipEntry* entry = m_archive.Find(path);
    Require(entry != nullptr, "a file of the package is missing");
    Require(entry->size <= kMaxUnpackedSize, "a file of the package is too large");
    return *entry;
}
} // namespace QE
