/*
 * Follows window objects through creation, subclassing, message routing and destruction, and
 * checks that object and handle stay bound for just the right time. Recorder notes the messages
 * that reach it and counts its PostNcDestroy calls, which must come to one per life, even for a
 * creation that failed. Other tests cover temporary objects for foreign windows, the offer of
 * queued messages to parents, message maps and class chains through templates, tooltips and nested
 * redraw scopes. Tests that depend on queued messages or the mouse pump the queue themselves
 * before they look at the result.
 */
#include "Controls.h"
#include "Frame.h"
#include "WinApp.h"
#include "WindowScopes.h"
#include "support/AppPump.h"
#include "support/Input.h"
#include "support/Leaks.h"
#include "support/Pace.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;

namespace
{
constexpr CRect kChildPlace{10, 10, 110, 40};
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

class Recorder : public CWnd
{
public:
    std::vector<UINT> messages;
    bool refuse = false;
    int endings = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Noted before anything else, so a refused message is in the list too.
        messages.push_back(message);
        // An answer of -1 to WM_CREATE makes Windows destroy the window and fail the creation.
        return refuse && message == WM_CREATE ? -1 : CWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { ++endings; }
};

TEST(Wnd, IsBoundFromItsFirstMessageToItsLast)
{
    Recorder window;
    ASSERT_TRUE(window.CreateEx(0, WC_STATIC, "제목", WS_POPUP, kChildPlace, nullptr, 0));
    // Copied now because m_hWnd is null once the window is destroyed.
    const HWND handle = window;
    EXPECT_EQ(CWnd::FromHandle(handle), &window);
    EXPECT_EQ(window.GetWindowText(), "제목");

    window.DestroyWindow();
    EXPECT_EQ(window.messages.front(), UINT{WM_NCCREATE});
    EXPECT_EQ(window.messages.back(), UINT{WM_NCDESTROY});
    EXPECT_EQ(window.endings, 1);
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
}

TEST(Wnd, AFailedCreationEndsTheObjectOnce)
{
    Recorder unknownClass;
    EXPECT_FALSE(unknownClass.CreateEx(0, "No such class", "", WS_POPUP, kChildPlace, nullptr, 0));
    // No window ever existed here, so no WM_NCDESTROY can come. PostNcDestroy must still run once,
    // or an object that deletes itself there would stay behind.
    EXPECT_EQ(unknownClass.endings, 1);

    Recorder refusing;
    refusing.refuse = true;
    EXPECT_FALSE(refusing.CreateEx(0, nullptr, "", WS_POPUP, kChildPlace, nullptr, 0));
    EXPECT_EQ(refusing.endings, 1);
    EXPECT_EQ(refusing.m_hWnd, nullptr);
}

TEST(Wnd, TheDestructorDestroysWhatItCreatedAndLetsGoOfWhatItSubclassed)
{
    HWND frameHandle = nullptr;
    {
        Frame frame;
        frame.Open();
        frameHandle = frame;
        const HWND edit = CreateWindow(WC_EDIT, "전", kChild, 0, 0, 50, 20, frame, nullptr, nullptr, nullptr);
        const LONG_PTR procedure = GetWindowLongPtr(edit, GWLP_WNDPROC);
        {
            Recorder subclass;
            ASSERT_TRUE(subclass.SubclassWindow(edit));
            // The window already belongs to another object, so a second one must be turned away
            // without disturbing the first.
            EXPECT_FALSE(Recorder().SubclassWindow(edit));
            SetWindowText(edit, "후");
            EXPECT_THAT(subclass.messages, testing::Contains(UINT{WM_SETTEXT}));
        }
        // The subclassing object is gone but the edit lives on, with its old procedure back and
        // the text it was given meanwhile.
        EXPECT_EQ(GetWindowLongPtr(edit, GWLP_WNDPROC), procedure);
        EXPECT_EQ(TextOf(edit), "후");
    }
    EXPECT_FALSE(IsWindow(frameHandle));
}

class SelfDeleting : public CWnd
{
    // Such an object must come from new, and no one may touch it after its window has gone.
    void PostNcDestroy() override { delete this; }
};

TEST(Wnd, WindowsAndStandInsThatComeAndGoLeaveNothing)
{
    EXPECT_TRUE(LeaksNothing(Rounds(50), [] {
        auto* const window = new SelfDeleting;
        window->CreateEx(0, nullptr, "", WS_POPUP, kChildPlace, nullptr, 0);
        const HWND foreign = CreateWindow(WC_STATIC, "", kChild, 0, 0, 9, 9, *window, nullptr, nullptr, nullptr);
        EXPECT_EQ(CWnd::FromHandle(foreign)->GetParent(), window);
        // Closing destroys the window with its child, and window then points to a deleted object.
        window->SendMessage(WM_CLOSE);
    }));
}

TEST(Wnd, AStandInIsNeverTakenFromALivingWindow)
{
    Frame frame;
    frame.Open();
    std::vector<std::pair<HWND, CWnd*>> standIns;
    for (int count = 0; count < 100; ++count)
    {
        const HWND foreign = CreateWindow(WC_STATIC, "", WS_CHILD, 0, 0, 9, 9, frame, nullptr, nullptr, nullptr);
        standIns.emplace_back(foreign, CWnd::FromHandle(foreign));
    }
    for (const auto& [handle, standIn] : standIns)
        EXPECT_EQ(standIn->m_hWnd, handle);
}

class Filter : public Frame
{
public:
    Filter(std::string name, std::vector<std::string>& seen) : m_name(std::move(name)), m_seen(seen) {}
    bool takes = false;

