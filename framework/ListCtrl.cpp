#include "ListCtrl.h"

namespace
{
LVITEM Cell(UINT mask, int item, int subItem = 0)
{
    LVITEM cell{};
    cell.mask = mask;
    cell.iItem = item;
    cell.iSubItem = subItem;
    return cell;
}

LVITEM TextCell(int item, int subItem, const char* text)
{
    LVITEM cell = Cell(LVIF_TEXT, item, subItem);
    cell.pszText = const_cast<char*>(text);
    return cell;
}
} // namespace

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BEGIN_MESSAGE_MAP(CHeaderCtrl, CWnd)
    ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CListCtrl, CWnd)
    ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_LISTVIEW, nullptr, style, rect, parent, id);
}

void CListCtrl::SetImageList(HIMAGELIST images, int kind)
{
    ModifyStyle(0, LVS_SHAREIMAGELISTS); // or the control would destroy them
    SendMessage(LVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(images));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    const auto header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    if (auto* const bound = dynamic_cast<CHeaderCtrl*>(FromHandlePermanent(header)))
        return bound;
    m_plainHeader.m_hWnd = header;
    return header ? &m_plainHeader : nullptr;
}

int CListCtrl::InsertColumn(int column, const char* heading, int format, int width, int subItem)
{
    LVCOLUMN info{};
    info.mask = LVCF_TEXT | LVCF_FMT | (width != -1 ? LVCF_WIDTH : 0) | (subItem != -1 ? LVCF_SUBITEM : 0);
    info.pszText = const_cast<char*>(heading);
    info.fmt = format;
    info.cx = width;
    info.iSubItem = subItem;
    return ListView_InsertColumn(m_hWnd, column, &info);
}

int CListCtrl::InsertItem(int item, const char* text)
{
    const LVITEM cell = TextCell(item, 0, text);
    return InsertItem(&cell);
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    // The control does not tell a text's length, so the buffer grows until the text clearly ends before it does.
    constexpr std::size_t kFirstGuess = 256;
    constexpr std::size_t kCutMargin = 3; // the terminator, and a double-byte character that did not fit
    for (std::string buffer(kFirstGuess, '\0');; buffer.assign(2 * buffer.size(), '\0'))
    {
        LVITEM cell = TextCell(item, subItem, buffer.data());
        cell.cchTextMax = static_cast<int>(buffer.size()) - 1;
        SendMessage(LVM_GETITEMTEXT, item, reinterpret_cast<LPARAM>(&cell));
        CString text = cell.pszText;
        if (text.View().size() + kCutMargin < buffer.size())
            return text;
    }
}

bool CListCtrl::SetItemText(int item, int subItem, const char* text)
{
    const LVITEM cell = TextCell(item, subItem, text);
    return SetItem(&cell);
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    LVITEM cell = Cell(LVIF_PARAM, item);
    return GetItem(&cell) ? cell.lParam : 0;
}

bool CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    LVITEM cell = Cell(LVIF_PARAM, item);
    cell.lParam = static_cast<LPARAM>(data);
    return SetItem(&cell);
}

bool CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    LVITEM cell = Cell(LVIF_STATE, item);
    cell.state = state;
    cell.stateMask = mask;
    return SendMessage(LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&cell));
}

bool CListCtrl::GetItemRect(int item, RECT* rect, int part) const
{
    rect->left = part;
    return SendMessage(LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(rect));
}
