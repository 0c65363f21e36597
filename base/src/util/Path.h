#pragma once

#include "util/EString.h"

// Paths are ANSI texts with backslashes.

// True for a file or a folder.
[[nodiscard]] bool EPathExists(ETextView path);
[[nodiscard]] bool EPathIsFolder(ETextView path);
// -1 when there is no such entry.
[[nodiscard]] int64_t EFileSize(ETextView path);
// Creates a folder and the missing ones above it. Only drive paths such as C:\x are accepted.
bool ECreateFolder(ETextView path);

// Puts a backslash between the two unless one of them brings it. A null name gives the folder as it is.
[[nodiscard]] CEString EPathJoin(ETextView folder, const char* name);
// The text before the last backslash, not counting a trailing one.
[[nodiscard]] CEString EPathFolder(ETextView path);
// The text after the last backslash; empty for a path without one.
[[nodiscard]] CEString EPathFileName(ETextView path, bool withoutExtension = false);

// The MIME type that goes with the extension; empty when it is unknown.
[[nodiscard]] CEString EContentType(ETextView fileName);
