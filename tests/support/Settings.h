#pragma once

#include <string>

namespace test
{
// Gives one of the module's settings a value for as long as it lives.
class Setting
{
public:
    Setting(const char* name, const std::string& value);
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting();

private:
    const char* m_name;
};
} // namespace test
