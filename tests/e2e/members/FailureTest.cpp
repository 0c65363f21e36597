/*
 * Drives the member import through cancelled, damaged and refused input, through failing library
 * calls and server requests, and through events that strike while a step runs. A test sets its
 * faults on the test server or reloads the host without a function, then hands Run the steps that
 * play the user in order. Afterwards it compares the answer with the list on screen and with the
 * store. The fixture has loaded the sample company by then, so a test that needs another state
 * resets the server itself.
 */
#include "MemberImport.h"

#include "support/Screenshot.h"

using namespace test;
using namespace test::members;
using server::Rows;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
// Ends a run in which nothing can be registered: Next has to be disabled by then, and closing by
// the caption makes the run answer 0.
void GiveUp()
{
    EXPECT_FALSE(IsWindowEnabled(ButtonOf(Button::Next)));
    Press(Button::CaptionClose);
}

void ExpectEmptyList()
{
    EXPECT_NE(FindChild(Toast(), {.text = "등록가능한 정보가 없습니다."}), nullptr);
    // Not even the heading row may be left, so this differs from a sheet that has a heading and no
    // members, which counts one row.
    EXPECT_EQ(RowCount(), 0);
    EXPECT_THAT(ColumnTitles(), IsEmpty());
}

// The default argument is evaluated where WhileRunning is called, so the step carries the line of
// the test that made it and not a line in here.
Step WhileRunning(Action action, int line = __builtin_LINE())
{
    return When([] { return IsWindowVisible(Progress()); }, std::move(action), line);
}

// Each row has a new department, so both steps spend many timer ticks on requests.
SheetRows SlowRows(int count)
{
    SheetRows rows;
    for (int row = 0; row < count; ++row)
        rows.push_back({std::to_string(row) + "@bc", "", "Team " + std::to_string(row)});
    return rows;
}

class MemberImportWithoutSpreadsheets : public MemberImport
{
protected:
    MemberImportWithoutSpreadsheets() : MemberImport({.without = {"QuarnExcel.dll"}}) {}
};
} // namespace

TEST_F(MemberImportWithoutSpreadsheets, EndsInTheToast)
{
    const auto look = [] {
        SaveScreenshot(Dialog(), "members-toast");
        ExpectEmptyList();
    };
    EXPECT_EQ(Run({WhenToastShows(look), WhenListed(GiveUp)}), 0);
    // With no sheet to check, the import has no use for the list of lines and must not ask for it.
    EXPECT_THAT(server::LibraryCalls(), testing::Not(testing::Contains("FennSvcSvcFullList")));
}

TEST_F(MemberImport, ACancelledADamagedAndAnEmptyFileEachEndInTheToast)
{
    const auto reopen = [] { Press(Button::OpenFile); };
    const auto confirm = [](HWND box) { PostMessage(box, WM_CLOSE, 0, 0); };
    // Each failure leads back to the empty list, where the same dialog can open the next file, so
    // one run covers all three. The sample sheet is opened first to give the cancelled dialog some
    // rows to clear. The damaged file begins like the zip archive that an xlsx file is, and then
    // breaks off.
    Run({ChooseSheet(SampleSheet()), WhenListed(reopen), CancelFileDialog(), WhenToastShows(ExpectEmptyList),
         WhenListed(reopen), ChooseSheet(folder.Write("damaged.xlsx", "PK\3\4 and no more")),
         WhenShown({.shows = "파일읽기 오류"}, confirm), WhenToastShows(ExpectEmptyList), WhenListed(reopen),
         ChooseSheet(WriteSheet(folder / "empty.xlsx", {})), WhenToastShows(ExpectEmptyList), WhenListed(GiveUp)});
}

TEST_F(MemberImport, AMissingSpreadsheetFunctionEndsInTheToastUnlessItOnlyCloses)
{
    const std::string sheet = Sheet({{"a@bc"}});
    host.ReloadWithout("QEOpenRead");
    // Without this function the toast comes before any file is asked for, hence no ChooseSheet
    // among the steps. The functions in the loop below are needed later, after the file has been
    // chosen.
    EXPECT_EQ(Run({WhenToastShows(ExpectEmptyList), WhenListed(GiveUp)}), 0);
    for (const char* function : {"QEReadSheet", "QEReadRow", "QEReadCol"})
    {
        SCOPED_TRACE(function);
        host.ReloadWithout(function);
        EXPECT_EQ(Run({ChooseSheet(sheet), WhenToastShows(ExpectEmptyList), WhenListed(GiveUp)}), 0);
    }
    host.ReloadWithout("QEGetCell");
    // Cells are missed later still: the sheet is listed and Next works, but the check passes no
    // row, so the toast shows then and the run ends from the checked list.
    EXPECT_EQ(Run({ChooseSheet(sheet), WhenListed(Next), WhenToastShows(), WhenChecked(GiveUp)}), 0);
    host.ReloadWithout("QEClose");
    // A sheet that cannot be closed has been read all the same, so its one member is registered.
    EXPECT_EQ(ImportSheet(host, sheet), 1);
}

