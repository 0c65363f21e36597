#include "Data/AddressBook.h"

#include "Data/SiblingLibraries.h"
#include "support/Settings.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>

using namespace test::server;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr char kServlet[] = "/servlet/quarn.gimo.address.AddressSync";

class AddressBook : public testing::Test
{
protected:
    void SetUp() override { Reset(); }

    static void AddFriend(char book)
    {
        const int64_t group = AddrNewGroup(book, "b", AddrNewGroup(book, "동창", MAV::kTopGroup));
        const int64_t entry = AddrNewData(book, "홍 길동", "e", "c", "t", "ti", "bu", "z", "ad", "m&m");
        EXPECT_GT(AddrSetDataExt(entry, book, "n", "h", "k", "i"), 0);
        EXPECT_GT(AddrNewLink(book, group, entry), 0);
        EXPECT_EQ(AddrNewLink(book, group, entry), 0) << "the link exists";
        EXPECT_GT(AddrSetDataNumber(entry, book, MAV::kHome, AddrNewPhone(entry, book, MAV::kHome, "021")), 0);
    }

    test::Setting m_host{"SyncHost", Host(Port::Https)};
    CAddrLibraryScope m_library{MAV::kImportFile};
};
} // namespace

TEST_F(AddressBook, TheBookKindPicksLibraryOrServerAndBothStoreTheSame)
{
    for (const char book : {'1', '2', '3', '4'})
    {
        SCOPED_TRACE(book);
        Reset();
        AddFriend(book);
        EXPECT_THAT(Query("SELECT * FROM contact"),
                    ElementsAre(Row{"1",  {book}, "홍 길동", "동창/b", "",  "",    "021", "",  "c", "t",
                                    "ti", "bu",   "z",       "ad",     "e", "m&m", "n",   "h", "k", "i"}));
        EXPECT_EQ(Requests().empty(), book == '1' || book == '3');

        MAV::Phone phone{};
        EXPECT_TRUE(AddrGetPhone(&phone, book, 1));
        EXPECT_EQ(RecordText(phone.text), "021");
    }
}

TEST_F(AddressBook, TheServletGetsEachFormInItsOrder)
{
    AddFriend(MAV::kSharedBook);
    Row bodies;
    for (const Request& request : Requests(kServlet))
        bodies.push_back(request.body);
    EXPECT_THAT(
        bodies,
        ElementsAre("mode=add_addr_group&svc=2&cg_seqno=0&ag_name=%B5%BF%C3%A2&ag_parent=0",
                    "mode=add_addr_group&svc=2&cg_seqno=0&ag_name=b&ag_parent=1",
                    "mode=add_addr_data&svc=2&cg_seqno=0&ad_name=%C8%AB+%B1%E6%B5%BF&ad_image=&ad_email=e&ad_company=c"
                    "&ad_team=t&ad_title=ti&ad_business=bu&ad_zipcode=z&ad_address=ad&ad_memo=m%26m",
                    "mode=upd_addr_data2&svc=2&ad_seqno=1&ng_name=n&ad_birthday=&ad_birth_type=&ad_met_chance=h"
                    "&ad_keyman=k&ad_favorite=i",
                    "mode=add_addr_link&svc=2&cg_seqno=0&ag_seqno=2&ad_seqno=1",
                    "mode=add_addr_phone&ad_seqno=1&ap_info=a&ap_number_kind=h&ap_number_type=2&ap_number_code="
                    "&ap_number=021",
                    "mode=upd_addr_telnum&svc=2&ad_seqno=1&ap_number_kind=h&ap_seqno=1"));
}

TEST_F(AddressBook, FailuresAnswerZeroOrLess)
{
    EXPECT_EQ(AddrSetDataNumber(0, MAV::kPersonalBook, MAV::kHome, 1), 0);
    EXPECT_THAT(LibraryCalls(), IsEmpty());

    Fail(kServlet);
    EXPECT_EQ(AddrNewGroup(MAV::kSharedBook, "a", MAV::kTopGroup), 0);
    EXPECT_EQ(AddrNewPhone(1, MAV::kSharedBook, MAV::kHome, "1"), -1);

    FreeAddrLibrary();
    EXPECT_EQ(AddrNewGroup(MAV::kPersonalBook, "a", MAV::kTopGroup), 0);
    EXPECT_THAT(Query("SELECT * FROM addr_group"), IsEmpty());
}

TEST(ServerItemValue, TellsAMissingItemFromAMissingChild)
{
    EXPECT_EQ(GetServerItemValue("<other><n>5</n></other>", "n"), -1);
    EXPECT_EQ(GetServerItemValue("<item><n>5</n>", "n"), -1);
    EXPECT_EQ(GetServerItemValue("<item><m>5</m></item>", "n"), 0);
    EXPECT_EQ(GetServerItemValue("<item><n>2147483648</n></item>", "n"), INT32_MIN);
}

TEST(DigitsOnly, DropsEverythingElse)
{
    EXPECT_EQ(GetDigitsOnly("내선 010-12 3４#4").View(), "0101234");
    EXPECT_EQ(GetDigitsOnly(nullptr).View(), "");
}
