#include "write/Draft.h"

namespace QE
{
namespace
{
// Excel's limits.
constexpr size_t kMaxTextLength = 32767;
constexpr size_t kMaxFaceLength = 31;
constexpr uint32_t kMaxPoints = 409;
constexpr uint32_t kMaxWidth = 255;
} // namespace

Draft::Draft()
{
    AddFont({u"맑은 고딕", 11});
}

void Draft::SetText(uint32_t row, uint32_t column, TextView text)
{
    m_cells.Reach(row, column).text = {m_pool.Keep(text), text.size()};
    m_longestText = std::max(m_longestText, text.size());
}

void Draft::SetWidth(uint32_t column, uint32_t characters)
{
    m_widths[column] = std::min(characters, kMaxWidth);
}

uint32_t Draft::AddFont(const Font& font)
{
    Require(!font.face.empty() && font.face.size() <= kMaxFaceLength, "not a font's name");
    Require(font.points >= 1 && font.points <= kMaxPoints, "not a font's size");
    return m_fonts.IndexOf(font);
}

void Draft::RequireFit(Capacity capacity) const
{
    Require(m_cells.Rows() <= capacity.rows && m_cells.Columns() <= capacity.columns, "the sheet is too large");
    Require(m_longestText <= kMaxTextLength, "a text is too long");
}
} // namespace QE
