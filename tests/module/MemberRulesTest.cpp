/*
 * Checks the rules that turn an imported row into a member record: which column shows which field,
 * which ids repeat, and how a cell's text is matched against a company. The fixture gives each
 * test a fresh company, and Check sends one row at a time through CheckRow. Departments that a row
 * adds stay in that company, so later calls in the same test meet them.
 */
#include "Import/RowCheck.h"

#include <gmock/gmock.h>

using namespace Import;
using testing::ElementsAre;

namespace
{
// GetPath fills the local string, and the text is copied into the result before that string is
// destroyed.
std::string PathOf(const MLIData& record)
{
    CEString path;
    return record.path.GetPath(&path)->c_str();
}

// 사내주소록 > 영업부 > 1팀, 사내주소록 > 개발부, and one line.
class MemberRules : public testing::Test
{
protected:
    MemberRules()
    {
        // The inner call runs first and returns the parent of "1팀". The last number is the place
        // in a depth-first order, so "개발부" comes third, after its sibling's child.
        company.AddDepartment(company.AddDepartment(company.Root(), "영업부", 10, 1), "1팀", 11, 2);
        company.AddDepartment(company.Root(), "개발부", 20, 3);
        company.AddService("8270111", "070111");
    }

    MLIData Check(Field field, const std::string& text)
    {
        RowValues row;
        // A well-formed id is set first, so that the status tells only of the field under test;
        // for Field::Id the next line overwrites it.
        row[Field::Id] = "ara@example.com";
        row[field] = text;
        MLIData record;
        // The count is raised before idTaken is read, so each look-up is counted whatever it
        // answers.
        CheckRow(
            row, [this] { return ++lookUps > 0 && idTaken; }, company, record);
        return record;
    }

    Company company;
    bool idTaken = false;
    int lookUps = 0;
};
} // namespace

TEST(MemberColumns, AreMappedByPositionAndOfferPasswordsOnlyFromTwelveColumnsOn)
{
    const ColumnMap wide(20);
    EXPECT_EQ(wide.FieldAt(13).field, Field::Duty);
    EXPECT_EQ(wide.FieldAt(14).field, Field::None);
    // Column 14 shows None, yet None itself is never reported as having a column.
    EXPECT_EQ(wide.ColumnOf(Field::None), ColumnMap::kNoColumn);

    EXPECT_TRUE(ColumnMap(12).Offers(Field::Duty));
    EXPECT_FALSE(ColumnMap(11).Offers(Field::Password));
    EXPECT_EQ(ColumnMap(11).ColumnOf(Field::Password), ColumnMap::kNoColumn);
    EXPECT_TRUE(ColumnMap(2).Offers(Field::Address));
}

TEST(MemberColumns, AFieldShowsInOneColumnAtATime)
{
    ColumnMap map(6);
    // Mobile begins in column 5. Assign moves it to 3, empties 5 and returns 5, and Department,
    // which column 3 showed before, is left without a column.
    EXPECT_EQ(map.Assign(3, Field::Mobile), 5);
    EXPECT_EQ(map.FieldAt(5).field, Field::None);
    EXPECT_EQ(map.ColumnOf(Field::Mobile), 3);
    EXPECT_EQ(map.ColumnOf(Field::Department), ColumnMap::kNoColumn);

    // Assigning a field to the column it already has empties nothing, so no column is returned.
    EXPECT_EQ(map.Assign(3, Field::Mobile), ColumnMap::kNoColumn);
    EXPECT_EQ(map.ColumnOf(Field::Mobile), 3);

    // Any number of columns may show no field.
    EXPECT_EQ(map.Assign(1, Field::None), ColumnMap::kNoColumn);
    EXPECT_EQ(map.Assign(2, Field::None), ColumnMap::kNoColumn);
    EXPECT_EQ(map.ColumnOf(Field::Id), ColumnMap::kNoColumn);
}

TEST(MemberColumns, TheMenuNamesEachOfferedFieldWithItsColumn)
{
    ColumnMap map(3);
    map.Assign(1, Field::Department);
    std::vector<std::string> texts;
    for (const FieldMenuItem& item : map.MenuItems())
        texts.emplace_back(item.text.GetString());
    EXPECT_THAT(texts,
                ElementsAre("[-1]▼선택안함", "[-1]아이디", "[2]이름", "[1]부서", "[-1]직급", "[-1]이동전화",
                            "[-1]회사전화", "[-1]팩스번호", "[-1]집전화", "[-1]이메일", "[-1]우편번호", "[-1]주소"));
    // The menu keeps its own order whatever the columns show: Department stays at index 3 though
    // it now stands in column 1.
    EXPECT_EQ(map.MenuItems().at(3).field, static_cast<int>(Field::Department));
    EXPECT_THAT(ColumnMap(13).MenuItems(), testing::SizeIs(14));
}

TEST(MemberIds, OfSeveralEqualOnesOnlyTheLastIsNoRepeat)
{
    // The last two differ in a second byte, 0x41 against 0x61.
    const std::string_view ids[] = {"a@bc", "x@yz", "A@BC", "a@bc", "\x81\x41@bc", "\x81\x61@bc"};
    // Ids are compared without regard to ASCII case, so items 0 and 2 repeat item 3. Folding case
    // byte by byte would also make the last two equal, as it would change the second byte of a
    // double-byte character.
    EXPECT_THAT(FindRepeatedIds(ids), ElementsAre(true, false, true, false, false, false));
}

