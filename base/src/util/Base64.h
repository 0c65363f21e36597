#pragma once

#include "util/EStringBuffer.h"

// Decodes into a new record, which replaces the one in `out` (see EString::BufferSafe). Bytes outside the alphabet are
// skipped and "=" ends the text. False only when memory ran out.
bool EBase64Decode(EString::_Buffer*& out, const char* text, int length);
