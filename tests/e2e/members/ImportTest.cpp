/*
 * Follows the member import from the chosen file to the store and compares both ends: what the
 * list shows at each stage, and which requests and records come out. A run passes through the
 * listed, checked and registered stages, and the steps given to Run or the callbacks given to
 * ImportSheet look at the dialog when a stage is reached. Next leads from one stage to the
 * following, Back returns from the check to the list, and nothing is stored until the
 * registration. The tests also cover the menu that maps columns to fields, the masking of
 * passwords and the ways to close the dialog.
 */
#include "MemberImport.h"

#include "support/Screenshot.h"

#include <commctrl.h>
#include <dlgs.h>

using namespace test;
using namespace test::members;
using server::Rows;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace
{
constexpr char kMasked[] = "********";
constexpr char kNoField[] = "▼선택안함";

// Keeps the order in which the requests are listed, which the tests rely on to prove that parents
// are created before their children.
server::Row BodiesOf(const std::string& mode)
{
    server::Row bodies;
    for (const server::Request& request : server::Requests(mode))
        bodies.push_back(request.body);
    return bodies;
}
// The cells that a check marked, by their tooltips.
std::vector<int> MarkedColumns(const std::map<int, std::string>& tips)
{
    std::vector<int> columns;
    for (const auto& [column, tip] : tips)
    {
        // The tip on the status column speaks for the whole row, so it marks no cell of its own.
        if (column != kStatus)
            columns.push_back(column);
    }
    return columns;
}
} // namespace

