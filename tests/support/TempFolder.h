#pragma once

#include <string>
#include <string_view>

namespace test
{
// A new, empty folder that is removed with all it holds at the end of the scope. Paths are ANSI.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    [[nodiscard]] const std::string& Path() const { return m_path; }
    [[nodiscard]] std::string operator/(std::string_view name) const { return m_path + '\\' + std::string(name); }

    // Creates or replaces a file and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    // Empty when there is no such file.
    [[nodiscard]] std::string Read(std::string_view name) const;

private:
    std::string m_path;
};
} // namespace test
