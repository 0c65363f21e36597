#include "Export/ZupExcel.h"

#include <utility>

namespace
{
constexpr int kSheetHeaderColour = RGB(0xC0, 0xC0, 0xC0);
constexpr char kSheetFontFace[] = "굴림체";
constexpr int kSheetFontPoints = 9;
} // namespace

int CZupExcel::Open(const char* fileName)
{
    const int answer = CALL_LIBRARY(m_library.Get(), QEOpenWrite, fileName).value_or(QE::kBadCall);
    m_open = answer == QE::kOk;
    m_rowCount = 0;
    m_cellLost = false;
    return answer;
}

void CZupExcel::WriteHeader(std::span<const Heading> headings)
{
    CALL_LIBRARY(m_library.Get(), QEOpenSheet, QE::kFirstSheet);
    BeginRow();
    int column = 0;
    for (const Heading& heading : headings)
        CallIfPresent(m_setCell, m_rowCount, ++column, QE::kTextFormat, heading.text, heading.width,
                      kSheetHeaderColour);
    EndRow(column);
}

void CZupExcel::WriteRow(std::span<const char* const> texts)
{
    BeginRow();
    int column = 0;
    for (const char* text : texts)
        CallIfPresent(m_setCell, m_rowCount, ++column, QE::kTextFormat, text, QE::kUnchanged, QE::kUnchanged);
    EndRow(column);
}

bool CZupExcel::Save()
{
    const bool saved =
        !m_cellLost && CALL_LIBRARY(m_library.Get(), QESave).value_or(QE::kWriteError) != QE::kWriteError;
    Close();
    return saved;
}

void CZupExcel::ShowSavedFile() const
{
    CALL_LIBRARY(m_library.Get(), QEExecute);
}

void CZupExcel::BeginRow()
{
    ++m_rowCount;
    m_cellLost = m_cellLost || !m_setCell;
}

void CZupExcel::EndRow(int columnCount) const
{
    CALL_LIBRARY(m_library.Get(), QESetStyle, m_rowCount, 1, m_rowCount, columnCount, QE::kStyleThinBorders);
    CALL_LIBRARY(m_library.Get(), QESetFont, m_rowCount, 1, m_rowCount, columnCount, kSheetFontFace, kSheetFontPoints);
}

void CZupExcel::Close()
{
    if (std::exchange(m_open, false))
        CALL_LIBRARY(m_library.Get(), QEClose);
}
