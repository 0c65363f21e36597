/*
 * Creates a uniquely named folder under the user's temporary path, and reads and writes whole
 * files in it as raw bytes.
 */
#include "support/TempFolder.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test
{
TempFolder::TempFolder()
{
    static int count = 0;
    char temp[MAX_PATH + 1] = "";
    GetTempPathA(sizeof temp, temp);
    // The process id separates programs that run at once, the counter the folders within one.
    m_path = temp + ("test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count));
    // Fails on a folder that already exists, so a leftover is never taken for a new, empty one.
    if (!CreateDirectoryA(m_path.c_str(), nullptr))
        throw std::runtime_error("cannot create " + m_path);
}

TempFolder::~TempFolder()
{
    // std::filesystem would read a narrow path as UTF-8.
    wchar_t path[MAX_PATH] = L"";
    // Taking an error code keeps remove_all from throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    if (MultiByteToWideChar(CP_ACP, 0, m_path.c_str(), -1, path, MAX_PATH) > 0)
        std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const
{
    std::string path = *this / name;
    if (!(std::ofstream(path, std::ios::binary) << bytes))
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TempFolder::Read(std::string_view name) const
{
    std::ifstream file(*this / name, std::ios::binary);
    // A stream that failed to open is at its end at once, which gives the empty text.
    return {std::istreambuf_iterator<char>(file), {}};
}
} // namespace test