TEST_F(MemberImport, WhenNoRowPassesTheToastSaysSo)
{
    // Sheet adds a heading, so the first case is a heading without members. The second has an id
    // that is malformed and one that differs from a sample member's only in its capitals.
    for (const SheetRows& rows : {SheetRows{}, SheetRows{{"bad"}, {"SUA.KANG@hanbit.example"}}})
        EXPECT_EQ(Run({ChooseSheet(Sheet(rows)), WhenListed(Next), WhenToastShows(), WhenChecked(GiveUp)}), 0);
}

TEST_F(MemberImport, WithoutAServerAddressTheUserStartsAndNoDepartmentIsCreated)
{
    server::SetMemberApi("");
    // With no address the file dialog does not open by itself. The dialog starts with an empty
    // list, and the user has to press the button.
    const auto start = [] {
        EXPECT_EQ(RowCount(), 0);
        Press(Button::OpenFile);
    };
    // Two rows go in and one is registered: the first names a department that the company has,
    // while the second needs a new one, which takes a server request. The last line of the test
    // shows that no request was even tried.
    EXPECT_EQ(Run({WhenListed(start), ChooseSheet(Sheet({{"a@bc", "", "영업부"}, {"b@bc", "", "Lab"}})),
                   WhenListed(Next), WhenChecked(Next), WhenRegistered(Close)}),
              1);
    EXPECT_EQ(NewMembers("id, path"), (Rows{{"a@bc", "영업부"}}));
    EXPECT_THAT(server::Requests(), IsEmpty());
}

TEST_F(MemberImport, InAnEmptyCompanyEveryDepartmentAndLineIsUnknown)
{
    // Takes away the sample company that the fixture loaded. The department and the line then draw
    // warnings, which do not block the row, so the import still answers 1.
    server::Reset();
    const auto checked = [] {
        EXPECT_EQ(TipsOf(1), (Tips{{kDepartment, "미등록 부서입니다.\n 사내주소록/영업부"},
                                   {kOffice, "미등록 서비스회선 입니다."}}));
    };
    EXPECT_EQ(ImportSheet(host, Sheet({{"a@bc", "", "영업부", "", "", "07055550111"}}), {.checked = checked}), 1);
}

TEST_F(MemberImport, AnIdThatCannotBeCheckedCountsAsNewAndFailsWhenInserted)
{
    // Each of the three rows meets another failure: a refused request, a reply with the wrong root
    // element, and a connection closed without a reply. The last must go on from the third
    // request, or the repeated one would get a proper answer.
    server::Fail("check_id", server::Nth(1));
    server::Answer("check_id", 200, "<other><exist_flag>1</exist_flag></other>", server::Nth(2));
    server::AnswerRaw("check_id", "", {.first = 3}); // WinINet tries again after a hang-up
    const std::string sheet =
        Sheet({{"sua.kang@hanbit.example", "가"}, {"jiho.park@hanbit.example"}, {"jiyu.yoon@hanbit.example"}});

    const auto checked = [] {
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(IconOf(row), Icon::Passed) << row;
    };
    // The ids belong to sample members, so the insertion is refused although the check let them
    // pass. The error then marks the id as well as the status.
    const auto registered = [] {
        EXPECT_EQ(IconOf(1), Icon::Error);
        EXPECT_EQ(BackgroundOf(1), kSalmon);
        EXPECT_EQ(TipsOf(1), (Tips{{kStatus, "등록 오류"}, {kId, "계정등록 오류"}}));
    };
    EXPECT_EQ(ImportSheet(host, sheet, {.checked = checked, .registered = registered}), 0);
}