TEST_F(MemberRules, OnlyAWellFormedIdIsLookedUp)
{
    for (const char* id : {"", "a@b", "@abc", "@a@bc", "abcd"})
        EXPECT_EQ(Check(Field::Id, id).status, MLI_BAD_ID) << id;
    EXPECT_EQ(lookUps, 0);

    // The @ may come last but not first. "가@b" has three characters like the refused "a@b" but
    // more bytes, which is what the length counts.
    for (const char* id : {"ab@c", "abc@", "가@b"})
        EXPECT_EQ(Check(Field::Id, id).status, 0U) << id;
    idTaken = true;
    EXPECT_EQ(Check(Field::Id, "ab@c").status, MLI_DUP_ID);
}

TEST_F(MemberRules, TheOfficeNumberPicksTheFirstLineWithExactlyItsDigits)
{
    company.AddService("second", "070111");
    // The hyphen and blank are dropped, which leaves 070111. Both lines have that number, and the
    // one the fixture added first is taken.
    const MLIData matched = Check(Field::Office, "070-1 11");
    EXPECT_EQ(matched.status, 0U);
    ASSERT_NE(matched.service, nullptr);
    EXPECT_EQ(matched.service->st_telnum, "8270111");

    // Five digits are a well-formed number that no line has; a dot, or no digit at all, makes the
    // number itself bad.
    EXPECT_EQ(Check(Field::Office, "07011").status, MLI_BAD_SERVICE);
    EXPECT_EQ(Check(Field::Office, "070.111").status, MLI_BAD_OFFICE);
    EXPECT_EQ(Check(Field::Office, "-").status, MLI_BAD_OFFICE);
}

TEST_F(MemberRules, SlashesAndBlanksAroundNamesAddNoDepartment)
{
    for (const char* path : {"영업부/1팀", "/영업부/1팀", " 영업부 / 1팀 ", "영업부//1팀/"})
    {
        const MLIData record = Check(Field::Department, path);
        EXPECT_EQ(record.status, 0U) << path;
        EXPECT_EQ(PathOf(record), "사내주소록/영업부/1팀") << path;
    }
    EXPECT_EQ(PathOf(Check(Field::Department, "/")), "사내주소록");
    // The root is not listed, so the count is still the fixture's three.
    EXPECT_EQ(company.ListDepartments().size(), 3U);
}

TEST_F(MemberRules, ANameIsSoughtAmongItsParentsChildrenAndTheFirstOneWins)
{
    company.AddDepartment(company.Root(), "영업부", 30, 4);
    EXPECT_EQ(company.FindOrAddDepartment("영업부").m_seqno, 10);

    const MLIData first = Check(Field::Department, "개발부/1팀");
    const MLIData again = Check(Field::Department, "개발부/1팀");
    // The second row finds the department that the first one added, but the status stays, since it
    // tells that the department is new and not which row added it.
    EXPECT_EQ(again.status, MLI_NEW_GROUP);
    EXPECT_EQ(again.path.GetTail(), first.path.GetTail());
}

TEST_F(MemberRules, NewDepartmentsTakeTheirPlacesAndPushTheOthersDown)
{
    for (const char* path : {"연구소/음성팀", "영업부/2팀", "영업부/3팀", "홍보부"})
        company.FindOrAddDepartment(path);
    // "2팀" and "3팀" take places 3 and 4 behind "1팀", which moves "개발부" from 3 to 5.
    company.OrderNewDepartments();

    std::vector<std::string> departments;
    for (CEString text; const GroupData* department : company.ListDepartments())
        departments.emplace_back(*department->ToString(&text));
    EXPECT_THAT(departments, ElementsAre("영업부 [SEQNO:10][ORDER:1][-2/]", "1팀 [SEQNO:11][ORDER:2][-2/]",
                                         "2팀 [SEQNO:-1][ORDER:3][11/1팀]", "3팀 [SEQNO:-1][ORDER:4][-1/2팀]",
                                         "개발부 [SEQNO:20][ORDER:5][-2/]", "연구소 [SEQNO:-1][ORDER:6][20/개발부]",
                                         "음성팀 [SEQNO:-1][ORDER:7][-2/]", "홍보부 [SEQNO:-1][ORDER:8][-2/]"));
}

TEST_F(MemberRules, AsManyLevelsAsACellCanNameDoNotOverflowTheStack)
{
    // That many one-letter names with slashes between them take 31,999 characters. Both the
    // listing below and the destruction of the company meet a tree of this depth.
    constexpr int kLevels = 16'000;
    GroupData* deepest = &company.Root();
    for (int level = 0; level < kLevels; ++level)
        deepest = &company.AddDepartment(*deepest, "a");
    EXPECT_EQ(company.ListDepartments().size(), kLevels + 3U);
}

TEST(MemberDepartments, AKeyMatchesByNumberOrElseByName)
{
    const GroupData sales("영업부", 10, 1);
    const auto matches = [&sales](const GroupData& key) { return sales.IsEqual(&key); };
    EXPECT_TRUE(matches(GroupData("renamed", 10)));
    EXPECT_TRUE(matches(GroupData("영업부")));
    // A key that carries a number is compared by it alone, so the equal name does not help here.
    EXPECT_FALSE(matches(GroupData("영업부", GroupData::kCompanyRoot)));
    EXPECT_FALSE(sales.IsEqual(nullptr));
}
