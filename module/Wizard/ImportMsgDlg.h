#pragma once

#include "FramedDialog.h"
#include "mfc/AceStaticEx.h"

// The modeless popup that shows how far a wizard's step has come.
class CImportMsgDlg : public CFramedDialog
{
public:
    CImportMsgDlg();

    // Over the middle of its owner, which stays the active window.
    void Show(const char* text);
    void SetProgress(int done, int total);
    void Hide();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()

private:
    // The user cannot drag it away.
    void OnLButtonDown(UINT, CPoint) { Default(); }

    CAceStaticEx m_label;
    CProgressCtrl m_bar;
    int m_percent = 0;
};