TEST_F(MemberImport, ADepartmentThatIsNotCreatedFailsItsOwnRowsOnly)
{
    constexpr char kAdd[] = "batch_add_cgroup";
    // The first four requests fail in different ways: an error, a result that says so, a success
    // without a usable number, and a reply cut short with no length announced. The fifth gets its
    // normal answer, so just the last row is registered.
    server::Fail(kAdd, server::Nth(1));
    server::Answer(kAdd, 200, "<item><result>fail</result><cg_seqno>1</cg_seqno></item>", server::Nth(2));
    server::Answer(kAdd, 200, "<item><result>success</result><cg_seqno>0</cg_seqno></item>", server::Nth(3));
    server::AnswerRaw(kAdd, "HTTP/1.0 200 OK\r\n\r\n<item><result>success</result><cg_seqno>1", server::Nth(4));
    const std::string sheet =
        Sheet({{"a@bc", "", "A/Below"}, {"b@bc", "", "B"}, {"c@bc", "", "C"}, {"d@bc", "", "D"}, {"e@bc", "", "E"}});

    const auto registered = [] {
        EXPECT_EQ(TipsOf(1), (Tips{{kStatus, "등록 오류"}, {kDepartment, "부서등록 오류\n 사내주소록/A/Below"}}));
        EXPECT_THAT(TextColourOf(1, kDepartment), IsNear(RGB(0xF6, 0x14, 0x00)));
        // Only the cell at fault is coloured, so the id of the failed row stays black.
        EXPECT_THAT(TextColourOf(1, kId), IsNear(RGB(0, 0, 0)));
    };
    EXPECT_EQ(ImportSheet(host, sheet, {.registered = registered}), 1);
    EXPECT_EQ(NewMembers("id, path"), (Rows{{"e@bc", "E"}}));
    // One request for each of A to E. There is none for Below, since its parent A was not created.
    EXPECT_THAT(server::Requests(kAdd), SizeIs(5));
    EXPECT_THAT(server::Requests("group_order"), IsEmpty()) << "E has no sibling to follow";
}

TEST_F(MemberImport, NothingIsCreatedBelowADepartmentThatCouldNotBeListed)
{
    server::Fail("PirraGetChildGroups", server::Nth(2)); // that of 경영지원부
    const std::string sheet =
        Sheet({{"a@bc", "", "경영지원부/인사팀"}, {"b@bc", "", "경영지원부"}, {"c@bc", "", "영업부/Export"}});

    const auto registered = [] {
        EXPECT_EQ(TipsOf(1),
                  (Tips{{kStatus, "등록 오류"}, {kDepartment, "부서등록 오류\n 사내주소록/경영지원부/인사팀"}}));
    };
    // The first row fails because the children of its parent are unknown, so the import cannot
    // tell whether the department exists. The second row needs no children, and the third creates
    // Export below another parent, which is the single request counted here.
    EXPECT_EQ(ImportSheet(host, sheet, {.registered = registered}), 2);
    EXPECT_EQ(NewMembers("id, path"), (Rows{{"b@bc", "경영지원부"}, {"c@bc", "영업부/Export"}}));
    EXPECT_THAT(server::Requests("batch_add_cgroup"), SizeIs(1));
}

TEST_F(MemberImport, AMemberWhoseLineIsRefusedCountsAsRegistered)
{
    server::Fail("FennSvcMemberAddService");
    // The member is stored before the line is added, so the refusal leaves a registered row with a
    // note on its office number, and the answer still counts it.
    const auto registered = [] {
        EXPECT_EQ(IconOf(1), Icon::Registered);
        EXPECT_EQ(TipsOf(1), (Tips{{kStatus, "등록 완료"}, {kOffice, "회선등록 오류"}}));
    };
    EXPECT_EQ(ImportSheet(host, Sheet({{"a@bc", "", "", "", "", "07055550111"}}), {.registered = registered}), 1);
}

TEST_F(MemberImport, WhicheverCallFailsTheRowsShownAsRegisteredAreThoseInTheStore)
{
    const std::string sheet = Sheet({{"a@bc", "", "Old/A", "", "", "111"}, {"b@bc", "", "Old/B", "", "", "222"}});
    const std::string sheetBytes = folder.Read("members.csv");
    // Gives each run the same start: no members, one department to create others under, and a line
    // for each of the two office numbers.
    const auto seed = [] {
        server::Reset();
        server::Query("INSERT INTO department (name) VALUES ('Old')");
        server::Query("INSERT INTO line VALUES ('1', '111'), ('2', '222')");
    };
    seed();
    // This undisturbed run yields the list of calls to fail, so the test has to stop here if the
    // run did not get through to the end.
    ASSERT_EQ(ImportSheet(host, sheet), 2);
    server::Row calls = server::LibraryCalls();
    for (const server::Request& request : server::Requests())
        calls.push_back(request.Field("mode"));
    EXPECT_THAT(calls, SizeIs(15));

    std::map<std::string, int> uses;
    for (const std::string& call : calls)
    {
        // Counts the uses of one name, so that the second entry of a call in the list fails its
        // second use and lets the first succeed.
        const int use = ++uses[call];
        SCOPED_TRACE(call + " #" + std::to_string(use));
        seed();
        server::Fail(call, server::Nth(use));

        server::Row shown;
        const auto readAndClose = [&shown] {
            // Row 0 is the heading.
            for (int row = 1; row < RowCount(); ++row)
            {
                if (IconOf(row) == Icon::Registered)
                    shown.push_back(CellText(row, kId));
            }
            Close();
        };
        std::vector steps{ChooseSheet(sheet), WhenListed(Next), WhenChecked(Next), WhenRegistered(readAndClose)};
        // When the first request for the address fails, no file dialog opens by itself, and the
        // user has to ask for one before the other steps can follow.
        if (call == "PirraGetMemberApi" && use == 1)
            steps.insert(steps.begin(), WhenListed([] { Press(Button::OpenFile); }));
        const int64_t count = Run(steps);
        EXPECT_EQ(count, std::ssize(shown));
        // The seeded store has no members, so all that are in it come from this run, and they must
        // match the rows shown, in the same order.
        EXPECT_EQ(server::Column("SELECT id FROM member ORDER BY seqno"), shown);
        // A failed listing must not lead to a second department of the same name.
        EXPECT_THAT(server::Query("SELECT seqno FROM department WHERE name = 'Old'"), SizeIs(1));
        EXPECT_EQ(folder.Read("members.csv"), sheetBytes);
    }
    RecordProperty("faultRuns", static_cast<int>(calls.size()));
}