TEST_F(MemberImport, EveryRowOfTheSampleSheetShowsItsCheckAndItsOutcome)
{
    constexpr char kPhone[] = "유효하지 않은 전화번호 입니다.";
    constexpr char kBlocked[] = "등록이 불가능한 항목입니다";
    constexpr COLORREF kBlackText = RGB(0, 0, 0);
    constexpr COLORREF kOrangeText = RGB(0xF6, 0x14, 0x00);
    constexpr COLORREF kRedText = RGB(0xFF, 0, 0);
    constexpr COLORREF kGreyText = RGB(0x77, 0x77, 0x77);
    // The icon and the tips that a row has after the check, keyed by its number in the list, where
    // 0 is the heading. The registered stage is derived from the same table: rows with an error
    // are skipped and the others stored.
    const std::map<int, std::pair<Icon, Tips>> rows = {
        {1, {Icon::Passed, {}}},
        {4, {Icon::Passed, {}}},
        {6, {Icon::Warning, {{kDepartment, "미등록 부서입니다.\n 사내주소록/연구소/음성팀"}}}},
        {8, {Icon::Warning, {{kMobile, kPhone}}}},
        {9, {Icon::Warning, {{kOffice, kPhone}}}},
        {10, {Icon::Warning, {{kFax, kPhone}}}},
        {11, {Icon::Warning, {{kHome, kPhone}}}},
        {12, {Icon::Warning, {{kOffice, "미등록 서비스회선 입니다."}}}},
        {13, {Icon::Error, {{kStatus, kBlocked}, {kId, "잘못된 ID입니다."}}}},
        {14, {Icon::Error, {{kStatus, kBlocked}, {kId, "등록된 ID입니다."}}}}, // on the server
        {15, {Icon::Error, {{kStatus, kBlocked}, {kId, "등록된 ID입니다."}}}}, // in the next row
        {16, {Icon::Passed, {}}},
    };

    const auto listed = [] {
        SaveScreenshot(Dialog(), "members-listed");
        // The heading and 16 members. Three of these have errors in the table, which leaves the 13
        // that the import answers.
        EXPECT_EQ(RowCount(), 17);
        EXPECT_EQ(BackgroundOf(0), kGrey);
        EXPECT_EQ(IconOf(1), Icon::Waiting);
        EXPECT_FALSE(IsWindowVisible(ButtonOf(Button::Close)));
    };
    const auto checked = [&] {
        SaveScreenshot(Dialog(), "members-checked");
        for (const auto& [row, look] : rows)
        {
            EXPECT_EQ(std::pair(IconOf(row), TipsOf(row)), look) << row;
            // Only errors colour the background. A row with a warning stays white, because it will
            // be registered.
            EXPECT_EQ(BackgroundOf(row), look.first == Icon::Error ? kSalmon : kWhite) << row;
            EXPECT_THAT(TextColourOf(row, kName), IsNear(kBlackText)) << row;
            for (const int column : MarkedColumns(look.second))
                EXPECT_THAT(TextColourOf(row, column), IsNear(column == kId ? kRedText : kOrangeText))
                    << row << ", " << column;
        }
        // Two of the 16 members need no question to the server: the malformed id in row 13, and
        // row 15, whose id turns up again in the next row.
        EXPECT_THAT(server::Requests("check_id"), SizeIs(14));
        EXPECT_THAT(NewMembers("id"), SizeIs(0));
    };
    const auto registered = [&] {
        SaveScreenshot(Dialog(), "members-registered");
        for (const auto& [row, look] : rows)
        {
            const bool skipped = look.first == Icon::Error;
            EXPECT_EQ(IconOf(row), skipped ? Icon::Error : Icon::Registered) << row;
            // The outcome replaces the findings of the check, so the status tip is the only one
            // left in the row.
            EXPECT_EQ(TipsOf(row), (Tips{{kStatus, skipped ? "등록 생략" : "등록 완료"}})) << row;
            EXPECT_EQ(BackgroundOf(row), skipped ? kGrey : kWhite) << row;
            // The cells that the check had coloured must have lost that colour: grey text in a
            // skipped row, black in a registered one.
            for (const int column : MarkedColumns(look.second))
                EXPECT_THAT(TextColourOf(row, column), IsNear(skipped ? kGreyText : kBlackText))
                    << row << ", " << column;
        }
        for (const Button button : {Button::Back, Button::OpenFile, Button::Next})
            EXPECT_FALSE(IsWindowVisible(ButtonOf(button)));
    };
    EXPECT_EQ(ImportSheet(host, SampleSheet(), {listed, checked, registered}), 13);

    const Rows members =
        NewMembers("name, path, position, mobile, (SELECT telnum FROM member_line WHERE member = member.seqno)");
    // The entries are indexed up to 12 below, so a shorter result has to end the test here.
    ASSERT_THAT(members, SizeIs(13));
    EXPECT_THAT(members[3], ElementsAre("신은채", "", "감사", "01055550114", "827055550114"));
    EXPECT_THAT(members[6], ElementsAre("안이안", "연구소/영상팀", "책임", "01055550117", "827055550117"));
    // Entries 0 to 11 are rows 1 to 12 of the list, so this is row 8, whose invalid mobile number
    // was dropped while the member was stored. Entry 11 is row 12, which has no line because its
    // number is unknown. Entry 12 is row 16, after the three skipped rows.
    EXPECT_THAT(members[7], ElementsAre("송준서", "영업부/영업2팀", "대리", "", "827055550118"));
    EXPECT_THAT(members[11], ElementsAre("고노아", "영업부/영업1팀", "사원", "01055550122", ""));
    EXPECT_THAT(members[12], ElementsAre("양솔", "개발부/단말팀", "주임", "01055550124", "827055550124"));

    EXPECT_THAT(host.Log(), HasSubstr("아이디 등록 : ara@hb.example / 한아라"));
    EXPECT_THAT(host.Log(), Not(HasSubstr("first-day")));
}

