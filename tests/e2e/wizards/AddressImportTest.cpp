/*
 * Plays a user who goes through the address book's import wizard, and compares the rows it shows
 * with the friends it stores. A script opens a file, maps its columns in the first step, chooses
 * among the checked rows in the second, and registers them in the last. The checks are compared as
 * a text with one character for each row, x for a chosen one. In the first step that text begins
 * with the heading row, which is gone from the second step on. Further tests let calls fail, cut
 * the server's reply, and disturb the wizard while a long step runs.
 */
#include "WizardTest.h"

#include "support/Pace.h"

#include <commctrl.h>

using namespace test;
using server::Column;
using server::Query;
using server::Row;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
using AddressImport = WizardTest;

// The order matters: it is that of the contact columns the first test compares with, and the
// numbers given to MapColumn count these fields from 1.
const Row kAllFields{"이름",   "그룹",     "이동전화", "회사전화", "집전화",       "팩스번호",
                     "회사명", "부서명",   "직책",     "담당업무", "우편번호",     "주소",
                     "이메일", "인물메모", "인맥그룹", "만난상황", "키맨(추천인)", "관심사"};
constexpr char kUnmapped[] = "▼선택안함";
constexpr char kSyncPage[] = "/data/sync.jsp";

// Leaves a change on the server for the next sync to fetch. Once applied, it sets the title of the
// friends in the book, so a title tells whether a sync took place. The doubled quotes put single
// ones into the stored statement.
void AddServerChange()
{
    Query("INSERT INTO sync_change (changed, sql) VALUES ('2024-05-01', 'UPDATE addr_entry SET title = ''동기''')");
}
} // namespace

TEST_F(AddressImport, RegistersEveryFieldInNestedGroups)
{
    const Row hong{"홍길동",           "/거래처//서울/", "010-1111-0001", "02) 111-0002", "031 111 0003", "02-111-0004",
                   "활빈상사",         "영업팀",         "과장",          "견적",         "123-456",      "서울 종로구",
                   "hong@example.com", "메모",           "향우회",        "전시회",       "임꺽정",       "등산"};
    Row stored = hong;
    // Overwrites fields 1 to 5, the group and the four phone numbers. Groups lose their doubled
    // and outer slashes, and numbers keep their digits alone. The postcode at index 10 loses its
    // hyphen likewise.
    std::ranges::copy(Row{"거래처/서울", "01011110001", "021110002", "0311110003", "021110004"}, stored.begin() + 1);
    stored[10] = "123456";
    const std::string sheet =
        Sheet({kAllFields, hong, {"성춘향", "거래처/남원", "010-2222-0001"}, {"이몽룡", "", "", "02-333-0001"}});

    // Three rows are chosen in the first step, where the leading dash is the heading row. After
    // Next the same rows read xxx without it.
    Host host;
    EXPECT_EQ(host.Run(host.ZUP_ExcelImport, WizardUser()
                                                 .Unhurried()
                                                 .Open(sheet)
                                                 .Do(TitleIs("주소록 가저오기"))
                                                 .Do([] { EXPECT_EQ(wizard::Headings(), kAllFields); })
                                                 .Do(RowsAre("-xxx", "wizard-read"))
                                                 .Next()
                                                 .Do(RowsAre("xxx"))
                                                 .Next()
                                                 .Finish("등록이 완료 되었습니다.\n\n   등록 완료 개수: 3",
                                                         RowsAre("xxx", "wizard-registered"))),
              1);

    const Row first = Query("SELECT * FROM contact WHERE book = '1' ORDER BY seqno").at(0);
    // The first two columns are record numbers, which the sheet does not have.
    EXPECT_EQ(Row(first.begin() + 2, first.end()), stored);
    EXPECT_THAT(Column("SELECT path FROM contact ORDER BY seqno"), ElementsAre("거래처/서울", "거래처/남원", ""));
    // Two rows share the outer group, which must be created once. The row without a group creates
    // none.
    EXPECT_THAT(Column("SELECT name FROM addr_group"), ElementsAre("거래처", "서울", "남원"));
}

