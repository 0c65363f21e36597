#include "mfc/EResource.h"

#include "util/QuarnLog.h"

#include <string>

std::optional<std::string_view> EResourceLoad(HMODULE module, UINT id, const char* type)
{
    const HRSRC resource = ::FindResource(module, MAKEINTRESOURCE(id), type);
    const void* bytes = resource ? ::LockResource(::LoadResource(module, resource)) : nullptr;
    if (!bytes)
    {
        const auto error = static_cast<int>(::GetLastError());
        ELOG_ERROR("EResourceLoad", "ERROR: %d(%s)", error, std::to_string(id).c_str());
        return std::nullopt;
    }
    return std::string_view(static_cast<const char*>(bytes), ::SizeofResource(module, resource));
}