TEST_F(MemberImport, EveryFieldReachesTheStoreFromEachFormat)
{
    // The first row has 14 cells for the 13 fields, and the last is ignored. The second has an id
    // and nothing else.
    const SheetRows rows = {{"a@bc", "가", "영업부", "과장", "010-1", "02-2", "02-3", "02-4", "e@mail", "04500", "서울",
                             "secret", "회계", "one column too many"},
                            {"no@password"}};
    // The same rows, headed alike, saved as Excel 95 by another program.
    const std::string excel95 = folder / "excel95.xls";
    ASSERT_TRUE(CopyFileA(ZUP_EXCEL95_MEMBERS, excel95.c_str(), TRUE));
    for (const std::string& sheet : {Sheet(rows, "a.xls"), Sheet(rows, "a.xlsx"), Sheet(rows, "a.csv"), excel95})
    {
        SCOPED_TRACE(sheet);
        // Without this the ids would be taken from the second format on, and the rows would fail
        // their check.
        ResetCompany();
        EXPECT_EQ(ImportSheet(host, sheet), 2);
        // A member without a password gets the id as one. The expression tells the two rows apart
        // by the empty name and expects the matching password for each.
        const Rows members = NewMembers("id, name, path, position, mobile, office, fax, home, email, zipcode, address, "
                                        "password_matches(password, iif(name = '', id, 'secret')), duty");
        EXPECT_EQ(members, (Rows{{"a@bc", "가", "영업부", "과장", "0101", "022", "023", "024", "e@mail", "04500",
                                  "서울", "1", "회계"},
                                 {"no@password", "", "", "", "", "", "", "", "", "", "", "1", ""}}));
    }
}

TEST_F(MemberImport, NewDepartmentsAreCreatedOnceParentsFirstAndAfterTheirSiblings)
{
    // The first and last path name the same department, since doubled and outer slashes do not
    // count. Four rows thus need four new departments: Lab, Voice, Video and Legal.
    const std::string sheet = Sheet({{"a@bc", "", "Lab/Voice"},
                                     {"b@bc", "", "경영지원부/Legal/"},
                                     {"c@bc", "", "Lab/Video"},
                                     {"d@bc", "", "/Lab//Voice"}});
    EXPECT_EQ(ImportSheet(host, sheet), 4);

    // The sample has nine departments, so the new ones are numbered from 10 in the order of these
    // requests. The parent_order is the place in the final list: Legal comes fourth, Lab eleventh.
    // Legal is created before Lab although the sheet names Lab first.
    EXPECT_THAT(BodiesOf("batch_add_cgroup"),
                ElementsAre("mode=batch_add_cgroup&parent_cgseq=1&parent_order=4&cg_name=Legal",
                            "mode=batch_add_cgroup&parent_cgseq=0&parent_order=11&cg_name=Lab",
                            "mode=batch_add_cgroup&parent_cgseq=11&parent_order=12&cg_name=Voice",
                            "mode=batch_add_cgroup&parent_cgseq=11&parent_order=13&cg_name=Video"));
    // A new department is moved behind its last sibling: Legal (10) behind number 3, and Video
    // (13) behind Voice (12). Voice has no sibling, and Lab is already last, so neither is moved.
    EXPECT_THAT(BodiesOf("group_order"), ElementsAre("mode=group_order&cg_srcseqno=10&cg_dstseqno=3",
                                                     "mode=group_order&cg_srcseqno=13&cg_dstseqno=12"));
    EXPECT_THAT(server::Column("SELECT name FROM department ORDER BY rank"),
                ElementsAre("경영지원부", "인사팀", "재무팀", "Legal", "영업부", "영업1팀", "영업2팀", "개발부",
                            "서버팀", "단말팀", "Lab", "Voice", "Video"));
    EXPECT_EQ(NewMembers("path"), (Rows{{"Lab/Voice"}, {"경영지원부/Legal"}, {"Lab/Video"}, {"Lab/Voice"}}));
}

