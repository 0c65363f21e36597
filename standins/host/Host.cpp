// A stand-in for the telephony program: a button for each export and kind. It knows the module only through its
// contract, and finds the exports by ordinal.

#include "ServerLink.h"
#include "ZupImport.h"
#include "resource.h"

#include <windows.h>

#include <optional>
#include <string>

namespace
{
// The sample company's calls lie between these days.
constexpr char kFirstDay[] = "2024-01-01";
constexpr char kLastDay[] = "2024-03-31";

HMODULE g_module;

template <class Function>
Function* Export(WORD ordinal)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(g_module, MAKEINTRESOURCEA(ordinal))));
}

// EXPORT(ZUP_ExcelImport)() calls that export.
#define EXPORT(name) Export<decltype(name)>(name##_ORDINAL)

int64_t ExportStatistic(const char* kind)
{
    return EXPORT(ZUP_ExcelExportStatistic)(kind, kFirstDay, kLastDay, "", "", "", "", "");
}

std::optional<int64_t> RunButton(int id)
{
    switch (id)
    {
    case IDC_IMPORT_MEMBERS:
        return EXPORT(ZUP_ExcelImportMember)();
    case IDC_EXPORT_MEMBERS:
        return EXPORT(ZUP_ExcelExportMember)();
    case IDC_IMPORT_BOOK:
        return EXPORT(ZUP_ExcelImport)();
    case IDC_EXPORT_BOOK:
        return EXPORT(ZUP_ExcelExport)();
    case IDC_IMPORT_EXTERNAL:
        return EXPORT(ZUP_ExcelExternalImport)();
    case IDC_IMPORT_OWN_MEMOS:
        return EXPORT(ZUP_ExcelImportData)(ZUP_KIND_CALL_MEMOS, ZUP_PERSONAL);
    case IDC_EXPORT_OWN_MEMOS:
        return EXPORT(ZUP_ExcelExportData)(ZUP_KIND_CALL_MEMOS, ZUP_PERSONAL);
    case IDC_IMPORT_SHARED_MEMOS:
        return EXPORT(ZUP_ExcelImportData)(ZUP_KIND_CALL_MEMOS, ZUP_SHARED);
    case IDC_EXPORT_SHARED_MEMOS:
        return EXPORT(ZUP_ExcelExportData)(ZUP_KIND_CALL_MEMOS, ZUP_SHARED);
    case IDC_IMPORT_TODOS:
        return EXPORT(ZUP_ExcelImportData)(ZUP_KIND_TODOS, ZUP_PERSONAL);
    case IDC_EXPORT_TODOS:
        return EXPORT(ZUP_ExcelExportData)(ZUP_KIND_TODOS, ZUP_PERSONAL);
    case IDC_HOURLY:
        return ExportStatistic(ZUP_KIND_HOURLY);
    case IDC_DAILY:
        return ExportStatistic(ZUP_KIND_DAILY);
    case IDC_WEEKLY:
        return ExportStatistic(ZUP_KIND_WEEKLY);
    case IDC_MONTHLY:
        return ExportStatistic(ZUP_KIND_MONTHLY);
    default:
        return std::nullopt;
    }
}

INT_PTR CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_COMMAND)
        return message == WM_INITDIALOG;
    if (LOWORD(wParam) == IDCANCEL)
        EndDialog(window, 0);
    else if (const std::optional<int64_t> result = RunButton(LOWORD(wParam)))
        SetDlgItemTextA(window, IDC_RESULT, ("결과: " + std::to_string(*result)).c_str());
    return TRUE;
}

// What the host's installer would do. Without a stand-in server the setting is left alone.
void PointSyncAtStandIn()
{
    if (const uint16_t port = standin::PortFrom("ZUP_HTTPS_PORT"))
    {
        const std::string host = "localhost:" + std::to_string(port);
        RegSetKeyValueA(HKEY_CURRENT_USER, ZUP_SETTINGS_KEY, "SyncHost", REG_SZ, host.c_str(),
                        static_cast<DWORD>(host.size() + 1));
    }
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char*, int)
{
    PointSyncAtStandIn();
    g_module = LoadLibraryA("ZupImport.dll");
    if (!g_module)
    {
        MessageBoxA(nullptr, "ZupImport.dll을 불러오지 못했습니다.", nullptr, MB_ICONERROR);
        return 1;
    }
    // The module stays loaded to the end, as it does in most hosts.
    return static_cast<int>(DialogBoxA(instance, MAKEINTRESOURCEA(IDD_HOST), nullptr, HostProcedure));
}
