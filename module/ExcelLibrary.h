#pragma once

#include "LibraryCall.h"
#include "QuarnExcel.h"
#include "Str.h"

// Loads the spreadsheet library from this module's folder and from nowhere else. Empty on failure.
[[nodiscard]] UniqueLibrary LoadExcelLibrary();

// The spreadsheet library while it is loaded, else null.
[[nodiscard]] HMODULE ExcelLibrary();

// CALL_LIBRARY on the spreadsheet library: CALL_EXCEL(QESave) == QE::kOk
#define CALL_EXCEL(function, ...) CALL_LIBRARY(ExcelLibrary(), function __VA_OPT__(, ) __VA_ARGS__)

// Asks the user for a spreadsheet to import, and returns its full path.
[[nodiscard]] std::optional<CString> ChooseSpreadsheet();