TEST_F(MemberImport, TheMenuMovesAFieldAndThePasswordsMaskWithIt)
{
    const auto before = [] {
        EXPECT_EQ(CellText(0, kPassword), "비밀번호");
        EXPECT_EQ(CellText(1, kPassword), kMasked);
        ClickColumnTitle(kPosition);
    };
    const auto choose = [] {
        SaveScreenshot(Dialog(), "members-menu");
        // One command for each of the 13 fields and one for no field. A command's number is the
        // field's plus one, which is why the position is ticked as kPosition + 1.
        EXPECT_THAT(MenuCommands(), SizeIs(14));
        EXPECT_THAT(TickedCommands(), ElementsAre(kPosition + 1));
        ChooseField(kPassword);
    };
    const auto after = [] {
        SaveScreenshot(Dialog(), "members-mapped");
        EXPECT_EQ(ColumnTitles()[kPosition], "비밀번호");
        // A field belongs to one column at a time, so the column that had the password is left
        // without a field.
        EXPECT_EQ(ColumnTitles()[kPassword], kNoField);
        EXPECT_EQ(CellText(1, kPosition), kMasked);
        Next();
    };
    const auto shoot = [](HWND fileDialog) { SaveScreenshot(fileDialog, "members-choosing"); };
    Run({WhenShown({.className = kDialogClass, .control = cmb1}, shoot), ChooseSheet(SampleSheet()), WhenListed(before),
         WhenMenuShows(choose), WhenListed(after), WhenChecked(Next), WhenRegistered(Close)});
    // The texts of the position column were taken as passwords, and no column supplied a position
    // any more.
    EXPECT_THAT(NewMembers("position, password_matches(password, '대리')").at(0), ElementsAre("", "1"));
}

TEST_F(MemberImport, AColumnIsMaskedWhileItsFieldOrItsOwnHeadingSaysPassword)
{
    server::Row headings(kDuty, "heading");
    // The sheet has no status column, so its cells are numbered one lower than the list's columns.
    // The leading space must not keep the heading from being recognised.
    headings[kName - 1] = " 비밀번호";
    const std::string sheet = WriteSheet(folder / "members.csv", {headings, server::Row(kDuty, "text")});
    const auto masked = [](const std::vector<int>& expected) {
        // The step runs long after this function has returned, so it has to hold its own copy of
        // the expected columns.
        return WhenListed([=] {
            std::vector<int> columns;
            for (int column = kId; column <= kDuty; ++column)
            {
                if (CellText(1, column) != "text")
                    columns.push_back(column);
            }
            EXPECT_EQ(columns, expected);
        });
    };
    const auto click = [](int column) { return WhenListed([=] { ClickColumnTitle(column); }); };
    const auto choose = [](int field) { return WhenMenuShows([=] { ChooseField(field); }); };
    // The name column is masked for its heading and the password column for its field. Moving the
    // field to the name column unmasks the other one. Taking the field away again leaves the name
    // column masked, because its heading still says password.
    Run({ChooseSheet(sheet), masked({kName, kPassword}), click(kName), choose(kPassword), masked({kName}), click(kName),
         choose(0), masked({kName}), WhenListed([] { Press(Button::CaptionClose); })});
}

TEST_F(MemberImport, BackLetsTheUserMapAgainAndForgetsTheFirstCheck)
{
    // A menu that opened where none should would keep the next step waiting.
    const auto wronglyChecked = [] {
        // As first mapped, this row has a name where the id should be. Neither this click on a
        // title nor the one on the status column after Back may open a menu.
        EXPECT_EQ(IconOf(1), Icon::Error);
        ClickColumnTitle(kName);
    };
    const auto listedAgain = [] {
        EXPECT_EQ(IconOf(1), Icon::Waiting);
        EXPECT_EQ(BackgroundOf(1), kWhite);
        EXPECT_EQ(TipsOf(1), Tips{});
        ClickColumnTitle(kStatus);
    };
    const auto chooseId = [] {
        EXPECT_EQ(MenuCommands().back(), kAddress + 1) << "a narrow sheet has neither passwords nor duties";
        ChooseField(kId);
    };
    // The ids are in the third column, which is listed as the department until the menu changes
    // it. The narrow sheet ends before the password, so the menu ends at the address.
    const std::string sheet = Sheet({{"가", "Not a department", "a@bc"}, {"x@yz", "", "b@bc"}});
    EXPECT_EQ(Run({ChooseSheet(sheet), WhenListed(Next), WhenChecked(wronglyChecked),
                   WhenChecked([] { Press(Button::Back); }), WhenListed(listedAgain),
                   WhenListed([] { ClickColumnTitle(kDepartment); }), WhenMenuShows(chooseId), WhenListed(Next),
                   WhenChecked(Next), WhenRegistered(Close)}),
              2);
    EXPECT_EQ(NewMembers("id, department"), (Rows{{"a@bc", "0"}, {"b@bc", "0"}}));
    // The first check took the ids in the third column for new departments. If that were
    // remembered after Back, they would be created here.
    EXPECT_THAT(server::Requests("batch_add_cgroup"), SizeIs(0));
}

