// The gb18030 encoding as browsers read it, for the gb18030 labels and the gbk ones alike.
#pragma once

#include "parse/text/TextEncoding.h"

namespace QE
{
// GBK's code page, which holds gb18030's codes of one and two bytes but for a few that it gives private characters.
inline constexpr unsigned kChineseCodePage = 936;

// The text that the bytes are in gb18030, as the WHATWG Encoding Standard decodes it, or nothing where a byte is no
// part of a code, or the system's code page 936 does not read one. The codes of one and two bytes are decoded through
// code page 936 and the four-byte ones here, for Wine 8 has no code page 54936. Where Windows has it, the same path
// is taken all the same: one decoder, the one that is tested.
std::optional<Text> DecodeGb18030(ByteView bytes, StrictDecoder decode);
} // namespace QE
