#include "util/Number.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <string>

std::optional<int64_t> EParseDigits(ETextView digits, bool minus)
{
    uint64_t value = 0;
    for (const char c : digits)
    {
        if (!ETextView::IsDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return static_cast<int64_t>(minus ? 0 - value : value);
}

int64_t EAtoi64(ETextView text, int64_t defaultValue)
{
    if (text.empty())
        return defaultValue;
    while (text.starts_with(' '))
        text.remove_prefix(1);
    const bool minus = text.starts_with('-');
    if (minus || text.starts_with('+'))
        text.remove_prefix(1);
    return EParseDigits(text, minus).value_or(defaultValue);
}

int EAtoi(ETextView text, int defaultValue)
{
    return static_cast<int>(EAtoi64(text, defaultValue));
}

int EAtoi(const char* text, int length, int defaultValue)
{
    return EAtoi(ETextView::Counted(text, length), defaultValue);
}

uint64_t EUniqueId()
{
    static std::atomic<uint64_t> counter = 1;
    const auto second = static_cast<uint32_t>(_time64(nullptr));
    std::srand(second);
    const unsigned highDigit = static_cast<unsigned>(std::rand()) % 16;
    const unsigned lowDigit = static_cast<unsigned>(std::rand()) % 16;
    return uint64_t{second} << 24 | (counter++ & 0xFFFF) << 8 | highDigit << 4 | lowDigit;
}

CEString EPhoneToDigits(ETextView text)
{
    std::string digits;
    for (const char c : text)
    {
        if (ETextView::IsDigit(c) || c == '*' || c == '#')
            digits += c;
        else if (c != ' ' && c != '-')
            return {};
    }
    return digits;
}
