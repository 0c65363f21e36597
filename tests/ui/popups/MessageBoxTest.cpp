/*
 * Opens message boxes in a modal loop, plays the user's part in them and checks the answer,
 * layout, texts and input line. Answer blocks inside the loop while an Action, run as a step once
 * the popup takes input, presses buttons or keys. An Action has to end the box itself, because
 * nothing else lets the loop return. The measured sizes hold for the skins that the fixture
 * registers, and the tests that need another look replace the global skin list first.
 */
#include "mfc/dlg/EMessageBox.h"
#include "res/resource.h"
#include "ui/popups/Popups.h"

namespace test
{
namespace
{
using Box = CEMessageBox;
using Action = std::function<void(HWND)>;

constexpr char kQuestion[] = "내보내기를 완료 하였습니다.\n파일을 열어 보시겠습니까?";

class MessageBoxTest : public PopupTest
{
protected:
    // The result starts at -1, which is no button's ID, so a box that failed to run can't pass for
    // an answer. Each call hands over the same m_input, so what one box leaves there is still
    // visible after the next.
    int Answer(UINT style, const Action& user, const std::string& text = kQuestion)
    {
        int result = -1;
        RunModal([&] { result = Box::Show(m_parent, style, text.c_str(), &m_input); }, {OnPopup(user)});
        return result;
    }

    // The library's own look in place of the module's.
    static void UseDefaultLook()
    {
        // Drops the skins registered by the fixture's constructor; otherwise InitSkin would run on
        // top of them.
        g_ESkinList.clear();
        g_uiApp->InitSkin();
        g_EMsgBoxStyle = WS_CAPTION | WS_SYSMENU;
    }

