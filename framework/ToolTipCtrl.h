#pragma once

#include "Wnd.h"

class CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)

    BOOL Create(CWnd* parent, DWORD style = 0);

    void Activate(bool active) { SendMessage(TTM_ACTIVATE, active); }
    // The tips only see the mouse messages that are passed to them here.
    void RelayEvent(const MSG* message) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message)); }
};

// What CWnd::EnableToolTips stands on: a tip whose only tool is the one under the mouse.
class CHitTestToolTip
{
public:
    void OnMouseMessage(CWnd& window, const MSG& message);

private:
    void ChangeTool(CWnd& window, INT_PTR hit, const TOOLINFO& tool);

    CToolTipCtrl m_tip;
    INT_PTR m_hit = -1;
    TOOLINFO m_tool{};
};
