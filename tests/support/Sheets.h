#pragma once

// Makes and reads the spreadsheets of end-to-end tests through a copy of the built spreadsheet library that the module
// does not see. tests/spreadsheet/peers holds that library against other programs. A failure throws.

#include <string>
#include <vector>

namespace test
{
using SheetRows = std::vector<std::vector<std::string>>;

// The extension picks the format. Returns the path.
std::string WriteSheet(const std::string& path, const SheetRows& rows);

// Every row is as long as the longest.
SheetRows ReadSheet(const std::string& path);
} // namespace test