TEST_F(MemberImport, NothingThatTheUserDoesDisturbsARunningStep)
{
    const auto pester = [](const char* screenshot) {
        SaveScreenshot(Dialog(), screenshot);
        for (const HWND window : {Dialog(), Progress()})
        {
            PostMessage(window, WM_KEYDOWN, VK_ESCAPE, 0);
            PostMessage(window, WM_KEYDOWN, VK_RETURN, 0);
            // The high word of the parameter says that Alt is held down, which makes this key
            // Alt+F4.
            PostMessage(window, WM_SYSKEYDOWN, VK_F4, MAKELPARAM(1, KF_ALTDOWN));
            PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        PostMessage(Dialog(), WM_CLOSE, 0, 0);
        for (const Button button : {Button::Next, Button::Back, Button::OpenFile, Button::Close})
            PostMessage(Dialog(), WM_COMMAND, static_cast<WPARAM>(button), 0);
        // Now, as the step's own pump would, while the step is surely still running. Left in the queue, they could
        // outlast the step on a slow machine, and reach a dialog that is free again and rightly closes.
        PumpPending();
    };
    // The second press must not start a step again or skip a list. Ten rows therefore give exactly
    // ten id checks and ten insertions below.
    const auto doubleClick = [] {
        Next();
        Next();
    };
    EXPECT_EQ(Run({ChooseSheet(Sheet(SlowRows(10))), WhenListed(doubleClick),
                   WhileRunning([&] { pester("members-checking"); }), WhenChecked(doubleClick),
                   WhileRunning([&] { pester("members-registering"); }), WhenRegistered(Close)}),
              10);
    EXPECT_THAT(server::Requests("check_id"), SizeIs(10));
    EXPECT_EQ(std::ranges::count(server::LibraryCalls(), "FennSvcMemberInsert"), 10);
}

TEST_F(MemberImport, AQuitWaitsForTheStepAndThenReachesTheHost)
{
    // Nothing follows the quit in the script: the registration runs to its end, all ten members
    // are stored, and the dialog then closes with the answer 0.
    EXPECT_EQ(Run({ChooseSheet(Sheet(SlowRows(10))), WhenListed(Next), WhenChecked(Next),
                   WhileRunning([] { PostQuitMessage(0); })}),
              0);
    MSG quit{};
    // Taking the message out of the queue also keeps it from ending a later message loop on this
    // thread.
    EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_THAT(NewMembers("id"), SizeIs(10));
}

TEST_F(MemberImport, ADialogThatIsDestroyedInTheMiddleOfAStepStopsThere)
{
    const auto destroy = [] { DestroyWindow(Dialog()); };
    const std::string sheet = Sheet(SlowRows(10));
    // The first run is cut off in the check and the second in the registration, on the same host,
    // so the first must leave it usable.
    EXPECT_EQ(Run({ChooseSheet(sheet), WhenListed(Next), WhileRunning(destroy)}), 0);
    EXPECT_EQ(Run({ChooseSheet(sheet), WhenListed(Next), WhenChecked(Next), WhileRunning(destroy)}), 0);
    // Fewer than ten departments were requested and no member was stored, so the registration
    // stopped while it was still creating departments.
    EXPECT_THAT(server::Requests("batch_add_cgroup"), SizeIs(testing::Lt(10)));
    EXPECT_THAT(NewMembers("id"), IsEmpty());
}
