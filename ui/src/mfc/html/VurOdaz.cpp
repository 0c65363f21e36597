#include "mfc/html/VurOdaz.h"

#include "UniqueHandle.h"
#include "mfc/EResource.h"
#include "util/Encoding.h"
#include "util/Library.h"
#include "util/Path.h"
#include "util/QuarnLog.h"

#include <array>

namespace
{
constexpr int kMaxStringBytes = 1024;

UniqueLibrary LoadAsData(const char* modulePath)
{
    const CEString path =
        EPathExists(modulePath) ? CEString(modulePath) : EPathJoin(EModuleFolder(EThisModule()), modulePath);
    return UniqueLibrary(EPathExists(path) ? ::LoadLibraryEx(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)
                                           : nullptr);
}

CEString ReadString(HMODULE module, UINT id)
{
    std::array<char, kMaxStringBytes> text{};
    ::LoadString(module, id, text.data(), kMaxStringBytes);
    return text.data();
}

CEString ReadUtf8(HMODULE module, const char* type, UINT id)
{
    const auto bytes = EResourceLoad(module, id, *type == '/' ? type + 1 : type);
    return bytes ? CEString(ERecode(*bytes, kUtf8CodePage, kAnsiCodePage)) : CEString();
}
} // namespace

CEString& VurOdaz::GetFromRES(CEString& out, const char* modulePath, const char* type, UINT id)
{
    const UniqueLibrary module = LoadAsData(modulePath);
    if (module && type == RT_STRING)
        return out = ReadString(module.Get(), id);

    if (IS_INTRESOURCE(type))
    {
        ELOG_ERROR("VurOdaz::GetFromRES", "DLL[%s], TYPE[%08X], ID[%d]", modulePath,
                   static_cast<unsigned>(reinterpret_cast<UINT_PTR>(type)), static_cast<int>(id));
        return out = CEString();
    }

    CEString text = module ? ReadUtf8(module.Get(), type, id) : CEString();
    ELOG_ERROR("VurOdaz::GetFromRES", "DLL[%s], TYPE[%s]  , ID[%d]", modulePath, type, static_cast<int>(id));
    return out = std::move(text);
}
