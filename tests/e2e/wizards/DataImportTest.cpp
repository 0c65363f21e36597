#include "WizardTest.h"

using namespace test;
using server::Column;
using server::Query;
using server::Row;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
const Row kMemoFields{"수신 전화번호", "발신 전화번호", "이름", "통화메모", "진행상태",
                      "등록일",        "내용",          "종류", "일련번호"};
const Row kToDoFields{"일련번호", "옵션", "X", "Y", "W", "H", "전화번호", "이름", "통화메모", "통화메모 종류", "메모"};

class DataImport : public WizardTest
{
protected:
    static int64_t Import(Host& host, const char* kind, char flag, std::vector<Step> steps)
    {
        return host.Run([&] { return host.ZUP_ExcelImportData(kind, flag); }, std::move(steps));
    }
};
} // namespace

TEST_F(DataImport, RegistersTheMemosThatTheStoreLacks)
{
    const std::string sheet =
        Sheet({kMemoFields,
               {"070-1", "010-1", "한지민", "이미 있음", "완료", "2024-03-04 10:12:00", "", "1", "5"},
               {"070-2", "010-2", "오태양", "납기 확인", "진행중", "2024-03-06 14:40:00", "15일 출고", "1", "9"}});
    const auto readTip = [] { EXPECT_EQ(wizard::ToolTip(0), "등록된 메모입니다."); };

    Host host;
    for (const auto& [flag, title] :
         {std::pair(ZUP_PERSONAL, "개인 통화메모 가저오기"), {ZUP_SHARED, "공유 통화메모 가저오기"}})
    {
        server::Reset();
        Query("INSERT INTO memo (seqno) VALUES (5)");
        EXPECT_EQ(Import(host, ZUP_KIND_CALL_MEMOS, flag,
                         WizardUser()
                             .Open(sheet)
                             .Do(TitleIs(title))
                             .Next()
                             .Press(IDC_WIZARD_SELECT_ALL)
                             .Do(RowsAre("-x", "wizard-memos"))
                             .Do(readTip)
                             .Next()
                             .Finish("개수: 1")),
                  1);
        EXPECT_THAT(Query("SELECT * FROM memo WHERE seqno > 5"),
                    ElementsAre(Row{"6", std::string(1, flag), "0102", "0702", "오태양", "r", "납기 확인", "진행중",
                                    "15일 출고", "2024-03-06 14:40:00"}));
    }
}

TEST_F(DataImport, RegistersTheToDosThatTheStoreLacks)
{
    Query("INSERT INTO todo (seqno) VALUES (5)");
    const std::string sheet =
        Sheet({kToDoFields,
               {"5", "0", "0", "0", "0", "0", "", "", "", "", "이미 있음"},
               {"8", "0", "0", "0", "0", "0", "", "", "", "", "실패할 행"},
               {"9", "3", "-40", "60", "220", "160", "010-1", "한지민", "7", "1", "견적\n금요일"}});
    server::Fail("ROF_SetToDo", server::Nth(1));

    Host host;
    Import(host, ZUP_KIND_TODOS, ZUP_PERSONAL,
           WizardUser()
               .Open(sheet)
               .Do(TitleIs("TODO메모 가저오기"))
               .Next()
               .Do(RowsAre("-xx", "wizard-todos"))
               .Next()
               .Finish("개수: 1", RowsAre("-x")));

    EXPECT_THAT(
        Query("SELECT * FROM todo WHERE seqno > 5"),
        ElementsAre(Row{"6", "3", "-40", "60", "220", "160", "견적\r\n금요일", "0", "7", "1", "0101", "한지민"}));
}

TEST_F(DataImport, NamesTheFirstRequiredFieldWithoutAColumn)
{
    Host host;
    EXPECT_EQ(Import(host, ZUP_KIND_CALL_MEMOS, ZUP_PERSONAL,
                     WizardUser()
                         .Open(Sheet({{"수신 전화번호", "이름"}, {"070-1", "한지민"}}))
                         .Press(IDC_WIZARD_NEXT)
                         .Answer("발신 전화번호 항목을 선택해 주세요")
                         .Press(IDC_CANCEL_BUTTON)),
              0);
}

TEST_F(DataImport, FailsWithoutItsLibraryOrAKnownKind)
{
    const std::string sheet = Sheet({kMemoFields, {"070-1", "010-1", "한지민"}});
    const std::vector<Step> failing =
        WizardUser().Open(sheet).Next().Next().Finish("등록이 완료 되었습니다.", RowsAre("-"));
    {
        Host host({.without = {"ZupData.dll"}});
        Import(host, ZUP_KIND_CALL_MEMOS, ZUP_PERSONAL, failing);
    }
    Host host;
    Import(host, nullptr, ZUP_PERSONAL, failing);
    EXPECT_THAT(Query("SELECT * FROM memo"), IsEmpty());
}

TEST_F(DataImport, AwkwardCellsPassThroughEveryWizard)
{
    const Row texts{"%s%n%d", R"(it's "quoted" \)", "<b>똠&amp;</b>", "첫 줄\r\n둘째 줄", std::string(32'000, 'x')};
    const auto sheetOf = [&](const Row& fields) {
        SheetRows rows{fields};
        for (const std::string& text : texts)
            rows.emplace_back(fields.size(), text).front() = "1";
        return Sheet(rows);
    };

    Host host;
    const std::string friends = sheetOf({"이동전화", "이름", "인물메모", "그룹"});
    host.Run(host.ZUP_ExcelImport,
             WizardUser().Open(friends).Do(RowsAre("-xxxxx", "wizard-awkward")).Next().Next().Finish("개수: 5"));
    Import(host, ZUP_KIND_CALL_MEMOS, ZUP_PERSONAL, WizardUser().ImportAll(sheetOf(kMemoFields), 5));
    Import(host, ZUP_KIND_TODOS, ZUP_PERSONAL, WizardUser().ImportAll(sheetOf(kToDoFields), 5));

    for (const char* sql : {"SELECT name FROM addr_entry ORDER BY seqno", "SELECT memo FROM addr_entry",
                            "SELECT content FROM memo", "SELECT memo FROM todo"})
        EXPECT_TRUE(Column(sql) == texts) << sql;
}
