#include "Dialog.h"
#include "Controls.h"
#include "FileDialog.h"
#include "Frame.h"
#include "Resource.h"
#include "WinApp.h"
#include "WindowScopes.h"
#include "support/AppPump.h"
#include "support/Input.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace test;

namespace
{
class Form : public CDialog
{
public:
    explicit Form(CWnd* parent = nullptr) : CDialog(IDD_FORM, parent) {}

    BOOL DestroyWindow() override
    {
        ++destroyCalls;
        return CDialog::DestroyWindow();
    }

    CEdit edit;
    CString name = "홍길동";
    int destroyCalls = 0;
    std::function<void()> onInit = [] {};
    std::function<void()> onAction;

private:
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Control(exchange, IDC_NAME, edit);
        DDX_Text(exchange, IDC_NAME, name);
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        onInit();
        return TRUE;
    }

    void OnAction() { onAction(); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Form, CDialog)
    ON_BN_CLICKED(IDC_ACTION, &Form::OnAction)
END_MESSAGE_MAP()

class Dialog : public testing::Test
{
protected:
    Dialog()
    {
        host.Open();
        hostEdit.Create(WS_VISIBLE, CRect(0, 0, 50, 20), &host, 1);
        hostEdit.SetFocus();
    }

    INT_PTR Show(std::vector<Step> steps)
    {
        INT_PTR result = 0;
        RunModal([&] { result = form.DoModal(); }, std::move(steps));
        return result;
    }

    void ExpectHostAsBefore() const
    {
        EXPECT_EQ(form.m_hWnd, nullptr);
        EXPECT_TRUE(host.IsWindowEnabled());
        EXPECT_EQ(GetActiveWindow(), host.m_hWnd);
        EXPECT_EQ(GetFocus(), hostEdit.m_hWnd);
    }

    Frame host;
    CEdit hostEdit;
    Form form;
};

TEST_F(Dialog, IsModalAndCentredOnTheActiveWindow)
{
    Show({Then([&] {
        EXPECT_FALSE(host.IsWindowEnabled());
        const CSize offCenter = form.GetWindowRect().CenterPoint() - Frame::kPlace.CenterPoint();
        EXPECT_LE(std::abs(offCenter.cx) + std::abs(offCenter.cy), 2);
        Click(FindChild(form, IDCANCEL));
    })});
    ExpectHostAsBefore();
    EXPECT_EQ(form.destroyCalls, 1);
}

TEST_F(Dialog, StaysOnTheScreenAndKeepsAPositionItWasGiven)
{
    host.MoveWindow(-450, -350, 500, 400);
    ASSERT_TRUE(form.Create(IDD_FORM, &host));
    EXPECT_EQ(form.GetWindowRect().TopLeft(), CPoint(0, 0));

    host.MoveWindow(Frame::kPlace);
    CDialog placed;
    ASSERT_TRUE(placed.Create(IDD_PLACED, &host));
    EXPECT_LT(placed.GetWindowRect().left, Frame::kPlace.left + 40);
}

TEST_F(Dialog, EnterSavesWhatTheUserEntered)
{
    const INT_PTR result = Show({Then([&] {
                                     EXPECT_EQ(GetFocus(), form.edit.m_hWnd);
                                     PressKey(form.edit, VK_END);
                                     TypeText(form.edit, "2");
                                 }),
                                 Then([&] { PressKey(form.edit, VK_RETURN); })});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(form.name, "홍길동2");
}

TEST_F(Dialog, EscapeDiscardsIt)
{
    EXPECT_EQ(Show({Then([&] {
                  TypeText(form.edit, "x");
                  PressKey(form.edit, VK_ESCAPE);
              })}),
              IDCANCEL);
    EXPECT_EQ(form.name, "홍길동");
}

TEST_F(Dialog, CanEndBeforeItIsShownAndRunAgain)
{
    form.onInit = [&] { form.EndDialog(IDNO); };
    EXPECT_EQ(form.DoModal(), IDNO);
    ExpectHostAsBefore();

    form.onInit = [] {};
    EXPECT_EQ(Show({Then([&] { form.EndDialog(IDYES); })}), IDYES);
}

TEST_F(Dialog, AMissingTemplateGivesMinusOne)
{
    EXPECT_EQ(CDialog(999).DoModal(), -1);
    ExpectHostAsBefore();
}

// A step may let the windows see its input before it goes on; the next step waits until it has done so.
TEST_F(Dialog, AStepThatPumpsIsOverBeforeTheNextBegins)
{
    constexpr DWORD kLongerThanATick = 50; // as on a loaded machine, where a click takes that long
    std::vector<std::string> taken;
    const auto pumping = [&] {
        taken.emplace_back("first");
        Sleep(kLongerThanATick);
        PumpPending();
        taken.emplace_back("first, after pumping");
    };
    const auto close = [&] {
        taken.emplace_back("second");
        Click(FindChild(form, IDOK));
    };
    EXPECT_EQ(Show({Then(pumping), Then(close)}), IDOK);
    EXPECT_THAT(taken, testing::ElementsAre("first", "first, after pumping", "second"));
}

TEST_F(Dialog, LeavesAnOwnerDisabledThatWasSo)
{
    const CDisabledWindow disabled(host);
    Form owned(&host);
    RunModal([&] { owned.DoModal(); }, {Then([&] { Click(FindChild(owned, IDOK)); })});
    EXPECT_FALSE(host.IsWindowEnabled());
}

TEST_F(Dialog, IsModalAlsoWhileTheUserIsInAnotherProgram)
{
    CWnd palette;
    palette.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, nullptr, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0);
    palette.ShowWindow(SW_SHOWNA);
    const auto switchAway = [] {
        SetActiveWindow(nullptr);
        ASSERT_EQ(GetActiveWindow(), nullptr);
    };
    Form inner;
    form.onAction = [&] {
        switchAway();
        inner.DoModal();
    };

