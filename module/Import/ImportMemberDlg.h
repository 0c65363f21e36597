#pragma once

#include "Import/MemberList.h"
#include "mfc/EStatic.h"
#include "mfc/dlg/EDialog.h"

namespace Settings
{
class MemberPagePattern;
}

// The wizard that imports the company's members from a spreadsheet.
class CImportMemberDlg : public CEDialog
{
    DECLARE_DYNAMIC(CImportMemberDlg)

public:
    CImportMemberDlg();

    [[nodiscard]] int GetRegisteredCount() const { return m_registered; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void InitControls() override;
    void LayoutControls() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // A step is also the message that starts it.
    enum Step : UINT
    {
        kNoStep = 0,
        kReadSheet = WM_USER + 1,
        kLoadCompany,
        kCheckRows,
        kRegister,
    };

    enum class Direction
    {
        Forward,
        Back,
    };

    // A running step lets messages through, so whatever the user can trigger must ask for Idle.
    enum class Activity
    {
        Idle,
        Posted,
        Running,
    };

    // Shows the shared progress box over the dialog until the end of the scope.
    class [[nodiscard]] Progress
    {
    public:
        Progress(CWnd* dialog, const char* text);
        Progress(const Progress&) = delete;
        Progress& operator=(const Progress&) = delete;
        ~Progress();

        operator HWND() const { return m_box; }

    private:
        HWND m_box;
    };

    [[nodiscard]] bool IsIdleAt(Step step) const { return m_activity == Activity::Idle && m_currentStep == step; }
    void GoStep(Direction direction);
    void ShowButtons();
    [[nodiscard]] bool BeginStep(Step step);
    // `next` is what "다음" will start, or kNoStep.
    void EndStep(Step next);
    void ShowNothingToRegister();

    // ImportMemberDlg_Step1.cpp to _Step4.cpp
    LRESULT OnImportStep1(WPARAM, LPARAM);
    void ReadSheet();
    LRESULT OnImportStep2(WPARAM, LPARAM);
    void ResetRows(HWND progress);
    LRESULT OnImportStep3(WPARAM, LPARAM);
    int CheckRows();
    uint32_t DoValidateStep3(int row, bool idRepeats, const Settings::MemberPagePattern& memberPage);
    LRESULT OnImportStep4(WPARAM, LPARAM);
    void CreateDepartments();
    void RegisterMembers(HWND progress);
    uint32_t DoValidateStep4User(int row);

    void OnNext();
    void OnBack();
    void OnOpenFile();
    void OnColumnClick(NMHDR* header, LRESULT* result);
    void OnDeleteCellData(NMHDR* header, LRESULT* result);
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    Import::Company m_company; // the rows' records point into it
    Import::MemberList m_list;
    CEStatic m_hint;
    CEButton m_next;
    CEButton m_back;
    CEButton m_openFile;
    CEButton m_close;

    Step m_currentStep = kNoStep;
    Step m_pendingStep = kNoStep;
    Activity m_activity = Activity::Idle;
    int m_registered = 0;
    CEString m_memberPage;
    CEString m_groupOrderPage;
};
