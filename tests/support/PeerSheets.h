#pragma once

// Reads the spreadsheets of end-to-end tests with programs that share nothing with ours: Python's xlrd for .xls,
// openpyxl for .xlsx and its csv module for anything else. support/peer_sheet.py is the other half. A file that they
// cannot read throws, with their reason.

#include "support/Sheets.h"

namespace test
{
struct PeerSheet
{
    SheetRows cells; // every row as long as the longest
    SheetRows looks; // .xls only: "FONT POINTS LINES FILL" of each cell, such as "굴림체 9 thin C0C0C0"
    std::vector<std::string> widths; // .xls only: of each column, in characters; empty where not set
};

PeerSheet ReadWithPeer(const std::string& path);
} // namespace test
