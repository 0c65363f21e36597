#include "core/Sheet.h"

#include <gtest/gtest.h>

namespace QE
{
namespace
{
// A caller copies a shared text for each cell that shows it, so each counts toward the bound on a sheet's text: those
// whose sizes the sheet keeps, and the long ones whose characters it counts.
TEST(Sheet, CountsASharedTextForEachCellThatShowsIt)
{
    for (const size_t size : {size_t{100}, size_t{254}, size_t{255}, size_t{300}})
    {
        SCOPED_TRACE(size);
        const auto cells = static_cast<uint32_t>(TextPool::kMaxCharacters / size);
        Sheet sheet;
        sheet.AddShared(u"");
        sheet.AddShared(Text(size, u'x'));
        sheet.AddShared(size, [&](char16_t* out) { return std::fill_n(out, size, u'y'); });
        for (uint32_t row = 0; row < cells; ++row)
            sheet.SetShared(row, 0, row % 2 + 1);
        sheet.SetShared(cells, 1, 0);
        EXPECT_EQ(TextView(sheet.At(cells - 1, 0)), Text(size, (cells - 1) % 2 ? u'y' : u'x'));
        EXPECT_EQ(sheet.At(cells, 1), nullptr);
        EXPECT_THROW(sheet.SetShared(cells, 0, 1), Refusal);
    }
}
} // namespace
} // namespace QE
