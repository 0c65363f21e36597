/*
 * Sets up a folder with the DLLs, loads the module from there and runs its exports while scripted
 * steps act as the user. Construction shows the host window, copies the libraries and calls Load,
 * which fills the function pointers; Run then compares the surroundings before and after a call.
 * Unload also checks that the module is really gone, so a reference left behind fails the test.
 */
#include "support/Host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace test
{
namespace
{
constexpr const char* kLibraries[] = {"ZupImport.dll", "QuarnExcel.dll", "PirraApi.dll", "ZupAddr.dll", "ZupData.dll"};

template <class Function>
void FindExport(HMODULE module, WORD ordinal, Function*& function)
{
    // The detour through void* keeps compilers from warning about a cast between function types.
    // An ordinal that is not exported leaves the pointer null.
    function = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
}

// It fills the screen, so that a screenshot shows no black around a window's rounded corners.
HWND ShowHostWindow()
{
    HWND window = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(window);
    PumpPending();
    return window;
}
} // namespace

std::string BuiltFile(const std::string& name)
{
    char program[MAX_PATH];
    const std::string path(program, GetModuleFileNameA(nullptr, program, MAX_PATH));
    return path.substr(0, path.rfind('\\', path.rfind('\\') - 1)) + "\\bin\\" + name;
}

Host::Host(const Options& options) : m_window(ShowHostWindow())
{
    for (const char* library : kLibraries)
    {
        // A library that is left out is simply not copied, so loading it from this folder fails.
        if (std::ranges::find(options.without, library) == options.without.end())
            CopyFileA(BuiltFile(library).c_str(), (m_folder / library).c_str(), TRUE);
    }
    if (options.logging)
        m_folder.Write(kLogFile, "");
    Load();
}

Host::~Host()
{
    // Windows does not delete the file of a loaded DLL, so the module is freed here, before the
    // destructor of m_folder runs.
    Unload();
    DestroyWindow(m_window);
}

void Host::Load()
{
    // With this flag and a full path, the libraries that the module depends on are looked for in
    // its own folder first, not in that of the test program. That is what makes `without` and
    // ReloadWithout take effect.
    m_module = LoadLibraryExA((m_folder / "ZupImport.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!m_module)
        throw std::runtime_error("ZupImport.dll does not load: error " + std::to_string(GetLastError()));
    FindExport(m_module, ZUP_ExcelImport_ORDINAL, ZUP_ExcelImport);
    FindExport(m_module, ZUP_ExcelImportMember_ORDINAL, ZUP_ExcelImportMember);
    FindExport(m_module, ZUP_ExcelExport_ORDINAL, ZUP_ExcelExport);
    FindExport(m_module, ZUP_ExcelExportData_ORDINAL, ZUP_ExcelExportData);
    FindExport(m_module, ZUP_ExcelExportMember_ORDINAL, ZUP_ExcelExportMember);
    FindExport(m_module, ZUP_ExcelExternalImport_ORDINAL, ZUP_ExcelExternalImport);
    FindExport(m_module, ZUP_ExcelImportData_ORDINAL, ZUP_ExcelImportData);
    FindExport(m_module, ZUP_ExcelExportStatistic_ORDINAL, ZUP_ExcelExportStatistic);
}

void Host::Unload()
{
    // The handle is cleared as it is freed, so the destructor can follow an explicit Unload
    // without freeing twice.
    if (m_module)
        FreeLibrary(std::exchange(m_module, nullptr));
    EXPECT_EQ(GetModuleHandleA("ZupImport.dll"), nullptr) << "something keeps the module loaded";
}

// Misspells the name in the loaded library's export table, which stays in its order.
void Host::ReloadWithout(const std::string& excelFunction)
{
    // A fresh load undoes an earlier misspelling, provided that the libraries really left memory.
    Unload();
    Load();
    auto* image = reinterpret_cast<char*>(GetModuleHandleA((m_folder / "QuarnExcel.dll").c_str()));
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(image + reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // The names lie within the export directory's range. The null at the end of the search text
    // keeps "Open" from matching the start of "OpenBook".
    const size_t at = std::string_view(image + table.VirtualAddress, table.Size).find(excelFunction + '\0');
    if (at == std::string_view::npos)
        throw std::runtime_error("there is no function " + excelFunction);

    char* lastLetter = image + table.VirtualAddress + at + excelFunction.size() - 1;
    DWORD protection = 0;
    // The export table is mapped read-only, so writing to it would crash without this.
    VirtualProtect(lastLetter, 1, PAGE_READWRITE, &protection);
    // "Sheet" becomes "Shees", and a lookup of the old name by GetProcAddress then fails.
    --*lastLetter;
}

int64_t Host::Run(const std::function<int64_t()>& call, std::vector<Step> steps)
{
    SetActiveWindow(m_window);
    // These are taken before the call because a file dialog may change the directory and a long
    // task the cursor.
    const auto directory = std::filesystem::current_path();
    const HCURSOR cursor = GetCursor();

    int64_t result = 0;
    RunModal([&] { result = call(); }, std::move(steps));

    EXPECT_TRUE(IsWindowEnabled(m_window)) << "the host's window is left disabled";
    EXPECT_EQ(std::filesystem::current_path(), directory);
    EXPECT_EQ(GetCursor(), cursor);
    for (HWND window : TopWindows())
        EXPECT_TRUE(window == m_window || !IsWindowVisible(window)) << "left showing:\n" << DescribeWindows();
    return result;
}
} // namespace test
