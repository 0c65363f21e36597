#pragma once

#include "util/EString.h"

// Replaces `result` by the plain text of a scrambled constant: Base64 over an XOR with one of six keys, chosen by
// `variant`. It keeps a text from a casual look at the binary and is no protection for a secret.
CEString& EUnscrambleString(CEString& result, ETextView scrambledText, int variant);