TEST_F(AddressImport, ADuplicateMayBeChosenAgainButAnIncompleteRowNever)
{
    // The sample company already has the first two people of the sheet as friends.
    server::LoadSampleCompany();
    const std::string sheet = Sheet({{"이름", "이동전화", "팩스번호"},
                                     {"한지민", "010-5555-0201"},
                                     {"오태양", "010-5555-0202"},
                                     {"", "", "02-111-0004"},
                                     {"새친구", "010-1111-0001"}});
    const auto readTips = [] {
        EXPECT_EQ(wizard::ToolTip(0), "[한지민]는 등록된 친구 입니다. 신규 등록 하시려면 이름을 선택해 주세요.");
        // The row has a fax number, but that does not count as a phone number, so the tip
        // complains of both the number and the name.
        EXPECT_EQ(wizard::ToolTip(2), " 1개이상의 전화번호가 등록되야 합니다. 이름이 없습니다.");
        EXPECT_EQ(wizard::ToolTip(3), "");
    };

    Host host;
    // The wizard unchecks the two duplicates and the incomplete row by itself. Clicks, the heading
    // and the select-all button can bring back the duplicates but not row 2. The click on row 0
    // near the end unchecks it again, which leaves rows 1 and 3, the two that are registered.
    host.Run(host.ZUP_ExcelImport, WizardUser()
                                       .Open(sheet)
                                       .Next()
                                       .Answer("선택하신 친구 4중 2명이 등록된 친구와 동일한 친구입니다.")
                                       .Do(RowsAre("---x", "wizard-checked"))
                                       .Do(readTips)
                                       .Do([] { wizard::PointAtCell(2, 1); })
                                       .Add(WhenShown({.className = TOOLTIPS_CLASSA},
                                                      [](HWND) { SaveScreenshot(wizard::Window(), "wizard-tip"); }))
                                       .Do([] { wizard::ClickCell(2, 0); })
                                       .Do(RowsAre("---x"))
                                       .Do([] { wizard::ClickCell(2, 2); })
                                       .Do(RowsAre("---x"))
                                       .Do([] { wizard::ClickHeading(0); })
                                       .Do(RowsAre("xx-x"))
                                       .Press(IDC_WIZARD_SELECT_NONE)
                                       .Press(IDC_WIZARD_SELECT_ALL)
                                       .Do(RowsAre("xx-x"))
                                       .Do([] { wizard::ClickCell(0, 1); })
                                       .Do([] { wizard::ClickHeading(1); }) // no menu after step 1
                                       .Next()
                                       .Finish("개수: 2"));

    // Leaves out the entries that the sample company brought along.
    EXPECT_THAT(Column("SELECT name FROM addr_entry WHERE seqno > 6"), ElementsAre("오태양", "새친구"));
}

TEST_F(AddressImport, AsksForWhatIsMissingAndRegistersTheChangedMapping)
{
    // The first heading is not one of the known field names, so no column is mapped to the name
    // and the wizard asks for it. The mobile number and the memo are recognised.
    const std::string sheet = Sheet(
        {{"성명", "이동전화", "연락처", "메모"}, {"홍길동", "010-1", "010-2", "비밀"}, {"성춘향", "010-3", "010-4"}});

    Host host;
    // The changes give the name to column 1, move the mobile number from column 2 to column 3, and
    // take the memo off column 4, where 0 stands for no field. Rows are counted from the heading
    // here, so the click on row 1 chooses the first person.
    host.Run(host.ZUP_ExcelImport,
             WizardUser()
                 .Open(sheet)
                 .Press(IDC_WIZARD_NEXT)
                 .Answer("이름 항목을 선택해 주세요")
                 .MapColumn(1, 1)
                 .MapColumn(3, 3)
                 .MapColumn(4, 0)
                 .Do([] { EXPECT_THAT(wizard::Headings(), ElementsAre("이름", kUnmapped, "이동전화", kUnmapped)); })
                 .Press(IDC_WIZARD_SELECT_ALL)
                 .Do(RowsAre("-xx"))
                 .Press(IDC_WIZARD_SELECT_NONE)
                 .Press(IDC_WIZARD_NEXT)
                 .Answer("등록할 항목을 선택해 주십시오.")
                 .Do([] { wizard::ClickCell(1, 0); })
                 .Next()
                 .Next()
                 .Finish("개수: 1"));

    // The number comes from the third column, and the memo stays empty although the sheet has one.
    EXPECT_THAT(Query("SELECT name, mobile, memo FROM contact"), ElementsAre(Row{"홍길동", "0102", ""}));
}

