#pragma once

#include "MessageLoop.h"
#include "support/Wait.h"

namespace test
{
// PumpUntil through the framework's loop: PreTranslateMessage sees the messages, and a handler's exception gets here.
[[nodiscard]] inline bool PumpAppUntil(const std::function<bool()>& condition)
{
    constexpr DWORD kSliceMs = 50;
    return PumpUntil(condition, [] { AfxPumpMessages(kSliceMs); });
}
} // namespace test
