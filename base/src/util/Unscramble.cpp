#include "util/Unscramble.h"

#include "util/Base64.h"
#include "util/Md5.h"

#include <array>

CEString& EUnscrambleString(CEString& result, ETextView scrambledText, int variant)
{
    constexpr std::array kSeedWords = {"walnut", "ginkgo", "willow", "bamboo", "poplar", "spruce"};
    const CEString key = EMd5Hex(kSeedWords[static_cast<unsigned>(variant) % kSeedWords.size()]);

    EString::_Buffer* plain = nullptr;
    if (!key.IsEmpty() && EBase64Decode(plain, scrambledText.data(), scrambledText.Length()))
    {
        for (int i = 0; i < plain->length; ++i)
            plain->data[i] = static_cast<char>(plain->data[i] ^ key.m_str[i % key.m_len]);
    }
    return result = CEString(plain);
}
