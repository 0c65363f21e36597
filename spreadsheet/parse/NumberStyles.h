#pragma once

#include "parse/NumberFormat.h"

#include <cstdint>
#include <map>

namespace QE
{
// How a workbook shows its numbers. A cell names a style by position, and the style names a format by id.
class NumberStyles
{
public:
    // The id of the plain number's format, which files never spell out.
    static constexpr uint32_t kGeneral = 0;

    NumberStyles();

    void SetDateSystem(DateSystem dates) { m_dates = dates; }
    void DefineFormat(uint32_t formatId, TextView code);
    // What the id has when the workbook defines no format for it: a built-in format's code, else the plain number.
    void DefineDefault(uint32_t formatId);
    void AddStyle(uint32_t formatId);

    // A style or a format that was never defined gives the plain number.
    [[nodiscard]] Text Show(double value, uint32_t style) const;

    // Whether the style gives the plain number.
    [[nodiscard]] bool ShowsPlainly(uint32_t style) const
    {
        const NumberFormat* const format = FormatOf(style);
        return format == nullptr || format->IsPlain();
    }

private:
    [[nodiscard]] const NumberFormat* FormatOf(uint32_t style) const;

    std::map<uint32_t, NumberFormat> m_formats;
    std::vector<uint32_t> m_formatIdOfStyle;
    DateSystem m_dates = DateSystem::From1900;
};
} // namespace QE