TEST_F(AddressImport, ReadsOurOwnAndAPortalsAndAPhonesSampleFile)
{
    // Finds a friend by name among those of all three sources, since they are imported one after
    // another into the same book.
    const auto stored = [](const char* name) {
        return Query("SELECT path, mobile, office, home, company, address, email FROM contact WHERE name = ?", {name});
    };

    struct Source
    {
        int radio;
        const char* question; // asked before the file is picked, if any
        const char* file;
        const char* title;
        const char* rows;       // the checks of the rows after step 1, where they are looked at
        const char* screenshot; // of those rows
        const char* registered;
    };
    const Source sources[] = {
        {IDC_SOURCE_OWN, nullptr, "address-book.csv", "주소록 가저오기", nullptr, nullptr, "개수: 5"},
        {IDC_SOURCE_PORTAL, "모라주소록을 CSV 또는 XLS로", "portal-contacts.csv", "모라 주소록 가져오기", "-xxx",
         "wizard-portal", "개수: 3"},
        {IDC_SOURCE_PHONE, "휴대폰 제조사에서", "phone-contacts.csv", "휴대폰 주소록 가져오기", nullptr, nullptr,
         "개수: 3"},
    };
    Host host;
    for (const auto& [radio, question, file, title, rows, screenshot, registered] : sources)
    {
        WizardUser user;
        user.ChooseSource(radio);
        // The question comes between the choice of the source and the file dialog, so it has to be
        // answered before Open can find its dialog.
        if (question)
            user.Answer(question, IDYES);
        user.Open(BuiltFile(file)).Do(TitleIs(title));
        if (rows)
            user.Do(RowsAre(rows, screenshot));
        // The first Next leaves the mapping as the wizard proposed it, and the second starts the
        // registration.
        user.Next().Next().Finish(registered);
        EXPECT_EQ(host.Run(host.ZUP_ExcelExternalImport, user), 1) << file;
    }

    EXPECT_THAT(stored("노을빛"), ElementsAre(Row{"동호회", "01055550311", "025550311", "0315550311", "빛고을출판",
                                                  "경기 고양시 호수로 12", "noeul@example.com"}));
    EXPECT_THAT(stored("엄마"), ElementsAre(Row{"가족", "01055550321", "025550321", "", "", "", ""}));
}

// A portal's "Excel download" is often a web page or an Excel 2003 XML workbook with the name of a workbook.
TEST_F(AddressImport, APortalsPageAndXmlWorkbookStoreWhatItsCsvStores)
{
    const auto import = [](const char* file, const char* screenshot) {
        // Starts with an empty store, since the friends from the previous format would otherwise
        // be found as duplicates.
        server::Reset();
        Host host;
        EXPECT_EQ(host.Run(host.ZUP_ExcelExternalImport, WizardUser()
                                                             .ChooseSource(IDC_SOURCE_PORTAL)
                                                             .Answer("모라주소록을 CSV 또는 XLS로", IDYES)
                                                             .Open(BuiltFile(file))
                                                             .Do(RowsAre("-xxx", screenshot))
                                                             .Next()
                                                             .Next()
                                                             .Finish("개수: 3")),
                  1)
            << file;
        server::Rows contacts = Query("SELECT * FROM contact ORDER BY seqno");
        for (Row& contact : contacts)
            contact.erase(contact.begin(), contact.begin() + 2); // its numbers
        // Record numbers say nothing about what was read from the file, so they are left out of
        // the comparison.
        return contacts;
    };

    const server::Rows fromCsv = import("portal-contacts.csv", nullptr);
    ASSERT_EQ(fromCsv.size(), 3U);
    // Equal results would also come from three formats that are misread alike, so one value is
    // checked by itself. With the numbers removed, index 2 is the mobile number.
    EXPECT_EQ(fromCsv[0][2], "01055550311");
    EXPECT_EQ(import("portal-contacts-page.xls", "wizard-portal-page"), fromCsv);
    EXPECT_EQ(import("portal-contacts-2003.xls", "wizard-portal-2003"), fromCsv);
}