TEST_F(MemberImport, OpeningAnotherFileReplacesTheRowsAndTheMapping)
{
    const auto second = [] {
        EXPECT_THAT(ColumnTitles(), ElementsAre("", "아이디", "이름"));
        EXPECT_EQ(RowCount(), 2);
        Next();
    };
    // The first file's name column is mapped to the id before the second file is opened. The
    // titles in the second list show that this mapping is gone.
    EXPECT_EQ(Run({ChooseSheet(SampleSheet()), WhenListed([] { ClickColumnTitle(kName); }),
                   WhenMenuShows([] { ChooseField(kId); }), WhenListed([] { Press(Button::OpenFile); }),
                   ChooseSheet(Sheet({{"a@bc", "가"}})), WhenListed(second), WhenChecked(Next), WhenRegistered(Close)}),
              1);
    EXPECT_EQ(NewMembers("id, name"), (Rows{{"a@bc", "가"}}));
}

TEST_F(MemberImport, EnterAnswersTheCountTheCaptionAnswersZeroAndEscapeDoesNothing)
{
    const auto importAndEnd = [this](const char* id, const Action& end) {
        // Escape is pressed in the listed stage, and the steps after it can only follow if the
        // dialog stays open.
        return Run({ChooseSheet(Sheet({{id}})), WhenListed([] { PressKey(GetFocus(), VK_ESCAPE); }), WhenListed(Next),
                    WhenChecked(Next), WhenRegistered(end)});
    };
    EXPECT_EQ(importAndEnd("a@bc", [] { PressKey(GetFocus(), VK_RETURN); }), 1);
    EXPECT_EQ(importAndEnd("b@bc", [] { Press(Button::CaptionClose); }), 0);
    // The answer 0 does not undo anything: both members are stored, whichever way the dialog was
    // closed.
    EXPECT_THAT(NewMembers("id"), SizeIs(2));
}

TEST_F(MemberImport, TheMouseOnAStatusIconBringsUpItsTooltip)
{
    const auto tooltip = [] { return FindTopWindow({.className = TOOLTIPS_CLASS}); };
    const auto leave = [] {
        SaveScreenshot(Dialog(), "members-tooltip");
        MoveMouse(Dialog(), {1, 1});
        Press(Button::CaptionClose);
    };
    // The tip belongs to row 2, whose malformed id gives it an error. The mouse is moved in one
    // step and the tip awaited in the next, so that the dialog can handle messages in between.
    Run({ChooseSheet(Sheet({{"a@bc", "가"}, {"bad", "나"}})), WhenListed(Next),
         WhenChecked([] { MoveMouse(List(), CellCentre(2, kStatus)); }), When(tooltip, leave)});
}

TEST_F(MemberImport, AwkwardCellsArriveAsTheyAre)
{
    // None of these texts has a slash, since the same text is used as a department and a slash
    // would split it. The long one stays below the 32,767 characters that an Excel cell can hold.
    const std::string texts[] = {"%s%n", "'\"&=+", "<a>&amp;<b>", "two\nlines", std::string(32'000, 'x')};
    SheetRows rows;
    Rows expected;
    for (const std::string& text : texts)
    {
        rows.push_back({text + "@bc", text, text});
        expected.push_back(rows.back());
    }
    EXPECT_EQ(ImportSheet(host, Sheet(rows, "awkward.xlsx")), 5);
    EXPECT_EQ(NewMembers("id, name, path"), expected);
}
