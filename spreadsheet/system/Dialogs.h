// The windows that the library shows, each owned by the caller's active window.
#pragma once

#include "core/Text.h"

#include <optional>

namespace QE
{
// Each gives a full path, or nothing when the user cancels.
std::optional<Text> AskFileToRead();
std::optional<Text> AskFileToWrite(Text suggestedName);

void ShowReadError(TextView path);

// Opens the file in the program that the user has for it.
bool OpenForUser(const Text& path);
} // namespace QE
