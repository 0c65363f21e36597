/*
 * Tests CEHintEdit: its frame and colours, the hint, password masking, shortcuts, notifications
 * and scroll bar. The fixture holds one edit control on the host window, and each test creates it
 * with the style it needs. Results are read from pixels, from the control's text and from the
 * messages that the host recorded.
 */
#include "Host.h"
#include "mfc/EHintEdit.h"

#include <array>

using namespace test;

namespace
{
class Edit : public ControlTest
{
protected:
    void Create(DWORD style, int height = 30)
    {
        m_edit.SetFontSize(13);
        ASSERT_TRUE(m_edit.Create(kShown | style, CRect(10, 10, 210, 10 + height), &m_host, 7));
    }

    // Ends with no text and the focus elsewhere, the state in which the hint shows. The text is
    // cleared while the control has the focus, so the hint has to come back when it leaves.
    void LeaveEmpty(DWORD style)
    {
        Create(style);
        m_edit.SetHint("이름을 입력하세요");
        m_edit.SetWindowText("x");
        m_edit.SetFocus();
        m_edit.SetWindowText("");
        m_host.SetFocus();
    }

    bool ShowsText() { return !InkOf(m_edit, {0, 0, 150, 25}).IsRectEmpty(); }

    void PressWithControl(UINT key)
    {
        std::array<BYTE, 256> keys{};
        // The high bit marks a key as down. Only this thread's key table changes, and Control is
        // put up again below so that later input is not taken for a shortcut.
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys.data());
        MSG press{m_edit, WM_KEYDOWN, key, 0, 0, {}};
        // Handed over directly, as no message loop is involved; true means that the control used
        // up the key.
        EXPECT_TRUE(m_edit.PreTranslateMessage(&press));
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys.data());
    }

    CEHintEdit m_edit;
};

TEST_F(Edit, MarginsComeOffTheClientAreaAndTheFrameShowsTheFocus)
{
    m_edit.SetBackColor(kRed);
    m_edit.SetBorderColors(kBlue, kGreen, kBlue);
    Create(WS_BORDER);
    m_edit.SetPadding(4, 2, 4, 2);
    // The width is 200, less 2 for the frame and 8 for the padding on both sides: 190.
    EXPECT_EQ(m_edit.GetClientRect().Size(), CSize(200 - 2 - 8, 30 - 2 - 6));
    EXPECT_EQ(ToArgb(FramePixelAt(m_edit, 0, 15)), kBlue);
    // Pixel 2 is past the frame but still in the padding, which must have the background colour.
    EXPECT_EQ(ToArgb(FramePixelAt(m_edit, 2, 15)), kRed);
    m_edit.SetFocus();
    EXPECT_EQ(ToArgb(FramePixelAt(m_edit, 0, 15)), kGreen);
}

TEST_F(Edit, ItsBackgroundFollowsTheSkinLaterColoursAndReadOnly)
{
    m_host.skin.emplace().AddItem(Skin::Item("CEEdit").Colors(Skin::BackColors(kRed, 0, 0, kBlue)));
    Create(0);
    EXPECT_EQ(ColorAt(m_edit, 100, 10), kRed);
    m_edit.SendMessage(WM_ESKIN_SETCOLOR, 0, kGreen);
    EXPECT_EQ(ColorAt(m_edit, 100, 10), kGreen);
    m_edit.SendMessage(EM_SETREADONLY, TRUE);
    m_edit.Invalidate();
    // Read-only brings the skin's blue, even though green was set later for the normal state.
    EXPECT_EQ(ColorAt(m_edit, 100, 10), kBlue);
}

TEST_F(Edit, TheHintShowsButIsNeverItsText)
{
    LeaveEmpty(0);
    // Clearing a control that is already empty must not take the hint away.
    m_edit.SetWindowText("");
    EXPECT_TRUE(ShowsText());
    EXPECT_EQ(m_edit.GetText(), "");
    EXPECT_EQ(m_edit.SendMessage(WM_GETTEXTLENGTH), 0);
    // Filled beforehand, so that an empty result proves the terminator was written.
    char buffer[] = "junk";
    m_edit.SendMessage(WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
    EXPECT_STREQ(buffer, "");

    Click(m_edit);
    TypeText(m_edit, "hong");
    EXPECT_TRUE(PumpUntil([&] { return m_edit.GetText() == "hong"; }));
    EXPECT_EQ(GetFocus(), m_edit.m_hWnd);
}

TEST_F(Edit, APasswordIsMaskedHoweverTheHintEnds)
{
    // A key, a paste and a new text each end the hint, and each must bring the mask back.
    const std::function<void()> endings[] = {[&] { m_edit.SendMessage(WM_KEYDOWN, 'A'); },
                                             [&] { m_edit.SendMessage(WM_PASTE); },
                                             [&] { m_edit.SetWindowText("secret"); }};
    for (const auto& end : endings)
    {
        LeaveEmpty(ES_PASSWORD);
        // While the hint shows, the mask is off, or the hint itself would appear as asterisks.
        EXPECT_EQ(m_edit.SendMessage(EM_GETPASSWORDCHAR), 0);
        end();
        EXPECT_EQ(m_edit.SendMessage(EM_GETPASSWORDCHAR), '*');
        // Frees the control object for the window that the next round creates.
        m_edit.DestroyWindow();
    }
}

TEST_F(Edit, ControlASelectsAllAndControlZUndoes)
{
    Create(0);
    m_edit.SetWindowText("before");
    PressWithControl('A');
    m_edit.SendMessage(WM_CHAR, 'x');
    // The typed letter replaces the selection, so nothing of the old text is left only if all of
    // it was selected.
    EXPECT_EQ(m_edit.GetText(), "x");
    PressWithControl('Z');
    EXPECT_EQ(m_edit.GetText(), "before");
}

TEST_F(Edit, CanKeepItsChangesFromTheParentAndMessagesFromItself)
{
    const Host::Message change{WM_COMMAND, MAKEWPARAM(7, EN_CHANGE), 0};
    // Compares wParam alone, which holds the control's id 7 and the notification code; the handle
    // in lParam does not matter.
    const auto changes = [&] { return std::ranges::count(m_host.commands, change.wParam, &Host::Message::wParam); };
    Create(0);
    m_edit.SendMessage(WM_CHAR, 'a');
    m_edit.SetPassChange(false);
    m_edit.SendMessage(WM_CHAR, 'b');
    // The letter a was reported and b was not, though both are in the text.
    EXPECT_EQ(changes(), 1);

    // A hook that returns true keeps the message from the control, so c never arrives.
    m_edit.SetHook([](HWND, UINT message, WPARAM, LPARAM) { return message == WM_CHAR; });
    m_edit.SendMessage(WM_CHAR, 'c');
    EXPECT_EQ(m_edit.GetText(), "ab");
}

TEST_F(Edit, ItsScrollBarComesAndGoesWithTheText)
{
    Create(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, 80);
    PumpPending();
    EXPECT_FALSE(SkinnedBar(m_edit, SB_VERT));

    const auto replaceAll = [&](const char* text) {
        m_edit.SetSel(0, -1);
        m_edit.SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
    };
    // Eight lines do not fit into a control 80 pixels high.
    replaceAll("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    EXPECT_TRUE(PumpUntil([&] { return SkinnedBar(m_edit, SB_VERT); }));
    replaceAll("1");
    EXPECT_TRUE(PumpUntil([&] { return !SkinnedBar(m_edit, SB_VERT); }));
    // Only the 2 pixels of the frame are missing from 200, so the bar's room has been given back.
    EXPECT_EQ(m_edit.GetClientRect().Width(), 198);
}
} // namespace
