#include "parse/NumberFormat.h"

namespace QE
{
namespace
{
constexpr size_t kMaxCodeSize = 255;
constexpr size_t kMaxSections = 4;

// The markers in a picture are non-characters, so no literal is mistaken for one.
constexpr char16_t kZeroPlace = 0xFDD0;     // shows 0 when the number has no digit for it
constexpr char16_t kOptionalPlace = 0xFDD1; // shows nothing then

bool IsPlace(char16_t c)
{
    return c == kZeroPlace || c == kOptionalPlace;
}

// Fills the places from the right. The leftmost takes all the digits that are left over.
Text FillPicture(TextView picture, TextView digits)
{
    auto places = std::ranges::count_if(picture, IsPlace);
    Text reversed;
    for (; !picture.empty(); picture.remove_suffix(1))
    {
        const char16_t c = picture.back();
        if (!IsPlace(c))
        {
            reversed += c;
            continue;
        }
        if (digits.empty() && c == kZeroPlace)
            reversed += u'0';
        const size_t count = --places == 0 ? digits.size() : std::min<size_t>(digits.size(), 1);
        reversed.append(digits.rbegin(), digits.rbegin() + static_cast<ptrdiff_t>(count));
        digits.remove_suffix(count);
    }
    return {reversed.rbegin(), reversed.rend()};
}
} // namespace

// Takes one section, with its semicolon, off the front of a code.
class NumberFormat::SectionParser
{
public:
    explicit SectionParser(TextView& code) : m_code(code) {}

    Section Parse()
    {
        while (!m_code.empty() && m_code.front() != u';')
            if (!ParseWord())
                ParseToken();
        Take(1);
        m_section.kind = Classify();
        return m_section;
    }

private:
    TextView Take(size_t count)
    {
        const TextView taken = m_code.substr(0, count);
        m_code.remove_prefix(taken.size());
        return taken;
    }

    TextView TakeUntil(char16_t end)
    {
        const TextView taken = Take(m_code.find(end));
        Take(1);
        return taken;
    }

    bool TakeIfNext(TextView word) { return StartsWithNoCase(m_code, word) && !Take(word.size()).empty(); }

    bool ParseWord()
    {
        if (TakeIfNext(u"General")) // the whole number, which may have literals around it
            m_section.picture += kOptionalPlace;
        else if (TakeIfNext(u"aaa")) // the Korean day of the week
            m_symbols += u'd';
        else
            return false;
        return true;
    }

    void ParseToken()
    {
        switch (const char16_t c = Take(1).front())
        {
        case u'"':
            m_section.picture += TakeUntil(u'"');
            break;
        case u'\\':
            m_section.picture += Take(1);
            break;
        case u'_': // padding as wide as the next character
        case u'*': // the next character, repeated to fill the cell
            Take(1);
            break;
        case u'[':
            ParseBracket(TakeUntil(u']'));
            break;
        case u'0':
            m_section.picture += kZeroPlace;
            break;
        case u'#':
        case u'?':
            m_section.picture += kOptionalPlace;
            break;
        default:
            if (const char16_t lower = LowerAscii(c); TextView(u"ymdhsge.,%/@").find(lower) != TextView::npos)
                m_symbols += lower;
            else
                m_section.picture += c;
        }
    }

    // A condition, elapsed time, or else a colour or a locale.
    void ParseBracket(TextView content)
    {
        const size_t operand = std::min(content.find_first_not_of(u"<=>"), content.size());
        if (operand > 0)
        {
            m_section.comparison = content.substr(0, operand);
            m_section.bound = ParseNumber(content.substr(operand)).value_or(0);
        }
        else if (!content.empty() && content.find_first_not_of(u"hmsHMS") == TextView::npos)
        {
            m_elapsed = true;
        }
    }

    [[nodiscard]] Kind Classify() const
    {
        const auto has = [this](TextView any) { return m_symbols.find_first_of(any) != Text::npos; };
        if (m_elapsed)
            return Kind::Duration;
        if (has(u"yd"))
            return Kind::Date;
        if (has(u"hs"))
            return Kind::Time;
        if (has(u"m"))
            return Kind::Date;
        return m_symbols.empty() && std::ranges::any_of(m_section.picture, IsPlace) ? Kind::Digits : Kind::Plain;
    }

    TextView& m_code;
    Section m_section;
    Text m_symbols; // every character that is neither a digit place nor a literal
    bool m_elapsed = false;
};

bool NumberFormat::Section::Admits(double value) const
{
    const char16_t relation = value < bound ? u'<' : value > bound ? u'>' : u'=';
    return comparison.empty() || comparison.find(relation) != Text::npos;
}

NumberFormat::NumberFormat(TextView code)
{
    if (code.size() > kMaxCodeSize)
        return;
    while (!code.empty() && m_sections.size() < kMaxSections)
        m_sections.push_back(SectionParser(code).Parse());
}

Text NumberFormat::Apply(double value, DateSystem dates) const
{
    const auto section = std::ranges::find_if(m_sections, [value](const Section& s) { return s.Admits(value); });
    const Kind kind = section == m_sections.end() ? Kind::Plain : section->kind;

    std::optional<Text> text;
    switch (kind)
    {
    case Kind::Digits:
        // Whole as Excel shows it: a formula's result may be off in the 17th digit.
        text = PlainNumber(value);
        if (std::ranges::all_of(*text, IsDigit))
            text = FillPicture(section->picture, *text);
        break;
    case Kind::Date:
    case Kind::Time:
    {
        // The 1900 system has no day 0, so there a value below 1 is a time of day under any format.
        const bool timeOnly = value < 1 && (kind == Kind::Time || dates == DateSystem::From1900);
        text = timeOnly ? DurationText(value) : DateText(value, dates);
        break;
    }
    case Kind::Duration:
        text = DurationText(value);
        break;
    case Kind::Plain:
        break;
    }
    return text ? *std::move(text) : PlainNumber(value);
}

// A section of digit places shows the plain number's digits as they are only when it is one place that takes them all.
bool NumberFormat::IsPlain() const
{
    return std::ranges::all_of(m_sections, [](const Section& section) {
        return section.kind == Kind::Plain ||
               (section.kind == Kind::Digits && section.picture == TextView(&kOptionalPlace, 1));
    });
}
} // namespace QE
