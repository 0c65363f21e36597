#pragma once

#include "Import/RowCheck.h"
#include "SheetReader.h"
#include "mfc/EListCtrl.h"

namespace Import
{
// The pictures of IDB_STATUS_ICONS.
enum class StatusIcon
{
    Waiting = 0,
    Passed = 2,
    Registered = 3,
    Warning = 4,
    Error = 5,
};

struct RowColors
{
    ARGB text;
    ARGB back;
};

constexpr RowColors kPlainRow{kOpaqueBlack, kOpaqueWhite};
constexpr RowColors kFaultyRow{kOpaqueBlack, 0xFFF8CBAD};
constexpr RowColors kIgnoredRow{0xFF777777, 0xFFCCCCCC};

// What a bit of a row's outcome does to the cell of a field.
struct CellMark
{
    uint32_t bit;
    Field field;
    ARGB color;
    const char* tip;
};

constexpr ARGB kWarningText = 0xFFF61400;

// The sheet as the member import shows it: a status icon, then the sheet's columns under the fields they are read as.
class MemberList : public CEListCtrl
{
public:
    static constexpr int kHeadingRow = 0; // the sheet's own, which is not imported
    static constexpr int kFirstMember = 1;

    void LoadStatusIcons();

    // Drops all rows and columns.
    void Clear();
    // Fills the empty list. It stays empty when the sheet does not fit in memory.
    void Fill(const CSheetReader& sheet);

    [[nodiscard]] const ColumnMap& GetColumnMap() const { return m_map; }
    void MapColumn(int column, Field field);

    [[nodiscard]] RowValues GetValues(int row) const;
    // By row. Valid while the rows are.
    [[nodiscard]] std::vector<std::string_view> GetIds() const;
    // The row owns its record: the list's owner deletes it on ELN_DELETECELLDATA.
    void SetRecord(int row, std::unique_ptr<MLIData> record) { SetCellData(row, 0, record.release()); }
    [[nodiscard]] MLIData& GetRecord(int row);
    [[nodiscard]] const MLIData& GetRecord(int row) const;

    void EnableRow(int row, bool enable) { GetCells(row).front().rowEnabled = enable; }
    void ClearTips(int row);
    // Gives the whole row its look, and the icon its tooltip.
    void ShowStatus(int row, StatusIcon icon, RowColors colors, const char* tip = "");
    // After ShowStatus: applies the marks whose bits are in `outcome`. A department's tooltip gets the row's path.
    void MarkCells(int row, uint32_t outcome, std::span<const CellMark> marks);

private:
    void ShowColumnTitle(int column);
    void MaskPasswords();

    ColumnMap m_map;
};
} // namespace Import
