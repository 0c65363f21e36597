#pragma once

#include "ListCtrl.h"
#include "mfc/CellTips.h"
#include "mfc/EInitOnce.h"
#include "mfc/ELItem.h"
#include "mfc/EListCtrlHeader.h"
#include "mfc/EScrollWnd.h"

#include <memory>
#include <span>

// WM_NOTIFY to the list's owner with an NMLISTVIEW: the cell at iItem, iSubItem is about to be freed, and lParam is its
// userData. It comes exactly once for each cell that has some.
constexpr UINT ELN_DELETECELLDATA = static_cast<UINT>(-1001);

// The skinned report list. Each row owns one ELItem for each column that the list had when the row was inserted.
// Fill it under CSuspendedRedraw: a row then costs microseconds, not milliseconds.
class CEListCtrl : public CEInitOnce<CListCtrl>
{
    DECLARE_DYNAMIC(CEListCtrl)

    static constexpr int kAll = -1;
    // The header images of a column with a check box for all its rows; 0 is a column without one.
    static constexpr int kHeaderUnchecked = 1;
    static constexpr int kHeaderChecked = 2;

    ~CEListCtrl() override;

    // A negative item appends. The new row's index; -1 if it was refused or there is no column, -2 without memory.
    int InsertItem(int item, const EGPTextLine& text);
    // False if there is no such cell.
    bool SetItem(int item, int subItem, const EGPTextLine& text);
    bool SetItemText(int item, int subItem, const char* text);

    // Empty if there is no such row.
    [[nodiscard]] std::span<ELItem> GetCells(int item) const;
    // Null if there is no such cell. Its text is cell->text.GetText().
    [[nodiscard]] ELItem* GetCell(int item, int subItem) const;
    // Replaces a cell's userData; what it held is handed back with ELN_DELETECELLDATA first.
    void SetCellData(int item, int subItem, void* userData);
    // The cell's tooltip, or null.
    [[nodiscard]] virtual const char* GetCellText(int item, int subItem);
    bool GetCellRect(int item, int subItem, RECT* out) const;
    // Invalidates a cell, with kAll for subItem a row, with kAll for item the list.
    void RedrawItem(int item, int subItem = kAll);

    // -1 if there is no such column.
    [[nodiscard]] int GetColumnImage(int column) const;
    bool SetColumnImage(int column, int image);
    [[nodiscard]] int CountCheckedCells(int column) const;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* tool) const override;

    ARGB m_textNormal = 0xFF000000;
    ARGB m_textSelected = 0xFFFFFFFF;
    ARGB m_textHot = 0xFF000000;
    ARGB m_backNormal = 0xFFFFFFFF;
    ARGB m_backSelected = 0xFF007FFF;
    ARGB m_backHot = 0xFFE5E5E5;
    ARGB m_progressColour = 0xFF09BA26;
    ARGB m_frameColour = 0xFF828790;
    CImageList m_imageList; // for the owner to create and to set as the small image list
    EGPFont m_font;
    int m_rowHeight = 24; // without a small image list
    bool m_sortOnClick = false;

protected:
    void Init() override;

    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    struct CellLook;

    [[nodiscard]] int ColumnCount() const;
    ELItem* PrepareCell(int item, int subItem);
    void ReleaseCellData(int item, int subItem, ELItem& cell);
    [[nodiscard]] std::unique_ptr<ELItem[]> ReleaseRow(int item);
    void Remeasure();

    [[nodiscard]] CellLook LookOf(const ELItem& cell, int row, int column, UINT state) const;
    [[nodiscard]] int DrawListImage(GP::EGP& context, int image, ARGB back);
    void DrawCell(GP::EGP& context, const ELItem& cell, const CellLook& look);
    void DrawCellContent(GP::EGP& context, const ELItem& cell, const CellLook& look);
    void DrawProgressCell(GP::EGP& context, const ELItem& cell, const CellLook& look);
    void DrawCellText(GP::EGP& context, const ELItem& cell, const CellLook& look, int x, ARGB colour);

    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM list);
    void SortBy(int column);
    void CheckColumn(int column, bool checked);
    void ClickCell(int item, int subItem);
    void SetHotCell(int row, int column);
    [[nodiscard]] LVHITTESTINFO CellAt(CPoint point) const;

    void OnDestroy();
    LRESULT OnDeleteItem(WPARAM item, LPARAM);
    LRESULT OnDeleteAllItems(WPARAM, LPARAM);
    LRESULT OnSetRedraw(WPARAM redraw, LPARAM);
    LRESULT OnSkinQuery(WPARAM, LPARAM);
    void MeasureItem(MEASUREITEMSTRUCT* item);
    BOOL OnColumnClick(NMHDR* header, LRESULT* result);
    void OnGetDispInfo(NMHDR* header, LRESULT* result);
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnNcPaint();
    void OnLButtonDown(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnMouseLeave();
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnDropFiles(HDROP drop);
    DECLARE_MESSAGE_MAP()

    CEListCtrlHeader m_header;
    CEScrollWnd m_scroll;
    CCellTips m_tips;
    HCURSOR m_cursor = nullptr;
    int m_sortColumn = -1;
    int m_hotRow = -1;
    int m_hotColumn = -1;
    bool m_sortAscending = true;
    bool m_redraw = true;
};
