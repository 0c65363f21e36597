#pragma once

#include "FramedDialog.h"
#include "Wizard/FieldMap.h"
#include "Wizard/ImportMsgDlg.h"
#include "Wizard/VukListCtrl.h"
#include "mfc/HTTPClient.h"

#include <functional>

// The import wizard. Step 1 shows a spreadsheet, whose columns the user maps to fields; step 2 checks the chosen rows;
// step 3 registers those that are still chosen. It ends with IDOK once step 3 has run.
//
// A derived wizard sets its title and fields, and says what checking and registering mean for one row.
class CImportCommDlg : public CFramedDialog
{
protected:
    // The steps let messages through once in `rowsPerPump` rows.
    CImportCommDlg(const char* path, int rowsPerPump);

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void InitFields(std::span<const SheetColumn> fields) { m_fields = CFieldMap(fields); }
    // The first mapping. There is a header for each list column.
    virtual void MapColumns(CFieldMap& fields, std::span<const std::string> headers) const;

    void DoStep1();
    virtual void DoStep2() = 0;
    virtual void DoStep3() = 0;

    // For DoStep2: each row takes the record that `check` makes of its texts.
    void CheckRows(const std::function<std::unique_ptr<CVukListData>(FieldTexts)>& check);
    // For DoStep3: hands over each row's record. A row stays checked if `write` returns true.
    void RegisterRows(const std::function<bool(const CVukListData&)>& write);

    DECLARE_MESSAGE_MAP()

    CVukListCtrl m_list;
    CString m_notice;                 // for the user, once the running step has ended
    bool m_readsWithoutPopup = false; // in step 1

private:
    // Also the ids of the timers that start them.
    enum Step
    {
        kNotStarted,
        kReading,
        kChecking,
        kRegistering,
        kCompletion = 0x9999
    };

    void PlaceControls();
    void Schedule(Step step);
    void RunStep(Step step);
    void RunStepBody(Step step);
    void ForEachRow(int rows, const std::function<void(int)>& visit);
    static void PumpPendingMessages();
    void ShowCompletion();

    void ShowHeadings();
    [[nodiscard]] CString GetFieldText(int row, int field) const;
    void ChooseField(int column);
    void OfferSelectAll(bool all);

    void OnTimer(UINT_PTR id);
    void OnSelectAll();
    void OnSelectNone();
    void OnNextCommand();
    void OnCancelCommand();
    void OnOkCommand();
    void OnHeaderClick(NMHDR* notification, LRESULT* result);

    CAceBtnEx m_next;
    CAceBtnEx m_finish;
    CAceBtnEx m_cancel;
    CAceBtnEx m_selectAll;
    CAceBtnEx m_selectNone;
    CImageList m_checkImages;
    CAceStaticEx m_instruction;
    CImportMsgDlg m_popup;
    CHTTPClient m_client;

    CString m_path;
    int m_rowsPerPump;
    CFieldMap m_fields;
    Step m_step = kNotStarted; // the last that has run
    bool m_busy = false;
    int m_registered = 0;
};
