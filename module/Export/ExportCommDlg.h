#pragma once

#include "Export/ExportTable.h"
#include "FramedDialog.h"
#include "mfc/AceStaticEx.h"

// The base of the three export dialogs: a label, a cancel button, and the way from the save dialog to the offer to open
// the file. Its result is IDOK only when a file was written.
class CExportCommDlg : public CFramedDialog
{
protected:
    // What PlaceLabel is to leave below the label.
    static constexpr int kBelowPrompt = 80;
    static constexpr int kBelowMessage = 60;

    CExportCommDlg(UINT templateId, int labelId);

    // Asks for a file, proposing one named after `subject` and today. Lists and writes the records, offers to open the
    // file and ends the dialog. After a failure, which the label tells, the dialog stays and so does an older file.
    void Export(const char* subject);

    virtual void OnNoFileChosen() {}
    virtual void OnFileChosen() {}
    [[nodiscard]] virtual std::optional<ExportTable> ListRecords() const = 0;
    [[nodiscard]] virtual CString GetCompletionText(int recordCount, const char* path) const = 0;

    void ShowMessage(const char* text);
    // A message about an outside text, such as a path, which loses as much of its start as the label needs.
    void ShowMessageAbout(const char* before, const char* subject, const char* after);

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Enter presses the button that has the focus, and otherwise the OK button, if one shows.
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

    CAceStaticEx m_label;

private:
    [[nodiscard]] std::optional<CString> ChoosePath(const char* subject);
    // The count of rows in the file, header included; 0 when none was written.
    [[nodiscard]] int WriteSheet(const char* path);
    void OfferFile(const char* path, int recordCount);
    [[nodiscard]] bool FitsLabel(const CString& text);

    CAceBtnEx m_cancelButton;
    int m_labelId;
    bool m_exporting = false;
    bool m_cancelled = false;
};
