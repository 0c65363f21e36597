#pragma once

#include "core/Bytes.h"

namespace QE
{
// A compound file that holds one stream.
Bytes WriteCompoundFile(const char16_t* streamName, ByteView content);
} // namespace QE
