/*
 * Exports the member list, which the module fetches from the server, and checks both the sheet and
 * what the user is told when something fails. Failures to load end in a box of the module's own
 * before any file is chosen, while failures to write end in a message after the save dialog.
 * Failures are provoked at the server, in the libraries or through a locked file. An older file at
 * the chosen path must survive unless a whole new one takes its place. The sample company has 8
 * members, so a complete sheet has 9 rows with its header.
 */
#include "Fixture.h"

#include "support/Pace.h"

#include <map>
#include <span>

namespace test::exports
{
namespace
{
using MemberExport = ExportTest;

// The request's "mode" field, by which the server helpers pick the call to answer, fail or cut.
constexpr char kList[] = "get_company_org";
constexpr char kListFailed[] = "사내주소록 데이터 로딩 오류";
const WindowQuery kFailure{.className = "QUARN::EDialogWnd", .shows = "닫기"};

// Expects the run to end at the failure box: no step answers a save dialog. Capturing the message
// by reference is fine, as the run is over before this returns.
void ExpectFailure(Host& host, const std::string& message)
{
    EXPECT_EQ(0, host.Run(host.ZUP_ExcelExportMember, {WhenShown(kFailure, [&](HWND box) {
                              EXPECT_EQ(LabelOf(box), message);
                              Press(box, "닫기");
                          })}));
}

Step AcknowledgeWriteError()
{
    return WhenShown({.shows = "파일쓰기 오류"}, [](HWND box) {
        // The ")" belongs to the proposed name, "Sorvex 사내 주소록 (date).xls". The name chosen in
        // these tests, which ends in "100%s.xls", would not match.
        EXPECT_THAT(MessageOf(box), testing::EndsWith(").xls 파일쓰기 오류"));
        SaveScreenshot(nullptr, "export-members-write-error");
        Press(box, "확인");
    });
}

TEST_F(MemberExport, WritesEveryMemberAndOpensTheFile)
{
    server::Query("UPDATE member SET home = '025550199', position = ?, address = ? WHERE seqno = 2",
                  {kAwkwardText, kLongText});
    InstallViewer();
    Host host;

    const auto save = [&](HWND dialog) {
        EXPECT_EQ(ProposedName(dialog), "Sorvex 사내 주소록 (" + Today() + ").xls");
        // The host's window must be disabled while the save dialog is up, or the user could start
        // a second export beneath it.
        EXPECT_FALSE(IsWindowEnabled(host.Window()));
        SaveScreenshot(nullptr, "export-members-save");
        ChooseFile(dialog, m_path);
    };
    const auto open = [](HWND box) {
        SaveScreenshot(nullptr, "export-members-done");
        Press(box, "예");
    };
    EXPECT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {WhenShown(kSaveDialog, save), WhenShown(kQuestion, open)}));

    server::Rows expected = server::Query(kExportedMembers);
    expected.insert(expected.begin(), kMemberHeader);
    EXPECT_EQ(ReadSheet(m_path), expected);
    EXPECT_TRUE(WasOpened());

    const PeerSheet peer = ReadWithPeer(m_path);
    EXPECT_EQ(peer.cells, expected);
    // One width for each of the 11 columns.
    EXPECT_THAT(peer.widths, testing::ElementsAre("30", "12", "12", "12", "13", "13", "13", "13", "30", "9", "50"));
    // ASSERT, because front() and subspan(1) below need at least the header row.
    ASSERT_EQ(peer.looks.size(), expected.size());
    EXPECT_THAT(peer.looks.front(), testing::Each("굴림체 9 thin C0C0C0"));
    for (const server::Row& looks : std::span(peer.looks).subspan(1))
        EXPECT_THAT(looks, testing::Each("굴림체 9 thin -"));

    // After all the dialogs above, the same list gives the same bytes.
    const std::string again = m_folder / "again.xls";
    EXPECT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {SaveAs(again), DeclineToOpen()}));
    EXPECT_TRUE(m_folder.Read("again.xls") == m_folder.Read(kFileName)) << "the two files differ";
}

TEST_F(MemberExport, TheBoxShowsItsBarWhileTheRowsAreWritten)
{
    // LIMIT ends the recursion after 3000 rows, with the ids m1@bc to m3000@bc. That many rows
    // keep the writing going long enough for the bar to be seen.
    server::Query("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 3000) "
                  "INSERT INTO member (department, id, name) SELECT 1, 'm' || i || '@bc', '홍길동' FROM n");
    Host host;
    // Gives the box only once its bar is visible as well, and null until then; the text alone is
    // not enough to go by.
    const auto writing = [] {
        const HWND box = FindTopWindow({.className = "QUARN::EDialogWnd", .shows = "내보내기 진행중"});
        constexpr int kBar = 1026;
        return box && IsWindowVisible(FindChild(box, kBar)) ? box : nullptr;
    };
    const auto look = [&] {
        const HWND box = writing();
        EXPECT_EQ(LabelOf(box), "사내주소록 내보내기 진행중 입니다.");
        SaveScreenshot(box, "export-members-writing");
    };
    // When waits for a condition instead of a window, which is needed here because the bar has to
    // be visible too.
    EXPECT_EQ(1, host.Run(host.ZUP_ExcelExportMember,
                          {SaveAs(m_path), When([&] { return writing() != nullptr; }, look), DeclineToOpen()}));
    // The header, the 8 sample members and the 3000 added ones.
    EXPECT_EQ(ReadSheet(m_path).size(), 3009U);
}

