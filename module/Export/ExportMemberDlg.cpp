/*
 * Downloads the member list and writes it into a spreadsheet from within a progress box. The work
 * runs as two posted messages: WM_FETCH_MEMBERS gets the list, opens the sheet and posts
 * WM_WRITE_SHEET, which writes the rows, saves and offers the file. The box can be destroyed while
 * messages run in between, so m_hWnd is tested again before the work goes on. A failed fetch stays
 * in the box as text, while a write error is told in a message box and closes it.
 */
#include "Export/ExportMemberDlg.h"

#include "PirraApi.h"
#include "Settings.h"
#include "mfc/dlg/EMessageBox.h"
#include "mfc/dlg/EProgressOps.h"
#include "mfc/html/VurOdaz.h"
#include "util/EDateTime.h"

#include <algorithm>
#include <array>

namespace
{
constexpr char kMemberListFailed[] = "사내주소록 데이터 로딩 오류";

struct ExportedMemberColumn
{
    CZupExcel::Heading heading;
    const char* element; // of the server's "mem_info"
};

// The header and the cells are both built from this table, so its order is the order of the
// columns, and a new column needs just one entry here.
constexpr ExportedMemberColumn kExportedMemberColumns[] = {
    {{"아이디", 30}, "id"},       {{"이름", 12}, "name"},        {{"부서", 12}, "group"},
    {{"직급", 12}, "position"},   {{"이동전화", 13}, "mnumber"}, {{"회사전화", 13}, "onumber"},
    {{"팩스", 13}, "fnumber"},    {{"집전화", 13}, "hnumber"},   {{"이메일", 30}, "email"},
    {{"우편번호", 9}, "zipcode"}, {{"주소", 50}, "address"},
};

// Sized by the table above, so the header and the rows cannot differ in length.
template <class Cell>
using ExportedMemberRow = std::array<Cell, std::size(kExportedMemberColumns)>;

CEString MemberFileName()
{
    CEString title;
    VurOdaz::GetFromRES(title, EModulePath(nullptr).c_str(), RT_STRING, VurOdaz::kAppTitleString);
    return CEString::Format("%s 사내 주소록 (%s).xls", title.IsEmpty() ? "Sorvex" : title.c_str(), EToday().c_str());
}
} // namespace

IMPLEMENT_DYNAMIC(CExportMemberDlg, CEProgressBox)

BEGIN_MESSAGE_MAP(CExportMemberDlg, CEProgressBox)
    ON_MESSAGE(WM_FETCH_MEMBERS, &CExportMemberDlg::OnFetchMembers)
    ON_MESSAGE(WM_WRITE_SHEET, &CExportMemberDlg::OnWriteSheet)
END_MESSAGE_MAP()

CExportMemberDlg::CExportMemberDlg() : CEProgressBox(250, 90) {}

BOOL CExportMemberDlg::PreTranslateMessage(MSG* message)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the progress box would swallow the key
    return IsWorkOver() ? CEDialogWnd::PreTranslateMessage(message) : CEProgressBox::PreTranslateMessage(message);
}

// The popup's loop goes on after an exception, and nobody can close the box before its work is over.
LRESULT CExportMemberDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    try
    {
        return CEProgressBox::WindowProc(message, wParam, lParam);
    }
    catch (...)
    {
        // The message tells which step threw. The box is first brought into a state that the user
        // can leave, then the exception travels on.
        if (message == WM_FETCH_MEMBERS)
            StopWith(kMemberListFailed);
        else if (message == WM_WRITE_SHEET)
            CloseWithWriteError();
        throw;
    }
}

bool CExportMemberDlg::OnInitWindow()
{
    CEProgressBox::OnInitWindow();
    // Setting the text lets messages run, and a second click on the host must not start a second export.
    SendMessage(WM_EPROGRESS_START);
    EProgressSet(m_hWnd, "사내주소록 내보내기 진행중 입니다.");

    // Posted rather than called, so that the window is set up before the long request begins.
    if (m_excel.HasLibrary())
        PostMessage(WM_FETCH_MEMBERS);
    else
        StopWith("라이브러리 로딩 오류");
    return true;
}

