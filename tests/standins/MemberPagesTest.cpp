#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
namespace server = test::server;

class MemberPages : public testing::Test
{
protected:
    MemberPages() { server::Reset(); }

    // The node returned lives in m_response, so the next Post invalidates it: read what is needed
    // first. An answer without an item throws, which ends the test there.
    const CAceXmlNode& Post(const char* page, const std::vector<std::pair<const char*, const char*>>& form)
    {
        CEHttp::Request request;
        request.SetUrl(server::Url(page));
        for (const auto& [name, value] : form)
            request.AddParam(name, value);
        m_response.Reset();
        if (CEHttp::Execute(request, m_response) != 0 || !m_response.FindNode("item"))
            throw std::runtime_error("the page answered no item");
        return *m_response.FindNode("item");
    }

    int AddDepartment(const char* parent, const char* order, const char* name)
    {
        return Post(
                   "/member.jsp",
                   {{"mode", "batch_add_cgroup"}, {"parent_cgseq", parent}, {"parent_order", order}, {"cg_name", name}})
            .GetChildInt("cg_seqno");
    }

    CEHttp::XmlResponse m_response;
};

TEST_F(MemberPages, DepartmentsAreCreatedInPlaceAndCanBeMoved)
{
    const auto names = [] { return server::Column("SELECT name FROM department ORDER BY rank"); };
    EXPECT_EQ(AddDepartment("0", "1", "가"), 1);
    EXPECT_EQ(AddDepartment("0", "2", "나"), 2);
    EXPECT_EQ(AddDepartment("0", "1", "다"), 3);
    // Department 9 does not exist, so the answer is 0 and no row is added.
    EXPECT_EQ(AddDepartment("9", "1", "고아"), 0);
    EXPECT_THAT(names(), testing::ElementsAre("다", "가", "나"));

    // Department 3 stood before 1 and lands just behind it: 다, 가, 나 becomes 가, 다, 나.
    Post("/group_order.jsp", {{"mode", "group_order"}, {"cg_srcseqno", "3"}, {"cg_dstseqno", "1"}});
    EXPECT_THAT(names(), testing::ElementsAre("가", "다", "나"));
}

TEST_F(MemberPages, AMemberIsKnownByIdAndListedWithItsDepartmentsPath)
{
    // The names hold characters that XML must escape, and have to come back unescaped in the path.
    AddDepartment("0", "1", "R&D");
    AddDepartment("1", "2", "<1팀>");
    server::Query("INSERT INTO member (department, id) VALUES (2, 'a@b.c')");

    EXPECT_EQ(Post("/member.jsp", {{"mode", "check_id"}, {"mi_id", "A@b.c"}}).GetChildInt("exist_flag"), 1);
    EXPECT_EQ(Post("/member.jsp", {{"mode", "check_id"}, {"mi_id", "x@b.c"}}).GetChildInt("exist_flag"), 0);
    const CAceXmlNode* member = Post("/member.jsp", {{"mode", "get_company_org"}}).FindChild("mem_info");
    ASSERT_NE(member, nullptr);
    EXPECT_STREQ(member->GetChildText("group"), "R&D/<1팀>");
}
} // namespace
