#include "Data/AddressSync.h"

#include "Data/SiblingLibraries.h"
#include "support/Settings.h"
#include "support/StandIn.h"
#include "util/Encoding.h"

#include <gmock/gmock.h>

using namespace test::server;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr char kPage[] = "/data/sync.jsp";
constexpr char kEarlier[] = "2024-01-01";

class AddressSync : public testing::Test
{
protected:
    void SetUp() override { Reset(); }

    static void StartFrom(const char* date)
    {
        Reset();
        Query("INSERT INTO sync_info VALUES (0, 0, 0, 'AD', ?)", {date});
    }

    static void Sync()
    {
        const CAddrLibraryScope library(MAV::kImportFile);
        SyncAddressInfo();
    }

    static Row Dates() { return Column("SELECT coalesce(si_date, 'NULL') FROM sync_info"); }
    static Row Names() { return Column("SELECT name FROM addr_entry ORDER BY seqno"); }

    static std::string Adding(const std::string& name)
    {
        return "INSERT INTO addr_entry (name) VALUES ('" + name + "')";
    }

    test::Setting m_host{"SyncHost", Host(Port::Https)};
};
} // namespace

TEST_F(AddressSync, AsksOnlyForWhatChangedSinceTheLastSync)
{
    Query("INSERT INTO sync_change (changed, sql) VALUES ('2024-05-01', ?)", {Adding("홍길동")});
    Sync();
    EXPECT_THAT(Dates(), ElementsAre("2024-05-01"));

    Query("INSERT INTO sync_change (changed, sql) VALUES ('2024-06-01', ?)", {Adding("<똠&방>")});
    Sync();
    EXPECT_THAT(Names(), ElementsAre("홍길동", "<똠&방>"));
    EXPECT_THAT(Dates(), ElementsAre("2024-06-01"));

    const auto requests = Requests(kPage);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].body, "mode=AD&cg_seqno=0&sync_date=");
    EXPECT_EQ(requests[1].body, "mode=AD&cg_seqno=0&sync_date=2024-05-01");
}

TEST_F(AddressSync, RecordsWhatTheReplyCameTo)
{
    const std::string a = "<s>" + Adding("a") + "</s>";
    const std::string b = "<t>" + Adding("b") + "</t>";
    const struct
    {
        const char* why;
        std::string attributes;
        std::string statements;
        Row names;
        const char* date;
    } cases[] = {
        {"nothing to run", R"(result="200" date="new")", "", {}, kEarlier},
        {"refused", R"(result="500" date="new")", a, {}, kEarlier},
        {"no result", R"(date="new")", a, {}, kEarlier},
        {"a failure that counts", R"(result="200" date="new")", a + R"(<s cnt="1">no</s>)" + b, {"a", "b"}, "NULL"},
        {"failures that pass", R"(result="200" date="new")", a + R"(<s>no</s><s cnt="0"/>)" + b, {"a", "b"}, "new"},
        {"only a failure that passes", R"(result="200" date="new")", "<s>no</s>", {}, kEarlier},
        {"a quote in the date", R"(result="200" date="x' --")", a, {"a"}, "x' --"},
        {"the longest date", R"(result="200" date="2024-05-01 10:20:30.4")", a, {"a"}, "2024-05-01 10:20:30.4"},
        {"too long a date", R"(result="200" date="2024-05-01 10:20:30.45")", a, {"a"}, "NULL"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.why);
        StartFrom(kEarlier);
        Answer(kPage, 200, "<quarn_data " + row.attributes + ">" + row.statements + "</quarn_data>");
        Sync();
        EXPECT_EQ(Names(), row.names);
        EXPECT_THAT(Dates(), ElementsAre(row.date));
    }
}

TEST_F(AddressSync, ConvertsStatementsThatTheParserLeftInUtf8)
{
    const std::string reply = R"(<quarn_data result="200"><s>)" + Adding("홍길동") + "</s></quarn_data>";
    Answer(kPage, 200, ERecode(reply, kAnsiCodePage, kUtf8CodePage));
    Sync();
    EXPECT_THAT(Names(), ElementsAre("홍길동"));
}

TEST_F(AddressSync, AReplyThatStopsMidwayRunsAndRecordsNothing)
{
    const std::string reply =
        R"(<quarn_data result="200" date="new"><s>)" + Adding("a") + "</s><s>" + Adding("b") + "</s></quarn_data>";
    StartFrom(kEarlier);
    // The body is as long as announced, so only its content shows the cut.
    constexpr size_t kStride = 7;
    for (size_t missing = 1; missing < reply.size(); missing += kStride)
    {
        Answer(kPage, 200, reply.substr(0, reply.size() - missing), Nth(1));
        Sync();
    }
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_THAT(Dates(), ElementsAre(kEarlier));
}

TEST_F(AddressSync, SendsNothingWithoutAHostOrWithoutTheLibrary)
{
    SyncAddressInfo();
    EXPECT_THAT(Dates(), IsEmpty());

    const test::Setting noHost("SyncHost", "");
    Sync();
    EXPECT_THAT(Dates(), ElementsAre("NULL"));
    EXPECT_THAT(Requests(), IsEmpty());
}
