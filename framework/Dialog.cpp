#include "Dialog.h"

#include "MessageLoop.h"
#include "WindowScopes.h"

#include <cstring>

namespace
{
// The fixed head of a template in the extended format, for which the system's headers have no type.
struct ExtendedTemplate
{
    static constexpr WORD kSignature = 0xFFFF;

    WORD version;
    WORD signature;
    DWORD helpId;
    DWORD exStyle;
    DWORD style;
    WORD itemCount;
    short x;
    short y;
};

const DLGTEMPLATE* LoadTemplate(UINT id)
{
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(id), RT_DIALOG);
    return resource ? static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(module, resource))) : nullptr;
}

bool NamesPosition(const DLGTEMPLATE& plain)
{
    const auto names = [](const auto& head) {
        return head.x != 0 || head.y != 0 || (head.style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN));
    };
    ExtendedTemplate extended{};
    std::memcpy(&extended, &plain, sizeof(extended));
    return extended.signature == ExtendedTemplate::kSignature ? names(extended) : names(plain);
}

// The window procedure does the work, but a dialog without a dialog procedure gets no WM_INITDIALOG.
INT_PTR CALLBACK IdleDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// Closes a modal dialog at the end of the scope, and gives activation and focus back. The owner must be enabled again
// by then, or the system activates some other program.
class ModalEnd
{
public:
    explicit ModalEnd(HWND owner) : m_owner(owner) {}
    ModalEnd(const ModalEnd&) = delete;
    ModalEnd& operator=(const ModalEnd&) = delete;

    ~ModalEnd()
    {
        const HWND stillOpen = IsWindow(dialog) ? dialog : nullptr;
        if (m_owner && GetActiveWindow() == stillOpen)
            SetActiveWindow(m_owner);
        if (CWnd* const object = CWnd::FromHandlePermanent(dialog))
            AfxGuardCallback(FALSE, [&] { return object->DestroyWindow(); });
        if (m_owner && GetActiveWindow() == m_owner && (m_focus == m_owner || IsChild(m_owner, m_focus)))
            SetFocus(m_focus);
    }

    HWND dialog = nullptr;

private:
    HWND m_owner;
    HWND m_focus = GetFocus();
};
} // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_requestedParent(::GetSafeHwnd(parent)) {}

INT_PTR CDialog::DoModal()
{
    const HWND owner = ::GetSafeHwnd(GetSafeOwner(FromHandle(m_requestedParent)));
    const auto result = std::make_shared<std::optional<int>>();
    m_modalResult = result;

    ModalEnd end(owner);
    const CDisabledWindow disabledRoot(owner ? GetAncestor(owner, GA_ROOTOWNER) : nullptr);
    const CDisabledWindow disabledOwner(owner);

    // A dialog may delete itself when its window goes, so from here on only the handle is safe to read.
    AfxRethrowFromCallbacks([&] { end.dialog = CreateFromTemplate(owner); });
    if (!end.dialog)
        return result->value_or(-1);

    if (!result->has_value())
        ::ShowWindow(end.dialog, SW_SHOWNORMAL);
    AfxRunModalLoop(end.dialog, [&] { return result->has_value(); });
    return result->value_or(IDCANCEL);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    return CreateFromTemplate(::GetSafeHwnd(parent ? parent : AfxGetMainWnd())) != nullptr;
}

HWND CDialog::CreateFromTemplate(HWND owner)
{
    return CreateBound([&]() -> HWND {
        const DLGTEMPLATE* const layout = LoadTemplate(m_templateId);
        return layout ? CreateDialogIndirect(AfxGetResourceHandle(), layout, owner, IdleDialogProc) : nullptr;
    });
}

// Not the system's EndDialog, which would enable an owner that the host had disabled.
void CDialog::EndDialog(int result)
{
    if (const auto modalResult = m_modalResult.lock())
        *modalResult = result;
    else
        ShowWindow(SW_HIDE);
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    const bool isKey = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    return isKey && IsDialogMessage(m_hWnd, message);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    const HWND window = m_hWnd;
    const CPoint origin = GetWindowRect().TopLeft();
    const BOOL focusFirstControl = OnInitDialog();
    if (FromHandlePermanent(window) != this)
        return FALSE;

    if (!(GetStyle() & WS_CHILD) && GetWindowRect().TopLeft() == origin && CheckAutoCenter())
        CenterWindow();
    return focusFirstControl;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(false);
    return TRUE;
}

void CDialog::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::CheckAutoCenter()
{
    const DLGTEMPLATE* const layout = LoadTemplate(m_templateId);
    return !layout || !NamesPosition(*layout);
}