LRESULT CExportMemberDlg::OnFetchMembers(WPARAM, LPARAM)
{
    // A posted message comes before the first WM_PAINT, and the request blocks the thread.
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (const char* failure = FetchMembers())
    {
        StopWith(failure);
        return 0;
    }

    m_fileName = MemberFileName();
    const int answer = m_excel.Open(m_fileName.c_str());
    // Checked before the answer, because the branches below all need the window.
    if (!m_hWnd)
        return 0;
    if (answer == QE::kOk)
        PostMessage(WM_WRITE_SHEET);
    else if (answer == QE::kWriteError)
        CloseWithWriteError();
    else
        ClosePopup();
    return 0;
}

const char* CExportMemberDlg::FetchMembers()
{
    const ETextView memberApi = PirraGetMemberApi(0);
    if (memberApi.empty())
        return "서버정보 로딩 오류";

    CEHttp::Request request;
    request.SetUrl(Settings::MemberPage(memberApi)).AddParam("mode", "get_company_org");
    // A connection that breaks can look like the end of the reply: only the closing tag says that the list is whole.
    const bool arrived = CEHttp::Execute(request, m_response) == 0 && m_response.GetDocument().IsComplete();
    // A failed request, a truncated reply and a reply without "item" all end in the same message.
    const CAceXmlNode* members = arrived ? m_response.FindNode("item") : nullptr;
    if (!members)
        return kMemberListFailed;

    m_memberCount = members->GetChildCount();
    // Points into m_response, which must stay unchanged until the rows are written.
    m_firstMember = members->FindChild("mem_info");
    return m_memberCount == 0 ? "사내주소록 데이터가 없습니다." : nullptr;
}

LRESULT CExportMemberDlg::OnWriteSheet(WPARAM, LPARAM)
{
    // False means that the box is gone. The sheet is then not saved, and nobody is left to tell.
    if (!WriteMembers())
        return 0;
    if (!m_excel.Save())
    {
        CloseWithWriteError();
        return 0;
    }

    if (CEMessageBox::Show(m_hWnd, MB_YESNO, "내보내기를 완료 하였습니다.\n파일을 열어 보시겠습니까?") == IDYES)
        m_excel.ShowSavedFile();
    // The file is saved by now, so the result is set even if the box was destroyed during the
    // question. Only hiding needs the window.
    SetResult(IDOK);
    if (m_hWnd)
        EProgressHide(m_hWnd);
    return 0;
}

bool CExportMemberDlg::WriteMembers()
{
    EProgressSetRange(m_hWnd, m_memberCount);

    ExportedMemberRow<CZupExcel::Heading> headings{};
    std::ranges::transform(kExportedMemberColumns, headings.begin(), &ExportedMemberColumn::heading);
    m_excel.WriteHeader(headings);

    EProgressPacer bar(m_hWnd);
    // The window is tested before each row, since the box may be destroyed while the list is being
    // written.
    for (const CAceXmlNode* member = m_firstMember; member && m_hWnd; member = member->GetNext())
    {
        // The pointers refer to texts that the reply's tree holds, so nothing is copied per cell
        // here.
        ExportedMemberRow<const char*> texts{};
        std::ranges::transform(kExportedMemberColumns, texts.begin(),
                               [member](const auto& column) { return member->GetChildText(column.element); });
        m_excel.WriteRow(texts);
        bar.Step();
    }
    bar.Flush();
    return m_hWnd != nullptr;
}

void CExportMemberDlg::StopWith(const char* message)
{
    // Setting the text lets messages run, and the member may change meanwhile. The copy makes both
    // calls address the same box.
    const HWND box = m_hWnd;
    EProgressSet(box, "%s", message);
    EProgressStop(box);
}

void CExportMemberDlg::CloseWithWriteError()
{
    // The file name is set before the sheet is first opened, so it is known on each way here. The
    // window is tested afterwards because it may be destroyed while the message shows.
    CEMessageBox::Show(m_hWnd, MB_OK, CEString::Format("%s 파일쓰기 오류", m_fileName.c_str()).c_str());
    if (m_hWnd)
        ClosePopup();
}
