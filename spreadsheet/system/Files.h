#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

namespace QE
{
// Whether the path starts at a drive's root or a network share.
bool IsFullPath(TextView path);

TextView FileNameOf(TextView path);

// Also reads a file that is open in Excel.
Bytes ReadWholeFile(const Text& path);

// Refuses a path that SaveFile would fail on as things stand, and changes nothing.
void RequireWritable(const Text& path);

// Writes beside the path and then swaps, so that an existing file is either untouched or wholly replaced.
void SaveFile(const Text& path, ByteView content);
} // namespace QE
