/*
 * Reads whole files, and saves by filling a temporary file beside the target and moving it over
 * the target. The order is fixed: create, write and flush, then commit. A temporary file that was
 * not committed is deleted by its owner's destructor, and the check for writability relies on just
 * that to leave nothing behind.
 */
#include "system/Files.h"

#include "system/Encoding.h"
#include "system/Owners.h"

#include <array>

namespace QE
{
namespace
{
constexpr LONGLONG kMaxFileSize = 200 * 1024 * 1024;

// Null when the file cannot be opened.
UniqueHandle OpenExisting(const wchar_t* path, DWORD access, DWORD sharing)
{
    HANDLE file = CreateFileW(path, access, sharing, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which a unique_ptr would take for an
    // open file.
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// A virus scanner or an indexer opens a file as soon as it has been closed, and lets go of it a moment later.
bool RetryWhileHeld(auto attempt)
{
    // Eleven attempts with ten pauses between them, so about half a second at most is spent
    // sleeping.
    constexpr int kRetries = 10;
    constexpr DWORD kPauseMilliseconds = 50;

    for (int retries = kRetries; !attempt(); --retries)
    {
        // The attempt must leave its error as the thread's last one, so nothing may run between
        // the two.
        const DWORD error = GetLastError();
        if (retries == 0 || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        Sleep(kPauseMilliseconds);
    }
    return true;
}

// A new, empty file in the folder of another. It is deleted again unless it has taken the other's place.
class Replacement
{
public:
    explicit Replacement(const Text& target) : m_target(target)
    {
        const Text folder = target.substr(0, target.size() - FileNameOf(target).size());
        // With 0 as its number, the call picks an unused name, creates the file and closes it,
        // which is why Write opens an existing file.
        Require(GetTempFileNameW(AsWide(folder.c_str()), L"~QE", 0, m_path.data()) != 0, "the folder is not writable");
    }

    ~Replacement()
    {
        if (!m_committed)
            RetryWhileHeld([this] { return DeleteFileW(m_path.data()); });
    }

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    void Write(ByteView content) const
    {
        UniqueHandle file;
        // The result can be ignored, since a failure leaves the file null for the check below.
        RetryWhileHeld([&] {
            file = OpenExisting(m_path.data(), GENERIC_WRITE, FILE_SHARE_READ);
            return file != nullptr;
        });
        DWORD written = 0;
        // Flushed before the move, so that the target's name is not given to data that is still in
        // the cache. A short write counts as a failure.
        Require(file && WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                    written == content.size() && FlushFileBuffers(file.get()),
                "the file cannot be written");
    }

    void Commit()
    {
        constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

        m_committed = RetryWhileHeld([this] { return MoveFileExW(m_path.data(), AsWide(m_target.c_str()), kFlags); });
        Require(m_committed, "the file cannot be replaced");
    }

private:
    Text m_target;
    std::array<wchar_t, MAX_PATH> m_path{};
    bool m_committed = false;
};
} // namespace

bool IsFullPath(TextView path)
{
    const auto slashAt = [path](size_t at) { return path[at] == u'\\' || path[at] == u'/'; };
    // The length check keeps index 2 in range. "C:\a" and "\\server" pass; "C:" and "C:a" do not.
    return path.size() > 2 && ((path[1] == u':' && slashAt(2)) || (slashAt(0) && slashAt(1)));
}

TextView FileNameOf(TextView path)
{
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.find_last_of(u"\\/") + 1);
}

Bytes ReadWholeFile(const Text& path)
{
    const UniqueHandle file =
        OpenExisting(AsWide(path.c_str()), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    LARGE_INTEGER size{};
    Require(file && GetFileSizeEx(file.get(), &size), "the file cannot be opened");
    // Past this check the high half of the size is zero, so LowPart alone is the size.
    Require(size.QuadPart <= kMaxFileSize, "the file is too large");

    Bytes content(size.LowPart, '\0');
    DWORD read = 0;
    Require(ReadFile(file.get(), content.data(), size.LowPart, &read, nullptr) && read == size.LowPart,
            "the file cannot be read");
    return content;
}

void RequireWritable(const Text& path)
{
    // DELETE is asked for because the move takes the old file away. A missing file is fine, but a
    // missing folder gives another error and is refused.
    const UniqueHandle existing = OpenExisting(AsWide(path.c_str()), GENERIC_WRITE | DELETE, FILE_SHARE_READ);
    Require(existing || GetLastError() == ERROR_FILE_NOT_FOUND, "the file is in use or protected");
    const Replacement trial(path);
}

void SaveFile(const Text& path, ByteView content)
{
    Replacement replacement(path);
    replacement.Write(content);
    replacement.Commit();
}
} // namespace QE
