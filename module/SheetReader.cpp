#include "SheetReader.h"

#include "util/Encoding.h"

CSheetReader::CSheetReader() : m_open(CALL_LIBRARY(m_library.Get(), QEOpenRead) == QE::kOk)
{
    SelectFirstSheet();
}

CSheetReader::CSheetReader(const char* path) : m_open(CALL_LIBRARY(m_library.Get(), QEOpenReadFile, path) == QE::kOk)
{
    SelectFirstSheet();
}

CSheetReader::~CSheetReader()
{
    if (m_open)
        CALL_LIBRARY(m_library.Get(), QEClose);
}

std::string CSheetReader::Text(int row, int column) const
{
    const wchar_t* text = m_getCell ? m_getCell(row, column) : nullptr;
    return text ? EFromWide(text) : std::string();
}

void CSheetReader::SelectFirstSheet()
{
    if (!m_open || CALL_LIBRARY(m_library.Get(), QEReadSheet, QE::kFirstSheet) != QE::kOk)
        return;
    m_rows = CALL_LIBRARY(m_library.Get(), QEReadRow).value_or(-1);
    m_columns = CALL_LIBRARY(m_library.Get(), QEReadCol).value_or(-1);
}
