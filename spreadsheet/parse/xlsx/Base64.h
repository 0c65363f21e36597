#pragma once

#include "core/Bytes.h"

#include <optional>

namespace QE
{
// Base64 with its padding, as XML keeps binary values; blanks between the characters are passed over. Nothing when
// the text is not Base64.
std::optional<Bytes> DecodeBase64(ByteView text);
} // namespace QE
