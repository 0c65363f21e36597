#pragma once

#include "LibraryCall.h"
#include "QuarnExcel.h"
#include "Str.h"

// Loads the spreadsheet library from this module's folder and from nowhere else. Empty on failure.
// Call it through this handle only: by its name the system may find another copy, which the host has loaded.
[[nodiscard]] UniqueLibrary LoadExcelLibrary();

// Asks the user for a spreadsheet to import, and returns its full path.
[[nodiscard]] std::optional<CString> ChooseSpreadsheet();
