#pragma once

#include "core/Bytes.h"

namespace QE
{
// A compound file that holds one stream, laid out here rather than by the system's Structured Storage, which leaves
// stale memory in the directory entries it does not use. Every byte is written on purpose, and nothing of Windows is
// called, so that scripts/fuzz builds it natively beside the parsers.
Bytes WriteCompoundFile(const char16_t* streamName, ByteView content);
} // namespace QE
