// The container around an .xls file. The system's Structured Storage can loop for ever on a damaged one, so reading
// it is done here, where no sector is visited twice.
#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

namespace QE
{
bool IsCompoundFile(ByteView file);

// Whether a stream of that name is at the top level of the file.
bool HasCompoundStream(ByteView file, TextView name);

// The content of a stream at the top level of the file: the first of the names that is there.
Bytes ReadCompoundStream(ByteView file, std::initializer_list<TextView> names);
} // namespace QE
