#include "mfc/dlg/BDialog.h"

IMPLEMENT_DYNAMIC(CBDialog, CDialog)

CBDialog::CBDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
    EWindow::Register(&m_registration, this, static_cast<int>(templateId));
}

CBDialog::~CBDialog()
{
    EWindow::Unregister(&m_registration);
}

BOOL CBDialog::Create(UINT templateId, CWnd* parent)
{
    m_registration.templateId = static_cast<int>(templateId);
    return CDialog::Create(templateId, parent);
}
