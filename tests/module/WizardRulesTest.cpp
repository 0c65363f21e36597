/*
 * Checks what the import wizards decide about headers, friends, group paths, memos and to-dos.
 * Tests that need the server first call Reset, then fill its tables and open a library scope, and
 * read the outcome from the record, the tables or the list of library calls. The tables are shared
 * by the tests, so one that left out Reset would see the rows of another.
 */
#include "Data/SiblingLibraries.h"
#include "Wizard/AddrHeaders.h"
#include "Wizard/GroupPaths.h"
#include "Wizard/VukAddrInfo.h"
#include "Wizard/VukDataInfo.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>

using namespace test::server;
using testing::ElementsAre;

namespace
{
// Each field must lie below count, as the index is not checked here.
FieldTexts TextsOf(size_t count, std::initializer_list<std::pair<int, const char*>> given)
{
    FieldTexts texts(count);
    for (const auto& [field, text] : given)
        texts[field] = text;
    return texts;
}

CVukAddrInfo Friend(const char* name, AddrColumn::Index kind, const char* number)
{
    return CVukAddrInfo(TextsOf(AddrColumn::Count, {{AddrColumn::Name, name}, {kind, number}}));
}
} // namespace

TEST(AddrHeaders, EachFieldTakesTheColumnThatNamesItBest)
{
    // Numbered headers are served by their number and not by their position: with the mobile field
    // taken by "핸드폰", "번호1" gets the office field and "번호2" the home field, though "번호2" stands
    // first. Of two equal headers the first gets the field.
    const struct
    {
        Row headers;
        Row fields; // empty for none
    } cases[] = {
        {{" 이름 ", "e-mail", "FAX", "생일", ""}, {"이름", "이메일", "팩스번호", "", ""}},
        {{"이름", "이름", "메모", "인물메모"}, {"이름", "", "", "인물메모"}},
        {{"집 주소", "소속 주소", "이메일2"}, {"", "주소", "이메일"}},
        {{"번호2", "번호1", "핸드폰"}, {"집전화", "회사전화", "이동전화"}},
        {{"휴대폰", "핸드폰", "관심사", "관심사"}, {"", "이동전화", "관심사", ""}},
        {{"전화번호1", "전화번호2", "전화번호3", "전화번호4"}, {"이동전화", "회사전화", "집전화", "팩스번호"}},
    };
    for (const auto& [headers, expected] : cases)
    {
        CFieldMap map(AddrHeaderNames);
        map.MatchNames(headers);
        MatchAddrSynonyms(map, headers);

        Row fields;
        // An unmatched column gives kNoField, which is no index into Entries, so it is turned into
        // an empty text first.
        for (int column = 0; column < std::ssize(headers); ++column)
            fields.push_back(map.EntryOf(column) == CFieldMap::kNoField ? "" : map.Entries()[map.EntryOf(column)].name);
        EXPECT_EQ(fields, expected);
    }
}

TEST(FriendCheck, ADuplicateHasTheNameAndANumberOfTheSameKindInTheSameBook)
{
    Reset();
    LoadSampleCompany();
    const CAddrLibraryScope library(MAV::kImportFile);
    const struct
    {
        const char* name;
        AddrColumn::Index kind;
        const char* number;
        bool duplicate;
    } cases[] = {
        {"한지민", AddrColumn::Mobile, "010-5555-0201", true},  {"한지민", AddrColumn::Office, "02-555-0201", true},
        {"한지민", AddrColumn::Home, "010-5555-0201", false},   {"한지민", AddrColumn::Mobile, "010-5555-020", false},
        {"한지만", AddrColumn::Mobile, "010-5555-0201", false}, {"문하늘", AddrColumn::Mobile, "010-5555-0205", false},
    };
    for (const auto& [name, kind, number, duplicate] : cases)
    {
        CVukAddrInfo record = Friend(name, kind, number);
        record.CheckComplete();
        EXPECT_EQ(record.CheckDuplicate(MAV::kPersonalBook), duplicate) << number << " as field " << kind;
        // A duplicate is only left unchecked; it can still be selected.
        EXPECT_EQ(record.checked, !duplicate);
        EXPECT_TRUE(record.selectable);
    }
}

TEST(GroupPaths, FindsOrMakesEachGroupOnce)
{
    Reset();
    Query("INSERT INTO addr_group (seqno, book, name) VALUES (1, '2', '가'), (2, '1', '가나'), (3, '1', '가')");
    const CAddrLibraryScope library(MAV::kImportFile);
    CGroupPaths groups(MAV::kPersonalBook);

    // The existing "가" of the personal book, 3, is the parent, and the new group below it becomes
    // 4. Neither the "가" of the other book nor "가나" may be taken for it.
    EXPECT_EQ(groups.ResolveGroupPath("가/가"), 4);
    // The paths below are answered from what the first call learned, "가" included, so the count of
    // library calls must not grow.
    const size_t calls = LibraryCalls().size();
    EXPECT_EQ(groups.ResolveGroupPath("/가//가/"), 4);
    EXPECT_EQ(groups.ResolveGroupPath("가"), 3);
    EXPECT_EQ(groups.ResolveGroupPath("/"), 0);
    EXPECT_EQ(LibraryCalls().size(), calls);
}

TEST(GroupPaths, AGroupThatCannotBeMadeCountsAsTheTopAndIsTriedAgain)
{
    Reset();
    const CAddrLibraryScope library(MAV::kImportFile);
    CGroupPaths groups(MAV::kPersonalBook);
    Fail("MAV_NewGroup", Nth(1));

    // "가" fails, so "나" is made at the top. The second call tries "가" again, succeeds, and makes
    // "가/나" below it.
    groups.ResolveGroupPath("가/나");
    groups.ResolveGroupPath("가/나");
    EXPECT_THAT(Column("SELECT path FROM addr_group_path ORDER BY seqno"), ElementsAre("나", "가", "가/나"));
}

TEST(MemoCheck, LooksOnlyPersonalMemosUp)
{
    Reset();
    Query("INSERT INTO memo (seqno) VALUES (5)");
    const CDataLibraryScope library;
    // The kind is read leniently, so "1번" counts as 1, but "5a" is not taken for serial 5. Other
    // kinds are let through even when the serial exists.
    for (const auto& [kind, serial, refused] :
         {std::tuple("1", "5", true), {"1번", "5", true}, {"2", "5", false}, {"", "5", false}, {"1", "5a", false}})
    {
        CVukMemoInfo memo(TextsOf(MemoColumn::Count, {{MemoColumn::Kind, kind}, {MemoColumn::Serial, serial}}), '1');
        memo.CheckSerial();
        EXPECT_EQ(memo.selectable, !refused) << kind << ' ' << serial;
    }
}

TEST(ToDoRecord, ReadsNumbersStrictlyMendsLineEndsAndLinksNothingWithoutAPhone)
{
    Reset();
    const CDataLibraryScope library;
    using namespace ToDoColumn;
    const CVukToDoInfo toDo(TextsOf(
        Count, {{Option, "-2"}, {X, "+3"}, {Y, "4 "}, {Phone, "없음"}, {CallMemo, "7"}, {Memo, "a\r\nb\rc\nd"}}));

    EXPECT_TRUE(toDo.Register());
    // "+3" and "4 " become 0 instead of being read in part. The call memo 7 is dropped, as "없음" is
    // no phone number. In the memo a lone CR goes and a lone LF becomes CR LF.
    EXPECT_THAT(Query("SELECT option, x, y, call_memo, memo FROM todo"),
                ElementsAre(Row{"-2", "0", "0", "0", "a\r\nbc\r\nd"}));
}
