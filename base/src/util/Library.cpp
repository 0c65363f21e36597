#include "util/Library.h"

#include "util/EStringList.h"
#include "util/Path.h"

#include <array>
#include <string>

namespace
{
constexpr DWORD kPathCapacity = 1024;

bool IsFullPath(ETextView path)
{
    return path.starts_with("\\\\") || path.Range(1, 3) == ":\\" || path.Range(1, 3) == ":/";
}

// The answer of a system function that fills a buffer and returns the length; empty when it fails or does not fit.
template <class Query>
CEString QueryPath(Query query)
{
    std::array<char, kPathCapacity> path{};
    const DWORD length = query(path.data(), kPathCapacity);
    return std::string_view(path.data(), length < kPathCapacity ? length : 0);
}

// Asks the system, as the C library's copy of the environment misses later changes.
std::string PathVariable()
{
    std::string value(GetEnvironmentVariableA("PATH", nullptr, 0), '\0');
    value.resize(GetEnvironmentVariableA("PATH", value.data(), static_cast<DWORD>(value.size())));
    std::erase(value, '"');
    return value;
}

CEStringList SearchFolders()
{
    CEStringList folders;
    folders.Add(EModuleFolder(nullptr)).Add(EModuleFolder(EThisModule()));
    folders.Add(QueryPath(GetSystemDirectoryA)).Add(QueryPath(GetWindowsDirectoryA));

    CEStringList entries;
    entries.Split(PathVariable(), ";", true);
    for (const ETextView entry : entries)
        folders.Add(entry);
    return folders;
}

// The flags keep the current directory out of the search for the library's own imports as well.
UniqueLibrary LoadByFullPath(const CEString& path)
{
    constexpr DWORD kSafeSearch = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
    if (!IsFullPath(path) || !EPathExists(path))
        return {};
    return UniqueLibrary(LoadLibraryExA(path.c_str(), nullptr, kSafeSearch));
}
} // namespace

HMODULE EThisModule()
{
    static const char anchor = 0;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, &anchor,
                       &module);
    return module;
}

CEString EModulePath(HMODULE module)
{
    return QueryPath([module](char* path, DWORD capacity) { return GetModuleFileNameA(module, path, capacity); });
}

CEString EModuleFolder(HMODULE module)
{
    return EPathFolder(EModulePath(module));
}

UniqueLibrary ELoadLibrary(ETextView name)
{
    const CEString file = name;
    if (file.IsEmpty() || IsFullPath(file))
        return LoadByFullPath(file);

    // A copy that the host has loaded holds the host's state, wherever it came from.
    if (UniqueLibrary loaded; GetModuleHandleExA(0, file.c_str(), loaded.Put()))
        return loaded;

    for (const ETextView folder : SearchFolders())
    {
        if (UniqueLibrary library = LoadByFullPath(EPathJoin(folder, file.c_str())))
            return library;
    }
    return {};
}
