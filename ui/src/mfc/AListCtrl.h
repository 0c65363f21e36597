#pragma once

#include "ListCtrl.h"
#include "mfc/AceHeaderCtrl.h"
#include "mfc/CellTips.h"
#include "util/EString.h"

#include <vector>

// Sent by a CAListCtrl to itself for each attachment of a row that goes: wParam is the control id, lParam the
// attachment. A derived list handles it and deletes the object.
constexpr UINT WM_ALIST_DELETECELLDATA = 0x2401;

enum class CellCheck
{
    None = -1,
    Unchecked,
    Checked
};

struct AListCell
{
    COLORREF textColour = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF backColour = GetSysColor(COLOR_WINDOW);
    CEString text;       // the sort key; in a progress cell its label, where "%d" stands for the value
    bool enabled = true; // greyed otherwise; the first cell decides whether the row's check boxes take clicks
    bool bold = false;
    int imageIndex = -1; // in the small image list
    bool progress = false;
    bool showProgressText = true;
    bool sortByValue = false;
    int value = 0; // a progress cell's percentage
    void* attachment = nullptr;
    CellCheck check = CellCheck::None;
    CEString toolTip;
};

// A report list with a record behind every cell: check boxes, sorting, tool tips, and rows that can be dragged out.
// However a row is deleted, its attachments are handed back first. A column click also reaches the parent.
class CAListCtrl : public CListCtrl
{
    DECLARE_DYNAMIC(CAListCtrl)

public:
    ~CAListCtrl() override;

    // Appends a row with one default cell for each column. Returns its index, or -1.
    int AddRow();
    // Sets the text that is shown and the one that is sorted by.
    bool SetCellText(int item, int column, const char* text);
    // Null when there is no such cell. A caller that changes it repaints it.
    [[nodiscard]] AListCell* GetCell(int item, int column) const;
    [[nodiscard]] CRect GetCellRect(int item, int column) const;

    // The check box of a row's first cell. SetCheck is false when there is no such row.
    bool SetCheck(int item, bool checked);
    [[nodiscard]] bool IsChecked(int item) const;

    // Puts a "check all" box into a column's header: images 1 (clear) and 2 (checked) of the small image list. Call
    // it again after unchecking a cell through GetCell.
    void ShowHeaderCheckBox(int column);
    void EnableSort(bool enable) { m_sortEnabled = enable; }

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* tool) const override;

protected:
    struct SysColors
    {
        COLORREF buttonFace;
        COLORREF greyText;
        COLORREF highlight;
        COLORREF highlightText;
        COLORREF window;
        COLORREF windowText;
    };

    static constexpr int kClearBoxImage = 1;
    static constexpr int kCheckedBoxImage = 2;

    // Every check box of the column, and its header's.
    void CheckColumn(int column, bool checked);

    void PreSubclassWindow() override;
    virtual void Init();
    virtual void LoadSysColors();
    // May replace the colours a cell is about to be drawn in.
    virtual void GetItemColors(int item, bool subItem, COLORREF* text, COLORREF* back);
    // The cell's tool-tip text.
    virtual CString GetCellValue(int item, int column);
    virtual BOOL OnToolTipText(UINT id, NMHDR* request, LRESULT* result);

    int OnCreate(CREATESTRUCT* create);
    void OnDestroy();
    void OnSysColorChange();
    void OnLButtonDown(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void MeasureItem(MEASUREITEMSTRUCT* item);
    DECLARE_MESSAGE_MAP()

    CAceHeaderCtrl m_header;
    SysColors m_sysColors{};

private:
    using Row = std::vector<AListCell>; // a row's item data points to one, which the row owns

    // The first `count` rows are known to be checked in `column`.
    struct CheckedRows
    {
        int column = 0;
        int count = 0;
    };

    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM list);

    [[nodiscard]] Row* GetRow(int item) const { return reinterpret_cast<Row*>(GetItemData(item)); }
    void ReleaseRow(int item);
    void ReleaseAllRows();
    void ChangeCheck(int item, int column, bool checked);
    [[nodiscard]] bool AreAllChecked(int column);
    void SortByColumn(int column);

    BOOL OnColumnClick(NMHDR* notification, LRESULT* result);
    void OnClick(NMHDR* notification, LRESULT* result);
    LRESULT OnInsertItem(WPARAM, LPARAM);
    LRESULT OnSortItems(WPARAM, LPARAM);
    LRESULT OnDeleteItem(WPARAM item, LPARAM);
    LRESULT OnDeleteAllItems(WPARAM, LPARAM);
    LRESULT OnSetImageList(WPARAM kind, LPARAM images);
    LRESULT OnHeaderMayAppear(WPARAM, LPARAM);

    CCellTips m_tips;
    int m_sortColumn = -1;
    bool m_ascending = true;
    bool m_sortEnabled = false;
    CheckedRows m_checkedRows;
};