    CEString m_input;
};

Action Press(UINT id)
{
    // The id is captured by value because the action runs long after this function has returned.
    return [id](HWND box) { Click(FindChild(box, id)); };
}

Action TickAndPress(UINT id)
{
    // The tick comes first: the button ends the box and takes the check box with it.
    return [id](HWND box) {
        Click(FindChild(box, Box::kCheckBoxId));
        Click(FindChild(box, id));
    };
}

Action Key(UINT key)
{
    // The key goes to whichever control has the focus, not to the box, so these cases also depend
    // on where the focus stands when the box opens.
    return [key](HWND) { PressKey(GetFocus(), key); };
}

TEST_F(MessageBoxTest, GivesEachResult)
{
    // The lone button of MB_OK answers IDCANCEL, not IDOK, and Escape answers IDCANCEL even where
    // no such button is shown. A ticked box adds kDontShowAgain to the first button's answer but
    // leaves the second at plain IDNO, so a caller has to mask the flag out before comparing with
    // IDYES.
    const struct
    {
        UINT style;
        Action user;
        int result;
    } cases[] = {
        {MB_OK, Press(Box::kFirstButtonId), IDCANCEL},
        {MB_OK, Key(VK_SPACE), IDCANCEL},
        {MB_OKCANCEL, Press(Box::kFirstButtonId), IDOK},
        {MB_OKCANCEL, Press(Box::kSecondButtonId), IDCANCEL},
        {MB_YESNO, Press(Box::kFirstButtonId), IDYES},
        {MB_YESNO, Press(Box::kSecondButtonId), IDNO},
        {MB_YESNO, Key(VK_ESCAPE), IDCANCEL},
        {MB_YESNO | Box::kDontShowAgain, Press(Box::kFirstButtonId), IDYES},
        {MB_YESNO | Box::kDontShowAgain, TickAndPress(Box::kFirstButtonId), IDYES | Box::kDontShowAgain},
        {MB_YESNO | Box::kDontShowAgain, TickAndPress(Box::kSecondButtonId), IDNO},
        {MB_RETRYCANCEL, Key(VK_ESCAPE), IDCANCEL},
    };
    // The row has to be a reference into the table, as its address minus the start of the array
    // gives the index for the message.
    for (const auto& row : cases)
        EXPECT_EQ(Answer(row.style, row.user), row.result) << "row " << &row - cases;
}

TEST_F(MessageBoxTest, SpaceAndEnterDoNotAnswerAQuestion)
{
    // Here the keys go to the box itself instead of the focused control. The click on the second
    // button comes last, so a key that had already answered Yes or Cancel would show up as a
    // result other than IDNO.
    const auto user = [](HWND box) {
        PressKey(box, VK_SPACE);
        PressKey(box, VK_RETURN);
        Click(FindChild(box, Box::kSecondButtonId));
    };
    EXPECT_EQ(Answer(MB_YESNO, user), IDNO);
}

TEST_F(MessageBoxTest, LaysAQuestionOutOnItsParent)
{
    Answer(MB_YESNO, [&](HWND box) {
        SaveScreenshot(box, "message-question");
        EXPECT_TRUE(IsCentredOn(box, m_parent));
        // The size is in screen pixels, while RectIn below gives client coordinates. Both buttons
        // are 111 by 40 with a gap of 8 between them: the first ends at 135 and the second starts
        // at 143.
        EXPECT_EQ(RectOf(box).Size(), CSize(280, 160));
        EXPECT_EQ(TextOf(box), "주소록");
        EXPECT_EQ(TextOf(FindChild(box, Box::kFirstButtonId)), "예");
        EXPECT_EQ(RectIn(box, FindChild(box, Box::kFirstButtonId)), CRect(24, 96, 135, 136));
        EXPECT_EQ(RectIn(box, FindChild(box, Box::kSecondButtonId)), CRect(143, 96, 254, 136));
        EXPECT_TRUE(IsWindowVisible(FindChild(box, Box::kTextId)));
        PressKey(box, VK_ESCAPE);
    });
}

TEST_F(MessageBoxTest, AnEmptyTextKeepsItsRoomAndASkinImageReplacesAButtonsText)
{
    // The image has to be in the skin before the box is built from it.
    ESkin::FindOrRegister("CEMessageBox").SetImage(SkinImage::NoButton, IDB_CLOSE_BUTTON);
    const auto check = [](HWND box) {
        // With no text at all the box is still 25 higher than the 160 of the plain question.
        EXPECT_EQ(RectOf(box).Size(), CSize(280, 185));
        EXPECT_EQ(TextOf(FindChild(box, Box::kFirstButtonId)), "예");
        // The button with the image has an empty window text, yet pressing it still answers IDNO.
        EXPECT_EQ(TextOf(FindChild(box, Box::kSecondButtonId)), "");
        Click(FindChild(box, Box::kSecondButtonId));
    };
    EXPECT_EQ(Answer(MB_YESNO, check, ""), IDNO);
}

TEST_F(MessageBoxTest, WithoutAParentItStandsOnTheDesktopUnderTheProgramsName)
{
    // Answer can't be used here because it passes m_parent. The title then expected is the file
    // name of the test program, so renaming that program breaks this test.
    m_parent.DestroyWindow();
    RunModal([] { Box::Show(nullptr, MB_OK, "사내 주소록.xls 파일쓰기 오류"); }, {OnPopup([](HWND box) {
                 SaveScreenshot(box, "message-no-parent");
                 EXPECT_TRUE(IsCentredOn(box, GetDesktopWindow()));
                 EXPECT_EQ(TextOf(box), "ui_popups_tests.exe");
                 PressKey(box, VK_ESCAPE);
             })});
}

TEST_F(MessageBoxTest, GrowsToShowAllOfAWideTextUnderEveryLook)
{
    // The look only names the screenshot and marks the failures; the skin has to be changed before
    // the call.
    const auto expectWholeText = [&](const char* look) {
        const auto check = [&](HWND box) {
            SaveScreenshot(box, std::string("message-wide-") + look);
            EXPECT_GT(RectOf(box).Width(), 500) << look;
            EXPECT_LE(RectOf(box).Width(), 604) << look;
            EXPECT_TRUE(ShowsWholeText(box, Box::kTextId)) << look;
            PressKey(box, VK_ESCAPE);
        };
        // The check box and the input line are asked for as well, so the text has to keep its room
        // beside them.
        Answer(MB_OKCANCEL | Box::kDontShowAgain | Box::kInputLine, check, Repeated("줄이 길면 접힙니다. ", 16));
    };
    // The order matters: the first run uses the fixture's skins, the second replaces them, and the
    // third empties the list. The window style set by UseDefaultLook stays in force for the third.
    expectWholeText("module");
    UseDefaultLook();
    expectWholeText("default");
    g_ESkinList.clear();
    expectWholeText("unskinned");
}

TEST_F(MessageBoxTest, ATallTextScrollsToItsLastLine)
{
    // Filled in by the first step, which leaves the box open, and read by the condition of the
    // second.
    HWND label = nullptr;
    // Each poll scrolls one page further and then asks whether the end is reached. With a maximum
    // of 99 and a page of 20 the last position is 80, and 80 + 20 exceeds 99, while 79 + 20 does
    // not. The test for a position above 0 rejects a text that fits without scrolling.
    const auto atEnd = [&] {
        SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
        SendMessage(label, WM_VSCROLL, SB_PAGEDOWN, 0);
        GetScrollInfo(label, SB_VERT, &info);
        return info.nPos > 0 && info.nPos + static_cast<int>(info.nPage) > info.nMax;
    };
    const std::string text = Repeated("등록하지 못한 사원이 있습니다.\n", 30) + "마지막 줄";
    RunModal([&] { Box::Show(m_parent, MB_OK, text.c_str()); }, {OnPopup([&](HWND box) {
                                                                     SaveScreenshot(box, "message-scrolling");
                                                                     EXPECT_EQ(RectOf(box).Height(), 300);
                                                                     label = FindChild(box, Box::kTextId);
                                                                 }),
                                                                 When(atEnd, [&] {
                                                                     SaveScreenshot(GetActiveWindow(),
                                                                                    "message-scrolled");
                                                                     PressKey(GetActiveWindow(), VK_ESCAPE);
                                                                 })});
}

TEST_F(MessageBoxTest, EnterHandsBackWhatWasTypedAndEscDoesNot)
{
    const std::string typed = Repeated("secret", 20);
    const auto typeThen = [&](UINT key) {
        // The key is copied because it is a parameter of the outer lambda, which has returned when
        // the step runs; the typed text outlives both.
        return [&typed, key](HWND box) {
            const HWND line = FindChild(box, Box::kInputId);
            EXPECT_EQ(GetFocus(), line);
            EXPECT_EQ(SendMessage(line, EM_GETPASSWORDCHAR, 0, 0), '*');
            TypeText(line, typed);
            PressKey(line, key);
        };
    };
    constexpr UINT kStyle = MB_OKCANCEL | Box::kInputLine | Box::kPassword;
    // Escape has to be tried first: the accepted run fills m_input, and the check for an empty one
    // would then fail.
    EXPECT_EQ(Answer(kStyle, typeThen(VK_ESCAPE)), IDCANCEL);
    EXPECT_TRUE(m_input.IsEmpty());
    EXPECT_EQ(Answer(kStyle, typeThen(VK_RETURN)), IDOK);
    EXPECT_EQ(m_input.c_str(), typed);
}

TEST_F(MessageBoxTest, OpeningAndClosingLeavesNothingBehind)
{
    // Done before the measured rounds, so that what the skins allocate isn't counted as a leak.
    UseDefaultLook();
    EXPECT_TRUE(
        LeaksNothing(Rounds(100), [&] { Answer(MB_YESNO | Box::kDontShowAgain | Box::kInputLine, PaintAndCancel); }));
}
} // namespace
} // namespace test
