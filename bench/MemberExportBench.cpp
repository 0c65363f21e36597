// The member export of the built module, against its bare request and library calls.

#include "Figure.h"
#include "QuarnExcel.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "support/ExportDriver.h"
#include "support/Host.h"
#include "support/Settings.h"
#include "support/Sheets.h"
#include "support/StandIn.h"
#include "util/Library.h"

#include <stdexcept>

using namespace test;

namespace
{
constexpr int kMembers = 10'000;
constexpr int kRounds = 5;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("an export failed");
}

void SeedCompany(int members)
{
    server::Reset();
    server::SetMemberApi(server::Host(server::Port::Http));
    server::Query("INSERT INTO department (name) VALUES ('영업부')");
    server::Query("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT " + std::to_string(members) +
                  ") INSERT INTO member (department, id, name, position, mobile, office, fax, email, zipcode, address) "
                  "SELECT 1, 'member' || i || '@hanbit.example', '홍길동' || i, '과장', '010' || (10000000 + i), "
                  "'070' || (10000000 + i), '025550100', 'mail' || i || '@hanbit.example', '04500', "
                  "'서울특별시 중구 한빛로 ' || i FROM n");
}

// From the call to the completion question. The time that the save dialog is open is the user's, and is left out.
double TimeExport(Host& host, const std::string& path)
{
    static std::chrono::steady_clock::time_point s_dialogCreated;
    static std::chrono::steady_clock::time_point s_dialogDestroyed;
    const HOOKPROC watch = [](int code, WPARAM window, LPARAM details) WINAPI {
        const auto isDialog = [=] { return ClassOf(reinterpret_cast<HWND>(window)) == kDialogClass; };
        if (code == HCBT_CREATEWND && s_dialogCreated == decltype(s_dialogCreated){} && isDialog())
            s_dialogCreated = std::chrono::steady_clock::now();
        else if (code == HCBT_DESTROYWND && isDialog())
            s_dialogDestroyed = std::chrono::steady_clock::now();
        return CallNextHookEx(nullptr, code, window, details);
    };

    DeleteFileA(path.c_str());
    s_dialogCreated = {};
    const HHOOK hook = SetWindowsHookEx(WH_CBT, watch, nullptr, GetCurrentThreadId());
    const auto start = std::chrono::steady_clock::now();
    auto end = start;
    Require(host.Run(host.ZUP_ExcelExportMember,
                     {exports::SaveAs(path),
                      WhenShown(exports::kQuestion, [&](HWND) { end = std::chrono::steady_clock::now(); }),
                      exports::DeclineToOpen()}) == 1);
    UnhookWindowsHookEx(hook);
    return std::chrono::duration<double, std::milli>((s_dialogCreated - start) + (end - s_dialogDestroyed)).count();
}

void ExportBare(HMODULE library, const std::string& path)
{
    constexpr const char* kElements[] = {"id",      "name",    "group", "position", "mnumber", "onumber",
                                         "fnumber", "hnumber", "email", "zipcode",  "address"};
    auto* setCell = E_FIND_FUNCTION(library, QESetCell);
    auto* setStyle = E_FIND_FUNCTION(library, QESetStyle);
    auto* setFont = E_FIND_FUNCTION(library, QESetFont);

    CEHttp::Request request;
    request.SetUrl(server::Url("/member.jsp")).AddParam("mode", "get_company_org");
    CEHttp::XmlResponse response;
    Require(CEHttp::Execute(request, response) == 0 && response.FindNode("item"));

    E_FIND_FUNCTION(library, QEOpenWrite)(path.c_str());
    int row = 0;
    for (const CAceXmlNode& member : response.FindNode("item")->Children())
    {
        ++row;
        int column = 0;
        for (const char* element : kElements)
            setCell(row, ++column, QE::kTextFormat, member.GetChildText(element), QE::kUnchanged, QE::kUnchanged);
        setStyle(row, 1, row, column, QE::kStyleThinBorders);
        setFont(row, 1, row, column, "굴림체", 9);
    }
    Require(E_FIND_FUNCTION(library, QESave)() == QE::kOk);
    E_FIND_FUNCTION(library, QEClose)();
}

bench::Times Measure(Host& host, int members)
{
    const TempFolder folder;
    SeedCompany(members);
    bench::Times best;
    for (int round = 0; round < kRounds; ++round)
    {
        const auto bare = [&] { ExportBare(GetModuleHandleA(QE::kLibraryName), folder / "bare.xls"); };
        best.reference = std::min(best.reference, bench::Time(bare));
        best.ours = std::min(best.ours, TimeExport(host, folder / "ours.xls"));
    }
    Require(std::ssize(ReadSheet(folder / "ours.xls")) == members + 1);
    return best;
}
} // namespace

int main()
{
    // The cheaper the request, the more our share shows.
    const Setting memberPage("MemberPage", "http://%s/member.jsp");
    Host host;
    const bench::Times few = Measure(host, kMembers / 10);
    const bench::Times many = Measure(host, kMembers);
    bench::ReportRatio("exporting 10,000 members", "its bare request and calls", many, 1.5);
    bench::ReportRatio("the export of 10,000 members", "of 1,000", {many.ours, few.ours}, 12);
    bench::ReportLimit("peak memory of a host that exports 10,000 members", bench::PeakMegabytes(), "MB", 150);
}
