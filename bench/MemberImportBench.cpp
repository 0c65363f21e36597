// The member import of the built module, against the same library calls and requests in plain loops.

#include "Figure.h"
#include "ListCtrl.h"
#include "PirraApi.h"
#include "QuarnExcel.h"
#include "WindowScopes.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "support/MemberImportDriver.h"
#include "support/Settings.h"
#include "support/Sheets.h"
#include "support/StandIn.h"
#include "util/Encoding.h"
#include "util/Library.h"

#include <stdexcept>

using namespace test;
using namespace test::members;

namespace
{
// This and its tenth are both multiples of kMembersPerTeam. TimeBareRegistering adds members /
// kMembersPerTeam teams, so with a remainder the last members would get a team number that was
// never added.
constexpr int kMembers = 10'000;
constexpr int kMembersPerTeam = 50;

struct Phases
{
    double listing = 0;     // from the chosen file to the shown list
    double registering = 0; // checking included
};

class Stopwatch
{
public:
    void Start() { m_start = std::chrono::steady_clock::now(); }
    [[nodiscard]] double Read() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

std::string IdOf(int member)
{
    return "member" + std::to_string(member) + "@hanbit.example";
}

std::string LineOf(int member)
{
    // Consecutive, since SeedCompany's query counts up by one from LineOf(0): member 999 has
    // 70000999.
    return std::to_string(70'000'000 + member);
}

std::string TeamOf(int member)
{
    // Members 0 to 49 are in "0팀", 50 to 99 in "1팀". The server's number for a team is one higher.
    return std::to_string(member / kMembersPerTeam) + "팀";
}

std::string MakeSheet(const std::string& path, int members)
{
    SheetRows rows{{"아이디"}};
    for (int member = 0; member < members; ++member)
        rows.push_back({IdOf(member), "홍길동", TeamOf(member), "과장", "010-1234-5678", LineOf(member), "02-555-0100",
                        "02-555-0101", IdOf(member), "04500", "서울특별시 중구 한빛로 12", "secret", "팀원"});
    return WriteSheet(path, rows);
}

// A company with a line for each member, reached over plain HTTP: the cheaper the request, the more our share shows.
void SeedCompany(int members)
{
    server::Reset();
    server::SetMemberApi(server::Host(server::Port::Http));
    // The recursion has no condition of its own. LIMIT ends it, at one line for each member.
    server::Query("WITH RECURSIVE n (i) AS (SELECT " + LineOf(0) + " UNION ALL SELECT i + 1 FROM n LIMIT " +
                  std::to_string(members) + ") INSERT INTO line SELECT i, i FROM n");
}

void ExpectAllRegistered(int members)
{
    // An import that skipped members would look fast, so it must not yield a time.
    if (server::Column("SELECT count(*) FROM member_line").at(0) != std::to_string(members))
        throw std::runtime_error("not every member was registered");
}

Phases TimeImport(const std::string& sheet, int members)
{
    SeedCompany(members);
    const Setting memberPage("MemberPage", "http://%s/member.jsp");
    const Setting orderPage("GroupOrderPage", "http://%s/group_order.jsp");
    Host host;
    Phases phases;
    Stopwatch watch;

    Step choose = ChooseSheet(sheet);
    // The lambda copies the original action before it is replaced, and so does not call itself.
    // Starting the watch here keeps what comes before the choice out of the listing time.
    choose.then = [&watch, pick = choose.then] {
        watch.Start();
        pick();
    };
    const auto listed = [&] {
        // Read before the restart, and restart before Next, so that checking counts toward the
        // second phase.
        phases.listing = watch.Read();
        watch.Start();
        Next();
    };
    const auto registered = [&] {
        // Read before Close, or closing would be timed too.
        phases.registering = watch.Read();
        Close();
    };
    // WhenChecked leaves the watch alone, so checking and registering run on as one phase.
    host.Run(host.ZUP_ExcelImportMember, {choose, WhenListed(listed), WhenChecked(Next), WhenRegistered(registered)});
    ExpectAllRegistered(members);
    return phases;
}

double TimeBareListing(const std::string& sheet)
{
    constexpr CRect kArea(0, 0, 900, 460);
    // Declared first and so freed last, as getCell points into it. Loading it and creating the
    // windows are not timed.
    const UniqueLibrary library = ELoadLibrary(BuiltFile(QE::kLibraryName));
    auto* getCell = E_FIND_FUNCTION(library.Get(), QEGetCell);
    CWnd parent;
    parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, kArea, nullptr, 0);
    CListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, kArea, &parent, 1);

