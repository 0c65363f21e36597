#pragma once

#include "Wnd.h"

// What DoDataExchange passes on to the DDX_ functions. They throw CResourceException for an id the dialog lacks.
class CDataExchange
{
public:
    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate; // from the controls into the members
};

// Subclasses the control, the first time round.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDX_Text(CDataExchange* exchange, int id, CString& text);
