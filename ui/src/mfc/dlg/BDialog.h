#pragma once

#include "Dialog.h"
#include "mfc/EWindow.h"

class CASkin;

// A template dialog that is in the window registry for as long as the object lives.
class CBDialog : public CDialog
{
    DECLARE_DYNAMIC(CBDialog)

public:
    explicit CBDialog(UINT templateId, CWnd* parent = nullptr);
    ~CBDialog() override;

    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    virtual CASkin* GetSkin() = 0;

private:
    EWindow::_INFO m_registration;
};