    BOOL PreTranslateMessage(MSG* message) override
    {
        // FALSE lets the message go on to the next parent, and in the end to its own window.
        if (message->message != WM_APP)
            return FALSE;
        m_seen.push_back(m_name);
        return takes;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_seen;
};

TEST(Wnd, AQueuedMessageIsOfferedToEachParentButNotToTheOwner)
{
    std::vector<std::string> seen;
    Filter owner("owner", seen);
    Filter popup("popup", seen);
    Filter panel("panel", seen);
    Recorder control;
    owner.Open();
    popup.CreateEx(0, nullptr, "", WS_POPUP, Frame::kPlace, &owner, 0);
    panel.Create(nullptr, "", kChild, kChildPlace, &popup, 1);
    control.Create(nullptr, "", kChild, kChildPlace, &panel, 2);

    control.PostMessage(WM_APP);
    AfxPumpMessages();
    panel.takes = true;
    control.PostMessage(WM_APP);
    AfxPumpMessages();

    // The first message passes the panel and the popup and arrives at the control. The second is
    // taken by the panel, so the popup is not asked and the control has one WM_APP in all.
    EXPECT_THAT(seen, ElementsAre("panel", "popup", "panel"));
    EXPECT_EQ(std::ranges::count(control.messages, UINT{WM_APP}), 1);
}

TEST(Wnd, AControlInAContainerKeepsItsOwnerAndItsId)
{
    Frame frame;
    frame.Open();
    CWnd container;
    CEdit edit;
    container.Create(nullptr, "", kChild, kChildPlace, &frame, 0);
    edit.Create(kChild, kChildPlace, &container, 7);
    EXPECT_EQ(edit.GetOwner(), &container);

    edit.SetOwner(&frame);
    EXPECT_EQ(edit.GetOwner(), &frame);
    EXPECT_EQ(edit.GetParent(), &container);
    // The edit is a child of the container and not of the frame, so the search by id has to go
    // deeper than direct children.
    EXPECT_EQ(frame.GetDlgItem(7), &edit);
}

template <class Base>
class Counting : public Base
{
    DECLARE_DYNAMIC(Counting)