TEST_F(MemberExport, RowsStartAtTheFirstMemberAndMayLackElements)
{
    // The total before the first mem_info must not become a row. After it, an element of another
    // name, here x, counts as a member too, and elements that are missing leave empty cells.
    server::Answer(kList, 200, "<item><total>2</total><mem_info><id>a</id></mem_info><x><name>b</name></x></item>");
    Host host;
    EXPECT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path), DeclineToOpen()}));
    EXPECT_EQ(ReadSheet(m_path), (SheetRows{kMemberHeader,
                                            {"a", "", "", "", "", "", "", "", "", "", ""},
                                            {"", "b", "", "", "", "", "", "", "", "", ""}}));
}

TEST_F(MemberExport, SaysWhyThereIsNothingToWrite)
{
    {
        Host host({.without = {"QuarnExcel.dll"}});
        ExpectFailure(host, "라이브러리 로딩 오류");
    }
    Host host;
    // The causes follow one another on a single host: a failed request, an error document, an
    // empty list and a missing server address. Recovery from one failure is thus tested by the
    // next.
    server::Fail(kList, server::Nth(1));
    ExpectFailure(host, kListFailed);
    server::Answer(kList, 200, "<error>busy</error>", server::Nth(1));
    ExpectFailure(host, kListFailed);
    // Reset without LoadSampleCompany leaves a company with no members, so the list arrives
    // properly but is empty.
    server::Reset();
    ExpectFailure(host, "사내주소록 데이터가 없습니다.");
    server::SetMemberApi("");
    ExpectFailure(host, "서버정보 로딩 오류");

    // The empty address set above is still in force, so the box comes up once more; this time
    // Escape has to close it.
    EXPECT_EQ(0, host.Run(host.ZUP_ExcelExportMember, {WhenShown(kFailure, [](HWND box) {
                              SaveScreenshot(box, "export-members-failure");
                              PressKey(box, VK_ESCAPE);
                          })}));
}

TEST_F(MemberExport, WhicheverCallFailsTheUserIsToldAndTheOlderFileStays)
{
    Host host;
    // A run that succeeds records which calls the export makes; the loop below then fails them one
    // at a time.
    EXPECT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path), DeclineToOpen()}));
    server::Row calls = server::LibraryCalls();
    for (const server::Request& request : server::Requests())
        calls.push_back(request.Field("mode"));
    // Pins down the list, so that a call added to the export is noticed here.
    EXPECT_THAT(calls, testing::ElementsAre("PirraGetMemberApi", kList));

    std::map<std::string, int> uses;
    for (const std::string& call : calls)
    {
        SCOPED_TRACE(call);
        m_folder.Write(kFileName, kOlderContent);
        server::Reset();
        server::LoadSampleCompany();
        // Counts how often this call has come up in the list so far, so that a call made twice
        // would fail first at its first use and then at its second.
        server::Fail(call, server::Nth(++uses[call]));
        EXPECT_EQ(0, host.Run(host.ZUP_ExcelExportMember, {WhenShown(kFailure, [](HWND box) { Press(box, "닫기"); })}));
        EXPECT_EQ(m_folder.Read(kFileName), kOlderContent);
    }
}

TEST_F(MemberExport, AListCutShortIsNeverWritten)
{
    const std::string list = "<?xml version=\"1.0\" encoding=\"EUC-KR\"?><item><mem_info><id>a</id><name>가</name>"
                             "</mem_info><mem_info><id>b</id></mem_info></item>";
    Host host;
    // Without a length in the head, nothing but the document itself tells that it was cut.
    const int stride = 100 / Rounds(10);
    // Starts one byte short of the whole document. The length is signed because the loop ends by
    // falling below 0, which an unsigned number never does.
    for (int length = static_cast<int>(list.size()) - 1; length >= 0; length -= stride)
    {
        SCOPED_TRACE(length);
        server::AnswerRaw(kList, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + list.substr(0, length),
                          server::Nth(1));
        ExpectFailure(host, kListFailed);
    }
    for (const int bytes : {0, 700, -8})
    {
        server::Cut(kList, bytes, server::Nth(1));
        ExpectFailure(host, kListFailed);
    }
}

