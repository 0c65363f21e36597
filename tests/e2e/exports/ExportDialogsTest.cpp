/*
 * Drives the export dialogs for address books, memos, to-dos and call statistics as a user would,
 * and checks the files they leave behind. A test hands host.Run a call into the module and a list
 * of steps, in the order in which their windows appear; the result is 1 for a written file and 0
 * otherwise. SQL queries on the store supply the expected rows, and two separate readers,
 * ReadSheet and ReadWithPeer, supply the actual ones. Exports within a test often share m_path, so
 * a leftover must be deleted or its replacement agreed to.
 */
#include "Fixture.h"

namespace test::exports
{
namespace
{
using testing::EndsWith;

// The 18 titles stand in the order of the columns that the address book queries below select; a
// change to one needs the same change to the other.
const server::Row kBookHeader{"이름",   "그룹",     "이동전화", "회사전화", "집전화",       "팩스번호",
                              "회사명", "부서명",   "직책",     "담당업무", "우편번호",     "주소",
                              "이메일", "인물메모", "인맥그룹", "만난상황", "키맨(추천인)", "관심사"};

class ExportDialogs : public ExportTest
{
protected:
    // Checks the proposed name, and chooses m_path.
    [[nodiscard]] Step Save(const std::string& subject) const
    {
        // The step runs later, inside host.Run, so the subject is captured by value. On
        // 2024-01-31, Save("개인주소록") expects "Vuk Kelmo - 개인주소록(2024-01-31).xls".
        return WhenShown(kSaveDialog, [=, this](HWND dialog) {
            EXPECT_EQ(ProposedName(dialog), "Vuk Kelmo - " + subject + "(" + Today() + ").xls");
            // Without this, a second export in the same test would be asked whether to replace the
            // file, and no step here answers that.
            DeleteFileA(m_path.c_str());
            ChooseFile(dialog, m_path);
        });
    }

    // The counted text goes straight before " 개를", so it may carry a noun: "주소록 4" for a book,
    // plain "3" for memos. The answer is kept as a pointer and must outlive the run, as a literal
    // does.
    [[nodiscard]] Step Finish(const std::string& counted, const char* answer = "아니") const
    {
        return WhenShown(kQuestion, [=, this](HWND box) {
            // m_path contains "R&D 100%s", so an exact match also shows that the path was not used
            // as a format.
            EXPECT_EQ(MessageOf(box), counted + " 개를 내보내기 완료 하였습니다.\n파일명 : " + m_path +
                                          "\n\n파일을 열어 보시겠습니까?");
            SaveScreenshot(nullptr, std::string("export-done-") + Name());
            Press(box, answer);
        });
    }