TEST_F(AddressImport, LeavingBeforeTheLastStepImportsNothingAndAnswersZero)
{
    const std::string sheet = Sheet({{"이름", "이동전화"}, {"홍길동", "010-1"}});
    const auto escape = [](HWND window) { PressKey(window, VK_ESCAPE); };
    // The wizard is left at five points: in the choice of a source, at the question before the
    // file dialog, in the file dialog, in the second step after the rows were checked, and in the
    // first step.
    const std::vector<Step> ways[] = {
        {WhenShown({.control = IDC_SOURCE_OK}, [](HWND dialog) { Click(FindChild(dialog, IDC_CANCEL_BUTTON)); })},
        WizardUser().ChooseSource(IDC_SOURCE_PHONE).Answer("계속하시겠습니까?", IDNO),
        WizardUser().ChooseSource(IDC_SOURCE_OWN).Add(WhenShown({.shows = "Excel Files"}, escape)),
        WizardUser().ChooseSource(IDC_SOURCE_OWN).Open(sheet).Next().Press(IDC_CANCEL_BUTTON),
        WizardUser().ChooseSource(IDC_SOURCE_OWN).Open(sheet).Press(IDCANCEL),
    };

    Host host;
    // All of them run on one host, so leaving early must also let the wizard start again.
    for (const std::vector<Step>& way : ways)
        EXPECT_EQ(host.Run(host.ZUP_ExcelExternalImport, way), 0);
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(AddressImport, EnterGoesOnInsteadOfEndingTheWizard)
{
    const std::string sheet = Sheet({{"이름", "이동전화"}, {"홍길동", "010-1"}});
    const auto enter = [] { PressKey(GetFocus(), VK_RETURN); };

    Host host;
    // Before the second Enter the script waits until the checks read x. The first step shows two
    // rows, with the heading, so this text proves that the first Enter has led on to the second
    // step.
    EXPECT_EQ(
        host.Run(host.ZUP_ExcelExternalImport, WizardUser()
                                                   .Add(WhenShown({.control = IDC_SOURCE_OK}, [&](HWND) { enter(); }))
                                                   .Open(sheet)
                                                   .Do(enter)
                                                   .Add(When([] { return wizard::Checks() == "x"; }, [] {}))
                                                   .Do(enter)
                                                   .Finish("개수: 1")),
        1);
}

TEST_F(AddressImport, SaysWhenTheFileCannotBeRead)
{
    const std::string good = Sheet({{"이름"}, {"홍길동"}});
    // Sheet has just written sheet.xls, of which this keeps the first 600 bytes. The percent signs
    // in the name must reach the message as they are, which would not happen if the path were used
    // as a format string.
    const std::string cut = m_folder.Write("%s%n.xls", m_folder.Read("sheet.xls").substr(0, 600));
    // After the message the wizard stays open without rows, so Next finds nothing to register, and
    // the user can only leave.
    const auto fails = [](const std::string& path) -> std::vector<Step> {
        return WizardUser()
            .Open(path)
            .Answer(path + " 파일읽기 오류")
            .Press(IDC_WIZARD_NEXT)
            .Answer("등록할 항목이 없습니다")
            .Press(IDC_CANCEL_BUTTON);
    };
    {
        Host host;
        EXPECT_EQ(host.Run(host.ZUP_ExcelImport, fails(cut)), 0);
        for (const char* function : {"QEOpenReadFile", "QEReadSheet", "QEReadRow", "QEReadCol"})
        {
            SCOPED_TRACE(function);
            // The good file has to fail in the same way as the cut one, whichever of these
            // functions cannot be found.
            host.ReloadWithout(function);
            EXPECT_EQ(host.Run(host.ZUP_ExcelImport, fails(good)), 0);
        }
    }
    // The block above has ended the first host by now, so the library is not still loaded on its
    // behalf when this one starts without it.
    Host host({.without = {"QuarnExcel.dll"}});
    EXPECT_EQ(host.Run(host.ZUP_ExcelImport, fails(good)), 0);
}

TEST_F(AddressImport, FailsWithoutItsLibraryAndTakesNoneFromTheSheetsFolder)
{
    // Puts a copy of the library where the file dialog may leave the current directory. If the
    // wizard loaded that copy, the row would be registered and the look at the end would fail.
    CopyFileA(BuiltFile("ZupAddr.dll").c_str(), (m_folder / "ZupAddr.dll").c_str(), TRUE);
    const std::string sheet = Sheet({{"이름", "이동전화"}, {"홍길동", "010-1"}});
    // The wizard still says that it is done and answers 1. It is the unchecked row and its tip
    // that tell the user of the failure.
    const auto look = [] {
        ExpectRows("-", "wizard-failed");
        EXPECT_EQ(wizard::ToolTip(0), "등록 실패");
    };

    Host host({.without = {"ZupAddr.dll"}});
    EXPECT_EQ(
        host.Run(host.ZUP_ExcelImport, WizardUser().Open(sheet).Next().Next().Finish("등록이 완료 되었습니다.", look)),
        1);
    EXPECT_THAT(server::LibraryCalls(), IsEmpty());
}

TEST_F(AddressImport, SyncsAfterTheLastRowButNotOnACutReply)
{
    AddServerChange();
    Query("INSERT INTO sync_info VALUES (0, 0, 0, 'AD', '2024-04-01')");
    // Joins the friends with the date of the last sync. As equal rows are merged, a single row in
    // the result proves that no friend was changed.
    const auto outcome = [] { return Query("SELECT DISTINCT title, si_date FROM addr_entry, sync_info"); };
    Host host;
    int friends = 0;
    const auto importOne = [&] {
        // The name is always the same but the number goes up with each import, so that no friend
        // is a duplicate of an earlier one.
        const std::string sheet = Sheet({{"이름", "집전화"}, {"친구", std::to_string(++friends)}});
        host.Run(host.ZUP_ExcelImport, WizardUser().ImportAll(sheet, 1));
    };

    // Cut with its length announced, which the client notices, and without, when only the open root tells. The
    // server's reply is 153 bytes long, and its last byte is a line break after the document.
    const std::string body = R"(<quarn_data result="200" date="2024-05-01"><sql cnt="1">UPDATE addr_entry SET title = )"
                             R"('half'</sql></quarn_data>)";
    // If Rounds gives 10, the stride is 15 and the announced replies lack 2, 17 and so on up to
    // 152 bytes. The count starts at 2 because a reply without its last byte still has the whole
    // document.
    const int stride = 150 / Rounds(10);
    std::vector<std::pair<std::string, std::function<void()>>> cuts;
    for (int missing = 2; missing <= 153; missing += stride)
        cuts.emplace_back("all but " + std::to_string(missing),
                          [missing] { server::Cut(kSyncPage, -missing, server::Nth(1)); });
    // Begins with a body that lacks just its final bracket and goes down towards an empty one.
    // These replies announce no length, so the end of the connection looks like a regular end of
    // the body.
    for (int length = static_cast<int>(body.size()) - 1; length >= 0; length -= stride)
    {
        const std::string bytes = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body.substr(0, length);
        // The cut is made later, in the loop below, so it needs its own copy of the bytes.
        cuts.emplace_back(std::to_string(length) + " unannounced",
                          [bytes] { server::AnswerRaw(kSyncPage, bytes, server::Nth(1)); });
    }
    for (const auto& [name, cut] : cuts)
    {
        SCOPED_TRACE(name);
        cut();
        importOne();
        // Neither the title nor the date may change, even when the statement itself had arrived
        // complete. With a newer date stored, the change would not be fetched again.
        EXPECT_THAT(outcome(), ElementsAre(Row{"", "2024-04-01"}));
    }
    // This reply is whole, and the change that was held back so far is applied together with its
    // date.
    importOne();
    EXPECT_THAT(outcome(), ElementsAre(Row{"동기", "2024-05-01"}));
    RecordProperty("faultRuns", static_cast<int>(cuts.size()));
}

// Whichever call fails, the rows left checked are the friends in the book.
TEST_F(AddressImport, ShowsWhatItRegisteredWhicheverCallFails)
{
    const Row names{"홍길동", "성춘향"};
    const std::string sheet =
        Sheet({{"이름", "그룹", "이동전화"}, {names[0], "가/나", "010-1"}, {names[1], "가", "010-2"}});
    const std::string sheetBytes = m_folder.Read("sheet.xls");
    Host host;
    AddServerChange();
    // This run meets no fault, and the library calls it makes are the ones to fail below, one in
    // each run. The sync is a page of the server, so it is added by hand.
    host.Run(host.ZUP_ExcelImport, WizardUser().ImportAll(sheet, 2));
    Row calls = server::LibraryCalls();
    calls.push_back(kSyncPage);

    std::map<std::string, int> uses;
    for (const std::string& call : calls)
    {
        // Counts how often the name has come up, so the second entry of a call fails its second
        // use.
        SCOPED_TRACE(call + " " + std::to_string(++uses[call]));
        server::Reset();
        AddServerChange();
        server::Fail(call, server::Nth(uses[call]));

        std::string checks;
        // If the second MAV_Init fails, no friend can be stored, and the closing message is looked
        // for without a count. A failed MAV_NewData costs one friend of the two. The other faults
        // cost none.
        const bool bookIsShut = call == "MAV_Init" && uses[call] == 2;
        const char* message = bookIsShut ? "등록이 완료 되었습니다." : call == "MAV_NewData" ? "개수: 1" : "개수: 2";
        // The checks have to be read while the last page is still open, so they are taken in the
        // callback of Finish.
        host.Run(host.ZUP_ExcelImport,
                 WizardUser().Open(sheet).Next().Next().Finish(message, [&] { checks = wizard::Checks(); }));

        Row shown;
        for (size_t row = 0; row < checks.size(); ++row)
        {
            // The rows are in the order of the names, so the row number finds the friend that a
            // check stands for.
            if (checks[row] == 'x')
                shown.push_back(names.at(row));
        }
        EXPECT_EQ(shown, Names());
        // Whatever fails, the user's file must stay as it was.
        EXPECT_EQ(m_folder.Read("sheet.xls"), sheetBytes);
    }
    RecordProperty("faultRuns", static_cast<int>(calls.size()));
}

// Prepares a sheet that is long enough for a script to act while the wizard is checking or
// registering it. Names and numbers all differ, so no row is turned away as a duplicate and the
// full count can be expected.
class RunningAddressImport : public WizardTest
{
protected:
    static constexpr int kRows = 400;

    RunningAddressImport()
    {
        SheetRows rows{{"이름", "이동전화"}};
        for (int row = 1; row <= kRows; ++row)
            rows.push_back({"친구 " + std::to_string(row), std::to_string(row)});
        m_sheet = Sheet(rows);
    }

    static void ExpectEachRowOnce()
    {
        const std::string count = std::to_string(kRows);
        // The first count shows rows that were lost or stored twice. The second is needed for the
        // case where one was lost and another doubled, which leaves the first unchanged.
        EXPECT_THAT(Query("SELECT count(*), count(DISTINCT name) FROM addr_entry"), ElementsAre(Row{count, count}));
    }

    std::string m_sheet;
    Host m_host;
};

TEST_F(RunningAddressImport, TakesNoInput)
{
    const auto pester = [] {
        const HWND window = wizard::Window();
        SaveScreenshot(window, "wizard-running");
        // Next is there twice, as from an impatient user. Neither press may start the step again
        // or lead past the following page.
        for (const int button : {IDC_WIZARD_NEXT, IDC_WIZARD_NEXT, IDC_CANCEL_BUTTON, IDCANCEL, IDC_WIZARD_SELECT_ALL})
            Click(wizard::Control(button));
        for (const UINT key : {VK_ESCAPE, VK_RETURN})
            PressKey(window, key);
        for (const WPARAM command : {IDOK, IDC_WIZARD_FINISH, IDC_WIZARD_SELECT_NONE})
            PostMessage(window, WM_COMMAND, command, 0);
        // The high word of the parameter says that Alt is held down, which makes this Alt+F4.
        PostMessage(window, WM_SYSKEYDOWN, VK_F4, MAKELPARAM(1, KF_ALTDOWN));
        PostMessage(window, WM_CLOSE, 0, 0);
        wizard::ClickCell(3, 0);
        wizard::ClickCell(4, 1);
        // Now, while the step surely runs: left in the queue, they could outlast it on a slow machine.
        PumpPending();
    };
    // The input arrives once in the check and once in the registration. A click that got through
    // would change a check, and with it the count of 400 in the last message.
    EXPECT_EQ(m_host.Run(m_host.ZUP_ExcelImport,
                         WizardUser().Open(m_sheet).Next().DuringStep(pester).Next().DuringStep(pester).Finish(
                             "개수: " + std::to_string(kRows))),
              1);
    ExpectEachRowOnce();
}

// The second export would free the address-book library under the first.
TEST_F(RunningAddressImport, TurnsAwayAnExportThatTheHostCallsMeanwhile)
{
    // The call is made from within the running import, so it has to answer 0 at once and not wait
    // for its turn. The import then finishes with all of its rows.
    const auto callAgain = [this] { EXPECT_EQ(m_host.ZUP_ExcelExport(), 0); };
    EXPECT_EQ(m_host.Run(m_host.ZUP_ExcelImport, WizardUser().Open(m_sheet).Next().Next().DuringStep(callAgain).Finish(
                                                     "개수: " + std::to_string(kRows))),
              1);
    ExpectEachRowOnce();
}

TEST_F(RunningAddressImport, EndsItsStepAndPassesAQuitOn)
{
    // The script has no Finish, since the wizard does not wait for the user once a quit has come.
    // The rows are still registered to the last one.
    m_host.Run(m_host.ZUP_ExcelImport, WizardUser().Open(m_sheet).Next().Next().DuringStep([] { PostQuitMessage(7); }));

    MSG quit{};
    EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    // The exit code has to survive too, because the host's own message loop ends with it.
    EXPECT_EQ(quit.wParam, 7U);
    ExpectEachRowOnce();
}

TEST_F(RunningAddressImport, StopsWhenTheHostDestroysItsWindow)
{
    const auto destroy = [] { DestroyWindow(wizard::Window()); };
    // Unlike a quit, the loss of the window ends the registration at once and makes the answer 0.
    EXPECT_EQ(m_host.Run(m_host.ZUP_ExcelImport, WizardUser().Open(m_sheet).Next().Next().DuringStep(destroy)), 0);
    // Friends that were stored before the window went may stay, so the test asks for fewer than
    // 400 and not for none.
    EXPECT_LT(std::ssize(Names()), kRows);
}
