#pragma once

#include "Export/ZupExcel.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "mfc/dlg/EProgressBox.h"

// The progress box that fetches the company's members from the server, writes them into a spreadsheet and offers to
// open it. Its result is IDOK once the file is written.
class CExportMemberDlg : public CEProgressBox
{
    DECLARE_DYNAMIC(CExportMemberDlg)

public:
    CExportMemberDlg();

    // Esc closes a failure message, and does nothing before.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitWindow() override;
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT WM_FETCH_MEMBERS = WM_USER + 1;
    static constexpr UINT WM_WRITE_SHEET = WM_USER + 2;

    // Returns what went wrong, or null.
    const char* FetchMembers();
    // False when the box was destroyed meanwhile.
    bool WriteMembers();
    void StopWith(const char* message);
    void CloseWithWriteError();

    LRESULT OnFetchMembers(WPARAM, LPARAM);
    LRESULT OnWriteSheet(WPARAM, LPARAM);

    // These outlast the window, which may be destroyed while the rows are being written.
    CZupExcel m_excel;
    CEString m_fileName;
    CEHttp::XmlResponse m_response;
    const CAceXmlNode* m_firstMember = nullptr;
    int m_memberCount = 0;
};
