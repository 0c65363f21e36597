#include "PirraApi.h"

#include "support/Leaks.h"
#include "support/Pace.h"
#include "support/StandIn.h"
#include "util/Library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
namespace server = test::server;
using testing::ElementsAre;

// Finds the functions as the module's import table does: by ordinal where they have one.
class PirraApi : public testing::Test
{
protected:
    // The library is already loaded when this body runs, because members are initialised first.
    PirraApi()
    {
        server::Reset();
        server::LoadSampleCompany();
    }

    // Function is a function type, as decltype of a declaration gives, so the return type is a
    // pointer to it. The ordinal travels in the pointer that otherwise holds a name.
    template <class Function>
    Function* Ordinal(WORD ordinal)
    {
        return EFindFunction<Function>(m_library.Get(), MAKEINTRESOURCEA(ordinal));
    }

    // Gives the new member's number, or zero or less when the member is refused. The null last
    // argument is the address, which is stored as an empty string.
    int64_t Insert(int64_t department, const char* id)
    {
        return E_FIND_FUNCTION(m_library.Get(), FennSvcMemberInsert)(department, id, "암호", "이름", "1", "2", "3", "4",
                                                                     "직급", "직책", "메일", "5", nullptr);
    }

    UniqueLibrary m_library = ELoadLibrary("PirraApi.dll");
};

TEST_F(PirraApi, DepartmentsComeInTheirOrder)
{
    // The number does not fit in 32 bits, so cutting it short anywhere on the way would show.
    server::Query("INSERT INTO department VALUES (5000000000, 0, '감사실', 2)");
    const auto children = Ordinal<decltype(PirraGetChildGroups)>(220);
    PirraResult result = nullptr;
    ASSERT_EQ(children(&result, kPirraCompanyRoot, kPirraCompanyGroups), 4);
    EXPECT_STREQ(Ordinal<decltype(PirraGetText)>(12)(&result, 1, "ag_name", 0), "감사실");
    EXPECT_EQ(Ordinal<decltype(PirraGetInt64)>(14)(&result, 1, "ag_seqno", 0), 5'000'000'000);
    EXPECT_EQ(Ordinal<decltype(PirraGetInt)>(15)(&result, 1, "cg_order", 0), 2);
    // Rows count from 0, so with four of them row 4 is past the end and reads as empty text, not
    // null.
    EXPECT_STREQ(Ordinal<decltype(PirraGetText)>(12)(&result, 4, "ag_name", 0), "");
    Ordinal<decltype(PirraFreeResult)>(11)(&result);

    EXPECT_EQ(children(&result, 5'000'000'000, kPirraCompanyGroups), 0);
    EXPECT_EQ(result, nullptr) << "callers do not free a result without rows";
}

TEST_F(PirraApi, AMemberIsStoredWithItsLineAndAHashedPassword)
{
    const int64_t member = Insert(4, "new@hanbit.example");
    ASSERT_GT(member, 0);
    EXPECT_THAT(server::Query("SELECT department, name, mobile, office, home, fax, position, duty, email, zipcode, "
                              "address, password_matches(password, '암호'), password_matches(password, '') "
                              "FROM member WHERE id = 'new@hanbit.example'"),
                ElementsAre(ElementsAre("4", "이름", "1", "2", "3", "4", "직급", "직책", "메일", "5", "", "1", "0")));
    // An id that differs only in case is taken already, and department 99 does not exist.
    EXPECT_LE(Insert(4, "NEW@hanbit.example"), 0);
    EXPECT_LE(Insert(99, "homeless@hanbit.example"), 0);

    PirraResult lines = nullptr;
    // More than nine rows are needed, because row 9 is read next.
    ASSERT_GT(E_FIND_FUNCTION(m_library.Get(), FennSvcSvcFullList)(&lines), 9);
    // Copied into a string, so that the number outlives the result freed below.
    const std::string line = Ordinal<decltype(PirraGetText)>(12)(&lines, 9, "st_telnum", 0);
    Ordinal<decltype(PirraFreeResult)>(11)(&lines);

    const auto assign = E_FIND_FUNCTION(m_library.Get(), FennSvcMemberAddService);
    EXPECT_NE(assign("unknown", member), kPirraServiceAssigned);
    EXPECT_EQ(assign(line.c_str(), member), kPirraServiceAssigned);
    EXPECT_THAT(server::Column("SELECT printed FROM member_line JOIN line USING (telnum) WHERE member = ?",
                               {std::to_string(member)}),
                ElementsAre("07055550110"));
}

TEST_F(PirraApi, TestsCanFailOneCallAndWithholdTheServersAddress)
{
    // Only the second call fails. The third repeats its id and succeeds, which shows that the
    // failed call stored no member.
    server::Fail("FennSvcMemberInsert", server::Nth(2));
    EXPECT_GT(Insert(0, "a@b.c"), 0);
    EXPECT_LE(Insert(0, "b@b.c"), 0);
    EXPECT_GT(Insert(0, "b@b.c"), 0);

    const auto memberApi = Ordinal<decltype(PirraGetMemberApi)>(112);
    EXPECT_EQ(memberApi(0), server::Host(server::Port::Https));
    server::SetMemberApi("");
    EXPECT_STREQ(memberApi(0), "");
}

// Does without the fixture, whose own hold on the library would keep it loaded through every
// unloading here.
TEST(PirraApiLibrary, UnloadingGivesBackItsMemoryAndItsSocket)
{
    const auto loadCallAndUnload = [] {
        const UniqueLibrary library = ELoadLibrary("PirraApi.dll");
        EXPECT_NE(E_FIND_FUNCTION(library.Get(), FennSvcMemberAddService)("unknown", 0), kPirraServiceAssigned);
    };
    // The system hands out the lowest free handle, so a socket left open shifts the next one.
    const auto nextHandle = [] { return UniqueKernelHandle(CreateEventA(nullptr, FALSE, FALSE, nullptr)).Get(); };
    EXPECT_TRUE(test::LeaksNothing(test::Rounds(10), loadCallAndUnload));
    // The event is closed before its handle's value is returned, so the probe itself takes up no
    // handle.
    const HANDLE before = nextHandle();
    loadCallAndUnload();
    EXPECT_EQ(nextHandle(), before);
}
} // namespace
