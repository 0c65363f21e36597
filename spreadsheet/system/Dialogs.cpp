/*
 * Shows the system's open and save dialogs, a message box for failed reads and the shell's open
 * command. Both file dialogs go through one helper, which lends them a single buffer for the
 * preset name and the answer, and puts the current directory back afterwards. A dialog that fails
 * gives no path, just like one that is cancelled.
 */
#include "system/Dialogs.h"

#include "core/FileFormat.h"
#include "system/Encoding.h"
#include "system/Files.h"

#include <windows.h>

#include <commdlg.h>
#include <shellapi.h>

namespace QE
{
namespace
{
constexpr wchar_t kReadFilter[] = L"Excel Files( *.xls , *.csv,*.xlsx)\0*.xls;*.csv;*.xlsx\0";
constexpr char16_t kReadPreset[] = u"*.xls;*.xlsx;*.csv";

// In the order of FileFormat.
constexpr wchar_t kWriteFilter[] = L"Excel 97-2003 통합 문서 (*.xls)\0*.xls\0"
                                   L"Excel 통합 문서 (*.xlsx)\0*.xlsx\0"
                                   L"CSV (*.csv)\0*.csv\0";

// The file dialogs move the process's current directory, and not every system heeds OFN_NOCHANGEDIR.
class CurrentDirectoryKeeper
{
public:
    // Called without a buffer, this returns the length including the terminating null: 5 for C:\A.
    CurrentDirectoryKeeper() : m_directory(GetCurrentDirectoryW(0, nullptr), L'\0')
    {
        GetCurrentDirectoryW(static_cast<DWORD>(m_directory.size()), m_directory.data());
    }

    ~CurrentDirectoryKeeper() { SetCurrentDirectoryW(m_directory.c_str()); }
    CurrentDirectoryKeeper(const CurrentDirectoryKeeper&) = delete;
    CurrentDirectoryKeeper& operator=(const CurrentDirectoryKeeper&) = delete;

private:
    std::wstring m_directory;
};

std::optional<Text> RunFileDialog(decltype(&GetOpenFileNameW) show, OPENFILENAMEW settings, Text path)
{
    // 259 characters and the string's own terminator make up the MAX_PATH, 260, promised in
    // nMaxFile. A longer preset is cut, a shorter one padded with nulls.
    path.resize(MAX_PATH - 1);
    settings.lStructSize = sizeof settings;
    settings.hwndOwner = GetActiveWindow();
    settings.lpstrFile = AsWide(path.data());
    settings.nMaxFile = MAX_PATH;
    settings.Flags |= OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

    const CurrentDirectoryKeeper keeper;
    // Going through c_str() ends the result at the first null and so drops the padding.
    return show(&settings) ? std::optional<Text>(path.c_str()) : std::nullopt;
}
} // namespace

std::optional<Text> AskFileToRead()
{
    OPENFILENAMEW settings{};
    settings.lpstrFilter = kReadFilter;
    settings.Flags = OFN_FILEMUSTEXIST;
    return RunFileDialog(GetOpenFileNameW, settings, kReadPreset);
}

std::optional<Text> AskFileToWrite(Text suggestedName)
{
    // Given a name that no file can have, the dialog does not open at all.
    constexpr TextView kForbidden = u"\\/:*?\"<>|";
    // Control characters go too: "a/b?" becomes "a_b_".
    for (char16_t& c : suggestedName)
        if (c < u' ' || kForbidden.find(c) != TextView::npos)
            c = u'_';

    OPENFILENAMEW settings{};
    settings.lpstrFilter = kWriteFilter;
    // Filters count from 1, FileFormat from 0, so the first format selects the first line of
    // kWriteFilter.
    settings.nFilterIndex = static_cast<DWORD>(FormatOfPath(suggestedName)) + 1;
    settings.lpstrDefExt = L"xls";
    settings.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    return RunFileDialog(GetSaveFileNameW, settings, std::move(suggestedName));
}

void ShowReadError(TextView path)
{
    const Text message = Text(FileNameOf(path)) + u" 파일읽기 오류";
    MessageBoxW(GetActiveWindow(), AsWide(message.c_str()), L"파일열기", MB_OK | MB_ICONWARNING);
}

bool OpenForUser(const Text& path)
{
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_NOASYNC; // we may be unloaded as soon as this returns
    request.hwnd = GetActiveWindow();
    request.lpFile = AsWide(path.c_str());
    request.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&request) != FALSE;
}
} // namespace QE
