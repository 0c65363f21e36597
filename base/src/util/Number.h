#pragma once

#include "util/EString.h"

// Blanks, one sign, then only digits; anything else, or an empty text, gives `defaultValue`.
[[nodiscard]] int EAtoi(ETextView text, int defaultValue = 0);
// The same for `length` bytes; 0 means up to the NUL.
[[nodiscard]] int EAtoi(const char* text, int length, int defaultValue);

// The current second, a counter and a random byte in one number.
[[nodiscard]] uint64_t EUniqueId();

// Keeps digits, "*" and "#" and drops blanks and "-". Any other byte makes the result empty.
[[nodiscard]] CEString EPhoneToDigits(ETextView text);
