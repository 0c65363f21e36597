#pragma once

// The member import's requests to the server. Each blocks until its reply has come.

#include "util/TextView.h"

#include <cstdint>

namespace Import
{
// Whether the server has a member with this ID. False, too, when it cannot be asked.
[[nodiscard]] bool IsIdOnServer(ETextView memberPage, ETextView id);

// Creates a department and answers its number. On failure GroupData::kNotCreated, or GroupData::kNoNumber when the
// server claims success without a usable number.
[[nodiscard]] int64_t DoValidateStep4GroupInsert(ETextView memberPage, int64_t parent, int order, ETextView name);

// Puts a department directly after its sibling. Nothing depends on the outcome, so it is only logged.
void DoValidateStep4GroupOrder(ETextView groupOrderPage, int64_t department, int64_t sibling);
} // namespace Import
