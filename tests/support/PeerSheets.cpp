/*
 * Copies a workbook into a temporary folder, starts a Python script on the copy and polls for the
 * file that holds its answer. That answer is either a refusal with its reason or three tables,
 * which control characters divide into rows and cells. The tables become the cells, the looks and
 * the column widths. The folder has to last until the answer has been read, and goes when the read
 * returns or throws.
 */
#include "support/PeerSheets.h"

#include "UniqueHandle.h"
#include "support/Pace.h"
#include "support/TempFolder.h"
#include "util/Encoding.h"
#include "util/Library.h"

#include <windows.h>

#include <stdexcept>

namespace test
{
namespace
{
constexpr wchar_t kPython[] = L"Z:\\usr\\bin\\python3";
constexpr char kCellEnd = '\x1f';
constexpr char kRowEnd = '\x1e';
constexpr char kTableEnd = '\x1d';
constexpr char kRefused = '\x15';

// Wine's own export, which a program that is not native to the system can be handed.
std::string UnixPathOf(const std::string& path)
{
    using UnixFileName = char* __cdecl(const wchar_t*);
    // Looked up at run time; where the export is missing, the null pointer ends in the exception
    // below.
    auto* unixFileName = EFindFunction<UnixFileName>(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    char* const unixPath = unixFileName ? unixFileName(EToWide(path).c_str()) : nullptr;
    if (!unixPath)
        throw std::runtime_error("no Unix path for " + path);
    std::string copy = unixPath;
    // The name was allocated on the process heap, so it is copied first and then freed here.
    HeapFree(GetProcessHeap(), 0, unixPath);
    return copy;
}

// Wine starts a Unix program without a process handle to wait on, so the program's answer is awaited instead.
std::string RunPeer(const std::string& workbook, const TempFolder& folder)
{
    const std::string out = folder / "peer.out";
    // Kept in a mutable string because CreateProcessW may write to its command line.
    std::wstring command = EToWide("python3 -B \"" ZUP_PEER_SHEET "\" \"" + UnixPathOf(workbook) + "\" \"" +
                                   UnixPathOf(folder.Path()) + "/peer.out\"");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(kPython, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start Python");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    // Four times the usual patience: 80 seconds at a slowdown of 1.
    const auto deadline = GetTickCount64() + 4 * static_cast<ULONGLONG>(Patience().count());
    // The file's existence alone counts as the answer, so it must not appear under this name
    // before it is complete.
    while (GetFileAttributesA(out.c_str()) == INVALID_FILE_ATTRIBUTES)
    {
        if (GetTickCount64() > deadline)
            throw std::runtime_error("Python did not answer for " + workbook);
        Sleep(20);
    }
    const std::string answer = folder.Read("peer.out");
    return EFromWide({reinterpret_cast<const wchar_t*>(answer.data()), answer.size() / sizeof(wchar_t)});
}

SheetRows TableOf(std::string_view text)
{
    // A cell end stores the text before it, a row end only opens the next row. "a 1F b 1F 1E" thus
    // gives {a, b} and an empty row, which is dropped at the end; an empty text gives no rows.
    SheetRows rows(1);
    for (size_t start = 0, end = 0; (end = text.find_first_of("\x1e\x1f", start)) != text.npos; start = end + 1)
    {
        if (text[end] == kCellEnd)
            rows.back().emplace_back(text.substr(start, end - start));
        else
            rows.emplace_back();
    }
    rows.pop_back();
    return rows;
}
} // namespace

PeerSheet ReadWithPeer(const std::string& path)
{
    // The program is handed only ASCII paths, which no code page can spoil on the way.
    const TempFolder folder;
    // The copy keeps the extension, which decides how it is read; a path without a dot makes
    // substr throw.
    const std::string copy = folder / ("workbook" + path.substr(path.rfind('.')));
    if (!CopyFileA(path.c_str(), copy.c_str(), TRUE))
        throw std::runtime_error("cannot copy " + path);

    const std::string answer = RunPeer(copy, folder);
    if (answer.starts_with(kRefused))
        throw std::runtime_error(path + " is refused:\n" + answer.substr(1));
    // These views point into the answer; TableOf copies the cells out of them.
    std::vector<std::string_view> tables;
    for (size_t start = 0, end = 0; (end = answer.find(kTableEnd, start)) != answer.npos; start = end + 1)
        tables.push_back(std::string_view(answer).substr(start, end - start));
    // Each table has its own end mark, so an answer that stops early yields fewer than three.
    if (tables.size() != 3)
        throw std::runtime_error("a cut answer for " + path);

    PeerSheet sheet{TableOf(tables[0]), TableOf(tables[1]), {}};
    if (const SheetRows widths = TableOf(tables[2]); !widths.empty())
        sheet.widths = widths.front();
    return sheet;
}
} // namespace test