TEST_F(MemberExport, AFileThatIsNotWrittenIsNoSuccess)
{
    Host host;
    EXPECT_EQ(0, host.Run(host.ZUP_ExcelExportMember,
                          {WhenShown(kSaveDialog, [](HWND dialog) { Click(FindChild(dialog, IDCANCEL)); })}));
    {
        // The lock ends with this block, but the older file stays, so the export after it is again
        // asked about replacing.
        const auto lock = LockOlderFile();
        EXPECT_EQ(0, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path), AgreeToReplace(), AcknowledgeWriteError()}));
    }
    // No cell holds this much, which only saving reports.
    server::Query("UPDATE member SET address = ? WHERE seqno = 8", {kLongText + kLongText});
    // The address is now twice kLongText, 64,000 characters, while an Excel cell takes 32,767. The
    // 32,000 used elsewhere still fit.
    EXPECT_EQ(0, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path), AgreeToReplace(), AcknowledgeWriteError()}));
    EXPECT_EQ(m_folder.Read(kFileName), kOlderContent);
}

TEST_F(MemberExport, WhicheverSpreadsheetFunctionIsMissingTheFileIsWholeOrTheOlderOne)
{
    Host host;
    m_folder.Write(kFileName, kOlderContent);
    host.ReloadWithout("QEOpenWrite");
    // With no steps, the run must end by itself: nothing can be written, so the user is not asked
    // for a file either.
    EXPECT_EQ(0, host.Run(host.ZUP_ExcelExportMember, {}));

    // Without these two no complete file can be made, so the export must report a write error and
    // leave the older file alone.
    for (const char* function : {"QESetCell", "QESave"})
    {
        SCOPED_TRACE(function);
        host.ReloadWithout(function);
        EXPECT_EQ(0, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path), AgreeToReplace(), AcknowledgeWriteError()}));
        EXPECT_EQ(m_folder.Read(kFileName), kOlderContent);
    }
    // The file can do without these: the export succeeds, and all 9 rows are there.
    for (const std::string function : {"QEOpenSheet", "QESetStyle", "QESetFont", "QEClose", "QEExecute"})
    {
        SCOPED_TRACE(function);
        host.ReloadWithout(function);
        const std::string path = m_folder / (function + ".xls");
        // QEExecute matters only when the user asks to open the file, so that case answers "예".
        // The result is still 1, because the file has been written.
        const Step last =
            function == "QEExecute" ? WhenShown(kQuestion, [](HWND box) { Press(box, "예"); }) : DeclineToOpen();
        EXPECT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {SaveAs(path), last}));
        EXPECT_EQ(ReadSheet(path).size(), 9U);
    }
}

// Posts messages to the box at the moment its bar appears, so that they arrive among the rows.
class Interruption
{
public:
    // m_hook is initialised before this body runs, so the hook is in place before the messages
    // are. Nothing is lost, as no message is handled in between.
    explicit Interruption(std::vector<std::pair<UINT, WPARAM>> messages) { s_messages = std::move(messages); }
    // A copy would remove the same hook a second time.
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;
    ~Interruption() { UnhookWindowsHookEx(m_hook); }

private:
    static LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam)
    {
        constexpr UINT kProgressStep = 0x903;
        if (const auto* sent = reinterpret_cast<CWPSTRUCT*>(lParam); sent->message == kProgressStep)
        {
            // The exchange empties the list, so the messages are posted at the first progress step
            // only. They are posted and not sent, to wait in the queue until the export reads it
            // between rows.
            for (const auto& [message, value] : std::exchange(s_messages, {}))
                PostMessage(sent->hwnd, message, value, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // Static, since Windows calls OnSent without an object; hence only one Interruption may be in
    // use at a time.
    static inline std::vector<std::pair<UINT, WPARAM>> s_messages;
    HHOOK m_hook = SetWindowsHookEx(WH_CALLWNDPROC, OnSent, nullptr, GetCurrentThreadId());
};

TEST_F(MemberExport, KeysDoNotInterruptTheWritingAndClosingAbandonsIt)
{
    Host host;
    {
        const Interruption closing({{WM_CLOSE, 0}});
        // Closing leads to no question about opening the file, so saving is the only step.
        EXPECT_EQ(0, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path)}));
        EXPECT_EQ(m_folder.Read(kFileName), "");
    }
    {
        // SC_CLOSE is among the ignored messages: only WM_CLOSE itself abandons the writing.
        const Interruption keys({{WM_KEYDOWN, VK_ESCAPE}, {WM_KEYDOWN, VK_RETURN}, {WM_SYSCOMMAND, SC_CLOSE}});
        EXPECT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path), DeclineToOpen()}));
        EXPECT_EQ(ReadSheet(m_path).size(), 9U);
    }
    const Interruption quitting({{WM_QUIT, 0}});
    // WM_QUIT does not stop the writing, so the result is 1, yet no step answers a question about
    // opening the file.
    EXPECT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_folder / "second.xls")}));
    MSG quit{};
    // PM_REMOVE also takes the message out of the queue, where it could otherwise end the message
    // loop of a later test.
    EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the host must get to see it";
}
} // namespace
} // namespace test::exports