    static const char* Name() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // The query runs when this is called, after the export, so the store must still hold the
    // exported rows. Its columns must follow the order of the header.
    void ExpectSheet(const server::Row& header, const std::string& query) const
    {
        server::Rows expected = server::Query(query);
        expected.insert(expected.begin(), header);
        EXPECT_EQ(ReadSheet(m_path), expected);
        EXPECT_EQ(ReadWithPeer(m_path).cells, expected);
    }
};

// Waits for the label to show the text, and cancels the dialog.
Step CancelAt(const std::string& text, const char* screenshot = nullptr, int line = __builtin_LINE())
{
    // The picture comes before the click, since the click may close the dialog.
    const auto cancel = [screenshot](HWND dialog) {
        if (screenshot)
            SaveScreenshot(dialog, screenshot);
        Click(FindChild(dialog, kCancelButton));
    };
    // __builtin_LINE() as a default argument yields the line of the caller, so passing it on ties
    // the step to the test that asked for it and not to this helper.
    return WhenShown({.shows = text, .control = kCancelButton}, cancel, line);
}

Step CancelSaving()
{
    return WhenShown(kSaveDialog, [](HWND dialog) { Click(FindChild(dialog, IDCANCEL)); });
}

// Wraps the call for host.Run to make later. The host is held by reference and must outlive the
// result; kind is passed on as it is, null included.
auto Data(Host& host, const char* kind, char flag = ZUP_PERSONAL)
{
    return [=, &host] { return host.ZUP_ExcelExportData(kind, flag); };
}

// Only the kind and the dates vary between tests; left out, the dates reach the module as null.
auto Statistic(Host& host, const char* kind, const char* from = nullptr, const char* to = nullptr)
{
    return [=, &host] { return host.ZUP_ExcelExportStatistic(kind, from, to, "3", "4", "5", nullptr, nullptr); };
}

TEST_F(ExportDialogs, EitherAddressBookIsWritten)
{
    const std::string entries = "SELECT name, path, mobile, office, home, fax, company, team, title, business, zipcode,"
                                "address, email, memo, network_group, how_met, key_man, interests FROM contact ";
    // Without a WHERE this fills both books, and the values differ from column to column, so that
    // swapped columns would show in the comparison.
    server::Query("UPDATE addr_entry SET business = 'b', zipcode = '01234', address = 'a', email = 'e', "
                  "network_group = 'n', how_met = 'h', key_man = 'k', interests = 'i', home = 3, fax = 4");
    InstallViewer();
    Host host;

    // Runs while the label reports progress: the OK button must be hidden by then, so that the
    // export can't be started twice.
    const auto exporting = [](HWND dialog) {
        EXPECT_FALSE(IsWindowVisible(FindChild(dialog, kOkButton)));
        SaveScreenshot(dialog, "export-book-running");
    };
    EXPECT_EQ(1, host.Run(host.ZUP_ExcelExport,
                          {Start(), Save("개인주소록"), WhenShown({.shows = "주소록 내보내기를 진행중"}, exporting),
                           Finish("주소록 4")}));
    ExpectSheet(kBookHeader, entries + "WHERE book = '1' ORDER BY seqno");

    const auto chooseShared = [](HWND dialog) {
        SaveScreenshot(dialog, "export-book");
        Click(FindChild(dialog, kSharedRadio));
    };
    // A cancelled save dialog leaves the choice as it was, and Enter is as good as the button.
    EXPECT_EQ(1, host.Run(host.ZUP_ExcelExport, {WhenShown(kDialog, chooseShared), Start(), CancelSaving(),
                                                 WhenShown(kDialog, [](HWND dialog) { PressKey(dialog, VK_RETURN); }),
                                                 Save("공유주소록"), Finish("주소록 2", "예")}));
    ExpectSheet(kBookHeader, entries + "WHERE book = '2' ORDER BY seqno");
    // Only the second export was answered with "예", so the viewer's file can come from that one
    // alone.
    EXPECT_TRUE(WasOpened());
}

TEST_F(ExportDialogs, OtherProgramsReadTheBookInEachFormatAsTheStoreHoldsIt)
{
    // These are values that a format may spoil: '=1+1' could turn into a formula, '01234' could
    // lose its zero as a number, and the memo has a line break, a comma and quotes, which CSV must
    // escape.
    server::Query("UPDATE addr_entry SET business = ?, address = ?, memo = ?, interests = '=1+1', zipcode = '01234' "
                  "WHERE seqno = 1",
                  {kAwkwardText, kLongText, "첫 줄\r\n둘째 줄, \"인용\""});
    // Read once before the loop, because exporting must not change the store; all three formats
    // are held to the same rows.
    server::Rows expected = server::Query(
        "SELECT name, path, mobile, office, home, fax, company, team, title, business, zipcode, address, email, memo, "
        "network_group, how_met, key_man, interests FROM contact WHERE book = '1' ORDER BY seqno");
    expected.insert(expected.begin(), kBookHeader);
    Host host;
    for (const std::string name : {"book.xls", "book.xlsx", "book.csv"})
    {
        SCOPED_TRACE(name);
        ASSERT_EQ(1, host.Run(host.ZUP_ExcelExport, {Start(), SaveAs(m_folder / name), DeclineToOpen()}));
        EXPECT_EQ(ReadWithPeer(m_folder / name).cells, expected);

        // Whatever the process did in between, the same book gives the same bytes.
        ASSERT_EQ(1, host.Run(host.ZUP_ExcelExport, {Start(), SaveAs(m_folder / ("again " + name)), DeclineToOpen()}));
        // EXPECT_TRUE on a comparison, since EXPECT_EQ would print both files in full when they
        // differ.
        EXPECT_TRUE(m_folder.Read("again " + name) == m_folder.Read(name)) << "the two files differ";
    }
}

TEST_F(ExportDialogs, ASettingWithholdsTheSharedBook)
{
    Host host;
    for (const std::string value : {"0", "00"})
    {
        server::Query("REPLACE INTO setting VALUES ('addr_limit', 'enable_share', ?)", {value});
        // Only the exact text "0" withholds the shared book. "00" is zero as a number, yet still
        // offers it.
        const bool offered = value != "0";
        const auto look = [&](HWND dialog) {
            EXPECT_EQ(IsWindowVisible(FindChild(dialog, kSharedRadio)) != FALSE, offered);
            EXPECT_EQ(LabelOf(dialog),
                      offered ? "내보낼 주소록을 선택해 주세요" : "개인 주소록만 내보내기 가능합니다.");
            SaveScreenshot(dialog, "export-book-limit-" + value);
            // Escape closes the dialog without an export, hence the result 0 below.
            PressKey(dialog, VK_ESCAPE);
        };
        EXPECT_EQ(0, host.Run(host.ZUP_ExcelExport, {WhenShown(kDialog, look)}));
    }
}

TEST_F(ExportDialogs, MemosAndToDosAreCountedAndWritten)
{
    const server::Row memoHeader{"수신 전화번호", "발신 전화번호", "이름", "통화메모", "진행상태",
                                 "등록일",        "내용",          "종류", "일련번호"};
    const std::string memos = "SELECT receiver, caller, name, call_memo, state, date, content, flag, seqno FROM memo ";
    // Both texts are captured as pointers. For the to-dos, count points into the string named
    // text, which lives until the end of its loop pass and so outlasts the run.
    const auto start = [](const char* title, const char* count) {
        return WhenShown(kDialog, [=](HWND dialog) {
            EXPECT_EQ(TextOf(dialog), title);
            EXPECT_EQ(LabelOf(dialog), count);
            SaveScreenshot(dialog, "export-data");
            // A double click starts one export.
            Click(FindChild(dialog, kOkButton));
            Click(FindChild(dialog, kOkButton));
        });
    };
    Host host;

    EXPECT_EQ(1, host.Run(Data(host, "memo_list", '1'), {start("개인 통화메모 내보내기", "3건의 통화메모가 있습니다"),
                                                         Save("개인 통화메모"), Finish("3")}));
    ExpectSheet(memoHeader, memos + "WHERE flag = '1'");

    // The flag 'x' is neither '1' nor '2', and still gets the shared memos, those stored with flag
    // '2'.
    EXPECT_EQ(1, host.Run(Data(host, "memo_list", 'x'), {start("공유 통화메모 내보내기", "1건의 통화메모가 있습니다"),
                                                         Save("공유 통화메모"), Finish("1")}));
    ExpectSheet(memoHeader, memos + "WHERE flag = '2'");

    // The first pass exports the two sample to-dos and then deletes them, so the second finds
    // none. An empty list is still a success: the result is 1 and the sheet holds the header
    // alone.
    for (const int count : {2, 0})
    {
        const std::string text = std::to_string(count) + "건의 TODO 메모가 있습니다";
        EXPECT_EQ(1, host.Run(Data(host, "todo_list"), {start("TODO 내보내기", text.c_str()), Save("TODO 메모"),
                                                        Finish(std::to_string(count))}));
        ExpectSheet({"일련번호", "옵션", "X", "Y", "W", "H", "전화번호", "이름", "통화메모", "통화메모 종류", "메모"},
                    "SELECT seqno, option, x, y, w, h, phone, name, call_memo, call_memo_kind, memo FROM todo");
        server::Query("DELETE FROM todo");
    }
}

TEST_F(ExportDialogs, StatisticsSumTheCallsBetweenTheDates)
{
    // strftime('%w') counts from 0 for Sunday while substr counts from 1, hence the + 1. Wednesday
    // 2024-01-31 gives 3, so the fourth character, '수', is taken and becomes '수요일'.
    constexpr const char* kWeekdayOfCall = "substr('일월화수목금토', strftime('%w', began) + 1, 1) || '요일'";
    // The row counts include periods without calls: 24 hours, 7 weekdays, 2 months, and 30 days,
    // as January 31 adds one to the 29 of February. The mixed case of the kinds shows that case
    // does not matter.
    const struct
    {
        const char* kind;
        std::string title;
        const char* period;
        size_t rowCount;
        server::Row busiest;
        const char* periodOfCall; // SQL: the sheet's name for the period of a call that `began`
    } kCases[] = {
        {"HOURLY", "시간별 통계", "시간", 24, {"09시", "2", "0", "1"}, "strftime('%H', began) || '시'"},
        {"daily", "일별 통계", "날짜", 30, {"2024-01-31", "1", "1", "1"}, "date(began)"},
        {"Weekly", "요일별 통계", "요일", 7, {"수요일", "1", "1", "1"}, kWeekdayOfCall},
        {"monthly", "월별 통계", "월", 2, {"2024-01", "1", "1", "1"}, "strftime('%Y-%m', began)"},
    };
    server::Query("DELETE FROM call");
    // The first and last calls lie one day outside the range and must not count, while those on
    // its first and last day must. 09:59:59 and 10:00:00 test the edge between two hours: 09시 gets
    // two received and one missed, 10시 the one made.
    server::Query("INSERT INTO call VALUES ('2024-01-30 09:00:00', 'made'), ('2024-01-31 09:00:00', 'received'), "
                  "('2024-01-31 09:59:59', 'missed'), ('2024-01-31 10:00:00', 'made'), "
                  "('2024-02-29 09:00:00', 'received'), ('2024-03-01 09:00:00', 'made')");
    Host host;
    for (const auto& [kind, title, period, rowCount, busiest, periodOfCall] : kCases)
    {
        const auto waiting = [](HWND dialog) { SaveScreenshot(dialog, "export-statistic-waiting"); };
        EXPECT_EQ(1, host.Run(Statistic(host, kind, "2024-01-31", "2024-02-29"),
                              {WhenShown({.shows = "통계 내보내기를 진행중"}, waiting), Save(title),
                               Finish(title + " " + std::to_string(rowCount))}));
        const SheetRows rows = ReadWithPeer(m_path).cells;
        EXPECT_EQ(rows, ReadSheet(m_path));
        // One row more for the header. ASSERT stops the test here, because the lines below index
        // into the rows.
        ASSERT_EQ(rows.size(), rowCount + 1);
        EXPECT_EQ(rows[0], (server::Row{period, "수신", "발신", "부재중"}));
        EXPECT_THAT(rows, testing::Contains(busiest));
        // The store counts the calls of each period too, so that the sheet is compared cell for cell: its periods
        // without a call are all 0.
        const server::Rows counted = server::Query(
            std::string("SELECT period, sum(outcome = 'received'), sum(outcome = 'made'), sum(outcome = 'missed') FROM "
                        "(SELECT ") +
            periodOfCall +
            " AS period, outcome FROM call WHERE date(began) BETWEEN '2024-01-31' AND '2024-02-29') GROUP BY period");
        SheetRows withCalls;
        for (const server::Row& row : SheetRows(rows.begin() + 1, rows.end()))
        {
            // Compares the row with its own period followed by zeros, so the counts alone decide.
            // By the hour, 22 of the 24 rows drop out, and 09시 and 10시 remain to match the query,
            // which has no rows for empty periods.
            if (row != server::Row{row[0], "0", "0", "0"})
                withCalls.push_back(row);
        }
        // The query has no ORDER BY, so the order of its rows must not matter.
        EXPECT_THAT(withCalls, testing::UnorderedElementsAreArray(counted)) << kind;
    }
}

TEST_F(ExportDialogs, StatisticsThatCannotStartSayWhy)
{
    Host host;
    // The kind appears in the message, and "%s%n" must come out as typed; used as a format it
    // would be mangled or worse.
    EXPECT_EQ(0, host.Run(Statistic(host, "%s%n"), {CancelAt("[%s%n] 잘못된 통계 요청입니다.", "export-wrong-kind")}));
    EXPECT_EQ(0, host.Run(Statistic(host, nullptr), {CancelAt("주소록 내보내기를 진행중입니다.", "export-no-kind")}));
    EXPECT_EQ(0,
              host.Run(Statistic(host, "daily"), {CancelSaving(), CancelAt("취소 되었습니다.", "export-cancelled")}));
    // A small number is the id of a string, which the module does not have.
    EXPECT_EQ(0, host.Run(Statistic(host, MAKEINTRESOURCEA(7)), {CancelAt("주소록 내보내기를 진행중입니다.")}));
    // Enter must not pass for a finished export.
    EXPECT_EQ(0, host.Run(Statistic(host, ""), {WhenShown(kDialog, [](HWND dialog) { PressKey(dialog, VK_RETURN); })}));
}

TEST_F(ExportDialogs, AFailedListingIsAWriteErrorAndSparesTheOlderFile)
{
    m_folder.Write(kFileName, kOlderContent);
    // Expects the write error to come only after the user has agreed to replace the file, and the
    // older content to survive even so. Statistics begin without a press of the start button, so
    // startsItself leaves that step out.
    const auto expectWriteError = [this](Host& host, const std::function<int64_t()>& call, bool startsItself = false) {
        std::vector steps{SaveAs(m_path), AgreeToReplace(), CancelAt(kFileName + " 파일쓰기 오류", "export-error")};
        if (!startsItself)
            steps.insert(steps.begin(), Start());
        EXPECT_EQ(0, host.Run(call, steps));
        EXPECT_EQ(m_folder.Read(kFileName), kOlderContent);
    };
    {
        Host host({.without = {"ZupAddr.dll", "ZupData.dll"}});
        expectWriteError(host, host.ZUP_ExcelExport);
        expectWriteError(host, Data(host, "todo_list"));
    }
    {
        Host host({.without = {"QuarnExcel.dll"}});
        expectWriteError(host, host.ZUP_ExcelExport);
    }
    Host host;
    expectWriteError(host, Data(host, nullptr));
    // All four listings fail from here on, so the calls below have their libraries loaded and yet
    // get no data.
    for (const char* listing : {"MAV_GetContactList", "WUD_GetMemoList", "ROF_GetToDoList", "QES_GetCallCounts"})
        server::Fail(listing);
    expectWriteError(host, host.ZUP_ExcelExport);
    expectWriteError(host, Data(host, "memo_list"));
    expectWriteError(host, Data(host, "todo_list"));
    expectWriteError(host, Statistic(host, "hourly"), true);
}

TEST_F(ExportDialogs, AFileInUseIsReportedAndReplacedOnceItIsFree)
{
    auto lock = LockOlderFile();
    // Checks that the locked file is unharmed, then closes the handle that blocks its deletion.
    // The steps that follow retry from the same dialog, within the same run, and succeed.
    const auto release = [&](HWND dialog) {
        EXPECT_THAT(LabelOf(dialog),
                    testing::AllOf(testing::StartsWith("["), EndsWith(kFileName + "] 파일 삭제 오류")));
        SaveScreenshot(dialog, "export-in-use");
        EXPECT_EQ(m_folder.Read(kFileName), kOlderContent);
        lock.reset();
    };
    Host host;
    EXPECT_EQ(1, host.Run(Data(host, "todo_list"),
                          {Start(), SaveAs(m_path), AgreeToReplace(), WhenShown({.shows = "삭제 오류"}, release),
                           Start(), SaveAs(m_path), AgreeToReplace(), DeclineToOpen()}));
    // The header and the two sample to-dos.
    EXPECT_EQ(ReadSheet(m_path).size(), 3U);
}

TEST_F(ExportDialogs, ALongPathLeavesRoomForTheReason)
{
    const std::string folder = m_folder / std::string(120, 'W');
    CreateDirectoryA(folder.c_str(), nullptr);
    // The label has to drop the front of the path, marked by "...", so that the file name and the
    // reason at its end remain readable.
    const auto look = [](HWND dialog) {
        EXPECT_THAT(LabelOf(dialog), testing::AllOf(testing::StartsWith("...W"), EndsWith("W\\a.xls 파일쓰기 오류")));
    };
    Host host({.without = {"ZupAddr.dll"}});
    // The look step only reads the label and leaves the dialog open; CancelAt then finds the same
    // dialog and ends the run.
    EXPECT_EQ(0,
              host.Run(host.ZUP_ExcelExport, {Start(), SaveAs(folder + "\\a.xls"), WhenShown({.shows = "오류"}, look),
                                              CancelAt("오류", "export-long-path")}));
}

TEST_F(ExportDialogs, CancellingARunningExportWritesNothing)
{
    Host host;
    // The click is in the queue when the save dialog returns.
    static HWND s_dialog;
    // The hook sees messages sent on this thread before their window does. It has to be a plain
    // function, so its lambda captures nothing and the dialog is kept in a static.
    const HHOOK hook = SetWindowsHookEx(
        WH_CALLWNDPROC,
        [](int code, WPARAM wParam, LPARAM lParam) WINAPI {
            const auto* sent = reinterpret_cast<CWPSTRUCT*>(lParam);
            // WM_SHOWWINDOW with a zero wParam means that the window is about to be hidden. For
            // the OK button that marks the start of the export, the moment to click cancel.
            if (sent->message == WM_SHOWWINDOW && !sent->wParam && sent->hwnd == GetDlgItem(s_dialog, kOkButton))
                Click(GetDlgItem(s_dialog, kCancelButton));
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    // The first step must precede Start(), since the hook recognises the button only once s_dialog
    // is set.
    EXPECT_EQ(0, host.Run(host.ZUP_ExcelExport,
                          {WhenShown(kDialog, [](HWND dialog) { s_dialog = dialog; }), Start(), SaveAs(m_path)}));
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(m_folder.Read(kFileName), "");
}
} // namespace
} // namespace test::exports
