#include "write/CompoundWriter.h"

#include "system/Encoding.h"
#include "system/Owners.h"

#include <ole2.h>

namespace QE
{
namespace
{
constexpr DWORD kCreateMode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

void Check(HRESULT result)
{
    Require(SUCCEEDED(result), "Structured Storage failed");
}

// Owns what create(&object) makes.
template <class Interface>
ComPtr<Interface> Make(auto create)
{
    Interface* object = nullptr;
    Check(create(&object));
    return ComPtr<Interface>(object);
}

void Store(ILockBytes& memory, const wchar_t* name, ByteView content)
{
    const auto storage =
        Make<IStorage>([&](IStorage** made) { return StgCreateDocfileOnILockBytes(&memory, kCreateMode, 0, made); });
    const auto stream =
        Make<IStream>([&](IStream** made) { return storage->CreateStream(name, kCreateMode, 0, 0, made); });
    Check(stream->Write(content.data(), static_cast<ULONG>(content.size()), nullptr));
    Check(storage->Commit(STGC_DEFAULT));
}
} // namespace

Bytes WriteCompoundFile(const char16_t* streamName, ByteView content)
{
    const auto memory =
        Make<ILockBytes>([](ILockBytes** made) { return CreateILockBytesOnHGlobal(nullptr, TRUE, made); });
    Store(*memory, AsWide(streamName), content);

    STATSTG status{};
    Check(memory->Stat(&status, STATFLAG_NONAME));
    Bytes file(status.cbSize.LowPart, '\0');
    ULONG read = 0;
    Check(memory->ReadAt({}, file.data(), status.cbSize.LowPart, &read));
    Require(read == file.size(), "Structured Storage failed");
    return file;
}
} // namespace QE
