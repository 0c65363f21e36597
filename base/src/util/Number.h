#pragma once

#include "util/EString.h"

#include <optional>

// The value of a run of decimal digits, which is 0 for an empty one and wraps on overflow. None for any other text.
[[nodiscard]] std::optional<int64_t> EParseDigits(ETextView digits, bool minus = false);

// Blanks, one sign, then only digits; anything else, or an empty text, gives `defaultValue`.
[[nodiscard]] int64_t EAtoi64(ETextView text, int64_t defaultValue = 0);
[[nodiscard]] int EAtoi(ETextView text, int defaultValue = 0);
// The same for `length` bytes; 0 means up to the NUL.
[[nodiscard]] int EAtoi(const char* text, int length, int defaultValue);

// The current second, a counter and a random byte in one number.
[[nodiscard]] uint64_t EUniqueId();

// Keeps digits, "*" and "#" and drops blanks and "-". Any other byte makes the result empty.
[[nodiscard]] CEString EPhoneToDigits(ETextView text);