    CPoint pressed;

protected:
    void OnLButtonDown(UINT, CPoint point) { pressed = point; }
    LRESULT OnApp(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) + 1; }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_TEMPLATE_DYNAMIC(Counting, Base, Base)

BEGIN_TEMPLATE_MESSAGE_MAP(Counting, Base, Base)
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_APP, &Counting::OnApp)
END_MESSAGE_MAP()

class Doubling : public Counting<CStatic>
{
    DECLARE_DYNAMIC(Doubling)

protected:
    LRESULT OnApp(WPARAM wParam, LPARAM lParam) { return 2 * Counting::OnApp(wParam, lParam); }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(Doubling, Counting<CStatic>)

BEGIN_MESSAGE_MAP(Doubling, Counting<CStatic>)
    ON_MESSAGE(WM_APP, &Doubling::OnApp)
END_MESSAGE_MAP()

TEST(MessageMap, TheMostDerivedEntryWinsAndATemplateBaseKeepsTheRest)
{
    Frame frame;
    frame.Open();
    Doubling label;
    label.Create("", kChild, kChildPlace, &frame);

    // Doubling's entry wins and calls the base handler itself: 2 * (20 + 1) = 42.
    EXPECT_EQ(label.SendMessage(WM_APP, 20), 42);
    // Coordinates travel as 16-bit halves. Without sign extension -3 would arrive as 65533, as it
    // can for a mouse left of the window. Doubling has no entry for this message, so the template
    // base must handle it.
    label.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(-3, 4));
    EXPECT_EQ(label.pressed, CPoint(-3, 4));
}

// Turns "this call compiles" into a bool, so that handlers of the wrong shape can be tested
// without breaking the build.
template <class Handler>
constexpr bool kFitsTimerEntry = requires(CWnd& window, CMessageCall call, Handler handler)
{
    MessageMap::Call<CWnd, void(UINT_PTR)>(window, call, handler, call.wParam);
};
static_assert(kFitsTimerEntry<void (CWnd::*)(UINT_PTR)>);
// A short parameter would cut the timer id, and an int result would be dropped unseen, so neither
// may compile.
static_assert(!kFitsTimerEntry<void (CWnd::*)(short)> && !kFitsTimerEntry<int (CWnd::*)(UINT_PTR)>);

TEST(RuntimeClass, TheChainNamesEveryBase)
{
    const Doubling label;
    std::vector<std::string> names;
    for (const CRuntimeClass* link = label.GetRuntimeClass(); link; link = link->m_pBaseClass)
        names.emplace_back(link->m_lpszClassName);

    // The template's name carries no argument, so Counting<CStatic> and Counting<CButton> have the
    // same one. IsKindOf must still tell them apart, as the last check shows.
    EXPECT_THAT(names, ElementsAre("Doubling", "Counting", "CStatic", "CWnd", "CCmdTarget", "CObject"));
    EXPECT_TRUE(label.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(label.IsKindOf(RUNTIME_CLASS(Counting<CButton>)));
}

class Tipped : public Frame
{
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* tool) const override
    {
        tool->hwnd = m_hWnd;
        tool->uId = point.x < 100 ? 70'001 : 70'002;
        // The rectangle is the whole client area for both tools, so only the change of id tells
        // that the mouse has moved to another one.
        tool->rect = GetClientRect();
        // Makes the tip ask for its text by notification, which OnTipText answers.
        tool->lpszText = LPSTR_TEXTCALLBACK;
        return point.y < 100 ? static_cast<INT_PTR>(tool->uId) : -1;
    }

    BOOL OnTipText(UINT, NMHDR* header, LRESULT*)
    {
        // The ids are above 0xFFFF and would lose their upper bits in a 16-bit command id, so the
        // full value is read from the header.
        lstrcpy(reinterpret_cast<NMTTDISPINFO*>(header)->szText, header->idFrom == 70'001 ? "왼쪽" : "오른쪽");
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Tipped, Frame)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, &Tipped::OnTipText)
END_MESSAGE_MAP()

std::string ShownTip()
{
    char text[80] = "";
    TOOLINFO tool{};
    // The size without the structure's last field, which older versions of the common controls
    // accept as well.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    const HWND tip = FindTopWindow({.className = TOOLTIPS_CLASS});
    // lpszText is still null here, so this call fetches the tool alone. The text follows with a
    // buffer, and with no tip the result stays empty.
    if (tip && SendMessage(tip, TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&tool)))
    {
        tool.lpszText = text;
        SendMessage(tip, TTM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(&tool));
    }
    return text;
}

TEST(Wnd, TheToolTipFollowsTheHitTest)
{
    Tipped window;
    window.Open();
    window.EnableToolTips();

    // The three places follow OnToolHitTest: x = 50 gives the left tool, x = 300 the right one,
    // and y = 300 is below 100 pixels and hits none, so the tip must go.
    MoveMouse(window, {50, 50});
    EXPECT_TRUE(PumpUntil([] { return ShownTip() == "왼쪽"; }));
    MoveMouse(window, {300, 20});
    EXPECT_TRUE(PumpUntil([] { return ShownTip() == "오른쪽"; }));
    MoveMouse(window, {50, 300});
    EXPECT_TRUE(PumpUntil([] { return !FindTopWindow({.className = TOOLTIPS_CLASS}); }));
}

TEST(SuspendedRedraw, EndsWithTheOutermostScopeAndShowsNoHiddenWindow)
{
    Frame frame;
    frame.Open();
    Recorder shown;
    Recorder hidden;
    shown.Create(nullptr, "", kChild, kChildPlace, &frame, 1);
    hidden.Create(nullptr, "", 0, kChildPlace, &frame, 2);
    {
        const CSuspendedRedraw outer(shown);
        {
            const CSuspendedRedraw inner(shown);
            // Switching redraw back on makes a hidden window visible, so a scope on such a window
            // must not do that.
            const CSuspendedRedraw other(hidden);
        }
        // Only the outer scope has sent WM_SETREDRAW so far. Its end sends the second and leaves
        // the window with an area to repaint.
        EXPECT_EQ(std::ranges::count(shown.messages, UINT{WM_SETREDRAW}), 1);
    }
    EXPECT_EQ(std::ranges::count(shown.messages, UINT{WM_SETREDRAW}), 2);
    EXPECT_TRUE(GetUpdateRect(shown, nullptr, FALSE));
    EXPECT_FALSE(hidden.IsWindowVisible());
}
} // namespace
