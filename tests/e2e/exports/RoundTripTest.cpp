// What we export, we import.

#include "Fixture.h"

#include "support/MemberImportDriver.h"

namespace test::exports
{
namespace
{
using RoundTrip = ExportTest;

TEST_F(RoundTrip, MembersComeBackInTheirDepartments)
{
    const std::string company =
        "SELECT id, name, path, position, mobile, office, fax, home, email, zipcode, address "
        "FROM member LEFT JOIN department_path ON department_path.seqno = department ORDER BY id";
    server::Query("UPDATE member SET home = '025550199', position = ?, address = ? WHERE seqno = 2",
                  {kAwkwardText, kLongText});
    const server::Rows before = server::Query(company);
    Host host;
    ASSERT_EQ(1, host.Run(host.ZUP_ExcelExportMember, {SaveAs(m_path), DeclineToOpen()}));

    server::Reset();
    EXPECT_EQ(members::ImportSheet(host, m_path), std::ssize(before));
    EXPECT_EQ(server::Query(company), before);
}
} // namespace
} // namespace test::exports
