// RC4, for the readers of encrypted .xls workbooks. The system's cryptography has it on Windows but not under Wine 8,
// whose CNG answers STATUS_NOT_IMPLEMENTED for it, so every build uses this one.
#pragma once

#include "core/Bytes.h"

#include <span>

namespace QE
{
// XORs the data with the key stream for this key (1 to 256 bytes), from the stream's start.
void Rc4(ByteView key, std::span<char> data);
} // namespace QE
