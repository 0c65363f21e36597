// Damaged files must be read or refused: a crash, a hang or another exception fails the run.
#include "Fixtures.h"
#include "support/Pace.h"
#include "write/Writers.h"

#include <gmock/gmock.h>
#include <random>

namespace QE
{
namespace
{
// Each text has a comma, quotes and Korean letters, which a CSV must quote and encode, and a
// number of its own: row 2, column 1 holds 2001, so a lost or swapped cell shows.
Bytes Sample(FileFormat format)
{
    Draft draft;
    for (uint32_t row = 0; row < 60; ++row)
        for (uint32_t column = 0; column < 3; ++column)
            draft.SetText(row, column, u"값, \"" + FromAscii(std::to_string(row * 1000 + column)) + u"\" 입니다");
    return Write(draft, format);
}

class Mutation : public testing::Test
{
protected:
    // Overwrites one to four bytes and keeps the length. The input must not be empty, since Below
    // divides by its bound. A change may write the value already there, so the result can equal
    // the input.
    Bytes Mutated(Bytes bytes)
    {
        constexpr ByteView kTelling("\x00\x01\x7F\x80\xFE\xFF<>&\"/;", 12);
        for (size_t changes = 1 + Below(4); changes > 0; --changes)
        {
            // Headers and tables lie near the ends.
            const size_t distance = Below(1 + Below(bytes.size()));
            // The inner draw bounds the outer one, so short distances are likeliest; half of them
            // count from the end.
            char& byte = bytes[Below(2) ? distance : bytes.size() - 1 - distance];
            byte = Below(2) ? kTelling[Below(kTelling.size())] : static_cast<char>(m_random());
        }
        return bytes;
    }

    size_t Below(size_t bound) { return m_random() % bound; }

private:
    // The seed is fixed and each test gets a new fixture, so a failing sequence comes again.
    std::mt19937 m_random{949};
};

TEST_F(Mutation, ChangedBytesAreReadOrRefused)
{
    for (const FileFormat format : {FileFormat::Xls, FileFormat::Csv})
    {
        const Bytes file = Sample(format);
        int refused = 0;
        for (int round = test::Rounds(300); round > 0; --round)
            refused += Show(Mutated(file)) == kRefused;
        // Without this, a run in which no change was noticed would pass too.
        EXPECT_GT(refused, 0);
    }
}

TEST_F(Mutation, AnArchivesChecksumsKeepChangedCellsOut)
{
    const Bytes file = Sample(FileFormat::Xlsx);
    const std::string whole = Show(file);
    for (int round = test::Rounds(200); round > 0; --round)
        EXPECT_THAT(Show(Mutated(file)), testing::AnyOf(kRefused, whole));
}

// The change comes before zipping, so the checksums fit it and the XML parser meets it. Show's
// result is dropped: past the first check, only a crash, a hang or an escaping exception fails.
TEST_F(Mutation, ChangedXmlInASoundArchiveIsReadOrRefused)
{
    const PackageFiles sound = PackageOf(R"(<row r="1"><c r="A1" s="0" t="s"><v>0</v></c><!-- c --><?p i?>)"
                                         R"(<c t="inlineStr"><is><t><![CDATA[a]]>&#10;&amp;</t></is></c></row>)",
                                         "<si><r><t>_x0041_</t></r></si>");
    ASSERT_EQ(Show(Zipped(sound)), "A|a\n&");
    for (int round = test::Rounds(500); round > 0; --round)
    {
        PackageFiles files = sound;
        std::string& xml = std::next(files.begin(), static_cast<int>(Below(files.size())))->second;
        xml = Below(4) ? Mutated(xml) : xml.substr(0, Below(xml.size()));
        Show(Zipped(files));
    }
}

TEST_F(Mutation, ACutOffWorkbookNeverGivesSomeOfItsRows)
{
    // Csv is left out: cut between two rows, it is still a valid, shorter CSV.
    for (const FileFormat format : {FileFormat::Xls, FileFormat::Xlsx})
    {
        const Bytes file = Sample(format);
        const std::string whole = Show(file);
        ASSERT_NE(whole, kRefused);
        for (size_t size = 4; size < file.size(); size += 97)
            EXPECT_THAT(Show(file.substr(0, size)), testing::AnyOf(kRefused, whole)) << size;
    }
}
} // namespace
} // namespace QE
