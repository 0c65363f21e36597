#pragma once

#include "Wizard/VukListData.h"
#include "mfc/AceListCtrl.h"

#include <memory>
#include <span>

// A wizard's list: a column of check boxes, then the columns of a sheet. A row's tool tip is its record's status.
class CVukListCtrl : public CAceListCtrl
{
public:
    static constexpr int kCheckColumn = 0;
    static constexpr int kCheckColumnWidth = 120;

    // `count` includes the check column.
    void AddColumns(int count);
    void SetHeading(int column, const char* text);
    // Widens the columns to what their first rows hold.
    void FitColumns();
    // Appends an unchecked row with a text for each column. The check column's is shown beside the box.
    void AppendRow(std::span<const std::string> texts);
    void DeleteUncheckedRows();

    // A row owns its record. It has none before the first SetRecord.
    [[nodiscard]] CVukListData* GetRecord(int row) const;
    // The row also takes over whether the record is checked and selectable.
    void SetRecord(int row, std::unique_ptr<CVukListData> record);

    // Checks the selectable rows from `firstRow` on.
    void CheckAll(int firstRow);
    void UncheckAll();
    [[nodiscard]] bool IsHeaderBoxChecked() const;
    [[nodiscard]] bool IsAnyChecked() const;

    // A locked list takes no clicks.
    void SetLocked(bool locked) { m_locked = locked; }
    [[nodiscard]] bool IsLocked() const { return m_locked; }

protected:
    void GetItemColors(int item, bool subItem, COLORREF* text, COLORREF* back) override;
    CString GetCellValue(int item, int column) override;

    DECLARE_MESSAGE_MAP()

private:
    [[nodiscard]] bool IsSelectable(int row) const;

    void OnLButtonDown(UINT keys, CPoint point);
    void OnRowClick(NMHDR* notification, LRESULT* result);
    BOOL OnHeadingClick(NMHDR* notification, LRESULT* result);
    LRESULT OnDeleteCellData(WPARAM, LPARAM record);

    bool m_locked = false;
};
