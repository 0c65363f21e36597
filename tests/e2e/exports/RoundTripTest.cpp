// What we export, we import.

#include "Fixture.h"

#include "UniqueHandle.h"
#include "support/MemberImportDriver.h"
#include "support/WizardDriver.h"

namespace test::exports
{
namespace
{
using RoundTrip = ExportTest;

constexpr char kTwoLines[] = "첫 줄\r\n둘째 줄";

TEST_F(RoundTrip, MembersComeBackInTheirDepartments)
{
    // Compares the path of the department and not its number, and orders by id, so the result does
    // not depend on numbers given out during the import. The LEFT JOIN keeps members without a
    // department.
    const std::string company =
        "SELECT id, name, path, position, mobile, office, fax, home, email, zipcode, address "
        "FROM member LEFT JOIN department_path ON department_path.seqno = department ORDER BY id";
    server::Query("UPDATE member SET home = '025550199', position = ?, address = ? WHERE seqno = 2",
                  {kAwkwardText, kLongText});
    const server::Rows before = server::Query(company);
    Host host;
    ASSERT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path), DeclineToOpen()}));

    // Empties the store, so that whatever is found afterwards can only have come from the file.
    server::Reset();
    EXPECT_EQ(members::ImportSheet(host, m_path), std::ssize(before));
    EXPECT_EQ(server::Query(company), before);
}

TEST_F(RoundTrip, AnotherLibraryOfTheSpreadsheetLibrarysNameIsLeftToTheHost)
{
    // A copy of ZupData.dll under the spreadsheet library's file name, in a folder of its own.
    const std::string namesake = m_folder / "QuarnExcel.dll";
    ASSERT_TRUE(CopyFileA(BuiltFile("ZupData.dll").c_str(), namesake.c_str(), TRUE));
    // Windows answers a load by bare file name with a module of that name that is already loaded,
    // so the export and the import must not settle for this one. Declared before the host, it
    // stays loaded until the host is gone.
    const UniqueLibrary loadedFirst(LoadLibraryA(namesake.c_str()));
    ASSERT_TRUE(loadedFirst);

    Host host;
    ASSERT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path), DeclineToOpen()}));
    server::Reset();
    EXPECT_EQ(members::ImportSheet(host, m_path), 8);
}

TEST_F(RoundTrip, TheAddressBookComesBack)
{
    const std::string book = "SELECT name, path, mobile, office, home, fax, company, team, title, business, zipcode, "
                             "address, email, memo, network_group, how_met, key_man, interests FROM contact "
                             "WHERE book = '1' ORDER BY seqno";
    server::Query("UPDATE addr_entry SET business = ?, zipcode = '01234', address = ?, email = 'e', memo = ?, "
                  "network_group = 'n', how_met = 'h', key_man = 'k', interests = '=1+1', home = 3, fax = 4 "
                  "WHERE seqno = 1",
                  {kAwkwardText, kLongText, kTwoLines});
    const server::Rows before = server::Query(book);
    Host host;
    // The sample is not loaded again, so from the second format on, the book exported is the one
    // that the pass before has imported. A loss in one format would carry over into the next.
    for (const char* name : {"book.xls", "book.xlsx", "book.csv"})
    {
        SCOPED_TRACE(name);
        ASSERT_EQ(1, host.Run(host.ZUP_ExcelExport, {Start(), SaveAs(m_folder / name), DeclineToOpen()}));
        server::Reset();
        EXPECT_EQ(1, host.Run(host.ZUP_ExcelImport, WizardUser().ImportAll(m_folder / name, 4)));
        EXPECT_EQ(server::Query(book), before);
    }
}

TEST_F(RoundTrip, MemosAndToDosComeBack)
{
    // The seqno is left out, since imported records may be numbered anew.
    const std::string memos = "SELECT flag, caller, receiver, name, call_memo, state, content, date FROM memo ";
    const struct
    {
        const char* kind;
        char flag;
        std::string records;
    } kCases[] = {
        {"memo_list", '1', memos + "WHERE flag = '1'"},
        {"memo_list", '2', memos + "WHERE flag = '2'"},
        {"todo_list", '1', "SELECT option, x, y, w, h, memo, call_memo, call_memo_kind, phone, name FROM todo"},
    };
    Host host;
    for (const auto& row : kCases)
    {
        SCOPED_TRACE(row.records);
        server::Reset();
        server::LoadSampleCompany();
        server::Query("UPDATE memo SET call_memo = ?, content = ? WHERE seqno > 2", {kAwkwardText, kTwoLines});
        // Values at the edges: a negative position, and 5000000000, which does not fit in 32 bits.
        server::Query("UPDATE todo SET option = 3, x = -1920, call_memo = 5000000000 WHERE seqno = 1");
        const server::Rows before = server::Query(row.records);
        // The three cases share m_path, and the steps below do not answer a question about
        // replacing a file.
        DeleteFileA(m_path.c_str());
        ASSERT_EQ(1, host.Run([&] { return host.ZUP_ExcelExportData(row.kind, row.flag); },
                              {Start(), SaveAs(m_path), DeclineToOpen()}));

        server::Reset();
        // The kind and flag must be those of the export, or the records would come back as another
        // sort.
        EXPECT_EQ(1, host.Run([&] { return host.ZUP_ExcelImportData(row.kind, row.flag); },
                              WizardUser().ImportAll(m_path, static_cast<int>(before.size()))));
        EXPECT_EQ(server::Query(row.records), before);
    }
}
} // namespace
} // namespace test::exports
