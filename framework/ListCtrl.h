#pragma once

#include "ImageList.h"
#include "Wnd.h"

// Items and columns are counted from 0, and -1 stands for none.

class CHeaderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHeaderCtrl)

    [[nodiscard]] int GetItemCount() const { return Header_GetItemCount(m_hWnd); }
    bool GetItem(int index, HDITEM* item) const { return Header_GetItem(m_hWnd, index, item); }
    bool SetItem(int index, const HDITEM* item) { return Header_SetItem(m_hWnd, index, item); }
    bool GetItemRect(int index, RECT* rect) const { return Header_GetItemRect(m_hWnd, index, rect); }
    [[nodiscard]] int OrderToIndex(int order) const { return Header_OrderToIndex(m_hWnd, order); }
    [[nodiscard]] HIMAGELIST GetImageList() const { return Header_GetImageList(m_hWnd); }
    void SetImageList(HIMAGELIST images) { SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)); }

    // For HDF_OWNERDRAW.
    virtual void DrawItem(DRAWITEMSTRUCT*) {}

    DECLARE_MESSAGE_MAP()
};

class CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    [[nodiscard]] DWORD GetExtendedStyle() const { return ListView_GetExtendedListViewStyle(m_hWnd); }
    void SetExtendedStyle(DWORD style) { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)); }
    [[nodiscard]] HIMAGELIST GetImageList(int kind) const { return ListView_GetImageList(m_hWnd, kind); }
    // The images stay the caller's.
    void SetImageList(HIMAGELIST images, int kind);
    // The object that subclassed the header, else a plain one; null when the list has no header.
    [[nodiscard]] CHeaderCtrl* GetHeaderCtrl() const;

    int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    bool DeleteColumn(int column) { return ListView_DeleteColumn(m_hWnd, column); }
    bool SetColumn(int column, const LVCOLUMN* info) { return ListView_SetColumn(m_hWnd, column, info); }
    [[nodiscard]] int GetColumnWidth(int column) const { return ListView_GetColumnWidth(m_hWnd, column); }
    bool SetColumnWidth(int column, int width) { return ListView_SetColumnWidth(m_hWnd, column, width); }

    [[nodiscard]] int GetItemCount() const { return ListView_GetItemCount(m_hWnd); }
    int InsertItem(const LVITEM* item) { return ListView_InsertItem(m_hWnd, item); }
    int InsertItem(int item, const char* text);
    bool DeleteItem(int item) { return ListView_DeleteItem(m_hWnd, item); }
    bool DeleteAllItems() { return ListView_DeleteAllItems(m_hWnd); }
    bool GetItem(LVITEM* item) const { return ListView_GetItem(m_hWnd, item); }
    bool SetItem(const LVITEM* item) { return ListView_SetItem(m_hWnd, item); }
    [[nodiscard]] CString GetItemText(int item, int subItem) const;
    bool SetItemText(int item, int subItem, const char* text);
    [[nodiscard]] DWORD_PTR GetItemData(int item) const;
    bool SetItemData(int item, DWORD_PTR data);
    [[nodiscard]] UINT GetItemState(int item, UINT mask) const { return ListView_GetItemState(m_hWnd, item, mask); }
    bool SetItemState(int item, UINT state, UINT mask);
    [[nodiscard]] int GetNextItem(int after, UINT flags) const { return ListView_GetNextItem(m_hWnd, after, flags); }
    // `compare` is called by the system, so it must not throw.
    bool SortItems(PFNLVCOMPARE compare, LPARAM context) { return ListView_SortItems(m_hWnd, compare, context); }

    // `part` is an LVIR_ value.
    bool GetItemRect(int item, RECT* rect, int part) const;
    int SubItemHitTest(LVHITTESTINFO* hit) const { return ListView_SubItemHitTest(m_hWnd, hit); }
    [[nodiscard]] int GetTopIndex() const { return ListView_GetTopIndex(m_hWnd); }
    [[nodiscard]] int GetCountPerPage() const { return ListView_GetCountPerPage(m_hWnd); }
    bool RedrawItems(int first, int last) { return ListView_RedrawItems(m_hWnd, first, last); }

    // For LVS_OWNERDRAWFIXED.
    virtual void DrawItem(DRAWITEMSTRUCT*) {}

    DECLARE_MESSAGE_MAP()

private:
    mutable CHeaderCtrl m_plainHeader;
};