    return bench::Time([&] {
        E_FIND_FUNCTION(library.Get(), QEOpenReadFile)(sheet.c_str());
        E_FIND_FUNCTION(library.Get(), QEReadSheet)(QE::kFirstSheet);
        const int rows = E_FIND_FUNCTION(library.Get(), QEReadRow)();
        const int columns = E_FIND_FUNCTION(library.Get(), QEReadCol)();
        {
            // The scope ends before UpdateWindow, so that painting the filled list falls within
            // the time.
            const CSuspendedRedraw suspended(list);
            // One column more than the sheet has: column 0 is the item's own empty text, and the
            // sheet's column 0 goes to column 1. A sheet of 13 columns makes 14 here.
            for (int column = 0; column <= columns; ++column)
                list.InsertColumn(column, "항목", LVCFMT_LEFT, 100);
            for (int row = 0; row < rows; ++row)
            {
                list.InsertItem(row, "");
                for (int column = 0; column < columns; ++column)
                {
                    const wchar_t* text = getCell(row, column);
                    // A null text is shown as an empty one. The converted string lives until
                    // SetItemText has returned.
                    list.SetItemText(row, column + 1, text ? EFromWide(text).c_str() : "");
                }
            }
        }
        E_FIND_FUNCTION(library.Get(), QEClose)();
        list.UpdateWindow();
    });
}

// AddParam can be chained onto a temporary Form, which lives until Send has returned.
struct Form : CEHttp::Request
{
    Form(const std::string& server, const char* page, const char* mode)
    {
        SetUrl("http://" + server + page).AddParam("mode", mode);
    }
};

void Send(const CEHttp::Request& request)
{
    CEHttp::XmlResponse response;
    // A failed request must not shorten the measured loop unnoticed.
    if (CEHttp::Execute(request, response) != 0)
        throw std::runtime_error("a request failed");
}

double TimeBareRegistering(int members)
{
    SeedCompany(members);
    const std::string server = PirraGetMemberApi(0);
    const double time = bench::Time([&] {
        for (int member = 0; member < members; ++member)
            Send(Form(PirraGetMemberApi(0), "/member.jsp", "check_id").AddParam("mi_id", IdOf(member)));

        // An empty store numbers the teams from 1.
        for (int team = 1; team <= members / kMembersPerTeam; ++team)
        {
            // Team 3 takes its name from member 100, the first of its members: "2팀".
            Send(Form(server, "/member.jsp", "batch_add_cgroup")
                     .AddParam("parent_cgseq", int64_t{kPirraCompanyRoot})
                     .AddParam("parent_order", team)
                     .AddParam("cg_name", TeamOf((team - 1) * kMembersPerTeam)));
            // Team 1 has none before it. Each later team names its predecessor as the destination,
            // so 200 teams make 199 of these requests.
            if (team > 1)
                Send(Form(server, "/group_order.jsp", "group_order")
                         .AddParam("cg_srcseqno", team)
                         .AddParam("cg_dstseqno", team - 1));
        }

        for (int member = 0; member < members; ++member)
        {
            const std::string id = IdOf(member);
            const std::string line = LineOf(member);
            // Member 49 goes to team 1, member 50 to team 2 and member 9,999 to team 200. The
            // number returned is needed for the next call.
            const int64_t number = FennSvcMemberInsert(member / kMembersPerTeam + 1, id.c_str(), "secret", "홍길동",
                                                       "01012345678", line.c_str(), "025550101", "025550100", "과장",
                                                       "팀원", id.c_str(), "04500", "서울특별시 중구 한빛로 12");
            FennSvcMemberAddService(line.c_str(), number);
        }
    });
    ExpectAllRegistered(members);
    return time;
}
} // namespace

int main()
{
    _putenv("ZUP_SLOWDOWN=30"); // these steps outlast a test's patience
    const TempFolder folder;
    const std::string tenth = MakeSheet(folder / "tenth.xlsx", kMembers / 10);
    const std::string whole = MakeSheet(folder / "whole.xlsx", kMembers);

    const Phases few = TimeImport(tenth, kMembers / 10);
    const Phases many = TimeImport(whole, kMembers);
    // A peak never falls, so it is read before the bare runs, whose own list view would count as
    // well.
    bench::ReportLimit("peak memory of a host that imports 10,000 members", bench::PeakMegabytes(), "MB", 150);
    bench::ReportRatio("10,000 members from the chosen file to the list", "reading into a bare list view",
                       {many.listing, TimeBareListing(whole)}, 4);
    bench::ReportRatio("checking and registering 10,000 members", "the same calls in a plain loop",
                       {many.registering, TimeBareRegistering(kMembers)}, 1.25);
    // For ten times the members, time that grows in step gives a ratio near 10, and time that
    // grows with the square one near 100.
    bench::ReportRatio("the whole import of 10,000 members", "of 1,000",
                       {many.listing + many.registering, few.listing + few.registering}, 12);
}
