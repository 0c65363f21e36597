// The cryptography of the natively built parsers, from OpenSSL, where the library has the system's.
#pragma once

#include "core/Cryptography.h"

namespace QE
{
const Cryptography& OpenSslCryptography();
} // namespace QE
