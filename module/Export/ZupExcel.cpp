#include "Export/ZupExcel.h"

#include "ExcelLibrary.h"

#include <utility>

namespace
{
constexpr int kSheetHeaderColour = RGB(0xC0, 0xC0, 0xC0);
constexpr char kSheetFontFace[] = "굴림체";
constexpr int kSheetFontPoints = 9;
} // namespace

int CZupExcel::Open(const char* fileName)
{
    const int answer = CALL_EXCEL(QEOpenWrite, fileName).value_or(QE::kBadCall);
    m_open = answer == QE::kOk;
    m_rowCount = 0;
    m_cellLost = false;
    return answer;
}

void CZupExcel::WriteHeader(std::span<const Heading> headings)
{
    CALL_EXCEL(QEOpenSheet, QE::kFirstSheet);
    int column = 0;
    for (const Heading& heading : headings)
        WriteCell(++column, heading.text, heading.width, kSheetHeaderColour);
    EndRow(column);
}

void CZupExcel::WriteRow(std::span<const char* const> texts)
{
    int column = 0;
    for (const char* text : texts)
        WriteCell(++column, text, QE::kUnchanged, QE::kUnchanged);
    EndRow(column);
}

bool CZupExcel::Save()
{
    const bool saved = !m_cellLost && CALL_EXCEL(QESave).value_or(QE::kWriteError) != QE::kWriteError;
    Close();
    return saved;
}

void CZupExcel::WriteCell(int column, const char* text, int width, int background)
{
    if (!CALL_EXCEL(QESetCell, m_rowCount + 1, column, QE::kTextFormat, text, width, background).has_value())
        m_cellLost = true;
}

void CZupExcel::EndRow(int columnCount)
{
    const int row = ++m_rowCount;
    CALL_EXCEL(QESetStyle, row, 1, row, columnCount, QE::kStyleThinBorders);
    CALL_EXCEL(QESetFont, row, 1, row, columnCount, kSheetFontFace, kSheetFontPoints);
}

void CZupExcel::Close()
{
    if (std::exchange(m_open, false))
        CALL_EXCEL(QEClose);
}
