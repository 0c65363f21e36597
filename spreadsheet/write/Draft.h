#pragma once

#include "core/Grid.h"
#include "core/TextPool.h"
#include "write/Catalog.h"

#include <optional>

namespace QE
{
using Colour = uint32_t; // 0x00BBGGRR

struct Font
{
    Text face;
    uint32_t points = 0;

    auto operator<=>(const Font&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

struct CellStyle
{
    std::optional<Colour> background;
    uint32_t font = 0; // an index into Draft::Fonts
    bool bordered = false;

    auto operator<=>(const CellStyle&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

struct DraftCell
{
    TextView text;
    CellStyle style;

    [[nodiscard]] bool IsUntouched() const { return text.empty() && style == CellStyle(); }
};

// What a workbook format has room for.
struct Capacity
{
    uint32_t rows;
    uint32_t columns;
};

// The sheet that is being written, counted from (0, 0).
class Draft
{
public:
    Draft();

    void SetText(uint32_t row, uint32_t column, TextView text);
    void SetWidth(uint32_t column, uint32_t characters);
    CellStyle& StyleAt(uint32_t row, uint32_t column) { return m_cells.Reach(row, column).style; }
    uint32_t AddFont(const Font& font);

    [[nodiscard]] const Grid<DraftCell>& Cells() const { return m_cells; }
    [[nodiscard]] const std::map<uint32_t, uint32_t>& Widths() const { return m_widths; }
    [[nodiscard]] const std::vector<Font>& Fonts() const { return m_fonts.Values(); } // the default comes first

    // Refuses a sheet that has more rows or columns than that, or a text longer than a workbook's cell may be.
    void RequireFit(Capacity capacity) const;

private:
    TextPool m_pool;
    size_t m_longestText = 0;
    Grid<DraftCell> m_cells;
    std::map<uint32_t, uint32_t> m_widths;
    Catalog<Font> m_fonts;
};
} // namespace QE
