#include "util/Base64.h"

#include <algorithm>

namespace
{
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerSymbol = 6;
constexpr int kSymbolsPerGroup = 4;

// `bits` holds the first `symbols` symbols of a group. Fewer than two still give one byte.
void AppendGroup(EString::_Buffer* out, uint32_t bits, int symbols)
{
    bits <<= kBitsPerSymbol * (kSymbolsPerGroup - symbols);
    const char bytes[] = {static_cast<char>(bits >> 16), static_cast<char>(bits >> 8), static_cast<char>(bits)};
    EString::Append(out, bytes, std::max(symbols - 1, 1));
}
} // namespace

bool EBase64Decode(EString::_Buffer*& out, const char* text, int length)
{
    // The text may lie in the old record.
    const EString::BufferSafe old(out);
    out = EString::Alloc(length - length / kSymbolsPerGroup, true);
    if (!out)
        return false;

    uint32_t bits = 0;
    int symbols = 0;
    for (int i = 0; text && i < length; ++i)
    {
        if (text[i] == '=')
        {
            AppendGroup(out, bits, symbols);
            break;
        }
        const size_t value = kAlphabet.find(text[i]);
        if (value == std::string_view::npos)
            continue;
        bits = bits << kBitsPerSymbol | static_cast<uint32_t>(value);
        if (++symbols == kSymbolsPerGroup)
        {
            AppendGroup(out, bits, symbols);
            bits = 0;
            symbols = 0;
        }
    }
    return true;
}
