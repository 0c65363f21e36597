#pragma once

#include "Export/CallStatistics.h"
#include "Export/ExportCommDlg.h"

// Exports the call statistics. It starts by itself, a second after it opens.
class CExportStatisticDlg : public CExportCommDlg
{
public:
    // As for ZUP_ExcelExportStatistic. The kind may also be the id of one of our strings.
    CExportStatisticDlg(const char* kind, const char* from, const char* to);

protected:
    void OnNoFileChosen() override;
    [[nodiscard]] std::optional<ExportTable> ListRecords() const override;
    [[nodiscard]] CString GetCompletionText(int recordCount, const char* path) const override;

    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kStartTimer = 1;
    static constexpr UINT kStartDelayMs = 1000;

    [[nodiscard]] const char* GetKindTitle() const;
    void DoExport();
    void OnTimer(UINT_PTR id);

    CString m_kindText;
    StatisticKind m_kind = StatisticKind::Unknown;
    DayRange m_range;
};
