#pragma once

#include "ZupImport.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

namespace test
{
// The path of something that was built into build/PRESET/bin.
std::string BuiltFile(const std::string& name);

// Plays the program that loads the built module: installs the DLLs in a folder of their own, shows an active window,
// and finds the exports by ordinal.
class Host
{
public:
    struct Options
    {
        std::vector<std::string> without = {}; // the libraries that are not installed, such as "ZupAddr.dll"
        bool logging = false;
    };

    Host() : Host(Options{}) {}
    explicit Host(const Options& options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    // The constructor loads the module; these are for doing it again.
    void Load();
    void Unload();
    // Loads the module anew, beside a spreadsheet library that lacks this one function.
    void ReloadWithout(const std::string& excelFunction);

    // Calls an export while a user takes the steps, and returns its result. Fails the test unless the host's window,
    // current directory and cursor are as before afterwards, and no other window is left showing.
    //
    //     host.Run([&] { return host.ZUP_ExcelExportData("todo_list", '1'); }, {WhenShown(...), ...});
    //     host.Run(host.ZUP_ExcelImportMember, {...});
    int64_t Run(const std::function<int64_t()>& call, std::vector<Step> steps);

    [[nodiscard]] HWND Window() const { return m_window; }
    [[nodiscard]] std::string Log() const { return m_folder.Read(kLogFile); }

    // Valid while the module is loaded.
    decltype(::ZUP_ExcelImport)* ZUP_ExcelImport = nullptr;
    decltype(::ZUP_ExcelImportMember)* ZUP_ExcelImportMember = nullptr;
    decltype(::ZUP_ExcelExport)* ZUP_ExcelExport = nullptr;
    decltype(::ZUP_ExcelExportData)* ZUP_ExcelExportData = nullptr;
    decltype(::ZUP_ExcelExportMember)* ZUP_ExcelExportMember = nullptr;
    decltype(::ZUP_ExcelExternalImport)* ZUP_ExcelExternalImport = nullptr;
    decltype(::ZUP_ExcelImportData)* ZUP_ExcelImportData = nullptr;
    decltype(::ZUP_ExcelExportStatistic)* ZUP_ExcelExportStatistic = nullptr;

private:
    static constexpr char kLogFile[] = "QuarnLog.log";

    TempFolder m_folder;
    HWND m_window = nullptr;
    HMODULE m_module = nullptr;
};
} // namespace test
