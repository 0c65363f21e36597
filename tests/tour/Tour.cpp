// Plays a user who imports the sample sheet into the sample company and then exports the company's members. It tells
// what happened in UTF-8, and leaves the exported file and a screenshot of each step in the current folder.

#include "support/ExportDriver.h"
#include "support/MemberImportDriver.h"
#include "support/PeerSheets.h"
#include "support/Screenshot.h"
#include "support/Sheets.h"
#include "support/StandIn.h"
#include "util/Encoding.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

using namespace test;

namespace
{
constexpr char kExportedFile[] = "members-exported.xls";
// Taken at the start, since a file dialog moves the current folder while it is open.
const std::filesystem::path kOutputFolder = std::filesystem::current_path();

void Say(const std::string& line)
{
    // The program's strings are in the ANSI code page, so they go through UTF-16 to become UTF-8.
    // Flushing each line keeps the output complete up to the point where a later step hangs or
    // crashes.
    std::puts(EFromWide(EToWide(line), CP_UTF8).c_str());
    std::fflush(stdout);
}

// A Korean letter has two bytes, and a terminal gives it two columns.
void SayTable(const server::Rows& rows)
{
    // The first pass finds the widest cell of each column in bytes, the second pads the others to
    // it. The rows must all have the same number of cells, because the widths are resized to each
    // row in turn.
    std::vector<size_t> widths;
    for (const server::Row& row : rows)
    {
        widths.resize(row.size());
        for (size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    for (const server::Row& row : rows)
    {
        std::string line;
        for (size_t column = 0; column < row.size(); ++column)
            line += "  " + row[column] + std::string(widths[column] - row[column].size(), ' ');
        // Cuts the padding after the last cell. For a line of blanks only, the search gives npos,
        // and adding 1 wraps to 0, which leaves an empty line.
        Say(line.substr(0, line.find_last_not_of(' ') + 1));
    }
}

void Shoot(HWND window, const wchar_t* file)
{
    EXPECT_TRUE(SaveScreenshotAs(window, (kOutputFolder / file).c_str())) << "a screenshot could not be saved";
}

// What the check has to say about a row: the tool tips of its cells.
std::string Remarks(int row)
{
    std::string remarks;
    // Column 0 is left out: its tip is the outcome of the registration, which ImportSample reads
    // separately.
    for (int column = 1; column < std::ssize(members::ColumnTitles()); ++column)
    {
        if (const std::string tip = members::CellTip(row, column); !tip.empty())
            remarks += (remarks.empty() ? "" : "; ") + tip;
    }
    // A line break inside a tip would tear the row of the table apart.
    std::erase(remarks, '\n');
    return remarks;
}

void ImportSample(Host& host)
{
    // Read before the import, so that every member with a higher number afterwards is a new one.
    const std::string lastMember = server::Column("SELECT max(seqno) FROM member").at(0);
    Say("Importing members.csv, which has good rows and one of each fault:");
    // The heading takes index 0. The dialog's rows are read from 1 on, so row n of the dialog is
    // outcomes[n].
    server::Rows outcomes{{"ID", "name", "outcome", "remark of the check"}};
    const auto checked = [&] {
        Shoot(members::Dialog(), L"2-checked.png");
        for (int row = 1; row < members::RowCount(); ++row)
            outcomes.push_back({members::CellText(row, 1), members::CellText(row, 2), "", Remarks(row)});
    };
    // Needs the rows that `checked` has put in, and fills their empty third cell; at() throws if a
    // row is missing.
    const auto registered = [&] {
        Shoot(members::Dialog(), L"3-registered.png");
        for (int row = 1; row < members::RowCount(); ++row)
            outcomes.at(row).at(2) = members::CellTip(row, 0);
        SayTable(outcomes);
    };
    const int64_t count = members::ImportSheet(
        host, members::SampleSheet(),
        {.listed = [] { Shoot(members::Dialog(), L"1-listed.png"); }, .checked = checked, .registered = registered});

    // The left joins keep a member who has no department or line, and coalesce shows a dash in
    // place of the null.
    const server::Rows added =
        server::Query("SELECT id, name, coalesce(path, '-'), coalesce(printed, '-') FROM member "
                      "LEFT JOIN department_path ON department_path.seqno = department "
                      "LEFT JOIN member_line ON member_line.member = member.seqno LEFT JOIN line USING (telnum) "
                      "WHERE member.seqno > ? ORDER BY member.seqno",
                      {lastMember});
    Say("\nZUP_ExcelImportMember answered " + std::to_string(count) +
        ". The server's new members, with their departments and lines:");
    SayTable(added);
    // Without this, an import that added nothing would pass, since 0 equals the size of an empty
    // result.
    EXPECT_GT(count, 0);
    EXPECT_EQ(count, std::ssize(added));
}

// Another program must read the file as the server lists the members.
void CheckWithXlrd(const std::string& path)
{
    server::Rows expected = server::Query(exports::kExportedMembers);
    // With the header in front, one comparison covers the whole sheet, the order of its rows
    // included.
    expected.insert(expected.begin(), exports::kMemberHeader);
    try
    {
        // ReadWithPeer may throw; the handler turns that into a recorded failure, and the tour
        // still ends with its summary.
        const SheetRows cells = ReadWithPeer(path).cells;
        EXPECT_EQ(cells, expected);
        Say(cells == expected ? "xlrd reads the header and the " + std::to_string(cells.size() - 1) +
                                    " members in it as the server lists them, and its directory holds no stray byte."
                              : "xlrd reads other cells in it than the server lists.");
    }
    catch (const std::exception& error)
    {
        ADD_FAILURE() << error.what();
        Say("xlrd cannot read it.");
    }
}

void ExportCompany(Host& host)
{
    const std::string path = EFromWide((kOutputFolder / kExportedFile).native());
    // Removes what an earlier run left, so the file read below can only come from this export.
    DeleteFileA(path.c_str());

    // The steps come in pairs for each window: the first takes the screenshot while it is open,
    // the second answers it.
    const int64_t result = host.Run(
        host.ZUP_ExcelExportMember,
        {WhenShown(exports::kSaveDialog, [](HWND shown) { Shoot(shown, L"4-saving.png"); }), exports::SaveAs(path),
         WhenShown(exports::kQuestion, [](HWND shown) { Shoot(shown, L"5-exported.png"); }), exports::DeclineToOpen()});
    // Leaves the function on failure, as there may be no file to read then.
    ASSERT_EQ(result, 1);

    // The header row is not a member: 13 rows mean 12 members. The number stays text, to be
    // compared with the text that the query gives.
    const std::string written = std::to_string(ReadSheet(path).size() - 1);
    Say("\nZUP_ExcelExportMember wrote the company's " + written + " members to " + kExportedFile + ".");
    EXPECT_EQ(written, server::Column("SELECT count(*) FROM member").at(0));
    CheckWithXlrd(path);
}
} // namespace

int main()
{
    // In text mode the C runtime would write each line feed as a carriage return and a line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    Host host;
    // Comes before the export, so that the exported file holds the new members as well.
    ImportSample(host);
    ExportCompany(host);
    // No test is running here, so googletest files failed expectations under its ad hoc result,
    // which decides the exit code.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
