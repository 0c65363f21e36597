#pragma once

#include "core/Cryptography.h"

namespace QE
{
// The system's CNG, its algorithms opened on the first call and shared by every thread from then on. RC4 is the
// library's own: Wine's CNG lacks it.
const Cryptography& SystemCryptography();
} // namespace QE
