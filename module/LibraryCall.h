#pragma once

#include "util/Library.h"

#include <cstring>
#include <optional>
#include <type_traits>

// Calls a function of a sibling library, looked up by name at this moment. When the library or the function is missing
// the result is an empty optional, or false for a function without a result.
//
//     if (CALL_LIBRARY(g_hAddrLib.Get(), MAV_Init, MAV::kImportFile).value_or(0)) ...
#define CALL_LIBRARY(library, function, ...)                                                                           \
    CallIfPresent(E_FIND_FUNCTION(library, function) __VA_OPT__(, ) __VA_ARGS__)

template <class Function, class... Arguments>
auto CallIfPresent(Function* function, Arguments... arguments)
{
    if constexpr (std::is_void_v<decltype(function(arguments...))>)
    {
        if (function)
            function(arguments...);
        return function != nullptr;
    }
    else
    {
        return function ? std::optional(function(arguments...)) : std::nullopt;
    }
}

// A text in a library's record, which need not be terminated.
template <size_t Size>
[[nodiscard]] std::string_view RecordText(const char (&text)[Size])
{
    return {text, strnlen(text, Size)};
}