    switchAway();
    Show({Then([&] { Click(FindChild(form, IDC_ACTION)); }), When([&] { return inner.IsWindowVisible(); },
                                                                  [&] {
                                                                      EXPECT_EQ(GetWindow(form, GW_OWNER), host.m_hWnd);
                                                                      EXPECT_EQ(GetWindow(inner, GW_OWNER),
                                                                                form.m_hWnd);
                                                                      EXPECT_FALSE(form.IsWindowEnabled());
                                                                      inner.EndDialog(IDOK);
                                                                      form.EndDialog(IDOK);
                                                                  })});
}

TEST_F(Dialog, QuitEndsEveryNestedDialogAndIsPostedAgain)
{
    Form inner;
    INT_PTR innerResult = 0;
    form.onAction = [&] { innerResult = inner.DoModal(); };
    const INT_PTR result = Show({Then([&] { Click(FindChild(form, IDC_ACTION)); }),
                                 When([&] { return inner.IsWindowVisible(); }, [] { PostQuitMessage(17); })});

    EXPECT_EQ(innerResult, IDCANCEL);
    EXPECT_EQ(result, IDCANCEL);
    ExpectHostAsBefore();
    EXPECT_FALSE(AfxPumpMessages());
    EXPECT_EQ(AfxGetApp()->Run(), 17);
}

TEST_F(Dialog, EndsWhenItsOwnerIsDestroyed)
{
    EXPECT_EQ(Show({Then([&] { host.DestroyWindow(); })}), IDCANCEL);
}

TEST_F(Dialog, AHandlersExceptionLeavesDoModalAndTheHostAsBefore)
{
    form.onAction = [] { throw std::range_error("in a command"); };
    EXPECT_THROW(Show({Then([&] { Click(FindChild(form, IDC_ACTION)); })}), std::range_error);
    ExpectHostAsBefore();

    form.onInit = [] { throw std::range_error("while starting"); };
    EXPECT_THROW(form.DoModal(), std::range_error);
    ExpectHostAsBefore();
}

class SelfDeleting : public CDialog
{
    using CDialog::CDialog;

    void OnOK() override
    {
        EndDialog(IDOK);
        DestroyWindow();
    }
    void PostNcDestroy() override { delete this; }
};

TEST_F(Dialog, MayDeleteItselfWhileModal)
{
    RunModal([] { EXPECT_EQ((new SelfDeleting(IDD_FORM))->DoModal(), IDOK); },
             {WhenShown({.text = "양식"}, [](HWND shown) { Click(FindChild(shown, IDOK)); })});
    ExpectHostAsBefore();
}

TEST_F(Dialog, TheFileDialogGivesTheFullPathAndLeavesTheCurrentDirectory)
{
    const std::filesystem::path before = std::filesystem::current_path();
    const std::string wanted = "C:\\windows\\주소록";
    CFileDialog save(false, "xls", "a:b|c", OFN_HIDEREADONLY, "Excel 파일|*.xls||");

    RunModal([&] { EXPECT_EQ(save.DoModal(), IDOK); }, {WhenShown({.className = kDialogClass}, [&](HWND shown) {
                 EXPECT_FALSE(host.IsWindowEnabled());
                 EXPECT_TRUE(FindChild(shown, {.text = "Excel 파일"}));
                 ChooseFile(shown, wanted);
             })});
    EXPECT_EQ(save.GetPathName().View(), wanted + ".xls");
    EXPECT_EQ(std::filesystem::current_path(), before);

    RunModal([] { EXPECT_EQ(CFileDialog(true).DoModal(), IDCANCEL); },
             {WhenShown({.className = kDialogClass}, [](HWND shown) { Click(GetDlgItem(shown, IDCANCEL)); })});
}
} // namespace
