#pragma once

#include "parse/NumberText.h"

#include <vector>

namespace QE
{
// A cell's number format, followed only where it carries meaning: it tells a date from a number, and it holds the
// leading zeros and dashes of a phone number or a postcode. Rounding, grouping and colours are for display and are
// left out, so that no digit is lost.
class NumberFormat
{
public:
    NumberFormat() = default;
    explicit NumberFormat(TextView code);

    [[nodiscard]] Text Apply(double value, DateSystem dates) const;

    // Whether Apply gives the plain number for every value, as "General" does.
    [[nodiscard]] bool IsPlain() const;

private:
    enum class Kind
    {
        Plain,
        Digits, // digit places and literals alone
        Date,
        Time,
        Duration,
    };

    // One of the code's alternatives, which semicolons separate.
    struct Section
    {
        Kind kind = Kind::Plain;
        Text picture; // for Digits: the literals, with a marker for each digit place
        Text comparison;
        double bound = 0;

        [[nodiscard]] bool Admits(double value) const;
    };

    class SectionParser;

    std::vector<Section> m_sections;
};
} // namespace QE
