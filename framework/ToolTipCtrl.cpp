#include "ToolTipCtrl.h"

namespace
{
// Version 5 of the common controls, which a host without a manifest gets, refuses the record's full size.
TOOLINFO EmptyTool()
{
    TOOLINFO tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    return tool;
}

LRESULT SendTool(const CWnd& tip, UINT message, const TOOLINFO& tool)
{
    return tip.SendMessage(message, 0, reinterpret_cast<LPARAM>(&tool));
}
} // namespace

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, CRect(), parent, 0);
}

void CHitTestToolTip::OnMouseMessage(CWnd& window, const MSG& message)
{
    if (message.message == WM_MOUSEMOVE)
    {
        TOOLINFO tool = EmptyTool();
        const INT_PTR hit = window.OnToolHitTest(CPoint(message.lParam), &tool);
        if (hit != m_hit)
            ChangeTool(window, hit, tool);
    }
    m_tip.RelayEvent(&message);
}

void CHitTestToolTip::ChangeTool(CWnd& window, INT_PTR hit, const TOOLINFO& tool)
{
    if (m_hit != -1)
    {
        m_tip.Activate(false);
        SendTool(m_tip, TTM_DELTOOL, m_tool);
    }
    m_hit = hit;
    m_tool = tool;
    if (hit == -1 || (!m_tip.m_hWnd && !m_tip.Create(&window, TTS_ALWAYSTIP | TTS_NOPREFIX)))
        return;

    SendTool(m_tip, TTM_ADDTOOL, m_tool);
    m_tip.Activate(true);
}
